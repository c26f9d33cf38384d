#include "browser/select_browser_dlg.h"

#include "res/resource.h"

CSelectBrowserDlg::CSelectBrowserDlg(std::vector<BrowserChoice> choices)
    : CDialog(IDD_SELECT_BROWSER), m_choices(std::move(choices)) {}

bool CSelectBrowserDlg::OnInitDialog() {
  // The list sorts its lines itself; each carries its browser type.
  HWND list = Item(IDC_BROWSER_LIST);
  for (const BrowserChoice& choice : m_choices) {
    LRESULT index =
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.text.c_str()));
    if (index >= 0) SendMessageA(list, CB_SETITEMDATA, index, choice.type);
  }
  SendMessageA(list, CB_SETCURSEL, 0, 0);
  // The list's edit field only shows the choice: a typed name would choose nothing.
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (GetComboBoxInfo(list, &parts) && parts.hwndItem)
    SendMessageA(parts.hwndItem, EM_SETREADONLY, TRUE, 0);
  return true;
}

void CSelectBrowserDlg::OnOK() {
  HWND list = Item(IDC_BROWSER_LIST);
  LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;  // nothing chosen yet: the dialog stays
  m_chosen = static_cast<int>(SendMessageA(list, CB_GETITEMDATA, index, 0));
  EndDialog(IDOK);
}

std::optional<int> ChooseBrowserInDialog(HWND parent, const std::vector<BrowserChoice>& choices) {
  CSelectBrowserDlg dialog(choices);
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.GetChosen();
}
