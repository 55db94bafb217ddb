// Input steps over fuzzed documents: the bytes up to a line "---" are the
// document, the rest the steps. Playing them (moves, presses, wheel turns,
// keys, text) into a context ends without a crash, whatever the document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlInputScript.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using qx::test::FixedAdvanceFont;

}  // namespace

QX_FUZZ_TARGET(FuzzRmlInputSequence)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const size_t split = bytes.find("\n---\n");
  const std::string_view document = bytes.substr(0, split);
  const std::string_view steps = split == std::string_view::npos ? bytes : bytes.substr(split + 5);
  InputScript script;
  script.Parse(steps);
  FixedAdvanceFont font;
  Context context("fuzz", font, 640, 480);
  const FileReader none = [](const std::string&, std::string&) { return false; };
  Document* doc = context.LoadDocumentFromText(document, "ui/fuzz.rml", none);
  if (doc == nullptr) return 0;
  // A listener that replaces markup under the pointer and one that closes
  // the document on a double click keep dispatch honest.
  doc->Body().AddEventListener("mousedown", [](Event& e) {
    if (e.Target() != nullptr && e.Target()->Parent() != nullptr) e.Target()->SetInnerRml("<div>x</div>");
  });
  doc->Body().AddEventListener("dblclick", [&context, doc](Event&) { context.CloseDocument(doc); });
  context.ShowDocument(doc);
  context.Update();
  script.Play(context);
  return 0;
}
