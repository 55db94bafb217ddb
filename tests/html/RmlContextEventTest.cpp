// Input through a context over small documents: the phases and order of
// dispatch, stopping, the over and out chains, presses moved off, double
// clicks on an injected clock, and hits under pointer-events, transforms,
// clipping and z-index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlInputScript.h"
#include "html/rml/RmlKeys.h"
#include "tests/html/RmlTestDocuments.h"
#include "tests/support/TestCaseName.h"

namespace rml_context_event_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

// Feeds mouse, key and text input into a Context and compares the listeners called, the
// pseudo-classes set and the element hovered with fixed expectations. ContextEvents owns one 800
// by 600 context: Show lays out a document in it, Record hangs logging listeners on chosen
// elements, and the Process calls then fill log_. Button and wheel calls take no position, so a
// move has to come first to say where they land. The hit table runs outside that fixture, with a
// fresh context for each row. Two plain tests cover elements without a context and the parser for
// input scripts.
const char* PhaseName(EventPhase p) {
  switch (p) {
    case EventPhase::Capture: return "capture";
    case EventPhase::Target: return "target";
    case EventPhase::Bubble: return "bubble";
    default: return "none";
  }
}

class ContextEvents : public ::testing::Test {
 protected:
  // The clock is set in the body, after the members are built, because the lambda reads now_,
  // which is declared after context_.
  ContextEvents() : context_("main", font_, 800, 600) { context_.SetClock([this] { return now_; }); }

  Document* Show(const std::string& sheet, const std::string& body) {
    return ShowTestDocument(context_, sheet, body);
  }
  // Records "type:id:phase" for each listed element and type, capture and bubble.
  void Record(Document& d, const std::vector<std::string>& ids, const std::vector<std::string>& types) {
    for (const std::string& id : ids) {
      // The name "body" stands for the document's body element, which is taken directly and not
      // looked up by id.
      Element* e = id == "body" ? &d.Body() : d.Body().FindById(id);
      // A fatal assertion returns from Record only, so the calling test is marked as failed but
      // runs on with the listeners added so far.
      ASSERT_NE(e, nullptr) << id;
      for (const std::string& type : types) {
        // Each element gets two listeners per type. On the way down and up only one of them
        // matches the phase, but at the target both run and both report Target, so a target shows
        // up twice in the log, as in "click:inner:target" listed two times.
        for (bool capture : {true, false}) {
          // The id is captured by value, since the listener runs long after this loop has ended.
          e->AddEventListener(type, [this, id](Event& ev) {
            log_.push_back(ev.Type() + ":" + id + ":" + PhaseName(ev.Phase()));
          }, capture);
        }
      }
    }
  }

  // Declared before context_, which is constructed with it and so must also be destroyed before
  // it.
  TestFont font_;
  Context context_;
  // What the context's clock reads. It stands still unless a test adds to it, so intervals between
  // clicks are exact and do not depend on how fast the test runs.
  double now_ = 10;
  std::vector<std::string> log_;
};

// The inner box covers the upper 50 pixels of the outer one, so a pointer at (10, 10) has inner as
// its target and outer and body as ancestors.
const char* kNested = "<div id='outer' style='height: 100px;'><div id='inner' style='height: 50px;'/></div>";

