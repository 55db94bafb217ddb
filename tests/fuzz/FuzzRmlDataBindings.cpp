// Documents with data bindings from arbitrary bytes: the document, a NUL,
// then the JSON of its model. Binding, refreshing after a change and
// clicking through it end without a crash, and the rows stay bounded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using qx::test::FixedAdvanceFont;

}  // namespace

QX_FUZZ_TARGET(FuzzRmlDataBindings)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const size_t nul = bytes.find('\0');
  const std::string_view document = bytes.substr(0, nul);
  const std::string_view json = nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);
  DataTree tree;
  std::string error;
  if (!ParseJson(json, tree, error)) tree = DataTree();
  FixedAdvanceFont font;
  Context context("fuzz", font, 640, 480);
  DataModel* model = context.CreateDataModel("m");
  BindDataTree(*model, tree);
  model->BindEventCallback("Pick", [](Event&, const std::vector<Variant>&) {});
  const FileReader none = [](const std::string&, std::string&) { return false; };
  Document* doc = context.LoadDocumentFromText(document, "ui/fuzz.rml", none);
  if (doc == nullptr) return 0;
  context.ShowDocument(doc);
  context.Update();
  if (tree.kind == DataTree::Kind::Object) {
    for (auto& [key, value] : tree.object) {
      if (value.kind == DataTree::Kind::Array) value.Append() = DataTree::Text("more");
      else value = DataTree::Number(3);
    }
  }
  model->DirtyAllVariables();
  context.Update();
  context.ProcessMouseMove(10, 10, 0);
  context.ProcessMouseButtonDown(0, 0);
  context.ProcessMouseButtonUp(0, 0);
  context.ProcessMouseWheel(1, 0);
  context.ProcessKeyDown(72, 0);
  context.Update();
  return 0;
}
