// Box positions of small documents, laid out with a fixed-advance font so
// every expected number can be worked out by hand: at 10px a glyph advances
// 5px, the ascent is 8px, the descent 2px, and a line is 12px tall (its
// glyph area starts 1px below the line top).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "html/rml/LayoutEngine.h"
#include "html/rml/RmlDocument.h"
#include "tests/support/FixedAdvanceFont.h"
#include "tests/support/TestCaseName.h"

namespace {

using namespace qx::rml;

using qx::test::FixedAdvanceFont;

// The 10px font makes the numbers of a case easy to work out: five glyphs are 25px and a line is
// 12px. These are type selectors, so a class or id rule of the case beats them.
constexpr const char* kBase = "body { display: block; font-size: 10px; } div { display: block; } ";

struct BoxCase {
  const char* name;
  const char* sheet;
  const char* body;
  const char* id;
  // The border box of the element with that id, measured from the window's corner and not from its
  // parent. A child with left: 60px inside a parent with a 2px border at the corner is at x = 62.
  float x, y, width, height;
};
// Keeps GoogleTest from dumping the struct as bytes when a case fails.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }


// The window is 800 by 600. In the collapsing case the first box covers 4 to 14 and the gap is the
// larger of 4 and 6, so the second starts at 20. Padding of 2 and a border of 1 on both sides turn
// a height of 10 into 16, and margins of 5 leave 790 of the width. "aaaa bbbb" is nine glyphs,
// 45px, so it fits in 50 and the third word takes a second line. The box of an inline span is the
// 10px glyph area, not the 12px line, so it starts at y = 1.
const BoxCase kBoxes[] = {
    {"block_fills_width", "", "<div id='t'>x</div>", "t", 0, 0, 800, 12},
    {"edges_add_to_content", "#t { margin: 5px; padding: 2px; border: 1px #fff; height: 10px; }",
     "<div id='t'/>", "t", 5, 5, 790, 16},
    {"blocks_stack_margins_collapse", "div { height: 10px; margin: 4px 0; } #t { margin-top: 6px; }",
     "<div/><div id='t'/>", "t", 0, 20, 800, 10},
    {"br_breaks_the_line", "", "<div id='t'>a<br/>b</div>", "t", 0, 0, 800, 24},
    {"border_box_keeps_width", "#t { box-sizing: border-box; width: 100px; padding: 10px; border: 5px #fff; }",
     "<div id='t'/>", "t", 0, 0, 100, 30},
    {"auto_margins_centre", "#t { width: 100px; margin: 0 auto; height: 1px; }", "<div id='t'/>", "t", 350, 0, 100,
     1},
    {"percent_width", "#p { width: 400px; } #t { width: 25%; height: 5px; }", "<div id='p'><div id='t'/></div>",
     "t", 0, 0, 100, 5},
    {"max_and_min_clamp", "#t { width: 500px; max-width: 200px; min-height: 30px; }", "<div id='t'/>", "t", 0, 0,
     200, 30},
    {"text_wraps", "#t { width: 50px; }", "<div id='t'>aaaa bbbb cccc</div>", "t", 0, 0, 50, 24},
    {"a_word_longer_than_the_line_runs_past_it", "#t { width: 20px; }", "<div id='t'>aaaaaaaaaa</div>", "t", 0, 0, 20,
     12},
    {"overflow_wrap_breaks_a_word_longer_than_the_line", "#t { width: 20px; overflow-wrap: break-word; }",
     "<div id='t'>ab aaaaaaaaaa</div>", "t", 0, 0, 20, 48},
    {"nowrap_keeps_one_line", "#t { width: 50px; white-space: nowrap; }", "<div id='t'>aaaa bbbb cccc</div>", "t", 0,
     0, 50, 12},
    {"pre_breaks_at_newlines", "#t { white-space: pre; }", "<div id='t'>a\nb\nc</div>", "t", 0, 0, 800, 36},
    {"spaces_collapse", "#t { width: 50px; }", "<div id='t'>  aaaa     bbbb  </div>", "t", 0, 0, 50, 12},
    {"line_height_number", "#t { line-height: 2; }", "<div id='t'>x</div>", "t", 0, 0, 800, 20},
    {"inline_block_shrinks", "#t { display: inline-block; padding: 2px; }", "<div>ab <span id='t'>abc</span></div>",
     "t", 15, 0, 19, 16},
    {"inline_block_wraps_whole", "#p { width: 40px; } #t { display: inline-block; }",
     "<div id='p'>aaaa <span id='t'>bbbb</span></div>", "t", 0, 12, 20, 12},
    {"inline_span_box", "#t { padding: 0 3px; }", "<div>ab<span id='t'>cd</span></div>", "t", 10, 1, 16, 10},
    {"text_align_centre", "#p { width: 100px; text-align: center; } #t { display: inline-block; }",
     "<div id='p'><span id='t'>abcd</span></div>", "t", 40, 0, 20, 12},
    {"text_align_right", "#p { width: 100px; text-align: right; } #t { display: inline-block; }",
     "<div id='p'><span id='t'>abcd</span></div>", "t", 80, 0, 20, 12},
    {"relative_offset", "#t { position: relative; top: 5px; left: 3px; height: 10px; }", "<div id='t'/>", "t", 3, 5,
     800, 10},
    {"absolute_in_relative_parent",
     "#p { position: relative; margin-top: 50px; width: 200px; height: 100px; border: 2px #fff; } "
     "#t { position: absolute; right: 10px; bottom: 0; width: 20px; height: 20px; }",
     "<div id='p'><div id='t'/></div>", "t", 172, 132, 20, 20},
    {"absolute_stretches_between_offsets",
     "#p { position: relative; width: 200px; height: 100px; } #t { position: absolute; left: 10px; right: 30px; "
     "top: 5px; bottom: 15px; }",
     "<div id='p'><div id='t'/></div>", "t", 10, 5, 160, 80},
    {"absolute_shrinks_to_fit", "#p { position: relative; } #t { position: absolute; left: 0; top: 0; }",
     "<div id='p'><div id='t'>abc</div></div>", "t", 0, 0, 15, 12},
    // Percentages of an absolute box are of the containing block's padding
    // box, whatever its left offset; only an auto width shrinks into the
    // room right of that offset.
    {"absolute_percent_width_of_padding_box",
     "#p { position: relative; width: 200px; height: 100px; padding: 0 10px; border: 2px #fff; } "
     "#t { position: absolute; left: 60px; top: 0; width: 50%; height: 10px; }",
     "<div id='p'><div id='t'/></div>", "t", 62, 2, 110, 10},
    {"absolute_percent_margin_and_max_width",
     "#p { position: relative; width: 200px; height: 100px; padding: 0 10px; border: 2px #fff; } "
     "#t { position: absolute; left: 60px; top: 0; width: 500px; max-width: 25%; margin-left: 10%; height: 10px; }",
     "<div id='p'><div id='t'/></div>", "t", 84, 2, 55, 10},
    {"absolute_auto_width_fits_right_of_left",
     "#p { position: relative; width: 200px; height: 100px; padding: 0 10px; border: 2px #fff; } "
     "#t { position: absolute; left: 180px; top: 0; }",
     "<div id='p'><div id='t'>aaaa bbbb</div></div>", "t", 182, 2, 40, 24},
    {"absolute_takes_no_room", "#a { position: absolute; height: 50px; } #t { height: 5px; }",
     "<div id='a'>x</div><div id='t'/>", "t", 0, 0, 800, 5},
    {"fixed_uses_viewport",
     "#p { position: relative; margin: 100px; } #t { position: fixed; right: 0; bottom: 0; width: 10px; height: 10px; }",
     "<div id='p'><div id='t'/></div>", "t", 790, 590, 10, 10},
    {"display_none_hidden", "#t { display: none; }", "<div id='t'>x</div>", "t", 0, 0, 0, 0},
    {"flex_grow_shares", ".r { display: flex; width: 300px; gap: 15px; } .r div { flex: 1; height: 5px; }",
     "<div class='r'><div/><div id='t'/><div/></div>", "t", 105, 0, 90, 5},
    {"flex_basis_and_grow", ".r { display: flex; width: 300px; } #a { flex: 0 0 100px; } #t { flex-grow: 1; }",
     "<div class='r'><div id='a'/><div id='t'>x</div></div>", "t", 100, 0, 200, 12},
    {"flex_shrink", ".r { display: flex; width: 100px; } .r div { width: 100px; height: 5px; }",
     "<div class='r'><div/><div id='t'/></div>", "t", 50, 0, 50, 5},
    {"flex_justify_centre", ".r { display: flex; width: 300px; justify-content: center; } .r div { width: 50px; }",
     "<div class='r'><div/><div id='t'>x</div></div>", "t", 150, 0, 50, 12},
    {"flex_space_between", ".r { display: flex; width: 300px; justify-content: space-between; } .r div { width: 50px; }",
     "<div class='r'><div/><div/><div id='t'>x</div></div>", "t", 250, 0, 50, 12},
    {"flex_align_centre", ".r { display: flex; height: 40px; align-items: center; } #t { width: 20px; height: 10px; }",
     "<div class='r'><div id='t'/></div>", "t", 0, 15, 20, 10},
    {"flex_stretch_cross", ".r { display: flex; } #a { height: 30px; width: 5px; } #t { width: 5px; }",
     "<div class='r'><div id='a'/><div id='t'/></div>", "t", 5, 0, 5, 30},
    {"flex_wraps_lines",
     ".r { display: flex; flex-wrap: wrap; width: 100px; row-gap: 4px; } .r div { width: 40px; height: 10px; }",
     "<div class='r'><div/><div/><div id='t'/></div>", "t", 0, 14, 40, 10},
    {"flex_column", ".r { display: flex; flex-direction: column; } .r div { height: 10px; }",
     "<div class='r'><div/><div id='t'/></div>", "t", 0, 10, 800, 10},
    {"flex_row_reverse", ".r { display: flex; flex-direction: row-reverse; width: 100px; } .r div { width: 10px; }",
     "<div class='r'><div id='t'>x</div><div>y</div></div>", "t", 90, 0, 10, 12},
    {"flex_column_reverse_wraps_in_order",
     ".r { display: flex; flex-direction: column-reverse; flex-wrap: wrap; align-content: flex-start; height: 30px; } "
     ".r div { height: 10px; } #a { width: 4px; } #t { width: 6px; }",
     "<div class='r'><div id='a'/><div/><div/><div id='t'/></div>", "t", 4, 20, 6, 10},
    // Wrapped lines share the container's free cross space: stretched, or
    // placed as align-content says.
    {"align_content_stretch_shares_free_space",
     ".r { display: flex; flex-wrap: wrap; width: 40px; height: 100px; row-gap: 20px; } .r div { width: 30px; } "
     "#t { height: 10px; }",
     "<div class='r'><div/><div id='t'/></div>", "t", 0, 55, 30, 10},
    {"align_content_center",
     ".r { display: flex; flex-wrap: wrap; align-content: center; width: 40px; height: 100px; } "
     ".r div { width: 30px; height: 10px; }",
     "<div class='r'><div/><div id='t'/></div>", "t", 0, 50, 30, 10},
    {"align_content_space_between",
     ".r { display: flex; flex-wrap: wrap; align-content: space-between; width: 40px; height: 100px; } "
     ".r div { width: 30px; height: 10px; }",
     "<div class='r'><div/><div/><div id='t'/></div>", "t", 0, 90, 30, 10},
    {"row_gap_percent_of_height",
     ".r { display: flex; flex-wrap: wrap; align-content: flex-start; width: 40px; height: 100px; row-gap: 50%; } "
     ".r div { width: 30px; height: 10px; }",
     "<div class='r'><div/><div id='t'/></div>", "t", 0, 60, 30, 10},
    {"flex_item_margin", ".r { display: flex; } #t { margin: 3px 4px; width: 10px; height: 10px; }",
     "<div class='r'><div id='t'/></div>", "t", 4, 3, 10, 10},
    // A text input that sizes to its content is as wide as its size in
    // characters (20 without one), whatever its value; a textarea by cols.
    {"input_shrinks_to_twenty_characters", "#t { position: absolute; }",
     "<input id='t' type='text' value='a value much longer than twenty characters'/>", "t", 0, 0, 100, 12},
    {"input_size_attribute", "#t { position: absolute; }", "<input id='t' type='text' size='4'/>", "t", 0, 0, 20, 12},
    {"input_bad_size_keeps_twenty", "#t { position: absolute; }", "<input id='t' type='text' size='x'/>", "t", 0, 0,
     100, 12},
    {"textarea_cols", "#t { position: absolute; }", "<textarea id='t' cols='6'>abc</textarea>", "t", 0, 0, 30, 12},
};

// Absolute boxes are placed in the padding box of their containing block. A 200px width with 10px
// paddings and 2px borders makes it run from 2 to 222: 50% is 110, a 10% margin is 22, and with
// left: 60px that margin gives x = 84. With left: 180px only 40px of room is left, less than the
// 45 of "aaaa bbbb", so the text takes two lines. From the far edges: the block with a 50px top
// margin ends at 202 and 152 inside its border, so a 20px box with right: 10px and bottom: 0 sits
// at 172, 132.
class BoxLayout : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxLayout, BorderBox) {
  const BoxCase& c = GetParam();
  Document doc;
  doc.LoadFromText(std::string("<rml><head><style>") + kBase + c.sheet + "</style></head><body>" + c.body +
                       "</body></rml>",
                   "t.rml");
  FixedAdvanceFont font;
  // The first update of a new document lays it out and returns true; the box is read only after
  // it.
  ASSERT_TRUE(doc.Update(font, {}, 800, 600));
  // An element with display: none is still found in the tree, and its box is all zeros, as its
  // case expects.
  const Element* t = doc.Body().FindById(c.id);
  ASSERT_NE(t, nullptr);
  const LayoutBox& b = t->Box();
  EXPECT_FLOAT_EQ(b.x, c.x);
  EXPECT_FLOAT_EQ(b.y, c.y);
  EXPECT_FLOAT_EQ(b.width, c.width);
  EXPECT_FLOAT_EQ(b.height, c.height);
}

