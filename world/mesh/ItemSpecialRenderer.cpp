#include "world/mesh/ItemSpecialRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "assets/MeshDrawTarget.h"
#include "assets/MeshRenderFlags.h"
#include "platform/Random.h"

namespace qx::assets {

namespace {

constexpr int kLinearFilter = 9729;
constexpr int kRepeatWrap = 10497;

// Values of one pass that replace the object's defaults.
struct Pass {
  std::optional<float> a{};
  std::optional<int32_t> b{};
  std::optional<float> l{};
  std::optional<float> u{};
  std::optional<float> v{};
  std::optional<int32_t> t{};
};

struct SheetFrame {
  float u = 0.0f;
  float v = 0.0f;
};

// A frame of a 4 x 4 texture sheet: n milliseconds per loop, d per frame.
SheetFrame Sheet(int32_t time, int32_t n, int32_t d) {
  const int32_t k = (time % n) / d;
  return {static_cast<float>(k % 4) * 0.25f, static_cast<float>(k / 4) * 0.25f};
}

SheetFrame SheetUnsigned(uint32_t time, uint32_t n, uint32_t d) {
  const uint32_t k = (time % n) / d;
  return {static_cast<float>(k % 4) * 0.25f, static_cast<float>(k / 4) * 0.25f};
}

int32_t StaffFirstTexture = BITMAP_UNKNOWN;
int32_t StaffSecondTexture = BITMAP_UNKNOWN;

// One run of a recipe: the model, the object's defaults, the entry light and
// the time terms shared by the passes.
class RecipeRun {
 public:
  RecipeRun(BMD& model, const world::OBJECT& object)
      : model_(model), object_(object), target_(GetMeshDrawTarget()) {
    std::copy(model.BodyLight, model.BodyLight + 3, entry_);
    const double ms = client::WorldTimeMs > 0.0 ? client::WorldTimeMs : 0.0;
    t = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
    tu = static_cast<uint32_t>(t);
    dn = static_cast<float>((1000 - t) % 1001) / 1000.0f;
    dnu = static_cast<float>((1000u - tu) % 1001u) / 1000.0f;
    up = static_cast<float>(t % 2000) * 0.0005f;
  }

  // mesh:flags, with the object's BlendMesh unless b gives one.
  void D(int32_t mesh, int32_t flags, const Pass& p = {}) { Draw(mesh, flags, p, p.b.value_or(object_.BlendMesh)); }
  // mesh:flags s, with the mesh's own index as BlendMesh.
  void S(int32_t mesh, int32_t flags, const Pass& p = {}) { Draw(mesh, flags, p, p.b.value_or(mesh)); }

