// The firmware check at each identification of the module, the version in
// a firmware file's name, and the staging of an update on the first
// removable volume, also onto a volume that fails or plays tricks, from a
// program folder that is the volume, and from a file that changes meanwhile.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "DialogFixture.h"
#include "ProgramFiles.h"

namespace {

const CRect kPopupFrame(78, 91, 722, 406);
const char kModel[] = "HN07-SRD-A";
const char kFirmware[] = "HN07-SRD-A-V13.bin";
const LPCTSTR kCopyFailed = L"F/W 화일을 복사하지 못했습니다.";

class FirmwareCheckTest : public DialogFixture {
 protected:
  // The module identifies itself: the display database's record, then the
  // callback on the link thread.
  void Identify(const CString& strModel, const CString& strVersion) {
    g_dbModuleInfo.m_strModel = strModel;
    g_dbModuleInfo.m_strVersion = strVersion;
    IDisplayDBSink* pSink = m_pDlg.get();
    std::thread link([pSink] { pSink->OnModuleIdentified(); });
    link.join();
    AfxPumpWaitingMessages();
  }
  void OfferUpdate() {
    m_program.Write("VORNDNLD.cfg", "marker");
    m_program.Write(kFirmware, std::string(5000, 'F'));
    Identify(Utf8ToWide(kModel), L"1.2");
    ASSERT_TRUE(m_pDlg->m_drawMain.IsUpdateQuestionShown());
  }
  BOOL QuestionShown() { return m_pDlg->m_drawMain.IsUpdateQuestionShown(); }
  // Gives a file the times of 2020-01-02.
  static void SetOldTimes(const std::string& strPath) {
    const struct timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, strPath.c_str(), times, 0), 0);
  }
  // The names in a folder, in order.
  static std::string Listing(const TempFolder& folder) {
    std::string strNames;
    if (FILE* pPipe = ::popen(("ls -A '" + folder.Path() + "'").c_str(), "r")) {
      char szLine[512];
      while (std::fgets(szLine, sizeof szLine, pPipe) != nullptr) strNames += szLine;
      ::pclose(pPipe);
    }
    return strNames;
  }
};

TEST(FirmwareVersionTest, VersionComesFromTheFileNameOnly) {
  const std::pair<LPCTSTR, LPCTSTR> cases[] = {
      {L"/p/HN07-SRD-A-V13.bin", L"1.3"},
      {L"/p/HN07-SRD-A-V1.bin", L"1.."},
      {L"/p/HN07-SRD-A-v13.bin", L"0.0"},
      {L"/p/HN07-SRD-A-Vab.bin", L"A.B"},
      {L"/p-V99/HN07-SRD-A.bin", L"0.0"},
      {L"/p-V99/HN07-SRD-A-V21.bin", L"2.1"},
      {L"/p/HN07-VAB-A-V13.bin", L"A.B"},
      {L"/p/HN07-SRD-A-V1-V23.bin", L"2.3"},
      {L"/p/VR07-SRD-A-V15.bin", L"1.5"},
      {L"HN07-SRD-A-V13.bin", L"1.3"},
      {L"", L"0.0"},
  };
  CTestDlg dlg;
  for (const auto& test : cases) {
    SCOPED_TRACE(WideToUtf8(test.first));
    CString strVersion = L"unset";
    EXPECT_TRUE(dlg.GetVersionFromFileName(test.first, strVersion));
    EXPECT_EQ(strVersion, CString(test.second));
  }
}

struct CheckCase {
  const char* pszName;
  const char* pszModel;
  const char* pszVersion;
  std::vector<std::string> files;
  bool bMarker;
  const char* pszOffered;  // nullptr: no question
};

