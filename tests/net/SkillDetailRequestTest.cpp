// The skill detail look-up as the game server reads it, and its answer
// routed to the client's view.
#include "net/requests/SkillDetailRequest.h"

#include <gtest/gtest.h>

#include <vector>

#include "html/SkillDetailView.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/SkillDetailFrameWriter.h"

namespace qx::network {
namespace skill_detail_request_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

class SkillDetailRequestTest : public testing::SentRequestTest {};

TEST_F(SkillDetailRequestTest, TheLookUpCarriesTheSkillLowByteFirstUnenciphered) {
  SendSkillDetailRequest(0x0102);
  std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_FALSE(frames[0].enciphered);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0xF3, kSubSkillDetail, 0x02, 0x01}));
}

TEST_F(SkillDetailRequestTest, TheAnswerReachesTheClientView) {
  SetGamePacketHandler(nullptr);
  const std::vector<uint8_t> frame = test::MakeSkillDetailFrame(0x0203, {{1, "Raio"}, {0, "Dano: 9"}});
  EXPECT_EQ(DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false), 1);
  EXPECT_EQ(qxrml::ClientSkillDetailView().CachedSkill(), 0x0203);
  EXPECT_EQ(qxrml::ClientSkillDetailView().CachedEntries().size(), 2u);
  // A short frame of the same head and sub-code changes nothing and is no fault.
  const std::vector<uint8_t> shortFrame{0xC2, 0, 6, 0xF3, 0xDC, 9};
  EXPECT_EQ(DispatchGamePacket(0xF3, shortFrame.data(), static_cast<int>(shortFrame.size()), false), 1);
  EXPECT_EQ(qxrml::ClientSkillDetailView().CachedSkill(), 0x0203);
}

}  // namespace skill_detail_request_test
}  // namespace qx::network
