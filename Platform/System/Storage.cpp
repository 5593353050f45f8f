#include "Platform/System/Storage.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

struct StoreEntry {
  std::string strDevice;
  bool bRemovable;
  std::vector<std::string> volumes;  // mount points, without the leading '/'
  std::vector<std::string> tooLong;  // left out, for the trace
};

template <size_t N>
void CopyWide(WCHAR (&target)[N], const std::string& strUtf8) {
  CString strWide = Utf8ToWide(strUtf8.c_str());
  size_t nCopy = std::min(static_cast<size_t>(strWide.GetLength()), N - 1);
  std::copy_n(static_cast<LPCTSTR>(strWide), nCopy, target);
  target[nCopy] = L'\0';
}

// A volume name that does not fit the platform's field would name another,
// shorter folder once cut; such a volume is left out of its store.
void AddVolume(StoreEntry* pStore, const std::string& strVolume) {
  if (Utf8ToWide(strVolume.c_str()).GetLength() >= VOLUMENAMESIZE) {
    pStore->tooLong.push_back(strVolume);
  } else {
    pStore->volumes.push_back(strVolume);
  }
}

void TraceVolumesLeftOut(const std::vector<StoreEntry>& stores) {
  for (const StoreEntry& store : stores) {
    for (const std::string& strVolume : store.tooLong) {
      TRACE(L"Storage : volume path longer than %d characters left out: /%s\r\n", VOLUMENAMESIZE,
            static_cast<LPCTSTR>(Utf8ToWide(strVolume.c_str())));
    }
  }
}

std::string ReadFirstLine(const std::string& strPath) {
  std::ifstream file(strPath);
  std::string strLine;
  std::getline(file, strLine);
  return strLine;
}

std::string WithoutLeadingSlash(const std::string& strPath) {
  size_t nFirst = strPath.find_first_not_of('/');
  return nFirst == std::string::npos ? std::string() : strPath.substr(nFirst);
}