TEST_F(FirmwareCheckTest, OnlyANewerFileMadeForTheModuleIsOffered) {
  const CheckCase cases[] = {
      {"older module", kModel, "1.2", {kFirmware}, true, kFirmware},
      {"equal version", kModel, "1.3", {kFirmware}, true, nullptr},
      {"newer module", kModel, "1.4", {kFirmware}, true, nullptr},
      {"module version without a number", kModel, "N/A", {kFirmware}, true, kFirmware},
      {"no marker", kModel, "1.2", {kFirmware}, false, nullptr},
      {"lower-case v", kModel, "1.2", {"HN07-SRD-A-v13.bin"}, true, nullptr},
      {"one digit", kModel, "0.9", {"HN07-SRD-A-V1.bin"}, true, "HN07-SRD-A-V1.bin"},
      {"one digit, equal", kModel, "1.0", {"HN07-SRD-A-V1.bin"}, true, nullptr},
      {"only the first match counts", kModel, "1.3", {"HN07-SRD-A-V12.bin", "HN07-SRD-A-V15.bin"}, true, nullptr},
      {"another model's file", kModel, "1.2", {"HN07-SRD-B-V15.bin"}, true, nullptr},
      {"a folder of that name", kModel, "1.2", {"HN07-SRD-A-V13.bin/x"}, true, nullptr},
      {"unidentified module", "N/A", "N/A", {"N/A-V15.bin"}, true, nullptr},
      {"wildcard in the model", "HN07-SRD-*", "1.2", {"HN07-SRD-B-V15.bin"}, true, nullptr},
      {"any-character wildcard", "HN07-SRD-?", "1.2", {"HN07-SRD-B-V15.bin"}, true, nullptr},
      {"bracket in the model", "HN07-SRD-[", "1.2", {"HN07-SRD-[-V15.bin"}, true, nullptr},
      {"path in the model", "x/../HN07", "1.2", {"x/keep", "HN07-V15.bin"}, true, nullptr},
      {"control character", "HN07-SRD-\x01", "1.2", {"HN07-SRD-\x01-V15.bin"}, true, nullptr},
  };
  Start();
  for (const CheckCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    std::system(("rm -rf '" + m_program.Path() + "'/*").c_str());
    for (const std::string& strFile : test.files) {
      std::string strFolder = m_program.Path(strFile.substr(0, strFile.rfind('/') + 1));
      ::mkdir(strFolder.c_str(), 0755);
      m_program.Write(strFile, "firmware");
    }
    if (test.bMarker) m_program.Write("VORNDNLD.cfg", "");
    m_pDlg->m_strUpdateBinPath = L"";
    Identify(Utf8ToWide(test.pszModel), Utf8ToWide(test.pszVersion));
    EXPECT_EQ(QuestionShown() != FALSE, test.pszOffered != nullptr);
    EXPECT_EQ(m_pDlg->m_strUpdateBinPath, test.pszOffered ? m_program.Wide(test.pszOffered) : CString());
  }
}

TEST_F(FirmwareCheckTest, QuestionFollowsTheProgramFolderUntilAnsweredNo) {
  Start();
  OfferUpdate();
  // The check reads the identification the display database gave, not the
  // main window's module record.
  EXPECT_EQ(CString(m_pDlg->GetModuleModelText()), Utf8ToWide(kModel));
  EXPECT_EQ(g_guiModuleInfo.m_strModel, CString(L"N/A"));
  std::remove(m_program.Path(kFirmware).c_str());
  Identify(Utf8ToWide(kModel), L"1.2");
  EXPECT_FALSE(QuestionShown());
  OfferUpdate();

  TakeInvalidations();
  m_pDlg->DeclineFirmwareUpdate();
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(m_pDlg->m_bUpdateAsked);
  EXPECT_EQ(TakeInvalidations(), Expand({Inv(kPopupFrame, FALSE), Inv(kPopupFrame, FALSE)}));
  Identify(Utf8ToWide(kModel), L"1.2");
  EXPECT_FALSE(QuestionShown());
  // Offered again at the next start.
  EXPECT_TRUE(m_program.Exists("VORNDNLD.cfg"));
  EXPECT_TRUE(m_program.Exists(kFirmware));
}

