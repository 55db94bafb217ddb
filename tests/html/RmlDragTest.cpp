// Drags through a context: the events of drag, drag-drop and clone elements
// (the copy a clone drag moves), no click after a drag, and handles that move and size their targets, keeping
// their anchoring and the edge margin, and the cursor hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlScrolling.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_drag_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

// font_ stands before context_ because members are built in declaration order and the context is
// constructed with the font. document_ is null until a test sets it, and ById and Record need it
// set.
class Drag : public ::testing::Test {
 protected:
  Drag() : context_("main", font_, 800, 600) {}
  Element* ById(const char* id) { return document_->Body().FindById(id); }
  // An event that bubbles up from a child also reaches these listeners, so it is logged just at
  // its own target, as type:id. The lambdas keep the bare id pointer, so the string must live as
  // long as the listeners.
  void Record(const char* id) {
    for (const char* type : {"dragstart", "drag", "dragend", "dragover", "dragout", "dragdrop", "click"}) {
      ById(id)->AddEventListener(type, [this, id, type](Event& e) {
        if (e.CurrentElement() == e.Target()) log_.push_back(std::string(type) + ":" + id);
      });
    }
  }
  // The drag takes two moves, to the midpoint and to the end, which is why the logs below show two
  // drag events. Update runs after the release, so the new boxes can be read when this returns.
  void DragFromTo(int x0, int y0, int x1, int y1) {
    context_.ProcessMouseMove(x0, y0, 0);
    context_.ProcessMouseButtonDown(0, 0);
    context_.ProcessMouseMove((x0 + x1) / 2, (y0 + y1) / 2, 0);
    context_.ProcessMouseMove(x1, y1, 0);
    context_.ProcessMouseButtonUp(0, 0);
    context_.Update();
  }

