// The options sheet "Settings" under Wine: OK writes every page, Cancel nothing; the pages'
// controls, the "Defaults" button, the Grab Pages log-in list and the help contexts.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dpapi_password_protector.h"
#include "base/settings_store.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "framework/tests/scripted_modal_runner.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "shell/options_sheet.h"
#include "testsupport/program_under_test.h"
#include "testsupport/window_picture.h"

namespace {

// Records the help asked for, and the page the help's context map opens for it: the pages of
// the source tree stand for those shipped beside the program.
class TestApp : public CWinApp {
 public:
  // Setting the help path here means every context the sheet asks for is mapped against the docs
  // folder of the source tree.
  TestApp() { m_strHelpFilePath = testsupport::WindowsPath(PROJECT_SOURCE_DIR "/docs/ferret.HLP"); }
  // Every (data, command) pair handed to ShowHelp, in call order.
  std::vector<std::pair<DWORD, UINT>> help;
  // Page names the base class chose to open, in call order.
  std::vector<std::string> pages;
  // Records the request first and then lets CWinApp::ShowHelp do its normal work, so the test sees
  // both the context asked for and the page it resolves to.
  void ShowHelp(DWORD data, UINT command) override {
    help.emplace_back(data, command);
    CWinApp::ShowHelp(data, command);
  }

 protected:
  // Opens nothing, so no help viewer starts during the test; only the page name is kept.
  void OpenHelpPage(const std::string& page, DWORD, UINT) override { pages.push_back(page); }
};

// Each test gets its own scratch FERRET.INI and DPAPI protector. The scripted runner works each
// modal window in the order scripts were queued, and the scripted prompt answers the file and
// message questions.
class OptionsSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    // Points Settings() at the scratch profile before anything reads or writes it, so each test
    // starts from the file it writes itself (empty if it writes none).
    Settings().SetFile(scratch.Path("FERRET.INI"));
    // With a protector registered, passwords are stored protected; the Grab Pages test checks this
    // through the "dpapi:" prefix.
    Settings().SetPasswordProtector(&protector);
  }
  // Runs before the member protector is destroyed, so Settings() is not left holding a pointer to
  // it.
  void TearDown() override { Settings().SetPasswordProtector(nullptr); }

  // The raw file text, for exact comparisons and for searching the stored bytes.
  std::string Profile() const { return ScratchDirectory::Read(scratch.Path("FERRET.INI")); }
  void WriteProfile(const std::string& text) { scratch.Write("FERRET.INI", text); }
  // An absent key and an empty value both come back as "", because value starts empty; the first
  // test starts from "missing" instead to tell the two apart.
  std::string Value(const char* section, const char* key) {
    std::string value;
    Settings().GetString(section, key, value);
    return value;
  }
  // Runs the sheet with `script` working its window; returns the sheet's result.
  INT_PTR RunSheet(std::function<void(HWND)> script) {
    // Queued before the sheet is built, so the script is waiting when the sheet's modal loop
    // starts.
    runner.Queue(std::move(script));
    // The scratch directory is given as the program's folder; the default journal file is expected
    // there.
    CMyPropertySheet sheet(scratch.Directory());
    return sheet.Run(nullptr);
  }

  // Selecting a page first makes the property sheet create that page's window; pages never
  // selected have no window to return.
  static HWND Page(HWND sheet, int index) {
    SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  }
  // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent by hand, the way a user's pick
  // would arrive, and the page reacts to it.
  static void Choose(HWND page, int list, int index) {
    SendMessageA(GetDlgItem(page, list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, list)));
  }
  // CB_ERR (-1) means nothing is selected; the test with an out-of-list browser type relies on
  // this.
  static int Chosen(HWND page, int list) {
    return static_cast<int>(SendMessageA(GetDlgItem(page, list), CB_GETCURSEL, 0, 0));
  }
  // CheckDlgButton sends no BN_CLICKED, so the page learns of the new state only when it reads its
  // controls or is clicked afterwards.
  static void Check(HWND page, int box, bool on) {
    CheckDlgButton(page, box, on ? BST_CHECKED : BST_UNCHECKED);
  }
  static void Ok(HWND sheet) { SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); }
  static void Cancel(HWND sheet) { SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); }

  ScratchDirectory scratch;
  CDpapiPasswordProtector protector;
  CScriptedModalRunner runner;
  CScriptedPrompt prompt;
  CScopedPrompt asking{prompt};
};

