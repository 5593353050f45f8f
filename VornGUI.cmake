# The application: its classes in a library (the tests link it), and the
# program, whose entry file alone holds the application object.
add_library(VornGUIApp STATIC
  ConfigFile.cpp
  DecimalLine.cpp
  GuiCallQueue.cpp
  ProgramFiles.cpp
  VornGUI.cpp
  VornGUIDlg.cpp
  VornGUIDlg.AHUDataProc.cpp
  VornGUIDlg.AudioDataProc.cpp
  SysCtrlDlgV2.cpp
)
target_link_libraries(VornGUIApp PUBLIC Screens FWDownload Orvanel CommonFiles Platform::Window Platform::System)

add_executable(VornGUI VornGUIMain.cpp)
target_link_libraries(VornGUI PRIVATE VornGUIApp Platform::X11)
