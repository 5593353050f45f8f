#include "Screens/OrvanelDrawMainV2.h"

#include "Platform/Core/Trace.h"
#include "Screens/LayoutRects.h"

using Self = COrvanelDrawMainV2;

namespace {

// A memory picture, white until a background is copied into it.
BOOL CreateCache(CDrawingMemoryBuffer& cache, CDC* pDC, const CSize& size) {
  return cache.Create(pDC, size.cx, size.cy, 0x00FFFFFF);
}

// A background picture into its memory picture, once, at Create; without
// its picture the memory picture stays white.
void FillCache(CDrawingMemoryBuffer& cache, CBitmap& bitmap, const CSize& size) {
  if (!bitmap.GetSafeHandle()) return;
  CDrawBitmapHelper source(cache.GetDC(), &bitmap);
  ::BitBlt(cache.GetDC()->GetSafeHdc(), 0, 0, size.cx, size.cy, source.GetSafeHdc(), 0, 0, SRCCOPY);
}

// A memory picture into the frame: every paint starts with one block copy.
void CopyCache(CDoubleBufferDC& frame, CDrawingMemoryBuffer& cache, const CSize& size) {
  CDC* pCache = cache.GetDC();
  if (pCache) ::BitBlt(frame.GetSafeHdc(), 0, 0, size.cx, size.cy, pCache->GetSafeHdc(), 0, 0, SRCCOPY);
}

// An update panel, opaque, into the popup frame.
void DrawPopupPanel(CDoubleBufferDC& frame, CBitmap& panel) {
  if (!panel.GetSafeHandle()) return;
  CDrawBitmapHelper source(frame, panel);
  ::BitBlt(frame.GetSafeHdc(), g_rcPopupFrame.left, g_rcPopupFrame.top, g_rcPopupFrame.Width(),
           g_rcPopupFrame.Height(), source.GetSafeHdc(), 0, 0, SRCCOPY);
}

}  // namespace

COrvanelDrawMainV2::COrvanelDrawMainV2()
    : m_pWnd(nullptr),
      m_pDC(nullptr),
      m_cx(g_rcScreen.Width()),
      m_cy(g_rcScreen.Height()),
      m_nContentMode(CONTENT_OFF),
      m_nAutoReturnIndex(0),
      m_timeClock(CTime::GetCurrentTime()),
      m_pAudioData(nullptr),
      m_pClimateData(nullptr),
      m_pModuleInfo(nullptr),
      m_pSystemEventData(nullptr),
      m_nLayout(LAYOUT_FULL),
      m_bShowUpdateNotice(FALSE),
      m_bShowUpdateQuestion(FALSE),
      m_strPairingCode(kDefaultPairingCode) {}

COrvanelDrawMainV2::~COrvanelDrawMainV2() {
  // The memory pictures go first; the bitmaps follow as members, in the
  // reverse of their declaration.
  m_cacheClimateBar.Release();
  m_cacheAudioBar.Release();
  m_cacheFull.Release();
}

