// Blends two values of one property for transitions and keyframes: numbers,
// lengths of one unit and colours blend continuously; transform lists of the
// same functions, and decorator or shadow texts that differ only in their
// numbers and colours, blend token by token; anything else switches halfway.
#pragma once

#include "html/rml/RcssProperties.h"

namespace qx::rml {

// The value a fraction t of the way from a to b (t may overshoot 0..1, as
// back and elastic tweens do; colours are clamped).
Value InterpolateValue(PropertyId id, const Value& a, const Value& b, float t);

// Whether the two values blend continuously (false: they switch halfway).
bool CanInterpolate(PropertyId id, const Value& a, const Value& b);

}  // namespace qx::rml
