// The DC through which a window's frame pixels are drawn: made by the GDI
// over the frame, clipped to the rectangles being painted.
#pragma once

#include <vector>

#include "Platform/Window/WindowTypes.h"

HDC CreateFrameDC(DWORD* pPixels, int nWidth, int nHeight, const std::vector<RECT>& clip);
void DeleteFrameDC(HDC hDC);