const std::vector<Self::BitmapSlot>& COrvanelDrawMainV2::BitmapSlots() {
#define SLOT(id, member) {id, &Self::member, #member}
  static const std::vector<BitmapSlot> slots = {
      SLOT(282, m_bmpUpdateNotice),        SLOT(284, m_bmpUpdateQuestion),
      SLOT(218, m_bmpBackground),          SLOT(220, m_bmpAutoReturn),
      SLOT(219, m_bmpAudioOffBackground),  SLOT(221, m_bmpBigDigits),
      SLOT(222, m_bmpBigAmPm),             SLOT(223, m_bmpSmallDigits),
      SLOT(224, m_bmpSmallAmPm),           SLOT(148, m_bmpDiscSlots),
      SLOT(149, m_bmpSourceTitles),        SLOT(181, m_bmpBsm),
      SLOT(165, m_bmpStereo),              SLOT(163, m_bmpTrackLabel),
      SLOT(230, m_bmpMediaKindIcons),      SLOT(152, m_bmpSetupMenu),
      SLOT(231, m_bmpMessagePanel),        SLOT(153, m_bmpSetupMenuFocus),
      SLOT(167, m_bmpPlayModes),           SLOT(154, m_bmpTonePanel),
      SLOT(155, m_bmpToneRowFocus),        SLOT(232, m_bmpSliderKnob),
      SLOT(233, m_bmpPositionPanel),       SLOT(234, m_bmpPositionRowFocus),
      SLOT(235, m_bmpPositionDot),         SLOT(199, m_bmpAvcPanel),
      SLOT(236, m_bmpAvcOptionFocus),      SLOT(237, m_bmpRadioDot),
      SLOT(200, m_bmpClockPanel),          SLOT(206, m_bmpClockPanelFocus),
      SLOT(239, m_bmpClockAmPm),           SLOT(201, m_bmpTempUnitPanel),
      SLOT(240, m_bmpTempUnitOptionFocus), SLOT(202, m_bmpScrollPanel),
      SLOT(241, m_bmpScrollOptionFocus),   SLOT(191, m_bmpBtMenuPanel),
      SLOT(242, m_bmpBtOffQuestion),       SLOT(211, m_bmpBtMenuFocus),
      SLOT(243, m_bmpBtQuestionFocus),     SLOT(212, m_bmpBtListPanel),
      SLOT(213, m_bmpBtListPanelFocus),    SLOT(215, m_bmpBtRegisterPanel),
      SLOT(244, m_bmpConnIcons),           SLOT(245, m_bmpBtHeaderLabels),
      SLOT(255, m_bmpVolumePopup),         SLOT(257, m_bmpMaxLabel),
      SLOT(258, m_bmpMediaLabels),         SLOT(262, m_bmpSetupPageLabels),
      SLOT(263, m_bmpTempDigits),          SLOT(264, m_bmpFahrenheit),
      SLOT(265, m_bmpSetTempLabels),       SLOT(266, m_bmpSetTempDigits),
      SLOT(267, m_bmpFanGauge),            SLOT(268, m_bmpAirflowIcons),
      SLOT(188, m_bmpAutoAC),              SLOT(283, m_bmpVoltDigits),
      SLOT(246, m_bmpAudioBarBackground),  SLOT(247, m_bmpBarSourcePlates),
      SLOT(248, m_bmpBarPresets),          SLOT(249, m_bmpBarUnits),
      SLOT(251, m_bmpBarTrackLabel),       SLOT(252, m_bmpBarTimeDigits),
      SLOT(253, m_bmpBarVolumeLabel),      SLOT(254, m_bmpBarMaxLabel),
      SLOT(261, m_bmpBarConnIcons),        SLOT(269, m_bmpClimateBarBackground),
      SLOT(270, m_bmpBarFahrenheit),       SLOT(271, m_bmpBarTempDigits),
      SLOT(272, m_bmpBarSetTempLabels),    SLOT(273, m_bmpBarSetTempDigits),
      SLOT(274, m_bmpBarFanGauge),         SLOT(275, m_bmpBarAutoAC),
      SLOT(276, m_bmpBarAirflowIcons),     SLOT(250, m_bmpBarFreqDigits),
      SLOT(250, m_bmpBarVolumeDigits),     SLOT(250, m_bmpBarTrackDigits),
  };
#undef SLOT
  return slots;
}

BOOL COrvanelDrawMainV2::Create(CWnd* pWnd, AudioData* pAudioData, ClimateData* pClimateData,
                                ModuleInfo* pModuleInfo, SystemEventData* pSystemEventData) {
  ASSERT(pWnd != nullptr);
  ASSERT(pAudioData != nullptr);
  ASSERT(pClimateData != nullptr);
  // Missing art leaves only its own places unpainted: the window and the
  // records are kept whatever loaded, so that the screen shows the rest and
  // follows the vehicle.
  const BOOL bLoaded = LoadBitmaps();
  m_pWnd = pWnd;
  m_pAudioData = pAudioData;
  m_pClimateData = pClimateData;
  m_pModuleInfo = pModuleInfo;
  m_pSystemEventData = pSystemEventData;

  CDC* pDC = m_pWnd ? m_pWnd->GetDC() : nullptr;
  if (!pDC) return FALSE;
  if (!CreateCache(m_cacheFull, pDC, g_sizeFullCache) || !CreateCache(m_cacheAudioBar, pDC, g_sizeBarCache) ||
      !CreateCache(m_cacheClimateBar, pDC, g_sizeBarCache)) {
    m_pWnd->ReleaseDC(pDC);
    return FALSE;
  }
  // The full cache is taller than its screen-sized picture; the copy is
  // clipped to the picture, so the extra rows stay white (and are never shown).
  FillCache(m_cacheFull, m_bmpBackground, g_sizeFullCache);
  FillCache(m_cacheAudioBar, m_bmpAudioBarBackground, g_sizeBarCache);
  FillCache(m_cacheClimateBar, m_bmpClimateBarBackground, g_sizeBarCache);
  m_pWnd->ReleaseDC(pDC);
  return bLoaded;
}

