// Ten running transitions (opacity, background colour and transform of ten
// cells) in a panel of 500+ elements: one frame of the document on a moving
// clock against a full layout of the same document, in the same run;
// "ratio" is the frame's time over the full layout's (the aim is well under
// 0.2: animating paint properties must not lay the panel out again).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "html/rml/RmlDocument.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using namespace qx::rml;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 50;
constexpr int kColumns = 5;
constexpr int kAnimated = 10;

std::string PanelText() {
  std::string text =
      "<rml><head><style>body { display: block; width: 1000px; font-size: 12px; color: #ddd; }"
      ".row { display: flex; flex-direction: row; gap: 2px; margin-bottom: 1px; }"
      ".cell { display: block; flex: 1; padding: 1px; background-color: #202020; border: 1px #404040; opacity: 1;"
      " transition: opacity background-color transform 1000s linear; }"
      ".cell.on { opacity: 0.2; background-color: #a0a0ff; transform: rotate(30deg) scale(1.2); }"
      ".icon { display: inline-block; width: 12px; height: 12px; background-color: #a08040; }"
      "</style></head><body>";
  for (int r = 0; r < kRows; ++r) {
    text += "<div class=\"row\">";
    for (int c = 0; c < kColumns; ++c) {
      const int n = r * kColumns + c;
      text += "<div class=\"cell\" id=\"c" + std::to_string(n) + "\"><span class=\"icon\"></span> Item " +
              std::to_string(n) + "</div>";
    }
    text += "</div>";
  }
  return text + "</body></rml>";
}

using qx::test::FixedAdvanceFont;

void BM_RmlTransitionFrame(benchmark::State& state) {
  Document doc;
  doc.LoadFromText(PanelText(), "bench.rml", [](const std::string&, std::string&) { return false; });
  FixedAdvanceFont font;
  double now = 0;
  doc.SetAnimationTime(now);
  doc.Update(font, {}, 1024, 768);
  for (int i = 0; i < kAnimated; ++i) doc.Body().FindById("c" + std::to_string(i * 7))->SetClass("on", true);
  doc.Update(font, {}, 1024, 768);
  if (doc.AnimatedElementCount() != kAnimated) {
    state.SkipWithError("the transitions did not start");
    return;
  }
  double frame = 0, full = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    doc.SetAnimationTime(now);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(doc.Update(font, {}, 1024, 768));
    auto t1 = Clock::now();
    doc.InvalidateLayout();
    doc.Update(font, {}, 1024, 768);
    auto t2 = Clock::now();
    frame += std::chrono::duration<double>(t1 - t0).count();
    full += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["ratio"] = full > 0 ? frame / full : 0;
  state.counters["animated"] = doc.AnimatedElementCount();
}
BENCHMARK(BM_RmlTransitionFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
