// The recipe rows of the part body, in the order they are tried.
#include "world/object/PartBody.h"
#include "world/object/PartBodyCode.h"

namespace qx::world {

namespace part_body_recipes {

using V = PartValue;
using S = PartStep;
using R = PartRecipe;
using namespace partbody;

// Shorthands for the two marker values of a step: O in bm or hidden takes the object's own mesh
// number, F in flags takes the flags argument of the call. Neither is a mesh or flag value to
// calculate with, and -1 is a different thing from O: hidden -1 names no mesh, hidden O follows
// the object.
constexpr int O = PartStep::kOwnInt;
constexpr int F = PartStep::kFlagsArg;

// A default PartValue has kind kOwn, so this stands for the object's value, whichever of alpha,
// light, u or v it is placed in.
constexpr V own{};
constexpr V arg{V::kArgAlpha};
// The constant travels in k, the first number of PartValue; a and b keep their defaults.
constexpr V c(float x) { return {V::kConst, x}; }
// Grows with the clock without wrapping: t(0.0005f) has moved by 1 after 2000 clock units. A
// negative k scrolls the other way.
constexpr V t(float k) { return {V::kTime, k}; }
// The result runs from b - a to b + a. For example sn(0.001f, 0.6f, 0.4f) swings between -0.2 and
// 1.0, so an a larger than b takes the value below zero for part of the wave.
constexpr V sn(float k, float a, float b) { return {V::kSine, k, a, b}; }
// The absolute sine keeps the result between b and a + b and doubles the number of peaks;
// asn(0.001f, 1.0f, 0.1f) stays within 0.1 and 1.1.
constexpr V asn(float k, float a, float b) { return {V::kAbsSine, k, a, b}; }
// The modulus comes first here but is the last field of PartValue, so the order of the initialiser
// matters. The 1.0 only fills the place of a.
constexpr V tm(int m, float k, float b = 0.0f) { return {V::kTimeMod, k, 1.0f, b, m}; }
constexpr V ntm(int m, float k, float b = 0.0f) { return {V::kNegTimeMod, k, 1.0f, b, m}; }
constexpr V scaled(float k) { return {V::kOwnScaled, k}; }

// The arguments follow the order of B(flags, alpha, bm, l, u, v, hidden, texture). As l, u and v
// share one type, swapping them compiles without a warning.
S Bd(int flags, V alpha, int bm, V l, V u, V v, int hidden, int tex) {
  S s;
  s.op = S::kBody;
  s.flags = flags;
  s.alpha = alpha;
  s.bm = bm;
  s.l = l;
  s.u = u;
  s.v = v;
  s.hidden = hidden;
  s.texture = tex;
  return s;
}
// Fills the shared fields through Bd and then changes the op, so the op must be set after that
// call. A mesh pass has no hidden argument, hence the O.
S Ms(int mesh, int flags, V alpha, int bm, V l, V u, V v, int tex) {
  S s = Bd(flags, alpha, bm, l, u, v, O, tex);
  s.op = S::kMesh;
  s.mesh = mesh;
  return s;
}
// M(mesh, flags, A, bm, l, U, V, -1): the object's values.
S Mo(int mesh, int flags) { return Ms(mesh, flags, own, O, own, own, own, -1); }
// B(2, A, bm, l, U, V, H, -1).
S Bo() { return Bd(2, own, O, own, own, own, O, -1); }
// Used for the steps that carry a colour. Only the batch colour has an alpha; BL and BLx leave a
// at 1.
S Colour(S::Op op, float r, float g, float b, float a = 1.0f) {
  S s;
  s.op = op;
  s.r = r;
  s.g = g;
  s.b = b;
  s.a = a;
  return s;
}
S BL(float r, float g, float b) { return Colour(S::kLight, r, g, b); }
S BLx(float r, float g, float b) { return Colour(S::kLightScale, r, g, b); }
S Batch(float r, float g, float b, float a = 1.0f) { return Colour(S::kBatch, r, g, b, a); }
// The mesh field doubles as the operand of the setter steps: SetBm(1) puts the 1 in mesh, not in
// bm, and SetH and Stream do the same.
S Op(S::Op op, int mesh = 0) {
  S s;
  s.op = op;
  s.mesh = mesh;
  return s;
}
S BatchBL() { return Op(S::kBatchLight); }
S Push() { return Op(S::kPush); }
S Pop() { return Op(S::kPop); }
// There is a single slot for the saved light, so Save and Restore pairs cannot be nested: a second
// Save would overwrite the first light.
S Save() { return Op(S::kSaveLight); }
S Restore() { return Op(S::kRestoreLight); }
S SetBm(int bm) { return Op(S::kSetBlendMesh, bm); }
S SetH(int h) { return Op(S::kSetHidden, h); }
S Stream(int mesh) { return Op(S::kStream, mesh); }
// Writes the object's l, which later passes pick up through own. The step must therefore stand
// before the pass that is to use it; a pass with its own constant or sine for l does not read it.
S SetL(V l) {
  S s = Op(S::kSetBlendLight);
  s.l = l;
  return s;
}
S LightOf(V l) {
  S s = Op(S::kLightValue);
  s.l = l;
  return s;
}
S Std() { return Op(S::kStd); }
S Plain() { return Op(S::kPlain); }

// Builds a row keyed by model type. With thenStd the standard body is drawn after the steps, so
// light left changed by the last step would colour that body as well.
R Model(const char* name, std::vector<PartKeyRange> keys, std::vector<S> steps, R::Condition condition = R::kAlways,
        bool thenStd = false) {
  return {name, R::kModel, std::move(keys), condition, std::move(steps), thenStd};
}
R Object(const char* name, std::vector<PartKeyRange> keys, std::vector<S> steps) {
  return {name, R::kObjectType, std::move(keys), R::kAlways, std::move(steps)};
}
// Leaves the steps empty and sets the function instead. Unlike Model and Object it takes the key,
// since code rows are also matched by state.
R Code(const char* name, R::Key key, std::vector<PartKeyRange> keys, PartRecipeCode code,
       R::Condition condition = R::kAlways) {
  R row{name, key, std::move(keys), condition, {}};
  row.code = code;
  return row;
}
// Both ends of a range belong to it, so a single type is a range from n to n and K(8014, 8020)
// covers seven types.
PartKeyRange K(int n) { return {n, n}; }
PartKeyRange K(int a, int b) { return {a, b}; }

// Table 3: the body, an optional pass before the overlay, the pulsing
// overlay M(k, 66, A, 0, (s(f) + a) × b, U, V, T) and an optional pass after.
enum class Extra { kNone, kBefore, kAfterMesh1, kAfter8540 };
// Adds one row with one key. The texture is the overlay's, while the body pass before it keeps -1.
void AddOverlay(std::vector<R>& rows, R::Key key, int model, int texture, int mesh, float f, float a, float b,
                Extra extra) {
  std::vector<S> steps = {Bo()};
  if (extra == Extra::kBefore) steps.push_back(Bd(66, c(1.0f), 0, own, own, own, 1, -1));
  // Here b is the amplitude and a × b the offset, as (s + a) × b is s × b + a × b. With a 1.5 and
  // b 0.4 the light runs from 0.2 to 1.0. An a of at least 1 keeps it from going negative.
  const V glow = sn(f, b, a * b);
  // This variant follows the alpha argument and uses blend mesh 1, where the usual overlay takes
  // the object's alpha and blend mesh 0.
  if (extra == Extra::kAfter8540) steps.push_back(Ms(mesh, 66, arg, 1, glow, own, own, texture));
  else steps.push_back(Ms(mesh, 66, own, 0, glow, own, own, texture));
  if (extra == Extra::kAfterMesh1) steps.push_back(Mo(1, 66));
  // The closing pass redraws mesh 1 at a fixed alpha of 0.2, whatever alpha the caller passed.
  if (extra == Extra::kAfter8540) steps.push_back(Ms(1, 68, c(0.2f), -1, own, own, own, -1));
  rows.push_back({"overlay pulse", key, {K(model)}, R::kAlways, std::move(steps)});
}

// Type and texture numbers run in step in the loops: i = 2 in the first one pairs object 8539 with
// texture 32367. Model and object keys are kept apart, so a type moved from mdl to obj is matched
// against something else.
void AddOverlays(std::vector<R>& rows) {
  const auto obj = R::kObjectType;
  const auto mdl = R::kModel;
  for (int i = 0; i < 3; ++i) AddOverlay(rows, obj, 8537 + i, 32365 + i, 0, 0.0015f, 1.5f, 0.4f, Extra::kNone);
  AddOverlay(rows, obj, 8540, 32368, 1, 0.0015f, 1.5f, 0.4f, Extra::kAfter8540);
  for (int m : {8006, 8007, 8008}) AddOverlay(rows, mdl, m, 32314, 0, 0.0015f, 1.2f, 0.3f, Extra::kNone);
  AddOverlay(rows, obj, 8021, 32314, 0, 0.0015f, 1.2f, 0.3f, Extra::kNone);
  AddOverlay(rows, mdl, 8526, 32315, 0, 0.0015f, 1.2f, 0.4f, Extra::kBefore);
  for (int i = 0; i < 3; ++i) AddOverlay(rows, mdl, 8530 + i, 32316 + i, 0, 0.0015f, 1.0f, 0.5f, Extra::kAfterMesh1);
  AddOverlay(rows, mdl, 8533, 32319, 0, 0.0015f, 1.0f, 0.5f, Extra::kNone);
  AddOverlay(rows, mdl, 8534, 32320, 0, 0.0015f, 1.0f, 0.5f, Extra::kNone);
  AddOverlay(rows, obj, 8555, 32320, 0, 0.0015f, 1.0f, 0.5f, Extra::kNone);
  for (int m : {8003, 8053}) AddOverlay(rows, obj, m, 32322, 1, 0.001f, 1.5f, 0.25f, Extra::kAfterMesh1);
  for (int m : {8004, 8054, 8076}) AddOverlay(rows, obj, m, 32323, 1, 0.001f, 1.5f, 0.25f, Extra::kAfterMesh1);
  AddOverlay(rows, obj, 8005, 32324, 1, 0.001f, 1.5f, 0.25f, Extra::kAfterMesh1);
  AddOverlay(rows, obj, 8525, 32321, 0, 0.0015f, 1.5f, 0.5f, Extra::kNone);
  for (int i = 0; i < 6; ++i) AddOverlay(rows, obj, 8617 + i, 32459 + i, 0, 0.0015f, 1.0f, 0.5f, Extra::kNone);
  for (int i = 0; i < 3; ++i) AddOverlay(rows, mdl, 8085 + i, 32465 + i, 0, 0.0015f, 1.2f, 0.3f, Extra::kNone);
  AddOverlay(rows, mdl, 8564, 32352, 0, 0.0015f, 1.2f, 0.4f, Extra::kBefore);
  AddOverlay(rows, mdl, 8565, 32353, 0, 0.0015f, 1.2f, 0.4f, Extra::kBefore);
  AddOverlay(rows, mdl, 8567, 32354, 0, 0.0015f, 1.2f, 0.4f, Extra::kBefore);
  // Pairs of model type and texture, written out because the textures do not follow the order of
  // the types.
  const int tex[4][2] = {{8057, 32327}, {8058, 32328}, {8563, 32326}, {8641, 32329}};
  for (const auto& row : tex) AddOverlay(rows, mdl, row[0], row[1], 0, 0.0015f, 1.2f, 0.4f, Extra::kNone);
  AddOverlay(rows, obj, 8081, 32314, 0, 0.0015f, 1.2f, 0.3f, Extra::kNone);
}

// Builds the table once, top to bottom, and the position of a row is part of its meaning: rows are
// tried in this order, so a narrow row must stand before a wider one that also covers its type.
// Object 8053, for example, gets its overlay row in Table 3 although the later range 8043 to 8053
// includes it. A row carries either steps, run in sequence with light, batch colour and object
// values passing from one step to the next, or a function that decides for itself whether it drew.
std::vector<R> BuildRows() {
  std::vector<R> rows;
  const auto add = [&rows](R row) { rows.push_back(std::move(row)); };
  // ---- Table 1
  add(Model("wing shine", {K(5415), K(5927), K(6439), K(6951)}, {Bd(6, own, O, own, own, own, O, 32043)},
            R::kNotSimple, true));
  // Mesh 0 is drawn twice, first with its own texture and then with 32042 scrolling in v. Mesh 1
  // uses the same rate, so the two scroll together.
  add(Model("1323", {K(1323)},
            {Ms(0, 10, arg, 0, own, own, own, -1), Ms(0, 18, arg, 0, own, own, t(0.0001f), 32042),
             Ms(1, 2, arg, 0, own, own, t(0.0001f), -1)}));
  add(Model("2341", {K(2341)},
            {BL(1, 1, 1), Batch(1, 1, 1), Ms(0, 2, arg, -1, own, own, own, -1),
             Ms(0, 18, arg, 0, own, own, t(-0.0001f), 32042)}));
  // The textured pass has a fixed alpha of 1, so it does not fade with the alpha argument as the
  // other two do.
  add(Model("3370", {K(3370), K(3874)},
            {Ms(0, 10, arg, 0, own, own, own, -1), Ms(0, 18, c(1.0f), 0, own, own, t(-0.0001f), 32042),
             Ms(1, 2, arg, -1, own, own, t(-0.0001f), -1)}));
  // Only the first pass is tinted: the scale drops green, and Restore brings the light back before
  // the next two. All three scroll u at the same rate and so stay aligned.
  add(Model("3371", {K(3371)},
            {Save(), BLx(0.8f, 0, 0.8f), Ms(0, 18, c(1.0f), 0, own, t(-0.0002f), own, 32042), Restore(),
             Ms(0, 68, c(1.0f), 0, own, t(-0.0002f), own, 32043), Bd(2, own, O, own, t(-0.0002f), own, O, -1)}));
  // Restore has to be the last step, since the standard body follows and would otherwise be drawn
  // with the bluish light. The four types are 512 apart, as in the wing shine and 5423 rows.
  add(Model("5420", {K(5420), K(5932), K(6444), K(6956)},
            {Save(), BLx(0.85f, 0.85f, 1.2f), Bd(6, own, O, own, own, own, O, 32043), Restore()}, R::kAlways, true));
  add(Code("5423", R::kModel, {K(5423), K(5935), K(6447), K(6959)}, Draw5423));
  // The last step sets the light to white for the standard body that follows; the light from
  // before the row is not brought back.
  add(Model("7454", {K(7454)}, {BL(0.8f, 0.6f, 1), Bd(68, own, O, c(0.5f), own, own, O, 32043), BL(1, 1, 1)},
            R::kAlways, true));
  add(Code("7484", R::kModel, {K(7484)}, Draw7484));
  add(Code("7487", R::kModel, {K(7487)}, Draw7487));
  add(Code("7488", R::kModel, {K(7488)}, DrawWhiteAlready));
  add(Model("7490", {K(7490)}, {BL(1, 1, 1), Batch(1, 1, 1), Bo(), Mo(1, 65602)}));
  add(Model("7491", {K(7491)}, {BL(1, 1, 1), Batch(1, 1, 1), Bo(), Mo(1, 68)}));
  add(Code("8517", R::kModel, {K(8517)}, Draw8517));
  add(Object("obj 9003", {K(9003, 9011)}, {Bo(), Bd(66, own, 0, sn(0.0015f, 0.5f, 0.5f), own, own, O, 32375)}));
  // ---- Table 2
  add(Code("1330", R::kModel, {K(1330)}, Draw1330));
  add(Model("1331", {K(1331)}, {Plain(), Mo(1, 70)}));
  // SetBm and SetL come before the last pass because it reads l from the object. No step of the
  // row puts the earlier object values back.
  add(Model("1332", {K(1332)},
            {Bd(F, arg, O, own, own, own, -1, -1), Mo(2, 66), SetBm(1), SetL(sn(0.001f, 0.6f, 0.4f)),
             Ms(1, 66, own, 1, own, own, own, -1)}));
  add(Code("1335", R::kModel, {K(1335)}, Draw1335, R::kNotSimple));
  add(Code("2335", R::kModel, {K(2335)}, Draw2335));
  // Push and Pop bracket the passes and must stay paired. SetL precedes both, so the body and the
  // mesh 0 pass pulse alike.
  add(Model("2336", {K(2336)},
            {SetL(sn(0.001f, 0.6f, 0.4f)), Push(), Bd(2, arg, O, own, own, own, O, -1),
             Ms(0, 2, arg, 0, own, own, own, -1), Pop()}));
  // Two rounds of light, blend mesh and blend light, each set just before its own mesh pass.
  // Moving a pass across a setter would give it the values of the other round.
  add(Model("2337", {K(2337), K(2349)},
            {Bd(2, arg, O, own, own, own, O, -1), BL(0.1f, 0.3f, 1), SetBm(0), SetL(sn(0.001f, 0.6f, 0.4f)),
             Ms(0, 2, arg, 0, own, own, own, -1), BL(0.6f, 0.8f, 1), SetBm(1), SetL(c(1.0f)),
             Ms(1, 2, arg, 1, c(1.0f), own, t(0.0003f), 32042)}));
  // Mesh 1 is hidden in the body pass because it is drawn by itself right after.
  add(Model("2344", {K(2344)}, {Bd(F, arg, O, own, own, own, 1, -1), Mo(1, 66), Mo(3, 66), Mo(2, 66)}));
  add(Model("2850", {K(2850)},
            {Bd(F, arg, O, own, own, own, O, -1), Ms(1, 2, c(1.0f), 1, own, t(0.0001f), t(0.0005f), -1)}));
  add(Model("3894", {K(3894)},
            {Bd(2, arg, O, own, own, own, -1, -1), SetBm(1), SetL(c(1.0f)), BL(1, 0.5f, 0.5f),
             Ms(1, 66, own, 1, c(1.0f), own, own, -1)}));
  // The three equal passes over mesh 0 are meant as three layers; removing one changes the result.
  add(Model("3895", {K(3895)},
            {Bd(2, arg, O, own, own, own, -1, -1), Mo(1, 66), SetBm(0), SetL(asn(0.001f, 1.0f, 0.1f)),
             Ms(0, 2, own, 0, own, own, own, 32401), Ms(0, 2, own, 0, own, own, own, 32401),
             Ms(0, 2, own, 0, own, own, own, 32401)}));
  add(Model("3896", {K(3896)}, {Bd(2, arg, O, own, own, own, -1, -1), Mo(0, 70), Mo(2, 66), Mo(3, 66), Mo(3, 66)}));
  add(Model("4393", {K(4393)}, {Bd(2, arg, O, own, own, own, -1, -1), Mo(1, 66), Mo(2, 70)}));
  add(Model("4394", {K(4394)}, {Bd(2, arg, O, own, own, own, 1, -1), Mo(1, 66)}));
  add(Model("4396", {K(4396)}, {Bd(2, arg, O, own, own, own, -1, -1), Mo(1, 66)}));
  add(Model("4395", {K(4395)},
            {Mo(0, 2), Mo(1, 66), SetBm(2), SetL(asn(0.001f, 1.0f, 0.0f)), Ms(2, 66, own, 2, own, own, own, -1)}));
  // The clock is taken modulo 2000 and multiplied by 0.0005, so the shift stays below 1 in size
  // and starts over every 2000 units. Both passes share it and stay in step.
  add(Model("4397", {K(4397)},
            {Batch(1, 1, 1), Mo(0, 2), Stream(1), Ms(1, 70, own, O, own, own, ntm(2000, 0.0005f), -1),
             Ms(2, 66, own, O, own, own, ntm(2000, 0.0005f), -1)}));
  add(Model("7964", {K(7964)}, {Plain(), BL(0.8f, 0.4f, 0.1f), Bd(68, arg, O, own, own, own, -1, -1)}));
  add(Model("7965", {K(7965)}, {Plain(), BL(0.3f, 0.8f, 1), Ms(0, 68, arg, O, own, own, own, -1)}));
  add(Model("8527", {K(8527, 8529)}, {Bo(), Bd(576, own, O, own, own, own, O, -1)}));
  // The two passes split the model: the first hides mesh 1 at a fixed alpha of 0.7, the second
  // hides mesh 0 and pulses between 0.4 and 1.0. Object 8011 does the same with the meshes
  // exchanged.
  add(Object("obj 8009", {K(8009)},
             {Bd(F, c(0.7f), O, own, own, own, 1, -1), Bd(66, c(1.0f), 4, sn(0.002f, 0.3f, 0.7f), own, own, 0, -1)}));
  add(Object("obj 8011", {K(8011)},
             {Bd(F, c(0.7f), O, own, own, own, 0, -1), Bd(66, c(1.0f), 0, sn(0.002f, 0.3f, 0.7f), own, own, 1, -1)}));
  add(Object("obj 8010", {K(8010)},
             {Bd(F, c(1.0f), O, own, own, own, 0, -1), Bd(F, c(1.0f), 0, sn(0.00004f, 0.15f, 0.5f), own, own, 1, -1)}));
  add(Code("8536", R::kModel, {K(8536)}, Draw8536));
  // ---- Table 3 and the object rows around it
  AddOverlays(rows);
  add(Object("obj 8012", {K(8012)}, {Bd(2, c(0.9f), O, own, own, own, -1, -1), Bd(68, arg, O, own, own, own, -1, -1)}));
  add(Object("obj 8013", {K(8013)}, {Bd(2, c(0.9f), O, own, own, own, -1, -1)}));
  add(Object("obj 8542", {K(8542, 8543)}, {Bd(2, own, O, own, own, own, -1, -1), Mo(0, 4096)}));
  add(Object("obj 8014", {K(8014, 8020), K(8544, 8554)}, {Std()}));
  // ---- Table 4
  add(Model("1324", {K(1324)},
            {Bd(2, arg, O, own, own, own, O, -1), Ms(2, 2, arg, 2, sn(0.0008f, 0.7f, 0.5f), own, own, -1),
             Ms(1, 2, arg, 1, own, own, own, -1), Batch(0.43f, 0.14f, 0.6f),
             Ms(3, 68, arg, 3, own, t(0.0001f), t(0.0005f), -1), Batch(1, 1, 1)}));
  // SetH(0) comes after the body and the mesh 0 pass, so neither is affected by it within this
  // row. Stream(1) selects mesh 1 just before its pass.
  add(Model("1325", {K(1325)},
            {Bd(2, arg, O, own, own, own, O, -1), Ms(0, 2, c(1.0f), 0, own, t(0.0005f), t(0.0005f), -1), SetH(0),
             Stream(1), Ms(1, 2, c(1.0f), -1, own, t(0.0005f), t(0.0005f), -1)}));
  // Mesh 2 is kept out of the body and drawn afterwards, scrolling in both directions. In simple
  // mode the whole row is passed over, including its setters.
  add(Model("2338", {K(2338)},
            {SetH(2), SetBm(2), SetL(c(1.0f)), Push(), Bd(2, arg, 2, c(1.0f), t(0.0005f), own, 2, -1),
             Ms(2, 2, arg, 2, c(1.0f), t(0.0005f), t(0.0005f), -1), Pop()},
            R::kNotSimple));
  // The object's l is set twice: 1.0 around the body, then a pulse from 0.4 to 1.0 for mesh 1.
  // That mesh holds u at 0 while the body scrolls.
  add(Model("2339", {K(2339)},
            {SetL(c(1.0f)), Bd(2, arg, O, c(1.0f), t(0.0008f), own, O, -1), SetL(sn(0.001f, 0.3f, 0.7f)),
             Ms(1, 68, arg, 0, own, c(0.0f), own, -1)}));
  add(Model("8022", {K(8022, 8025), K(8568, 8570)}, {Std()}));
  // The range stops at 8562 because 8563, 8564, 8565 and 8567 have overlay rows; only 8566 between
  // them is drawn here. Hidden is -1, so the object's hidden mesh is not applied, unlike in Std.
  add(Model("8556", {K(8556, 8562), K(8566)}, {Bd(2, own, O, own, own, own, -1, -1)}));
  add(Code("1326", R::kModel, {K(1326), K(2342), K(3373), K(3876)}, Draw1326Group));
  add(Code("hide-skin meshes", R::kModel, {K(6460), K(5948), K(5436), K(5943), K(5431)}, DrawHideSkinMeshes));
  add(Model("3374", {K(3374)},
            {SetH(1), Bd(2, own, O, own, own, own, 1, -1), Ms(1, 2, c(1.0f), 1, own, own, own, -1),
             Ms(2, 66, c(1.0f), -1, own, own, own, -1), Ms(2, 16450, c(0.5f), -1, own, own, own, -1)}));
  add(Model("3877", {K(3877)},
            {SetH(1), Bd(2, own, O, own, own, own, 1, -1), Ms(1, 66, c(1.0f), 1, own, t(0.0009f), t(0.0009f), -1)}));
  add(Code("4927", R::kModel, {K(4927, 4932), K(4970)}, DrawHideSkinMeshes, R::kNotSimple));
  add(Model("2343", {K(2343)}, {Plain()}));
  add(Code("1327", R::kModel, {K(1327)}, Draw1327));
  add(Model("1329", {K(1329)},
            {SetH(1), Bd(2, own, O, own, own, own, 1, -1), Ms(1, 2, c(0.5f), 0, own, own, own, 32238),
             Ms(1, 2, c(0.7f), 1, own, own, t(0.0009f), -1)}));
  add(Code("skins 5439", R::kModel, {K(5439, 5444), K(5482)}, DrawGlowSkins, R::kNotSimpleHideSkin));
  add(Code("skins 5951", R::kModel, {K(5951, 5956), K(5994)}, DrawGlowSkins, R::kNotSimpleHideSkin));
  add(Code("skins 5450", R::kModel, {K(5450), K(5453), K(5962), K(5965)}, DrawGlowSkins, R::kHideSkin));
  // The batch colour is copied from the current light, so that step must come before the mesh
  // pass. The next two rows differ only in types and in the mesh drawn.
  add(Model("6468", {K(6468), K(4937)}, {BatchBL(), Mo(0, 2)}, R::kHideSkin));
  add(Model("4941", {K(4941), K(5449)}, {BatchBL(), Mo(2, 2)}, R::kHideSkin));
  add(Model("4938", {K(4938)}, {BatchBL(), Mo(1, 2)}, R::kHideSkin));
  // ---- Table 5
  add(Code("1222", R::kModel, {K(1222)}, Draw1222));
  add(Code("part style", R::kModel, {K(5409), K(4897), K(5921), K(6433), K(6945)}, DrawPartStyle));
  add(Code("7508", R::kModel, {K(7508, 7513)}, DrawColourWings));
  add(Model("8514", {K(8514, 8516)}, {Plain()}));
  add(Code("7548", R::kModel, {K(7548, 7577)}, DrawColourWingCapes));
  add(Code("8031", R::kModel, {K(8031, 8035)}, Draw8031));
  // From here to state 312 the key is a state, not a type, so these rows can match whatever model
  // is drawn. Models with a row above are tried first; those of Table 6 get their turn only after
  // the states.
  add(Code("state 247", R::kPlayerState, {K(247)}, DrawPlayerState247));
  add(Code("state 374", R::kPlayerState, {K(374, 375)}, DrawPlayerState374));
  add(Code("state 366", R::kPlayerState, {K(366)}, DrawPlayerState366));
  add(Code("state 655", R::kPlayerState, {K(655)}, DrawPlayerState655));
  add(Code("state 316", R::kPlayerState, {K(316)}, DrawPlayerState316));
  // The one state row that is not limited to the player key.
  add(Code("state 315", R::kAnyObjectState, {K(315)}, DrawState315));
  add(Code("state 312", R::kPlayerState, {K(312)}, DrawPlayerState312));
  // ---- Table 6
  add(Model("8026", {K(8026)},
            {Mo(0, 2), Ms(0, 4160, own, 0, own, own, own, -1), Ms(1, 66, own, 1, sn(0.003f, 0.3f, 0.9f), own, own, -1)}));
  add(Model("8029", {K(8029)},
            {Ms(1, 2, own, O, own, own, own, S::kOwnInt), Ms(0, 66, own, 0, sn(0.003f, 0.3f, 0.6f), own, own, S::kOwnInt)}));
  add(Model("8030", {K(8030)},
            {Ms(0, 2, own, O, own, own, own, S::kOwnInt), Ms(1, 2, own, O, own, own, own, S::kOwnInt),
             Ms(1, 68, own, O, own, own, own, S::kOwnInt)}));
  add(Model("8041", {K(8041)}, {Bo(), Ms(0, 68, own, O, own, own, own, S::kOwnInt), Mo(1, 66)}));
  add(Model("8042", {K(8042)}, {Mo(0, 66), Ms(1, 2, own, O, own, own, own, S::kOwnInt),
                                Ms(1, 66, own, O, own, own, own, S::kOwnInt)}));
  add(Model("8572", {K(8572)}, {Mo(0, 2)}));
  add(Object("obj 8043", {K(8043, 8053)}, {Std()}));
  add(Code("8064", R::kModel, {K(8064)}, Draw8064));
  add(Model("8065", {K(8065)}, {Bo(), Ms(0, 68, c(0.2f), 0, own, own, own, -1)}));
  add(Model("8067", {K(8067)}, {Bo(), Ms(1, 68, own, 0, own, own, own, -1)}));
  add(Object("obj 8069", {K(8069, 8075)}, {Bo(), Ms(1, 68, own, 0, own, own, own, -1)}));
  add(Object("obj 8584", {K(8584, 8585), K(8592)}, {Bo(), Ms(0, 68, own, 0, own, own, own, -1)}));
  add(Code("obj 7578", R::kObjectType, {K(7578)}, DrawWhiteAlreadyOrNothing));
  add(Object("obj 8593", {K(8593, 8594)}, {Bo(), Ms(1, 68, own, 1, own, own, own, -1)}));
  add(Object("obj 8595", {K(8595, 8596)},
             {BL(1, 1, 1), Batch(1, 1, 1), Mo(1, 2), Ms(1, 68, own, 1, own, own, own, -1), Mo(2, 2)}));
  add(Object("obj 8606", {K(8606)}, {Ms(0, 2, own, -1, own, own, own, 32441)}));
  add(Object("obj 8586", {K(8586, 8591)}, {Ms(0, 2, own, -1, own, own, own, 32443)}));
  add(Object("obj 8598", {K(8598, 8601)}, {Ms(0, 2, own, -1, own, own, own, 32444)}));
  add(Object("obj 8602", {K(8602, 8604)}, {Ms(0, 2, own, -1, own, own, own, 32445)}));
  {
    // The i-th texture belongs to object 8607 + i, so i = 4 gives 8611 texture 32442. The list
    // skips 32441, which object 8606 uses.
    const int textures[5] = {32437, 32438, 32439, 32440, 32442};
    for (int i = 0; i < 5; ++i)
      add(Object("obj 8607", {K(8607 + i)}, {Ms(0, 2, own, -1, own, own, own, textures[i])}));
  }
  add(Model("8613", {K(8613, 8616)}, {Mo(0, 2), Ms(0, 68, own, 0, own, own, own, -1), Mo(1, 2)}));
  add(Model("8082", {K(8082)}, {Bo(), Bd(68, c(0.5f), 0, own, own, own, O, -1)}));
  add(Code("obj 674", R::kObjectType, {K(674, 682)}, Draw674));
  // The light of mesh 1 runs from 0 to 2, the widest positive swing among these rows, while the
  // fixed alphas ignore the argument.
  add(Model("8088", {K(8088, 8089)},
            {Bd(2, c(1.0f), O, own, own, own, O, -1), Ms(0, 68, c(0.3f), O, own, own, own, -1),
             Ms(1, 66, own, 1, sn(0.005f, 1.0f, 1.0f), own, own, -1)}));
  add(Model("4947", {K(4947), K(4948), K(4971)}, {BatchBL(), Mo(1, 2)}, R::kHideSkin));
  add(Code("4949", R::kModel, {K(4949)}, DrawHideSkinMeshes));
  add(Model("7497", {K(7497), K(7583)}, {Plain()}));
  add(Code("7498", R::kModel, {K(7498)}, DrawWhiteAlready));
  add(Code("8090", R::kModel, {K(8090, 8093)}, Draw8090));
  // Covers all types from 0 up, so the rows below depend on the function returning false. Place a
  // row above this one if it must win over it.
  add(Code("monk mapped", R::kModel, {K(0, 0x7FFFFFFF)}, DrawMonkMapped));
  add(Model("9014", {K(9014, 9020)}, {Bo(), Bd(66, own, 0, sn(0.0015f, 0.5f, 0.5f), own, own, O, 32375)}));
  add(Code("level class texture", R::kModel, {K(9780), K(9840), K(9900), K(9960)}, DrawLevelClassTexture));
  // The key is much wider than the name suggests, and several later rows, such as 3900, 4961 and
  // 3875, fall inside it. They are tried only if this function did not draw.
  add(Code("index 62..72", R::kModel, {K(3584, 6144)}, DrawIndexRangeItems));
  add(Model("8635", {K(8635)},
            {Mo(1, 2), Ms(1, 576, own, 1, own, own, own, -1), Mo(0, 2),
             Ms(0, 68, V{V::kOwnScaled, 0.3f}, 0, scaled(0.1f), own, own, -1)}));
  add(Object("obj 8637", {K(8637, 8640)}, {Bo(), Ms(0, 66, own, 0, sn(0.0015f, 0.2f, 0.2f), own, own, 32367)}));
  add(Object("obj 8636", {K(8636)}, {Bo(), Ms(0, 70, scaled(0.5f), 0, own, own, own, -1)}));
  add(Code("3900", R::kModel, {K(3900)}, Draw3900));
  add(Code("736", R::kModel, {K(736)}, Draw736));
  add(Code("scroll pulse", R::kModel, {K(760), K(4961), K(5473), K(7009)}, DrawScrollPulse));
  add(Model("2340", {K(2340)}, {Plain(), Ms(1, 66, arg, 1, c(1.0f), own, own, -1), Ms(3, 66, arg, 3, c(1.0f), own, own, -1)}));
  // Mesh 1 is left out of the run of plain passes and comes last, as a blend pass at a light of
  // 0.5.
  add(Model("2346", {K(2346)},
            {BatchBL(), Mo(0, 2), Mo(2, 2), Mo(3, 2), Mo(4, 2), Mo(5, 2), Mo(6, 2), Ms(1, 66, own, 1, c(0.5f), own, own, -1)}));
  add(Model("2851", {K(2851)},
            {BatchBL(), Mo(2, 2), Mo(3, 2), Mo(4, 2), Mo(5, 2), Ms(0, 66, own, 0, c(0.4f), own, own, -1),
             Ms(1, 66, own, 1, c(0.8f), own, own, -1)}));
  add(Code("3355", R::kModel, {K(3355)}, Draw3355));
  add(Code("3359", R::kModel, {K(3359), K(3367)}, Draw3359));
  add(Code("3372", R::kModel, {K(3372)}, Draw3372));
  // White batch colour is set after the first two passes, so only the mesh 0 passes use it. With
  // an offset of 0 the light of the first of them is negative for half of each wave.
  add(Model("3875", {K(3875)},
            {Plain(), Ms(1, 68, arg, 1, c(0.2f), own, own, -1), Batch(1, 1, 1),
             Ms(0, 66, arg, 0, sn(0.005f, 1.0f, 0.0f), own, own, -1), Ms(0, 4160, arg, 0, own, own, own, -1)}));
  add(Model("3882", {K(3882)}, {Plain(), Ms(1, 66, arg, 1, c(1.0f), own, own, -1)}));
  add(Model("3883", {K(3883)}, {Plain(), Ms(1, 66, arg, 1, sn(0.002f, 0.5f, 0.25f), own, own, -1)}));
  add(Code("4391", R::kModel, {K(4391)}, Draw4391, R::kNotSimple));
  add(Code("4392", R::kModel, {K(4392)}, Draw4392));
  add(Code("7967", R::kModel, {K(7967), K(8479)}, Draw7967));
  add(Model("7971", {K(7971)},
            {Push(), BL(1, 1, 1), Batch(1, 1, 1), Ms(0, 2, c(1.0f), O, own, own, own, -1), BL(0, 0.5f, 1),
             Ms(1, 68, c(1.0f), O, own, own, own, -1), Pop()}));
  // The stream mesh is switched to 1 for the first pass and to 255 before mesh 0, so the order of
  // these four steps matters. Both passes scroll v at one rate.
  add(Model("8500", {K(8500)},
            {Batch(1, 1, 1), Stream(1), Ms(1, 2, c(1.0f), -1, own, own, t(0.0005f), -1), Stream(255),
             Ms(0, 2, c(1.0f), -1, own, own, t(0.0005f), -1)}));
  add(Code("8501", R::kModel, {K(8501)}, Draw8501));
  return rows;
}

}  // namespace part_body_recipes

// The table is built on the first call and kept in a function static, so later calls return the
// same rows and the reference stays valid. Changes made in BuildRows take effect only on a new
// start of the program.
const std::vector<PartRecipe>& PartRecipeRows() {
  static const std::vector<PartRecipe> rows = part_body_recipes::BuildRows();
  return rows;
}

}  // namespace qx::world
