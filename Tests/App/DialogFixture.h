// The main window on the headless backend, opened up for the tests of its
// callbacks and its firmware check: its drawing object and state members
// are reachable, and a second drawing object on a window of its own tells
// which rectangles each invalidation operation stands for.
#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Window/Window.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "VornGUIDlg.h"

class CTestDlg : public CVornGUIDlg {
 public:
  using CVornGUIDlg::m_bLongPress;
  using CVornGUIDlg::m_bUpdateAsked;
  using CVornGUIDlg::m_bUpdatePending;
  using CVornGUIDlg::m_drawMain;
  using CVornGUIDlg::m_nLastMediaSource;
  using CVornGUIDlg::m_strUpdateBinPath;
  using CVornGUIDlg::m_strUpdateCfgPath;
};

using DrawOp = void (COrvanelDrawMainV2::*)();
using Invalidations = std::vector<std::pair<CRect, BOOL>>;

// One expected step: the rectangles of a drawing-object operation, or one
// invalidation of the window's own.
struct Inv {
  // Implicit, so that the tables list the operations bare.
  Inv(DrawOp pfn) : pfnOp(pfn) {}
  Inv(const CRect& rcWindow, BOOL bEraseWindow) : rc(rcWindow), bErase(bEraseWindow) {}
  DrawOp pfnOp = nullptr;
  CRect rc;
  BOOL bErase = FALSE;
};

// The window's own invalidations of the display switches.
inline Inv FullErased() { return Inv(CRect(0, 0, 800, 480), TRUE); }
inline Inv FullRedrawn() { return Inv(CRect(0, 0, 800, 480), FALSE); }
inline Inv BarErased() { return Inv(CRect(0, 0, 800, 48), TRUE); }

class DialogFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    g_guiAudioData = AudioData();
    g_guiClimateData = ClimateData();
    g_guiModuleInfo = ModuleInfo();
    g_dbModuleInfo = ModuleInfo();
    m_pDlg = std::make_unique<CTestDlg>();
    ASSERT_TRUE(m_referenceWnd.CreateEx(0, nullptr, L"reference", 0, CRect(0, 0, 800, 480), nullptr, 0));
    ASSERT_TRUE(m_reference.Create(&m_referenceWnd, &m_audio, &m_climate, &m_module, &m_event));
    HeadlessClearInvalidations(m_referenceWnd.m_hWnd);
  }
  void TearDown() override {
    if (m_pDlg->m_hWnd != nullptr) m_pDlg->DestroyWindow();
    m_pDlg.reset();
    m_referenceWnd.DestroyWindow();
    AppFixture::TearDown();
  }

  void Start() {
    ASSERT_TRUE(m_pDlg->Create(IDD_VORNGUI_DIALOG));
    AfxPumpWaitingMessages();
  }
  void Request(WPARAM wParam, LPARAM lParam) {
    ::PostMessage(m_pDlg->m_hWnd, WM_NAVMGR_REQUEST, wParam, lParam);
    AfxPumpWaitingMessages();
  }
  // Puts the window into a display mode through the navigation requests.
  void SetMode(int nMode) {
    switch (nMode) {
      case LAYOUT_FULL:
        Request(11, 1);
        break;
      case LAYOUT_CLIMATE_BAR:
        Request(11, 0);
        break;
      case LAYOUT_AUDIO_BAR:
        Request(11, 2);
        break;
      default:
        Request(10, 0);
        break;
    }
  }

  // The window's invalidations since the last call, in order.
  Invalidations TakeInvalidations() {
    Invalidations taken;
    for (const InvalidationRecord& record : HeadlessInvalidations(m_pDlg->m_hWnd)) {
      taken.emplace_back(CRect(record.rc), record.bErase);
    }
    HeadlessClearInvalidations(m_pDlg->m_hWnd);
    return taken;
  }
  // What the steps invalidate, in order.
  Invalidations Expand(const std::vector<Inv>& steps) {
    Invalidations expanded;
    for (const Inv& step : steps) {
      if (step.pfnOp == nullptr) {
        expanded.emplace_back(step.rc, step.bErase);
        continue;
      }
      (m_reference.*step.pfnOp)();
      for (const InvalidationRecord& record : HeadlessInvalidations(m_referenceWnd.m_hWnd)) {
        expanded.emplace_back(CRect(record.rc), record.bErase);
      }
      HeadlessClearInvalidations(m_referenceWnd.m_hWnd);
    }
    return expanded;
  }
  void ForgetAll() {
    TakeManagerMessages();
    TakeNaviMainMessages();
    TakeInvalidations();
  }
  // The user of a modal update dialog: closes it with its close button once
  // it is up, and tells whether it came.
  static std::thread CloseUpdateDialogOnceShown(bool* pbOpened, int nWaitMs = 20000) {
    return std::thread([pbOpened, nWaitMs] {
      HWND hDialog = nullptr;
      for (int i = 0; i < nWaitMs && ((hDialog = ::FindWindow(nullptr, L"")) == nullptr ||
                                    ::GetDlgItem(hDialog, IDCANCEL) == nullptr);
           ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      *pbOpened = hDialog != nullptr;
      if (hDialog == nullptr) return;
      const CPoint pt = DialogUnitsToPixels(RECT{227, 158, 325, 195}).CenterPoint();
      ::PostMessage(hDialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
      ::PostMessage(hDialog, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    });
  }

  std::unique_ptr<CTestDlg> m_pDlg;
  CWnd m_referenceWnd;
  AudioData m_audio;
  ClimateData m_climate;
  ModuleInfo m_module;
  SystemEventData m_event;
  COrvanelDrawMainV2 m_reference;
};
