// The box that spends free stat points on the stat the character sheet
// chose: the player types how many, and OK sends the points as a chat
// command, the command list's entry of that stat, or in the preparation of
// the battle royale its short command ("/s", "/a", "/v", "/e", "/c").
#pragma once

#include <functional>
#include <string>

#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui::character {

class CAddPointsReceiptMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

// Sends entry `index` of the command list followed by a blank and the
// arguments as a chat line; unset until the command list is kept.
using ListedCommandSender = std::function<void(int index, const std::string& arguments)>;
void SetListedCommandSender(ListedCommandSender sender);

// The event's free points count instead of the hero's level-up points: a
// battle-royale state under 8000 ms old, phase 1 to 3, in world 190.
bool IsBattleRoyalePointsMode();
// The free points the box offers now.
unsigned GetAddPointsFree();

// The box over the sheet's chosen stat; false when no box was made.
bool RaiseAddPointsBox();

// Enter and OK: an empty or zero entry keeps the box open (0); otherwise
// the points go out for a stat 0 to 4 and the box closes (1).
int AddPointsOnConfirm(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

}  // namespace qx::ui::character
