/*
 * Draws a pop-up menu of rows and turns a click on one into an action on another window. Opening
 * clears the selection and moves the frame off the HUD's fixed parts; after that each mouse update
 * finds the row under the cursor, and Render highlights it. A row's label and its action are
 * chosen separately, in RowTextId and RunRow, from the same option and editor hooks, so the two
 * switches have to change together. The row grid, 20 units a row from 20 below the frame's top, is
 * likewise repeated in drawing and hit testing.
 */
#include "ui/WindowMenu.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/GMResetManager.h"
#include "ui/HelpWindow.h"
#include "ui/MakeRenderMessageBox.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kWindowMenuClickSound = 25;
constexpr unsigned kWindowMenuWarpList = 2, kWindowMenuHelp = 36, kWindowMenuMiniMap = 72,
                   kWindowMenuGuildManager = 128;

struct WindowMenuPicture {
  int32_t index;
  const char* file;
};
// Create loads this table and the destructor walks the same one, so an entry added here is both
// loaded and released.
constexpr WindowMenuPicture kWindowMenuPictures[] = {
    {kMsgBoxBackTexture, "Interface\\newui_msgbox_back.jpg"},  {kWindowMenuTop, "Interface\\newui_commamd01.tga"},
    {kWindowMenuMiddle, "Interface\\newui_commamd02.tga"},     {kWindowMenuBottom, "Interface\\newui_commamd03.tga"},
    {kWindowMenuLine, "Interface\\newui_commamd_Line.jpg"},    {kWindowMenuArrowLeft, "Interface\\newui_arrow(L).tga"},
    {kWindowMenuArrowRight, "Interface\\newui_arrow(R).tga"},
};

// Calling an empty std::function throws, so a hook nobody registered is answered here with false.
bool AskWindowMenu(const std::function<bool()>& hook) { return hook ? hook() : false; }

// The hook when one is registered, else the reset panel manager's toggle.
void RunResetToggle(const std::function<void()>& hook, void (CGMResetManager::*toggle)()) {
  if (hook)
    hook();
  else
    (CGMResetManager::GetInstance().*toggle)();
}

// The editor box, unless a hook of its own is registered.
void RaiseEditorFromWindowMenu(const WindowMenuHooks& hooks) {
  if (hooks.raiseEditorBox)
    hooks.raiseEditorBox();
  else
    RaiseMakeRenderMessageBox();
}

void RaiseSystemMenuFromWindowMenu() { CreateSystemMenuMsgBox(); }

}  // namespace

// One set serves the whole program. The reference is writable and the hooks are read at each use,
// so one registered late counts from the next label or click on.
WindowMenuHooks& GetWindowMenuHooks() {
  static WindowMenuHooks hooks;
  return hooks;
}

bool IsResetPanelOptionOn() {
  const WindowMenuHooks& hooks = GetWindowMenuHooks();
  if (hooks.resetPanelOption) return hooks.resetPanelOption();
  return client::GetClientCustomData().FeatureByte(kResetPanelFeatureByte) != 0;
}

CNewUIWindowMenu::CNewUIWindowMenu() { Show(true); }

CNewUIWindowMenu::~CNewUIWindowMenu() {
  // manager_ is set only once Create has accepted a manager; while it is null no picture was
  // loaded and nothing was registered, so there is nothing to undo.
  if (manager_ == nullptr) return;
  for (const WindowMenuPicture& picture : kWindowMenuPictures) assets::DeleteBitmap(picture.index);
  manager_->RemoveUIObj(this);
}

bool CNewUIWindowMenu::Create(CNewUIObjManager* manager, int x, int bottomY) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kWindowMenuId, this);
  x_ = x;
  askedBottom_ = bottomY;
  // Height() is 20 * 6 + 25 = 145 for six rows, so a bottomY of 400 puts the top at 255.
  y_ = bottomY - Height();
  for (const WindowMenuPicture& picture : kWindowMenuPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  // Takes back the constructor's Show(true): the menu stays hidden until it is opened.
  Show(false);
  return true;
}

