// The default steps of CIndexDoc's operations. A running CIndexOperation gets the step;
// without one each leaves its state for idle, so a document never spins in a state whose
// work is not there; the operations that run in these states replace them.
#include "entries/index_doc.h"
#include "framework/file_system.h"

void CIndexDoc::StepOperation() {
  m_pEndedOperation.reset();
  if (m_pOperation) {
    m_pOperation->Step(*this);
  } else {
    SetState(kIdle);
  }
  m_pEndedOperation.reset();
}

void CIndexDoc::CancelOperationRun() {
  if (m_pOperation) {
    m_pOperation->Cancel(*this);
  } else {
    SetState(kIdle);
  }
}

void CIndexDoc::StartOperation(int state, std::unique_ptr<CIndexOperation> operation) {
  m_pOperation = std::move(operation);
  SetState(state);
}

void CIndexDoc::EndOperation() {
  m_pEndedOperation = std::move(m_pOperation);
  SetState(kIdle);
}

bool CIndexDoc::RemoveEntryFile(CCacheEntry& entry) { return RemoveFileAt(entry.m_pszLocalFile); }

void CIndexDoc::LoadStep() { SetState(kIdle); }

void CIndexDoc::DumpStep() { StepOperation(); }

void CIndexDoc::CancelDump() { CancelOperationRun(); }

bool CIndexDoc::RelinkStep() {
  StepOperation();
  return true;
}

void CIndexDoc::SizeImagesStep() { SetState(kIdle); }

void CIndexDoc::ImagePagesStep() { StepOperation(); }

void CIndexDoc::DisplayCheckStep() { SetState(kIdle); }

void CIndexDoc::BrowserStartStep() { SetState(kIdle); }

void CIndexDoc::DisplayCopyStep() { StepOperation(); }

void CIndexDoc::BrowserWaitStep() { SetState(kIdle); }

void CIndexDoc::SearchStep() { StepOperation(); }

void CIndexDoc::CancelSearch() { CancelOperationRun(); }
