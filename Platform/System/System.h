// The system services beyond the kernel: named mutexes, file-system
// operations and the storage manager.
#pragma once

#include "Platform/System/FileSystem.h"
#include "Platform/System/Mutex.h"
#include "Platform/System/Storage.h"