void CNewUIWindowMenu::PlaceClearOfHud() {
  // Starts again from the asked bottom edge, so shifts of earlier openings do not add up and the
  // menu comes back down once a HUD part is gone.
  y_ = askedBottom_ - Height();
  if (manager_ == nullptr) return;
  const std::vector<std::array<float, 4>> hud = manager_->HudFixedAreas();
  const float left = static_cast<float>(x_), right = static_cast<float>(x_ + kWindowMenuWidth);
  // A part that begins inside the menu's rows puts the menu above it; one
  // that begins higher up (the quest tracker at the top right) the menu
  // does not climb over, nor past the screen's top.
  for (bool moved = true; moved;) {
    // A move can bring the menu onto another part, so the scan starts over after each one. Every
    // move lowers y_ and none takes it below 0, which ends the loop.
    moved = false;
    const float top = static_cast<float>(y_), bottom = static_cast<float>(y_ + Height());
    for (const auto& [partLeft, partTop, partRight, partBottom] : hud) {
      if (partLeft >= right || partRight <= left || partTop <= top || partTop >= bottom || partBottom <= top) continue;
      // Rounding down keeps the bottom edge off a part with a fractional top: 432.5 gives 432 -
      // 145 = 287, and the menu ends at 432.
      const int above = static_cast<int>(std::floor(partTop)) - Height();
      if (above < 0 || above >= y_) continue;
      y_ = above;
      moved = true;
      break;
    }
  }
  ClientLogWrite("[UI] the window menu stands at %d,%d%s\r\n", x_, y_,
                 y_ + Height() != askedBottom_ ? ", above the HUD's part at the bottom right" : "");
}

void CNewUIWindowMenu::OpeningProcess() {
  // A click leaves its row in selected_, so without this the next opening would first draw with
  // the old row highlighted.
  ClearSelection();
  PlaceClearOfHud();
  ClientLogWrite("> Window menu opened.\r\n");
}

int CNewUIWindowMenu::RowTextId(int row) const {
  const WindowMenuHooks& hooks = GetWindowMenuHooks();
  const bool option = IsResetPanelOptionOn();
  const bool editor = AskWindowMenu(hooks.editorAllowed);
  // Only the wording of the first two rows depends on this; RunRow toggles the reset panels
  // whether the information is loaded or not.
  const bool loaded = hooks.hasResetInfo ? hooks.hasResetInfo() : CGMResetManager::GetInstance().IsResetInfoLoaded();
  switch (row) {
    case 0: return option ? (loaded ? 3237 : 3239) : (editor ? 3241 : 1741);
    case 1: return option ? (loaded ? 3238 : 3240) : 1742;
    // The editor's text 3241 moves with the option: on row 0 while the option is off, here while
    // it is on, since the reset panel then takes row 0.
    case 2: return option && editor ? 3241 : 364;
    case 3: return 1743;
    case 4: return 3055;
    default: return 3103;
  }
}

void CNewUIWindowMenu::RenderFrame() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const int h = Height();
  if (RenderPanelFrame(x, y, kWindowMenuWidth, static_cast<float>(h))) return;
  KitDraw().Bitmap(kMsgBoxBackTexture, x, y, kWindowMenuWidth, static_cast<float>(h), 0, 0, 0.4375f,
                   static_cast<float>(h) / 512.0f, true, true, 0.0f);
  RenderImage(kWindowMenuTop, x, y, kWindowMenuWidth, 45);
  // The division truncates towards zero: a height of 145 gives 55 / -15 = -3 and k = 4. The middle
  // pieces then run from 45 to 105 and the bottom piece from 100 to 145, the frame's own end.
  const int k = 1 - (h - 90) / -15;
  for (int j = 0; j < k; ++j) RenderImage(kWindowMenuMiddle, x, y + 45 + 15.0f * static_cast<float>(j), kWindowMenuWidth, 15);
  RenderImage(kWindowMenuBottom, x, y + 40 + 15.0f * static_cast<float>(k), kWindowMenuWidth, 45);
  // The lines stand between rows, so six rows get five, at 33, 53, 73, 93 and 113 below the top.
  for (int j = 0; j + 1 < rows_; ++j) RenderImage(kWindowMenuLine, x + 15, y + 33 + 20.0f * static_cast<float>(j), 82, 2);
}

