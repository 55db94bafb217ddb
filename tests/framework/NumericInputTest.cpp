// The numeric input in its three modes as tables: formatting and the
// decimals a value needs, typing (each edit parsed, ',' taken as '.',
// out-of-range text left as typed), submit clamping or restoring, steps with
// the buttons and at the limits of the value's type, and sources that are
// not pulled while the field has the focus.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/FrameworkPictures.h"
#include "framework/NumericInput.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

constexpr unsigned kEnter = 13;
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

using Mode = int;
constexpr Mode kInt = SFNumericInput::kModeInt;
constexpr Mode kDecimal = SFNumericInput::kModeDecimal;
constexpr Mode kInt64 = SFNumericInput::kModeInt64;

// One field configured in a mode; values pass as doubles (exact for the
// integers the cases use) or, for the 64-bit limits, as their own type.
struct Field {
  Field(Mode mode, double min, double max, double step, double value) {
    switch (mode) {
      case kDecimal:
        input.ConfigureDecimal(0, 0, static_cast<float>(min), static_cast<float>(max), static_cast<float>(step),
                               static_cast<float>(value), true);
        break;
      case kInt64:
        input.ConfigureInt64(0, 0, static_cast<int64_t>(min), static_cast<int64_t>(max), static_cast<int64_t>(step),
                             static_cast<int64_t>(value), true);
        break;
      default:
        input.ConfigureInt(0, 0, static_cast<int32_t>(min), static_cast<int32_t>(max), static_cast<int32_t>(step),
                           static_cast<int32_t>(value), true);
        break;
    }
    input.SetIntSink([this](int32_t v) { changes.push_back(v); });
    input.SetDecimalSink([this](float v) { changes.push_back(v); });
    input.SetInt64Sink([this](int64_t v) { changes.push_back(static_cast<double>(v)); });
  }
  double Value() const {
    switch (input.GetMode()) {
      case kDecimal:
        return input.GetDecimalValue();
      case kInt64:
        return static_cast<double>(input.GetInt64Value());
      default:
        return input.GetIntValue();
    }
  }
  const std::string& Text() { return input.TextInput().GetText(); }
  // Focuses the field (which selects its text) and types the characters.
  void Type(const std::string& typed) {
    if (!input.TextInput().IsFocused()) input.TextInput().Focus();
    for (char c : typed) input.TextInput().OnChar(static_cast<unsigned char>(c));
  }
  void Enter() { input.TextInput().OnChar(kEnter); }

  SFNumericInput input;
  std::vector<double> changes;
};

class NumericInputTest : public FrameworkFixture {};

TEST_F(NumericInputTest, DecimalsAndFormatting) {
  struct DecimalsCase {
    double x;
    int decimals;
  };
  for (const DecimalsCase& test : {DecimalsCase{0.05, 2}, DecimalsCase{2.5, 1}, DecimalsCase{1.0 / 3.0, 6},
                                   DecimalsCase{7.0, 0}, DecimalsCase{-0.125, 3}}) {
    EXPECT_EQ(SFNumericInput::DecimalsOf(test.x), test.decimals) << test.x;
  }
  struct FormatCase {
    const char* name;
    Mode mode;
    double min, max, value;
    std::string text;
    int maxLength;
  };
  const FormatCase cases[] = {
      {"DecimalDropsTrailingZeros", kDecimal, 0.25, 1000, 1.5, "1.5", 4},
      {"DecimalWholeNumberHasNoPoint", kDecimal, 0.25, 1000, 2.0, "2", 4},
      {"DecimalKeepsItsDigits", kDecimal, 0.25, 1000, 0.25, "0.25", 4},
      {"DecimalRangeBoundsTheLength", kDecimal, -1000, 1000, 1.0, "1", 5},
      {"IntegerWithMinus", kInt, -50, 50, -7, "-7", 3},
      {"IntegerDefaultRange", kInt, 0, kIntMax, 0, "0", 10},
      {"Int64LargeValue", kInt64, 0, 1e15, 123456789012345.0, "123456789012345", 16},
  };
  for (const FormatCase& test : cases) {
    SCOPED_TRACE(test.name);
    Field field(test.mode, test.min, test.max, 1, test.value);
    EXPECT_EQ(field.Text(), test.text);
    EXPECT_EQ(field.input.MaxTextLength(), test.maxLength);
    EXPECT_EQ(field.input.TextInput().Editor().GetMaxLength(), test.maxLength);
  }
  SFNumericInput fresh;
  EXPECT_EQ(fresh.TextInput().GetText(), "0");
  EXPECT_EQ(fresh.GetWidth(), 48);
  EXPECT_EQ(fresh.GetHeight(), 16);
}

