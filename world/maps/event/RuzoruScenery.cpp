/*
 * Runs the scenery, ambience and sky flyer of the Ruzoru worlds and works out the hero's entry
 * band. The object and ambience hooks return false in other worlds and true in these, even when
 * they had nothing to do. RenderObjectVisual also moves things: loose objects drift away from the
 * hero and are then set on the wave surface. The flyer is created and moved through its own
 * record, where Live tells whether it exists.
 */
#include <cmath>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterActions.h"
#include "world/character/MonsterCreation.h"
#include "world/creatures/CreatureRecord.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

using reravor::Fx;
using reravor::OneIn;

// Minimums rise while each maximum is 999, so the bands overlap and a level can lie in several:
// 200 in group 0 fits the first three. Which one counts depends on the search: GetHeroEntryBand
// takes the last, UpdateAmbience the first.
constexpr EntryBand kBands[2][kEntryBands] = {
    {{40, 999}, {131, 999}, {181, 999}, {231, 999}, {281, 999}, {331, 999}, {350, 999}},
    {{20, 999}, {111, 999}, {161, 999}, {211, 999}, {261, 999}, {311, 999}, {350, 999}},
};

uint64_t LogicTickCount() { return client::GetFrameTiming().totalLogicTicks; }

// Frames between two logic ticks see the same count, so without the IsLogicTick test one multiple
// could start a sound several times.
bool TickMultipleOf(uint64_t n) { return reravor::IsLogicTick() && LogicTickCount() % n == 0; }

bool HeroWalks(int action) {
  return (action >= 15 && action <= 37) || (action >= 110 && action <= 121) || (action >= 126 && action <= 129) ||
         action == 259 || (action >= 266 && action <= 273);
}

void Paced(int type, const OBJECT& o, const float light[3], int sub, float scale, OBJECT* owner = nullptr) {
  Fx().SpawnParticlePaced(type, o.Position, o.Angle, light, sub, scale, owner);
}

void BoneLight(OBJECT& o, assets::BMD& m) {
  float p[3];
  static constexpr float kBlue[3] = {0.6f, 0.6f, 1.0f};
  if (reravor::SharedPosePoint(m, 5, 0, 0, 0, p))
    Fx().SpawnSprite(32002, p, std::sin(reravor::WorldTime() * 0.001f) * 0.3f + 0.9f, kBlue, &o, 0.0f, 0);
}

// Replaces the height instead of adding to it, so repeated calls do not pile up. A surface at rest
// gives 175 + 180 = 355; with no surface the object sits at 180.
void RideWave(OBJECT& o) { o.Position[2] = GetWaveHeight(o.Position[0], o.Position[1]) + 180.0f; }

}  // namespace

const EntryBand* EntryLevelTable(int group) { return kBands[group == 1 ? 1 : 0]; }

int HeroClassGroup() {
  if (Hero == nullptr) return 0;
  const int base = Hero->GetBaseClass();
  return base == 3 || base == 4 || base == 6 ? 1 : 0;
}

// Without a character record the level is 0, which lies below every band.
int HeroLevel() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0; }

int ShownBandMaximum(const EntryBand& band) { return band.maximum < kShownLevelCap ? band.maximum : kShownLevelCap; }

// Goes through all bands and keeps the last match. The shown cap counts here: level 400 gives band
// 6, level 401 gives -1, although the table says 999.
int GetHeroEntryBand() {
  const EntryBand* bands = EntryLevelTable(HeroClassGroup());
  const int level = HeroLevel();
  int found = -1;
  for (int i = 0; i < kEntryBands; ++i)
    if (bands[i].minimum <= level && level <= ShownBandMaximum(bands[i])) found = i;
  return found;
}

bool SetupObject(OBJECT& /*object*/) { return false; }

bool UpdateObject(OBJECT& o) {
  if (!IsRuzoruWorld()) return false;
  // Types 35 and 36 get the same value in RenderObjectVisual.
  if (o.Type >= 37 && o.Type <= 40) o.HiddenMesh = -2;
  return true;
}

