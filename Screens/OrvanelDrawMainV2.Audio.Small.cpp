#include "Screens/OrvanelDrawMainV2.h"

// The audio bar is painted by a later part of the screens.
void COrvanelDrawMainV2::DrawAudioSmall(CDoubleBufferDC&) {}
