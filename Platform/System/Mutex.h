// Named mutexes, as far as telling a first start from a second one: the
// name is held on an abstract Unix socket of this process, which the kernel
// frees when the process ends, however it ends. A second CreateMutex of a
// held name (in this process or another) gives a handle with the last
// error ERROR_ALREADY_EXISTS (183). The handle cannot be waited on.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCTSTR lpName);
