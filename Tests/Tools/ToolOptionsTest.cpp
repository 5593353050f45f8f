#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Tests/Tools/ToolRun.h"

namespace {

struct OptionCase {
  const char* pszArgs;
  int nExitCode;
  const char* pszErr;  // what standard error holds
};

// Runs every case without a display, in a folder of its own: help and option
// problems need no display and write nothing there.
void ExpectOptionCases(const std::string& strProgram, const char* pszUsage, const std::vector<OptionCase>& cases) {
  CToolRun run;
  for (const OptionCase& c : cases) {
    ToolResult result = run.Run("cd " + run.Folder().Path() + " && env -u DISPLAY " + strProgram + " " + c.pszArgs);
    EXPECT_EQ(result.nExitCode, c.nExitCode) << c.pszArgs;
    if (c.nExitCode == 0) {
      EXPECT_EQ(result.strOut.rfind(pszUsage, 0), 0u) << c.pszArgs << ": " << result.strOut;
      EXPECT_EQ(result.strErr, "") << c.pszArgs;
    } else {
      EXPECT_EQ(result.strOut, "") << c.pszArgs;
      EXPECT_NE(result.strErr.find(c.pszErr), std::string::npos) << c.pszArgs << ": " << result.strErr;
    }
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run.Folder().Path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"in.txt", "out.txt", "err.txt"})) << strProgram;
}

TEST(ToolOptionsTest, NaviStubHelpsAndNamesWhatACommandNeedsWithoutADisplay) {
  ExpectOptionCases(NAVISTUB_PATH, "usage: NaviStub [--no-answer]\n",
                    {
                        {"--help", 0, ""},
                        {"-h", 0, ""},
                        {"post 1439 --help", 0, ""},
                        {"post", 2, "NaviStub: post needs ID WPARAM LPARAM [TITLE]; see NaviStub --help\n"},
                        {"post 1439 11", 2, "NaviStub: post needs ID WPARAM LPARAM [TITLE];"},
                        {"post 1439 eleven 1", 2, "NaviStub: post: WPARAM is not a number: eleven;"},
                        {"shot", 2, "NaviStub: shot needs the one PNG file to write;"},
                        {"shot a.png b.png", 2, "NaviStub: shot needs the one PNG file to write;"},
                        {"pixel 10", 2, "NaviStub: pixel needs X Y;"},
                        {"pixel 10 y", 2, "NaviStub: pixel: Y is not a number: y;"},
                        {"--no-answer post", 2, "NaviStub: --no-answer takes no command after it;"},
                        {"--verbose", 2, "NaviStub: unknown option '--verbose';"},
                        {"frobnicate", 2, "NaviStub: unknown command 'frobnicate'"},
                        // A command it can take goes on to the display.
                        {"post 1439 11 1", 1, "NaviStub: no X display"},
                    });
}

TEST(ToolOptionsTest, PageGalleryHelpsAndNamesAWrongOption) {
  ExpectOptionCases(
      PAGEGALLERY_PATH, "usage: PageGallery [--list] [--out FOLDER] [NAME...]\n",
      {
          {"--help", 0, ""},
          {"-h", 0, ""},
          {"radio-fm --help", 0, ""},
          {"--out", 2, "PageGallery: --out needs the folder to write the pages to; see PageGallery --help\n"},
          {"--frobnicate", 2, "PageGallery: unknown option '--frobnicate';"},
          {"no-such-page", 2, "PageGallery: no page named 'no-such-page' (--list names them);"},
      });
}

// ArtGen takes a plain word for its output folder, so that a mistyped option
// would otherwise become a folder full of bitmaps.
TEST(ToolOptionsTest, ArtGenHelpsAndNamesAWrongOptionWithoutWritingAnything) {
  ExpectOptionCases(ARTGEN_PATH, "usage: ArtGen ART-FOLDER [PREVIEW-FOLDER]\n",
                    {
                        {"--help", 0, ""},
                        {"-h", 0, ""},
                        {"art --help", 0, ""},
                        {"", 2, "ArtGen: the art folder to write is missing; see ArtGen --help\n"},
                        {"--version", 2, "ArtGen: unknown option '--version'; see ArtGen --help\n"},
                        {"--bogus", 2, "ArtGen: unknown option '--bogus';"},
                        {"art -x", 2, "ArtGen: unknown option '-x';"},
                        {"''", 2, "ArtGen: a folder name is empty;"},
                        {"art preview more", 2, "ArtGen: too many folders: 'more' after the preview folder;"},
                    });
}

// The demo and the test script take a help option and refuse any other
// option before they set up or build anything.
TEST(ToolOptionsTest, ScriptsHelpAndNameAWrongOptionBeforeTheySetUpAnything) {
  ExpectOptionCases(SOURCE_DIR "/scripts/demo", "usage: scripts/demo [SCENARIO] ",
                    {
                        {"--help", 0, ""},
                        {"-h", 0, ""},
                        {"update --help", 0, ""},
                        {"--bogus", 2, "demo: unknown option '--bogus'; see scripts/demo --help\n"},
                        {"a.scn -x", 2, "demo: unknown option '-x';"},
                        {"update a.scn", 2, "demo: update takes no scenario, not 'a.scn';"},
                        {"a.scn b.scn", 2, "demo: one scenario at most: a.scn, then b.scn;"},
                        {"audio.scn", 1, "demo: cannot read scenario audio.scn (the shipped one is " SOURCE_DIR
                                         "/Tools/ModuleSim/scenarios/audio.scn)\n"},
                    });
  ExpectOptionCases(SOURCE_DIR "/scripts/test", "usage: scripts/test ",
                    {
                        {"--help", 0, ""},
                        {"-h", 0, ""},
                        {"--bogus", 2, "test: unknown option '--bogus'; see scripts/test --help\n"},
                        {"Tests", 2, "test: takes no arguments, not 'Tests';"},
                    });
}

}  // namespace
