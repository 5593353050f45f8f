// Art that is missing or damaged, in part or whole: Create says so, the
// loader names each file that did not load once on stderr, and every page
// still paints everything but the pictures it lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Core/Trace.h"
#include "Platform/Gdi/Record/GdiRecorder.h"
#include "Tests/Screens/PageRecords.h"
#include "Tools/PageGallery/PageScene.h"

namespace {

namespace fs = std::filesystem;

// What is written to stderr from construction to Text().
class CStderrCapture {
 public:
  CStderrCapture() : m_path(fs::path(testing::TempDir()) / ("stderr-" + std::to_string(::getpid()))) {
    std::fflush(stderr);
    m_nSaved = ::dup(2);
    FILE* pFile = std::fopen(m_path.c_str(), "w");
    ::dup2(::fileno(pFile), 2);
    std::fclose(pFile);
  }
  ~CStderrCapture() {
    Restore();
    fs::remove(m_path);
  }
  CStderrCapture(const CStderrCapture&) = delete;
  CStderrCapture& operator=(const CStderrCapture&) = delete;

  std::vector<std::string> Lines() {
    Restore();
    std::ifstream file(m_path);
    std::vector<std::string> lines;
    for (std::string strLine; std::getline(file, strLine);) lines.push_back(strLine);
    return lines;
  }

 private:
  void Restore() {
    if (m_nSaved < 0) return;
    std::fflush(stderr);
    ::dup2(m_nSaved, 2);
    ::close(m_nSaved);
    m_nSaved = -1;
  }

  fs::path m_path;
  int m_nSaved = -1;
};

std::set<UINT> AllArt() {
  std::set<UINT> ids;
  for (const COrvanelDrawMainV2::BitmapSlot& slot : COrvanelDrawMainV2::BitmapSlots()) ids.insert(slot.nId);
  return ids;
}

// Files that are there but hold no bitmap the program takes.
enum class BadArt {
  NoBitmap,
  ClaimsMoreThanItHolds,  // a 54-byte header of 16384 x 16384 at 32 bits
  LargerThanAnyArt,       // whole, but 2049 pixels high
};

std::string BadArtBytes(BadArt kind) {
  if (kind == BadArt::NoBitmap) return "not a bitmap";
  const int32_t nHeight = kind == BadArt::ClaimsMoreThanItHolds ? 16384 : 2049;
  const uint16_t nBitCount = kind == BadArt::ClaimsMoreThanItHolds ? 32 : 24;
  std::string data(54, '\0');
  auto put = [&data](size_t nAt, uint32_t v, int nBytes) {
    for (int i = 0; i < nBytes; ++i) data[nAt + i] = static_cast<char>(v >> (8 * i));
  };
  data[0] = 'B';
  data[1] = 'M';
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, kind == BadArt::ClaimsMoreThanItHolds ? 16384 : 1, 4);
  put(22, static_cast<uint32_t>(nHeight), 4);
  put(26, 1, 2);
  put(28, nBitCount, 2);
  if (kind == BadArt::LargerThanAnyArt) data += std::string(static_cast<size_t>(nHeight) * 4, '\x40');
  return data;
}

std::string BadArtReason(BadArt kind) {
  return kind == BadArt::LargerThanAnyArt ? "it is more than 2048 pixels wide or high"
                                          : "it is not a 24- or 32-bit uncompressed BMP";
}

struct MissingArtCase {
  const char* pszName;
  std::set<UINT> missing;      // files left out of the folder
  std::map<UINT, BadArt> bad;  // files that are there but not loaded
};

const std::vector<MissingArtCase>& Cases() {
  static const std::vector<MissingArtCase> cases = {
      {"empty-folder", AllArt(), {}},
      {"first-in-load-order", {282}, {}},
      {"loaded-into-three-members", {250}, {}},
      {"full-background", {218}, {}},
      {"climate-bar-background-and-fan-gauge", {269, 274}, {}},
      {"damaged-fan-gauge", {}, {{267, BadArt::NoBitmap}}},
      {"lying-backgrounds-and-oversized-fan-gauge",
       {},
       {{218, BadArt::ClaimsMoreThanItHolds},
        {246, BadArt::ClaimsMoreThanItHolds},
        {267, BadArt::LargerThanAnyArt}}},
  };
  return cases;
}

