/*
 * Answers the character code's service interfaces by passing each request to the world system that
 * owns the work: path finder, effect spawner, terrain, guild marks, physics or linked-item
 * drawing. Most methods just convert arguments or guard against a missing record; the spark burst
 * and the held prop add choices of their own. The one piece of state here is the standing-cell
 * sender, which must be registered before any cell can leave.
 */
#include "world/character/WorldCharacterServices.h"

#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectLook.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainDecals.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/GridPathFinder.h"
#include "world/character/LinkedItems.h"
#include "world/mesh/PhysicsManager.h"
#include "world/pets/DarkSpirit.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::world {

namespace {

constexpr float kSparkHeight = 80.0f;

// One pointer for the whole process, shared by all instances of the frame services.
StandingCellSender g_standingCellSender = nullptr;

// The recipe of one burst: how many sparks with which light and subtype, then the particle type,
// light and scale of the optional flash.
struct SparkKind {
  int sparks;
  float light[3];
  int subType;
  int flash;
  float flashLight[3];
  float flashScale;
};

// Kind 4's second, smaller flash is left out: no caller of the character code uses it.
SparkKind SparkKindOf(int kind) {
  // Kind 4 throws five sparks and kind 5 none, so kind 5 shows nothing unless the caller also asks
  // for the flash. A kind outside 2 to 6 gets the white default.
  switch (kind) {
    case 2: return {12, {0.7f, 0.7f, 1.0f}, 8, 32358, {0.3f, 0.6f, 1.0f}, 1.0f};
    case 3: return {12, {1.0f, 0.7f, 0.4f}, 8, 32358, {1.0f, 0.6f, 0.3f}, 1.0f};
    case 4: return {5, {1.0f, 0.5f, 0.3f}, 8, 32358, {1.0f, 0.4f, 0.2f}, 0.5f};
    case 5: return {0, {0.0f, 0.0f, 0.0f}, 0, 32358, {0.3f, 0.6f, 1.0f}, 1.0f};
    case 6: return {12, {0.3f, 0.3f, 0.3f}, 10, 32358, {0.3f, 0.3f, 0.3f}, 1.0f};
    default: return {12, {1.0f, 1.0f, 1.0f}, 2, 32095, {0.7f, 0.7f, 0.7f}, 1.0f};
  }
}

}  // namespace

bool WorldCharacterFrameServices::FindPath(int x1, int y1, int x2, int y2, CharacterPath& path, float weight,
                                           int mask) {
  return GetGridPathFinder().FindPath(x1, y1, x2, y2, path, weight, mask);
}

bool WorldCharacterFrameServices::StepAlongPath(CHARACTER& character, bool turn) {
  return FollowPath(character, turn);
}

void WorldCharacterFrameServices::SpawnDustPuff(int kind, OBJECT& object, float x, float y, float z) {
  const float offset[3] = {x, y, z};
  GetEffectSpawner().EmitFireAtObjectOffset(kind, object, offset);
}

void WorldCharacterFrameServices::SpawnSparkBurst(const float* point, int kind, int flag) {
  if (point == nullptr) return;
  const SparkKind k = SparkKindOf(kind);
  const float origin[3] = {point[0], point[1], point[2] + kSparkHeight};
  IEffectSpawner& fx = GetEffectSpawner();
  float angle[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < k.sparks; ++i) {
    // The first and third angles are drawn anew for each spark; the second stays 0.
    angle[0] = static_cast<float>(RandomBelow(360));
    angle[2] = static_cast<float>(RandomBelow(360));
    fx.SpawnParticle(assets::BITMAP_SPARK, origin, angle, k.light, k.subType, 1.0f);
  }
  // The flash reuses the angle of the last spark, or zeros when the kind has no sparks.
  if (flag != 0) fx.SpawnParticle(k.flash, origin, angle, k.flashLight, 0, k.flashScale);
}

void WorldCharacterFrameServices::UpdateObjectFade(OBJECT& object) { StepObjectFade(&object); }

