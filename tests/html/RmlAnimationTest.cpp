// Transitions and keyframe animations on an injected clock: every tween
// family's curve, the texts of transition, animation and @keyframes (and the
// ones refused), value blending, and documents sampled mid-flight, including
// a class change mid-transition that starts from the value showing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlAnimationSpec.h"
#include "html/rml/RmlInterpolate.h"
#include "html/rml/RmlTransform.h"
#include "html/rml/RmlTween.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_animation_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

// Each family is defined by its in curve; out and in-out are built from it. The table pins the
// formulas by one value each, and the loops after it check what the families have in common.
TEST(RmlTween, EveryFamilyKeepsItsEndsAndShape) {
  struct Case {
    const char* name;
    float quarter;  // the value at t = 0.25, from the family's formula
  };
  // The in curves of the powers are t to the power: 0.25 squared is 0.0625, cubed 0.015625.
  // cubic-out is 1 - 0.75 cubed = 1 - 0.421875. cubic-in-out at 0.25 is half of the in curve at
  // 0.5, so 0.125 / 2. A family named without a direction, like "quadratic", means in-out: 0.25 /
  // 2.
  const Case kCases[] = {
      {"linear-in", 0.25f},
      {"quadratic-in", 0.0625f},
      {"cubic-in", 0.015625f},
      {"quartic-in", 0.00390625f},
      {"quintic-in", 0.0009765625f},
      {"sine-in", 1 - std::cos(0.25f * 3.14159265f / 2)},
      {"circular-in", 1 - std::sqrt(1 - 0.0625f)},
      {"exponential-in", std::pow(2.0f, -7.5f)},
      {"back-in", 0.0625f * (2.70158f * 0.25f - 1.70158f)},  // dips below 0
      // out mirrors in: out(t) = 1 - in(1 - t)
      {"cubic-out", 1 - 0.421875f},
      {"quadratic-out", 1 - 0.5625f},
      // in-out runs in over the first half at double speed
      {"cubic-in-out", 0.125f * 0.5f},
      {"quadratic", 0.25f * 0.5f},
  };
  for (const Case& c : kCases) {
    Tween t;
    ASSERT_TRUE(ParseTween(c.name, t)) << c.name;
    EXPECT_NEAR(t(0.25f), c.quarter, 1e-4f) << c.name;
    // Exact, not near. The exponential formula by itself gives 2 to the power -10 at the start,
    // about 0.001, which would leave a small jump, so the ends must be fixed to 0 and 1.
    EXPECT_EQ(t(0), 0.0f) << c.name;
    EXPECT_EQ(t(1), 1.0f) << c.name;
    EXPECT_EQ(t(-3), 0.0f) << c.name << " clamps before the start";
    EXPECT_EQ(t(7), 1.0f) << c.name << " clamps after the end";
  }
  for (const char* family : {"back", "bounce", "circular", "cubic", "elastic", "exponential", "linear", "quadratic",
                             "quartic", "quintic", "sine"}) {
    for (const char* direction : {"-in", "-out", "-in-out"}) {
      Tween t;
      const std::string name = std::string(family) + direction;
      ASSERT_TRUE(ParseTween(name, t)) << name;
      // The name written back must be the one that was read, direction included.
      EXPECT_EQ(TweenName(t), name);
      // The curves use roots and powers, where a slip in the argument gives a NaN. That would go
      // on into each property the tween drives.
      for (float x = 0; x <= 1.0f; x += 0.05f) EXPECT_TRUE(std::isfinite(t(x))) << name << " at " << x;
      // An in-out curve joins its two halves in the middle, so it passes through 0.5 at half time
      // whatever the family.
      if (std::string(direction) == "-in-out") {
        EXPECT_NEAR(t(0.5f), 0.5f, 1e-4f) << name;
      }
    }
  }
  Tween t;
  EXPECT_TRUE(ParseTween("bounce-out", t));
  // 0.5 lies in the second bounce, between 1 / 2.75 and 2 / 2.75. There the curve is 7.5625 * (0.5
  // - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
  EXPECT_NEAR(t(0.5f), 0.765625f, 1e-4f);
  for (const char* bad : {"", "cubic-sideways", "wobble", "cubic-in-out-in"}) EXPECT_FALSE(ParseTween(bad, t)) << bad;
}

