// Thornvale's objects as they are drawn (the water and ice machinery, the
// glowing stones, the warps the event hides, the flames of the hidden
// emitters), the full-screen drifting overlay and the falling flakes.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/BitmapIdsWorldMaps.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/VirtualScreen.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/ThornvaleMap.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world::TALVEN4A {

namespace {

// A bone of the pose just built in the shared buffer (model space).
bool SharedBone(const assets::BMD& m, int bone, float out[3]) {
  // The offset is zero, so the point returned is the bone's own origin. Callers spawn nothing for
  // a bone when this gives false.
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  return partdraw::BonePoint(m, assets::SharedBoneBuffer, bone, origin, out, false);
}

// Works from the shared bone buffer, so it has to run while that buffer still holds this object's
// pose; after another model's pose is built the points would belong to that one. Each listed bone
// gets one paced particle per call, turned by the object's angle and lit white.
void Spray(const OBJECT& o, const assets::BMD& m, int type, std::initializer_list<int> bones, int sub, float scale) {
  for (int bone : bones) {
    float p[3];
    if (SharedBone(m, bone, p)) reravor::Fx().SpawnParticlePaced(type, p, o.Angle, kWhiteLight, sub, scale);
  }
}

// Same as Spray, but over the model's whole skeleton, so the cost and the amount of water grow
// with the bone count.
void SprayAll(const OBJECT& o, const assets::BMD& m, int type, int sub, float scale) {
  for (int bone = 0; bone < m.NumBones; ++bone) {
    float p[3];
    if (SharedBone(m, bone, p)) reravor::Fx().SpawnParticlePaced(type, p, o.Angle, kWhiteLight, sub, scale);
  }
}

// Both ends are included: 12 to 19 sprays from eight bones.
void SpraySpan(const OBJECT& o, const assets::BMD& m, int type, int first, int last, int sub, float scale) {
  for (int bone = first; bone <= last; ++bone) Spray(o, m, type, {bone}, sub, scale);
}

// RenderBody with the object's values, the given hidden mesh and blend light.
void Draw(const OBJECT& o, assets::BMD& m, int hidden, float blendLight, int flags = 2, int blendMesh = -100) {
  // The default of -100 stands for "use the object's own BlendMesh", which leaves -1 and 0 free to
  // be passed as real values. Alpha and the texture scroll come from the object in either case.
  assets::GetMeshDrawTarget().DrawBody(m, flags, o.Alpha, blendMesh == -100 ? o.BlendMesh : blendMesh, blendLight,
                                       o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, hidden, -1);
}

// Every vertex level of the model set to the value; the rows stay inside
// the level buffer whatever counts the model file gave.
void LevelVertices(assets::BMD& m, float level) {
  // The list size keeps the read of Meshs[i] in range and kMaxModelMeshes keeps the row index in
  // range, so both limits are needed beside the declared count. A count of zero or less skips the
  // loop.
  const int meshes = std::min<int>(std::min<int>(m.NumMeshs, static_cast<int>(m.Meshs.size())), assets::kMaxModelMeshes);
  for (int i = 0; i < meshes; ++i) {
    // A negative vertex count becomes 0 and leaves its row as it was.
    const int count = std::clamp<int>(m.Meshs[static_cast<size_t>(i)].NumVertices, 0, assets::kMaxMeshVertices);
    std::fill_n(assets::VertexLightLevels[i], count, level);
  }
}

void Act(OBJECT& o, int action) { SetObjectAction(o, action, 1); }

// Runs a two-action cycle. Action 0 sprays by frame window until frame 19.5 and then switches to
// action 1, which rests without spray; each call there has about one chance in 40 of starting
// action 0 again, so the pause has no fixed length.
void WaterWheel(OBJECT& o, assets::BMD& m) {  // type 19
  const float f = o.AnimationFrame;
  if (o.CurrentAction == 0) {
    // The windows leave gaps: at frame 4 the whole skeleton sprays this type, at 11.5 only bones 6
    // to 8, and at 12.5 none of the four windows is open.
    if (f >= 2.0f && f <= 5.0f) SprayAll(o, m, assets::BITMAP_WATERFALL_5, 7, 1.0f);
    if (f >= 11.0f && f <= 12.0f) Spray(o, m, assets::BITMAP_WATERFALL_5, {6, 7, 8}, 7, 1.0f);
    if (f >= 13.0f && f <= 14.0f) Spray(o, m, assets::BITMAP_WATERFALL_5, {9, 10, 11}, 7, 1.0f);
    if (f >= 15.0f && f <= 17.0f) SpraySpan(o, m, assets::BITMAP_WATERFALL_5, 12, 19, 7, 1.0f);
    if (f >= 19.5f) Act(o, 1);
    // The action is read again because the line above may just have ended it; the continuous spray
    // then stops in the same call.
    if (o.CurrentAction == 0) SprayAll(o, m, assets::BITMAP_WATERFALL_3, 8, 1.5f);
  } else if (o.CurrentAction == 1 && client::Rand() % 40 == 30) {
    Act(o, 0);
  }
  Draw(o, m, -1, o.BlendMeshLight);
}

// Draws its meshes one by one instead of through Draw, then runs the same spray and rest cycle as
// the wheel, with its own bones and frames.
void Fountain(OBJECT& o, assets::BMD& m) {  // type 20
  reravor::ObjectMesh(o, m, 0, 2);
  reravor::ObjectMesh(o, m, 1, 2);
  // Mesh 1 is drawn three times in all: once plain, then twice with the chrome texture under
  // different flags.
  reravor::ObjectMesh(o, m, 1, 0x280, assets::BITMAP_CHROME8);
  reravor::ObjectMesh(o, m, 1, 0x44, assets::BITMAP_CHROME8);
  const float f = o.AnimationFrame;
  if (o.CurrentAction == 0) {
    Spray(o, m, assets::BITMAP_WATERFALL_3, {5}, 8, 2.0f);
    // Bone 6 pauses between frames 8 and 12 and comes back with a larger scale. At frame 10 only
    // bones 5, 8 and 11 spray; at frame 13 bone 6 has joined them; after 15 bones 8 and 11 stop.
    if (f <= 8.0f) {
      Spray(o, m, assets::BITMAP_WATERFALL_3, {6}, 8, 1.5f);
      Spray(o, m, assets::BITMAP_WATERFALL_5, {6}, 7, 0.1f);
    }
    if (f >= 12.0f) {
      Spray(o, m, assets::BITMAP_WATERFALL_3, {6}, 8, 2.0f);
      Spray(o, m, assets::BITMAP_WATERFALL_5, {6}, 7, 0.1f);
    }
    if (f <= 15.0f) {
      for (int bone : {8, 11}) {
        Spray(o, m, assets::BITMAP_WATERFALL_3, {bone}, 9, 2.0f);
        Spray(o, m, assets::BITMAP_WATERFALL_5, {bone}, 7, 0.1f);
      }
    }
    if (f >= 19.0f) Act(o, 1);
  } else if (o.CurrentAction == 1 && client::Rand() % 40 == 25) {
    Act(o, 0);
  }
}

// Sprays only in frames 4 to 8 of action 0. The action then plays on dry to frame 19 before the
// random rest begins.
void Spout(OBJECT& o, assets::BMD& m) {  // type 21
  const float f = o.AnimationFrame;
  if (o.CurrentAction == 0) {
    if (f >= 4.0f && f <= 8.0f) {
      Spray(o, m, assets::BITMAP_WATERFALL_3, {7}, 9, 0.5f);
      Spray(o, m, assets::BITMAP_WATERFALL_5, {7}, 7, 1.0f);
      // The jets share one particle type and differ only in scale, so a bone's strength is tuned
      // here. Bone 7 also feeds the two sprays above.
      const struct {
        int bone;
        float scale;
      } kJets[] = {{7, 1.0f}, {16, 0.5f}, {17, 0.7f}, {20, 0.3f}, {21, 0.3f}, {22, 0.5f}, {23, 0.3f}, {24, 0.3f}};
      for (const auto& jet : kJets) Spray(o, m, assets::BITMAP_WATERFALL_2, {jet.bone}, 5, jet.scale);
    }
    if (f >= 19.0f) Act(o, 1);
  } else if (o.CurrentAction == 1 && client::Rand() % 40 == 19) {
    Act(o, 0);
  }
  Draw(o, m, -1, o.BlendMeshLight);
}

// The offset of o.Type from first picks the pass: 0 draws the body, 1 draws it with flag 0x40, and
// anything else draws mesh 0 alone. The caller must therefore pass the first id of the set that
// o.Type belongs to.
void Warp(OBJECT& o, assets::BMD& m, int first, float light) {
  switch (o.Type - first) {
    case 0: Draw(o, m, -1, light); break;
    case 1: Draw(o, m, -1, light, 0x40); break;
    // The flag depends on a literal 491 while callers pass named ids, so renumbering those models
    // means checking this test too.
    default: reravor::Mesh(m, 0, first == 491 ? 0x80 : 2, o.Alpha, o.BlendMesh, light, o.BlendMeshTexCoordU,
                           o.BlendMeshTexCoordV);
  }
}

}  // namespace

