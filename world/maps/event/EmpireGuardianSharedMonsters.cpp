// The looks of the monsters every part of the fort shows (models 943..962):
// per-frame effects, gate and statue deaths, weapon trails, glows and the
// mesh passes with the gates' fixed placement, all on world 69's map.
#include <cmath>
#include <cstdint>

#include "assets/BMD.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardianKit.h"

namespace qx::world {

namespace {

constexpr float kSharedWhite[3] = {1.0f, 1.0f, 1.0f};

// Columns are model, world, the cell range in x and y, the exact position, and the scale. In world
// 69 a model 960 gate on a cell within 165..167 by 25..27 goes to 16710, 2620. The ranges are one
// to three cells wide, so a gate created a cell off still finds its row.
const fort::GateRow kHubGates[] = {
    {960, 69, 165, 167, 25, 27, 16710, 2620, 0},       {960, 69, 233, 233, 55, 55, 23350, 5520, 0},
    {960, 70, 49, 51, 64, 66, 5075, 6490, 0},          {960, 70, 40, 42, 116, 118, 4200, 11680, 0},
    {960, 71, 118, 120, 191, 193, 11985, 19250, 0.9f}, {960, 71, 221, 223, 159, 161, 22300, 16000, 1.08f},
    {961, 69, 153, 155, 52, 54, 15510, 5360, 1.15f},   {961, 69, 180, 180, 79, 79, 18070, 7950, 0},
    {961, 69, 194, 194, 25, 25, 19450, 2530, 0},       {961, 69, 216, 216, 80, 80, 21650, 8000, 0},
    {961, 69, 234, 234, 28, 28, 23450, 2820, 0},       {961, 70, 74, 76, 66, 68, 7620, 6740, 1.17f},
    {961, 70, 18, 20, 64, 66, 1950, 6500, 0},          {961, 70, 36, 38, 92, 94, 3770, 9250, 1.1f},
    {961, 70, 54, 56, 153, 155, 5515, 15350, 1.15f},   {961, 70, 106, 108, 111, 113, 10830, 11180, 1.05f},
    {961, 71, 145, 147, 190, 192, 14700, 19140, 1.28f}, {961, 71, 88, 90, 194, 196, 9010, 19580, 1.1f},
    {961, 71, 221, 223, 133, 135, 22300, 13360, 1.1f},  {961, 71, 222, 224, 192, 194, 22305, 19280, 1.1f},
    {961, 71, 166, 168, 216, 218, 16720, 21750, 1.23f},
};

// The weapon trails of slot 10: actions as a bit set, the frame window
// (closed [from, to] or half-open [from, to)), the sub-frames and their step
// divisor, the bones, light and trail type.
struct HubTrail {
  // Compared with the object's Type in UpdateMonsterMove.
  int model;
  // Bit n stands for action n, which limits a row to actions 0 to 31.
  uint32_t actions;
  float from, to;
  bool closed;
  // Count over divisor gives the stretch covered, in units of the play speed: 5 over 5.0 spans one
  // animation step, while 28 over 10.0 spans 2.8 and so runs on past the current frame.
  int count;
  float divisor;
  int bone1, bone2;
  float light[3];
  int kind;
};
// Combined with or, kAct4 and kAct8 make 16 + 256 = 272, so one row serves both actions.
constexpr uint32_t kAct3 = 1u << 3, kAct4 = 1u << 4, kAct7 = 1u << 7, kAct8 = 1u << 8;
// Used with both signs as a window no real animation frame can fall outside.
constexpr float kAnyFrame = 1.0e9f;
// Rows of one model have no action in common, so at most one row matches at a time. A new row that
// overlapped another would draw both trails, since the loop does not stop at the first match.
const HubTrail kHubTrails[] = {
    {943, kAct3, 4.0f, 11.0f, true, 5, 5.0f, 32, 33, {0.9f, 0.2f, 0.1f}, 0},
    {943, kAct4 | kAct8, 5.0f, 10.0f, true, 5, 5.0f, 32, 33, {0.9f, 0.2f, 0.1f}, 0},
    {948, kAct3, 4.0f, 6.0f, false, 28, 10.0f, 69, 49, {1.0f, 0.2f, 0.0f}, 7},
    {948, kAct4, 4.0f, 7.5f, false, 28, 10.0f, 69, 49, {1.0f, 1.0f, 1.0f}, 2},
    {948, kAct8, 4.5f, 7.8f, false, 28, 10.0f, 69, 49, {1.0f, 0.4f, 0.0f}, 8},
    {949, kAct3 | kAct4, -kAnyFrame, kAnyFrame, true, 10, 10.0f, 33, 34, {0.5f, 0.5f, 0.7f}, 0},
    {950, kAct3, 4.0f, 11.7f, false, 18, 10.0f, 36, 37, {1.0f, 0.2f, 0.0f}, 7},
    {950, kAct4, 4.0f, 6.84f, false, 16, 10.0f, 36, 37, {1.0f, 1.0f, 1.0f}, 1},
    {950, kAct7, 4.0f, 6.0f, false, 28, 10.0f, 36, 37, {1.0f, 0.2f, 0.0f}, 7},
    {957, kAct3 | kAct4, -kAnyFrame, kAnyFrame, true, 10, 10.0f, 28, 29, {0.5f, 0.5f, 0.5f}, 0},
    {958, kAct3 | kAct4, 0.0f, 10.0f, true, 20, 20.0f, 37, 38, {0.5f, 0.5f, 0.5f}, 0},
};

// The rate is in radians per millisecond: 0.003 gives a full swing in about 2.1 seconds.
float SharedSine(double rate) { return static_cast<float>(std::sin(fort::WorldTime() * rate)); }

// Places a sprite on a bone posed from the object's current frames, so the object's own bones need
// not be up to date and are left alone. Without a local offset the sprite sits on the bone itself.
void HubBoneSprite(const assets::BMD& m, OBJECT& o, int bone, int type, float scale, const float light[3],
                        const float* local = nullptr, OBJECT* owner = nullptr) {
  float p[3];
  fort::ObjectBone(m, o, bone, p, local);
  fort::Fx().SpawnSprite(type, p, scale, light, owner, 0.0f, 0);
}

// Both flares of the healer, blue or red, the second at its scale.
void HealerFlares(assets::BMD& m, OBJECT& o, int type, float secondScale) {
  float p[3];
  // Without a point on bone 55 neither flare is shown.
  if (!fort::OwnBone(m, o, 55, 10.0f, 0.0f, 0.0f, p)) return;
  // The first flare's light moves between 0.2 and 0.5, while the second keeps a steady grey.
  const float n = static_cast<float>(((std::sin(fort::WorldTime() * 0.001) + 1.0) * 0.3 + 0.4) * 0.5);
  const float pulse[3] = {n, n, n};
  static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
  fort::Fx().SpawnSprite(type, p, 1.5f, pulse, &o, 0.0f, 0);
  fort::Fx().SpawnSprite(type, p, secondScale, kGrey, &o, static_cast<float>(fort::WorldTime() * -0.1), 0);
}

// Grows with the animation frame from nothing at frame 0, with a pulse of one to two times on top:
// at frame 10 the scale lies between 1.8 and 3.6.
float GrowingFlare(const OBJECT& o) {
  const float s = SharedSine(0.001) + 1.0f;
  return (s * 0.5f + 1.0f) * 1.2f * o.AnimationFrame * 0.15f;
}

// The fan of three dark screams of model 944; position and angle come back.
void ScreamFan(OBJECT& o, const CHARACTER& c) {
  // The object itself is moved and turned to aim the side pairs, so its true position and angle
  // are kept here first.
  float position[3], angle[3];
  CopyVector(o.Position, position);
  CopyVector(o.Angle, angle);
  // Reads the object's position and angle at the moment of the call, which is why the loop below
  // changes them before calling it again.
  const auto pair = [&] {
    for (int type : {533, 534}) fort::Fx().SpawnEffectKeyed(type, o.Position, o.Angle, o.Light, 1, &o, 0.0f, c.Key, 9);
  };
  pair();
  for (const float turn : {10.0f, -10.0f}) {
    // Starts from the saved angle, so the second side pair stands at -10 degrees and not back at
    // 0. The offset of 80 units goes to the matching side and is measured from the saved position.
    o.Angle[2] = angle[2] + turn;
    TurnedPoint(position, o.Angle, turn > 0 ? 80.0f : -80.0f, 0.0f, 0.0f, o.Position);
    pair();
  }
  // Without this the monster would stay where the last pair was fired from.
  CopyVector(position, o.Position);
  CopyVector(angle, o.Angle);
}

void HubSpikeRing(CHARACTER& c, OBJECT& o, assets::BMD& m, int count) {
  SpawnTargetSpikeRing(&c, o, o.Counter, &m, count);
}

}  // namespace

// Runs the effects tied to a monster's action and frame. Rage flags are raised elsewhere and used
// up here: RageBurst clears the flag it shows, so calling it on each frame of an action gives one
// burst per raised flag.
bool GMEmpireGuardian1::MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr || !fort::InFortWorld()) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = fort::Fx();
  // A window from a to a + speed is one animation step wide, so a frame that advances by speed
  // lands in it once per play. With speed 0.3 and a start of 4.5, frames 4.4, 4.7, 5.0 hit it at
  // 4.7 alone.
  const float speed = fort::PlaySpeed(m, o);
  const int action = o.CurrentAction;
  float p[3];
  switch (o.Type) {
    case 943: {
      // This model may show its burst in four actions, where the others handled here wait for
      // action 7.
      if (action == 0 || action == 1 || action == 3 || action == 7) fort::RageBurst(o, rage_[0]);
      if (action == 2) {
        // Bone 54 gives dust late in the walk cycle and bone 59 at its start, one for each foot
        // fall. The object's own light is not changed.
        static constexpr fort::StepDust kEmbers{7.5f, 8.0f, 54, 0.0f, 1.0f, 59, {0.9f, 0.2f, 0.1f}, false, 0.0f, 32102, 0, 0.1f};
        fort::WalkDust(o, m, kEmbers);
      } else if (action == 4 && fort::FrameIn(o, 2.5f, 2.5f + speed) && fort::OwnBone(m, o, 31, 0, 0, 100, p)) {
        fx.SpawnEffect(419, p, o.Angle, kSharedWhite, 1, &o);
      } else if (action == 8) {
        if (fort::FrameIn(o, 7.0f, 7.0f + speed)) {
          fx.SpawnEffect(356, o.Position, o.Angle, o.Light, 0, nullptr);
          fx.SpawnEffect(357, o.Position, o.Angle, o.Light, 0, nullptr);
        }
        // Paced: one fire per logic tick rather than one per drawn frame.
        const float at[3] = {o.Position[0] + static_cast<float>(fort::Random() % 1024 - 512),
                             o.Position[1] + static_cast<float>(fort::Random() % 1024 - 512), o.Position[2]};
        fx.SpawnEffectPaced(347, at, o.Angle, o.Light, 0, nullptr);
      }
      return true;
    }
    case 944: {
      // This model's trail is drawn here and has no row in kHubTrails; adding one would draw it
      // twice.
      if ((action == 3 || action == 4 || action == 8) && fort::FrameIn(o, 2.0f, 15.0f))
        fort::SampledTrail(c, o, m, 25, 10.0f, {{39, 40, 0}}, {{0.3f, 0.8f, 0.4f}, 0});
      if (action == 4 && fort::FrameIn(o, 4.0f, 4.4f)) ScreamFan(o, c);
      if (action == 7) fort::RageBurst(o, rage_[1]);
      if (action == 8 && fort::FrameWithin(o, 3.4f, 9.0f)) HubSpikeRing(c, o, m, 12);
      return true;
    }
    case 945: {
      if (action == 4 && fort::FrameIn(o, 4.5f, 4.5f + speed) && fort::OwnBone(m, o, 20, 0, 0, 0, p)) {
        // Without a target no effect is spawned. The target's position goes in through the
        // argument that other calls use for the light.
        if (OBJECT* target = fort::TargetObject(c))
          fx.SpawnEffectKeyed(670, p, o.Angle, target->Position, 0, &o, 1.8f, 0, 0);
      }
      if (action == 7) fort::RageBurst(o, rage_[2]);
      if (action == 8) {
        // Draws three joints in towards the monster, each from a point 500 units away in a random
        // direction and raised by 120.
        for (int i = 0; i < 3; ++i) {
          const float turn[3] = {static_cast<float>(fort::Random() % 90), 0.0f, static_cast<float>(fort::Random() % 360)};
          float from[3];
          TurnedPoint(o.Position, turn, 0.0f, 500.0f, 0.0f, from);
          from[2] += 120.0f;
          fx.SpawnJointPaced(32224, from, o.Position, turn, 17, &o, 10.0f);
        }
        static constexpr float kRed[3] = {1.0f, 0.1f, 0.0f};
        for (int i = 0; i < 10; ++i) {
          // Gives a scale from 0.5 to 2.48. Both particles of a round share it: one on a random
          // bone from 0 to 61, the other on bone 50.
          const float scale = static_cast<float>(fort::Random() % 100) / 50.0f + 0.5f;
          if (fort::OwnBone(m, o, fort::Random() % 62, 0, 0, 0, p)) fx.SpawnParticlePaced(32002, p, o.Angle, kRed, 5, scale);
          if (fort::OwnBone(m, o, 50, 0, 0, 0, p)) fx.SpawnParticlePaced(32002, p, o.Angle, kRed, 5, scale);
        }
        if (fort::FrameIn(o, 4.5f, 4.5f + speed) && fort::OwnBone(m, o, 11, 0, 0, 0, p))
          fx.SpawnEffectKeyed(419, p, o.Angle, kRed, 1, &o, 0.0f, 0, 0);
      }
      return false;
    }
    case 948: {
      static constexpr float kGold[3] = {1.0f, 0.8f, 0.2f};
      // Bones 81 to 83 and 105 to 103 form two matching runs that grow from 0.5 to 2.0.
      static constexpr struct {
        int bone;
        float scale;
      } kLights[] = {{81, 0.5f}, {82, 1.3f}, {83, 2.0f}, {105, 0.5f}, {104, 1.3f}, {103, 2.0f}, {10, 1.5f},
                     {9, 2.0f},  {6, 4.0f},  {13, 2.0f}, {30, 2.0f},  {32, 2.0f},  {75, 2.0f}};
      for (const auto& l : kLights) HubBoneSprite(m, o, l.bone, 32431, l.scale, kGold);
      // Swings between 0.4 and 0.8; the green and blue parts follow at a half and at 0.4 of it,
      // which keeps the tint while the brightness changes.
      const float mm = SharedSine(0.003) * 0.2f + 0.6f;
      const float marks[3] = {mm, mm * 0.5f, mm * 0.4f};
      for (int bone = 49; bone <= 72; ++bone) {
        // Bones 68 to 70 get smaller marks than the rest of the run from 49 to 72.
        const float scale = bone == 68 ? 0.3f : bone == 69 ? 0.2f : bone == 70 ? 0.3f : 0.6f;
        HubBoneSprite(m, o, bone, 32402, scale, marks);
      }
      if (action == 4 && fort::FrameIn(o, 2.5f, 2.5f + speed) && fort::OwnBone(m, o, 11, 0, 0, 100, p))
        fx.SpawnEffect(419, p, o.Angle, marks, 1, &o);
      if (action == 7) fort::RageBurst(o, rage_[3]);
      if (action == 8 && fort::FrameWithin(o, 3.4f, 9.0f)) HubSpikeRing(c, o, m, 12);
      return true;
    }
    case 950: {
      if (action == 2) {
        // Unlike the dust of model 943, this one writes its light into the object's own light and
        // is lifted by 25 units.
        static constexpr fort::StepDust kDust{7.0f, 8.0f, 53, 1.0f, 2.0f, 48, {0.5f, 0.2f, 0.1f}, true, 25.0f, 32102, 1, 1.0f};
        fort::WalkDust(o, m, kDust);
      } else if (action == 7 && fort::FrameWithin(o, 5.0f, 5.8f)) {
        fx.SpawnEffect(445, o.Position, o.Angle, o.Light, 1, nullptr);
        fx.SpawnEffect(445, o.Position, o.Angle, o.Light, 1, nullptr);
        fx.SpawnEffect(446, o.Position, o.Angle, o.Light, 0, nullptr);
        fort::PlaySound(456);
      }
      return true;
    }
    case 955: {
      if (action == 4 && fort::FrameIn(o, 4.0f, 5.0f)) {
        static constexpr float kPale[3] = {0.8f, 0.8f, 1.0f};
        // The negative offset puts the point 100 units along the local y axis on its minus side,
        // and 100 up.
        TurnedPoint(o.Position, o.Angle, 0.0f, -100.0f, 100.0f, p);
        fx.SpawnEffect(671, p, o.Angle, kPale, 0, &o);
      }
      // Keeps the monster's facing through action 7. Other actions save the angle on each call, so
      // AuxVector holds the last heading from before and is written back for as long as action 7
      // lasts.
      if (action == 7) CopyVector(o.AuxVector, o.Angle);
      else CopyVector(o.Angle, o.AuxVector);
      return true;
    }
    case 956: {
      if (action <= 2) {
        HealerFlares(m, o, 32229, 1.1f);
      } else if (action == 4) {
        HealerFlares(m, o, 32229, GrowingFlare(o));
        // Open at 4.5 and closed at 4.8. The effect is placed on the target and owned by it, so
        // nothing shows without one.
        if (o.AnimationFrame > 4.5f && o.AnimationFrame <= 4.8f) {
          if (OBJECT* target = fort::TargetObject(c))
            fx.SpawnEffect(32141, target->Position, target->Angle, target->Light, 1, target);
        }
      } else if (action == 3) {
        HealerFlares(m, o, 32231, GrowingFlare(o));
        OBJECT* target = fort::TargetObject(c);
        // On logic ticks: drawn every frame the bolts would grow with the frame rate.
        if (o.AnimationFrame > 10.0f && target != nullptr && fort::IsLogicTick() && fort::OwnBone(m, o, 55, 0, 0, 0, p)) {
          static constexpr float kThunder[3] = {0.88f, 0.12f, 0.08f};
          const float angle[3] = {-60.0f, 0.0f, o.Angle[2]};
          // Two joints share one path and differ in the last argument, 50 and 10.
          fx.SpawnJointLit(32134, p, target->Position, angle, kThunder, 27, target, 50.0f);
          fx.SpawnJointLit(32134, p, target->Position, angle, kThunder, 27, target, 10.0f);
          fx.SpawnParticlePaced(32054, p, o.Angle, kSharedWhite, 0, 1.0f);
        }
      }
      return true;
    }
    default: return false;
  }
}

