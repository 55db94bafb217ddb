// The body of one posed part model: the take-overs of the custom textures,
// render groups and physics models, then the recipe of the model (data rows
// of body and mesh passes with their light, texture and clock values, and a
// few drawn in code: player states, bone sprites, capes), else one plain body.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// Bit 0x40000 of flags is the simple mode that passes over the rows marked not simple.
inline constexpr int kPartSimpleMode = 0x40000;

void RenderPartBody(assets::BMD& model, OBJECT& object, int type, float alpha, int flags);

// ---- The recipe rows -------------------------------------------------------

// A float argument of a pass: the object's value as it stands, the alpha
// argument, a constant, or a value on the world clock W (products rounded to
// a float before the sine): k·W, s(k)·a + b, |s(k)|·a + b, (W mod m)·k + b.
struct PartValue {
  enum Kind : uint8_t { kOwn, kArgAlpha, kConst, kTime, kSine, kAbsSine, kTimeMod, kNegTimeMod, kOwnScaled };
  Kind kind = kOwn;
  float k = 0.0f;
  float a = 1.0f;
  float b = 0.0f;
  int m = 0;
};

struct PartStep {
  enum Op : uint8_t {
    kBody,          // B(flags, alpha, bm, l, u, v, hidden, texture)
    kMesh,          // M(mesh, flags, alpha, bm, l, u, v, texture)
    kLight,         // BL = (r, g, b)
    kLightScale,    // BL × (r, g, b)
    kLightValue,    // BL = (l, l, l) of the step's l value
    kSaveLight,     // remember BL (one slot)
    kRestoreLight,
    kBatch,         // batch colour (r, g, b), alpha in a
    kBatchLight,    // batch colour = BL
    kPush,          // BeginRender(1.0)
    kPop,           // EndRender
    kSetBlendMesh,  // object bm := mesh
    kSetBlendLight, // object l := the step's l value
    kSetHidden,     // object H := mesh
    kStream,        // model StreamMesh := mesh
    kStd,           // B(2, A, bm, l, U, V, H, -1)
    kPlain,         // B(F, α, bm, l, U, V, -1, -1)
  };
  Op op = kBody;
  int mesh = 0;
  int flags = 0;          // kFlagsArg: the flags argument
  PartValue alpha{}, l{}, u{}, v{};
  int bm = kOwnInt;       // kOwnInt: the object's BlendMesh
  int hidden = kOwnInt;   // kOwnInt: the object's HiddenMesh
  int texture = -1;
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  static constexpr int kOwnInt = 0x7FFFFFFF;
  static constexpr int kFlagsArg = -0x7FFFFFFF;
};

struct PartKeyRange {
  int first, last;
};

// A recipe drawn in code; true when it drew (the call ends).
using PartRecipeCode = bool (*)(assets::BMD& model, OBJECT& object, int type, float alpha, int flags);

struct PartRecipe {
  enum Key : uint8_t { kModel, kObjectType, kPlayerState, kAnyObjectState };
  enum Condition : uint8_t { kAlways, kNotSimple, kHideSkin, kNotSimpleHideSkin };
  const char* name;
  Key key;
  std::vector<PartKeyRange> keys;
  Condition condition;
  std::vector<PartStep> steps;
  bool thenStd = false;  // the recipe ends with Std
  PartRecipeCode code = nullptr;  // in place of the steps
};

// The data rows, in the order they are tried.
const std::vector<PartRecipe>& PartRecipeRows();

}  // namespace qx::world
