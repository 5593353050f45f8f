// Creation, selection and deletion of DCs and objects, and the DC state.
#include <algorithm>
#include <cstring>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Raster/GdiObjects.h"

namespace gdi {

void InitialiseDC(GdiDC* pDC) {
  pDC->pFont = static_cast<GdiFont*>(StockObject(SYSTEM_FONT));
  pDC->pPen = static_cast<GdiPen*>(StockObject(BLACK_PEN));
  pDC->pBrush = static_cast<GdiBrush*>(StockObject(WHITE_BRUSH));
  pDC->pFont->nSelections++;
  pDC->pPen->nSelections++;
  pDC->pBrush->nSelections++;
  if (pDC->kind == GdiDC::Kind::Memory) {
    pDC->pBitmap = static_cast<GdiBitmap*>(StockObject(kStockBitmap));
    pDC->pBitmap->nSelections++;
  }
}

bool GetTarget(const GdiDC& dc, GdiTarget* pTarget) {
  if (dc.kind == GdiDC::Kind::Surface) {
    *pTarget = {dc.surface.pPixels, dc.surface.nWidth, dc.surface.nHeight, dc.surface.nStride, &dc.clip};
    return dc.surface.pPixels != nullptr;
  }
  if (!dc.pBitmap) return false;
  *pTarget = {dc.pBitmap->Pixels(), dc.pBitmap->nWidth, dc.pBitmap->nHeight, dc.pBitmap->nWidth, nullptr};
  return true;
}

std::vector<RECT> DisjointPieces(const RECT* prc, int nCount) {
  std::vector<RECT> pieces;
  for (int i = 0; i < nCount; ++i) {
    std::vector<RECT> pending{prc[i]};
    for (const RECT& have : pieces) {
      std::vector<RECT> next;
      for (const RECT& r : pending) {
        if (r.right <= have.left || r.left >= have.right || r.bottom <= have.top || r.top >= have.bottom) {
          next.push_back(r);
          continue;
        }
        // r minus have: up to four bands around the overlap.
        if (r.top < have.top) next.push_back({r.left, r.top, r.right, have.top});
        if (r.bottom > have.bottom) next.push_back({r.left, have.bottom, r.right, r.bottom});
        LONG top = std::max(r.top, have.top), bottom = std::min(r.bottom, have.bottom);
        if (r.left < have.left) next.push_back({r.left, top, have.left, bottom});
        if (r.right > have.right) next.push_back({have.right, top, r.right, bottom});
      }
      pending.swap(next);
    }
    for (const RECT& r : pending)
      if (r.left < r.right && r.top < r.bottom) pieces.push_back(r);
  }
  return pieces;
}

void Record(const GdiDC& dc, const GdiRecord& record) { dc.recording->records.push_back(record); }

}  // namespace gdi

using namespace gdi;

