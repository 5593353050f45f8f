#include "Screens/OrvanelDrawMainV2.h"

// The setup pages are painted by a later part of the screens.
void COrvanelDrawMainV2::DrawSetupBackground(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupMenu(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupTone(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupPosition(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupAvc(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupClock(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupTempUnit(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawSetupScroll(CDoubleBufferDC&) {}
