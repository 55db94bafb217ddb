// The cascade of the RML engine: which rule wins (specificity, order,
// importance, inline style), what inherits, pseudo-classes and restyling on
// changes, and values a property refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "html/rml/RcssProperties.h"
#include "html/rml/RcssSelector.h"
#include "html/rml/RmlDocument.h"
#include "tests/support/TestCaseName.h"

namespace {

using namespace qx::rml;

Colour Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

// One row of the cascade table. The sheet goes into the document's style element and the body
// between its body tags, and the colour is then read from the element whose id is targetId.
struct ColourCase {
  const char* name;
  const char* sheet;
  const char* body;
  const char* targetId;
  // White is the initial colour, so a row that expects 255, 255, 255 says that no rule matched the
  // target, as in first_child, where the target is the second span.
  Colour expected;
};
// GoogleTest finds this overload by argument lookup and prints the row's name when a case fails.
// Without it the report would show the struct's raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }


// Rows with less obvious results: in not_counts_its_argument both selectors weigh 101, so the
// later blue wins. The formula 3n + 2 picks children 2, 5, 8, so the third span stays white, while
// -n+2 picks children 2 and 1. nth-child counts siblings of other tags too, so the span after an i
// is child 3 and odd, but nth-of-type skips the i and calls it the second span. An alpha of 0.5 is
// 127.5 and rounds up to 128. A refused colour leaves the earlier blue standing.
const ColourCase kColourCases[] = {
    {"id_beats_class", "#t { color: red; } .c { color: blue; }", "<p id='t' class='c'/>", "t", Rgb(255, 0, 0)},
    {"class_beats_type", "p.c { color: blue; } p { color: red; }", "<p id='t' class='c'/>", "t", Rgb(0, 0, 255)},
    {"later_rule_wins_a_tie", ".a { color: red; } .b { color: lime; }", "<p id='t' class='a b'/>", "t",
     Rgb(0, 255, 0)},
    {"important_beats_id", "p { color: red !important; } #t { color: blue; }", "<p id='t'/>", "t", Rgb(255, 0, 0)},
    {"inline_beats_id", "#t { color: blue; }", "<p id='t' style='color: #00ff00'/>", "t", Rgb(0, 255, 0)},
    {"important_rule_beats_inline", "#t { color: blue !important; }", "<p id='t' style='color: red'/>", "t",
     Rgb(0, 0, 255)},
    {"colour_inherits", "div { color: #102030; }", "<div><span id='t'/></div>", "t", Rgb(16, 32, 48)},
    {"initial_colour_is_white", "", "<span id='t'/>", "t", Rgb(255, 255, 255)},
    {"child_combinator", "div > span { color: red; } span { color: blue; }", "<div><p><span id='t'/></p></div>",
     "t", Rgb(0, 0, 255)},
    {"descendant_combinator", "div span { color: red; }", "<div><p><span id='t'/></p></div>", "t", Rgb(255, 0, 0)},
    {"first_child", "span:first-child { color: red; }", "<p><span/><span id='t'/></p>", "t",
     Rgb(255, 255, 255)},
    {"first_child_skips_text", "span:first-child { color: red; }", "<p> text <span id='t'/></p>", "t",
     Rgb(255, 0, 0)},
    {"not_excludes", "span:not(.x) { color: red; }", "<span id='t' class='x'/>", "t", Rgb(255, 255, 255)},
    {"not_counts_its_argument", "span:not(.x) { color: red; } span.y { color: blue; }",
     "<span id='t' class='y'/>", "t", Rgb(0, 0, 255)},
    {"last_of_type", "p:last-of-type { color: red; }", "<div><p id='t'/><span/></div>", "t", Rgb(255, 0, 0)},
    {"first_of_type_counts_its_tag", "p:first-of-type { color: red; }", "<div><p/><span/><p id='t'/></div>", "t",
     Rgb(255, 255, 255)},
    {"nth_child_odd", "span:nth-child(odd) { color: red; }", "<p><span/><i/><span id='t'/></p>", "t",
     Rgb(255, 0, 0)},
    {"nth_child_formula", "span:nth-child(3n + 2) { color: red; }", "<p><span/><span/><span id='t'/></p>", "t",
     Rgb(255, 255, 255)},
    {"nth_child_negative_step", "span:nth-child(-n+2) { color: red; }", "<p><span/><span id='t'/><span/></p>", "t",
     Rgb(255, 0, 0)},
    {"nth_last_child", "span:nth-last-child(1) { color: red; }", "<p><span/><span id='t'/></p>", "t",
     Rgb(255, 0, 0)},
    {"nth_of_type_counts_its_tag", "span:nth-of-type(2) { color: red; }", "<p><span/><i/><span id='t'/></p>", "t",
     Rgb(255, 0, 0)},
    {"nth_last_of_type", "span:nth-last-of-type(2) { color: red; }", "<p><span id='t'/><span/><i/></p>", "t",
     Rgb(255, 0, 0)},
    {"attribute_value", "[type=radio] { color: red; }", "<input id='t' type='radio'/>", "t", Rgb(255, 0, 0)},
    {"eight_digit_hex", "#t { color: #11223344; }", "<p id='t'/>", "t", Rgb(17, 34, 51, 68)},
    {"rgba_alpha_fraction", "#t { color: rgba(255, 0, 0, 0.5); }", "<p id='t'/>", "t", Rgb(255, 0, 0, 128)},
    {"refused_value_keeps_earlier", "#t { color: blue; } #t { color: notacolour; }", "<p id='t'/>", "t",
     Rgb(0, 0, 255)},
    {"group_selector", "h1, #t { color: red; }", "<p id='t'/>", "t", Rgb(255, 0, 0)},
    {"comment_skipped", "/* #t { color: blue; } */ #t { color: red; }", "<p id='t'/>", "t", Rgb(255, 0, 0)},
};

class ColourCascade : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourCascade, WinningColour) {
  const ColourCase& c = GetParam();
  Document doc;
  ASSERT_TRUE(doc.LoadFromText(std::string("<rml><head><style>") + c.sheet + "</style></head><body>" + c.body +
                                   "</body></rml>",
                               "test.rml"));
  // Loading alone gives no computed style to read; the cascade runs here. Colours need no lengths,
  // so a default context is enough.
  doc.UpdateStyles({});
  const Element* target = doc.Body().FindById(c.targetId);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Style().ColourOf(PropertyId::Color), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in a parameterized test's name and wants
// the names distinct, which the rows' name fields keep to.
INSTANTIATE_TEST_SUITE_P(Rcss, ColourCascade, ::testing::ValuesIn(kColourCases), qx::test::CaseName());

struct SpecificityCase {
  const char* selector;
  int specificity;
};

// A type weighs 1, a class, attribute or pseudo-class 100, an id 10000, and * and the combinators
// nothing. So "div p.a" is 1 + 1 + 100 = 102 and "#a .b:hover" is 10000 + 100 + 100 = 10200. :not
// adds only the weight of its argument: "p:not(#x)" is 1 + 10000. "a > b + c ~ d" is just its four
// types.
const SpecificityCase kSpecificity[] = {
    {"p", 1},           {"*", 0},           {".a", 100},         {"#a", 10000},    {"div p.a", 102},
    {"#a .b:hover", 10200}, {"p:not(#x)", 10001}, {"a > b + c ~ d", 4}, {"[x=y]", 100}, {"p:first-child", 101},
    {"li:nth-child(2n+1)", 101},
};

TEST(RcssSelector, Specificity) {
  for (const SpecificityCase& c : kSpecificity) {
    Selector s;
    ASSERT_TRUE(Selector::Parse(c.selector, s)) << c.selector;
    EXPECT_EQ(s.Specificity(), c.specificity) << c.selector;
  }
}

TEST(RcssSelector, RefusesMalformed) {
  // The refusals cover an empty text, a combinator with nothing on one side, an unknown
  // pseudo-class, an empty class or id name, brackets left open, a :not inside a :not and broken
  // nth formulas. The last text is well formed but chains seventeen types, so it is refused for
  // its length alone.
  for (const char* text : {"", "p >", "> p", "p:unknown", "p..a", "#", "[x", "p:not(p:not(q))", "p:nth-child(2x)",
                           "p:nth-child(n+)", "p:nth-child(3", "a b c d e f g h i j k l m n o p q"}) {
    Selector s;
    EXPECT_FALSE(Selector::Parse(text, s)) << text;
  }
}

struct ValueCase {
  const char* property;
  const char* value;
  bool accepted;
};

// What SetElementProperty-style callers rely on: a value that does not parse
// changes nothing.
const ValueCase kValues[] = {
    {"width", "10px", true},       {"width", "10", false},        {"width", "auto", true},
    {"width", "1.5em", true},      {"width", "50%", true},        {"width", "2rem", true},
    {"width", "3dp", true},        {"width", "red", false},       {"padding", "1px 2px 3px 4px", true},
    {"padding", "1px 2px 3px 4px 5px", false}, {"padding", "auto", false}, {"margin", "auto", true},
    {"color", "#abc", true},       {"color", "#abcd", true},      {"color", "#abcde", false},
    {"color", "rgb(1,2)", false},  {"display", "flex", true},     {"display", "grid", false},
    {"opacity", "0.5", true},      {"opacity", "half", false},    {"z-index", "3", true},
    {"z-index", "1.5", false},     {"flex", "1 1 0px", true},     {"flex", "none", true},
    {"flex", "1 2 3 4", false},    {"border", "1px solid #fff", true}, {"border", "thick", false},
    {"gap", "4px 8px", true},      {"overflow", "hidden auto", true}, {"no-such-property", "1px", false},
    {"line-height", "1.5", true},  {"line-height", "20px", true}, {"font-weight", "bold", true},
    {"font-weight", "700", true},  {"white-space", "pre", true},  {"white-space", "wrap", false},
};

TEST(RcssValue, SetPropertyAcceptsOrRefuses) {
  // The rows show where properties differ. A bare number is refused for width but is a multiple
  // for line-height, auto fits margin but not padding, and z-index takes whole numbers only. Hex
  // colours of three and four digits pass and one of five does not.
  for (const ValueCase& c : kValues) {
    // A new element for each row, so an empty inline style below can only mean that this row wrote
    // nothing.
    Element e("div");
    EXPECT_EQ(e.SetProperty(c.property, c.value), c.accepted) << c.property << ": " << c.value;
    if (!c.accepted) {
      // This matters most for shorthands: "1px 2px 3px 4px 5px" starts with four good lengths, and
      // none of them may be left behind when the fifth makes the value fail.
      EXPECT_TRUE(e.InlineStyle().empty()) << c.property << ": " << c.value;
    }
  }
}

TEST(RcssProperties, TableIsInIdOrderAndInitialValuesParse) {
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyInfo& info = GetPropertyInfo(static_cast<PropertyId>(i));
    // The lookup by id relies on the table's order, so a row inserted out of step with the
    // PropertyId enum would hand out another property's grammar and initial value.
    EXPECT_EQ(static_cast<int>(info.id), i) << info.name;
    PropertyId found;
    EXPECT_TRUE(FindProperty(info.name, found));
    // The way back from the name must reach the same id. Two rows sharing one name would fail here
    // for at least one of them.
    EXPECT_EQ(found, info.id);
    Value v;
    // An initial value with a typing error fails here. Properties with the String grammar are let
    // through without parsing.
    EXPECT_TRUE(info.grammar == ValueGrammar::String || ParsePropertyValue(info.id, info.initial, v)) << info.name;
  }
}

