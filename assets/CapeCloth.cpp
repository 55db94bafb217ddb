/*
 * Turns a cape entry and a base class into a list of cloth setups, each with its slot, grid,
 * textures and optional glow. PlanCapeCloth settles the slot count from the kind and class, then
 * the slot numbers from the class, and picks the presets last, because side cloths are planned
 * only when their slots fit the count. A kind without a case gives no plan.
 */
#include "assets/CapeCloth.h"

namespace qx::assets {

namespace {

struct Preset {
  float offset[3];
  int columns, rows;
  float width, height;
  uint32_t flags;
  std::vector<ClothSphere> spheres;
};

const Preset kKind0Class6Main{{0, 15, 5}, 10, 10, 180, 170, 0x1405,
                              {{{-10, -10, -10}, 35, 17}, {{10, -10, -10}, 35, 17}, {{-10, -10, 20}, 37, 17},
                               {{10, -10, 20}, 37, 17}}};
const Preset kKind0Class6SideA{{25, 15, 2}, 2, 5, 12, 180, 0x9000, {{{0, -15, -20}, 35, 2}, {{0, 0, 0}, 45, 17}}};
// Not an exact mirror of side A: besides the sign of the first offset, the flags and the second
// sphere (50 instead of 45) differ, so neither strip can be derived from the other.
const Preset kKind0Class6SideB{{-25, 15, 2}, 2, 5, 12, 180, 0xD000, {{{0, -15, -20}, 35, 2}, {{0, 0, 0}, 50, 17}}};
const Preset kKind0Main{{0, 8, 10}, 10, 10, 180, 180, 0x1405,
                        {{{-10, -10, -10}, 25, 17}, {{10, -10, -10}, 25, 17}, {{-10, -10, 20}, 27, 17},
                         {{10, -10, 20}, 27, 17}}};
// Kinds 0 and 2 share these two strips for every base class but 6, so a change here reaches both
// kinds.
const Preset kSideA{{30, 15, 10}, 2, 5, 12, 200, 0x1000, {{{0, -15, -20}, 30, 2}, {{0, 0, 0}, 35, 17}}};
const Preset kSideB{{-30, 20, 10}, 2, 5, 12, 200, 0x1000, {{{0, -15, -20}, 30, 2}, {{0, 0, 0}, 35, 17}}};
const Preset kKind1Main{{0, 20, -10}, 10, 10, 100, 150, 0x1405, {{{0, -10, -40}, 37, 17}}};
// Reads the spheres of kKind0Class6Main while being initialised, so that preset has to stay above
// this one; objects of one source file are initialised in the order of their definitions.
const Preset kKind2Class6Main{{0, 20, 10}, 10, 10, 180, 170, 0x1405, kKind0Class6Main.spheres};
const Preset kKind2Class6SideA{{25, 15, 10}, 2, 5, 12, 180, 0x9000, {{{0, -15, -20}, 35, 2}, {{0, 0, 0}, 45, 17}}};
const Preset kKind2Class6SideB{{-25, 15, 10}, 2, 5, 12, 180, 0xD000, {{{0, -15, -20}, 35, 2}, {{0, 0, 0}, 50, 17}}};
const Preset kKind2Main{{0, 15, 5}, 10, 10, 180, 170, 0x1405,
                        {{{-10, -10, -10}, 38, 17}, {{10, -10, -10}, 35, 17}, {{-10, -10, 20}, 37, 17},
                         {{10, -10, 20}, 37, 17}}};
const Preset kKind3Main{{0, 25, -10}, 10, 10, 130, 160, 0x1005,
                        {{{-10, 5, -25}, 25, 17}, {{10, 5, -25}, 25, 17}, {{-10, -5, -35}, 28, 17},
                         {{10, -5, -35}, 28, 17}}};
const Preset kKind3SideA{{45, 34, -10}, 2, 5, 12, 140, 0x1000, {{{0, -15, 10}, 35, 3}, {{20, 5, 10}, 35, 17}}};
const Preset kKind3SideB{{-45, 30, -10}, 2, 5, 12, 140, 0x1000, {{{0, -15, 10}, 35, 3}, {{-20, 5, 10}, 35, 17}}};
const Preset kKind4Main{{0, 28, 0}, 10, 10, 180, 150, 0x1405,
                        {{{-10, -10, -10}, 35, 17}, {{10, -10, -10}, 35, 17}, {{-10, -10, 20}, 37, 17},
                         {{10, -10, 20}, 37, 17}}};
// Kind 6 has two 10 × 10 cloths at offsets 32 and -32 instead of a main cloth with narrow strips.
// The first takes the main slot, the second the slot of side A.
const Preset kKind6First{{32, 24, 0}, 10, 10, 65, 125, 0x1405, {{{0, -15, -40}, 37, 17}, {{0, 0, 0}, 35, 2}}};
const Preset kKind6Second{{-32, 24, 0}, 10, 10, 65, 125, 0x1405, {{{0, -10, -40}, 37, 17}, {{0, 0, 0}, 35, 2}}};

CapeClothSetup Setup(int slot, const Preset& preset, int texture) {
  CapeClothSetup setup;
  setup.Slot = slot;
  for (int i = 0; i < 3; ++i) setup.Offset[i] = preset.offset[i];
  setup.Columns = preset.columns;
  setup.Rows = preset.rows;
  setup.Width = preset.width;
  setup.Height = preset.height;
  setup.Texture = texture;
  setup.Flags = preset.flags;
  setup.Spheres = preset.spheres;
  return setup;
}

void SetGlow(CapeClothSetup& setup, int texture, float speed, float low, float high) {
  setup.Glow = true;
  setup.GlowTexture = texture;
  setup.PulseSpeed = speed;
  setup.MinBrightness = low;
  setup.MaxBrightness = high;
}

}  // namespace

std::optional<CapeClothPlan> PlanCapeCloth(const CapeEntry& entry, int baseClass) {
  int count = 0;
  // This counts slots, not cloths: kind 0 with HiddenMeshB set has 4 slots but gets 3 cloths, so
  // Count can be larger than the list.
  switch (entry.Kind) {
    case 0: count = entry.HiddenMeshB != 0 ? 4 : 2; break;
    case 1:
    case 4: count = 2; break;
    case 2:
    case 3:
    case 6: count = 4; break;
    default: return std::nullopt;
  }
  if (baseClass == 4) count += 2;

  int mainSlot = 1, sideA = 2, sideB = 3;
  if (baseClass == 4) {
    mainSlot = 2, sideA = 4, sideB = 5;
  } else if (baseClass == 6) {
    mainSlot = 0, sideA = 1, sideB = 2;
  }
  // Only kinds 0 and 2 have presets of their own for class 6; for the other kinds the class
  // changes just the slots and the count.
  const bool class6 = baseClass == 6;
  // sideB is sideA + 1 in each layout, so a pair of strips needs sideA < count - 1, while the
  // single side cloth of kind 6 needs only sideA < count. Kind 2 with class 4 has count 4 + 2 = 6
  // and sideA 4 < 5, so slots 2, 4 and 5 are filled.
  bool sides = entry.Kind == 6 ? sideA < count : sideA < count - 1;
  if (entry.Kind == 0 && entry.HiddenMeshB == 0) sides = false;

  CapeClothPlan plan;
  plan.Count = count;
  // The returned reference is to the newest entry, and a later add may move the entries, so each
  // setup gets its glow before the next add.
  auto add = [&](int slot, const Preset& preset, int texture) -> CapeClothSetup& {
    plan.Cloths.push_back(Setup(slot, preset, texture));
    return plan.Cloths.back();
  };
  switch (entry.Kind) {
    // The only kind that takes its textures from the entry; the others use fixed numbers. The main
    // cloth and the strips glow independently, each only if its own glow texture is set.
    case 0: {
      CapeClothSetup& main = add(mainSlot, class6 ? kKind0Class6Main : kKind0Main, entry.MainTexture);
      if (entry.MainGlowTexture != kNoCapeTexture) SetGlow(main, entry.MainGlowTexture, 3.0f, 0.4f, 1.0f);
      if (sides) {
        CapeClothSetup& a = add(sideA, class6 ? kKind0Class6SideA : kSideA, entry.SideTexture);
        if (entry.SideGlowTexture != kNoCapeTexture) SetGlow(a, entry.SideGlowTexture, 3.0f, 0.4f, 1.0f);
        CapeClothSetup& b = add(sideB, class6 ? kKind0Class6SideB : kSideB, entry.SideTexture);
        if (entry.SideGlowTexture != kNoCapeTexture) SetGlow(b, entry.SideGlowTexture, 3.0f, 0.4f, 1.0f);
      }
      break;
    }
    case 1: add(mainSlot, kKind1Main, 34079); break;
    case 2:
      add(mainSlot, class6 ? kKind2Class6Main : kKind2Main, 34080);
      if (sides) {
        add(sideA, class6 ? kKind2Class6SideA : kSideA, 34081);
        add(sideB, class6 ? kKind2Class6SideB : kSideB, 34081);
      }
      break;
    case 3:
      SetGlow(add(mainSlot, kKind3Main, 34082), 34083, 3.0f, 0.4f, 1.0f);
      if (sides) {
        SetGlow(add(sideA, kKind3SideA, 34084), 34085, 1.0f, 0.1f, 1.0f);
        SetGlow(add(sideB, kKind3SideB, 34084), 34085, 1.0f, 0.1f, 1.0f);
      }
      break;
    case 4: SetGlow(add(mainSlot, kKind4Main, 34086), 34087, 3.0f, 0.4f, 1.0f); break;
    case 6:
      add(mainSlot, kKind6First, 34088);
      if (sides) add(sideA, kKind6Second, 34089);
      break;
    default: break;
  }
  return plan;
}

}  // namespace qx::assets