// Every picture is tried, so that one missing file costs only its own
// places; FALSE when any did not load (the loader names each such file).
BOOL COrvanelDrawMainV2::LoadBitmaps() {
  BOOL bAllLoaded = TRUE;
  for (const BitmapSlot& slot : BitmapSlots())
    if (!(this->*slot.pMember).LoadBitmap(slot.nId)) bAllLoaded = FALSE;
  return bAllLoaded;
}

BOOL COrvanelDrawMainV2::SetDC(CDC* pDC, int cx, int cy) {
  ASSERT(pDC != nullptr);
  ASSERT(cx > 10);
  ASSERT(cy > 10);
  m_pDC = pDC;
  m_cx = cx;
  m_cy = cy;
  return TRUE;
}

BOOL COrvanelDrawMainV2::Draw() {
  ASSERT(m_pDC != nullptr);
  if (!m_pDC) return TRUE;
  CDoubleBufferDC frame(m_pDC->GetSafeHdc(), m_cx, m_cy);
  switch (m_nLayout) {
    case LAYOUT_FULL:
      DrawFullBackground(frame);
      DrawAudioFull(frame);
      DrawClimateFull(frame);
      if (m_bShowUpdateNotice == 1) DrawUpdateNotice(frame);
      else if (m_bShowUpdateQuestion == 1) DrawUpdateQuestion(frame);
      break;
    case LAYOUT_CLIMATE_BAR:
      DrawClimateBarBackground(frame);
      DrawClimateBar(frame);
      break;
    case LAYOUT_AUDIO_BAR:
      DrawAudioBarBackground(frame);
      DrawAudioSmall(frame);
      break;
    default:
      break;
  }
  return TRUE;
}

void COrvanelDrawMainV2::DrawFullBackground(CDoubleBufferDC& frame) { CopyCache(frame, m_cacheFull, CSize(m_cx, m_cy)); }

void COrvanelDrawMainV2::DrawClimateBarBackground(CDoubleBufferDC& frame) {
  CopyCache(frame, m_cacheClimateBar, g_sizeBarCache);
}

void COrvanelDrawMainV2::DrawAudioBarBackground(CDoubleBufferDC& frame) { CopyCache(frame, m_cacheAudioBar, g_sizeBarCache); }

void COrvanelDrawMainV2::DrawUpdateNotice(CDoubleBufferDC& frame) { DrawPopupPanel(frame, m_bmpUpdateNotice); }
void COrvanelDrawMainV2::DrawUpdateQuestion(CDoubleBufferDC& frame) { DrawPopupPanel(frame, m_bmpUpdateQuestion); }

void COrvanelDrawMainV2::SetLayout(int nLayout) { m_nLayout = nLayout; }
BOOL COrvanelDrawMainV2::IsUpdateNoticeShown() { return m_bShowUpdateNotice; }
BOOL COrvanelDrawMainV2::IsUpdateQuestionShown() { return m_bShowUpdateQuestion; }

void COrvanelDrawMainV2::InvalidateRange(const CRect* pBegin, const CRect* pEnd) {
  if (!m_pWnd) return;
  for (const CRect* prc = pBegin; prc != pEnd; ++prc) m_pWnd->InvalidateRect(prc, FALSE);
}

