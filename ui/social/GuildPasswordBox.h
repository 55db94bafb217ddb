// The guild password box the disband and expel boxes raise on OK: a hidden
// text of at most 20 bytes, sent with the picked member's name.
#pragma once

#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui::social {

inline constexpr int kGuildPasswordPromptText = 427;
inline constexpr int kGuildPasswordHintText = 428;
inline constexpr int kGuildPasswordNoMemberText = 401;

class CGuildBreakPasswordMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

bool RaiseGuildBreakPasswordBox();

}  // namespace qx::ui::social
