/*
 * Setters that fill the default style together with the flags marking its fields as set, and the
 * lookup that picks the record in force. They write only to the default record, so a state with a
 * record of its own looks the same after them.
 */
#include "framework/StyledControl.h"

namespace qx::framework {

void SFStyledControl::SetTextColor(uint32_t color) {
  style_.textColor = color;
  style_.hasTextColor = true;
}

void SFStyledControl::SetBackgroundColor(uint32_t color) {
  style_.backgroundColor = color;
  style_.hasBackgroundColor = true;
  style_.showBackground = true;
}

void SFStyledControl::SetBorderColor(uint32_t color) {
  style_.borderColor = color;
  style_.hasBorderColor = true;
  style_.showBorder = true;
}

void SFStyledControl::SetSliceInsets(float left, float top, float right, float bottom) {
  const float insets[4] = {left, top, right, bottom};
  // NaN fails the comparison and becomes 0 as well.
  for (int i = 0; i < 4; ++i) style_.slice[i] = insets[i] > 0.0f ? insets[i] : 0.0f;
  style_.hasSlice = true;
}

void SFStyledControl::SetTexture(int32_t index, float u, float v, float width, float height) {
  style_.hasTexture = true;
  style_.texture = index;
  style_.source[0] = u;
  style_.source[1] = v;
  style_.source[2] = width;
  style_.source[3] = height;
}

const SFControlStyle& SFStyledControl::GetCurrentStyle() const {
  // A state's record replaces the default whole; fields it leaves unset are not filled in from the
  // default.
  const auto found = stateStyles.find(state_);
  return found != stateStyles.end() ? found->second : style_;
}

}  // namespace qx::framework
