/*
 * Turns style lengths into pixels: the ResolvePx overloads sort out values that are no length and
 * hand the rest, with the element's own font size, to LengthToPx.
 */
#include "html/rml/ComputedStyle.h"

namespace qx::rml {

float LengthToPx(const Length& length, float fontSizePx, float percentBase, const LengthContext& context) {
  switch (length.unit) {
    case Unit::Px:
    case Unit::None: return length.value;
    case Unit::Dp: return length.value * context.dpRatio;
    case Unit::Em: return length.value * fontSizePx;
    case Unit::Rem: return length.value * context.rootFontSize;
    // 25 percent of a base of 200 gives 50.
    case Unit::Percent: return length.value * percentBase / 100.0f;
    default: return 0.0f;
  }
}

float ComputedStyle::ResolvePx(const Value& value, float percentBase, const LengthContext& context,
                               float fallback) const {
  // Auto and keywords stop here, so the caller's fallback decides what they mean.
  if (value.kind != ValueKind::Length || value.length.IsAuto()) return fallback;
  return LengthToPx(value.length, fontSizePx_, percentBase, context);
}

float ComputedStyle::ResolvePx(PropertyId id, float percentBase, const LengthContext& context, float fallback) const {
  return ResolvePx(Get(id), percentBase, context, fallback);
}

}  // namespace qx::rml
