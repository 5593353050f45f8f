// Live handles. A handle is live from its creation to its deletion; any
// other pointer given to the GDI is refused with ERROR_INVALID_HANDLE
// instead of being followed.
#include <mutex>
#include <unordered_set>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Raster/GdiObjects.h"

namespace gdi {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_set<const void*> dcs;
  std::unordered_set<const void*> objects;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // outlives every static object that frees handles
  return *registry;
}

}  // namespace

void RegisterDC(GdiDC* pDC) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.dcs.insert(pDC);
}

GdiDC* LookupDC(HDC hdc) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (hdc && r.dcs.count(hdc)) return reinterpret_cast<GdiDC*>(hdc);
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

void UnregisterDC(GdiDC* pDC) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.dcs.erase(pDC);
}

void RegisterObject(GdiObject* pObject) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.objects.insert(pObject);
}

GdiObject* LookupObject(HGDIOBJ hObject) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (hObject && r.objects.count(hObject)) return static_cast<GdiObject*>(hObject);
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

void UnregisterObject(GdiObject* pObject) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.objects.erase(pObject);
}

bool IsLiveObject(const void* p) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.objects.count(p) || r.dcs.count(p);
}

GdiObject* StockObject(int nIndex) {
  static GdiObject* stock[] = {
      [] {
        auto* b = new GdiBrush(0x00FFFFFF, false);
        b->bStock = true;
        RegisterObject(b);
        return static_cast<GdiObject*>(b);
      }(),
      [] {
        auto* b = new GdiBrush(0x00000000, false);
        b->bStock = true;
        RegisterObject(b);
        return static_cast<GdiObject*>(b);
      }(),
      [] {
        auto* b = new GdiBrush(0, true);
        b->bStock = true;
        RegisterObject(b);
        return static_cast<GdiObject*>(b);
      }(),
      [] {
        auto* p = new GdiPen(PS_SOLID, 1, 0x00FFFFFF);
        p->bStock = true;
        RegisterObject(p);
        return static_cast<GdiObject*>(p);
      }(),
      [] {
        auto* p = new GdiPen(PS_SOLID, 1, 0x00000000);
        p->bStock = true;
        RegisterObject(p);
        return static_cast<GdiObject*>(p);
      }(),
      [] {
        auto* p = new GdiPen(PS_NULL, 1, 0);
        p->bStock = true;
        RegisterObject(p);
        return static_cast<GdiObject*>(p);
      }(),
      [] {
        LOGFONT lf{};
        lf.lfHeight = 16;
        lf.lfWeight = FW_NORMAL;
        const wchar_t face[] = L"Arial";
        for (size_t i = 0; i < sizeof(face) / sizeof(face[0]); ++i) lf.lfFaceName[i] = face[i];
        auto* f = new GdiFont(lf);
        f->bStock = true;
        RegisterObject(f);
        return static_cast<GdiObject*>(f);
      }(),
      [] {
        auto* b = new GdiBitmap(1, 1);  // what a new memory DC holds before a bitmap is selected
        b->bStock = true;
        b->Pixels();  // filled now: DCs of any thread share it
        RegisterObject(b);
        return static_cast<GdiObject*>(b);
      }(),
  };
  switch (nIndex) {
    case WHITE_BRUSH: return stock[0];
    case BLACK_BRUSH: return stock[1];
    case NULL_BRUSH: return stock[2];
    case WHITE_PEN: return stock[3];
    case BLACK_PEN: return stock[4];
    case NULL_PEN: return stock[5];
    case SYSTEM_FONT: return stock[6];
    case kStockBitmap: return stock[7];
    default: return nullptr;
  }
}

}  // namespace gdi
