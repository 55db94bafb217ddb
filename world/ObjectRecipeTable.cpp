/*
 * Describes how map object types are drawn as two ordered tables of rows, and finds the row that
 * fits a given object. A row pairs its conditions (type range, sub types, world, extra mode,
 * action) with a list of steps, which are written with short builder functions and chained
 * changes. Nothing is drawn here; the steps are plain data. A search runs from top to bottom and
 * the first fitting row wins, so narrow rows have to stand above the general row of the same type.
 * Each table is built on first use and then kept, which keeps the returned row pointers valid.
 */
#include "world/ObjectRecipeTable.h"

#include "assets/BitmapIdsLoading.h"

namespace qx::world {

// A named namespace: the one-letter step builders must not meet other files'
// helpers when sources are compiled together.
namespace object_recipe_table {

using V = RecipeValue;

// The value builders tag a number with the way it is to be worked out, so a table that is built
// once can still hold values that change with time or with the object.
constexpr V C(float k) { return {V::kConst, k, 0}; }
constexpr V T(float k) { return {V::kTime, k, 0}; }
// Takes the modulus first and the factor second, the reverse of TimeMod. The product of the two is
// the span of one period: NegMod(2000, 0.0005f) covers 1 whole unit, NegMod(2000, 0.0001f) only
// 0.2.
constexpr V NegMod(int m, float k) { return {V::kNegTimeMod, k, m}; }
constexpr V ObjAlpha(float k = 1.0f) { return {V::kObjectAlpha, k, 0}; }
constexpr V OwnTimes(float k) { return {V::kOwnScaled, k, 0}; }
// Stands for sin(time * rate) * amplitude + base, so base is the middle and amplitude the swing to
// each side: Sine(0.003f, 0.4f, 1.2f) moves between 0.8 and 1.6. The 0 fills the modulus slot,
// which a sine has no use for.
constexpr V Sine(float rate, float amplitude, float base) { return {V::kTimeSine, rate, 0, amplitude, base}; }
constexpr V TimeMod(float k, int m) { return {V::kTimeMod, k, m}; }

// A step with chained replacements of its arguments, so rows read like the
// recipes they stand for: B(0x42).Bm(0).Hide(-1).
struct S : RecipeStep {
  // Each chained call changes a copy and returns it as S, so calls can follow one another and the
  // original step stays as it was. S must not gain data members of its own: the rows store
  // RecipeStep, and converting to it would cut them off.
  S Alpha(V x) const { S s = *this; s.alpha = x; return s; }
  S Bml(V x) const { S s = *this; s.bml = x; return s; }
  S Bml(float x) const { return Bml(C(x)); }
  S U(V x) const { S s = *this; s.u = x; return s; }
  S Vv(V x) const { S s = *this; s.v = x; return s; }
  S Bm(int x) const { S s = *this; s.bm = x; return s; }
  S Hide(int x) const { S s = *this; s.hide = x; return s; }
  S Tex(int x) const { S s = *this; s.tex = x; return s; }
  // Sprites and particles.
  S Spin(V x) const { return U(x); }
  S At(float x, float y, float z) const { S s = *this; s.offset[0] = x; s.offset[1] = y; s.offset[2] = z; return s; }
  // The first argument may also be the marker kSameRoll in place of a number. Type 1288 uses it on
  // its second particle, directly after the particle that has Chance(5), so those two steps must
  // stay next to each other in that order.
  S Chance(int n, int k = 1) const { S s = *this; s.chance = n; s.hits = k; return s; }
  S Spread(int n) const { S s = *this; s.spread = n; return s; }
  // A step has one light source field, so of LightBody, LightObject, LightGrey and LightPulse the
  // last one called decides.
  S LightBody() const { S s = *this; s.lightFrom = RecipeStep::kLightBody; return s; }
  S LightObject() const { S s = *this; s.lightFrom = RecipeStep::kLightObject; return s; }
  // A grey light of the given value on every channel.
  S LightGrey(V x) const { S s = *this; s.lightFrom = RecipeStep::kLightGrey; s.bml = x; return s; }
  // A light of (r, g, b) + x * (pr, pg, pb).
  S LightPulse(V x, float pr, float pg, float pb) const {
    // The pulse value is kept in bml, as in LightGrey, so a later Bml call on the same step would
    // replace it. With a value of 0.2, a colour of (0.9, 0.2, 0.1) and factors of (1, 0.5, 0.5)
    // the light becomes (1.1, 0.3, 0.2).
    S s = *this; s.lightFrom = RecipeStep::kLightPulse; s.bml = x;
    s.pulse[0] = pr; s.pulse[1] = pg; s.pulse[2] = pb;
    return s;
  }
  S OnAction(int action) const { S s = *this; s.onAction = action; return s; }
  S Frames(float above, float upTo) const { S s = *this; s.frameAbove = above; s.frameUpTo = upTo; return s; }
  // Gates: the step runs while the object's value is above `above` and at most `upTo`.
  S Gate(RecipeStep::GateOn on, double above, double upTo) const {
    // There is room for one gate per step; a second gate call replaces the first instead of adding
    // to it.
    S s = *this; s.gateOn = on; s.gateAbove = above; s.gateUpTo = upTo;
    return s;
  }
  // The huge negative lower bound leaves the range open below, since the timer only has to be at
  // or under the upper one.
  S LifeTimerUpTo(double upTo) const { return Gate(RecipeStep::kGateLifeTimer, -1e300, upTo); }
  // The lower bound is left out and the upper one included, so ranges that share a bound neither
  // overlap nor leave a gap. In type 345, (-1, 19] takes counters 0 to 19, (19, 39] takes 20 to 39
  // and the last range starts at 40.
  S CounterIn(double above, double upTo) const { return Gate(RecipeStep::kGateCounter, above, upTo); }
  // The same bounds apply here: for type 837, tick 24 still belongs to the range (-1, 24], and the
  // glow begins above it.
  S TicksSinceStart(double above, double upTo) const { return Gate(RecipeStep::kGateTicksSinceStart, above, upTo); }
};
// Serves as the upper bound of a gate that never closes again; it lies far beyond any integer
// counter.
constexpr double kNoEnd = 1e300;

// From here on each builder starts with a default step, sets its op and fills just the fields that
// op needs. The fields are shared between ops, so the meaning of r, alpha, mesh, tex or flags
// depends on the op, and a chained call has to be read with that in mind.
S B(int flags) { S s; s.op = RecipeStep::kBody; s.flags = flags; return s; }
S M(int mesh, int flags) { S s; s.op = RecipeStep::kMesh; s.mesh = mesh; s.flags = flags; return s; }
S L(float r, float g, float b) { S s; s.op = RecipeStep::kLight; s.r = r; s.g = g; s.b = b; return s; }
// The factor travels in r: LightOfObject(5) stores 5 there and leaves g and b at their defaults.
S LightOfObject(float k = 1.0f) { S s; s.op = RecipeStep::kLightOfObject; s.r = k; return s; }
S LightAlphaObject() { S s; s.op = RecipeStep::kLightAlphaObject; return s; }
S SetObjectLight(float r, float g, float b) { S s; s.op = RecipeStep::kSetObjectLight; s.r = r; s.g = g; s.b = b; return s; }
// Every row that opens a stream closes it with StreamEnd before its list ends. Keep the two paired
// when steps are added or moved; the same goes for Begin and End.
S Stream(int mesh) { S s; s.op = RecipeStep::kStream; s.mesh = mesh; return s; }
S StreamEnd() { S s; s.op = RecipeStep::kStreamEnd; return s; }
S Begin() { S s; s.op = RecipeStep::kBegin; return s; }
S End() { S s; s.op = RecipeStep::kEnd; return s; }
// Used together with RestoreLight around steps that set a colour of their own, so that what
// follows the pair does not inherit that colour.
S SaveLight() { S s; s.op = RecipeStep::kSaveLight; return s; }
S RestoreLight() { S s; s.op = RecipeStep::kRestoreLight; return s; }
S SetAlphaAndBml(float x) { S s; s.op = RecipeStep::kSetAlphaAndBml; s.r = x; return s; }
S SetDrawLate() { S s; s.op = RecipeStep::kSetDrawLate; return s; }
S FadeByFrame() { S s; s.op = RecipeStep::kFadeByFrame; return s; }
S EachMeshFlow(int flags, int tex) { S s; s.op = RecipeStep::kEachMeshFlow; s.flags = flags; s.tex = tex; return s; }

// The bone is stored in mesh and the scale in alpha, so calling Alpha on a sprite, or on anything
// built from one, changes its size. The zero in u is the spin until Spin replaces it.
S Sprite(int tex, int bone, V scale, float r = 1, float g = 1, float b = 1) {
  S s; s.op = RecipeStep::kSprite; s.tex = tex; s.mesh = bone; s.alpha = scale; s.u = C(0);
  s.r = r; s.g = g; s.b = b;
  return s;
}
S Sprite(int tex, int bone, float scale, float r = 1, float g = 1, float b = 1) {
  return Sprite(tex, bone, C(scale), r, g, b);
}
// Borrows the sprite's layout and then swaps the op. The type ends up in tex and the sub type in
// flags, a field that body and mesh steps use for their draw flags.
S Particle(int type, int sub, int bone, float scale, float r = 1, float g = 1, float b = 1) {
  S s = Sprite(type, bone, C(scale), r, g, b);
  s.op = RecipeStep::kParticle;
  s.flags = sub;
  return s;
}
// Goes through Particle to get the same field layout; the scale is fixed at 1 unless Alpha is
// chained afterwards.
S Effect(int type, int sub, int bone, float r = 1, float g = 1, float b = 1) {
  S s = Particle(type, sub, bone, 1.0f, r, g, b);
  s.op = RecipeStep::kEffect;
  return s;
}
// Passes -1 as the bone, the value the tables use for a sprite that is not attached to one.
S GroundSprite(int tex, V size, float r = 1, float g = 1, float b = 1) {
  S s = Sprite(tex, -1, size, r, g, b);
  s.op = RecipeStep::kGroundSprite;
  return s;
}
S Joint(int type, int sub) { S s; s.op = RecipeStep::kJoint; s.tex = type; s.flags = sub; return s; }
// The shadow's opacity is kept in r, not in alpha, so Alpha has no influence on it. Without a
// second argument the hidden mesh is the marker kOwnInt instead of a mesh number.
S Shadow(float alpha, int hidden = RecipeStep::kOwnInt) {
  S s; s.op = RecipeStep::kShadow; s.r = alpha; s.hide = hidden;
  return s;
}
// Has no default for the hidden mesh, so each use must name it.
S GroundShadow(float alpha, int hidden) {
  S s = Shadow(alpha, hidden);
  s.op = RecipeStep::kGroundShadow;
  return s;
}
S SetHidden(int mesh) { S s; s.op = RecipeStep::kSetHidden; s.mesh = mesh; return s; }
S SetAlpha(float x) { S s; s.op = RecipeStep::kSetAlpha; s.r = x; return s; }
S Kill() { S s; s.op = RecipeStep::kKill; return s; }
// The sound id is stored in mesh, so it must not be taken for a mesh number when steps are
// inspected.
S Sound(int id) { S s; s.op = RecipeStep::kSound; s.mesh = id; return s; }
S MeshEffect(int mesh, int kind) { S s; s.op = RecipeStep::kMeshEffect; s.mesh = mesh; s.tex = kind; return s; }
S SetBlendMesh(int mesh) { S s; s.op = RecipeStep::kSetBlendMesh; s.mesh = mesh; return s; }
S ScaleBml(float k) { S s; s.op = RecipeStep::kScaleBml; s.r = k; return s; }
// The colour goes into r, g and b, but the fourth channel goes into alpha as a constant value.
S BatchColor(float r, float g, float b, float a) {
  S s; s.op = RecipeStep::kBatchColor; s.r = r; s.g = g; s.b = b; s.alpha = C(a);
  return s;
}
S ShadowOnGround(float alpha) {
  S s = Shadow(alpha);
  s.op = RecipeStep::kShadowOnGround;
  return s;
}
S SideHair() { S s; s.op = RecipeStep::kSideHair; return s; }
// The value is kept in alpha because it may vary with time, which the plain floats r, g and b
// cannot express.
S LightValue(V x) { S s; s.op = RecipeStep::kLightValue; s.alpha = x; return s; }
S LightOfRed(float k) { S s; s.op = RecipeStep::kLightOfRed; s.r = k; return s; }
// The pulse is kept in alpha here, whereas LightPulse keeps its own in bml.
S PulseObjectLight(float r, float g, float b, V q) {
  S s; s.op = RecipeStep::kPulseObjectLight; s.r = r; s.g = g; s.b = b; s.alpha = q;
  return s;
}

// A marker for Tex, not a texture number; the short name keeps the rows readable.
constexpr int H = RecipeStep::kTexHidden;
constexpr int kSameRoll = RecipeStep::kSameRoll;
constexpr int kBreakSound = 135;

// A fountain of coloured light: sprites at two bones, sparks, and the body
// drawn plain and once more in half its red.
ObjectRecipe LightFountain(int type, float r, float g, float b) {
  // Both bone sprites share this value, so they turn in step.
  const V spin = TimeMod(0.1f, 360);
  return {type, type, {}, true,
          {Sprite(assets::BITMAP_LIGHTMARKS, 17, 0.7f, r, g, b).Spin(spin), Sprite(assets::BITMAP_LIGHTMARKS, 20, 1.3f, r, g, b).Spin(spin),
           // w + 2 and w + 0.5 cells, w = (sin(WorldTime * 0.004) + 1.2) * 0.5 + 0.1
           GroundSprite(assets::BITMAP_LIGHTMARKS, Sine(0.004f, 0.5f, 2.7f), r, g, b),
           GroundSprite(assets::BITMAP_LIGHTMARKS, Sine(0.004f, 0.5f, 1.2f), r, g, b),
           Particle(32005, 0, -1, 1.0f, r, g, b).Chance(50, 6), B(0x2).Alpha(C(0.9f)).Hide(-1),
           LightOfRed(0.5f), B(0x42).Alpha(C(0.9f)).Hide(-1)}};
}

// Type 1283: a gate that fades over its breaking action while smoke, sparks,
// flames and glows rise around it.
ObjectRecipe BurningGate() {
  // The four mesh draws carry no action, so this single row serves the gate both standing and
  // breaking. Just the fade and the steps added below are tied to action 6. Type 1282 solves the
  // same task with two rows, one of them for action 6.
  std::vector<RecipeStep> steps = {M(0, 0x2).Tex(32429), M(1, 0x2).Tex(32428), M(0, 0x44),
                                   M(1, 0x20040).Alpha(C(0.5f)).Bm(1).Bml(0.3f), FadeByFrame().OnAction(6)};
  // Adds one step per particle type, all at the same height and with the same spread, limited to
  // the frames above 1 and up to 9 of the breaking action.
  for (int particle : {32101, 32376, 32113})
    steps.push_back(Particle(particle, 0, -1, 1.0f).At(0, 0, 80).Spread(80).OnAction(6).Frames(1.0f, 9.0f));
  // The glows use the same place and frame window as the particles, so that both start and stop
  // together. Change the two loops together.
  for (int sprite : {32257, 32118, 32131})
    steps.push_back(Sprite(sprite, -1, 2.0f).At(0, 0, 80).Spread(80).OnAction(6).Frames(1.0f, 9.0f));
  return {1283, 1283, {}, true, steps};
}

// Type 1278: three glows at its bones, eleven pulsing ones up its height and
// two marks on the ground.
ObjectRecipe RuneObelisk() {
  // The three glows shrink from bone 1 to bone 3, with scales of 8, 5 and 2.
  std::vector<RecipeStep> steps = {Sprite(assets::BITMAP_LIGHT, 1, 8.0f), Sprite(assets::BITMAP_LIGHT, 2, 5.0f),
                                   Sprite(assets::BITMAP_LIGHT, 3, 2.0f)};
  // Places the glows 25 units apart, at heights 0, 25 and so on up to 250 for the eleventh. They
  // share one sine, so they swell together between sizes 0.8 and 1.6.
  for (int i = 0; i < 11; ++i)
    steps.push_back(Sprite(assets::BITMAP_LIGHT, -1, Sine(0.003f, 0.4f, 1.2f), 0.6f, 0.7f, 1.0f).At(0, 0, 25.0f * i));
  steps.insert(steps.end(), {GroundSprite(assets::BITMAP_LIGHTMARKS, C(2.0f)), GroundSprite(assets::BITMAP_LIGHTMARKS, C(2.0f)), B(0x2)});
  return {1278, 1278, {}, true, steps};
}

// Builds the table that is searched by type, sub type, extra mode and action. None of its rows may
// depend on the world, because FindObjectRecipeAfterHooks does not know it and passes -1.
std::vector<ObjectRecipe> BuildTable() {
  // Shared by types 1274 and 1277, so a change here alters both. Type 1276 draws the same four
  // meshes in a row of its own, without the glows and the particle.
  const std::vector<RecipeStep> flaringStone = {
      Sprite(assets::BITMAP_LIGHT, 1, 6.0f), Sprite(assets::BITMAP_LIGHT, 2, 4.0f), Sprite(assets::BITMAP_LIGHT, 3, 2.0f),
      Particle(32113, 7, 1, 1.0f), M(0, 0x2).Tex(H), M(2, 0x2).Tex(H), M(3, 0x2).Tex(H),
      M(1, 0x2).Bm(1).Bml(0.5f).Tex(H)};
  // Shared by types 1280 and 1291.
  const std::vector<RecipeStep> sparkingStone = {Particle(32386, 1, 1, 0.6f), Particle(32260, 6, 1, 0.6f),
                                                 Sprite(assets::BITMAP_LIGHT, 1, 2.0f), B(0x2)};
  // Order decides between rows of one type. For type 829, extra mode 0 takes the first row, 301
  // the second and any other mode the third; with the third row on top the other two would never
  // be reached. Type 754 takes its first row for sub type 1 and otherwise a row without steps,
  // which still counts as found. Type 484 has no general row, so a sub type other than 2 finds
  // nothing.
  return {
      {318, 318, {}, false, {Stream(0), L(1.0f, 0.4f, 0.4f), B(0x42).U(NegMod(2000, 0.0005f)), StreamEnd()}},
      {327, 327, {}, false, {B(0x2), L(1.0f, 0.4f, 0.2f), B(0x840)}},
      {333, 333, {}, false, {B(0x42)}},
      {668, 668, {}, true, {B(0x42)}},
      {737, 737, {}, true, {B(0x42)}},
      {741, 742, {}, true, {B(0x42)}},
      {750, 750, {}, true, {B(0x42)}},
      {342, 342, {}, false, {L(1.0f, 0.7f, 0.3f), M(0, 0x42).U(C(0)).Vv(C(0))}},
      {356, 356, {2, 3}, false, {L(0.5f, 0.5f, 1.0f), B(0x2).Tex(32277)}},
      {357, 357, {3, 4}, false, {L(0.1f, 0.1f, 10.0f), B(0x2 | RecipeStep::kWithRenderType)}},
      {414, 414, {}, false, {B(0x4042).Bml(1.0f)}},
      {416, 416, {}, false,
       {L(0.7f, 0.7f, 0.9f), M(0, 0x2).Bm(0).Bml(1.0f), L(0.3f, 0.4f, 0.9f), M(1, 0x2).Bm(1).Bml(1.0f)}},
      {417, 417, {2, 3}, false, {B(0x82)}},
      {417, 417, {}, false, {M(0, 0x2).Bm(0).Bml(ObjAlpha()).Tex(H)}},
      {418, 418, {2, 3}, true, {B(0x82)}},
      {418, 418, {}, true, {M(0, 0x2).Bm(0).Bml(ObjAlpha()).Tex(H)}},
      {434, 434, {1}, false, {B(0x1040).Hide(1), B(0x2)}},
      {434, 434, {}, true, {B(0x2)}},
      {435, 436, {2}, false, {L(0.1f, 0.3f, 0.6f), B(0x44).Tex(assets::BITMAP_CHROME)}},
      {435, 436, {3}, false, {L(0.1f, 0.6f, 0.3f), B(0x44).Tex(assets::BITMAP_CHROME)}},
      {435, 436, {}, false,
       {B(0x2), L(1, 1, 1), B(0x44).Tex(assets::BITMAP_CHROME), L(0.3f, 0.3f, 1.0f), B(0x48).Tex(assets::BITMAP_CHROME)}},
      {445, 445, {3, 4, 5}, false, {B(0x2).Hide(-1).Tex(32286)}},
      {445, 445, {}, false, {B(0x2)}},
      {467, 467, {}, false, {L(1, 1, 1), B(0x2), L(1.0f, 0.5f, 0.0f), B(0x44)}},
      {468, 468, {2, 3, 4}, false, {L(1, 1, 1), B(0x2)}},
      {468, 468, {}, false, {L(1, 1, 1), B(0x2), L(1.0f, 0.2f, 0.1f), B(0x44).Bml(1.0f)}},
      {470, 471, {1}, false, {L(1, 1, 1), B(0x2), L(1.0f, 0.2f, 0.1f), B(0x44).Bml(1.0f)}},
      {470, 471, {2, 3}, false, {L(0.5f, 1.0f, 0.3f), B(0x2)}},
      {470, 471, {}, false, {B(0x2)}},
      {481, 481, {0}, false, {L(0.3f, 0.6f, 1.0f), B(0x2), B(0x44)}},
      {481, 481, {}, true, {B(0x2)}},
      {482, 482, {}, false, {L(1.0f, 0.6f, 0.3f), B(0x2), B(0x44).Hide(1)}},
      {484, 484, {2}, true, {B(0x2).Tex(32484)}},
      {489, 489, {}, false, {L(0.4f, 0.6f, 1.0f), B(0x44), B(0x44)}},
      {510, 510, {}, false, {LightOfObject(), B(0x42)}},
      {514, 519, {}, false, {LightOfObject(), B(0x42)}},
      {9558, 9560, {}, false, {LightOfObject(), B(0x42)}},
      {520, 520, {}, false, {LightOfObject(), B(0x42), B(0x42), B(0x42)}},
      {534, 534, {}, false, {B(0x42).Bml(1.0f)}},
      {554, 560, {}, false, {B(0x42).Hide(-1)}},
      {561, 561, {}, false, {B(0x2).Hide(-1), B(0x20040).Bml(ObjAlpha()).Hide(-1)}},
      {563, 563, {}, false, {M(0, 0x42).Bm(0).Bml(ObjAlpha()), M(1, 0x42).Bm(1).Bml(ObjAlpha())}},
      {564, 566, {}, false, {M(0, 0x2), M(2, 0x2), L(1, 0, 0), M(1, 0x42).Bm(1).Bml(ObjAlpha())}},
      {567, 569, {}, false,
       {M(0, 0x42).Bm(0).Bml(ObjAlpha()), M(1, 0x42).Bm(1).Bml(ObjAlpha()).U(T(0.001f))}},
      {608, 611, {}, false, {LightOfObject(), B(0x42).Bm(0)}},
      {613, 613, {}, false, {SetObjectLight(1, 1, 1), LightOfObject(), B(0x82)}},
      // Dying looks dim their blend mesh over the last ticks of their LifeTimer.
      {620, 620, {}, true, {SetBlendMesh(0), L(0.7f, 0.4f, 0.9f), ScaleBml(0.86f).LifeTimerUpTo(20), B(0x2)}},
      {622, 622, {}, true, {SetBlendMesh(0), LightOfObject(), ScaleBml(0.8f).LifeTimerUpTo(10), B(0x2)}},
      {627, 627, {}, false, {M(0, 0x42).Bm(0).Bml(ObjAlpha()).Tex(H)}},
      {667, 667, {}, true, {B(0x2), M(0, 0x44)}},
      {672, 672, {}, true, {B(0x42).Bm(0).Vv(T(0.0006f)).Hide(-1)}},
      {743, 743, {1}, true, {LightOfObject(5), M(0, 0x42).Bm(0).Tex(32478)}},
      {743, 743, {2}, true, {LightOfObject(15), M(0, 0x42).Bm(0), M(0, 0x42).Bm(0)}},
      {743, 743, {3}, true, {LightOfObject(), M(0, 0x42).Bm(0).Tex(32478), M(0, 0x42).Bm(0).Tex(32478)}},
      {743, 743, {}, true, {LightOfObject(), M(0, 0x42).Bm(0), M(0, 0x42).Bm(0)}},
      {744, 744, {}, true, {LightOfObject(), B(0x42), B(0x42)}},
      {745, 745, {}, true, {LightOfObject(), B(0x42).Tex(32475)}},
      {746, 747, {}, true, {LightOfObject(6), B(0x42)}},
      {748, 748, {}, true, {SetObjectLight(0.4f, 0.4f, 0.6f), LightOfObject(0.3f), B(0x42).Bml(OwnTimes(0.5f))}},
      {749, 749, {1}, true, {LightOfObject(6), M(0, 0x42).Bm(0).Tex(32477)}},
      {749, 749, {}, true, {LightOfObject(6), M(0, 0x42).Bm(0)}},
      {751, 751, {}, true,
       {SetObjectLight(1.0f, 0.8f, 0.2f), LightAlphaObject(), M(0, 0x42).Bm(0).Vv(NegMod(2000, 0.0001f)),
        M(2, 0x42).Bm(2).Vv(NegMod(2000, 0.0001f)), SetObjectLight(1.0f, 0.2f, 0.1f), LightAlphaObject(),
        M(1, 0x42).Bm(1).Vv(NegMod(2000, 0.0001f))}},
      {754, 754, {1}, true, {LightOfObject(), B(0x2), M(0, 0x42).Bm(0).Tex(32479)}},
      {754, 754, {}, true, {}},
      {814, 814, {}, true, {B(0x2)}},
      // The alternative looks of the extra modes.
      {822, 822, {}, false, {B(0x2)}, -1, -1, 0},
      {822, 822, {}, false,
       {Begin(), L(1, 1, 1), M(0, 0x2), M(0, 0x44).Tex(assets::BITMAP_CHROME), M(1, 0x2), M(1, 0x44).Tex(assets::BITMAP_CHROME),
        M(2, 0x2), M(2, 0x44).Tex(assets::BITMAP_CHROME), End(), SideHair()}},
      {823, 823, {}, false, {B(0x2)}, -1, -1, 0},
      {823, 823, {}, false, {L(1, 1, 1), M(0, 0x2).Tex(32233), M(2, 0x2).Tex(32235)}},
      {824, 824, {}, false, {B(0x2)}, -1, -1, 0},
      {824, 824, {}, false, {L(1, 1, 1), M(0, 0x2).Tex(32234), M(1, 0x2).Tex(32233)}},
      {825, 825, {}, false, {B(0x2)}, -1, -1, 0},
      {825, 825, {}, false, {L(1, 1, 1), B(0x2).Hide(1).Tex(32232)}},
      {826, 826, {}, false, {Begin(), M(0, 0x2), End()}},
      {829, 829, {}, false,
       {Stream(0), L(0.4f, 0.3f, 0.5f), B(0x2).Tex(32225), StreamEnd(), L(0.5f, 0.5f, 0.5f), B(0x2)}, -1, -1, 0},
      {829, 829, {}, false,
       {Begin(), L(1, 1, 1), M(0, 0x2), M(0, 0x44).Tex(assets::BITMAP_CHROME), M(1, 0x2), M(1, 0x44).Tex(assets::BITMAP_CHROME),
        End()},
       -1, -1, 301},
      {829, 829, {}, false, {L(0.1f, 1.0f, 0.8f), B(0x2)}},
      {828, 828, {}, false, {B(0x2).Hide(1), M(1, 0x402).Alpha(C(0.5f)).Tex(H), M(1, 0x402).Tex(H)}},
      {830, 830, {}, false, {L(0.9f, 0.8f, 1.0f), B(0x4).Tex(32043), L(1, 1, 1), B(0x2)}},
      {833, 833, {}, false,
       {Stream(0), L(1, 1, 1), B(0x42).Tex(assets::BITMAP_CHROME), StreamEnd(), L(0.6f, 0.6f, 0.6f), B(0x2)}},
      // The coffin and the gate break in action 6.
      {837, 837, {}, false, {Kill(), Sound(kBreakSound), MeshEffect(0, 435)}, -1, -1, ObjectRecipe::kAnyExtraMode, 6},
      {838, 838, {}, false, {Kill(), Sound(kBreakSound), MeshEffect(0, 437)}, -1, -1, ObjectRecipe::kAnyExtraMode, 6},
      // Standing, the coffin glows once 24 logic ticks have passed since its
      // start; before that it keeps throwing its pieces.
      {837, 837, {}, false,
       {B(0x2).TicksSinceStart(24, kNoEnd), L(1, 1, 1).TicksSinceStart(24, kNoEnd),
        B(0x44).Tex(assets::BITMAP_CHROME).TicksSinceStart(24, kNoEnd), L(0.3f, 0.3f, 1.0f).TicksSinceStart(24, kNoEnd),
        B(0x48).Tex(assets::BITMAP_CHROME).TicksSinceStart(24, kNoEnd), Sound(kBreakSound).TicksSinceStart(-1, 24),
        MeshEffect(0, 435).TicksSinceStart(-1, 24)}},
      {839, 839, {}, false, {B(0x2), M(2, 0x2).Bm(2).Bml(1.0f)}},
      {931, 931, {}, true, {L(1.0f, 0.6f, 0.9f), B(0x2).Bm(-2), M(2, 0x42)}, -1, -1, ObjectRecipe::kAnyExtraMode, 6},
      {931, 931, {}, true, {SaveLight(), B(0x2), L(1.0f, 0.6f, 0.5f), M(2, 0x42), RestoreLight()}},
      {932, 932, {}, true, {M(0, 0x2), M(1, 0x2)}},
      {1282, 1282, {}, true, {M(0, 0x2), M(1, 0x2), FadeByFrame()}, -1, -1, ObjectRecipe::kAnyExtraMode, 6},
      {1282, 1282, {}, true, {M(0, 0x2), M(1, 0x2)}},
      {1218, 1219, {}, true, {B(0x2)}},
      {1251, 1251, {}, false, {Begin(), L(0.5f, 0.5f, 0.8f), EachMeshFlow(0x2, assets::BITMAP_CHROME), End()}},
      {1262, 1262, {}, false,
       {M(0, 0x2).Bml(2.0f), M(0, 0x20002).Alpha(C(0.25f)).Bml(1.0f), B(0x2).Alpha(C(0.8f)).Bml(2.0f).Hide(0)}},
      {1264, 1264, {}, false,
       {B(0x2), M(1, 0x42).Alpha(Sine(0.001f, 0.2f, 0.2f)).Bm(1).Bml(Sine(0.001f, 0.2f, 0.2f))}},
      {1293, 1293, {}, true, {B(0x2), M(0, 0x42).Bm(0).Bml(Sine(0.001f, 0.45f, 0.55f)).Tex(32492)}},
      {1276, 1276, {}, true,
       {M(0, 0x2).Tex(H), M(2, 0x2).Tex(H), M(3, 0x2).Tex(H), M(1, 0x2).Bm(1).Bml(0.5f).Tex(H)}},
      {1281, 1281, {}, true,
       {M(0, 0x2), M(1, 0x2), M(2, 0x2), M(3, 0x2), M(4, 0x2), L(1, 1, 1), M(5, 0x2), M(5, 0x42).Bm(5).Bml(0.1f)}},
      {1287, 1287, {}, true,
       {M(0, 0x2), M(1, 0x2), M(2, 0x2), M(3, 0x2), M(4, 0x42), M(5, 0x2), M(6, 0x2), M(7, 0x2), M(8, 0x2),
        M(9, 0x2), M(10, 0x2), M(11, 0x2), M(12, 0x2), M(13, 0x2), M(14, 0x42)}},
      {317, 317, {}, false,
       {B(0x2), B(0x44).U(T(-0.0002f)).Tex(assets::BITMAP_CHROME), PulseObjectLight(0.8f, 0.8f, 0.3f, Sine(0.004f, 0.05f, 0.05f)),
        Sprite(assets::BITMAP_LIGHT, 0, 0.4f).Spin(C(0.5f)).LightObject().At(0, 0, 20),
        Particle(32113, 5, 0, 0.5f).LightObject().At(0, 0, 20).Chance(15),
        Sprite(assets::BITMAP_LIGHT, 0, 0.4f).Spin(C(0.5f)).LightObject().At(0, 0, -20),
        Particle(32113, 5, 0, 0.5f).LightObject().At(0, 0, -20).Chance(15)}},
      {452, 452, {}, false,
       {L(1.0f, 0.6f, 0.3f), B(0x2), Sprite(assets::BITMAP_LIGHT, -1, 1.0f).LightBody().At(0, 0, 60),
        Sprite(assets::BITMAP_SHINY + 1, -1, 0.5f).LightBody().At(0, 0, 60), Sprite(assets::BITMAP_LIGHT, -1, 1.0f).LightBody().At(0, 0, 120),
        Sprite(assets::BITMAP_SHINY + 1, -1, 0.5f).LightBody().At(0, 0, 120)}},
      {513, 513, {}, false,
       {Joint(32132, 16), Joint(32132, 16), Joint(32132, 16), Joint(32132, 16), Joint(32132, 16), Joint(32132, 16),
        Joint(32132, 16), Joint(32132, 16)}},
      {562, 562, {}, false,
       {M(0, 0x2), M(2, 0x2), L(1, 0, 0), M(1, 0x2).Bm(1).Bml(ObjAlpha()), Sprite(assets::BITMAP_LIGHT, 0, 1.0f).LightBody(),
        Sprite(assets::BITMAP_LIGHT, 1, 1.0f).LightBody(), Sprite(assets::BITMAP_LIGHT, 2, 1.0f).LightBody(),
        Sprite(assets::BITMAP_LIGHT, 3, 1.0f).LightBody(), Sprite(assets::BITMAP_LIGHT, 4, 1.0f).LightBody(),
        Sprite(assets::BITMAP_LIGHT, 5, 1.0f).LightBody(), Sprite(assets::BITMAP_LIGHT, 6, 1.0f).LightBody(),
        Sprite(assets::BITMAP_LIGHT, 7, 1.0f).LightBody(), Sprite(assets::BITMAP_LIGHT, 8, 1.0f).LightBody()}},
      {1223, 1223, {}, false,
       {Begin(), L(1, 1, 1), M(4, 0x2), M(3, 0x2), M(2, 0x2), M(1, 0x2), M(0, 0x2),
        Sprite(assets::BITMAP_LIGHT, 3, Sine(0.002f, 0.3f, 4.1f), 0.4f, 0.2f, 0.4f).Spin(C(50)),
        Sprite(assets::BITMAP_LIGHT, 21, Sine(0.002f, 0.3f, 4.1f), 0.4f, 0.2f, 0.4f).Spin(C(50)),
        Particle(32101, 11, -1, 0.4f).At(40, 30, -90), Particle(32101, 11, -1, 0.4f).At(-40, -30, -90), End()}},
      LightFountain(1266, 0.5f, 0.5f, 0.0f),
      LightFountain(1267, 0.3f, 0.8f, 0.4f),
      LightFountain(1268, 0.8f, 0.1f, 0.1f),
      LightFountain(1269, 0.3f, 0.3f, 0.8f),
      LightFountain(1270, 0.9f, 0.9f, 0.9f),
      LightFountain(1271, 0.9f, 0.9f, 0.9f),
      LightFountain(1272, 0.8f, 0.4f, 0.0f),
      LightFountain(1273, 0.9f, 0.5f, 0.7f),
      {1274, 1274, {}, true, flaringStone},
      {1277, 1277, {}, true, flaringStone},
      {1279, 1279, {}, true,
       {M(1, 0x2), M(2, 0x2), M(3, 0x2), M(4, 0x2), M(0, 0x42).Bm(0).Vv(T(0.0001f)), Sprite(assets::BITMAP_LIGHT, 1, 3.0f),
        Particle(32392, 3, 1, 0.8f), Sprite(assets::BITMAP_LIGHT, 2, 2.0f), Particle(32392, 3, 2, 0.6f),
        Sprite(assets::BITMAP_LIGHT, 3, 2.0f), Particle(32392, 3, 3, 0.6f), Sprite(assets::BITMAP_LIGHT, 4, 2.0f),
        Particle(32392, 3, 4, 0.6f)}},
      {1280, 1280, {}, true, sparkingStone},
      {1291, 1291, {}, true, sparkingStone},
      {1288, 1288, {}, true,
       {Particle(32002, 13, 127, 0.5f).Chance(5).Spread(20), Particle(32002, 12, 127, 0.05f).Chance(kSameRoll).Spread(20),
        Sprite(assets::BITMAP_LIGHT, 71, 3.0f).LightGrey(Sine(0.001f, 0.45f, 0.85f)),
        Sprite(32131, 71, 1.5f).LightGrey(Sine(0.001f, 0.45f, 0.85f)), B(0x2)},
       -1, -1, ObjectRecipe::kAnyExtraMode, 0},
      {1288, 1288, {}, true,
       {Sprite(assets::BITMAP_LIGHT, 71, 3.0f).LightGrey(Sine(0.001f, 0.45f, 0.85f)),
        Sprite(32131, 71, 1.5f).LightGrey(Sine(0.001f, 0.45f, 0.85f)), B(0x2)}},
      BurningGate(),
      RuneObelisk(),
      {1289, 1289, {}, true, {B(0x2), M(0, 0x44).Alpha(ObjAlpha(0.4f))}},
      {1294, 1294, {}, true, {B(0x2), M(0, 0x44).Alpha(ObjAlpha(0.4f))}},
  };
}

// Both ends are included, so worlds 45 and 50 still match. In any other world the types bound to
// this range find no row in the table below.
constexpr int kTempleFirst = 45, kTempleLast = 50;

// The winged guardians 502 to 505: a pulse p = sin(WorldTime * 0.002) * 0.2
// drives the size and colour of the wing lights; the strike effects follow
// the attack actions' frames.
ObjectRecipe WingedGuardian(int type, float r, float g, float b, int strikeKind) {
  // The size moves only between 0.48 and 0.52, while the colour pulse below swings between -0.2
  // and 0.2. Both use the same rate, so the lights are largest when they are brightest.
  const V pulseSize = Sine(0.002f, 0.02f, 0.5f);  // 0.1 * p + 0.5
  const V pulse = Sine(0.002f, 0.2f, 0.0f);       // p
  std::vector<RecipeStep> steps = {Begin().Alpha(C(1.0f)), L(1, 1, 1), Stream(0)};
  // Type 505 draws mesh 0 a second time with 0x46 in every action; the other three do so with mesh
  // 1, and only in action 4.
  if (type == 505) {
    steps.insert(steps.end(), {M(0, 0x2), M(0, 0x46), M(1, 0x2)});
  } else {
    steps.insert(steps.end(), {M(0, 0x2), M(1, 0x2), M(1, 0x46).OnAction(4)});
  }
  // Alpha on a particle replaces its scale, so the 0.7 passed in gives way to a size that moves
  // between 0.69 and 0.71. The stream and the batch opened at the top are closed in reverse order
  // before the shadow step.
  steps.insert(steps.end(),
               {Particle(32049, 15, 14, 0.7f, 1, 0, 0).Alpha(Sine(0.002f, 0.01f, 0.7f)).Spread(10).OnAction(4), StreamEnd(), End(), Shadow(0.7f)});
  // Makes four sprites on bone 11: two at an offset of -10 and two at 10, each pair in exactly the
  // same place.
  for (const float side : {-10.0f, 10.0f})
    for (int twice = 0; twice < 2; ++twice)
      steps.push_back(Sprite(assets::BITMAP_LIGHT, 11, pulseSize, 0.9f, 0.2f, 0.1f).LightPulse(pulse, 1, 0.5f, 0.5f).At(side, 0, 0));
  // The type's own colour goes only into the two 506 effects; the light sprites on bones 11 and 13
  // look the same for all four types.
  steps.insert(steps.end(), {Sprite(assets::BITMAP_LIGHT, 13, 1.5f, 1, 0.3f, 0.2f), Sprite(assets::BITMAP_LIGHT, 13, 1.0f, 1, 0.3f, 0.2f),
                             Effect(506, 0, -1, r, g, b), Effect(506, 0, -1, r, g, b)});
  // The lower bound of -1 lets frame 0 through, because a frame has to lie above it. All four
  // bones strike in the same window in action 1.
  for (int bone : {22, 28, 36, 44}) steps.push_back(Effect(507, strikeKind, bone).OnAction(1).Frames(-1.0f, 1.5f));
  // Action 2 strikes twice: bones 22 and 28 in the frames above 1.0 up to 1.4, then bones 36 and
  // 44 from above 4.8 up to 5.2. If the animation's timing changes, these windows have to follow
  // it.
  for (int bone : {22, 28}) steps.push_back(Effect(507, strikeKind, bone).OnAction(2).Frames(1.0f, 1.4f));
  for (int bone : {36, 44}) steps.push_back(Effect(507, strikeKind, bone).OnAction(2).Frames(4.8f, 5.2f));
  return {type, type, {}, false, steps};
}

// Builds the table that is searched by type, sub type, world and kind of world. Its rows should
// not ask for an action or an extra mode other than 0, because the lookup passes -1 and 0 for
// them.
std::vector<ObjectRecipe> BuildBeforeHooks() {
  // Gives the steps an explicit zero for U and Vv in place of the field's default.
  const V zero = C(0);
  // Narrow rows come first here as well. Type 344 with sub type 1 takes the first of its rows in
  // world 65 and the second elsewhere; its other sub types reach the third. Type 523 is given an
  // empty recipe in one kind of world and its normal one everywhere else. Type 32 draws mesh 2
  // twice with periods of 4000 and 5000, each covering one whole unit, so the two layers drift
  // against each other and line up again every 20000.
  return {
      {105, 105, {}, false,
       {Begin(), M(0, 0x2).U(zero).Vv(zero), M(1, 0x2).U(zero).Vv(zero), M(2, 0x2).U(zero).Vv(zero),
        M(3, 0x2).Bm(3), End()},
       0, 0},
      {336, 337, {1}, false, {B(0x82).Bm(0).Hide(-1)}},
      {336, 337, {}, false, {B(0x42).Bm(0).Hide(-1)}},
      {339, 340, {}, false, {LightAlphaObject(), B(0x42).Hide(-1)}},
      {617, 617, {}, false, {LightAlphaObject(), B(0x42).Hide(-1)}},
      {479, 479, {}, false,
       {B(0x2), L(1, 1, 1),
        B(0x4).Alpha(C(0.5f)).U(OwnTimes(5)).Vv(OwnTimes(2)).Hide(-1).Tex(assets::BITMAP_CHROME)}},
      {480, 480, {0}, false, {LightOfObject(), B(0x2).Tex(assets::BITMAP_CHROME)}},
      {480, 480, {1}, false, {L(0.1f, 0.5f, 1.0f), B(0x42).Tex(assets::BITMAP_CHROME)}},
      {480, 480, {}, false, {}},
      {344, 344, {1}, false, {SetAlpha(0.7f), B(0x2)}, 65, 65},
      {344, 344, {1}, false, {L(0.2f, 0.2f, 0.2f), B(0x42)}},
      // The shadow leaves out mesh 8 (the draw target hides one mesh per shadow).
      {344, 344, {}, false,
       {L(1, 1, 1), B(0x2), L(1.0f, 0.8f, 0.3f), M(12, 0x44).Tex(H), M(13, 0x44).Tex(H), M(14, 0x44).Tex(H),
        M(15, 0x44).Tex(H), Shadow(0.7f, 8)}},
      // The mesh of the middle stage follows the object's Counter byte.
      {345, 345, {}, false,
       {BatchColor(1, 1, 1, 1), Begin(), M(3, 0x2).Tex(H), M(2, 0x2).Tex(H).CounterIn(-1, 19),
        M(1, 0x2).Tex(H).CounterIn(19, 39), M(0, 0x2).Tex(H).CounterIn(39, kNoEnd), L(0.3f, 0.6f, 1.0f),
        M(0, 0x44).Tex(H), L(1, 1, 1), M(3, 0x42).Bm(3).Bml(Sine(0.001f, 1.0f, 0.0f)).Tex(32174), End(),
        ShadowOnGround(0.7f)}},
      {523, 523, {}, false, {}, -1, -1, ObjectRecipe::kAnyExtraMode, -1, ObjectRecipe::kReravor3World},
      {523, 523, {}, false, {LightOfObject(), M(0, 0x2), M(1, 0x42), M(2, 0x42), L(1, 1, 1)}},
      {28, 29, {}, false, {Begin(), B(0x2), End(), GroundShadow(1.0f, 2), SetHidden(-1)}, -1, -1,
       ObjectRecipe::kAnyExtraMode, -1, ObjectRecipe::kVurirArozuzWorlds},
      WingedGuardian(502, 1.0f, 1.0f, 0.2f, 3),
      WingedGuardian(503, 0.8f, 0.0f, 0.0f, 1),
      WingedGuardian(504, 0.1f, 0.1f, 0.8f, 2),
      WingedGuardian(505, 0.8f, 0.8f, 0.1f, 4),
      {535, 535, {}, false,
       {Sprite(assets::BITMAP_LIGHT, -1, 3.0f, 0.9f, 0.4f, 0.4f),
        Sprite(32265, -1, Sine(0.0002f, 0.002f, 0.9f), 0.9f, 0.6f, 0.6f).Spin(T(0.1f)), Particle(32265, 2, -1, 0.1f),
        B(0x2).Hide(0), M(0, 0x2).Alpha(C(0.7f)).Bm(0).Bml(OwnTimes(3)).Vv(T(-0.004f))}},
      {536, 536, {}, false, {L(0.3f, 0.3f, 1.0f), M(0, 0x2).Bm(0).Vv(T(-0.0004f))}},
      {953, 953, {}, false,
       {L(1, 1, 1), M(0, 0x2), M(1, 0x2), M(2, 0x2), LightValue(Sine(0.0015f, 0.35f, 0.35f)),
        M(0, 0x42).Tex(32435)}},
      {537, 537, {}, false,
       {M(0, 0x2).Alpha(C(0.7f)).Bm(0).Bml(Sine(0.0002f, 0.002f, 0.35f)).U(T(-0.0004f)).Vv(T(0.0004f))}},
      {618, 619, {}, false, {LightAlphaObject(), B(0x42).Bm(1).Vv(NegMod(2000, 0.0001f)).Hide(-1)}},
      {803, 803, {}, false,
       {Stream(0), L(0.4f, 0.6f, 1.0f), B(0x2).Tex(assets::BITMAP_CHROME), StreamEnd(), L(1, 1, 1), B(0x2)}},
      {3, 4, {}, false,
       {Stream(1), SaveLight(), L(1.0f, 0.2f, 0.1f), B(0x2).Tex(assets::BITMAP_CHROME), StreamEnd(), RestoreLight(), B(0x2)},
       4, 4},
      {19, 20, {}, false,
       {Stream(2), SaveLight(), L(1.0f, 0.2f, 0.1f), B(0x2).Tex(assets::BITMAP_CHROME), StreamEnd(), RestoreLight(), B(0x2)},
       4, 4},
      {23, 23, {}, false, {B(0x2)}, 4, 4},
      {32, 32, {}, false,
       {M(0, 0x2).U(zero).Vv(zero), M(1, 0x6).U(zero).Vv(zero), Stream(2), M(2, 0x42).U(NegMod(4000, 0.00025f)),
        M(2, 0x42).U(NegMod(5000, 0.0002f)), StreamEnd()},
       kTempleFirst, kTempleLast},
      {39, 39, {}, false, {M(1, 0x2).U(zero).Vv(zero), M(0, 0x42).U(zero).Vv(zero)}, kTempleFirst, kTempleLast},
      {41, 41, {}, false, {M(1, 0x2).U(zero).Vv(zero), M(0, 0x42).U(zero).Vv(zero)}, kTempleFirst, kTempleLast},
      {46, 46, {}, false,
       {M(0, 0x2).U(zero).Vv(zero), M(1, 0x2).U(zero).Vv(zero), M(2, 0x42).U(zero).Vv(zero)},
       kTempleFirst, kTempleLast},
      {62, 62, {}, false,
       {M(2, 0x2).U(zero).Vv(zero), M(2, 0x46).U(zero).Vv(zero), M(1, 0x42).U(zero).Vv(zero),
        M(0, 0x46).U(zero).Vv(zero), Sprite(assets::BITMAP_SHINY + 1, 22, Sine(0.001f, 0.25f, 1.75f), 1.0f, 0.5f, 0.5f),
        Sprite(assets::BITMAP_SHINY + 1, 23, Sine(0.001f, 0.25f, 1.75f), 1.0f, 0.5f, 0.5f), Particle(32101, 0, 20, 1.0f).Chance(5)},
       kTempleFirst, kTempleLast},
      {64, 66, {}, false, {SetDrawLate()}, kTempleFirst, kTempleLast},
      {80, 80, {}, false, {SetDrawLate()}, kTempleFirst, kTempleLast},
      {67, 68, {}, false,
       {B(0x2).U(zero).Vv(zero).Hide(-1), B(0x46).U(zero).Vv(zero).Hide(-1)}, kTempleFirst, kTempleLast},
      {81, 81, {}, false, {Begin(), M(0, 0x2), M(0, 0x44).Tex(assets::BITMAP_CHROME), End()}, 8, 8},
      {493, 493, {}, false, {Stream(0), L(0.8f, 0.8f, 0.8f), M(0, 0x80), StreamEnd()}, 3, 3},
      {90, 90, {}, false, {L(1, 1, 1), SetAlphaAndBml(1.0f), Stream(0), M(0, 0x80), StreamEnd()}, 55, 55},
  };
}

// The two markers have to be tested before the plain comparison, since they stand for groups of
// modes. A row for mode 0 fits only 0, and a row for 301 only 301.
bool ExtraModeMatches(int rowMode, int extraMode) {
  if (rowMode == ObjectRecipe::kAnyExtraMode) return true;
  if (rowMode == ObjectRecipe::kNonZeroExtraMode) return extraMode != 0;
  return rowMode == extraMode;
}

// A row that names neither kind suits every world, which is what the default branch returns.
bool WorldKindMatches(int rowKind, RecipeWorldKinds kinds) {
  switch (rowKind) {
    case ObjectRecipe::kVurirArozuzWorlds: return kinds.vurirArozuz;
    case ObjectRecipe::kReravor3World: return kinds.reravor3;
    default: return true;
  }
}

// Returns a pointer into the table it is given, so that table must outlive the result and must not
// be changed while the pointer is in use. Each test that fails moves on to the next row, and the
// sub type is checked last.
const ObjectRecipe* FindIn(const std::vector<ObjectRecipe>& table, int type, int subType, int world,
                           int extraMode, int action, RecipeWorldKinds kinds = {}) {
  for (const ObjectRecipe& row : table) {
    if (type < row.first || type > row.last) continue;
    if (!WorldKindMatches(row.worldKind, kinds)) continue;
    // A negative action in the row means any action. A caller that passes -1 therefore gets just
    // those rows, as no row action of 0 or more can equal it.
    if (row.action >= 0 && row.action != action) continue;
    // A negative first world means any world. A caller that passes -1 lies below every bounded
    // range and skips all rows that have one.
    if (row.worldFirst >= 0 && (world < row.worldFirst || world > row.worldLast)) continue;
    if (!ExtraModeMatches(row.extraMode, extraMode)) continue;
    // An empty list accepts every sub type, which is how the general row at the end of a type's
    // group works.
    if (row.subTypes.empty()) return &row;
    // When no listed sub type fits, the search goes on instead of failing. Type 435 with sub type
    // 5 passes over the rows for 2 and 3 and ends at the general one.
    for (int s : row.subTypes)
      if (s == subType) return &row;
  }
  // Null means that no row fits, which differs from a row found with an empty step list; callers
  // have to tell the two apart.
  return nullptr;
}

}  // namespace object_recipe_table

using object_recipe_table::FindIn;

// The table is built on the first call, once even if several threads arrive together, and is never
// changed afterwards. Row pointers taken from it stay good until the program ends.
const std::vector<ObjectRecipe>& ObjectRecipesBeforeHooks() {
  static const std::vector<ObjectRecipe> table = object_recipe_table::BuildBeforeHooks();
  return table;
}

// The fixed 0 and -1 stand for extra mode and action, so the result cannot depend on either.
const ObjectRecipe* FindObjectRecipeBeforeHooks(int type, int subType, int world, RecipeWorldKinds kinds) {
  return FindIn(ObjectRecipesBeforeHooks(), type, subType, world, 0, -1, kinds);
}

const std::vector<ObjectRecipe>& ObjectRecipesAfterHooks() {
  static const std::vector<ObjectRecipe> table = object_recipe_table::BuildTable();
  return table;
}

// Passes -1 as the world and leaves the world kinds at their defaults, so type, sub type, extra
// mode and action make the choice.
const ObjectRecipe* FindObjectRecipeAfterHooks(int type, int subType, int extraMode, int action) {
  return FindIn(ObjectRecipesAfterHooks(), type, subType, -1, extraMode, action);
}

}  // namespace qx::world