TEST(RmlAnimationSpec, ReadsTransitionsAndRefusesBadWords) {
  std::vector<TransitionSpec> list;
  ASSERT_TRUE(ParseTransitionList("opacity 0.16s cubic-out", list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].properties, std::vector<PropertyId>{PropertyId::Opacity});
  EXPECT_FLOAT_EQ(list[0].duration, 0.16f);
  EXPECT_EQ(TweenName(list[0].tween), "cubic-out");

  // Any order; a second time is the delay; commas separate entries.
  ASSERT_TRUE(ParseTransitionList("0.3s flex-grow cubic-out, background-color width 200ms 1s", list));
  // The comma splits the text into two entries, and one entry may name several properties: the
  // second animates both background-color and width with the same times. Its 200ms come first and
  // are the duration, 0.2 s, and the 1s after them is the delay.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].properties, std::vector<PropertyId>{PropertyId::FlexGrow});
  EXPECT_EQ(list[1].properties, (std::vector<PropertyId>{PropertyId::BackgroundColor, PropertyId::Width}));
  EXPECT_FLOAT_EQ(list[1].duration, 0.2f);
  EXPECT_FLOAT_EQ(list[1].delay, 1.0f);
  EXPECT_EQ(TweenName(list[1].tween), "linear-in-out");

  ASSERT_TRUE(ParseTransitionList("all 1s", list));
  EXPECT_TRUE(list[0].all);
  // "none" is a good text that gives an empty list. A refused text gives an empty list as well, so
  // only the return value tells the two apart.
  ASSERT_TRUE(ParseTransitionList("none", list));
  EXPECT_TRUE(list.empty());
  // A huge duration is clamped, not kept as infinity.
  ASSERT_TRUE(ParseTransitionList("opacity 999999999s", list));
  EXPECT_FLOAT_EQ(list[0].duration, kMaxAnimationSeconds);

  // Three times are one too many, an unknown word is not a property, and a time alone names
  // nothing to animate. In the last text one bad entry refuses the good one before it too.
  for (const char* bad : {"opacity 1s 2s 3s", "wobble 1s", "1s", "opacity 1s, frobnicate"}) {
    EXPECT_FALSE(ParseTransitionList(bad, list)) << bad;
    // The list still holds the clamped entry when the first bad text is read, so a refusal has to
    // clear it; otherwise a caller would go on with an older transition.
    EXPECT_TRUE(list.empty()) << bad;
  }
}

