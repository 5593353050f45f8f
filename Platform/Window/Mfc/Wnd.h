// The MFC window: a C++ object around one window of this process, whose
// messages go through the class's message map.
#pragma once

#include "Platform/Core/AtlTypes.h"
#include "Platform/Core/CString.h"
#include "Platform/Gdi/Mfc/DC.h"
#include "Platform/Window/Mfc/DataExchange.h"
#include "Platform/Window/Mfc/MessageMap.h"
#include "Platform/Window/Window.h"

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // The CWnd of an own window, or NULL.
  static CWnd* FromHandlePermanent(HWND hWnd);
  // The window a dialog or a message box of hParent belongs to: hParent's
  // top-level window, or when hParent is no window of this process the
  // application's main window; NULL when there is none.
  static HWND GetSafeOwner(HWND hParent);

  // Insert-after values of SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID);
  virtual BOOL DestroyWindow();

  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void BringWindowToTop();
  BOOL SetForegroundWindow();
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void SetWindowText(LPCTSTR lpszString);
  void GetWindowText(CString& rString) const;
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  // Centres the window on the 800 x 480 screen.
  void CenterWindow();

  // Controls of a dialog.
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  // This object takes over control nID of pParent from the object that had it.
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  // Moves data between members and controls (DoDataExchange).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Painting. InvalidateRect only marks the region and may be called from
  // any thread; a NULL rectangle is the whole client area.
  void Invalidate(BOOL bErase = TRUE);
  BOOL InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  // A DC on the client area; NULL when the window has none.
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);

  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // Called by the message loop before a message for this window is
  // dispatched; TRUE means it was handled here and is not dispatched.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default handling of the message being handled.
  LRESULT Default();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The default handlers; a class that lists the message in its map
  // defines its own and may call these.
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  // After the window is gone.
  virtual void PostNcDestroy() {}

  virtual void DoDataExchange(CDataExchange* pDX);

  // Makes the window of this object, owned by hOwner when it is not NULL;
  // the procedure routes to WindowProc.
  BOOL CreatePlatform(LPCTSTR lpszTitle, const RECT& rect, DWORD dwStyle, DWORD dwExStyle, HWND hOwner = nullptr);
  // Makes this object the one of an existing window of this process.
  BOOL AttachToWindow(HWND hWnd);
  // Set by ShowWindow and the show/hide flags of SetWindowPos.
  BOOL m_bShowStateSet = FALSE;

 private:
  explicit CWnd(HWND hWndSpecial) : m_hWnd(hWndSpecial) {}
  LRESULT Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

  MSG m_currentMsg{};
  HICON m_hIconBig = nullptr;
  HICON m_hIconSmall = nullptr;
};

// The application's main window, which the application sets (its
// CWinApp::m_pMainWnd is this one): the owner of a dialog or a message box
// that has no window of this process to belong to. NULL while there is none.
CWnd*& AfxMainWndSlot();

// Runs the pre-translation of the message's own window; TRUE when it took it.
BOOL AfxPreTranslateMessage(MSG* pMsg);
// Handles every message that is waiting (due timers included) without
// blocking; returns how many were dispatched. Tests pump with it.
int AfxPumpWaitingMessages();
