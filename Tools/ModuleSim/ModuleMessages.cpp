#include "Tools/ModuleSim/ModuleMessages.h"

#include <cmath>
#include <functional>
#include <map>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/TextMessageLayout.h"
#include "Comm/Orvanel/VehicleTables.h"
#include "Platform/Core/CString.h"
#include "Platform/Core/CodePage.h"
#include "Platform/Core/Utf8.h"

namespace {

using Builder = std::function<void(CScenarioFields&, std::vector<ByteVector>*)>;

constexpr int kMaxTextLength = 255;

BYTE Bcd(int n) { return static_cast<BYTE>(((n / 10) << 4) | (n % 10)); }

ByteVector Message(WORD wId, const ByteVector& payload) { return MessageBytes(wId, payload); }

int Bool(CScenarioFields& fields, const std::string& strKey, int nDefault = 0) {
  return fields.Int(strKey, nDefault, 0, 1);
}

// The smallest AM channel number whose frequency text is the given kHz.
int AmChannel(int nKHz) {
  for (int n = 0; n < 4096; ++n) {
    if (531 + (n * 9) / 8 >= nKHz) return n;
  }
  return 4095;
}

// The raw outside temperature that the head unit shows as the given value.
int RawOutsideTemp(int nDegrees, int nUnit) {
  if (nUnit == 2) return nDegrees + 41;
  for (int nRaw = 2; nRaw <= 181; ++nRaw) {
    if (OutsideTempFromRaw(static_cast<BYTE>(nRaw)) >= nDegrees) return nRaw;
  }
  return 181;
}

void PlayState(WORD wId, CScenarioFields& f, std::vector<ByteVector>* pOut, int nDefaultState) {
  int nMinutes = 0;
  int nSeconds = 0;
  f.Pair("time", "00:00", 99, &nMinutes, &nSeconds);
  const int nNumber = f.Int(wId == MSG_DISC_PLAY ? "track" : "file", 1, 0, 255);
  const int nMode = f.Int("mode", 0, 0, 255);
  const int nState = wId == MSG_DISC_PLAY ? 0 : f.Int("state", nDefaultState, 0, 255);
  pOut->push_back(Message(wId, {0, Bcd(nMinutes), Bcd(nSeconds), 0, static_cast<BYTE>(nMode),
                                static_cast<BYTE>(nState), 0, static_cast<BYTE>(nNumber)}));
}

ByteVector TextOf(CScenarioFields& f, const std::string& strKey, bool bAnsi) {
  const std::string strText = f.Text(strKey, "");
  return bAnsi ? AnsiBytes(strText) : Utf16Bytes(strText);
}

void AppendText(ByteVector& text, BYTE byType, const ByteVector& bytes) {
  text.push_back(byType);
  text.push_back(static_cast<BYTE>(bytes.size()));
  text.insert(text.end(), bytes.begin(), bytes.end());
}

// Sends a finished text; a text over 255 bytes cannot be announced.
void SendText(CScenarioFields& f, const ByteVector& text, std::vector<ByteVector>* pOut) {
  if (text.size() > kMaxTextLength) {
    f.Fail("the text has " + std::to_string(text.size()) + " bytes; a text holds at most 255");
    return;
  }
  for (const ByteVector& frame : TextFrames(text)) {
    pOut->push_back(Message(MSG_TEXT_INFO, frame));
  }
}

const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = {
      {"identity",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nMaker = f.Int("maker", EXPECTED_MODULE_MAKER, 0, 255);
         const int nNumber = f.Int("number", EXPECTED_MODULE_NUMBER, 0, 255);
         const int nVehicle = f.Int("vehicle", EXPECTED_MODULE_VEHICLE, 0, 0xFFFF);
         const std::string strLetter = f.Text("letter", std::string(1, static_cast<char>(EXPECTED_MODULE_LETTER)));
         const int nDetail = f.Int("detail", EXPECTED_MODULE_VEHICLE_DETAIL, 0, 0xFFFF);
         const int nVersion = static_cast<int>(std::lround(f.Number("version", 1.4, 0.0, 25.5) * 10));
         pOut->push_back(Message(MSG_MODULE_IDENTITY,
                                 {static_cast<BYTE>(nMaker), static_cast<BYTE>(nNumber), LOBYTE(nVehicle),
                                  HIBYTE(nVehicle), static_cast<BYTE>(strLetter.empty() ? 0 : strLetter[0]),
                                  LOBYTE(nDetail), HIBYTE(nDetail), static_cast<BYTE>(nVersion)}));
       }},
      {"status",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nTenths = static_cast<int>(std::lround(f.Number("volts", 12.5, 0.0, 25.5) * 10));
         const int nCode = f.Int("code", 0, 0, 255);
         const int nLamps = Bool(f, "lamps");
         const int nDimmer = f.Int("dimmer", 0, 0, 0xFFFF);
         pOut->push_back(Message(MSG_MODULE_STATUS, {static_cast<BYTE>(nTenths), 0, static_cast<BYTE>(nCode), 0, 0,
                                                     static_cast<BYTE>(nLamps), LOBYTE(nDimmer), HIBYTE(nDimmer)}));
       }},
      {"key",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nCode = f.Int("code", 0, 0, 255);
         const int nAction = f.Int("action", 2, 0, 255);
         pOut->push_back(Message(MSG_SYSTEM_EVENT, {0, static_cast<BYTE>(nCode), static_cast<BYTE>(nAction)}));
       }},
      {"mode",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         static const BYTE kOverlays[] = {0x00, 0x10, 0x40, 0x60};
         const int nSource = f.Int("source", 0, 0, 255);
         const int nOverlay = f.Choice("overlay", {"none", "volume", "mute", "micmute"}, 0);
         const int nStatus = f.Int("status", 0, 0, 255);
         const int nAux = Bool(f, "aux");
         const int nItem = f.Int("item", 1, 0, 15);
         const int nFocus = f.Int("focus", 0, 0, 0xF0);
         const int nSelection = f.Int("selection", 0, 0, 15);
         pOut->push_back(Message(MSG_AUDIO_MODE,
                                 {static_cast<BYTE>(nSource), 0, kOverlays[nOverlay], static_cast<BYTE>(nStatus), 0,
                                  static_cast<BYTE>(nAux << 6), static_cast<BYTE>((nFocus & 0xF0) | nItem),
                                  static_cast<BYTE>(nSelection)}));
       }},
      {"slots",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nCurrent = f.Int("current", 1, 0, 255);
         // loaded=1,3,5: the slots holding a disc.
         const std::string strLoaded = f.Text("loaded", "");
         BYTE abySlots[2] = {0, 0};
         size_t nPos = 0;
         while (nPos < strLoaded.size()) {
           const size_t nComma = strLoaded.find(',', nPos);
           const std::string strSlot = strLoaded.substr(nPos, nComma == std::string::npos ? nComma : nComma - nPos);
           const int nSlot = strSlot.size() == 1 ? strSlot[0] - '0' : 0;
           if (nSlot < 1 || nSlot > 6) {
             f.Fail("loaded must list slots 1 to 6: \"" + strLoaded + "\"");
             break;
           }
           abySlots[(nSlot - 1) / 4] |= static_cast<BYTE>(1 << (2 * ((nSlot - 1) % 4)));
           nPos = nComma == std::string::npos ? strLoaded.size() : nComma + 1;
         }
         pOut->push_back(Message(MSG_DISC_SLOTS, {static_cast<BYTE>(nCurrent), 0, abySlots[0], abySlots[1]}));
       }},
      {"sound",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nVolume = f.Int("volume", 10, 0, 63);
         const int nBalance = f.Int("balance", 0, -10, 10);
         const int nFader = f.Int("fader", 0, -10, 10);
         const int nBass = f.Int("bass", 0, -10, 10);
         const int nMiddle = f.Int("middle", 0, -10, 10);
         const int nTreble = f.Int("treble", 0, -10, 10);
         const int nAvc = Bool(f, "avc");
         const int nFlags = f.Int("flags", 0, 0, 0xF0);
         const int nScroll = Bool(f, "scroll");
         pOut->push_back(Message(MSG_SOUND_SETTINGS,
                                 {static_cast<BYTE>(nVolume * 4), static_cast<BYTE>(nBalance + 10),
                                  static_cast<BYTE>(10 - nFader), static_cast<BYTE>(nBass + 10),
                                  static_cast<BYTE>(nMiddle + 10), static_cast<BYTE>(nTreble + 10),
                                  static_cast<BYTE>((nFlags & 0xF0) | nAvc), static_cast<BYTE>(nScroll)}));
       }},
      {"clock",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         int nHour = 12;
         int nMinute = 0;
         f.Pair("time", "12:00", 63, &nHour, &nMinute);
         if (nHour > 31) f.Fail("the hour must be from 0 to 31");
         const int n24h = Bool(f, "24h", 1);
         const int nEdit = f.Int("edit", 0, 0, 2);
         pOut->push_back(Message(MSG_CLOCK, {static_cast<BYTE>((n24h << 7) | ((nHour & 0x1F) << 2) | (nMinute >> 4)),
                                             static_cast<BYTE>(((nMinute & 0x0F) << 4) | nEdit)}));
       }},
      {"disc", [](CScenarioFields& f, std::vector<ByteVector>* pOut) { PlayState(MSG_DISC_PLAY, f, pOut, 0); }},
      {"usb", [](CScenarioFields& f, std::vector<ByteVector>* pOut) { PlayState(MSG_USB_PLAY, f, pOut, 1); }},
      {"ipod", [](CScenarioFields& f, std::vector<ByteVector>* pOut) { PlayState(MSG_IPOD_PLAY, f, pOut, 8); }},
      {"tuner",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nBand = f.Choice("band", {"", "am", "fm1", "fm2"}, 2);
         const int nPreset = f.Int("preset", 0, 0, 15);
         const int nScan = Bool(f, "scan");
         const int nStereo = f.Int("stereo", 1, 0, 255);
         BYTE byP1 = 0;
         BYTE byP2 = 0;
         if (nBand == 1) {
           const int nChannel = AmChannel(f.Int("freq", 531, 531, 5137));
           byP1 = static_cast<BYTE>(nChannel >> 4);
           byP2 = static_cast<BYTE>((nChannel & 0x0F) << 4);
         } else {
           byP1 = static_cast<BYTE>(std::lround(f.Number("freq", 87.5, 87.5, 113.0) * 10) - 875);
         }
         byP2 = static_cast<BYTE>(byP2 | (nScan << 3));
         pOut->push_back(Message(MSG_TUNER, {static_cast<BYTE>((nPreset << 4) | nBand), byP1, byP2,
                                             static_cast<BYTE>(nStereo)}));
       }},
      {"phone",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nState = f.Int("state", 0, 0, 255);
         const int nBt = Bool(f, "bt", 1);
         pOut->push_back(Message(MSG_PHONE_STATE, {0, static_cast<BYTE>(nBt), static_cast<BYTE>(nState)}));
       }},
      {"text",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nSubId = f.Int("id", 0x9001, 0, 0xFFFF);
         const bool bAnsi = f.Choice("enc", {"utf16", "ansi"}, 0) == 1;
         ByteVector text = {LOBYTE(nSubId), HIBYTE(nSubId), 0, 0};
         if (TextHasValue(static_cast<WORD>(nSubId))) {
           const int nValue = f.Int("value", 0, 0, 0xFFFF);
           text.push_back(HIBYTE(nValue));
           text.push_back(LOBYTE(nValue));
         }
         AppendText(text, bAnsi ? 0x00 : 0x11, TextOf(f, "line1", bAnsi));
         AppendText(text, bAnsi ? 0x40 : 0x51, TextOf(f, "line2", bAnsi));
         SendText(f, text, pOut);
       }},
      {"name",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const bool bAnsi = f.Choice("enc", {"utf16", "ansi"}, 0) == 1;
         ByteVector text = {LOBYTE(TEXT_NAME), HIBYTE(TEXT_NAME)};
         AppendText(text, bAnsi ? 0x00 : 0x11, TextOf(f, "text", bAnsi));
         SendText(f, text, pOut);
       }},
      {"list",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         // The names are the plain words of the line: list "Phone A" "Car kit".
         const int nWidth = f.Int("width", 16, 2, 255);
         ByteVector text = {LOBYTE(TEXT_LIST), HIBYTE(TEXT_LIST), static_cast<BYTE>(f.Words().size()), TEXT_LIST_TYPE,
                            static_cast<BYTE>(nWidth)};
         for (const std::string& strName : f.Words()) {
           ByteVector entry = Utf16Bytes(strName);
           entry.resize(static_cast<size_t>(nWidth), 0);
           text.insert(text.end(), entry.begin(), entry.end());
         }
         SendText(f, text, pOut);
       }},
      {"settemp",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         // c=21.5 or c=low|high; f=70 or f=low|high.
         auto code = [&](const std::string& strKey, double dDefault, double dLowest, double dStep, int nHigh) {
           const std::string strValue = f.Text(strKey, "");
           if (strValue == "low") return 0;
           if (strValue == "high") return nHigh;
           const double dDegrees = strValue.empty() ? dDefault : f.Number(strKey, dDefault, dLowest, dLowest + (nHigh - 1) * dStep);
           return static_cast<int>(std::lround((dDegrees - dLowest) / dStep)) + 1;
         };
         const int nCelsius = code("c", 22.0, 17.5, 0.5, 30);
         const int nFahrenheit = code("f", 72.0, 63.0, 1.0, 28);
         pOut->push_back(Message(MSG_SET_TEMP, {0, static_cast<BYTE>(nCelsius), 0, static_cast<BYTE>(nFahrenheit)}));
       }},
      {"climate",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nAirflow = f.Int("airflow", 1, 0, 255);
         const int nAuto = Bool(f, "auto");
         const int nAc = f.Int("ac", 0, 0, 15);
         const int nDisplay = f.Int("display", 4, 0, 15);
         // fan=0..8, or fan=none for a status that carries no fan level.
         const int nFan = f.Text("fan", "") == "none" ? -1 : f.Int("fan", 0, 0, 8);
         pOut->push_back(Message(MSG_CLIMATE_STATUS, {static_cast<BYTE>(nAirflow), static_cast<BYTE>(nAuto),
                                                      static_cast<BYTE>(nAc), static_cast<BYTE>(nDisplay), 0, 0, 0,
                                                      static_cast<BYTE>(nFan + 1)}));
       }},
      {"outside",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         const int nUnit = f.Choice("unit", {"", "c", "f"}, 1);
         const int nDegrees = f.Int("temp", 20, nUnit == 2 ? -41 : -38, nUnit == 2 ? 214 : 60);
         const std::string strRaw = f.Text("raw", "");
         const int nRaw = strRaw.empty() ? RawOutsideTemp(nDegrees, nUnit) : f.Int("raw", 0, 0, 255);
         pOut->push_back(Message(MSG_OUTSIDE_TEMP, {0, static_cast<BYTE>(nRaw), 0, 0, 0, 0, static_cast<BYTE>(nUnit)}));
       }},
      {"modclock",
       [](CScenarioFields& f, std::vector<ByteVector>* pOut) {
         int nHour = 0;
         int nMinute = 0;
         f.Pair("time", "00:00", 99, &nHour, &nMinute);
         pOut->push_back(Message(MSG_CLIMATE_CLOCK, {Bcd(nHour), Bcd(nMinute)}));
       }},
  };
  return builders;
}

}  // namespace