struct LengthCase {
  const char* name;
  const char* sheet;
  // An em in font-size refers to the parent: 1.5em under a 20px div is 30. A percentage does the
  // same, so 50% of 20px is 10.
  float fontSizePx;
  // An em in any other length refers to the element's own size, so with a font size of 30 a width
  // of 2em is 60, not 40. With the ratio at 2, 5dp is 10.
  float widthPx;
};
// Keeps the raw bytes of the row out of failure reports, as for ColourCase.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }


// Font sizes compound through em; rem refers to the root; dp scales with the ratio (2 here).
const LengthCase kLengths[] = {
    {"em_of_parent", "div { font-size: 20px; } #t { font-size: 1.5em; width: 2em; }", 30, 60},
    {"rem_of_root", "div { font-size: 20px; } #t { font-size: 1rem; width: 1rem; }", 16, 16},
    {"dp_scaled", "#t { font-size: 10dp; width: 5dp; }", 20, 10},
    {"inherited_size", "div { font-size: 14px; } #t { width: 1em; }", 14, 14},
    {"percent_font_of_parent", "div { font-size: 20px; } #t { font-size: 50%; width: 10px; }", 10, 10},
};

class LengthCascade : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthCascade, ResolvedPixels) {
  const LengthCase& c = GetParam();
  Document doc;
  doc.LoadFromText(std::string("<rml><head><style>") + c.sheet + "</style></head><body><div><p id='t'/></div></body></rml>",
                   "t.rml");
  // The ratio for dp comes first, then the root font size that rem uses. The same context must go
  // to both calls below: font sizes are settled in UpdateStyles and the width only in ResolvePx,
  // so two different contexts would mix two scales.
  const LengthContext context{2.0f, 16.0f};
  doc.UpdateStyles(context);
  const Element* t = doc.Body().FindById("t");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->Style().FontSizePx(), c.fontSizePx);
  EXPECT_FLOAT_EQ(t->Style().ResolvePx(PropertyId::Width, 100, context), c.widthPx);
}

