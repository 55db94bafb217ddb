// The wing-effect expression language on a fake world time and a forced
// random generator: the grammar, the operators and functions, and the inputs
// that would trap or run away if taken at face value.
#include "world/items/FxExpr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/FrameClock.h"
#include "platform/Random.h"

namespace qx::world {
namespace fx_expr_test {

// World time and the random generator are globals shared with other tests. The fixture saves the
// time and puts it back, seeds the generator so that unforced draws repeat from run to run, and
// lifts a forced draw at the end, which would otherwise reach the next test.
class FxExprTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTime_ = client::WorldTimeMs;
    client::SeedRandom(7);
  }
  void TearDown() override {
    client::WorldTimeMs = savedTime_;
    client::GameRandom().Release();
  }
  double savedTime_ = 0.0;
};

// NaN compares unequal even to itself, so the loop below has to recognise this mark with
// std::isnan and not with ==.
constexpr float kRejected = NAN;

TEST_F(FxExprTest, ExpressionTable) {
  struct Case {
    const char* text;
    double worldTimeMs;
    // The Range160667E rows follow (low + draw mod (high - low + 1)) / divisor + shift. For 1 to
    // 6, draw 5 gives 1 + 5 = 6, and 32767 mod 6 is 1, which gives 2. With divisor 2 and shift 10,
    // draw 1 gives (1 + 1) / 2 + 10 = 11.
    int forcedRandom;  // -1: the seeded generator
    // Float rounding applies to the literals too: -2147483643 becomes -2147483648, so that row
    // proves the lower clamp but cannot show the added 5. In -1e30%7 the dividend clamps to -2^63,
    // and 2^63 leaves 1 when divided by 7, hence -1.
    float expected;    // NaN: the text is rejected
    const char* why;
  } const cases[] = {
      {"2*-3", 0, -1, -6, "a sign binds tighter than the product"},
      {"--1", 0, -1, 1, "signs nest"},
      {"-(1+2)", 0, -1, -3, "a sign over parentheses"},
      {"2*3+4", 0, -1, 10, "product before sum"},
      {"2+3*4", 0, -1, 14, "product before sum on the right"},
      {"8-2-1", 0, -1, 5, "minus groups from the left"},
      {"8/2/2", 0, -1, 2, "division groups from the left"},
      {"1 + 2", 0, -1, kRejected, "blanks are not part of the language"},
      {"abs15F9412(1)", 0, -1, kRejected, "function names keep their case"},
      {"Abs15F9412(-2.5)", 0, -1, 2.5f, "absolute value"},
      {"WorldTime2", 0, -1, kRejected, "an identifier is the whole run"},
      {"rand(1)", 0, -1, kRejected, "rand takes no arguments"},
      {"Sin968C15()", 0, -1, kRejected, "a call needs an argument"},
      {"Sin968C15(0)", 0, -1, 0, "sine"},
      {"7%3", 0, -1, 1, "remainder"},
      {"-7%3", 0, -1, -1, "the remainder keeps the dividend's sign"},
      {"7.9%2.5", 0, -1, 1, "remainder truncates both operands first"},
      {"7%0", 0, -1, 0, "remainder by zero"},
      {"1/0", 0, -1, 0, "division by zero"},
      {"1e30%-1", 0, -1, 0, "a huge dividend and divisor -1 do not trap"},
      {"-1e30%7", 0, -1, -1, "a huge negative dividend clamps into 64 bits"},
      {"(0/0)%3", 0, -1, 0, "zero over zero is 0 before the remainder"},
      {"trunc(-2.7)", 0, -1, -2, "trunc goes toward zero"},
      {"trunc(1e30)", 0, -1, 9223372036854775807.0f, "trunc clamps into 64 bits"},
      {"f32(5)", 0, -1, 5, "cast"},
      {"f64(5)", 0, -1, 5, "the other cast"},
      {"f32(f64(f32(2)))+1", 0, -1, 3, "casts chain"},
      {".5", 0, -1, 0.5f, "a number may start with a point"},
      {"5.", 0, -1, 5, "a number may end with a point"},
      {"1e3", 0, -1, 1000, "exponent"},
      {"0x10", 0, -1, 16, "hexadecimal"},
      {".", 0, -1, kRejected, "a point alone is no number"},
      {"1e50", 0, -1, kRejected, "beyond the float range"},
      {"", 0, -1, kRejected, "empty text"},
      {"(1", 0, -1, kRejected, "unclosed parenthesis"},
      {"1)", 0, -1, kRejected, "text left over"},
      {"WorldTime", 1234, -1, 1234, "world time"},
      {"WorldTime%1000", 12345, -1, 345, "world time in a remainder"},
      {"rand", 0, 4321, 4321, "rand draws from the game's generator"},
      {"rand@", 0, 99, 99, "an empty seed is unseeded"},
      {"rand@1A-rand@1A", 0, -1, 0, "a seed gives one number per context"},
      {"Range160667E(1,6,1,0)", 0, 5, 6, "range: 5 mod 6 lands on the top"},
      {"Range160667E(1,6,1,0)", 0, 32767, 2, "range: the largest draw wraps"},
      {"Range160667E(1,6,1,0)", 0, 0, 1, "range: 0 lands on the bottom"},
      {"Range160667E(1,6,2,10)", 0, 1, 11, "range divided and shifted"},
      {"Range160667E(6,1,1,0)", 0, 0, 0, "range with low above high"},
      {"Range160667E(1,6,0,0)", 0, 0, 0, "range divided by zero"},
      {"Range160667E(1,6,1)", 0, 0, kRejected, "range needs four arguments"},
      {"Range160667E(-1e30,1e30,1,0)", 0, 5, -2147483643.0f, "range bounds clamp into 32 bits"},
      {"Pulse160598B(0)", 5000, -1, 0, "pulse of speed 0"},
      {"Pulse160598B(1,0,0,0)", 0, -1, 0, "four arguments are accepted"},
      {"Pulse160598B(1,0,0,0,0)", 0, -1, kRejected, "a fifth argument is not"},
      {"Pulse160598B(1e-30)", 5000, -1, 0, "a tiny speed clamps its period"},
  };
  for (const Case& c : cases) {
    client::WorldTimeMs = c.worldTimeMs;
    // Both branches are needed, because a forced value stays in the generator until it is released
    // and would leak from one row into the next.
    if (c.forcedRandom >= 0) client::GameRandom().Force(c.forcedRandom);
    else client::GameRandom().Release();
    FxExpr expr;
    const bool parsed = ParseFxExpr(c.text, expr);
    if (std::isnan(c.expected)) {
      EXPECT_FALSE(parsed) << c.text << ": " << c.why;
      // A refused parse must leave root at -1, the state that evaluation answers with 0 instead of
      // following a half-built tree.
      EXPECT_EQ(expr.root, -1) << c.text;
      FxRandMemo memo;
      EXPECT_EQ(EvaluateFxExpr(expr, memo), 0.0f) << c.text << ": a rejected expression evaluates to 0";
      continue;
    }
    ASSERT_TRUE(parsed) << c.text << ": " << c.why;
    // Each row starts with an empty memo, so a number kept for a seed such as 1A cannot carry over
    // from an earlier row.
    FxRandMemo memo;
    EXPECT_FLOAT_EQ(EvaluateFxExpr(expr, memo), c.expected) << c.text << ": " << c.why;
  }
}

