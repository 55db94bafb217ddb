// The castle window's confirmation boxes: the castle box (OK and cancel over
// the three lines the window gives), whose OK sends the request of the
// window's confirmation type, and the withdrawal box, whose OK sends the
// typed amount when the castle holds it.
#pragma once

#include <string>
#include <vector>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"
#include "ui/siege/SenatusInfo.h"

namespace qx::ui {

// The confirmation type the castle box's OK acts on (set by the window's
// buttons, kept until the next click).
void SetCastleConfirmation(CastleConfirmation type);
CastleConfirmation CurrentCastleConfirmation();

class CCastleMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CCastleWithdrawMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

// The castle box with its lines (at least one); false when none could be made.
bool RaiseCastleActionBox(const std::vector<std::string>& lines);
bool RaiseCastleWithdrawBox();

}  // namespace qx::ui
