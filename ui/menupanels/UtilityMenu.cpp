/*
 * Builds a window of buttons from the entries that the client custom data switches on, and opens
 * the window belonging to the clicked one. UtilityMenuSwitches reads the switches,
 * EnabledUtilityEntries picks the entries, and Create makes one button for each. The entry and
 * button lists run in parallel, so an index found in one is used in the other. SetPos is the
 * single place that lays the buttons out.
 */
#include "ui/menupanels/UtilityMenu.h"

#include <memory>
#include <string>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::menupanels {

namespace {

// The same id and picture as the command list window uses, so a change of either has to be made in
// both.
constexpr int32_t kUtilityMenuBackTexture = 31822;
constexpr uint32_t kUtilityMenuTitleColor = 0xFF19BDFFu;

}  // namespace

// Switch i belongs to entry i of the table. Switches of 1, 0, 1, 0, 0 keep entries 0 and 2 in that
// order, and the buttons close up without a gap.
std::vector<UtilityMenuEntry> EnabledUtilityEntries(const std::array<uint8_t, 5>& switches) {
  std::vector<UtilityMenuEntry> entries;
  for (size_t i = 0; i < kUtilityMenuEntries.size(); ++i)
    if (switches[i] != 0) entries.push_back(kUtilityMenuEntries[i]);
  return entries;
}

std::array<uint8_t, 5> UtilityMenuSwitches() {
  std::array<uint8_t, 5> switches{};
  const client::ClientCustomData& data = client::GetClientCustomData();
  // The five switches are consecutive feature bytes, so their order in the custom data has to
  // follow that of the entry table.
  for (size_t i = 0; i < switches.size(); ++i)
    switches[i] = data.FeatureByte(kUtilityMenuFirstFeature + static_cast<int>(i));
  return switches;
}

// A menu whose Create was refused has no manager and no picture, so nothing is undone for it.
CNewUIUtilityMenu::~CNewUIUtilityMenu() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (textureLoaded_) assets::DeleteBitmap(kUtilityMenuBackTexture);
}

// The switches are taken once: a later change in the custom data does not alter a menu that
// already exists. A missing picture does not make this fail, but a null manager does.
bool CNewUIUtilityMenu::Create(CNewUIObjManager* manager, int x, int y, const std::array<uint8_t, 5>& switches) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kUtilityMenuWindowId, this);
  textureLoaded_ = assets::LoadBitmap("Interface\\HUD\\top_back_3.tga", kUtilityMenuBackTexture, kKitFilterLinear,
                                      kKitWrapClampToEdge, false);
  entries_ = EnabledUtilityEntries(switches);
  buttons_.clear();
  for (const UtilityMenuEntry& entry : entries_) {
    CNewUIButtonBasic button;
    button.SetInfo(kUtilityButtonTexture, x + 51, y + 45, 88, 28, true, true, false);
    // The three states are stacked in one picture, each 188 by 66, so their source rows start at
    // 0, 66 and 132.
    button.SetStateImage(kButtonBasicNormal, kUtilityButtonTexture, 0, 0, 188, 66);
    button.SetStateImage(kButtonBasicOver, kUtilityButtonTexture, 0, 66, 188, 66);
    button.SetStateImage(kButtonBasicPressed, kUtilityButtonTexture, 0, 132, 188, 66);
    button.SetCaption(text::GetGlobalText(text::GlobalTextTable(), entry.caption));
    button.ShowCaption(true);
    buttons_.push_back(button);
  }
  // Has to follow the loop: until now every button lies on the first one's place, and SetPos
  // spreads out those that exist.
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIUtilityMenu::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // Buttons are 28 high at a pitch of 32, which leaves 4 units between them; the third one starts
  // at y + 45 + 64 = y + 109.
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].SetPos(x + 51, y + 45 + 32 * static_cast<int>(i));
}

bool CNewUIUtilityMenu::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderPanelFrameEx(x_, y_, kUtilityMenuWidth, kUtilityMenuHeight, 1);
  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor();
  const uint32_t savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontBig);
  text.SetTextColor(kUtilityMenuTitleColor);
  text.RenderText(x_ + 95, y_ + 20, text::GetGlobalText(3450).c_str(), 0, 0, 9);
  // The former colours are put back before the buttons draw, so the title's colour does not carry
  // over to them.
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  for (CNewUIButtonBasic& button : buttons_) button.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUIUtilityMenu::UpdateMouseEvent() {
  const bool inside = CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_),
                                   static_cast<float>(kUtilityMenuWidth), static_cast<float>(kUtilityMenuHeight));
  // Outside the menu the buttons are not asked for clicks at all.
  if (!inside) return true;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i].IsClicked()) continue;
    CNewUISystem* system = CNewUISystem::GetInstance();
    // Read from the entry with the button's index, which holds because Create fills both lists in
    // the same order.
    const unsigned opened = entries_[i].windowId;
    // The options window is no menu panel, so the menu closes itself first.
    if (opened == 35) system->Hide(kUtilityMenuWindowId);
    system->Show(opened);
    // One click opens one window, so the remaining buttons are skipped.
    break;
  }
  return false;
}

bool CNewUIUtilityMenu::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    CNewUISystem::GetInstance()->Hide(kUtilityMenuWindowId);
    return false;
  }
  return true;
}

// Both coordinates are converted from the previous screen size before SetPos overwrites them, and
// going through SetPos moves the buttons too.
void CNewUIUtilityMenu::Rescale(double previousWidth, double previousHeight) {
  SetPos(text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY));
}

// The maker reads the switches when it runs, not at registration, so the custom data has to be
// loaded by the time the menu is made.
void RegisterUtilityMenu() {
  SetWindowMaker(kUtilityMenuWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto menu = std::make_unique<CNewUIUtilityMenu>();
    created = menu->Create(manager, text::CenterOnScreenXInt(kUtilityMenuWidth),
                           text::CenterAboveHudY(kUtilityMenuHeight), UtilityMenuSwitches());
    return std::unique_ptr<CNewUIObj>(std::move(menu));
  });
}

}  // namespace qx::ui::menupanels
