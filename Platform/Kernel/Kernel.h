// The kernel services: handles, clock, threads, events, waits and files.
#pragma once

#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/File.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/KernelTypes.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Kernel/Thread.h"
