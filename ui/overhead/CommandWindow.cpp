/*
 * Runs a window of player commands in two steps: a click on a button arms a command, and a later
 * click runs it on the character under the cursor. UpdateMouseEvent handles closing, arming and
 * the cursor mode, Update resolves the target and spends the click, and Render draws the window
 * with the name label on top. They share selectedCommand_, where -1 means nothing is armed, and
 * cursorMode_, which decides whether the label shows. Create must come first, since it registers
 * the window, loads the textures and sets up the buttons.
 */
#include "ui/overhead/CommandWindow.h"

#include <string>

#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {

constexpr int kClickSound = 25;
constexpr int kEscapeKey = 27;
constexpr int kTitleText = 938;
constexpr int kCloseTooltipText = 927;
constexpr int kButtonTexture = 31334;
constexpr int kExitTexture = 31378;
constexpr int kHudButtonTexture = 31916;
constexpr int kTargetLabelTexture = 31617;
// The position in this list is the command number that Arm stores and RunPlayerCommand receives,
// so the captions must stay in command order.
constexpr int kCaptions[kCommandCount] = {943, 1124, 944, 945, 946, 1352, 1321, 1322, 947, 948, 949};

struct TextureFile {
  int32_t index;
  const char* file;
};
constexpr TextureFile kTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {kExitTexture, "Interface\\newui_exit_00.tga"},
    {kButtonTexture, "Interface\\newui_btn_empty.tga"}, {kTargetLabelTexture, "Interface\\newui_cursorid_wnd.jpg"},
};

// InitButtons picks the button images from this once, in Create, while SetPos, Arm and Render ask
// again. The feature byte therefore has to be settled before Create for images and layout to
// agree.
bool HudLook() {
  const int look = client::GetClientCustomData().FeatureByte(16);
  return look == 1 || look == 2;
}

// The closing step's wording: "%s" of the tooltip text filled with "D".
std::string CloseTooltip() {
  std::string text = text::GetGlobalText(kCloseTooltipText);
  // The 2 is the length of "%s". A text without the placeholder is returned unchanged.
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, "D");
  return text;
}

CNewUICommandWindow* g_window = nullptr;

}  // namespace

CNewUICommandWindow* GetCommandWindow() { return g_window; }

CNewUICommandWindow::CNewUICommandWindow() = default;

// The global pointer is cleared only if it still refers to this window, so destroying an older one
// does not drop a newer one.
CNewUICommandWindow::~CNewUICommandWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (g_window == this) g_window = nullptr;
}

// A null manager is refused before anything is registered or loaded. On success the window starts
// hidden.
bool CNewUICommandWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCommandWindowId, this);
  for (const TextureFile& t : kTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  InitButtons();
  SetPos(x, y);
  g_window = this;
  Show(false);
  return true;
}

void CNewUICommandWindow::InitButtons() {
  const bool hud = HudLook();
  for (int i = 0; i < kCommandCount; ++i) {
    CNewUIButton& b = buttons_[static_cast<size_t>(i)];
    b.ClearImgStates();
    if (hud)
      b.ChangeButtonImgState(true, kHudButtonTexture, false, false, false, 0, 0, 213, 64);
    else
      b.ChangeButtonImgState(true, kButtonTexture, true, false, true, 0, 0, 0, 0);
    b.SetName(text::GetGlobalText(kCaptions[i]));
  }
  exit_.ClearImgStates();
  exit_.ChangeButtonImgState(true, kExitTexture, true, false, false, 0, 0, 0, 0);
  exit_.SetToolTipText(CloseTooltip(), true);
}

// Buttons are laid out from the window's corner. In the classic look the last one, i = 10, starts
// at y + 52 + 300 = y + 352 and ends at y + 381, just above the exit button at y + 392. A taller
// row step would make them overlap.
void CNewUICommandWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const bool hud = HudLook();
  for (int i = 0; i < kCommandCount; ++i) {
    CNewUIButton& b = buttons_[static_cast<size_t>(i)];
    if (hud)
      b.SetRect(static_cast<float>(x + 45), static_cast<float>(y + 50 + 28 * i), 100, 25);
    else
      b.SetRect(static_cast<float>(x + 41), static_cast<float>(y + 52 + 30 * i), 108, 29);
  }
  if (hud)
    exit_.SetRect(static_cast<float>(x + 20), static_cast<float>(y + 395), 24, 24);
  else
    exit_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
}

// Unlike Disarm, this also resets the cursor mode, so opening or closing the window never leaves
// the picking cursor behind.
void CNewUICommandWindow::ClearSelection() {
  if (selectedCommand_ >= 0) buttons_[static_cast<size_t>(selectedCommand_)].SetNameColor(0xFFFFFFFFu);
  cursorMode_ = kCursorModeNormal;
  selectedCommand_ = -1;
}

void CNewUICommandWindow::OpeningProcess() {
  ClearSelection();
  RecordWindowStep(kCommandWindowId, true);
}

bool CNewUICommandWindow::ClosingProcess() {
  ClearSelection();
  RecordWindowStep(kCommandWindowId, false);
  return true;
}

// Goes through the window system when there is one; otherwise only the object's own visibility is
// changed.
void CNewUICommandWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    system->Hide(kCommandWindowId);
  else
    Show(false);
}

