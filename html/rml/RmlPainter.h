// Draws a laid-out document through the batcher: shadows, backgrounds,
// borders with radius, decorators (gradients, images, sprites, nine-patches),
// text with its decoration, opacity, 2D transforms, overflow clipping with
// scroll offsets, and z-index stacking.
#pragma once

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlPaintCache.h"
#include "html/rml/RmlTextControlLayout.h"

namespace qx::rml {

class RmlPainter {
 public:
  // Without a cache, images, nine-patches, shadows and transforms are not drawn.
  RmlPainter(RmlBatcher& batcher, RmlFontEngine& fonts, RmlPaintCache* cache = nullptr)
      : batcher_(batcher), fonts_(fonts), cache_(cache) {}
  // Draws the document into the batcher's current frame.
  void Paint(const Document& document);

 private:
  struct State {
    float dx = 0, dy = 0;  // scroll offset of the ancestors
    float opacity = 1;
    ScissorRect clip;
    Affine transform;  // of the ancestors, applied after the element's own
  };

  // The element's own transform composed with the ancestors' in state.
  Affine TransformFor(const Element& e, const Affine& ancestors);

  void PaintStackingContext(const Element& e, const State& state);
  void PaintBox(const Element& e, const State& state);
  void PaintBoxOnly(const Element& e, const State& state);
  // The value of a text input or textarea, its selection and caret when focused.
  void PaintTextControl(const Element& e, const State& state);
  // Hands a custom element's render hook its place, opacity and clip.
  void PaintCustom(const Element& e, const State& state);
  void PaintDescendants(const Element& e, const State& state, bool positionedPass);
  // The children of e under e's opacity, clip and scroll offset.
  void PaintDescendantsOf(const Element& e, const State& state, bool positionedPass);
  // The clip and offsets the ancestors of e put on it.
  State ClipFor(const Element& e, const State& state);
  // State with the clip and scroll offsets of the node's own chain.
  State ChainState(const Element& node, const State& state);
  void PaintText(const Element& text, const State& state);
  // The layout check's look at a run drawn at the size, with the state it is drawn in.
  void ReportRun(IRmlLayoutReport& report, const Element& text, const TextRun& run, float size, const State& state);
  // The cell of a run on screen, compared with the cells drawn before it in
  // this paint: two lines over each other are reported.
  void ReportCellOverlap(IRmlLayoutReport& report, const Element& text, const TextRun& run, float size,
                         const State& state);
  // A rectangle of the layout where the state's transform draws it.
  static ReportRect OnScreen(const ReportRect& r, const State& state);
  void FillRect(float x0, float y0, float x1, float y1, Colour colour, float opacity);
  void FillRoundedRect(float x, float y, float w, float h, const float radii[4], Colour colour, float opacity);
  void Decorate(const Element& e, const BoxRect& box, float opacity);
  void DrawImage(const Element& e, const Decorator& d, const BoxRect& box, float opacity);
  void DrawNinePatch(const Element& e, const Decorator& d, const BoxRect& box, float opacity);
  void DrawTiles(const Element& e, const Decorator& d, const BoxRect& box, float opacity);
  void Shadows(const Element& e, const BoxRect& border, const BoxRect& padding, const float radii[4], float opacity,
               bool inset);
  // The texture region of a sprite of the document's sheets, or false.
  bool FindSprite(const std::string& name, unsigned& texture, ImageRegion& region);

  RmlBatcher& batcher_;
  RmlFontEngine& fonts_;
  RmlPaintCache* cache_;
  const Document* document_ = nullptr;
  std::vector<RmlVertex> scratch_;
  std::vector<ClipStep> chain_;
  TextControlLayout textLayout_;
  int depth_ = 0;
  // The text cells drawn so far in this paint, for the layout check.
  struct ShownCell {
    ReportRect cell;
    float baseline = 0, size = 0;
    std::string text;
    const Element* layer = nullptr;  // the nearest box placed out of the flow
  };
  std::vector<ShownCell> cells_;
};

}  // namespace qx::rml
