// RML documents from arbitrary bytes: loading gives a partial document with
// bounded warnings, and styling and laying it out end, with a sheet linked back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "html/rml/RmlDocument.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using qx::test::FixedAdvanceFont;

}  // namespace

QX_FUZZ_TARGET(FuzzRmlDocument)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  // Every link reads the input itself as a sheet: a document that links
  // itself (or links in a cycle) must still end.
  const FileReader reader = [text](const std::string&, std::string& out) {
    out.assign(text);
    return true;
  };
  Document doc;
  doc.LoadFromText(text, "ui/fuzz.rml", reader);
  if (doc.Warnings().size() > 64) {
    std::fprintf(stderr, "FuzzRmlDocument: unbounded warnings\n");
    std::abort();
  }
  FixedAdvanceFont font;
  doc.Update(font, {}, 1024, 768);
  if (doc.Body().ChildCount() > 0) doc.Body().Child(0)->SetPseudoClass(qx::rml::kPseudoHover, true);
  doc.Update(font, {}, 640, 480);
  return 0;
}