// The previous choice is dropped before the check, so clicking a command that is not allowed
// leaves nothing armed. The cursor mode is left alone here: UpdateMouseEvent switches it to
// picking once the cursor leaves the window.
void CNewUICommandWindow::Arm(int command) {
  Disarm();
  if (!CommandAllowed(command)) return;
  selectedCommand_ = command;
  if (HudLook()) buttons_[static_cast<size_t>(command)].SetNameColor(0xFF646464u);
}

void CNewUICommandWindow::Disarm() {
  if (selectedCommand_ >= 0) buttons_[static_cast<size_t>(selectedCommand_)].SetNameColor(0xFFFFFFFFu);
  selectedCommand_ = -1;
}

bool CNewUICommandWindow::UpdateMouseEvent() {
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  // There are two ways to close: a 13 x 12 spot in the top right corner, which needs a fresh
  // press, and the exit button.
  if ((client::LeftButtonPressed != 0 && CheckMouseIn(fx + 169, fy + 7, 13, 12)) || exit_.UpdateMouseEvent()) {
    Hide();
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  for (int i = 0; i < kCommandCount; ++i) {
    if (buttons_[static_cast<size_t>(i)].UpdateMouseEvent()) {
      Arm(i);
      return false;
    }
  }
  // Over the window the cursor goes back to normal, which also hides the target label, and false
  // is returned as for a handled click. An armed command stays armed.
  if (CheckMouseIn(fx, fy, kCommandWindowWidth, kCommandWindowHeight)) {
    cursorMode_ = kCursorModeNormal;
    return false;
  }
  if (selectedCommand_ >= 0) cursorMode_ = kCursorModePicking;
  return true;
}

bool CNewUICommandWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(kEscapeKey)) {
    Hide();
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

bool CNewUICommandWindow::Update() {
  if (!IsVisible()) return true;
  // Picking is left out because replacing it with the held mode would hide the label while the
  // button is down.
  if (client::LeftButtonDown != 0 && cursorMode_ != kCursorModePicking) cursorMode_ = kCursorModeHeld;
  // Both flags are rebuilt on each visible update, so they stay false while no command is armed.
  targetPointed_ = targetValid_ = false;
  if (selectedCommand_ < 0) return true;
  const int pointed = PointedCharacterIndex();
  const world::CHARACTER* target = pointed >= 0 ? world::GetCharacter(pointed) : nullptr;
  targetPointed_ = target != nullptr;
  targetValid_ = target != nullptr && IsValidCommandTarget(*target);
  if (client::LeftButtonPressed != 0) {
    // The press and release are zeroed so that code reading them later does not act on the same
    // click.
    client::LeftButtonPressed = 0;
    client::LeftButtonReleased = 0;
    cursorMode_ = kCursorModeNormal;
    // Disarm resets selectedCommand_ to -1, so the command is copied first. The choice is spent
    // even when the target is missing or not valid; the command just does not run.
    const int command = selectedCommand_;
    Disarm();
    if (targetValid_) RunPlayerCommand(command, pointed);
  }
  return true;
}

void CNewUICommandWindow::RenderTargetLabel() {
  if (cursorMode_ != kCursorModePicking) return;
  const int pointed = PointedCharacterIndex();
  const world::CHARACTER* target = pointed >= 0 ? world::GetCharacter(pointed) : nullptr;
  // Being labelled and being valid are separate tests: a labelled character that is not a valid
  // target still gets its name, in a different colour.
  if (target == nullptr || !IsLabelledCommandTarget(*target)) return;
  const float mx = client::PointerX, my = client::PointerY;
  RenderImageStretched(kTargetLabelTexture, mx + 5, my + 5, 128, 32);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetBgColor(0x00141414u);
  text.SetTextColor(IsValidCommandTarget(*target) ? 0xFFFFFFFFu : 0xFF0000FFu);
  // strnlen bounds the read, as a name that fills the array may have no terminating zero.
  const std::string name(target->Name, strnlen(target->Name, sizeof target->Name));
  // The offset 69 is the middle of the label image: 5 + 128 / 2.
  text.RenderText(static_cast<int>(mx + 69), static_cast<int>(my + 12), name.c_str(), 0, 0, 1);
  text.SetFont(kKitFontNormal);
}

bool CNewUICommandWindow::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  RenderWindowBackground(fx, fy, 0, 0.0f);
  const bool hud = HudLook();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  if (hud)
    RenderTextWithColors(text::GetGlobalText(kTitleText).c_str(), x_ + 35, y_ + 11, 120, 21, 0xFFFFFFFFu,
                         0xFF141414u, 3);
  else
    RenderTextWithColors(text::GetGlobalText(kTitleText).c_str(), x_ + 60, y_ + 11, 72, 21, 0xFFFFFFFFu, 0, 3);
  for (int i = 0; i < kCommandCount; ++i) {
    CNewUIButton& b = buttons_[static_cast<size_t>(i)];
    const bool armed = i == selectedCommand_;
    b.SetFontCode(armed ? kKitFontBold : kKitFontNormal);
    // Set again on every draw so that the armed button keeps looking pressed. The other look shows
    // the choice with the bright square drawn below.
    if (!hud && armed) b.ChangeFrame(kNewButtonPressed);
    b.Render();
    if (hud) {
      SetKitColorBytes(armed ? 255 : 90, armed ? 220 : 90, armed ? 120 : 90, 255);
      draw.ColorRect(fx + 25, fy + 58 + 28 * i, 12, 12, 0.0f, 0, true);
    }
  }
  exit_.Render();
  draw.EnableAlphaTestWhite();
  RenderTargetLabel();
  draw.DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::overhead
