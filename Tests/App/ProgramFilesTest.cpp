// The program folder, the file test and the removable volumes.
#include <sys/stat.h>
#include <unistd.h>

#include "AppFixture.h"
#include "Platform/Core/Trace.h"
#include "ProgramFiles.h"

namespace {

using ProgramFilesTest = AppFixture;

TEST_F(ProgramFilesTest, ProgramFilesLieInTheProgramFolder) {
  CString strFolder;
  EXPECT_TRUE(GetModuleDirectory(strFolder));
  EXPECT_EQ(strFolder, m_program.Wide());
  EXPECT_EQ(GetApplicationName(), CString(L"AppTest"));
  EXPECT_EQ(GetProgramFilePath(L".cfg"), m_program.Wide("AppTest.cfg"));

  // Without the setting it is the folder of the program file.
  ::unsetenv("VORN_PROGRAM_DIR");
  EXPECT_TRUE(GetModuleDirectory(strFolder));
  EXPECT_EQ(strFolder.Right(6), CString(L"/tests"));
}

TEST_F(ProgramFilesTest, AFileExistsWhenItOpensForReading) {
  m_program.Write("present", "x");
  EXPECT_TRUE(FileExists(m_program.Wide("present")));
  EXPECT_TRUE(FileExists(static_cast<LPCTSTR>(m_program.Wide("present"))));
  EXPECT_FALSE(FileExists(m_program.Wide("absent")));
  EXPECT_FALSE(FileExists(m_program.Wide()));
  // A FIFO would wait for a writer and a device stream without end: neither
  // is a file (the update marker is tested this way).
  ASSERT_EQ(::mkfifo(m_program.Path("fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink("/dev/zero", m_program.Path("zero").c_str()), 0);
  EXPECT_FALSE(FileExists(m_program.Wide("fifo")));
  EXPECT_FALSE(FileExists(m_program.Wide("zero")));
  if (::geteuid() != 0) {
    ::chmod(m_program.Path("present").c_str(), 0200);
    EXPECT_FALSE(FileExists(m_program.Wide("present")));
  }
}

TEST_F(ProgramFilesTest, RemovableVolumesComeInTheStorageManagersOrder) {
  std::vector<CString> volumes{L"stale"};
  EXPECT_EQ(FindRemovableVolumes(volumes, 0x80000000u), std::vector<CString>({m_volume1.Wide(), m_volume2.Wide()}));
  EXPECT_TRUE(FindRemovableVolumes(volumes, 0).empty());

  CTraceCapture trace;
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  EXPECT_TRUE(FindRemovableVolumes(volumes, 0x80000000u).empty());
  EXPECT_TRUE(trace.Lines().empty());
}

// The platform's volume names hold 260 characters with the leading slash;
// a longer path would be cut to another folder, so it is left out.
TEST_F(ProgramFilesTest, AVolumePathLongerThanTheLimitIsLeftOutNeverCut) {
  const LongVolume volume = MakeLongVolume(m_volume1);
  ASSERT_EQ(volume.strCut.size(), 260u);
  std::vector<CString> volumes;
  CTraceCapture trace;
  ::setenv("VORN_REMOVABLE_VOLUMES", (volume.strLong + ":" + m_volume2.Path()).c_str(), 1);
  EXPECT_EQ(FindRemovableVolumes(volumes, 0x80000000u), std::vector<CString>({m_volume2.Wide()}));
  ASSERT_EQ(trace.Lines().size(), 1u);
  EXPECT_NE(trace.Lines()[0].Find(Utf8ToWide(volume.strLong.c_str())), -1) << WideToUtf8(trace.Lines()[0]);

  ::setenv("VORN_REMOVABLE_VOLUMES", volume.strCut.c_str(), 1);
  EXPECT_EQ(FindRemovableVolumes(volumes, 0x80000000u), std::vector<CString>({Utf8ToWide(volume.strCut.c_str())}));
}

}  // namespace
