// Recording 100 000 vertices into the batching compatibility layer and
// flushing them to a collector that draws nothing: the vertices per second
// the layer sustains (items_per_second). The aim is 50 million or more.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/GLCompatibilityBase.h"
#include "graphics/GLCompatibilityForwarders.h"

namespace {

using namespace qx::client::graphics;

// Counts what it is handed so the work cannot be optimised away.
class CountingLayer final : public GLCompatibilityBaseT<VertexGPU>,
                            public IRenderCommandCollector<RenderBatchCommand<VertexGPU>> {
 public:
  CountingLayer() : GLCompatibilityBaseT<VertexGPU>("Bench", 16384) {}
  CommandCollector& Collector() override { return *this; }
  void Collect(const RenderBatchCommand<VertexGPU>& command) override { vertices += command.vertices->size(); }
  size_t vertices = 0;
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

void BM_CompatBatching100kVertices(benchmark::State& state) {
  CountingLayer layer;
  RecordFrame(layer);  // warm-up: batch storage reaches its steady size
  for (auto _ : state) RecordFrame(layer);
  benchmark::DoNotOptimize(layer.vertices);
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_CompatBatching100kVertices);

void BM_CompatBatching100kVerticesThroughForwarders(benchmark::State& state) {
  CountingLayer layer;
  SetGLCompatibility(&layer);
  RecordFrameThroughForwarders();
  for (auto _ : state) RecordFrameThroughForwarders();
  SetGLCompatibility(nullptr);
  benchmark::DoNotOptimize(layer.vertices);
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_CompatBatching100kVerticesThroughForwarders);

}  // namespace
