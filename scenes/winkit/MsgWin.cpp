/*
 * Runs a modal message window whose state hangs on a popup code and a layout number. PopUp finds
 * the code's row in the popup table, runs its opening effect, sets text and layout and shows the
 * window; OnOK hides it and runs the row's OK action, which may open a further popup.
 * UpdateWhileActive reads keys and button clicks, hands both to OnOK and OnCancel, and also runs
 * the exit countdown. The layout decides which controls are visible, where they sit and how keys
 * answer. The text box for the deletion code is reached through one file-level pointer.
 */
#include "scenes/winkit/MsgWin.h"

#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/ExitDiagEvents.h"
#include "app/ExitPaths.h"
#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLog.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/MsgWinPopups.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "text/TextWrap.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputBuffers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kMsgButtonWidth = 54;
constexpr int kMsgButtonHeight = 30;
constexpr int kMsgClickSound = 25;
constexpr int kExitCountdownSeconds = 5;
constexpr double kCountdownStepMs = 1000.0;
constexpr size_t kCountdownTextBytes = 64;
constexpr int kDeletionCodeLimit = 20;
constexpr int kTextSlotBytes = 256;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kMsgWinAlignLeft = 1;
constexpr int kMsgWinAlignCentre = 3;
constexpr int kLoginWaitAfterPopup = 2;
constexpr int kPopupDeletionCode = 95;
constexpr int kPopupDeletionSent = 93;

// Not owned here: nothing in this code creates or deletes the box. It stays null until
// SetDeletionCodeBox is called, so each use tests it first.
ui::CUITextInputBox* g_deletionCodeBox = nullptr;
ui::CUITextInputBox* DeletionCodeBox() { return g_deletionCodeBox; }

// A scale of zero or below falls back to 1, because callers divide by the result.
float MsgScaleX() { return client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f; }
float MsgScaleY() { return client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f; }

// The longest prefix of text within maxBytes that ends between characters.
size_t MsgCharacterPrefix(const char* text, size_t maxBytes) {
  const bool utf8 = text::IsUtf8WrapText(text);
  size_t prefix = 0;
  while (text[prefix] != '\0') {
    const auto bytes = static_cast<size_t>(text::WrapCharacterBytes(text + prefix, utf8));
    // Stops before a character that would not fit whole. With a limit of 51 bytes, 50 already
    // taken and a 3-byte character next, 50 + 3 exceeds 51 and the prefix stays 50.
    if (prefix + bytes > maxBytes) break;
    prefix += bytes;
  }
  return prefix;
}

}  // namespace

void SetDeletionCodeBox(ui::CUITextInputBox* box) { g_deletionCodeBox = box; }

void CopyMsgLine(char (&line)[kMsgLineBytes], const char* text) {
  if (text == nullptr) text = "";
  // One byte is held back for the terminating NUL, so a line carries at most 51 bytes of text.
  const size_t prefix = MsgCharacterPrefix(text, kMsgLineBytes - 1);
  std::memcpy(line, text, prefix);
  line[prefix] = '\0';
}

void CMsgWin::Create() {
  const world::CInput& input = world::CInput::GetInstance();
  CWin::Create(input.width, input.height, kWinVeil, false);
  dialog_.Create(kMsgDialogWidth, kMsgDialogHeight, assets::BITMAP_MESSAGE_WIN);
  inputField_.Create(171, 23, assets::BITMAP_MESSAGE_WIN + 1);
  ok_.Create(kMsgButtonWidth, kMsgButtonHeight, assets::BITMAP_BUTTON, 3, 2, 1);
  cancel_.Create(kMsgButtonWidth, kMsgButtonHeight, assets::BITMAP_BUTTON + 1, 3, 2, 1);
  AddButton(&ok_);
  AddButton(&cancel_);
  // Cleared state: code -1 matches no row of the popup table, and a countdown of -1 means that
  // none is running.
  line1_[0] = line2_[0] = '\0';
  lineCount_ = 0;
  code_ = -1;
  layout_ = 0;
  countdown_ = -1;
  countdownMs_ = 0.0;
}

