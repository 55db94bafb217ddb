// The row language of the item recipes: each recipe is a list of steps (draw
// a mesh, set the body light, set the batch colour, draw the metal layers,
// draw the whole body), and each value of a pass is a term read at draw time
// (a constant, a pulse of the frame time, a chance of the game's random
// generator, a scroll or a sheet frame of the world time, a sine glow).
#pragma once

#include <cstdint>
#include <limits>

namespace qx::world::item_recipe {

enum class TermKind : uint8_t {
  kObject,      // the object's own value for the pass
  kConst,       // a
  kPulse,       // the frame-time pulse of speed a and phase b
  kRand,        // Rand() % a
  kTimeMod,     // ((int)(c + d * t) % a) / b, a of 0 without the modulo
  kCountdown,   // ((a - t) % (a + 1)) / a
  kFalling,     // (a - t % (a + 1)) / a
  kSheetU,      // the column (0.25 a step) of frame ((int)(d * t) % a) / b of a 4 x 4 sheet
  kSheetV,      // its row
  kSine,        // (sin(a * t) + b) * c + d, worked in double
  kRegister,    // the value a Let step stored in slot a
};

// value = base * scale / divisor + offset, clamped to [low, high], then
// taken from one and multiplied by the object's alpha or blend light when
// asked. A step that is 1 (or 0 for the offset) is skipped, so a plain term
// is its base to the bit.
struct Term {
  TermKind kind = TermKind::kObject;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double d = 0.0;
  float scale = 1.0f;
  float divisor = 1.0f;
  float offset = 0.0f;
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  bool unsignedTime = false;  // t read as the unsigned millisecond count
  bool oneMinus = false;
  bool timesAlpha = false;
  bool timesBlendLight = false;

  constexpr Term() = default;
  constexpr Term(float value) : kind(TermKind::kConst), a(value) {}  // NOLINT: a constant reads as itself

