// CQueueView: the grab queue as a report list: "Url", "Follow", "Action", "Status", "Time",
// one item per entry in queue order, kept up to date from the queue's notifications.
#pragma once

#include <memory>

#include "entries/base_list_view.h"

class CGrabProgressDlg;
class CQueueDoc;

class CQueueView : public CBaseListView {
 public:
  CQueueView();
  ~CQueueView() override;

  void OnInitialUpdate() override;
  void OnUpdate(CViewObserver* sender, int hint, CObject* object) override;
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

 private:
  CQueueDoc& Queue() const;
  void Rebuild();
  void InsertItem(std::size_t index);
  void UpdateItem(std::size_t index);
  void RemoveSelected();
  void AddEntry();
  void ModifySelected();
  void SaveColumnWidths();
  void CloseProgress();

  std::unique_ptr<CGrabProgressDlg> m_progress;
};

std::unique_ptr<CView> MakeQueueView();