void CMsgWin::PreRelease() {
  dialog_.ReleaseFrames();
  inputField_.ReleaseFrames();
}

void CMsgWin::SetPosition(int x, int y) {
  // The veil stays over the whole client area; only the dialog moves.
  dialog_.SetPosition(x, y);
  PlaceButtons();
}

// Places only the controls the current layout uses, relative to the dialog's corner; the others
// keep their old positions, which does no harm while Show keeps them hidden. It must run again
// whenever the dialog moves or the layout changes, which is why both SetPosition and SetText call
// it.
void CMsgWin::PlaceButtons() {
  const int x = static_cast<int>(dialog_.Left());
  const int y = static_cast<int>(dialog_.Top());
  switch (layout_) {
    case 1:
      cancel_.SetPosition(x + 149, y + 72);
      break;
    case 2:
      ok_.SetPosition(x + 149, y + 72);
      break;
    case 3:
      ok_.SetPosition(x + 98, y + 72);
      cancel_.SetPosition(x + 200, y + 72);
      break;
    case 4:
      inputField_.SetPosition(x + 32, y + 76);
      ok_.SetPosition(x + 209, y + 72);
      cancel_.SetPosition(x + 264, y + 72);
      break;
    default:
      break;
  }
  // The sprites are placed in client pixels but the text box takes unscaled coordinates, hence the
  // division. With a horizontal scale of 2, a field whose left edge is at 290 puts the box at (290
  // + 10) / 2 = 150.
  if (ui::CUITextInputBox* box = DeletionCodeBox(); box != nullptr && layout_ == 4)
    box->SetPosition(static_cast<int>((inputField_.Left() + 10.0f) / MsgScaleX()),
                     static_cast<int>((inputField_.Top() + 8.0f) / MsgScaleY()));
}

bool CMsgWin::CursorInWin(int area) {
  // Never dragged.
  if (area == kWinAreaTitle) return false;
  return CWin::CursorInWin(area);
}

void CMsgWin::Show(bool show) {
  CWin::Show(show);
  dialog_.Show(show);
  // Layout 0 has no buttons, 1 only cancel, 2 only OK, 3 both, and 4 both plus the input field.
  ok_.Show(show && layout_ >= 2);
  cancel_.Show(show && (layout_ == 1 || layout_ == 3 || layout_ == 4));
  inputField_.Show(show && layout_ == 4);
}

void CMsgWin::SetText(int layout, const char* line1, const char* line2) {
  // The layout is stored before the controls are placed and shown, since both steps read it. Show
  // is repeated only for a window already on screen, so that a change of layout swaps its controls
  // at once without opening a hidden window.
  layout_ = layout;
  PlaceButtons();
  if (IsShown()) Show(true);
  if (line2 != nullptr) {
    CopyMsgLine(line1_, line1);
    CopyMsgLine(line2_, line2);
    lineCount_ = 2;
    return;
  }
  // Wrapping goes through a zeroed scratch buffer of two rows, so line1_ is an empty string even
  // if no row is produced. When there is no second row, only the terminator is copied into line2_,
  // which clears the text of an earlier popup.
  char rows[2][kMsgLineBytes] = {};
  lineCount_ = text::WrapTextLines(line1 != nullptr ? line1 : "", &rows[0][0], 2, kMsgLineBytes);
  std::memcpy(line1_, rows[0], kMsgLineBytes);
  std::memcpy(line2_, lineCount_ > 1 ? rows[1] : "", lineCount_ > 1 ? kMsgLineBytes : 1);
}

