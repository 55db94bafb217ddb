// The module of the Ruzoru sea worlds (24 to 29 and 36): the sea monster
// families and the Vorado with their weapons, attack choice, attack effects
// and breakable shields; the wave surface that stands in for the terrain,
// the floating labels over the scene, and the world objects, ambience and
// sky flyer of those worlds.
#pragma once

#include <cstddef>

#include "world/character/CharacterRecords.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world::RuzoruMap {

inline constexpr int kShieldBuffA = 4;  // skill 201
inline constexpr int kShieldBuffB = 2;  // skill 202
inline constexpr uint8_t kShieldBrokeA = 33;
inline constexpr uint8_t kShieldBrokeB = 34;
inline constexpr int kVoradoModel = 841;

// ---- Monsters (any world) ---------------------------------------------------

// The sea families of the roster; null for any other monster type.
CHARACTER* CreateMonster(int type, int x, int y, int key);
// The weapon link bones of models 841 and 843..846; false for other models.
bool SetupMonsterLinkBones(CHARACTER& character, int model);
// The attack action by the monster's skill; true when this module chose.
bool MonsterActionStart(CHARACTER& character, OBJECT& object);
// Ruzoru worlds only (the caller tests): the attack and skill effects of the
// families on their target; true for every type of the attack table.
bool AttackEffect(CHARACTER& character, CHARACTER& target, OBJECT& object, OBJECT& targetObject,
                  assets::BMD& model);
// The end of skill 201 or 202 on a monster: its shield buff goes and the
// break mark is left for the drawing to show.
void BreakMonsterShield(OBJECT& object);

// Skill effect routines; each acts once the attack timer reaches threshold.
void PoisonRing(OBJECT& object, const client::FrameStepRange& attackTime, int threshold);
void SkullBurst(OBJECT& object, const client::FrameStepRange& attackTime, int threshold, float height);
void MagicCircle(OBJECT& object, const client::FrameStepRange& attackTime, int threshold);

}  // namespace qx::world::RuzoruMap

namespace qx::world::RuzoruMap {

// ---- Wave surface ------------------------------------------------------------

// The terrain loader's step after the light map: in a Ruzoru world a new
// surface replaces any old one (true: the loader skips the tile and weather
// textures); elsewhere the surface goes (false).
bool RuzoruTerrainSetup(int world);
void DestroyWaveSurface();
bool HasWaveSurface();
// The surface height at a world point (175 at rest); 0 without a surface.
float GetWaveHeight(float x, float y);
// A ripple round grid cell (x, y); 0 without a surface, else 1.
int AddWaveRipple(int gridX, int gridY, int radius, float strength);
// A texture laid on the surface; nothing without one.
void DrawWaveDecal(int texture, float x, float y, float width, float height, const float colour[3], float angle,
                   float alpha, float heightOffset);
// Steps and draws the surface; false without one.
bool RenderWaveSurface();

// ---- Floating labels ---------------------------------------------------------

inline constexpr size_t kLabelTextBytes = 64;  // 63 bytes of text and a terminator
inline constexpr size_t kMaxQueuedLabels = 400;

struct FloatingLabel {
  char text[kLabelTextBytes] = {};
  float position[3] = {};
};

// Queues a label; the oldest goes when the queue is full (no 2D stage ran).
void PushFloatingLabel(const char* text, const float* position);
size_t QueuedLabelCount();
const FloatingLabel* QueuedLabel(size_t index);
// The 2D stage: draws every queued label over its point and empties the queue.
void DrawFloatingLabels();

}  // namespace qx::world::RuzoruMap

namespace qx::world::RuzoruMap {

// ---- Drawing -------------------------------------------------------------------

// The flyer and the world objects in Ruzoru worlds, the gate and the Vorado
// head and ghost in any world; everything else goes to RenderMonsterMesh.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model);
// The sea monsters' and the Vorado parts' passes in any world, with the
// outline of a held shield.
bool RenderMonsterMesh(OBJECT& object, assets::BMD& model);
// Shows a pending shield break once and clears the mark.
void PlayShieldBreak(OBJECT& object, assets::BMD& model);
// The blend-light pulses and smoke of the gate and the sea monsters.
bool UpdateMonsterVisual(OBJECT& object, assets::BMD& model);
// The Vorado's roar, blows and quakes; every other model to RenderMonsterGlows.
bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The bone glows, flares and lightning of the gate and the other sea
// monsters, and the weapons the dying drop; false for any other model.
bool RenderMonsterGlows(CHARACTER& character, OBJECT& object, assets::BMD& model);

}  // namespace qx::world::RuzoruMap

namespace qx::world {
class CreatureRecord;
}

namespace qx::world::RuzoruMap {

// ---- Scenery and ambience (Ruzoru worlds) ---------------------------------------

struct EntryBand {
  int minimum;
  int maximum;
};
inline constexpr int kEntryBands = 7;
// The entry level bands of the two class groups.
const EntryBand* EntryLevelTable(int group);
// 1 for the hero's base classes 3, 4 and 6, else 0.
int HeroClassGroup();
int HeroLevel();
// Band maxima are shown and compared capped at this level.
inline constexpr int kShownLevelCap = 400;
int ShownBandMaximum(const EntryBand& band);
// The last band of the hero's group that holds the hero's level (its
// maximum capped); -1 when none does.
int GetHeroEntryBand();

bool SetupObject(OBJECT& object);
bool UpdateObject(OBJECT& object);
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
// The world's sounds, motes and falling stones once per frame.
bool UpdateAmbience(int32_t& outIndex, int32_t count);
// The loose objects drift away from the walking hero.
void DriftFromHero(OBJECT& object);

}  // namespace qx::world::RuzoruMap

namespace qx::world {

// The flyer that crosses below the hero in the Ruzoru worlds: 0 elsewhere.
int CreateRuzoruSkyCreature(CreatureRecord& record);
void MoveRuzoruSkyCreature(CreatureRecord& record);

}  // namespace qx::world
