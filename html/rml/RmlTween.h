// Easing curves of transitions and animations: a family (linear, cubic,
// elastic, …) and a direction (in, out, in-out), written "cubic-out".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::rml {

enum class TweenFamily : uint8_t {
  Back, Bounce, Circular, Cubic, Elastic, Exponential, Linear, Quadratic, Quartic, Quintic, Sine,
};

enum class TweenDirection : uint8_t { In, Out, InOut };

struct Tween {
  TweenFamily family = TweenFamily::Linear;
  TweenDirection direction = TweenDirection::InOut;

  // The eased progress of t (clamped to 0..1); 0 gives 0 and 1 gives 1.
  float operator()(float t) const;
  bool operator==(const Tween&) const = default;
};

// Reads "cubic-out", "linear-in-out" or a bare family ("sine", in-out);
// false for any other word.
bool ParseTween(std::string_view text, Tween& out);
// The name ParseTween reads back.
std::string TweenName(const Tween& tween);

}  // namespace qx::rml
