// The temple's holy-item progress over the window system on a driven clock:
// the full bar talks to the NPC once (the request read back from the game
// link), each disturbance cancels it in the frame it happens, a disturbance
// in the frame the time runs out still gives one outcome only, and a bar
// of no length is full at once.
#include "ui/boxes/HolyItemProgressBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeClockSource.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::ui::kittest {
namespace holy_item_progress_box_test {

constexpr uint8_t kTalkHead = 0x30;
// The two bytes differ (0x12 and 0x34), so the check of the sent data can tell the high byte from
// the low one.
constexpr int kStatueKey = 0x1234;

class HolyItemProgressBoxTest : public ShopWindowFixture {
 protected:
  // The temple window has to be visible before a box is raised, because a closed temple window is
  // one of the disturbances that cancel the bar. The hero likewise starts with action 0 and
  // without buffs.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    text::SetGlobalText(kHolyItemTakeText, "Taking the holy item");
    text::SetGlobalText(kHolyItemSaveText, "Storing the holy item");
    world::GetCursedTemple().Reset();
    world::Hero->Object.CurrentAction = 0;
    world::Hero->Object.Buffs.ClearBuffs();
    System().Show(kTempleSystemWindowId);
    ASSERT_TRUE(System().IsVisible(kTempleSystemWindowId));
    // Reading the requests also takes them out of the link, so this call drops whatever the setup
    // sent and the tests count from zero.
    Sent();
  }
  // The boxes go first, while the windows and the temple state they work with still exist. Buffs
  // and temple state are global and would otherwise leak into the next test.
  void TearDown() override {
    DiscardBoxes();
    world::Hero->Object.Buffs.ClearBuffs();
    world::GetCursedTemple().Reset();
    TearDownShopWindows();
  }
  // The box as the temple's talk raises it: the talk marked pending first.
  CCursedTempleProgressMsgBox* Raise(HolyItemAction action) {
    // The pending mark is what the tests read afterwards: an interruption clears it, while a
    // completed bar leaves it set until the talk is answered or times out.
    world::GetCursedTemple().SetTalkPending(true);
    if (!RaiseHolyItemProgress(action, kStatueKey)) return nullptr;
    return Top<CCursedTempleProgressMsgBox>();
  }
  // Each call returns just the talks sent since the link was last read. That is why both rounds of
  // the full-bar test expect exactly one, and why a second call in a row would find none.
  std::vector<ChatRequest> Talks() {
    std::vector<ChatRequest> talks;
    for (const ChatRequest& r : Sent())
      if (r.head == kTalkHead) talks.push_back(r);
    return talks;
  }

  // Time stands still unless a test advances this clock, so frames alone never fill a bar of some
  // length.
  test::FakeClockSource clock_{50000.0};
};

TEST_F(HolyItemProgressBoxTest, TheFullBarTalksToTheNpcOnce) {
  for (HolyItemAction action : {HolyItemAction::kTake, HolyItemAction::kSave}) {
    CCursedTempleProgressMsgBox* box = Raise(action);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NpcKey(), kStatueKey);
    EXPECT_EQ(box->Width(), 230);
    EXPECT_EQ(box->Height(), 117);
    EXPECT_TRUE(box->IsMousePassThrough());
    ASSERT_EQ(box->Lines().size(), 1u);
    EXPECT_EQ(box->Lines()[0].text, action == HolyItemAction::kTake ? "Taking the holy item" : "Storing the holy item");
    // The bar lasts 10000 ms: at 9999 the box must still be open and silent, and the single
    // millisecond added below completes it.
    clock_.Advance(9999);
    Frame();
    ASSERT_EQ(Top<CCursedTempleProgressMsgBox>(), box) << "still running a millisecond before its end";
    EXPECT_TRUE(Talks().empty());
    sounds.Clear();
    clock_.Advance(1);
    Frame();
    // The second frame would show a talk or a click sent twice.
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> talks = Talks();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].data, (ChatBytes{0x12, 0x34})) << "the NPC's key, high byte first";
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
    EXPECT_LT(world::GetCursedTemple().TalkTimer(), 1000000.0f) << "the talk's time-out runs from now";
  }
}