// Flex sums: 300 less two gaps of 15 gives three shares of 90, so the second item starts at 105.
// With stretched lines of 0 and 10 and a gap of 20, 70 of the 100 is free, 35 a line, and the
// second line starts at 35 + 20 = 55. Centred lines leave 80 free, so the second starts at 40 + 10
// = 50. In column-reverse three 10px items fill the 30px from the bottom up, and the fourth opens
// a new column right of the 4px one, at y = 20.
INSTANTIATE_TEST_SUITE_P(Rml, BoxLayout, ::testing::ValuesIn(kBoxes), qx::test::CaseName());

TEST(RmlLayout, TextRunsFollowTheLines) {
  Document doc;
  doc.LoadFromText(std::string("<rml><head><style>") + kBase +
                       "#t { width: 50px; }</style></head><body><div id='t'>aaaa bbbb cccc</div></body></rml>",
                   "t.rml");
  FixedAdvanceFont font;
  doc.Update(font, {}, 800, 600);
  // The runs are kept on the text node, the div's first child, and not on the div.
  const Element* text = doc.Body().FindById("t")->Child(0);
  // This has to be an ASSERT, because the checks after it index both runs.
  ASSERT_EQ(text->Box().runs.size(), 2u);
  EXPECT_EQ(text->Box().runs[0].text, "aaaa bbbb");
  // Nine glyphs of 5px. The space at which the line breaks belongs to neither run; with it the
  // width would be 50.
  EXPECT_FLOAT_EQ(text->Box().runs[0].width, 45);
  // The glyph area starts 1px below the line top and the ascent is 8, so the baseline is at 9; the
  // second line adds 12 and gives 21.
  EXPECT_FLOAT_EQ(text->Box().runs[0].baseline, 9);
  EXPECT_EQ(text->Box().runs[1].text, "cccc");
  EXPECT_FLOAT_EQ(text->Box().runs[1].baseline, 21);
}

