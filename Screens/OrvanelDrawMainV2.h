// The drawing object of the main window: all screen art loaded once, three
// pre-rendered backgrounds, and the paint of the current layout into an
// off-screen frame copied to the window in one transfer. Everything else
// that changes the screen only marks window regions for the next paint.
#pragma once

#include <vector>

#include "CommonFiles/MemoryDC/DrawingMemoryBuffer.h"
#include "CommonFiles/UI/DrawHelper.h"
#include "Comm/Orvanel/VehicleData.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Core/AtlTime.h"

struct ClimateArt;

// Layouts (the same values as the main window's display modes).
enum { LAYOUT_FULL = 0, LAYOUT_CLIMATE_BAR = 1, LAYOUT_AUDIO_BAR = 2, LAYOUT_HIDDEN = 3 };
// What the audio area of the pages shows.
enum { CONTENT_OFF = 0, CONTENT_AUDIO = 1, CONTENT_SETUP = 2 };

class COrvanelDrawMainV2 {
 public:
  COrvanelDrawMainV2();
  virtual ~COrvanelDrawMainV2();
  COrvanelDrawMainV2(const COrvanelDrawMainV2&) = delete;
  COrvanelDrawMainV2& operator=(const COrvanelDrawMainV2&) = delete;

  BOOL Create(CWnd* pWnd, AudioData* pAudioData, ClimateData* pClimateData, ModuleInfo* pModuleInfo,
              SystemEventData* pSystemEventData);
  BOOL LoadBitmaps();
  BOOL SetDC(CDC* pDC, int cx, int cy);
  BOOL Draw();
  void SetLayout(int nLayout);
  BOOL IsUpdateNoticeShown();
  BOOL IsUpdateQuestionShown();
  // What the audio area shows (CONTENT_...), as the last content setter left it.
  int GetContentMode() const { return m_nContentMode; }

  // Drawing-state setters.
  void SetAutoReturnIndex(int nIndex);
  void UpdateClock(const CTime& time);
  void SetContentAudio();
  void SetContentSetup();
  void SetContentOff();
  void SetBarContentAudio();
  void SetBarContentOff();
  void ShowUpdateNotice(BOOL bShow);
  void ShowUpdateQuestion(BOOL bShow);
  // The pairing code shown on the phone registration page.
  static const TCHAR kDefaultPairingCode[];
  void SetPairingCode(const CString& strCode);

  // Full-layout invalidations.
  void InvalidateDiscSlots();
  void InvalidateSourceTitle();
  void InvalidatePreset();
  void InvalidateBand();
  void InvalidateFrequency();
  void InvalidateBsm();
  void InvalidateStereo();
  void InvalidateTrackNumber();
  void InvalidatePlayTime();
  void InvalidatePlayMode();
  void InvalidateMediaText();
  void InvalidateMediaTextAlt();
  void InvalidateMessage();
  void InvalidateBluetoothIcon();
  void InvalidatePhoneIcon();
  void InvalidateVolume();
  void InvalidateMute();
  void InvalidateVolumeLevel();
  void InvalidateUsbLabel();
  void InvalidateIpodLabel();
  void InvalidateAuxLabel();
  void InvalidatePanel();
  void InvalidateVoltage();
  void InvalidateOutsideTemp();
  void InvalidateSetTemp();
  void InvalidateFanLevel();
  void InvalidateAirflow();
  void InvalidateAutoAC();
  void InvalidateClimate();

  // Bar invalidations.
  void InvalidateBarAll();
  void InvalidateBarSource();
  void InvalidateBarText();
  void InvalidateBarPreset();
  void InvalidateBarBand();
  void InvalidateBarFrequency();
  void InvalidateBarTrackNumber();
  void InvalidateBarPlayTime();
  void InvalidateBarMediaText();
  void InvalidateBarMediaTextAlt();
  void InvalidateBarVolume();
  void InvalidateBarMute();
  void InvalidateBarVolumeLevel();
  void InvalidateBarBluetoothIcon();
  void InvalidateBarPhoneIcon();
  void InvalidateBarOutsideTemp();
  void InvalidateBarSetTemp();
  void InvalidateBarFanLevel();
  void InvalidateBarAirflow();
  void InvalidateBarAutoAC();
  void InvalidateBarClimate();