// The drift speed is kept in the object's direction, its spin in its head turn.
void DriftFromHero(OBJECT& o) {
  // When the hero stops walking the object halts at once; the speed left in Direction is taken up
  // again on the next walk.
  if (Hero == nullptr || !HeroWalks(Hero->Object.CurrentAction)) return;
  const float* h = Hero->Object.Position;
  const float dx = o.Position[0] - h[0];
  const float dy = o.Position[1] - h[1];
  // A push needs the hero within 50 units, measured on the ground plane. An object 30 units away
  // along x gets speed 18, cut to 10.8 before the first move, then 6.48, and so on: about 27 units
  // in all from one push.
  if (o.Direction[0] < 0.1f && std::sqrt(dx * dx + dy * dy) < 50.0f) {
    o.Direction[0] = dx * 0.6f;
    o.Direction[1] = dy * 0.6f;
    o.Direction[2] = 0.0f;
  }
  for (int i = 0; i < 3; ++i) {
    o.Direction[i] *= 0.6f;
    o.HeadTurn[i] *= 0.6f;
    o.Position[i] += o.Direction[i];
    o.Angle[i] += o.HeadTurn[i];
  }
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& m) {
  if (!IsRuzoruWorld()) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  switch (o.Type) {
    case 12: BoneLight(o, m); break;
    // The drift comes first so that the wave height is taken at the new position.
    case 15: case 29: DriftFromHero(o); RideWave(o); break;
    case 32: DriftFromHero(o); BoneLight(o, m); RideWave(o); break;
    case 35: {
      static constexpr float kMote[3] = {0.3f, 0.6f, 1.0f};
      Paced(32002, o, kMote, 6, 1.0f, &o);
      o.HiddenMesh = -2;
      break;
    }
    case 36: Paced(32284, o, kWhite, 0, 1.0f); o.HiddenMesh = -2; o.Scale = 0.5f; break;
    case 37: Paced(32291, o, kWhite, 0, 1.0f); reravor::PlaySound(470, &o); o.Scale = 0.5f; break;
    case 38:
      if (OneIn(2)) Paced(32287, o, kWhite, 0, 1.0f);
      reravor::PlaySound(470, &o);
      o.Scale = 0.5f;
      break;
    case 39: Paced(OneIn(2) ? 32289 : 32290, o, kWhite, 0, 1.0f); o.Scale = 0.5f; break;
    case 40:
      if (OneIn(4)) Paced(32288, o, kWhite, 0, 1.0f);
      o.Scale = 0.5f;
      break;
    default: break;
  }
  return true;
}

// outIndex is written only when an index is picked; otherwise the caller's value stays, though the
// result is still true. A picked index also ends the call before the motes and stones.
bool UpdateAmbience(int32_t& outIndex, int32_t count) {
  if (!IsRuzoruWorld()) return false;
  reravor::PlaySound(467);
  if (TickMultipleOf(40)) reravor::PlaySound(reravor::EitherOf(468));
  // The first band that fits; the Vorado's call sounds for a hero that fits
  // none before the last.
  const EntryBand* bands = EntryLevelTable(HeroClassGroup());
  const int level = HeroLevel();
  // Ends at 7 when no band fits, which the test below accepts along with the last band. The raw
  // maximum is used here, not the shown one.
  int band = 0;
  while (band < kEntryBands && !(bands[band].minimum <= level && level <= bands[band].maximum)) ++band;
  if (band >= kEntryBands - 1 && Hero != nullptr && Hero->PositionX >= 25 && Hero->PositionX <= 51 &&
      Hero->PositionY >= 44 && Hero->PositionY <= 119 && TickMultipleOf(50))
    reravor::PlaySound(reravor::EitherOf(473));
  // The zero test guards the modulo: an empty range has no index to pick.
  if (OneIn(10) && count != 0) {
    outIndex = client::Rand() % count;
    return true;
  }
  if (Hero != nullptr && OneIn(5)) {
    OBJECT& h = Hero->Object;
    static constexpr float kMote[3] = {0.3f, 0.8f, 1.0f};
    const float p[3] = {h.Position[0] + static_cast<float>(client::Rand() % 800 - 400),
                        h.Position[1] + static_cast<float>(client::Rand() % 800 - 400), h.Position[2] + 50.0f};
    Fx().SpawnParticlePaced(32002, p, h.Angle, kMote, 7, 1.0f, &h);
    // Nested in the mote's draw, so a stone falls on about one in 75 of the passes that get this
    // far. It starts 800 units above the hero, over the spot of the mote.
    if (OneIn(15)) {
      static constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};
      const float stone[3] = {p[0], p[1], h.Position[2] + 800.0f};
      Fx().SpawnEffectPaced(9, stone, kZero, kMote, 0, nullptr);
      reravor::PlaySound(471);
    }
  }
  return true;
}

}  // namespace qx::world::RuzoruMap

