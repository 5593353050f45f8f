// The platform's base: types, errors, geometry, strings, trace, code pages.
#pragma once

#include "Platform/Core/AtlTime.h"
#include "Platform/Core/AtlTypes.h"
#include "Platform/Core/CString.h"
#include "Platform/Core/CodePage.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Core/WinTypes.h"