void COrvanelDrawMainV2::SetAutoReturnIndex(int nIndex) {
  m_nAutoReturnIndex = nIndex;
  InvalidateRects({g_rcAutoReturnButton});
}

void COrvanelDrawMainV2::UpdateClock(const CTime& time) {
  if (time == m_timeClock) return;
  m_timeClock = time;
  if (!m_pWnd) return;
  const bool bAudioOff = m_pAudioData && m_pAudioData->m_nSource == 0;
  InvalidateRects(bAudioOff ? g_rcBigClock : g_rcSmallClock);
}

void COrvanelDrawMainV2::InvalidatePageCommons() {
  InvalidateRects({g_rcAudioOffArea, g_rcSmallClockArea, g_rcBluetoothIcon, g_rcPhoneIcon, g_rcAuxLabel,
                   g_rcUsbLabel, g_rcIpodLabel});
}

void COrvanelDrawMainV2::SetContentAudio() {
  m_nContentMode = CONTENT_AUDIO;
  InvalidatePageCommons();
}

void COrvanelDrawMainV2::SetContentSetup() {
  m_nContentMode = CONTENT_SETUP;
  InvalidatePageCommons();
}

void COrvanelDrawMainV2::SetContentOff() {
  m_nContentMode = CONTENT_OFF;
  InvalidatePageCommons();
}

void COrvanelDrawMainV2::SetBarContentAudio() {
  m_nContentMode = CONTENT_AUDIO;
  InvalidateRects({g_rcAudioBar});
}

void COrvanelDrawMainV2::SetBarContentOff() {
  m_nContentMode = CONTENT_OFF;
  InvalidateRects({g_rcAudioBar});
}

void COrvanelDrawMainV2::ShowUpdateNotice(BOOL bShow) {
  m_bShowUpdateNotice = bShow;
  InvalidateRects({g_rcPopupFrame});
}

void COrvanelDrawMainV2::ShowUpdateQuestion(BOOL bShow) {
  m_bShowUpdateQuestion = bShow;
  InvalidateRects({g_rcPopupFrame});
}

void COrvanelDrawMainV2::InvalidateDiscSlots() { InvalidateRects(g_rcDiscSlots); }
void COrvanelDrawMainV2::InvalidateSourceTitle() { InvalidateRects({g_rcSourceTitle, g_rcSetupLabel}); }
void COrvanelDrawMainV2::InvalidatePreset() { InvalidateRects({g_rcPreset}); }
void COrvanelDrawMainV2::InvalidateBand() { InvalidateRects({g_rcFrequency}); }
void COrvanelDrawMainV2::InvalidateFrequency() { InvalidateRects({g_rcFrequency}); }
void COrvanelDrawMainV2::InvalidateBsm() { InvalidateRects({g_rcBsm}); }
void COrvanelDrawMainV2::InvalidateStereo() { InvalidateRects({g_rcStereo}); }
void COrvanelDrawMainV2::InvalidateTrackNumber() { InvalidateRects({g_rcTrackText}); }
void COrvanelDrawMainV2::InvalidatePlayTime() { InvalidateRects({g_rcPlayTime}); }
void COrvanelDrawMainV2::InvalidatePlayMode() { InvalidateRects({g_rcPlayMode}); }

void COrvanelDrawMainV2::InvalidateMediaText() {
  InvalidateRects({g_rcSourceTitle, g_rcMediaLine1, g_rcMediaKindIcon, g_rcFileCounter, g_rcMediaLine2});
}