// mountinfo escapes blanks and a few other characters as \ooo.
std::string Unescape(const std::string& strField) {
  std::string strOut;
  for (size_t i = 0; i < strField.size(); ++i) {
    if (strField[i] == '\\' && i + 3 < strField.size()) {
      strOut += static_cast<char>(std::strtol(strField.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      strOut += strField[i];
    }
  }
  return strOut;
}

// The first mount point of each device number.
std::map<std::string, std::string> MountPoints() {
  std::map<std::string, std::string> mounts;
  std::ifstream file("/proc/self/mountinfo");
  std::string strLine;
  while (std::getline(file, strLine)) {
    std::istringstream fields(strLine);
    std::string strId, strParent, strDevice, strRoot, strMountPoint;
    if (fields >> strId >> strParent >> strDevice >> strRoot >> strMountPoint) {
      mounts.emplace(strDevice, Unescape(strMountPoint));
    }
  }
  return mounts;
}

std::vector<std::string> SortedEntries(const std::string& strFolder) {
  std::vector<std::string> names;
  if (DIR* pDir = ::opendir(strFolder.c_str())) {
    while (dirent* pEntry = ::readdir(pDir)) {
      if (pEntry->d_name[0] != '.') names.emplace_back(pEntry->d_name);
    }
    ::closedir(pDir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<StoreEntry> SysfsStores() {
  std::vector<StoreEntry> stores;
  std::map<std::string, std::string> mounts = MountPoints();
  for (const std::string& strDevice : SortedEntries("/sys/block")) {
    std::string strBase = "/sys/block/" + strDevice;
    StoreEntry store{strDevice, ReadFirstLine(strBase + "/removable") == "1", {}, {}};
    auto addMount = [&](const std::string& strDevFile) {
      auto it = mounts.find(ReadFirstLine(strDevFile));
      if (it != mounts.end()) AddVolume(&store, WithoutLeadingSlash(it->second));
    };
    addMount(strBase + "/dev");
    for (const std::string& strEntry : SortedEntries(strBase)) {
      if (strEntry.compare(0, strDevice.size(), strDevice) == 0) addMount(strBase + "/" + strEntry + "/dev");
    }
    stores.push_back(store);
  }
  return stores;
}

std::vector<StoreEntry> ConfiguredStores(const char* pszFolders) {
  std::vector<StoreEntry> stores;
  std::string strFolders = pszFolders;
  size_t nStart = 0;
  while (nStart <= strFolders.size() && !strFolders.empty()) {
    size_t nEnd = strFolders.find(':', nStart);
    if (nEnd == std::string::npos) nEnd = strFolders.size();
    std::string strFolder = strFolders.substr(nStart, nEnd - nStart);
    if (!strFolder.empty()) {
      StoreEntry store{"vol" + std::to_string(stores.size()), true, {}, {}};
      AddVolume(&store, WithoutLeadingSlash(strFolder));
      stores.push_back(store);
    }
    nStart = nEnd + 1;
  }
  return stores;
}

std::vector<StoreEntry> CurrentStores() {
  const char* pszFolders = std::getenv("VORN_REMOVABLE_VOLUMES");
  return pszFolders != nullptr ? ConfiguredStores(pszFolders) : SysfsStores();
}

class CStoreSearch : public CKernelObject {
 public:
  std::vector<StoreEntry> m_stores;
  size_t m_nNext = 0;
};

class CStoreObject : public CKernelObject {
 public:
  StoreEntry m_store;
};

class CPartitionSearch : public CKernelObject {
 public:
  std::vector<std::string> m_volumes;
  size_t m_nNext = 0;
};

void FillStoreInfo(const StoreEntry& store, PSTOREINFO pInfo) {
  *pInfo = STOREINFO{};
  pInfo->cbSize = sizeof(STOREINFO);
  CopyWide(pInfo->szDeviceName, store.strDevice);
  CopyWide(pInfo->szStoreName, store.strDevice);
  pInfo->dwDeviceType = store.bRemovable ? STORAGE_DEVICE_TYPE_REMOVABLE_MEDIA : 0;
  pInfo->dwPartitionCount = static_cast<DWORD>(store.volumes.size());
  pInfo->dwMountCount = pInfo->dwPartitionCount;
}

void FillPartInfo(const std::string& strVolume, size_t nIndex, PPARTINFO pInfo) {
  *pInfo = PARTINFO{};
  pInfo->cbSize = sizeof(PARTINFO);
  CopyWide(pInfo->szPartitionName, "part" + std::to_string(nIndex));
  CopyWide(pInfo->szVolumeName, strVolume);
}

}  // namespace

HANDLE FindFirstStore(PSTOREINFO pStoreInfo) {
  if (pStoreInfo == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  auto pSearch = std::make_shared<CStoreSearch>();
  pSearch->m_stores = CurrentStores();
  TraceVolumesLeftOut(pSearch->m_stores);
  if (pSearch->m_stores.empty()) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return INVALID_HANDLE_VALUE;
  }
  FillStoreInfo(pSearch->m_stores[0], pStoreInfo);
  pSearch->m_nNext = 1;
  return RegisterKernelObject(pSearch);
}

BOOL FindNextStore(HANDLE hSearch, PSTOREINFO pStoreInfo) {
  std::shared_ptr<CStoreSearch> pSearch = LookupKernelObjectAs<CStoreSearch>(hSearch);
  if (!pSearch || pStoreInfo == nullptr) return FALSE;
  if (pSearch->m_nNext >= pSearch->m_stores.size()) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
  }
  FillStoreInfo(pSearch->m_stores[pSearch->m_nNext++], pStoreInfo);
  return TRUE;
}

BOOL FindCloseStore(HANDLE hSearch) {
  if (!LookupKernelObjectAs<CStoreSearch>(hSearch)) return FALSE;
  return CloseHandle(hSearch);
}

HANDLE OpenStore(LPCTSTR szDeviceName) {
  if (szDeviceName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string strDevice = WideToUtf8(szDeviceName);
  for (const StoreEntry& store : CurrentStores()) {
    if (store.strDevice == strDevice) {
      auto pStore = std::make_shared<CStoreObject>();
      pStore->m_store = store;
      return RegisterKernelObject(pStore);
    }
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return INVALID_HANDLE_VALUE;
}

HANDLE FindFirstPartition(HANDLE hStore, PPARTINFO pPartInfo) {
  std::shared_ptr<CStoreObject> pStore = LookupKernelObjectAs<CStoreObject>(hStore);
  if (!pStore || pPartInfo == nullptr) return INVALID_HANDLE_VALUE;
  if (pStore->m_store.volumes.empty()) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return INVALID_HANDLE_VALUE;
  }
  auto pSearch = std::make_shared<CPartitionSearch>();
  pSearch->m_volumes = pStore->m_store.volumes;
  FillPartInfo(pSearch->m_volumes[0], 0, pPartInfo);
  pSearch->m_nNext = 1;
  return RegisterKernelObject(pSearch);
}

BOOL FindNextPartition(HANDLE hSearch, PPARTINFO pPartInfo) {
  std::shared_ptr<CPartitionSearch> pSearch = LookupKernelObjectAs<CPartitionSearch>(hSearch);
  if (!pSearch || pPartInfo == nullptr) return FALSE;
  if (pSearch->m_nNext >= pSearch->m_volumes.size()) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
  }
  FillPartInfo(pSearch->m_volumes[pSearch->m_nNext], pSearch->m_nNext, pPartInfo);
  ++pSearch->m_nNext;
  return TRUE;
}

BOOL FindClosePartition(HANDLE hSearch) {
  if (!LookupKernelObjectAs<CPartitionSearch>(hSearch)) return FALSE;
  return CloseHandle(hSearch);
}
