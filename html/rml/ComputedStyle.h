// The values of every property for one element after the cascade, with
// font-size resolved to pixels so descendants' em values need no walk up.
#pragma once

#include <array>

#include "html/rml/RcssProperties.h"

namespace qx::rml {

// Screen pixels per dp unit, and the root font size that rem refers to.
struct LengthContext {
  float dpRatio = 1.0f;
  float rootFontSize = 12.0f;
};

class ComputedStyle {
 public:
  const Value& Get(PropertyId id) const { return values_[static_cast<int>(id)]; }
  void Set(PropertyId id, const Value& value) { values_[static_cast<int>(id)] = value; }
  bool Is(PropertyId id, std::string_view keyword) const { return Get(id).IsKeyword(keyword); }

  float FontSizePx() const { return fontSizePx_; }
  void SetFontSizePx(float px) { fontSizePx_ = px; }

  // A length property in pixels; percentages of percentBase, auto and
  // keywords give fallback.
  float ResolvePx(PropertyId id, float percentBase, const LengthContext& context, float fallback = 0.0f) const;
  // The same for a free length value.
  float ResolvePx(const Value& value, float percentBase, const LengthContext& context, float fallback = 0.0f) const;
  bool IsAuto(PropertyId id) const {
    const Value& v = Get(id);
    return (v.kind == ValueKind::Length && v.length.IsAuto()) || v.IsKeyword("auto");
  }
  Colour ColourOf(PropertyId id) const { return Get(id).colour; }
  float NumberOf(PropertyId id) const { return Get(id).number; }

 private:
  std::array<Value, kPropertyCount> values_;
  float fontSizePx_ = 12.0f;
};

// Pixels of a length against a font size.
float LengthToPx(const Length& length, float fontSizePx, float percentBase, const LengthContext& context);

}  // namespace qx::rml
