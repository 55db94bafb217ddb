/*
 * Shows what a reset or a master reset requires and gives, and sends the request when the action
 * button is clicked. A toggle picks the page and opens the panel, provided that page's record is
 * loaded. Drawing is split into the panel with its texts, the item models and the item counts;
 * these passes read the same current record and share the cell positions. The green and grey lines
 * only inform: the click sends the request either way. Hero values and outgoing requests go
 * through hooks that can be replaced.
 */
#include "ui/GMResetManager.h"

#include <string>

#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/CommandList.h"
#include "ui/NewUISystem.h"
#include "ui/WindowMenu.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

namespace {

// Ties a texture index to its file. Loading and unloading both walk the table below, so a row
// added there is also released.
struct ResetPanelPicture {
  int32_t index;
  const char* file;
};
constexpr ResetPanelPicture kResetPanelPictures[] = {
    {kResetButtonEmpty, "Interface\\HUD\\newui_btn_empty.tga"},
    {kResetButtonBig, "Interface\\HUD\\newui_btn_empty_big.tga"},
    {kResetButtonSmall, "Interface\\HUD\\newui_btn_empty_small.tga"},
    {kResetButtonVerySmall, "Interface\\HUD\\newui_btn_empty_very_small.tga"},
    {kResetJewelCell, "Interface\\HUD\\newui_item_jewel.jpg"},
    {kResetTimerBar, "Interface\\HUD\\timerserver-bar.tga"},
    {kResetTimerBar4, "Interface\\HUD\\timerserver-bar4.tga"},
    {kResetBackground, "Interface\\HUD\\bg250.tga"},
    {kResetCloseButton, "Interface\\HUD\\button_close_navi.tga"},
    {31804, "Interface\\HUD\\EDIT\\effect_back_mng.tga"},
    {31805, "Interface\\HUD\\EDIT\\effect_btn_edit.tga"},
    {31806, "Interface\\HUD\\EDIT\\effect_btn_save.tga"},
    {31807, "Interface\\HUD\\EDIT\\effect_btn_clear.tga"},
    {31808, "Interface\\HUD\\EDIT\\effect_btn_settings.tga"},
};

// Text colours, packed 0xAABBGGRR.
constexpr uint32_t kResetGold = 0xFF19BDFFu;
// For example 0xFF1CC221 is alpha FF, blue 1C, green C2 and red 21.
constexpr uint32_t kResetGreen = 0xFF1CC221u;
constexpr uint32_t kResetGrey = 0xFF777777u;
constexpr uint32_t kResetBlue = 0xFFFCB802u;
constexpr uint32_t kResetWhite = 0xFFFFFFFFu;

// The windows that hide the panel: the mini map, the in-game shop and the
// master level window.
constexpr unsigned kResetBlockingWindows[] = {72, 65, 57};

// The 16-unit close button starts 20 units before the right edge, leaving a margin of 4. Drawing
// and mouse tests both use these constants, so a button moved here moves in both.
constexpr float kCloseX = CGMResetManager::kX + CGMResetManager::kWidth - 20;
constexpr float kCloseY = CGMResetManager::kY + 5;
constexpr float kActionX = CGMResetManager::kX + (CGMResetManager::kWidth - 64) / 2;
constexpr float kActionY = CGMResetManager::kY + CGMResetManager::kHeight - 50;

// Without a UI system nothing counts as blocking.
bool ResetPanelBlocked() {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return false;
  for (unsigned id : kResetBlockingWindows)
    if (system->IsVisible(id)) return true;
  return false;
}

// One line centred on the panel's middle column.
void ResetPanelLine(float y, const std::string& line, uint32_t colour) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.RenderText(static_cast<int>(CGMResetManager::kX), static_cast<int>(y), line.c_str(),
                  static_cast<int>(CGMResetManager::kWidth), 0, 3);
}

// The callers compare with >=, so having exactly the required amount is green.
uint32_t MetColour(bool met) { return met ? kResetGreen : kResetGrey; }

// An unset hook reads as level 0, which turns the line grey unless the requirement is 0 too.
int ResetHeroLevel() {
  const ResetPanelHooks& hooks = GetResetPanelHooks();
  return hooks.heroLevel ? hooks.heroLevel() : 0;
}

uint64_t ResetHeroMoney() {
  const ResetPanelHooks& hooks = GetResetPanelHooks();
  return hooks.heroMoney ? hooks.heroMoney() : 0;
}

}  // namespace