  constexpr Term AtMost(float limit) const {
    Term t = *this;
    t.high = limit;
    return t;
  }
  constexpr Term AtLeast(float limit) const {
    Term t = *this;
    t.low = limit;
    return t;
  }
  constexpr Term Plus(float value) const {
    Term t = *this;
    t.offset = value;
    return t;
  }
  constexpr Term FromOne() const {
    Term t = *this;
    t.oneMinus = true;
    return t;
  }
  constexpr Term Negated() const {
    Term t = *this;
    t.scale = -t.scale;
    return t;
  }
  constexpr Term TimesAlpha() const {
    Term t = *this;
    t.timesAlpha = true;
    return t;
  }
  constexpr Term TimesBlendLight() const {
    Term t = *this;
    t.timesBlendLight = true;
    return t;
  }
  constexpr Term Unsigned() const {
    Term t = *this;
    t.unsignedTime = true;
    return t;
  }
};

// scale * pulse + offset.
constexpr Term Pulse(float speed, float phase, float scale = 1.0f, float offset = 0.0f) {
  Term t;
  t.kind = TermKind::kPulse;
  t.a = speed;
  t.b = phase;
  t.scale = scale;
  t.offset = offset;
  return t;
}

// (Rand() % n) / divisor + offset.
constexpr Term Chance(int n, float divisor, float offset) {
  Term t;
  t.kind = TermKind::kRand;
  t.a = n;
  t.divisor = divisor;
  t.offset = offset;
  return t;
}

// ((int)(base + timeScale * t) % modulo / step) * scale; modulo 0 takes the time whole.
constexpr Term TimeMod(int modulo, float scale, int step = 1, double timeScale = 1.0, double base = 0.0) {
  Term t;
  t.kind = TermKind::kTimeMod;
  t.a = modulo;
  t.b = step;
  t.c = base;
  t.d = timeScale;
  t.scale = scale;
  return t;
}

// (t % modulo) / divisor + offset.
constexpr Term TimeModOver(int modulo, float divisor, float offset) {
  Term t = TimeMod(modulo, 1.0f);
  t.divisor = divisor;
  t.offset = offset;
  return t;
}

// The scroll that runs down from one to zero each n + 1 milliseconds.
constexpr Term Countdown(int n) {
  Term t;
  t.kind = TermKind::kCountdown;
  t.a = n;
  return t;
}

// One less the millisecond within each n + 1, over n.
constexpr Term Falling(int n) {
  Term t;
  t.kind = TermKind::kFalling;
  t.a = n;
  return t;
}

// The usual scrolls: dn runs down over a second, up up over two.
constexpr Term Dn() { return Countdown(1000); }
constexpr Term Up() { return TimeMod(2000, 0.0005f); }

// The coordinates of a frame of a 4 x 4 sheet: loop milliseconds per loop,
// frame per frame, of the time scaled by timeScale.
constexpr Term SheetU(int loop, int frame, double timeScale = 1.0) {
  Term t;
  t.kind = TermKind::kSheetU;
  t.a = loop;
  t.b = frame;
  t.d = timeScale;
  return t;
}
constexpr Term SheetV(int loop, int frame, double timeScale = 1.0) {
  Term t = SheetU(loop, frame, timeScale);
  t.kind = TermKind::kSheetV;
  return t;
}

// (sin(frequency * t) + lift) * amplitude + bias.
constexpr Term Sine(double frequency, double lift, double amplitude, double bias) {
  Term t;
  t.kind = TermKind::kSine;
  t.a = frequency;
  t.b = lift;
  t.c = amplitude;
  t.d = bias;
  return t;
}

constexpr Term Slot(int slot) {
  Term t;
  t.kind = TermKind::kRegister;
  t.a = slot;
  return t;
}

enum class Op : uint8_t {
  kRecipe,       // starts recipe mesh
  kDraw,         // draws mesh with flags and the pass values
  kBody,         // draws the whole body, no mesh hidden
  kLight,        // sets the body light to (r, g, b), times the factor term
  kScaleLight,   // multiplies the body light by (r, g, b)
  kEntryLight,   // puts back the body light the run started with
  kColor,        // the batch colour from the body light
  kWhite,        // white body light and batch colour
  kMetal,        // the metal layers over mesh in (r, g, b) on 0..255
  kLet,          // stores the factor term in slot mesh
};

// Steps taken only for an item that came in white, or only for a tinted one.
enum class When : uint8_t { kAlways, kWhite, kTinted };

// The blend mesh of a pass: the object's, the drawn mesh itself, or a number.
inline constexpr int32_t kObjectBlend = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kSelfBlend = kObjectBlend + 1;

// The values of a pass that replace the object's.
struct Pass {
  Term a{};
  int32_t b = kObjectBlend;
  Term l{};
  Term u{};
  Term v{};
  int32_t t = -1;
  int32_t frames = 0;  // the texture is t + time % frames
};

struct Step {
  Op op = Op::kDraw;
  When when = When::kAlways;
  int32_t mesh = 0;
  int32_t flags = 0;
  Pass pass{};
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  Term factor{};
};

constexpr Step Recipe(int32_t number) { return {Op::kRecipe, When::kAlways, number}; }
// mesh:flags with the object's blend mesh unless the pass names one.
constexpr Step D(int32_t mesh, int32_t flags, Pass p = {}) { return {Op::kDraw, When::kAlways, mesh, flags, p}; }
// mesh:flags with the mesh itself as blend mesh unless the pass names one.
constexpr Step S(int32_t mesh, int32_t flags, Pass p = {}) {
  if (p.b == kObjectBlend) p.b = kSelfBlend;
  return {Op::kDraw, When::kAlways, mesh, flags, p};
}
constexpr Step BL(float r, float g, float b, Term factor = {}) {
  return {Op::kLight, When::kAlways, 0, 0, {}, r, g, b, factor};
}
constexpr Step ScaleLight(float r, float g, float b) { return {Op::kScaleLight, When::kAlways, 0, 0, {}, r, g, b}; }
constexpr Step EntryLight() { return {Op::kEntryLight}; }
constexpr Step Color() { return {Op::kColor}; }
constexpr Step White() { return {Op::kWhite}; }
constexpr Step Body() { return {Op::kBody}; }
constexpr Step Metal(int32_t mesh, int r, int g, int b) {
  return {Op::kMetal, When::kAlways, mesh, 0, {}, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}
constexpr Step Let(int32_t slot, Term value) { return {Op::kLet, When::kAlways, slot, 0, {}, 1, 1, 1, value}; }
constexpr Step OnWhite(Step s) {
  s.when = When::kWhite;
  return s;
}
constexpr Step OnTinted(Step s) {
  s.when = When::kTinted;
  return s;
}

}  // namespace qx::world::item_recipe
