/*
 * Sets up, animates and draws the scenery of one map, with the object's type number choosing the
 * behaviour in each hook. Set-up poses type 9 and ties two ribbons to it, and hides the emitter
 * types 56 to 67; the visual hook then spawns smoke, clouds or fire for many of those, while the
 * mesh hook answers true for them without drawing. The update hook steps two creature types
 * between their actions through a counter stored on the object.
 */
#include "world/maps/ZivoroduMap.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"

namespace qx::world {

using namespace custom_maps;

namespace {

constexpr int kLightTexture = 35521;
constexpr int kLastMapType = 269;
constexpr int kRibbonType = 9;

// The ribbons start at bones 23 and 22 of the posed model.
void PlaceRibbons(OBJECT& o, assets::BMD& model) {
  // The order matters: the body origin goes in first, then the pose fills the shared bone buffer,
  // and the anchors are read from it before another pose can overwrite it. The joints come last,
  // when both anchors are in place. A bone index beyond the model's count leaves that anchor
  // unchanged.
  std::copy(o.Position, o.Position + 3, model.BodyOrigin);
  assets::Animation(model, assets::SharedBoneBuffer, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle,
                    o.HeadTurn, false, false);
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  const int bones[2] = {23, 22};
  for (int i = 0; i < 2; ++i)
    if (bones[i] < model.NumBones && bones[i] < assets::kMaxModelBones)
      assets::TransformPosition(model, assets::SharedBoneBuffer[bones[i]], kOrigin, o.BoneAnchor[i], true);
  for (int subType : {60, 61})
    GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_ENERGY, o.Position, o.Position, o.Angle, subType, &o, 40.0f);
}

// At the end of an action: the idle again while the counter lasts (it drops
// about once per tick), then the second action once with a new count.
void AlternateActions(OBJECT& o) {
  const assets::ModelAction* action = assets::CGMModelManager::GetInstance().GetModelAction(o.Type, o.CurrentAction);
  // The end counts as reached one playback step before the key count: with 20 keys and a speed of
  // 0.25 the switch comes from frame 19.75. A missing action changes nothing.
  if (action == nullptr || o.AnimationFrame < static_cast<float>(action->NumKeys) - action->PlaySpeed) return;
  int32_t& counter = ZivoroduIdleCounter(o);
  if (counter >= 1) {
    SetObjectAction(o, 0, 1);
    if (client::SDKChrono::Instance().ChancePerTick(1)) --counter;
  } else {
    // Gives 4, 5 or 6. If each switch also lowers the counter, a count of 4 plays the idle four
    // times before the second action returns; a counter of 0 goes straight to the second action.
    counter = 4 + RandomBelow(3);
    SetObjectAction(o, 1, 1);
  }
}

// Picks one of mod evenly spaced levels: Shade(10, 0.004f, 0.01f) gives 0.01 to 0.046 in steps of
// 0.004.
float Shade(int mod, float step, float base) { return static_cast<float>(RandomBelow(mod)) * step + base; }

void Clouds(const OBJECT& o, float r, float g, float b, int subType) {
  const float light[3] = {r, g, b};
  Particle(o, assets::BITMAP_CLOUD, light, subType, o.Scale);
}

}  // namespace

int32_t& ZivoroduIdleCounter(OBJECT& object) { return object.ExtState; }

bool CGMZivorodu::LoadAssets() {
  LoadMapTexture("Object%d\\solight02_R.jpg", kLightTexture, kClampToEdge);
  return true;
}

bool CGMZivorodu::SetupObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (o.Type == kRibbonType) {
    assets::BMD* model = assets::GetModel(o.Type);
    if (model != nullptr && model->Loaded) PlaceRibbons(o, *model);
  } else if (InRange(o.Type, 56, 67)) {
    o.HiddenMesh = -2;
  }
  return true;
}

bool CGMZivorodu::UpdateObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (o.Type == 9 || o.Type == 11) {
    AlternateActions(o);
  } else if (o.Type == 50) {
    // Swings between 0.3 and 0.7, the same bounds RenderObjectMesh gives the glow of type 50; at
    // 0.5 the light is 0.1 red and 0.15 green.
    const float x = std::fabs(WorldSine(0.001)) * 0.4f + 0.3f;
    TerrainLight(o, 0.2f * x, 0.3f * x, 0.0f, 2);
  }
  return true;
}