// Handles the two flame types and returns false for others. Each call makes two paced particles,
// one of a random kind and one fixed, both in the colour chosen by type.
bool CGM_Thornvale::RenderObjectVisual(OBJECT* object, assets::BMD* /*model*/) {
  if (object == nullptr) return false;
  OBJECT& o = *object;
  if (o.Type != kBlueFlame && o.Type != kRedFlame) return false;
  const float blue[3] = {0.1f, 0.4f, 1.0f};
  const float red[3] = {0.7f, 0.2f, 0.1f};
  const float* light = o.Type == kBlueFlame ? blue : red;
  switch (client::Rand() % 3) {
    case 0: reravor::Fx().SpawnParticlePaced(assets::BITMAP_FIRE_HIK1_MONO, o.Position, o.Angle, light, 2, o.Scale); break;
    case 1: reravor::Fx().SpawnParticlePaced(assets::BITMAP_FIRE_HIK2_MONO, o.Position, o.Angle, light, 6, o.Scale); break;
    default: reravor::Fx().SpawnParticlePaced(assets::BITMAP_FIRE_HIK3_MONO, o.Position, o.Angle, light, 2, o.Scale); break;
  }
  // Comes on top of the random pick, so when the roll was 0 the same kind is requested twice in
  // this call.
  reravor::Fx().SpawnParticlePaced(assets::BITMAP_FIRE_HIK1_MONO, o.Position, o.Angle, light, 2, o.Scale);
  return true;
}

