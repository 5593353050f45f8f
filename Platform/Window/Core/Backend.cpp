#include "Platform/Window/Backend.h"

#include "Platform/Window/Core/Delivery.h"
#include "Platform/Window/Core/WindowHooks.h"
#include "Platform/Window/Headless/HeadlessBackend.h"

namespace {
// Never destroyed: an event thread may still reach it while the program's
// static objects are being destroyed.
IWindowBackend* g_pChosen = nullptr;
}  // namespace

IWindowBackend& WindowBackend() { return g_pChosen != nullptr ? *g_pChosen : CHeadlessBackend::Instance(); }

void SetWindowBackend(std::unique_ptr<IWindowBackend> pBackend) {
  if (g_pChosen != nullptr) g_pChosen->Shutdown();
  SetWindowHooks(nullptr);
  // The windows of other programs were the old backend's.
  ForgetForeignPrograms();
  g_pChosen = pBackend.release();
}

void ShutdownWindowBackend() { WindowBackend().Shutdown(); }
