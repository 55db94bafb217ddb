/*
 * Answers the scene frame's questions and requests by forwarding each to the subsystem that owns
 * the matter: windows, physics, chat, network, sound, maps and icon export. The service holds no
 * state of its own, so each answer reflects the owner's state at the time of the call. The parts
 * with logic of their own are the hero's name, the chat notice, the snapshot that world sounds are
 * chosen from and the ordered run of music hooks. Objects that may be absent, such as the hero or
 * the chat window, are tested before use.
 */
#include "scenes/ClientSceneFrameServices.h"

#include <cstring>

#include "game/icons/ClientIconExport.h"
#include "game/Notices.h"
#include "html/SciterHost.h"
#include "app/ClientCustomData.h"
#include "app/ExitPaths.h"
#include "assets/CharacterAttribute.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "net/SocketClient.h"
#include "platform/Random.h"
#include "scenes/CharacterScene.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/UIMng.h"
#include "scenes/login/ServerListManager.h"
#include "ui/ReconnectSession.h"
#include "ui/ChatLogWindow.h"
#include "ui/ServerLostMessageBox.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/Weather.h"
#include "world/CharacterLookup.h"
#include "world/PhysicsCloth.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/SceneAssets.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/CursedTemple.h"
#include "world/maps/event/DoppelgangerMaps.h"
#include "world/maps/event/PkFieldMap.h"
#include "world/maps/event/ThornvaleMap.h"
#include "world/maps/event/SantaTownMap.h"
#include "world/maps/event/VashmirMap.h"

namespace qx::scenes {

namespace {

constexpr int kNoticeChatType = 3;
// A mask, not a value to compare with: the terrain attribute may carry other bits too. 0x05 & 0x01
// is 1 and counts as safe, 0x04 & 0x01 is 0 and does not.
constexpr int kSafeZoneBit = 0x01;

}  // namespace

void ClientSceneFrameServices::SciterHeartbeat() { html::CSciterHost::Instance().Heartbeat(); }

// The milliseconds come from the same window manager that UpdateWindows hands them to.
double ClientSceneFrameServices::TakeWindowTimerMs() { return CUIMng::GetInstance().TakeFrameTimerMs(); }

void ClientSceneFrameServices::UpdateWindows(double ms) { CUIMng::GetInstance().Update(ms); }

void ClientSceneFrameServices::MovePhysics(float step) { world::CPhysicsManager::Instance().Step(step); }

void ClientSceneFrameServices::RenderPhysics() { world::CPhysicsManager::Instance().Render(); }

bool ClientSceneFrameServices::IsShuttingDown() { return client::ClientQuitting; }

void ClientSceneFrameServices::SweepUnusedTextures() { assets::CGlobalBitmap::GetInstance().SweepCache(); }

std::string ClientSceneFrameServices::ScreenshotNameTemplate() {
  return client::GetClientCustomData().ScreenshotNameFormat();
}

std::string ClientSceneFrameServices::SelectedServerName() {
  return CServerListManager::GetInstance().GetSelectServerName();
}

// Gives an empty string while no character attribute is set. The length is bounded by the size of
// the name array, so a name that fills it without a terminating zero is still read only to its
// end.
std::string ClientSceneFrameServices::HeroName() {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return {};
  return std::string(hero->name, strnlen(hero->name, sizeof hero->name));
}

// While no chat log window exists the notice is dropped; it is not queued for later.
void ClientSceneFrameServices::AddChatNotice(const std::string& text) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, kNoticeChatType, 0, nullptr);
}

int ClientSceneFrameServices::LoginSceneBackground() { return world::LoginSceneLook(); }

int ClientSceneFrameServices::CharacterSceneBackground() { return GetCharacterSceneServices().CharacterSceneLook(); }

// The array parameter is really a pointer, so the caller must pass room for three floats.
void ClientSceneFrameServices::WorldClearColor(float rgb[3]) { MainWorldClearColor(rgb); }

bool ClientSceneFrameServices::IsGameConnected() { return network::GetSocketClient().IsSocketOpen(); }