TEST_F(NumericInputTest, TypingAndSubmitInTheThreeModes) {
  struct Case {
    const char* name;
    Mode mode;
    double min, max, value;
    std::string typed;
    std::vector<double> valuesWhileTyping;  // after each character
    std::string textTyped;
    std::string textAfterEnter;
    double valueAfterEnter;
  };
  const Case cases[] = {
      {"IntegerKeysPastTheRangeStayAsTypedThenClamp", kInt, 0, 1000, 0, "5000", {5, 50, 500, 500}, "5000", "1000",
       1000},
      {"IntegerLeadingZerosBecomeCanonical", kInt, 0, 1000, 4, "007", {0, 0, 7}, "7", "7", 7},
      {"IntegerLoneMinusIsRestored", kInt, -10, 10, 3, "-", {3}, "-", "3", 3},
      {"IntegerBelowTheMinimumClampsUp", kInt, 10, 100, 50, "5", {50}, "5", "10", 10},
      {"DecimalTrailingPointStaysWhileTyping", kDecimal, -1000, 1000, 1, "12.", {1, 12, 12}, "12.", "12", 12},
      {"DecimalCommaIsThePoint", kDecimal, -10, 10, 1, "2,5", {2, 2, 2.5}, "2.5", "2.5", 2.5},
      {"DecimalPastTheRangeClamps", kDecimal, 0, 10, 1, "99", {9, 9}, "99", "10", 10},
      {"DecimalLonePointIsRestored", kDecimal, 0, 10, 4, ".", {4}, ".", "4", 4},
      {"DecimalMinusPointIsRestored", kDecimal, -10, 10, 2.5, "-.", {2.5, 2.5}, "-.", "2.5", 2.5},
      {"Int64BeyondThirtyTwoBits", kInt64, 0, 1e12, 0, "5000000000", {5, 50, 500, 5e3, 5e4, 5e5, 5e6, 5e7, 5e8, 5e9},
       "5000000000", "5000000000", 5e9},
      {"Int64LoneMinusIsRestored", kInt64, -5, 5, 2, "-", {2}, "-", "2", 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A half step gives decimal fields one digit after the point.
    Field field(test.mode, test.min, test.max, test.mode == kDecimal ? 0.5 : 1, test.value);
    field.input.TextInput().Focus();
    std::vector<double> seen;
    for (char c : test.typed) {
      field.Type(std::string(1, c));
      seen.push_back(field.Value());
    }
    EXPECT_EQ(seen, test.valuesWhileTyping);
    EXPECT_EQ(field.Text(), test.textTyped);
    field.Enter();
    EXPECT_EQ(field.Text(), test.textAfterEnter);
    EXPECT_DOUBLE_EQ(field.Value(), test.valueAfterEnter);
  }
}

TEST_F(NumericInputTest, LeavingTheFieldSubmitsToo) {
  Field field(kInt, 0, 100, 1, 0);
  field.Type("250");
  EXPECT_EQ(field.Text(), "250");
  field.input.TextInput().Blur();
  EXPECT_EQ(field.Text(), "100");
  EXPECT_EQ(field.input.GetIntValue(), 100);
}

TEST_F(NumericInputTest, ButtonsStepOnceAClickAndStopAtTheRange) {
  Field field(kDecimal, -1000, 1000, 0.05, 1.0);
  EXPECT_EQ(field.input.GetDecimals(), 2);
  EXPECT_EQ(field.input.IncrementButton().GetX(), 48 - 8);
  EXPECT_EQ(field.input.IncrementButton().GetY(), 2);
  EXPECT_EQ(field.input.DecrementButton().GetY(), 8);
  EXPECT_TRUE(field.input.IncrementButton().IsVisible());
  EXPECT_EQ(field.input.TextInput().GetWidth(), 40);
  EXPECT_EQ(field.input.IncrementButton().StateImages()[kStateNormal].texture, kNumericUpArrowTexture);
  EXPECT_EQ(field.input.DecrementButton().StateImages()[kStateNormal].texture, kNumericDownArrowTexture);

  // Press and release on the up button: one step, however long it is held.
  Mouse({44, 3, true});
  field.input.Update();
  Mouse({44, 3, true});
  field.input.Update();
  Mouse({44, 3});
  field.input.Update();
  EXPECT_NEAR(field.input.GetDecimalValue(), 1.05f, 1e-6);
  EXPECT_EQ(field.Text(), "1.05");
  Mouse({44, 9, true});
  field.input.Update();
  Mouse({44, 9});
  field.input.Update();
  EXPECT_EQ(field.Text(), "1");

  field.input.SetDecimalValue(1000);
  field.changes.clear();
  field.input.StepUp();
  EXPECT_EQ(field.input.GetDecimalValue(), 1000.0f);
  EXPECT_TRUE(field.changes.empty());
}

TEST_F(NumericInputTest, StepsPastTheTypesLimitsStopThere) {
  struct Case {
    const char* name;
    Mode mode;
    int direction;
    int64_t step;
    int64_t value;
    int64_t want;
  };
  const Case cases[] = {
      {"IntUpAtTheLargestValue", kInt, +1, 1, kIntMax, kIntMax},
      {"IntDownAtTheSmallestValue", kInt, -1, 1, kIntMin, kIntMin},
      {"IntBigStepNearTheTop", kInt, +1, 1 << 30, kIntMax - 5, kIntMax},
      {"IntOrdinaryStep", kInt, +1, 7, 100, 107},
      {"Int64UpAtTheLargestValue", kInt64, +1, 1, kInt64Max, kInt64Max},
      {"Int64DownAtTheSmallestValue", kInt64, -1, 1, kInt64Min, kInt64Min},
      {"Int64OrdinaryStep", kInt64, -1, 3, 10, 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFNumericInput input;
    if (test.mode == kInt) {
      input.ConfigureInt(0, 0, kIntMin, kIntMax, static_cast<int32_t>(test.step), static_cast<int32_t>(test.value),
                         false);
      input.Step(test.direction);
      EXPECT_EQ(input.GetIntValue(), test.want);
    } else {
      input.ConfigureInt64(0, 0, kInt64Min, kInt64Max, test.step, test.value, false);
      input.Step(test.direction);
      EXPECT_EQ(input.GetInt64Value(), test.want);
    }
  }
}

TEST_F(NumericInputTest, RangesStepsAndTheirRepairs) {
  SFNumericInput input;
  input.SetDecimalRange(0.125f, 10.0f);
  EXPECT_EQ(input.GetDecimals(), 3);
  input.SetDecimalStep(0.5f);
  EXPECT_EQ(input.GetDecimals(), 3);
  EXPECT_EQ(input.GetMode(), kDecimal);

  input.ConfigureInt(0, 0, 50, 10, 0, 70, false);  // upside down, step 0
  EXPECT_EQ(input.GetIntValue(), 50);
  input.StepDown();
  EXPECT_EQ(input.GetIntValue(), 49);
  input.SetIntValue(5);
  EXPECT_EQ(input.GetIntValue(), 10);
  EXPECT_FALSE(input.IncrementButton().IsVisible());
  EXPECT_EQ(input.TextInput().GetWidth(), 48);
  input.SetShowButtons(true);
  EXPECT_TRUE(input.IncrementButton().IsVisible());
}

TEST_F(NumericInputTest, SourcesAreNotPulledWhileTheFieldHasTheFocus) {
  for (Mode mode : {kInt, kDecimal, kInt64}) {
    SCOPED_TRACE(mode);
    Field field(mode, -100, 100, 1, 0);
    double source = 42;
    field.input.SetIntSource([&source] { return static_cast<int32_t>(source); });
    field.input.SetDecimalSource([&source] { return static_cast<float>(source); });
    field.input.SetInt64Source([&source] { return static_cast<int64_t>(source); });
    field.input.Update();
    EXPECT_EQ(field.Value(), 42);
    EXPECT_EQ(field.Text(), "42");
    field.input.Render();
    field.input.TextInput().Focus();
    source = 7;
    field.input.Update();
    field.input.Render();
    EXPECT_EQ(field.Value(), 42);
    field.input.TextInput().Blur();
    source = 500;  // clamped into the range
    field.input.Update();
    EXPECT_EQ(field.Value(), 100);
    EXPECT_EQ(field.Text(), "100");
    // A pulled value fires nothing.
    EXPECT_TRUE(field.changes.empty());
  }
}

TEST_F(NumericInputTest, ChangesFireTheCallbackThenTheSink) {
  SFNumericInput input;
  std::vector<std::string> order;
  input.on_int_changed = [&order](int32_t v) { order.push_back("callback " + std::to_string(v)); };
  input.SetIntSink([&order](int32_t v) { order.push_back("sink " + std::to_string(v)); });
  input.ConfigureInt(0, 0, 0, 10, 1, 3, false);
  input.SetIntValue(3);
  EXPECT_EQ(order, (std::vector<std::string>{"callback 3", "sink 3"}));
}

}  // namespace
}  // namespace qx::framework::test
