// Finds the element under a point of a laid-out document the way the painter
// stacks them: z-index order, positioned after in-flow boxes, 2D transforms
// (the point goes through the inverse), overflow clips with their scroll
// offsets. Elements with pointer-events: none or visibility: hidden are seen
// through; a hit on text belongs to the element that holds it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlTransform.h"

namespace qx::rml {

class HitTester {
 public:
  // The topmost element at (x, y), or null when only the body is there and
  // the body itself is not hit.
  Element* ElementAt(Document& document, float x, float y);

 private:
  struct ClipRect {
    bool enabled = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct State {
    float dx = 0, dy = 0;
    ClipRect clip;
    Affine transform;
  };

  Affine TransformFor(const Element& e, const Affine& ancestors);
  void VisitStackingContext(Element& e, const State& state);
  void VisitDescendants(Element& e, const State& state, bool positionedPass);
  void VisitDescendantsOf(Element& e, const State& state, bool positionedPass);
  State ClipFor(const Element& e);
  // State with the clip and scroll offsets of the node's own chain.
  State ChainState(const Element& node, const State& state);
  void TestBox(Element& e, const State& state);
  void TestText(Element& text, const State& state);
  bool Inside(const State& state, float x0, float y0, float x1, float y1) const;

  std::unordered_map<std::string, std::vector<TransformFunction>> transforms_;
  float x_ = 0, y_ = 0;
  Element* hit_ = nullptr;
  int depth_ = 0;
  std::vector<ClipStep> chain_;
};

}  // namespace qx::rml
