// Check boxes, their groups and the toggle button as tables over the
// scripted mouse and the recording layers: callback order, the locked
// state, a set toggle button of a group that cannot be cleared, the group
// helpers, bound values, the hit area and destruction of a member.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "framework/CheckBox.h"
#include "framework/FrameworkPictures.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

class CheckBoxTest : public FrameworkFixture {
 protected:
  // A box at (10, 10 + 20 i) that logs "<name>=<value>" on every change.
  template <typename Box>
  std::unique_ptr<Box> Member(const std::string& name, int i) {
    auto box = std::make_unique<Box>();
    box->Setup(10, 10 + 20 * i, name, false, nullptr);
    box->onChanged = [this, name](bool value) { log.push_back(name + (value ? "=1" : "=0")); };
    return box;
  }
  // A left press and release at the point, each frame offered to the box.
  bool ClickOn(SFCheckBox& box, int x, int y) {
    Mouse({x, y, true});
    box.Update();
    Mouse({x, y});
    return box.Update();
  }
  std::vector<std::string> log;
};

TEST_F(CheckBoxTest, GroupSettersClearTheOthersFirstInMemberOrder) {
  SFCheckGroup group;
  auto a = Member<SFCheckBox>("a", 0);
  auto b = Member<SFCheckBox>("b", 1);
  auto c = Member<SFCheckBox>("c", 2);
  for (auto* box : {a.get(), b.get(), c.get()}) box->JoinGroup(&group);
  struct Case {
    const char* name;
    int index;
    bool value;
    std::vector<std::string> log;
    int selected;
  };
  const Case cases[] = {
      {"SetOnEmptyGroupFiresOnlyTheSetter", 1, true, {"b=1"}, 1},
      {"SetAnotherClearsTheSetMemberBeforeTheSetterFires", 0, true, {"b=0", "a=1"}, 0},
      {"SettingTheSetMemberAgainFiresNothing", 0, true, {}, 0},
      {"ClearingLeavesTheGroupEmpty", 0, false, {"a=0"}, -1},
      {"AnIndexOutsideTheGroupDoesNothing", 3, true, {}, -1},
      {"ANegativeIndexDoesNothing", -1, true, {}, -1},
      {"TheLastMember", 2, true, {"c=1"}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    log.clear();
    SFCheckGroupSetChecked(&group, test.index, test.value);
    EXPECT_EQ(log, test.log);
    EXPECT_EQ(SFCheckGroupSelectedIndex(&group), test.selected);
  }
  EXPECT_EQ(SFCheckGroupSelectedIndex(nullptr), -1);
}

TEST_F(CheckBoxTest, ClicksOnBoxesAndToggleButtonsInAndOutOfGroups) {
  struct Case {
    const char* name;
    bool toggleButton;
    bool grouped;
    bool locked;
    bool enabled;
    bool startSet;
    bool afterClick;
  };
  const Case cases[] = {
      {"BoxTogglesOn", false, false, false, true, false, true},
      {"BoxTogglesOff", false, false, false, true, true, false},
      {"SetBoxOfAGroupCanBeCleared", false, true, false, true, true, false},
      {"SetToggleButtonOfAGroupIgnoresTheClick", true, true, false, true, true, true},
      {"ClearToggleButtonOfAGroupSets", true, true, false, true, false, true},
      {"SetToggleButtonAloneCanBeCleared", true, false, false, true, true, false},
      {"LockedBoxKeepsItsValue", false, false, true, true, false, false},
      {"LockedToggleButtonKeepsItsValue", true, false, true, true, true, true},
      {"DisabledBoxKeepsItsValue", false, false, false, false, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFCheckGroup group;
    std::unique_ptr<SFCheckBox> box = test.toggleButton ? std::unique_ptr<SFCheckBox>(Member<SFButtonCheck>("x", 0))
                                                        : Member<SFCheckBox>("x", 0);
    box->SetSize(40, 12);
    if (test.grouped) box->JoinGroup(&group);
    box->SetChecked(test.startSet);
    box->SetLocked(test.locked);
    box->SetEnabled(test.enabled);
    log.clear();
    // The cursor is over the box: it answers true whether it toggled or not.
    EXPECT_TRUE(ClickOn(*box, 15, 15));
    EXPECT_EQ(box->IsChecked(), test.afterClick);
    EXPECT_EQ(log.size(), test.afterClick != test.startSet ? 1u : 0u);
  }
}

TEST_F(CheckBoxTest, OnlyTheReleaseOverTheBoxCounts) {
  auto box = Member<SFCheckBox>("x", 0);
  Mouse({100, 100, true});
  box->Update();
  Mouse({15, 15});
  EXPECT_TRUE(box->Update());
  EXPECT_TRUE(box->IsChecked());
}

TEST_F(CheckBoxTest, ABoundBoxShowsAndTogglesTheExternalBool) {
  bool stored = true;
  SFCheckBox box;
  std::vector<bool> changes;
  box.onChanged = [&changes](bool value) { changes.push_back(value); };
  // The storage wins over the value, which has already fired.
  box.Setup(10, 10, "x", false, &stored);
  EXPECT_TRUE(box.IsChecked());
  EXPECT_TRUE(changes.empty());
  box.Setup(10, 10, "x", true, &stored);
  ClickOn(box, 12, 12);
  EXPECT_FALSE(stored);
  EXPECT_EQ(changes, std::vector<bool>{false});
  // Changed from outside: drawn at the next frame, no callback.
  stored = true;
  box.Render();
  ASSERT_EQ(draw.Quads().size(), 1u);
  EXPECT_EQ(draw.Quads()[0].texture, kCheckBoxSpriteTexture);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(CheckBoxTest, SetupFiresForItsValueBeforeTheStorageTakesOver) {
  bool stored = false;
  SFCheckBox box;
  std::vector<bool> changes;
  box.onChanged = [&changes](bool value) { changes.push_back(value); };
  box.Setup(0, 0, "x", true, &stored);
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_FALSE(box.IsChecked());
}

TEST_F(CheckBoxTest, HitAreaTable) {
  struct Case {
    const char* name;
    int boxW, boxH, width, height;
    std::string caption;
    int px, py;
    bool hit;
  };
  const Case cases[] = {
      {"InsideTheBox", 12, 12, 12, 12, "", 21, 21, true},
      {"RightEdgeExclusive", 12, 12, 12, 12, "", 22, 15, false},
      {"LabelEstimateCountsSevenPerByteAndTheGap", 12, 12, 12, 12, "abc", 10 + 12 + 21 + 4 - 1, 15, true},
      {"PastTheLabelEstimate", 12, 12, 12, 12, "abc", 10 + 12 + 21 + 4, 15, false},
      {"AWideControlGetsNoEstimate", 12, 12, 40, 12, "abc", 55, 15, false},
      {"BoxOfZeroIsASquareOfTheHeight", 0, 0, 5, 20, "", 29, 29, true},
      {"BoxOfZeroWithNoHeightIs12", 0, 0, 0, 0, "", 21, 21, true},
      {"TallerBoxWins", 12, 30, 12, 12, "", 15, 39, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFCheckBox box;
    box.SetPosition(10, 10);
    box.SetSize(test.width, test.height);
    box.SetLabel(test.caption);
    if (test.boxW > 0) {
      box.SetBoxSize(test.boxW, test.boxH);
      EXPECT_EQ(box.HitTest(test.px, test.py), test.hit);
    } else {
      // The setter never stores 0: a derived box with zero fields stands in.
      struct ZeroBox : SFCheckBox {
        ZeroBox() {
          boxWidth_ = 0;
          boxHeight_ = 0;
        }
      } zero;
      zero.SetPosition(10, 10);
      zero.SetSize(test.width, test.height);
      EXPECT_EQ(zero.HitTest(test.px, test.py), test.hit);
    }
  }
}

TEST_F(CheckBoxTest, BoxSizeAndGapSetters) {
  struct Case {
    int w, h, wantW, wantH;
  };
  for (const Case& test : {Case{0, 0, 12, 12}, Case{-3, 5, 12, 5}, Case{20, 0, 20, 20}, Case{8, 9, 8, 9}}) {
    SFCheckBox box;
    box.SetPosition(0, 0);
    box.SetBoxSize(test.w, test.h);
    box.SetSize(1, 1);
    EXPECT_TRUE(box.HitTest(test.wantW - 1, test.wantH - 1));
    EXPECT_FALSE(box.HitTest(test.wantW, 0));
    EXPECT_FALSE(box.HitTest(0, test.wantH));
  }
}

TEST_F(CheckBoxTest, DrawingOfSetClearAndLockedBoxes) {
  struct Case {
    const char* name;
    bool set;
    bool locked;
    float tint;
    uint32_t labelColor;  // as the renderer takes it
  };
  const Case cases[] = {
      {"ClearIsTheLowerFrameInTheUncheckedColour", false, false, 1.0f, 0xFF777777u},
      {"SetIsTheUpperFrameInTheCheckedColour", true, false, 1.0f, 0xFFFFCC19u},
      {"LockedShowsTheRealValueGreyedWithTheUncheckedColour", true, true, 0.3f, 0xFF777777u},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    draw.calls.clear();
    text.calls.clear();
    SFCheckBox box;
    box.Setup(10, 20, "Som", test.set, nullptr);
    box.SetLocked(test.locked);
    box.Render();
    const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, kCheckBoxSpriteTexture);
    EXPECT_EQ(quads[0].x, 10);
    EXPECT_EQ(quads[0].w, 12);
    // The plain draw for a locked box, the opacity-taking one otherwise.
    EXPECT_EQ(quads[0].alpha, test.locked ? 0.0f : 1.0f);
    const std::vector<ui::kittest::DrawCall> colours = draw.OfKind("setcolor");
    ASSERT_FALSE(colours.empty());
    EXPECT_FLOAT_EQ(colours[0].r, test.tint);
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_EQ(text.calls[0].x, 10 + 12 + 4);
    EXPECT_EQ(text.calls[0].y, 20);
    EXPECT_EQ(text.calls[0].h, 12);
    EXPECT_EQ(text.calls[0].alignment, 1);
    EXPECT_EQ(text.calls[0].textColor, test.labelColor);
  }
}

TEST_F(CheckBoxTest, ToggleButtonDrawsItsBodyOverTheRectangleWithACentredLabel) {
  SFButtonCheck button;
  button.Setup(10, 10, "PvP", true, nullptr);
  button.SetSize(94, 33);
  // Until a window loads the body's picture only the label shows.
  assets::CGlobalBitmap::GetInstance().UnloadImage(kToggleButtonTexture, true);
  button.Render();
  EXPECT_TRUE(draw.Quads().empty());
  ASSERT_EQ(text.calls.size(), 1u);
  text.calls.clear();
  ASSERT_TRUE(ui::kittest::LoadTestTexture(kToggleButtonTexture, 188, 132));
  button.Render();
  assets::CGlobalBitmap::GetInstance().UnloadImage(kToggleButtonTexture, true);
  const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, kToggleButtonTexture);
  EXPECT_EQ(quads[0].w, 94);
  EXPECT_EQ(quads[0].h, 33);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].x, 10 + 47);
  EXPECT_EQ(text.calls[0].h, 33);
  EXPECT_EQ(text.calls[0].alignment, 8);
}

