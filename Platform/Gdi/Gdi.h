// The platform GDI: memory and surface DCs, 32-bit bitmaps, block and
// transparent copies, solid fills, pens and lines, fonts and clipped text.
// Every primitive clips to its source bitmap and to its destination surface,
// negative coordinates included: what lies outside is left as it was.
#pragma once

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Surface.h"

// Device contexts.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject);
HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType);
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_FONT 6
#define OBJ_BITMAP 7

// Objects.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy);
HFONT CreateFontIndirect(const LOGFONT* pLogFont);
HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, DWORD bItalic,
                 DWORD bUnderline, DWORD bStrikeOut, DWORD nCharSet, DWORD nOutPrecision, DWORD nClipPrecision,
                 DWORD nQuality, DWORD nPitchAndFamily, LPCTSTR lpszFacename);
HPEN CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
HBRUSH CreateSolidBrush(COLORREF crColor);
HGDIOBJ GetStockObject(int nIndex);
BOOL DeleteObject(HGDIOBJ hObject);
int GetObject(HGDIOBJ hObject, int cbBuffer, LPVOID lpvObject);

// Bitmaps from the program's art folder: MAKEINTRESOURCE(id) reads
// "<folder>/<id>.bmp". The folder is $VORN_ART_DIR when set, else "res"
// beside the program. hInstance is ignored.
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);
// The resource id a bitmap was loaded from, 0 for any other bitmap.
UINT GetBitmapResourceId(HBITMAP hBitmap);

// Copies. BitBlt knows SRCCOPY only. TransparentImage leaves out every source
// pixel of the 24-bit colour crTransparent; source size must equal
// destination size (no stretching).
BOOL BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc, int nYSrc,
            DWORD dwRop);
BOOL TransparentImage(HDC hdcDest, int nXDest, int nYDest, int nWidthDest, int nHeightDest, HDC hdcSrc, int nXSrc,
                      int nYSrc, int nWidthSrc, int nHeightSrc, COLORREF crTransparent);
BOOL FillSolidRectDC(HDC hdc, const RECT* pRect, COLORREF crColor);
int FillRect(HDC hdc, const RECT* pRect, HBRUSH hBrush);

// Lines: the current pen from the current position; LineTo leaves out the
// end point and moves the current position there.
BOOL MoveToEx(HDC hdc, int x, int y, POINT* pPoint);
BOOL LineTo(HDC hdc, int x, int y);

// Text state and output. A positive font height is the cell height (ascent
// plus descent); y names the cell's top with TA_TOP.
UINT SetTextAlign(HDC hdc, UINT fMode);
UINT GetTextAlign(HDC hdc);
int SetBkMode(HDC hdc, int nBkMode);
int GetBkMode(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF crColor);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF crColor);
COLORREF GetBkColor(HDC hdc);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT fuOptions, const RECT* lprc, LPCTSTR lpString, UINT cbCount,
                const int* lpDx);
BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int cbCount);
BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int cbCount, SIZE* pSize);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* pMetrics);
