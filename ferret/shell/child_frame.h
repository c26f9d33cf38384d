// CChildFrame: every document window opens maximised.
#pragma once

#include "framework/mdi_child.h"

class CChildFrame : public CMDIChildWnd {
 public:
  void ActivateFrame() override;
};
