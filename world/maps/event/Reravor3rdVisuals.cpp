/*
 * Spawns the clouds, lightning, particles and light sprites that hang on the scenery and monsters
 * of world 39 while they are rendered. Scenery is chosen by object type, and some types are just
 * markers that get hidden once their effect is placed. Monster flares find their points through
 * the link names registered at creation, after the bones they need have been refreshed. Most
 * random spawns are rolled per call, with the paced spawner calls evening out the rate.
 */
#include <cmath>

#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRelease.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor3rdMap {

namespace {

using reravor::LinkPoint;
using reravor::OneIn;
using reravor::PosePoint;

using reravor::Fx;

// The burst of an object still drawn, which then hides it; owned clouds
// follow the object.
void Clouds(OBJECT& o, int count, float r, float g, float b, int sub, bool owned = false) {
  const float light[3] = {r, g, b};
  reravor::CloudBurst(o, count, light, sub, owned ? &o : nullptr);
  // Must come after the burst: the burst is meant for an object still drawn, so hiding it first
  // would leave no clouds.
  o.HiddenMesh = -2;
}

void Lightning(OBJECT& o) {
  // The bolt starts and ends at the object's position, and its width follows the scale: scale 2
  // gives 30.
  if (OneIn(5)) Fx().SpawnJointPaced(32135, o.Position, o.Position, o.Angle, 11, &o, 15.0f * o.Scale);
}

// One sprite at a named link: the offset from that link and the sprite's size. The name must match
// a registered link exactly.
struct Flare {
  const char* link;
  float x, y, z, scale;
};

void Flares(OBJECT& o, int sprite, const float light[3], std::initializer_list<Flare> flares) {
  for (const Flare& f : flares) {
    float p[3];
    // A link that cannot be found skips its own flare, and the rest of the list goes on.
    if (LinkPoint(o, f.link, f.x, f.y, f.z, p)) Fx().SpawnSprite(sprite, p, f.scale, light, &o, 0.0f, 0);
  }
}

void HandFlares(OBJECT& o, assets::BMD& m, bool left) {
  if (left) {
    // These are the bones of L_Hand11 to L_Hand15 in the link table. If the table in CreateHand
    // changes, this list has to follow.
    UpdateObjectBonePositions(o, m, 5, 11, 17, 29, 23);
    static constexpr float kBlue[3] = {0.5f, 0.5f, 0.8f};
    // The first five links carry two sprites each, a large one and a smaller one shifted to the
    // side, which stretches the glow; the L_Hand21 to L_Hand25 links get a single one.
    Flares(o, 32229, kBlue,
           {{"L_Hand01", 0, 0, 0, 1.3f}, {"L_Hand01", -10, 0, 3, 0.7f}, {"L_Hand02", 0, 0, 0, 1.3f},
            {"L_Hand02", -12, 5, 0, 0.7f}, {"L_Hand03", 0, 0, 0, 1.3f}, {"L_Hand03", -12, 5, 0, 0.7f},
            {"L_Hand04", 0, 0, 0, 1.3f}, {"L_Hand04", -10, 5, 0, 0.7f}, {"L_Hand05", 0, 0, 0, 1.3f},
            {"L_Hand05", -8, 9, 0, 0.7f}, {"L_Hand21", 0, 0, 0, 1.0f}, {"L_Hand22", 0, 0, 0, 1.0f},
            {"L_Hand23", 0, 0, 0, 1.0f}, {"L_Hand24", 0, 0, 0, 1.0f}, {"L_Hand25", 0, 0, 0, 1.0f}});
    return;
  }
  // For the right hand these are the bones of R_Hand21 to R_Hand25, so the order of the numbers
  // differs from that in the table.
  UpdateObjectBonePositions(o, m, 5, 20, 31, 42, 53);
  static constexpr float kRed[3] = {0.5f, 0.3f, 0.3f};
  Flares(o, 32231, kRed,
         {{"R_Hand01", -2, 0, 4, 1.5f}, {"R_Hand01", -10, -3, 3, 0.7f}, {"R_Hand02", -1, -2, 4, 1.5f},
          {"R_Hand02", -10, -3, 5, 0.7f}, {"R_Hand03", 0, 0, 4, 1.3f}, {"R_Hand03", -10, 0, 4, 0.7f},
          {"R_Hand04", 0, 0, 4, 1.3f}, {"R_Hand04", -10, 1, 4, 0.7f}, {"R_Hand05", 6, 3, 3, 1.3f},
          {"R_Hand05", -5, 10, 5, 0.7f}, {"R_Hand11", 0, 0, -5, 1.0f}, {"R_Hand12", 0, 0, -2, 1.0f},
          {"R_Hand13", 0, 0, -5, 1.0f}, {"R_Hand14", 0, 0, -5, 1.0f}, {"R_Hand15", 10, -4, 0, 1.0f}});
}

void NightmareFlares(OBJECT& o, assets::BMD& m) {
  // 9 and 10 are the eye links, 39 and 40 the sword links. They are refreshed before any flare
  // below reads them.
  UpdateObjectBonePositions(o, m, 9, 10, 39, 40);
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  // Puts two sprites on one point, a small core and a larger halo. A missing link drops both.
  const auto pair = [&](const char* link, float x, float small, float large) {
    float p[3];
    if (!LinkPoint(o, link, x, 0, 0, p)) return;
    Fx().SpawnSprite(32002, p, small, kWhite, &o, 0.0f, 0);
    Fx().SpawnSprite(32229, p, large, kWhite, &o, 0.0f, 0);
  };
  for (const char* link : {"Body_Bone1", "Body_Bone2", "Body_Bone3", "Body_Bone4"}) pair(link, 0, 0.3f, 0.5f);
  pair("Body_Bone5", 5, 0.3f, 0.5f);
  pair("Body_Bone6", 9, 0.3f, 0.5f);
  pair("Body_Bone7", 6, 0.4f, 0.7f);
  for (const char* link : {"Body_Bone8", "Body_Bone9", "Body_Bone10"}) pair(link, 0, 0.4f, 0.7f);
  pair("Body_Bone11", 10, 0.4f, 0.7f);
  pair("Body_Bone12", 0, 0.4f, 0.7f);
  pair("Sword_Bone1", 3, 0.3f, 0.6f);
  pair("Sword_Bone2", 3, 0.3f, 0.6f);
  float p[3];
  if (LinkPoint(o, "Body_Bone13", 0, 0, 0, p)) Fx().SpawnParticlePaced(32072, p, o.Angle, kWhite, 3, 1.7f);
  Flares(o, 32229, kWhite, {{"Eye_Bone1", 0, -2, 0, 0.3f}, {"Eye_Bone2", 4, -4, 0, 0.3f}});
  // The roll comes before the lookup, so about half of the calls skip the search for the link.
  if (OneIn(2) && LinkPoint(o, "Windmill_Bone1", 0, 0, 0, p)) Fx().SpawnParticlePaced(32049, p, o.Angle, kWhite, 16, 1.0f);
}

}  // namespace

