// Entering the siege world on a live game link: the load sends the one
// 4-byte world entry request of head 0xB9 and stands the five castle gates;
// other worlds send nothing.
#include <gtest/gtest.h>

#include "net/requests/RequestSubCodes.h"
#include "scenes/ClientWorldChangeServices.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/QuietMonsterModels.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::scenes {
namespace {

// The siege state and the object blocks are global, so they are cleared both before and after each
// test; a gate left standing would otherwise add to the next count.
class SiegeWorldEntryTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    world::ResetSiegeState();
    world::ClearObjectBlocks();
  }
  void TearDown() override {
    world::ClearObjectBlocks();
    world::ResetSiegeState();
    world::GetMapManager().WorldActive = -1;
    SentRequestTest::TearDown();
  }
  static int Gates() {
    int n = 0;
    // Walks the linked list of every block and counts the objects of type 854, the gates.
    for (const world::ObjectBlock& block : world::ObjectBlocks)
      for (const world::OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) n += o->Type == 854 ? 1 : 0;
    return n;
  }
  test::QuietMonsterModels models_;
};

TEST_F(SiegeWorldEntryTest, TheSiegeWorldLoadSendsOneEntryRequestAndStandsTheGates) {
  // World 31 goes first as the counter-check: the same call must send nothing and stand nothing
  // there, so the later results come from world 30 alone.
  world::GetMapManager().WorldActive = 31;
  GetClientWorldChangeServices().SetupSiegeWorldObjects();
  EXPECT_TRUE(TakeSentFrames().empty());
  EXPECT_EQ(Gates(), 0);

  world::GetMapManager().WorldActive = 30;
  GetClientWorldChangeServices().SetupSiegeWorldObjects();
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire.size(), 4u);
  // With the request filter removed, two bytes are left of the four on the wire: the head and the
  // sub code.
  const network::testing::Bytes body = network::testing::RemoveRequestFilter(frames[0].body, 3);
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0], 0xB9);
  EXPECT_EQ(body[1], network::kSubSiegeWorldEntry);
  EXPECT_EQ(Gates(), 5);
}

}  // namespace
}  // namespace qx::scenes