namespace qx::world {

namespace {
// The turn rate is kept in tenths in the record's integer field.
constexpr float kTurnRateScale = 0.1f;
}  // namespace

// Returns 1 in a Ruzoru world even when no flyer was made, so the caller must look at Live. A
// flyer is made on a logic tick whose count divides by 100, and needs a hero to be placed by.
int CreateRuzoruSkyCreature(CreatureRecord& r) {
  if (!IsRuzoruWorld()) return 0;
  if (!(reravor::IsLogicTick() && client::GetFrameTiming().totalLogicTicks % 100 == 0) || Hero == nullptr) {
    r.Live = 0;
    return 1;
  }
  r.Live = 1;
  MonsterCreationServices().OpenMonsterModel(33);
  r.Type = 810;
  r.Alpha = r.AlphaTarget = 1.0f;
  // Scale comes out at 2.8, 2.85 or 2.9, and the speed below between 0.4 and 0.76.
  r.Scale = static_cast<float>(client::Rand() % 3 + 6) * 0.05f + 2.5f;
  r.Speed = static_cast<float>(client::Rand() % 10 + 10) * 0.04f;
  r.SubType = 0;
  r.HiddenMesh = 5;
  r.BlendMesh = -1;
  SetObjectAction(r, 2, 1);
  // Gives -15, -5 or 5, which is -1.5, -0.5 or 0.5 degrees per tick. It cannot be 0, so the sign
  // change in the move step has an effect.
  r.TurnRate = (client::Rand() % 3) * 10 - 15;
  // The life count read by MoveRuzoruSkyCreature: below 20 the flyer fades, below 0 it ends.
  r.StepCounter = {200.0, 200.0};
  r.Angle[0] = r.Angle[1] = 0.0f;
  // Heading between 46 and 75 degrees.
  r.Angle[2] = static_cast<float>(90 - client::Rand() % 30 - 15);
  const float* h = Hero->Object.Position;
  r.Position[0] = h[0] - 1000.0f - static_cast<float>(client::Rand() % 200);
  r.Position[1] = h[1] - 500.0f + static_cast<float>(client::Rand() % 200);
  r.Position[2] = h[2] - 800.0f;
  r.LightEnable = 1;
  r.Visible = 1;
  return 1;
}

void MoveRuzoruSkyCreature(CreatureRecord& r) {
  const float f = static_cast<float>(client::GetTickFactor());
  r.Angle[2] += f * static_cast<float>(r.TurnRate) * kTurnRateScale;
  // Drawn on logic ticks, so that a higher frame rate does not flip the turn more often.
  if (reravor::IsLogicTick() && reravor::OneIn(5)) r.TurnRate = -r.TurnRate;
  if (r.StepCounter.current < 20.0) {
    // The fade multiplies up: twenty whole ticks of division by 1.2 leave about 0.026 of the
    // alpha. Meanwhile the flyer speeds up and tilts.
    r.Alpha /= static_cast<float>(client::PowTickFactor(1.2));
    r.Speed += f * 0.5f;
    r.Angle[0] += f * 2.0f;
  }
  if (r.StepCounter.current < 0.0) r.Live = 0;
}

}  // namespace qx::world
