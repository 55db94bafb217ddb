// The kill log's and the character overview's look-ups as the game server
// reads them, and their answers routed to the client's panels.
#include "net/requests/PvpRecordRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "html/CharacterOverviewPanel.h"
#include "html/PvpRecordPanels.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/PvpRecordFrameWriter.h"

namespace qx::network {
namespace pvp_record_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

class PvpRecordRequestsTest : public testing::SentRequestTest {
 protected:
  std::vector<Bytes> Taken() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_FALSE(frame.enciphered);
      out.push_back(RemoveRequestFilter(frame.body, 3));
    }
    return out;
  }
};

TEST_F(PvpRecordRequestsTest, LookUpsAreFilteredC1Frames) {
  SendRequestKillLog();
  EXPECT_EQ(Taken(), (std::vector<Bytes>{{0xF3, kSubKillLog, 0}}));
  SendRequestCharacterOverview("Brisa");
  EXPECT_EQ(Taken(), (std::vector<Bytes>{{0xF3, kSubCharacterOverview, 'B', 'r', 'i', 's', 'a', 0, 0, 0, 0, 0}}));
  // Ten bytes at most, no terminator.
  SendRequestCharacterOverview("Abcdefghijkl");
  EXPECT_EQ(Taken(),
            (std::vector<Bytes>{{0xF3, kSubCharacterOverview, 'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}}));
}

TEST_F(PvpRecordRequestsTest, TheOverviewAnswerReachesTheClientPanel) {
  qxrml::OpenCharacterOverview("Corvo");
  ASSERT_EQ(Taken().size(), 1u);
  // The game's own routes, not the fixture's recorder.
  SetGamePacketHandler(nullptr);
  const std::vector<uint8_t> frame = test::MakeCharacterOverviewFrame(1, "CORVO", 0x10, 50, 0, 1, 0, "Lobos", {});
  EXPECT_EQ(DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false), 1);
  EXPECT_TRUE(qxrml::ClientCharacterOverview().Found());
  EXPECT_EQ(qxrml::ClientCharacterOverview().Name(), "CORVO");
  // A kill-log answer while the log is closed changes nothing and is no fault.
  const std::vector<uint8_t> log = test::MakeKillLogFrame(1, 1, 0, {}, {});
  EXPECT_EQ(DispatchGamePacket(0xF3, log.data(), static_cast<int>(log.size()), false), 1);
  EXPECT_FALSE(qxrml::IsKillLogOpen());
}

}  // namespace pvp_record_requests_test
}  // namespace qx::network
