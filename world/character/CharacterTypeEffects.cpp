/*
 * Adds a character's extra visuals in separate steps, each testing its own condition before it
 * spawns or delegates. The model step offers the character to one source after another: a player
 * body goes to the player effects alone, any other model to the monster effects and, if those
 * decline, to the world modules. The other steps go through the registered services, the effect
 * spawner or the summon system.
 */
#include "world/character/CharacterTypeEffects.h"

#include <utility>

#include "app/FrameClock.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterTypeEffectServices.h"
#include "world/character/MonsterBoneGlows.h"
#include "world/character/MonsterHookChains.h"
#include "world/character/PlayerEffects.h"
#include "world/character/SummonSystem.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

namespace {

constexpr int kTypeFxMainScene = 5;
constexpr int kTypeFxPlayerKind = 1;
constexpr float kTypeFxMarkPeriodMs = 5000.0f;
constexpr int kTypeFxHiddenBuff = 18;
constexpr int kTypeFxSummonerClass = 5;

// The world modules' drawn visuals, then the current map's; true at the first that handled the character.
bool RunWorldModuleVisuals(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  if (RunMonsterHooks(GetMonsterHookChains().render, character, object, model)) return true;
  return ChainRenderMonsterVisual(character, object, model);
}

// Players in the siege world show no mark; the event castles never count as the siege world.
bool MarkAllowedInWorld(const CHARACTER& character) {
  if (character.Object.Kind != kTypeFxPlayerKind) return true;
  const int world = CurrentWorld();
  if (IsBloodCastleWorld(world) || IsChaosCastleWorld(world)) return true;
  return !GetMapManager().IsSiegeWorld(world);
}

void RenderMarkEffect(CHARACTER& character, OBJECT& object) {
  if (CharacterNeighbours().SceneId() != kTypeFxMainScene || !MarkAllowedInWorld(character)) return;
  if (character.GuildType != 1) return;
  const float now = static_cast<float>(client::WorldTimeMs);
  // Zero means no mark has been spawned yet, so the first one does not wait. After a mark at 10000
  // ms the next comes on the first frame later than 15000 ms.
  if (character.MarkEffectTime != 0.0f && now - character.MarkEffectTime <= kTypeFxMarkPeriodMs) return;
  GetEffectSpawner().SpawnEffect(assets::MODEL_PROTECTGUILD, object.Position, object.Angle, object.Light, 0, &object);
  character.MarkEffectTime = now;
}

}  // namespace

void RenderCharacterTypeEffects(CHARACTER& character, OBJECT& object, bool fullSet) {
  assets::BMD* model = FindLoadedModel(object.Type);
  if (model == nullptr) return;
  if (object.Type == MODEL_PLAYER) {
    RenderPlayerEffects(character, object, *model, fullSet);
    return;
  }
  if (RenderMonsterModelEffects(character, object, *model)) return;
  RunWorldModuleVisuals(character, object, *model);
}

void RenderCharacterMonsterEffectsAndMark(CHARACTER& character, OBJECT& object) {
  // Only the bone effects need the model; the mark is tried even when none is loaded.
  if (assets::BMD* model = FindLoadedModel(object.Type); model != nullptr)
    CharacterTypeEffectServices().RenderCustomMonsterEffects(*model, character, object);
  RenderMarkEffect(character, object);
}

void RenderCharacterDarkSpirit(CHARACTER& character, OBJECT& object) {
  if (IsAngelPlayerNpc(character) || character.DarkSpirit == nullptr) return;
  CharacterTypeEffectServices().RenderDarkSpirit(character, object.Buffs.HasBuff(kTypeFxHiddenBuff) ? 10 : 0);
}

void RenderSummonerBookEffects(CHARACTER& character, OBJECT& /*object*/) {
  if (character.GetBaseClass() != kTypeFxSummonerClass) return;
  // The slot is passed on whatever it holds: the default service also relies on this call to
  // remove a book's effects once the hand no longer holds one.
  const _PART_t& book = character.Weapon[1];
  CharacterTypeEffectServices().RenderBookEffects(character, book.Type, book.Level, book.ExcellentOption);
}

void RenderCurseAuras(OBJECT& object) {
  CSummonSystem& summons = GetSummonSystem();
  // The two pairs are independent, and both branches are needed: an object with buff 75 but not 74
  // gets 223 ensured and 224 removed in the same call, so an aura goes once its buff has gone.
  for (const auto& [skill, buff] : {std::pair{223, 75}, std::pair{224, 74}}) {
    if (object.Buffs.HasBuff(buff))
      summons.EnsureCurseAura(skill, object);
    else
      summons.RemoveCurseAura(skill, object);
  }
}

}  // namespace qx::world
