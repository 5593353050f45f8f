// Named mutexes, file-system operations and the storage manager.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/Process.h"
#include "Platform/System/System.h"
#include "Tests/Support/TempFolder.h"

namespace {

CString UniqueName() {
  CString strName;
  strName.Format(L"Global\\{test-%d-%p}", static_cast<int>(GetCurrentProcessId()), static_cast<void*>(&strName));
  return strName;
}

TEST(MutexTest, SecondCreateOfAHeldNameReportsThatItExists) {
  CString strName = UniqueName();
  HANDLE hFirst = CreateMutex(nullptr, FALSE, strName);
  ASSERT_NE(hFirst, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  HANDLE hSecond = CreateMutex(nullptr, FALSE, strName);
  ASSERT_NE(hSecond, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

  // Another process sees the name as taken too.
  pid_t nChild = ::fork();
  if (nChild == 0) {
    HANDLE hChild = CreateMutex(nullptr, FALSE, strName);
    ::_exit(hChild != nullptr && GetLastError() == ERROR_ALREADY_EXISTS ? 0 : 1);
  }
  int nStatus = 0;
  ::waitpid(nChild, &nStatus, 0);
  EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);

  // Only the holder's close frees the name.
  CloseHandle(hSecond);
  CloseHandle(CreateMutex(nullptr, FALSE, strName));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  CloseHandle(hFirst);
  HANDLE hAgain = CreateMutex(nullptr, FALSE, strName);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  CloseHandle(hAgain);
}

TEST(MutexTest, NameEndsWithItsProcessHoweverItEnds) {
  CString strName = UniqueName();
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t nChild = ::fork();
  if (nChild == 0) {
    CreateMutex(nullptr, FALSE, strName);
    char ch = 'x';
    (void)::write(pipeFds[1], &ch, 1);
    ::pause();
    ::_exit(0);
  }
  char ch = 0;
  ASSERT_EQ(::read(pipeFds[0], &ch, 1), 1);
  CloseHandle(CreateMutex(nullptr, FALSE, strName));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  ::kill(nChild, SIGKILL);
  ::waitpid(nChild, nullptr, 0);
  CloseHandle(CreateMutex(nullptr, FALSE, strName));
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
}

TEST(FileSystemTest, FindMatchesCaseInsensitivelyInNameOrder) {
  TempFolder folder;
  folder.Write("SA100-V21.bin", "a");
  folder.Write("sa100-v13.BIN", "b");
  folder.Write("SA100.cfg", "c");
  WIN32_FIND_DATA data;
  HANDLE hFind = FindFirstFile(folder.Wide("SA100-*.bin"), &data);
  ASSERT_NE(hFind, INVALID_HANDLE_VALUE);
  std::vector<CString> names{data.cFileName};
  while (FindNextFile(hFind, &data)) names.emplace_back(data.cFileName);
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(hFind));
  EXPECT_EQ(names, std::vector<CString>({L"SA100-V21.bin", L"sa100-v13.BIN"}));

  EXPECT_EQ(FindFirstFile(folder.Wide("XY-*.bin"), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirstFile(folder.Wide("missing/*.bin"), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(FileSystemTest, DeleteReportsMissingFilesAndFolders) {
  TempFolder folder;
  folder.Write("to", "old content");
  EXPECT_TRUE(DeleteFile(folder.Wide("to")));
  EXPECT_FALSE(DeleteFile(folder.Wide("to")));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(DeleteFile(folder.Wide()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(FileSystemTest, MoveRenamesButNeverOverANameInUse) {
  TempFolder folder;
  folder.Write("from", "moved");
  folder.Write("taken", "kept");
  EXPECT_FALSE(MoveFile(folder.Wide("from"), folder.Wide("taken")));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(folder.Read("taken"), "kept");
  EXPECT_TRUE(MoveFile(folder.Wide("from"), folder.Wide("to")));
  EXPECT_EQ(folder.Read("to"), "moved");
  EXPECT_FALSE(std::ifstream(folder.Path("from")).good());
  EXPECT_FALSE(MoveFile(folder.Wide("from"), folder.Wide("again")));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(FileSystemTest, StreamOpenTakesBackslashesAndRefusesFolders) {
  TempFolder folder;
  folder.Write("a.cfg", "1\r\n");
  CString strBackslashed = folder.Wide();
  strBackslashed += L"\\a.cfg";
  FILE* pFile = _wfopen(strBackslashed, L"rt");
  ASSERT_NE(pFile, nullptr);
  std::fclose(pFile);
  EXPECT_EQ(_wfopen(folder.Wide(), L"r"), nullptr);
}

// A path of the file system names a file or a folder on the platform; a
// FIFO or a device there is no file that opens, and trying must not wait
// for a writer or stream without end.
TEST(FileSystemTest, OnlyRegularFilesOpenAndNoOpenWaits) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.Path("zero").c_str()), 0);
  folder.Write("file", "kept");
  ASSERT_EQ(::symlink(folder.Path("file").c_str(), folder.Path("link").c_str()), 0);
  for (const char* pszName : {"fifo", "zero"}) {
    SCOPED_TRACE(pszName);
    for (LPCTSTR pszMode : {L"r", L"rt+", L"rb", L"wt", L"wt+", L"a"}) {
      EXPECT_EQ(_wfopen(folder.Wide(pszName), pszMode), nullptr) << WideToUtf8(pszMode);
    }
  }
  struct stat st;
  ASSERT_EQ(::lstat(folder.Path("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // A link to a regular file is that file, opened as usual.
  FILE* pFile = _wfopen(folder.Wide("link"), L"rt+");
  ASSERT_NE(pFile, nullptr);
  char szText[8] = {};
  EXPECT_NE(std::fgets(szText, sizeof szText, pFile), nullptr);
  EXPECT_STREQ(szText, "kept");
  std::fclose(pFile);
  pFile = _wfopen(folder.Wide("link"), L"wt");
  ASSERT_NE(pFile, nullptr);
  std::fputs("new", pFile);
  std::fclose(pFile);
  EXPECT_EQ(folder.Read("file"), "new");
}

std::vector<CString> VolumesOfAllStores() {
  std::vector<CString> volumes;
  STOREINFO store;
  HANDLE hSearch = FindFirstStore(&store);
  if (hSearch == INVALID_HANDLE_VALUE) return volumes;
  do {
    HANDLE hStore = OpenStore(store.szDeviceName);
    PARTINFO part;
    HANDLE hParts = FindFirstPartition(hStore, &part);
    if (hParts != INVALID_HANDLE_VALUE) {
      do {
        CString strVolume = store.dwDeviceType & STORAGE_DEVICE_TYPE_REMOVABLE_MEDIA ? L"R:" : L"F:";
        volumes.push_back(strVolume + part.szVolumeName);
      } while (FindNextPartition(hParts, &part));
      FindClosePartition(hParts);
    }
    CloseHandle(hStore);
  } while (FindNextStore(hSearch, &store));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  FindCloseStore(hSearch);
  return volumes;
}

TEST(StorageTest, ConfiguredFoldersAreRemovableStoresInTheirOrder) {
  ::setenv("VORN_REMOVABLE_VOLUMES", "/tmp/usb-b:/tmp/usb-a::", 1);
  EXPECT_EQ(VolumesOfAllStores(), std::vector<CString>({L"R:tmp/usb-b", L"R:tmp/usb-a"}));
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  STOREINFO store;
  EXPECT_EQ(FindFirstStore(&store), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  ::unsetenv("VORN_REMOVABLE_VOLUMES");
}

TEST(StorageTest, SysfsStoresComeInAStableOrder) {
  ::unsetenv("VORN_REMOVABLE_VOLUMES");
  EXPECT_EQ(VolumesOfAllStores(), VolumesOfAllStores());
}

}  // namespace
