// Scrolling through a context: the wheel on the innermost box that can
// still move that way (outer ones take over at the end), clamping, focus and
// into-view through nested boxes, the bottom, and positions kept across a
// relayout caused elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlScrolling.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_scrolling_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

class Scrolling : public ::testing::Test {
 protected:
  Scrolling() : context_("main", font_, 800, 600) {}
  Element* ById(const char* id) { return document_->Body().FindById(id); }
  float Y(const char* id) { return ById(id)->Box().scrollY; }

  TestFont font_;
  Context context_;
  Document* document_ = nullptr;
};

// outer: 100px tall showing 300px (inner and five rows); inner (in it): 50px tall showing 200px.
const char* kSheet =
    "#outer { height: 100px; overflow-y: auto; } #inner { height: 50px; overflow: auto; }"
    ".row { height: 50px; tab-index: auto; } #plain { height: 100px; overflow: hidden; }";
const char* kBody =
    "<div id='outer'><div id='inner'><div class='row' id='i1'/><div class='row' id='i2'/><div class='row' id='i3'/>"
    "<div class='row' id='i4'/></div><div class='row' id='o1'/><div class='row' id='o2'/><div class='row' id='o3'/>"
    "<div class='row' id='o4'/><div class='row' id='o5'/></div>"
    "<div id='plain'><div style='height: 500px;'/></div><div id='spacer' style='height: 10px;'/>";

TEST_F(Scrolling, TheWheelMovesTheInnermostBoxThatCanStillMove) {
  document_ = ShowTestDocument(context_, kSheet, kBody);
  ASSERT_NE(document_, nullptr);
  EXPECT_FLOAT_EQ(MaxScrollY(*ById("inner")), 150);
  EXPECT_FLOAT_EQ(MaxScrollY(*ById("outer")), 200);
  struct Step {
    int x, y;    // the mouse
    float notches;
    float inner, outer;
  };
  const Step kSteps[] = {
      {10, 10, 1, 40, 0},     // over inner: inner moves
      {10, 10, 3, 150, 0},    // clamped at inner's end
      {10, 10, 1, 150, 40},   // inner at its end: outer takes it
      {10, 10, -1, 150, 0},   // outer moved: the mouse is over row o1 now
      {10, 10, -1, 110, 0},   // and over inner again
      {10, 150, 1, 110, 0},   // over plain (overflow hidden): nothing scrolls
      {10, 90, 100, 110, 200},  // over outer's rows, far past the end
      {10, 90, -1000, 110, 0},
  };
  for (const Step& s : kSteps) {
    context_.ProcessMouseMove(s.x, s.y, 0);
    context_.ProcessMouseWheel(s.notches, 0);
    EXPECT_FLOAT_EQ(Y("inner"), s.inner) << s.x << "," << s.y << " by " << s.notches;
    EXPECT_FLOAT_EQ(Y("outer"), s.outer) << s.x << "," << s.y << " by " << s.notches;
  }
  EXPECT_FLOAT_EQ(Y("plain"), 0);
}

TEST_F(Scrolling, AScrolledBoxPassesHitsToWhatNowShows) {
  document_ = ShowTestDocument(context_, kSheet, kBody);
  context_.ProcessMouseMove(10, 60, 0);
  EXPECT_EQ(context_.HoverElement(), ById("o1"));
  context_.ProcessMouseMove(10, 10, 0);
  context_.ProcessMouseWheel(1, 0);  // inner by 40: row i1 spans -40..10
  EXPECT_EQ(context_.HoverElement(), ById("i2"));
}

TEST_F(Scrolling, FocusAndIntoViewScrollEveryContainer) {
  document_ = ShowTestDocument(context_, kSheet, kBody);
  ScrollIntoView(*ById("i4"));  // inner 150..200 of its content
  EXPECT_FLOAT_EQ(Y("inner"), 150);
  EXPECT_FLOAT_EQ(Y("outer"), 0) << "inner itself already shows";
  ScrollIntoView(*ById("o5"));  // outer content 250..300
  EXPECT_FLOAT_EQ(Y("outer"), 200);
  ScrollIntoView(*ById("o1"));
  EXPECT_FLOAT_EQ(Y("outer"), 50);
  // Tab to a row scrolled away brings it in.
  context_.SetFocusElement(ById("o4"));
  context_.ProcessKeyDown(kKeyTab, 0);
  EXPECT_EQ(context_.FocusElement(), ById("o5"));
  EXPECT_FLOAT_EQ(Y("outer"), 200);
}

