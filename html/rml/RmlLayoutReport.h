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
  // Two lines of text drawn over each other: the cells (from the face's
  // ascent to its descent) of two runs on different baselines cross by more
  // than a fifth of the smaller size, on screen and inside their clips.
  virtual void TextLinesOverlap(const Document& document, const std::string& upper, const ReportRect& upperCell,
                                const std::string& lower, const ReportRect& lowerCell) {
    (void)document, (void)upper, (void)upperCell, (void)lower, (void)lowerCell;
  }
};

// Whether two text cells cross as TextLinesOverlap reports them: their
// baselines differ, they share more than a pixel across and more than a
// fifth of the smaller size up and down.
bool TextCellsOverlap(const ReportRect& a, float baselineA, float sizeA, const ReportRect& b, float baselineB,
                      float sizeB);

// Registers the check (not owned); null stops the reports.
void SetRmlLayoutReport(IRmlLayoutReport* report);
IRmlLayoutReport* GetRmlLayoutReport();

}  // namespace qx::rml
