/*
 * Fills the shell's hook table and the system menu's with functions from the scene, world,
 * network, audio, HTML and UI modules, so code that knows only the tables can reach them.
 * WireShellHooks makes the assignments in one pass, and the helpers above it serve hooks that need
 * more than a single call. Hooks that depend on the scene or the hero look them up when they run,
 * so wiring can happen before either is set.
 */
#include "main/ShellWiring.h"

#include <algorithm>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ShellHooks.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "game/Notices.h"
#include "game/SkillManager.h"
#include "graphics/GraphicsPresenter.h"
#include "html/RmlHost.h"
#include "html/SciterHost.h"
#include "net/ConnectSettings.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/RoundTripPing.h"
#include "net/SocketClient.h"
#include "platform/SdlPlatformApp.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "text/GlobalRenderText.h"
#include "text/TextFontSettings.h"
#include "ui/OptionWindow.h"
#include "ui/ReconnectSession.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/SystemMenuRequests.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/RuntimeSystems.h"
#include "world/maps/RirUrazState.h"

namespace qx::client {

namespace {

// The hero fields are written only when a hero exists. Without one they keep what the caller put
// there, so pass a freshly made struct.
void ReadShellGameState(ShellGameState& out) {
  out.sceneId = scenes::CurrentSceneId;
  out.worldActive = world::GetMapManager().WorldActive;
  if (const world::CHARACTER* hero = world::Hero) {
    out.hasHero = true;
    out.heroName = hero->Name;
    // The storage size of the name field, not the length of the text in it.
    out.heroNameSize = static_cast<int>(sizeof hero->Name);
    out.heroClass = hero->Class;
    out.heroX = hero->PositionX;
    out.heroY = hero->PositionY;
    // The level lives outside the hero record and its table can be null on its own; -1 then means
    // unknown.
    out.heroLevel = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : -1;
  }
}

// Gives -1 while the UI system or its option window does not exist, so callers must not take the
// result as a level without checking.
int OptionWindowVolume() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr || system->GetOptionWindow() == nullptr) return -1;
  return system->GetOptionWindow()->GetVolumeLevel();
}

void FontsReloaded(int basePx) {
  text::ClearFontFaceCache();
  // Text is set one pixel below the base size but never under 1: a base of 15 gives 14, while 1 or
  // 0 gives 1.
  text::GlobalRenderText::GetInstance().ResetFontInstances(std::max(basePx - 1, 1));
}

}  // namespace

void WireShellHooks() {
  ShellHooks& hooks = GetShellHooks();
  hooks.inMainGame = [] { return scenes::CurrentSceneId == scenes::kSceneMainGame; };
  hooks.sendRoundTripPing = &network::SendRoundTripPingPacket;
  hooks.advanceSkillCooldowns = &game::CSkillManager::AdvanceCooldowns;
  hooks.waitForInput = &client::platform::SdlPlatformApp::WaitForEvent;
  hooks.closeGameConnection = [] {
    // Leaving the client ends the kept login with the link, and the close is no lost link.
    ui::GetReconnectSession().OnClientExit();
    network::GetSocketClient().Close();
  };
  hooks.shutdownSound = &audio::ShutdownSound;
  hooks.destroyGraphicsDevice = [] {
    // The script HTML view's context shares the device's objects: it goes first.
    html::CSciterHost::Instance().Shutdown();
    graphics::GraphicsPresenter::DestroyDevice();
  };
  hooks.readGameState = &ReadShellGameState;
  // The new size goes to both HTML hosts and the scene UI; one left out would keep its layout for
  // the old size.
  hooks.windowResized = [](int width, int height) {
    html::CSciterHost::Instance().ResizeIfReady(width, height);
    qxrml::Resize(width, height);
    scenes::CUIMng::GetInstance().ResizeClientArea(width, height);
  };
  hooks.applyNetworkKeys = &network::ApplyDeploymentNetworkKeys;
  hooks.modernRenderRequested = &graphics::GraphicsPresenter::SetModernRenderRequested;
  hooks.reloadSavedAccounts = [] { scenes::GetSavedAccounts().Reload(); };
  hooks.optionWindowVolume = &OptionWindowVolume;
  hooks.applyConnectSettings = &network::ApplyConnectSettings;
  hooks.applyCustomTables = [](ClientCustomData& data) { data.HandTablesToOwners(); };
  hooks.createNotice = &game::CreateNotice;
  hooks.fontSizeBonus = &text::GetFontSizeBonus;
  hooks.fontName = [] { return text::GetFreeTypeFontName(); };
  hooks.fontsReloaded = &FontsReloaded;
  ui::RegisterSystemMenuRequests();
  ui::RegisterWindowSystemRequests();
  ui::SystemMenuHooks& menu = ui::GetSystemMenuHooks();
  // The braces reject a narrowing conversion at compile time, so PKLevel must keep a type that
  // fits an int. -1 means no hero.
  menu.heroPkLevel = [] { return world::Hero != nullptr ? int{world::Hero->PKLevel} : -1; };
  menu.heroName = [] { return world::Hero != nullptr ? std::string(world::Hero->Name) : std::string(); };
  menu.resetEventState = &world::LeaveRirUrazEvent;
}

}  // namespace qx::client
