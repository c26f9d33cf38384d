// FERRET's program entry: the application object runs from start-up to exit.
#include <windows.h>

#include "framework/dpi.h"
#include "shell/main_app.h"
#include "shell/win32_prompt.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
  MakeProcessDpiAware();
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