// Returns true when the type is dealt with here, even if nothing is drawn yet or at all, and false
// for null input or a type it does not list.
bool CGM_Thornvale::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  const int type = o.Type;
  if ((type >= 922 && type <= 930) || (type >= 982 && type <= 985)) {
    RenderMonsterMesh(o, m);
    return true;
  }
  if (type >= 6 && type <= 12) {
    // Types 6 to 12 ignore computed shading: each vertex gets the flat level 0.5. The white
    // written to o.Light stays on the object after the draw.
    LevelVertices(m, 0.5f);
    reravor::Set(o.Light, 1.0f, 1.0f, 1.0f);
    Draw(o, m, -1, o.BlendMeshLight);
    return true;
  }
  switch (type) {
    case 16:
      // The new action is drawn at random, so the same one may play twice running.
      if (o.AnimationFrame >= 19.0f) Act(o, client::Rand() % 2);
      Draw(o, m, -1, o.BlendMeshLight);
      return true;
    case 17: {
      const float f = o.AnimationFrame;
      if ((o.CurrentAction == 0 || o.CurrentAction == 1) && f >= 19.0f) {
        const int r = client::Rand() % 100;
        // Nine times in ten a short action follows, otherwise a long one, with the parity of r
        // choosing within the pair. For example, 37 gives action 1, 94 gives 2 and 95 gives 3.
        Act(o, r < 90 ? r % 2 : (r % 2 != 0 ? 3 : 2));
      } else if ((o.CurrentAction == 2 && f >= 97.0f) || (o.CurrentAction == 3 && f >= 98.0f)) {
        Act(o, client::Rand() % 2);
      }
      Draw(o, m, -1, o.BlendMeshLight);
      return true;
    }
    case 19: WaterWheel(o, m); return true;
    case 20: Fountain(o, m); return true;
    case 21: Spout(o, m); return true;
    case 46:
    case 53:
    case 76:
      // Only marks the object for the later pass. RenderObjectAfter must accept the same three
      // types, or a marked object would not be drawn there.
      o.DrawAfter = 1;
      return true;
    case 57:
      Draw(o, m, o.HiddenMesh, o.BlendMeshLight);
      return true;
    case 68:
    case 69:
    case 71:
      // The light swings between 0.3 and 1.3. Blend mesh 0 is forced here, whatever the object's
      // BlendMesh says.
      Draw(o, m, -1, (std::sin(reravor::WorldTime() * 0.001f) + 1.0f) * 0.5f + 0.3f, 2, 0);
      return true;
    case kFrozenObject:
      // Held at its first frame while the event is over.
      if (!eventActive_) {
        // Both frames are cleared together, since resetting one alone would leave the current and
        // prior frames pointing at different poses.
        o.AnimationFrame = 0.0f;
        o.PriorAnimationFrame = 0.0f;
      }
      Draw(o, m, o.HiddenMesh, o.BlendMeshLight);
      return true;
    case assets::MODEL_WARP:
    case assets::MODEL_WARP + 1:
    case assets::MODEL_WARP + 2:
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      // Warp draws with its argument and not with this field, so a change of brightness has to be
      // made in both lines. The same holds for the 0.8 below.
      o.BlendMeshLight = 1.0f;
      Warp(o, m, assets::MODEL_WARP, 1.0f);
      return true;
    case assets::MODEL_WARP4:
    case assets::MODEL_WARP5:
    case assets::MODEL_WARP6:
      // True rather than false, so the object counts as handled although nothing was drawn.
      if (!eventActive_) return true;  // the warps are gone while the event is over
      m.SetBodyLight(0.5f, 0.6f, 1.0f);
      o.BlendMeshLight = 0.8f;
      Warp(o, m, assets::MODEL_WARP4, 0.8f);
      return true;
    default:
      return false;
  }
}