// The generated art into a folder of its own, but the case's files. Each
// folder is new, as the loader names a file only the first time.
std::string MakeArtFolder(const MissingArtCase& c) {
  static int s_nFolders = 0;
  const fs::path folder = fs::path(testing::TempDir()) /
                          ("art-" + std::to_string(::getpid()) + "-" + std::to_string(++s_nFolders) + "-" + c.pszName);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (UINT nId : AllArt()) {
    const std::string strFile = std::to_string(nId) + ".bmp";
    if (c.bad.count(nId)) std::ofstream(folder / strFile, std::ios::binary) << BadArtBytes(c.bad.at(nId));
    else if (!c.missing.count(nId)) fs::copy_file(fs::path(VORN_TEST_ART_DIR) / strFile, folder / strFile);
  }
  return folder.string();
}

// The lines of the full art without the copies of the given bitmaps.
std::vector<std::string> WithoutCopiesOf(const std::vector<std::string>& lines, const std::set<UINT>& ids) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string strKind;
    UINT nId = 0;
    words >> strKind >> nId;
    if ((strKind == "blt" || strKind == "key") && ids.count(nId)) continue;
    kept.push_back(line);
  }
  return kept;
}

class MissingArtTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
    s_pFullArt = new CPageScene;
  }
  static void TearDownTestSuite() {
    delete s_pFullArt;
    s_pFullArt = nullptr;
    unsetenv("VORN_ART_DIR");
  }
  static CPageScene* s_pFullArt;
};

CPageScene* MissingArtTest::s_pFullArt = nullptr;

TEST_F(MissingArtTest, EveryPagePaintsAllButTheMissingPicturesAndEachFileIsNamedOnce) {
  ASSERT_TRUE(s_pFullArt->IsReady());
  for (const MissingArtCase& c : Cases()) {
    SCOPED_TRACE(c.pszName);
    const std::string strFolder = MakeArtFolder(c);
    setenv("VORN_ART_DIR", strFolder.c_str(), 1);
    CStderrCapture capture;
    CPageScene scene;
    std::vector<std::string> said = capture.Lines();
    EXPECT_FALSE(scene.IsReady()) << "Create says that art is missing";

    std::vector<std::string> expected;
    for (UINT nId : c.missing)
      expected.push_back(": bitmap " + std::to_string(nId) + ".bmp could not be loaded from " + strFolder +
                         ": it is missing or not a readable file");
    for (const auto& [nId, kind] : c.bad)
      expected.push_back(": bitmap " + std::to_string(nId) + ".bmp could not be loaded from " + strFolder + ": " +
                         BadArtReason(kind));
    for (std::string& line : said) line.erase(0, line.find(':'));  // the program's name
    std::sort(said.begin(), said.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, said);

    std::set<UINT> unloaded = c.missing;
    for (const auto& entry : c.bad) unloaded.insert(entry.first);
    for (const PageFixture& fixture : PageFixtures()) {
      SCOPED_TRACE(fixture.pszName);
      const PageState state = MakePageState(fixture);
      EXPECT_EQ(WithoutCopiesOf(PageRecords(*s_pFullArt, state), unloaded), PageRecords(scene, state));
    }
    // A background that did not load leaves its layout white.
    PageState off;
    off.audio.m_nSource = 0;
    for (int nLayout : {LAYOUT_FULL, LAYOUT_CLIMATE_BAR, LAYOUT_AUDIO_BAR}) {
      off.nLayout = nLayout;
      const bool bMissing = unloaded.count(nLayout == LAYOUT_FULL ? 218 : nLayout == LAYOUT_AUDIO_BAR ? 246 : 269);
      EXPECT_EQ(bMissing, scene.Paint(off).At(799, 47) == 0x00FFFFFF) << "layout " << nLayout;
    }
    fs::remove_all(strFolder);
  }
  setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
}

// Without Create there is no record to read: each layout paints no more
// than its frame (and the painters' development checks say so).
TEST(DrawWithoutCreateTest, EveryLayoutPaintsOnlyItsFrame) {
  COrvanelDrawMainV2 draw;
  CGdiRecorder recorder;
  CDC target;
  target.Attach(recorder.CreateDC(800, 480));
  for (int nLayout : {LAYOUT_FULL, LAYOUT_CLIMATE_BAR, LAYOUT_AUDIO_BAR, LAYOUT_HIDDEN}) {
    SCOPED_TRACE(nLayout);
    recorder.Clear();
    CTraceCapture trace;
    draw.ShowUpdateNotice(TRUE);
    draw.SetLayout(nLayout);
    draw.SetDC(&target, 800, nLayout == LAYOUT_FULL ? 480 : 48);
    EXPECT_TRUE(draw.Draw());
    EXPECT_EQ(1u, recorder.Copies().size());
    EXPECT_TRUE(recorder.Texts().empty());
  }
}

}  // namespace
