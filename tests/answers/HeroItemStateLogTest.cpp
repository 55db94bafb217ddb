// The client's item state line: after each answer that moves the hero's
// money or bag, and only with [Debug] ItemStateLog=1, the log holds the money
// and the bag's items in the form the demo server logs its own state in,
// after the money line the chat shows.
#include "answers/HeroItemStateLog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroInventoryStore.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"

namespace qx::network {
namespace hero_item_state_log_test {

using test::Bytes;

int Dispatch(const Bytes& frame) {
  return DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()), false);
}

class HeroItemStateLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    clientconfig::ClearConfigIntCache();
    SetGamePacketHandler(nullptr);
    hero_.Init();
    hero_.SetGold(125000);
    // A hero some blows have worn down: the line gives the life the HUD shows.
    hero_.life = 46;
    hero_.life_max = 110;
    assets::CharacterAttr = &hero_;
    store_.ClearInventoryGrids();
    SetInventoryWindows(&store_);
    g_iBuyWait = 0;
  }
  void TearDown() override {
    ClientLogClose();
    SetInventoryWindows(nullptr);
    store_.ClearInventoryGrids();
    assets::CharacterAttr = nullptr;
    clientconfig::ClearConfigIntCache();
  }
  size_t Lines(const std::string& text) const {
    const std::string log = folder_.ReadText("QxError.log");
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  test::TempGameFolder folder_;
  assets::CharacterAttribute hero_;
  HeroInventoryStore& store_ = GetHeroInventoryStore();
};

TEST_F(HeroItemStateLogTest, EachAnswerThatMovesMoneyOrItemsLeavesTheStateLineWhenAskedFor) {
  const test::ItemBytes12 potions = test::MakeItemBytes(14 * 512 + 0, 0, 12);
  const test::ItemBytes12 shield = test::MakeItemBytes(6 * 512 + 4, 1 << 3, 50);
  store_.InsertItem(0, potions.data());
  Dispatch(test::MakeMoneyPickUpAnswer(125500));
  EXPECT_EQ(Lines("[ITEMS]"), 0u) << "the switch is off";

  clientconfig::GetConfigIntCache()["Debug|ItemStateLog"] = 1;
  Dispatch(test::MakeBuyAnswer(30, shield));
  EXPECT_EQ(Lines("[ITEMS] zen 125500; life 46/110; bag 22:7168+0/12 30:3076+1/50\r\n"), 1u) << folder_.ReadText("QxError.log");
  Dispatch(test::MakeMoneyPickUpAnswer(125120));
  EXPECT_EQ(Lines("[ITEMS] chat: -380 Zen gasto\r\n[ITEMS] zen 125120; life 46/110; bag 22:7168+0/12 30:3076+1/50\r\n"), 1u)
      << "the chat's money line, then the state\n" << folder_.ReadText("QxError.log");
  // An answer that moves neither leaves no line.
  Dispatch(test::MakeTalkNpcAnswer(0));
  EXPECT_EQ(Lines("[ITEMS] zen "), 2u);
}

}  // namespace hero_item_state_log_test
}  // namespace qx::network