// Only OK is pressed, yet every page's values must be written, including the pages whose windows
// were never created.
TEST_F(OptionsSheetTest, OkWritesEveryPageEvenThoseNeverOpened) {
  std::vector<std::string> captions;
  EXPECT_EQ(RunSheet([&](HWND sheet) {
              HWND tab = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
              for (int i = 0; i < TabCtrl_GetItemCount(tab); ++i) {
                char text[64] = "";
                TCITEMA item{};
                item.mask = TCIF_TEXT;
                item.pszText = text;
                // 64 bytes holds every caption checked below.
                item.cchTextMax = sizeof text;
                SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(&item));
                captions.push_back(text);
              }
              Ok(sheet);
            }),
            IDOK);
  // Exactly one modal window ran, the sheet itself.
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Settings"});
  EXPECT_EQ(captions, (std::vector<std::string>{"Paths", "Dump parameters", "Misc.", "Browser",
                                                "Cache display", "Grab Pages"}));
  // The defaults each page writes when the profile is empty.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } expected[] = {
      {"browser", "exepath", ""},
      {"browser", "usecacheapi", "FALSE"},
      {"conversion", "linkpresent", "1"},
      {"conversion", "homeisindex", "TRUE"},
      {"conversion", "dumplinkedimages", "FALSE"},
      {"misc", "confirmremoves", "TRUE"},
      {"misc", "loadcacheatstart", "1"},
      {"journal", "debug", "FALSE"},
      {"journal", "flushonwrite", "FALSE"},
      {"browser", "browsertype", "1"},
      {"browser", "usedummywinsock", "TRUE"},
      {"browser", "activateonshow", "TRUE"},
      {"cachedisplay", "linkpresent", "0"},
      {"cachedisplay", "imagemissing", "1"},
      {"grab", "httpproxyport", "80"},
  };
  for (const auto& row : expected) {
    // GetString leaves the value untouched when the key is absent, so a key that was not written
    // fails the check instead of matching "".
    std::string value = "missing";
    Settings().GetString(row.section, row.key, value);
    EXPECT_EQ(value, row.value) << row.section << " " << row.key;
  }
  // The default journal file is journal.txt in the folder passed to the sheet.
  EXPECT_EQ(Value("journal", "file"), scratch.Directory() + "journal.txt");
}

TEST_F(OptionsSheetTest, CancelWritesNothing) {
  // The exact bytes, CRLF included, are compared after Cancel.
  const std::string before = "[misc]\r\nconfirmremoves=TRUE\r\n[grab]\r\nhttpproxy=old.example\r\n";
  WriteProfile(before);
  EXPECT_EQ(RunSheet([&](HWND sheet) {
              // Page 2 is Misc. and page 5 is Grab Pages; both get edits that must be dropped.
              HWND misc = Page(sheet, 2);
              Check(misc, IDC_CONFIRM_REMOVES, false);
              HWND grab = Page(sheet, 5);
              SetDlgItemTextA(grab, IDC_PROXY_ADDRESS, "new.example");
              Cancel(sheet);
            }),
            IDCANCEL);
  EXPECT_EQ(Profile(), before);
}

