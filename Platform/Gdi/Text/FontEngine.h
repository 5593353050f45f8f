// The text engine: FreeType faces found through fontconfig, sized so that a
// positive height is the cell height (ascent plus descent), with per-glyph
// fallback to a Hangul face and then DejaVu. Rendered glyphs are cached per
// font instance, so a text costs one blend per glyph after its first use.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"

struct CachedGlyph {
  int nLeft = 0;     // ink offset from the pen position
  int nTop = 0;      // ink rows above the baseline
  int nWidth = 0;
  int nRows = 0;
  int nAdvance = 0;  // pixels to the next pen position
  bool bInk = false; // a face had the character
  std::vector<BYTE> coverage;  // nWidth x nRows, 0..255
};

class CFontInstance {
 public:
  // The instance for a font description, shared by every font object that
  // asks for the same face, height, weight and slant. NULL when no face can
  // be found at all.
  static std::shared_ptr<CFontInstance> For(const LOGFONT& logFont);
  ~CFontInstance();

  int Ascent() const { return m_nAscent; }
  int Descent() const { return m_nDescent; }
  int CellHeight() const { return m_nAscent + m_nDescent; }

  // Callers hold Lock() while using glyphs: FreeType faces are not thread-safe.
  std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(m_mutex); }
  const CachedGlyph& Glyph(wchar_t ch);
  int TextWidth(const wchar_t* psz, int nCount);
  // Whether a face of the chain has a glyph for ch.
  bool HasGlyph(wchar_t ch);

  CFontInstance(const CFontInstance&) = delete;
  CFontInstance& operator=(const CFontInstance&) = delete;

 private:
  struct Face;
  CFontInstance() = default;
  bool Open(const LOGFONT& logFont);

  std::mutex m_mutex;
  std::vector<std::unique_ptr<Face>> m_faces;
  int m_nAscent = 0;
  int m_nDescent = 0;
  std::unordered_map<wchar_t, CachedGlyph> m_glyphs;
};