// Handles two models, 961 and 962: both get effects while dying (action 6), and 962 also carries
// lights on bones 3 and 4 while it stands.
bool GMEmpireGuardian1::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !fort::InFortWorld()) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = fort::Fx();
  float p[3];
  const bool dying = o.CurrentAction == 6;
  switch (o.Type) {
    case 961:
      if (dying && o.AuxTimer.Passes(100)) {
        // Going back to 90 makes the next burst wait until the timer passes 100 again. Left alone,
        // the test could keep letting bursts through.
        o.AuxTimer = {90.0, 90.0};
        // If bone 0 gives no point, the effect falls back to the object's own position, without
        // the 200 lift.
        if (!fort::OwnBone(m, o, 0, 0, 0, 200, p)) CopyVector(o.Position, p);
        fx.SpawnEffect(636, p, o.Angle, o.Light, 0, &o);
      }
      return true;
    case 962: {
      if (!dying) {
        const float mm = SharedSine(0.003) * 0.2f + 0.6f;
        const float light[3] = {mm, mm * 0.8f, mm * 0.2f};
        HubBoneSprite(m, o, 3, 32431, 1.0f, light);
        HubBoneSprite(m, o, 4, 32431, 1.0f, light);
        return true;
      }
      // Between bursts the call still counts as handled.
      if (!o.AuxTimer.Passes(100)) return true;
      o.AuxTimer = {90.0, 90.0};
      if (!fort::OwnBone(m, o, 1, 0, 0, 0, p)) CopyVector(o.Position, p);
      fx.SpawnEffect(650, p, o.Angle, o.Light, 0, &o);
      fx.SpawnEffect(654, o.Position, o.Angle, o.Light, 0, nullptr);
      // One random heading is shared by the three pieces, while the choice between 353 and 354 is
      // drawn again for each.
      const float angle[3] = {0.0f, 0.0f, static_cast<float>(fort::Random() % 360)};
      for (int i = 0; i < 3; ++i) fx.SpawnEffect(fort::Random() % 2 == 0 ? 353 : 354, p, angle, o.Light, 0, nullptr);
      return true;
    }
    default: return false;
  }
}

