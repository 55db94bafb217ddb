/*
 * Forwards each question or command of the HUD's input code to the singleton or accessor that can
 * answer it, so those callers depend on one interface. A method fetches its target at the time of
 * the call and, where it checks for null, falls back to a neutral result: false for a question,
 * nothing done for a command. The only state here is the registered pointer and the fallback
 * object behind it. Because the methods are virtual, a registered set can override single answers,
 * and a default that asks another method, as TextFieldHasFocus asks ChatInputHasFocus, reaches
 * that override too.
 */
#include "ui/hud/HotKeyNeighbours.h"

#include <memory>

#include "app/IniFile.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/TextFieldFocus.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/map/MiniMap.h"
#include "ui/overhead/PlayerCommands.h"
#include "ui/social/PartyInfoWindow.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterFrameServices.h"
#include "world/items/HeroCombatHelpers.h"

namespace qx::ui::hud {

namespace {

IHotKeyNeighbours g_defaults;
// Holds no ownership, so the registered object has to outlive its registration; its owner passes
// null before destroying it, or the accessor would hand out a dangling reference.
IHotKeyNeighbours* g_registered = nullptr;

}  // namespace

// Chooses on every call, so a new registration takes effect at the next call, while a reference
// kept from before still points to the earlier set.
IHotKeyNeighbours& HotKeyNeighbours() { return g_registered != nullptr ? *g_registered : g_defaults; }
void SetHotKeyNeighbours(IHotKeyNeighbours* neighbours) { g_registered = neighbours; }

void IHotKeyNeighbours::Toggle(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Toggle(id);
}
void IHotKeyNeighbours::Show(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(id);
}
void IHotKeyNeighbours::Hide(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}
// Before the window system exists no window counts as visible, so checks that wait for a window to
// close pass.
bool IHotKeyNeighbours::IsVisible(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

bool IHotKeyNeighbours::IsWindowOver(float x, float y, float width, float height, const std::vector<unsigned>& except) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->GetWindowManager()->ShownWindowOver(x, y, width, height, except, true) != nullptr;
}

// Without a main frame the four outputs stay unwritten, so they are meaningful only after a true
// result.
bool IHotKeyNeighbours::MainMenuArea(float& left, float& top, float& right, float& bottom) {
  const CNewUIMainFrameWindow* frame = GetMainFrame();
  return frame != nullptr && frame->MainMenuArea(left, top, right, bottom);
}

// The hook is optional; while it is unset the connection counts as not waiting and key handling
// goes on.
bool IHotKeyNeighbours::ReconnectWaiting() {
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  return hooks.reconnectWaiting && hooks.reconnectWaiting();
}

bool IHotKeyNeighbours::MessageBoxesEmpty() { return CNewUIMessageBoxMng::GetInstance().IsEmpty(); }

void IHotKeyNeighbours::OpenSystemMenu() { CreateSystemMenuMsgBox(); }

void IHotKeyNeighbours::AddChatLine(const std::string& text, int type) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", text, type, 0, nullptr);
}

// Matches the text anywhere inside the newest line, so a line with something before or after it
// also counts. The empty test has to come first, because back() on an empty container is
// undefined.
bool IHotKeyNeighbours::LastChatLineHas(const std::string& text) {
  const CNewUIChatLogWindow* log = GetChatLogWindow();
  if (log == nullptr || log->Lines().empty()) return false;
  return log->Lines().back().text.find(text) != std::string::npos;
}

bool IHotKeyNeighbours::ChatInputHasFocus() {
  const CNewUIChatInputBox* input = GetChatInputBox();
  return input != nullptr && input->IsTyping();
}

// The ui:: qualifier is required: inside the class the bare name finds this member, which would
// then call itself without end.
bool IHotKeyNeighbours::TextFieldHasFocus() { return ChatInputHasFocus() || ui::TextFieldHasFocus(); }

void IHotKeyNeighbours::SendChat(const char* text) { network::SendRequestChat(text); }

void IHotKeyNeighbours::CancelAutoWalk() {
  if (map::CNewUIMiniMap* miniMap = map::GetMiniMap()) miniMap->CancelAutoWalk();
}

bool IHotKeyNeighbours::MiniMapHasMap() {
  const map::CNewUIMiniMap* miniMap = map::GetMiniMap();
  return miniMap != nullptr && miniMap->IsMapLoaded();
}

void IHotKeyNeighbours::SendHelperToggle(int flag) { network::SendRequestHelperToggle(flag); }

void IHotKeyNeighbours::SendInGameShopOpen(int flag) { network::SendRequestInGameShopOpen(flag); }

bool IHotKeyNeighbours::HelperRunning() { return GetHudNeighbourHooks().helperRunning(); }

bool IHotKeyNeighbours::IsChaosCastleWorld() { return world::GetMapManager().IsChaosCastleWorld(); }
bool IHotKeyNeighbours::IsCursedTempleWorld() { return world::IsCursedTempleWorld(world::CurrentWorld()); }
bool IHotKeyNeighbours::IsSiegeWorld() { return world::GetMapManager().IsSiegeWorld(); }
bool IHotKeyNeighbours::IsRestrictedPvpWorld() { return world::IsPkFieldBattle(world::CurrentWorld()); }

int IHotKeyNeighbours::GameViewRight() { return WindowNeighbours().GameViewRight(); }

int IHotKeyNeighbours::SelectedCharacter() { return world::CharacterFrameServices().SelectedCharacterIndex(); }

void IHotKeyNeighbours::OpenCommandWindowOn(const world::CHARACTER& character) { overhead::RequestTrade(character); }

// x and y keep the caller's values when there is no hero.
bool IHotKeyNeighbours::HeroGridPosition(int& x, int& y) {
  if (world::Hero == nullptr) return false;
  x = world::Hero->PositionX;
  y = world::Hero->PositionY;
  return true;
}

std::string IHotKeyNeighbours::WorldName() { return world::GetMapManager().GetWorldName(); }

// Nothing is kept between calls: each one asks for the setting again, by a path relative to the
// working directory.
std::string IHotKeyNeighbours::BattlePassAddress() {
  return clientconfig::ReadIniText(".\\Data\\Custom\\deployment.ini", "HUD", "BattlePassAddress", "");
}

void IHotKeyNeighbours::OpenPartySearch() {
  social::CNewUIPartyInfoWindow* window = social::GetPartyInfoWindow();
  // Logged before the null test below, so a request that finds no party window still leaves a
  // trace.
  ClientLogWrite("[PARTY] party search asked%s\r\n", window != nullptr ? "" : " without a party window");
  if (window != nullptr) window->OpenPartySearch();
}

}  // namespace qx::ui::hud
