#include "Screens/LayoutRects.h"

namespace {
CRect At(int x, int y, int cx, int cy) { return CRect(CPoint(x, y), CSize(cx, cy)); }
}  // namespace

const CRect g_rcScreen = At(0, 0, 800, 480);
const CRect g_rcBarWindow = At(0, 432, 800, 48);
const CRect g_rcBarArea = At(0, 0, 800, 48);
const CRect g_rcHiddenWindow = At(800, 480, 10, 10);
const CSize g_sizeFullCache(800, 528);
const CSize g_sizeBarCache(800, 48);

const CRect g_rcAutoReturnButton = At(69, 0, 110, 55);
const CRect g_rcBarHideButton = At(0, 0, 65, 48);
const CRect g_rcClimateArea = At(0, 400, 800, 80);
const CRect g_rcPopupFrame = At(78, 91, 644, 315);
const CRect g_rcNoticeButton = At(340, 219, 241, 51);
const CRect g_rcQuestionYes = At(172, 306, 244, 59);
const CRect g_rcQuestionNo = At(405, 306, 244, 59);

const CRect g_rcAudioOffArea = At(74, 126, 653, 263);
const CRect g_rcBigClock[6] = {At(277, 206, 53, 73), At(330, 206, 53, 73), At(383, 206, 32, 73),
                               At(415, 206, 53, 73), At(468, 206, 53, 73), At(365, 298, 70, 40)};
const CRect g_rcSmallClock[6] = {At(58, 85, 19, 27),  At(77, 85, 19, 27),  At(96, 85, 13, 27),
                                 At(109, 85, 19, 27), At(128, 85, 19, 27), At(154, 88, 36, 22)};
const CRect g_rcSmallClockArea = At(58, 85, 132, 27);
const CRect g_rcDiscSlots[6] = {At(319, 35, 27, 27), At(346, 35, 27, 27), At(373, 35, 27, 27),
                                At(400, 35, 27, 27), At(427, 35, 27, 27), At(454, 35, 27, 27)};
const CRect g_rcSourceTitle = At(282, 130, 263, 44);
const CRect g_rcSetupLabel = At(301, 344, 198, 17);
const CRect g_rcBluetoothIcon = At(407, 417, 29, 25);
const CRect g_rcPhoneIcon = At(363, 417, 29, 25);
const CRect g_rcAuxLabel = At(329, 100, 41, 19);
const CRect g_rcUsbLabel = At(379, 100, 41, 19);
const CRect g_rcIpodLabel = At(429, 100, 41, 19);
const CRect g_rcBsm = At(125, 189, 130, 34);
const CRect g_rcStereo = At(547, 189, 130, 34);
const CRect g_rcFrequency = At(258, 263, 284, 40);
const CRect g_rcPreset = At(549, 272, 67, 29);
const CRect g_rcPlayMode = At(547, 189, 130, 34);
const CRect g_rcTrackText = At(208, 286, 316, 29);
const CRect g_rcPlayTime = At(535, 286, 82, 29);
const CRect g_rcMediaKindIcon = At(179, 253, 25, 24);
const CRect g_rcMediaLine1 = At(208, 256, 269, 22);
const CRect g_rcMediaLine2 = At(208, 286, 313, 29);
const CRect g_rcFileCounter = At(489, 259, 128, 16);
const CRect g_rcPanel = At(121, 177, 559, 159);
const CRect g_rcMessageLine1 = At(176, 224, 449, 30);
const CRect g_rcMessageLine2 = At(176, 264, 449, 30);
const CRect g_rcPanelText = At(179, 244, 449, 30);
const CRect g_rcVolumePopup = At(264, 203, 272, 114);
const CRect g_rcVolumeText = At(387, 241, 105, 45);

const CRect g_rcAudioBar = At(0, 0, 800, 48);
const CRect g_rcBarSourcePlate = At(67, 9, 81, 28);
const CRect g_rcBarText = At(167, 14, 543, 20);
const CRect g_rcBarPreset = At(356, 17, 38, 15);
const CRect g_rcBarBandUnit = At(486, 17, 38, 15);
const CRect g_rcBarAmDigits[4] = {At(458, 14, 12, 19), At(446, 14, 12, 19), At(434, 14, 12, 19),
                                  At(422, 14, 12, 19)};
const CRect g_rcBarFmDigits[5] = {At(464, 14, 12, 19), At(458, 14, 7, 19), At(446, 14, 12, 19),
                                  At(434, 14, 12, 19), At(422, 14, 12, 19)};
const CRect g_rcBarTrackLabel = At(167, 14, 71, 19);
const CRect g_rcBarTrackDigits[2] = {At(256, 14, 12, 19), At(244, 14, 12, 19)};
const CRect g_rcBarTimeDigits[5] = {At(702, 18, 9, 12), At(693, 18, 9, 12), At(688, 18, 5, 12),
                                    At(679, 18, 9, 12), At(670, 18, 9, 12)};
const CRect g_rcBarMediaText = At(167, 14, 452, 19);
const CRect g_rcBarFileNumber = At(624, 17, 73, 14);
const CRect g_rcBarVolumeLabel = At(167, 14, 83, 19);
const CRect g_rcBarVolumeDigits[2] = {At(256, 14, 12, 19), At(268, 14, 12, 19)};
const CRect g_rcBarMaxLabel = At(256, 14, 42, 19);
const CRect g_rcBarBluetoothIcon = At(738, 13, 25, 23);
const CRect g_rcBarPhoneIcon = At(764, 13, 25, 23);