TEST(RmlLayout, AWordLongerThanTheLineBreaksBetweenItsCharactersWithOverflowWrap) {
  Document doc;
  doc.LoadFromText(std::string("<rml><head><style>") + kBase +
                       "#t { width: 20px; overflow-wrap: break-word; }</style></head><body><div id='t'>ab "
                       "aaaaaaaaaa b</div></body></rml>",
                   "t.rml");
  FixedAdvanceFont font;
  doc.Update(font, {}, 800, 600);
  const Element* text = doc.Body().FindById("t")->Child(0);
  std::vector<std::string> runs;
  for (const TextRun& run : text->Box().runs) runs.push_back(run.text);
  // "ab" keeps its line: only the word that fits no line is cut, four
  // characters of 5 pixels a line, and "b" follows its last piece.
  EXPECT_EQ(runs, (std::vector<std::string>{"ab", "aaaa", "aaaa", "aa b"}));
}

// The fixed-advance font with a minimum size: a face asked for below 14px is
// shaped at 14px, as the client's minimum size rule does.
class LiftedFont final : public FontMetrics {
 public:
  // Ascent and descent add up to the size, so a face shaped at 14px is 14px high. The expected
  // line heights are worked out from that.
  float Ascent(float size) override { return size * 0.8f; }
  float Descent(float size) override { return size * 0.2f; }
  float Advance(char32_t, float size) override { return size * 0.5f; }
  // 10 becomes 14, while 14 and 16 stay. A size of 0 or less comes back as it is, so text of no
  // size is not lifted to a visible one.
  float ShapedSize(const std::string&, float size) override { return size > 0 && size < 14 ? 14 : size; }
};

