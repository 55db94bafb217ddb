/*
 * Dresses the objects of the two scene worlds by object type. An object is set up once, its
 * texture offsets are moved by UpdateObject, its sprites and particles come from
 * RenderObjectVisual, and its body is drawn by RenderObjectMesh and, for chosen types, a second
 * time by RenderObjectAfter. SceneMapDrawsAfter names those chosen types, so it has to agree with
 * both RenderObjectAfter methods. The bool results mostly say whether the type was handled, not
 * whether something was drawn.
 */
#include "world/maps/SceneMaps.h"

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world {

namespace {

// The float nearest to -3000 / 7.
constexpr float kLoginVisibilityMargin = -428.5714f;

bool OneIn(int n) { return client::Rand() % n == 0; }
// The result moves in steps of 1 / divisor and stays below mod / divisor: RandomOver(60, 20.0f)
// runs from 0 to 2.95 in steps of 0.05.
float RandomOver(int mod, float divisor) { return static_cast<float>(client::Rand() % mod) / divisor; }

using partdraw::IsOneOf;

// The point of a bone of the posed model, the local point (0, 0, height) on it.
bool BoneAt(const assets::BMD& model, int bone, float height, float out[3]) {
  const float local[3] = {0.0f, 0.0f, height};
  // The bones come from one shared buffer, so it must still hold this object's pose at the time of
  // the call. Callers draw nothing when this returns false and then leave the point unread.
  return partdraw::BonePoint(model, assets::SharedBoneBuffer, bone, local, out, false);
}

void Sprite(OBJECT& o, int type, const float at[3], float scale, const float light[3], float angle, int subType) {
  GetEffectSpawner().SpawnSprite(type, at, scale, light, &o, angle, subType);
}

void Particle(OBJECT& o, int type, const float light[3], int subType, float scale) {
  GetEffectSpawner().SpawnParticlePaced(type, o.Position, o.Angle, light, subType, scale);
}

// Subtracting makes the texture run towards lower V. The step is scaled by the frame time, so the
// speed does not follow the frame rate.
void ScrollV(OBJECT& o, float perTick) { o.BlendMeshTexCoordV -= client::ScaleByFrameTime(perTick); }

constexpr int kTextureFlags = 2;

// The whole body with the object's values and hidden mesh.
void Body(assets::BMD& m, const OBJECT& o) {
  assets::GetMeshDrawTarget().DrawBody(m, kTextureFlags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, o.HiddenMesh, -1);
}

// One mesh the model has, with the object's alpha, light and offsets.
void Mesh(assets::BMD& m, const OBJECT& o, int mesh, int flags, int blendMesh, int texture = -1) {
  // The callers pass fixed mesh numbers such as 22 or 28; on a model with fewer meshes those
  // passes draw nothing instead of reading past its meshes.
  if (mesh < 0 || mesh >= m.NumMeshs) return;
  assets::GetMeshDrawTarget().DrawMesh(m, mesh, flags, o.Alpha, blendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, texture);
}

// The login lamp's gold chrome: mesh 0 and meshes 23..28 in chrome.
void GoldChrome(assets::BMD& m, const OBJECT& o) {
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  target.BeginRender(o.Alpha);
  m.StreamMesh = 0;
  // The gold light stays on the model after this method, so the plain body has to be drawn before
  // the chrome, as RenderObjectMesh does.
  m.SetBodyLight(0.8f, 0.7f, 0.3f);
  Mesh(m, o, 0, 68, o.BlendMesh, assets::BITMAP_CHROME);
  // Each of these meshes is laid down without a texture override first and then covered by the
  // chrome texture, so the two calls must keep their order.
  for (int mesh = 23; mesh <= 28; ++mesh) {
    Mesh(m, o, mesh, 66, o.BlendMesh);
    Mesh(m, o, mesh, 68, o.BlendMesh, assets::BITMAP_CHROME);
  }
  // Without this, later draws of the same model would still take mesh 0 as the streamed one.
  m.StreamMesh = 255;
  target.EndRender();
}

// Used both to choose the types for the later pass and to draw them there, so one change to the
// list keeps the two in step.
bool DrawnTwiceInCharacterScene(int type) {
  return IsOneOf(type, {4, 7, 8, 12, 24, 25, 26, 31, 33, 36, 61, 71});
}

}  // namespace

bool SceneMapDrawsAfter(int world, int type) {
  // Type 60 stands apart from the list because its later pass draws a single mesh and not the
  // whole body.
  if (world == 93) return DrawnTwiceInCharacterScene(type) || type == 60;
  return world == 94 && (type == 5 || type == 13);
}

bool CGMCharacterScene::SetupObject(OBJECT* object) {
  if (object == nullptr || !IsOneOf(object->Type, {14, 15, 54, 55, 56, 57, 69, 80})) return false;
  object->HiddenMesh = -2;
  return true;
}

// Type 78 slides along U with a growing offset, while the others slide along V with a falling one.
// The offsets are stored in the object and read by its later draws.
bool CGMCharacterScene::UpdateObject(OBJECT* object) {
  if (object == nullptr) return false;
  switch (object->Type) {
    case 22: ScrollV(*object, 0.01f); return true;
    case 23:
    case 24: ScrollV(*object, 0.02f); return true;
    case 25:
    case 26: ScrollV(*object, 0.03f); return true;
    case 78: object->BlendMeshTexCoordU += client::ScaleByFrameTime(0.01f); return true;
    default: return false;
  }
}

bool CGMCharacterScene::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && RenderSceneEmitterVisual(*object, model);
}

