// Conformance documents that assert behaviour, driven by scripted input and
// read back: each row names the document, the input, the time it is drawn
// at and the pixels its Assert lines lead us to expect. Documents are found
// at the shared path or at QX_RML_CONFORMANCE_DIR.
//
// | document               | what it checks                                              |
// | color_interpolation    | a hovered box's colour transition is half way at 0.3 s       |
// | text_input_overflow    | a single-line input clips its text and its shadow to the    |
// |                        | content area, a textarea to its padding area                |
// | issue_143_overflow_in_ | an absolutely positioned input, twenty characters wide,     |
// |   absolutely_position- | keeps its text inside, also while the box below it is       |
// |   ed_input             | hovered and clips                                           |
// | handle_target_anchor   | dragging a move handle moves its target with the mouse      |
// | issue_452_scrollbar_   | the flex list scrolled to its end keeps its position when   |
// |   resets               | the hovered button's padding grows and relays the document  |
// | scrollable_overflow_   | an auto-height box with sideways overflow grows by its bar; |
// |   height               | max-height clamps to a vertical bar whose range holds the   |
// |                        | child's trailing margin and the end padding; the vertical   |
// |                        | bar takes its room from the content; block and flex match   |
// | navigation_01          | its valueless body attribute reads; a click focuses a box,  |
// |                        | the arrows move to the next box that way, Tab in order, and |
// |                        | the focused box takes its :focus colour                     |
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlInputScript.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlScrolling.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/RmlConformanceFolder.h"

namespace rml_conformance_behaviour_test {

namespace fs = std::filesystem;
using namespace qx::rml;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

struct Rgb {
  int r, g, b;
};

struct Probe {
  int x, y;
  Rgb expected;
  const char* why;
};

struct Row {
  const char* document;
  const char* input;
  double seconds;  // the clock when it is drawn (input plays at 0)
  std::vector<Probe> probes;
  // Extra checks on the document after the input.
  std::function<void(Context&, Document&)> check;
};

class ConformanceBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = qx::rml::test::MissingConformanceFolder("color_interpolation.rml");
    if (!missing.empty()) GTEST_FAIL() << missing;
    gl_ = std::make_unique<qx::test::GLTestContext>();
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    // Text draws when the face is there; rows that look at glyphs need it.
    std::string face;
    qx::rml::test::ReadConformanceFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", face);
    ASSERT_TRUE(snapshot_.Initialise(kWidth, kHeight, std::vector<uint8_t>(face.begin(), face.end())));
    hasFace_ = !face.empty();
  }
  std::unique_ptr<qx::test::GLTestContext> gl_;
  RmlSnapshot snapshot_;
  bool hasFace_ = false;
};