struct LiftedCase {
  const char* name;
  const char* sheet;
  float height;  // of two lines
};
void PrintTo(const LiftedCase& c, std::ostream* os) { *os << c.name; }

class RmlLiftedLines : public ::testing::TestWithParam<LiftedCase> {};

// Lines grow with a face the minimum size made taller than its style asks: a
// share of the font becomes a share of the face, a length at least the
// face's height; a face at its own size keeps them.
TEST_P(RmlLiftedLines, TwoLinesTakeTheirFacesHeight) {
  Document doc;
  doc.LoadFromText(std::string("<rml><head><style>body { display: block; } div { display: block; } ") +
                       GetParam().sheet + "</style></head><body><div id='t'>a<br/>b</div></body></rml>",
                   "t.rml");
  LiftedFont font;
  doc.Update(font, {}, 800, 600);
  // The heights come from float products such as 1.2 * 14, which have no exact form, so a
  // hundredth of a pixel is allowed.
  EXPECT_NEAR(doc.Body().FindById("t")->Box().height, GetParam().height, 0.01f);
}

// Without a line-height the share is 1.2, so the 14px face takes 16.8 a line and 33.6 for two,
// where the 10px asked for would give 24. A number of 1.5 gives 21 a line. A length of 12px is
// below the face and is raised to 14, while 20px is above it and stays. At 16px the face is not
// lifted, so 18px stands.
INSTANTIATE_TEST_SUITE_P(Rml, RmlLiftedLines,
                         ::testing::Values(LiftedCase{"the_default_share", "#t { font-size: 10px; }", 2 * 1.2f * 14},
                                           LiftedCase{"a_number", "#t { font-size: 10px; line-height: 1.5; }", 2 * 21.0f},
                                           LiftedCase{"a_length_below_the_face",
                                                      "#t { font-size: 10px; line-height: 12px; }", 2 * 14.0f},
                                           LiftedCase{"a_length_above_the_face",
                                                      "#t { font-size: 10px; line-height: 20px; }", 2 * 20.0f},
                                           LiftedCase{"a_face_at_its_size", "#t { font-size: 16px; line-height: 18px; }",
                                                      2 * 18.0f}),
                         qx::test::CaseName());