// True means that the type belongs here, even when the random roll spawned nothing this time. The
// model is needed by type 31 alone, so the particle types work with a null model.
bool RenderSceneEmitterVisual(OBJECT& o, assets::BMD* model) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  switch (o.Type) {
    case 31: {
      if (model == nullptr) return true;
      const struct {
        int bone;
        float scale;
        float light[3];
      } kSparks[] = {{72, 0.2f, {0.8f, 0.94f, 0.94f}}, {84, 1.2f, {0.78f, 0.44f, 0.75f}},
                     {96, 0.8f, {0.58f, 0.07f, 0.56f}}};
      for (const auto& spark : kSparks) {
        float at[3];
        // A bone that cannot be resolved costs its own spark and leaves the other two.
        if (BoneAt(*model, spark.bone, 0.0f, at)) Sprite(o, assets::BITMAP_SPARK + 1, at, spark.scale, spark.light, 0.0f, 0);
      }
      return true;
    }
    case 38: {
      static constexpr float kDark[3] = {0.02f, 0.02f, 0.05f};
      // The roll is made on each call, so a cloud is asked for about once in six calls.
      if (OneIn(6)) Particle(o, assets::BITMAP_CLOUD, kDark, 20, o.Scale);
      return true;
    }
    case 54:
      if (OneIn(2)) Particle(o, assets::BITMAP_WATERFALL_1, kWhite, 2, o.Scale);
      return true;
    // The one particle here without a roll: it is requested on every call, at twice the object's
    // scale.
    case 55: Particle(o, assets::BITMAP_WATERFALL_3, kWhite, 14, o.Scale * 2.0f); return true;
    case 56:
      if (OneIn(3)) Particle(o, assets::BITMAP_WATERFALL_2, kWhite, 2, o.Scale);
      return true;
    case 69: {
      static constexpr float kWater[3] = {0.4f, 0.6f, 0.7f};
      // The size is a fixed 0.2 and does not follow the object's scale, unlike the other particles
      // here.
      if (OneIn(3)) Particle(o, assets::BITMAP_TWINTAIL_WATER, kWater, 1, 0.2f);
      return true;
    }
    case 80:
      if (OneIn(8)) Particle(o, assets::BITMAP_SMOKE, kWhite, 69, o.Scale);
      return true;
    default: return false;
  }
}

bool CGMCharacterScene::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  switch (object->Type) {
    // Mesh 1 is drawn now and mesh 0 is left to RenderObjectAfter, where it goes over the finished
    // scene with blend mesh -2.
    case 60:
      model->SetBodyLight(1.0f, 1.0f, 1.0f);
      Mesh(*model, *object, 1, kTextureFlags, object->BlendMesh);
      return true;
    // Reported as handled although nothing is drawn.
    case 14:
    case 15:
    case 16: return true;
    default: return false;
  }
}

void CGMCharacterScene::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return;
  if (DrawnTwiceInCharacterScene(object->Type)) Body(*model, *object);
  else if (object->Type == 60) Mesh(*model, *object, 0, kTextureFlags, -2);
}

bool CGMLogInScene::SetupObject(OBJECT* object) {
  if (object == nullptr) return true;
  switch (object->Type) {
    case 5:
      // The play speed belongs to the model's action and not to the object, so it holds for every
      // object that uses this model. A missing model or action is passed over and setup still
      // succeeds.
      if (assets::BMD* model = assets::GetModel(object->Type))
        if (assets::ModelAction* first = model->GetAction(0)) first->PlaySpeed = 0.23f;
      break;
    case 38:
    case 54: object->HiddenMesh = -2; break;
    // Types 5, 38 and 54 do not reach this branch and keep the cull radius they came with.
    default: object->CullRadius = kLoginVisibilityMargin; break;
  }
  return true;
}

