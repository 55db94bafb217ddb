/*
 * A number field made of a text input and two step buttons, working on an int, a decimal or a
 * 64-bit value. The current mode picks which value, range, step and callbacks are used; the other
 * modes keep theirs. Typing, committing and stepping nearly all end in the mode's value setter,
 * which limits the value, rewrites the text and notifies only on a change. A bound source is
 * pulled on every Render and Update, except while the text has focus, and does not notify.
 */
#include "framework/NumericInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "framework/FrameworkPictures.h"
#include "framework/TextEditModel.h"

namespace qx::framework {

namespace {

constexpr int kButtonWidth = 8;
constexpr int kButtonHeight = 5;
constexpr int kMinFieldWidth = 12;
// A decimal change must exceed this before the listeners hear of it.
constexpr float kDecimalChangeEpsilon = 0.0001f;

bool ParseInt64Text(const std::string& text, int64_t& out) {
  // An empty text or a lone minus is a number still being typed, not a value.
  if (text.empty() || text == "-") return false;
  // strtoll sets errno on overflow but does not reset it on success, so an old error would be
  // mistaken for this one's.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The end pointer must reach the end of the text, which refuses "12a".
  if (errno == ERANGE || end != text.c_str() + text.size()) return false;
  out = static_cast<int64_t>(value);
  return true;
}

// The C library's long is 64 bits here: the 32-bit range is checked apart.
bool ParseIntText(const std::string& text, int32_t& out) {
  int64_t wide = 0;
  if (!ParseInt64Text(text, wide)) return false;
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(wide);
  return true;
}

bool ParseDecimalText(std::string text, float& out) {
  // Either separator may be typed: "1,5" reads as 1.5. "1,2,3" becomes "1.2.3", where reading
  // stops at the second point, so it is refused.
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty() || text == "-" || text == "." || text == "-.") return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return false;
  // A number no float holds (and the words strtod also reads) is no value.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(value);
  return true;
}

template <typename T>
void NormaliseRange(T& min, T& max, T& value) {
  // The bounds are references, so a reversed pair is put right in the control itself: min 10, max
  // 5 and value 20 become 5, 10 and 10.
  if (min > max) std::swap(min, max);
  // Also takes a value that is not a number to the minimum.
  if (!(value >= min)) value = min;
  if (value > max) value = max;
}

// value + direction x step, stopped at the type's limits.
template <typename T>
T SaturatedStep(T value, int direction, T step) {
  // Signed overflow is undefined, so the checked builtins, which return true on overflow, do the
  // arithmetic. For 32 bits, 2147483640 plus a step of 10 stops at 2147483647.
  T delta = 0;
  T sum = 0;
  if (__builtin_mul_overflow(static_cast<T>(direction), step, &delta)) {
    // The step setters keep steps positive, so the direction alone tells which limit was passed.
    return direction > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  if (__builtin_add_overflow(value, delta, &sum)) {
    return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  return sum;
}

}  // namespace

SFNumericInput::SFNumericInput() {
  SetSize(48, 16);
  // Leaving the field commits the text as submitting does, so an unfinished entry does not stay on
  // show.
  text_input_.SetCommitOnBlur(true);
  text_input_.SetSelectAllOnFocus(true);
  text_input_.SetPadding(4, 1);
  // The qualified calls name SFStyledControl's version directly, whatever the text input declares
  // under the same name.
  text_input_.SFStyledControl::SetTextColor(text_color_);
  text_input_.SetDisabledTextColor(disabled_text_color_);
  text_input_.SFStyledControl::SetBackgroundColor(background_color_);
  text_input_.SFStyledControl::SetBorderColor(border_color_);
  text_input_.SetOnChange([this](const std::string& text) { OnTextChanged(text); });
  text_input_.SetOnSubmit([this](const std::string&) { CommitText(true); });
  AddChild(&text_input_);
  SelectMode(kModeInt);
  CreateButtons();
  UpdateText();
}

// Fits the text input's filter and length to the mode. The length depends on the range and, for
// decimals, on the value, so the setters call this after Normalise and before UpdateText.
void SFNumericInput::SelectMode(int mode) {
  mode_ = mode;
  text_input_.SetInputMode(mode == kModeDecimal ? kEditFilterDecimal : kEditFilterInteger);
  text_input_.SetMaxLength(MaxTextLength());
}

void SFNumericInput::SetMode(int mode) { SelectMode(mode); }

void SFNumericInput::CreateButtons() {
  const auto& children = Children();
  // Images and click handlers are set up only while the buttons are not yet children, so a second
  // call does not repeat that work.
  if (std::find(children.begin(), children.end(), &increment_button_) == children.end()) {
    const std::pair<SFButton*, int32_t> buttons[2] = {{&increment_button_, kNumericUpArrowTexture},
                                                      {&decrement_button_, kNumericDownArrowTexture}};
    for (const auto& [button, texture] : buttons) {
      button->SetupImageStrip(texture, 0, 0, kButtonWidth, kButtonHeight, true, true, false);
      // The three states lie below one another in the texture, 13 texels apart: 1, 14 and 27.
      button->SetStateImage(kStateNormal, texture, 1.0f, 1.0f, 11.0f, 11.0f);
      button->SetStateImage(kStateHover, texture, 1.0f, 14.0f, 11.0f, 11.0f);
      button->SetStateImage(kStatePressed, texture, 1.0f, 27.0f, 11.0f, 11.0f);
    }
    increment_button_.SetOnClick([this] { StepUp(); });
    decrement_button_.SetOnClick([this] { StepDown(); });
  }
  AddChild(&increment_button_);
  AddChild(&decrement_button_);
  Layout();
  increment_button_.SetVisible(show_buttons_);
  decrement_button_.SetVisible(show_buttons_);
  Layout();
}

void SFNumericInput::Layout() {
  text_input_.SetPosition(0, 0);
  // With buttons, a width of 48 gives the text 40 and puts the buttons at 40. The text never goes
  // below 12, so at a width of 16 it reaches over the buttons, which start at 8.
  text_input_.SetSize(std::max(width_ - (show_buttons_ ? kButtonWidth : 0), kMinFieldWidth), height_);
  text_input_.SetVisible(visible_);
  text_input_.SetEnabled(enabled_);
  const int buttonX = std::max(width_ - kButtonWidth, 0);
  increment_button_.SetPosition(buttonX, 2);
  decrement_button_.SetPosition(buttonX, 8);
  for (SFButton* button : {&increment_button_, &decrement_button_}) {
    button->SetVisible(show_buttons_ && visible_);
    button->SetEnabled(enabled_);
  }
}

// The range comes before the value, so that the value is limited by the new bounds and not by the
// old ones.
void SFNumericInput::ConfigureInt(int x, int y, int32_t min, int32_t max, int32_t step, int32_t value, bool show) {
  SetPosition(x, y);
  SetIntRange(min, max);
  SetIntStep(step);
  show_buttons_ = show;
  Layout();
  SetIntValue(value);
  Layout();
}

void SFNumericInput::ConfigureDecimal(int x, int y, float min, float max, float step, float value, bool show) {
  SetPosition(x, y);
  // The range sets the number of decimals from its bounds alone and the step then raises it, so
  // this order matters: 0 to 1 gives 0 decimals and a step of 0.25 makes it 2.
  SetDecimalRange(min, max);
  SetDecimalStep(step);
  show_buttons_ = show;
  Layout();
  SetDecimalValue(value);
  Layout();
}

void SFNumericInput::ConfigureInt64(int x, int y, int64_t min, int64_t max, int64_t step, int64_t value,
                                    bool show) {
  SetPosition(x, y);
  SetInt64Range(min, max);
  SetInt64Step(step);
  show_buttons_ = show;
  Layout();
  SetInt64Value(value);
  Layout();
}

void SFNumericInput::SetIntRange(int32_t min, int32_t max) {
  // Normalise works on the current mode, so the mode is switched first. If the new range cuts the
  // value, no listener is called.
  mode_ = kModeInt;
  int_min_ = min;
  int_max_ = max;
  Normalise();
  SelectMode(kModeInt);
  UpdateText();
}

void SFNumericInput::SetDecimalRange(float min, float max) {
  decimals_ = std::max(DecimalsOf(min), DecimalsOf(max));
  mode_ = kModeDecimal;
  decimal_min_ = min;
  decimal_max_ = max;
  Normalise();
  SelectMode(kModeDecimal);
  UpdateText();
}

void SFNumericInput::SetInt64Range(int64_t min, int64_t max) {
  mode_ = kModeInt64;
  int64_min_ = min;
  int64_max_ = max;
  Normalise();
  SelectMode(kModeInt64);
  UpdateText();
}

void SFNumericInput::SetIntStep(int32_t step) {
  SelectMode(kModeInt);
  // A step of zero or less becomes 1; the direction given to Step alone decides the sign.
  int_step_ = step <= 0 ? 1 : step;
}

void SFNumericInput::SetDecimalStep(float step) {
  // Written so that a NaN step also becomes 1.
  decimal_step_ = step > 0.0f ? step : 1.0f;
  // Only ever raises the count, so the digits needed by the bounds are kept.
  decimals_ = std::max(decimals_, DecimalsOf(decimal_step_));
  SelectMode(kModeDecimal);
  UpdateText();
}

void SFNumericInput::SetInt64Step(int64_t step) {
  SelectMode(kModeInt64);
  int64_step_ = step <= 0 ? 1 : step;
}

void SFNumericInput::SetIntValue(int32_t value) {
  mode_ = kModeInt;
  const int32_t old = int_value_;
  int_value_ = value;
  Normalise();
  SelectMode(kModeInt);
  UpdateText();
  // Compared after limiting: with a maximum of 10 and a value of 10, setting 15 ends at 10 and
  // notifies nobody. It comes last so that listeners find the value and text already settled.
  if (int_value_ != old) FireValueChanged();
}

void SFNumericInput::SetDecimalValue(float value) {
  mode_ = kModeDecimal;
  const float old = decimal_value_;
  decimal_value_ = value;
  Normalise();
  SelectMode(kModeDecimal);
  UpdateText();
  // The new value is stored even when the change is too small to report.
  if (std::fabs(old - decimal_value_) > kDecimalChangeEpsilon) FireValueChanged();
}

void SFNumericInput::SetInt64Value(int64_t value) {
  mode_ = kModeInt64;
  const int64_t old = int64_value_;
  int64_value_ = value;
  Normalise();
  SelectMode(kModeInt64);
  UpdateText();
  if (int64_value_ != old) FireValueChanged();
}

// Moves by direction times the step. The integer modes saturate at the type's limits first, and
// the setter then cuts the result to the range.
void SFNumericInput::Step(int direction) {
  switch (mode_) {
    case kModeDecimal:
      SetDecimalValue(decimal_value_ + static_cast<float>(direction) * decimal_step_);
      break;
    case kModeInt64:
      SetInt64Value(SaturatedStep<int64_t>(int64_value_, direction, int64_step_));
      break;
    default:
      SetIntValue(SaturatedStep<int32_t>(int_value_, direction, int_step_));
      break;
  }
}

void SFNumericInput::SetShowButtons(bool show) {
  show_buttons_ = show;
  Layout();
}

void SFNumericInput::SetTextColor(uint32_t color) {
  text_color_ = color;
  text_input_.SFStyledControl::SetTextColor(color);
}

void SFNumericInput::SetDisabledTextColor(uint32_t color) {
  disabled_text_color_ = color;
  text_input_.SetDisabledTextColor(color);
}

void SFNumericInput::SetBackgroundColor(uint32_t color) {
  background_color_ = color;
  text_input_.SFStyledControl::SetBackgroundColor(color);
}

void SFNumericInput::SetBorderColor(uint32_t color) {
  border_color_ = color;
  text_input_.SFStyledControl::SetBorderColor(color);
}

// Finds the fewest decimals, at most 6, that show x: 0.25 gives 0.25, 2.5, then 25, so 2. The
// tolerance absorbs float error, as 0.1f times 10 is not exactly 1.
int SFNumericInput::DecimalsOf(double x) {
  for (int i = 0; i <= 6; ++i) {
    const double a = std::pow(10.0, i) * std::fabs(x);
    if (std::fabs(a - std::floor(a + 0.5)) < 0.00001) return i;
  }
  return 6;
}

std::string SFNumericInput::FormatDecimal(float value) const {
  // The first call only measures, so the buffer fits a value of any length.
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals_, static_cast<double>(value));
  if (length <= 0) return "0";
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals_, static_cast<double>(value));
  std::string text(buffer.data());
  // Zeros are stripped only behind a point: "1.50" becomes "1.5" and "2.00" becomes "2", but "100"
  // must stay whole.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text.empty() ? "0" : text;
}

