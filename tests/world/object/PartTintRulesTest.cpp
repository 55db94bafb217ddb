/*
 * Calls the two tint rules with a model number, alpha and brightness and compares the three colour
 * floats they leave in the caller's buffer. Both work with f, the product of alpha and brightness.
 * Rule A starts from the colour already in the buffer; rule B writes a fresh one and asks the
 * registered part draw services for custom tints and mapped models, so its tests keep a services
 * object alive during the call.
 */
#include "world/object/PartTintRules.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/world/object/RecordingPartDrawServices.h"

namespace qx::world {
namespace part_tint_rules_test {

using part_draw_test_services::RecordingPartDrawServices;

// An index named in a row is the model number less 4888: 5000 gives 112 and 4909 gives 21.
struct TintCase {
  const char* why;
  int model;
  float alpha, brightness;
  std::array<float, 3> in;
  std::array<float, 3> out;
};

TEST(PartTintRulesTest, RuleAScalesByRow) {
  const TintCase cases[] = {
      {"index 112 of 5000 is in no list: scaled by f = 0.4", 5000, 0.5f, 0.8f, {1, 1, 1}, {0.4f, 0.4f, 0.4f}},
      {"index 21 sets white whatever f is", 4909, 0.1f, 0.1f, {0.2f, 0.3f, 0.4f}, {1, 1, 1}},
      {"1318: red dropped, green halved", 1318, 1.0f, 0.5f, {1, 1, 1}, {0, 0.25f, 0.5f}},
      {"index 4 of helm 4892: blue dropped", 4892, 1.0f, 1.0f, {1, 1, 1}, {1, 0.5f, 0}},
      {"index 18 of 4906", 4906, 1.0f, 1.0f, {1, 1, 1}, {0, 0.5f, 1}},
      {"a model below 4888 with an armour index keeps the common rule", 1308, 1.0f, 0.5f, {1, 1, 1},
       {0.5f, 0.5f, 0.5f}},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.why);
    std::array<float, 3> rgb = c.in;
    ItemTintRuleA(c.model, c.alpha, c.brightness, rgb.data());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rgb[i], c.out[i]);
  }
}

TEST(PartTintRulesTest, RuleBWritesTheColourKind) {
  RecordingPartDrawServices services;
  services.monkMap[9510] = 1337;
  const float f = 0.5f;
  struct Case {
    const char* why;
    int model;
    uint8_t variant;
    std::array<float, 3> out;
  } cases[] = {
      {"804 with the variant byte", 804, 1, {0.8f * f, 0.8f * f, f}},
      {"804 without", 804, 0, {f, 0.2f * f, 0}},
      {"unlisted model below 4888: kind 0", 1400, 0, {f, 0.5f * f, 0}},
      {"fixed model 2338: kind 12", 2338, 0, {0.47f * f, 0.67f * f, 0.6f * f}},
      {"monk-mapped 1337: kind 42", 9510, 0, {0.8f * f, 0.4f * f, 0}},
      {"armour index 73: kind 45", 4888 + 73, 0, {0.5f * f, 0.8f * f, 0.9f * f}},
      {"armour index 2 is in no list: kind 0", 4890, 0, {f, 0.5f * f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::array<float, 3> rgb{};
    ItemTintRuleB(c.model, 1.0f, f, rgb.data(), c.variant);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rgb[i], c.out[i]);
  }
}

TEST(PartTintRulesTest, CustomTintTakesPrecedenceOverTheKind) {
  RecordingPartDrawServices services;
  // Model 2338 also has fixed kind 12, which would give red 0.47 x 0.5 = 0.235; the expected 0.1,
  // from 0.2 x 0.5, shows that the custom tint won.
  services.customTints[2338] = {0.2f, 0.4f, 0.6f};
  std::array<float, 3> rgb{};
  ItemTintRuleB(2338, 0.5f, 1.0f, rgb.data(), 0);
  EXPECT_FLOAT_EQ(rgb[0], 0.1f);
  EXPECT_FLOAT_EQ(rgb[1], 0.2f);
  EXPECT_FLOAT_EQ(rgb[2], 0.3f);
}

}  // namespace part_tint_rules_test
}  // namespace qx::world
