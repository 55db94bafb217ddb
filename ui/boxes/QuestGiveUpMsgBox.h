// The quest book's give-up question: OK and cancel over text 2817; OK gives
// up the quest chosen in the quest book (0 when none is chosen).
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kQuestGiveUpText = 2817;

class CQuestGiveUpMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// The quest chosen in the quest book (window 4), 0 when none or no book.
uint32_t SelectedQuestBookQuest();

// The give-up button of the quest book raises it; false when no box was made.
bool RaiseQuestGiveUpBox();

}  // namespace qx::ui
