// Dialogs: modal runs, nesting, pre-translation and the template's visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Mfc/Dialog.h"

namespace {

const UINT kStep = WM_USER + 1;

// A dialog that runs a script of steps, one per posted kStep message.
class CScriptDialog : public CDialog {
 public:
  explicit CScriptDialog(std::vector<std::function<void(CScriptDialog&)>> steps, BOOL bHideOnInit = FALSE)
      : CDialog(777), m_steps(std::move(steps)), m_bHideOnInit(bHideOnInit) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_bHideOnInit) ShowWindow(SW_HIDE);
    PostMessage(kStep);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    m_pretranslated.push_back(pMsg->message);
    return CDialog::PreTranslateMessage(pMsg);
  }
  std::vector<UINT> m_pretranslated;
  BOOL m_bVisibleAfterInit = FALSE;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg LRESULT OnStep(WPARAM, LPARAM) {
    if (m_nNext == 0) m_bVisibleAfterInit = IsWindowVisible();
    if (m_nNext < m_steps.size()) {
      auto step = m_steps[m_nNext++];
      step(*this);
      if (m_hWnd != nullptr) PostMessage(kStep);
    }
    return 0;
  }

 private:
  std::vector<std::function<void(CScriptDialog&)>> m_steps;
  size_t m_nNext = 0;
  BOOL m_bHideOnInit;
};

BEGIN_MESSAGE_MAP(CScriptDialog, CDialog)
  ON_MESSAGE(kStep, OnStep)
END_MESSAGE_MAP()

TEST(DialogTest, EndDialogEndsTheModalRunWithItsCode) {
  CScriptDialog dialog({[](CScriptDialog& d) { d.EndDialog(17); }});
  EXPECT_EQ(dialog.DoModal(), 17);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_TRUE(dialog.m_bVisibleAfterInit);
}

TEST(DialogTest, DestroyingTheWindowEndsTheRunWithoutACode) {
  CScriptDialog dialog({[](CScriptDialog& d) { d.DestroyWindow(); }});
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(DialogTest, APostedDestroyMessageLeavesTheRunGoing) {
  CScriptDialog dialog({[](CScriptDialog& d) { d.PostMessage(WM_DESTROY); }, [](CScriptDialog& d) { d.EndDialog(17); }});
  EXPECT_EQ(dialog.DoModal(), 17);
}

TEST(DialogTest, ModalRunsNestAndTheOuterKeepsGettingItsMessages) {
  INT_PTR nInner = 0;
  std::vector<int> order;
  CScriptDialog outer({[&](CScriptDialog& d) {
                         // Posted before the inner run starts: handled inside it.
                         d.PostMessage(WM_USER + 2);
                         CScriptDialog inner({[&](CScriptDialog& i) {
                           order.push_back(1);
                           i.EndDialog(5);
                         }});
                         nInner = inner.DoModal();
                         order.push_back(2);
                       },
                       [&](CScriptDialog& d) { d.EndDialog(IDOK); }});
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(nInner, 5);
  EXPECT_EQ(order, std::vector<int>({1, 2}));
  EXPECT_NE(std::find(outer.m_pretranslated.begin(), outer.m_pretranslated.end(), WM_USER + 2u),
            outer.m_pretranslated.end());
}

TEST(DialogTest, EscapeAndCloseCancelAPlainDialog) {
  CScriptDialog byEscape({[](CScriptDialog& d) { d.PostMessage(WM_KEYDOWN, VK_ESCAPE); }});
  EXPECT_EQ(byEscape.DoModal(), IDCANCEL);
  CScriptDialog byClose({[](CScriptDialog& d) { d.PostMessage(WM_CLOSE); }});
  EXPECT_EQ(byClose.DoModal(), IDCANCEL);
}

TEST(DialogTest, AWindowHiddenByItsInitialisationStaysHidden) {
  RegisterDialogTemplate(777, DialogTemplate{234, 211, TRUE, {}});
  CScriptDialog dialog({[](CScriptDialog& d) { d.EndDialog(IDOK); }}, TRUE);
  dialog.DoModal();
  EXPECT_FALSE(dialog.m_bVisibleAfterInit);
}

}  // namespace