TEST_F(FxExprTest, RandomDrawsAndSeedsPerContext) {
  FxExpr twoDraws;
  ASSERT_TRUE(ParseFxExpr("rand-rand", twoDraws));
  FxExpr seeded;
  ASSERT_TRUE(ParseFxExpr("rand@1A", seeded));
  // Two unseeded rands in one expression draw twice.
  client::SeedRandom(3);
  // These two draws predict what the evaluation will see: the generator is seeded with 3 again
  // afterwards, so the expression receives the same numbers, the left operand first.
  const int first = client::Rand();
  const int second = client::Rand();
  client::SeedRandom(3);
  FxRandMemo memo;
  // With equal draws the difference would be 0, which an evaluator that draws once and reuses the
  // number would also give.
  ASSERT_NE(first, second);
  EXPECT_EQ(EvaluateFxExpr(twoDraws, memo), static_cast<float>(first - second));
  // A seed keeps its number within a context and draws again in a new one.
  const float once = EvaluateFxExpr(seeded, memo);
  EXPECT_EQ(EvaluateFxExpr(seeded, memo), once);
  // The forced draw is picked to differ from the remembered number, so the new memo cannot match
  // it by chance.
  client::GameRandom().Force(once == 0.0f ? 1 : 0);
  FxRandMemo next;
  EXPECT_NE(EvaluateFxExpr(seeded, next), once);
  // A 17th seed is not remembered: each of its uses draws.
  client::GameRandom().Release();
  FxRandMemo full;
  // Every number up to the capacity becomes a distinct seed text and fills one entry. FF, used
  // below, is not among them.
  for (int s = 1; s <= FxRandMemo::kCapacity; ++s) {
    FxExpr e;
    ASSERT_TRUE(ParseFxExpr("rand@" + std::to_string(s), e));
    EvaluateFxExpr(e, full);
  }
  EXPECT_EQ(full.count, FxRandMemo::kCapacity);
  FxExpr extra;
  ASSERT_TRUE(ParseFxExpr("rand@FF", extra));
  // Two different forced values expose a remembered one: if the memo had kept the extra seed, the
  // second evaluation would still give 10.
  client::GameRandom().Force(10);
  EXPECT_EQ(EvaluateFxExpr(extra, full), 10.0f);
  client::GameRandom().Force(20);
  EXPECT_EQ(EvaluateFxExpr(extra, full), 20.0f);
}

