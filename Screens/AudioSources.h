// The audio source codes of the module's mode byte (AudioData::m_nSource)
// and what the program does with each, one row per code: the page each
// layout shows for it, its tiles, the record's fields it plays from, and how
// the main window's callbacks treat it. The callbacks and the painters read
// their column here, so that a source is described in one place. A code
// without a row is not a known source: the callbacks drop its records, and
// AudioSourceOf gives it a row that names no page, tile or field.
#pragma once

#include "Comm/Orvanel/VehicleData.h"

// The codes the program names one by one.
constexpr int kSourceOff = 0x00;
constexpr int kSourceRadio = 0x01;
constexpr int kSourceSetup = 0x40;
constexpr int kSourcePhoneStatus = 0x50;
constexpr int kSourcePhoneRegistration = 0x52;
constexpr int kSourceAux = 0x93;

// Where a code belongs (None: nowhere, it is not a known source). The disc's
// codes 0x70-0x75 of the other deck type never reach the record, which holds
// them as 0x80-0x85.
enum class SourceFamily { None, Off, Radio, Setup, Phone, Disc, PortablePlayer, Aux, Usb };

// What the audio content shows for a source; the full screen and the bar
// each have their column, which differ for the portable player's 0x91.
enum class SourcePage { None, Radio, CdTrack, MediaFile, MediaText, AuxConnected, PhoneStatus, Mp3Play };

// What the setup content shows over its background.
enum class SetupPage { None, SetupPages, PhoneRegistration, PhoneStatus };

// The content the drawing object takes when the audio mode switches to the
// source. The phone status takes the audio content only when the audio was
// off, and shows its texts; Kept changes nothing.
enum class SourceContent { Kept, Off, Audio, Setup, PhoneStatus };

// What a new assembled text redraws; the alternative one also brings the
// window up.
enum class SourceText { None, MediaText, MediaTextAlt };

// The media file page's counter: "Track : 001", "File : 001" or
// "File : 001 / 120" with the text's total.
enum class SourceCounter { None, Track, File, FileOfTotal };

// The flags of a row.
enum : unsigned {
  SOURCE_MEDIA = 1,       // the navigation program hears of it
  SOURCE_BUSY = 2,        // its page stops the auto-return
  SOURCE_TIME_SHOWN = 4,  // its file page and bar show its play time
};

struct AudioSource {
  int nCode;
  SourceFamily family;
  SourcePage fullPage;
  SourcePage barPage;
  SetupPage setupPage;
  int nTitleTile;  // of the full screen's source titles, -1 none
  int nPlateTile;  // of the bar's source plates, -1 none
  SourceContent content;
  SourceText text;
  CString AudioData::*pTime;  // the play time the module reports for it, nullptr none
  WORD AudioData::*pCounter;  // the file page's and the bar's counter, nullptr none
  SourceCounter counter;
  int nKindIcon;  // of the file page's media kind icons, -1 none
  unsigned nFlags;

  bool IsMedia() const { return (nFlags & SOURCE_MEDIA) != 0; }
  bool IsBusy() const { return (nFlags & SOURCE_BUSY) != 0; }
  bool IsTimeShown() const { return (nFlags & SOURCE_TIME_SHOWN) != 0; }
  // The setup and phone registration pages are never a bar: their sources
  // come up full screen.
  bool IsFullScreenOnly() const { return content == SourceContent::Setup; }
  // The tiles for the band, -1 for none: the radio's tiles for AM, FM1 and
  // FM2 follow its RADIO tile in both sheets, and another band has none.
  int TitleTile(int nBand) const;
  int PlateTile(int nBand) const;
  // The play-mode code its pages show: the portable player's and the USB's
  // own, the disc's for every other source.
  int AudioData::*PlayModeField() const;
};

// The row of a code; for a code that is not a known source, a row that
// names no page, tile or field and has no flag.
const AudioSource& AudioSourceOf(int nCode);
// Whether the code has a row of its own.
bool IsKnownSource(int nCode);
