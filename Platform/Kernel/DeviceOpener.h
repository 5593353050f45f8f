// Device names ("COM3:") belong to the layer that drives those devices, which
// the kernel services do not depend on. That layer registers an opener here
// as the program starts; CreateFile offers every name to it before taking the
// name as a path.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

// Returns false for a name that is none of its devices. For one of them it
// returns true with *phDevice the open handle, or INVALID_HANDLE_VALUE with
// the last error set.
using DeviceOpener = bool (*)(LPCTSTR lpFileName, DWORD dwCreationDisposition, HANDLE* phDevice);

// One opener: the serial layer's.
void RegisterDeviceOpener(DeviceOpener opener);