TEST_F(FxExprTest, PulseShapeOverItsPeriod) {
  // Speed -3: period trunc(6283.1855 / -3) = -2094 ms, a smooth 0 -> 1 -> 0.
  FxExpr pulse;
  ASSERT_TRUE(ParseFxExpr("Pulse160598B(-3)", pulse));
  FxExpr withPhase;
  ASSERT_TRUE(ParseFxExpr("Pulse160598B(-3,0)", withPhase));
  // Half the period, 1047 ms, is the peak and 2094 ms is the next low point. The last time, 3141
  // ms, is the peak of the second period and shows that the curve repeats.
  struct Case {
    double time;
    float expected;
  } const cases[] = {{0, 0.0f}, {1047, 1.0f}, {2094, 0.0f}, {2094 + 1047, 1.0f}};
  for (const Case& c : cases) {
    client::WorldTimeMs = c.time;
    FxRandMemo memo;
    EXPECT_NEAR(EvaluateFxExpr(pulse, memo), c.expected, 2e-3f) << c.time;
    EXPECT_EQ(EvaluateFxExpr(pulse, memo), EvaluateFxExpr(withPhase, memo)) << "an absent phase is 0";
    // The expression function and the direct call must agree exactly at the same world time, so a
    // change to one of them has to be made in both.
    EXPECT_EQ(PulseFromWorldTime(-3.0f, 0.0f), EvaluateFxExpr(pulse, memo));
  }
}

// The limit has to act while parsing, so that a tree of 100000 levels never reaches the evaluator.
TEST_F(FxExprTest, DeepNestingIsRefusedAtParseTime) {
  struct Case {
    std::string text;
    bool accepted;
    const char* why;
  } const cases[] = {
      {std::string(40, '(') + "1" + std::string(40, ')'), true, "moderate nesting"},
      {std::string(100000, '(') + "1" + std::string(100000, ')'), false, "parentheses beyond the limit"},
      {std::string(100000, '-') + "1", false, "signs beyond the limit"},
      {"1" + [] {
         // No parentheses are needed to get deep: in 1+1+1 the first sum becomes the left operand
         // of the second, so each further "+1" adds a level.
         std::string s;
         for (int i = 0; i < 100000; ++i) s += "+1";
         return s;
       }(),
       false, "a left-grouped chain deeper than the limit"},
  };
  for (const Case& c : cases) {
    FxExpr expr;
    EXPECT_EQ(ParseFxExpr(c.text, expr), c.accepted) << c.why;
    FxRandMemo memo;
    if (c.accepted) {
      EXPECT_EQ(EvaluateFxExpr(expr, memo), 1.0f) << c.why;
    }
  }
}

}  // namespace fx_expr_test
}  // namespace qx::world