TEST_F(Scrolling, BottomAndPositionsKeptAcrossARelayoutElsewhere) {
  document_ = ShowTestDocument(context_, kSheet, kBody);
  ScrollToBottom(*ById("outer"));
  EXPECT_TRUE(IsScrolledToBottom(*ById("outer")));
  EXPECT_FLOAT_EQ(Y("outer"), 200);
  SetScrollPosition(*ById("inner"), 0, 70);
  ById("spacer")->SetProperty("height", "40px");
  context_.Update();
  EXPECT_FLOAT_EQ(Y("outer"), 200);
  EXPECT_FLOAT_EQ(Y("inner"), 70);
  // Content that shrinks pulls the position back into range.
  ById("o5")->SetProperty("display", "none");
  ById("o4")->SetProperty("display", "none");
  context_.Update();
  EXPECT_FLOAT_EQ(Y("outer"), 100);
  int scrolls = 0;
  ById("inner")->AddEventListener("scroll", [&](Event&) { ++scrolls; });
  EXPECT_FALSE(SetScrollPosition(*ById("inner"), 0, 70)) << "no move, no event";
  EXPECT_TRUE(SetScrollPosition(*ById("inner"), 0, 71));
  EXPECT_EQ(scrolls, 1);
}

// A flex item is laid out more than once; a measuring pass at its content's
// height must not clamp away the position it keeps.
TEST_F(Scrolling, AFlexItemKeepsItsPositionAcrossARelayout) {
  document_ = ShowTestDocument(context_,
                               "#outer { display: flex; height: 100px; } #col { width: 50%; display: flex;"
                               " flex-direction: column; } #list { height: 100%; overflow-y: auto; }"
                               " .row { height: 50px; }",
                               "<div id='outer'><div id='col'><div id='list'><div class='row'/><div class='row'/>"
                               "<div class='row'/><div class='row'/></div></div></div>"
                               "<div id='spacer' style='height: 10px;'/>");
  ASSERT_NE(document_, nullptr);
  ASSERT_FLOAT_EQ(MaxScrollY(*ById("list")), 100);
  SetScrollPosition(*ById("list"), 0, 100);
  ById("spacer")->SetProperty("height", "20px");
  context_.Update();
  EXPECT_FLOAT_EQ(Y("list"), 100);
}

// A list that snaps to its rows, 100px tall over rows of 50 and 60px, the
// taller with a 5px margin above: its plain end would stand 15px into the
// third row, so it scrolls on to the fourth row's start instead; the wheel, the bottom and a
// position set past the end all stop there, a list that does not snap keeps
// its plain end, and content that fits scrolls nowhere.
TEST_F(Scrolling, ASnappingListEndsAtARowStart) {
  document_ = ShowTestDocument(context_,
                               "#snap, #plain { height: 100px; overflow-y: auto; } #snap { scroll-snap-type: y; }"
                               " .a { height: 50px; } .b { height: 60px; margin-top: 5px; }"
                               " #fits { height: 100px; overflow-y: auto; scroll-snap-type: y; }",
                               "<div id='snap'><div class='a'/><div class='b'/><div class='a'/><div class='b'/></div>"
                               "<div id='plain'><div class='a'/><div class='b'/><div class='a'/><div class='b'/></div>"
                               "<div id='fits'><div class='a'/><div class='a'/></div>");
  ASSERT_NE(document_, nullptr);
  // Rows start at 0, 55, 115 and 170 and end at 230: the plain end is 130, the next start 170.
  EXPECT_FLOAT_EQ(MaxScrollY(*ById("plain")), 130);
  EXPECT_FLOAT_EQ(MaxScrollY(*ById("snap")), 170);
  EXPECT_FLOAT_EQ(MaxScrollY(*ById("fits")), 0);
  const Element& snap = *ById("snap");
  context_.ProcessMouseMove(10, 50, 0);
  std::vector<float> stops;
  for (int i = 0; i < 4; ++i) {
    context_.ProcessMouseWheel(1, 0);
    stops.push_back(Y("snap"));
  }
  EXPECT_EQ(stops, (std::vector<float>{55, 115, 170, 170})) << "each step to the next row, and the end is a row";
  EXPECT_TRUE(IsScrolledToBottom(snap));
  SetScrollPosition(*ById("snap"), 0, 0);
  ScrollToBottom(*ById("snap"));
  EXPECT_FLOAT_EQ(Y("snap"), 170);
  SetScrollPosition(*ById("snap"), 0, 500);
  EXPECT_FLOAT_EQ(Y("snap"), 170);
  ScrollToBottom(*ById("plain"));
  EXPECT_FLOAT_EQ(Y("plain"), 130);
  // The end holds across a relayout, which measures the content again.
  ById("plain")->SetProperty("height", "90px");
  context_.Update();
  EXPECT_FLOAT_EQ(Y("snap"), 170);
}

