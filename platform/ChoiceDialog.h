// A modal box that asks the player to pick one of several buttons. Without a
// display, or with QX_HEADLESS_DIALOGS=1, it is written to the client log and
// answered with its default button, so nothing waits for a user who is not there.
#pragma once

#include <string>
#include <vector>

namespace qx::client::platform {

struct ChoiceDialog {
  std::string title;  // UTF-8
  std::string text;   // UTF-8
  std::vector<std::string> buttons;
  // Answered by Enter and when headless.
  int defaultButton = 0;
  // Answered by Escape and when the box is closed another way.
  int escapeButton = 0;
};

// The index of the button pressed (buttons left to right). A dialog without
// buttons answers -1.
int ShowChoiceDialog(const ChoiceDialog& dialog);

}  // namespace qx::client::platform
