// A browser for the DDE tests: registers a browser's DDE service, answers the "WWW_" verbs as a
// browser of the period does, writes every transaction it receives to a log file, one line each
// and in order, and follows links back to FERRET's protocol service when told to.
//
//   fake_browser SERVICE LOGFILE [--decline TOPIC]... [--refuse-connect TOPIC#N]...
//
// --decline answers the topic's requests with nothing (the browser is there but does not
// process the item); --refuse-connect refuses the N-th conversation on the topic (a failure).
// Topic "FAKE_Control" takes the executes "follow:ITEM" (ask "CACHEFERRET" to open ITEM, as a
// browser does for a followed link, and log its reply) and "quit" (leave as a closed browser
// does: the service unregisters). A poke of "WWW_Exit" quits too.
#include <windows.h>

#include <ddeml.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR kFollowTimer = 1;
constexpr UINT kQuitMessage = WM_APP + 2;
constexpr char kWindowTitle[] = "Fake browser window";

DWORD gInstance = 0;
HSZ gService = nullptr;
HWND gWindow = nullptr;
FILE* gLog = nullptr;
std::set<std::string> gDeclined;
std::map<std::string, int> gRefusedConnect;  // topic -> the connect number to refuse
std::map<std::string, int> gConnects;
std::vector<std::string> gPendingFollows;

std::string Text(HSZ handle) {
  char text[1024] = {};
  DdeQueryStringA(gInstance, handle, text, sizeof text, CP_WINANSI);
  return text;
}

std::string Bytes(HDDEDATA data) {
  if (!data) return {};
  std::string bytes(DdeGetData(data, nullptr, 0, 0), '\0');
  if (!bytes.empty())
    DdeGetData(data, reinterpret_cast<LPBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()), 0);
  return bytes;
}

// Zero bytes are written as "\0" so a line shows exactly what was sent.
std::string Shown(const std::string& bytes) {
  std::string shown;
  for (char c : bytes) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  return shown;
}

void Log(const std::string& line) {
  std::fprintf(gLog, "%s\n", line.c_str());
  std::fflush(gLog);
}

HDDEDATA Answer(const void* bytes, DWORD size, HSZ item) {
  return DdeCreateDataHandle(gInstance, static_cast<LPBYTE>(const_cast<void*>(bytes)), size, 0,
                             item, CF_TEXT, 0);
}

HDDEDATA AnswerText(const std::string& text, HSZ item) {
  return Answer(text.c_str(), static_cast<DWORD>(text.size() + 1), item);
}

HDDEDATA AnswerRequest(const std::string& topic, HSZ item) {
  if (gDeclined.count(topic)) return nullptr;
  if (topic == "WWW_Version") {
    const unsigned char version[4] = {3, 0, 2, 0};  // 2.3: major in the high word
    return Answer(version, 4, item);
  }
  if (topic == "WWW_Activate") {
    const unsigned char windowId[4] = {42, 0, 0, 0};
    return Answer(windowId, 4, item);
  }
  if (topic == "WWW_GetWindowInfo")
    return AnswerText(std::string("\"http://fake/\",\"") + kWindowTitle + "\"", item);
  if (topic == "WWW_QueryVersion") return AnswerText("1.0", item);
  return AnswerText("1", item);
}

void Follow(const std::string& item) {
  HSZ service = DdeCreateStringHandleA(gInstance, "CACHEFERRET", CP_WINANSI);
  HSZ topic = DdeCreateStringHandleA(gInstance, "WWW_OpenURL", CP_WINANSI);
  HCONV conversation = DdeConnect(gInstance, service, topic, nullptr);
  if (!conversation) {
    Log("followed|no connection");
  } else {
    HSZ itemHandle = DdeCreateStringHandleA(gInstance, item.c_str(), CP_WINANSI);
    HDDEDATA reply = DdeClientTransaction(nullptr, 0, conversation, itemHandle, CF_TEXT,
                                          XTYP_REQUEST, 10000, nullptr);
    const std::string answer = Shown(Bytes(reply));
    if (reply) DdeFreeDataHandle(reply);
    DdeFreeStringHandle(gInstance, itemHandle);
    DdeDisconnect(conversation);
    // Logged once the conversation is over, so a test that reads it finds this side idle.
    Log("followed|" + answer);
  }
  DdeFreeStringHandle(gInstance, service);
  DdeFreeStringHandle(gInstance, topic);
}

