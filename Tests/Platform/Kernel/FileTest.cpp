#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "Platform/Core/CString.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Kernel.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char szTemplate[] = "/tmp/vorn-file-XXXXXX";
    ASSERT_NE(mkdtemp(szTemplate), nullptr);
    m_strFolder = szTemplate;
  }
  void TearDown() override { std::system(("rm -rf " + m_strFolder).c_str()); }

  CString Path(const char* pszName) const { return Utf8ToWide(m_strFolder + "/" + pszName); }

  static HANDLE Open(const CString& strPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition) {
    return CreateFile(strPath, dwAccess, dwShare, nullptr, dwDisposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  std::string m_strFolder;
};

TEST_F(FileTest, WriteSeekReadAndSize) {
  HANDLE hFile = Open(Path("data.bin"), GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  const BYTE abyData[] = {1, 2, 3, 4, 5, 0x7E, 0};
  DWORD dwDone = 0;
  EXPECT_TRUE(WriteFile(hFile, abyData, sizeof abyData, &dwDone, nullptr));
  EXPECT_EQ(dwDone, sizeof abyData);
  EXPECT_TRUE(FlushFileBuffers(hFile));
  DWORD dwHigh = 99;
  EXPECT_EQ(GetFileSize(hFile, &dwHigh), sizeof abyData);
  EXPECT_EQ(dwHigh, 0u);

  EXPECT_EQ(SetFilePointer(hFile, 2, nullptr, FILE_BEGIN), 2u);
  BYTE abyRead[16] = {};
  EXPECT_TRUE(ReadFile(hFile, abyRead, sizeof abyRead, &dwDone, nullptr));
  EXPECT_EQ(dwDone, sizeof abyData - 2);
  EXPECT_EQ(abyRead[0], 3);
  EXPECT_EQ(abyRead[3], 0x7E);
  EXPECT_EQ(SetFilePointer(hFile, -1, nullptr, FILE_END), sizeof abyData - 1);
  EXPECT_EQ(SetFilePointer(hFile, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_TRUE(ReadFile(hFile, abyRead, sizeof abyRead, &dwDone, nullptr));
  EXPECT_EQ(dwDone, 1u);
  EXPECT_TRUE(CloseHandle(hFile));

  EXPECT_FALSE(ReadFile(hFile, abyRead, 1, &dwDone, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(hFile));
  EXPECT_EQ(GetFileSize(hFile, nullptr), INVALID_FILE_SIZE);
}

TEST_F(FileTest, DispositionsReportExistenceAsThePlatformDoes) {
  HANDLE hMissing = Open(Path("missing"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_EQ(hMissing, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Open(Path("no/folder"), GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  HANDLE hFile = Open(Path("f.cfg"), GENERIC_WRITE, 0, OPEN_ALWAYS);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  DWORD dwDone = 0;
  WriteFile(hFile, "12345", 5, &dwDone, nullptr);
  CloseHandle(hFile);

  hFile = Open(Path("f.cfg"), GENERIC_WRITE, 0, OPEN_ALWAYS);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(GetFileSize(hFile, nullptr), 5u);
  CloseHandle(hFile);

  EXPECT_EQ(Open(Path("f.cfg"), GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

  hFile = Open(Path("f.cfg"), GENERIC_WRITE, 0, CREATE_ALWAYS);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(GetFileSize(hFile, nullptr), 0u);
  CloseHandle(hFile);

  EXPECT_EQ(Open(Path("f.cfg"), GENERIC_READ, 0, TRUNCATE_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Open(Utf8ToWide(m_strFolder), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(FileTest, ShareModesAreEnforcedAndTruncationWaitsForTheCheck) {
  HANDLE hReader = Open(Path("shared"), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  DWORD dwDone = 0;
  WriteFile(hReader, "abc", 3, &dwDone, nullptr);

  HANDLE hSecond = Open(Path("shared"), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  EXPECT_NE(hSecond, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Open(Path("shared"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(GetFileSize(hReader, nullptr), 3u);
  CloseHandle(hSecond);
  CloseHandle(hReader);

  HANDLE hWriter = Open(Path("shared"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  EXPECT_NE(hWriter, INVALID_HANDLE_VALUE);
  CloseHandle(hWriter);
}

TEST_F(FileTest, WideNamesAndBackslashesMapOntoUtf8Paths) {
  CString strPath = Utf8ToWide(m_strFolder + "\\설정.cfg");
  HANDLE hFile = Open(strPath, GENERIC_WRITE, 0, CREATE_ALWAYS);
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  CloseHandle(hFile);
  struct stat st;
  EXPECT_EQ(stat((m_strFolder + "/설정.cfg").c_str(), &st), 0);
}

// One file by any of its names has one identity; another file of the same
// content has another.
TEST_F(FileTest, InformationTellsWhetherTwoHandlesAreOneFile) {
  HANDLE hFile = Open(Path("file"), GENERIC_WRITE, 0, CREATE_NEW);
  DWORD dwDone = 0;
  WriteFile(hFile, "12345", 5, &dwDone, nullptr);
  CloseHandle(hFile);
  hFile = Open(Path("other"), GENERIC_WRITE, 0, CREATE_NEW);
  WriteFile(hFile, "12345", 5, &dwDone, nullptr);
  CloseHandle(hFile);
  ASSERT_EQ(::link((m_strFolder + "/file").c_str(), (m_strFolder + "/hard").c_str()), 0);
  ASSERT_EQ(::symlink((m_strFolder + "/file").c_str(), (m_strFolder + "/soft").c_str()), 0);

  auto Information = [this](const char* pszName) {
    BY_HANDLE_FILE_INFORMATION info{};
    HANDLE hOpen = Open(Path(pszName), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_TRUE(GetFileInformationByHandle(hOpen, &info)) << pszName;
    CloseHandle(hOpen);
    return info;
  };
  auto Identity = [](const BY_HANDLE_FILE_INFORMATION& info) {
    return std::make_tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
  };
  const BY_HANDLE_FILE_INFORMATION file = Information("file");
  EXPECT_EQ(file.nFileSizeHigh, 0u);
  EXPECT_EQ(file.nFileSizeLow, 5u);
  EXPECT_EQ(Identity(Information("hard")), Identity(file));
  EXPECT_EQ(Identity(Information("soft")), Identity(file));
  EXPECT_NE(Identity(Information("other")), Identity(file));

  BY_HANDLE_FILE_INFORMATION info{};
  EXPECT_FALSE(GetFileInformationByHandle(INVALID_HANDLE_VALUE, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// The last write time is the modification time on the platform's scale.
TEST_F(FileTest, InformationGivesTheLastWriteTime) {
  HANDLE hFile = Open(Path("file"), GENERIC_WRITE, 0, CREATE_NEW);
  CloseHandle(hFile);
  // 2020-01-02 03:04:05.123456789 UTC.
  const struct timespec times[2] = {{1577934245, 123456789}, {1577934245, 123456789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (m_strFolder + "/file").c_str(), times, 0), 0);
  auto LastWrite = [this] {
    BY_HANDLE_FILE_INFORMATION info{};
    HANDLE hOpen = Open(Path("file"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_TRUE(GetFileInformationByHandle(hOpen, &info));
    CloseHandle(hOpen);
    return (static_cast<ULONGLONG>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
  };
  EXPECT_EQ(LastWrite(), (1577934245ULL + 11644473600ULL) * 10000000ULL + 1234567ULL);

  hFile = Open(Path("file"), GENERIC_WRITE, 0, OPEN_EXISTING);
  DWORD dwDone = 0;
  EXPECT_TRUE(WriteFile(hFile, "x", 1, &dwDone, nullptr));
  CloseHandle(hFile);
  EXPECT_GT(LastWrite(), (1577934245ULL + 11644473600ULL) * 10000000ULL + 1234567ULL);
}

// A folder opens only when asked for by the flag, to be flushed: what was
// renamed in it is then on disk.
TEST_F(FileTest, FolderOpensWithBackupSemanticsToBeFlushed) {
  const CString strFolder = Utf8ToWide(m_strFolder);
  auto OpenWithFlag = [](const CString& strPath, DWORD dwDisposition) {
    return CreateFile(strPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, dwDisposition,
                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  };
  HANDLE hFolder = OpenWithFlag(strFolder, OPEN_EXISTING);
  ASSERT_NE(hFolder, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(FlushFileBuffers(hFolder));
  BYTE byData = 0;
  DWORD dwDone = 0;
  EXPECT_FALSE(ReadFile(hFolder, &byData, 1, &dwDone, nullptr));
  EXPECT_FALSE(WriteFile(hFolder, &byData, 1, &dwDone, nullptr));
  EXPECT_TRUE(CloseHandle(hFolder));

  EXPECT_EQ(OpenWithFlag(strFolder, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenWithFlag(strFolder, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenWithFlag(Path("missing"), OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A file opens with the flag as without it; a FIFO still neither opens nor waits.
  HANDLE hFile = Open(Path("file"), GENERIC_WRITE, 0, CREATE_NEW);
  CloseHandle(hFile);
  hFile = OpenWithFlag(Path("file"), OPEN_EXISTING);
  EXPECT_NE(hFile, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(WriteFile(hFile, "x", 1, &dwDone, nullptr));
  CloseHandle(hFile);
  ASSERT_EQ(::mkfifo((m_strFolder + "/fifo").c_str(), 0666), 0);
  EXPECT_EQ(OpenWithFlag(Path("fifo"), OPEN_EXISTING), INVALID_HANDLE_VALUE);
}

// Opened as the path's own entry, a file opens by any of its hard links, but
// a symbolic link is not followed and, being no regular file, does not
// open: not to the file, not to a FIFO.
TEST_F(FileTest, AnOpenOfTheEntryItselfDoesNotFollowASymbolicLink) {
  HANDLE hFile = Open(Path("file"), GENERIC_WRITE, 0, CREATE_NEW);
  CloseHandle(hFile);
  ASSERT_EQ(::link((m_strFolder + "/file").c_str(), (m_strFolder + "/hard").c_str()), 0);
  ASSERT_EQ(::symlink((m_strFolder + "/file").c_str(), (m_strFolder + "/soft").c_str()), 0);
  ASSERT_EQ(::mkfifo((m_strFolder + "/fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink((m_strFolder + "/fifo").c_str(), (m_strFolder + "/to-fifo").c_str()), 0);
  auto OpenEntry = [this](const char* pszName) {
    return CreateFile(Path(pszName), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  };
  for (const char* pszName : {"file", "hard"}) {
    HANDLE hOpen = OpenEntry(pszName);
    EXPECT_NE(hOpen, INVALID_HANDLE_VALUE) << pszName;
    CloseHandle(hOpen);
  }
  for (const char* pszName : {"soft", "fifo", "to-fifo"}) {
    EXPECT_EQ(OpenEntry(pszName), INVALID_HANDLE_VALUE) << pszName;
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << pszName;
  }
  // Without the flag the link is followed.
  HANDLE hFollowed = Open(Path("soft"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_NE(hFollowed, INVALID_HANDLE_VALUE);
  CloseHandle(hFollowed);
}

// Only regular files open, and no open waits: a FIFO would wait for its
// other end, a device stream without end.
TEST_F(FileTest, FifosAndDevicesDoNotOpen) {
  ASSERT_EQ(::mkfifo((m_strFolder + "/fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink("/dev/zero", (m_strFolder + "/zero").c_str()), 0);
  for (const char* pszName : {"fifo", "zero"}) {
    EXPECT_EQ(Open(Path(pszName), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE) << pszName;
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << pszName;
    EXPECT_EQ(Open(Path(pszName), GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE) << pszName;
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << pszName;
  }
}

}  // namespace
