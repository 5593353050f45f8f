// Resource ids of the application.
#pragma once

#define IDD_VORNGUI_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_SYSCTRL_DIALOG 290
