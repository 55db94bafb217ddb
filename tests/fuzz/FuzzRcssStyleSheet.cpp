// RCSS sheets from arbitrary bytes: parsing must end with bounded warnings,
// and every rule kept must match an element without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "html/rml/RmlDocument.h"
#include "html/rml/StyleCascade.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzRcssStyleSheet)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  StyleSheet sheet;
  sheet.Parse(text, "fuzz.rcss");
  if (sheet.Warnings().size() > 64) {
    std::fprintf(stderr, "FuzzRcssStyleSheet: unbounded warnings\n");
    std::abort();
  }
  Element root("body");
  Element* div = root.AppendChild(std::make_unique<Element>("div"));
  div->SetAttribute("class", "a b");
  div->SetAttribute("id", "x");
  div->SetPseudoClass(kPseudoHover, true);
  div->AppendChild(std::make_unique<Element>("p"))->SetAttribute("type", "radio");
  UpdateStyles(root, sheet, {});
  // The same text as an inline style.
  Element inlineStyled("p");
  inlineStyled.SetAttribute("style", text.substr(0, 4096));
  return 0;
}