// Makes no world test, so the caller must use it just for objects of this world; the type numbers
// mean nothing elsewhere.
void RenderSceneryVisual(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  float p[3];
  switch (o.Type) {
    case 1: Clouds(o, 10, 0.0f, 0.03f, 0.04f, 1, true); break;
    case 5:
      if (PosePoint(m, o, 1, -1.0f, 0.0f, 0.0f, p)) {
        // b pulses between 0.5 and 1.5 and drives both colour and size, so the sprite scale b /
        // 2.4 goes from about 0.21 to 0.63.
        const float b = (std::sin(0.002f * t) + 2.0f) * 0.5f;
        const float light[3] = {0.3f * b, 0.5f * b, b};
        Fx().SpawnSprite(32002, p, b / 2.4f, light, &o, 0.0f, 0);
        // The two rays turn at different speeds: this one takes 720 time units for a full turn,
        // the next one 1440.
        Fx().SpawnSprite(32114, p, b / 2.4f, light, &o, static_cast<float>(static_cast<int>(0.5f * t) % 360), 0);
        Fx().SpawnSprite(32114, p, b / 2.4f, light, &o, static_cast<float>(static_cast<int>(0.25f * t) % 360), 0);
      }
      break;
    case 11: Clouds(o, 10, 0.1f, 0.1f, 0.1f, 3); break;
    case 32:
      if (OneIn(3)) {
        static constexpr float kWater[3] = {0.4f, 0.6f, 0.7f};
        Fx().SpawnParticlePaced(32301, o.Position, o.Angle, kWater, 1, 1.0f);
      }
      break;
    case 46: Clouds(o, 20, 0.25f, 0.25f, 0.25f, 7); break;
    case 47: Lightning(o); break;
    case 48: if (OneIn(3)) Fx().SpawnParticlePaced(32146, o.Position, o.Angle, o.Light, 10, o.Scale, &o); break;
    case 49: Clouds(o, 10, 0.0f, 0.06f, 0.1f, 1); break;
    case 50: Clouds(o, 10, 0.1f, 0.1f, 0.1f, 4); break;
    case 52:
      if (OneIn(3)) {
        // The colour is written into the object's own light, so it stays there after the spawn.
        reravor::Set(o.Light, 0.5f, 1.0f, 0.7f);
        Fx().SpawnParticlePaced(32284, o.Position, o.Angle, o.Light, 1, o.Scale);
      }
      break;
    case 53:
      if (OneIn(3)) {
        reravor::Set(o.Light, 0.3f, 0.3f, 0.3f);
        Fx().SpawnParticlePaced(32101, o.Position, o.Angle, o.Light, 46, o.Scale);
      }
      break;
    case 54:
      // Rolled on logic ticks alone. Setting -1 tells UpdateObject that a bolt was spawned, and it
      // answers with a flash of ground light and hides the object again.
      if (reravor::IsLogicTick() && OneIn(3)) {
        o.HiddenMesh = -1;
        Fx().SpawnJointPaced(32134, o.Position, o.Position, o.Angle, 19, &o, 10.0f * o.Scale);
      }
      break;
    case 74:
      // Once the ground is open the object disappears and its lightning stops.
      if (GetReravorEventState().OpenTerrain)
        o.HiddenMesh = -2;
      else
        Lightning(o);
      break;
    default: break;
  }
}

