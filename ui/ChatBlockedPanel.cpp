/*
 * Draws the block list panel and passes its input on to the block list. The panel keeps no names
 * of its own: adding and removing go through the block list, and SyncList then copies the result
 * into the list box. Create must run before the name line exists, and the methods that use that
 * line test for it. SetOpen shows or hides only the name line; the owner decides when the panel is
 * drawn and gets the mouse.
 */
#include "ui/ChatBlockedPanel.h"

#include "app/UiFonts.h"
#include "assets/GlobalBitmap.h"
#include "platform/ServiceShortcuts.h"
#include "text/GlobalText.h"
#include "ui/ChatBlocked.h"
#include "ui/ChatDrawing.h"
#include "ui/TextInputBox.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr uint32_t kBlockedTitleColour = 0xFF19BDFFu;
constexpr int kBlockedListRows = 6;
constexpr int kBlockedListWidth = 150;
constexpr int kBlockedListHeight = 80;
// The name line holds ten characters; its buffer one more for the terminator.
constexpr int kBlockedNameLineLength = CEIChatBlocked::kNameCharacters + 1;

}  // namespace

ChatBlockedPanel::ChatBlockedPanel(CEIChatBlocked& names) : names_(names) {}

ChatBlockedPanel::~ChatBlockedPanel() {
  // Unloads only what Create loaded, so a panel that was never created leaves the picture alone.
  if (textureLoaded_) assets::CGlobalBitmap::GetInstance().UnloadImage(kChatBlockedInputTexture, true);
}

void ChatBlockedPanel::Create(int x, int y) {
  x_ = x;
  y_ = y;
  list_.Create(x + 20, y + 100, kBlockedListWidth, kBlockedListHeight, kBlockedListRows,
               static_cast<unsigned>(CEIChatBlocked::kCapacity));
  // Moves the list up from y + 100 to y + 75, where Render draws its frame.
  list_.SetPosition(x + 20, y + 75);
  nameInput_ = std::make_unique<CUITextInputBox>();
  nameInput_->InitOnMainWindow(80, 14, kBlockedNameLineLength, 0);
  nameInput_->SetTextColor(255, 255, 230, 210);
  nameInput_->SetBackColor(0, 0, 0, 25);
  nameInput_->SetFont(client::UiFontNormal);
  // The line starts hidden and takes no text until SetOpen shows it.
  nameInput_->SetState(kTextBoxStateHidden);
  nameInput_->SetPlaceholderText("Escreva aqui...");
  nameInput_->SetPosition(x + 50, y + 52);
  removeButton_.SetName(text::GetGlobalText(kChatBlockedRemoveText));
  removeButton_.SetNameBgColor(0xFFFFFFu);
  removeButton_.ChangeButtonImgState(true, kChatBlockedButtonTexture, false, false, false, 0, 0, 0, 0);
  removeButton_.SetRect(static_cast<float>(x + 116), static_cast<float>(y + 162), 53, 23);
  SyncList();
  // A second Create finds the flag set and does not load the picture again.
  if (!textureLoaded_)
    textureLoaded_ = assets::CGlobalBitmap::GetInstance().LoadImage(
        kChatBlockedInputTexture, "Interface\\HUD\\newui_input_box.tga", chat::kGlLinear, chat::kGlClampToEdge);
}

void ChatBlockedPanel::SetOpen(bool open) {
  if (!nameInput_) return;
  if (open) {
    nameInput_->SetState(kTextBoxStateNormal);
    nameInput_->GiveFocus(false);
    return;
  }
  // The focus is asked for before the line is hidden. The main window gets the keyboard only if
  // this line held it, so closing the panel does not take the focus from another field.
  const bool focused = nameInput_->HaveFocus();
  nameInput_->SetState(kTextBoxStateHidden);
  if (focused) client::platform::FocusMainWindow();
}

void ChatBlockedPanel::SyncList() {
  // This runs on each mouse step and each draw, so the list box is rebuilt only when the names
  // differ; otherwise it would be cleared and refilled each time.
  if (list_.GetTexts() == names_.GetNames()) return;
  list_.Clear();
  for (const std::string& name : names_.GetNames()) list_.AddText(name);
}

void ChatBlockedPanel::SetInputText(const std::string& text) {
  if (nameInput_) nameInput_->SetText(text.c_str());
}

std::string ChatBlockedPanel::InputText() const {
  if (!nameInput_) return std::string();
  // Ten characters of at most four UTF-8 bytes and the terminator need 41 bytes, so 64 hold a full
  // line.
  char text[64] = {};
  nameInput_->GetText(text, sizeof text);
  return text;
}

bool ChatBlockedPanel::HasFocus() const { return nameInput_ && nameInput_->HaveFocus(); }

void ChatBlockedPanel::AddFromInput() {
  // The text goes through the block list's own entry, which cuts it to ten characters and clears
  // itself afterwards.
  names_.SetInputText(InputText());
  names_.AddFromInput();
  if (nameInput_) nameInput_->SetText("");
  SyncList();
}

void ChatBlockedPanel::RemoveSelected() {
  const std::string* selected = list_.GetText(list_.Selected());
  if (selected == nullptr) {
    // The list says why nothing can be removed.
    list_.DeleteSelected();
    return;
  }
  // The name is copied before DeleteSelected changes the list that the pointer came from; Unblock
  // still needs it.
  const std::string name = *selected;
  list_.DeleteSelected();
  names_.Unblock(name);
  SyncList();
}

void ChatBlockedPanel::UpdateInput() {
  if (nameInput_ && nameInput_->GetState() != kTextBoxStateHidden) nameInput_->DoMouseAction();
}

bool ChatBlockedPanel::UpdateMouseEvent() {
  SyncList();
  // Outside the panel neither the list nor the button is stepped, and the answer false leaves the
  // mouse to the caller.
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kChatBlockedPanelWidth, kChatBlockedPanelHeight))
    return false;
  list_.Update();
  if (removeButton_.UpdateMouseEvent()) RemoveSelected();
  return true;
}

void ChatBlockedPanel::Render() {
  SyncList();
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  RenderPanelFrameEx(x_, y_, kChatBlockedPanelWidth, kChatBlockedPanelHeight, 0);
  RenderImageScaled(kChatBlockedInputTexture, x + 40, y + 50, 100, 18, 0, 0, 100, 18);
  RenderImageScaled(kChatBlockedMarkTexture, x + 20, y + 35, 8, 8, 0, 0, 14, 14);
  removeButton_.Render();
  if (nameInput_) nameInput_->Render();
  RenderNamePlateFrame(x_ + 20, y_ + 75, 155, 80);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kBlockedTitleColour);
  text.SetBgColor(0);
  text.RenderText(x_ + 32, y_ + 35, text::GetGlobalText(kChatBlockedTitleText).c_str(), 0, 0, 1);
  list_.Render(false);
}

}  // namespace qx::ui
