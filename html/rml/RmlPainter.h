// Draws a laid-out document through the batcher: backgrounds, borders with
// radius, gradient decorators, text with its decoration, opacity, overflow
// clipping with scroll offsets, and z-index stacking.
#pragma once

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlFontEngine.h"

namespace qx::rml {

class RmlPainter {
 public:
  RmlPainter(RmlBatcher& batcher, RmlFontEngine& fonts) : batcher_(batcher), fonts_(fonts) {}
  // Draws the document into the batcher's current frame.
  void Paint(const Document& document);

 private:
  struct State {
    float dx = 0, dy = 0;  // scroll offset of the ancestors
    float opacity = 1;
    ScissorRect clip;
  };

  void PaintStackingContext(const Element& e, const State& state);
  void PaintBox(const Element& e, const State& state);
  void PaintDescendants(const Element& e, const State& state, bool positionedPass);
  // The children of e under e's opacity, clip and scroll offset.
  void PaintDescendantsOf(const Element& e, const State& state, bool positionedPass);
  // The clip and offsets the ancestors of e put on it.
  State ClipFor(const Element& e, const State& state) const;
  void PaintText(const Element& text, const State& state);
  void FillRect(float x0, float y0, float x1, float y1, Colour colour, float opacity);
  void FillRoundedRect(float x, float y, float w, float h, const float radii[4], Colour colour, float opacity);
  void Gradient(float x0, float y0, float x1, float y1, Colour from, Colour to, bool vertical, float opacity);
  void Decorate(const Element& e, float x, float y, float w, float h, float opacity);

  RmlBatcher& batcher_;
  RmlFontEngine& fonts_;
  int depth_ = 0;
};

}  // namespace qx::rml