  TestFont font_;
  Context context_;
  Document* document_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(Drag, DragAndDropSendTheirEventsAndNoClick) {
  document_ = ShowTestDocument(context_, "#src { height: 50px; drag: drag-drop; } #bin { height: 50px; }"
                                         "#plain { height: 50px; drag: drag; } #blocked { height: 50px; drag: block; }",
                               "<div id='src'/><div id='bin'/><div id='plain'/><div id='blocked'/>");
  for (const char* id : {"src", "bin", "plain", "blocked"}) Record(id);
  // The blocks stack at 50px each. The midpoint (10, 40) is still over src and the end (10, 70) is
  // over bin, so bin gets one dragover, and its dragdrop comes before the dragend of src.
  DragFromTo(10, 10, 10, 70);
  const std::vector<std::string> dropped = {"dragstart:src", "drag:src", "drag:src", "dragover:bin", "dragdrop:bin",
                                            "dragend:src"};
  EXPECT_EQ(log_, dropped);
  log_.clear();
  // This one passes bin at y 60 and ends over src at y 10, so both had the chance to log
  // something.
  DragFromTo(10, 110, 10, 10);
  const std::vector<std::string> plain = {"dragstart:plain", "drag:plain", "drag:plain", "dragend:plain"};
  EXPECT_EQ(log_, plain) << "drag sends no over or drop events";
  log_.clear();
  DragFromTo(10, 160, 11, 161);
  EXPECT_EQ(log_, std::vector<std::string>{"click:blocked"}) << "a press that hardly moves is a click";
}

TEST_F(Drag, ACloneDragMovesACopyOverTheBodyAndDropsOnWhatIsUnderIt) {
  document_ = ShowTestDocument(context_,
                               "#box { height: 100px; overflow: auto; } #item { width: 40px; height: 20px; "
                               "margin-top: 30px; drag: clone; } #bin { height: 50px; } #pad { height: 300px; }",
                               "<div id='box'><div id='item'>x</div><div id='pad'/></div><div id='bin'/>");
  ASSERT_NE(document_, nullptr);
  for (const char* id : {"item", "bin"}) Record(id);
  Element& body = document_->Body();
  const int children = body.ChildCount();
  SetScrollPosition(*ById("box"), 0, 10);  // the item shows at y 20
  context_.Update();
  context_.ProcessMouseMove(10, 25, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseMove(30, 30, 0);
  context_.Update();
  ASSERT_EQ(body.ChildCount(), children + 1) << "the clone joins the body";
  const Element& clone = *body.Child(body.ChildCount() - 1);
  EXPECT_EQ(clone.Tag(), "div");
  EXPECT_EQ(clone.ChildCount(), 1) << "with what the item holds";
  // The item showed at (0, 20) and the mouse went from (10, 25) to (30, 30), so the copy is moved
  // by (20, 5) to (20, 25).
  EXPECT_FLOAT_EQ(clone.Box().x, 20) << "where the item showed, moved with the mouse";
  EXPECT_FLOAT_EQ(clone.Box().y, 25);
  EXPECT_FLOAT_EQ(clone.Box().width, 40);
  EXPECT_FLOAT_EQ(clone.Box().height, 20);
  // The box keeps its place from before scrolling, 30 from the margin, not the 20 at which the
  // item shows.
  EXPECT_FLOAT_EQ(ById("item")->Box().y, 30) << "the item itself stays";
  // At (30, 30) the clone covers the mouse, spanning 20 to 60 across and 25 to 45 down. If it took
  // the hover, bin could not be found under it for the drop.
  EXPECT_EQ(context_.HoverElement(), ById("item")) << "the clone is never under the mouse";
  context_.ProcessMouseMove(10, 120, 0);
  context_.Update();
  EXPECT_EQ(context_.HoverElement(), ById("bin"));
  context_.ProcessMouseButtonUp(0, 0);
  context_.Update();
  EXPECT_EQ(body.ChildCount(), children) << "the clone goes at the release";
  const std::vector<std::string> expected = {"dragstart:item", "drag:item", "drag:item", "dragover:bin",
                                             "dragdrop:bin", "dragend:item"};
  EXPECT_EQ(log_, expected);
  // A document closed mid-drag takes its clone with it.
  context_.ProcessMouseMove(10, 25, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseMove(30, 30, 0);
  // The document goes while the button is still held, so document_ must not be used from here on,
  // and the later move and release have to cope with a drag whose source is gone.
  context_.CloseDocument(document_);
  context_.Update();
  context_.ProcessMouseMove(40, 40, 0);
  context_.ProcessMouseButtonUp(0, 0);
  EXPECT_TRUE(context_.Documents().empty());
}

TEST_F(Drag, HandlesMoveAndSizeTheirTargetsInsideTheEdgeMargin) {
  document_ = ShowTestDocument(
      context_,
      "#box { position: absolute; left: 100px; top: 100px; width: 200px; height: 100px; }"
      "#anchored { position: absolute; right: 50px; bottom: 50px; width: 100px; height: 100px; }"
      "handle { display: block; position: absolute; left: 0; top: 0; width: 20px; height: 20px; }",
      "<div id='box'><handle id='mv' move_target='#parent' edge_margin='10px'/>"
      "<handle id='sz' size_target='#parent' style='left: 180px; top: 80px;'/></div>"
      "<div id='anchored'><handle move_target='#parent'/>"
      "<handle size_target='#parent' style='left: 80px; top: 80px;'/></div>");
  // The press falls on the move handle in the box's corner; the mouse goes 50 right and 20 down,
  // and the box goes with it from (100, 100).
  DragFromTo(105, 105, 155, 125);
  EXPECT_FLOAT_EQ(ById("box")->Box().x, 150);
  EXPECT_FLOAT_EQ(ById("box")->Box().y, 120);
  // Far up and left: held at the edge margin of the 800 x 600 body.
  DragFromTo(155, 125, -400, -400);
  // Without the margin, the move of (-555, -525) from (150, 120) would end at (-405, -405).
  EXPECT_FLOAT_EQ(ById("box")->Box().x, 10);
  EXPECT_FLOAT_EQ(ById("box")->Box().y, 10);
  // The size handle sits at (190, 90) now.
  DragFromTo(195, 95, 245, 135);
  EXPECT_FLOAT_EQ(ById("box")->Box().width, 250);
  EXPECT_FLOAT_EQ(ById("box")->Box().height, 140);
  // Anchored right and bottom: it moves and grows by those anchors.
  const LayoutBox before = ById("anchored")->Box();
  DragFromTo(static_cast<int>(before.x) + 5, static_cast<int>(before.y) + 5, static_cast<int>(before.x) - 95,
             static_cast<int>(before.y) - 95);
  EXPECT_FLOAT_EQ(ById("anchored")->Box().x, before.x - 100);
  // To go 100 left with its width unchanged, the box needs its right distance to grow from 50 to
  // 150.
  EXPECT_NE(ById("anchored")->Style().Get(PropertyId::Right).length.value, 50) << "the right anchor moved";
  EXPECT_TRUE(ById("anchored")->Style().IsAuto(PropertyId::Left)) << "and no left anchor was added";
  const LayoutBox moved = ById("anchored")->Box();
  DragFromTo(static_cast<int>(moved.x) + 85, static_cast<int>(moved.y) + 85, static_cast<int>(moved.x) + 105,
             static_cast<int>(moved.y) + 105);
  EXPECT_FLOAT_EQ(ById("anchored")->Box().width, 120);
  // Growing by 20 with the left edge fixed means that the right distance shrinks by the same 20.
  EXPECT_FLOAT_EQ(ById("anchored")->Box().x, moved.x) << "the left edge stays while it grows";
}

TEST_F(Drag, TheCursorHookHearsTheHoveredCursorWhenItChanges) {
  std::vector<std::string> cursors;
  context_.SetCursorHook([&](const std::string& c) { cursors.push_back(c); });
  document_ = ShowTestDocument(context_, "#grip { height: 20px; cursor: move; } #text { height: 20px; cursor: text; }",
                               "<div id='grip'><span>inherits</span></div><div id='text'/><div id='none' style='height: 20px;'/>");
  for (int y : {5, 8, 25, 45, 5}) context_.ProcessMouseMove(5, y, 0);
  // Five moves but four calls: y 5 and y 8 are both over the grip, whose span inherits move. The
  // empty string comes from the block without a cursor of its own.
  EXPECT_EQ(cursors, (std::vector<std::string>{"move", "text", "", "move"}));
}

}  // namespace rml_drag_test
