/*
 * Gives the movement and combat answers their default links to the map manager, audio, chat log
 * and event modules, and holds the table that routes those answers to their handlers. Handlers
 * reach the services through MoveCombatServices, which picks the registered object or falls back
 * to a built-in one. The fallback is an instance of the base class, so the bodies below also run
 * before anything is registered.
 */
#include "net/answers/MoveCombatServices.h"

#include "audio/AudioService.h"
#include "net/answers/MoveCombatAnswers.h"
#include "ui/ChatLogWindow.h"
#include "platform/ClientLogWrite.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/WorldFileCheck.h"
#include "world/maps/special/SeasonalEventModules.h"
#include "world/maps/event/CursedTemple.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace qx::network {

namespace {

IMoveCombatServices g_nullMoveCombat;
IMoveCombatServices* g_moveCombat = nullptr;

// The frame's entry count is no malformation; the answer always counts as read.
int RouteTerrainAttribute(const uint8_t* packet, int size, bool enciphered) {
  // The handler's own return value is dropped here on purpose.
  ReceiveTerrainAttribute(packet, size, enciphered);
  return 1;
}

constexpr AnswerRoute kMoveCombatRoutes[] = {
    {kMoveCharacterHead, kAnyCode, 8, ReceiveMoveCharacter},
    {kPositionHead, kAnyCode, 7, ReceivePosition},
    {kTeleportHead, kAnyCode, 10, ReceiveTeleport},
    {kTerrainAttributeHead, kAnyCode, 7, RouteTerrainAttribute},
    {kRainHead, kAnyCode, 4, ReceiveRain},
    {kActionHead, kAnyCode, 7, ReceiveAction},
    {kSkillOnTargetHead, kAnyCode, 9, ReceiveSkillOnTarget},
    {kMonsterSkillHead, kAnyCode, 10, ReceiveMonsterSkill},
    {kAreaSkillHead, kAnyCode, 10, ReceiveAreaSkill},
    {kChainHitHead, kAnyCode, 10, ReceiveChainHit},
    {kSkillEndHead, kAnyCode, 7, ReceiveSkillEnd},
};

}  // namespace

void IMoveCombatServices::LoadWorld(int world) {
  world::CMapManager& maps = world::GetMapManager();
  // LoadTerrainFiles is given no world number, so WorldActive has to be set before it is called.
  maps.WorldActive = world;
  maps.LoadTerrainFiles();
}

// An empty file name means that nothing unreadable was found. On failure only a log line is
// written; WorldActive is left alone, so the check belongs before LoadWorld.
bool IMoveCombatServices::CanEnterWorld(int world) {
  const std::string file = world::FindUnreadableWorldFile(world);
  if (file.empty()) return true;
  ClientLogWrite("[WORLD] world %d cannot be entered: %s is missing or damaged; the hero stays in world %d\r\n",
                 world, file.c_str(), world::GetMapManager().WorldActive);
  return false;
}

void IMoveCombatServices::CreateMatchForWorld(int world) {
  ui::events::CreateMatchForWorld(world::GetMapManager(), world);
}

void IMoveCombatServices::SpawnEmoteCompanion(world::CHARACTER& character, int kind) {
  world::GetChristmasEvent().CreateTransform(character, character.Object, kind);
}

void IMoveCombatServices::StopSound(int id) { audio::StopSoundEffect(id); }

void IMoveCombatServices::ResetCursedTemple() { world::GetCursedTemple().Reset(); }

bool IMoveCombatServices::IsSkyLikeStage() { return world::CharacterNeighbours().IsSkyLikeStage(); }

void IMoveCombatServices::AddChatLine(const std::string& text, int type) {
  // Without a chat log window the line is dropped, not kept for later. The first argument, the
  // speaker's name, stays empty.
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", text, type, 0, nullptr);
  }
}

IMoveCombatServices& MoveCombatServices() { return g_moveCombat != nullptr ? *g_moveCombat : g_nullMoveCombat; }

// Keeps only the pointer, so the object must outlive its registration. Null brings the built-in
// services back.
void SetMoveCombatServices(IMoveCombatServices* services) { g_moveCombat = services; }

bool MoveCombatServicesRegistered() { return g_moveCombat != nullptr; }

std::span<const AnswerRoute> MoveCombatAnswerRoutes() { return kMoveCombatRoutes; }

}  // namespace qx::network
