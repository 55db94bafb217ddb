// The grid path finder on a long winding corridor against a plain
// breadth-first search of the same grid (same walking rule, same eight
// neighbours, the path traced back from the goal), both in the same process.
// ratio = breadth-first time / path finder time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "world/TerrainGrid.h"
#include "world/character/GridPathFinder.h"

namespace {

using namespace qx;

constexpr int kSize = 256;
constexpr int kStartX = 10, kStartY = 40;
constexpr int kGoalX = 10, kGoalY = 100;

// A winding one-cell corridor: east along row 40, south down column 120, west
// along row 70, south down column 20, east along row 90, south down column
// 120 and west along row 100; 475 cells from start to goal, within the strict
// pass's 500 expansions.
void CarveCorridor() {
  world::ResetTerrainGrid();
  auto& a = world::Terrain().TerrainAttributes;
  for (auto& cell : a) cell = world::kTerrainWall;
  auto open = [&](int x, int y) { a[static_cast<size_t>(y * kSize + x)] = 0; };
  for (int x = 10; x <= 120; ++x) open(x, 40);
  for (int y = 40; y <= 70; ++y) open(120, y);
  for (int x = 20; x <= 120; ++x) open(x, 70);
  for (int y = 70; y <= 90; ++y) open(20, y);
  for (int x = 20; x <= 120; ++x) open(x, 90);
  for (int y = 90; y <= 100; ++y) open(120, y);
  for (int x = 10; x <= 120; ++x) open(x, 100);
}

struct PlainSearch {
  std::vector<uint8_t> seen = std::vector<uint8_t>(kSize * kSize);
  std::vector<int> parent = std::vector<int>(kSize * kSize);
  std::vector<int> queue = std::vector<int>(kSize * kSize);
  std::vector<int> path;

  bool Run(int threshold) {
    const auto& a = world::Terrain().TerrainAttributes;
    std::memset(seen.data(), 0, seen.size());
    const int start = kStartY * kSize + kStartX;
    const int goal = kGoalY * kSize + kGoalX;
    size_t head = 0, tail = 0;
    queue[tail++] = start;
    seen[start] = 1;
    while (head < tail) {
      const int c = queue[head++];
      if (c == goal) {
        path.clear();
        for (int at = goal; at != start; at = parent[static_cast<size_t>(at)]) path.push_back(at);
        path.push_back(start);
        return true;
      }
      const int cx = c % kSize, cy = c / kSize;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = cx + dx, ny = cy + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kSize || ny >= kSize) continue;
          const int n = ny * kSize + nx;
          if (seen[static_cast<size_t>(n)] || (a[static_cast<size_t>(n)] & ~0xE0) >= threshold) continue;
          seen[static_cast<size_t>(n)] = 1;
          parent[static_cast<size_t>(n)] = c;
          queue[tail++] = n;
        }
    }
    return false;
  }
};

void BM_CorridorSearch(benchmark::State& state) {
  CarveCorridor();
  world::CGridPathFinder finder;
  finder.Init();
  PlainSearch plain;
  if (!finder.Search(kStartX, kStartY, kGoalX, kGoalY, true, 2, false, 0.0f) || !plain.Run(2)) {
    state.SkipWithError("the corridor has no way through");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration finderTime{}, plainTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(finder.Search(kStartX, kStartY, kGoalX, kGoalY, true, 2, false, 0.0f));
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(plain.Run(2));
    const auto end = Clock::now();
    finderTime += middle - start;
    plainTime += end - middle;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["path_cells"] = finder.TracedLength();
  state.counters["finder_us"] = std::chrono::duration<double, std::micro>(finderTime).count() / n;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["ratio"] = static_cast<double>(plainTime.count()) / static_cast<double>(finderTime.count());
  world::ResetTerrainGrid();
}
BENCHMARK(BM_CorridorSearch);

}  // namespace
