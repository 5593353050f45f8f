#include "Screens/AudioSources.h"

namespace {

using F = SourceFamily;
using P = SourcePage;
using S = SetupPage;
using C = SourceContent;
using T = SourceText;
using N = SourceCounter;

constexpr CString AudioData::*kDiscTime = &AudioData::m_strTimeDisc;
constexpr CString AudioData::*kUsbTime = &AudioData::m_strTimeUsb;
constexpr CString AudioData::*kIpodTime = &AudioData::m_strTimeIpod;
constexpr WORD AudioData::*kDiscTrack = &AudioData::m_wDiscTrack;
constexpr WORD AudioData::*kUsbFile = &AudioData::m_wUsbFile;
constexpr WORD AudioData::*kIpodFile = &AudioData::m_wIpodFile;

constexpr unsigned kMedia = SOURCE_MEDIA;
constexpr unsigned kBusy = SOURCE_BUSY;
constexpr unsigned kShown = SOURCE_TIME_SHOWN;

// The known codes in code order. The low nibble of the disc's, the portable
// player's and the USB's codes is a sub-mode, each with its own row.
constexpr AudioSource kSources[] = {
    // code  family             full screen      bar              setup content         title plate content
    //  new text         play time  counter     counter text    kind flags
    {0x00, F::Off,            P::None,         P::None,         S::None,              -1, -1, C::Off,
     T::None,         nullptr,   nullptr,    N::None,        -1, 0},
    {0x01, F::Radio,          P::Radio,        P::Radio,        S::None,              4,  10, C::Audio,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x40, F::Setup,          P::None,         P::None,         S::SetupPages,        8,  -1, C::Setup,
     T::None,         nullptr,   nullptr,    N::None,        -1, kBusy},
    {0x50, F::Phone,          P::PhoneStatus,  P::PhoneStatus,  S::PhoneStatus,       9,  14, C::PhoneStatus,
     T::None,         nullptr,   nullptr,    N::None,        -1, kBusy},
    {0x51, F::Phone,          P::Mp3Play,      P::Mp3Play,      S::None,              9,  -1, C::Audio,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x52, F::Phone,          P::None,         P::None,         S::PhoneRegistration, 9,  14, C::Setup,
     T::None,         nullptr,   nullptr,    N::None,        -1, kBusy},
    {0x70, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x71, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x72, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x73, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x74, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x75, F::Disc,           P::None,         P::None,         S::None,              -1, -1, C::Kept,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0x80, F::Disc,           P::CdTrack,      P::CdTrack,      S::None,              0,  0,  C::Audio,
     T::MediaText,    kDiscTime, nullptr,    N::None,        -1, kMedia | kShown},
    {0x81, F::Disc,           P::MediaFile,    P::MediaFile,    S::None,              0,  0,  C::Audio,
     T::MediaTextAlt, kDiscTime, kDiscTrack, N::Track,       2,  kMedia | kBusy},
    {0x82, F::Disc,           P::MediaText,    P::MediaText,    S::None,              0,  0,  C::Audio,
     T::MediaTextAlt, nullptr,   nullptr,    N::None,        -1, kMedia | kBusy},
    {0x83, F::Disc,           P::MediaFile,    P::MediaFile,    S::None,              0,  0,  C::Audio,
     T::MediaText,    kDiscTime, kDiscTrack, N::File,        0,  kMedia | kShown},
    {0x84, F::Disc,           P::MediaFile,    P::MediaFile,    S::None,              0,  0,  C::Audio,
     T::MediaTextAlt, kDiscTime, kDiscTrack, N::File,        0,  kMedia | kBusy},
    {0x85, F::Disc,           P::MediaText,    P::MediaText,    S::None,              0,  0,  C::Audio,
     T::MediaTextAlt, nullptr,   nullptr,    N::None,        -1, kMedia | kBusy},
    {0x90, F::PortablePlayer, P::MediaFile,    P::MediaFile,    S::None,              3,  9,  C::Audio,
     T::MediaText,    kIpodTime, kIpodFile,  N::FileOfTotal, 1,  kMedia | kShown},
    {0x91, F::PortablePlayer, P::MediaFile,    P::MediaText,    S::None,              3,  9,  C::Audio,
     T::MediaTextAlt, kIpodTime, nullptr,    N::None,        0,  kMedia | kBusy},
    {0x92, F::PortablePlayer, P::MediaText,    P::MediaText,    S::None,              3,  9,  C::Audio,
     T::MediaTextAlt, nullptr,   nullptr,    N::None,        -1, kMedia | kBusy},
    {0x93, F::Aux,            P::AuxConnected, P::AuxConnected, S::None,              2,  8,  C::Audio,
     T::None,         nullptr,   nullptr,    N::None,        -1, kMedia},
    {0xA0, F::Usb,            P::MediaFile,    P::MediaFile,    S::None,              1,  7,  C::Audio,
     T::MediaText,    kUsbTime,  kUsbFile,   N::File,        0,  kMedia | kShown},
    {0xA1, F::Usb,            P::MediaFile,    P::MediaFile,    S::None,              1,  7,  C::Audio,
     T::MediaTextAlt, kUsbTime,  kUsbFile,   N::File,        0,  kMedia | kBusy},
    {0xA2, F::Usb,            P::MediaText,    P::MediaText,    S::None,              1,  7,  C::Audio,
     T::MediaTextAlt, nullptr,   nullptr,    N::None,        -1, kMedia | kBusy},
};

// Every code without a row of its own.
constexpr AudioSource kUnknownSource = {-1, F::None, P::None, P::None, S::None, -1, -1, C::Kept,
                                        T::None, nullptr, nullptr, N::None, -1, 0};

const AudioSource* FindSource(int nCode) {
  for (const AudioSource& source : kSources)
    if (source.nCode == nCode) return &source;
  return nullptr;
}

int TileForBand(const AudioSource& source, int nTile, int nBand) {
  if (source.family != SourceFamily::Radio || nTile < 0) return nTile;
  return nBand >= 1 && nBand <= 3 ? nTile + nBand : -1;
}

}  // namespace

int AudioSource::TitleTile(int nBand) const { return TileForBand(*this, nTitleTile, nBand); }
int AudioSource::PlateTile(int nBand) const { return TileForBand(*this, nPlateTile, nBand); }

int AudioData::*AudioSource::PlayModeField() const {
  if (family == SourceFamily::PortablePlayer) return &AudioData::m_nIpodPlayMode;
  if (family == SourceFamily::Usb) return &AudioData::m_nUsbPlayMode;
  return &AudioData::m_nDiscPlayMode;
}

const AudioSource& AudioSourceOf(int nCode) {
  const AudioSource* pSource = FindSource(nCode);
  return pSource != nullptr ? *pSource : kUnknownSource;
}

bool IsKnownSource(int nCode) { return FindSource(nCode) != nullptr; }
