// The gate keeper's window (24) and record: the fee arrows within 0 and the
// maximum, the main button of each state (the entry, the money box when the
// hero's zen is short, nothing while the hunting ground is closed), the
// owner's settings, and the bytes each request carries.
#include "ui/siege/GatemanWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/CastleRecords.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/CommonMessageBox.h"
#include "ui/NewUISystem.h"
#include "ui/siege/UIGateKeeper.h"

namespace qx::ui::kittest {
namespace gateman_window_test {

using Bytes = std::vector<uint8_t>;

// Tests the gate keeper's record and its window, with the global castle state filled in as the
// server's answer would fill it. The record limits the edited fee. The window reads the state
// number, the public flag, the fee and the hero's zen to decide what its main button does. State 3
// shows the owner's settings instead of the plain entry. A test sets the answer before it opens
// the window, and lets the window update before it reads the button's lock.
class GatemanWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    network::GetCastleState() = network::CastleState{};
    RegisterGatemanWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    window_ = dynamic_cast<CNewUIGatemanWindow*>(System().GetWindow(kGatemanWindowId));
    ASSERT_NE(window_, nullptr);
    // The hero's 10000 zen lies between the fees of 5000 and 20000 used below, so one can be paid
    // and the other cannot.
    assets::CharacterAttr->gold = 10000;
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    SetWindowMaker(kGatemanWindowId, {});
    TearDownShopWindows();
    network::GetCastleState() = network::CastleState{};
  }
  // The gate keeper's answer: state, public flag, fee, maximum and step.
  void Keeper(int state, bool isPublic, int fee, int maxFee, int step) {
    network::CastleState& castle = network::GetCastleState();
    castle.gateKeeperAnswer = static_cast<uint8_t>(state);
    castle.huntZonePublic = isPublic ? 1 : 0;
    // The edited fee starts equal to the one in force. The arrows then move only the edited one.
    castle.entryFee = castle.entryFeeEdited = fee;
    castle.entryFeeMax = maxFee;
    castle.entryFeeStep = step;
  }
  void Open() {
    System().Show(kGatemanWindowId);
    ASSERT_TRUE(window_->IsVisible());
    // Discards the requests of the opening, so a test sees only what its clicks send.
    Sent();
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

  CNewUIGatemanWindow* window_ = nullptr;
};

TEST_F(GatemanWindowTest, TheFeeArrowsStayWithinZeroAndTheMaximum) {
  Keeper(3, true, 5000, 12000, 10000);
  CUIGateKeeper& keeper = GetUIGateKeeper();
  keeper.DecreaseFee();
  EXPECT_EQ(keeper.EditedFee(), 0) << "5 000 less a 10 000 step stops at 0";
  // From 0 the steps give 10000, then 12000 instead of 20000, then 12000 again.
  for (int i = 0; i < 3; ++i) keeper.IncreaseFee();
  EXPECT_EQ(keeper.EditedFee(), 12000) << "the maximum holds however often it is raised";
  // A step the server sent near the int range does not wrap.
  Keeper(3, true, 2000000000, 2100000000, 2000000000);
  keeper.IncreaseFee();
  EXPECT_EQ(keeper.EditedFee(), 2100000000);
  // The first step down leaves 100000000 and the second stops at 0.
  keeper.DecreaseFee();
  keeper.DecreaseFee();
  EXPECT_EQ(keeper.EditedFee(), 0);
}

TEST_F(GatemanWindowTest, TheMainButtonOfEachStatePaysEntersOrAsksForMoney) {
  struct Case {
    const char* why;
    int state;
    bool isPublic;
    int fee;
    bool acted;
    std::vector<Bytes> sent;
    bool moneyBox;
  };
  const std::vector<Case> cases = {
      {"a public ground the hero can pay sends the fee low byte first and closes", 1, true, 5000, true,
       {{0xB9, 0x05, 0x88, 0x13, 0, 0}, {0x31}}, false},
      {"too little zen raises the money box and sends nothing", 1, true, 20000, true, {}, true},
      {"a closed ground keeps the button locked", 1, false, 5000, false, {}, false},
      {"a free entry enters at once", 2, false, 0, true, {{0xB9, 0x05, 0, 0, 0, 0}, {0x31}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The maximum and the step do not matter for entering, so they stay the same in each row.
    Keeper(c.state, c.isPublic, c.fee, 100000, 1000);
    ASSERT_NO_FATAL_FAILURE(Open());
    window_->Update();
    // The button is unlocked in the row with too little zen as well, because pressing it is what
    // raises the money box.
    EXPECT_EQ(window_->MainButton().IsLocked(), !c.acted);
    const CNewUIButton& main = window_->MainButton();
    ClickAt(main.GetX() + main.GetWidth() / 2, main.GetY() + main.GetHeight() / 2);
    // The fee of 5000 is 0x1388 and goes out as 0x88, 0x13. The 0x31 after it comes from the
    // window closing.
    EXPECT_EQ(SentBodies(), c.sent);
    EXPECT_EQ(OpenBoxCount(), c.moneyBox ? 1u : 0u);
    DiscardBoxes();
    // A successful entry has already closed the window. In the other rows it is still open and has
    // to be hidden before the next answer is set.
    if (window_->IsVisible()) System().Hide(kGatemanWindowId);
    Sent();
  }
}

TEST_F(GatemanWindowTest, TheOwnersSettingsSendTheFeeHighByteFirstAndTheOtherPublicFlag) {
  Keeper(3, true, 5000, 100000, 1000);
  ASSERT_NO_FATAL_FAILURE(Open());
  window_->Update();
  EXPECT_EQ(window_->MainButton().GetY(), static_cast<float>(window_->Y() + 320)) << "the settings view's place";
  const CNewUIButton& up = window_->FeeUpButton();
  ClickAt(up.GetX() + 7, up.GetY() + 6);
  ClickAt(up.GetX() + 7, up.GetY() + 6);
  // Two clicks of 1000 each take the edited fee from 5000 to 7000.
  EXPECT_EQ(GetUIGateKeeper().EditedFee(), 7000);
  const CNewUIButton& apply = window_->ApplyButton();
  ClickAt(apply.GetX() + 20, apply.GetY() + 10);
  // The public switch's box.
  ClickAt(static_cast<float>(window_->X() + 40), static_cast<float>(window_->Y() + 115));
  // 7000 is 0x1B58, sent here with the high byte first, unlike the entry request. The ground was
  // public, so the switch sends 0, the flag it changes to and not the present one.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x09, 3, 0, 0, 0x1B, 0x58}, {0xB2, 0x1F, 0}}));
  window_->Render();
}

}  // namespace gateman_window_test
}  // namespace qx::ui::kittest
