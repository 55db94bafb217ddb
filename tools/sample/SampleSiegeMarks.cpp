#include "tools/sample/SampleSiegeMarks.h"

#include <cmath>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

// What the sprite shows of a cell: 0.33 of the picture from 0.33 × the
// cell's column and row.
constexpr float kCellShare = 0.33f;
using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kOutlineColour = {25, 18, 15};
constexpr Rgb kGold = {235, 190, 45};
constexpr Rgb kWhite = {245, 242, 235};

// The parts of a mark at a point of its cell (x, y in 0..1 from its top left).
enum class Part { kNone, kOutline, kField, kEmblem, kCrown };

// A shield: straight sides from 0.2 down to 0.56, then narrowing to its
// point at 0.9; the outline is a line of 0.05 round it.
Part ShieldAt(float x, float y) {
  constexpr float kLeft = 0.2f, kRight = 0.8f, kTop = 0.2f, kWaist = 0.56f, kPoint = 0.9f, kLine = 0.05f;
  if (y < kTop || y > kPoint) return Part::kNone;
  float half = (kRight - kLeft) / 2.0f;
  if (y > kWaist) half *= (kPoint - y) / (kPoint - kWaist);
  const float dx = std::fabs(x - 0.5f);
  if (dx > half) return Part::kNone;
  return dx > half - kLine || y < kTop + kLine ? Part::kOutline : Part::kField;
}

// The crown a leader's shield wears above it: a band with three teeth.
bool CrownAt(float x, float y) {
  if (x < 0.28f || x > 0.72f || y < 0.04f || y > 0.17f) return false;
  if (y >= 0.12f) return true;
  return x <= 0.34f || (x >= 0.47f && x <= 0.53f) || x >= 0.66f;
}

// The emblem on the field: as many upright white stripes as the side's
// number (0 for side 1); the crown guild's a small crown.
bool EmblemAt(int side, float x, float y) {
  if (side == 3)
    return x >= 0.37f && x <= 0.63f && y >= 0.34f && y <= 0.52f &&
           (y >= 0.44f || x <= 0.42f || (x >= 0.47f && x <= 0.53f) || x >= 0.58f);
  if (y < 0.3f || y > 0.66f) return false;
  const int stripes = side + 1;
  for (int s = 0; s < stripes; ++s) {
    const float at = 0.5f + 0.12f * (static_cast<float>(s) - static_cast<float>(stripes - 1) / 2.0f);
    if (std::fabs(x - at) <= 0.03f) return true;
  }
  return false;
}

// The mark of a cell (0..7; 8 holds nothing): its side (0..3) and whether it
// is its leader's.
bool MarkOfCell(int cell, int& side, bool& leader) {
  if (cell < 6) {
    side = cell % 3;
    leader = cell >= 3;
    return true;
  }
  side = 3;
  leader = cell == 7;
  return cell < 8;
}

}  // namespace

std::vector<uint8_t> SiegeMarkAtlasPixels() {
  constexpr float kCell = kCellShare * static_cast<float>(kSiegeMarkAtlasSide);
  std::vector<uint8_t> rgba(static_cast<size_t>(kSiegeMarkAtlasSide * kSiegeMarkAtlasSide) * 4, 0);
  for (int y = 0; y < kSiegeMarkAtlasSide; ++y) {
    for (int x = 0; x < kSiegeMarkAtlasSide; ++x) {
      const float px = (static_cast<float>(x) + 0.5f) / kCell, py = (static_cast<float>(y) + 0.5f) / kCell;
      const int column = static_cast<int>(px), row = static_cast<int>(py);
      int side = 0;
      bool leader = false;
      if (column > 2 || row > 2 || !MarkOfCell(row * 3 + column, side, leader)) continue;
      const float cx = px - static_cast<float>(column), cy = py - static_cast<float>(row);
      Part part = ShieldAt(cx, cy);
      if (part == Part::kField && EmblemAt(side, cx, cy)) part = Part::kEmblem;
      if (leader && CrownAt(cx, cy)) part = Part::kCrown;
      const Rgb* colour = nullptr;
      switch (part) {
        case Part::kNone: continue;
        case Part::kOutline: colour = leader ? &kGold : &kOutlineColour; break;
        case Part::kField: colour = &kSiegeMarkColours[static_cast<size_t>(side)]; break;
        case Part::kEmblem: colour = side == 3 ? &kGold : &kWhite; break;
        case Part::kCrown: colour = &kGold; break;
      }
      uint8_t* out = &rgba[(static_cast<size_t>(y) * kSiegeMarkAtlasSide + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c) out[c] = (*colour)[static_cast<size_t>(c)];
      out[3] = 255;
    }
  }
  return rgba;
}

void WriteSampleSiegeMarks(const std::filesystem::path& root) {
  test::WriteFileUnder(root, "Data/Effect/FormationMark.OZT",
                       test::WrapImage(test::EncodeTga(kSiegeMarkAtlasSide, kSiegeMarkAtlasSide, 4, SiegeMarkAtlasPixels()),
                                       test::kOztPrefix));
}

}  // namespace qx::sample
