/*
 * Draws one body part or item model by finding the first recipe that accepts it and playing that
 * recipe's mesh passes. RenderPartBody offers the part to three outside renderers, then walks the
 * recipe rows in order; a row either lists steps for RunSteps or points to a function in partbody.
 * Those functions return true to end the search and false to pass the part on to later rows. The
 * passes share state on the model, above all BodyLight and StreamMesh, and on the object, such as
 * BlendMesh, Light and Alpha, so the order of the passes matters and a change that isn't put back
 * outlives the draw.
 */
#include "world/object/PartBody.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectRenderer.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/PhysicsManager.h"
#include "world/mesh/RenderGroupMesh.h"
#include "world/object/PartBodyCode.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"

namespace qx::world {

namespace {

// ---- The interpreter of the data rows --------------------------------------

float Value(const PartValue& v, float own, float alpha) {
  // Turns one field of a data row into a number for this draw. kOwn hands back the object's own
  // value and kArgAlpha the caller's alpha; the time kinds read the world clock again at each
  // call. For example, kAbsSine with a = 0.3 and b = 0.1 gives 0.25 when the sine is -0.5. An
  // unlisted kind falls through to the object's own value.
  switch (v.kind) {
    case PartValue::kOwn: return own;
    case PartValue::kArgAlpha: return alpha;
    case PartValue::kConst: return v.k;
    case PartValue::kTime: return static_cast<float>(partdraw::WorldMs() * v.k);
    case PartValue::kSine: return partdraw::WorldSine(v.k) * v.a + v.b;
    case PartValue::kAbsSine: return std::fabs(partdraw::WorldSine(v.k)) * v.a + v.b;
    case PartValue::kTimeMod: return static_cast<float>(partdraw::TimeMod(v.m)) * v.k + v.b;
    case PartValue::kNegTimeMod: return static_cast<float>(partdraw::TimeMod(v.m, true)) * v.k + v.b;
    case PartValue::kOwnScaled: return own * v.k;
  }
  return own;
}

// The standard pass: flags 2 and the object's own alpha, blend values and hidden mesh. It ignores
// the alpha and flags the caller gave to RenderPartBody.
void DrawStd(assets::BMD& m, const OBJECT& o) {
  partdraw::Body(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh,
                 -1);
}

// Unlike DrawStd this takes the caller's alpha and flags and passes -1 as the hidden mesh, so the
// object's HiddenMesh has no effect here.
void DrawPlain(assets::BMD& m, const OBJECT& o, float alpha, int flags) {
  partdraw::Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
}

// Plays a row's steps in order. The operands are worked out anew for each step, so a
// kSetBlendMesh, kSetBlendLight or kSetHidden step changes what later steps read as the object's
// own value. Those writes stay on the object after the row ends, and the body light stays as the
// last step left it.
void RunSteps(const std::vector<PartStep>& steps, assets::BMD& m, OBJECT& o, float alpha, int flags) {
  // Filled at entry, so a kRestoreLight with no kSaveLight before it goes back to the light the
  // row started with.
  float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  for (const PartStep& s : steps) {
    // kFlagsArg lets a row follow the caller's flags; other values are fixed by the row.
    const int stepFlags = s.flags == PartStep::kFlagsArg ? flags : s.flags;
    const float a = Value(s.alpha, o.Alpha, alpha);
    const float l = Value(s.l, o.BlendMeshLight, alpha);
    const float u = Value(s.u, o.BlendMeshTexCoordU, alpha);
    const float v = Value(s.v, o.BlendMeshTexCoordV, alpha);
    const int bm = s.bm == PartStep::kOwnInt ? o.BlendMesh : s.bm;
    const int hidden = s.hidden == PartStep::kOwnInt ? o.HiddenMesh : s.hidden;
    // An "own" texture resolves to HiddenMesh, the same value that several of the coded recipes
    // below pass in the texture place.
    const int texture = s.texture == PartStep::kOwnInt ? o.HiddenMesh : s.texture;
    switch (s.op) {
      case PartStep::kBody: partdraw::Body(m, stepFlags, a, bm, l, u, v, hidden, texture); break;
      case PartStep::kMesh: partdraw::Mesh(m, s.mesh, stepFlags, a, bm, l, u, v, texture); break;
      case PartStep::kLight: m.SetBodyLight(s.r, s.g, s.b); break;
      case PartStep::kLightScale:
        m.SetBodyLight(m.BodyLight[0] * s.r, m.BodyLight[1] * s.g, m.BodyLight[2] * s.b);
        break;
      // Uses the operand l as a grey level for all three channels, so a row can pulse the light
      // with a sine or time value.
      case PartStep::kLightValue: m.SetBodyLight(l, l, l); break;
      case PartStep::kSaveLight: std::copy(m.BodyLight, m.BodyLight + 3, saved); break;
      case PartStep::kRestoreLight: m.SetBodyLight(saved); break;
      case PartStep::kBatch: partdraw::BatchColor(s.r, s.g, s.b, s.a); break;
      case PartStep::kBatchLight: partdraw::BatchBodyLight(m); break;
      // Opens a batch that only a later kPop in the same row closes; nothing at the end of the
      // loop does it for a row that lacks one.
      case PartStep::kPush: assets::GetMeshDrawTarget().BeginRender(1.0f); break;
      case PartStep::kPop: assets::GetMeshDrawTarget().EndRender(); break;
      case PartStep::kSetBlendMesh: o.BlendMesh = s.mesh; break;
      case PartStep::kSetBlendLight: o.BlendMeshLight = l; break;
      case PartStep::kSetHidden: o.HiddenMesh = s.mesh; break;
      case PartStep::kStream: m.StreamMesh = static_cast<uint8_t>(s.mesh); break;
      case PartStep::kStd: DrawStd(m, o); break;
      case PartStep::kPlain: DrawPlain(m, o, alpha, flags); break;
    }
  }
}

// Picks the number a row is looked up by, then tests it against the row's ranges, which include
// both ends. A row with no ranges never matches.
bool KeyMatches(const PartRecipe& row, const OBJECT& o, int type) {
  int key = type;
  switch (row.key) {
    case PartRecipe::kModel: key = type; break;
    case PartRecipe::kObjectType: key = o.Type; break;
    case PartRecipe::kPlayerState:
      // Player states are SubType values, which mean something only on the player model. Without
      // this test another object with the same SubType would be drawn by a player's recipe.
      if (o.Kind != 1 || o.Type != MODEL_PLAYER) return false;
      key = o.SubType;
      break;
    case PartRecipe::kAnyObjectState: key = o.SubType; break;
  }
  for (const PartKeyRange& range : row.keys)
    if (key >= range.first && key <= range.last) return true;
  return false;
}

}  // namespace

// Row order is priority: the first row that matches and isn't skipped decides how the part is
// drawn. Put a narrow row before a broad one that covers the same key, or it will not be reached
// unless the broad one is skipped or returns false.
void RenderPartBody(assets::BMD& m, OBJECT& o, int type, float alpha, int flags) {
  // Each of these three renderers can take over the part completely; a true from one ends the draw
  // before the later ones or the rows are tried.
  if (PartDrawServices().RenderCustomItemTexture(m, o, type, alpha)) return;
  if (world::CGMRenderGroupMesh::GetInstance().RenderGroupEffects(type, m, o)) return;
  if (world::CGMPhysicsManager::GetInstance().RenderCapeMeshes(type, m, o)) return;
  const bool simple = (flags & kPartSimpleMode) != 0;
  for (const PartRecipe& row : PartRecipeRows()) {
    if (!KeyMatches(row, o, type)) continue;
    const bool notSimple = row.condition == PartRecipe::kNotSimple || row.condition == PartRecipe::kNotSimpleHideSkin;
    // In simple mode such a row is passed over, not drawn in a plainer form, so a later row or the
    // final DrawPlain handles the part.
    if (notSimple && simple) continue;
    const bool needsSkin = row.condition == PartRecipe::kHideSkin || row.condition == PartRecipe::kNotSimpleHideSkin;
    // A row that needs hidden skin still claims the part when HideSkin is 0, but draws it the
    // standard way. Its code or steps therefore run only with HideSkin set, and later rows are not
    // tried.
    if (needsSkin && m.HideSkin == 0) {
      DrawStd(m, o);
      return;
    }
    // False means "not mine" and the search goes on. The recipes here that can return false do so
    // before they draw or change the light; a false after a pass would let a later row draw the
    // part again on top.
    if (row.code != nullptr) {
      if (row.code(m, o, type, alpha, flags)) return;
      continue;
    }
    RunSteps(row.steps, m, o, alpha, flags);
    if (row.thenStd) DrawStd(m, o);
    return;
  }
  // Reached when no row took the part, so an unknown type still shows up with the caller's alpha
  // and flags.
  DrawPlain(m, o, alpha, flags);
}

// ---- The recipes drawn in code ---------------------------------------------

namespace partbody {

using namespace partdraw;

namespace {

// One mesh with the object's own alpha and blend values. With the default texture of -1 no
// replacement is asked for.
void M(assets::BMD& m, const OBJECT& o, int mesh, int flags, int texture = -1) {
  Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
}

void BodyH(assets::BMD& m, const OBJECT& o) {
  Body(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh, -1);
}

// An exact comparison: a light of 0.999 counts as not white. It works for lights set to literal
// 1.0 values, not for ones reached by arithmetic.
bool IsWhite(const float* c) { return c[0] == 1.0f && c[1] == 1.0f && c[2] == 1.0f; }

// The bone point of the object's own bones (falling back to the shared buffer).
bool ObjectBone(OBJECT& o, const assets::BMD& m, int bone, const float* local, float out[3]) {
  // The object's own buffer is used only if it holds at least as many bones as the model has. This
  // matters when the model drawn has more bones than the buffer was made for, since an index valid
  // for the model could otherwise run past its end.
  const client::Matrix34* bones =
      o.BoneTransform && o.BoneBufferCount() >= m.NumBones ? o.GetBoneBuffer() : assets::SharedBoneBuffer;
  return BonePoint(m, bones, bone, local, out);
}

void Sprite(int type, const float p[3], float size, const float colour[3], OBJECT& o, float rotation = 0.0f) {
  GetEffectSpawner().SpawnSprite(type, p, size, colour, &o, rotation, 0);
}

// The cape of states 374, 375 and 366 in the object's own cloth array.
void Cape(OBJECT& o, int bone, float x, float y, float z, int columns, int rows, float width, float height,
          int texture, uint32_t flags, bool allCloths, float step) {
  // The cloth is made on the first draw and kept on the object. Position, size, texture and flags
  // count only at that moment; later calls with other values go on using the existing cloth until
  // it is deleted.
  if (!o.m_pCloth) {
    o.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
    o.m_byNumCloth = 1;
    o.m_pCloth[0].Create(&o, bone, x, y, z, columns, rows, width, height, texture, texture, flags);
  }
  (void)step;
  const ObjectClothHooks& hooks = GetObjectClothHooks();
  const int count = allCloths ? o.m_byNumCloth : std::min<int>(o.m_byNumCloth, 1);
  // m_pCloth is tested on each turn because the hooks receive the object itself and may drop the
  // array between two cloths.
  for (int i = 0; i < count && o.m_pCloth; ++i) {
    CPhysicsCloth& cloth = o.m_pCloth[i];
    // A step that reports failure deletes the object's cloth and leaves at once, so the draw hook
    // is not called on a cloth that is gone.
    if (hooks.step && !hooks.step(cloth, o)) {
      DeleteCloth(nullptr, &o, nullptr);
      return;
    }
    if (hooks.draw) hooks.draw(cloth, o);
  }
}

// One of the ten values 0.0 to 0.9. Used as a texture coordinate, it makes the texture jump at
// each draw instead of scrolling.
float RandomTenths() { return static_cast<float>(client::Rand() % 10) * 0.1f; }

}  // namespace

// The tinted pass with texture 32043 comes first, then the light is put back before the standard
// pass, so the tint touches only the first one.
bool Draw5423(assets::BMD& m, OBJECT& o, int, float, int) {
  const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  m.SetBodyLight(0.3f * saved[0], 0.8f * saved[1], saved[1]);
  Body(m, 6, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh, 32043);
  m.SetBodyLight(saved);
  BodyH(m, o);
  return true;
}

bool Draw7484(assets::BMD& m, OBJECT& o, int, float, int) {
  m.SetBodyLight(1.0f, 0.7f, 0.5f);
  BatchBodyLight(m);
  Mesh(m, 2, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh);
  Mesh(m, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh);
  m.SetBodyLight(0.9f, 0.6f, 0.3f);
  // A new picture each 144 ms, four quarter-width pictures in a row, so one round takes 576 ms. At
  // 300 ms the product is about 2.08, cut to 2, and u becomes 0.5. The count is taken as a 64-bit
  // whole number before the remainder, so u moves in steps and doesn't slide.
  const auto frames = static_cast<int64_t>(client::GetMonotonicMs() * 0.0069444445);
  const float u = static_cast<float>(frames % 4) * 0.25f;
  Mesh(m, 1, 66, o.Alpha, 1, o.BlendMeshLight, u, o.BlendMeshTexCoordV, o.HiddenMesh);
  m.SetBodyLight(1, 1, 1);
  return true;
}

bool Draw7487(assets::BMD& m, OBJECT& o, int, float, int) {
  m.SetBodyLight(1, 1, 1);
  BatchColor(1, 1, 1);
  M(m, o, 1, 2);
  // Two pulses of the same sine with different floors: a sine value of 0.5 gives 0.25 here and 0.4
  // for the overlay below. At a sine of 0 this mesh keeps a light of 0.1 while the overlay's light
  // drops to 0.
  float c = std::fabs(WorldSine(0.001)) * 0.3f + 0.1f;
  m.SetBodyLight(c, c, c);
  Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  c = std::fabs(WorldSine(0.001)) * 0.8f;
  m.SetBodyLight(c, c, c);
  Mesh(m, 1, 66, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32272);
  return true;
}

// The incoming light chooses the shape: white draws the whole body, while another light is
// replaced by white and only mesh 0 is drawn. The check must come before the light is changed, and
// the white stays set on the model afterwards.
bool DrawWhiteAlready(assets::BMD& m, OBJECT& o, int, float, int) {
  if (IsWhite(m.BodyLight)) {
    BatchColor(1, 1, 1);
    BodyH(m, o);
    return true;
  }
  m.SetBodyLight(1, 1, 1);
  BatchColor(1, 1, 1);
  M(m, o, 0, 2);
  return true;
}

bool DrawWhiteAlreadyOrNothing(assets::BMD& m, OBJECT& o, int, float, int) {
  // Returning true without drawing is deliberate in effect: it ends the search, so neither a later
  // row nor the plain fallback draws the part under a coloured light.
  if (!IsWhite(m.BodyLight)) return true;
  BatchColor(1, 1, 1);
  BodyH(m, o);
  return true;
}

bool Draw8517(assets::BMD& m, OBJECT& o, int, float, int) {
  BodyH(m, o);
  Mesh(m, 1, 132, o.Alpha, o.BlendMesh, o.BlendMeshLight, static_cast<float>(-WorldMs() * 0.0002), o.BlendMeshTexCoordV,
       32042);
  const float c = (WorldSine(0.004) + 1.0f) * 0.05f;
  // The glow is written into the object's own Light and stays there after the draw. With a sine of
  // 1, c is 0.1 and the sprites get (0.9, 0.9, 0.4).
  o.Light[0] = o.Light[1] = c + 0.8f;
  o.Light[2] = c + 0.3f;
  static constexpr int kBones[3] = {8, 10, 11};
  static constexpr float kSizes[3] = {1.5f, 0.5f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    float p[3];
    // Bones are read from the shared buffer, so it must still hold this model's pose. A bone that
    // can't be resolved loses its sprite and the other two are still tried.
    if (BonePoint(m, assets::SharedBoneBuffer, kBones[i], nullptr, p)) Sprite(32002, p, kSizes[i], o.Light, o, 0.5f);
  }
  return true;
}

bool Draw1330(assets::BMD& m, OBJECT& o, int, float, int) {
  M(m, o, 0, 2);
  M(m, o, 2, 2);
  // Stays on the object after the draw. Meshes 1, 3 and 4 below are drawn with this value through
  // M, whereas mesh 5 names its own blend mesh.
  o.BlendMesh = 1;
  m.SetBodyLight(1, 0, 0.2f);
  M(m, o, 1, 66);
  m.SetBodyLight(1, 1, 1);
  M(m, o, 1, 70);
  M(m, o, 3, 66);
  M(m, o, 4, 66);
  // The frame number changes each 20 ms and wraps at 16; the whole-number division by 4 makes v
  // step once per 80 ms. At 500 ms the frame is 25 % 16 = 9, 9 / 4 is 2, and v is 0.5.
  const int64_t frame = static_cast<int64_t>(WorldMs() * 0.05) % 16;
  const float v = static_cast<float>(frame / 4) * 0.25f;
  Mesh(m, 5, 66, o.Alpha, 5, o.BlendMeshLight, o.BlendMeshTexCoordU, v, -1);
  return true;
}

bool Draw1335(assets::BMD& m, OBJECT& o, int, float, int) {
  // Only the red channel is kept as the brightness for the grey pulse below, so a coloured light
  // turns grey in the last pass.
  const float r = m.BodyLight[0];
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  BatchBodyLight(m);
  const float l = o.BlendMeshLight, u = o.BlendMeshTexCoordU, v = o.BlendMeshTexCoordV;
  Mesh(m, 3, 2, 1.0f, -1, l, u, v, -1);
  Mesh(m, 1, 2, 1.0f, -1, l, u, v, -1);
  Mesh(m, 1, 2, WorldSine(0.01), 1, l, u, v, -1);
  Mesh(m, 0, 6, 1.0f, 0, l, u, static_cast<float>(WorldMs() * 0.001), 32042);
  const float c = r * (WorldSine(0.001) * 0.5f + 0.5f);
  m.SetBodyLight(c, c, c);
  Mesh(m, 2, 66, 1.0f, 2, l, static_cast<float>(WorldMs() * 0.0001), static_cast<float>(-WorldMs() * 0.0005), -1);
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw2335(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  const float r = m.BodyLight[0];
  Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh, -1);
  const float c = r * (WorldSine(0.001) * 0.5f + 0.3f);
  m.SetBodyLight(c, c, c);
  Mesh(m, 2, 2, 1.0f, 2, o.BlendMeshLight, static_cast<float>(WorldMs() * 0.001), static_cast<float>(-WorldMs() * 0.0005), -1);
  return true;
}

bool Draw8536(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  // The draw itself advances the object's animation frames, and only if the model has the current
  // action, because the action number can come from a different model's set.
  if (o.CurrentAction < m.NumActions)
    assets::PlayAnimation(m, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, 0.2857f);
  const float l = o.BlendMeshLight;
  Body(m, flags, alpha, o.BlendMesh, 1.5f * l, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  // The second pass scrolls both texture coordinates in opposite directions at a quarter of the
  // blend light, and leaves out mesh 0.
  Body(m, 66, alpha, o.BlendMesh, 0.25f * l, static_cast<float>(WorldMs() * 0.005), static_cast<float>(-WorldMs() * 0.005), 0,
       -1);
  float p[3];
  const float red[3] = {1, 0, 0};
  if (BonePoint(m, assets::SharedBoneBuffer, 1, nullptr, p)) Sprite(32002, p, 3.0f, red, o);
  return true;
}

bool Draw1327(assets::BMD& m, OBJECT& o, int, float alpha, int) {
  const float l = o.BlendMeshLight, u = o.BlendMeshTexCoordU;
  Body(m, 2, alpha, o.BlendMesh, l, u, o.BlendMeshTexCoordV, -1, -1);
  // The u coordinate is passed in the v place as well, here and for the next two meshes, so the
  // three meshes move along the texture's diagonal when u changes.
  Mesh(m, 0, 2, o.Alpha, 0, l, u, u, -1);
  const float g = WorldSine(0.0015) * 0.03f + 0.3f;
  m.SetBodyLight(g, g, g + 0.1f);
  Mesh(m, 2, 2, o.Alpha, -2, l, u, u, -1);
  o.Alpha = 0.5f;
  m.SetBodyLight(0.4f, 0.4f, 0.8f);
  Mesh(m, 1, 2, 0.5f, -2, l, u, u, -1);
  return true;
}

// Skins of 5439..5444, 5482, 5951..5956, 5994 and 5450, 5453, 5962, 5965
// (the row's HideSkin condition is tested before).
bool DrawGlowSkins(assets::BMD& m, OBJECT& o, int type, float, int) {
  // Each range maps in order to a run of textures: 5441 gives 30911 and 5953 gives 30920. The
  // single types 5482 and 5994 share the textures of 5440 and 5952. The last branch takes whatever
  // is left, so a new type routed here needs its own case or it gets 30928.
  int texture = 0;
  if (type >= 5439 && type <= 5444) texture = 30909 + (type - 5439);
  else if (type == 5482) texture = 30910;
  else if (type >= 5951 && type <= 5956) texture = 30918 + (type - 5951);
  else if (type == 5994) texture = 30919;
  else if (type == 5450) texture = 30926;
  else texture = 30928;
  BatchBodyLight(m);
  M(m, o, 0, 2, texture);
  // Mesh 0 is the one that gets the replacement; the rest keep their own textures.
  for (int i = 1; i < m.NumMeshs; ++i) M(m, o, i, 2);
  return true;
}

bool DrawHideSkinMeshes(assets::BMD& m, OBJECT& o, int type, float, int) {
  if (type == 4949) {
    // Drawn as 6468.
    if (m.HideSkin == 0) {
      BodyH(m, o);
      return true;
    }
    BatchBodyLight(m);
    M(m, o, 0, 2);
    return true;
  }
  if (m.HideSkin == 0) {
    BodyH(m, o);
    return true;
  }
  if ((type >= 4927 && type <= 4932) || type == 4970) {
    BatchBodyLight(m);
    // Which mesh remains visible when the skin is hidden: 2 for 4927, 4930 and 4932, 0 for 4929,
    // and 1 for 4928, 4931 and 4970.
    const int k = (type == 4927 || type == 4930 || type == 4932) ? 2 : type == 4929 ? 0 : 1;
    M(m, o, k, 2);
    return true;
  }
  if (type == 6460 || type == 5948) M(m, o, 0, 2);
  else if (type == 5436) M(m, o, 2, 2);
  else {
    M(m, o, 0, 2);
    M(m, o, 1, 2);
  }
  return true;
}

bool Draw1326Group(assets::BMD& m, OBJECT& o, int type, float, int) {
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  // The stream mesh is a setting on the shared model, so it has to go back to 255 before
  // returning; otherwise later draws of this model would still treat mesh 0 as streamed.
  m.StreamMesh = 0;
  M(m, o, 0, 2);
  if (type == 1326) {
    m.SetBodyLight(1, 0.7f, 0.4f);
    // The offset runs up from -0.7 and jumps back when TimeMod wraps. At 1000 it is 0.4 - 0.7 =
    // -0.3, while the slower formula in the other branch gives -0.1 for the same value.
    const float u = static_cast<float>(TimeMod(4000)) * 0.0004f - 0.7f;
    Mesh(m, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, o.BlendMeshTexCoordV, 32269);
    m.SetBodyLight(0.7f, 0.7f, 0.7f);
  } else {
    const int n = type == 3876 ? 2000 : 4000;
    const float u = static_cast<float>(TimeMod(n)) * 0.0002f - 0.3f;
    Mesh(m, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, u, type == 3876 ? 32270 : 32268);
  }
  m.StreamMesh = 255;
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw1222(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  // A model without meshes is handed on to later rows, and this also guards the direct uses of
  // mesh 0 below.
  if (m.NumMeshs <= 0) return false;
  Body(m, 2, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  // This bit in the caller's flags adds two more passes over mesh 0, first in a warm tint and then
  // in white. The light is left white afterwards.
  if (flags & 0x4) {
    m.SetBodyLight(0.75f, 0.55f, 0.5f);
    Mesh(m, 0, 4160, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
    m.SetBodyLight(1, 1, 1);
    Mesh(m, 0, 70, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  }
  return true;
}

bool DrawPartStyle(assets::BMD& m, OBJECT& o, int type, float, int) {
  // Only style 1 gets this look. Other styles return false before anything is drawn, so a later
  // row can give the part its usual look.
  if (o.PartStyle != 1) return false;
  if (type == 5409) {
    float p[3];
    if (!ObjectBone(o, m, 0, nullptr, p)) return true;
    o.Light[0] = 0.4f;
    o.Light[1] = 0.6f;
    o.Light[2] = 0.8f;
    Sprite(32002, p, 6.0f, o.Light, o, 0.5f);
    const float c = WorldSine(0.05) * 0.4f + 0.9f;
    o.Light[0] = 0.3f * c;
    o.Light[1] = 0.5f * c;
    o.Light[2] = 0.8f * c;
    Sprite(32002, p, 2.0f, o.Light, o, 0.0f);
  }
  const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  m.SetBodyLight(0.9f, 0.7f, 1.0f);
  M(m, o, 0, 2);
  Mesh(m, 0, 68, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32250);
  Mesh(m, 0, 72, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32250);
  m.SetBodyLight(saved);
  return true;
}

constexpr float kWingColours[6][3] = {{0.9f, 0.1f, 0.2f}, {0.4f, 0.5f, 1}, {1, 1, 1},
                                      {0.4f, 1, 0.6f},    {1, 0.8f, 0.4f}, {1, 0.4f, 1}};

bool DrawColourWings(assets::BMD& m, OBJECT& o, int type, float, int) {
  // The type is used directly as a table index, so the row's keys must stay within 7508 to 7513.
  // Type 7510 picks entry 2, which is white.
  m.SetBodyLight(kWingColours[type - 7508]);
  BodyH(m, o);
  Body(m, 68, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh, -1);
  return true;
}

bool DrawColourWingCapes(assets::BMD& m, OBJECT& o, int type, float, int) {
  // Mesh 1 is drawn before the tint is set and is then hidden in both body passes, so it keeps the
  // incoming light while the rest takes the wing colour.
  M(m, o, 1, 2);
  // Types repeat the six colours: 7555 gives 7 % 6 = 1, the blue entry. The type must be at least
  // 7548, since a negative remainder would point before the table.
  m.SetBodyLight(kWingColours[(type - 7548) % 6]);
  Body(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 1, -1);
  Body(m, 68, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 1, -1);
  return true;
}

bool Draw8031(assets::BMD& m, OBJECT& o, int, float, int) {
  const int c = static_cast<int>(m.RootAngle[1]) % 360;
  // The blend light follows the model's turn in whole degrees. It dips from 0.2 to 0 at 90 degrees
  // and climbs back by 180: at 30 degrees the sine is 0.5 and g is 0.1. Outside 1 to 180, negative
  // angles included, it stays at 0.2.
  const float g = (c >= 1 && c <= 180) ? 0.2f - std::sin(static_cast<float>(c) * 3.14159265f / 180.0f) * 0.2f : 0.2f;
  Mesh(m, 0, 66, o.Alpha, 0, 0.35f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  Mesh(m, 1, 66, o.Alpha, 1, g, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  Mesh(m, 2, 2, o.Alpha, 2, g, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  return true;
}

bool DrawPlayerState247(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  const float l = o.BlendMeshLight, u = o.BlendMeshTexCoordU, v = o.BlendMeshTexCoordV;
  Body(m, flags, alpha, o.BlendMesh, l, u, v, -1, -1);
  // The light is saved after the normal pass and put back at the end, so the two overlays with
  // texture 32250 don't tint the parts drawn later.
  const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  m.SetBodyLight(0.9f, 0.8f, 1.0f);
  Body(m, 68, alpha, o.BlendMesh, l, u, v, -1, 32250);
  Body(m, 72, alpha, o.BlendMesh, l, u, v, -1, 32250);
  m.SetBodyLight(saved);
  return true;
}

bool DrawPlayerState374(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  const bool first = o.SubType == 374;
  // The mesh kept out of the body pass, 1 in state 374 and 2 otherwise. It is drawn only by the
  // buff 65 branch below, with its own alpha and scrolling texture.
  const int h = first ? 1 : 2;
  Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, h, -1);
  // Either buff lights up the listed bones, but the mesh pulse belongs to buff 65 alone. A bone
  // that can't be resolved only loses its own sprite.
  if (o.Buffs.HasBuff(65) || o.Buffs.HasBuff(34)) {
    if (o.Buffs.HasBuff(65)) {
      const float g = WorldSine(0.002) * 0.3f + 0.5f;
      Mesh(m, h, 2, g + 0.4f, 0, g * o.BlendMeshLight, static_cast<float>(-WorldMs() * 0.0005),
           static_cast<float>(WorldMs() * 0.0005), -1);
    }
    const float blue[3] = {0.4f, 0.4f, 0.8f};
    for (int bone : {1, 2, 17, 18, 19, 20, 44, 25, 27, 34, 37, 3, 5, 10, 12}) {
      float p[3];
      if (ObjectBone(o, m, bone, nullptr, p)) Sprite(32002, p, 1.3f, blue, o);
    }
  }
  const float step = (o.Buffs.HasBuff(61) || o.Buffs.HasBuff(72)) ? 0.0f : 0.005f;
  if (first) Cape(o, 19, 0, 8, 0, 10, 10, 140, 140, 31759, 0x1005, true, step);
  else Cape(o, 20, -4, 5, 0, 10, 20, 17, 100, 31760, 0x5010, true, step);
  return true;
}

// Draws the body, then a flame and its sparks at bone 20, then the cape. During actions 241 and
// 242 SubType2 collects charge over repeated rounds of the animation until the release. If bone 20
// can't be resolved, the flame, the charge and the tinted mesh are all skipped, but body and cape
// are still drawn.
bool DrawPlayerState366(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  IEffectSpawner& fx = GetEffectSpawner();
  const float offset[3] = {6, 6, 0};
  float p[3];
  if (ObjectBone(o, m, 20, offset, p)) {
    // The lift is added after the bone transform, so it goes straight up in the world however the
    // bone is turned, unlike the offset above, which turns with it.
    p[2] += 36.0f;
    const float white[3] = {1, 1, 1};
    fx.SpawnParticlePaced(32283, p, o.Angle, white, 9, 0.5f);
    if (client::Rand() % 2 == 0) fx.SpawnParticlePaced(32283, p, o.Angle, white, 8, 0.5f);
    p[2] -= 5.0f;
    // A flicker from 1.0 to 1.4. At 1.0 the colour is (1.5, 0.4, 0) and the sprite size 1.1.
    const float f = static_cast<float>(client::Rand() % 5 + 10) * 0.1f;
    const float fire[3] = {f + 0.5f, 0.3f * f + 0.1f, 0.0f};
    Sprite(32002, p, 1.0f + 0.1f * f, fire, o);
    // These sparks use the unpaced spawn call, so the logic tick is what keeps their number from
    // growing with the drawing rate.
    if (client::GetFrameTiming().logicTick && client::Rand() % 8 == 0) {
      float q[3] = {p[0], p[1], p[2] - 10.0f};
      const float random[3] = {static_cast<float>(client::Rand() % 100) * 0.01f,
                               static_cast<float>(client::Rand() % 100) * 0.01f,
                               static_cast<float>(client::Rand() % 100) * 0.01f};
      fx.SpawnParticle(32113, q, o.Angle, random, 4, 0.8f);
    }
    // The action is copied here because the release below may change CurrentAction. The rest of
    // the block still has to know which action this draw began with.
    const int action = o.CurrentAction;
    if (action == 241 || action == 242) {
      const int frame = static_cast<int>(o.AnimationFrame);
      // The frame is the animation position cut to a whole number, so a burst frame can last over
      // several draws; each of them spawns the burst and adds one to SubType2.
      const bool burst = action == 241 ? (frame == 2 || frame == 9) : (frame == 10 || frame == 19);
      if (burst) {
        float q[3] = {p[0], p[1], p[2] - 20.0f};
        for (int i = 0; i < 2; ++i) fx.SpawnParticle(32050, q, o.Angle, white, 0, 0.6f);
        for (int i = 0; i < 20; ++i) {
          const float random[3] = {static_cast<float>(client::Rand() % 100) * 0.01f,
                                   static_cast<float>(client::Rand() % 100) * 0.01f,
                                   static_cast<float>(client::Rand() % 100) * 0.01f};
          fx.SpawnParticle(32113, q, o.Angle, random, 4, 0.8f);
        }
        ++o.SubType2;
        const int releaseFrame = action == 241 ? 9 : 19;
        // The release needs a count of at least 40 and also the later of the two burst frames. A
        // count that reaches 40 on the earlier frame keeps growing until the later one comes
        // round.
        if (o.SubType2 > 39 && frame == releaseFrame) {
          fx.SpawnEffect(367, q, o.Angle, white, 0, &o);
          q[2] -= 40.0f;
          fx.SpawnParticle(32050, q, o.Angle, white, 1, 1.0f);
          SetObjectAction(o, 230, 1);
          // Only the hero's own drawing asks the server; other players' states
          // come from the server already.
          if (Hero != nullptr && &Hero->Object == &o) {
            // Cuts the facing angle into eight sectors of 45 degrees, each centred on its
            // direction. An angle of 90 gives 2.5 + 1 = 3.5, cut to 3. An angle of 350 gives about
            // 9.3, and the mask turns 9 into 1, the same sector as angle 0.
            const int direction = static_cast<int>((o.Angle[2] + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
            CharacterNeighbours().SendRequestAction(230, direction);
          }
          // Starts the next charge from zero. The tint below reads the count after this reset, so
          // on the release draw the mesh is already back to its palest colour.
          o.SubType2 = 0;
        }
      }
      if (o.CurrentAction == 241 || o.CurrentAction == 242 || action == 241 || action == 242) {
        const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
        const float n = static_cast<float>(o.SubType2);
        // The mesh turns redder as the charge grows: a count of 0 gives (1, 0.8, 0.8) and 20 gives
        // (1, 0.4, 0.35). The floors of 0.2 and 0.1 are reached at counts of about 30 and 31 and
        // keep the channels from going negative.
        m.SetBodyLight(1.0f, std::max(0.2f, 0.8f - n * 0.02f), std::max(0.1f, 0.8f - n * 0.0225f));
        M(m, o, 1, 2);
        m.SetBodyLight(saved);
      }
    }
  }
  // Only the first cloth is stepped and drawn here, since allCloths is false.
  Cape(o, 19, 0, 10, 0, 10, 20, 30, 200, 30870, 0x5010, false, 0.005f);
  return true;
}

bool DrawPlayerState655(assets::BMD& m, OBJECT& o, int, float, int) {
  // The roll is made once per draw and, on a hit, spawns the effect twice with the same arguments.
  if (client::Rand() % 100 == 0) {
    const float light[3] = {1.0f, 0.6f, 0.2f};
    for (int key = 0; key < 2; ++key) GetEffectSpawner().SpawnEffectPaced(622, o.Position, o.Angle, light, 2, &o);
  }
  Mesh(m, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh);
  M(m, o, 1, 2);
  // Mesh 1 has just been drawn normally; this pass lays texture 32424 over it with a blend light
  // that is 0.5 at a sine of 0 and 1 at a sine of 1.
  Mesh(m, 1, 66, o.Alpha, 1, (WorldSine(0.002) + 1.0f) / 2.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32424);
  Mesh(m, 2, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh);
  Mesh(m, 3, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh);
  return true;
}

bool DrawPlayerState316(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  static int lastFrameSeen = -1;
  Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  IEffectSpawner& fx = GetEffectSpawner();
  // The effects start 230 units above the object's position and not at a bone, so they don't
  // follow the pose.
  const float q[3] = {o.Position[0], o.Position[1], o.Position[2] + 230.0f};
  const float white[3] = {1, 1, 1};
  const int frame = static_cast<int>(o.AnimationFrame);
  if (o.CurrentAction == 243) {
    if (frame == 4 || frame == 8 || frame == 12) {
      for (int i = 0; i < 2; ++i) {
        fx.SpawnEffect(319 + client::Rand() % 4, q, o.Angle, o.Light, 0, &o);
        fx.SpawnParticle(32049, q, o.Angle, o.Light, 20, 1.0f);
      }
      for (int i = 0; i < 5; ++i) fx.SpawnParticle(32049, q, o.Angle, white, 20, 1.0f);
    }
    // lastFrameSeen holds the count back while the same whole frame is drawn again, so SubType2
    // grows with the animation and not with each draw. It is updated at the end of the function,
    // after both actions have compared against it.
    if (frame > 18 && frame != lastFrameSeen) ++o.SubType2;
  } else if (o.CurrentAction == 244) {
    fx.SpawnParticlePaced(32049, q, o.Angle, o.Light, 20, 1.0f);
    fx.SpawnParticlePaced(32101, q, o.Angle, o.Light, 4, 2.0f);
    if (client::Rand() % 6 == 0) fx.SpawnParticlePaced(32309, q, o.Angle, o.Light, 0, 0.3f);
    if (client::Rand() % 3 == 0) fx.SpawnParticlePaced(32310, q, o.Angle, o.Light, 0, 0.5f);
    if (frame > 13 && frame != lastFrameSeen) {
      ++o.SubType2;
      // Cleans up the charge effects late in the action. It shares the new-frame test with the
      // counter, so repeated draws of one frame don't repeat the removal.
      fx.RemoveEffects(318, nullptr, -1);
      fx.RemoveFirstEffect(32257);
      fx.RemoveFirstEffect(32002);
    }
  }
  lastFrameSeen = frame;
  return true;
}

bool DrawState315(assets::BMD& m, OBJECT& o, int, float, int) {
  BodyH(m, o);
  // Read once before the loop, so the three passes over mesh 1 have exactly the same strength.
  const float c = (WorldSine(0.002) + 1.0f) / 2.0f;
  for (int i = 0; i < 3; ++i)
    Mesh(m, 1, 2, o.Alpha, 1, c, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32084);
  return true;
}

bool DrawPlayerState312(assets::BMD& m, OBJECT& o, int, float, int) {
  // Written to the object and left there. The body pass skips mesh 2 with the same number, and the
  // mesh is then drawn alone with flags 66.
  o.HiddenMesh = 2;
  Body(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 2, -1);
  M(m, o, 2, 66);
  static constexpr int kBones[4] = {26, 35, 5, 12};
  static constexpr float kOffsets[4][3] = {{0, 0, -7.5f}, {0, 0, 7.5f}, {-5, 2.5f, 0}, {-5, 2.5f, 0}};
  const float g = WorldSine(0.08) * 0.2f + 0.2f;
  const float blue[3] = {0.0f, 0.3f, 1.2f};
  const float glow[3] = {g + 0.3f, g, g + 0.1f};
  for (int i = 0; i < 4; ++i) {
    float p[3];
    // The first bone that can't be resolved ends the sprites for the remaining ones too. The body
    // is already drawn by then, so the result is still true.
    if (!ObjectBone(o, m, kBones[i], kOffsets[i], p)) return true;
    // Bone 35 turns its sprites the opposite way to the other three bones. At each bone the two
    // sprites also turn against each other, because only the first negates the sign.
    const float sign = kBones[i] == 35 ? -1.0f : 1.0f;
    Sprite(32114, p, 0.9f, blue, o, static_cast<float>(-sign * WorldMs() * 0.08));
    Sprite(32005, p, 0.8f, glow, o, static_cast<float>(sign * WorldMs() * 0.3));
  }
  return true;
}

// The second pass keeps its arguments shifted by one place, as the model
// data expects: mesh 68, flags 0, alpha 0, the blend light as blend mesh.
bool Draw8064(assets::BMD& m, OBJECT& o, int, float, int) {
  BodyH(m, o);
  Mesh(m, 68, 0, 0.0f, static_cast<int>(o.BlendMeshLight), o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1.0f, -1);
  return true;
}

bool Draw674(assets::BMD& m, OBJECT& o, int, float, int) {
  // Falls as the sine moves away from 0 in either direction. At a sine of 1 it is 0.3, which
  // leaves blend lights of 0.2 and 0 for the two passes below; the larger subtraction just reaches
  // zero there.
  const float g = 0.8f - std::fabs(WorldSine(0.0018) * 0.5f);
  Mesh(m, 0, 66, o.Alpha, 0, g - 0.1f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  const float u = std::fabs(WorldSine(0.0005));
  Mesh(m, 0, 66, o.Alpha, 0, g - 0.3f, u, o.BlendMeshTexCoordV, 32458);
  Mesh(m, 0, 4098, o.Alpha, 0, o.BlendMeshLight, u, o.BlendMeshTexCoordV, -1);
  return true;
}

bool Draw736(assets::BMD& m, OBJECT& o, int, float, int) {
  // One pulse drives both the alpha and the blend light of the overlay on mesh 0: a sine of 0
  // scales them by 0.7 and a sine of 1 by 1.0.
  const float c = (WorldSine(0.003) + 1.0f) * 0.3f + 0.4f;
  BodyH(m, o);
  M(m, o, 0, 2);
  Mesh(m, 0, 64, c * o.Alpha, 0, c * o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32502);
  m.SetBodyLight(0.15f, 1.0f, 0.25f);
  BatchBodyLight(m);
  M(m, o, 1, 66);
  m.SetBodyLight(1, 1, 1);
  Mesh(m, 1, 2112, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  return true;
}

bool DrawMonkMapped(assets::BMD& m, OBJECT& o, int type, float alpha, int flags) {
  const int mapped = PartDrawServices().MonkMapId(type);
  // An unchanged id means the type has no mapping, so the part goes on to later rows. The same
  // happens to a mapped id that isn't listed below.
  if (mapped == type) return false;
  if (mapped == 1336 || mapped == 1337 || mapped == 1338 || mapped == 1344) {
    BodyH(m, o);
    return true;
  }
  // The original type is passed along, which does no harm because Draw736 ignores it.
  if (mapped == 1339) return Draw736(m, o, type, alpha, flags);
  return false;
}

bool DrawLevelClassTexture(assets::BMD& m, OBJECT& o, int, float, int) {
  for (int i = 0; i < m.NumMeshs; ++i) {
    int texture = -1;
    // Each mesh is checked for its own texture name. The index tests come first because a mesh can
    // be missing or its texture number can lie outside the model's list; such a mesh is drawn with
    // its own settings. The comparison ignores case and stops after 15 characters, so a file
    // extension or a longer name with the same start also matches.
    const assets::ModelMesh* mesh = m.GetMesh(i);
    if (mesh != nullptr && mesh->Texture >= 0 && static_cast<size_t>(mesh->Texture) < m.Textures.size() &&
        strncasecmp(m.Textures[mesh->Texture].data(), "LevelClass207_1", 15) == 0)
      texture = 30519;
    M(m, o, i, 2, texture);
  }
  return true;
}

bool DrawIndexRangeItems(assets::BMD& m, OBJECT& o, int type, float, int) {
  // Items are numbered in blocks of 512 starting at 1304, and only indexes 62 to 72 within a block
  // belong here. Type 5465 gives 4161 % 512 = 65 and is taken. The types named below fall on index
  // 65 or 70 of their blocks; the others in the range draw the standard body.
  const int index = (type - 1304) % 512;
  if (index < 62 || index > 72) return false;
  if (type == 4953) M(m, o, 2, 2);
  else if (type == 4958) M(m, o, 1, 2);
  else if (type == 5465 || type == 5470 || type == 5977 || type == 5982) {
    const int texture = type == 5465 ? 30567 : type == 5470 ? 30568 : type == 5977 ? 30576 : 30577;
    M(m, o, 0, 2, texture);
    for (int i = 1; i < m.NumMeshs; ++i) M(m, o, i, 2);
  } else {
    BodyH(m, o);
  }
  return true;
}

bool Draw3900(assets::BMD& m, OBJECT& o, int, float, int) {
  m.SetBodyLight(1, 1, 1);
  M(m, o, 0, 2);
  m.SetBodyLight(1, 0.1f, 0.1f);
  BatchColor(1, 0.1f, 0.1f);
  // The overlay's body light is ten times the batch colour set just before, so the two are
  // deliberately different values here. White is put back before mesh 1, which would otherwise
  // take the red.
  m.SetBodyLight(10.0f, 1.0f, 1.0f);
  Mesh(m, 0, 64, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32500);
  m.SetBodyLight(1, 1, 1);
  M(m, o, 1, 70);
  return true;
}

bool DrawScrollPulse(assets::BMD& m, OBJECT& o, int type, float, int) {
  // The pulse scales both alpha and blend light in the flags 68 passes, so those passes fade as a
  // whole: at a sine of 0 both are multiplied by 0.7.
  const float c = (WorldSine(0.003) + 1.0f) * 0.3f + 0.4f;
  const float u = static_cast<float>(TimeMod(1000, true)) * 0.0001f;
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU, V = o.BlendMeshTexCoordV, A = o.Alpha;
  const int bm = o.BlendMesh;
  if (type == 760) {
    const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
    BatchBodyLight(m);
    Mesh(m, 0, 2, A, bm, l, U, V, -1);
    Mesh(m, 1, 2, A, bm, l, u, V, -1);
    Mesh(m, 1, 68, c * A, bm, c * l, u, V, -1);
    m.SetBodyLight(saved);
  } else if (type == 4961) {
    // Hidden skin only decides which meshes form the base. The pulsing pass over mesh 2 follows in
    // both cases and comes last, so it lies on top of the base.
    if (m.HideSkin != 0) {
      BatchBodyLight(m);
      Mesh(m, 0, 2, A, bm, l, U, V, -1);
      Mesh(m, 2, 2, A, bm, l, U, V, -1);
    } else {
      BodyH(m, o);
    }
    Mesh(m, 2, 68, c * A, 2, c * l, u, V, -1);
  } else if (type == 5473) {
    Mesh(m, 0, 2, A, bm, l, U, V, -1);
    Mesh(m, 1, 2, A, bm, l, U, u, -1);
    Mesh(m, 1, 68, c * A, 1, c * l, u, V, -1);
    Mesh(m, 2, 2, A, bm, l, u, u, -1);
  } else {
    BatchBodyLight(m);
    Mesh(m, 0, 2, A, bm, l, U, V, -1);
    Mesh(m, 1, 2, A, bm, l, u, V, -1);
    Mesh(m, 1, 68, c * A, 1, c * l, u, V, -1);
  }
  return true;
}

bool Draw3355(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  if (flags & 0x100) {
    m.SetBodyLight(0.1f, 0.1f, 0.1f);
    // The marker bit only selects the dark light and is taken off before the draw. Subtracting
    // works because the test has just shown the bit to be set: 0x102 becomes 0x2.
    Body(m, flags - 0x100, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  } else {
    Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  }
  return true;
}

bool Draw3359(assets::BMD& m, OBJECT& o, int, float alpha, int flags) {
  // Either buff gives a golden light and a second pass with flags 68. The golden light stays on
  // the model afterwards, while without a buff the incoming light is left alone.
  if (o.Buffs.HasBuff(6) || o.Buffs.HasBuff(143)) {
    m.SetBodyLight(1, 0.8f, 0.2f);
    Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
    Body(m, 68, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  } else {
    Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1, -1);
  }
  return true;
}

bool Draw3372(assets::BMD& m, OBJECT& o, int, float, int) {
  // Only meshes 3 and 4 pulse, each named as its own blend mesh; a sine of 1 gives them 0.8. The
  // rest keep the object's blend light.
  const float c = WorldSine(0.002) * 0.3f + 0.5f;
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU, V = o.BlendMeshTexCoordV;
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  BatchBodyLight(m);
  for (int k : {0, 1, 2, 6}) Mesh(m, k, 2, 1.0f, -1, l, U, V, -1);
  Mesh(m, 3, 2, 1.0f, 3, c, U, V, -1);
  Mesh(m, 4, 2, 1.0f, 4, c, U, V, -1);
  BatchColor(1, 1, 1);
  Mesh(m, 5, 2, 1.0f, -1, l, U, V, -1);
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw4391(assets::BMD& m, OBJECT& o, int, float, int) {
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU;
  const float saved[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  // Mesh 2 is first drawn at three tenths of the light. The batch colour has to be set again after
  // each change of body light, or the next pass would keep the old colour.
  m.SetBodyLight(saved[0] * 0.3f, saved[1] * 0.3f, saved[2] * 0.3f);
  BatchBodyLight(m);
  Mesh(m, 2, 1, 1.0f, -1, l, U, o.BlendMeshTexCoordV, -1);
  m.SetBodyLight(saved);
  BatchBodyLight(m);
  const float scroll = static_cast<float>(WorldMs() * 0.01);
  Mesh(m, 2, 68, 1.0f, 2, l, U, scroll, 32042);
  Mesh(m, 0, 2, 1.0f, -1, l, U, scroll, -1);
  Mesh(m, 1, 2, 1.0f, 1, l, RandomTenths(), RandomTenths(), -1);
  // Based on the restored light, not the dimmed one, so the pulse starts from the full red
  // channel.
  const float c = m.BodyLight[0] * (WorldSine(0.001) * 0.4f + 0.6f);
  m.SetBodyLight(c, c, c);
  BatchBodyLight(m);
  Mesh(m, 2, 66, 1.0f, 2, l, static_cast<float>(WorldMs() * 0.0001), static_cast<float>(WorldMs() * 0.0005), -1);
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw4392(assets::BMD& m, OBJECT& o, int, float, int) {
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU, V = o.BlendMeshTexCoordV;
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  // The factor given to the batch light matches the alpha of the mesh that follows, 0.8 and then
  // 0.5. The call without a factor goes back to full light before the meshes drawn at alpha 1.
  BatchBodyLight(m, 0.8f);
  Mesh(m, 1, 2, 0.8f, -1, l, U, V, -1);
  BatchBodyLight(m, 0.5f);
  Mesh(m, 3, 2, 0.5f, -1, l, U, V, -1);
  BatchBodyLight(m);
  Mesh(m, 0, 2, 1.0f, -1, l, U, V, -1);
  Mesh(m, 2, 2, 1.0f, 2, l, static_cast<float>(WorldMs() * 0.0005), V, -1);
  // The second pass over mesh 3, on top of the half-transparent one above. Its texture jumps to a
  // new random place at each draw.
  Mesh(m, 3, 2, 1.0f, 3, l, RandomTenths(), RandomTenths(), -1);
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw7967(assets::BMD& m, OBJECT& o, int type, float, int) {
  assets::GetMeshDrawTarget().BeginRender(1.0f);
  if (o.HiddenMesh == 0 || o.HiddenMesh == 1) {
    // HiddenMesh works as a switch between two shapes: 0 shows mesh 1 and 1 shows mesh 0. With
    // another value nothing is drawn, yet the part still counts as handled. The batch is opened
    // and closed outside this test so that the pair stays balanced.
    const int e = 1 - o.HiddenMesh;
    const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU, V = o.BlendMeshTexCoordV;
    m.SetBodyLight(1, 1, 1);
    BatchColor(1, 1, 1);
    Mesh(m, e, 2, 1.0f, o.BlendMesh, l, U, V, -1);
    if (type == 8479) {
      m.SetBodyLight(0.1f, 0.5f, 1.0f);
      Mesh(m, e, 72, 1.0f, o.BlendMesh, l, U, V, -1);
      Mesh(m, e, 68, 1.0f, o.BlendMesh, l, U, V, -1);
    }
  }
  assets::GetMeshDrawTarget().EndRender();
  return true;
}

bool Draw8501(assets::BMD& m, OBJECT& o, int, float, int) {
  // The pulse lives in statics and moves on by one step per call, so its speed follows the number
  // of draws and not the clock.
  static float fade = 0.5f;
  static float step = 0.01f;
  const float l = o.BlendMeshLight, U = o.BlendMeshTexCoordU;
  const float v = static_cast<float>(WorldMs() * 0.0005);
  m.SetBodyLight(1, 1, 1);
  m.StreamMesh = 1;
  Mesh(m, 1, 2, 1.0f, -1, l, U, v, -1);
  m.StreamMesh = 255;
  m.SetBodyLight(1, 0.5f, 0);
  // The limits are checked before the value is used, so the blend light drawn stays between 0.01
  // and 1. A step past 1 is pulled back to 1 and the direction reversed.
  if (fade > 1.0f) {
    fade = 1.0f;
    step = -0.01f;
  } else if (fade < 0.01f) {
    fade = 0.01f;
    step = 0.01f;
  }
  Mesh(m, 2, 2, 1.0f, 2, fade, U, v, -1);
  fade += step;
  m.SetBodyLight(1, 1, 1);
  BatchColor(1, 1, 1);
  Mesh(m, 0, 2, 1.0f, -1, l, U, v, -1);
  Mesh(m, 0, 68, 0.3f, -1, l, U, v, -1);
  return true;
}

bool Draw8090(assets::BMD& m, OBJECT& o, int type, float, int) {
  m.SetBodyLight(1, 1, 1);
  BatchColor(1, 1, 1);
  M(m, o, 0, 2);
  float c = std::fabs(WorldSine(0.001)) * 0.3f + 0.1f;
  m.SetBodyLight(c, c, c);
  Mesh(m, 1, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  c = std::fabs(WorldSine(0.001)) * 0.8f;
  m.SetBodyLight(c, c, c);
  // The overlay textures follow the types in order, so 8092 uses 32470. A further type added to
  // this recipe needs its texture at the matching place in the run.
  Mesh(m, 1, 66, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, 32468 + (type - 8090));
  return true;
}

}  // namespace partbody

}  // namespace qx::world