INSTANTIATE_TEST_SUITE_P(Rcss, LengthCascade, ::testing::ValuesIn(kLengths), qx::test::CaseName());

// One document goes through a chain of changes and each step builds on the state the previous one
// left, so the steps cannot be reordered on their own.
TEST(RcssCascade, RestylesOnPseudoClassClassAndAttributeChanges) {
  Document doc;
  doc.LoadFromText(
      "<rml><head><style>p { color: red; } p:hover { color: lime; } .on p { color: blue; } "
      "p[data-x=y] { color: #010203; } p:checked:focus { color: black; }</style></head>"
      "<body><div id='d'><p id='t'/></div></body></rml>",
      "t.rml");
  doc.UpdateStyles({});
  Element* p = doc.Body().FindById("t");
  Element* d = doc.Body().FindById("d");
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(255, 0, 0));
  // UpdateStyles returns how much it restyled. Zero on a second call shows that an unchanged
  // document costs no new cascade.
  EXPECT_EQ(doc.UpdateStyles({}), 0) << "nothing changed, nothing restyled";

  // "p:hover" weighs 101 against 1 for "p", so lime wins while the pseudo-class is set.
  p->SetPseudoClass(kPseudoHover, true);
  doc.UpdateStyles({});
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(0, 255, 0));

  p->SetPseudoClass(kPseudoHover, false);
  // The class changes on the parent, but the element to restyle is its child, which ".on p" now
  // matches. Both changes wait for one update.
  d->SetClass("on", true);
  doc.UpdateStyles({});
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(0, 0, 255));

  // The div still has the class "on". "p[data-x=y]" and ".on p" both weigh 101, so the attribute
  // rule wins only because it comes later in the sheet.
  p->SetAttribute("data-x", "y");
  doc.UpdateStyles({});
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(1, 2, 3));

  p->SetPseudoClass(kPseudoChecked, true);
  doc.UpdateStyles({});
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(1, 2, 3)) << "both pseudo-classes are needed";
  // With both set, "p:checked:focus" weighs 201 and beats the attribute rule's 101.
  p->SetPseudoClass(kPseudoFocus, true);
  doc.UpdateStyles({});
  EXPECT_EQ(p->Style().ColourOf(PropertyId::Color), Rgb(0, 0, 0));
}

