// One line of text in a box, with a font, an alignment, a text colour and
// an optional background behind the text; and the bound variant whose text
// and enabled flag are pulled from callbacks every frame. Neither takes input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/UiFonts.h"
#include "framework/BindableControl.h"

namespace qx::framework {

class SFControlLabel : public SFBindableControl {
 public:
  SFControlLabel();

  void SetTextColor(uint32_t color) { SFStyledControl::SetTextColor(color); }
  // The background shows only when the colour's alpha byte is not zero.
  void SetBackgroundColor(uint32_t color);
  void SetDisabledTextColor(uint32_t color) { disabledTextColor_ = color; }
  void SetDisabledBackgroundColor(uint32_t color) { disabledBackgroundColor = color; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  int GetAlignment() const { return alignment_; }
  // A null font leaves the font as it is.
  void SetFont(const client::UiFont* font) {
    if (font != nullptr) font_ = font;
  }

  void Render() override;
  // A label never takes the mouse.
  bool Update() override { return false; }

 private:
  const client::UiFont* font_ = nullptr;  // null: the normal interface font, looked up when drawing
  uint32_t disabledTextColor_ = 0xFF808080u;
  uint32_t disabledBackgroundColor = 0;
  int alignment_ = 1;
};

class SFControlText : public SFControlLabel {
 public:
  void SetTextProvider(std::function<std::string()> provider) { textProvider = std::move(provider); }
  void SetEnabledProvider(std::function<bool()> provider) { enabledProvider = std::move(provider); }

  // The providers run first, also while the control is hidden.
  void Render() override;

 private:
  std::function<std::string()> textProvider;
  std::function<bool()> enabledProvider;
};

}  // namespace qx::framework
