// The layout rectangles of the screen: constant globals, each built from a
// top-left point and a size, shared by painting, invalidation and the main
// window's touch areas. Arrays of digit cells have cell 0 rightmost unless
// noted.
#pragma once

#include "Platform/Core/AtlTypes.h"

// The window on the screen in each display mode.
extern const CRect g_rcScreen;        // full screen; also the full layout's client area
extern const CRect g_rcBarWindow;     // either bar, along the bottom of the screen
extern const CRect g_rcBarArea;       // either bar's client area
extern const CRect g_rcHiddenWindow;  // hidden, off the screen

// The drawing object's memory pictures of the backgrounds.
extern const CSize g_sizeFullCache;  // 48 rows taller than the screen; those rows are never shown
extern const CSize g_sizeBarCache;   // either bar

// Touch areas and the popup frame.
extern const CRect g_rcAutoReturnButton;
extern const CRect g_rcBarHideButton;
extern const CRect g_rcClimateArea;
extern const CRect g_rcPopupFrame;
extern const CRect g_rcNoticeButton;
extern const CRect g_rcQuestionYes;
extern const CRect g_rcQuestionNo;

// Full-screen audio pages.
extern const CRect g_rcAudioOffArea;    // the page centre
extern const CRect g_rcBigClock[6];     // hour digits, colon, minute digits, AM/PM (left to right)
extern const CRect g_rcSmallClock[6];   // the same, small (left to right)
extern const CRect g_rcSmallClockArea;
extern const CRect g_rcDiscSlots[6];    // left to right
extern const CRect g_rcSourceTitle;
extern const CRect g_rcSetupLabel;
extern const CRect g_rcBluetoothIcon;
extern const CRect g_rcPhoneIcon;
extern const CRect g_rcAuxLabel;
extern const CRect g_rcUsbLabel;
extern const CRect g_rcIpodLabel;
extern const CRect g_rcBsm;
extern const CRect g_rcStereo;
extern const CRect g_rcFrequency;
extern const CRect g_rcPreset;
extern const CRect g_rcPlayMode;
extern const CRect g_rcTrackText;
extern const CRect g_rcPlayTime;
extern const CRect g_rcMediaKindIcon;
extern const CRect g_rcMediaLine1;
extern const CRect g_rcMediaLine2;
extern const CRect g_rcFileCounter;
extern const CRect g_rcPanel;
extern const CRect g_rcMessageLine1;
extern const CRect g_rcMessageLine2;
extern const CRect g_rcPanelText;
extern const CRect g_rcVolumePopup;
extern const CRect g_rcVolumeText;

// Audio bar.
extern const CRect g_rcAudioBar;
extern const CRect g_rcBarSourcePlate;
extern const CRect g_rcBarText;
extern const CRect g_rcBarPreset;
extern const CRect g_rcBarBandUnit;
extern const CRect g_rcBarAmDigits[4];
extern const CRect g_rcBarFmDigits[5];  // cell 1 is the decimal point
extern const CRect g_rcBarTrackLabel;
extern const CRect g_rcBarTrackDigits[2];
extern const CRect g_rcBarTimeDigits[5];  // cell 2 is the colon
extern const CRect g_rcBarMediaText;
extern const CRect g_rcBarFileNumber;
extern const CRect g_rcBarVolumeLabel;
extern const CRect g_rcBarVolumeDigits[2];  // left to right
extern const CRect g_rcBarMaxLabel;
extern const CRect g_rcBarBluetoothIcon;
extern const CRect g_rcBarPhoneIcon;

// Climate overlays.
extern const CRect g_rcVoltDigits[4];         // left to right
extern const CRect g_rcFahrenheitMark;
extern const CRect g_rcOutsideTempDigits[3];  // left to right
extern const CRect g_rcSetTempArea;
extern const CRect g_rcSetTempDigits[4];
extern const CRect g_rcFanGauge;
extern const CRect g_rcAirflowIcon;
extern const CRect g_rcAutoAc;
extern const CRect g_rcBarFahrenheitMark;
extern const CRect g_rcBarOutsideTempDigits[3];  // left to right
extern const CRect g_rcBarSetTempArea;
extern const CRect g_rcBarSetTempDigits[4];
extern const CRect g_rcBarFanGauge;
extern const CRect g_rcBarAirflowIcon;
extern const CRect g_rcBarAutoAc;

// Setup pages, in the central panel of the full screen.
extern const CRect g_rcSetupPanel;
extern const CRect g_rcSetupMenuButtons[8];    // items 1-8
extern const CRect g_rcToneRows[3];            // BASS, MIDDLE, TREBLE
extern const CRect g_rcToneKnobs[3];           // the knob of value -10 on each row
extern const CRect g_rcToneValues[3];
extern const CRect g_rcPositionRows[2];        // FADER, BALANCE
extern const CRect g_rcPositionValues[2];
extern const CRect g_rcPositionGrid;
extern const CRect g_rcAvcOptions[2];          // ON, OFF
extern const CRect g_rcAvcDots[2];
extern const CRect g_rcClockRows[3];           // CLOCK SET, TIME FORMAT, RETURN
extern const CRect g_rcClockRowSources[3];     // their places in the highlight art
extern const CRect g_rcClockSetBoxes[2];       // hour, minute
extern const CRect g_rcClockSetBoxSources[2];
extern const CRect g_rcClockDigits[2];         // hour text, minute text
extern const CRect g_rcClockAmPm;
extern const CRect g_rcClockFormatBoxes[2];    // 12, 24
extern const CRect g_rcClockFormatBoxSources[2];
extern const CRect g_rcClockFormatDots[2];
extern const CRect g_rcTempUnitOptions[2];     // Celsius, Fahrenheit
extern const CRect g_rcTempUnitDots[2];
extern const CRect g_rcScrollOptions[2];       // ON, OFF
extern const CRect g_rcScrollDots[2];

// Bluetooth and phone pages, in the setup panel.
extern const CRect g_rcBtQuestionButtons[2];   // Bluetooth on, RETURN
extern const CRect g_rcBtMenuButtons[6];       // in focus order 0x10-0x60
extern const CRect g_rcBtListSlots[6];         // name slots 1-5, RETURN
extern const CRect g_rcBtListSlotSources[6];   // their places in the highlight art
extern const CRect g_rcBtListCaption;
extern const CRect g_rcBtPairingCode;