void CGM_Thornvale::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return;
  OBJECT& o = *object;
  if (o.Type == 76) {
    const float t = reravor::WorldTime();
    // Each channel swings between 0.3 and 0.7 at its own rate, so the tint wanders through hues
    // instead of pulsing as one. Types 46 and 53 keep the light they have.
    reravor::Set(o.Light, std::sin(t * 0.002f) * 0.2f + 0.5f, std::sin(t * 0.0015f) * 0.2f + 0.5f,
                 std::sin(t * 0.0014f) * 0.2f + 0.5f);
  } else if (o.Type != 46 && o.Type != 53) {
    return;
  }
  Draw(o, *model, o.HiddenMesh, o.BlendMeshLight);
}

// Places one flake around the hero and gives it a slanted fall. On false the particle has not been
// touched.
bool CGM_Thornvale::CreateWeatherParticle(WeatherParticle& p) {
  if (!IsThornvaleOrDoppelGanger1World() || Hero == nullptr) return false;
  p.Type = assets::BITMAP_LEAF1;
  p.Scale = static_cast<float>(client::Rand() % 10 + 3);
  // Usually the scale is 3 to 12; one flake in ten is rolled again in the range 10 to 12, which
  // makes large ones more frequent.
  if (client::Rand() % 10 == 0) p.Scale = static_cast<float>(client::Rand() % 3 + 10);
  const float* hero = Hero->Object.Position;
  // The box is 800 either way in x, from 500 below to 899 above the hero in y, and 200 to 399
  // higher than the hero.
  const float x = hero[0] + static_cast<float>(client::Rand() % 1600 - 800);
  const float y = hero[1] + static_cast<float>(client::Rand() % 1400 - 500);
  const float z = hero[2] + static_cast<float>(client::Rand() % 200 + 200);
  reravor::Set(p.Position, x, y, z);
  reravor::Set(p.Angle, -static_cast<float>(client::Rand() % 30 + 50), 0.0f, 0.0f);
  const float fall[3] = {0.0f, 0.0f, -static_cast<float>(client::Rand() % 20 + 30)};
  client::Matrix34 turn;
  // Needs p.Angle from above: the same tilt that orients the flake turns its straight fall.
  // Turning keeps the length, so the speed stays between 30 and 49.
  client::EulerDegreesToMatrix(p.Angle, turn);
  client::RotateVector(fall, turn, p.Velocity);
  return true;
}

void CGM_Thornvale::RenderSmokeOverlay() {
  namespace gfx = client::graphics;
  gfx::EnableBlendAdditive();
  gfx::CompatColor3f(0.4f, 0.4f, 0.45f);
  // The wrap at 100000 lands on whole offsets, 60 for the first layer and 10 for the second, so a
  // repeating texture does not jump there. The first layer slides six times as fast as the second.
  const float t = reravor::TimeMod(100000);
  gfx::RenderBitmapTapered(32045, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), t * 0.0006f,
                           -t * 0.0006f, 3.0f, 2.0f);
  gfx::RenderBitmapTapered(32044, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), t * 0.0001f, 0.0f,
                           0.3f, 0.3f);
}

}  // namespace qx::world::TALVEN4A