void COrvanelDrawMainV2::InvalidateMediaTextAlt() { InvalidateMediaText(); }
void COrvanelDrawMainV2::InvalidateMessage() { InvalidateRects({g_rcMessageLine1, g_rcMessageLine2, g_rcPanel}); }
void COrvanelDrawMainV2::InvalidateBluetoothIcon() { InvalidateRects({g_rcBluetoothIcon}); }
void COrvanelDrawMainV2::InvalidatePhoneIcon() { InvalidateRects({g_rcPhoneIcon}); }
void COrvanelDrawMainV2::InvalidateVolume() { InvalidateRects({g_rcPanel}); }
void COrvanelDrawMainV2::InvalidateMute() { InvalidateRects({g_rcPanel}); }
void COrvanelDrawMainV2::InvalidateVolumeLevel() { InvalidateRects({g_rcPanel}); }
void COrvanelDrawMainV2::InvalidateUsbLabel() { InvalidateRects({g_rcUsbLabel}); }
void COrvanelDrawMainV2::InvalidateIpodLabel() { InvalidateRects({g_rcIpodLabel}); }
void COrvanelDrawMainV2::InvalidateAuxLabel() { InvalidateRects({g_rcAuxLabel}); }
void COrvanelDrawMainV2::InvalidatePanel() { InvalidateRects({g_rcPanel, g_rcSetupLabel}); }
void COrvanelDrawMainV2::InvalidateVoltage() { InvalidateRects(g_rcVoltDigits); }

void COrvanelDrawMainV2::InvalidateOutsideTemp() {
  InvalidateRects({g_rcFahrenheitMark});
  InvalidateRects(g_rcOutsideTempDigits);
}

void COrvanelDrawMainV2::InvalidateSetTemp() { InvalidateRects({g_rcSetTempArea}); }
void COrvanelDrawMainV2::InvalidateFanLevel() { InvalidateRects({g_rcFanGauge}); }
void COrvanelDrawMainV2::InvalidateAirflow() { InvalidateRects({g_rcAirflowIcon}); }
void COrvanelDrawMainV2::InvalidateAutoAC() { InvalidateRects({g_rcAutoAc}); }

void COrvanelDrawMainV2::InvalidateClimate() {
  InvalidateSetTemp();
  InvalidateFanLevel();
  InvalidateOutsideTemp();
  InvalidateAirflow();
  InvalidateAutoAC();
}

void COrvanelDrawMainV2::InvalidateBarAll() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarSource() { InvalidateRects({g_rcBarSourcePlate}); }
void COrvanelDrawMainV2::InvalidateBarText() { InvalidateRects({g_rcBarText}); }
void COrvanelDrawMainV2::InvalidateBarPreset() { InvalidateRects({g_rcBarPreset}); }
void COrvanelDrawMainV2::InvalidateBarBand() { InvalidateRects({g_rcAudioBar}); }

void COrvanelDrawMainV2::InvalidateBarFrequency() {
  InvalidateRects(g_rcBarAmDigits);
  InvalidateRects(g_rcBarFmDigits);
}

void COrvanelDrawMainV2::InvalidateBarTrackNumber() { InvalidateRects(g_rcBarTrackDigits); }
void COrvanelDrawMainV2::InvalidateBarPlayTime() { InvalidateRects(g_rcBarTimeDigits); }
void COrvanelDrawMainV2::InvalidateBarMediaText() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarMediaTextAlt() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarVolume() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarMute() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarVolumeLevel() { InvalidateRects({g_rcAudioBar}); }
void COrvanelDrawMainV2::InvalidateBarBluetoothIcon() { InvalidateRects({g_rcBarBluetoothIcon}); }
void COrvanelDrawMainV2::InvalidateBarPhoneIcon() { InvalidateRects({g_rcBarPhoneIcon}); }

void COrvanelDrawMainV2::InvalidateBarOutsideTemp() {
  InvalidateRects({g_rcBarFahrenheitMark});
  InvalidateRects(g_rcBarOutsideTempDigits);
}

void COrvanelDrawMainV2::InvalidateBarSetTemp() { InvalidateRects({g_rcBarSetTempArea}); }
void COrvanelDrawMainV2::InvalidateBarFanLevel() { InvalidateRects({g_rcBarFanGauge}); }
void COrvanelDrawMainV2::InvalidateBarAirflow() { InvalidateRects({g_rcBarAirflowIcon}); }
void COrvanelDrawMainV2::InvalidateBarAutoAC() { InvalidateRects({g_rcBarAutoAc}); }

void COrvanelDrawMainV2::InvalidateBarClimate() {
  InvalidateBarSetTemp();
  InvalidateBarFanLevel();
  InvalidateBarOutsideTemp();
  InvalidateBarAirflow();
  InvalidateBarAutoAC();
}
