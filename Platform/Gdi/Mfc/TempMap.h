// Temporary wrappers of handles that no wrapper owns, one per handle and
// thread, as MFC hands them out from FromHandle. They never delete the
// handle. Entries whose handle has been deleted are dropped as the map
// grows, so the map stays small.
#pragma once

#include <memory>
#include <unordered_map>

#include "Platform/Gdi/Raster/GdiObjects.h"

template <typename Wrapper, typename Handle>
Wrapper* TemporaryWrapper(Handle hHandle) {
  if (!hHandle) return nullptr;
  struct Detacher {
    void operator()(Wrapper* p) const {
      p->Detach();
      delete p;
    }
  };
  using Map = std::unordered_map<const void*, std::unique_ptr<Wrapper, Detacher>>;
  thread_local Map map;
  auto it = map.find(hHandle);
  if (it != map.end()) return it->second.get();
  if (map.size() >= 256) {
    for (auto i = map.begin(); i != map.end();) {
      if (!gdi::IsLiveObject(i->first)) i = map.erase(i);
      else ++i;
    }
  }
  auto* p = new Wrapper;
  p->Attach(hHandle);
  map.emplace(hHandle, std::unique_ptr<Wrapper, Detacher>(p));
  return p;
}