// A bar takes its room from the content box: always for scroll, for auto
// only once the content overflows that way.
TEST_F(Scrolling, BarsTakeTheirRoomFromTheContent) {
  document_ = ShowTestDocument(
      context_,
      "scrollbarvertical { width: 10px; } scrollbarhorizontal { height: 8px; }"
      " .box { width: 100px; height: 50px; } .tall { height: 200px; } .wide { width: 300px; height: 10px; }"
      " #auto_fits { overflow: auto; } #auto_tall { overflow: auto; } #scroll_fits { overflow-y: scroll; }"
      " #auto_wide { overflow: auto; height: auto; } #fill { height: 10px; }",
      "<div class='box' id='auto_fits'><div id='fill'/></div>"
      "<div class='box' id='auto_tall'><div class='tall'/></div>"
      "<div class='box' id='scroll_fits'><div id='f2' style='height: 10px;'/></div>"
      "<div class='box' id='auto_wide'><div class='wide'/></div>");
  ASSERT_NE(document_, nullptr);
  struct Case {
    const char* id;
    float contentWidth, height;
  };
  const Case kCases[] = {
      {"auto_fits", 100, 50},    // nothing overflows: no room taken
      {"auto_tall", 90, 50},     // the vertical bar's 10px
      {"scroll_fits", 90, 50},   // scroll takes it even when the content fits
      {"auto_wide", 100, 18},    // an auto height grows by the horizontal bar
  };
  for (const Case& c : kCases) {
    EXPECT_FLOAT_EQ(ById(c.id)->Box().ContentWidth(), c.contentWidth) << c.id;
    EXPECT_FLOAT_EQ(ById(c.id)->Box().height, c.height) << c.id;
  }
  EXPECT_FLOAT_EQ(ById("fill")->Box().width, 100);
  EXPECT_FLOAT_EQ(ById("f2")->Box().width, 90) << "children lay out in the narrower box";
}

// Nested boxes that each overflow only once a bar takes room would relayout
// each other without end; the extra passes are bounded.
TEST_F(Scrolling, DeeplyNestedOverflowingBoxesLayOutInBoundedPasses) {
  std::string body;
  for (int i = 0; i < 100; ++i) body += "<div class='n'>";
  body += "<div style='width: 2000px; height: 2000px;'/>";
  for (int i = 0; i < 100; ++i) body += "</div>";
  document_ = ShowTestDocument(context_, "scrollbarvertical { width: 4px; } scrollbarhorizontal { height: 4px; }"
                                         " .n { overflow: auto; max-height: 500px; }",
                               body);
  ASSERT_NE(document_, nullptr);
  EXPECT_TRUE(document_->Body().Child(0)->Box().visible);
}

TEST_F(Scrolling, IntoViewAndTheWheelLeaveTheBoxesAnAbsoluteElementEscapes) {
  document_ = ShowTestDocument(context_,
                               "#box { height: 100px; overflow: auto; } #pad { height: 500px; }"
                               " #free { position: absolute; left: 0; top: 300px; width: 20px; height: 20px; }"
                               " #held { height: 20px; }",
                               "<div id='box'><div id='pad'/><div id='free'/><div id='held'/></div>");
  ASSERT_NE(document_, nullptr);
  ScrollIntoView(*ById("free"));
  EXPECT_FLOAT_EQ(Y("box"), 0) << "box's scrolling does not move it";
  EXPECT_EQ(ScrollTargetFor(ById("free"), 0, 40), nullptr) << "nor does the wheel over it move box";
  EXPECT_EQ(ScrollTargetFor(ById("pad"), 0, 40), ById("box"));
  ScrollIntoView(*ById("held"));
  EXPECT_FLOAT_EQ(Y("box"), 420) << "the box's own child still scrolls into view";
}