// Before the manager's box list exists no box is made; the frame's watch has
// marked the loss as shown all the same, so no second try follows.
int ClientSceneFrameServices::ReconnectState() { return ui::GetReconnectSession().GetState(); }
// The ui:: qualifier is needed: inside the class the bare name would find this method and call it
// again without end.
void ClientSceneFrameServices::ShowServerLostMessageBox() { ui::ShowServerLostMessageBox(); }

// What the world sounds choose by: the world and its kind, the weather, the hero's cell and tile.
WorldSoundState ClientSceneFrameServices::WorldSoundInputs() {
  WorldSoundState state;
  const world::CMapManager& maps = world::GetMapManager();
  state.world = maps.WorldActive;
  state.ruzoruWorld = maps.IsRuzoruWorld(state.world);
  state.devilSquareWorld = maps.IsDevilSquareWorld(state.world);
  state.vashmirWorld = world::IsVashmirWorld();
  // Draws a fresh number on each call, before the hero is looked at, so a snapshot without a hero
  // has one as well.
  state.random = client::Rand();
  state.rainLevel = world::effects::Weather().WeatherDensity;
  const world::CHARACTER* hero = world::Hero;
  // Without a live hero the snapshot goes out early: the world, random and rain values are filled,
  // while the cell, safe-zone and tile fields keep the defaults of WorldSoundState.
  if (hero == nullptr || !hero->IsLive()) return state;
  state.heroCellX = hero->PositionX;
  state.heroCellY = hero->PositionY;
  // This lookup takes the object's world position, whereas the tile lookup below takes the hero's
  // cell. The two kinds of coordinates must not be swapped.
  state.heroInSafeZone = (world::GetTerrainAttribute(hero->Object.Position[0], hero->Object.Position[1]) & kSafeZoneBit) != 0;
  // The bounds test guards the array index below. For a cell outside the terrain heroTile keeps
  // its default.
  if (world::IsTerrainCellInside(hero->PositionX, hero->PositionY))
    state.heroTile = world::Terrain().TerrainLayer1[static_cast<size_t>(world::GetTerrainIndex(hero->PositionX, hero->PositionY))];
  return state;
}

// The sound facade's frame tick: the mixer runs on the audio device's own
// thread and needs no feeding from the frame, so the tick does nothing.
void ClientSceneFrameServices::UpdateSound() { audio::UpdateSound(); }

// The event worlds' own tracks (the temple's, Thornvale's and the Doppelganger event's by their state, the PK field's), the fort's, then the custom maps' music.
void ClientSceneFrameServices::RunEventMusicHooks() {
  world::CMapManager& maps = world::GetMapManager();
  world::ChainPlayWorldMusic(maps.WorldActive);
  world::PlayEmpireGuardianMusic();
  // The temple object is fetched by reference, so the world test decides here; the next three maps
  // are found by pointer, and a null pointer skips their hook.
  if (maps.IsCursedTempleWorld()) world::GetCursedTemple().PlayBackgroundMusic();
  if (world::TALVEN4A::CGM_Thornvale* thornvale = world::TALVEN4A::FindThornvaleMap()) thornvale->PlayBackgroundMusic();
  if (world::CGMDoppelGanger1* doppelganger = world::GetDoppelGanger1Map()) doppelganger->PlayBackgroundMusic();
  if (world::CGM_PK_Field* field = world::FindPkFieldMap()) field->PlayBackgroundMusic();
  world::CGMVashmir1::PlayBackgroundMusic();
  world::CGMSantaTown::PlayBackgroundMusic();
  maps.UpdateCustomMapMusic();
}

// The one instance is built on the first call and lives until the program ends, so callers may
// keep the reference.
ClientSceneFrameServices& GetClientSceneFrameServices() {
  static ClientSceneFrameServices services;
  return services;
}

void ClientSceneFrameServices::TickNoticeTimeout() { game::UpdateNoticeTimer(); }

// This query and the step below go to the same exporter, so the answer tells whether that exporter
// still has a run in progress.
bool ClientSceneFrameServices::IsIconExportActive() { return game::icons::ClientIconExport().IsRunning(); }
void ClientSceneFrameServices::IconExportStep() { game::icons::ClientIconExport().Step(); }

}  // namespace qx::scenes
