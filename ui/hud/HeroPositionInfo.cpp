/*
 * Draws the bar with the world's name and the hero's grid position, and runs the helper and menu
 * buttons at its right end. Create registers the window, loads the images and places the buttons;
 * after that Update fetches the position, Render draws it and UpdateMouseEvent handles the clicks.
 * The HUD mode and the custom data switches are asked anew on each call, and they decide which
 * parts are drawn and react.
 */
#include "ui/hud/HeroPositionInfo.h"

#include <cstdio>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

// Release deletes kLeftEnd to kStop as one run, so these numbers must stay consecutive. kMenu is
// handled apart because it is loaded only when the menu switch is on.
constexpr int32_t kLeftEnd = 31620, kMiddle = 31621, kRightEnd = 31622;
constexpr int32_t kSetup = 31623, kStart = 31624, kStop = 31625, kMenu = 31626;

int HudMode() { return HudLookOf(GetHudLook()); }
// In these two modes the bar is not drawn, its position is not refreshed and it takes no mouse
// input.
bool ClassicBar() { return HudMode() == 1 || HudMode() == 2; }
bool HelperSwitch() { return client::GetClientCustomData().Flag25(); }
bool MenuSwitch() { return client::GetClientCustomData().FeatureByte(56) != 0; }

void Load(int32_t index, const char* file) {
  assets::LoadBitmap(file, index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}

void SetUpButton(CNewUIButton& b, int32_t texture, float x, float y, const std::string& tooltip) {
  b.ClearImgStates();
  b.ChangeButtonImgState(true, texture, true, false, false, 0, 0, 0, 0);
  b.SetRect(x, y, 18, 13);
  b.SetName("");
  b.SetNameOffset(0, -1);
  b.SetToolTipText(tooltip, false);
  b.SetToolTipOffset(0, 9);
}

}  // namespace

// Needs both the menu switch and the value 2. It widens the right end from 73 to 91 to make room
// for a third button, so drawing, button placing and the mouse area must all ask it.
bool CNewUIHeroPositionInfo::ExtendedLayout() {
  return MenuSwitch() && client::GetClientCustomData().FeatureByte(57) == 2;
}

CNewUIHeroPositionInfo::CNewUIHeroPositionInfo() {
  Show(true);
  Enable(true);
}

CNewUIHeroPositionInfo::~CNewUIHeroPositionInfo() { Release(); }

bool CNewUIHeroPositionInfo::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kHeroPositionWindowId, this);
  // The width of the stretched middle part only; the two ends come on top of it. It must be set
  // before SetButtonInfo, which places the buttons from it.
  width_ = client::WindowPixelWidth == 800 ? 112 : 96;
  x_ = x;
  y_ = y;
  LoadImages();
  SetButtonInfo();
  Show(true);
  return true;
}

