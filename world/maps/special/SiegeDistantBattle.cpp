/*
 * Rolls random places for stones and arrows round the hero and spawns them as effects without an
 * owner. The public function spaces the three emitters by frame counter, and each then tests the
 * hero's row for itself. Nothing is stored between calls. Rows become world units by multiplying
 * by 100.
 */
#include "world/maps/special/SiegeDistantBattle.h"

#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"

namespace qx::world {

namespace {

constexpr float kStoneHeight = 500.0f;
constexpr float kArrowHeight = 350.0f;
constexpr float kArrowSpacing = 60.0f;

bool Within(int r, int from, int to) { return r >= from && r <= to; }

// A random offset that keeps out of the band -band..+band round the hero:
// values just above zero go to 100..129, values just below a further
// 100..129 down.
float OutOfBand(int value, int band) {
  // With a band of 29, a value of 10 becomes 100 to 129, -10 becomes -110 to -139, and 30 stays as
  // it is.
  if (value >= 0 && value <= band) return static_cast<float>(100 + client::Rand() % 30);
  if (value < 0 && value >= -band) return static_cast<float>(value - (100 + client::Rand() % 30));
  return static_cast<float>(value);
}

void Spawn(int type, float x, float y, float z, int subType, bool turned) {
  const float at[3] = {x, y, z};
  const float angle[3] = {0.0f, 0.0f, turned ? 180.0f : 0.0f};
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  GetEffectSpawner().SpawnEffect(type, at, angle, kWhite, subType, nullptr);
}

float Jitter(int from, int span) { return static_cast<float>(client::Rand() % span + from); }

void Stones(float heroX, int r) {
  // When the roll fails, rows 71 to 130 fall through to the second kind of stone; rows 131 to 176
  // always reach it.
  if (client::Rand() % 3 != 0 && Within(r, 51, 130)) {
    const float x = heroX + OutOfBand(client::Rand() % 1000 - 500, 29);
    float y = 4500.0f + Jitter(-20, 40);
    // Rows 51 to 55 start 10 to 19 rows before the hero instead of near the fixed line at 4500.
    if (r < 56) y = static_cast<float>((r - 10 - client::Rand() % 10) * 100) + Jitter(-20, 40);
    Spawn(assets::MODEL_FLY_BIG_STONE1, x, y, kStoneHeight, 0, false);
  } else if (Within(r, 71, 176)) {
    const float x = heroX + OutOfBand(client::Rand() % 1000 - 500, 99);
    Spawn(assets::MODEL_FLY_BIG_STONE2, x, 17900.0f - Jitter(-20, 40), kStoneHeight, 0, false);
  }
}

void Volley(float heroX, int r) {
  if (!Within(r, 59, 112) && !Within(r, 118, 158)) return;
  // Integer division turns 2..5 into 1 or 2, so a volley has two or four arrows.
  const int n = (client::Rand() % 4 + 2) / 2;
  float x = heroX + OutOfBand(client::Rand() % 1400 - 700 - 60 * n, 99) + kArrowSpacing;
  const bool turned = r <= 112;
  const float y = static_cast<float>((turned ? r - 10 : r + 10) * 100);
  for (int i = 0; i < 2 * n; ++i, x += kArrowSpacing) Spawn(assets::MODEL_ARROW, x, y, kArrowHeight, 4, turned);
}

void Arrow(float heroX, int r) {
  if (!Within(r, 59, 158)) return;
  const float x = heroX + OutOfBand(client::Rand() % 1400 - 700, 99);
  int subType = client::Rand() % 10 != 0 ? 4 : 3;
  if (Within(r, 82, 112)) subType = client::Rand() % 100 < 9 ? 4 : 3;
  // Below row 82 arrows start on the lower side, above 112 on the upper side, and in between a
  // coin toss decides.
  if (r < 82 || (r <= 112 && client::Rand() % 2 == 0)) {
    const float y = static_cast<float>((r - 10 - client::Rand() % 3) * 100) + Jitter(-30, 60);
    Spawn(assets::MODEL_ARROW, x, y, kArrowHeight, subType, true);
  } else {
    const float y = static_cast<float>((r + 10 + client::Rand() % 3) * 100) + Jitter(-29, 60);
    Spawn(assets::MODEL_ARROW, x, y, kArrowHeight, subType, false);
  }
}

}  // namespace

void SpawnSiegeDistantBattle(float heroX, int heroRow, uint32_t frameCounter) {
  if (frameCounter % 20 == 0) Stones(heroX, heroRow);
  if (frameCounter % 60 == 0) Volley(heroX, heroRow);
  if (frameCounter % 10 == 0) Arrow(heroX, heroRow);
}

}  // namespace qx::world