std::string SFNumericInput::FormatValue() const {
  switch (mode_) {
    case kModeDecimal:
      return FormatDecimal(decimal_value_);
    case kModeInt64: {
      std::ostringstream out;
      out << int64_value_;
      return out.str();
    }
    default:
      return std::to_string(int_value_);
  }
}

// The longest text the bounds need, minus sign included: -100 to 5 gives 4. For decimals the
// current value counts too, since 0.25 is longer than either bound of 0 to 1.
int SFNumericInput::MaxTextLength() const {
  switch (mode_) {
    case kModeDecimal:
      return static_cast<int>(std::max({FormatDecimal(decimal_value_).size(), FormatDecimal(decimal_min_).size(),
                                        FormatDecimal(decimal_max_).size()}));
    case kModeInt64: {
      std::ostringstream min;
      std::ostringstream max;
      min << int64_min_;
      max << int64_max_;
      return static_cast<int>(std::max(min.str().size(), max.str().size()));
    }
    default:
      return static_cast<int>(std::max(std::to_string(int_min_).size(), std::to_string(int_max_).size()));
  }
}

void SFNumericInput::UpdateText() {
  const std::string text = FormatValue();
  // An unchanged text is not set again, so the input is left alone on frames where nothing moved.
  if (text_input_.GetText() == text) return;
  // While this is set, OnTextChanged returns at once, so text written by the control is not read
  // back as typing.
  updating_text_ = true;
  text_input_.SetText(text);
  updating_text_ = false;
}

