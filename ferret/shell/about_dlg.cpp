/*
 * The About box fills its three texts from the strings given at construction and shows the product
 * name in a bold copy of the dialog's own font. On WM_PAINT it draws a picture chosen for the
 * window's DPI. The bold font and the picture are kept in scoped members for the dialog's
 * lifetime, because the control and the painting use them after OnInitDialog returns.
 */
#include "shell/about_dlg.h"

#include "framework/dpi.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg(std::string productName, std::string productVersion,
                     std::string legalCopyright)
    : CDialog(IDD_ABOUTBOX),
      m_strProductName(std::move(productName)),
      m_strProductVersion(std::move(productVersion)),
      m_strLegalCopyright(std::move(legalCopyright)) {}

CAboutDlg::~CAboutDlg() { DestroyWindow(); }

bool CAboutDlg::OnInitDialog() {
  LOGFONTA font{};
  // Only the weight of the dialog's font is changed; FALSE leaves the redraw to the first paint.
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  m_hBold.Reset(CreateFontIndirectA(&font));
  SendMessageA(Item(IDC_ABOUT_PRODUCT), WM_SETFONT, reinterpret_cast<WPARAM>(m_hBold.Get()), FALSE);
  SetItemText(IDC_ABOUT_PRODUCT, m_strProductName);
  SetItemText(IDC_ABOUT_VERSION, "Version: " + m_strProductVersion);
  SetItemText(IDC_ABOUT_COPYRIGHT, m_strLegalCopyright);
  // The picture drawn for the nearest scaling at or above the dialog's, at its own size.
  m_hPicture.Reset(LoadArtBitmap(ArtSetFor(GetWindowDpi(m_hWnd)), IDB_PROGRAM_PICTURE));
  return true;
}

bool CAboutDlg::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != WM_PAINT) return false;
  CPaintDC dc(m_hWnd);
  if (m_hPicture) {
    BITMAP size{};
    GetObjectA(m_hPicture.Get(), sizeof size, &size);
    CCompatibleDC memory(dc);
    CScopedSelection picture(memory, m_hPicture.Get());
    const int margin = Scaled(m_hWnd, 10);
    BitBlt(dc, margin, margin, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
  }
  result = 0;
  return true;
}
