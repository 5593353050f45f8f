// Feeds arbitrary bytes through the frame decoder into the display database.
//
// The first byte chooses how the rest is read. With bit 0 clear the rest is
// wire bytes, decoded as the link decodes them. With bit 0 set it is a list
// of messages (a length byte, then that many message bytes, the id first),
// each encoded into a frame and decoded again, so that the decoders are
// reached without the fuzzer having to find check sequences. Bit 1 sends the
// expected identity first, opening the gate.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "CommonFiles/Async/Async.h"
#include "Platform/Core/Trace.h"
#include "Tests/Comm/RecordingSink.h"

namespace {

void ResetRecords() {
  g_dbAudioData = AudioData();
  g_dbAudioData.m_nDeckType = -1;
  g_dbClimateData = ClimateData();
  g_dbModuleInfo = ModuleInfo();
  g_dbSystemEventData = SystemEventData();
}

// Decodes wire bytes and hands every intact message to the database, as the
// link's receive pass does.
void Decode(CAsync& codec, COrvanelDisplayDB& db, const uint8_t* pData, size_t nSize) {
  for (size_t i = 0; i < nSize; ++i) {
    const int nResult = codec.ProcessRxByte(pData[i]);
    if (nResult == CAsync::RX_FRAME_OK) {
      int nLength = 0;
      const BYTE* pMessage = codec.GetRxPayload(&nLength);
      if (nLength >= 2) {
        // An exact-size copy, so that a read past the payload is seen.
        std::vector<BYTE> payload(pMessage + 2, pMessage + nLength);
        db.OnMessage(static_cast<WORD>(pMessage[0] | (pMessage[1] << 8)), payload.empty() ? nullptr : payload.data(),
                     static_cast<int>(payload.size()));
      }
      codec.ClearRx();
    } else if (nResult != CAsync::RX_MORE) {
      codec.ClearRx();
    }
  }
}

void Reframe(CAsync& codec, COrvanelDisplayDB& db, const uint8_t* pData, size_t nSize) {
  size_t nPos = 0;
  while (nPos < nSize) {
    size_t nLength = pData[nPos++];
    if (nLength > nSize - nPos) {
      nLength = nSize - nPos;
    }
    codec.EncodeFrame(pData + nPos, static_cast<SHORT>(nLength));
    int nFrameLength = 0;
    const BYTE* pFrame = codec.GetTxFrame(&nFrameLength);
    const std::vector<BYTE> frame(pFrame, pFrame + nFrameLength);
    codec.ClearTx();
    Decode(codec, db, frame.data(), frame.size());
    nPos += nLength;
  }
}

}  // namespace

// Unknown status codes write a trace line each; the fuzzer's output stays
// readable without them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetTraceSink([](const char*, int, const CString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize == 0) {
    return 0;
  }
  ResetRecords();
  CRecordingSink sink;
  // On the heap, so that a read past the database's own buffers is seen.
  const auto pDb = std::make_unique<COrvanelDisplayDB>();
  COrvanelDisplayDB& db = *pDb;
  db.SetSink(&sink);
  CAsync codec(TRUE);
  const uint8_t byMode = pData[0];
  if (byMode & 0x02) {
    const BYTE identity[] = {EXPECTED_MODULE_MAKER,         EXPECTED_MODULE_NUMBER, LOBYTE(EXPECTED_MODULE_VEHICLE),
                             HIBYTE(EXPECTED_MODULE_VEHICLE), EXPECTED_MODULE_LETTER, LOBYTE(EXPECTED_MODULE_VEHICLE_DETAIL),
                             HIBYTE(EXPECTED_MODULE_VEHICLE_DETAIL), 14};
    db.OnMessage(MSG_MODULE_IDENTITY, identity, sizeof(identity));
  }
  if (byMode & 0x01) {
    Reframe(codec, db, pData + 1, nSize - 1);
  } else {
    Decode(codec, db, pData + 1, nSize - 1);
  }
  // The record invariants hold whatever arrived.
  if (g_dbAudioData.m_nListCount < 0 || g_dbAudioData.m_nListCount > AudioData::kListItemCount ||
      (g_dbAudioData.m_nSource >= 0x70 && g_dbAudioData.m_nSource <= 0x75)) {
    __builtin_trap();
  }
  return 0;
}
