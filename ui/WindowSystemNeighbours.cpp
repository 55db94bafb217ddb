/*
 * Carries what the opening and closing of windows needs from the HUD, the party list, the shop,
 * the inventory extension and the world. The defaults look their target up at the moment of the
 * call and keep no pointer to it; where the lookup gives null, the call does nothing or answers
 * false. WindowNeighbours chooses between the registered set and one shared default object, so a
 * replacement can override single methods and inherit the rest.
 */
#include "ui/WindowSystemNeighbours.h"

#include "net/requests/ItemRequests.h"
#include "ui/GMResetManager.h"
#include "ui/WindowMenu.h"
#include "ui/character/BuffIconBar.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/items/PlayAreaWidth.h"
#include "ui/hud/ItemEnduranceInfo.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/social/PartyListWindow.h"
#include "world/character/CharacterActions.h"

namespace qx::ui {

namespace {

IWindowSystemNeighbours& DefaultWindowNeighbours() {
  static IWindowSystemNeighbours neighbours;
  return neighbours;
}

// Returns a reference to the pointer itself, so that SetWindowSystemNeighbours can assign through
// it. As a static inside the function it is null from its first use, whatever the order in which
// other statics are set up.
IWindowSystemNeighbours*& RegisteredWindowNeighbours() {
  static IWindowSystemNeighbours* neighbours = nullptr;
  return neighbours;
}

}  // namespace

// Until the first drag the list stays docked beside the right-hand windows.
bool IWindowSystemNeighbours::PartyListFollowsRightEdge() {
  const social::CNewUIPartyListWindow* list = social::GetPartyListWindow();
  return list != nullptr && list->IsDocked();
}

void IWindowSystemNeighbours::PlacePartyListAtX(int x) {
  if (social::CNewUIPartyListWindow* list = social::GetPartyListWindow()) list->PlaceAtX(x);
}

void IWindowSystemNeighbours::SetMenuButtonState(int button, bool pressed) {
  if (hud::CNewUIMainFrameWindow* frame = hud::GetMainFrame()) frame->SetMenuButtonState(button, pressed);
}

void IWindowSystemNeighbours::OpenFriendMainWindow(int x, int y) {
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->ShowSocialWindow(x, y);
}

void IWindowSystemNeighbours::HideAllFriendWindows() {
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->MinimiseAll();
}

void IWindowSystemNeighbours::HideResetPanel() { CGMResetManager::GetInstance().CloseIfEnabled(IsResetPanelOptionOn()); }

bool IWindowSystemNeighbours::IsCursedTempleWorld() { return world::IsCursedTempleWorld(world::CurrentWorld()); }

void IWindowSystemNeighbours::SetShopOpenButtonLocked(bool locked) {
  CNewUIMyShopInventory* shop = GetMyShopWindow();
  if (shop == nullptr) return;
  if (locked)
    shop->DisableOpenButton();
  else
    shop->EnableOpenButton();
}

bool IWindowSystemNeighbours::PlaceInvenExpansionFor(unsigned id) {
  CNewUIInvenExpansion* panel = GetInvenExpansion();
  return panel != nullptr && panel->PlaceCompanionWindow(id);
}

bool IWindowSystemNeighbours::IsInvenExpansionExtended() {
  const CNewUIInvenExpansion* panel = GetInvenExpansion();
  // An open companion alone is not enough: the panel has to be visible too.
  return panel != nullptr && panel->IsVisible() && panel->CompanionOpen();
}

void IWindowSystemNeighbours::CancelTrade() {
  // The held item goes back before the cancel request is sent.
  ReturnPickedItem();
  network::SendRequestTradeCancel();
}

namespace {

// Null when the window system is missing, when it gives no window for the id, or when that window
// is of another type, so callers test one pointer for all three.
hud::CNewUIItemEnduranceInfo* EnduranceInfo() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<hud::CNewUIItemEnduranceInfo*>(system->GetWindow(hud::kItemEnduranceWindowId))
                           : nullptr;
}

}  // namespace

// Each of the two windows takes the edge through a setter of its own; any other id is ignored.
void IWindowSystemNeighbours::PlaceAtRight(unsigned id, int right) {
  if (id == character::kBuffBarWindowId) {
    if (character::CNewUIBuffList* bar = character::GetBuffIconBar()) bar->ResetPosition(right);
  } else if (id == hud::kItemEnduranceWindowId) {
    if (hud::CNewUIItemEnduranceInfo* box = EnduranceInfo()) box->SetIconColumnRight(right);
  }
}

bool IWindowSystemNeighbours::IsEnduranceInfoToggled() {
  const hud::CNewUIItemEnduranceInfo* box = EnduranceInfo();
  // Toggled means collapsed here; without the panel the answer is false, as for an open strip.
  return box != nullptr && box->IsStripCollapsed();
}

int IWindowSystemNeighbours::GameViewRight() { return GetGameViewRight(); }

// The choice is made anew at each call, so a reference kept across SetWindowSystemNeighbours may
// still name the previous set.
IWindowSystemNeighbours& WindowNeighbours() {
  IWindowSystemNeighbours* registered = RegisteredWindowNeighbours();
  return registered != nullptr ? *registered : DefaultWindowNeighbours();
}

// Just the pointer is stored, so the object has to live until another set or null is registered.
void SetWindowSystemNeighbours(IWindowSystemNeighbours* neighbours) { RegisteredWindowNeighbours() = neighbours; }

}  // namespace qx::ui
