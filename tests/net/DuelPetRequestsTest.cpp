// The duel answer and the pet command as the game server reads them: head,
// size, path (enciphered or plain) and the fields with the filter removed.
#include "net/requests/DuelPetRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace duel_pet_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Adds nothing to the shared capture fixture and only gives these tests a suite name of their own.
class DuelPetRequestsTest : public testing::SentRequestTest {};

TEST_F(DuelPetRequestsTest, TheDuelAnswerGoesEncipheredWithTheInvitersKeyHighFirstAndATenByteName) {
  struct Case {
    int answer;
    int key;
    const char* name;
    // Written out by hand rather than computed, so padding and cutting are both checked: "Rival"
    // gets five zeros, while "LongerThanTen" keeps ten letters and has no terminator.
    Bytes name10;
  };
  const Case cases[] = {
      {1, 0x1234, "Rival", {'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0}},
      {0, 0x00FF, "LongerThanTen", {'L', 'o', 'n', 'g', 'e', 'r', 'T', 'h', 'a', 'n'}},
  };
  for (const Case& c : cases) {
    SendRequestDuelAnswer(c.answer, c.key, c.name);
    const std::vector<test::PeerFrame> frames = TakeSentFrames();
    ASSERT_EQ(frames.size(), 1u) << c.name;
    EXPECT_TRUE(frames[0].enciphered) << c.name;
    // The body can be compared only if the frame was deciphered, so a failure stops the test here.
    ASSERT_TRUE(frames[0].deciphered) << c.name;
    // The key is split by hand: 0x1234 gives 12 34, and 0x00FF gives 00 FF, so a zero high byte is
    // still sent.
    Bytes expected{kDuelHead, kSubDuelAnswer, static_cast<uint8_t>(c.answer), static_cast<uint8_t>(c.key >> 8),
                   static_cast<uint8_t>(c.key)};
    expected.insert(expected.end(), c.name10.begin(), c.name10.end());
    // Five fixed bytes and ten of name, plus the kind and size bytes that the body leaves out.
    EXPECT_EQ(expected.size() + 2, 17u);
    EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), expected) << c.name;
  }
}

TEST_F(DuelPetRequestsTest, ThePetCommandGoesPlainInSevenBytesWithTheTargetKeyHighFirst) {
  struct Case {
    int kind, command, target;
  };
  const Case cases[] = {{0, 2, kNoPetTarget}, {1, 3, 0x0456}, {0, 120, kNoPetTarget}};
  for (const Case& c : cases) {
    SendRequestPetCommand(c.kind, c.command, c.target);
    const std::vector<test::PeerFrame> frames = TakeSentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].enciphered);
    EXPECT_EQ(frames[0].wire[0], 0xC1);
    // The size counts the whole frame: kind, size, head, pet kind, command and two bytes of
    // target. A command without a target still sends both target bytes.
    EXPECT_EQ(frames[0].wire[1], 7);
    const Bytes expected{kPetCommandHead, static_cast<uint8_t>(c.kind), static_cast<uint8_t>(c.command),
                         static_cast<uint8_t>(c.target >> 8), static_cast<uint8_t>(c.target)};
    EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), expected) << c.command;
  }
}

}  // namespace duel_pet_requests_test
}  // namespace qx::network