// The hero's record is looked up when a hook is called and not when it is made, so the hooks can
// be built before that record exists; until then level and money read as 0.
ResetPanelHooks DefaultResetPanelHooks() {
  ResetPanelHooks hooks;
  hooks.heroLevel = [] { return assets::CharacterAttr != nullptr ? static_cast<int>(assets::CharacterAttr->level) : 0; };
  hooks.heroMoney = [] { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : uint64_t{0}; };
  hooks.sendChat = [](const std::string& line) { network::SendRequestChat(line.c_str()); };
  hooks.sendListedCommand = [](int index) { SendListedCommand(index, ""); };
  return hooks;
}

// Returns the hooks themselves and not a copy. Replacing one through the reference takes effect at
// the panel's next use of it, and ResetResetPanelHooks puts the defaults back.
ResetPanelHooks& GetResetPanelHooks() {
  static ResetPanelHooks hooks = DefaultResetPanelHooks();
  return hooks;
}

void ResetResetPanelHooks() { GetResetPanelHooks() = DefaultResetPanelHooks(); }

CGMResetManager& CGMResetManager::GetInstance() {
  static CGMResetManager manager;
  return manager;
}

// The open flag flips whichever page was showing: called while the master page is open, this
// closes the panel, and the next call opens it on the reset page.
void CGMResetManager::ToggleResetPage() {
  if (!reset_.loaded) return;
  mode_ = kResetMode;
  open_ = !open_;
  if (open_) ClientLogWrite("[RESET] reset panel opened on the reset page\r\n");
}

// The same toggle for the other page, guarded by its own record; a missing master record leaves
// both page and panel unchanged.
void CGMResetManager::ToggleMasterResetPage() {
  if (!master_.loaded) return;
  mode_ = kMasterResetMode;
  open_ = !open_;
  if (open_) ClientLogWrite("[RESET] reset panel opened on the master-reset page\r\n");
}

// With the option off the panel keeps its state. The panel's own Esc and close button pass true
// and so always close it.
void CGMResetManager::CloseIfEnabled(bool resetPanelOption) {
  if (resetPanelOption) open_ = false;
}

