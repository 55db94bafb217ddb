// What the movement, teleport, action and skill answers ask of the systems
// around the character pool beyond the world-population services: the hero
// control, the worlds and their events, the monk and summon systems, the
// dragged item, the chat log and the sounds that stop. Each system
// registers its own implementation as it lands; until then the null service
// does the least (the world load and the chat line go to the real ones).
#pragma once

#include <string>
#include "world/maps/SiegeState.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::network {

class IMoveCombatServices {
 public:
  virtual ~IMoveCombatServices() = default;

  // ---- Hero control and input ----
  // The delay, target slots, counters and state values the teleport answer resets.
  virtual void ResetHeroControlAfterWarp() {}
  // The second mouse button's pressed, held and released flags and its held counter.
  virtual void ClearSecondMouseButton() {}
  // The dash of skill 256 towards a world point.
  virtual void StartDash(world::CHARACTER& /*caster*/, const float* /*point*/) {}
  // The skill reach bonus of the hero's attribute calculator record.
  virtual void SetHeroSkillReachBonus(int /*bonus*/) {}

  // ---- Worlds and events ----
  // The world's terrain files loaded as the current world.
  virtual void LoadWorld(int world);
  // Whether the world's terrain files can be read, looked at before the hero
  // leaves the current world; a missing or damaged one is logged and the hero
  // stays where it is.
  virtual bool CanEnterWorld(int world);
  // Leaving the temple worlds resets the temple event's state.
  virtual void ResetCursedTemple();
  virtual bool IsSiegeBattleOn() { return world::IsSiegeBattleOn(); }
  // The world's event match becomes the current one.
  virtual void CreateMatchForWorld(int world);
  // The world title banner of a warp.
  virtual void StartWorldTitle() {}
  // The hero's side mark: removed, and made again where the battle state allows.
  virtual void RefreshHeroSideMark() {}
  // World 39's sky-like stage of its direction.
  virtual bool IsSkyLikeStage();
  // The companion of an emote (kind 0..2) beside the character: the
  // Christmas transformation.
  virtual void SpawnEmoteCompanion(world::CHARACTER& character, int kind);
  // The world object animation record (world, object type, stage, speed).
  virtual void StartObjectAnimation(int /*world*/, int /*type*/, int /*stage*/, float /*speed*/) {}

  // ---- Game systems ----
  virtual void CreateMonkSkillEffect(world::OBJECT& /*object*/, int /*skill*/) {}
  // The monk system's cast counter.
  virtual int MonkCastCounter() { return 0; }
  virtual void RaiseMonkCastCounter() {}
  // The summon of skill 223..225 at the cell.
  virtual void CreateSummon(world::CHARACTER& /*caster*/, int /*skill*/, int /*x*/, int /*y*/) {}
  // The class-dependent action of skill 76 (262..265 by the weapons in hand).
  virtual int Skill76Action(const world::CHARACTER& /*caster*/) { return 262; }
  virtual void RefreshDarkSpirit(world::CHARACTER& /*character*/) {}
  // Bone points (world positions) of the character's model, picked at random.
  virtual bool RandomBonePoint(world::CHARACTER& /*character*/, float* /*out*/) { return false; }

  // ---- Inventory, shops, chat and sounds ----
  // The item on the cursor goes back where it came from.
  virtual void ReturnPickedItem() {}
  // Every personal-shop title but the hero's dropped.
  virtual void DropOtherShopTitles() {}
  // One chat-log line of the type (3 system).
  virtual void AddChatLine(const std::string& text, int type);
  // Through the audio facade by default.
  virtual void StopSound(int id);
};

IMoveCombatServices& MoveCombatServices();
// Null puts the null service back.
void SetMoveCombatServices(IMoveCombatServices* services);
// True while a service other than the null one is registered.
bool MoveCombatServicesRegistered();

}  // namespace qx::network