TEST_F(ConformanceBehaviour, DocumentsBehaveAsTheirAssertLinesSay) {
  const Row kRows[] = {
      {"color_interpolation", "move 250 78\nupdate\n", 0.3, {{250, 78, {128, 127, 0}, "half way from red to green"}}, {}},
      {"color_interpolation", "move 250 78\nupdate\n", 1.0, {{250, 78, {0, 255, 0}, "the transition ended"}}, {}},
      {"text_input_overflow", "", 0, {}, [this](Context& c, Document& d) {
         Element* input = d.Body().QuerySelector("input");
         ASSERT_NE(input, nullptr);
         EXPECT_TRUE(input->HasClass("text")) << "input.text rules reach an input without a type";
         EXPECT_GT(input->Box().ContentHeight(), 0) << "a line tall";
         ASSERT_TRUE(hasFace_) << "the row looks at the shadows' glyphs";
         const std::vector<uint8_t> pixels = snapshot_.Render(c);
         // Red shadow pixels of a box, in its padding and in its content area.
         auto shadow = [&](const Element& e, int& padding, int& content) {
           const LayoutBox& b = e.Box();
           padding = content = 0;
           for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y) {
             for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width); ++x) {
               const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
               if (!(pixels[i] > 160 && pixels[i + 1] < 100 && pixels[i + 2] < 100)) continue;
               // The clip rounds outwards to whole pixels.
               const bool inContent = x >= std::floor(b.ContentX()) && x < std::ceil(b.ContentX() + b.ContentWidth()) &&
                                      y >= std::floor(b.ContentY()) && y < std::ceil(b.ContentY() + b.ContentHeight());
               ++(inContent ? content : padding);
             }
           }
         };
         int padding = 0, content = 0;
         Element* shadowedInput = d.Body().QuerySelector("input.shadow");
         Element* shadowedArea = d.Body().QuerySelector("textarea.shadow");
         ASSERT_NE(shadowedInput, nullptr);
         ASSERT_NE(shadowedArea, nullptr);
         shadow(*shadowedInput, padding, content);
         EXPECT_GT(content, 0) << "the input's shadow shows";
         EXPECT_EQ(padding, 0) << "inside its content area only";
         shadow(*shadowedArea, padding, content);
         EXPECT_GT(padding, 0) << "the textarea's shadow reaches into its padding";
       }},
      {"issue_143_overflow_in_absolutely_positioned_input", "", 0, {}, [this](Context& c, Document& d) {
         ASSERT_TRUE(hasFace_) << "the row looks at the value's glyphs";
         Element* input = d.Body().QuerySelector("input");
         Element* hover = d.Body().QuerySelector("div.hover");
         ASSERT_NE(input, nullptr);
         ASSERT_NE(hover, nullptr);
         const LayoutBox& b = input->Box();
         EXPECT_GT(b.ContentWidth(), 100) << "an input without a width is twenty characters wide";
         // Grey text pixels in the input's rows, inside its box and right of it.
         auto count = [&](int& inside, int& past) {
           const std::vector<uint8_t> pixels = snapshot_.Render(c);
           inside = past = 0;
           for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y) {
             for (int x = 0; x < kWidth; ++x) {
               const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
               const int r = pixels[i], bl = pixels[i + 2];
               if (r < 0x30 || r > 0xa0 || std::abs(r - bl) > 24) continue;
               ++(x < b.x + b.width ? inside : past);
             }
           }
         };
         int inside = 0, past = 0;
         count(inside, past);
         EXPECT_GT(inside, 0) << "the value shows";
         EXPECT_EQ(past, 0) << "and stays inside the input";
         c.ProcessMouseMove(static_cast<int>(hover->Box().x + 5), static_cast<int>(hover->Box().y + 5), 0);
         c.Update();
         ASSERT_TRUE(hover->HasPseudoClass(kPseudoHover));
         count(inside, past);
         EXPECT_GT(inside, 0);
         EXPECT_EQ(past, 0) << "also while the box below clips on hover";
       }},
      {"handle_target_anchor", "", 0, {}, [](Context& c, Document& d) {
         Element* box = d.Body().QuerySelector(".top_left");
         ASSERT_NE(box, nullptr);
         Element* handle = box->QuerySelector("handle[move_target]");
         ASSERT_NE(handle, nullptr);
         const LayoutBox before = box->Box();
         const LayoutBox& grip = handle->Box();
         const int x = static_cast<int>(grip.x + grip.width / 2), y = static_cast<int>(grip.y + grip.height / 2);
         c.ProcessMouseMove(x, y, 0);
         c.ProcessMouseButtonDown(0, 0);
         // Sideways only: the body's height here comes from its flow, so the
         // box has no room below it.
         c.ProcessMouseMove(x + 20, y, 0);
         c.ProcessMouseMove(x + 40, y, 0);
         c.ProcessMouseButtonUp(0, 0);
         c.Update();
         EXPECT_FLOAT_EQ(box->Box().x, before.x + 40) << "moved with the mouse, anchored top-left";
         EXPECT_FLOAT_EQ(box->Box().y, before.y);
         EXPECT_FLOAT_EQ(box->Box().width, before.width) << "a move keeps the size";
       }},
      {"issue_452_scrollbar_resets", "", 0, {}, [](Context& c, Document& d) {
         // The flex side (the other one sits in a tabset, which the engine does not build).
         const std::vector<Element*> lists = d.Body().QuerySelectorAll(".container > .list");
         ASSERT_EQ(lists.size(), 1u);
         Element& list = *lists[0];
         ASSERT_GT(MaxScrollY(list), 0) << "six 40px rows overflow the list";
         SetScrollPosition(list, 0, MaxScrollY(list));
         const float end = list.Box().scrollY;
         Element* button = d.Body().QuerySelector("body > button");
         ASSERT_NE(button, nullptr);
         const float height = button->Box().height;
         c.ProcessMouseMove(static_cast<int>(button->Box().x + 5), static_cast<int>(button->Box().y + 5), 0);
         c.Update();
         EXPECT_GT(button->Box().height, height) << "the hovered padding relaid the document";
         EXPECT_FLOAT_EQ(list.Box().scrollY, end) << "the list kept its position at the very bottom";
         c.ProcessMouseMove(0, 700, 0);
         c.Update();
         EXPECT_FLOAT_EQ(list.Box().scrollY, end) << "and when the hover leaves";
       }},
      {"scrollable_overflow_height", "", 0, {}, [](Context&, Document& d) {
         const std::vector<Element*> boxes = d.Body().QuerySelectorAll(".scroller");
         ASSERT_EQ(boxes.size(), 12u) << "six block cases, then six flex ones";
         ScrollbarGeometry bar;
         for (size_t i = 0; i < 12; i += 6) {
           SCOPED_TRACE(i == 0 ? "block" : "flex");
           EXPECT_FLOAT_EQ(boxes[i + 1]->Box().height, boxes[i + 2]->Box().height + 16) << "grows by the bar";
           EXPECT_TRUE(HorizontalScrollbar(*boxes[i + 1], bar));
           EXPECT_FALSE(HorizontalScrollbar(*boxes[i + 2], bar)) << "fits: no bar";
           EXPECT_FALSE(VerticalScrollbar(*boxes[i + 2], bar));
           EXPECT_FLOAT_EQ(boxes[i]->Box().ContentWidth(), 120 - 16) << "the vertical bar's room";
           EXPECT_FLOAT_EQ(boxes[i + 4]->Box().height, 84) << "max-height and the borders";
           EXPECT_TRUE(VerticalScrollbar(*boxes[i + 4], bar));
           EXPECT_FLOAT_EQ(MaxScrollY(*boxes[i + 4]), 142 - 80);
           EXPECT_FLOAT_EQ(MaxScrollY(*boxes[i + 5]), 142 + 20 + 20 - 100) << "margin and end padding scroll in";
         }
         for (size_t i = 0; i < 6; ++i) {
           EXPECT_FLOAT_EQ(boxes[i]->Box().height, boxes[i + 6]->Box().height) << "case " << i << " block as flex";
           EXPECT_FLOAT_EQ(MaxScrollY(*boxes[i]), MaxScrollY(*boxes[i + 6])) << "case " << i;
         }
       }},
      {"navigation_01", "", 0, {}, [this](Context& c, Document& d) {
         EXPECT_NE(d.Body().Attribute("lock-navigation"), nullptr) << "the body's attribute without a value";
         const std::vector<Element*> boxes = d.Body().QuerySelectorAll(".box");
         ASSERT_GE(boxes.size(), 13u);
         auto centre = [](const Element& e, int& x, int& y) {
           x = static_cast<int>(e.Box().x + e.Box().width / 2);
           y = static_cast<int>(e.Box().y + e.Box().height / 2);
         };
         int x = 0, y = 0;
         centre(*boxes[0], x, y);
         c.ProcessMouseMove(x, y, 0);
         c.ProcessMouseButtonDown(0, 0);
         c.ProcessMouseButtonUp(0, 0);
         EXPECT_EQ(c.FocusElement(), boxes[0]) << "a click focuses a box of tab-index auto";
         c.ProcessKeyDown(kKeyRight, 0);
         EXPECT_EQ(c.FocusElement(), boxes[1]) << "nav: auto moves right to the neighbour";
         c.ProcessKeyDown(kKeyLeft, 0);
         EXPECT_EQ(c.FocusElement(), boxes[0]);
         c.ProcessKeyDown(kKeyDown, 0);
         Element* below = c.FocusElement();
         ASSERT_NE(below, nullptr);
         EXPECT_GT(below->Box().y, boxes[0]->Box().y + boxes[0]->Box().height) << "down leaves the first row";
         c.ProcessKeyDown(kKeyUp, 0);
         EXPECT_EQ(c.FocusElement(), boxes[0]) << "and up comes back";
         c.ProcessKeyDown(kKeyTab, 0);
         EXPECT_EQ(c.FocusElement(), boxes[1]) << "Tab takes document order";
         c.Update();
         const std::vector<uint8_t> pixels = snapshot_.Render(c);
         centre(*boxes[1], x, y);
         const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
         EXPECT_NEAR(pixels[i], 0xcc, 4) << "the focused box is #cfc";
         EXPECT_NEAR(pixels[i + 1], 0xff, 4);
         centre(*boxes[0], x, y);
         const size_t j = (static_cast<size_t>(y) * kWidth + x) * 4;
         EXPECT_NEAR(pixels[j], 0xaa, 4) << "the others stay #aea";
       }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.document);
    double now = 0;
    Context context("behaviour", snapshot_.Fonts(), kWidth, kHeight);
    context.SetClock([&now] { return now; });
    const fs::path folder = qx::rml::test::ConformanceFolder();
    Document* d = context.LoadDocument((folder / (std::string(row.document) + ".rml")).string(),
                                       qx::rml::test::ConformanceReader(folder));
    ASSERT_NE(d, nullptr);
    context.ShowDocument(d);
    context.Update();
    InputScript script;
    ASSERT_TRUE(script.Parse(row.input));
    script.Play(context);
    now = row.seconds;
    context.Update();
    if (row.check) row.check(context, *d);
    if (row.probes.empty()) continue;
    const std::vector<uint8_t> pixels = snapshot_.Render(context);
    for (const Probe& p : row.probes) {
      const size_t i = (static_cast<size_t>(p.y) * kWidth + p.x) * 4;
      EXPECT_NEAR(pixels[i], p.expected.r, 4) << p.why;
      EXPECT_NEAR(pixels[i + 1], p.expected.g, 4) << p.why;
      EXPECT_NEAR(pixels[i + 2], p.expected.b, 4) << p.why;
    }
  }
}

}  // namespace rml_conformance_behaviour_test