TEST_F(OptionsSheetTest, EditsOnEveryPageAreWrittenOnOk) {
  // Stored browser type 1 must show at list index 2, because the list is sorted by name.
  WriteProfile("[browser]\r\nbrowsertype=1\r\n");
  RunSheet([&](HWND sheet) {
    HWND paths = Page(sheet, 0);
    SetDlgItemTextA(paths, IDC_EXE_PATH, "C:\\Browser\\browser.exe");
    SetDlgItemTextA(paths, IDC_BOOKMARK_FILE, "C:\\Browser\\bookmark.htm");
    HWND dump = Page(sheet, 1);
    // The Dump parameters page starts at 1, its default, since the profile sets no conversion
    // values.
    EXPECT_EQ(Chosen(dump, IDC_DUMP_LINK_PRESENT), 1);
    Choose(dump, IDC_DUMP_LINK_PRESENT, 2);
    Check(dump, IDC_DUMP_SKIP_SCRIPTS, true);
    HWND misc = Page(sheet, 2);
    EXPECT_EQ(Chosen(misc, IDC_LOAD_CACHE_AT_START), 1);
    // For this list the index is the stored value: index 2 is written as "2".
    Choose(misc, IDC_LOAD_CACHE_AT_START, 2);  // "Don't load at start-up"
    Check(misc, IDC_CONFIRM_REMOVES, false);
    HWND browser = Page(sheet, 3);
    EXPECT_EQ(Chosen(browser, IDC_ACTIVE_BROWSER), 2) << "Netscape Navigator";
    // List index 3 is browser type 2, so "2" is expected for browsertype below.
    Choose(browser, IDC_ACTIVE_BROWSER, 3);  // "Opera"
    Check(browser, IDC_ACTIVATE_ON_SHOW, false);
    HWND display = Page(sheet, 4);
    EXPECT_EQ(Chosen(display, IDC_SHOW_LINK_PRESENT), 0);
    Choose(display, IDC_SHOW_IMAGE_MISSING, 0);
    HWND grab = Page(sheet, 5);
    SetDlgItemTextA(grab, IDC_PROXY_ADDRESS, "proxy.example");
    SetDlgItemTextA(grab, IDC_PROXY_PORT, "3128");
    Ok(sheet);
  });
  EXPECT_EQ(Value("browser", "exepath"), "C:\\Browser\\browser.exe");
  EXPECT_EQ(Value("browser", "bookmarkfile"), "C:\\Browser\\bookmark.htm");
  EXPECT_EQ(Value("conversion", "linkpresent"), "2");
  EXPECT_EQ(Value("conversion", "skipscripts"), "TRUE");
  EXPECT_EQ(Value("misc", "loadcacheatstart"), "2");
  EXPECT_EQ(Value("misc", "confirmremoves"), "FALSE");
  // The list index 3 chosen above maps back to type 2.
  EXPECT_EQ(Value("browser", "browsertype"), "2");
  EXPECT_EQ(Value("browser", "activateonshow"), "FALSE");
  EXPECT_EQ(Value("cachedisplay", "imagemissing"), "0");
  EXPECT_EQ(Value("grab", "httpproxy"), "proxy.example");
  EXPECT_EQ(Value("grab", "httpproxyport"), "3128");
}

