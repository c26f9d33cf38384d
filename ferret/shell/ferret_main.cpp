// FERRET's program entry: the application object runs from start-up to exit.
#include <windows.h>
#include <commctrl.h>

#include "main_app.h"
#include "win32_prompt.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  CWin32Prompt prompt;
  CScopedPrompt asking(prompt);
  CMainApp app;
  app.m_strCommandLine = commandLine ? commandLine : "";
  app.m_nCmdShow = showCommand;
  if (!app.InitInstance()) {
    app.DestroyMainFrame();
    return app.ExitInstance();
  }
  return app.Run();
}