bool CNewUIWindowMenu::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderFrame();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  for (int i = 0; i < rows_; ++i) {
    text.SetTextColor(i == selected_ ? 0xFF00FFFFu : 0xFFFFFFFFu);
    const std::string label = text::GetGlobalText(RowTextId(i));
    text.RenderText(x_, y_ + 20 + 20 * i, label.c_str(), kWindowMenuWidth, 0, 3);
  }
  if (selected_ >= 0) {
    const float rowY = static_cast<float>(y_ + 20 + 20 * selected_);
    RenderImage(kWindowMenuArrowLeft, static_cast<float>(x_ + 16), rowY, 6, 9);
    RenderImage(kWindowMenuArrowRight, static_cast<float>(x_ + 90), rowY, 6, 9);
  }
  layer.DisableAlphaBlend();
  return true;
}

// The option and the editor hook are asked again at the click, not remembered from the drawn
// label. The last row, 5, has no case: clicking it just closes the menu.
void CNewUIWindowMenu::RunRow(int row) {
  const WindowMenuHooks& hooks = GetWindowMenuHooks();
  CNewUISystem* system = CNewUISystem::GetInstance();
  const bool option = IsResetPanelOptionOn();
  switch (row) {
    case 0:
      if (option)
        RunResetToggle(hooks.toggleResetPanel, &CGMResetManager::ToggleResetPage);
      else if (AskWindowMenu(hooks.editorAllowed))
        RaiseEditorFromWindowMenu(hooks);
      else
        RaiseSystemMenuFromWindowMenu();
      break;
    case 1:
      if (option) {
        RunResetToggle(hooks.toggleMasterResetPanel, &CGMResetManager::ToggleMasterResetPage);
      } else if (system != nullptr) {
        CNewUIHelpWindow* help = system->GetHelpWindow();
        // With the help window already up, the row turns its page instead of showing it again.
        if (system->IsVisible(kWindowMenuHelp) && help != nullptr)
          help->NextPage();
        else
          system->Show(kWindowMenuHelp);
      }
      break;
    case 2:
      // When the editor is not allowed the row falls back to the guild manager, in step with text
      // 364 in RowTextId.
      if (option && AskWindowMenu(hooks.editorAllowed))
        RaiseEditorFromWindowMenu(hooks);
      else if (system != nullptr)
        system->Show(kWindowMenuGuildManager);
      break;
    case 3:
      if (system != nullptr) system->Toggle(kWindowMenuWarpList);
      break;
    case 4:
      if (system == nullptr) break;
      // Without a map image the window is hidden rather than toggled, so this row cannot open it;
      // an empty hook counts as no image.
      if (AskWindowMenu(hooks.hasMiniMapImage))
        system->Toggle(kWindowMenuMiniMap);
      else
        system->Hide(kWindowMenuMiniMap);
      break;
    default: break;
  }
}

bool CNewUIWindowMenu::UpdateMouseEvent() {
  selected_ = -1;
  for (int i = 0; i < rows_; ++i)
    if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_ + 20 + 20 * i), kWindowMenuWidth, 20)) {
      selected_ = i;
      break;
    }
  // Key 1 is the virtual-key code of the left mouse button; the row runs on its release, not on
  // the press.
  if (selected_ >= 0 && IsKeyRelease(1)) {
    const int row = selected_;
    // The menu is hidden before the row runs, so what the row opens comes up with the menu already
    // closed.
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kWindowMenuId);
    RunRow(row);
    return false;
  }
  // For six rows this spans 20 * 6 - 5 = 115 units. While the cursor is on it the selection stays
  // for Render; anywhere else it is dropped below.
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_ + 20), kWindowMenuWidth,
                   static_cast<float>(20 * rows_ - 5)))
    return false;
  selected_ = -1;
  return true;
}

bool CNewUIWindowMenu::UpdateKeyEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // 27 is the virtual-key code of Escape, the one key the menu handles.
  if (system != nullptr && system->IsVisible(kWindowMenuId) && IsKeyPress(27)) {
    system->Hide(kWindowMenuId);
    audio::PlaySoundEffect(kWindowMenuClickSound);
    return false;
  }
  return true;
}

}  // namespace qx::ui
