// The main window's callbacks say "this item changed, redraw these places"
// as rows: per item a record can change, the test that it changed, the
// drawing object's invalidations in the order they are made, and whether the
// change brings the window up. A callback runs its rows over the record it
// had and the one it was given.
#pragma once

#include <cstddef>

#include "Screens/OrvanelDrawMainV2.h"

using DrawOp = void (COrvanelDrawMainV2::*)();

// Whether one field differs between two records (texts exactly, numbers by
// any difference).
template <auto pField, typename Record>
bool FieldDiffers(const Record& old, const Record& now) {
  return old.*pField != now.*pField;
}

template <typename Record>
struct RedrawRow {
  // The most a row invalidates: the climate display state, every climate
  // item on both layouts.
  static constexpr int kMaxOps = 12;

  bool (*pfnChanged)(const Record& old, const Record& now);
  DrawOp ops[kMaxOps];  // the first ones, the rest empty
  BOOL bVisible;
};

// Makes the invalidations of every row whose item changed, row by row;
// TRUE when the item of a visible row changed.
template <typename Record, std::size_t N>
BOOL RedrawChanged(COrvanelDrawMainV2& draw, const Record& old, const Record& now,
                   const RedrawRow<Record> (&rows)[N]) {
  BOOL bVisible = FALSE;
  for (const RedrawRow<Record>& row : rows) {
    if (!row.pfnChanged(old, now)) continue;
    for (DrawOp pfnOp : row.ops) {
      if (pfnOp == nullptr) break;
      (draw.*pfnOp)();
    }
    if (row.bVisible) bVisible = TRUE;
  }
  return bVisible;
}