  // One bitmap member with its resource, in load order (for the tests).
  struct BitmapSlot {
    UINT nId;
    CBitmap COrvanelDrawMainV2::*pMember;
    const char* pszMember;
  };
  static const std::vector<BitmapSlot>& BitmapSlots();

 private:
  void DrawFullBackground(CDoubleBufferDC& frame);
  void DrawClimateBarBackground(CDoubleBufferDC& frame);
  void DrawAudioBarBackground(CDoubleBufferDC& frame);
  void DrawUpdateNotice(CDoubleBufferDC& frame);
  void DrawUpdateQuestion(CDoubleBufferDC& frame);
  void DrawAudioFull(CDoubleBufferDC& frame);
  // The full-screen audio page and its source pages (OrvanelDrawMainV2.Audio.Full.cpp).
  void DrawAudioPage(CDoubleBufferDC& frame);
  void DrawSetupContent(CDoubleBufferDC& frame);
  void DrawAudioOff(CDoubleBufferDC& frame);
  void DrawBigClock(CDoubleBufferDC& frame);
  void DrawSmallClock(CDoubleBufferDC& frame);
  void DrawAutoReturnButton(CDoubleBufferDC& frame);
  void DrawDiscSlots(CDoubleBufferDC& frame);
  void DrawSourceTitle(CDoubleBufferDC& frame);
  void DrawBluetoothIcon(CDoubleBufferDC& frame);
  void DrawPhoneIcon(CDoubleBufferDC& frame);
  void DrawAuxLabel(CDoubleBufferDC& frame);
  void DrawUsbLabel(CDoubleBufferDC& frame);
  void DrawIpodLabel(CDoubleBufferDC& frame);
  void DrawRadioAM(CDoubleBufferDC& frame);
  void DrawRadioFM(CDoubleBufferDC& frame);
  void DrawRadioPage(CDoubleBufferDC& frame, LPCTSTR pszFrequencyFormat);
  void DrawBsmLabel(CDoubleBufferDC& frame);
  void DrawStereoLabel(CDoubleBufferDC& frame);
  void DrawPlayMode(CDoubleBufferDC& frame);
  void DrawCdTrackPage(CDoubleBufferDC& frame);
  void DrawMediaTextLines(CDoubleBufferDC& frame);
  void DrawMediaFilePage(CDoubleBufferDC& frame);
  void DrawMediaTextPage(CDoubleBufferDC& frame);
  void DrawPopupMessage(CDoubleBufferDC& frame);
  void DrawPanelText(CDoubleBufferDC& frame, LPCTSTR pszText);
  void DrawAuxConnected(CDoubleBufferDC& frame);
  void DrawMp3Play(CDoubleBufferDC& frame);
  void DrawMute(CDoubleBufferDC& frame);
  void DrawMicMute(CDoubleBufferDC& frame);
  void DrawVolumePopup(CDoubleBufferDC& frame);
  void DrawAudioSmall(CDoubleBufferDC& frame);
  void DrawClimateFull(CDoubleBufferDC& frame);
  void DrawClimateBar(CDoubleBufferDC& frame);
  // Climate overlays (OrvanelDrawMainV2.Climate.cpp).
  ClimateArt FullClimateArt();
  ClimateArt BarClimateArt();
  void DrawVoltage(CDoubleBufferDC& frame);
  void DrawOutsideTemp(CDoubleBufferDC& frame);
  void DrawSetTemp(CDoubleBufferDC& frame);
  void DrawFanLevel(CDoubleBufferDC& frame);
  void DrawAirflow(CDoubleBufferDC& frame);
  void DrawAutoAC(CDoubleBufferDC& frame);
  void DrawBarOutsideTemp(CDoubleBufferDC& frame);
  void DrawBarSetTemp(CDoubleBufferDC& frame);
  void DrawBarFanLevel(CDoubleBufferDC& frame);
  void DrawBarAirflow(CDoubleBufferDC& frame);
  void DrawBarAutoAC(CDoubleBufferDC& frame);
  // Setup pages (OrvanelDrawMainV2.Setup.cpp).
  void DrawSetupBackground(CDoubleBufferDC& frame);
  void DrawSetupMenu(CDoubleBufferDC& frame);
  void DrawSetupTone(CDoubleBufferDC& frame);
  void DrawSetupPosition(CDoubleBufferDC& frame);
  void DrawSetupAvc(CDoubleBufferDC& frame);
  void DrawSetupClock(CDoubleBufferDC& frame);
  void DrawSetupTempUnit(CDoubleBufferDC& frame);
  void DrawSetupScroll(CDoubleBufferDC& frame);
  // Bluetooth and phone pages (OrvanelDrawMainV2.Bluetooth.cpp).
  void DrawSetupBluetooth(CDoubleBufferDC& frame);
  void DrawPhoneStatus(CDoubleBufferDC& frame);
  void DrawPhoneRegistration(CDoubleBufferDC& frame);
  // Audio bar (OrvanelDrawMainV2.Audio.Small.cpp), setup and Bluetooth helpers.
  void DrawBarAudioOff(CDoubleBufferDC& frame);
  void DrawBarPopup(CDoubleBufferDC& frame);
  void DrawBarSourcePlate(CDoubleBufferDC& frame);
  void DrawBarBluetoothIcon(CDoubleBufferDC& frame);
  void DrawBarPhoneIcon(CDoubleBufferDC& frame);
  void DrawBarSourceElement(CDoubleBufferDC& frame);
  void DrawBarVolume(CDoubleBufferDC& frame);
  void DrawBarMute(CDoubleBufferDC& frame);
  void DrawBarMicMute(CDoubleBufferDC& frame);
  void DrawBarMp3Play(CDoubleBufferDC& frame);
  void DrawBarAuxConnected(CDoubleBufferDC& frame);
  void DrawBarRadioAM(CDoubleBufferDC& frame);
  void DrawBarRadioFM(CDoubleBufferDC& frame);
  // Defined beside its two callers, the bar's radio painters.
  template <size_t N>
  void DrawBarFrequencyDigits(CDoubleBufferDC& frame, const CRect (&rcCells)[N], int nPointCell);
  void DrawBarPreset(CDoubleBufferDC& frame);
  void DrawBarCdTrack(CDoubleBufferDC& frame);
  void DrawBarPlayTime(CDoubleBufferDC& frame, const CString& strTime);
  void DrawBarMediaFile(CDoubleBufferDC& frame);
  void DrawBarMediaText(CDoubleBufferDC& frame);
  void DrawBarPhoneText(CDoubleBufferDC& frame);
  void DrawSetupOptionPage(CDoubleBufferDC& frame, CBitmap& page, CBitmap& optionTiles, int nState,
                           const CRect (&rcOptions)[2], const CRect (&rcDots)[2]);
  static void DrawLine(CDoubleBufferDC& frame, int nPenStyle, CPoint ptFrom, CPoint ptTo, int nWidth);
  // Marks each rectangle for the next paint without erasing; an array's
  // count comes from its declaration.
  template <size_t N>
  void InvalidateRects(const CRect (&rects)[N]) {
    InvalidateRange(rects, rects + N);
  }
  void InvalidateRects(std::initializer_list<CRect> rects) { InvalidateRange(rects.begin(), rects.end()); }
  void InvalidateRange(const CRect* pBegin, const CRect* pEnd);
  void InvalidatePageCommons();