bool CGMZivorodu::RenderObjectVisual(OBJECT* object, assets::BMD* /*model*/) {
  if (object == nullptr || object->Type < 32 || object->Type > kLastMapType) return false;
  const OBJECT& o = *object;
  switch (o.Type) {
    case 56:
      if (OneIn(10)) {
        const float c = static_cast<float>(3 + RandomBelow(4)) * 0.1f;
        const float light[3] = {c, 0.6f * c, 0.2f * c};
        const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 50.0f};
        ParticleAt(o, above, assets::BITMAP_SMOKE, light, 33, o.Scale);
      }
      break;
    case 57:
      if (OneIn(6)) Clouds(o, 0.02f, 0.03f, 0.02f, 9);
      break;
    case 58:
      if (OneIn(3)) {
        const float c = Shade(10, 0.004f, 0.01f);
        Clouds(o, 0.2109375f * c, 0.69140625f * c, 0.5859375f * c, 21);
      }
      break;
    case 59:
      if (OneIn(3)) {
        const float c = Shade(10, 0.004f, 0.02f);
        Clouds(o, 0.29296875f * c, 0.05859375f * c, 0.0f, 21);
      }
      break;
    case 60:
      if (OneIn(3)) {
        const float c = Shade(10, 0.004f, 0.01f);
        Clouds(o, 0.2109375f * c, 0.6914062f * c, 0.5859375f * c, 21);
        Clouds(o, 0.8632812f * c, 0.4726562f * c, 0.7851562f * c, 21);
      }
      break;
    case 61:
      if (OneIn(3)) Clouds(o, Shade(10, 0.002f, 0.01f) * 1.2f, 0.0f, 0.0f, 21);
      break;
    case 63: {
      static constexpr int kFires[3][2] = {{32394, 2}, {32395, 6}, {32396, 2}};
      // One row serves both particles, so they share a flame kind and its matching sub-type. There
      // is no chance test here, unlike the other emitters, so each call spawns two.
      const int* fire = kFires[RandomBelow(3)];
      static constexpr float kBlue[3] = {0.05f, 0.03f, 0.5f};
      static constexpr float kGreen[3] = {0.39f, 0.65f, 0.39f};
      Particle(o, fire[0], kBlue, fire[1], o.Scale);
      Particle(o, fire[0], kGreen, fire[1], o.Scale * 0.5f);
      break;
    }
    case 64:
      if (OneIn(10)) {
        static constexpr float kGreen[3] = {0.5f, 0.9f, 0.5f};
        Particle(o, assets::BITMAP_SMOKE, kGreen, 83, o.Scale * 0.5f);
      }
      break;
    case 66:
      if (OneIn(3)) {
        const float d = Shade(10, 0.002f, 0.01f);
        Clouds(o, 0.12f * d, 0.0f, 0.6f * d, 21);
      }
      break;
    default: break;
  }
  return true;
}

bool CGMZivorodu::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  const OBJECT& o = *object;
  assets::BMD& m = *model;
  switch (o.Type) {
    case 11: {
      ObjectBody(m, o, 2);
      // Runs from 0 down towards -1 over 10000 time units, one full texture length, so the wrap
      // shows no jump; at 2500 it is -0.25. All three passes take the same v and stay aligned.
      const float v = -WorldMod(10000) * 0.0001f;
      const StreamMeshScope stream(m, 2);
      for (int pass = 0; pass < 3; ++pass)
        Mesh(m, 2, kTextured, o.Alpha, pass == 0 ? -1 : -2, o.BlendMeshLight, o.BlendMeshTexCoordU, v);
      return true;
    }
    case 37: {
      const float v = WorldMod(25000) * 0.00004f;
      const StreamMeshScope stream(m, 0);
      Body(m, kTextured, o.Alpha, -1, o.BlendMeshLight, o.BlendMeshTexCoordU, v, o.HiddenMesh);
      return true;
    }
    case 50:
      ObjectMesh(m, o, 0);
      Mesh(m, 0, kTextured, o.Alpha, -2, PulseBetween(0.8396f, 0.3f, 0.7f), o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
           kLightTexture);
      return true;
    default: return InRange(o.Type, 56, 67);
  }
}

}  // namespace qx::world
