/*
 * Draws an item model as a series of mesh passes sent to the shared mesh draw target.
 * RenderItemSpecial builds a RecipeRun, which captures the entry light and the time, then plays
 * either the hand-written staff recipe or the steps of a table recipe. For table recipes control
 * goes from Run through Take to Value, which turns each term into a number just before its pass.
 * Passes depend on the body light and batch colour left by earlier steps, so the order of steps is
 * part of the look. A number outside the recipes draws the plain body instead.
 */
#include "world/mesh/ItemSpecialRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "assets/MeshDrawTarget.h"
#include "assets/MeshRenderFlags.h"
#include "platform/Random.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/ItemSpecialRecipeTable.h"

namespace qx::world {

namespace {

constexpr int kLinearFilter = 9729;
constexpr int kRepeatWrap = 10497;

// Values of one pass that replace the object's defaults.
struct Pass {
  // An empty field means no override: D then takes the object's blend mesh, S the drawn mesh, and
  // an empty t becomes texture -1.
  std::optional<float> a{};
  std::optional<int32_t> b{};
  std::optional<float> l{};
  std::optional<float> u{};
  std::optional<float> v{};
  std::optional<int32_t> t{};
};

// A frame of a 4 x 4 texture sheet: loop milliseconds per loop, frame per frame.
template <class Time>
float SheetCoordinate(Time time, Time loop, Time frame, bool row) {
  // With time 2300, loop 1600 and frame 100, k is 7, so the column is 3 (0.75) and the row 1
  // (0.25). Loop and frame must not be zero.
  const Time k = (time % loop) / frame;
  return static_cast<float>(row ? k / 4 : k % 4) * 0.25f;
}

// Kept between draws so that each file is loaded once; BITMAP_UNKNOWN means a load is still to be
// tried.
int32_t StaffFirstTexture = assets::BITMAP_UNKNOWN;
int32_t StaffSecondTexture = assets::BITMAP_UNKNOWN;

// One run of a recipe: the model, the object's defaults, the entry light and
// the time terms shared by the passes.
class RecipeRun {
 public:
  RecipeRun(assets::BMD& model, const world::OBJECT& object)
      : model_(model), object_(object), target_(assets::GetMeshDrawTarget()) {
    // Copied before any step changes the light, because both BLSaved and EntryWhite need the value
    // the item came in with.
    std::copy(model.BodyLight, model.BodyLight + 3, entry_);
    const double ms = client::WorldTimeMs > 0.0 ? client::WorldTimeMs : 0.0;
    // Narrowed in stages because converting a double straight to an int32_t it does not fit is
    // undefined. The low 32 bits are kept: at 3000000000 ms t is negative while tu still reads
    // 3000000000, which is why terms can ask for unsigned time.
    t = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
    tu = static_cast<uint32_t>(t);
  }

  // mesh:flags, with the object's BlendMesh unless b gives one.
  void D(int32_t mesh, int32_t flags, const Pass& p = {}) { Draw(mesh, flags, p, p.b.value_or(object_.BlendMesh)); }
  // mesh:flags s, with the mesh's own index as BlendMesh.
  void S(int32_t mesh, int32_t flags, const Pass& p = {}) { Draw(mesh, flags, p, p.b.value_or(mesh)); }