TEST_F(OptionsSheetTest, DefaultsResetsTheActivePageOnly) {
  WriteProfile(
      "[conversion]\r\nlinkpresent=2\r\nimagemissing=0\r\nskipscripts=TRUE\r\n"
      "[cachedisplay]\r\nlinkpresent=2\r\n");
  RunSheet([&](HWND sheet) {
    HWND defaults = GetDlgItem(sheet, ID_DEFAULTS);
    ASSERT_NE(defaults, nullptr) << "the Defaults button stands in for Apply";
    // The sheet's button with this id must stay hidden; only the Defaults button is shown in that
    // place.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet, 0x3021)));
    Page(sheet, 0);
    // On the Paths page the Defaults button is disabled.
    EXPECT_FALSE(IsWindowEnabled(defaults)) << "the browser's own paths are not known yet";
    HWND dump = Page(sheet, 1);
    EXPECT_TRUE(IsWindowEnabled(defaults));
    // The stored linkpresent=2 is shown before the reset.
    EXPECT_EQ(Chosen(dump, IDC_DUMP_LINK_PRESENT), 2);
    PressButton(sheet, ID_DEFAULTS);
    EXPECT_EQ(Chosen(dump, IDC_DUMP_LINK_PRESENT), 1);
    // The stored imagemissing=0 is reset to 1 too.
    EXPECT_EQ(Chosen(dump, IDC_DUMP_IMAGE_MISSING), 1);
    EXPECT_FALSE(IsDlgButtonChecked(dump, IDC_DUMP_SKIP_SCRIPTS));
    EXPECT_TRUE(IsDlgButtonChecked(dump, IDC_DUMP_HOME_IS_INDEX));
    Ok(sheet);
  });
  EXPECT_EQ(Value("conversion", "linkpresent"), "1");
  EXPECT_EQ(Value("conversion", "skipscripts"), "FALSE");
  // The Cache display page was never the active page when Defaults was pressed.
  EXPECT_EQ(Value("cachedisplay", "linkpresent"), "2") << "another page keeps its values";
}

TEST_F(OptionsSheetTest, AStoredBrowserOutsideTheListLeavesItWithoutAChoice) {
  // Type 7 lies beyond the list's five entries, so it has no list index.
  WriteProfile("[browser]\r\nbrowsertype=7\r\n");
  RunSheet([&](HWND sheet) {
    EXPECT_EQ(Chosen(Page(sheet, 3), IDC_ACTIVE_BROWSER), -1);
    Ok(sheet);
  });
  // Nothing was chosen in the list, so OK writes the stored type back as it was.
  EXPECT_EQ(Value("browser", "browsertype"), "7");
}

TEST_F(OptionsSheetTest, TheCacheInterfaceBoxDisablesTheCacheAndHistoryFilesWithTheirButtons) {
  // With the cache interface on, the cache and history paths are not used.
  WriteProfile("[browser]\r\nusecacheapi=TRUE\r\n");
  RunSheet([&](HWND sheet) {
    HWND paths = Page(sheet, 0);
    const int followers[] = {IDC_CACHE_FILE, IDC_BROWSE_CACHE, IDC_HISTORY_FILE,
                             IDC_BROWSE_HISTORY};
    // The edits and their browse buttons all follow the box.
    for (int id : followers) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(paths, id))) << id;
    testsupport::SaveWindowPicture(sheet, "ferret-settings-cache-interface");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(paths, IDC_EXE_PATH)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(paths, IDC_BROWSE_EXE)));
    Check(paths, IDC_USE_CACHE_API, false);
    // The box was unchecked without a notification, so the rule only runs again on this click.
    PressButton(paths, IDC_USE_CACHE_API);  // the click re-applies the rule
    for (int id : followers) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(paths, id))) << id;
    Ok(sheet);
  });
  EXPECT_EQ(Value("browser", "usecacheapi"), "FALSE");
}

TEST_F(OptionsSheetTest, TheBrowseButtonsOpenTheFileDialogOnTheCurrentPath) {
  RunSheet([&](HWND sheet) {
    HWND paths = Page(sheet, 0);
    SetDlgItemTextA(paths, IDC_HISTORY_FILE, "C:\\old\\netscape.hst");
    // Queued before the click, so it answers the file dialog that the browse button opens.
    prompt.QueueChoice("C:\\new\\netscape.hst");
    PressButton(paths, IDC_BROWSE_HISTORY);
    Ok(sheet);
  });
  ASSERT_EQ(prompt.Questions().size(), 1u);
  const FileDialogRequest& asked = prompt.Questions()[0].file;
  EXPECT_EQ(asked.title, "Select file");
  // The dialog starts on the edit's current text.
  EXPECT_EQ(asked.fileName, "C:\\old\\netscape.hst");
  // Written in "|" form; CWin32Prompt::ChooseFile turns the bars into the zeros the system dialog
  // expects.
  EXPECT_EQ(asked.filter, "History Files (*.hst) |*.hst|All Files (*.*) |*.*||");
  EXPECT_TRUE(asked.fileMustExist);
  // The chosen file replaces the edit's text and is saved on OK.
  EXPECT_EQ(Value("browser", "historyfile"), "C:\\new\\netscape.hst");
}

