// The window messages this program and the other programs on the display
// send each other, as plain numbers agreed with them (none is registered):
// the navigation program's protocol, both ways, and the activation that a
// second start of this program posts to the first. NaviStub, the navigation
// program's stand-in, includes this header too, so that its requests follow
// the program's; the tests write their own numbers, so that a wrong one here
// still shows.
#pragma once

// Posted to the navigation program's manager window.
#define WM_NAVMGR_GUI_LAYOUT 1437u
#define WM_NAVMGR_GUI_HIDDEN 1438u
#define WM_NAVMGR_COMMAND 1440u
#define WM_NAVMGR_ILLUMINATION 1441u
#define WM_NAVMGR_SYSCTRL 1442u
// Posted by the navigation program to this program's window.
#define WM_NAVMGR_REQUEST 1439u
#define WM_GUI_QUIT 1775u
// The dwData of the WM_COPYDATA notice sent to the navigation program's
// main window.
#define NAVI_COPYDATA_ACTIVATE 1325u
// Requests of WM_NAVMGR_REQUEST (wParam). A show request names the layout in
// lParam; a display-updates request switches them on (1) or off (0).
#define NAVI_REQUEST_HIDE 10u
#define NAVI_REQUEST_SHOW 11u
#define NAVI_REQUEST_DISPLAY_UPDATES 12u
#define NAVI_SHOW_CLIMATE_BAR 0
#define NAVI_SHOW_FULL 1
#define NAVI_SHOW_AUDIO_BAR 2
// Commands of WM_NAVMGR_COMMAND (wParam), named by what derives them: a
// steering key pressed, the sound flags, a change of the audio source (with
// the auxiliary input involved or not). What the navigation program makes of
// them is its own.
#define NAVI_COMMAND_KEY_0 119
#define NAVI_COMMAND_KEY_1 118
#define NAVI_COMMAND_KEY_4 120
#define NAVI_COMMAND_KEY_5 121
#define NAVI_COMMAND_SOUND_FLAGS_CLEARED 125
#define NAVI_COMMAND_SOUND_FLAGS_SET 126
#define NAVI_COMMAND_SOURCE_CHANGED 139
#define NAVI_COMMAND_AUX_SOURCE_CHANGED 140

// Posted by a second start of this program to the first instance's window.
#define WM_VORN_ACTIVATE 0x3439u
