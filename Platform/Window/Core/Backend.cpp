#include "Platform/Window/Backend.h"

#include "Platform/Window/Headless/HeadlessBackend.h"

namespace {
std::unique_ptr<IWindowBackend>& ChosenBackend() {
  static std::unique_ptr<IWindowBackend> pBackend;
  return pBackend;
}
}  // namespace

IWindowBackend& WindowBackend() {
  std::unique_ptr<IWindowBackend>& pBackend = ChosenBackend();
  if (pBackend) return *pBackend;
  return CHeadlessBackend::Instance();
}

void SetWindowBackend(std::unique_ptr<IWindowBackend> pBackend) { ChosenBackend() = std::move(pBackend); }
