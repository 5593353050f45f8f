// A test suite sharing one page scene on the generated art: each test paints
// page states and reads what they drew, as lines or as pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "Tests/Screens/PageRecords.h"
#include "Tools/PageGallery/PageScene.h"

// printf into a std::string, for the expected lines.
std::string Printf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

class PageSceneTest : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  static void SetUpTestSuite() {
    setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
    s_pScene = new CPageScene;
  }
  static void TearDownTestSuite() {
    delete s_pScene;
    s_pScene = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(s_pScene->IsReady()); }

  static Lines Records(const PageState& state) { return PageRecords(*s_pScene, state); }
  static PagePicture Picture(const PageState& state) { return s_pScene->Paint(state); }
  // What the full layout paints from its first copy into the central panel
  // on, without the climate overlay of the initial records after it.
  static Lines PanelRecords(const PageState& state);
  static Lines Join(std::initializer_list<Lines> parts);

  static CPageScene* s_pScene;
};