HDDEDATA CALLBACK Callback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, ULONG_PTR,
                           ULONG_PTR) {
  switch (type) {
    case XTYP_CONNECT: {
      if (DdeCmpStringHandles(hsz2, gService) != 0) return nullptr;
      const std::string topic = Text(hsz1);
      const int number = ++gConnects[topic];
      auto refused = gRefusedConnect.find(topic);
      if (refused != gRefusedConnect.end() && refused->second == number) {
        Log("refused|" + topic);
        return nullptr;
      }
      return reinterpret_cast<HDDEDATA>(TRUE);
    }
    case XTYP_REQUEST: {
      const std::string topic = Text(hsz1);
      Log("request|" + topic + "|" + Text(hsz2));
      return AnswerRequest(topic, hsz2);
    }
    case XTYP_POKE: {
      const std::string topic = Text(hsz1);
      Log("poke|" + topic + "|" + Text(hsz2) + "|" + Shown(Bytes(data)));
      if (topic == "WWW_Exit") PostMessageA(gWindow, kQuitMessage, 0, 0);
      return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    case XTYP_EXECUTE: {
      const std::string topic = Text(hsz1);
      const std::string command = Bytes(data);
      if (topic == "FAKE_Control") {
        if (command.rfind("follow:", 0) == 0) {
          gPendingFollows.push_back(command.substr(7));
          // Once the execute is answered and FERRET's side listens again.
          SetTimer(gWindow, kFollowTimer, 100, nullptr);
        } else if (command.rfind("quit", 0) == 0) {
          PostMessageA(gWindow, kQuitMessage, 0, 0);
        }
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
      }
      Log("execute|" + topic + "|" + Shown(command));
      return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
  }
  return nullptr;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kFollowTimer) {
    KillTimer(window, kFollowTimer);
    std::vector<std::string> follows;
    follows.swap(gPendingFollows);
    for (const std::string& item : follows) Follow(item);
    return 0;
  }
  if (message == kQuitMessage) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  for (int at = 3; at + 1 < argc; at += 2) {
    const std::string option = argv[at];
    const std::string value = argv[at + 1];
    if (option == "--decline") gDeclined.insert(value);
    if (option == "--refuse-connect") {
      const std::size_t hash = value.find('#');
      if (hash != std::string::npos)
        gRefusedConnect[value.substr(0, hash)] = std::atoi(value.c_str() + hash + 1);
    }
  }
  gLog = std::fopen(argv[2], "wb");
  if (!gLog) return 3;

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "FakeBrowserWindow";
  RegisterClassA(&windowClass);
  gWindow = CreateWindowA("FakeBrowserWindow", kWindowTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                          nullptr, nullptr, windowClass.hInstance, nullptr);
  if (DdeInitializeA(&gInstance, Callback, CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0) !=
      DMLERR_NO_ERROR)
    return 4;
  gService = DdeCreateStringHandleA(gInstance, argv[1], CP_WINANSI);
  if (!DdeNameService(gInstance, gService, nullptr, DNS_REGISTER)) return 5;
  Log("ready");

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  DdeNameService(gInstance, gService, nullptr, DNS_UNREGISTER);
  // The others read the service's name from its string handle when the notice reaches them:
  // keep it a moment, as a browser that goes on closing its windows does.
  const DWORD until = GetTickCount() + 500;
  while (GetTickCount() < until) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }
  DdeFreeStringHandle(gInstance, gService);
  DdeUninitialize(gInstance);
  DestroyWindow(gWindow);
  Log("gone");
  std::fclose(gLog);
  return 0;
}
