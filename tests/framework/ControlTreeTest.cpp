// Trees of controls: child order as z-order, the walks of Render and
// Update, moving and detaching children, positions and opacity down the
// links; bindings in key order; style records by state.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/CompositeControl.h"
#include "framework/ImagenIcon.h"
#include "framework/StyledControl.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

// Builds small trees of containers and logging controls on the stack and checks them by the order
// of the lines they write to a shared log. Render walks the children from first to last while
// Update walks them from last to first and stops at the one that answers, so the control drawn on
// top gets the mouse first. Other tests move and destroy children to check that both ends of a
// parent link stay in step, even in the middle of a walk. The last ones run bindings and sources
// through ApplyBindings and read style records by state.
class ControlTreeTest : public FrameworkFixture {};

TEST_F(ControlTreeTest, DrawsFirstToLastAndOffersTheMouseLastToFirst) {
  std::vector<std::string> log;
  SFContainer root;
  LoggingControl bottom("bottom", log, 0, 0, 50, 50);
  LoggingControl middle("middle", log, 0, 0, 50, 50);
  // Placed away from the other two, so it is asked first but does not hold the cursor and the walk
  // has to go on.
  LoggingControl top("top", log, 100, 100, 10, 10);
  root.AddChild(&bottom);
  root.AddChild(&middle);
  root.AddChild(&top);
  root.Render();
  EXPECT_EQ(log, (std::vector<std::string>{"render bottom", "render middle", "render top"}));

  // The cursor is over bottom and middle: middle answers, bottom is not asked.
  log.clear();
  Mouse({10, 10});
  EXPECT_TRUE(root.Update());
  EXPECT_EQ(log, (std::vector<std::string>{"update top", "update middle", "hover+ middle", "enter middle",
                                           "move middle"}));

  // Nobody under the cursor: every child is asked and the root says no.
  log.clear();
  Mouse({300, 300});
  EXPECT_FALSE(root.Update());
  // The middle control still has its hover from the frame before, so it reports the cursor leaving
  // before the walk goes on to bottom.
  EXPECT_EQ(log, (std::vector<std::string>{"update top", "update middle", "hover- middle", "leave middle",
                                           "update bottom"}));
}

TEST_F(ControlTreeTest, AnInvisibleContainerNeitherDrawsNorUpdates) {
  std::vector<std::string> log;
  SFContainer root;
  LoggingControl child("child", log, 0, 0, 50, 50);
  root.AddChild(&child);
  root.SetVisible(false);
  // The cursor is over the child, so an empty log shows that the hidden root stopped the walk and
  // not a missed hit.
  Mouse({10, 10});
  root.Render();
  EXPECT_FALSE(root.Update());
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlTreeTest, AddingMovesAControlAndKeepsOneEntry) {
  std::vector<std::string> log;
  SFContainer first;
  SFContainer second;
  LoggingControl child("child", log, 0, 0, 5, 5);
  LoggingControl other("other", log, 0, 0, 5, 5);
  first.AddChild(&child);
  // Adding the same child again keeps one entry, and a null child is ignored.
  first.AddChild(&child);
  first.AddChild(nullptr);
  EXPECT_EQ(first.Children().size(), 1u);
  second.AddChild(&other);
  // Adding to a new parent takes the control out of the old one's list and puts it last, on top in
  // the new one.
  second.AddChild(&child);
  EXPECT_TRUE(first.Children().empty());
  EXPECT_EQ(second.Children(), (std::vector<SFControl*>{&other, &child}));
  EXPECT_EQ(child.GetParent(), &second);
  // A container never becomes its own descendant.
  second.AddChild(&first);
  // Refused, because first is already a child of second; both parent links stay as they were.
  // Accepting it would make a loop that the walks up and down the tree could not leave.
  first.AddChild(&second);
  EXPECT_EQ(second.GetParent(), nullptr);
  EXPECT_EQ(first.GetParent(), &second);
}

TEST_F(ControlTreeTest, DestroyingEitherEndLeavesNoDanglingLink) {
  std::vector<std::string> log;
  // Declared outside the inner block so that it outlives its parent.
  LoggingControl child("child", log, 0, 0, 5, 5);
  {
    SFContainer root;
    root.AddChild(&child);
    ASSERT_EQ(child.GetParent(), &root);
  }
  EXPECT_EQ(child.GetParent(), nullptr);
  int x = -1;
  int y = -1;
  // The position is summed up the parent links, so a link left to the destroyed root would be
  // followed here.
  child.GetAbsolutePosition(x, y);
  EXPECT_EQ(x, 0);

  SFContainer root;
  auto gone = std::make_unique<LoggingControl>("gone", log, 0, 0, 5, 5);
  root.AddChild(gone.get());
  root.AddChild(&child);
  // The child goes first this time and has to take itself out of the root's list.
  gone.reset();
  EXPECT_EQ(root.Children(), (std::vector<SFControl*>{&child}));
}