TEST_F(ContextEvents, ClickRunsCaptureTargetAndBubbleInOrder) {
  Document* d = Show("", kNested);
  ASSERT_NE(d, nullptr);
  Record(*d, {"body", "outer", "inner"}, {"click"});
  context_.ProcessMouseMove(10, 10, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  // Three elements with two listeners each give six entries: two captures going down, inner twice
  // as the target, and two bubbles coming back up.
  const std::vector<std::string> expected = {"click:body:capture",  "click:outer:capture", "click:inner:target",
                                             "click:inner:target",  "click:outer:bubble",  "click:body:bubble"};
  EXPECT_EQ(log_, expected);
}

// Checks which listeners still run after one of them stops the event. The target's capture
// listeners run before its bubble ones, although both belong to the Target phase, so the full
// order is six entries down and six up.
TEST_F(ContextEvents, StoppingEndsThePathAtThatListener) {
  // Each element has two capture listeners (c1, c2) and two bubble ones (b1, b2).
  struct Case {
    const char* stopAt;  // "id:listener"
    bool immediate;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> down = {"body:c1", "body:c2", "outer:c1", "outer:c2", "inner:c1", "inner:c2"};
  // Builds an expected log that went all the way down and then on through the given entries. With
  // inner:b1 and inner:b2 it returns the six of down followed by those two, eight in total.
  auto through = [&](std::vector<std::string> more) {
    std::vector<std::string> all = down;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // A plain stop lets the other listeners on the same element finish, while an immediate one ends
  // right there. Stopping at outer:c1 leaves four entries in the first case, since outer:c2 still
  // runs, and three in the second. In both, inner is never reached, although it is the target.
  const Case cases[] = {
      {"none", false, through({"inner:b1", "inner:b2", "outer:b1", "outer:b2", "body:b1", "body:b2"})},
      {"outer:c1", false, {"body:c1", "body:c2", "outer:c1", "outer:c2"}},
      {"outer:c1", true, {"body:c1", "body:c2", "outer:c1"}},
      {"inner:b1", false, through({"inner:b1", "inner:b2"})},
      {"inner:c2", true, down},
      {"outer:b1", false, through({"inner:b1", "inner:b2", "outer:b1", "outer:b2"})},
  };
  for (const Case& c : cases) {
    Document* d = Show("", kNested);
    ASSERT_NE(d, nullptr);
    // The listeners hold this log and the case by reference. The document is closed and the
    // context updated at the end of each turn, so no listener from one case is left to write when
    // the next begins.
    std::vector<std::string> log;
    for (const std::string id : {"body", "outer", "inner"}) {
      Element* e = id == "body" ? &d->Body() : d->Body().FindById(id);
      // The first letter of the name picks the registration: c1 and c2 become capture listeners,
      // b1 and b2 bubble ones. The digit gives the order of adding, which is the order they are
      // expected to run in.
      for (const std::string name : {"c1", "c2", "b1", "b2"}) {
        e->AddEventListener("mousedown", [&log, &c, id, name](Event& ev) {
          log.push_back(id + ":" + name);
          // The entry is logged before this check, so the listener that stops the event is itself
          // part of the expected log.
          if (id + ":" + name != c.stopAt) return;
          if (c.immediate) ev.StopImmediatePropagation();
          else ev.StopPropagation();
        }, name[0] == 'c');
      }
    }
    context_.ProcessMouseMove(10, 10, 0);
    context_.ProcessMouseButtonDown(0, 0);
    context_.ProcessMouseButtonUp(0, 0);
    EXPECT_EQ(log, c.expected) << c.stopAt << (c.immediate ? " immediately" : "");
    context_.CloseDocument(d);
    context_.Update();
  }
}

// Follows the pointer from a1 to its parent a, then to the sibling b, then out of the context.
// Hover belongs to the whole chain of ancestors, so an element loses it only when the pointer
// leaves its entire subtree.
TEST_F(ContextEvents, MovesSendOverAndOutAndMoveTheHoverChain) {
  Document* d = Show("#a { height: 50px; } #b { height: 50px; }",
                     "<div id='a'><div id='a1' style='height: 20px;'/></div><div id='b'/>");
  ASSERT_NE(d, nullptr);
  Record(*d, {"a", "a1", "b"}, {"mouseover", "mouseout"});
  Element* a = d->Body().FindById("a");
  Element* a1 = d->Body().FindById("a1");
  Element* b = d->Body().FindById("b");

  context_.ProcessMouseMove(5, 5, 0);  // a1
  EXPECT_EQ(context_.HoverElement(), a1);
  EXPECT_TRUE(a1->HasPseudoClass(kPseudoHover));
  EXPECT_TRUE(a->HasPseudoClass(kPseudoHover));
  // The body is in the hover chain too, and the event passes through it, but Record was not asked
  // to listen there, so the log below names only a and a1.
  EXPECT_TRUE(d->Body().HasPseudoClass(kPseudoHover));
  EXPECT_EQ(log_, (std::vector<std::string>{"mouseover:a:capture", "mouseover:a1:target", "mouseover:a1:target",
                                            "mouseover:a:bubble"}));
  log_.clear();
  // At y 30 the pointer is below a1, which ends at 20, but still inside a, which ends at 50. So a1
  // loses hover and a keeps it.
  context_.ProcessMouseMove(5, 30, 0);  // a, outside a1
  EXPECT_FALSE(a1->HasPseudoClass(kPseudoHover));
  EXPECT_TRUE(a->HasPseudoClass(kPseudoHover));
  // The first entry being a mouseout shows that leaving the old element is reported before
  // entering the new one.
  EXPECT_EQ(log_.front(), "mouseout:a:capture");
  EXPECT_EQ(log_[1], "mouseout:a1:target");
  log_.clear();
  context_.ProcessMouseMove(5, 30, 0);  // the same element: nothing
  EXPECT_TRUE(log_.empty());
  context_.ProcessMouseMove(5, 70, 0);  // b
  EXPECT_FALSE(a->HasPseudoClass(kPseudoHover));
  EXPECT_TRUE(b->HasPseudoClass(kPseudoHover));
  ASSERT_GE(log_.size(), 2u);
  // This time a itself was the hovered element, so the mouseout has it as target and no capture
  // entry for a comes first.
  EXPECT_EQ(log_[0], "mouseout:a:target");
  // Leaving gives no position to pick from. The hover element becomes null and the whole chain is
  // cleared.
  context_.ProcessMouseLeave();
  EXPECT_EQ(context_.HoverElement(), nullptr);
  EXPECT_FALSE(b->HasPseudoClass(kPseudoHover));
  EXPECT_FALSE(context_.IsMouseInteracting());
}

// A click needs press and release on the same element. Here the press lands on a and the release
// at y 70 on b, so neither element gets one.
TEST_F(ContextEvents, APressMovedOffMakesNoClickAndClearsActive) {
  Document* d = Show("#a, #b { height: 50px; }", "<div id='a'/><div id='b'/>");
  ASSERT_NE(d, nullptr);
  Record(*d, {"a", "b"}, {"mousedown", "mouseup", "click"});
  Element* a = d->Body().FindById("a");
  context_.ProcessMouseMove(5, 5, 0);
  context_.ProcessMouseButtonDown(0, 0);
  EXPECT_TRUE(a->HasPseudoClass(kPseudoActive));
  EXPECT_EQ(context_.ActiveElement(), a);
  context_.ProcessMouseMove(5, 70, 0);
  EXPECT_TRUE(a->HasPseudoClass(kPseudoActive));  // held while the button is
  // False means the interface took the release. Where no document is hit, the Process calls return
  // true and the input is left to the game.
  EXPECT_FALSE(context_.ProcessMouseButtonUp(0, 0));
  EXPECT_FALSE(a->HasPseudoClass(kPseudoActive));
  // The mouseup goes to the element under the pointer, not to the one that was pressed. Each entry
  // is doubled because both listeners run at the target.
  const std::vector<std::string> expected = {"mousedown:a:target", "mousedown:a:target", "mouseup:b:target",
                                             "mouseup:b:target"};
  EXPECT_EQ(log_, expected);
}

TEST_F(ContextEvents, ButtonsAndModifiersArriveAsParameters) {
  Document* d = Show("#a { height: 50px; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  // Holds copies of the events, so that their parameters can be read after the dispatch has ended.
  std::vector<Event> seen;
  Element* a = d->Body().FindById("a");
  for (const char* type : {"mousedown", "mouseup", "click", "mousescroll", "keydown", "textinput"}) {
    a->AddEventListener(type, [&](Event& ev) { seen.push_back(ev); });
  }
  // The position is given here once and read back later from the mousedown as mouse_x 7 and
  // mouse_y 9.
  context_.ProcessMouseMove(7, 9, kModShift);
  context_.ProcessMouseButtonDown(1, kModCtrl);
  context_.ProcessMouseButtonUp(1, kModCtrl);  // the right button makes no click
  context_.ProcessMouseWheel(-1.0f, 0);
  // Key and text input goes to the focused element and not to the hovered one, so a needs the
  // focus before the next two calls.
  context_.SetFocusElement(a);
  context_.ProcessKeyDown(kKeyReturn, kModAlt);
  // The first two bytes form a valid UTF-8 character and pass unchanged. The byte FF cannot occur
  // in UTF-8, so it arrives as EF BF BD, the encoding of the replacement character U+FFFD.
  context_.ProcessTextInput("\xC3\xA9\xFF");
  // Six types are listened for but five events arrive, as button 1 gives no click.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].Type(), "mousedown");
  EXPECT_EQ(seen[0].Parameter("button").ToInt(), 1);
  EXPECT_EQ(seen[0].Parameter("mouse_x").ToInt(), 7);
  EXPECT_EQ(seen[0].Parameter("mouse_y").ToInt(), 9);
  EXPECT_EQ(seen[0].Parameter("ctrl_key").ToInt(), 1);
  EXPECT_EQ(seen[1].Type(), "mouseup");
  EXPECT_EQ(seen[2].Type(), "mousescroll");
  EXPECT_EQ(seen[2].Parameter("wheel_delta_y").ToInt(), -1);
  EXPECT_EQ(seen[3].Parameter("key_identifier").ToInt(), 72);
  EXPECT_EQ(seen[3].Parameter("alt_key").ToInt(), 1);
  EXPECT_EQ(seen[4].Parameter("text").ToString(), "\xC3\xA9\xEF\xBF\xBD");
}

// The clicks fall at 10, 10.3, 10.6, 11.2, 11.3 and 11.4 on the injected clock. The second
// completes a pair. The third comes just as soon after it but counts as a first click, the fourth
// is 0.6 later and too late, the fifth is on b, and the sixth pairs with the fifth. The limit
// therefore lies between 0.3 and 0.6.
TEST_F(ContextEvents, DoubleClicksFollowTheInjectedClock) {
  Document* d = Show("#a, #b { height: 50px; }", "<div id='a'/><div id='b'/>");
  ASSERT_NE(d, nullptr);
  int doubles = 0;
  // Listening on the body catches double clicks on a and on b alike, as the event bubbles up from
  // either.
  d->Body().AddEventListener("dblclick", [&](Event&) { ++doubles; });
  // Moves before pressing, so y chooses the element: 5 is in a and 70 in b.
  auto click = [&](int y) {
    context_.ProcessMouseMove(5, y, 0);
    context_.ProcessMouseButtonDown(0, 0);
    context_.ProcessMouseButtonUp(0, 0);
  };
  click(5);
  now_ += 0.3;
  click(5);
  EXPECT_EQ(doubles, 1);
  now_ += 0.3;
  click(5);  // a third click starts a new pair
  EXPECT_EQ(doubles, 1);
  now_ += 0.6;
  click(5);  // too late
  EXPECT_EQ(doubles, 1);
  now_ += 0.1;
  click(70);  // another element
  EXPECT_EQ(doubles, 1);
  now_ += 0.1;
  click(70);
  EXPECT_EQ(doubles, 2);
}

// One row of the hit table: a document and one pointer position, with the element that should be
// hovered there.
struct HitCase {
  const char* name;
  const char* sheet;
  const char* body;
  int x, y;
  const char* expected;  // id, "body" or "" for nothing
};
// Googletest finds this by argument-dependent lookup and prints the row's name in messages instead
// of its raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// The transform rows work about the centre of the box. Scale 3 turns the span from 100 to 120 into
// 80 to 140, so x 92 hits. The rotated box is 100 by 10 at (100, 100) with its centre at (150,
// 105); turned upright it runs from y 55 to 155, so (150, 80) hits.
const HitCase kHits[] = {
    {"plain_box", "#a { height: 20px; }", "<div id='a'/>", 5, 5, "a"},
    {"below_the_box_is_body", "#a { height: 20px; }", "<div id='a'/>", 5, 30, "body"},
    {"pointer_events_none_sees_through", "#a { height: 20px; } #b { height: 20px; pointer-events: none; }",
     "<div id='a'><div id='b'/></div>", 5, 5, "a"},
    {"pointer_events_inherit", "#a { height: 20px; pointer-events: none; } #b { height: 20px; }",
     "<div id='a'><div id='b'/></div>", 5, 5, "body"},
    {"pointer_events_auto_again", "#a { height: 20px; pointer-events: none; } #b { height: 20px; pointer-events: auto; }",
     "<div id='a'><div id='b'/></div>", 5, 5, "b"},
    {"hidden_is_not_hit", "#a { height: 20px; visibility: hidden; }", "<div id='a'/>", 5, 5, "body"},
    {"higher_z_index_wins",
     "div { position: absolute; left: 0; top: 0; width: 50px; height: 50px; } #a { z-index: 2; } #b { z-index: 1; }",
     "<div id='a'/><div id='b'/>", 10, 10, "a"},
    {"later_sibling_wins_without_z",
     "div { position: absolute; left: 0; top: 0; width: 50px; height: 50px; }", "<div id='a'/><div id='b'/>", 10,
     10, "b"},
    {"negative_z_under_flow",
     "#a { position: absolute; left: 0; top: 0; width: 50px; height: 50px; z-index: -1; } #b { height: 50px; }",
     "<div id='a'/><div id='b'/>", 10, 10, "b"},
    {"translate_moves_the_hit", "#a { width: 20px; height: 20px; transform: translateX(100px); }", "<div id='a'/>",
     110, 10, "a"},
    {"translate_leaves_the_old_place", "#a { width: 20px; height: 20px; transform: translateX(100px); }",
     "<div id='a'/>", 10, 10, "body"},
    {"scale_grows_the_hit", "#a { width: 20px; height: 20px; margin-left: 100px; transform: scale(3); }",
     "<div id='a'/>", 92, 5, "a"},
    {"rotation_turns_the_box",
     "#a { width: 100px; height: 10px; margin: 100px; transform: rotate(90deg); }", "<div id='a'/>", 150, 80, "a"},
    {"clipped_child_is_not_hit",
     "#a { width: 20px; height: 20px; overflow: hidden; } #b { width: 100px; height: 20px; }",
     "<div id='a'><div id='b'/></div>", 50, 5, "body"},
    {"unclipped_child_is_hit", "#a { width: 20px; height: 20px; } #b { width: 100px; height: 20px; }",
     "<div id='a'><div id='b'/></div>", 50, 5, "b"},
    {"absolute_child_escapes_a_clip_below_its_containing_block",
     "#a { width: 20px; height: 20px; overflow: hidden; } #b { position: absolute; left: 0; top: 0; width: 100px; "
     "height: 20px; }",
     "<div id='a'><div id='b'/></div>", 50, 5, "b"},
    {"absolute_child_of_the_clipping_block_is_clipped",
     "#a { position: relative; width: 20px; height: 20px; overflow: hidden; } #b { position: absolute; left: 0; "
     "top: 0; width: 100px; height: 20px; }",
     "<div id='a'><div id='b'/></div>", 50, 5, "body"},
    {"clip_none_is_hit_past_the_clip",
     "#a { width: 20px; height: 20px; overflow: hidden; } #b { width: 100px; height: 20px; clip: none; }",
     "<div id='a'><div id='b'/></div>", 50, 5, "b"},
    {"text_belongs_to_its_span", "#a { height: 20px; } span { }", "<div id='a'><span id='s'>abcd</span></div>", 4,
     4, "s"},
};

// In the clipping rows, overflow hidden cuts off an absolute child only when the clipping box is,
// or lies inside, that child's containing block. That is why adding position relative to #a
// changes the answer at x 50 from b to body.
class ContextHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(ContextHits, FindsTheTopmostElement) {
  const HitCase& c = GetParam();
  TestFont font;
  Context context("main", font, 800, 600);
  Document* d = ShowTestDocument(context, c.sheet, c.body);
  ASSERT_NE(d, nullptr);
  context.ProcessMouseMove(c.x, c.y, 0);
  Element* hover = context.HoverElement();
  // Made a std::string so that the comparison with "body" below compares text and not pointers.
  const std::string expected = c.expected;
  if (expected.empty()) {
    EXPECT_EQ(hover, nullptr);
  } else if (expected == "body") {
    // The body is compared by address, because the test markup gives it no id to compare.
    EXPECT_EQ(hover, &d->Body());
  } else {
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->Id(), expected) << "tag " << hover->Tag();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ContextHits, ::testing::ValuesIn(kHits), qx::test::CaseName());

// Listeners change the tree while an event is travelling through it. The path must outlive the
// removal of its own target: b goes first, then a replaces its children, and the body's listener
// still has to run once.
TEST_F(ContextEvents, ListenersMayRemoveElementsCloseDocumentsAndReplaceMarkup) {
  Document* d = Show("#a { height: 50px; } #b { height: 20px; }", "<div id='a'><div id='b'/></div>");
  ASSERT_NE(d, nullptr);
  Element* a = d->Body().FindById("a");
  Element* b = d->Body().FindById("b");
  int bodyBubbles = 0;
  d->Body().AddEventListener("mousedown", [&](Event&) { ++bodyBubbles; });
  // b's listener removes b itself; a's replaces its own children meanwhile.
  b->AddEventListener("mousedown", [&](Event& ev) { (void)a->RemoveChild(ev.Target()); });
  // Runs after b's listener in the same dispatch, as the event bubbles on to a even though b has
  // already been taken out.
  a->AddEventListener("mousedown", [&](Event&) { a->SetInnerRml("<div id='c'>new</div>"); });
  context_.ProcessMouseMove(5, 5, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_EQ(bodyBubbles, 1);
  // Looked up by id again, because the pointer b must not be used once its element has been
  // removed.
  EXPECT_EQ(d->Body().FindById("b"), nullptr);
  ASSERT_NE(d->Body().FindById("c"), nullptr);
  EXPECT_EQ(context_.HoverElement(), nullptr);  // the hovered element is gone

  // A click that closes its own document: hidden at once, gone at the update.
  a->AddEventListener("click", [&](Event&) { context_.CloseDocument(d); });
  context_.ProcessMouseMove(5, 5, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  // Closed already counts as not open, while the document itself stays until the update, since the
  // dispatch that called the listener is still working on it.
  EXPECT_FALSE(context_.IsDocumentOpen(d));
  context_.Update();
  EXPECT_TRUE(context_.Documents().empty());
  EXPECT_EQ(context_.HoverElement(), nullptr);
  // With no document left there is nothing to take the press, so it is passed on to the game.
  EXPECT_TRUE(context_.ProcessMouseButtonDown(0, 0));
}

TEST_F(ContextEvents, ListenerRemovedDuringDispatchDoesNotRun) {
  Document* d = Show("#a { height: 50px; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  Element* a = d->Body().FindById("a");
  int second = 0;
  // Captured by reference, because the first listener is written before the second one has an id.
  // It reads the value only when the event arrives, and by then the id is set.
  int secondId = 0;
  // Runs first, being added first, and removes a listener that is still due in the same dispatch.
  a->AddEventListener("mousedown", [&](Event&) { a->RemoveEventListener(secondId); });
  secondId = a->AddEventListener("mousedown", [&](Event&) { ++second; });
  context_.ProcessMouseMove(5, 5, 0);
  context_.ProcessMouseButtonDown(0, 0);
  EXPECT_EQ(second, 0);
}

// Every ping sends another ping from inside its own listener. The dispatcher must refuse at a
// fixed depth, here after 32 nested runs, or the recursion would go on until the stack overflows.
TEST_F(ContextEvents, DispatchFromListenersIsBounded) {
  Document* d = Show("#a { height: 50px; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  Element* a = d->Body().FindById("a");
  int depth = 0;
  a->AddEventListener("ping", [&](Event&) {
    ++depth;
    DispatchEvent(*a, "ping", {});
  });
  DispatchEvent(*a, "ping", {});
  EXPECT_EQ(depth, 32);
}

// The last entry of Documents is the top one and is picked first. Hiding a document takes it out
// of picking but leaves it open.
TEST_F(ContextEvents, DocumentsStackShowHideAndTakeTheMouseFromTheTop) {
  Document* lower = Show("#a { height: 50px; }", "<div id='a'/>");
  Document* upper = Show("#b { height: 50px; }", "<div id='b'/>");
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(context_.Documents().back(), upper);
  context_.ProcessMouseMove(5, 5, 0);
  EXPECT_EQ(context_.HoverElement()->Id(), "b");
  context_.ShowDocument(lower);  // showing brings it to the top
  EXPECT_EQ(context_.Documents().back(), lower);
  context_.ProcessMouseMove(5, 6, 0);
  EXPECT_EQ(context_.HoverElement()->Id(), "a");
  context_.HideDocument(lower);
  EXPECT_TRUE(context_.IsDocumentOpen(lower));
  EXPECT_FALSE(context_.IsDocumentVisible(lower));
  context_.ProcessMouseMove(5, 7, 0);
  EXPECT_EQ(context_.HoverElement()->Id(), "b");
  context_.HideDocument(upper);
  EXPECT_TRUE(context_.ProcessMouseMove(5, 8, 0));  // nothing shown: the game keeps the mouse
  EXPECT_TRUE(context_.ProcessKeyDown(kKeyA, 0));
}

// No move comes after the resize. The update itself has to pick again at the last pointer
// position: y 70 is below a while it is 50 high and inside it at 100.
TEST_F(ContextEvents, HoverFollowsTheLayoutAfterAnUpdate) {
  Document* d = Show("#a { height: 50px; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  context_.ProcessMouseMove(5, 70, 0);
  EXPECT_EQ(context_.HoverElement(), &d->Body());
  d->Body().FindById("a")->SetProperty("height", "100px");
  context_.Update();
  EXPECT_EQ(context_.HoverElement()->Id(), "a");
}

TEST(ElementInterface, SelectorsInnerRmlAndClones) {
  Document d;
  // The reader returns false for every file, which is enough here because the markup refers to
  // none.
  ASSERT_TRUE(d.LoadFromText("<rml><body><div id='x' class='row'><span class='k'>a</span></div>"
                             "<div class='row'><span id='y' class='k'>b</span></div></body></rml>",
                             "t.rml", [](const std::string&, std::string&) { return false; }));
  Element& body = d.Body();
  EXPECT_EQ(body.QuerySelector(".row .k"), body.FindById("x")->Child(0));
  EXPECT_EQ(body.QuerySelectorAll("span.k").size(), 2u);
  // The first match in document order wins, not the first selector in the list: x comes before y
  // in the markup.
  EXPECT_EQ(body.QuerySelector("#y, #x"), body.FindById("x"));
  EXPECT_EQ(body.QuerySelector("div["), nullptr);
  Element* x = body.FindById("x");
  x->SetInnerRml("<b>bold</b> & <i");  // malformed: what could be read stays
  EXPECT_GE(x->ChildCount(), 1);
  EXPECT_EQ(x->Child(0)->Tag(), "b");
  // Checks a round trip. The quote in the title is unescaped on reading and escaped again on
  // writing, where attributes get double quotes, and the "<" in the text stays escaped.
  x->SetInnerRml("<p title='a&quot;b'>t &lt; u</p>");
  EXPECT_EQ(x->InnerRml(), "<p title=\"a&quot;b\">t &lt; u</p>");
  std::unique_ptr<Element> copy = x->Clone();
  EXPECT_EQ(copy->Id(), "x");
  EXPECT_EQ(copy->InnerRml(), x->InnerRml());
  EXPECT_EQ(copy->Parent(), nullptr);
  // The reference must notice that its element is destroyed when x is emptied, and turn false
  // instead of dangling.
  ElementRef ref(x->Child(0));
  x->SetInnerRml("");
  EXPECT_FALSE(ref);
}


// Hovering a must restyle more than a itself: its descendant s, the next sibling b and the later
// sibling c all have rules that depend on it. The earlier sibling z has none and keeps the full
// 800.
TEST_F(ContextEvents, HoverRestylesTheElementItsContentAndLaterSiblings) {
  Document* d = Show("div { height: 20px; } #a:hover { width: 10px; } #a:hover span { width: 20px; }"
                     " #a:hover + #b { width: 30px; } #a:hover ~ #c { width: 40px; }"
                     " span { display: block; height: 5px; }",
                     "<div id='z'/><div id='a'><span id='s'/></div><div id='b'/><div id='c'/>");
  ASSERT_NE(d, nullptr);
  // y 25 is inside a, as z takes the first 20 pixels. x 2 stays inside a after it shrinks to 10
  // wide, so the update does not lose the hover it is applying.
  context_.ProcessMouseMove(2, 25, 0);
  context_.Update();
  EXPECT_FLOAT_EQ(d->Body().FindById("a")->Box().width, 10.0f);
  EXPECT_FLOAT_EQ(d->Body().FindById("s")->Box().width, 20.0f);
  EXPECT_FLOAT_EQ(d->Body().FindById("b")->Box().width, 30.0f);
  EXPECT_FLOAT_EQ(d->Body().FindById("c")->Box().width, 40.0f);
  EXPECT_FLOAT_EQ(d->Body().FindById("z")->Box().width, 800.0f);
  // This point lies below all four boxes, so the rules stop matching and the widths return to the
  // full 800.
  context_.ProcessMouseMove(700, 590, 0);
  context_.Update();
  EXPECT_FLOAT_EQ(d->Body().FindById("c")->Box().width, 800.0f);
  EXPECT_FLOAT_EQ(d->Body().FindById("s")->Box().width, 800.0f);
}

TEST_F(ContextEvents, TheDpRatioScalesDpLengths) {
  Document* d = Show("#a { width: 50dp; height: 10dp; }", "<div id='a'/>");
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(d->Body().FindById("a")->Box().width, 50.0f);
  // With a ratio of 2 the 50dp become 100 pixels, but only once the update has laid the document
  // out again.
  context_.SetDpRatio(2.0f);
  context_.Update();
  EXPECT_FLOAT_EQ(d->Body().FindById("a")->Box().width, 100.0f);
  // A refused value leaves the earlier ratio in force.
  context_.SetDpRatio(-1.0f);  // refused
  EXPECT_FLOAT_EQ(context_.DpRatio(), 2.0f);
}


TEST(InputScripts, ReadGoodLinesAndReportBadOnes) {
  InputScript script;
  // Ten lines give eight steps, as the comment and the empty line make none. A "#" inside a text
  // line is part of the text.
  EXPECT_TRUE(script.Parse("# a sweep\nmove 10 -5\n\ndown\nup 1\nclick 2\nwheel -1.5\nkey 72\ntext h # i\nupdate\n"));
  ASSERT_EQ(script.Steps().size(), 8u);
  EXPECT_EQ(script.Steps()[0].y, -5);
  // For button commands the step keeps the button number in x, so "up 1" reads back as x 1.
  EXPECT_EQ(script.Steps()[2].x, 1);
  EXPECT_FLOAT_EQ(script.Steps()[4].delta, -1.5f);
  EXPECT_EQ(script.Steps()[6].text, "h # i");
  // Covers missing, extra and unreadable arguments, numbers out of range, nan and an unknown
  // command. One script object is used for them all, so the counts below also show that each Parse
  // drops the steps and problems of the one before.
  const char* bad[] = {"move 1", "move a b", "down 7", "wheel nan", "wheel 1e9", "key 999", "jump", "click 1 2",
                       "text", "move 99999999 0"};
  for (const char* line : bad) {
    EXPECT_FALSE(script.Parse(line)) << line;
    EXPECT_TRUE(script.Steps().empty()) << line;
    EXPECT_EQ(script.Problems().size(), 1u) << line;
  }
}

// A document under the interface (the bars over the heads) stays under the
// panels whenever it was shown: drawn first, picked last.
TEST_F(ContextEvents, ADocumentUnderTheInterfaceLiesUnderPanelsShownBeforeIt) {
  Document* panel = Show("", "<div id='row' style='height: 100px;'/>");
  Document* bars = Show("", "<div id='bar' style='height: 100px;'/>");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(bars, nullptr);
  // Moves twice, so that the last move always changes the position, whatever an earlier call left
  // behind.
  const auto hovered = [this](int y) {
    context_.ProcessMouseMove(10, y + 1, 0);
    context_.ProcessMouseMove(10, y, 0);
    return context_.HoverElement();
  };
  EXPECT_EQ(hovered(10), bars->Body().FindById("bar")) << "shown last, an ordinary document is on top";
  context_.SetUnderInterface(bars, true);
  // Showing normally brings a document to the top. With the flag set it must stay below the panel,
  // which the order of VisibleDocuments shows, lowest first.
  context_.ShowDocument(bars);
  EXPECT_EQ(context_.VisibleDocuments(), (std::vector<const Document*>{bars, panel}));
  EXPECT_EQ(hovered(20), panel->Body().FindById("row"));
  EXPECT_TRUE(context_.AnyVisibleUnderInterface());
  context_.HideDocument(panel);
  EXPECT_EQ(hovered(30), bars->Body().FindById("bar")) << "with no panel over it the bar is picked";
}

}  // namespace rml_context_event_test
