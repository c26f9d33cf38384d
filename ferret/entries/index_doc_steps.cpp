// The default steps of CIndexDoc's operations. Each leaves its state for idle, so a
// document never spins in a state whose work is not there; the operations that run in
// these states replace them.
#include "file_system.h"
#include "index_doc.h"

bool CIndexDoc::RemoveEntryFile(CCacheEntry& entry) { return RemoveFileAt(entry.m_pszLocalFile); }

void CIndexDoc::LoadStep() { SetState(kIdle); }

void CIndexDoc::DumpStep() { SetState(kIdle); }

void CIndexDoc::CancelDump() { SetState(kIdle); }

bool CIndexDoc::RelinkStep() {
  SetState(kIdle);
  return true;
}

void CIndexDoc::SizeImagesStep() { SetState(kIdle); }

void CIndexDoc::ImagePagesStep() { SetState(kIdle); }

void CIndexDoc::DisplayCheckStep() { SetState(kIdle); }

void CIndexDoc::BrowserStartStep() { SetState(kIdle); }

void CIndexDoc::DisplayCopyStep() { SetState(kIdle); }

void CIndexDoc::BrowserWaitStep() { SetState(kIdle); }

void CIndexDoc::SearchStep() { SetState(kIdle); }

void CIndexDoc::CancelSearch() { SetState(kIdle); }
