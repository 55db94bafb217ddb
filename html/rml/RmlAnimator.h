// Starts, samples and ends the transitions and keyframe animations of
// elements. The cascade calls StartStyleAnimations after it restyles an
// element; the document samples its animated elements every update on the
// context's clock, writing the current values into their computed styles.
#pragma once

#include <vector>

#include "html/rml/ComputedStyle.h"
#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

// Animations one element may run at once; more are refused with a log line.
constexpr int kMaxAnimationsPerElement = 64;

// What a sample changed.
enum AnimationChange : int {
  kAnimationChangedValue = 1,
  kAnimationChangedLayout = 2,     // a property that moves boxes
  kAnimationChangedInherited = 4,  // children inherit it
};

// Compares the new style with previous (null on the first style) for the
// properties the new "transition" names and starts transitions from the
// value showing before; starts, keeps or stops the keyframe animations the
// new "animation" names; then writes the values at now into the style.
// Adds the element to animated when it runs anything.
void StartStyleAnimations(Element& element, const ComputedStyle* previous, const StyleSheet& sheet, double now,
                          std::vector<ElementRef>& animated);

// Writes the element's animated values at now into its style and drops the
// animations that ended; returns AnimationChange flags.
int SampleAnimations(Element& element, double now);

// Whether a change of the property can move or resize boxes.
bool AffectsLayout(PropertyId id);

}  // namespace qx::rml