void GMEmpireGuardian1::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return;
  OBJECT& o = *object;
  for (const HubTrail& t : kHubTrails) {
    // The test for 32 has to come before the shift, because shifting a 32-bit value by 32 or more
    // is undefined. For action 4 the bit is 16, which matches a mask of 272.
    if (t.model != o.Type || o.CurrentAction >= 32 || (t.actions & (1u << o.CurrentAction)) == 0) continue;
    // The end frame matters: at exactly 11.0 a closed window to 11 still draws, while a half-open
    // one ending there would not.
    const bool inWindow = t.closed ? fort::FrameWithin(o, t.from, t.to) : fort::FrameIn(o, t.from, t.to);
    if (!inWindow) continue;
    fort::SampledTrail(*character, o, *model, t.count, t.divisor, {{t.bone1, t.bone2, 0}},
                 {{t.light[0], t.light[1], t.light[2]}, t.kind});
  }
}

bool GMEmpireGuardian1::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 943:
    case 945:
    case 948: fort::BuffSparks(o, m, false); return true;
    case 944: {
      fort::BuffSparks(o, m, false);
      // Ranges from -0.025 to 0.475. The amounts added below keep the light's three parts above
      // zero at the lowest point.
      const float g = (SharedSine(0.004) + 0.9f) * 0.25f;
      const float light[3] = {g + 0.05f, g + 0.75f, g + 0.35f};
      for (int bone : {41, 42}) {
        // Two sprites per bone, 10 units to either side along its z axis.
        for (float z : {-10.0f, 10.0f}) {
          const float local[3] = {0.0f, 0.0f, z};
          HubBoneSprite(m, o, bone, 32002, g + 1.0f, light, local);
        }
      }
      static constexpr float kSide[3] = {0.0f, 6.0f, 0.0f};
      // The run tapers by 0.15 per bone, from 1.2 + g at bone 50 to 0.45 + g at bone 55.
      for (int bone = 50; bone <= 55; ++bone)
        HubBoneSprite(m, o, bone, 32002, 1.2f + g - 0.15f * static_cast<float>(bone - 50), light, kSide);
      return true;
    }
    case 949: {
      static constexpr float kBlue[3] = {0.5f, 0.5f, 0.8f};
      for (int bone : {8, 12, 25}) HubBoneSprite(m, o, bone, 32002, 3.1f, kBlue);
      // Tests the frame alone, so the particle appears in any action that passes through it.
      if (o.AnimationFrame > 2.0f && o.AnimationFrame < 3.0f) {
        float p[3];
        fort::ObjectBone(m, o, 11, p);
        fort::Fx().SpawnParticlePaced(32101, p, o.Angle, kSharedWhite, 4, 1.0f);
      }
      return true;
    }
    case 955: return true;
    case 956:
      // Actions 3 and 4 are left out because MoveMonsterEffects draws their growing flares, and a
      // second pair of fixed size would lie over them.
      if (o.CurrentAction != 3 && o.CurrentAction != 4) HealerFlares(m, o, 32229, 1.1f);
      return true;
    default: return false;
  }
}

