// The jewel bank window's requests as the game server reads them: an
// inventory jewel deposited by Ctrl and a right click (bundles only up to
// level 2, an entry above level 15 takes any level), a right click on a row
// depositing one, a click on a row's button withdrawing one, and the 220 ms
// every request waits after the one before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "tests/net/SentRequestCapture.h"
#include "ui/NewUIManager.h"
#include "ui/inventory/NewUIInventoryJewel.h"

namespace qx::game {
namespace jewel_bank_window_requests_test {

using network::testing::Bytes;

// [0x4F, sub-code, jewel index, value, 0, 0, count (4 bytes LE)]
Bytes JewelRequest(uint8_t sub, uint8_t index, uint8_t value, uint32_t count) {
  return {0x4F, sub, index, value, 0, 0, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
          static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)};
}

assets::ITEM Item(int type, int level) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = level << 3;
  return item;
}

class JewelBankWindowRequestsTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ASSERT_TRUE(window_.Create(&manager_, 0, 0));
    // Bless (7181) at any level above 15, Soul (7182) of level 0, Life (7184) empty.
    window_.AddEntry(25, 7181, 16, 40);
    window_.AddEntry(12, 7182, 0, 3);
    window_.AddEntry(3, 7184, -1, 0);
    TakeSentFrames();
  }
  void TearDown() override {
    client::ResetInput();
    SentRequestTest::TearDown();
  }
  std::vector<Bytes> Sent() {
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) bodies.push_back(network::testing::RemoveRequestFilter(frame.body, 3));
    return bodies;
  }
  void Later(double ms) { clock_.nowMs += ms; }

  ui::CNewUIObjManager manager_;
  ui::CNewUIInventoryJewel window_;
};

struct DepositCase {
  const char* name;
  int type, level, slot;
  bool taken;
  uint8_t index;
};

class JewelBankDepositTest : public JewelBankWindowRequestsTest, public ::testing::WithParamInterface<DepositCase> {};

TEST_P(JewelBankDepositTest, AnInventoryJewelGoesToItsKindsRow) {
  const DepositCase& c = GetParam();
  const assets::ITEM item = Item(c.type, c.level);
  EXPECT_EQ(window_.DepositFromInventory(&item, c.slot), c.taken);
  const std::vector<Bytes> sent = Sent();
  if (!c.taken) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], JewelRequest(0x06, c.index, 1, static_cast<uint32_t>(c.slot))) << "mode 1 names the slot";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JewelBankDepositTest,
    ::testing::Values(DepositCase{"ASoulOfLevelZero", 7182, 0, 30, true, 12},
                      DepositCase{"ASoulOfAnotherLevelIsNotKept", 7182, 4, 30, false, 0},
                      DepositCase{"ABlessOfAnyLevelWhenItsRowIsAboveFifteen", 7181, 9, 40, true, 25},
                      DepositCase{"ABlessBundleOfLevelTwo", 6174, 2, 41, true, 25},
                      DepositCase{"ABlessBundleOfLevelThreeStays", 6174, 3, 41, false, 0},
                      DepositCase{"AnEquippedSlotStays", 7182, 0, 21, false, 0},
                      DepositCase{"AKindTheBankDoesNotKeep", 7190, 0, 30, false, 0}),
    [](const ::testing::TestParamInfo<DepositCase>& entry) { return std::string(entry.param.name); });

TEST_F(JewelBankWindowRequestsTest, RequestsWithin220MsOfTheLastSendNothing) {
  const assets::ITEM soul = Item(7182, 0);
  EXPECT_TRUE(window_.DepositFromInventory(&soul, 30));
  Later(219);
  EXPECT_TRUE(window_.DepositFromInventory(&soul, 31)) << "still the bank's kind, so the click is taken";
  EXPECT_EQ(Sent().size(), 1u) << "but nothing goes out";
  Later(1);
  EXPECT_TRUE(window_.DepositFromInventory(&soul, 32));
  EXPECT_EQ(Sent(), std::vector<Bytes>{JewelRequest(0x06, 12, 1, 32)});
}

TEST_F(JewelBankWindowRequestsTest, ARightClickDepositsOneAndAButtonClickWithdrawsOne) {
  window_.Show(true);
  // Row 0 (Bless) spans (19.44, 62.64) 176 x 26; its button is at (199.44, 69.12).
  client::PointerX = 40;
  client::PointerY = 70;
  client::RightButtonPressed = 1;
  EXPECT_FALSE(window_.UpdateMouseEvent()) << "the click is taken";
  EXPECT_EQ(window_.HoveredRow(), 0);
  EXPECT_EQ(client::RightButtonPressed, 0) << "no other window sees it";
  EXPECT_EQ(Sent(), std::vector<Bytes>{JewelRequest(0x06, 25, 6, 1)});

  Later(300);
  client::PointerX = 203;
  client::PointerY = 73;
  client::LeftButtonPressed = 1;
  client::LeftButtonDown = 1;
  window_.UpdateMouseEvent();
  EXPECT_EQ(window_.HoveredButton(), 0);
  client::LeftButtonPressed = 0;
  client::LeftButtonDown = 0;
  client::LeftButtonReleased = 1;
  window_.UpdateMouseEvent();
  EXPECT_EQ(Sent(), std::vector<Bytes>{JewelRequest(0x07, 25, 0, 1)});

  // Life's row is empty: its button sends nothing.
  Later(300);
  client::LeftButtonReleased = 0;
  client::PointerY = 73 + 43 * 0.72f * 2;
  client::LeftButtonPressed = 1;
  window_.UpdateMouseEvent();
  client::LeftButtonPressed = 0;
  client::LeftButtonReleased = 1;
  window_.UpdateMouseEvent();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace jewel_bank_window_requests_test
}  // namespace qx::game