bool CGMLogInScene::UpdateObject(OBJECT* object) {
  if (object == nullptr || object->Type != 1) return false;
  ScrollV(*object, 0.005f);
  return true;
}

bool CGMLogInScene::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr) return false;
  OBJECT& o = *object;
  static constexpr float kEmber[3] = {1.0f, 0.3f, 0.0f};
  switch (o.Type) {
    case 5: {
      if (model == nullptr) return true;
      float at[3];
      // 1. The large glow at bone 37.
      float h = RandomOver(60, 20.0f) - 1.5f;
      // The sizes run from 1.4 to 1.85 and are rolled anew on each call, which makes the glow
      // flicker. The second sprite is 0.3 smaller and turned by 20, so the two do not cover each
      // other exactly.
      float s = RandomOver(10, 20.0f) + 1.4f;
      const bool bone37 = BoneAt(*model, 37, h, at);
      if (bone37) {
        Sprite(o, assets::BITMAP_SHINY + 1, at, s, kEmber, 0.0f, 0);
        Sprite(o, assets::BITMAP_SHINY + 1, at, s - 0.3f, kEmber, 20.0f, 0);
      }
      // Rolled outside the bone test, as all the rolls of this case are, so the same count of
      // random numbers is used up whether or not the bones exist.
      const float lightScale = RandomOver(10, 20.0f) + 1.0f + 0.3f;
      if (bone37) Sprite(o, assets::BITMAP_LIGHT, at, lightScale, kEmber, 0.0f, 0);
      // 2. The small glow at bone 37.
      h = RandomOver(40, 20.0f) - 1.0f;
      // From 0.4 to 0.75, so the second sprite, 0.2 smaller, still has a positive size.
      s = RandomOver(8, 20.0f) + 0.4f;
      if (BoneAt(*model, 37, h, at)) {
        Sprite(o, assets::BITMAP_SHINY + 1, at, s, kEmber, 0.0f, 4);
        Sprite(o, assets::BITMAP_SHINY + 1, at, s - 0.2f, kEmber, 90.0f, 0);
      }
      // 3. The glow at bone 98.
      h = RandomOver(60, 20.0f) + 2.8f;
      s = RandomOver(10, 20.0f) + 2.0f;
      if (BoneAt(*model, 98, h, at)) {
        Sprite(o, assets::BITMAP_SHINY + 1, at, s, kEmber, 0.0f, 0);
        Sprite(o, assets::BITMAP_SHINY + 1, at, s - 0.3f, kEmber, 0.0f, 0);
      }
      // 4. The light at bone 98.
      h = RandomOver(60, 20.0f) - 1.5f;
      // From 1.3 to 1.75, the same range as the light at bone 37.
      const float light98 = RandomOver(10, 20.0f) + 1.0f + 0.3f;
      if (BoneAt(*model, 98, h, at)) Sprite(o, assets::BITMAP_LIGHT, at, light98, kEmber, 0.0f, 0);
      return true;
    }
    case 38: {
      static constexpr float kDark[3] = {0.02f, 0.02f, 0.05f};
      if (OneIn(6)) Particle(o, assets::BITMAP_CLOUD, kDark, 20, o.Scale);
      return true;
    }
    case 54: {
      static constexpr float kSpray[3] = {0.22f, 0.15f, 0.15f};
      if (OneIn(2)) Particle(o, assets::BITMAP_WATERFALL_1, kSpray, 2, o.Scale);
      return true;
    }
    default: return false;
  }
}

bool CGMLogInScene::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  if (IsOneOf(o.Type, {1, 2, 3, 7, 8, 10, 11, 12, 18, 19, 20, 29, 55, 56})) {
    // White light is set for these types; types 5 and 13 below draw their body in whatever light
    // the model already has.
    model->SetBodyLight(1.0f, 1.0f, 1.0f);
    Body(*model, o);
    return true;
  }
  if (o.Type == 5) {
    Body(*model, o);
    GoldChrome(*model, o);
    return true;
  }
  if (o.Type == 13) {
    Body(*model, o);
    // Mesh 22 goes over the body here and once more in RenderObjectAfter, where the body itself is
    // not repeated.
    Mesh(*model, o, 22, kTextureFlags, -2);
    return true;
  }
  return false;
}

void CGMLogInScene::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return;
  if (object->Type == 5) GoldChrome(*model, *object);
  else if (object->Type == 13) Mesh(*model, *object, 22, kTextureFlags, -2);
}

}  // namespace qx::world