TEST_F(CheckBoxTest, ADestroyedMemberLeavesItsGroup) {
  SFCheckGroup group;
  auto a = Member<SFCheckBox>("a", 0);
  auto b = Member<SFCheckBox>("b", 1);
  a->JoinGroup(&group);
  b->JoinGroup(&group);
  b->SetChecked(true);
  b.reset();
  ASSERT_EQ(group.Size(), 1);
  EXPECT_EQ(SFCheckGroupSelectedIndex(&group), -1);
  log.clear();
  a->SetChecked(true);  // walks the group: no destroyed member in it
  EXPECT_EQ(log, std::vector<std::string>{"a=1"});
}

TEST_F(CheckBoxTest, JoiningAnotherGroupLeavesTheFormerOneAndJoiningTwiceAddsOnce) {
  SFCheckGroup first;
  SFCheckGroup second;
  auto a = Member<SFCheckBox>("a", 0);
  auto b = Member<SFCheckBox>("b", 1);
  a->JoinGroup(&first);
  a->JoinGroup(&first);
  EXPECT_EQ(first.Size(), 1);
  b->JoinGroup(&first);
  b->SetChecked(true);
  a->JoinGroup(&second);
  EXPECT_EQ(first.Size(), 1);
  EXPECT_EQ(second.Size(), 1);
  log.clear();
  a->SetChecked(true);  // no longer clears b
  EXPECT_TRUE(b->IsChecked());
  EXPECT_EQ(log, std::vector<std::string>{"a=1"});
  a->JoinGroup(nullptr);
  EXPECT_EQ(second.Size(), 0);
}

TEST_F(CheckBoxTest, AGroupThatGoesFirstLetsItsMembersGo) {
  auto a = Member<SFCheckBox>("a", 0);
  {
    SFCheckGroup group;
    a->JoinGroup(&group);
  }
  EXPECT_EQ(a->GetGroup(), nullptr);
  a->SetChecked(true);
  a.reset();
}

}  // namespace
}  // namespace qx::framework::test
