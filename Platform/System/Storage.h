// The storage manager: stores (storage devices) and their partitions, in a
// stable order. On Linux a store is a block device, its partitions are its
// mounted file systems, and a partition's volume name is its mount point
// without the leading '/', so that "/" followed by the volume name is the
// folder of the volume.
//
// Stores come from sysfs: every /sys/block device, in name order, marked
// STORAGE_DEVICE_TYPE_REMOVABLE_MEDIA when its "removable" attribute is 1;
// its partitions are the mounts (from /proc/self/mountinfo) of the device
// or of its partitions, in partition name order, the first mount point of
// each. The environment variable VORN_REMOVABLE_VOLUMES, when set, replaces
// all of this: a list of folders separated by ':', each one removable store
// with one partition (the folder); set and empty means no store at all. A
// volume whose path is longer than the platform's 260 characters is left
// out of its store (with a trace line), as a cut path would name another
// folder.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

#define STORAGE_DEVICE_TYPE_REMOVABLE_MEDIA 0x80000000u
#define ERROR_NO_MORE_ITEMS 259u
#define DEVICENAMESIZE 8
#define STORENAMESIZE 32
#define PARTITIONNAMESIZE 32
#define VOLUMENAMESIZE 260

struct STOREINFO {
  DWORD cbSize;
  WCHAR szDeviceName[DEVICENAMESIZE + 24];
  WCHAR szStoreName[STORENAMESIZE];
  DWORD dwDeviceClass;
  DWORD dwDeviceType;
  DWORD dwDeviceFlags;
  DWORD dwPartitionCount;
  DWORD dwMountCount;
};
typedef STOREINFO* PSTOREINFO;

struct PARTINFO {
  DWORD cbSize;
  WCHAR szPartitionName[PARTITIONNAMESIZE];
  WCHAR szFileSys[32];
  WCHAR szVolumeName[VOLUMENAMESIZE];
  DWORD dwAttributes;
};
typedef PARTINFO* PPARTINFO;

// FindFirstStore fails with ERROR_NO_MORE_ITEMS when there is no store;
// FindNextStore and FindNextPartition with ERROR_NO_MORE_ITEMS at the end.
HANDLE FindFirstStore(PSTOREINFO pStoreInfo);
BOOL FindNextStore(HANDLE hSearch, PSTOREINFO pStoreInfo);
BOOL FindCloseStore(HANDLE hSearch);
// A store by its device name; CloseHandle closes it.
HANDLE OpenStore(LPCTSTR szDeviceName);
HANDLE FindFirstPartition(HANDLE hStore, PPARTINFO pPartInfo);
BOOL FindNextPartition(HANDLE hSearch, PPARTINFO pPartInfo);
BOOL FindClosePartition(HANDLE hSearch);
