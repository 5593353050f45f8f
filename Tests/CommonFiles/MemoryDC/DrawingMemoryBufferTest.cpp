#include <gtest/gtest.h>

#include "CommonFiles/MemoryDC/DrawingMemoryBuffer.h"
#include "CommonFiles/UI/DrawHelper.h"

namespace {

TEST(DrawingMemoryBufferTest, EmptyUntilCreatedAndRecreatedCleanly) {
  CDrawingMemoryBuffer buffer;
  EXPECT_EQ(nullptr, buffer.GetDC());
  buffer.Release();
  CDC screen;
  ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(buffer.Create(&screen, 8, 4, RGB(255, 0, 0)));
  GdiSurface s;
  ASSERT_TRUE(GetDCSurface(buffer.GetDC()->GetSafeHdc(), &s));
  EXPECT_EQ(8, s.nWidth);
  EXPECT_EQ(0xFF0000u, s.pPixels[31]);
  ASSERT_TRUE(buffer.Create(&screen, 3, 3, RGB(0, 0, 255)));
  ASSERT_TRUE(GetDCSurface(buffer.GetDC()->GetSafeHdc(), &s));
  EXPECT_EQ(3, s.nWidth);
  EXPECT_EQ(0x0000FFu, s.pPixels[8]);
  buffer.Release();
  buffer.Release();
  EXPECT_EQ(nullptr, buffer.GetDC());
}

TEST(DrawingMemoryBufferTest, FailedBitmapKeepsTheContext) {
  CDrawingMemoryBuffer buffer;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  EXPECT_FALSE(buffer.Create(&screen, 0, 10, 0));
  EXPECT_NE(nullptr, buffer.GetDC());
}

}  // namespace
