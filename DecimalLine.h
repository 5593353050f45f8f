// The one-number lines of the settings and process-id files.
#pragma once

#include <cstdio>

#include "Platform/Core/WinTypes.h"

// Reads one line of at most 63 characters (a longer line goes on in the
// next read) and converts its leading decimal number: blanks skipped, a sign
// taken, the first other character ends it (a NUL byte too); no digits give
// 0 and a number beyond int is clamped to it. FALSE when no line was left or
// the line holds nothing but its line end.
BOOL ReadDecimalLine(FILE* pFile, int* pnValue);
