/*
 * Runs a modal box with one typed line, drawn either with classic controls or by a panel that
 * replaces them. Initialize builds the input line and places the buttons, then AddMsg stretches
 * the box and shifts both as text arrives. A click goes through TextInputOnMouseRelease, which
 * posts an OK or cancel event to the message box manager, and handlers fetch the text with
 * ReadTypedText. Panel and input line share one rule: while panel_ is set, it takes over updating,
 * drawing and the typed text. Keyboard ownership is mirrored into the manager, so it must go back
 * to the main window whenever the input line is destroyed.
 */
#include "ui/TextInputMsgBox.h"

#include <algorithm>
#include <utility>

#include "app/UiFonts.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

// The starting height of the box already has room for this many text lines, so only lines beyond
// it make the box grow.
constexpr int kTextInputBaseLines = 1;
constexpr int kTextInputWrapWidth = 180;
constexpr int kTextInputTop = 57;
constexpr int kTextInputTypeOk = 0, kTextInputTypeOkCancel = 1;

bool HasOk(int type) { return type == kTextInputTypeOk || type == kTextInputTypeOkCancel; }
bool HasCancel(int type) { return type == kTextInputTypeOkCancel; }

}  // namespace

CNewUITextInputMsgBox::CNewUITextInputMsgBox() = default;

CNewUITextInputMsgBox::~CNewUITextInputMsgBox() { ReleaseInput(); }

bool CNewUITextInputMsgBox::Initialize(int type, int32_t value, int inputWidth, int inputHeight, int maxLength,
                                       int passwordFlag) {
  type_ = type;
  value_ = value;
  AddCallback(TextInputOnMouseRelease, kMsgBoxEventLeftClick);
  // On failure input_ stays null and the buttons have no place yet, which is why the other methods
  // test input_ before using it.
  if (!CNewUIMessageBoxBase::Create(205, 100, kTextInputBoxWidth, kTextInputBoxHeight, 3.0f)) return false;
  input_ = std::make_unique<CUITextInputBox>();
  input_->InitOnMainWindow(inputWidth, inputHeight, maxLength, passwordFlag);
  // Centres the input line in the box: with X() at 205 and an input 100 wide, it starts at 205 -
  // 50 + 115 = 270 and its middle is at 320, the middle of the box.
  input_->SetPosition(X() - inputWidth / 2 + kTextInputBoxWidth / 2, Y() + kTextInputTop);
  input_->SetTextColor(255, 255, 230, 210);
  input_->SetBackColor(255, 0, 0, 0);
  input_->SetFont(client::UiFontNormal);
  input_->SetState(kTextBoxStateNormal);
  input_->GiveFocus(false);
  PlaceButtons();
  return true;
}

// Measures from the current height, so the bottom edge of the buttons sits 20 units above the
// bottom of the box. AddMsg moves the buttons by the same amount as the height grows, which keeps
// them where this method would put them.
void CNewUITextInputMsgBox::PlaceButtons() {
  const int x = X(), y = Y(), w = Width(), h = Height();
  const int bw = CommonButtonWidth(), bh = CommonButtonHeight();
  const float top = static_cast<float>(y + h - 20 - bh);
  if (type_ == kTextInputTypeOk) {
    ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + w / 2 - (IsCompactBoxSkin() ? 25 : 27)), top,
                static_cast<float>(bw), static_cast<float>(bh), 1, false);
  } else if (type_ == kTextInputTypeOkCancel) {
    // With two buttons each is centred in its own half. For a button 55 wide in the 230 box the
    // margin is (115 - 55) / 2 = 30, so OK starts at x + 30 and cancel at x + 145.
    ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
                static_cast<float>(bh), 1, false);
    cancel_.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                    static_cast<float>(bw), static_cast<float>(bh), 1, false);
  }
}

// Appends the wrapped lines first and then grows the box by whole rows. Buttons and input are
// moved relative to where they are, so Initialize must have placed them before the first call.
int CNewUITextInputMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  // Taken before the append, because the growth depends on how many lines were there already: the
  // free first line counts once per box, not once per call.
  const int before = static_cast<int>(lines_.size());
  const int added = AppendWrappedLines(lines_, text, color, font, kTextInputWrapWidth);
  const int grow = kMsgBoxLineRow * ExtraMsgBoxLines(before, added, kTextInputBaseLines);
  if (grow == 0) return added;
  SetSize(Width(), Height() + grow);
  if (HasOk(type_)) ok_.SetPos(ok_.X(), ok_.Y() + static_cast<float>(grow));
  if (HasCancel(type_)) cancel_.SetPos(cancel_.X(), cancel_.Y() + static_cast<float>(grow));
  // The input line is gone once a panel has taken over, yet text may still be added.
  if (input_) input_->SetPosition(input_->GetX(), input_->GetY() + grow);
  return added;
}