// The world:: prefix is needed: inside the class the plain name finds this method, which would
// then call itself without end. The two guild mark methods below need it for the same reason.
void WorldCharacterFrameServices::UpdateDarkSpirit(CHARACTER& character) { world::UpdateDarkSpirit(character); }

void WorldCharacterFrameServices::StepHeroCountdowns() {
  // The hero record may not exist yet; the countdowns then simply do not run.
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->StepAbilityCountdowns();
}

bool WorldCharacterAttachmentServices::IsGuildMarkRegistered(int guildIndex) {
  return world::IsGuildMarkRegistered(guildIndex);
}

void WorldCharacterAttachmentServices::BuildGuildMarkTexture(int guildIndex, int flag) {
  world::BuildGuildMarkTexture(guildIndex, flag != 0);
}

unsigned WorldCharacterDrawServices::HeroStateFlags() {
  return assets::CharacterAttr != nullptr ? assets::CharacterAttr->ability : 0u;
}

void WorldCharacterFrameServices::SendStandingCell(int x, int y) {
  // Without a sender the cell is dropped, not kept for later.
  if (g_standingCellSender != nullptr) g_standingCellSender(x, y);
}

// A new sender replaces the former one and serves from the next cell on.
void SetStandingCellSender(StandingCellSender sender) { g_standingCellSender = sender; }

void WorldMonsterCreationServices::CreateWorldObject(int type, const float* position, const float* angle,
                                                     float scale) {
  // Both vectors are required; with either one null no object is made.
  if (position == nullptr || angle == nullptr) return;
  CreateObject(type, position, angle, scale);
}

void WorldCharacterDrawServices::RenderGroundRing(int texture, int mode, float x, float y, float sizeX, float sizeY,
                                                  const float colour[3]) {
  RenderPulsingGroundRings(texture, mode, x, y, sizeX, sizeY, colour);
}

void WorldCharacterDrawServices::RenderLinkedProp(CHARACTER& character, _PART_t& part, const float offset[3],
                                                  bool translate) {
  // The part's type goes in twice, once as the model and once as the level argument.
  RenderLinkedItem(offset[0], offset[1], offset[2], &character, &part, part.Type, part.Type, 0, false,
                   translate ? 1 : 0, 1, true);
}

void WorldCharacterAttachmentServices::RenderHeldProp(CHARACTER& character, int slot) {
  // Must come before the lookup, as the slot indexes the weapon array directly.
  if (slot < 0 || slot > 1) return;
  _PART_t& weapon = character.Weapon[slot];
  // This writes to the character's own weapon record and stays there after the draw. The weapon
  // trail reads the same field to find its bone, so changing these numbers moves more than the
  // prop.
  weapon.LinkBone = static_cast<uint8_t>(slot == 0 ? 28 : 37);
  // The prop sits 20 units further along x in the left hand; y and z are the same for both.
  const float x = slot == 0 ? 80.0f : 100.0f;
  RenderLinkedItem(x, 10.0f, -75.0f, &character, &weapon, assets::MODEL_SWORD_35_WING, 0, 0, true, 1, 0, true);
}

bool WorldCharacterAttachmentServices::HasClothFor(int itemIndex, const OBJECT& owner) {
  // Keeps a null cloth pointer or a zero count from reaching the physics manager.
  if (!HasAttachedPhysics(owner)) return false;
  // The manager gets a plain pointer to look at; the owner keeps the cloth.
  return world::CGMPhysicsManager::GetInstance().HasCapeCloth(itemIndex, owner.m_pCloth.get(), owner.m_byNumCloth);
}

bool WorldCharacterAttachmentServices::HasAttachedPhysics(const OBJECT& owner) {
  return owner.m_pCloth != nullptr && owner.m_byNumCloth > 0;
}

uint16_t TerrainCharacterGround::CellAttribute(int x, int y) {
  // Takes whole cell numbers, while Height below takes world positions.
  return Terrain().TerrainAttributes[GetTerrainIndexWrapped(x, y)];
}

float TerrainCharacterGround::Height(float x, float y) { return GetTerrainHeight(x, y); }

}  // namespace qx::world
