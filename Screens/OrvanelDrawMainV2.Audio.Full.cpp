#include "Screens/OrvanelDrawMainV2.h"

// The full-screen audio pages are painted by a later part of the screens.
void COrvanelDrawMainV2::DrawAudioFull(CDoubleBufferDC&) {}
