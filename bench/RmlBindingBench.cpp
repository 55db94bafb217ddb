// Our RML engine's data bindings and hit tests, in one run. Binding: one
// changed value of a 500-row bound list (marked dirty, then one context
// update) against binding the whole model afresh (a new context, model and
// document, bound and laid out); "change_over_fresh" is the change's time
// over the fresh bind's. Hit test: a mouse move over the laid-out list (the
// hit test and the hover change) against a full layout of the same document;
// "move_over_layout" is the move's time over the layout's. Both are figures:
// each pair does different work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "tests/support/FixedAdvanceFont.h"
#include "tools/writers/RmlFixtureWriter.h"

namespace {

using namespace qx::rml;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 500;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using qx::test::FixedAdvanceFont;

DataTree RowsModel() {
  DataTree tree;
  DataTree& rows = tree["rows"];
  for (int i = 0; i < kRows; ++i) {
    DataTree& row = rows.Append();
    row["name"] = DataTree::Text("item " + std::to_string(i));
    row["count"] = DataTree::Number(i);
  }
  return tree;
}

const FileReader kNoFiles = [](const std::string&, std::string&) { return false; };

std::unique_ptr<Context> BoundContext(FontMetrics& font, DataTree& tree) {
  auto context = std::make_unique<Context>("bench", font, kWidth, kHeight);
  BindDataTree(*context->CreateDataModel("list"), tree);
  Document* doc = context->LoadDocumentFromText(qx::test::RmlBoundList(), "bench.rml", kNoFiles);
  context->ShowDocument(doc);
  context->Update();
  return context;
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void BM_RmlBoundRowChange(benchmark::State& state) {
  FixedAdvanceFont font;
  DataTree tree = RowsModel();
  std::unique_ptr<Context> context = BoundContext(font, tree);
  DataModel* model = context->GetDataModel("list");
  double change = 0, fresh = 0;
  int n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    tree["rows"].array[static_cast<size_t>(n % kRows)]["count"] = DataTree::Number(n);
    model->DirtyVariable("rows");
    context->Update();
    const auto t1 = Clock::now();
    DataTree freshTree = RowsModel();
    std::unique_ptr<Context> other = BoundContext(font, freshTree);
    benchmark::DoNotOptimize(other.get());
    const auto t2 = Clock::now();
    change += Seconds(t0, t1);
    fresh += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t0, t1));
    ++n;
  }
  state.counters["change_over_fresh"] = fresh > 0 ? change / fresh : 0;
  state.counters["views"] = model->ViewCount();
}
BENCHMARK(BM_RmlBoundRowChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RmlMouseMoveHitTest(benchmark::State& state) {
  FixedAdvanceFont font;
  DataTree tree = RowsModel();
  std::unique_ptr<Context> context = BoundContext(font, tree);
  Document* doc = context->Documents().front();
  double move = 0, layout = 0;
  int n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(context->ProcessMouseMove(20 + n % 7, (n * 37) % kHeight, 0));
    const auto t1 = Clock::now();
    doc->InvalidateLayout();
    doc->Update(font, {}, kWidth, kHeight);
    const auto t2 = Clock::now();
    move += Seconds(t0, t1);
    layout += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t0, t1));
    ++n;
  }
  state.counters["move_over_layout"] = layout > 0 ? move / layout : 0;
}
BENCHMARK(BM_RmlMouseMoveHitTest)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