  CWnd* m_pWnd;
  CDC* m_pDC;
  int m_cx;
  int m_cy;
  int m_nContentMode;
  int m_nAutoReturnIndex;
  CTime m_timeClock;
  AudioData* m_pAudioData;
  ClimateData* m_pClimateData;
  ModuleInfo* m_pModuleInfo;
  SystemEventData* m_pSystemEventData;
  int m_nLayout;
  BOOL m_bShowUpdateNotice;
  BOOL m_bShowUpdateQuestion;
  CString m_strPairingCode;

  CBitmap m_bmpBackground;
  CBitmap m_bmpAutoReturn;
  CBitmap m_bmpAudioOffBackground;
  CBitmap m_bmpBigDigits;
  CBitmap m_bmpBigAmPm;
  CBitmap m_bmpSmallDigits;
  CBitmap m_bmpSmallAmPm;
  CBitmap m_bmpConnIcons;
  CBitmap m_bmpMediaLabels;
  CBitmap m_bmpVolumePopup;
  CBitmap m_bmpMaxLabel;
  CBitmap m_bmpDiscSlots;
  CBitmap m_bmpSourceTitles;
  CBitmap m_bmpBsm;
  CBitmap m_bmpStereo;
  CBitmap m_bmpTrackLabel;
  CBitmap m_bmpMediaKindIcons;
  CBitmap m_bmpMessagePanel;
  CBitmap m_bmpPlayModes;
  CBitmap m_bmpSetupMenu;
  CBitmap m_bmpSetupMenuFocus;
  CBitmap m_bmpTonePanel;
  CBitmap m_bmpToneRowFocus;
  CBitmap m_bmpSliderKnob;
  CBitmap m_bmpPositionPanel;
  CBitmap m_bmpPositionRowFocus;
  CBitmap m_bmpPositionDot;
  CBitmap m_bmpAvcPanel;
  CBitmap m_bmpAvcOptionFocus;
  CBitmap m_bmpRadioDot;
  CBitmap m_bmpClockPanel;
  CBitmap m_bmpClockPanelFocus;
  CBitmap m_bmpClockAmPm;
  CBitmap m_bmpTempUnitPanel;
  CBitmap m_bmpTempUnitOptionFocus;
  CBitmap m_bmpScrollPanel;
  CBitmap m_bmpScrollOptionFocus;
  CBitmap m_bmpSetupPageLabels;
  CBitmap m_bmpBtMenuPanel;
  CBitmap m_bmpBtOffQuestion;
  CBitmap m_bmpBtMenuFocus;
  CBitmap m_bmpBtQuestionFocus;
  CBitmap m_bmpBtListPanel;
  CBitmap m_bmpBtListPanelFocus;
  CBitmap m_bmpBtRegisterPanel;
  CBitmap m_bmpBtHeaderLabels;
  CBitmap m_bmpVoltDigits;
  CBitmap m_bmpTempDigits;
  CBitmap m_bmpFahrenheit;
  CBitmap m_bmpSetTempLabels;
  CBitmap m_bmpSetTempDigits;
  CBitmap m_bmpFanGauge;
  CBitmap m_bmpAirflowIcons;
  CBitmap m_bmpAutoAC;
  CBitmap m_bmpUpdateNotice;
  CBitmap m_bmpUpdateQuestion;
  CBitmap m_bmpAudioBarBackground;
  CBitmap m_bmpBarSourcePlates;
  CBitmap m_bmpBarPresets;
  CBitmap m_bmpBarUnits;
  CBitmap m_bmpBarFreqDigits;
  CBitmap m_bmpBarTrackLabel;
  CBitmap m_bmpBarTrackDigits;
  CBitmap m_bmpBarTimeDigits;
  CBitmap m_bmpBarVolumeLabel;
  CBitmap m_bmpBarMaxLabel;
  CBitmap m_bmpBarVolumeDigits;
  CBitmap m_bmpBarConnIcons;
  CBitmap m_bmpClimateBarBackground;
  CBitmap m_bmpBarFahrenheit;
  CBitmap m_bmpBarTempDigits;
  CBitmap m_bmpBarSetTempLabels;
  CBitmap m_bmpBarSetTempDigits;
  CBitmap m_bmpBarFanGauge;
  CBitmap m_bmpBarAutoAC;
  CBitmap m_bmpBarAirflowIcons;

  CDrawingMemoryBuffer m_cacheFull;
  CDrawingMemoryBuffer m_cacheAudioBar;
  CDrawingMemoryBuffer m_cacheClimateBar;
};