class GrabPagesTest : public OptionsSheetTest {
 protected:
  // Reads the list box texts top to bottom; 128 bytes holds every name used here.
  static std::vector<std::string> Names(HWND page) {
    HWND list = GetDlgItem(page, IDC_LOGIN_LIST);
    std::vector<std::string> names;
    for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
      char text[128] = "";
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      names.push_back(text);
    }
    return names;
  }
  // LB_SETCURSEL sends no notification, so LBN_SELCHANGE is sent by hand; this is what enables
  // Remove and Modify.
  static void SelectName(HWND page, int index) {
    HWND list = GetDlgItem(page, IDC_LOGIN_LIST);
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_LOGIN_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }
  // The log-in dialog's script: fills `name` and `password` and presses OK; records what
  // the dialog showed first.
  void AnswerLogin(const std::string& name, const std::string& user, const std::string& password,
                   std::vector<std::string>* shown = nullptr) {
    // Captures by value because the script runs later, when the log-in dialog opens, after this
    // function has returned.
    runner.Queue([=](HWND dialog) {
      // The fields are read before anything is typed, so the values show what the dialog was
      // filled with.
      if (shown)
        for (int id : {IDC_LOGIN_SERVER_NAME, IDC_LOGIN_USER, IDC_LOGIN_PASSWORD, IDC_LOGIN_URL})
          shown->push_back(ControlText(dialog, id));
      SetControlText(dialog, IDC_LOGIN_SERVER_NAME, name);
      // An empty user leaves the dialog's user field as it was filled, so Modify keeps the
      // record's own user.
      if (!user.empty()) SetControlText(dialog, IDC_LOGIN_USER, user);
      SetControlText(dialog, IDC_LOGIN_PASSWORD, password);
      PressButton(dialog, IDOK);
    });
  }
};