// Builds the text for the row's kind without touching the window. Only the plain table kind can
// fill the second string; the formatted kinds yield a single text, which SetText then wraps.
bool CMsgWin::PopupText(const MsgPopup& popup, std::string& first, std::string& second) {
  switch (popup.kind) {
    case MsgText::kPassed:
      return false;
    case MsgText::kSeconds:
      first = text::FormatTextArgs(text::GetGlobalText(popup.text), {static_cast<int>(countdown_)});
      return true;
    case MsgText::kCharacterName: {
      std::string name;
      if (!GetLoginFlowWindows().SelectedCharacterName(name)) return false;
      first = text::FormatTextArgs(text::GetGlobalText(popup.text), {name});
      return true;
    }
    case MsgText::kNumber300:
      first = text::FormatTextArgs(text::GetGlobalText(popup.text), {300});
      return true;
    case MsgText::kTable:
    default:
      first = text::GetGlobalText(popup.text);
      if (popup.text2 != 0) second = text::GetGlobalText(popup.text2);
      return true;
  }
}

// Runs before the popup's text is built and before the window is shown, so an effect may change
// values that the text depends on. The login flow windows can be absent, so each pointer is tested
// before it is shown.
void CMsgWin::RunOpenEffect(const MsgPopup& popup) {
  ILoginFlowWindows& windows = GetLoginFlowWindows();
  CUIMng& manager = CUIMng::GetInstance();
  switch (popup.open) {
    case MsgOpen::kShowServerSel:
      if (CWin* window = windows.Window(LoginFlowWindow::kServerSel); window != nullptr) manager.ShowWin(window);
      break;
    case MsgOpen::kShowCharMake:
      if (CWin* window = windows.Window(LoginFlowWindow::kCharMake); window != nullptr) manager.ShowWin(window);
      windows.ResetCharMakeForOpen(0);
      break;
    case MsgOpen::kExitCountdown:
      countdown_ = kExitCountdownSeconds;
      countdownMs_ = 0.0;
      break;
    case MsgOpen::kPrepareDeletion:
      ui::ResetTextInputBuffers();
      windows.BeginDeletionInput();
      // The box is prepared only in classic input mode, the same condition under which OnOK reads
      // it and RenderControls draws it. Emptying it keeps a code typed for an earlier popup from
      // reappearing.
      if (ui::CUITextInputBox* box = DeletionCodeBox(); box != nullptr && windows.IsClassicInputMode()) {
        box->SetState(0);
        box->SetText("");
        box->SetBackColor(0, 0, 0, 0);
        box->SetTextLimit(kDeletionCodeLimit);
        box->GiveFocus(false);
      }
      break;
    case MsgOpen::kDropCharacter:
      windows.DropSelectedCharacter();
      // The argument is evaluated first, so the selection buttons are refreshed and their result
      // is passed on to the balloons. Both follow the drop and thus work on the reduced roster.
      windows.RefreshInfoBalloons(windows.RefreshSelectionButtons());
      break;
    case MsgOpen::kNoEffect:
    default:
      break;
  }
}

void CMsgWin::PopUp(int code, const char* text) {
  code_ = code;
  ClientLogWrite("[MSGWIN] PopUp code=%d \r\n", code);
  LogTimestamp(true);
  client::ExitDiagEvent("MsgWin popup %d", code);
  const MsgPopup* popup = FindMsgPopup(code);
  // An unknown code leaves the text, the layout and the window's visibility as they were; only the
  // stored code is reset, so a later OK finds no row to act on.
  if (popup == nullptr) {
    code_ = -1;
    return;
  }
  // Must come before PopupText: for popup 92 it sets the countdown to 5, and the text is formatted
  // from that value.
  RunOpenEffect(*popup);
  std::string first;
  std::string second;
  const bool hasOwnText = PopupText(*popup, first, second);
  // The caller's text takes precedence over the row's own but still uses the row's layout.
  if (text != nullptr && *text != '\0') {
    SetText(popup->layout, text);
  } else if (hasOwnText) {
    // The countdown text is cut to 63 bytes before wrapping, as in the later ticks of
    // UpdateWhileActive, so the first display and the following ones are limited alike.
    if (popup->kind == MsgText::kSeconds) first.resize(MsgCharacterPrefix(first.c_str(), kCountdownTextBytes - 1));
    SetText(popup->layout, first.c_str(), popup->text2 != 0 ? second.c_str() : nullptr);
  }
  if (lineCount_ > 1)
    ClientLogWrite("> Message window %d shows \"%s\" \"%s\".\r\n", code, line1_, line2_);
  else
    ClientLogWrite("> Message window %d shows \"%s\".\r\n", code, lineCount_ == 1 ? line1_ : "");
  CUIMng::GetInstance().ShowWin(this);
}

