/*
 * Draws sixteen earring models with fixed sequences of passes chosen by their index inside the
 * item group. RenderCustomEarring maps the model number, turns it into an item type, fetches the
 * built-in pictures that index needs and hands them to RenderEarringMeshes; false from either
 * leaves the drawing to the caller. The pictures are decoded on first use and their texture
 * indices cached for later frames.
 */
#include "world/object/EarringDraw.h"

#include <array>
#include <initializer_list>

#include "assets/BMD.h"
#include "assets/GlobalBitmap.h"
#include "world/character/CharacterRecords.h"
#include "world/items/FxExpr.h"
#include "world/items/MonkSystem.h"
#include "world/object/EarringImages.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world {

namespace {

using partdraw::Body;
using partdraw::Mesh;

constexpr int kFirstEarringModel = 7897;
constexpr int kLastEarringModel = 7912;
// The mapped model number minus this base is the item type: 7897 - 1304 = 6593, which is 12 * 512
// + 449, so group 12, index 449.
constexpr int kEarringItemBase = 1304;
constexpr int32_t kEarringFirstIndex = 1900000;
// Free numbers are looked for this far at most.
constexpr int kEarringIndexTries = 4096;
constexpr int kEarringLinearFilter = 0x2601;
constexpr int kEarringRepeatWrap = 0x2901;
constexpr int kEarringClampToEdge = 0x812F;

constexpr int kPlain = 2, kChrome = 6, kAdditive = 66, kAdditiveChrome = 70;

struct EarringImageSlot {
  const char* name;
  int wrap;
};
constexpr EarringImageSlot kEarringSlots[3] = {
    {"Embedded/Earring/Chrome09.jpg", kEarringRepeatWrap},
    {"Embedded/Earring/earring8th_pink_R.jpg", kEarringClampToEdge},
    {"Embedded/Earring/earring8th_blue_R.jpg", kEarringClampToEdge},
};

std::array<int32_t, 3>& EarringCache() {
  static std::array<int32_t, 3> cache = {-1, -1, -1};
  return cache;
}

bool IsOneOfEarrings(int i, std::initializer_list<int> list) {
  for (int v : list)
    if (v == i) return true;
  return false;
}

}  // namespace

int32_t GetEmbeddedEarringTexture(int slot) {
  if (slot < 0 || slot > 2) return -1;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  int32_t& cached = EarringCache()[static_cast<size_t>(slot)];
  // The index is looked up again because the texture may have been dropped since it was cached.
  if (cached >= 0 && bitmaps.FindTexture(cached) != nullptr) return cached;
  int32_t index = kEarringFirstIndex + slot;
  for (int tries = 0; bitmaps.FindTexture(index) != nullptr; ++tries) {
    if (tries == kEarringIndexTries) return -1;
    // Stepping by three keeps the slots apart: slot 1 tries 1900001, 1900004 and so on, never a
    // number of slot 0 or 2.
    index += 3;
  }
  const EmbeddedImage image = EmbeddedEarringImage(slot);
  if (image.data == nullptr) return -1;
  const EarringImageSlot& s = kEarringSlots[slot];
  if (!bitmaps.LoadImageFromMemory(index, image.data, image.size, s.name, kEarringLinearFilter, s.wrap)) return -1;
  cached = index;
  return index;
}

// Textures are not released here; if one is still loaded, the next request finds its number taken
// and moves on to another.
void ResetEmbeddedEarringTextures() { EarringCache() = {-1, -1, -1}; }

bool RenderCustomEarring(assets::BMD& model, OBJECT& object, int modelNumber, float alpha) {
  const int m = GetMonkSystem().MapId(modelNumber);
  if (m < kFirstEarringModel || m > kLastEarringModel) return false;
  const int t = m - kEarringItemBase;
  const int i = t % 512;
  int textures[3] = {-1, -1, -1};
  if (IsOneOfEarrings(i, {455, 456, 463, 464})) textures[0] = GetEmbeddedEarringTexture(0);
  if (i == 456) textures[1] = GetEmbeddedEarringTexture(1);
  if (i == 464) textures[2] = GetEmbeddedEarringTexture(2);
  const float pulse = PulseFromWorldTime(-3.0f, 0.0f);
  return RenderEarringMeshes(t, model, object, alpha, textures[0], textures[1], textures[2], pulse);
}

bool RenderEarringMeshes(int t, assets::BMD& model, OBJECT& o, float alpha, int texture0, int texture1, int texture2,
                         float pulse) {
  const int i = t % 512;
  const float a = o.Alpha;
  const int bm = o.BlendMesh;
  const float bl = o.BlendMeshLight, u = o.BlendMeshTexCoordU, v = o.BlendMeshTexCoordV;
  if (IsOneOfEarrings(i, {449, 450, 451, 457, 458, 459})) {
    // Drawn just for see-through objects; opaque ones get the chrome and additive passes alone.
    if (a < 0.99f) Body(model, kPlain, alpha, bm, bl, u, v, -1, -1);
    Body(model, kChrome, a, bm, bl, u, v, -1, -1);
    Body(model, kAdditive, a, bm, bl, u, v, -1, -1);
    return true;
  }
  if (IsOneOfEarrings(i, {452, 453, 454, 460, 461, 462})) {
    Body(model, kPlain, alpha, bm, bl, u, v, -1, -1);
    Body(model, kAdditive, a, bm, bl, u, v, -1, -1);
    return true;
  }
  if (i == 455 || i == 463) {
    // Both meshes are addressed below, so a model with fewer is refused before anything is drawn.
    if (model.NumMeshs < 2) return false;
    const int main = i == 455 ? 0 : 1;
    const int other = 1 - main;
    Mesh(model, main, kPlain, alpha, bm, bl, u, v, -1);
    if (texture0 >= 0) Mesh(model, main, kAdditiveChrome, a, bm, bl, u, v, texture0);
    // The second mesh is its own blend mesh, with a fixed light of 0.9 instead of the object's.
    Mesh(model, other, kAdditive, a, other, 0.9f, u, v, -1);
    return true;
  }
  if (i == 456 || i == 464) {
    if (model.NumMeshs < 1) return false;
    Mesh(model, 0, kPlain, alpha, bm, bl, u, v, -1);
    if (texture0 >= 0) Mesh(model, 0, kAdditiveChrome, a, bm, bl, u, v, texture0);
    const int glow = i == 456 ? texture1 : texture2;
    // A picture that could not be loaded costs just its own pass. The light follows the pulse: 0.5
    // gives 0.4.
    if (glow >= 0) Mesh(model, 0, kAdditive, a, 0, 0.8f * pulse, u, v, glow);
    return true;
  }
  return false;
}

}  // namespace qx::world
