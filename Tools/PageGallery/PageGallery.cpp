// Paints every page fixture and writes it as <folder>/<name>.png, so that
// each page, overlay and popup can be looked at without a head unit; its
// usage is kUsage below.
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

const char kUsage[] =
    "usage: PageGallery [--list] [--out FOLDER] [NAME...]\n"
    "       PageGallery --help\n"
    "  Paints every page fixture, or the pages NAME..., and writes each as\n"
    "  FOLDER/<name>.png; FOLDER defaults to \"pages\" beside the program's\n"
    "  folder (build/pages for build/bin/PageGallery). --list prints the page\n"
    "  names. The art comes from VORN_ART_DIR, else res beside the program;\n"
    "  no display is needed.\n";

// A command line that cannot run: what is wrong with it, in one line.
int UsageError(const std::string& strProblem) {
  std::fprintf(stderr, "PageGallery: %s; see PageGallery --help\n", strProblem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  std::filesystem::path folder = DefaultFolder();
  std::vector<const PageFixture*> fixtures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      for (const PageFixture& fixture : PageFixtures()) std::printf("%s\n", fixture.pszName);
      return 0;
    }
    if (std::strcmp(argv[i], "--out") == 0) {
      if (++i == argc) return UsageError("--out needs the folder to write the pages to");
      folder = argv[i];
      continue;
    }
    if (argv[i][0] == '-') return UsageError(std::string("unknown option '") + argv[i] + "'");
    const PageFixture* pFixture = FindPageFixture(argv[i]);
    if (!pFixture) return UsageError(std::string("no page named '") + argv[i] + "' (--list names them)");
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
