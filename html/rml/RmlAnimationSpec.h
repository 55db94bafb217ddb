// What the "transition" and "animation" properties and the @keyframes rules
// of a sheet say, read from their text. Bad words make the whole value
// refused; lists and keyframes are bounded so a sheet cannot grow them
// without end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RcssProperties.h"
#include "html/rml/RmlTween.h"

namespace qx::rml {

// Entries one transition or animation value may list.
constexpr int kMaxAnimationEntries = 32;
// Keys one @keyframes rule may hold.
constexpr int kMaxKeyframes = 128;
// Longest duration or delay taken, in seconds; longer ones are clamped.
constexpr float kMaxAnimationSeconds = 86400.0f;

struct TransitionSpec {
  bool all = false;
  std::vector<PropertyId> properties;
  float duration = 0, delay = 0;
  Tween tween;
};

struct AnimationSpec {
  std::string name;
  float duration = 0, delay = 0;
  Tween tween;
  int iterations = 1;  // -1: infinite
  bool alternate = false;
  bool paused = false;
};

struct Keyframe {
  float at = 0;  // 0..1
  std::vector<Declaration> declarations;
};

struct KeyframesRule {
  std::string name;
  std::vector<Keyframe> frames;  // by at, ascending
};

// "opacity 0.16s cubic-out, transform 0.3s 0.1s linear"; "none" gives an
// empty list. False (out empty) when a word is neither a time, a tween, a
// property nor "all".
bool ParseTransitionList(std::string_view text, std::vector<TransitionSpec>& out);
// "5s spinner infinite", "1s 0.5s bounce-out 3 alternate paused fade".
bool ParseAnimationList(std::string_view text, std::vector<AnimationSpec>& out);
// The body of "@keyframes name { ... }": "from { ... } 50% { ... } to { ... }".
// Bad selectors or declarations are skipped with a warning.
void ParseKeyframesBody(std::string_view body, KeyframesRule& out, std::vector<std::string>* warnings);
// "0.6s" or "160ms" in seconds.
bool ParseTime(std::string_view text, float& seconds);

}  // namespace qx::rml