void SFNumericInput::Normalise() {
  switch (mode_) {
    case kModeDecimal:
      NormaliseRange(decimal_min_, decimal_max_, decimal_value_);
      break;
    case kModeInt64:
      NormaliseRange(int64_min_, int64_max_, int64_value_);
      break;
    default:
      NormaliseRange(int_min_, int_max_, int_value_);
      break;
  }
}

// The callback runs before the bound sink. The sink reads the value afresh, so it receives what
// the callback may have set meanwhile.
void SFNumericInput::FireValueChanged() {
  switch (mode_) {
    case kModeDecimal:
      if (on_decimal_changed) on_decimal_changed(decimal_value_);
      if (decimal_sink_) decimal_sink_(decimal_value_);
      break;
    case kModeInt64:
      if (on_int64_changed) on_int64_changed(int64_value_);
      if (int64_sink_) int64_sink_(int64_value_);
      break;
    default:
      if (on_int_changed) on_int_changed(int_value_);
      if (int_sink_) int_sink_(int_value_);
      break;
  }
}

// Follows the text while it is typed. A text that is no number or lies outside the range changes
// nothing yet: with 10 to 99, "5" is passed over and "55" is taken. CommitText settles what is
// left.
void SFNumericInput::OnTextChanged(const std::string& text) {
  if (updating_text_) return;
  switch (mode_) {
    case kModeDecimal: {
      float value = 0.0f;
      if (!ParseDecimalText(text, value) || value < decimal_min_ || value > decimal_max_) return;
      const float old = decimal_value_;
      decimal_value_ = value;
      Normalise();
      // The typed text stays as it is ("1." while the user types on).
      if (std::fabs(old - decimal_value_) > kDecimalChangeEpsilon) FireValueChanged();
      break;
    }
    case kModeInt64: {
      int64_t value = 0;
      if (!ParseInt64Text(text, value) || value < int64_min_ || value > int64_max_) return;
      // Unlike the decimal case, the setter may rewrite the text: "007" becomes "7".
      SetInt64Value(value);
      break;
    }
    default: {
      int32_t value = 0;
      if (!ParseIntText(text, value) || value < int_min_ || value > int_max_) return;
      SetIntValue(value);
      break;
    }
  }
}