  void BL(float r, float g, float b) { model_.SetBodyLight(r, g, b); }
  void BLSaved() { model_.SetBodyLight(entry_); }
  void Color() { target_.SetBatchColor(model_.BodyLight[0], model_.BodyLight[1], model_.BodyLight[2], 1.0f); }
  // BL(1, 1, 1) and a white batch colour, the opening of the white-aware recipes.
  void White() {
    BL(1.0f, 1.0f, 1.0f);
    target_.SetBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  void C3(int32_t mesh, int r, int g, int b) { RenderMetalLayers(model_, object_, mesh, r, g, b); }
  void Body(int32_t hiddenMesh = -1) {
    target_.DrawBody(model_, RenderFlag::Texture, object_.Alpha, object_.BlendMesh, object_.BlendMeshLight,
                     object_.BlendMeshTexCoordU, object_.BlendMeshTexCoordV, hiddenMesh, -1);
  }

  float P(float speed, float phase) const { return client::PulseFromFrameTime(speed, phase, client::WorldTimeMs); }
  static float R(int n) { return static_cast<float>(client::Rand() % n); }
  SheetFrame Sheet600() const { return Sheet(t, 600, 40); }
  bool EntryWhite() const { return entry_[0] == 1.0f && entry_[1] == 1.0f && entry_[2] == 1.0f; }
  float Alpha() const { return object_.Alpha; }
  float BlendMeshLight() const { return object_.BlendMeshLight; }
  BMD& Model() { return model_; }

  int32_t t = 0;
  uint32_t tu = 0;
  float dn = 0.0f;
  float dnu = 0.0f;
  float up = 0.0f;

 private:
  void Draw(int32_t mesh, int32_t flags, const Pass& p, int32_t blendMesh) {
    target_.DrawMesh(model_, mesh, flags, p.a.value_or(object_.Alpha), blendMesh,
                     p.l.value_or(object_.BlendMeshLight), p.u.value_or(object_.BlendMeshTexCoordU),
                     p.v.value_or(object_.BlendMeshTexCoordV), p.t.value_or(-1));
  }

  BMD& model_;
  const world::OBJECT& object_;
  IMeshDrawTarget& target_;
  float entry_[3] = {};
};

// The passes of recipe 55 from its first glow on; recipe 58 reuses them with
// the last texture left to the mesh.
void Recipe55Tail(RecipeRun& r, int32_t lastTexture) {
  const SheetFrame s = r.Sheet600();
  r.S(0, 0x42, {.l = std::min(1.0f, r.P(-6, 0) + 0.3f), .t = 34050});
  r.BL(1, 0.8f, 0.65f);
  r.S(0, 0x44, {.t = 32042});
  r.BL(0.4f, 0.45f, 1);
  r.S(2, 0x42);
  r.BL(0.4f, 0.76f, 0.95f);
  r.S(3, 0x42, {.u = s.u, .v = s.v});
  r.BL(0.25f, 0.35f, 1);
  const SheetFrame fast = Sheet(static_cast<int32_t>(1.25 * r.t), 600, 40);
  r.S(4, 0x42, {.u = fast.u, .v = fast.v, .t = lastTexture});
}

void Recipe73(RecipeRun& r) {
  r.Color();
  r.D(0, 0x2);
  r.D(1, 0x42);
  const float f = static_cast<float>(r.t % 15) / 37.5f + 0.5f;
  r.BL(f, 0.2f * f, 0.6f * f);
  r.S(2, 0x42);
}

// Recipes 82 to 91 share one shape: two pulsing chrome layers on two meshes
// and a glow over a third.
void PulsedChromePair(RecipeRun& r, int32_t first, int32_t second, bool firstChromeLit) {
  const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
  r.S(first, 0x42, {.l = p});
  if (firstChromeLit) {
    r.S(first, 0x44, {.l = p, .t = 34065});
  } else {
    r.S(first, 0x44, {.t = 34065});
  }
  r.S(second, 0x42, {.l = p});
  r.S(second, 0x44, {.l = p, .t = 34065});
}

void Recipe82(RecipeRun& r, float red, float green, float blue) {
  r.D(0, 0x2);
  r.D(1, 0x2);
  const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.1f);
  r.S(2, 0x42, {.l = p});
  r.S(2, 0x44, {.l = p, .t = 34066});
  r.S(3, 0x42, {.l = p});
  r.S(3, 0x44, {.l = p, .t = 34066});
  r.BL(red, green, blue);
  r.S(4, 0x42, {.t = 34078});
  r.S(4, 0x42, {.l = p, .t = 34078});
}

void Recipe86(RecipeRun& r, bool mesh2Self) {
  r.D(0, 0x2);
  if (mesh2Self) {
    r.S(2, 0x2);
  } else {
    r.D(2, 0x2);
  }
  const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
  PulsedChromePair(r, 1, 3, true);
  r.BL(0.5f, 0.07f, 0.3f);
  r.S(4, 0x42, {.t = 34078});
  r.S(4, 0x42, {.l = p, .t = 34078});
}

void Recipe1001(RecipeRun& r, const world::OBJECT& object) {
  CGlobalBitmap& bitmaps = CGlobalBitmap::GetInstance();
  if (StaffFirstTexture == BITMAP_UNKNOWN) {
    StaffFirstTexture = bitmaps.LoadImageAutoIndex(kStaffRecipeFirstTexture, kLinearFilter, kRepeatWrap);
  }
  if (StaffSecondTexture == BITMAP_UNKNOWN) {
    StaffSecondTexture = bitmaps.LoadImageAutoIndex(kStaffRecipeSecondTexture, kLinearFilter, kRepeatWrap);
  }
  if (StaffFirstTexture == BITMAP_UNKNOWN || StaffSecondTexture == BITMAP_UNKNOWN) {
    r.Body(object.HiddenMesh);
    return;
  }
  const float p = r.P(-4, 0);
  r.BL(0.6f, 0.9f, 1);
  r.Color();
  r.D(0, 0x42, {.l = p});
  r.BL(0.1f, 0.1f, 1);
  r.Color();
  r.D(1, 0x42);
  r.BLSaved();
  r.Color();
  r.D(2, 0x2);
  r.BL(0.7f, 0.7f, 0.7f);
  r.Color();
  r.S(2, 0x6, {.l = p, .t = StaffFirstTexture});
  r.S(2, 0x42, {.l = p, .t = StaffFirstTexture});
  r.BLSaved();
  r.Color();
  r.S(2, 0x42, {.l = p, .v = static_cast<float>(r.t % 10000) * 0.0003f, .t = StaffSecondTexture});
  r.D(3, 0x2);
  r.BL(0.4f, 0.75f, 1);
  r.Color();
  r.S(4, 0x42, {.v = static_cast<float>(r.t % 1000) * 0.0008f});
  r.BLSaved();
  r.Color();
}

// Recipes 0..105 after the opening colour step; false for a number without one.
bool RunRecipe(RecipeRun& r, int32_t recipe) {
  const int32_t t = r.t;
  const float up = r.up;
  switch (recipe) {
    case 0:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      r.S(3, 0x240, {.t = 34005});
      r.BL(1, 0.9f, 0.7f);
      r.S(4, 0x42, {.u = r.dn});
      r.BL(0, 0.1f, 1);
      r.S(5, 0x42, {.a = 1, .l = 1});
      return true;
    case 1:
      r.D(0, 0x2); r.D(1, 0x2);
      r.BL(0, 0, 0.1f);
      r.D(3, 0x2);
      r.BLSaved();
      r.S(0, 0x42, {.l = 0.4f * r.P(-4, 0) + 0.6f, .t = 34006});
      r.S(1, 0x42, {.t = 34006});
      r.BL(0.7f, 0.8f, 1);
      r.S(3, 0x46);
      r.BL(0.7f, 0.9f, 1);
      r.S(2, 0x42, {.u = r.dnu});
      return true;
    case 2:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(4, 0x2);
      r.S(0, 0x46, {.t = 34005});
      r.S(5, 0x42, {.u = static_cast<float>((static_cast<int32_t>(0.08 * t) % 16) / 4) * 0.25f});
      r.BL(1, 0.9f, 0.5f);
      r.S(3, 0x42, {.u = r.dn});
      return true;
    case 3:
      r.D(0, 0x2);
      r.S(1, 0x42);
      r.BL(0.5f, 0.5f, 1);
      r.D(2, 0x46, {.t = 34007});
      r.S(3, 0x42, {.u = r.dn});
      return true;
    case 4:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(4, 0x240, {.t = 34005});
      r.D(5, 0x2);
      r.BL(1, 0.9f, 0.5f);
      r.S(2, 0x42, {.u = r.dn});
      r.BL(0, 0.1f, 1);
      r.S(3, 0x42, {.a = 1, .l = 1, .t = 34076});
      return true;
    case 5:
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = 1});
      r.BL(1, 0.9f, 0.5f);
      r.S(2, 0x42, {.l = 1, .u = r.dn});
      return true;
    case 6: {
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = r.P(-1.2f, 0) + 0.3f});
      const float f = r.R(15) / 37.5f + 0.5f;
      r.BL(0.8f * f, 0.6f * f, 0.4f * f);
      r.S(2, 0x42);
      r.BL(1, 1, 1);
      r.S(3, 0x2, {.l = 1, .u = 1 - r.P(4, 0)});
      return true;
    }
    case 7:
      r.D(0, 0x2); r.D(1, 0x42); r.D(2, 0x42);
      r.BL(0.7f, 0.9f, 1);
      r.S(3, 0x42, {.u = 0.65f - r.P(4, 0)});
      r.BL(0.2f, 0.5f, 1);
      r.S(4, 0x42, {.l = r.R(20) / 32.5f + 0.4f, .t = 34078});
      return true;
    case 8: {
      r.D(0, 0x2); r.D(2, 0x2);
      const float p = 0.8f * r.P(-4, 0) + 0.2f;
      r.S(1, 0x42, {.l = p});
      r.S(1, 0x42, {.l = p, .u = up, .v = up, .t = 34005});
      r.S(3, 0x42, {.l = r.P(-8, 0)});
      r.S(4, 0x42, {.t = 32389 + t % 3});
      const float f = r.R(20) / 32.5f + 0.4f;
      r.BL(f, 0.8f * f, 0.4f * f);
      r.S(6, 0x42);
      r.BL(1, 0.6f, 0.05f);
      r.S(5, 0x42, {.u = -static_cast<float>(t % 800) * 0.00125f, .t = 34009});
      return true;
    }
    case 9:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(1, 0x2, {.l = 0.7f * r.P(-2, 0) + 0.2f, .t = 34013});
      r.C3(0, 182, 131, 69);
      return true;
    case 10: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      const SheetFrame s = Sheet(static_cast<int32_t>(0.75 * t), 600, 40);
      r.S(4, 0x42, {.u = s.u, .v = s.v});
      r.S(2, 0x2, {.l = r.P(-1.75f, 0), .t = 34014});
      r.C3(0, 212, 200, 170);
      return true;
    }
    case 11: {
      r.D(2, 0x2);
      const float p = 0.5f * r.P(-4, 0) + 0.5f;
      r.S(1, 0x42, {.l = p});
      r.S(1, 0x42, {.l = r.P(-4, 120), .t = 34011});
      r.S(1, 0x42, {.l = r.P(-4, 240), .t = 34012});
      r.S(0, 0x42);
      r.S(3, 0x42, {.l = p});
      r.C3(2, 255, 166, 124);
      return true;
    }
    case 12: {
      r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2); r.D(4, 0x42);
      r.BL(0.5f, 0.5f, 0.5f);
      const SheetFrame s = r.Sheet600();
      r.S(0, 0x42, {.a = 1, .u = s.u, .v = s.v});
      r.C3(1, 204, 190, 151);
      r.C3(2, 204, 190, 151);
      r.C3(3, 204, 190, 151);
      return true;
    }
    case 14:
      r.D(0, 0x2); r.D(1, 0x42); r.D(2, 0x2);
      r.S(2, 0x2, {.l = 0.1f * r.P(-4, 0) + 0.3f, .t = 34010});
      r.C3(0, 255, 20, 20);
      return true;
    case 16:
      r.D(0, 0x2);
      r.S(1, 0x42);
      r.D(2, 0x2);
      r.S(3, 0x42, {.v = -up, .t = 34015});
      return true;
    case 17:
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0) + 0.3f});
      r.S(2, 0x42, {.v = up, .t = 34015});
      return true;
    case 18:
      r.D(0, 0x2);
      r.S(2, 0x42);
      r.BL(0.1f, 0.2f, 1);
      r.S(1, 0x42, {.a = 1, .v = up, .t = 34015});
      r.BL(0.25f, 0.7f, 1);
      r.S(3, 0x42, {.l = r.R(15) / 37.5f + 0.5f, .t = 34077});
      return true;
    case 19: {
      r.D(0, 0x2); r.D(2, 0x2);
      r.S(3, 0x42);
      r.BL(0.2f, 0.45f, 1);
      const SheetFrame s = r.Sheet600();
      r.S(1, 0x42, {.u = s.u, .v = s.v});
      r.S(4, 0x42);
      r.S(4, 0x42, {.l = r.P(-6, 0) + 0.3f});
      return true;
    }
    case 20: {
      r.D(0, 0x2); r.D(2, 0x42);
      r.BL(0.3f, 0.6f, 1);
      const SheetFrame s = r.Sheet600();
      r.S(1, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 21:
      r.D(1, 0x2); r.D(0, 0x42);
      r.BL(0.15f, 0.15f, 1);
      r.S(0, 0x42, {.l = r.P(-4, 0) + 0.3f});
      r.BL(0.6f, 0.6f, 1);
      r.S(0, 0x42, {.l = 1, .u = r.dn, .t = 34005});
      r.BL(0.5f, 0.5f, 1);
      r.S(2, 0x42, {.l = 1, .v = r.dn, .t = 34015});
      return true;
    case 22:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      r.S(0, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34016});
      r.S(1, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34017});
      r.BL(1, 0.9f, 0.4f);
      r.S(3, 0x42, {.a = 1, .l = 1, .t = 34078});
      return true;
    case 23:
    case 26:
      r.D(0, 0x2); r.D(1, 0x42);
      r.S(0, 0x2, {.a = 1, .l = r.P(-4, 0), .t = recipe == 23 ? 34018 : 34021});
      r.BL(0.5f, 0.5f, 0.5f);
      r.S(1, 0x42, {.v = up, .t = 34008});
      return true;
    case 24: {
      r.D(0, 0x2); r.D(1, 0x42); r.D(3, 0x42); r.D(4, 0x42); r.D(5, 0x42);
      r.S(0, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34019});
      r.BL(0.5f, 0.5f, 0.5f);
      r.S(1, 0x42, {.v = up, .t = 34008});
      const SheetFrame s = r.Sheet600();
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 25: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x42);
      r.S(1, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34020});
      r.BL(1, 1, 1);
      const SheetFrame s = r.Sheet600();
      r.S(3, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 27: {
      r.D(0, 0x2);
      r.S(0, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34022});
      r.D(1, 0x2);
      r.BL(1, 1, 1);
      const SheetFrame s = r.Sheet600();
      r.S(2, 0x2, {.l = 1, .u = s.u, .v = s.v});
      return true;
    }
    case 28: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      r.BL(0.55f, 0.7f, 1);
      const SheetFrame s = Sheet(t, 1125, 75);
      r.S(3, 0x42, {.a = 1, .u = s.u, .v = s.v});
      const float p = std::min(0.8f, 0.8f * r.P(-6, 0) + 0.2f);
      r.S(1, 0x2, {.l = p, .t = 34025});
      r.S(1, 0x2, {.u = up, .v = up, .t = 34024});
      r.S(2, 0x42, {.l = p, .t = 34023});
      return true;
    }
    case 29:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      r.S(1, 0x2, {.l = std::min(1.0f, 0.8f * r.P(-6, 0) + 0.2f), .t = 34029});
      r.S(2, 0x42, {.l = std::min(0.8f, 0.9f * r.P(-6, 0) + 0.2f), .t = 34028});
      r.S(2, 0x2, {.l = 0.7f, .u = static_cast<float>(t % 10000) * 0.0003f, .t = 34024});
      r.S(3, 0x42, {.l = 0.3f, .u = static_cast<float>((1200 - t) % 1201) / 1200.0f, .t = 34027});
      return true;
    case 30:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0), .t = 34031});
      r.S(1, 0x2, {.l = 0.7f * r.P(-4, 0) + 0.15f, .v = up, .t = 34030});
      return true;
    case 31: {
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0), .t = 34032});
      r.S(1, 0x2, {.l = 0.85f * r.P(-4, 0) + 0.15f, .v = up, .t = 34030});
      r.BL(0.1f, 0.65f, 0.5f);
      const SheetFrame s = Sheet(t, 900, 60);
      r.S(2, 0x2, {.l = 0.7f * r.P(-4, 0) + 0.3f, .u = s.u, .v = s.v});
      r.S(3, 0x2); r.S(4, 0x2); r.S(5, 0x2);
      return true;
    }
    case 32: {
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0), .t = 34033});
      r.S(1, 0x2, {.l = 0.85f * r.P(-4, 0) + 0.15f, .v = up, .t = 34030});
      r.BL(0.1f, 0.3f, 1);
      const SheetFrame s = Sheet(t, 750, 50);
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      r.BL(1, 0.6f, 0.2f);
      r.S(3, 0x42, {.v = 1 - std::min(1.0f, static_cast<float>((t % 540) / 15) * 0.03f)});
      return true;
    }
    case 33: {
      r.D(0, 0x2); r.D(2, 0x2);
      r.S(2, 0x42, {.l = r.P(-4, 0), .t = 34034});
      r.S(2, 0x2, {.l = 0.85f * r.P(-4, 0) + 0.15f, .v = up, .t = 34030});
      r.BL(0.3f, 1, 0.6f);
      const SheetFrame s = Sheet(t, 900, 60);
      r.S(1, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 34: {
      r.D(0, 0x2);
      const float p = std::min(1.0f, r.P(-8, 0));
      r.S(0, 0x2, {.l = p, .t = 34035});
      r.S(1, 0x2, {.l = p, .t = 34035});
      r.BL(0.15f, 0.3f, 1);
      const SheetFrame s = Sheet(t, 750, 50);
      r.S(2, 0x42, {.l = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f), .u = s.u, .v = s.v, .t = 34026});
      return true;
    }
    case 35:
      r.S(0, 0x42, {.v = up, .t = 34005});
      r.D(1, 0x2);
      return true;
    case 36:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x42);
      r.D(3, 0x240, {.t = 34005});
      r.S(4, 0x42, {.v = static_cast<float>(static_cast<int32_t>(0.1 * t) % 200) * 0.01f - 1});
      return true;
    case 37:
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34036});
      r.S(2, 0x42, {.v = up, .t = 34005});
      r.BL(1, 0.6f, 0.34f);
      r.S(1, 0x2, {.u = static_cast<float>(((t % 1200) / 80) % 4) * 0.25f});
      return true;
    case 38: {
      r.D(0, 0x2, {.a = 1, .b = -1});
      r.S(0, 0x2, {.a = 1, .l = r.P(-4, 0), .t = 34037});
      BMD& model = r.Model();
      r.BL(model.BodyLight[0], model.BodyLight[1] * 0.3f, model.BodyLight[2] * 0.3f);
      r.S(1, 0x42, {.a = 1});
      r.S(1, 0x240, {.a = 1, .l = 1, .t = 34005});
      return true;
    }
    case 39: {
      r.D(1, 0x2);
      r.BL(0.5f, 0.5f, 0.5f);
      r.S(0, 0x42, {.v = up, .t = 34005});
      r.BL(1, 0.7f, 1);
      const float u = static_cast<float>(1000 - t % 1001) / 1000.0f;
      r.S(2, 0x42, {.u = u});
      r.S(2, 0x42, {.u = u});
      return true;
    }
    case 40:
      r.D(0, 0x2);
      r.S(1, 0x42);
      r.BL(1, 0.3f, 1);
      r.S(2, 0x42, {.v = up});
      return true;
    case 41:
      r.D(0, 0x2, {.a = 1, .b = -1});
      r.D(1, 0x42, {.a = 1});
      r.S(1, 0x240, {.a = 1, .t = 34005});
      r.BL(1, 0.3f, 1);
      r.S(2, 0x42, {.a = 1, .l = 1, .t = 34077});
      r.S(2, 0x42, {.a = 1, .l = 1, .t = 34077});
      return true;
    case 42:
      r.D(0, 0x2);
      r.BL(0.5f, 0.5f, 0.5f);
      r.D(2, 0x42);
      r.S(2, 0x44);
      r.S(1, 0x42, {.v = up});
      r.BL(0, 0.5f, 1);
      r.S(3, 0x42);
      r.S(4, 0x42, {.l = 0.7f * r.P(-4, 0) + 0.3f});
      return true;
    case 43:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      r.S(2, 0x42);
      r.BL(0.5f, 0.8f, 1);
      r.S(3, 0x42, {.l = r.P(-4, 0) + 0.3f});
      return true;
    case 44:
      r.D(0, 0x2);
      r.S(1, 0x42);
      r.S(2, 0x42, {.v = -up, .t = 34015});
      r.BL(0.2f, 0.6f, 1);
      r.S(3, 0x42);
      return true;
    case 45: {
      r.D(0, 0x2);
      const float f = r.R(20) / 52.5f + 0.4f;
      r.BL(0.8f * f, 0.6f * f, 0.4f * f);
      r.S(2, 0x42);
      r.S(1, 0x42);
      r.BL(1, 1, 1);
      const float l = 0.8f * r.P(-5, 0) + 0.2f;
      r.S(0, 0x42, {.l = l, .t = 34038});
      r.S(0, 0x42, {.l = l, .t = 34038});
      return true;
    }
    case 46:
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0)});
      r.S(2, 0x42, {.l = r.R(20) / 52.5f + 0.4f, .u = static_cast<float>(t % 4000) * 0.00025f});
      return true;
    case 47: {
      r.D(0, 0x2);
      r.S(1, 0x42);
      const SheetFrame s = r.Sheet600();
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      r.BL(0.3f, 0.3f, 0.3f);
      r.S(1, 0x42, {.v = up, .t = 34008});
      return true;
    }
    case 48: {
      r.D(0, 0x2); r.D(2, 0x2);
      r.S(3, 0x42, {.l = (0.7f * r.P(-4, 0) + 0.3f) * r.Alpha()});
      r.BL(0.3f, 0.3f, 0.3f);
      r.S(4, 0x42);
      r.S(4, 0x42, {.u = -up, .t = 34005});
      r.BL(0.55f, 0.7f, 1);
      const SheetFrame s = r.Sheet600();
      r.S(1, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 49: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(1, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      r.S(1, 0x2, {.l = p, .t = 34043});
      r.S(1, 0x2, {.l = p, .u = up, .t = 34043});
      r.BL(0.15f, 0.4f, 1);
      const SheetFrame s = Sheet(t, 750, 50);
      r.S(2, 0x42, {.l = p, .u = s.u, .v = s.v});
      r.S(3, 0x42, {.l = std::min(1.0f, r.P(-4, 0))});
      return true;
    }
    case 50: {
      r.D(0, 0x2); r.D(1, 0x2);
      const float p = std::min(1.0f, r.P(-5, 0));
      r.S(1, 0x42, {.l = p, .u = up, .t = 34044});
      r.S(1, 0x2, {.l = p, .t = 34045});
      return true;
    }
    case 51:
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = 0.4f * r.P(-2, 0) + 0.6f});
      r.D(2, 0x2);
      r.S(2, 0x42, {.l = r.P(-4, 0), .t = 34039});
      r.D(3, 0x2);
      r.S(3, 0x42);
      return true;
    case 52:
      r.D(1, 0x2); r.D(2, 0x2);
      r.S(0, 0x42, {.l = 0.5f * r.P(-4, 0) + 0.5f});
      r.S(0, 0x42, {.l = r.P(-4, 120), .t = 34041});
      r.S(0, 0x42, {.l = r.P(-4, 240), .t = 34042});
      r.S(2, 0x42, {.l = 0.6f * r.P(-4, 0), .t = 34040});
      r.C3(1, 188, 79, 88);
      return true;
    case 53: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      r.S(4, 0x42);
      r.BL(0.3f, 0.3f, 0.3f);
      r.S(2, 0x42, {.v = up, .t = 34005});
      r.BL(1, 1, 1);
      r.S(1, 0x42, {.l = (0.8f * r.P(-4, 0) + 0.2f) * r.Alpha(), .t = 34046});
      const float q = (0.5f * r.P(-4, 0) + 0.5f) * r.Alpha();
      r.S(2, 0x42, {.l = q});
      r.S(3, 0x42, {.l = q});
      r.BL(0.25f, 0.15f, 0.23f);
      const SheetFrame s = Sheet(t, 780, 60);
      r.S(5, 0x42, {.u = s.u, .v = s.v});
      return true;
    }
    case 54: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(3, 0x2);
      r.S(1, 0x42, {.l = r.P(-4, 0) * r.Alpha(), .t = 34047});
      r.S(0, 0x42, {.l = (0.7f * r.P(-2, 0) + 0.3f) * r.Alpha(), .t = 34048});
      r.BL(0.8f, 0.8f, 0.8f);
      const float l = r.P(-2, 180) * r.Alpha();
      r.S(0, 0x42, {.l = l, .t = 34049});
      r.S(0, 0x42, {.l = l, .t = 34049});
      r.BL(0.4f, 0.4f, 0.4f);
      const SheetFrame s = Sheet(t, 1200, 80);
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      r.C3(1, 135, 147, 144);
      return true;
    }
    case 55:
      r.D(0, 0x2); r.D(1, 0x2); r.D(5, 0x2);
      Recipe55Tail(r, 34051);
      return true;
    case 59: {
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(2, 0x42);
      const float f = r.R(20) / 32.5f + 0.4f;
      r.BL(1, 0.75f, 0.4f);
      r.S(3, 0x42, {.l = f, .t = 34078});
      r.BL(1, 0.15f, 0.1f);
      r.S(4, 0x42, {.l = f, .t = 34077});
      return true;
    }
    case 60: {
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(2, 0x42);
      r.S(2, 0x240, {.a = 1, .t = 34005});
      r.BL(0.3f, 0.3f, 1);
      const float f = r.R(20) / 32.5f + 0.4f;
      r.S(3, 0x42, {.l = f, .t = 34078});
      r.S(3, 0x42, {.l = f, .t = 34078});
      r.BL(0.2f, 0.75f, 1);
      r.S(4, 0x42, {.l = f, .t = 34077});
      return true;
    }
    case 61:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(2, 0x42); r.S(3, 0x42);
      r.BL(1, 0.85f, 0.45f);
      r.S(5, 0x42, {.v = -up, .t = 34015});
      r.BL(0.25f, 0.55f, 1.5f);
      r.S(4, 0x42, {.l = r.R(15) / 37.5f + 0.5f, .t = 34077});
      return true;
    case 62:
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      r.S(2, 0x42);
      r.S(4, 0x42, {.l = r.R(20) / 32.5f + 0.4f});
      r.BL(1, 0.25f, 0.1f);
      r.D(3, 0x6, {.b = 0, .t = 34024});
      r.BL(1, 1, 1);
      r.S(3, 0x42, {.v = up, .t = 34008});
      r.BL(1, 0.08f, 0.05f);
      r.S(5, 0x42, {.l = 0.8f * r.P(-4, 0) + 0.2f, .t = 34077});
      return true;
    case 63: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      r.BL(0.6f, 0.85f, 1);
      const float uv = static_cast<float>(r.tu % 2000u) * 0.0005f;
      r.S(3, 0x42, {.u = uv, .v = uv, .t = 32042});
      r.BL(0.3f, 0.75f, 1.7f);
      r.S(4, 0x42, {.l = r.R(20) / 32.5f + 0.4f, .t = 34077});
      return true;
    }
    case 64:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(2, 0x42);
      r.D(3, 0x2); r.D(4, 0x2);
      r.BL(0.275f, 0.125f, 0.5f);
      r.S(5, 0x42, {.t = 34077});
      r.S(5, 0x42, {.l = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f), .t = 34077});
      return true;
    case 65: {
      r.D(0, 0x42); r.D(1, 0x2);
      r.BL(0.75f, 0.75f, 0.75f);
      const SheetFrame s = r.Sheet600();
      r.S(2, 0x42, {.u = s.u, .v = s.v});
      r.BL(0.35f, 0.35f, 1);
      r.S(3, 0x42, {.u = s.u, .v = s.v});
      r.S(3, 0x42, {.u = s.u, .v = s.v});
      r.BL(0.5f, 0.5f, 0.5f);
      const float u = static_cast<float>(1000u - r.tu % 1001u) / 1000.0f;
      r.S(4, 0x42, {.u = u, .t = 34052});
      r.S(5, 0x42);
      r.BL(0.15f, 0.15f, 0.25f);
      r.S(5, 0x42, {.u = u, .t = 34053});
      r.BL(0.87f, 0.41f, 1);
      r.S(4, 0x42);
      r.BL(1, 1, 1);
      r.D(1, 0x46);
      return true;
    }
    case 66:
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(2, 0x42, {.l = 1, .u = -static_cast<float>((static_cast<int32_t>(0.05 * t) % 8) / 2) * 0.25f});
      return true;
    case 67:
      r.D(0, 0x2); r.D(1, 0x42);
      r.S(0, 0x42, {.l = std::max(0.4f, r.P(-2, 0.3f)), .t = 34054});
      return true;
    case 68:
      r.D(0, 0x2, {.b = -1});
      r.D(1, 0x2, {.b = -1, .l = 1});
      r.S(2, 0x42, {.l = 1});
      r.S(2, 0x2, {.l = 1});
      r.BL(0.5f, 0.5f, 0.5f);
      r.S(1, 0x12, {.l = 1, .v = static_cast<float>(t) * 0.0005f, .t = 32042});
      r.S(3, 0x42, {.l = r.R(15) / 21.5f + 0.4f});
      return true;
    case 69:
      r.D(0, 0x2);
      r.S(2, 0x42);
      r.BL(1, 0.5f, 0.15f);
      r.S(1, 0x42);
      return true;
    case 70:
    case 71: {
      r.D(0, 0x2);
      const SheetFrame s = r.Sheet600();
      r.S(1, 0x42, {.a = 1, .u = s.u, .v = s.v});
      r.BL(0.2f, 0.15f, 0.25f);
      r.D(0, 0x46);
      r.S(0, 0x42, {.l = r.R(125) / 32.5f + 0.4f, .t = recipe == 70 ? 34055 : 34056});
      return true;
    }
    case 72: {
      r.D(0, 0x2);
      const float w = static_cast<float>(static_cast<int32_t>(4000 - 0.75 * t) % 4001) * 0.00025f;
      r.S(1, 0x2, {.u = -w, .v = w});
      Recipe73(r);
      return true;
    }
    case 74: {
      r.D(0, 0x2); r.D(1, 0x2);
      const float p = 0.7f * r.P(-4, 0) + 0.3f;
      r.S(1, 0x42, {.l = p});
      r.BL(1, 0, 0.2f);
      r.S(2, 0x42, {.l = p, .t = 34076});
      return true;
    }
    case 75:
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34057});
      r.S(2, 0x42, {.l = r.P(-4, 0)});
      r.BL(0.2f, 0.2f, 1);
      r.S(1, 0x42);
      r.BL(1, 0.8f, 0.2f);
      r.S(1, 0x44, {.t = 32042});
      return true;
    case 77:
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34059});
      return true;
    case 79:
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34061});
      r.S(1, 0x42);
      r.S(2, 0x42, {.v = static_cast<float>((static_cast<int32_t>(0.05 * t) % 16) / 4) * 0.25f});
      return true;
    case 81:
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34064});
      r.S(1, 0x42, {.v = static_cast<float>((static_cast<int32_t>(0.05 * t) % 16) / 4) * 0.25f});
      return true;
    case 82:
      Recipe82(r, 0.35f, 0.3f, 0.5f);
      return true;
    case 83:
      Recipe82(r, 0.25f, 0.05f, 0.525f);
      return true;
    case 84: {
      r.D(0, 0x2); r.D(4, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      PulsedChromePair(r, 1, 3, true);
      r.BL(0.5f, 0.07f, 0.3f);
      r.S(2, 0x42, {.t = 34078});
      r.S(2, 0x42, {.l = p, .t = 34078});
      return true;
    }
    case 85: {
      r.D(0, 0x2); r.D(3, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      PulsedChromePair(r, 1, 4, false);
      r.BL(0.15f, 0, 0.5f);
      r.S(2, 0x42, {.t = 34078});
      r.S(2, 0x42, {.l = p, .t = 34078});
      return true;
    }
    case 86:
      Recipe86(r, false);
      return true;
    case 87:
      Recipe86(r, true);
      return true;
    case 88: {
      r.D(0, 0x2); r.D(1, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      PulsedChromePair(r, 2, 3, true);
      r.BL(0.5f, 0.07f, 0.3f);
      r.S(4, 0x42);
      r.S(4, 0x42, {.l = p});
      return true;
    }
    case 89: {
      r.D(0, 0x2); r.D(3, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      r.S(5, 0x42, {.l = 0.5f});
      r.S(5, 0x44, {.t = 34065});
      PulsedChromePair(r, 2, 4, true);
      r.BL(0.6f, 0.4f, 0.95f);
      r.S(6, 0x42, {.l = p});
      r.BL(0.12f, 0.07f, 0.37f);
      r.S(1, 0x42, {.t = 34078});
      r.S(1, 0x42, {.l = p, .t = 34078});
      return true;
    }
    case 90: {
      r.D(0, 0x2); r.D(4, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      PulsedChromePair(r, 1, 5, true);
      r.S(2, 0x42, {.u = 0, .v = -static_cast<float>(r.tu % 2000u) * 0.0005f});
      r.BL(0.12f, 0.07f, 0.37f);
      r.S(3, 0x42, {.t = 34078});
      r.S(3, 0x42, {.l = p, .t = 34078});
      return true;
    }
    case 91: {
      r.D(0, 0x2); r.D(3, 0x2);
      const float p = std::min(1.0f, 0.7f * r.P(-4, 0) + 0.3f);
      PulsedChromePair(r, 2, 4, true);
      r.BL(0.75f, 0.15f, 1);
      const SheetFrame s = SheetUnsigned(r.tu, 600, 40);
      r.S(5, 0x42, {.u = s.u, .v = s.v});
      r.BL(0.12f, 0.07f, 0.37f);
      r.S(1, 0x42, {.t = 34078});
      r.S(1, 0x42, {.l = p, .t = 34078});
      return true;
    }
    case 92:
      r.D(0, 0x2); r.D(1, 0x2);
      r.BL(1, 1, 1);
      r.S(1, 0x44, {.t = 32042});
      return true;
    case 93: {
      r.D(0, 0x2);
      r.BL(1, 1, 1);
      const float g = static_cast<float>((std::sin(0.002 * t) + 1) * 0.3 + 0.3) * r.BlendMeshLight();
      r.D(1, 0x2, {.b = -2, .l = g});
      r.D(2, 0x2, {.b = -2, .l = g});
      r.S(2, 0x42, {.v = static_cast<float>(t % 10000) * 0.0003f, .t = 32042});
      return true;
    }
    case 98:
      r.D(0, 0x2);
      r.S(1, 0x42, {.l = r.R(20) / 32.5f + 0.8f});
      return true;
    case 99:
    case 100: {
      r.D(0, 0x2);
      const float f = r.R(20) / 32.5f + 0.1f;
      r.S(1, 0x42, {.l = f});
      r.S(1, 0x42, {.l = f});
      return true;
    }
    case 101: {
      r.D(0, 0x2); r.D(2, 0x2);
      const float g = static_cast<float>((std::sin(0.002 * t) + 1) * 0.3 + 0.5) * r.BlendMeshLight();
      r.D(1, 0x2, {.b = -2, .l = g});
      r.BL(1, 1, 1);
      r.S(2, 0x44, {.t = 32042});
      r.S(2, 0x44, {.t = 32042});
      return true;
    }
    case 102: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2);
      const float p = 0.7f * r.P(-4, 0) + 0.3f;
      r.S(1, 0x42, {.l = p, .t = 34068});
      r.S(2, 0x42, {.l = p, .t = 34069});
      return true;
    }
    case 103:
      r.D(0, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      r.S(1, 0x44, {.t = 34070});
      r.S(2, 0x44, {.t = 34070});
      r.S(1, 0x44, {.t = 34070});
      r.S(1, 0x2, {.v = -r.dn});
      for (int twice = 0; twice < 2; ++twice) {
        r.S(2, 0x42, {.l = r.P(-4, 120), .t = 34071});
        r.S(2, 0x42, {.l = r.P(-4, 240), .t = 34072});
      }
      return true;
    case 104: {
      r.D(0, 0x2); r.D(1, 0x2); r.D(2, 0x2); r.D(3, 0x2);
      const float p = 0.7f * r.P(-4, 0) + 0.3f;
      r.S(2, 0x42, {.l = p, .t = 34074});
      r.S(3, 0x42, {.l = p, .t = 34073});
      r.C3(0, 124, 55, 32);
      r.BL(100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f);
      r.S(1, 0x44, {.t = 32042});
      return true;
    }
    default:
      return false;
  }
}

// Recipes that begin without the colour step; false for the others.
bool RunUncolouredRecipe(RecipeRun& r, int32_t recipe) {
  const int32_t t = r.t;
  switch (recipe) {
    case 13:
    case 15:
      r.Body();
      return true;
    case 56: {
      const bool white = r.EntryWhite();
      r.White();
      if (white) {
        r.Body();
      } else {
        r.D(0, 0x2); r.D(3, 0x2); r.D(4, 0x2);
        r.S(5, 0x42);
        r.S(3, 0x46);
        r.C3(4, 61, 112, 255);
      }
      r.Color();
      r.S(3, 0x46);
      r.C3(4, 61, 112, 255);
      return true;
    }
    case 57: {
      const int32_t mesh = r.EntryWhite() ? 0 : 6;
      r.White();
      r.D(mesh, 0x2);
      r.Color();
      r.D(1, 0x2); r.D(2, 0x2);
      r.S(3, 0x42);
      r.C3(1, 181, 137, 139);
      return true;
    }
    case 58: {
      const int32_t mesh = r.EntryWhite() ? 5 : 6;
      r.White();
      r.D(mesh, 0x2);
      r.Color();
      r.D(0, 0x2); r.D(1, 0x2);
      Recipe55Tail(r, -1);
      return true;
    }
    case 73:
      Recipe73(r);
      return true;
    case 76:
      r.White();
      r.Body();
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34058});
      r.D(2, 0x42, {.l = r.P(-4, 0)});
      r.BL(0.2f, 0.2f, 1);
      r.S(1, 0x42);
      r.BL(1, 0.8f, 0.2f);
      r.D(1, 0x46);
      return true;
    case 78:
      r.White();
      r.D(0, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34060});
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34060});
      return true;
    case 80:
      r.White();
      r.D(0, 0x2); r.D(1, 0x2);
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34062});
      r.S(0, 0x42, {.l = r.P(-4, 0), .t = 34062});
      r.S(1, 0x42, {.l = r.P(-4, 0), .t = 34063});
      r.S(1, 0x42, {.l = r.P(-4, 0), .t = 34063});
      return true;
    case 94:
      r.D(0, 0x2);
      r.D(1, 0x2,
          {.b = -2,
           .l = static_cast<float>((std::sin(0.002 * t) + 1) * 0.2 + 0.4) * r.BlendMeshLight()});
      return true;
    case 95:
      r.D(0, 0x2);
      r.D(1, 0x2,
          {.b = -2,
           .l = static_cast<float>((std::sin(0.002 * t) + 1) * 0.3 + 0.3) * r.BlendMeshLight()});
      r.S(1, 0x42, {.v = static_cast<float>(t % 10000) * 0.0003f, .t = 34008});
      return true;
    case 96: {
      r.D(0, 0x2);
      const float f = static_cast<float>(std::sin(0.003 * t) * 0.25 + 0.7);
      r.BL(f, f, f);
      r.D(0, 0x42, {.b = -2, .t = 34067});
      r.S(1, 0x42);
      return true;
    }
    case 97: {
      r.D(0, 0x2);
      const float g = static_cast<float>((std::sin(0.002 * t) + 1) * 0.3 + 0.5) * r.BlendMeshLight();
      r.D(1, 0x2, {.b = -2, .l = g});
      r.D(2, 0x2, {.b = -2, .l = g});
      return true;
    }
    case 105: {
      const bool white = r.EntryWhite();
      r.White();
      const auto closing = [&r] {
        r.S(1, 0x42, {.l = r.P(-5, 0), .t = 34075});
        r.S(2, 0x42, {.l = 0.5f * r.P(-3, 0)});
        r.S(3, 0x42, {.l = r.R(20) / 23.5f + 0.5f, .t = 34078});
        r.C3(0, 195, 127, 125);
      };
      if (white) {
        r.Body();
      } else {
        r.D(0, 0x2); r.D(2, 0x2); r.D(1, 0x2);
        closing();
      }
      closing();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void RenderMetalLayers(BMD& model, const world::OBJECT& object, int32_t mesh, int r, int g, int b) {
  float saved[3];
  std::copy(model.BodyLight, model.BodyLight + 3, saved);
  IMeshDrawTarget& target = GetMeshDrawTarget();
  const auto draw = [&](int32_t flags, int32_t texture) {
    target.DrawMesh(model, mesh, flags, object.Alpha, mesh, object.BlendMeshLight, object.BlendMeshTexCoordU,
                    object.BlendMeshTexCoordV, texture);
  };
  model.SetBodyLight(1.0f, 1.0f, 1.0f);
  draw(RenderFlag::Texture | RenderFlag::Bright | RenderFlag::Chrome2, -1);
  model.SetBodyLight(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f);
  draw(RenderFlag::Bright | RenderFlag::Chrome, BITMAP_CHROME);
  draw(RenderFlag::Bright | RenderFlag::Metal, BITMAP_SHINY);
  model.SetBodyLight(saved);
}

void RenderItemSpecial(BMD& model, int32_t recipe, const world::OBJECT& object) {
  RecipeRun run(model, object);
  if (recipe == kItemSpecialStaffRecipe) {
    Recipe1001(run, object);
    return;
  }
  if (recipe < 0 || recipe >= kItemSpecialRecipeCount) {
    run.Body(object.HiddenMesh);
    return;
  }
  if (RunUncolouredRecipe(run, recipe)) return;
  run.Color();
  RunRecipe(run, recipe);
}

}  // namespace qx::assets