const CRect g_rcVoltDigits[4] = {At(660, 74, 15, 22), At(675, 74, 15, 22), At(690, 74, 8, 22), At(698, 74, 15, 22)};
const CRect g_rcFahrenheitMark = At(718, 102, 17, 22);
const CRect g_rcOutsideTempDigits[3] = {At(668, 102, 15, 22), At(683, 102, 15, 22), At(698, 102, 15, 22)};
const CRect g_rcSetTempArea = At(37, 415, 97, 50);
const CRect g_rcSetTempDigits[4] = {At(91, 436, 18, 25), At(82, 436, 9, 25), At(64, 436, 18, 25),
                                    At(46, 436, 18, 25)};
const CRect g_rcFanGauge = At(511, 389, 161, 90);
const CRect g_rcAirflowIcon = At(650, 398, 108, 71);
const CRect g_rcAutoAc = At(148, 413, 72, 50);
const CRect g_rcBarFahrenheitMark = At(755, 12, 17, 14);
const CRect g_rcBarOutsideTempDigits[3] = {At(709, 12, 14, 20), At(723, 12, 14, 20), At(737, 12, 14, 20)};
const CRect g_rcBarSetTempArea = At(82, 0, 116, 48);
const CRect g_rcBarSetTempDigits[4] = {At(160, 12, 14, 20), At(155, 12, 5, 20), At(141, 12, 14, 20),
                                       At(127, 12, 14, 20)};
const CRect g_rcBarFanGauge = At(492, 6, 103, 34);
const CRect g_rcBarAirflowIcon = At(233, 0, 70, 48);
const CRect g_rcBarAutoAc = At(343, 5, 110, 36);

const CRect g_rcSetupPanel = At(121, 177, 559, 159);
const CRect g_rcSetupMenuButtons[8] = {At(153, 222, 116, 35), At(279, 222, 116, 35), At(405, 222, 116, 35),
                                       At(531, 222, 116, 35), At(153, 263, 116, 35), At(279, 263, 116, 35),
                                       At(405, 263, 116, 35), At(531, 263, 116, 35)};
const CRect g_rcToneRows[3] = {At(162, 220, 478, 26), At(162, 247, 478, 26), At(162, 274, 478, 26)};
const CRect g_rcToneKnobs[3] = {At(344, 223, 9, 18), At(344, 250, 9, 18), At(344, 277, 9, 18)};
const CRect g_rcToneValues[3] = {At(279, 224, 35, 19), At(279, 250, 35, 19), At(279, 277, 35, 19)};
const CRect g_rcPositionRows[2] = {At(181, 222, 189, 35), At(181, 263, 189, 35)};
const CRect g_rcPositionValues[2] = {At(310, 232, 36, 17), At(310, 272, 36, 17)};
const CRect g_rcPositionGrid = At(445, 215, 173, 93);
const CRect g_rcAvcOptions[2] = {At(268, 242, 125, 35), At(408, 242, 125, 35)};
const CRect g_rcAvcDots[2] = {At(280, 253, 13, 12), At(420, 253, 13, 12)};
const CRect g_rcClockRows[3] = {At(195, 223, 124, 33), At(195, 264, 124, 33), At(475, 263, 96, 33)};
const CRect g_rcClockRowSources[3] = {At(74, 46, 124, 33), At(74, 87, 124, 33), At(354, 86, 96, 33)};
const CRect g_rcClockSetBoxes[2] = {At(329, 223, 65, 33), At(399, 223, 65, 33)};
const CRect g_rcClockSetBoxSources[2] = {At(208, 46, 65, 33), At(278, 46, 65, 33)};
const CRect g_rcClockDigits[2] = {At(348, 229, 26, 18), At(418, 229, 26, 18)};
const CRect g_rcClockAmPm = At(475, 231, 33, 18);
const CRect g_rcClockFormatBoxes[2] = {At(329, 263, 65, 33), At(399, 263, 65, 33)};
const CRect g_rcClockFormatBoxSources[2] = {At(208, 86, 65, 33), At(278, 86, 65, 33)};
const CRect g_rcClockFormatDots[2] = {At(340, 273, 13, 12), At(409, 273, 13, 12)};
const CRect g_rcTempUnitOptions[2] = {At(268, 242, 125, 35), At(408, 242, 125, 35)};
const CRect g_rcTempUnitDots[2] = {At(280, 253, 13, 12), At(420, 253, 13, 12)};
const CRect g_rcScrollOptions[2] = {At(268, 242, 125, 35), At(408, 242, 125, 35)};
const CRect g_rcScrollDots[2] = {At(280, 253, 13, 12), At(420, 253, 13, 12)};

const CRect g_rcBtQuestionButtons[2] = {At(268, 262, 125, 35), At(408, 262, 125, 35)};
const CRect g_rcBtMenuButtons[6] = {At(197, 218, 128, 38), At(337, 218, 128, 38), At(477, 218, 128, 38),
                                    At(477, 263, 128, 38), At(337, 263, 128, 38), At(197, 263, 128, 38)};
const CRect g_rcBtListSlots[6] = {At(230, 221, 176, 27), At(230, 249, 176, 27), At(230, 277, 176, 27),
                                  At(440, 221, 176, 27), At(440, 249, 176, 27), At(537, 306, 79, 28)};
const CRect g_rcBtListSlotSources[6] = {At(109, 43, 176, 27), At(109, 71, 176, 27), At(109, 99, 176, 27),
                                        At(319, 43, 176, 27), At(319, 71, 176, 27), At(416, 129, 79, 28)};
const CRect g_rcBtListCaption = At(344, 182, 110, 26);
const CRect g_rcBtPairingCode = At(478, 272, 64, 21);
