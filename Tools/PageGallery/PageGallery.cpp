// Paints every page fixture and writes it as <folder>/<name>.png, so that
// each page, overlay and popup can be looked at without a head unit.
//
//   PageGallery [--list] [--out FOLDER] [NAME...]
//
// Without names every fixture is painted; the folder defaults to "pages"
// beside the program's folder (build/pages for build/bin/PageGallery).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Tools/PageGallery/PageScene.h"

namespace {

std::filesystem::path DefaultFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("pages") : program.parent_path().parent_path() / "pages";
}

int Usage() {
  std::fprintf(stderr, "usage: PageGallery [--list] [--out FOLDER] [NAME...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = DefaultFolder();
  std::vector<const PageFixture*> fixtures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      for (const PageFixture& fixture : PageFixtures()) std::printf("%s\n", fixture.pszName);
      return 0;
    }
    if (std::strcmp(argv[i], "--out") == 0) {
      if (++i == argc) return Usage();
      folder = argv[i];
      continue;
    }
    const PageFixture* pFixture = FindPageFixture(argv[i]);
    if (!pFixture) {
      std::fprintf(stderr, "PageGallery: no page named '%s' (--list names them)\n", argv[i]);
      return 2;
    }
    fixtures.push_back(pFixture);
  }
  if (fixtures.empty())
    for (const PageFixture& fixture : PageFixtures()) fixtures.push_back(&fixture);

  CPageScene scene;
  if (!scene.IsReady()) {
    std::fprintf(stderr, "PageGallery: the art could not be loaded (VORN_ART_DIR or res beside the program)\n");
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int nFailed = 0;
  for (const PageFixture* pFixture : fixtures) {
    PagePicture picture = scene.Paint(MakePageState(*pFixture));
    const std::filesystem::path file = folder / (std::string(pFixture->pszName) + ".png");
    if (!SaveSurfacePng(picture.Surface(), Utf8ToWide(file.string()))) {
      std::fprintf(stderr, "PageGallery: cannot write %s\n", file.c_str());
      ++nFailed;
    }
  }
  std::printf("PageGallery: %zu pages in %s\n", fixtures.size() - nFailed, folder.c_str());
  return nFailed == 0 ? 0 : 1;
}