void GMEmpireGuardian1::RenderMonsterMesh(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case 943: {
      fort::ObjectBody(m, o);
      const float f = (SharedSine(0.003) + 1.0f) * 0.5f;
      {
        // Takes three times the red part for all three channels, so the pass is lit in grey
        // whatever tint the body has. The inner block ends the scope before mesh 3, which must
        // show the light found at the start.
        const float red = m.BodyLight[0] * 3.0f;
        const fort::BodyLightScope light(m, red, red, red);
        fort::Mesh(m, o, 1, fort::kBright, o.Alpha, 1, f, 32434);
      }
      fort::ObjectMesh(m, o, 3, fort::kChromeBright);
      return;
    }
    case 944:
      for (int mesh : {0, 1, 2, 3}) fort::ObjectMesh(m, o, mesh);
      // Mesh 3 gets a second pass over its textured one, and mesh 4 is drawn after both.
      fort::ObjectMesh(m, o, 3, fort::kChromeBright);
      fort::ObjectMesh(m, o, 4);
      return;
    case 948:
      for (int mesh : {0, 1, 3}) fort::ObjectMesh(m, o, mesh);
      // Mesh 2 is kept out of the loop above and drawn twice instead, with two different sets of
      // flags.
      fort::ObjectMesh(m, o, 2, fort::kBright);
      fort::ObjectMesh(m, o, 2, fort::kTexturedExtra);
      return;
    case 949:
      for (int mesh : {0, 1, 2}) fort::ObjectMesh(m, o, mesh);
      // Uses a fixed alpha of 0.3, so this pass does not follow the object's own fading.
      fort::Mesh(m, o, 2, fort::kChromeBright, 0.3f, 2, 0.3f);
      return;
    case 955: fort::ObjectBody(m, o); return;
    case 960:
      // Placement comes before the draw, so the gate is already on its exact spot in the frame
      // being drawn. It is repeated on each draw, and a gate whose cell matches no row stays where
      // it is.
      fort::PlaceGate(o, kHubGates, static_cast<int>(std::size(kHubGates)));
      fort::ObjectBody(m, o);
      return;
    case 961:
    case 962:
      // 962 shares this draw but has no rows in the table, so it is not placed.
      if (o.Type == 961) fort::PlaceGate(o, kHubGates, static_cast<int>(std::size(kHubGates)));
      // Once action 6 begins the body is no longer drawn and the effects from UpdateMonsterVisual
      // stand in for it. Gate 960 has no such test and stays drawn.
      if (o.CurrentAction != 6) fort::ObjectBody(m, o);
      return;
    default: return;
  }
}

}  // namespace qx::world
