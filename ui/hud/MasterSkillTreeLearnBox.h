// The question the master skill tree asks before a skill is learned: the
// skill's cost in the tree's points; OK (or Enter) sends the learn request
// for the tree's pending skill.
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui::hud {

class CMaster_Level_Interface : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Raises the question for the tree's pending skill and cost; false when none was shown.
bool RaiseMasterLevelLearnBox();

}  // namespace qx::ui::hud