TEST(RmlAnimationSpec, ReadsAnimationsAndKeyframes) {
  std::vector<AnimationSpec> list;
  ASSERT_TRUE(ParseAnimationList("5s spinner infinite", list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "spinner");
  // -1 stands for "infinite".
  EXPECT_EQ(list[0].iterations, -1);
  // The words may come in any order. The first time is the duration and the second the delay, and
  // a word that is neither a time, a tween, a count nor a keyword is the name, here "fade". That
  // is why two such words are refused below.
  ASSERT_TRUE(ParseAnimationList("1s 0.5s bounce-out 3 alternate paused fade", list));
  EXPECT_EQ(list[0].name, "fade");
  EXPECT_EQ(list[0].iterations, 3);
  EXPECT_TRUE(list[0].alternate);
  EXPECT_TRUE(list[0].paused);
  EXPECT_FLOAT_EQ(list[0].delay, 0.5f);
  EXPECT_FALSE(ParseAnimationList("1s", list)) << "no name";
  EXPECT_FALSE(ParseAnimationList("1s a b", list)) << "two names";

  StyleSheet sheet;
  sheet.Parse("@keyframes pulse { from { opacity: 0; } 50%, 75% { opacity: 0.5; } to { opacity: 1; } bogus { opacity: 1; } }"
              "div { color: #fff; }",
              "s.rcss");
  const KeyframesRule* rule = sheet.FindKeyframes("pulse");
  ASSERT_NE(rule, nullptr);
  // The selector "50%, 75%" gives two frames with the same properties, so from, 50%, 75% and to
  // make four. The bogus key adds none.
  ASSERT_EQ(rule->frames.size(), 4u);
  EXPECT_EQ(rule->frames[0].at, 0.0f);
  EXPECT_EQ(rule->frames[1].at, 0.5f);
  EXPECT_EQ(rule->frames[2].at, 0.75f);
  EXPECT_EQ(rule->frames[3].at, 1.0f);
  EXPECT_EQ(sheet.Rules().size(), 1u) << "the rule after the keyframes still applies";
  EXPECT_FALSE(sheet.Warnings().empty()) << "the bad key selector is reported";
  EXPECT_EQ(sheet.FindKeyframes("none"), nullptr);
}

TEST(RmlInterpolate, BlendsNumbersLengthsColoursTransformsAndGradients) {
  // Transforms and gradients are held as text, so these values go in and come out as strings.
  auto raw = [](const char* text) { return Value::OfString(text); };
  struct Case {
    const char* name;
    PropertyId id;
    Value a, b;
    float t;
    Value expected;
  };
  // A zero length takes the other side's unit, so 0px to 40em is 20em halfway. Pairs that cannot
  // be mixed switch at half time: at 0.4 the rotation still stands, at 0.5 "block" already does.
  // "none" acts as translate 0 and scale 1, so scale 1 to 3 gives 2. Red fading to transparent
  // black stays 255, 0, 0 with alpha 128 and does not darken to 128, 0, 0.
  const Case kCases[] = {
      {"number", PropertyId::Opacity, Value::OfNumber(0), Value::OfNumber(1), 0.25f, Value::OfNumber(0.25f)},
      {"length of one unit", PropertyId::Width, Value::OfLength(10, Unit::Dp), Value::OfLength(30, Unit::Dp), 0.5f,
       Value::OfLength(20, Unit::Dp)},
      {"zero takes the other unit", PropertyId::Width, Value::OfLength(0, Unit::Px), Value::OfLength(40, Unit::Em),
       0.5f, Value::OfLength(20, Unit::Em)},
      {"lengths of two units switch halfway", PropertyId::Width, Value::OfLength(10, Unit::Px),
       Value::OfLength(30, Unit::Em), 0.6f, Value::OfLength(30, Unit::Em)},
      {"colour", PropertyId::BackgroundColor, Value::OfColour({255, 0, 0, 255}), Value::OfColour({0, 255, 0, 255}),
       0.5f, Value::OfColour({128, 128, 0, 255})},
      {"fade to transparent keeps the hue", PropertyId::BackgroundColor, Value::OfColour({255, 0, 0, 255}),
       Value::OfColour({0, 0, 0, 0}), 0.5f, Value::OfColour({255, 0, 0, 128})},
      {"overshoot clamps a colour", PropertyId::Color, Value::OfColour({0, 0, 0, 255}),
       Value::OfColour({255, 255, 255, 255}), 1.5f, Value::OfColour({255, 255, 255, 255})},
      {"transform functions", PropertyId::Transform, raw("rotate(0deg) scale(1)"), raw("rotate(90deg) scale(2)"),
       0.5f, raw("rotate(45deg) scale(1.5)")},
      {"none blends as the identity", PropertyId::Transform, raw("none"), raw("translate(10px, 20px) scale(3)"),
       0.5f, raw("translate(5px, 10px) scale(2)")},
      {"gradient colours", PropertyId::Decorator, raw("horizontal-gradient( #f00 #0f0 )"),
       raw("horizontal-gradient( #f00 #000 )"), 0.5f, raw("horizontal-gradient( #ff0000ff #008000ff )")},
      // The last steps of a slide come within a hair of nothing; what is
      // written must read back (no exponent), and such a hair is no move.
      {"a step near zero is written as 0", PropertyId::Transform, raw("translateY(4dp)"), raw("translateY(0dp)"),
       0.9999926f, raw("translateY(0dp)")},
      {"a large step is written whole", PropertyId::Transform, raw("translate(0px, 0px)"),
       raw("translate(4000000px, -2px)"), 0.5f, raw("translate(2000000px, -1px)")},
      {"different functions switch halfway", PropertyId::Transform, raw("rotate(10deg)"), raw("scale(2)"), 0.4f,
       raw("rotate(10deg)")},
      {"keywords switch halfway", PropertyId::Display, Value::OfKeyword("none"), Value::OfKeyword("block"), 0.5f,
       Value::OfKeyword("block")},
  };
  for (const Case& c : kCases) {
    const Value v = InterpolateValue(c.id, c.a, c.b, c.t);
    EXPECT_EQ(v.kind, c.expected.kind) << c.name;
    // Numbers and lengths are compared with a tolerance, since float blending need not hit the
    // decimal exactly. The other kinds, the transform and gradient texts among them, must match to
    // the letter.
    if (v.kind == ValueKind::Number) EXPECT_NEAR(v.number, c.expected.number, 1e-5f) << c.name;
    else if (v.kind == ValueKind::Length) {
      EXPECT_NEAR(v.length.value, c.expected.length.value, 1e-4f) << c.name;
      EXPECT_EQ(v.length.unit, c.expected.length.unit) << c.name;
    } else {
      EXPECT_EQ(v, c.expected) << c.name << ": " << v.text;
    }
    std::vector<TransformFunction> functions;
    if (c.id == PropertyId::Transform) {
      EXPECT_TRUE(ParseTransformList(v.text, functions)) << c.name << ": " << v.text;
    }
  }
}

class Animations : public ::testing::Test {
 protected:
  // The clock reads now_ each time it is asked. now_ is declared after the context but has its 100
  // before the constructor's body runs, so the clock is set with a valid time behind it. The
  // context is built with font_, which is why font_ is declared first.
  Animations() : context_("main", font_, 800, 600) { context_.SetClock([this] { return now_; }); }
  Document* Show(const std::string& sheet, const std::string& body) {
    return ShowTestDocument(context_, sheet, body);
  }
  float OpacityOf(Document& d, const char* id) {
    return d.Body().FindById(id)->Style().NumberOf(PropertyId::Opacity);
  }
  // The time must be set before the update, because the update samples the animations at the time
  // the clock then gives. Tests may jump over any span, as there is no frame rate here.
  void At(double t) {
    now_ = t;
    context_.Update();
  }

  TestFont font_;
  Context context_;
  // Times in the tests count from this start: At(100.25) is a quarter of a second in.
  double now_ = 100;
};

TEST_F(Animations, TransitionFollowsItsTweenOnTheClock) {
  Document* d = Show("#a { opacity: 0; transition: opacity 1s cubic-out; } #a.on { opacity: 1; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 0.0f) << "a first style starts nothing";
  EXPECT_EQ(d->AnimatedElementCount(), 0);
  d->Body().FindById("a")->SetClass("on", true);
  // The transition starts with the update that sees the new class, not with SetClass itself.
  // Without this update at 100 the one at 100.25 would be the start and still show 0.
  At(100);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 0.0f);
  At(100.25);
  // cubic-out at a quarter is 1 - 0.75 cubed = 0.578125; at half it is 1 - 0.5 cubed = 0.875.
  EXPECT_NEAR(OpacityOf(*d, "a"), 1 - 0.421875f, 1e-4f);
  At(100.5);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.875f, 1e-4f);
  At(101.5);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 1.0f);
  EXPECT_EQ(d->AnimatedElementCount(), 0) << "a finished transition is dropped";
}