// True marks the model as handled here, even when nothing is spawned, as for Maya or for a monster
// in action 6.
bool RenderMonsterVisual(CHARACTER& /*c*/, OBJECT& o, assets::BMD& m) {
  if (!InWorld()) return false;
  switch (o.Type) {
    case kLeftHandModel:
    case kRightHandModel:
      o.CastShadow = 0;
      // Action 6 has its own spray and smoke in the monster update, so the flares are turned off
      // for it.
      if (o.CurrentAction != 6) HandFlares(o, m, o.Type == kLeftHandModel);
      return true;
    case kNightmareModel:
      if (o.CurrentAction != 6) NightmareFlares(o, m);
      return true;
    case kMayaModel: return true;
    case assets::MODEL_SMELTING_NPC: {
      o.Scale = 2.5f;
      // x and y fall within -125 to 124 of the object and z within -49 to 50. The place is drawn
      // on each call, though just one call in ten uses it.
      const float x = static_cast<float>(client::Rand() % 250 - 125);
      const float y = static_cast<float>(client::Rand() % 250 - 125);
      const float z = static_cast<float>(50 - client::Rand() % 100);
      const float p[3] = {o.Position[0] + x, o.Position[1] + y, o.Position[2] + z};
      static constexpr float kGlow[3] = {0.5f, 1.0f, 0.8f};
      if (OneIn(10)) Fx().SpawnParticlePaced(32049, p, o.Angle, kGlow, 17, 0.6f);
      return true;
    }
    default: return false;
  }
}

}  // namespace qx::world::Reravor3rdMap
