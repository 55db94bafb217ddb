// The server's "ITEM_MOVE" entries through the JSON message handler as the
// item rules see them: an entry allows or refuses a drop, a sale, a trade
// and a deposit, and never lets through what the rules refuse first.
#include <gtest/gtest.h>

#include <string>

#include "answers/GamePacketDispatcher.h"
#include "answers/JsonMessages.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/ItemFixtures.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "world/items/ItemHandlingRules.h"

namespace qx::network {
namespace item_move_permission_rules_test {

// Sends ITEM_MOVE messages through the dispatcher, then asks the world's ban rules about single
// item records. Send wraps the JSON text in a frame and finds the head behind the size field: at
// byte 3 after the two size bytes of a C2 frame, otherwise at byte 2. An entry goes on deciding
// after its message, so the tests use different type numbers.
class ItemMovePermissionRules : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
  }
  static void Send(const std::string& json) {
    const test::Bytes frame = test::MakeJsonMessageFrame(json);
    const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
    DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
};

TEST_F(ItemMovePermissionRules, EntriesDecideEachActionOfTheirType) {
  const assets::ITEM listed = test::MakeItem(7191);
  const assets::ITEM plain = test::MakeItem(7200);
  // Fixes the answers without any entry; without these checks a later ban could have been there
  // from the start.
  ASSERT_TRUE(world::IsDropBan(&listed)) << "7191 is on the drop ban list";
  ASSERT_FALSE(world::IsTradeBan(&plain));
  ASSERT_FALSE(world::IsStoreBan(&plain));
  ASSERT_FALSE(world::IsSellingBan(&plain));

  Send(R"({"cmd":"ITEM_MOVE","data":[{"Index":7191,"AllowDrop":true},)"
       R"({"Index":7200,"AllowDrop":false,"AllowSell":false,"AllowTrade":false,"AllowVault":false}]})");
  EXPECT_FALSE(world::IsDropBan(&listed)) << "an allowing entry lets the listed type drop";
  EXPECT_TRUE(world::IsDropBan(&plain));
  EXPECT_TRUE(world::IsSellingBan(&plain));
  EXPECT_TRUE(world::IsTradeBan(&plain)) << "AllowTrade 0 stops a trade as AllowDrop stops a drop";
  EXPECT_TRUE(world::IsStoreBan(&plain)) << "AllowVault 0 stops a deposit";

  // The entry leaves out AllowDrop and AllowSell, which then count as false. It replaces the whole
  // old entry rather than merging with it, so the drop stays banned.
  Send(R"({"cmd":"ITEM_MOVE","data":[{"Index":7200,"AllowTrade":true,"AllowVault":true}]})");
  EXPECT_FALSE(world::IsTradeBan(&plain)) << "a new entry replaces the old one";
  EXPECT_FALSE(world::IsStoreBan(&plain));
  EXPECT_TRUE(world::IsDropBan(&plain));
}

TEST_F(ItemMovePermissionRules, RulesThatRefuseFirstAreNotOverruled) {
  // The entries allow every action checked below, so a ban that remains can only come from the
  // rules that run first.
  Send(R"({"cmd":"ITEM_MOVE","data":[{"Index":6786,"AllowDrop":true},{"Index":6792,"AllowDrop":true},)"
       R"({"Index":7201,"AllowDrop":true,"AllowTrade":true,"AllowVault":true}]})");
  const assets::ITEM special = test::MakeItem(6786);
  const assets::ITEM restricted = test::MakeItem(6792);
  // The closing true makes the item time-limited; its entry for 7201 allows drop, trade and
  // deposit, yet all three stay refused.
  const assets::ITEM limited = test::MakeItem({7201, 0, 0, 0, 0, true});
  EXPECT_TRUE(world::IsDropBan(&special)) << "an inventory special type";
  EXPECT_TRUE(world::IsDropBan(&restricted)) << "a restricted-action type";
  EXPECT_TRUE(world::IsDropBan(&limited)) << "a time-limited item";
  EXPECT_TRUE(world::IsTradeBan(&limited));
  EXPECT_TRUE(world::IsStoreBan(&limited));
}

}  // namespace item_move_permission_rules_test
}  // namespace qx::network
