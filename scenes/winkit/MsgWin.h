// The modal message window of the login flow: a veil over the whole client
// area, a dialog with one or two lines of text, OK and cancel buttons and an
// input field, opened by numbered popups through CUIMng.
#pragma once

#include <cstdint>
#include <string>

#include "scenes/winkit/Win.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::scenes {

struct MsgPopup;

// The second global text box, which takes the deletion code of popup 95;
// the boot registers it once it exists (null: none).
void SetDeletionCodeBox(ui::CUITextInputBox* box);

inline constexpr int kMsgLineBytes = 52;
inline constexpr int kMsgDialogWidth = 352;
inline constexpr int kMsgDialogHeight = 113;

class CMsgWin : public CWin {
 public:
  // The veil of the client size, the dialog, the input field and the two buttons.
  void Create();
  // Opens the popup of the code; a non-empty text replaces the code's own.
  void PopUp(int code, const char* text = nullptr);
  // With a second line both are copied as they are (cut at a character
  // boundary to fit the line); else line 1 is wrapped into up to two lines.
  void SetText(int layout, const char* line1, const char* line2 = nullptr);
  void OnOK();
  void OnCancel();

  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  int Code() const { return code_; }
  int Layout() const { return layout_; }
  int LineCount() const { return lineCount_; }
  const char* Line1() const { return line1_; }
  const char* Line2() const { return line2_; }
  int Countdown() const { return countdown_; }
  const CButton& OkButton() const { return ok_; }
  const CButton& CancelButton() const { return cancel_; }
  const CSprite& Dialog() const { return dialog_; }
  const CSprite& InputField() const { return inputField_; }

 private:
  void PlaceButtons();
  void RunOpenEffect(const MsgPopup& popup);
  // The popup's own text, or false when it has none (94 without a selected character).
  bool PopupText(const MsgPopup& popup, std::string& first, std::string& second);

  CSprite dialog_;
  CSprite inputField_;
  CButton ok_;
  CButton cancel_;
  char line1_[kMsgLineBytes] = {};
  char line2_[kMsgLineBytes] = {};
  int lineCount_ = 0;
  int code_ = -1;
  int layout_ = 0;
  int16_t countdown_ = -1;
  double countdownMs_ = 0.0;
};

// Copies text into a line of kMsgLineBytes: at most kMsgLineBytes - 1 bytes,
// cut before a character (double-byte of the language's code page, or UTF-8)
// that would not fit whole.
void CopyMsgLine(char (&line)[kMsgLineBytes], const char* text);

}  // namespace qx::scenes
