// A control with a caption text, a visual state and style records: the
// default style and one optional style per state.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/Control.h"
#include "framework/ControlStyle.h"

namespace qx::framework {

class SFStyledControl : public SFControl {
 public:
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& GetText() const { return text_; }
  void SetShowText(bool show) { showText = show; }
  bool GetShowText() const { return showText; }
  int GetState() const { return state_; }
  void SetState(int state) { state_ = state; }

  void SetTextColor(uint32_t color);
  // Also marks the background shown.
  void SetBackgroundColor(uint32_t color);
  // Also marks the border shown.
  void SetBorderColor(uint32_t color);
  // Insets below 0 count as 0.
  void SetSliceInsets(float left, float top, float right, float bottom);
  void SetTexture(int32_t index, float u, float v, float width, float height);
  // Stores a copy under the state, replacing an earlier one.
  void SetStateStyle(int state, const SFControlStyle& style) { stateStyles[state] = style; }
  bool HasStateStyle(int state) const { return stateStyles.count(state) != 0; }

  // The record of the current state, or the default style when that state
  // has none. The colour getters read that record's field whatever its
  // has-flags say.
  const SFControlStyle& GetCurrentStyle() const;
  uint32_t GetTextColor() const { return GetCurrentStyle().textColor; }
  uint32_t GetBackgroundColor() const { return GetCurrentStyle().backgroundColor; }
  uint32_t GetBorderColor() const { return GetCurrentStyle().borderColor; }

  SFControlStyle& Style() { return style_; }
  const SFControlStyle& Style() const { return style_; }
  std::map<int, SFControlStyle>& StateStyles() { return stateStyles; }

 protected:
  std::string text_;
  bool showText = true;
  int32_t state_ = kStateNormal;
  SFControlStyle style_;
  std::map<int, SFControlStyle> stateStyles;
};

}  // namespace qx::framework