TEST_F(FirmwareCheckTest, PendingUpdateShowsTheNoticeAtEveryIdentification) {
  m_volume1.Write("VORNDNLD.cfg", "");
  m_program.Write("VORNDNLD.cfg", "");
  m_program.Write(kFirmware, "firmware");
  Start();
  ASSERT_TRUE(m_pDlg->IsUpdatePending());
  Identify(Utf8ToWide(kModel), L"1.2");
  EXPECT_TRUE(m_pDlg->m_drawMain.IsUpdateNoticeShown());
  EXPECT_FALSE(QuestionShown());

  TakeInvalidations();
  bool bOpened = false;
  std::thread user = CloseUpdateDialogOnceShown(&bOpened);
  m_pDlg->OpenUpdateFromNotice();
  user.join();
  EXPECT_TRUE(bOpened);
  EXPECT_FALSE(m_pDlg->m_drawMain.IsUpdateNoticeShown());
  EXPECT_EQ(TakeInvalidations(), Expand({Inv(kPopupFrame, FALSE), Inv(kPopupFrame, FALSE)}));
  Identify(Utf8ToWide(kModel), L"1.2");
  EXPECT_TRUE(m_pDlg->m_drawMain.IsUpdateNoticeShown());
}

TEST_F(FirmwareCheckTest, YesStagesBothFilesInTheRootOfTheFirstVolume) {
  Start();
  OfferUpdate();
  TakeInvalidations();
  m_pDlg->StageFirmwareUpdate();
  EXPECT_EQ(Listing(m_volume1), std::string("HN07-SRD-A-V13.bin\nVORNDNLD.cfg\n"));
  EXPECT_EQ(m_volume1.Read(kFirmware), std::string(5000, 'F'));
  EXPECT_EQ(m_volume1.Read("VORNDNLD.cfg"), "marker");
  EXPECT_EQ(Listing(m_volume2), "");
  EXPECT_EQ(Listing(m_program), "");
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(m_pDlg->m_bUpdateAsked);
  EXPECT_EQ(TakeInvalidations(), Expand({Inv(kPopupFrame, FALSE), Inv(kPopupFrame, FALSE)}));
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

TEST_F(FirmwareCheckTest, YesWithoutAVolumeDoesNothing) {
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  m_volume1.Write("VORNDNLD.cfg", "");
  Start();
  EXPECT_FALSE(m_pDlg->IsUpdatePending());
  OfferUpdate();
  m_pDlg->StageFirmwareUpdate();
  EXPECT_TRUE(QuestionShown());
  EXPECT_FALSE(m_pDlg->m_bUpdateAsked);
  EXPECT_TRUE(m_program.Exists(kFirmware));
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

// Each failure leaves the volume as it was, the files beside the program
// and the question open, and tells the user (in one more message box than
// nBoxesBefore).
void ExpectFailedStaging(CTestDlg& dlg, const TempFolder& program, size_t nBoxesBefore = 0) {
  EXPECT_TRUE(dlg.m_drawMain.IsUpdateQuestionShown());
  EXPECT_FALSE(dlg.m_bUpdateAsked);
  EXPECT_TRUE(program.Exists("VORNDNLD.cfg"));
  EXPECT_TRUE(program.Exists(kFirmware));
  std::vector<MessageBoxRecord> boxes = HeadlessMessageBoxes();
  ASSERT_EQ(boxes.size(), nBoxesBefore + 1);
  EXPECT_EQ(boxes.back().strText, CString(kCopyFailed));
}

TEST_F(FirmwareCheckTest, VolumeThatFailsMidCopyKeepsNoMarkerAndNoPartialFile) {
  Start();
  OfferUpdate();
  // The volume takes 2000 bytes of the 5000-byte firmware file.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  rlimit limit = previous;
  limit.rlim_cur = 2000;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  m_pDlg->StageFirmwareUpdate();
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(Listing(m_volume1), "");
  ExpectFailedStaging(*m_pDlg, m_program);
}

// The copy takes the bytes the firmware file had when it was opened; a file
// that ends early, grows, is replaced or is rewritten under it is neither
// version, so nothing is staged and the file at the path stays.
TEST_F(FirmwareCheckTest, FirmwareFileThatChangesUnderTheCopyFailsIt) {
  constexpr size_t nSize = 100000;
  struct ChangeCase {
    const char* pszName;
    bool (*pfnWhen)(ULONGLONG nCopied, ULONGLONG nSize);
    void (*pfnChange)(const std::string& strPath, ULONGLONG nCopied);
  };
  auto Cut = [](const std::string& strPath, ULONGLONG nCopied) {
    ASSERT_EQ(::truncate(strPath.c_str(), static_cast<off_t>(nCopied + 10)), 0);
  };
  auto Grow = [](const std::string& strPath, ULONGLONG) { std::ofstream(strPath, std::ios::app) << "more"; };
  // Another file renamed onto the path, as a download tool finishing does.
  auto Replace = [](const std::string& strPath, ULONGLONG) {
    std::ofstream(strPath + ".new", std::ios::binary) << std::string(nSize, 'N');
    ASSERT_EQ(::rename((strPath + ".new").c_str(), strPath.c_str()), 0);
  };
  // New bytes into the same file, as cp onto an existing file writes them.
  auto Rewrite = [](const std::string& strPath, ULONGLONG) {
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << std::string(nSize, 'R');
  };
  auto Midway = [](ULONGLONG n, ULONGLONG nAll) { return n > 0 && n < nAll; };
  auto AfterTheLastByte = [](ULONGLONG n, ULONGLONG nAll) { return n == nAll; };
  const ChangeCase cases[] = {
      {"cut before the first read", [](ULONGLONG n, ULONGLONG) { return n == 0; }, Cut},
      {"cut midway", Midway, Cut},
      {"grown midway", Midway, Grow},
      {"grown after its last byte", AfterTheLastByte, Grow},
      {"replaced by a rename midway", Midway, Replace},
      {"replaced by a rename after its last byte", AfterTheLastByte, Replace},
      {"rewritten at the same size midway", Midway, Rewrite},
  };
  Start();
  size_t nBoxes = 0;
  for (const ChangeCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    m_program.Write("VORNDNLD.cfg", "marker");
    m_program.Write(kFirmware, std::string(nSize, 'F'));
    // Written long ago (copied with its times kept), so that a rewrite now
    // changes its last write time whatever the clock's grain.
    SetOldTimes(m_program.Path(kFirmware));
    m_pDlg->m_bUpdateAsked = FALSE;
    Identify(Utf8ToWide(kModel), L"1.2");
    ASSERT_TRUE(QuestionShown());
    const CString strFirmware = m_program.Wide(kFirmware);
    bool bChanged = false;
    SetStagingCopyHook([&](const CString& strFrom, ULONGLONG nCopied) {
      if (bChanged || strFrom != strFirmware || !test.pfnWhen(nCopied, nSize)) return;
      test.pfnChange(m_program.Path(kFirmware), nCopied);
      bChanged = true;
    });
    m_pDlg->StageFirmwareUpdate();
    SetStagingCopyHook(nullptr);
    EXPECT_TRUE(bChanged);
    EXPECT_EQ(Listing(m_volume1), "");
    ExpectFailedStaging(*m_pDlg, m_program, nBoxes++);
  }
}

// A firmware file replaced once its copy is complete (while the marker is
// copied) is not the file that was staged: it stays beside the program.
TEST_F(FirmwareCheckTest, FirmwareFileReplacedAfterItsCopyIsKept) {
  Start();
  OfferUpdate();
  const CString strMarker = m_program.Wide("VORNDNLD.cfg");
  bool bReplaced = false;
  SetStagingCopyHook([&](const CString& strFrom, ULONGLONG) {
    if (bReplaced || strFrom != strMarker) return;
    m_program.Write("new.bin", "new firmware");
    ASSERT_EQ(::rename(m_program.Path("new.bin").c_str(), m_program.Path(kFirmware).c_str()), 0);
    bReplaced = true;
  });
  m_pDlg->StageFirmwareUpdate();
  SetStagingCopyHook(nullptr);
  ASSERT_TRUE(bReplaced);
  EXPECT_EQ(Listing(m_volume1), "HN07-SRD-A-V13.bin\nVORNDNLD.cfg\n");
  EXPECT_EQ(m_volume1.Read(kFirmware), std::string(5000, 'F'));
  EXPECT_EQ(Listing(m_program), "HN07-SRD-A-V13.bin\n");
  EXPECT_EQ(m_program.Read(kFirmware), "new firmware");
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

// Temporary names that are already taken on the volume belong to somebody
// else (or to a copy that lost its power): they are never opened, replaced
// or removed, whether the staging succeeds or fails.
TEST_F(FirmwareCheckTest, TemporaryNamesAlreadyOnTheVolumeAreLeftAlone) {
  struct StrayCase {
    const char* pszName;
    std::vector<std::string> strays;
    bool bMarkerPlaceable;
    const char* pszListing;
  };
  const StrayCase cases[] = {
      {"a stray firmware copy, staged",
       {"HN07-SRD-A-V13.bin.part"},
       true,
       "HN07-SRD-A-V13.bin\nHN07-SRD-A-V13.bin.part\nVORNDNLD.cfg\n"},
      {"strays of both names, staged",
       {"HN07-SRD-A-V13.bin.part", "HN07-SRD-A-V13.bin.1.part", "VORNDNLD.cfg.part"},
       true,
       "HN07-SRD-A-V13.bin\nHN07-SRD-A-V13.bin.1.part\nHN07-SRD-A-V13.bin.part\nVORNDNLD.cfg\nVORNDNLD.cfg.part\n"},
      {"strays of both names, failed",
       {"HN07-SRD-A-V13.bin.part", "VORNDNLD.cfg.part"},
       false,
       "HN07-SRD-A-V13.bin.part\nVORNDNLD.cfg\nVORNDNLD.cfg.part\n"},
  };
  Start();
  size_t nBoxes = 0;
  for (const StrayCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    std::system(("rm -rf '" + m_volume1.Path() + "'/* '" + m_program.Path() + "'/*").c_str());
    for (const std::string& strStray : test.strays) m_volume1.Write(strStray, "stray " + strStray);
    // A folder in the marker's place makes its copy fail once it is made.
    if (!test.bMarkerPlaceable) ::mkdir(m_volume1.Path("VORNDNLD.cfg").c_str(), 0755);
    m_pDlg->m_bUpdateAsked = FALSE;
    OfferUpdate();
    m_pDlg->StageFirmwareUpdate();
    EXPECT_EQ(Listing(m_volume1), test.pszListing);
    for (const std::string& strStray : test.strays) EXPECT_EQ(m_volume1.Read(strStray), "stray " + strStray);
    if (test.bMarkerPlaceable) {
      EXPECT_EQ(m_volume1.Read(kFirmware), std::string(5000, 'F'));
      EXPECT_FALSE(QuestionShown());
    } else {
      ExpectFailedStaging(*m_pDlg, m_program, nBoxes++);
    }
  }
}

// Each copy is on the volume for certain before a source goes: the copy is
// synced, renamed into place and the folder synced, for the firmware file
// and then the marker, and only then are the sources deleted. A sync that
// fails fails the staging.
TEST_F(FirmwareCheckTest, CopiesAreMadeToLastBeforeTheSourcesGo) {
  const CString strFirmwareTo = m_volume1.Wide(kFirmware);
  const CString strMarkerTo = m_volume1.Wide("VORNDNLD.cfg");
  const std::vector<std::pair<StagingStep, CString>> order = {
      {StagingStep::SyncCopy, strFirmwareTo + L".part"},
      {StagingStep::Rename, strFirmwareTo},
      {StagingStep::SyncFolder, m_volume1.Wide()},
      {StagingStep::SyncCopy, strMarkerTo + L".part"},
      {StagingStep::Rename, strMarkerTo},
      {StagingStep::SyncFolder, m_volume1.Wide()},
      {StagingStep::DeleteSource, m_program.Wide("VORNDNLD.cfg")},
      {StagingStep::DeleteSource, m_program.Wide(kFirmware)},
  };
  Start();
  OfferUpdate();
  std::vector<std::pair<StagingStep, CString>> steps;
  SetStagingStepHook([&](StagingStep step, const CString& strPath) {
    steps.emplace_back(step, strPath);
    // Each source is still there when its deletion comes.
    if (step == StagingStep::DeleteSource) {
      EXPECT_TRUE(FileExists(strPath));
    }
    return TRUE;
  });
  m_pDlg->StageFirmwareUpdate();
  SetStagingStepHook(nullptr);
  EXPECT_EQ(steps, order);
  EXPECT_EQ(Listing(m_volume1), "HN07-SRD-A-V13.bin\nVORNDNLD.cfg\n");
  EXPECT_EQ(Listing(m_program), "");

  // Each step of the copies failing in turn (the platform's failure) fails
  // the staging; what was placed goes, the sources stay.
  for (size_t nFailing = 0; nFailing < 6; ++nFailing) {
    SCOPED_TRACE(nFailing);
    std::system(("rm -rf '" + m_volume1.Path() + "'/*").c_str());
    m_pDlg->m_bUpdateAsked = FALSE;
    OfferUpdate();
    size_t nStep = 0;
    SetStagingStepHook([&](StagingStep, const CString&) { return nStep++ == nFailing ? FALSE : TRUE; });
    m_pDlg->StageFirmwareUpdate();
    SetStagingStepHook(nullptr);
    EXPECT_EQ(Listing(m_volume1), "");
    ExpectFailedStaging(*m_pDlg, m_program, nFailing);
  }
}

TEST_F(FirmwareCheckTest, MarkerThatCannotBePlacedTakesTheFirmwareFileAway) {
  ::mkdir(m_volume1.Path("VORNDNLD.cfg").c_str(), 0755);
  Start();
  OfferUpdate();
  m_pDlg->StageFirmwareUpdate();
  EXPECT_EQ(Listing(m_volume1), "VORNDNLD.cfg\n");
  ExpectFailedStaging(*m_pDlg, m_program);
}

TEST_F(FirmwareCheckTest, LinkOnTheVolumeIsReplacedNotFollowed) {
  TempFolder elsewhere;
  elsewhere.Write("victim", "keep");
  ASSERT_EQ(::symlink(elsewhere.Path("victim").c_str(), m_volume1.Path("HN07-SRD-A-V13.bin.part").c_str()), 0);
  ASSERT_EQ(::symlink(elsewhere.Path("victim").c_str(), m_volume1.Path("HN07-SRD-A-V13.bin").c_str()), 0);
  Start();
  OfferUpdate();
  m_pDlg->StageFirmwareUpdate();
  EXPECT_EQ(elsewhere.Read("victim"), "keep");
  EXPECT_EQ(m_volume1.Read(kFirmware), std::string(5000, 'F'));
  struct stat st {};
  ASSERT_EQ(::lstat(m_volume1.Path(kFirmware).c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_FALSE(QuestionShown());
}

// What the paths name counts, not how they are spelled.
TEST_F(FirmwareCheckTest, ProgramFolderThatIsTheVolumeUnderAnotherSpellingKeepsItsFiles) {
  ASSERT_EQ(::symlink(m_volume1.Path().c_str(), m_program.Path("volume").c_str()), 0);
  const std::string strVolumeName = m_volume1.Path().substr(m_volume1.Path().rfind('/') + 1);
  const std::pair<const char*, std::string> spellings[] = {
      {"trailing slash", m_volume1.Path() + "/"},
      {"symbolic link", m_program.Path("volume")},
      {"dot-dot", m_program.Path("../" + strVolumeName)},
  };
  Start();
  for (const auto& spelling : spellings) {
    SCOPED_TRACE(spelling.first);
    ::setenv("VORN_PROGRAM_DIR", spelling.second.c_str(), 1);
    m_volume1.Write("VORNDNLD.cfg", "marker");
    m_volume1.Write(kFirmware, "firmware");
    m_pDlg->m_bUpdateAsked = FALSE;
    Identify(Utf8ToWide(kModel), L"1.2");
    ASSERT_TRUE(QuestionShown());
    m_pDlg->StageFirmwareUpdate();
    EXPECT_EQ(Listing(m_volume1), "HN07-SRD-A-V13.bin\nVORNDNLD.cfg\n");
    EXPECT_EQ(m_volume1.Read(kFirmware), "firmware");
    EXPECT_EQ(m_volume1.Read("VORNDNLD.cfg"), "marker");
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(m_pDlg->m_bUpdateAsked);
  }
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

TEST_F(FirmwareCheckTest, ProgramRunningFromTheVolumeKeepsItsFiles) {
  ::setenv("VORN_REMOVABLE_VOLUMES", m_program.Path().c_str(), 1);
  Start();
  OfferUpdate();
  m_pDlg->StageFirmwareUpdate();
  EXPECT_EQ(m_program.Read(kFirmware), std::string(5000, 'F'));
  EXPECT_TRUE(m_program.Exists("VORNDNLD.cfg"));
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(m_pDlg->m_bUpdateAsked);
}

}  // namespace