TEST_F(HolyItemProgressBoxTest, EachDisturbanceCancelsTheBarInThatFrame) {
  struct Case {
    const char* name;
    int buff;
    int action;
    bool closeTempleWindow;
    bool cancels;
  };
  // Buff 0 and action 0 stand for no disturbance. The calm rows sit next to the cancelling ones
  // (14 beside 15, 78 beside 79, 58 beside 57), so a range check that is off by one shows up here.
  const Case cases[] = {
      {"buff 57", 57, 0, false, true},       {"buff 61", 61, 0, false, true},
      {"buff 65", 65, 0, false, true},       {"buff 72", 72, 0, false, true},
      {"another buff", 58, 0, false, false}, {"action 15", 0, 15, false, true},
      {"action 79", 0, 79, false, true},     {"calm action 14", 0, 14, false, false},
      {"calm action 78", 0, 78, false, false}, {"calm action 277", 0, 277, false, false},
      {"temple window closed", 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCursedTempleProgressMsgBox* box = Raise(HolyItemAction::kTake);
    ASSERT_NE(box, nullptr);
    // At 3000 of 10000 ms the bar is far from full, so when the box closes below, the disturbance
    // is the reason and not the time.
    clock_.Advance(3000);
    Frame();
    ASSERT_EQ(Top<CCursedTempleProgressMsgBox>(), box);
    if (c.buff != 0) world::Hero->Object.Buffs.RegisterBuff(c.buff);
    world::Hero->Object.CurrentAction = static_cast<uint16_t>(c.action);
    if (c.closeTempleWindow) System().Hide(kTempleSystemWindowId);
    // Cleared just before the disturbed frame, so the one expected click belongs to the
    // cancellation and not to raising the box.
    sounds.Clear();
    Frame();
    Frame();
    EXPECT_EQ(OpenBoxCount(), c.cancels ? 0u : 1u);
    EXPECT_TRUE(Talks().empty()) << "a cancelled take talks to nobody";
    if (c.cancels) {
      EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
      EXPECT_FALSE(world::GetCursedTemple().IsTalkPending());
    }
    // The calm cases leave their box open, and the buff, action and hidden window of a case would
    // cancel the bar of the next one. All of it is put back here.
    DiscardBoxes();
    world::Hero->Object.Buffs.ClearBuffs();
    world::Hero->Object.CurrentAction = 0;
    System().Show(kTempleSystemWindowId);
  }
}

TEST_F(HolyItemProgressBoxTest, TimeRunningOutInTheFrameOfADisturbanceGivesOneOutcome) {
  CCursedTempleProgressMsgBox* box = Raise(HolyItemAction::kSave);
  ASSERT_NE(box, nullptr);
  // The full 10000 ms pass and buff 57 arrives before any frame runs, so one frame sees both the
  // end and the disturbance.
  clock_.Advance(10000);
  world::Hero->Object.Buffs.RegisterBuff(57);
  sounds.Clear();
  // Three frames leave room for a late second outcome, which would add a talk or a click or clear
  // the pending mark.
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Talks().size(), 1u) << "the full bar wins, once";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << "one outcome, one click";
  EXPECT_TRUE(world::GetCursedTemple().IsTalkPending()) << "the interruption did not run after the completion";

  // A box told both outcomes runs the first only.
  box = Raise(HolyItemAction::kTake);
  ASSERT_NE(box, nullptr);
  CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
  // Both events are queued before the update, with the interruption first. If the second were
  // still delivered, its talk would appear in the link.
  boxes.PostMsg(box, kMsgBoxEventProgressEnd);
  boxes.PostMsg(box, kMsgBoxEventHolyItemDone);
  boxes.Update();
  boxes.Update();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Talks().empty()) << "the completion after the interruption is dropped";
}

TEST_F(HolyItemProgressBoxTest, ABarOfNoLengthIsFullAtOnceAndItsFractionStaysWithinOne) {
  CCursedTempleProgressMsgBox* box = Raise(HolyItemAction::kTake);
  ASSERT_NE(box, nullptr);
  const uint32_t now = client::GetClientTickCount();
  // A length of zero must not lead to a division by it; the fraction is simply 1.
  box->SetTimes(now, 0);
  EXPECT_EQ(box->Progress(now), 1.0f);
  box->SetTimes(now, 10000);
  // The elapsed time is unsigned: 5 ms before the start reads as 4294967291 ms, well past 10000,
  // so the fraction is capped at 1 and does not go negative.
  EXPECT_EQ(box->Progress(now - 5), 1.0f) << "a clock behind the start reads as wrapped far past the end";
  EXPECT_EQ(box->Progress(now + 20000), 1.0f);
  EXPECT_FLOAT_EQ(box->Progress(now + 2500), 0.25f);
  // The length goes back to zero so that the box completes in the next frames although the clock
  // has not moved.
  box->SetTimes(now, 0);
  Frame();
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Talks().size(), 1u);
}

}  // namespace holy_item_progress_box_test
}  // namespace qx::ui::kittest
