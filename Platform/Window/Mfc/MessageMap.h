// Message maps: each window class lists the messages it handles; a message
// not in a class's map is looked for in its base class's map, and at the
// end goes to the default handling. Handlers keep the platform's
// signatures (OnPaint(), OnTimer(UINT_PTR), OnLButtonDown(UINT, CPoint) ...).
#pragma once

#include "Platform/Window/WindowTypes.h"

class CWnd;

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nId;  // WM_COMMAND entries: the command id; otherwise 0
  LRESULT (*pfnHandler)(CWnd* pWnd, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                  \
 protected:                                    \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }    \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                    \
    typedef theClass ThisClass;                                                        \
    typedef baseClass TheBaseClass;                                                    \
    static_assert(sizeof(ThisClass) > 0, "complete class");                            \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                            \
  { 0, 0, nullptr }                                                   \
  }                                                                  \
  ;                                                                  \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                       \
  }

#define AFX_MSG_ENTRY(message, id, body) {message, id, [](CWnd* pWnd, WPARAM wParam, LPARAM lParam) -> LRESULT { \
  ThisClass* pThis = static_cast<ThisClass*>(pWnd); (void)wParam; (void)lParam; body }},

#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, 0, return pThis->memberFxn(wParam, lParam);)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, 0, pThis->OnPaint(); return 0;)
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, 0, pThis->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_ERASEBKGND() \
  AFX_MSG_ENTRY(WM_ERASEBKGND, 0, return pThis->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));)
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, 0, pThis->OnDestroy(); return 0;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, 0, pThis->OnClose(); return 0;)
#define ON_WM_LBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_LBUTTONDOWN, 0, pThis->OnLButtonDown(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;)
#define ON_WM_LBUTTONUP() \
  AFX_MSG_ENTRY(WM_LBUTTONUP, 0, pThis->OnLButtonUp(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;)
#define ON_COMMAND(id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, id, pThis->memberFxn(); return 0;)
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)
// The id is read when the map is first used, after static initialisation
// has registered the message.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
  AFX_MSG_ENTRY(nMessageVariable, 0, return pThis->memberFxn(wParam, lParam);)
