// Height and light queries of the terrain grid over a fixed walk of points,
// beside a plain bilinear read of the same arrays at the same points in the
// same process. ratio = query time / plain read time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/TerrainLight.h"

namespace {

namespace world = qx::world;

constexpr int kPoints = 4096;

struct Point {
  float x, y;
};

std::vector<Point> Walk() {
  std::vector<Point> points(kPoints);
  uint32_t state = 12345u;
  for (Point& p : points) {
    state = state * 1664525u + 1013904223u;
    p.x = static_cast<float>(state % 2540000u) / 100.0f;
    state = state * 1664525u + 1013904223u;
    p.y = static_cast<float>(state % 2540000u) / 100.0f;
  }
  return points;
}

void FillGrid() {
  world::ResetTerrainGrid();
  world::SetTerrainSceneSource([] { return 5; });
  world::TerrainGrid& grid = world::Terrain();
  for (size_t i = 0; i < grid.TerrainHeights.size(); ++i) {
    grid.TerrainHeights[i] = static_cast<float>((i * 37) % 500);
    grid.TerrainFrameLight[i] = {0.5f, static_cast<float>(i % 7) / 7.0f, 0.25f};
  }
  grid.TerrainHeightLoaded = true;
}

// What a query does at its least: four reads and two blends.
float PlainHeight(const float* h, float x, float y) {
  const float fx = x / 100.0f;
  const float fy = y / 100.0f;
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = fx - ix;
  const float ty = fy - iy;
  const int x1 = (ix + 1) & 255;
  const int y1 = (iy + 1) & 255;
  const float left = h[iy * 256 + ix] + (h[y1 * 256 + ix] - h[iy * 256 + ix]) * ty;
  const float right = h[iy * 256 + x1] + (h[y1 * 256 + x1] - h[iy * 256 + x1]) * ty;
  return left + (right - left) * tx;
}

void PlainLight(const world::TerrainRgbMap& l, float x, float y, float out[3]) {
  const float fx = x / 100.0f;
  const float fy = y / 100.0f;
  const int cx = static_cast<int>(fx);
  const int cy = static_cast<int>(fy);
  const float tx = fx - cx;
  const float ty = fy - cy;
  for (int c = 0; c < 3; ++c) {
    const float top = l[cy * 256 + cx][c] + (l[cy * 256 + cx + 1][c] - l[cy * 256 + cx][c]) * tx;
    const float bottom = l[(cy + 1) * 256 + cx][c] + (l[(cy + 1) * 256 + cx + 1][c] - l[(cy + 1) * 256 + cx][c]) * tx;
    out[c] = top + (bottom - top) * ty;
  }
}

template <typename Query, typename Plain>
void RunPair(benchmark::State& state, Query query, Plain plain) {
  const std::vector<Point> points = Walk();
  using Clock = std::chrono::steady_clock;
  Clock::duration queryTime{};
  Clock::duration plainTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const Point& p : points) query(p);
    const auto middle = Clock::now();
    for (const Point& p : points) plain(p);
    const auto end = Clock::now();
    queryTime += middle - start;
    plainTime += end - middle;
  }
  const double perPoint = static_cast<double>(state.iterations()) * kPoints;
  state.counters["query_ns"] = std::chrono::duration<double, std::nano>(queryTime).count() / perPoint;
  state.counters["plain_ns"] = std::chrono::duration<double, std::nano>(plainTime).count() / perPoint;
  state.counters["ratio"] = static_cast<double>(queryTime.count()) / static_cast<double>(plainTime.count());
  state.SetItemsProcessed(state.iterations() * kPoints * 2);
}

void BM_TerrainHeight(benchmark::State& state) {
  FillGrid();
  const float* heights = world::Terrain().TerrainHeights.data();
  RunPair(
      state, [](const Point& p) { benchmark::DoNotOptimize(world::GetTerrainHeight(p.x, p.y)); },
      [heights](const Point& p) { benchmark::DoNotOptimize(PlainHeight(heights, p.x, p.y)); });
}
BENCHMARK(BM_TerrainHeight);

void BM_TerrainLight(benchmark::State& state) {
  FillGrid();
  const world::TerrainRgbMap& light = world::Terrain().TerrainFrameLight;
  RunPair(
      state,
      [](const Point& p) {
        float out[3];
        world::GetTerrainLight(p.x, p.y, out);
        benchmark::DoNotOptimize(out[0] + out[1] + out[2]);
      },
      [&light](const Point& p) {
        float out[3];
        PlainLight(light, p.x, p.y, out);
        benchmark::DoNotOptimize(out[0] + out[1] + out[2]);
      });
}
BENCHMARK(BM_TerrainLight);

}  // namespace