TEST_F(Animations, ClassChangeMidTransitionStartsFromTheValueShowing) {
  Document* d = Show("#a { opacity: 0; transition: opacity 1s linear; } #a.on { opacity: 1; }", "<div id='a'/>");
  Element* a = d->Body().FindById("a");
  a->SetClass("on", true);
  At(100);
  At(100.6);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.6f, 1e-4f);
  a->SetClass("on", false);
  // The clock stays at 100.6 and this update only takes in the class change. It starts a new
  // transition of a full second from the 0.6 showing to 0, so at 101.1 half of the way is left,
  // 0.3.
  At(100.6);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.6f, 1e-4f) << "no jump back to the start";
  At(101.1);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.3f, 1e-4f) << "half way from 0.6 back to 0";
  // A restyle for another reason leaves a running transition alone.
  a->SetClass("unrelated", true);
  // 0.75 of the second has passed since 100.6, and 0.6 * 0.25 = 0.15. A restart at the unrelated
  // class would show 0.3 less a quarter instead, 0.225.
  At(101.35);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.15f, 1e-4f);
}

TEST_F(Animations, DelayHoldsTheStartAndLengthsRelayout) {
  Document* d = Show("#a { width: 100px; height: 10px; transition: width 1s 0.5s linear; } #a.on { width: 200px; }",
                     "<div id='a'/>");
  Element* a = d->Body().FindById("a");
  a->SetClass("on", true);
  At(100);
  At(100.4);
  EXPECT_FLOAT_EQ(a->Box().width, 100.0f) << "still in the delay";
  // One second in, 0.5 of it was the delay, so the transition is half done: 100 + 0.5 * 100 = 150.
  // The box is read and not the style, which shows that an animated width runs the layout again.
  At(101.0);
  EXPECT_NEAR(a->Box().width, 150.0f, 0.01f) << "the layout follows the width";
  At(102);
  EXPECT_NEAR(a->Box().width, 200.0f, 0.01f);
}

