/*
 * Fills the Information dialog's fields from the facts it was built with, the counts and total
 * size as decimal text. The site name dialog changes its caption and note only when the request
 * gives non-empty texts, shows the initial text, and keeps the entered name for GetSiteName when
 * OK ends it.
 */
#include "entries/entry_dialogs.h"

#include "res/resource.h"

CInformationDlg::CInformationDlg(InformationFacts facts)
    : CDialog(IDD_INFORMATION), m_facts(std::move(facts)) {}

bool CInformationDlg::OnInitDialog() {
  SetItemText(IDC_INFO_SOURCE, m_facts.source);
  SetItemText(IDC_INFO_PAGES, std::to_string(m_facts.pageFiles));
  SetItemText(IDC_INFO_IMAGES, std::to_string(m_facts.imageFiles));
  SetItemText(IDC_INFO_OTHERS, std::to_string(m_facts.otherFiles));
  SetItemText(IDC_INFO_SIZE, std::to_string(m_facts.totalSize));
  return true;
}

CSiteNameDlg::CSiteNameDlg(SiteNameRequest request)
    : CDialog(IDD_REMOVE_SITE), m_request(std::move(request)) {}

bool CSiteNameDlg::OnInitDialog() {
  if (!m_request.caption.empty()) SetText(m_request.caption);
  if (!m_request.note.empty()) SetItemText(IDC_SITE_NOTE, m_request.note);
  SetItemText(IDC_SITE_NAME, m_request.initialText);
  return true;
}

void CSiteNameDlg::OnOK() {
  m_strSiteName = GetItemText(IDC_SITE_NAME);
  EndDialog(IDOK);
}
