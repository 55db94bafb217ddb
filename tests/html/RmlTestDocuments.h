// A fixed-advance font and a context over it for the engine's input and
// binding tests: at 10px a glyph advances 5px and a line is 12px tall.
#pragma once

#include <string>

#include "html/rml/LayoutBox.h"
#include "html/rml/RmlContext.h"
#include "tests/support/FixedAdvanceFont.h"

namespace qx::rml::test {

using qx::test::FixedAdvanceFont;

// Every div a block, the body the whole 800 x 600 context.
inline constexpr const char* kTestSheet =
    "body { display: block; width: 800px; height: 600px; font-size: 10px; } div { display: block; } ";

// Loads the body markup and sheet into the context, shows it and updates.
inline Document* ShowTestDocument(Context& context, const std::string& sheet, const std::string& body) {
  const std::string text =
      "<rml><head><style>" + std::string(kTestSheet) + sheet + "</style></head><body>" + body + "</body></rml>";
  Document* document = context.LoadDocumentFromText(text, "test.rml", [](const std::string&, std::string&) {
    return false;
  });
  if (document == nullptr) return nullptr;
  context.ShowDocument(document);
  context.Update();
  return document;
}

}  // namespace qx::rml::test
