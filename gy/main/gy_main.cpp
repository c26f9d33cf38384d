// GY's program block: shows the splash window, creates the main window and runs the
// message loop; the splash closes half a second after the main window is first shown.
#include <windows.h>

#include "forms/dpi.h"
#include "forms/win_asker.h"
#include "main/main_form.h"
#include "settings/registry_values.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Before the first window: the system then draws no window of the program stretched.
  gy::forms::MakeProcessDpiAware();
  TfmSplash splash;
  splash.ShowNow();

  gy::forms::TWinAsker asker;
  TRegistryValues values;
  TValuesSettingsStore settings(values);
  TMainForm mainForm(asker, settings, &splash);
  asker.SetOwner(mainForm.Handle());
  mainForm.QuitOnDestroy = true;
  mainForm.OnFirstShow = [&splash] { splash.EnableTimer(); };
  mainForm.ShowMain();

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (mainForm.PreviewMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
