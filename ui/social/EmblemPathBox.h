// The client's file chooser: a box asking for the path of the file (its
// title and the kinds of file it takes above one input line), which a file
// dropped on the window also answers.
#pragma once

#include <string>

#include "platform/FileChooser.h"
#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui::social {

// The path buffer of the choice: 259 bytes and the end.
inline constexpr int kChosenPathBytes = 259;

class CFileChoiceMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

class CPathBoxFileChooser final : public client::platform::IFileChooser {
 public:
  // Raises the path box; false while a box of an earlier choice is still on top.
  bool ChooseFile(const client::platform::FileChoice& choice, client::platform::FileChosen done) override;
  // An open choice takes the dropped file and its box closes; without one the drop is ignored.
  void FileDropped(const std::string& path) override;

  // The box's OK (a path typed: chosen; empty: given up) and cancel.
  void Answer(bool chosen, const std::string& path);
  bool Open() const { return static_cast<bool>(done_); }
  const client::platform::FileChoice& Choice() const { return choice_; }
  void SetBox(CNewUIMessageBoxBase* box) { box_ = box; }

 private:
  client::platform::FileChoice choice_;
  client::platform::FileChosen done_;
  CNewUIMessageBoxBase* box_ = nullptr;
};

// The one chooser the boot registers.
CPathBoxFileChooser& GetPathBoxFileChooser();

}  // namespace qx::ui::social