void CGMResetManager::LoadImages() {
  for (const ResetPanelPicture& picture : kResetPanelPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}

void CGMResetManager::UnloadImages() {
  for (const ResetPanelPicture& picture : kResetPanelPictures) assets::DeleteBitmap(picture.index, false);
}

// Drawing and mouse handling pass true and stop while a blocking window is visible. The key
// handler passes false, so Esc can close the panel even then.
bool CGMResetManager::Active(bool drawing) const {
  if (!open_ || !IsResetPanelOptionOn()) return false;
  return !drawing || !ResetPanelBlocked();
}

void CGMResetManager::Render() {
  if (!open_ || !IsResetPanelOptionOn()) return;
  // A blocking window closes the panel instead of just hiding it, so the panel does not come back
  // when that window goes away.
  if (ResetPanelBlocked()) {
    open_ = false;
    return;
  }
  NoteInterfaceArea("reset panel", {static_cast<int>(kX), static_cast<int>(kY), static_cast<int>(kWidth),
                                     static_cast<int>(kHeight)});
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  // When no panel frame was drawn, the 250 x 250 background picture is stretched over the panel
  // instead.
  if (!RenderPanelFrame(kX, kY, kWidth, kHeight)) RenderImageScaled(kResetBackground, kX, kY, kWidth, kHeight, 0, 0, 250, 250);
  RenderImage(kResetButtonSmall, kActionX, kActionY, 64, 29);
  RenderImageScaled(kResetTimerBar, kX + (kWidth - 105) / 2, kY + 15, 105, 22, 0, 0, 223, 32);
  RenderImageScaled(kResetCloseButton, kCloseX, kCloseY, 16, 16, 0, 0, 15, 15);
  RenderPage();
  // Under the mouse the close button is drawn a second time at half brightness. White is set again
  // afterwards so that the tint does not carry over to later draws.
  if (CheckMouseIn(kCloseX, kCloseY, 16, 16)) {
    draw.SetColor(0.5f, 0.5f, 0.5f, 1);
    RenderImageScaled(kResetCloseButton, kCloseX, kCloseY, 16, 16, 0, 0, 15, 15);
    draw.SetColor(1, 1, 1, 1);
  }
  draw.DisableAlphaBlend();
}

void CGMResetManager::RenderPage() {
  const ResetPanelRecord& record = Current();
  const bool master = mode_ == kMasterResetMode;
  const int n = static_cast<int>(record.items.size());
  // The cell positions depend on the index and on the number of items; a record without items
  // draws no cells.
  for (int i = 0; i < n; ++i) RenderImageScaled(kResetJewelCell, CellX(i, n), kY + 95, 22, 22, 0, 0, 38, 38);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetBgColor(0);
  ResetPanelLine(kY + 15, text::FormatTextArgs("%s: %d de %d", {master ? "Master Reset" : "Reset", record.current, record.max}),
                 kResetGold);
  ResetPanelLine(kY + 40, text::GetGlobalText(2809), kResetGold);
  // The master page has one more line to fit in, so its three requirements stand 11 units apart at
  // 51, 62 and 73, where the reset page has two at 55 and 70.
  float levelY = kY + 55, moneyY = kY + 70;
  if (master) {
    // The number of resets done comes from the reset record, while the number needed comes from
    // the master record shown on this page.
    const int resets = reset_.current;
    ResetPanelLine(kY + 51, text::FormatTextArgs("Reset: %d de %d", {resets, record.requiredResets}),
                   MetColour(resets >= record.requiredResets));
    levelY = kY + 62;
    moneyY = kY + 73;
  }
  const int level = ResetHeroLevel();
  ResetPanelLine(levelY, text::FormatTextArgs("Nível: %d de %d", {level, record.requiredLevel}),
                 MetColour(level >= record.requiredLevel));
  // The amount is cast to a signed type only for the text; the comparison uses the unsigned 64-bit
  // values.
  ResetPanelLine(moneyY, text::FormatTextArgs(text::GetGlobalText(2094), {static_cast<int64_t>(record.requiredMoney)}),
                 MetColour(ResetHeroMoney() >= record.requiredMoney));
  ResetPanelLine(kY + 130, text::GetGlobalText(2810), kResetGold);
  // Text 918 is the word after a picked-up item's name ("no inventário"),
  // which this line cannot take: the points a reset gives are level points.
  ResetPanelLine(kY + 145, text::FormatTextArgs("Pontos de level: %d", {record.rewardPoints}), kResetGreen);
  ResetPanelLine(kY + 170, text::GetGlobalText(2525), kResetBlue);
  text.SetTextColor(kResetWhite);
  const std::string action = text::GetGlobalText(337);
  text.RenderText(static_cast<int>(kActionX), static_cast<int>(kActionY), action.c_str(), 64, 29, 3);
}

// Checks the panel's state itself, so it does not rely on Render having run before it. The same
// CellX places each model over its cell picture, 2 units higher.
void CGMResetManager::RenderRequirementItems() {
  if (!Active(true)) return;
  const ResetPanelRecord& record = Current();
  const int n = static_cast<int>(record.items.size());
  for (int i = 0; i < n; ++i) RenderItemCentered(CellX(i, n), kY + 93, 22, 22, record.items[static_cast<size_t>(i)].first, 0, 0, 0, false);
}

void CGMResetManager::RenderRequirementCounts() {
  if (!Active(true)) return;
  const ResetPanelRecord& record = Current();
  const int n = static_cast<int>(record.items.size());
  // Adding 11, half the cell's 22, places the count at the middle of the cell.
  for (int i = 0; i < n; ++i) RenderNumber(CellX(i, n) + 11, kY + 90, record.items[static_cast<size_t>(i)].second, 0.9f);
}

bool CGMResetManager::UpdateKeyEvent() {
  if (!Active(false)) return false;
  // 27 is the key code of Esc. The method returns false even when it has just closed the panel.
  if (IsKeyPress(27)) {
    CloseIfEnabled(true);
    ClientLogWrite("[RESET] reset panel closed\r\n");
  }
  return false;
}

bool CGMResetManager::UpdateMouseEvent() {
  if (!Active(true)) return false;
  // Each button clicks on the release of a press that began over it.
  const bool closeClicked = closeArm_.Update(CheckMouseIn(kCloseX, kCloseY, 16, 16));
  // Both buttons are updated before either result is looked at, so each one sees every press and
  // release. Returning after the first would leave the second with an outdated state.
  const bool actionClicked = actionArm_.Update(CheckMouseIn(kActionX, kActionY, 64, 29));
  if (closeClicked) {
    CloseIfEnabled(true);
    audio::PlaySoundEffect(25);
    ClientLogWrite("[RESET] reset panel closed\r\n");
    return true;
  }
  if (actionClicked) {
    const ResetPanelHooks& hooks = GetResetPanelHooks();
    audio::PlaySoundEffect(25);
    // The two requests take different routes: the reset is sent as a chat line, the master reset
    // as an entry of the command list. An unset hook sends nothing, though the sound and the log
    // line still come.
    if (mode_ == kResetMode) {
      if (hooks.sendChat) hooks.sendChat("/reset");
      ClientLogWrite("[RESET] the reset is asked for\r\n");
    } else {
      if (hooks.sendListedCommand) hooks.sendListedCommand(kMasterResetCommandEntry);
      ClientLogWrite("[RESET] the master reset is asked for\r\n");
    }
  }
  // True anywhere over the panel and not just on its buttons, which includes a click on the action
  // button.
  return CheckMouseIn(kX, kY, kWidth, kHeight);
}

}  // namespace qx::ui
