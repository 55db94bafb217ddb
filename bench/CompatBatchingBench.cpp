// Recording 100 000 vertices into the batching compatibility layer and
// flushing them to a collector that draws nothing: the vertices per second
// the layer sustains (items_per_second; the aim is 50 million or more). Each
// iteration also pushes the same vertices, as the triangles the layer makes
// of them, onto a plain vector with push_back, timed apart: "ratio" is the
// push_back's time over the layer's (the aim is 0.7 or more); the time
// reported is the layer's alone.
// Through the interface the quads are drawn as its callers draw theirs: one
// Quad2D call a quad, its corners and colour at once. The same quads given
// vertex by vertex, eleven calls a quad, are the row "OneByOne" (a figure,
// with its own bound: the calls alone take most of the time there).
// "ratio_bound" is the push_back's time over the least any layer handing
// over the same triangles must take, from costs timed apart in the same
// iterations. Every such layer writes the triangles' bytes: "store_ms" is the
// faster of a memcpy of those bytes and a memset of as many into a buffer
// that keeps its storage, memory's own speed. A layer called through the
// interface also takes every call: "calls_ms" is the same calls to a layer
// whose recording methods do nothing. Run together, the two overlap in the
// processor, so their sum is no floor; the larger of them is. The row
// through the interface is bound by the larger; the forwarders call the
// batching layer directly, so their row is bound by the store alone.
// "calls_ratio" is the push_back's time over the calls alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "graphics/GLCompatibilityBase.h"
#include "graphics/GLCompatibilityForwarders.h"