  void BL(float r, float g, float b) { model_.SetBodyLight(r, g, b); }
  void BLSaved() { model_.SetBodyLight(entry_); }
  // Setting the body light does not touch the batch colour here, so a recipe that wants both calls
  // this after BL.
  void Color() { target_.SetBatchColor(model_.BodyLight[0], model_.BodyLight[1], model_.BodyLight[2], 1.0f); }
  // BL(1, 1, 1) and a white batch colour, the opening of the white-aware recipes.
  void White() {
    BL(1.0f, 1.0f, 1.0f);
    target_.SetBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  void C3(int32_t mesh, int r, int g, int b) { RenderMetalLayers(model_, object_, mesh, r, g, b); }
  void Body(int32_t hiddenMesh = -1) {
    target_.DrawBody(model_, assets::RenderFlag::Texture, object_.Alpha, object_.BlendMesh, object_.BlendMeshLight,
                     object_.BlendMeshTexCoordU, object_.BlendMeshTexCoordV, hiddenMesh, -1);
  }

  float P(float speed, float phase) const { return client::PulseFromFrameTime(speed, phase, client::WorldTimeMs); }
  // The comparison is exact, so a light of 0.99 counts as tinted. It reads the entry light, so the
  // answer stays the same after steps change the current one.
  bool EntryWhite() const { return entry_[0] == 1.0f && entry_[1] == 1.0f && entry_[2] == 1.0f; }

  // Takes the steps in order; those for a white or a tinted item only when
  // the item came in so.
  void Run(std::span<const item_recipe::Step> steps) {
    const bool white = EntryWhite();
    for (const item_recipe::Step& step : steps) {
      if ((step.when == item_recipe::When::kWhite && !white) || (step.when == item_recipe::When::kTinted && white)) {
        continue;
      }
      Take(step);
    }
  }

  int32_t t = 0;
  uint32_t tu = 0;

 private:
  void Take(const item_recipe::Step& step) {
    using item_recipe::Op;
    switch (step.op) {
      case Op::kRecipe:
        break;
      case Op::kDraw: {
        const item_recipe::Pass& p = step.pass;
        // The two markers sit at the very bottom of the int32_t range, so ordinary numbers, -1
        // included, pass through as given.
        const int32_t blend = p.b == item_recipe::kObjectBlend ? object_.BlendMesh
                              : p.b == item_recipe::kSelfBlend ? step.mesh
                                                               : p.b;
        // Each value is worked out in its own statement because a chance term advances the random
        // generator, and C++ leaves the order of call arguments open.
        const float alpha = Value(p.a, object_.Alpha);
        const float light = Value(p.l, object_.BlendMeshLight);
        const float u = Value(p.u, object_.BlendMeshTexCoordU);
        const float v = Value(p.v, object_.BlendMeshTexCoordV);
        // With p.t 500, frames 4 and t 1003 the texture is 503; without frames p.t is used as it
        // is.
        const int32_t texture = p.frames > 0 ? p.t + t % p.frames : p.t;
        target_.DrawMesh(model_, step.mesh, step.flags, alpha, blend, light, u, v, texture);
        break;
      }
      case Op::kBody:
        Body();
        break;
      case Op::kLight:
        // A factor left at its default kind means no factor, so the colour is set as written.
        if (step.factor.kind == item_recipe::TermKind::kObject) {
          BL(step.r, step.g, step.b);
        } else {
          // Read once and used for all three channels, so a flicker changes the brightness and not
          // the hue.
          const float f = Value(step.factor, 1.0f);
          BL(step.r * f, step.g * f, step.b * f);
        }
        break;
      case Op::kScaleLight:
        // Works on the current light, so repeated steps build up: two scalings by 0.5 leave a
        // quarter.
        BL(model_.BodyLight[0] * step.r, model_.BodyLight[1] * step.g, model_.BodyLight[2] * step.b);
        break;
      case Op::kEntryLight:
        BLSaved();
        break;
      case Op::kColor:
        Color();
        break;
      case Op::kWhite:
        White();
        break;
      case Op::kMetal:
        C3(step.mesh, static_cast<int>(step.r), static_cast<int>(step.g), static_cast<int>(step.b));
        break;
      case Op::kLet:
        // The slot number wraps at the array size, so slot 2 would overwrite slot 0. A Let must
        // come before the terms that read its slot; until then the slot holds zero.
        slots_[static_cast<size_t>(step.mesh) % slots_.size()] = Value(step.factor, 0.0f);
        break;
    }
  }

  // The term's value; fallback for the object's own.
  float Value(const item_recipe::Term& x, float fallback) const {
    using item_recipe::TermKind;
    float v = 0.0f;
    switch (x.kind) {
      case TermKind::kObject:
        // Returns before the adjustments below, so scale, limits and alpha have no effect on an
        // object term.
        return fallback;
      case TermKind::kConst:
        v = static_cast<float>(x.a);
        break;
      case TermKind::kPulse:
        v = P(static_cast<float>(x.a), static_cast<float>(x.b));
        break;
      case TermKind::kRand:
        // Each read draws a new number; passes that must flicker together share one through a Let
        // slot. The modulus must not be zero.
        v = static_cast<float>(client::Rand() % static_cast<int>(x.a));
        break;
      case TermKind::kTimeMod: {
        const auto modulo = static_cast<int32_t>(x.a);
        const auto step = static_cast<int32_t>(x.b);
        if (x.unsignedTime) {
          const uint32_t time = modulo > 0 ? tu % static_cast<uint32_t>(modulo) : tu;
          v = static_cast<float>(time / static_cast<uint32_t>(step));
        } else {
          const int32_t scaled = x.d == 1.0 && x.c == 0.0 ? t : static_cast<int32_t>(x.c + x.d * t);
          // The integer division makes the value move in steps: modulo 1000 and step 250 at t 1700
          // give 700 / 250 = 2.
          v = static_cast<float>((modulo > 0 ? scaled % modulo : scaled) / step);
        }
        break;
      }
      case TermKind::kCountdown: {
        const auto n = static_cast<int32_t>(x.a);
        // For n 1000, t 250 gives 0.75. A signed remainder keeps the sign of n - t, so t 1500
        // gives -0.5.
        v = x.unsignedTime ? static_cast<float>((static_cast<uint32_t>(n) - tu) % static_cast<uint32_t>(n + 1))
                           : static_cast<float>((n - t) % (n + 1));
        v /= static_cast<float>(n);
        break;
      }
      case TermKind::kFalling: {
        const auto n = static_cast<int32_t>(x.a);
        // Here the remainder is taken before the subtraction, so for t of zero or more the result
        // stays within 0 and 1: n 1000 and t 1500 give (1000 - 499) / 1000 = 0.501.
        v = x.unsignedTime ? static_cast<float>(static_cast<uint32_t>(n) - tu % static_cast<uint32_t>(n + 1))
                           : static_cast<float>(n - t % (n + 1));
        v /= static_cast<float>(n);
        break;
      }
      case TermKind::kSheetU:
      case TermKind::kSheetV: {
        const bool row = x.kind == TermKind::kSheetV;
        if (x.unsignedTime) {
          v = SheetCoordinate<uint32_t>(tu, static_cast<uint32_t>(x.a), static_cast<uint32_t>(x.b), row);
        } else {
          const int32_t scaled = x.d == 1.0 ? t : static_cast<int32_t>(x.d * t);
          v = SheetCoordinate<int32_t>(scaled, static_cast<int32_t>(x.a), static_cast<int32_t>(x.b), row);
        }
        break;
      }
      case TermKind::kSine:
        v = static_cast<float>((std::sin(x.a * t) + x.b) * x.c + x.d);
        break;
      case TermKind::kRegister:
        v = slots_[static_cast<size_t>(x.a) % slots_.size()];
        break;
    }
    // The order matters: 0.8 with scale 2, offset 0.5 and a high limit of 1 becomes 2.1, then 1,
    // and FromOne makes it 0. Alpha and blend light come after the limits and can carry the result
    // past them.
    if (x.scale != 1.0f) v *= x.scale;
    if (x.divisor != 1.0f) v /= x.divisor;
    if (x.offset != 0.0f) v += x.offset;
    if (v > x.high) v = x.high;
    if (v < x.low) v = x.low;
    if (x.oneMinus) v = 1.0f - v;
    if (x.timesAlpha) v *= object_.Alpha;
    if (x.timesBlendLight) v *= object_.BlendMeshLight;
    return v;
  }

  void Draw(int32_t mesh, int32_t flags, const Pass& p, int32_t blendMesh) {
    target_.DrawMesh(model_, mesh, flags, p.a.value_or(object_.Alpha), blendMesh,
                     p.l.value_or(object_.BlendMeshLight), p.u.value_or(object_.BlendMeshTexCoordU),
                     p.v.value_or(object_.BlendMeshTexCoordV), p.t.value_or(-1));
  }

  assets::BMD& model_;
  const world::OBJECT& object_;
  assets::IMeshDrawTarget& target_;
  float entry_[3] = {};
  std::array<float, 2> slots_{};
};

void Recipe1001(RecipeRun& r, const world::OBJECT& object) {
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  if (StaffFirstTexture == assets::BITMAP_UNKNOWN) {
    StaffFirstTexture = bitmaps.LoadImageAutoIndex(kStaffRecipeFirstTexture, kLinearFilter, kRepeatWrap);
  }
  if (StaffSecondTexture == assets::BITMAP_UNKNOWN) {
    StaffSecondTexture = bitmaps.LoadImageAutoIndex(kStaffRecipeSecondTexture, kLinearFilter, kRepeatWrap);
  }
  // Checked before any light is changed, so the plain body is drawn in the entry light.
  if (StaffFirstTexture == assets::BITMAP_UNKNOWN || StaffSecondTexture == assets::BITMAP_UNKNOWN) {
    r.Body(object.HiddenMesh);
    return;
  }
  // One pulse value serves four passes, so their glow rises and falls together.
  const float p = r.P(-4, 0);
  r.BL(0.6f, 0.9f, 1);
  r.Color();
  r.D(0, 0x42, {.l = p});
  r.BL(0.1f, 0.1f, 1);
  r.Color();
  r.D(1, 0x42);
  r.BLSaved();
  r.Color();
  // Mesh 2 is drawn in the entry light first, and the three passes after it lay the extra textures
  // over it.
  r.D(2, 0x2);
  r.BL(0.7f, 0.7f, 0.7f);
  r.Color();
  r.S(2, 0x6, {.l = p, .t = StaffFirstTexture});
  r.S(2, 0x42, {.l = p, .t = StaffFirstTexture});
  r.BLSaved();
  r.Color();
  // The scroll runs from 0 to just under 3, so it starts over at a whole number and the repeating
  // texture shows no jump.
  r.S(2, 0x42, {.l = p, .v = static_cast<float>(r.t % 10000) * 0.0003f, .t = StaffSecondTexture});
  r.D(3, 0x2);
  r.BL(0.4f, 0.75f, 1);
  r.Color();
  r.S(4, 0x42, {.v = static_cast<float>(r.t % 1000) * 0.0008f});
  // Leaves the body light as it was on entry and the batch colour matching it.
  r.BLSaved();
  r.Color();
}

}  // namespace

void RenderMetalLayers(assets::BMD& model, const world::OBJECT& object, int32_t mesh, int r, int g, int b) {
  float saved[3];
  // Saved here and not taken from the run's entry light, so a metal step in mid-recipe gives back
  // the light that was current.
  std::copy(model.BodyLight, model.BodyLight + 3, saved);
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  const auto draw = [&](int32_t flags, int32_t texture) {
    target.DrawMesh(model, mesh, flags, object.Alpha, mesh, object.BlendMeshLight, object.BlendMeshTexCoordU,
                    object.BlendMeshTexCoordV, texture);
  };
  model.SetBodyLight(1.0f, 1.0f, 1.0f);
  draw(assets::RenderFlag::Texture | assets::RenderFlag::Bright | assets::RenderFlag::Chrome2, -1);
  // Scales 0..255 to 0..1, so 51 becomes 0.2. It follows the first layer, which has to stay white.
  model.SetBodyLight(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f);
  draw(assets::RenderFlag::Bright | assets::RenderFlag::Chrome, assets::BITMAP_CHROME);
  draw(assets::RenderFlag::Bright | assets::RenderFlag::Metal, assets::BITMAP_SHINY);
  model.SetBodyLight(saved);
}

void RenderItemSpecial(assets::BMD& model, int32_t recipe, const world::OBJECT& object) {
  RecipeRun run(model, object);
  // Tested before the range check, which would otherwise send 1001 to the plain body.
  if (recipe == kItemSpecialStaffRecipe) {
    Recipe1001(run, object);
    return;
  }
  if (recipe < 0 || recipe >= kItemSpecialRecipeCount) {
    run.Body(object.HiddenMesh);
    return;
  }
  run.Run(item_recipe::RecipeSteps(recipe));
}

}  // namespace qx::world
