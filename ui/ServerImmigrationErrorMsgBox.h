// The refusal of a move to another server: one line over the common box that
// OK and Esc close.
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kServerImmigrationErrorText = 401;

class CServerImmigrationErrorMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Raises the box; false when no box could be made.
bool ShowServerImmigrationErrorBox();

}  // namespace qx::ui
