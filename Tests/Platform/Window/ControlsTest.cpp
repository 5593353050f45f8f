// Dialog controls from a template: data exchange, touches on buttons,
// the progress bar and how the controls are painted.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Mfc/Dialog.h"

namespace {

const UINT kTemplate = 778;
const RECT kProgressUnits{10, 10, 110, 20};
const RECT kStartUnits{120, 10, 180, 40};
const RECT kCloseUnits{120, 50, 180, 80};
const RECT kStatusUnits{10, 30, 110, 40};

class CControlDialog : public CDialog {
 public:
  CControlDialog() : CDialog(kTemplate) {
    RegisterDialogTemplate(kTemplate, DialogTemplate{200, 100, TRUE,
                                                     {
                                                         {-1, ControlKind::GroupBox, RECT{4, 2, 196, 96}, L"보른", FALSE},
                                                         {1000, ControlKind::ProgressBar, kProgressUnits, L"", FALSE},
                                                         {1001, ControlKind::PushButton, kStartUnits, L"시작", TRUE},
                                                         {1006, ControlKind::SunkenLabel, kStatusUnits, L"Static", FALSE},
                                                         {IDCANCEL, ControlKind::PushButton, kCloseUnits, L"닫기", TRUE},
                                                     }});
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_progress.SetRange(0, 100);
    return TRUE;
  }
  CProgressCtrl m_progress;
  CString m_strStatus;
  int m_nStarts = 0;
  int m_nOwnTouches = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1000, m_progress);
    DDX_Text(pDX, 1006, m_strStatus);
  }
  DECLARE_MESSAGE_MAP()
  afx_msg void OnStart() { ++m_nStarts; }
  afx_msg void OnLButtonUp(UINT, CPoint) { ++m_nOwnTouches; }
};

BEGIN_MESSAGE_MAP(CControlDialog, CDialog)
  ON_BN_CLICKED(1001, OnStart)
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CPoint CentreOf(const RECT& rcUnits) { return DialogUnitsToPixels(rcUnits).CenterPoint(); }

void Touch(HWND hWnd, CPoint ptDown, CPoint ptUp) {
  PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
  PostMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
  AfxPumpWaitingMessages();
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ASSERT_TRUE(m_dialog.Create(kTemplate));
    AfxPumpWaitingMessages();
  }
  void TearDown() override {
    if (m_dialog.m_hWnd != nullptr) m_dialog.DestroyWindow();
  }
  CControlDialog m_dialog;
};

TEST_F(ControlsTest, DataExchangeBindsTheProgressBarAndMovesTexts) {
  EXPECT_EQ(m_dialog.GetDlgItem(1000), &m_dialog.m_progress);
  CString strStatus;
  m_dialog.GetDlgItemText(1006, strStatus);
  EXPECT_TRUE(strStatus.IsEmpty());  // the member's "" replaced the template's "Static"
  m_dialog.SetDlgItemText(1006, L"전송 중");
  m_dialog.UpdateData(TRUE);
  EXPECT_EQ(m_dialog.m_strStatus, CString(L"전송 중"));
  EXPECT_EQ(m_dialog.GetDlgItem(4242), nullptr);
}

TEST_F(ControlsTest, ProgressStaysWithinItsRange) {
  EXPECT_EQ(m_dialog.m_progress.SetPos(40), 0);
  EXPECT_EQ(m_dialog.m_progress.SetPos(150), 40);
  EXPECT_EQ(m_dialog.m_progress.GetPos(), 100);
  m_dialog.m_progress.SetPos(-5);
  EXPECT_EQ(m_dialog.m_progress.GetPos(), 0);
}

TEST_F(ControlsTest, AButtonIsClickedByATouchThatEndsOnIt) {
  CPoint ptStart = CentreOf(kStartUnits);
  Touch(m_dialog.m_hWnd, ptStart, ptStart);
  EXPECT_EQ(m_dialog.m_nStarts, 1);
  // Ending elsewhere is no click; a disabled button takes no touch.
  Touch(m_dialog.m_hWnd, ptStart, CentreOf(kStatusUnits));
  EXPECT_EQ(m_dialog.m_nStarts, 1);
  m_dialog.GetDlgItem(1001)->EnableWindow(FALSE);
  Touch(m_dialog.m_hWnd, ptStart, ptStart);
  EXPECT_EQ(m_dialog.m_nStarts, 1);
  m_dialog.GetDlgItem(1001)->EnableWindow(TRUE);
  Touch(m_dialog.m_hWnd, ptStart, ptStart);
  EXPECT_EQ(m_dialog.m_nStarts, 2);
  // Labels and frames let touches through to the dialog.
  int nBefore = m_dialog.m_nOwnTouches;
  Touch(m_dialog.m_hWnd, CentreOf(kStatusUnits), CentreOf(kStatusUnits));
  EXPECT_EQ(m_dialog.m_nOwnTouches, nBefore + 1);
}

TEST_F(ControlsTest, ProgressBarIsPaintedInTheDialog) {
  m_dialog.m_progress.SetPos(50);
  AfxPumpWaitingMessages();
  std::vector<DWORD> frame;
  int nWidth = 0;
  ASSERT_TRUE(GetWindowFrame(m_dialog.m_hWnd, &frame, &nWidth, nullptr));
  CRect rc = DialogUnitsToPixels(kProgressUnits);
  int y = rc.CenterPoint().y;
  EXPECT_EQ(frame[static_cast<size_t>(y * nWidth + rc.left + rc.Width() / 4)], 0x000050C0u);
  EXPECT_EQ(frame[static_cast<size_t>(y * nWidth + rc.right - rc.Width() / 4)], 0x00FFFFFFu);
}

TEST(ControlsModalTest, TheCloseButtonCancelsTheDialog) {
  CControlDialog dialog;
  std::thread user([&] {
    HWND hWnd = nullptr;
    while ((hWnd = ::FindWindow(nullptr, L"")) == nullptr || ::GetDlgItem(hWnd, IDCANCEL) == nullptr) {
      std::this_thread::yield();
    }
    CPoint pt = CentreOf(kCloseUnits);
    PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    PostMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  user.join();
}

}  // namespace