void CMsgWin::OnOK() {
  CUIMng& manager = CUIMng::GetInstance();
  ILoginFlowWindows& windows = GetLoginFlowWindows();
  // Hiding comes first because some actions below call PopUp, which shows this same window again;
  // hiding it afterwards would close the new popup.
  manager.HideWin(this);
  ClientLogWrite("> Message window %d answered OK.\r\n", code_);
  const MsgPopup* popup = FindMsgPopup(code_);
  if (popup == nullptr) return;
  switch (popup->ok) {
    case MsgOk::kAccountBox:
    case MsgOk::kPasswordBox:
      if (CWin* login = windows.Window(LoginFlowWindow::kLogin); login != nullptr) manager.ShowWin(login);
      // Both login actions share this branch; the flag is true for the password box and false for
      // the account box.
      windows.FocusLoginBox(popup->ok == MsgOk::kPasswordBox);
      LoginWaitCode() = kLoginWaitAfterPopup;
      break;
    case MsgOk::kQuit:
      client::RequestQuit(0);
      break;
    case MsgOk::kConfirmDeletion:
      PopUp(kPopupDeletionCode);
      break;
    case MsgOk::kSendDeletion: {
      std::string typed;
      if (ui::CUITextInputBox* box = DeletionCodeBox(); box != nullptr && windows.IsClassicInputMode()) {
        // The typed code is copied out before the box is emptied, so the request below still has
        // it. In any other input mode the code stays an empty string.
        char slot[kTextSlotBytes] = {};
        box->GetText(slot, kTextSlotBytes);
        typed = slot;
        box->SetText("");
        box->SetState(3);
      }
      windows.EndDeletionInput();
      std::string name;
      // The request goes out only if a character is selected, while popup 93 opens either way.
      // That popup has layout 0, so it offers no button and Enter or Escape does not close it.
      if (windows.SelectedCharacterName(name)) network::SendRequestDeleteCharacter(name, typed);
      PopUp(kPopupDeletionSent);
      break;
    }
    case MsgOk::kNoAction:
    default:
      break;
  }
}

void CMsgWin::OnCancel() {
  // Resetting the code makes the countdown test in UpdateWhileActive fail, and a later OnOK would
  // find no row. OnOK itself leaves the code in place.
  code_ = -1;
  CUIMng::GetInstance().HideWin(this);
}