TEST_F(Scrolling, DraggingTheSliderAndPressingTheTrackScroll) {
  document_ = ShowTestDocument(context_, std::string(kSheet) +
                                             " scrollbarvertical { width: 10px; } sliderbar { min-height: 10px; }",
                               kBody);
  ScrollbarGeometry bar;
  ASSERT_TRUE(VerticalScrollbar(*ById("outer"), bar));
  EXPECT_FLOAT_EQ(bar.x, 790);
  EXPECT_NEAR(bar.sliderHeight, 100.0f / 3, 0.01f) << "a third of the content shows";
  EXPECT_FALSE(VerticalScrollbar(*ById("plain"), bar)) << "overflow hidden has no bar";
  std::vector<std::string> clicks;
  ById("outer")->AddEventListener("click", [&](Event&) { clicks.push_back("click"); });
  // A press low on the track (below inner, whose own bar lies above) jumps there.
  context_.ProcessMouseMove(795, 95, 0);
  context_.ProcessMouseButtonDown(0, 0);
  EXPECT_FLOAT_EQ(Y("outer"), 200);
  context_.ProcessMouseMove(795, 400, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_FLOAT_EQ(Y("outer"), 200) << "dragging past the end stops at it";
  // The slider's travel over its room is the share of the content it scrolls.
  context_.ProcessMouseMove(795, 80, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseMove(795, 60, 0);
  context_.ProcessMouseMove(795, 47, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_NEAR(Y("outer"), 200 - 33 / (200.0f / 3) * 200, 0.01f) << "33 pixels of the slider's 66.7 of room";
  EXPECT_TRUE(clicks.empty()) << "a bar drag makes no click";
  EXPECT_FLOAT_EQ(Y("inner"), 0) << "inner's bar was not touched";
}

TEST_F(Scrolling, TheHorizontalBarDragsAndJumpsAndBothBarsLeaveTheCorner) {
  document_ = ShowTestDocument(
      context_,
      "#wide { width: 200px; height: 60px; overflow-x: auto; overflow-y: hidden; }"
      " #both { width: 200px; height: 60px; overflow: auto; } .content { width: 600px; height: 20px; }"
      " #tall { width: 600px; height: 300px; } #fits { width: 200px; height: 60px; overflow-x: auto; }"
      " scrollbarhorizontal { height: 10px; } scrollbarvertical { width: 8px; } sliderbar { min-width: 10px; }",
      "<div id='wide'><div class='content'/></div><div id='both'><div id='tall'/></div>"
      "<div id='fits'><div style='width: 100px; height: 10px;'/></div>");
  ASSERT_NE(document_, nullptr);
  ScrollbarGeometry bar;
  ASSERT_TRUE(HorizontalScrollbar(*ById("wide"), bar));
  EXPECT_FLOAT_EQ(bar.y, 50) << "along the bottom of the padding box";
  EXPECT_FLOAT_EQ(bar.width, 200);
  EXPECT_NEAR(bar.sliderWidth, 200.0f / 3, 0.01f) << "a third of the content shows";
  EXPECT_FALSE(VerticalScrollbar(*ById("wide"), bar)) << "overflow-y hidden has no bar";
  EXPECT_FALSE(HorizontalScrollbar(*ById("fits"), bar)) << "auto with nothing to scroll shows none";
  // Both bars: each stops short of the corner the other takes.
  ScrollbarGeometry across, down;
  ASSERT_TRUE(HorizontalScrollbar(*ById("both"), across));
  ASSERT_TRUE(VerticalScrollbar(*ById("both"), down));
  EXPECT_FLOAT_EQ(across.width, 192);
  EXPECT_FLOAT_EQ(down.height, 50);
  EXPECT_FLOAT_EQ(down.x, 192);

  std::vector<std::string> clicks;
  ById("wide")->AddEventListener("click", [&](Event&) { clicks.push_back("click"); });
  auto X = [&](const char* id) { return ById(id)->Box().scrollX; };
  // The slider's travel over its room is the share of the content it scrolls.
  context_.ProcessMouseMove(20, 55, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseMove(40, 55, 0);
  context_.ProcessMouseMove(53, 58, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_NEAR(X("wide"), 33 / (400.0f / 3) * 400, 0.01f) << "33 pixels of the slider's 133.3 of room";
  EXPECT_FLOAT_EQ(ById("wide")->Box().scrollY, 0) << "a sideways bar moves sideways only";
  // A press on the track past the slider jumps its middle there (clamped at the end).
  context_.ProcessMouseMove(190, 55, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_FLOAT_EQ(X("wide"), 400);
  context_.ProcessMouseMove(5, 55, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseMove(300, 55, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_FLOAT_EQ(X("wide"), 400) << "dragging past the end stops at it";
  EXPECT_TRUE(clicks.empty()) << "a bar drag makes no click";
  // A press on both's bottom bar moves it sideways, not its vertical bar.
  context_.ProcessMouseMove(150, 115, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_GT(X("both"), 0);
  EXPECT_FLOAT_EQ(ById("both")->Box().scrollY, 0);
}

}  // namespace rml_scrolling_test