TEST_F(GrabPagesTest, AddRemoveAndModifyFollowTheListRules) {
  // Two records share the name "Same", and the third has a password stored in plain text.
  WriteProfile(
      "[Users]\r\nname1=Same\r\nuser1=a\r\nserver1=http://s1/\r\n"
      "name2=Other\r\nuser2=b\r\nserver2=http://o/\r\n"
      "name3=Same\r\nuser3=c\r\npass3=plain\r\nserver3=http://s2/\r\n");
  std::vector<std::string> shownForModify;
  RunSheet([&](HWND sheet) {
    HWND page = Page(sheet, 5);
    // The list is sorted by name, while the records keep profile order.
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Other", "Same", "Same"})) << "a sorted list";
    // Nothing is selected yet, so both buttons start disabled.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_LOGIN_REMOVE)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_LOGIN_MODIFY)));

    SelectName(page, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_LOGIN_REMOVE)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_LOGIN_MODIFY)));
    PressButton(page, IDC_LOGIN_REMOVE);  // the first record named "Same" goes
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Other", "Same"}));
    // The selection goes with the removed line, and Remove is disabled again.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_LOGIN_REMOVE)));

    // Index 1 is now the remaining "Same", the third record read.
    SelectName(page, 1);
    AnswerLogin("Zeta", "", "new-secret", &shownForModify);
    PressButton(page, IDC_LOGIN_MODIFY);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Other", "Zeta"}));

    AnswerLogin("Alpha", "z", "alpha-secret");
    PressButton(page, IDC_LOGIN_ADD);
    // An add with an empty server name leaves the list unchanged, as does the cancelled add that
    // follows.
    AnswerLogin("", "nobody", "x");
    PressButton(page, IDC_LOGIN_ADD);
    runner.Queue([](HWND dialog) { PressButton(dialog, IDCANCEL); });
    PressButton(page, IDC_LOGIN_ADD);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Alpha", "Other", "Zeta"}));
    Ok(sheet);
  });
  EXPECT_EQ(shownForModify, (std::vector<std::string>{"Same", "c", "plain", "http://s2/"}))
      << "Modify opens the remaining record named Same";
  // Records are renumbered from 1 in record order (Other, the modified Zeta, the added Alpha), not
  // in list order.
  EXPECT_EQ(Value("Users", "name1"), "Other");
  EXPECT_EQ(Value("Users", "name2"), "Zeta");
  // The modified record kept user "c" and its URL, because the script changed only the name and
  // the password.
  EXPECT_EQ(Value("Users", "user2"), "c");
  EXPECT_EQ(Value("Users", "server2"), "http://s2/");
  EXPECT_EQ(Value("Users", "name3"), "Alpha");
  // Neither the add with an empty name nor the cancelled add left a record.
  EXPECT_EQ(Value("Users", "name4"), "");
  // GetPassword reads the protected value back as the text that was typed.
  EXPECT_EQ(Settings().GetPassword("Users", "pass2"), "new-secret");
  const std::string profile = Profile();
  EXPECT_EQ(profile.find("secret"), std::string::npos) << profile;
  EXPECT_EQ(profile.find("plain"), std::string::npos)
      << "an old plain password is written back protected";
  // The modified record's password is stored with the protector's prefix.
  EXPECT_NE(profile.find("pass2=dpapi:"), std::string::npos) << profile;
}

TEST_F(GrabPagesTest, OkWithoutOpeningThePageRewritesTheLoginsThatWereRead) {
  WriteProfile(
      "[Users]\r\nname1=Kept\r\nuser1=k\r\nserver1=http://k/\r\n"
      "name2=EndsHere\r\nuser2=\r\n"
      "name3=Lost\r\nuser3=l\r\n");
  RunSheet([](HWND sheet) { Ok(sheet); });
  EXPECT_EQ(Value("Users", "name1"), "Kept");
  // EndsHere was not loaded, so OK leaves no name2.
  EXPECT_EQ(Value("Users", "name2"), "");
  EXPECT_EQ(Profile().find("Lost"), std::string::npos)
      << "the records after an empty user name are not loaded";
}

TEST_F(OptionsSheetTest, HelpShowsThePageTopicAndPopUpsForControls) {
  TestApp app;
  RunSheet([&](HWND sheet) {
    HWND misc = Page(sheet, 2);
    // The sheet's Help button asks for the topic of the active page.
    PressButton(sheet, IDHELP);
    // Built by hand as F1 on a control would build it, and sent to the page.
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = IDC_CONFIRM_REMOVES;
    info.hItemHandle = GetDlgItem(misc, IDC_CONFIRM_REMOVES);
    SendMessageA(misc, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    Cancel(sheet);
  });
  ASSERT_EQ(app.help.size(), 2u);
  // A page's topic is its dialog id added to one base and shown with HELP_CONTEXT.
  EXPECT_EQ(app.help[0], std::make_pair(static_cast<DWORD>(0x20000 + IDD_PAGE_MISC),
                                        static_cast<UINT>(HELP_CONTEXT)));
  // A control's pop-up is its control id added to another base and shown with HELP_CONTEXTPOPUP.
  EXPECT_EQ(app.help[1], std::make_pair(static_cast<DWORD>(0x50000 + IDC_CONFIRM_REMOVES),
                                        static_cast<UINT>(HELP_CONTEXTPOPUP)));
  // Both open the page of the Misc. settings.
  EXPECT_EQ(app.pages, (std::vector<std::string>{"settings_misc.html", "settings_misc.html"}));
}

}  // namespace
