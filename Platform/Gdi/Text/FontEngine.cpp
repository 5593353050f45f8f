#include "Platform/Gdi/Text/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <string>
#include <tuple>

#include "Platform/Core/Utf8.h"

namespace {

std::mutex g_libraryMutex;  // guards the library, the instance map and face creation

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

struct FaceFile {
  std::string strPath;
  int nIndex = 0;
};

// fontconfig's best file for a family at a weight and slant.
bool MatchFace(const std::string& strFamily, bool bBold, bool bItalic, FaceFile* pFile) {
  static FcConfig* config = [] {
    FcConfig* loaded = FcInitLoadConfigAndFonts();
    // Give fontconfig's caches back at exit, so leak checks see only ours.
    std::atexit([] {
      FcConfigDestroy(config);
      FcFini();
    });
    return loaded;
  }();
  if (!config) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(strFamily.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, bItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* file = nullptr;
  int index = 0;
  bool bFound = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (bFound) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    pFile->strPath = reinterpret_cast<const char*>(file);
    pFile->nIndex = index;
  }
  FcPatternDestroy(match);
  return bFound;
}

std::string LowerAscii(const std::wstring& s) {
  std::string out;
  for (wchar_t c : s) out += static_cast<char>(c < 128 ? std::towlower(c) : '?');
  return out;
}

}  // namespace

struct CFontInstance::Face {
  FT_Face face = nullptr;
  ~Face() {
    std::lock_guard<std::mutex> lock(g_libraryMutex);
    if (face) FT_Done_Face(face);
  }
};

CFontInstance::~CFontInstance() = default;

std::shared_ptr<CFontInstance> CFontInstance::For(const LOGFONT& logFont) {
  using Key = std::tuple<std::wstring, LONG, bool, bool>;
  static std::map<Key, std::shared_ptr<CFontInstance>>* instances = new std::map<Key, std::shared_ptr<CFontInstance>>;
  const bool bBold = logFont.lfWeight >= 600;
  Key key{std::wstring(logFont.lfFaceName), logFont.lfHeight, bBold, logFont.lfItalic != 0};
  {
    std::lock_guard<std::mutex> lock(g_libraryMutex);
    auto it = instances->find(key);
    if (it != instances->end()) return it->second;
  }
  std::shared_ptr<CFontInstance> instance(new CFontInstance);
  if (!instance->Open(logFont)) instance.reset();
  std::lock_guard<std::mutex> lock(g_libraryMutex);
  return instances->emplace(key, instance).first->second;
}

bool CFontInstance::Open(const LOGFONT& logFont) {
  const bool bBold = logFont.lfWeight >= 600;
  const bool bItalic = logFont.lfItalic != 0;
  std::string strFamily = WideToUtf8(logFont.lfFaceName);
  // Arial is not installed; Liberation Sans has its metrics.
  if (strFamily.empty() || LowerAscii(logFont.lfFaceName) == "arial") strFamily = "Liberation Sans";
  std::vector<FaceFile> files;
  for (const std::string& family : {strFamily, std::string("NanumGothic"), std::string("DejaVu Sans")}) {
    FaceFile file;
    if (!MatchFace(family, bBold, bItalic, &file)) continue;
    bool bDuplicate = false;
    for (const FaceFile& f : files) bDuplicate = bDuplicate || (f.strPath == file.strPath && f.nIndex == file.nIndex);
    if (!bDuplicate) files.push_back(file);
  }
  {
    std::lock_guard<std::mutex> lock(g_libraryMutex);
    if (!Library()) return false;
    for (const FaceFile& file : files) {
      auto face = std::make_unique<Face>();
      if (FT_New_Face(Library(), file.strPath.c_str(), file.nIndex, &face->face) != 0) {
        face->face = nullptr;
        continue;
      }
      m_faces.push_back(std::move(face));
    }
  }
  if (m_faces.empty()) return false;

  // Size: a positive height is the cell (win ascent + win descent), a
  // negative one the em, as on the platform; 0 is a 16-pixel cell.
  FT_Face primary = m_faces.front()->face;
  const double upem = primary->units_per_EM ? primary->units_per_EM : 2048;
  double ascentUnits = primary->ascender, descentUnits = -primary->descender;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(primary, FT_SFNT_OS2))) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      ascentUnits = os2->usWinAscent;
      descentUnits = os2->usWinDescent;
    }
  }
  const LONG nHeight = logFont.lfHeight == 0 ? 16 : logFont.lfHeight;
  double em = nHeight > 0 ? nHeight * upem / (ascentUnits + descentUnits) : -static_cast<double>(nHeight);
  if (em > 2000) em = 2000;
  const int nCell = nHeight > 0 ? nHeight : static_cast<int>(std::lround(em * (ascentUnits + descentUnits) / upem));
  m_nAscent = static_cast<int>(std::lround(ascentUnits * em / upem));
  m_nDescent = nCell - m_nAscent;
  for (auto& face : m_faces) FT_Set_Char_Size(face->face, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72);
  return true;
}

bool CFontInstance::HasGlyph(wchar_t ch) {
  for (auto& face : m_faces)
    if (FT_Get_Char_Index(face->face, static_cast<FT_ULong>(ch)) != 0) return true;
  return false;
}

const CachedGlyph& CFontInstance::Glyph(wchar_t ch) {
  auto it = m_glyphs.find(ch);
  if (it != m_glyphs.end()) return it->second;
  CachedGlyph glyph;
  FT_Face chosen = m_faces.front()->face;
  FT_UInt index = 0;
  for (auto& face : m_faces) {
    index = FT_Get_Char_Index(face->face, static_cast<FT_ULong>(ch));
    if (index != 0) {
      chosen = face->face;
      glyph.bInk = true;
      break;
    }
  }
  // A character no face has is drawn as the primary face's missing-glyph box.
  if (FT_Load_Glyph(chosen, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
      FT_Render_Glyph(chosen->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_GlyphSlot slot = chosen->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    glyph.nLeft = slot->bitmap_left;
    glyph.nTop = slot->bitmap_top;
    glyph.nWidth = static_cast<int>(bm.width);
    glyph.nRows = static_cast<int>(bm.rows);
    glyph.nAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(static_cast<size_t>(glyph.nWidth) * glyph.nRows);
    for (int row = 0; row < glyph.nRows; ++row)
      for (int col = 0; col < glyph.nWidth; ++col)
        glyph.coverage[static_cast<size_t>(row) * glyph.nWidth + col] = bm.buffer[row * bm.pitch + col];
  }
  return m_glyphs.emplace(ch, std::move(glyph)).first->second;
}

int CFontInstance::TextWidth(const wchar_t* psz, int nCount) {
  int nWidth = 0;
  for (int i = 0; i < nCount; ++i) nWidth += Glyph(psz[i]).nAdvance;
  return nWidth;
}
