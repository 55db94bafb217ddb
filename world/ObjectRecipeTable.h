// The drawing recipes of object models that come after the map modules'
// hooks, as data: per type range (and SubTypes), a list of light and draw
// steps and whether the glow pass may follow.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qx::world {

// A draw argument of a step: the object's own value, a constant, or one that
// follows the world clock or the object.
struct RecipeValue {
  enum Kind : uint8_t {
    kOwn,          // the object's value
    kConst,        // k
    kTime,         // WorldTime * k
    kNegTimeMod,   // (-WorldTime mod m) * k, in whole milliseconds
    kObjectAlpha,  // the object's Alpha * k
    kOwnScaled,    // the object's value * k
    kTimeSine,     // sin(WorldTime * k) * amplitude + base
    kTimeMod,      // (WorldTime * k) mod m
  };
  Kind kind = kOwn;
  float k = 0.0f;
  int m = 0;
  float amplitude = 0.0f;
  float base = 0.0f;
};

struct RecipeStep {
  enum Op : uint8_t {
    kBody,               // whole body with flags
    kMesh,               // mesh number mesh with flags
    kLight,              // body light = (r, g, b)
    kLightOfObject,      // body light = the object's Light * r
    kLightAlphaObject,   // body light = Alpha * the object's Light
    kSetObjectLight,     // the object's Light = (r, g, b)
    kStream,             // the model's stream mesh = mesh until kStreamEnd
    kStreamEnd,
    kBegin,              // BeginRender with alpha (the object's Alpha)
    kEnd,
    kSaveLight,          // remember the body light
    kRestoreLight,       // put the remembered body light back
    kSetAlphaAndBml,     // the object's Alpha and BlendMeshLight = r
    kSetDrawLate,        // nothing now: the object joins the late pass
    kFadeByFrame,        // the object's Alpha = (10 - frame) * 0.1, the frame held at 9 at most
    kEachMeshFlow,       // for every mesh: M(i, flags), then M(i, 0x44) with texture tex
    kSprite,             // sprite tex at bone mesh (-1: the object) + offset, scale alpha, rotation u
    kParticle,           // paced particle tex/flags at bone mesh (-1: the object) + offset, scale alpha
    kJoint,              // paced joint tex/flags from the object towards itself
    kEffect,             // paced effect tex/flags at bone mesh (-1: the object) + offset
    kGroundSprite,       // texture tex laid additive on the ground under the object, alpha cells wide
    kLightValue,         // body light = (alpha, alpha, alpha)
    kLightOfRed,         // body light = the current red * r on every channel
    kPulseObjectLight,   // the object's Light = (r, g, b) + alpha on every channel
    kShadow,             // the ground shadow in batch alpha r (0.2 in world 7), hidden mesh `hide`;
                         // not in world 10, the sea worlds or the sky-like stage
    kGroundShadow,       // the model origin at ground height, then the shadow in alpha r in every world
    kSetHidden,          // the object's HiddenMesh = mesh
    kSetAlpha,           // the object's Alpha = r
    kKill,               // the object's Live = 0
    kSound,              // sound effect number mesh, played for the object
    kMeshEffect,         // the mesh effect of kind tex over mesh number mesh
    kSetBlendMesh,       // the object's BlendMesh = mesh
    kScaleBml,           // the object's BlendMeshLight *= r
    kBatchColor,         // the batch colour = (r, g, b, alpha)
    kShadowOnGround,     // kShadow with the model origin at ground height
    kSideHair,           // the fringe outline of mesh 1, built and drawn within this draw
  };
  // What a step's gate compares: the object's LifeTimer, its Counter byte or
  // the logic ticks since its StartTick.
  enum GateOn : uint8_t { kNoGate, kGateLifeTimer, kGateCounter, kGateTicksSinceStart };
  // Where the light of a sprite or particle comes from.
  enum LightFrom : uint8_t {
    kLightRgb,
    kLightBody,
    kLightObject,
    kLightGrey,   // bml on every channel
    kLightPulse,  // (r, g, b) + bml * pulse
  };
  Op op = kBody;
  int mesh = 0;
  int flags = 0;
  float r = 0.0f, g = 0.0f, b = 0.0f;
  RecipeValue alpha{}, bml{}, u{}, v{};
  int bm = kOwnInt;
  int hide = kOwnInt;
  int tex = -1;
  // Sprites and particles: the light, the offset from the bone or the object,
  // `hits` chances in `chance` (0: always; kSameRoll: the previous step's
  // roll), a random spread around the point.
  LightFrom lightFrom = kLightRgb;
  float offset[3] = {0.0f, 0.0f, 0.0f};
  int chance = 0;
  int hits = 1;
  int spread = 0;
  float pulse[3] = {0.0f, 0.0f, 0.0f};
  static constexpr int kSameRoll = -1;
  // Any step: only in this CurrentAction (-1: any) and while the animation
  // frame is above frameAbove and at most frameUpTo.
  int onAction = -1;
  float frameAbove = -1.0f;
  float frameUpTo = 1e9f;
  // Any step: only while the gated value is above gateAbove and at most gateUpTo.
  GateOn gateOn = kNoGate;
  double gateAbove = -1e300;
  double gateUpTo = 1e300;

  static constexpr int kOwnInt = 0x7FFFFFFF;
  // tex: the object's HiddenMesh handed as the texture argument.
  static constexpr int kTexHidden = -3;
  // flags: or the object's RenderType bits in.
  static constexpr int kWithRenderType = 1 << 30;
};

struct ObjectRecipe {
  int first, last;            // model numbers, inclusive
  std::vector<int> subTypes;  // empty: any SubType
  bool glow;                  // the glow pass may follow
  std::vector<RecipeStep> steps;
  int worldFirst = -1, worldLast = -1;  // -1: every world
  int extraMode = kAnyExtraMode;         // the renderer's extra mode, or one of the two below
  int action = -1;                       // the object's CurrentAction; -1: any
  int worldKind = kAnyWorldKind;         // an event-map test the world must pass

  enum WorldKind : uint8_t { kAnyWorldKind, kVurirArozuzWorlds, kReravor3World };

  static constexpr int kAnyExtraMode = -0x7FFFFFFF;
  static constexpr int kNonZeroExtraMode = -0x7FFFFFFE;
};

// In match order: the first row whose range and SubTypes match is used.
const std::vector<ObjectRecipe>& ObjectRecipesAfterHooks();
const ObjectRecipe* FindObjectRecipeAfterHooks(int type, int subType, int extraMode = 0, int action = 0);

// The event-map tests of the current world that rows may ask.
struct RecipeWorldKinds {
  bool vurirArozuz = false;
  bool reravor3 = false;
};

// The recipes before the map hooks that are plain light and draw steps, some
// for one world, a range of worlds or an event map; a match ends the drawing.
const std::vector<ObjectRecipe>& ObjectRecipesBeforeHooks();
const ObjectRecipe* FindObjectRecipeBeforeHooks(int type, int subType, int world, RecipeWorldKinds kinds = {});

}  // namespace qx::world
