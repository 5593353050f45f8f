#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CommonFiles/Async/Async.h"
#include "Platform/Core/Trace.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Encode(const Bytes& message) {
  CAsync codec(TRUE);
  codec.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
  int nLength = 0;
  const BYTE* pFrame = codec.GetTxFrame(&nLength);
  return Bytes(pFrame, pFrame + nLength);
}

// Feeds the bytes and collects the result code of each.
std::vector<int> Feed(CAsync& codec, const Bytes& wire) {
  std::vector<int> results;
  for (BYTE by : wire) results.push_back(codec.ProcessRxByte(by));
  return results;
}

Bytes Payload(const CAsync& codec) {
  int nLength = 0;
  const BYTE* pData = codec.GetRxPayload(&nLength);
  return Bytes(pData, pData + nLength);
}

struct FrameVector {
  Bytes message;
  Bytes wire;
};

void PrintTo(const FrameVector& v, std::ostream* pOut) {
  *pOut << "message";
  for (BYTE by : v.message) *pOut << ' ' << std::hex << static_cast<int>(by);
}

class AsyncVectorTest : public ::testing::TestWithParam<FrameVector> {};

TEST_P(AsyncVectorTest, EncodesToTheWireBytesAndDecodesBack) {
  const FrameVector& v = GetParam();
  EXPECT_EQ(Encode(v.message), v.wire);

  CAsync codec(TRUE);
  std::vector<int> results = Feed(codec, v.wire);
  ASSERT_EQ(results.back(), CAsync::RX_FRAME_OK);
  for (size_t i = 0; i + 1 < results.size(); ++i) EXPECT_EQ(results[i], CAsync::RX_MORE);
  EXPECT_EQ(Payload(codec), v.message);
}

// The message, stuffed, with a stuffed check sequence for some.
INSTANTIATE_TEST_SUITE_P(Vectors, AsyncVectorTest,
                         ::testing::Values(FrameVector{{0x00, 0x10}, {0x00, 0x10, 0xC6, 0x1F, 0x7E}},
                                           FrameVector{{0x03, 0x10}, {0x03, 0x10, 0xAE, 0x35, 0x7E}},
                                           FrameVector{{0x7D, 0x7E}, {0x7D, 0x5D, 0x7D, 0x5E, 0x02, 0xD5, 0x7E}},
                                           FrameVector{{0x19}, {0x19, 0x38, 0x7D, 0x5D, 0x7E}},
                                           FrameVector{{0x00, 0x52}, {0x00, 0x52, 0xD0, 0x7D, 0x5E, 0x7E}}));

TEST(AsyncTest, CheckSequenceIsCrc16X25) {
  const char* pszCheck = "123456789";
  EXPECT_EQ(CAsync::ComputeFcs(reinterpret_cast<const BYTE*>(pszCheck), 9), 0x906E);
}

TEST(AsyncTest, EmptyAndShortFramesAreNeverDelivered) {
  EXPECT_EQ(Encode({}), (Bytes{0x00, 0x00, 0x7E}));
  CAsync codec(TRUE);
  EXPECT_EQ(Feed(codec, {0x00, 0x00, 0x7E}).back(), CAsync::RX_FRAME_BAD);
  codec.ClearRx();
  // The first flag closes the frame in progress, the second is an empty frame.
  EXPECT_EQ(Feed(codec, Encode({0x00, 0x10})).back(), CAsync::RX_FRAME_OK);
  codec.ClearRx();
  EXPECT_EQ(Feed(codec, {0x7E, 0x7E}), (std::vector<int>{CAsync::RX_FRAME_BAD, CAsync::RX_FRAME_BAD}));
}

TEST(AsyncTest, FlippedBitFailsAndTheNextFrameStillDecodes) {
  CAsync codec(TRUE);
  Bytes damaged = Encode({0x00, 0x10});
  damaged[1] ^= 0x04;
  EXPECT_EQ(Feed(codec, damaged).back(), CAsync::RX_FRAME_BAD);
  codec.ClearRx();
  EXPECT_EQ(Feed(codec, Encode({0x03, 0x10})).back(), CAsync::RX_FRAME_OK);
  EXPECT_EQ(Payload(codec), (Bytes{0x03, 0x10}));
}

TEST(AsyncTest, EscapeBeforeAFlagDoesNotSpillIntoTheNextFrame) {
  CAsync codec(TRUE);
  EXPECT_EQ(Feed(codec, {0x12, 0x34, 0x7D, 0x7E}).back(), CAsync::RX_FRAME_BAD);
  codec.ClearRx();
  EXPECT_EQ(Feed(codec, Encode({0x00, 0x10})).back(), CAsync::RX_FRAME_OK);
  EXPECT_EQ(Payload(codec), (Bytes{0x00, 0x10}));
}

TEST(AsyncTest, LargestMessageFitsOneMoreIsNotEncoded) {
  Bytes wire = Encode(Bytes(4093, 0x00));
  ASSERT_EQ(wire.size(), 4096u);
  EXPECT_EQ(wire[4093], 0xA5);
  EXPECT_EQ(wire[4094], 0xB8);
  EXPECT_TRUE(Encode(Bytes(4094, 0x00)).empty());
  // Stuffed bytes count twice: 2046 escapes need 4092 + 3 bytes and fit, 2047 do not.
  EXPECT_EQ(Encode(Bytes(2046, 0x7E)).size(), 4095u);
  EXPECT_TRUE(Encode(Bytes(2047, 0x7E)).empty());

  CAsync codec(TRUE);
  EXPECT_EQ(Feed(codec, wire).back(), CAsync::RX_FRAME_OK);
  EXPECT_EQ(Payload(codec).size(), 4093u);
}

TEST(AsyncTest, OverflowReportsTracesAndStartsOver) {
  CTraceCapture capture;
  CAsync codec(TRUE);
  std::vector<int> results = Feed(codec, Bytes(4096, 0x55));
  EXPECT_EQ(results[4094], CAsync::RX_MORE);
  EXPECT_EQ(results[4095], CAsync::RX_OVERFLOW);
  EXPECT_TRUE(capture.Contains(L"ASYNC : Receive Buffer is full !\r\n"));
  int nLength = -1;
  codec.GetRxPayload(&nLength);
  EXPECT_EQ(nLength, 0);
  // The bytes after the overflow are a new frame that fails at the flag.
  EXPECT_EQ(Feed(codec, {0x55, 0x55, 0x55, 0x7E}).back(), CAsync::RX_FRAME_BAD);
  codec.ClearRx();
  EXPECT_EQ(Feed(codec, Encode({0x09, 0x10, 0x01})).back(), CAsync::RX_FRAME_OK);
}

TEST(AsyncTest, ClearTxEmptiesTheTransmitFrame) {
  CAsync codec(TRUE);
  const BYTE abyHello[] = {0x00, 0x10};
  codec.EncodeFrame(abyHello, 2);
  int nLength = 0;
  codec.GetTxFrame(&nLength);
  EXPECT_EQ(nLength, 5);
  codec.ClearTx();
  codec.GetTxFrame(&nLength);
  EXPECT_EQ(nLength, 0);
}

}  // namespace
