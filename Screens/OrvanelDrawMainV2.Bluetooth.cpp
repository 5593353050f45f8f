#include "Screens/OrvanelDrawMainV2.h"

// The Bluetooth and phone pages are painted by a later part of the screens.
void COrvanelDrawMainV2::DrawSetupBluetooth(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawPhoneStatus(CDoubleBufferDC&) {}
void COrvanelDrawMainV2::DrawPhoneRegistration(CDoubleBufferDC&) {}