bool BuildModuleMessages(const std::string& strName, CScenarioFields& fields, std::vector<ByteVector>* pMessages,
                         bool* pbKnown, std::string* pstrError) {
  const auto it = Builders().find(strName);
  *pbKnown = it != Builders().end();
  if (!*pbKnown) {
    *pstrError = "unknown message " + strName;
    return false;
  }
  std::vector<ByteVector> messages;
  it->second(fields, &messages);
  if (!fields.Ok(pstrError)) return false;
  *pMessages = std::move(messages);
  return true;
}

ByteVector ExpectedIdentityPayload() {
  return {EXPECTED_MODULE_MAKER,          EXPECTED_MODULE_NUMBER,          LOBYTE(EXPECTED_MODULE_VEHICLE),
          HIBYTE(EXPECTED_MODULE_VEHICLE), EXPECTED_MODULE_LETTER,         LOBYTE(EXPECTED_MODULE_VEHICLE_DETAIL),
          HIBYTE(EXPECTED_MODULE_VEHICLE_DETAIL), 14};
}

std::vector<ByteVector> TextFrames(const ByteVector& text) {
  std::vector<ByteVector> frames;
  const size_t nFrameBytes = TEXT_FRAME_BYTES;
  ByteVector frame = {TEXT_FIRST_FRAME, static_cast<BYTE>(text.size())};
  size_t nPos = 0;
  while (frame.size() < nFrameBytes) frame.push_back(nPos < text.size() ? text[nPos++] : 0);
  frames.push_back(frame);
  for (int nFrame = 0; nPos < text.size(); ++nFrame) {
    frame = {static_cast<BYTE>(TEXT_NEXT_FRAME | (nFrame & 0x0F))};
    while (frame.size() < nFrameBytes) frame.push_back(nPos < text.size() ? text[nPos++] : 0);
    frames.push_back(frame);
  }
  return frames;
}

