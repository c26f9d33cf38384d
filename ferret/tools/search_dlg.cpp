/*
 * Shows the Search dialog over a copy of the request: the controls start from it and are read back
 * into it only when OK is pressed, so GetRequest reflects edits only after OK.
 */
#include "tools/search_dlg.h"

#include "res/resource.h"

CSearchDlg::CSearchDlg(SearchRequest initial)
    : CDialog(IDD_SEARCH), m_request(std::move(initial)) {}

bool CSearchDlg::OnInitDialog() {
  SetItemText(IDC_SEARCH_WORDS, m_request.words);
  SetChecked(IDC_SEARCH_ALL, m_request.allWords);
  SetChecked(IDC_SEARCH_CASE, m_request.matchCase);
  SetChecked(IDC_SEARCH_WHOLE, m_request.wholeWord);
  return true;
}

void CSearchDlg::OnOK() {
  m_request.words = GetItemText(IDC_SEARCH_WORDS);
  m_request.allWords = IsChecked(IDC_SEARCH_ALL);
  m_request.matchCase = IsChecked(IDC_SEARCH_CASE);
  m_request.wholeWord = IsChecked(IDC_SEARCH_WHOLE);
  EndDialog(IDOK);
}