namespace {

using namespace qx::client::graphics;

// Counts what it is handed so the work cannot be optimised away.
class CountingLayer final : public GLCompatibilityBaseT<VertexGPU>,
                            public IRenderCommandCollector<RenderBatchCommand<VertexGPU>> {
 public:
  CountingLayer() : GLCompatibilityBaseT<VertexGPU>("Bench", 16384) { EnableDirectForwarding(); }
  CommandCollector& Collector() override { return *this; }
  void Collect(const RenderBatchCommand<VertexGPU>& command) override { vertices += command.vertices->size(); }
  size_t vertices = 0;
};

// Takes the same calls and records nothing.
class CallsOnlyLayer final : public GLCompatibilityBaseT<VertexGPU>,
                             public IRenderCommandCollector<RenderBatchCommand<VertexGPU>> {
 public:
  CallsOnlyLayer() : GLCompatibilityBaseT<VertexGPU>("BenchCalls", 16384) {}
  CommandCollector& Collector() override { return *this; }
  void Collect(const RenderBatchCommand<VertexGPU>&) override {}
  void Begin(int) override {}
  void End() override {}
  void SetTexture(int) override {}
  void Color4f(float, float, float, float) override {}
  void TexCoord2f(float, float) override {}
  void Vertex3f(float x, float y, float z) override { benchmark::DoNotOptimize(x + y + z); }
  void Quad2D(const CompatQuadCorners2D& corners, const float* rgba) override {
    benchmark::DoNotOptimize(corners.xy[0][0] + rgba[0]);
  }
  void Flush() override {}
};

constexpr int kVertices = 100000;
constexpr int kQuads = kVertices / 4;
// A texture change every 64 quads over four textures: runs of equal state,
// as the legacy drawing code produces them, with the grouped search on change.
constexpr int kRun = 64;

void RecordFrame(IGLCompatibility& layer) {
  for (int q = 0; q < kQuads; ++q) {
    if (q % kRun == 0) layer.SetTexture(1 + (q / kRun) % 4);
    const float x = static_cast<float>(q);
    layer.Begin(kCompatQuads);
    layer.Color4f(1.0f, 0.5f, 0.25f, 1.0f);
    layer.TexCoord2f(0, 0);
    layer.Vertex3f(x, 0, 0);
    layer.TexCoord2f(1, 0);
    layer.Vertex3f(x + 1, 0, 0);
    layer.TexCoord2f(1, 1);
    layer.Vertex3f(x + 1, 1, 0);
    layer.TexCoord2f(0, 1);
    layer.Vertex3f(x, 1, 0);
    layer.End();
  }
  layer.Flush();
}

// The same quads (at z = 1, a 2D quad's depth) one call each.
void RecordFrameAsQuads(IGLCompatibility& layer) {
  const float rgba[4] = {1.0f, 0.5f, 0.25f, 1.0f};
  for (int q = 0; q < kQuads; ++q) {
    if (q % kRun == 0) layer.SetTexture(1 + (q / kRun) % 4);
    const float x = static_cast<float>(q);
    layer.Quad2D({{{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, rgba);
  }
  layer.Flush();
}

void RecordFrameThroughForwarders() {
  for (int q = 0; q < kQuads; ++q) {
    if (q % kRun == 0) CompatSetTexture(1 + (q / kRun) % 4);
    const float x = static_cast<float>(q);
    CompatBegin(kCompatQuads);
    CompatColor4f(1.0f, 0.5f, 0.25f, 1.0f);
    CompatTexCoord2f(0, 0);
    CompatVertex3f(x, 0, 0);
    CompatTexCoord2f(1, 0);
    CompatVertex3f(x + 1, 0, 0);
    CompatTexCoord2f(1, 1);
    CompatVertex3f(x + 1, 1, 0);
    CompatTexCoord2f(0, 1);
    CompatVertex3f(x, 1, 0);
    CompatEnd();
  }
  CompatFlush();
}

// The baseline: the same quads as independent triangles pushed onto one
// vector that keeps its storage, the least any recording of them costs.
void PushBackFrame(std::vector<VertexGPU>& out, float z) {
  out.clear();
  for (int q = 0; q < kQuads; ++q) {
    const float x = static_cast<float>(q);
    const VertexGPU a{x, 0, z, 0, 0, 1.0f, 0.5f, 0.25f, 1.0f};
    const VertexGPU b{x + 1, 0, z, 1, 0, 1.0f, 0.5f, 0.25f, 1.0f};
    const VertexGPU c{x + 1, 1, z, 1, 1, 1.0f, 0.5f, 0.25f, 1.0f};
    const VertexGPU d{x, 1, z, 0, 1, 1.0f, 0.5f, 0.25f, 1.0f};
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
  }
  benchmark::DoNotOptimize(out.data());
  benchmark::ClobberMemory();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Record, typename RecordCalls>
void TimeAgainstPushBack(benchmark::State& state, CountingLayer& layer, Record record, RecordCalls recordCalls,
                         bool callsBound, float z = 0.0f) {
  std::vector<VertexGPU> plain;
  PushBackFrame(plain, z);  // warm-up: the vector reaches its steady size
  record();              // warm-up: batch storage reaches its steady size
  layer.vertices = 0;
  // The triangles' bytes, and a buffer they are stored into that keeps its
  // storage (both written once first, so no page is faulted in while timed).
  const std::vector<VertexGPU> triangles = plain;
  std::vector<VertexGPU> stored(triangles.size());
  const size_t bytes = triangles.size() * sizeof(VertexGPU);
  double plainSeconds = 0.0;
  double layerSeconds = 0.0;
  double callSeconds = 0.0;
  double storeSeconds = 0.0;
  for (auto _ : state) {
    const auto plainStart = std::chrono::steady_clock::now();
    PushBackFrame(plain, z);
    plainSeconds += SecondsSince(plainStart);

    const auto copyStart = std::chrono::steady_clock::now();
    std::memcpy(stored.data(), triangles.data(), bytes);
    benchmark::DoNotOptimize(stored.data());
    benchmark::ClobberMemory();
    const double copySeconds = SecondsSince(copyStart);
    const auto fillStart = std::chrono::steady_clock::now();
    std::memset(static_cast<void*>(stored.data()), 0x3f, bytes);
    benchmark::DoNotOptimize(stored.data());
    benchmark::ClobberMemory();
    storeSeconds += std::min(copySeconds, SecondsSince(fillStart));

    const auto callStart = std::chrono::steady_clock::now();
    recordCalls();
    callSeconds += SecondsSince(callStart);

    const auto start = std::chrono::steady_clock::now();
    record();
    benchmark::DoNotOptimize(layer.vertices);
    const double seconds = SecondsSince(start);
    layerSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (layer.vertices != static_cast<size_t>(state.iterations()) * plain.size())
    state.SkipWithError("the layer did not hand over every triangle");
  if (layerSeconds > 0.0) state.counters["ratio"] = plainSeconds / layerSeconds;
  const double iterations = static_cast<double>(state.iterations());
  if (iterations > 0.0) {
    state.counters["calls_ms"] = 1000.0 * callSeconds / iterations;
    state.counters["store_ms"] = 1000.0 * storeSeconds / iterations;
    state.counters["push_back_ms"] = 1000.0 * plainSeconds / iterations;
  }
  if (callSeconds > 0.0) state.counters["calls_ratio"] = plainSeconds / callSeconds;
  const double floorSeconds = callsBound ? std::max(callSeconds, storeSeconds) : storeSeconds;
  if (floorSeconds > 0.0) state.counters["ratio_bound"] = plainSeconds / floorSeconds;
  state.SetItemsProcessed(state.iterations() * kVertices);
}

void BM_CompatBatching100kVertices(benchmark::State& state) {
  CountingLayer layer;
  CallsOnlyLayer callsOnly;
  TimeAgainstPushBack(
      state, layer, [&layer] { RecordFrameAsQuads(layer); }, [&callsOnly] { RecordFrameAsQuads(callsOnly); }, true,
      1.0f);
}
BENCHMARK(BM_CompatBatching100kVertices)->UseManualTime();

void BM_CompatBatching100kVerticesOneByOne(benchmark::State& state) {
  CountingLayer layer;
  CallsOnlyLayer callsOnly;
  TimeAgainstPushBack(
      state, layer, [&layer] { RecordFrame(layer); }, [&callsOnly] { RecordFrame(callsOnly); }, true);
}
BENCHMARK(BM_CompatBatching100kVerticesOneByOne)->UseManualTime();

void BM_CompatBatching100kVerticesThroughForwarders(benchmark::State& state) {
  CountingLayer layer;
  CallsOnlyLayer callsOnly;
  SetGLCompatibility(&layer);
  TimeAgainstPushBack(
      state, layer, [] { RecordFrameThroughForwarders(); },
      [&layer, &callsOnly] {
        SetGLCompatibility(&callsOnly);
        RecordFrameThroughForwarders();
        SetGLCompatibility(&layer);
      },
      false);
  SetGLCompatibility(nullptr);
}
BENCHMARK(BM_CompatBatching100kVerticesThroughForwarders)->UseManualTime();

}  // namespace