HDC CreateSurfaceDC(const GdiSurface& surface, const RECT* prcClip, int nClipRects) {
  if (!surface.pPixels || surface.nWidth <= 0 || surface.nHeight <= 0 || surface.nStride < surface.nWidth ||
      nClipRects < 0 || (nClipRects > 0 && !prcClip)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* pDC = new GdiDC;
  pDC->kind = GdiDC::Kind::Surface;
  pDC->surface = surface;
  if (nClipRects > 0) {
    pDC->clip = DisjointPieces(prcClip, nClipRects);
    // A clip that covers nothing must still clip everything away.
    if (pDC->clip.empty()) pDC->clip.push_back({0, 0, 0, 0});
  }
  InitialiseDC(pDC);
  RegisterDC(pDC);
  return DCHandle(pDC);
}

HDC CreateCompatibleDC(HDC hdc) {
  const GdiDC* pParent = nullptr;
  if (hdc && !(pParent = LookupDC(hdc))) return nullptr;
  auto* pDC = new GdiDC;
  if (pParent) {
    pDC->recording = pParent->recording;
    pDC->sizeRecording = pParent->sizeRecording;
  }
  InitialiseDC(pDC);
  RegisterDC(pDC);
  return DCHandle(pDC);
}

BOOL DeleteDC(HDC hdc) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  UnregisterDC(pDC);
  for (GdiObject* p : {static_cast<GdiObject*>(pDC->pBitmap), static_cast<GdiObject*>(pDC->pFont),
                       static_cast<GdiObject*>(pDC->pPen), static_cast<GdiObject*>(pDC->pBrush)})
    if (p) p->nSelections--;
  delete pDC;
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject) {
  GdiDC* pDC = LookupDC(hdc);
  GdiObject* pObject = LookupObject(hObject);
  if (!pDC || !pObject) return nullptr;
  GdiObject** ppSlot = nullptr;
  switch (pObject->kind) {
    case GdiObject::Kind::Bitmap:
      // Bitmaps go into memory DCs only, and into one DC at a time.
      if (pDC->kind != GdiDC::Kind::Memory) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      if (pObject != pDC->pBitmap && pObject->nSelections > 0 && !pObject->bStock) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      ppSlot = reinterpret_cast<GdiObject**>(&pDC->pBitmap);
      break;
    case GdiObject::Kind::Font: ppSlot = reinterpret_cast<GdiObject**>(&pDC->pFont); break;
    case GdiObject::Kind::Pen: ppSlot = reinterpret_cast<GdiObject**>(&pDC->pPen); break;
    case GdiObject::Kind::Brush: ppSlot = reinterpret_cast<GdiObject**>(&pDC->pBrush); break;
  }
  GdiObject* pOld = *ppSlot;
  pOld->nSelections--;
  pObject->nSelections++;
  *ppSlot = pObject;
  return ObjectHandle<HGDIOBJ>(pOld);
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return nullptr;
  switch (uObjectType) {
    case OBJ_PEN: return ObjectHandle<HGDIOBJ>(pDC->pPen);
    case OBJ_BRUSH: return ObjectHandle<HGDIOBJ>(pDC->pBrush);
    case OBJ_FONT: return ObjectHandle<HGDIOBJ>(pDC->pFont);
    case OBJ_BITMAP: return ObjectHandle<HGDIOBJ>(pDC->pBitmap);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  if (hdc && !LookupDC(hdc)) return nullptr;
  // Bounded so that a wild size is refused instead of exhausting memory.
  const long long kMaxPixels = 64LL * 1024 * 1024;
  if (cx <= 0 || cy <= 0 || static_cast<long long>(cx) * cy > kMaxPixels) {
    SetLastError(cx <= 0 || cy <= 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto* pBitmap = new GdiBitmap(cx, cy);
  RegisterObject(pBitmap);
  return ObjectHandle<HBITMAP>(pBitmap);
}

HFONT CreateFontIndirect(const LOGFONT* pLogFont) {
  if (!pLogFont) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* pFont = new GdiFont(*pLogFont);
  pFont->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
  RegisterObject(pFont);
  return ObjectHandle<HFONT>(pFont);
}

HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, DWORD bItalic,
                 DWORD bUnderline, DWORD bStrikeOut, DWORD nCharSet, DWORD nOutPrecision, DWORD nClipPrecision,
                 DWORD nQuality, DWORD nPitchAndFamily, LPCTSTR lpszFacename) {
  LOGFONT lf{};
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic);
  lf.lfUnderline = static_cast<BYTE>(bUnderline);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
  lf.lfCharSet = static_cast<BYTE>(nCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(nOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(nClipPrecision);
  lf.lfQuality = static_cast<BYTE>(nQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(nPitchAndFamily);
  if (lpszFacename) {
    for (int i = 0; i < LF_FACESIZE - 1 && lpszFacename[i]; ++i) lf.lfFaceName[i] = lpszFacename[i];
  }
  return CreateFontIndirect(&lf);
}

HPEN CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  if (nPenStyle < PS_SOLID || nPenStyle > PS_NULL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* pPen = new GdiPen(nPenStyle, nWidth < 1 ? 1 : nWidth, crColor & 0x00FFFFFF);
  RegisterObject(pPen);
  return ObjectHandle<HPEN>(pPen);
}

HBRUSH CreateSolidBrush(COLORREF crColor) {
  auto* pBrush = new GdiBrush(crColor & 0x00FFFFFF, false);
  RegisterObject(pBrush);
  return ObjectHandle<HBRUSH>(pBrush);
}

HGDIOBJ GetStockObject(int nIndex) {
  if (nIndex < 0) return nullptr;
  return ObjectHandle<HGDIOBJ>(StockObject(nIndex));
}

BOOL DeleteObject(HGDIOBJ hObject) {
  GdiObject* pObject = LookupObject(hObject);
  if (!pObject) return FALSE;
  if (pObject->bStock) return TRUE;
  // As on the platform, an object still selected into a DC is not deleted.
  if (pObject->nSelections > 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  UnregisterObject(pObject);
  delete pObject;
  return TRUE;
}

int GetObject(HGDIOBJ hObject, int cbBuffer, LPVOID lpvObject) {
  GdiObject* pObject = LookupObject(hObject);
  if (!pObject) return 0;
  switch (pObject->kind) {
    case GdiObject::Kind::Bitmap: {
      auto* pBitmap = static_cast<GdiBitmap*>(pObject);
      if (!lpvObject) return sizeof(BITMAP);
      if (cbBuffer < static_cast<int>(sizeof(BITMAP))) break;
      BITMAP bm{0, pBitmap->nWidth, pBitmap->nHeight, pBitmap->nWidth * 4, 1, 32, pBitmap->Pixels()};
      std::memcpy(lpvObject, &bm, sizeof bm);
      return sizeof(BITMAP);
    }
    case GdiObject::Kind::Font: {
      if (!lpvObject) return sizeof(LOGFONT);
      if (cbBuffer < static_cast<int>(sizeof(LOGFONT))) break;
      std::memcpy(lpvObject, &static_cast<GdiFont*>(pObject)->logFont, sizeof(LOGFONT));
      return sizeof(LOGFONT);
    }
    default: break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

BOOL GetDCSurface(HDC hdc, GdiSurface* pSurface) {
  GdiDC* pDC = LookupDC(hdc);
  GdiTarget target;
  if (!pDC || !pSurface || pDC->recording || !GetTarget(*pDC, &target)) return FALSE;
  *pSurface = {target.pPixels, target.nWidth, target.nHeight, target.nStride};
  return TRUE;
}

BOOL GetBitmapSurface(HBITMAP hBitmap, GdiSurface* pSurface) {
  GdiObject* pObject = LookupObject(hBitmap);
  if (!pObject || pObject->kind != GdiObject::Kind::Bitmap || !pSurface) return FALSE;
  auto* pBitmap = static_cast<GdiBitmap*>(pObject);
  *pSurface = {pBitmap->Pixels(), pBitmap->nWidth, pBitmap->nHeight, pBitmap->nWidth};
  return TRUE;
}

UINT GetBitmapResourceId(HBITMAP hBitmap) {
  GdiObject* pObject = LookupObject(hBitmap);
  if (!pObject || pObject->kind != GdiObject::Kind::Bitmap) return 0;
  return static_cast<GdiBitmap*>(pObject)->nResourceId;
}

namespace {

// One item of a DC's drawing state, swapped or read; failure when the handle
// is not a live DC.
template <typename T>
T SwapState(HDC hdc, T GdiDC::*pItem, T value, T failure) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return failure;
  const T old = pDC->*pItem;
  pDC->*pItem = value;
  return old;
}

template <typename T>
T ReadState(HDC hdc, T GdiDC::*pItem, T failure) {
  GdiDC* pDC = LookupDC(hdc);
  return pDC ? pDC->*pItem : failure;
}

}  // namespace

UINT SetTextAlign(HDC hdc, UINT fMode) { return SwapState<UINT>(hdc, &GdiDC::nAlign, fMode, GDI_ERROR); }
UINT GetTextAlign(HDC hdc) { return ReadState<UINT>(hdc, &GdiDC::nAlign, GDI_ERROR); }

int SetBkMode(HDC hdc, int nBkMode) {
  if (LookupDC(hdc) && nBkMode != TRANSPARENT && nBkMode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return SwapState<int>(hdc, &GdiDC::nBkMode, nBkMode, 0);
}

int GetBkMode(HDC hdc) { return ReadState<int>(hdc, &GdiDC::nBkMode, 0); }

COLORREF SetTextColor(HDC hdc, COLORREF crColor) {
  return SwapState<COLORREF>(hdc, &GdiDC::crText, crColor & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC hdc) { return ReadState<COLORREF>(hdc, &GdiDC::crText, CLR_INVALID); }

COLORREF SetBkColor(HDC hdc, COLORREF crColor) {
  return SwapState<COLORREF>(hdc, &GdiDC::crBk, crColor & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC hdc) { return ReadState<COLORREF>(hdc, &GdiDC::crBk, CLR_INVALID); }

BOOL MoveToEx(HDC hdc, int x, int y, POINT* pPoint) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  if (pPoint) *pPoint = pDC->ptCurrent;
  pDC->ptCurrent = {x, y};
  return TRUE;
}
