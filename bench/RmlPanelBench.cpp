// A panel of 500+ elements (flex rows of cells, each an image box and a
// text) in our RML engine. Layout: a full layout against an Update of the
// unchanged document, in the same run; "unchanged_over_full" is the
// unchanged Update's time over the full layout's (a figure, the aim under
// 0.05). Drawing: painting the laid-out document through the engine's
// batcher against drawing the very quads and glyphs it produced through the
// compatibility layer's 2DUI pipeline; "ratio" is the 2DUI pipeline's time
// over the engine's (the aim is 0.5 or more). Both sides end with glFinish.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/HiddenGLWindow.h"
#include "graphics/CompatPipelines.h"
#include "graphics/CompatShader.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLContextInfo.h"
#include "graphics/OpenGLBackendServices.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "graphics/ProjectionState.h"
#include "html/rml/LayoutEngine.h"
#include "html/rml/RmlPainter.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using namespace qx::rml;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 50;
constexpr int kColumns = 5;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::string PanelText() {
  std::string text =
      "<rml><head><style>body { display: block; width: 1000px; font-size: 12px; color: #ddd; }"
      ".row { display: flex; flex-direction: row; gap: 2px; margin-bottom: 1px; }"
      ".cell { display: block; flex: 1; padding: 1px; background-color: #202020; border: 1px #404040; }"
      ".icon { display: inline-block; width: 12px; height: 12px; background-color: #a08040; }"
      "</style></head><body>";
  for (int r = 0; r < kRows; ++r) {
    text += "<div class=\"row\">";
    for (int c = 0; c < kColumns; ++c) {
      text += "<div class=\"cell\"><span class=\"icon\"></span> Item " + std::to_string(r * kColumns + c) + "</div>";
    }
    text += "</div>";
  }
  return text + "</body></rml>";
}

using qx::test::FixedAdvanceFont;

void BM_RmlPanelLayout(benchmark::State& state) {
  Document doc;
  doc.LoadFromText(PanelText(), "bench.rml");
  FixedAdvanceFont font;
  doc.Update(font, {}, kWidth, kHeight);
  double full = 0, unchanged = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    doc.InvalidateLayout();
    doc.Update(font, {}, kWidth, kHeight);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(doc.Update(font, {}, kWidth, kHeight));
    auto t2 = Clock::now();
    full += std::chrono::duration<double>(t1 - t0).count();
    unchanged += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["unchanged_over_full"] = full > 0 ? unchanged / full : 0;
  int elements = 0;
  std::vector<const Element*> pending{&doc.Body()};
  while (!pending.empty()) {
    const Element* e = pending.back();
    pending.pop_back();
    ++elements;
    for (int i = 0; i < e->ChildCount(); ++i) pending.push_back(e->Child(i));
  }
  state.counters["nodes"] = elements;
}
BENCHMARK(BM_RmlPanelLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

void DrawThrough2DUI(const std::vector<CapturedBatch>& batches) {
  using namespace qx::client::graphics;
  for (const CapturedBatch& batch : batches) {
    CompatSetTexture(-static_cast<int>(batch.texture));
    CompatBegin(qx::client::graphics::kCompatTriangles);
    for (const RmlVertex& v : batch.vertices) {
      CompatColor4f(v.r / 255.0f, v.g / 255.0f, v.b / 255.0f, v.a / 255.0f);
      CompatTexCoord2f(v.u, v.v);
      CompatVertex3f(v.x / kWidth * 2.0f - 1.0f, 1.0f - v.y / kHeight * 2.0f, 0.0f);
    }
    CompatEnd();
  }
  CompatFlush();
}

void BM_RmlPanelDraw(benchmark::State& state) {
  using namespace qx::client::graphics;
  qx::bench::HiddenGLWindow window(u"rml bench");
  window.ExitUnlessReady();
  RmlSnapshot snapshot;
  std::ifstream faceFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  const std::vector<uint8_t> face((std::istreambuf_iterator<char>(faceFile)), std::istreambuf_iterator<char>());
  if (!snapshot.Initialise(kWidth, kHeight, face)) {
    state.SkipWithError("no offscreen target");
    return;
  }
  Document doc;
  doc.LoadFromText(PanelText(), "bench.rml");
  std::vector<CapturedBatch> captured;
  snapshot.Batcher().SetCapture(&captured);
  snapshot.Render(doc);
  snapshot.Batcher().SetCapture(nullptr);
  size_t vertices = 0;
  for (const CapturedBatch& b : captured) vertices += b.vertices.size();

  GetGLContextInfo().Refresh();
  GraphicsBackendFlags flags;
  flags.modernRender = true;
  flags.compatibilityBatch = true;
  // The interface batches reach the batch drawer through the OpenGL model backend.
  backends::opengl::RegisterOpenGLModelRenderer();
  backends::opengl::GetOpenGLBackendServices().Configure(flags);
  ProjectionState identity;
  SetIdentityMatrix(identity.view);
  SetIdentityMatrix(identity.projection);
  SetIdentityMatrix(identity.viewProjection);
  SetProjectionState(identity);

  double engine = 0, compat = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    snapshot.Batcher().Begin(kWidth, kHeight);
    RmlPainter(snapshot.Batcher(), snapshot.Fonts()).Paint(doc);
    snapshot.Batcher().End();
    glFinish();
    auto t1 = Clock::now();
    SetGLCompatibility(&GetCompatPipeline(CompatPass::k2DUI));
    CompatAlphaBlend();
    DrawThrough2DUI(captured);
    SetGLCompatibility(nullptr);
    glFinish();
    auto t2 = Clock::now();
    engine += std::chrono::duration<double>(t1 - t0).count();
    compat += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["ratio"] = engine > 0 ? compat / engine : 0;
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["batches"] = static_cast<double>(captured.size());
  // The compatibility layer's objects and the context info go with this context.
  backends::opengl::GetOpenGLBackendServices().Configure({});
  backends::opengl::SetOpenGLModelRenderer({});
  backends::opengl::GetOpenGLBackendServices().BatchDrawer().Reset();
  ForgetCompatShaderObjects();
  GetGLContextInfo().Assign(nullptr, nullptr, nullptr);
  glUseProgram(0);
  glBindVertexArray(0);
}
BENCHMARK(BM_RmlPanelDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