ByteVector Utf16Bytes(const std::string& strUtf8) {
  const CString str = Utf8ToWide(strUtf8);
  ByteVector bytes;
  for (int i = 0; i < str.GetLength(); ++i) {
    unsigned uChar = static_cast<unsigned>(str[i]);
    auto put = [&](unsigned uUnit) {
      bytes.push_back(static_cast<BYTE>(uUnit & 0xFF));
      bytes.push_back(static_cast<BYTE>(uUnit >> 8));
    };
    if (uChar >= 0x10000) {
      uChar -= 0x10000;
      put(0xD800 + (uChar >> 10));
      put(0xDC00 + (uChar & 0x3FF));
    } else {
      put(uChar);
    }
  }
  return bytes;
}

ByteVector AnsiBytes(const std::string& strUtf8) {
  const CString str = Utf8ToWide(strUtf8);
  if (str.IsEmpty()) return {};
  const int nBytes = WideCharToMultiByte(CP_ACP, 0, str, str.GetLength(), nullptr, 0, nullptr, nullptr);
  if (nBytes <= 0) return {};
  std::string bytes(static_cast<size_t>(nBytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, str, str.GetLength(), &bytes[0], nBytes, nullptr, nullptr);
  return ByteVector(bytes.begin(), bytes.end());
}