// Update returns whether it laid the document out, and each answer depends on the state the
// earlier steps left, so the steps cannot be reordered.
TEST(RmlLayout, UnchangedDocumentIsNotLaidOutAgain) {
  Document doc;
  doc.LoadFromText("<rml><head><style>body { display: block; } #t { display: block; height: 5px; }</style></head>"
                   "<body><div id='t'/></body></rml>",
                   "t.rml");
  FixedAdvanceFont font;
  EXPECT_TRUE(doc.Update(font, {}, 800, 600));
  EXPECT_FALSE(doc.Update(font, {}, 800, 600));
  EXPECT_TRUE(doc.Update(font, {}, 640, 600)) << "a new viewport lays out";
  Element* t = doc.Body().FindById("t");
  ASSERT_TRUE(t->SetProperty("height", "9px"));
  EXPECT_TRUE(doc.Update(font, {}, 640, 600));
  // The pointer was taken before the update: a new layout writes to the box of the same element.
  EXPECT_FLOAT_EQ(t->Box().height, 9);
  // A value that cannot be used returns false and leaves the existing layout valid, so the next
  // Update has nothing to do.
  EXPECT_FALSE(t->SetProperty("height", "nine"));
  EXPECT_FALSE(doc.Update(font, {}, 640, 600)) << "a refused value changes nothing";
}