// In "margin: 1px 2px" the first length is for top and bottom and the second for left and right,
// so MarginTop is 1 and MarginLeft is 2. The border's width and colour go to the four sides,
// sampled at the bottom and the left. "flex: 2" sets the grow factor.
TEST(RcssCascade, ShorthandsExpandAndNonInheritedPropertiesDoNot) {
  Document doc;
  doc.LoadFromText(
      "<rml><head><style>div { margin: 1px 2px; border: 3px #ff0000; flex: 2; padding: 5px; }</style></head>"
      "<body><div id='d'><p id='t'/></div></body></rml>",
      "t.rml");
  doc.UpdateStyles({});
  const ComputedStyle& d = doc.Body().FindById("d")->Style();
  // The lengths in this sheet are pixels, so a default context does not change the results.
  const LengthContext context;
  EXPECT_FLOAT_EQ(d.ResolvePx(PropertyId::MarginTop, 0, context), 1);
  EXPECT_FLOAT_EQ(d.ResolvePx(PropertyId::MarginLeft, 0, context), 2);
  EXPECT_FLOAT_EQ(d.ResolvePx(PropertyId::BorderBottomWidth, 0, context), 3);
  EXPECT_EQ(d.ColourOf(PropertyId::BorderLeftColor), Rgb(255, 0, 0));
  EXPECT_FLOAT_EQ(d.NumberOf(PropertyId::FlexGrow), 2);
  // The div's padding of 5px must not reach the paragraph inside it: padding does not inherit,
  // unlike the colour in the tables above.
  EXPECT_FLOAT_EQ(doc.Body().FindById("t")->Style().ResolvePx(PropertyId::PaddingTop, 0, context), 0);
}

TEST(RcssStyleSheet, BadRulesWarnAndTheRestApplies) {
  StyleSheet sheet;
  // The text mixes an unknown property, a width without a unit, a stray closing brace, an at-rule
  // with a nested block, an unknown pseudo-class, a sprite with two bare numbers and a rule cut
  // off by the end. After each the parser has to find the next place to go on.
  sheet.Parse(
      "p { colour: red; width: 10; } } @media screen { p { color: red; } } div:bogus { color: red; } "
      "@spritesheet icons { src: icons.png; ok: 0px 0px 16px 16px; bad: 1 2; } span { color: blue; } p {",
      "s.rcss");
  // A lower bound, so the test does not fix how many warnings one mistake may give.
  EXPECT_GE(sheet.Warnings().size(), 5u);
  ASSERT_NE(sheet.FindSprite("ok"), nullptr);
  // A sprite's numbers are x, y, width and height, so the third one, 16, is the width.
  EXPECT_FLOAT_EQ(sheet.FindSprite("ok")->width, 16);
  EXPECT_EQ(sheet.FindSprite("bad"), nullptr);
  bool spanRule = false;
  // The span rule stands after the broken ones and before the unclosed block, so finding it shows
  // that none of them swallowed the rest of the sheet.
  for (const StyleRule& r : sheet.Rules()) spanRule |= r.selector.KeyTag() == "span";
  EXPECT_TRUE(spanRule);
}

}  // namespace
