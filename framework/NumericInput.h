// The framework's number field: a text field for typing the value and an up
// and a down button that add or subtract one step. The value lives in one
// of three modes (32-bit integer, decimal, 64-bit integer), each with its
// own range, step and value; typing is filtered, parsed and clamped, the
// formatted value is written back into the field, and changes are reported.
// In the current mode min <= value <= max holds after every operation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Button.h"
#include "framework/CompositeControl.h"
#include "framework/InputText.h"

namespace qx::framework {

class SFNumericInput : public SFContainer {
 public:
  static constexpr int kModeInt = 0;
  static constexpr int kModeDecimal = 1;
  static constexpr int kModeInt64 = 2;

  SFNumericInput();

  void ConfigureInt(int x, int y, int32_t min, int32_t max, int32_t step, int32_t value, bool show);
  void ConfigureDecimal(int x, int y, float min, float max, float step, float value, bool show);
  void ConfigureInt64(int x, int y, int64_t min, int64_t max, int64_t step, int64_t value, bool show);
  // The mode, the field's filter and maximum length only.
  void SetMode(int mode);
  int GetMode() const { return mode_; }

  // Each range, step and value setter also selects its own mode. A range
  // upside down is swapped; a step of 0 or less becomes 1.
  void SetIntRange(int32_t min, int32_t max);
  void SetDecimalRange(float min, float max);
  void SetInt64Range(int64_t min, int64_t max);
  void SetIntStep(int32_t step);
  void SetDecimalStep(float step);
  void SetInt64Step(int64_t step);
  void SetIntValue(int32_t value);
  void SetDecimalValue(float value);
  void SetInt64Value(int64_t value);
  int32_t GetIntValue() const { return int_value_; }
  float GetDecimalValue() const { return decimal_value_; }
  int64_t GetInt64Value() const { return int64_value_; }
  int GetDecimals() const { return decimals_; }

  // One step up or down in the current mode, clamped to the range; a step
  // past the limits of the value's type stops at them.
  void Step(int direction);
  void StepUp() { Step(+1); }
  void StepDown() { Step(-1); }
  void SetShowButtons(bool show);

  void SetTextColor(uint32_t color);
  void SetDisabledTextColor(uint32_t color);
  void SetBackgroundColor(uint32_t color);
  void SetBorderColor(uint32_t color);

  // Pulled every frame while the field has no focus; no callback fires.
  void SetIntSource(std::function<int32_t()> source) { int_source_ = std::move(source); }
  void SetDecimalSource(std::function<float()> source) { decimal_source_ = std::move(source); }
  void SetInt64Source(std::function<int64_t()> source) { int64_source_ = std::move(source); }
  // Called after the mode's change callback.
  void SetIntSink(std::function<void(int32_t)> sink) { int_sink_ = std::move(sink); }
  void SetDecimalSink(std::function<void(float)> sink) { decimal_sink_ = std::move(sink); }
  void SetInt64Sink(std::function<void(int64_t)> sink) { int64_sink_ = std::move(sink); }

  // Parses the field's text in the current mode: a value is set (clamped
  // first when asked), an unparsable text gives way to the current value.
  void CommitText(bool clamp);

  // The formatted value of the current mode and the field's length limit.
  std::string FormatValue() const;
  int MaxTextLength() const;
  // Digits after the point that show x (to 1e-5), at most 6.
  static int DecimalsOf(double x);

  SFInputText& TextInput() { return text_input_; }
  SFButton& IncrementButton() { return increment_button_; }
  SFButton& DecrementButton() { return decrement_button_; }

  void Render() override;
  bool Update() override;

  // The change callbacks of the three modes; no owner of ours sets them.
  std::function<void(int32_t)> on_int_changed;
  std::function<void(float)> on_decimal_changed;
  std::function<void(int64_t)> on_int64_changed;

 private:
  void SelectMode(int mode);
  void CreateButtons();
  void Layout();
  void UpdateText();
  void Normalise();
  void FireValueChanged();
  void Pull();
  void OnTextChanged(const std::string& text);
  std::string FormatDecimal(float value) const;

  int32_t mode_ = kModeInt;
  int32_t int_min_ = 0;
  int32_t int_max_ = 2147483647;
  int32_t int_step_ = 1;
  int32_t int_value_ = 0;
  float decimal_min_ = 0.0f;
  float decimal_max_ = 999999.0f;
  float decimal_step_ = 1.0f;
  float decimal_value_ = 0.0f;
  int64_t int64_min_ = 0;
  int64_t int64_max_ = INT64_MAX;
  int64_t int64_step_ = 1;
  int64_t int64_value_ = 0;
  int32_t decimals_ = 2;
  bool show_buttons_ = false;
  uint32_t text_color_ = 0xFFFFFFFFu;
  uint32_t disabled_text_color_ = 0xFF808080u;
  uint32_t background_color_ = 0xCC101010u;
  uint32_t border_color_ = 0xFF404040u;
  bool updating_text_ = false;
  std::function<int32_t()> int_source_;
  std::function<float()> decimal_source_;
  std::function<int64_t()> int64_source_;
  std::function<void(int32_t)> int_sink_;
  std::function<void(float)> decimal_sink_;
  std::function<void(int64_t)> int64_sink_;
  SFInputText text_input_;
  SFButton increment_button_;
  SFButton decrement_button_;
};

}  // namespace qx::framework