// Destroys the classic input before the keys are handed over, so neither the manager nor the
// platform is left pointing at its edit control. Text typed into the classic line goes with it.
void CNewUITextInputMsgBox::ShowPanel(std::unique_ptr<ITextInputPanel> panel) {
  panel_ = std::move(panel);
  input_.reset();
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(client::platform::GetMainWindowHandle());
  client::platform::FocusMainWindow();
}

bool CNewUITextInputMsgBox::Update() {
  // The panel gets the whole frame: buttons, input line and the focus tracking below are all
  // skipped.
  if (panel_) {
    panel_->Update(*this);
    return true;
  }
  if (HasOk(type_)) ok_.Update();
  if (HasCancel(type_)) cancel_.Update();
  if (!input_) return true;
  input_->DoMouseAction();
  // The manager reads the keys of the window that holds the keyboard, so
  // Enter and Esc reach the box while the player types and after.
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  const client::platform::NativeWindowHandle main = client::platform::GetMainWindowHandle();
  if (input_->HaveFocus()) {
    if (manager.GetFocusWindow() != input_->GetHandle()) manager.SetFocusWindow(input_->GetHandle());
  } else {
    // An empty focus window is read as the main window, so the manager is only changed when it
    // still names some other window, such as the edit control that has just lost focus.
    const client::platform::NativeWindowHandle owner = manager.GetFocusWindow() != client::platform::NativeWindowHandle{}
                                                           ? manager.GetFocusWindow()
                                                           : main;
    if (owner != main) manager.SetFocusWindow(main);
  }
  return true;
}

bool CNewUITextInputMsgBox::Render() {
  if (panel_) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, static_cast<int>(lines_.size()));
  const int x = X();
  RenderMsgBoxLines(lines_, Y() + 35, [x](int width) { return x - width / 2 + kTextInputBoxWidth / 2; }, 1);
  if (input_) input_->Render();
  if (HasOk(type_)) ok_.Render();
  if (HasCancel(type_)) cancel_.Render();
  layer.DisableAlphaBlend();
  return true;
}

// Shared by Release and the destructor, so it may run twice for one box. The second run finds no
// panel, lines or input left and merely gives the keys to the main window again.
void CNewUITextInputMsgBox::ReleaseInput() {
  if (panel_) {
    // Close has to come before the reset, while the panel object still exists.
    panel_->Close();
    panel_.reset();
  }
  lines_.clear();
  input_.reset();
  // No key may stay with an edit control that is gone.
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(client::platform::GetMainWindowHandle());
  client::platform::FocusMainWindow();
}

void CNewUITextInputMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseInput();
}

int TextInputOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CNewUITextInputMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // The classic buttons keep their places while a panel is shown, though they are not drawn.
  // Claiming the click here stops them from being hit unseen.
  if (box->Panel() != nullptr) return kMsgBoxHandled;
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  // The type is tested before the button, since an OK box never gives its cancel button a place.
  // The hit is only posted as an event; the action bound to that event does the work.
  if (HasOk(box->GetType()) && box->OkButton().IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventOk);
    return kMsgBoxHandled;
  }
  if (HasCancel(box->GetType()) && box->CancelButton().IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventCancel);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

std::string ReadTypedText(CNewUIMessageBoxBase* base) {
  auto* box = dynamic_cast<CNewUITextInputMsgBox*>(base);
  if (box == nullptr) return {};
  // Cut to 255 bytes, the same limit the 256-byte buffer below sets for the classic input.
  if (box->Panel() != nullptr) return box->Panel()->TypedText().substr(0, 255);
  if (box->Input() == nullptr) return {};
  char text[256] = {};
  box->Input()->GetText(text, static_cast<int>(sizeof text));
  // Guarantees a terminator even if the input line filled the whole buffer, so building the string
  // cannot read past its end.
  text[sizeof text - 1] = 0;
  return text;
}

}  // namespace qx::ui
