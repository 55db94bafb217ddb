// Focus through a context: what a click focuses, Tab and Shift+Tab order
// (wrapping, skipping disabled and hidden elements), nav-* targets by id and
// by position, circular nav targets, and Enter and Space on focused buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlKeys.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_focus_navigation_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

class Focus : public ::testing::Test {
 protected:
  Focus() : context_("main", font_, 800, 600) {}
  // Names the focus for the expectations: a dash for none, the id if there is one, else the tag,
  // so a focused document reads as body.
  std::string FocusId() {
    Element* f = context_.FocusElement();
    if (f == nullptr) return "-";
    return f->Id().empty() ? f->Tag() : f->Id();
  }
  TestFont font_;
  Context context_;
};

TEST_F(Focus, ClickFocusesTheNearestFocusableOrTheDocument) {
  Document* d = ShowTestDocument(context_, "button { display: block; height: 20px; } #box { height: 20px; tab-index: auto; }",
                                 "<button id='b'><span id='inner'>go</span></button><div id='box'/><div id='plain' style='height: 20px;'/>");
  ASSERT_NE(d, nullptr);
  struct Case {
    int y;
    const char* focus;
  };
  // y 5 falls on the span inside the button, so the focus climbs to b. y 25 hits the box with
  // tab-index auto. y 45 hits a div that takes no focus, and the search ends at the body.
  const Case kCases[] = {{5, "b"}, {25, "box"}, {45, "body"}};
  for (const Case& c : kCases) {
    context_.ProcessMouseMove(10, c.y, 0);
    context_.ProcessMouseButtonDown(0, 0);
    context_.ProcessMouseButtonUp(0, 0);
    EXPECT_EQ(FocusId(), c.focus) << "click at y " << c.y;
    EXPECT_TRUE(context_.FocusElement()->HasPseudoClass(kPseudoFocus));
  }
}

TEST_F(Focus, TabVisitsFocusableElementsInDocumentOrderAndWraps) {
  ShowTestDocument(context_, ".stop { tab-index: auto; height: 10px; }",
                   "<div id='a' class='stop'/><input id='i' type='text'/><button id='off' disabled='disabled'>x</button>"
                   "<div id='gone' class='stop' style='display: none;'/><div><div id='deep' class='stop'/></div>"
                   "<input id='hid' type='hidden'/><textarea id='t'/>");
  struct Step {
    int modifiers;
    const char* focus;
  };
  // The ring is a, i, deep, t in document order, nested or not. off is disabled, gone is not
  // displayed and hid is a hidden input, so they are passed over. The input and the textarea are
  // stops without the class. Shift+Tab from a wraps backwards to t.
  const Step kSteps[] = {{0, "a"},          {0, "i"},          {0, "deep"}, {0, "t"},
                         {0, "a"},  // wraps round
                         {kModShift, "t"}, {kModShift, "deep"}};
  for (const Step& s : kSteps) {
    context_.ProcessKeyDown(kKeyTab, s.modifiers);
    EXPECT_EQ(FocusId(), s.focus);
  }
}

TEST_F(Focus, NavPropertiesMoveTheFocusByIdOrByPosition) {
  ShowTestDocument(context_,
                   ".box { display: inline-block; width: 50px; height: 50px; margin: 10px; tab-index: auto; nav: auto; }"
                   "#loop1 { nav-down: #loop2; } #loop2 { nav-down: #loop1; } #dead { nav-down: #nothing; }"
                   "#still { nav: none; }",
                   "<div id='a' class='box'/><div id='b' class='box'/><div id='c' class='box'/><br/>"
                   "<div id='d' class='box'/><div id='e' class='box'/><br/>"
                   "<div id='loop1' class='box'/><div id='loop2' class='box'/><div id='dead' class='box'/>"
                   "<div id='still' class='box'/>");
  struct Step {
    const char* from;
    int key;
    const char* to;
  };
  // Each box takes 70px with its margins, so the columns line up: c and dead share the third, and
  // Down from c passes row two, where e is one column off. loop1 and loop2 sit side by side, so
  // Down between them comes from the ids they name. dead names an id that no element has and keeps
  // the focus; still keeps it through nav: none.
  const Step kSteps[] = {
      {"a", kKeyRight, "b"},   {"b", kKeyRight, "c"},      {"b", kKeyDown, "e"},  {"e", kKeyLeft, "d"},
      // A box in line further away wins over a nearer one off to the side.
      {"c", kKeyDown, "dead"},
      {"d", kKeyUp, "a"},      {"a", kKeyLeft, "a"},  // nothing that way
      {"loop1", kKeyDown, "loop2"}, {"loop2", kKeyDown, "loop1"},  // a circle takes one step a key
      {"dead", kKeyDown, "dead"},  {"still", kKeyUp, "still"},
  };
  for (const Step& s : kSteps) {
    // Each step sets its own start, so a failed one does not shift those after it.
    context_.SetFocusElement(context_.Documents().back()->Body().FindById(s.from));
    context_.ProcessKeyDown(s.key, 0);
    EXPECT_EQ(FocusId(), s.to) << s.from << " key " << s.key;
  }
}

TEST_F(Focus, EnterAndSpacePressTheFocusedButtonUnlessAListenerStopsThem) {
  Document* d = ShowTestDocument(context_, "", "<button id='b'>go</button><input id='c' type='checkbox'/><input id='t' type='text'/>");
  std::vector<std::string> clicks;
  for (const char* id : {"b", "c", "t"}) {
    d->Body().FindById(id)->AddEventListener("click", [&clicks, id](Event&) { clicks.push_back(id); });
  }
  struct Case {
    const char* focus;
    int key;
    bool clicks;
  };
  // The button answers both Enter keys and Space, the check box answers Space but not Enter, and
  // the text field gets no click from Enter.
  const Case kCases[] = {{"b", kKeyReturn, true}, {"b", kKeyNumpadEnter, true}, {"b", kKeySpace, true},
                         {"c", kKeySpace, true},  {"c", kKeyReturn, false},     {"t", kKeyReturn, false}};
  for (const Case& c : kCases) {
    clicks.clear();
    context_.SetFocusElement(d->Body().FindById(c.focus));
    context_.ProcessKeyDown(c.key, 0);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.focus << " key " << c.key;
  }
  clicks.clear();
  // Stopping the event at the button itself is enough to cancel the click, so the default action
  // is decided after the listeners have run. The returned id is what removes the listener at the
  // end.
  const int id = d->Body().FindById("b")->AddEventListener("keydown", [](Event& e) { e.StopPropagation(); });
  context_.SetFocusElement(d->Body().FindById("b"));
  context_.ProcessKeyDown(kKeyReturn, 0);
  EXPECT_TRUE(clicks.empty()) << "a stopped keydown has no default action";
  d->Body().FindById("b")->RemoveEventListener(id);
}

}  // namespace rml_focus_navigation_test
