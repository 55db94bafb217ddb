// The box that asks for one short typed value (an amount, a price, a name, a
// number of points): text lines above one classic input line, OK alone or OK
// and cancel below. The box binds only the click; each layout over it sets
// the input's flags, adds its lines and binds Enter, OK and cancel to its own
// actions, which read the typed text with ReadTypedText.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

class CUITextInputBox;

inline constexpr int kTextInputBoxWidth = 230;
inline constexpr int kTextInputBoxHeight = 132;
// Input style flags the layouts give: digits with a filled back, or a name.
inline constexpr unsigned kTextInputAmountFlags = 0x09;
inline constexpr unsigned kTextInputNameFlags = 0x08;

class CNewUITextInputMsgBox;

// A face that shows the box in place of its classic look (an HTML panel):
// while it does, the box neither draws nor takes clicks, the panel's own
// digits are what was typed, and releasing the box closes the panel.
class ITextInputPanel {
 public:
  virtual ~ITextInputPanel() = default;
  // One frame of the panel, in place of the box's classic update.
  virtual void Update(CNewUITextInputMsgBox& box) = 0;
  virtual const std::string& TypedText() const = 0;
  virtual void Close() = 0;
};

class CNewUITextInputMsgBox : public CNewUIMessageBoxBase {
 public:
  CNewUITextInputMsgBox();
  ~CNewUITextInputMsgBox() override;

  // Type (0 OK, 1 OK and cancel), the layout's value, the 230 x 132 box at
  // depth 3 with a focused input line of the given size and length under the
  // text, and the buttons; false when the box cannot be made.
  bool Initialize(int type, int32_t value, int inputWidth, int inputHeight, int maxLength, int passwordFlag);
  // Wraps at 180 units; past the first line the box, the input and the
  // buttons move down a row per line. The lines added.
  int AddMsg(const std::string& text, uint32_t color, uint8_t font);
  void PlaceButtons();

  void Release() override;
  bool Update() override;
  bool Render() override;

  // The panel takes over from the classic input, which goes; the keys go
  // to the main window, where the panel's document receives them.
  void ShowPanel(std::unique_ptr<ITextInputPanel> panel);
  ITextInputPanel* Panel() { return panel_.get(); }

  int GetType() const { return type_; }
  int32_t GetValue() const { return value_; }
  CUITextInputBox* Input() { return input_.get(); }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  void ReleaseInput();

  int type_ = 0;
  int32_t value_ = 0;
  std::unique_ptr<CUITextInputBox> input_;
  std::unique_ptr<ITextInputPanel> panel_;
  std::vector<MsgBoxTextLine> lines_;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

// OK or cancel under the mouse posts its event; 0 when no button was hit.
int TextInputOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// The text typed into the box (at most 255 bytes): the panel's while one
// shows the box; empty without an input line or when the box is no text
// input box.
std::string ReadTypedText(CNewUIMessageBoxBase* box);

}  // namespace qx::ui
