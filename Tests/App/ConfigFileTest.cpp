// The settings file: reading what may lie there, and writing it back.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <sys/stat.h>

#include "AppFixture.h"
#include "ConfigFile.h"

namespace {

using ConfigFileTest = AppFixture;

struct ParseCase {
  const char* pszName;
  std::string strContent;
  int nDelayIndex;
  int nDeckType;
};

TEST_F(ConfigFileTest, ReadsWhatTheFileHolds) {
  const ParseCase cases[] = {
      {"both lines", "2\r\n-5\r\n", 2, -5},
      {"only the first line", "3\r\n", 3, 0},
      {"LF line ends", "0\n7\n", 0, 7},
      {"CR CR LF line ends", "2\r\r\n4\r\r\n", 2, 4},
      {"blanks and junk after the digits", "  1x\r\n +6 9\r\n", 1, 6},
      {"lines without digits", "abc\r\nx9\r\n", 0, 0},
      {"a line that starts with NUL", std::string("\0" "4\r\n7\r\n", 6), 0, 7},
      {"NUL in a first line longer than 63", std::string("\0", 1) + std::string(62, 'x') + "5\r\n", 0, 5},
      {"empty first line keeps the default", "\r\n4\r\n", 1, 4},
      {"empty file", "", 1, 0},
      {"number beyond int", "99999999999\r\n-99999999999\r\n", INT_MAX, INT_MIN},
      // 63 characters are one read; the rest of that line is the second.
      {"first line longer than 63", "7" + std::string(62, 'x') + "5\r\n8\r\n", 7, 5},
  };
  for (const ParseCase& test : cases) {
    m_program.Write("AppTest.cfg", test.strContent);
    CConfigFile config;
    EXPECT_TRUE(config.Load()) << test.pszName;
    EXPECT_EQ(config.GetDelayIndex(), test.nDelayIndex) << test.pszName;
    EXPECT_EQ(config.GetDeckType(), test.nDeckType) << test.pszName;
  }
}

TEST_F(ConfigFileTest, MissingFileKeepsTheDefaultsAndIsNotCreated) {
  CConfigFile config;
  EXPECT_FALSE(config.Load());
  EXPECT_EQ(config.GetDelayIndex(), 1);
  EXPECT_EQ(config.GetDeckType(), 0);
  EXPECT_FALSE(m_program.Exists("AppTest.cfg"));
}

TEST_F(ConfigFileTest, LoadSetSaveWritesBothLinesWithTheDefaultOfTheOther) {
  CConfigFile config;
  config.Load();
  config.SetDelayIndex(0);
  EXPECT_TRUE(config.Save());
  EXPECT_EQ(m_program.Read("AppTest.cfg"), "0\r\n0\r\n");
  CConfigFile reread;
  EXPECT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetDelayIndex(), 0);
}

TEST_F(ConfigFileTest, ReadOnlyFileCountsAsMissingAndCannotBeSaved) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens read-only files for writing";
  m_program.Write("AppTest.cfg", "2\r\n5\r\n");
  ::chmod(m_program.Path("AppTest.cfg").c_str(), 0444);
  CConfigFile config;
  EXPECT_FALSE(config.Load());
  EXPECT_EQ(config.GetDelayIndex(), 1);
  EXPECT_FALSE(config.Save());
  EXPECT_EQ(m_program.Read("AppTest.cfg"), "2\r\n5\r\n");
}

// A FIFO or a device in the settings file's place would hang the start-up
// or stream without end; it counts as a file that does not open.
TEST_F(ConfigFileTest, FifoOrDeviceCountsAsMissingAndIsLeftAlone) {
  for (const char* pszKind : {"device", "fifo"}) {
    SCOPED_TRACE(pszKind);
    std::remove(m_program.Path("AppTest.cfg").c_str());
    if (std::string(pszKind) == "fifo") {
      ASSERT_EQ(::mkfifo(m_program.Path("AppTest.cfg").c_str(), 0666), 0);
    } else {
      ASSERT_EQ(::symlink("/dev/zero", m_program.Path("AppTest.cfg").c_str()), 0);
    }
    CConfigFile config;
    EXPECT_FALSE(config.Load());
    EXPECT_EQ(config.GetDelayIndex(), 1);
    EXPECT_EQ(config.GetDeckType(), 0);
    EXPECT_FALSE(config.Save());
  }
  struct stat st;
  ASSERT_EQ(::lstat(m_program.Path("AppTest.cfg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ConfigFileTest, UnwritableFolderFailsTheSave) {
  ::setenv("VORN_PROGRAM_DIR", m_program.Path("missing").c_str(), 1);
  CConfigFile config;
  EXPECT_FALSE(config.Save());
}

}  // namespace
