/*
 * Draws one map object by picking a look for its type and playing it on the loaded model. The
 * entry point at the end animates the object, and if that succeeds, finds the model by type, opens
 * a model batch and walks an ordered chain of looks until one claims the draw. The link that
 * claims it also decides whether the type's trailing effects follow. Table recipes are run step by
 * step, and their steps communicate through the object's own fields and the model's body light, so
 * step order matters. Hooks, world tests and the tick source are file-wide functions installed
 * through setters, and empty ones have a fallback or are skipped.
 */
#include "world/ObjectRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "audio/AudioService.h"
#include "assets/SideHair.h"
#include "graphics/CompatFront.h"
#include "graphics/ModelBatch.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectServices.h"
#include "world/maps/WorldModuleChains.h"
#include "world/object/PartDrawServices.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectRecipeTable.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainDecals.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterNeighbours.h"
#include "world/maps/MapProcess.h"
#include "world/mesh/MeshEffects.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::world {

namespace {

// An empty function here counts as switched on, so map objects are shown until a source is
// installed.
std::function<bool()> g_objectsSwitch;
// Asked in list order after the early recipes and before the world modules. The first hook that
// returns true ends the search.
std::vector<ObjectMeshHook> g_meshHooks;
std::function<bool(const OBJECT&)> g_shellHidden;
ObjectClothHooks g_clothHooks;
ObjectDrawWorldTests g_drawWorldTests;
// When empty, ObjectTickNow falls back to the frame timing's logic tick total, cut to 32 bits.
std::function<uint32_t()> g_tickSource;

uint32_t ObjectTickNow() {
  if (g_tickSource) return g_tickSource();
  return static_cast<uint32_t>(client::GetFrameTiming().totalLogicTicks);
}

// A test that was not installed answers false, so recipe rows that require that kind of world do
// not match.
bool AskWorld(const std::function<bool()>& test) { return test && test(); }

constexpr int kTexture = 0x2;
constexpr int kUntextured = 0x1;
constexpr int kAdditive = 0x40;
constexpr int kShellMode = 10;
constexpr int kChromeRenderType = 128;

// The object's own draw arguments; a recipe replaces some of them.
struct Draw {
  // Own fills these by position, so a reordered or inserted field must be matched there; several
  // are floats and ints that would convert or swap silently. Texture stays last because Own leaves
  // it at its default.
  float Alpha;
  int BlendMesh;
  float BlendMeshLight;
  float U;
  float V;
  int Hidden;
  int Texture = -1;
};

// Takes a snapshot: changing the returned Draw leaves the object alone, and later changes to the
// object do not reach a Draw already taken.
Draw Own(const OBJECT& o) {
  return {o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh};
}

void DrawBody(assets::BMD& m, int flags, const Draw& d) {
  assets::GetMeshDrawTarget().DrawBody(m, flags, d.Alpha, d.BlendMesh, d.BlendMeshLight, d.U, d.V, d.Hidden,
                                       d.Texture);
}

// A recipe naming a mesh the loaded model lacks skips that draw.
void DrawMesh(assets::BMD& m, int mesh, int flags, const Draw& d) {
  // Hidden is not passed on for a single mesh, so a step's hide value affects whole-body draws and
  // shadows but not this call.
  if (mesh < 0 || mesh >= m.NumMeshs) return;
  assets::GetMeshDrawTarget().DrawMesh(m, mesh, flags, d.Alpha, d.BlendMesh, d.BlendMeshLight, d.U, d.V, d.Texture);
}

// Runs ahead of the HiddenMesh test in DrawObject and sets Hidden to -1 itself, so in world 132
// these two types are drawn even when their HiddenMesh is -2.
bool DrawSkyLooks(OBJECT& o, assets::BMD& m) {
  if (GetMapManager().WorldActive != 132) return false;
  if (o.Type == 30) {
    Draw d = Own(o);
    d.BlendMesh = -1;
    d.BlendMeshLight = 1.0f;
    d.Hidden = -1;
    // The model is looked up by type and so is shared by the objects of that type. The stream mesh
    // is therefore put back to its earlier value right after this draw.
    const uint8_t stream = m.StreamMesh;
    m.StreamMesh = 0;
    DrawBody(m, kTexture, d);
    m.StreamMesh = stream;
    return true;
  }
  if (o.Type == 307) {
    Draw d = Own(o);
    d.BlendMesh = 0;
    d.U = d.V = 0.0f;
    d.Hidden = -1;
    d.Texture = assets::BITMAP_LIGHT;
    DrawBody(m, kTexture | kAdditive, d);
    return true;
  }
  return false;
}

// The translucent shell of a pet or helper.
void DrawShell(OBJECT& o, assets::BMD& m) {
  if (g_shellHidden && g_shellHidden(o)) return;
  m.SetBodyLight(1, 1, 1);
  // The texture coordinates are the object's own, stretched by 8 and 2: an object at U 0.1 and V
  // 0.1 draws its shell at 0.8 and 0.2. The object's fields keep their values.
  Draw d = Own(o);
  d.Alpha = 0.5f;
  d.U = o.BlendMeshTexCoordU * 8.0f;
  d.V = o.BlendMeshTexCoordV * 2.0f;
  d.Texture = assets::BITMAP_CHROME2;
  for (int i = 0; i < m.NumMeshs; ++i) DrawMesh(m, i, 0x4040, d);
}


// The cape of type 945: made once, stepped each draw. A failed step deletes
// the cloth of the character ExtState names, checked against the pool first.
void DrawCape(OBJECT& o) {
  // The null test makes creation happen on the first draw only; later draws reuse the cloth and go
  // straight to the step hook. If the cloth is released elsewhere and the pointer becomes null,
  // the next draw builds it again.
  if (!o.m_pCloth) {
    o.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
    o.m_byNumCloth = 1;
    o.m_pCloth[0].Create(&o, 0, 0.0f, 10.0f, 0.0f, 5, 8, 60.0f, 100.0f, assets::BITMAP_DEASULER_CLOTH, assets::BITMAP_DEASULER_CLOTH, 0);
  }
  CPhysicsCloth& cloth = o.m_pCloth[0];
  // Without a step hook the cloth counts as stepped and goes on to the draw hook. On a failed step
  // both branches return, so the cloth is not drawn in that call.
  if (g_clothHooks.step && !g_clothHooks.step(cloth, o)) {
    CHARACTER* owner = GetCharacter(o.ExtState);
    if (owner == nullptr) {
      ClientLogWrite("[Objects] type %d: cloth owner %d is not a character slot\r\n", o.Type, o.ExtState);
      return;
    }
    DeleteCloth(owner, &owner->Object, nullptr);
    return;
  }
  if (g_clothHooks.draw) g_clothHooks.draw(cloth, o);
}

void DrawCapeProp(OBJECT& o, assets::BMD& m) {
  DrawCape(o);
  Draw d = Own(o);
  m.SetBodyLight(1, 1, 1);
  for (int i = 0; i < 3; ++i) DrawMesh(m, i, kTexture, d);
  // In action 4, meshes 3 and 4 disappear from frame 2.5 on, while the cape and the first three
  // meshes are still drawn.
  if (o.CurrentAction == 4 && o.AnimationFrame >= 2.5f) return;
  DrawMesh(m, 3, kTexture, d);
  m.SetBodyLight(0.4f, 0.5f, 1.0f);
  DrawMesh(m, 4, kTexture | kAdditive, d);
}

// The recipes that come before the map modules; true when one drew.
bool DrawFixedRecipe(OBJECT& o, assets::BMD& m) {
  // Each case returns true even if a mesh it names is missing from the model, because DrawMesh
  // skips silently. The caller then stops, so a type listed here reaches neither the map hooks nor
  // the recipe tables.
  const int t = o.Type;
  Draw d = Own(o);
  if (t >= 278 && t <= 292) {
    m.SetBodyLight(4.8f, 4.8f, 4.8f);
    DrawBody(m, kTexture, d);
    m.SetBodyLight(1, 1, 1);
    return true;
  }
  switch (t) {
    case 441:
      DrawBody(m, kTexture, d);
      return true;
    case 448:
      m.SetBodyLight(o.Light);
      DrawBody(m, kTexture, d);
      m.SetBodyLight(1, 1, 1);
      return true;
    case 541:
      if (o.SubType == 0 || o.SubType == 1) m.SetBodyLight(0.1f, 0.4f, 0.6f);
      else m.SetBodyLight(0.1f, 0.2f, 0.9f);
      d.Hidden = -1;
      DrawBody(m, kTexture, d);
      return true;
    case 542:
      m.SetBodyLight(0.5f, 0.5f, 0.9f);
      d.Hidden = -1;
      DrawBody(m, kTexture, d);
      return true;
    case 543:
      m.SetBodyLight(0.4f, 0.5f, 1.0f);
      d.Hidden = -1;
      DrawBody(m, kTexture, d);
      return true;
    case 607:
      DrawBody(m, kUntextured, d);
      return true;
    case 670:
      DrawMesh(m, 0, kTexture, d);
      m.SetBodyLight(0.3f, 0.4f, 1.0f);
      DrawMesh(m, 1, kTexture | kAdditive, d);
      return true;
    case 945:
      DrawCapeProp(o, m);
      return true;
    case 757: case 758: case 759:
      d.BlendMesh = 0;
      DrawMesh(m, 0, kTexture, d);
      return true;
    default:
      return false;
  }
}

// Buff 55 takes precedence over 86: an object with both gets (0.3, 1.0, 0.5), and 86 is looked at
// only when 55 is absent. With none of the three the body light stays as it was. The tint is set
// before the hooks and the later recipes, which may overwrite it.
void TintByBuffs(const OBJECT& o, assets::BMD& m) {
  const bool b55 = o.Buffs.HasBuff(55);
  const bool b56 = o.Buffs.HasBuff(56);
  if (b55 && b56) m.SetBodyLight(0.3f, 1.0f, 0.8f);
  else if (b55) m.SetBodyLight(0.3f, 1.0f, 0.5f);
  else if (b56 || o.Buffs.HasBuff(86)) m.SetBodyLight(0.3f, 0.5f, 1.0f);
}

void DrawGlow(const OBJECT& o, assets::BMD& m) {
  const bool b56 = o.Buffs.HasBuff(56);
  const bool b86 = o.Buffs.HasBuff(86);
  if (!b56 && !b86) return;
  // With buff 56 the pass keeps the light that the tint or the recipe left behind. With 86 alone
  // it is set here, so an object with 55 and 86 has the green tint beneath and this blue on the
  // second pass.
  if (!b56) m.SetBodyLight(0.3f, 0.5f, 1.0f);
  Draw d = Own(o);
  d.BlendMesh = -2;
  d.BlendMeshLight = 1.0f;
  DrawBody(m, kTexture, d);
}

float WorldTimeF() { return static_cast<float>(client::WorldTimeMs); }

// `own` is what kOwn yields, and callers choose it: the object's field for draw arguments, but 1
// or 0 for scales, rotations and light amounts. A step that leaves a value unset thus gets a
// sensible neutral there. kTimeSine with amplitude 0.3 and base 0.5 swings between 0.2 and 0.8.
float ResolveRecipeValue(const RecipeValue& value, float own, const OBJECT& o) {
  switch (value.kind) {
    case RecipeValue::kOwn: return own;
    case RecipeValue::kConst: return value.k;
    case RecipeValue::kTime: return WorldTimeF() * value.k;
    case RecipeValue::kNegTimeMod: {
      return static_cast<float>(-rules::ClockTick(client::WorldTimeMs) % value.m) * value.k;
    }
    case RecipeValue::kObjectAlpha: return o.Alpha * value.k;
    case RecipeValue::kOwnScaled: return own * value.k;
    case RecipeValue::kTimeSine: return rules::ClockSine(WorldTimeF() * value.k) * value.amplitude + value.base;
    case RecipeValue::kTimeMod: return std::fmod(WorldTimeF() * value.k, static_cast<float>(value.m));
  }
  return own;
}

// Read afresh from the object for each step, so a preceding kSetAlpha, kSetBlendMesh or kSetHidden
// already shows in the result.
Draw StepDraw(const RecipeStep& s, const OBJECT& o) {
  Draw d = Own(o);
  d.Alpha = ResolveRecipeValue(s.alpha, o.Alpha, o);
  d.BlendMeshLight = ResolveRecipeValue(s.bml, o.BlendMeshLight, o);
  d.U = ResolveRecipeValue(s.u, o.BlendMeshTexCoordU, o);
  d.V = ResolveRecipeValue(s.v, o.BlendMeshTexCoordV, o);
  // kOwnInt is a large positive marker because small negative numbers such as -1 and -2 are real
  // values for the blend and hidden mesh and must pass through.
  if (s.bm != RecipeStep::kOwnInt) d.BlendMesh = s.bm;
  if (s.hide != RecipeStep::kOwnInt) d.Hidden = s.hide;
  d.Texture = s.tex == RecipeStep::kTexHidden ? o.HiddenMesh : s.tex;
  return d;
}

// The world position of a point in a bone's space (the bone itself for a
// null local); false when the model lacks the bone.
bool BonePoint(OBJECT& o, const assets::BMD& m, int bone, const float* local, float out[3]) {
  // The bone is checked before the bone buffer is indexed, so a bad number in the table gives
  // false and leaves `out` unwritten.
  if (bone < 0 || bone >= m.NumBones) return false;
  assets::TransformByBoneMatrix(m, out, ObjectBoneBuffer(o, m)[bone], o.Position, local);
  return true;
}

// Whether a sprite or particle step fires this draw; kSameRoll repeats the
// previous step's answer.
bool RecipeRoll(const RecipeStep& s, bool& last) {
  // This test must come first: kSameRoll is -1 and would otherwise fall under the \"0 or less
  // means always\" rule below. With chance 4 and hits 1, a remainder of 0 fires and 1 to 3 do not,
  // about one draw in four.
  if (s.chance == RecipeStep::kSameRoll) return last;
  last = s.chance <= 0 || client::Rand() % s.chance < s.hits;
  return last;
}

// Where a sprite or particle step appears: its bone (or the object) plus its
// offset and spread; false when the model lacks the bone.
bool RecipePoint(OBJECT& o, const assets::BMD& m, const RecipeStep& s, float out[3]) {
  float local[3] = {s.offset[0], s.offset[1], s.offset[2]};
  // Each axis gets its own whole-number shift, both ends included: a spread of 5 takes a remainder
  // from 0 to 10 and subtracts 5, giving -5 to 5. For a bone the shift is applied in the bone's
  // space, so it turns with the bone.
  if (s.spread > 0)
    for (float& c : local) c += static_cast<float>(client::Rand() % (2 * s.spread + 1) - s.spread);
  if (s.mesh < 0) {
    for (int i = 0; i < 3; ++i) out[i] = o.Position[i] + local[i];
    return true;
  }
  return BonePoint(o, m, s.mesh, local, out);
}

void RecipeLight(const RecipeStep& s, const OBJECT& o, const assets::BMD& m, float out[3]) {
  switch (s.lightFrom) {
    case RecipeStep::kLightRgb: out[0] = s.r; out[1] = s.g; out[2] = s.b; return;
    case RecipeStep::kLightBody: std::copy(m.BodyLight, m.BodyLight + 3, out); return;
    case RecipeStep::kLightObject: std::copy(o.Light, o.Light + 3, out); return;
    case RecipeStep::kLightGrey: out[0] = out[1] = out[2] = ResolveRecipeValue(s.bml, 1.0f, o); return;
    case RecipeStep::kLightPulse: {
      const float q = ResolveRecipeValue(s.bml, 0.0f, o);
      out[0] = s.r + q * s.pulse[0];
      out[1] = s.g + q * s.pulse[1];
      out[2] = s.b + q * s.pulse[2];
      return;
    }
  }
}

// The sprites, particles and joints a recipe spawns while it draws.
void SpawnRecipeEffect(const RecipeStep& s, OBJECT& o, const assets::BMD& m, bool& roll) {
  IEffectSpawner& fx = GetEffectSpawner();
  // Ground sprites and joints return before the roll, so their chance and hits have no effect and
  // they do not disturb the answer a later kSameRoll step repeats.
  if (s.op == RecipeStep::kGroundSprite) {
    float light[3];
    RecipeLight(s, o, m, light);
    client::graphics::CompatEnableBlendAdditive();
    RenderTerrainBitmap(s.tex, o.Position[0], o.Position[1], ResolveRecipeValue(s.alpha, 1.0f, o),
                        ResolveRecipeValue(s.alpha, 1.0f, o), light, ResolveRecipeValue(s.u, 0.0f, o), 1.0f, 5.0f,
                        true);
    return;
  }
  if (s.op == RecipeStep::kJoint) {
    fx.SpawnJointPaced(s.tex, o.Position, o.Position, o.Angle, s.flags, &o, 1.0f);
    return;
  }
  // The roll is stored before the bone is looked up, so a step that wins its roll but lacks its
  // bone still passes that win on to a following kSameRoll step.
  if (!RecipeRoll(s, roll)) return;
  float p[3], light[3];
  if (!RecipePoint(o, m, s, p)) return;
  RecipeLight(s, o, m, light);
  const float scale = ResolveRecipeValue(s.alpha, 1.0f, o);
  if (s.op == RecipeStep::kSprite) fx.SpawnSprite(s.tex, p, scale, light, &o, ResolveRecipeValue(s.u, 0.0f, o), 0);
  else if (s.op == RecipeStep::kEffect) fx.SpawnEffectPaced(s.tex, p, o.Angle, light, s.flags, &o);
  else fx.SpawnParticlePaced(s.tex, p, o.Angle, light, s.flags, scale);
}

// The flattened ground shadow of a recipe; `everywhere` also draws it in the
// worlds and stages that have no object shadows.
// `onGround` puts the model origin at the ground height under the object first.
void DrawRecipeShadow(const RecipeStep& s, OBJECT& o, assets::BMD& m, bool everywhere, bool onGround) {
  const int world = GetMapManager().WorldActive;
  // Returns before touching the target or the model, so a skipped shadow leaves no state behind.
  // World 7's fixed 0.2 applies only to the restricted kinds; with `everywhere` the step's own
  // alpha is used there too.
  if (!everywhere && (world == 10 || IsRuzoruWorld(world) || CharacterNeighbours().IsSkyLikeStage())) return;
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  target.EnableAlphaTestState(true);
  target.SetBatchColor(0.0f, 0.0f, 0.0f, !everywhere && world == 7 ? 0.2f : s.r);
  // The height stays in the model's origin after the shadow is drawn; it is not put back here.
  if (onGround) m.BodyOrigin[2] = GetTerrainHeight(o.Position[0], o.Position[1]);
  target.DrawBodyShadow(m, o.BlendMesh, s.hide == RecipeStep::kOwnInt ? o.HiddenMesh : s.hide);
  // The black is the shadow's alone: the objects drawn after it keep their colours.
  client::graphics::ResetModelBatchColor();
}

// The fringe outline of the hair mesh from the positions its draw skinned,
// made and dropped within the draw.
void DrawSideHair(const OBJECT& o, assets::BMD& m) {
  // Reads the shared skinned positions, so the step must come after a draw of the same model in
  // its current pose, before another draw replaces them.
  assets::CSideHair hair;
  hair.Build(assets::SkinnedPositions, m, {o.Alpha, o.HiddenMesh, o.BlendMesh}, false);
  hair.Draw(assets::SkinnedPositions);
}

// Whether a step's gate on the object's LifeTimer, Counter or ticks since
// its start lets it run.
bool GatePasses(const RecipeStep& s, const OBJECT& o) {
  double value = 0.0;
  switch (s.gateOn) {
    case RecipeStep::kNoGate: return true;
    case RecipeStep::kGateLifeTimer: value = o.LifeTimer; break;
    case RecipeStep::kGateCounter: value = o.Counter; break;
    // The unsigned 32-bit difference survives a wrap of the tick counter: a start at 0xFFFFFFFB
    // and a current tick of 5 give 10.
    case RecipeStep::kGateTicksSinceStart: value = static_cast<uint32_t>(ObjectTickNow() - o.StartTick); break;
  }
  // Open below and closed above, so neighbouring ranges share no value: with 0 to 10 and 10 to 20,
  // a value of exactly 10 passes only the first.
  return value > s.gateAbove && value <= s.gateUpTo;
}

void RunRecipe(const ObjectRecipe& recipe, OBJECT& o, assets::BMD& m) {
  // Filled on entry, so kRestoreLight without an earlier kSaveLight returns to the light the
  // recipe started with. `roll` starts true for the same reason: a kSameRoll step with no roll
  // before it fires.
  float savedLight[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
  bool roll = true;
  for (const RecipeStep& s : recipe.steps) {
    // Conditions are tested as each step is reached, so a step may be let in or kept out by what
    // an earlier one changed. A skipped step does no roll, and kSameRoll then repeats the last
    // roll that really took place.
    if (s.onAction >= 0 && o.CurrentAction != s.onAction) continue;
    if (!(o.AnimationFrame > s.frameAbove && o.AnimationFrame <= s.frameUpTo)) continue;
    if (!GatePasses(s, o)) continue;
    switch (s.op) {
      case RecipeStep::kBody: {
        int flags = s.flags;
        // The marker bit is removed before drawing: flags of kWithRenderType | 0x2 on an object
        // with RenderType 0x40 become 0x42. Only whole-body steps do this; kMesh and kEachMeshFlow
        // hand their flags over unchanged.
        if (flags & RecipeStep::kWithRenderType) flags = (flags & ~RecipeStep::kWithRenderType) | o.RenderType;
        DrawBody(m, flags, StepDraw(s, o));
        break;
      }
      case RecipeStep::kMesh: DrawMesh(m, s.mesh, s.flags, StepDraw(s, o)); break;
      case RecipeStep::kLight: m.SetBodyLight(s.r, s.g, s.b); break;
      case RecipeStep::kLightOfObject: m.SetBodyLight(o.Light[0] * s.r, o.Light[1] * s.r, o.Light[2] * s.r); break;
      case RecipeStep::kLightAlphaObject:
        m.SetBodyLight(o.Light[0] * o.Alpha, o.Light[1] * o.Alpha, o.Light[2] * o.Alpha);
        break;
      case RecipeStep::kSetObjectLight:
        o.Light[0] = s.r;
        o.Light[1] = s.g;
        o.Light[2] = s.b;
        break;
      case RecipeStep::kStream: m.StreamMesh = static_cast<uint8_t>(s.mesh); break;
      case RecipeStep::kStreamEnd: m.StreamMesh = 0xFF; break;
      case RecipeStep::kBegin: assets::GetMeshDrawTarget().BeginRender(ResolveRecipeValue(s.alpha, o.Alpha, o)); break;
      case RecipeStep::kEnd: assets::GetMeshDrawTarget().EndRender(); break;
      case RecipeStep::kSaveLight: std::copy(m.BodyLight, m.BodyLight + 3, savedLight); break;
      case RecipeStep::kRestoreLight: m.SetBodyLight(savedLight); break;
      // Writes the object itself, so the value outlasts this draw, as with the other steps that
      // set object fields.
      case RecipeStep::kSetAlphaAndBml: o.Alpha = o.BlendMeshLight = s.r; break;
      case RecipeStep::kSetDrawLate: o.DrawLate = 1; break;
      // Frame 4 gives 0.6. From frame 9 on the alpha rests at 0.1, so this step alone does not
      // fade the object out completely.
      case RecipeStep::kFadeByFrame: o.Alpha = (10.0f - std::min(o.AnimationFrame, 9.0f)) * 0.1f; break;
      case RecipeStep::kEachMeshFlow: {
        Draw d = StepDraw(s, o);
        // Copied before the texture is cleared, so the step's texture goes to the 0x44 pass alone.
        // Both passes run mesh by mesh, not body after body.
        Draw flow = d;
        d.Texture = -1;
        for (int i = 0; i < m.NumMeshs; ++i) {
          DrawMesh(m, i, s.flags, d);
          DrawMesh(m, i, 0x44, flow);
        }
        break;
      }
      case RecipeStep::kSprite:
      case RecipeStep::kParticle:
      case RecipeStep::kJoint:
      case RecipeStep::kEffect:
      case RecipeStep::kGroundSprite: SpawnRecipeEffect(s, o, m, roll); break;
      case RecipeStep::kLightValue: {
        const float v = ResolveRecipeValue(s.alpha, 1.0f, o);
        m.SetBodyLight(v, v, v);
        break;
      }
      case RecipeStep::kLightOfRed: {
        // Green and blue are dropped: a light of (0.8, 0.2, 0.1) with r 0.5 becomes 0.4 on every
        // channel.
        const float v = m.BodyLight[0] * s.r;
        m.SetBodyLight(v, v, v);
        break;
      }
      case RecipeStep::kShadow: DrawRecipeShadow(s, o, m, false, false); break;
      case RecipeStep::kShadowOnGround: DrawRecipeShadow(s, o, m, false, true); break;
      case RecipeStep::kGroundShadow: DrawRecipeShadow(s, o, m, true, true); break;
      case RecipeStep::kSideHair: DrawSideHair(o, m); break;
      case RecipeStep::kSetBlendMesh: o.BlendMesh = s.mesh; break;
      case RecipeStep::kScaleBml: o.BlendMeshLight *= s.r; break;
      case RecipeStep::kBatchColor:
        assets::GetMeshDrawTarget().SetBatchColor(s.r, s.g, s.b, ResolveRecipeValue(s.alpha, 1.0f, o));
        break;
      case RecipeStep::kSetHidden: o.HiddenMesh = s.mesh; break;
      case RecipeStep::kSetAlpha: o.Alpha = s.r; break;
      case RecipeStep::kKill: o.Live = 0; break;
      case RecipeStep::kSound: audio::PlaySoundEffect(s.mesh, &o); break;
      case RecipeStep::kMeshEffect: world::RenderMeshEffect(m, s.mesh, s.tex, 0, o.Angle, &o); break;
      case RecipeStep::kPulseObjectLight: {
        const float q = ResolveRecipeValue(s.alpha, 0.0f, o);
        o.Light[0] = s.r + q;
        o.Light[1] = s.g + q;
        o.Light[2] = s.b + q;
        break;
      }
    }
  }
}

// Effects and extra draws that follow a type's recipe, also after a map
// module drew the object.
void DrawTrailingEffects(OBJECT& o, assets::BMD& m) {
  IEffectSpawner& fx = GetEffectSpawner();
  const float wt = WorldTimeF();
  float p[3];
  switch (o.Type) {
    case 814: {
      Draw d = Own(o);
      d.BlendMesh = 0;
      d.BlendMeshLight = rules::ClockSine(wt * 0.002f) * 0.3f + 0.5f;
      // Slot 6 exists only when the model has at least seven textures. With fewer, the first draw
      // is left out and the flow on mesh 3 still runs.
      d.Texture = m.TextureIds.size() > 6 ? m.TextureIds[6] : -1;
      assets::GetMeshDrawTarget().BeginRender(o.Alpha);
      if (d.Texture != -1) DrawMesh(m, 0, kTexture, d);
      Draw flow = Own(o);
      flow.BlendMesh = 3;
      flow.BlendMeshLight = d.BlendMeshLight;
      // Scrolls once every 100 ms: a tick of 1234 leaves 34 and gives -0.34. Taking the remainder
      // before the conversion to float keeps the fraction exact however large the clock grows.
      flow.V = -static_cast<float>(rules::ClockTick(client::WorldTimeMs) % 100) * 0.01f;
      DrawMesh(m, 3, 0x44, flow);
      assets::GetMeshDrawTarget().EndRender();
      break;
    }
    case 1218: case 1219: {
      Draw d = Own(o);
      d.U = d.V = 0.0f;
      DrawMesh(m, 0, 0x42, d);
      break;
    }
    case 442: {
      // The bone check guards all the spawns below, since `p` has no value when it fails.
      if (!BonePoint(o, m, 1, nullptr, p)) break;
      const float light[3] = {1.0f, 0.6f, 0.4f};
      const float pulse = rules::ClockSine(wt * 0.002f) * 0.3f + 1.3f;
      for (int i = 0; i < 2; ++i)
        fx.SpawnSprite(32114, p, pulse, light, &o, static_cast<float>(client::Rand() % 360), 0);
      fx.SpawnSprite(32002, p, 1.5f, light, &o, 90.0f, 0);
      fx.SpawnParticlePaced(32048, p, o.Angle, light, 0, 1.0f);
      break;
    }
    case 402: case 403: {
      m.SetBodyLight(1, 1, 1);
      Draw d = Own(o);
      d.BlendMesh = -2;
      d.BlendMeshLight = 1.0f;
      DrawBody(m, kTexture | kAdditive, d);
      // Stored on the object, not just used here: the particles below take their light from it and
      // it stays white after the draw.
      o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
      if (!BonePoint(o, m, 1, nullptr, p)) break;
      const float orange[3] = {1.0f, 0.4f, 0.0f};
      fx.SpawnParticlePaced(32072, p, o.Angle, o.Light, 8, o.Scale - 0.4f);
      fx.SpawnParticlePaced(32072, p, o.Angle, o.Light, 8, o.Scale - 0.4f);
      fx.SpawnParticlePaced(32101, p, o.Angle, o.Light, 38, o.Scale);
      fx.SpawnParticlePaced(32072, p, o.Angle, orange, 9, o.Scale - 0.4f);
      // A trail along the bone that grows as it dims: the first sprite sits at 0 with scale 3.0
      // and light (1.0, 0.4, 0), the last at 135 with scale 11.1 and light (0.1, 0.04, 0). Bone 1
      // was confirmed above, so the result of BonePoint needs no second test.
      for (int i = 0; i < 10; ++i) {
        const float fi = static_cast<float>(i);
        const float local[3] = {15.0f * fi, 1.5f, 0.0f};
        const float light[3] = {1.0f - 0.1f * fi, 0.4f - 0.04f * fi, 0.0f};
        float q[3];
        BonePoint(o, m, 1, local, q);
        fx.SpawnSprite(32049, q, 3.0f + 0.9f * fi, light, &o, 0.0f, 0);
      }
      break;
    }
    default: break;
  }
}

// kDone ends the object's drawing; kTrailing tells RenderObject to run the type's trailing effects
// as well.
enum class DrawEnd { kDone, kTrailing };

// The order is the priority: each link sees only objects that no earlier link claimed. Moving one
// changes which look wins for types matched by several, and whether trailing effects run, since
// everything up to the early recipes ends in kDone and everything from the hooks on in kTrailing.
DrawEnd DrawObject(OBJECT& o, assets::BMD& m, int extraMode) {
  if (DrawSkyLooks(o, m)) return DrawEnd::kDone;
  if (o.HiddenMesh == -2) return DrawEnd::kDone;
  if (extraMode == kShellMode) {
    DrawShell(o, m);
    return DrawEnd::kDone;
  }
  // These lights are set before the render groups, the chrome draw and the recipes so that each of
  // them starts from the tint; a step that sets its own light replaces it.
  if (GetMapManager().WorldActive == 10 && o.Type == 808) m.SetBodyLight(0.02f, 0.05f, 0.15f);
  if (o.Type == 795 && CharacterEffectServices().IsRaravOverarWorld()) m.SetBodyLight(0.0f, 0.3f, 1.0f);
  if (extraMode != 0 && o.Type == 804) m.SetBodyLight(0, 0, 1);
  if (o.RenderGroupKey >= 0 &&
      world::CGMRenderGroupMesh::GetInstance().RenderObjectGroups(o.RenderGroupKey, m, o, false))
    return DrawEnd::kDone;
  if (o.RenderType == kChromeRenderType) {
    DrawBody(m, 0x82, Own(o));
    return DrawEnd::kDone;
  }
  if (DrawFixedRecipe(o, m)) return DrawEnd::kDone;
  const RecipeWorldKinds kinds{AskWorld(g_drawWorldTests.IsVurirArozuzWorld), AskWorld(g_drawWorldTests.IsReravor3World)};
  if (const ObjectRecipe* recipe = FindObjectRecipeBeforeHooks(o.Type, o.SubType, GetMapManager().WorldActive, kinds)) {
    RunRecipe(*recipe, o, m);
    return DrawEnd::kDone;
  }
  TintByBuffs(o, m);
  // Exact float comparison: only the precise pair 1.0 and 0.05 is raised. The new value is stored
  // on the object, so the condition fails on later draws until something sets 0.05 again.
  if ((o.Type == 812 || o.Type == 792 || o.Type == 827 || o.Type == 828) && o.Alpha == 1.0f &&
      o.BlendMeshLight == 0.05f)
    o.BlendMeshLight = 1.0f;
  for (const ObjectMeshHook& hook : g_meshHooks)
    if (hook && hook(o, m, extraMode)) return DrawEnd::kTrailing;
  // The world modules in their order and the map registry close the chain.
  if (ChainRenderObjectMesh(o, m, extraMode)) return DrawEnd::kTrailing;
  if (const ObjectRecipe* recipe = FindObjectRecipeAfterHooks(o.Type, o.SubType, extraMode, o.CurrentAction)) {
    RunRecipe(*recipe, o, m);
    if (recipe->glow) DrawGlow(o, m);
    return DrawEnd::kTrailing;
  }
  // Fallback for types that nothing claimed: the textured body with the object's own values, then
  // the glow pass, which draws only under buff 56 or 86.
  DrawBody(m, kTexture, Own(o));
  DrawGlow(o, m);
  return DrawEnd::kTrailing;
}

}  // namespace

void SetObjectsSwitchSource(std::function<bool()> source) { g_objectsSwitch = std::move(source); }
bool AreMapObjectsShown() { return !g_objectsSwitch || g_objectsSwitch(); }
// Replaces the whole list; hooks that should stay must be included in the new one.
void SetObjectMeshHooks(std::vector<ObjectMeshHook> hooks) { g_meshHooks = std::move(hooks); }
void SetShellHiddenTest(std::function<bool(const OBJECT&)> test) { g_shellHidden = std::move(test); }
void SetObjectDrawWorldTests(ObjectDrawWorldTests tests) { g_drawWorldTests = std::move(tests); }
void SetObjectClothHooks(ObjectClothHooks hooks) { g_clothHooks = std::move(hooks); }
void SetObjectTickSource(std::function<uint32_t()> source) { g_tickSource = std::move(source); }
const ObjectClothHooks& GetObjectClothHooks() { return g_clothHooks; }

void RenderObject(OBJECT& object, int /*flags*/, int /*outlineKind*/, int extraMode) {
  // The switch hides types 0 to 269 only; type 270 and above are drawn regardless.
  if (!AreMapObjectsShown() && object.Type >= 0 && object.Type < 270) return;
  assets::BMD* model = FindLoadedModel(object.Type);
  if (model == nullptr) return;
  // Lives until the function returns, so the trailing effects are drawn inside the same batch
  // scope as the object.
  client::graphics::ModelBatchScope batch;
  if (DrawObject(object, *model, extraMode) == DrawEnd::kTrailing) DrawTrailingEffects(object, *model);
}

void AnimateAndRenderObject(OBJECT& object, int flags, int outlineKind, int extraMode) {
  // While the admin tool's mesh inspector is on, the object is its target for the draw.
  ICharacterEffectServices& admin = CharacterEffectServices();
  // Sampled once so that the target is pushed and restored as a pair, even if the inspector is
  // toggled during the draw. The restore also runs when AnimateObject returns false and nothing is
  // drawn.
  const bool inspecting = admin.AdminInspectorOn();
  const void* remembered = inspecting ? admin.PushAdminInspectTarget(&object, -1) : nullptr;
  if (AnimateObject(object, flags, outlineKind)) {
    RenderObject(object, flags, outlineKind, extraMode);
    if (admin.AdminMeshPreviewOn()) admin.RenderAdminMeshPreview(object);
  }
  IPartDrawServices& services = PartDrawServices();
  if (services.AdminSelectionMarkerOn()) services.MarkAdminSelectedObject(object);
  if (inspecting) admin.SetAdminInspectTarget(remembered);
}

}  // namespace qx::world
