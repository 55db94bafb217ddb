// One property of an element in motion: a transition between two values or
// a keyframe animation, with its keys and timing on the context's clock.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "html/rml/RcssProperties.h"
#include "html/rml/RmlTween.h"

namespace qx::rml {

struct RunningAnimation {
  PropertyId id = PropertyId::Opacity;
  bool transition = false;
  std::string name;  // the keyframes rule of an animation
  // (progress 0..1, value) ascending; a transition has two.
  std::vector<std::pair<float, Value>> keys;
  // What the cascade gives the property: a finished animation leaves it.
  Value base;
  double start = 0;  // seconds, the delay already added
  float duration = 0;
  int iterations = 1;  // -1: infinite
  bool alternate = false;
  bool paused = false;
  Tween tween;
};

}  // namespace qx::rml
