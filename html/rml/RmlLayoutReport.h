// What the painter tells a layout check about the texts it draws: each text
// shown, a text that reaches out of the box it is laid out in, and a glyph
// no face has. Nothing is reported until a check is registered.
#pragma once

#include <string>

namespace qx::rml {

class Document;

// A rectangle in document pixels.
struct ReportRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class IRmlLayoutReport {
 public:
  virtual ~IRmlLayoutReport() = default;
  // A text drawn in the document (a run of a line, or a control's value).
  virtual void TextShown(const Document& document, const std::string& text) = 0;
  // A run whose ink reaches out of the padding box of a block it is laid
  // out in: across (wide) or up or down (tall).
  virtual void TextOutsideBox(const Document& document, const std::string& text, const ReportRect& ink,
                              const ReportRect& box, bool wide, bool tall) = 0;
  // A code point of the text that no face of the font engine has.
  virtual void GlyphMissing(const Document& document, const std::string& text, char32_t codepoint) = 0;
};

// Registers the check (not owned); null stops the reports.
void SetRmlLayoutReport(IRmlLayoutReport* report);
IRmlLayoutReport* GetRmlLayoutReport();

}  // namespace qx::rml