// Settles the text on submit. A readable number outside the range is moved to the nearest bound,
// so with 0 to 100 "250" becomes 100. An unreadable one, such as "-", leaves the switch and the
// current value's text is put back.
void SFNumericInput::CommitText(bool clamp) {
  const std::string& text = text_input_.GetText();
  switch (mode_) {
    case kModeDecimal: {
      float value = 0.0f;
      if (!ParseDecimalText(text, value)) break;
      // std::clamp needs its low bound first, hence the min and max around the two limits.
      if (clamp) value = std::clamp(value, std::min(decimal_min_, decimal_max_), std::max(decimal_min_, decimal_max_));
      SetDecimalValue(value);
      return;
    }
    case kModeInt64: {
      int64_t value = 0;
      if (!ParseInt64Text(text, value)) break;
      if (clamp) value = std::clamp(value, std::min(int64_min_, int64_max_), std::max(int64_min_, int64_max_));
      SetInt64Value(value);
      return;
    }
    default: {
      int32_t value = 0;
      if (!ParseIntText(text, value)) break;
      if (clamp) value = std::clamp(value, std::min(int_min_, int_max_), std::max(int_min_, int_max_));
      SetIntValue(value);
      return;
    }
  }
  UpdateText();
}

void SFNumericInput::Pull() {
  // Pulling during typing would overwrite the unfinished text on the next frame.
  if (text_input_.IsFocused()) return;
  switch (mode_) {
    case kModeDecimal:
      // Without a source the value and the text stay untouched.
      if (!decimal_source_) return;
      decimal_value_ = decimal_source_();
      break;
    case kModeInt64:
      if (!int64_source_) return;
      int64_value_ = int64_source_();
      break;
    default:
      if (!int_source_) return;
      int_value_ = int_source_();
      break;
  }
  // The source's value is limited for this control only; nothing is written back to the sink.
  Normalise();
  UpdateText();
}

void SFNumericInput::Render() {
  ApplyBindings();
  Pull();
  // Comes after the bindings and the pull, so the children take the size, visibility and enabled
  // state of this frame.
  Layout();
  if (visible_) SFContainer::Render();
}

bool SFNumericInput::Update() {
  // The same preparation as in Render, so input meets the current value and button positions even
  // if nothing has been drawn yet.
  ApplyBindings();
  Pull();
  Layout();
  return SFContainer::Update();
}

}  // namespace qx::framework