void CMsgWin::UpdateWhileActive(double dt) {
  const world::CInput& input = world::CInput::GetInstance();
  // While a text input has the focus, Enter and Escape are left to it and only the buttons answer
  // the window.
  if (input.textInputFocus == 0) {
    if (ui::IsKeyPress(kKeyEnter)) {
      // The key that answers the window is its own: the roster under it
      // would read the same Enter as "enter the game".
      if (layout_ != 0) ui::GetKeyStateTable()[kKeyEnter] = ui::kKeyNone;
      // Enter presses OK wherever there is one. In layout 1, whose only button is cancel, it
      // cancels instead.
      if (layout_ >= 2) {
        audio::PlaySoundEffect(kMsgClickSound);
        OnOK();
      } else if (layout_ == 1) {
        audio::PlaySoundEffect(kMsgClickSound);
        OnCancel();
      }
      return;
    }
    if (ui::IsKeyPress(kKeyEscape)) {
      if (layout_ != 0) ui::GetKeyStateTable()[kKeyEscape] = ui::kKeyNone;
      // With OK as the only button, Escape counts as OK, so the row's OK action still runs.
      // Layouts 1, 3 and 4 have a cancel button and take Escape as cancel.
      if (layout_ == 2) {
        audio::PlaySoundEffect(kMsgClickSound);
        OnOK();
      } else if (layout_ != 0) {
        audio::PlaySoundEffect(kMsgClickSound);
        OnCancel();
      }
      CUIMng::GetInstance().ClearEscapeParity();
      return;
    }
  }
  if (ok_.clicked != 0) {
    OnOK();
    return;
  }
  if (cancel_.clicked != 0) {
    OnCancel();
    return;
  }
  // Only popup 92 counts down; a negative count means it has already finished or never started.
  if (code_ != 92 || countdown_ < 0) return;
  countdownMs_ += dt;
  // A step needs more than 1000 ms of accumulated time, and the excess is dropped instead of
  // carried over. With 300 ms frames the sum passes the limit at 1200, and the next step starts
  // from 0 again.
  if (countdownMs_ <= kCountdownStepMs) return;
  countdownMs_ = 0.0;
  const int was = countdown_;
  --countdown_;
  // The test uses the value before the decrement: the display runs 5, 4, 3, 2, 1, and the step
  // that would show 0 quits instead.
  if (was == 1) {
    ClientLogWrite("> Menu - Exit game.\r\n");
    LogTimestamp(true);
    // Counting on past 0 would only ask to quit again.
    countdown_ = -1;
    client::RequestQuit(0);
    return;
  }
  // Uses the same text id as the table row of popup 92, so a change to one has to be made in both.
  std::string text = text::FormatTextArgs(text::GetGlobalText(380), {static_cast<int>(countdown_)});
  text.resize(MsgCharacterPrefix(text.c_str(), kCountdownTextBytes - 1));
  SetText(layout_, text.c_str());
}

void CMsgWin::RenderControls() {
  dialog_.Render();
  const int x = static_cast<int>(dialog_.Left());
  const int y = static_cast<int>(dialog_.Top());
  const float sx = MsgScaleX();
  const float sy = MsgScaleY();
  ui::IKitTextRenderer& renderer = ui::KitText();
  renderer.SetFont(ui::kKitFontFixed);
  renderer.SetTextColor(0xFFFFFFFFu);
  renderer.SetBgColor(0);
  // A single line is centred over the dialog's width, two lines are left-aligned 25 pixels in.
  // Layout 0 has no buttons below, so its text sits lower: a single line at 54 instead of 38.
  // Positions are summed in pixels and divided by the scale last.
  if (lineCount_ == 1) {
    const int lineY = y + (layout_ == 0 ? 54 : 38);
    renderer.RenderText(static_cast<int>(x / sx), static_cast<int>(lineY / sy), line1_,
                        static_cast<int>(kMsgDialogWidth / sx), 0, kMsgWinAlignCentre);
  } else if (lineCount_ == 2) {
    const int firstY = y + (layout_ == 0 ? 44 : 32);
    const int secondY = y + (layout_ == 0 ? 66 : 51);
    renderer.RenderText(static_cast<int>((x + 25) / sx), static_cast<int>(firstY / sy), line1_, 0, 0, kMsgWinAlignLeft);
    renderer.RenderText(static_cast<int>((x + 25) / sx), static_cast<int>(secondY / sy), line2_, 0, 0, kMsgWinAlignLeft);
  }
  inputField_.Render();
  // Drawn after the field's sprite so that the typed text lies on top of it.
  if (ui::CUITextInputBox* box = DeletionCodeBox();
      box != nullptr && code_ == kPopupDeletionCode && GetLoginFlowWindows().IsClassicInputMode())
    box->Render();
  RenderButtons();
}

}  // namespace qx::scenes
