// What a firmware download reports to the update dialog: each new status
// text and each new percentage, called on the download's logic thread.
#pragma once

#include "Platform/Core/CString.h"

class IFWDownloaderCallback {
 public:
  virtual void OnDownloadMessage(const CString& strMessage) = 0;
  virtual void OnDownloadProgress(int nPercent) = 0;
  virtual ~IFWDownloaderCallback() = default;
};