// The flags and the manager pointer are reset, so the destructor's call does nothing more after an
// explicit release.
void CNewUIHeroPositionInfo::Release() {
  if (imagesLoaded_) {
    for (int32_t index = kLeftEnd; index <= kStop; ++index) assets::DeleteBitmap(index, false);
    if (menuLoaded_) assets::DeleteBitmap(kMenu, false);
    imagesLoaded_ = menuLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
}

void CNewUIHeroPositionInfo::LoadImages() {
  const bool extended = ExtendedLayout();
  Load(kLeftEnd, "Interface\\Minimap_positionA.tga");
  Load(kMiddle, "Interface\\Minimap_positionB.tga");
  Load(kRightEnd, extended ? "Interface\\MacroUI\\Minimap_positionExt.tga" : "Interface\\MacroUI\\Minimap_positionC.tga");
  Load(kSetup, "Interface\\MacroUI\\MacroUI_Setup.tga");
  Load(kStart, "Interface\\MacroUI\\MacroUI_Start.tga");
  Load(kStop, "Interface\\MacroUI\\MacroUI_Stop.tga");
  if (MenuSwitch()) {
    Load(kMenu, extended ? "Interface\\MacroUI\\MacroUI_Settings.tga" : "Interface\\HUD\\Menu1.tga");
    // Remembered so that Release goes by what was loaded and not by the switch's value at that
    // time.
    menuLoaded_ = true;
  }
  imagesLoaded_ = true;
}

void CNewUIHeroPositionInfo::SetButtonInfo() {
  // With x_ 0 and width 96 the setup button stands at 137, start and stop at 155 and the menu
  // button at 173, one button width of 18 apart.
  const float left = static_cast<float>(x_ + width_), y = static_cast<float>(y_);
  SetUpButton(setup_, kSetup, left + 41, y, text::GetGlobalText(3561));
  SetUpButton(start_, kStart, left + 59, y, text::GetGlobalText(3562));
  // Shares the start button's place; whether the helper runs decides which of the two is drawn and
  // polled.
  SetUpButton(stop_, kStop, left + 59, y, text::GetGlobalText(3563));
  if (ExtendedLayout()) SetUpButton(menu_, kMenu, left + 77, y, "Menu");
}

bool CNewUIHeroPositionInfo::Render() {
  if (HudMode() == 6) return true;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  RenderFrame();
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIHeroPositionInfo::RenderFrame() {
  if (ClassicBar()) return;
  IKitTextRenderer& text = KitText();
  text.SetFont(1);
  text.SetTextColor(HudColor(255, 255, 255, 255));
  text.SetBgColor(0);
  const bool extended = ExtendedLayout();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_), w = static_cast<float>(width_);
  RenderImage(kLeftEnd, x, y, 22, 25);
  RenderColoredBitmap(kMiddle, x + 22, y, w, 25, 0.1f, 0, 0.7f, 0.78125f, 0xFFFFFFFFu);
  RenderImage(kRightEnd, x + w + 22, y, extended ? 91.0f : 73.0f, 20);
  char line[256];
  // A long world name is cut to fit the buffer, and the line stays terminated.
  std::snprintf(line, sizeof line, "%s (%d , %d)", HotKeyNeighbours().WorldName().c_str(), heroX_, heroY_);
  text.RenderText(x_ + 10, y_ + 5, line, width_ + 20, 9, 3);
  if (HelperSwitch()) {
    setup_.Render();
    if (HotKeyNeighbours().HelperRunning())
      stop_.Render();
    else
      start_.Render();
  }
  if (extended) menu_.Render();
}

bool CNewUIHeroPositionInfo::Update() {
  // While the bar is hidden or in a classic mode the last position is kept.
  if (!ClassicBar() && IsVisible()) HotKeyNeighbours().HeroGridPosition(heroX_, heroY_);
  return true;
}

// Returns false when a button was used or the pointer is over the bar, true otherwise.
bool CNewUIHeroPositionInfo::UpdateMouseEvent() {
  const int mode = HudMode();
  if (mode == 6 || mode == 1 || mode == 2) return true;
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const CNewUISystem* system = CNewUISystem::GetInstance();
  const bool locking = system != nullptr && system->IsItemLockingWindowOpen();
  // With window 7 or an item locking window open the buttons do not react, but the bar still
  // claims the pointer over its area below.
  if (!n.IsVisible(7) && !locking) {
    if (HelperSwitch()) {
      if (setup_.UpdateMouseEvent()) {
        n.Toggle(79);
        audio::PlaySoundEffect(25);
        // Asked after the toggle, so window 80 is hidden only when the press has opened 79, not
        // when it closed it.
        if (n.IsVisible(79)) n.Hide(80);
        return false;
      }
      if (n.HelperRunning()) {
        if (stop_.UpdateMouseEvent()) {
          n.SendHelperToggle(1);
          return false;
        }
      } else if (start_.UpdateMouseEvent()) {
        // A refused start still returns false, since the button did take the click.
        if (n.HelperCanStart()) n.SendHelperToggle(0);
        return false;
      }
    }
    if (ExtendedLayout() && menu_.UpdateMouseEvent()) {
      n.Toggle(85);
      return false;
    }
  }
  // The ends add 22 + 73 = 95, or 22 + 91 = 113 in the extended layout, matching the widths
  // RenderFrame draws.
  const float barWidth = static_cast<float>(width_ + (ExtendedLayout() ? 113 : 95));
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), barWidth, 25);
}

}  // namespace qx::ui::hud