TEST_F(ControlTreeTest, AChildDestroyedDuringTheWalkIsNotVisited) {
  std::vector<std::string> log;
  SFContainer root;
  auto victim = std::make_unique<LoggingControl>("victim", log, 0, 0, 5, 5);
  LoggingControl killer("killer", log, 100, 100, 5, 5);
  // Added first and therefore updated last, so the killer's turn comes while the victim is still
  // waiting for its own.
  root.AddChild(victim.get());
  root.AddChild(&killer);
  // Runs within the root's Update and destroys a sibling that the walk has not reached. A walk
  // that kept the old pointer would touch freed memory.
  killer.SetBinding("kill", [&](SFBindableControl&) { victim.reset(); });
  Mouse({300, 300});
  EXPECT_FALSE(root.Update());
  EXPECT_EQ(log, (std::vector<std::string>{"update killer"}));
}

TEST_F(ControlTreeTest, PositionAndOpacityFollowTheParents) {
  SFContainer outer;
  SFContainer inner;
  SFImagenIcon image;
  outer.SetPosition(100, 50);
  outer.SetOpacity(0.5f);
  inner.SetPosition(10, 5);
  inner.SetOpacity(0.5f);
  image.SetPosition(1, 2);
  image.SetOpacity(0.8f);
  outer.AddChild(&inner);
  inner.AddChild(&image);
  int x = 0;
  int y = 0;
  // Offsets add up along the links: 100 + 10 + 1 = 111 and 50 + 5 + 2 = 57. Opacities multiply:
  // 0.5 * 0.5 * 0.8 = 0.2.
  image.GetAbsolutePosition(x, y);
  EXPECT_EQ(x, 111);
  EXPECT_EQ(y, 57);
  EXPECT_FLOAT_EQ(image.GetEffectiveOpacity(), 0.2f);
}

TEST_F(ControlTreeTest, BindingsRunInByteWiseKeyOrderAfterTheSources) {
  std::vector<std::string> order;
  SFContainer control;
  // Answering false hides the control, yet the steps after it still run.
  control.SetVisibleSource([&] {
    order.push_back("visible");
    return false;
  });
  control.SetOpacitySource([&] {
    order.push_back("opacity");
    return 3.5f;
  });
  control.SetRefreshCallback([&](SFBindableControl&) { order.push_back("refresh"); });
  for (const char* key : {"combo_state", "checked", "Zeta", "alpha"}) {
    // The key is captured by value, since the loop variable is gone by the time the binding runs.
    control.SetBinding(key, [&order, key](SFBindableControl&) { order.push_back(key); });
  }
  // An empty key is not stored, and setting a null function removes the binding stored under that
  // key.
  control.SetBinding("", [&](SFBindableControl&) { order.push_back("empty key"); });
  control.SetBinding("dropped", [&](SFBindableControl&) { order.push_back("dropped"); });
  control.SetBinding("dropped", nullptr);
  control.ApplyBindings();
  // Capitals sort before small letters by byte value, so "Zeta" comes ahead of "alpha" although it
  // was added later.
  EXPECT_EQ(order, (std::vector<std::string>{"visible", "opacity", "refresh", "Zeta", "alpha", "checked",
                                             "combo_state"}));
  EXPECT_FALSE(control.IsVisible());
  EXPECT_FLOAT_EQ(control.GetOpacity(), 1.0f);
  EXPECT_FALSE(control.HasBinding("dropped"));
}

TEST_F(ControlTreeTest, OpacitySourcesAreClamped) {
  SFContainer control;
  for (float value : {-2.0f, 0.25f, 7.0f, std::numeric_limits<float>::quiet_NaN()}) {
    control.SetOpacitySource([value] { return value; });
    control.ApplyBindings();
    // Both comparisons are false for NaN, so it ends at 0 like the negative value.
    const float expected = value > 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
    EXPECT_FLOAT_EQ(control.GetOpacity(), expected) << value;
  }
}

TEST_F(ControlTreeTest, AStateWithoutARecordUsesTheDefaultStyle) {
  SFContainer control;
  control.SetTextColor(0xFF112233u);
  control.SetBackgroundColor(0x80445566u);
  SFControlStyle hover;
  // Only the text colour is filled in; the background colour of this record stays 0.
  hover.textColor = 0xFFAABBCCu;
  control.SetStateStyle(kStateHover, hover);
  // No record was stored for this state, so the colours below come from the default style.
  control.SetState(kStatePressed);
  EXPECT_FALSE(control.HasStateStyle(kStatePressed));
  EXPECT_EQ(control.GetTextColor(), 0xFF112233u);
  EXPECT_EQ(control.GetBackgroundColor(), 0x80445566u);
  EXPECT_TRUE(control.Style().showBackground);
  // A stored record answers every colour from itself, has-flags or not.
  control.SetState(kStateHover);
  EXPECT_EQ(control.GetTextColor(), 0xFFAABBCCu);
  // The default background 0x80445566 does not show through the hover record.
  EXPECT_EQ(control.GetBackgroundColor(), 0u);
  control.SetSliceInsets(-3.0f, 2.0f, 0.0f, 4.5f);
  EXPECT_TRUE(control.Style().hasSlice);
  // A negative inset is held at zero, while 4.5 passes unchanged.
  EXPECT_FLOAT_EQ(control.Style().slice[0], 0.0f);
  EXPECT_FLOAT_EQ(control.Style().slice[3], 4.5f);
}

}  // namespace
}  // namespace qx::framework::test
