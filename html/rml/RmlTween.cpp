/*
 * Maps a progress value through an easing curve and converts between curves and their written
 * names. The formulas exist in the "in" direction only; the call operator mirrors them for "out"
 * and joins two half-size copies for "in-out". It settles both end points before a formula runs,
 * and one name table serves parsing and printing.
 */
#include "html/rml/RmlTween.h"

#include <algorithm>
#include <cmath>

#include "html/rml/RcssValue.h"

namespace qx::rml {
namespace {

constexpr float kPi = 3.14159265358979f;

struct FamilyName {
  TweenFamily family;
  const char* name;
};

constexpr FamilyName kFamilies[] = {
    {TweenFamily::Back, "back"},         {TweenFamily::Bounce, "bounce"},
    {TweenFamily::Circular, "circular"}, {TweenFamily::Cubic, "cubic"},
    {TweenFamily::Elastic, "elastic"},   {TweenFamily::Exponential, "exponential"},
    {TweenFamily::Linear, "linear"},     {TweenFamily::Quadratic, "quadratic"},
    {TweenFamily::Quartic, "quartic"},   {TweenFamily::Quintic, "quintic"},
    {TweenFamily::Sine, "sine"},
};

// Four parabolas of equal steepness, shifted so that neighbours meet at 1: t = 1/2.75 gives 1 from
// the first, and the second then dips to 0.75 at t = 1.5/2.75.
float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Every family as its "in" curve; out and in-out are made from it.
float EaseIn(TweenFamily family, float t) {
  switch (family) {
    // Falls below 0 until t is about 0.63: t = 0.3 gives 0.09 * (0.81 - 1.70), about -0.08. Users
    // of the result must accept values outside 0..1.
    case TweenFamily::Back: return t * t * (2.70158f * t - 1.70158f);
    case TweenFamily::Bounce: return 1 - BounceOut(1 - t);
    case TweenFamily::Circular: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case TweenFamily::Cubic: return t * t * t;
    case TweenFamily::Elastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
    // At t = 0 the power alone would leave 2^-10, about 0.001, instead of 0.
    case TweenFamily::Exponential: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
    case TweenFamily::Linear: return t;
    case TweenFamily::Quadratic: return t * t;
    case TweenFamily::Quartic: return t * t * t * t;
    case TweenFamily::Quintic: return t * t * t * t * t;
    case TweenFamily::Sine: return 1 - std::cos(t * kPi / 2);
  }
  return t;
}

}  // namespace

float Tween::operator()(float t) const {
  // The negated test also sends NaN to 0.
  if (!(t > 0)) return 0.0f;
  if (t >= 1) return 1.0f;
  switch (direction) {
    case TweenDirection::In: return EaseIn(family, t);
    case TweenDirection::Out: return 1 - EaseIn(family, 1 - t);
    case TweenDirection::InOut:
      // Cubic at t = 0.25 gives 0.5^3 * 0.5 = 0.0625, and at 0.75 the mirrored 0.9375; the halves
      // meet at 0.5.
      return t < 0.5f ? EaseIn(family, 2 * t) * 0.5f : 1 - EaseIn(family, 2 - 2 * t) * 0.5f;
  }
  return t;
}

bool ParseTween(std::string_view text, Tween& out) {
  const std::string word = ToLowerAscii(TrimSpace(text));
  for (const FamilyName& f : kFamilies) {
    const std::string_view name = f.name;
    // No family name begins with another, so the first prefix match decides and an unknown suffix
    // can fail at once, leaving out untouched.
    if (word.compare(0, name.size(), name) != 0) continue;
    const std::string_view rest = std::string_view(word).substr(name.size());
    Tween t;
    t.family = f.family;
    if (rest.empty() || rest == "-in-out") t.direction = TweenDirection::InOut;
    else if (rest == "-in") t.direction = TweenDirection::In;
    else if (rest == "-out") t.direction = TweenDirection::Out;
    else return false;
    out = t;
    return true;
  }
  return false;
}

std::string TweenName(const Tween& tween) {
  std::string name = "linear";
  for (const FamilyName& f : kFamilies) {
    if (f.family == tween.family) name = f.name;
  }
  switch (tween.direction) {
    case TweenDirection::In: return name + "-in";
    case TweenDirection::Out: return name + "-out";
    case TweenDirection::InOut: return name + "-in-out";
  }
  return name;
}

}  // namespace qx::rml
