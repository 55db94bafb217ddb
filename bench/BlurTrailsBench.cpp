// DrawBlurs over full pools (100 weapon trails of 29 points, 1000 object
// trails of 599) against the same quads sent straight through the
// compatibility layer from plain arrays: the same fans, colours, texture
// binds and blends, without the pools' walk, kind table and jump test.
// ratio = direct time / DrawBlurs time, both up to a finished frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/HiddenGLWindow.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/BlurTrails.h"

namespace {

namespace gfx = qx::client::graphics;
namespace world = qx::world;
namespace effects = qx::world::effects;

// One trail ready to draw. The edge pointers refer to the slot's own points and copy nothing, so
// the pools must stay filled until the last direct draw.
struct PlainTrail {
  int texture = 0;
  bool subtract = false;
  int count = 0;
  const float (*a)[3] = nullptr;
  const float (*b)[3] = nullptr;
  float colour[3] = {1.0f, 1.0f, 1.0f};
};

// Gives every trail an owner of its own, so both vectors need at least as many elements as their
// pool has trails.
void FillPools(std::vector<world::CHARACTER>& characters, std::vector<world::OBJECT>& objects) {
  effects::ResetBlurTrails();
  const float white[3] = {1.0f, 1.0f, 1.0f};
  for (int t = 0; t < effects::kMaxBlurTrails; ++t)
    for (int p = 0; p < effects::kBlurTrailPoints; ++p) {
      // Points lie one unit apart along x and each trail has its own y: point 3 of trail 5 has
      // edges (3, 5, 0) and (3, 5, 100).
      const float a[3] = {static_cast<float>(p), static_cast<float>(t), 0.0f}, b[3] = {a[0], a[1], 100.0f};
      // Kinds cycle from 0 to 8 over the trails, so neighbouring trails differ in kind.
      effects::AddBlurPoint(&characters[static_cast<size_t>(t)], a, b, white, t % 9, 0, 0);
    }
  for (int t = 0; t < effects::kMaxObjectBlurTrails; ++t)
    for (int p = 0; p < effects::kObjectBlurTrailPoints; ++p) {
      const float a[3] = {static_cast<float>(p), static_cast<float>(t), 0.0f}, b[3] = {a[0], a[1], 50.0f};
      effects::AddObjectBlurPoint(&objects[static_cast<size_t>(t)], a, b, white, t % 4, 0, 0, 1000);
    }
}

// Run after FillPools, as it takes the counts and looks the slots hold at that moment. Looking up
// texture and blend here keeps that work out of the timed direct draw.
std::vector<PlainTrail> PlainCopies() {
  std::vector<PlainTrail> out;
  for (int t = 0; t < effects::kMaxBlurTrails; ++t) {
    const effects::BlurTrail& s = effects::BlurTrailSlot(t);
    const effects::TrailLook look = effects::BlurTrailLook(s.BlurKind, false);
    out.push_back({look.texture, look.subtract, s.Count, s.EdgeA, s.EdgeB, {1.0f, 1.0f, 1.0f}});
  }
  for (int t = 0; t < effects::kMaxObjectBlurTrails; ++t) {
    const effects::ObjectBlurTrail& s = effects::ObjectBlurTrailSlot(t);
    out.push_back({effects::ObjectBlurTrailTexture(s.BlurKind), false, s.Count, s.EdgeA, s.EdgeB, {1.0f, 1.0f, 1.0f}});
  }
  return out;
}

void DirectDraw(const std::vector<PlainTrail>& trails) {
  // Matches neither mode, so the first trail sets its blend whatever state was left before.
  int blend = -1;
  for (const PlainTrail& t : trails) {
    if ((t.subtract ? 1 : 0) != blend) {
      // Quads gathered so far must go out under the old blend before it changes.
      gfx::CompatFlush();
      if (t.subtract)
        gfx::EnableBlendSubtract();
      else
        gfx::EnableBlendAdditive();
      blend = t.subtract ? 1 : 0;
    }
    gfx::CompatSetTexture(t.texture);
    const float n = static_cast<float>(t.count);
    // Each pair of neighbouring points makes one quad, so 29 points give 28, and a trail of 0 or 1
    // points draws nothing and never divides by n. Full pools come to 100 * 28 + 1000 * 598 =
    // 600800 quads.
    for (int i = 0; i + 1 < t.count; ++i) {
      // Brightness falls along the trail: with 4 points the quads fade from 1 to 0.75, 0.75 to 0.5
      // and 0.5 to 0.25, so the last edge is still lit.
      const float b0 = (n - static_cast<float>(i)) / n, b1 = (n - static_cast<float>(i) - 1.0f) / n;
      // The four corners go round the quad (a, b, next b, next a), which the fan splits into two
      // triangles; the colour is set once for each edge.
      gfx::CompatBegin(gfx::kCompatTriangleFan);
      gfx::CompatColor3f(b0 * t.colour[0], b0 * t.colour[1], b0 * t.colour[2]);
      gfx::CompatTexCoord2f(static_cast<float>(i) / n, 1.0f);
      gfx::CompatVertex3fv(t.a[i]);
      gfx::CompatTexCoord2f(static_cast<float>(i) / n, 0.0f);
      gfx::CompatVertex3fv(t.b[i]);
      gfx::CompatColor3f(b1 * t.colour[0], b1 * t.colour[1], b1 * t.colour[2]);
      gfx::CompatTexCoord2f(static_cast<float>(i + 1) / n, 0.0f);
      gfx::CompatVertex3fv(t.b[i + 1]);
      gfx::CompatTexCoord2f(static_cast<float>(i + 1) / n, 1.0f);
      gfx::CompatVertex3fv(t.a[i + 1]);
      gfx::CompatEnd();
    }
  }
  gfx::CompatFlush();
}

void BM_DrawBlursFullPools(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"blur trails bench");
  window.ExitUnlessReady();
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  std::vector<world::CHARACTER> characters(effects::kMaxBlurTrails);
  std::vector<world::OBJECT> objects(effects::kMaxObjectBlurTrails);
  FillPools(characters, objects);
  const std::vector<PlainTrail> plain = PlainCopies();
  double poolSeconds = 0.0, directSeconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    effects::DrawBlurs();
    // Waits for the GPU, so the pools' drawing is not charged to the direct pass timed next.
    glFinish();
    const auto middle = std::chrono::steady_clock::now();
    DirectDraw(plain);
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    poolSeconds += std::chrono::duration<double>(middle - start).count();
    directSeconds += std::chrono::duration<double>(end - middle).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pool_ms"] = poolSeconds * 1000.0 / n;
  state.counters["direct_ms"] = directSeconds * 1000.0 / n;
  // Above 1 the pools are the faster path: 6 ms direct against 8 ms through the pools gives 0.75.
  if (poolSeconds > 0.0) state.counters["ratio"] = directSeconds / poolSeconds;
  effects::ResetBlurTrails();
  gfx::SetGraphicsBackendServices(nullptr);
}
// The reported time covers both passes; the counters hold them apart.
BENCHMARK(BM_DrawBlursFullPools)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
