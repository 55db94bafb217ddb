// The siege catapult's window (26) in the window system: the targets of each
// catapult type, the grey lock that follows the chosen target and opens the
// fire button, the fire request and the close request, and the focus point a
// flying stone reports.
#include "ui/siege/CatapultWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/effects/EffectUpdate.h"

namespace qx::ui::kittest {
namespace catapult_window_test {

using Bytes = std::vector<uint8_t>;

// Opens the catapult window in the real window system, picks a target, fires and compares the
// requests as byte lists. The catapult's type decides which target buttons exist. The chosen
// target is the one that is locked, and choosing one is also what unlocks the fire button. Firing
// sends its request and then closes the window, which sends another. Reading the sent requests
// empties the record, so a test discards earlier ones before the step it measures.
class CatapultWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // The maker is registered before the system is set up, and both ways of reaching the window
    // must then give the same object.
    RegisterCatapultWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    window_ = GetCatapultWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_EQ(window_, System().GetWindow(kCatapultWindowId));
    Sent();
  }
  void TearDown() override {
    SetWindowMaker(kCatapultWindowId, {});
    TearDownShopWindows();
  }
  // The window is shown first and then told its catapult. The key comes back in the fire request,
  // and the type builds the target list.
  void Open(int key, int type) {
    System().Show(kCatapultWindowId);
    window_->SetCatapult(key, type);
    ASSERT_TRUE(window_->IsVisible());
  }
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> bodies;
    for (const ChatRequest& r : Sent()) {
      Bytes body{r.head};
      body.insert(body.end(), r.data.begin(), r.data.end());
      bodies.push_back(body);
    }
    return bodies;
  }
  // One entry per target, in order, true where the button is locked. With a valid choice exactly
  // one is true.
  std::vector<bool> Locks() {
    std::vector<bool> locks;
    for (int i = 0; i < window_->Targets().Count(); ++i) locks.push_back(window_->Targets().Button(i).IsLocked());
    return locks;
  }

  CNewUICatapultWindow* window_ = nullptr;
};

TEST_F(CatapultWindowTest, EachCatapultTypeBuildsItsTargetsAndAnotherBuildsNone) {
  struct Case {
    int type;
    int targets;
  };
  // Type 3 stands for a type the window does not know. It must build an empty list and leave fire
  // locked, as the other types do before a choice.
  for (const Case& c : {Case{1, 4}, Case{2, 3}, Case{3, 0}}) {
    SCOPED_TRACE(c.type);
    ASSERT_NO_FATAL_FAILURE(Open(0x0102, c.type));
    EXPECT_EQ(window_->Targets().Count(), c.targets);
    EXPECT_TRUE(window_->FireButton().IsLocked()) << "nothing to fire at yet";
    EXPECT_FALSE(window_->Fire());
    // Hidden after each row, so the next type starts from a fresh opening.
    System().Hide(kCatapultWindowId);
  }
}

TEST_F(CatapultWindowTest, AClickedTargetTurnsGreyOpensFireAndFireSendsTheKeyHighByteFirst) {
  ASSERT_NO_FATAL_FAILURE(Open(0x1234, 1));
  const CNewUIButton& second = window_->Targets().Button(1);
  // A click in the middle of the button goes through the real mouse path, while the later choice
  // calls the window directly.
  ClickAt(second.GetX() + second.GetWidth() / 2, second.GetY() + second.GetHeight() / 2);
  EXPECT_EQ(window_->Targets().Selected(), 1);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, false, false}));
  EXPECT_FALSE(window_->FireButton().IsLocked());
  // A second target moves the lock and keeps fire open.
  window_->ChooseTarget(3);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(window_->FireButton().IsLocked());
  Sent();
  const CNewUIButton& fire = window_->FireButton();
  ClickAt(fire.GetX() + fire.GetWidth() / 2, fire.GetY() + fire.GetHeight() / 2);
  EXPECT_FALSE(window_->IsVisible()) << "firing closes the window";
  // The key 0x1234 goes out as 0x12, 0x34. The target is counted from 1 in the request, so the
  // button at index 3 is sent as 4. The 0x31 that follows belongs to the closing.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB7, 0x02, 0x12, 0x34, 4}, {0x31}}));
}

TEST_F(CatapultWindowTest, AFlyingStoneHoldsTheFocusUntilTheFrameClearsIt) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 2));
  world::Hero->Object.Position[0] = 1200.0f;
  world::Hero->Object.Position[1] = 3400.0f;
  float focus[3] = {};
  // The point is filled in even when there is no focus, here with the hero's position. A caller
  // that needs to tell the two apart must ask HasFocusPoint.
  window_->GetFocusPoint(focus);
  EXPECT_FALSE(window_->HasFocusPoint());
  EXPECT_EQ(focus[0], 1200.0f) << "with no stone in flight the hero is the focus";
  const float stone[3] = {9000.0f, 15000.0f, 600.0f};
  // The stone's position arrives through the effects code and not through the window, so this also
  // checks that the two are connected.
  world::effects::TellCatapultStonePosition(stone);
  ASSERT_TRUE(window_->HasFocusPoint());
  window_->GetFocusPoint(focus);
  EXPECT_EQ(focus[0], 9000.0f);
  EXPECT_EQ(focus[1], 15000.0f);
  // Each opening starts without a focus.
  System().Hide(kCatapultWindowId);
  ASSERT_NO_FATAL_FAILURE(Open(1, 2));
  EXPECT_FALSE(window_->HasFocusPoint());
}

TEST_F(CatapultWindowTest, ARescaleKeepsTheGapToTheRightEdgeAndTheTargetsFollow) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 2));
  window_->ChooseTarget(2);
  const int gap = static_cast<int>(client::GetScreenWidth()) - window_->X();
  const float targetGap = window_->Targets().Button(0).GetX() - static_cast<float>(window_->X());
  // The arguments are the old size of the screen. With an old width 200 greater than the present
  // one, the right edge has moved 200 to the left and the window must move with it. Measured
  // against the present width, the gap therefore grows by 200.
  window_->Rescale(static_cast<double>(client::GetScreenWidth()) + 200.0, 0.0);
  EXPECT_EQ(static_cast<int>(client::GetScreenWidth()) - window_->X(), gap + 200);
  // The buttons keep their distance from the window's left side, so they have moved by the same
  // amount, and the choice is not lost.
  EXPECT_EQ(window_->Targets().Button(0).GetX() - static_cast<float>(window_->X()), targetGap);
  EXPECT_EQ(window_->Targets().Selected(), 2);
  EXPECT_EQ(window_->FireButton().GetX(), static_cast<float>(window_->X() + 41));
}

}  // namespace catapult_window_test
}  // namespace qx::ui::kittest
