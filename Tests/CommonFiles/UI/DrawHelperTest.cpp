#include <gtest/gtest.h>

#include <vector>

#include "CommonFiles/UI/DrawHelper.h"
#include "Platform/Core/Trace.h"
#include "Platform/Gdi/Record/GdiRecorder.h"

namespace {

TEST(DrawHelperTest, FrameReachesTheTargetWhenItEnds) {
  std::vector<DWORD> pixels(20 * 10, 0x123456);
  HDC target = CreateSurfaceDC({pixels.data(), 20, 10, 20}, nullptr, 0);
  {
    CDoubleBufferDC frame(target, 20, 10);
    RECT rc{0, 0, 5, 5};
    FillSolidRectDC(frame.GetSafeHdc(), &rc, RGB(0, 255, 0));
    EXPECT_EQ(0x123456u, pixels[0]);  // nothing on screen before the frame ends
  }
  EXPECT_EQ(0x00FF00u, pixels[0]);
  EXPECT_EQ(0u, pixels[199]);  // the rest of a new frame is black
  DeleteDC(target);
}

TEST(DrawHelperTest, TextHelperDrawsBoldAndRestoresTheFrame) {
  CGdiRecorder recorder;
  HDC target = recorder.CreateDC(800, 480);
  {
    CDoubleBufferDC frame(target, 800, 480);
    const HDC hdc = frame.GetSafeHdc();
    SetTextColor(hdc, RGB(1, 2, 3));
    {
      CDrawTextHelper text(&frame, 29, 0, 400, TA_RIGHT, RGB(255, 255, 255));
      EXPECT_EQ(static_cast<UINT>(TA_RIGHT), GetTextAlign(hdc));
      EXPECT_EQ(TRANSPARENT, GetBkMode(hdc));
      const RECT rc{535, 286, 617, 315};
      text.GetDC()->ExtTextOut(617, 286, ETO_CLIPPED, &rc, CString(L"03:25"), nullptr);
    }
    EXPECT_EQ(RGB(1, 2, 3), GetTextColor(hdc));
    EXPECT_EQ(static_cast<UINT>(TA_LEFT), GetTextAlign(hdc));
    EXPECT_EQ(OPAQUE, GetBkMode(hdc));
  }
  ASSERT_EQ(1u, recorder.Texts().size());
  EXPECT_EQ(700, recorder.Texts()[0].nWeight);
  EXPECT_EQ(CString(L"Arial"), recorder.Texts()[0].strFace);
  DeleteDC(target);
}

TEST(DrawHelperTest, BitmapHelperWithoutABitmapStaysInertAndFreesItsContext) {
  CTraceCapture capture;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap none;
  HDC hHelperDC = nullptr;
  {
    CDrawBitmapHelper helper(&dc, &none);
    hHelperDC = helper.GetSafeHdc();
    EXPECT_NE(nullptr, hHelperDC);
  }
  EXPECT_TRUE(capture.Contains(L"ASSERT failed"));
  EXPECT_FALSE(DeleteDC(hHelperDC)) << "the helper deleted its context";
}

}  // namespace
