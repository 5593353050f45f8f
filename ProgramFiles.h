// Where the program's files are: the program folder, the file test, the
// removable volumes and the update files staged on them. Paths use '/'.
//
// The program folder is the folder of the program file, or the folder named
// by the environment variable VORN_PROGRAM_DIR when it is set (so that tests
// and several copies of the program can keep their settings and process-id
// files apart).
#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/System/Storage.h"

// The update marker: beside the program it makes an update possible, in the
// root of the first removable volume it marks a staged one. Only its
// existence counts.
constexpr LPCTSTR kUpdateMarkerName = L"VORNDNLD.cfg";
// The stores whose volumes hold staged updates.
constexpr DWORD kRemovableVolumeMask = STORAGE_DEVICE_TYPE_REMOVABLE_MEDIA;

BOOL GetModuleDirectory(CString& strOut);
// The application's name: the program file's name without its extension.
CString GetApplicationName();
// "<program folder>/<application name><pszExtension>".
CString GetProgramFilePath(LPCTSTR pszExtension);
// "<strFolder>/<pszName>".
CString PathIn(const CString& strFolder, LPCTSTR pszName);
// The part of a path after its last folder separator, '/' or '\'.
CString FileNameOf(const CString& strPath);
// A file exists when it opens for reading.
BOOL FileExists(const CString& strPath);
BOOL FileExists(LPCTSTR pszPath);
// The root folders of every partition of every store whose device type
// shares a bit with dwMask, in the storage manager's order.
std::vector<CString>& FindRemovableVolumes(std::vector<CString>& out, DWORD dwMask);
// The first of the removable volumes; FALSE when there is none.
BOOL FirstRemovableVolume(CString& strVolume);

// Stages an update in the root of strVolume: copies the firmware file, then
// the marker, and once both are there for certain removes them from where
// they were, so that the volume never holds a marker beside a missing or
// partial firmware file and a power cut never leaves a file in neither
// place. A file that already is the one in the volume's root (the same
// file, however the two paths are spelled) is neither copied nor removed.
// Each copy takes exactly the bytes its file had when it was opened, under a
// temporary name of its own that is synced and renamed into place, and the
// volume's folder is synced after; a file that ends early, grows, is
// replaced or is rewritten meanwhile fails it, and so does a failed sync.
// On a failure the volume keeps nothing this call put there and both files
// stay where they were. A source is removed only while its path still names
// the file that was copied.
BOOL StageOnVolume(const CString& strVolume, const CString& strFirmware, const CString& strMarker);

// Called, when set, before each read of a staging copy, with the source's
// path and the bytes copied so far; tests change the source there. Set it
// only while no copy runs.
using StagingCopyHook = std::function<void(const CString& strFrom, ULONGLONG nCopied)>;
void SetStagingCopyHook(StagingCopyHook hook);

// The steps that make a staged copy last, in their order for each file:
// sync the temporary copy, rename it into place, sync the volume's folder;
// then, once every file is placed, delete each source.
enum class StagingStep { SyncCopy, Rename, SyncFolder, DeleteSource };
// Called, when set, before each step with the path it acts on (the
// temporary copy, the name in place, the folder, the source); FALSE fails
// the step as if the platform had. Tests watch the order and fail steps
// there. Set it only while no copy runs.
using StagingStepHook = std::function<BOOL(StagingStep step, const CString& strPath)>;
void SetStagingStepHook(StagingStepHook hook);
