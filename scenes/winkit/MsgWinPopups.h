// The numbered popups of the message window: text, button layout, what
// opening does and what OK does, one row per code.
#pragma once

#include <cstddef>

namespace qx::scenes {

enum class MsgOpen {
  kNoEffect,
  kShowServerSel,    // shows the server selection window
  kShowCharMake,     // shows the character creation window, reset for opening
  kExitCountdown,    // starts the exit countdown at 5
  kPrepareDeletion,  // prepares the deletion-code input
  kDropCharacter,    // drops the deleted character from the roster
};

enum class MsgOk {
  kNoAction,
  kAccountBox,  // back to the login window's account box
  kPasswordBox,
  kQuit,
  kConfirmDeletion,  // opens popup 95
  kSendDeletion,     // sends the deletion request, opens popup 93
};

enum class MsgText {
  kTable,           // text (and second) from the global text table
  kPassed,          // the text the caller passes
  kSeconds,         // text formatted with the seconds left
  kCharacterName,   // text formatted with the selected character's name
  kNumber300,       // text formatted with 300
};

struct MsgPopup {
  int code;
  MsgText kind;
  int text;    // global text id, 0 for none
  int text2;   // second line's id, 0 for one text
  int layout;  // 0..4
  MsgOpen open;
  MsgOk ok;
};

// The row of the code, or null for a code that has none.
const MsgPopup* FindMsgPopup(int code);
// Every row, in code order.
const MsgPopup* MsgPopups(size_t& count);

}  // namespace qx::scenes