TEST(RmlLayout, OverflowRecordsContentSizeAndClampsScroll) {
  Document doc;
  doc.LoadFromText("<rml><head><style>body { display: block; } div { display: block; } "
                   "#t { height: 20px; overflow: auto; } #c { height: 100px; }</style></head>"
                   "<body><div id='t'><div id='c'/></div></body></rml>",
                   "t.rml");
  FixedAdvanceFont font;
  doc.Update(font, {}, 800, 600);
  Element* t = doc.Body().FindById("t");
  // The box itself stays 20px high; the full height of its content is kept beside it and sets the
  // scroll range.
  EXPECT_FLOAT_EQ(t->Box().contentHeight, 100);
  t->MutableBox().scrollY = 500;
  // An Update with the same viewport passes over an unchanged document, so the new layout has to
  // be asked for; the scroll offset is clamped in that pass.
  doc.InvalidateLayout();
  doc.Update(font, {}, 800, 600);
  // The furthest scroll is the content less the box, 100 - 20 = 80.
  EXPECT_FLOAT_EQ(t->Box().scrollY, 80);
}

// The document is a chain of 200 shrink-to-fit boxes, each inside the last, round one letter. Such
// a box needs the width of its content before its own, so a layout that measured the child twice
// at each level, without keeping the result, would double its work 200 times and not finish.
// Recursion also goes this deep.
TEST(RmlLayout, DeepAndWideDocumentsLayOutWithoutTrouble) {
  std::string body;
  for (int i = 0; i < 200; ++i) body += "<div style='display: inline-block'>";
  body += "x";
  for (int i = 0; i < 200; ++i) body += "</div>";
  Document doc;
  // The base rules are left out, so the nested boxes get their display from the style attributes
  // alone.
  doc.LoadFromText("<rml><body>" + body + "</body></rml>", "t.rml");
  FixedAdvanceFont font;
  EXPECT_TRUE(doc.Update(font, {}, 800, 600));
}

}  // namespace