TEST_F(Animations, KeyframesRunIterateAlternateAndEnd) {
  // One cycle of fade takes 2 s: 0 to 1 in the first second, 1 to 0.5 in the second. "pulse" is
  // declared after the rule that uses it and is still found.
  Document* d = Show("@keyframes fade { from { opacity: 0; } 50% { opacity: 1; } to { opacity: 0.5; } }"
                     "#a { animation: 2s 2 fade; } #b { animation: 1s linear infinite alternate pulse; }"
                     "@keyframes pulse { to { opacity: 0; } } #c { animation: 1s missing; }",
                     "<div id='a'/><div id='b'/><div id='c'/>");
  // Keys are tweened segment by segment (linear-in-out by default).
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 0.0f);
  At(100.5);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.5f, 1e-4f);
  At(101);
  EXPECT_NEAR(OpacityOf(*d, "a"), 1.0f, 1e-4f);
  At(101.5);
  // Halfway through the segment from 1 to 0.5, so 0.75.
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.75f, 1e-4f);
  At(102.5);
  EXPECT_NEAR(OpacityOf(*d, "a"), 0.5f, 1e-4f) << "the second iteration starts over";
  // Two cycles of 2 s end at 104. The last key's 0.5 does not stay, and the element shows its own
  // opacity again.
  At(104.5);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 1.0f) << "ended: back to the cascade's value";
  // The open "from" follows the cascade (1); alternate runs the odd cycles back.
  At(100 + 1000.25);
  EXPECT_NEAR(OpacityOf(*d, "b"), 0.75f, 1e-4f);
  At(100 + 1001.25);
  EXPECT_NEAR(OpacityOf(*d, "b"), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "c"), 1.0f) << "a missing rule animates nothing";
}

TEST_F(Animations, ColourTransitionReachesTextThatInheritsIt) {
  Document* d = Show("#a { color: #000; transition: color 1s linear; } #a.on { color: #fff; }", "<div id='a'>hi</div>");
  Element* a = d->Body().FindById("a");
  a->SetClass("on", true);
  At(100);
  At(100.5);
  EXPECT_EQ(a->Style().ColourOf(PropertyId::Color), (Colour{128, 128, 128, 255}));
  // The first child is the text "hi". It must inherit the colour halfway, 127.5 rounded to 128,
  // and not the white the cascade ends at; otherwise text would jump to the end colour while its
  // element still fades.
  EXPECT_EQ(a->Child(0)->Style().ColourOf(PropertyId::Color), (Colour{128, 128, 128, 255}));
}

TEST_F(Animations, ZeroLengthAndRemovedElementsEndCleanly) {
  Document* d = Show("#a { opacity: 0; transition: opacity 0s; } #a.on { opacity: 1; }"
                     "#b { animation: 0s fade; } @keyframes fade { to { opacity: 0; } }"
                     "#c { opacity: 0; transition: opacity 5s; } #c.on { opacity: 1; }",
                     "<div id='a'/><div id='b'/><div id='c'/>");
  d->Body().FindById("a")->SetClass("on", true);
  d->Body().FindById("c")->SetClass("on", true);
  At(100);
  EXPECT_FLOAT_EQ(OpacityOf(*d, "a"), 1.0f) << "a zero-length transition jumps";
  EXPECT_FLOAT_EQ(OpacityOf(*d, "b"), 1.0f) << "a zero-length animation does nothing";
  // Only c is left running: a jumped to its end and b never began.
  EXPECT_EQ(d->AnimatedElementCount(), 1);
  // c goes with more than 4 of its 5 seconds still to run, so the count of 0 after the next update
  // comes from the removal and not from the transition ending.
  d->Body().RemoveChild(d->Body().FindById("c"));
  At(101);
  EXPECT_EQ(d->AnimatedElementCount(), 0);
}

}  // namespace rml_animation_test
