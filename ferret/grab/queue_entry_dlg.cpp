/*
 * Runs the queue entry dialog: OnInitDialog fills the URL box and the two combo lists from the
 * values it was given, and OnOK reads them back. An empty URL closes with OK and an empty result,
 * which callers take as nothing to do. Any other text must pass NormaliseQueueUrl; if it does not,
 * a warning shows and the dialog stays open.
 */
#include "grab/queue_entry_dlg.h"

#include "framework/prompt.h"
#include "grab/grab_queue.h"
#include "res/resource.h"

namespace {

// The dialog's own texts; sorted, they stand in the order of the mode values.
constexpr const char* kFollowTexts[] = {"All links", "Don't follow links", "Local Links only",
                                        "One level only", "This directory and below"};
constexpr const char* kLoadTexts[] = {"Always", "If modified", "Once only"};

template <std::size_t N>
void FillList(HWND list, const char* const (&texts)[N], int selected) {
  for (const char* text : texts)
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // The mode value is used as the list position; the texts are added in array order.
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

int Selection(HWND list) {
  const LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
  // With no selection (CB_ERR), the mode reads as 0.
  return index == CB_ERR ? 0 : static_cast<int>(index);
}

}  // namespace

CQueueEntryDlg::CQueueEntryDlg(std::string url, int follow, int load)
    : CDialog(IDD_QUEUE_ENTRY), m_strUrl(std::move(url)), m_nFollow(follow), m_nLoad(load) {}

bool CQueueEntryDlg::OnInitDialog() {
  SetItemText(IDC_QUEUE_URL, m_strUrl);
  FillList(Item(IDC_QUEUE_FOLLOW), kFollowTexts, m_nFollow);
  FillList(Item(IDC_QUEUE_ACTION), kLoadTexts, m_nLoad);
  return true;
}

void CQueueEntryDlg::OnOK() {
  const std::string typed = GetItemText(IDC_QUEUE_URL);
  m_nFollow = Selection(Item(IDC_QUEUE_FOLLOW));
  m_nLoad = Selection(Item(IDC_QUEUE_ACTION));
  // The modes are read back before this early return.
  if (typed.empty()) {
    m_strUrl.clear();
    EndDialog(IDOK);
    return;
  }
  const std::optional<std::string> url = NormaliseQueueUrl(typed);
  if (!url) {
    Prompt().Message("Only http urls supported. Please select an alternative url",
                     PromptButtons::kOk, PromptIcon::kWarning);
    return;
  }
  m_strUrl = *url;
  EndDialog(IDOK);
}
