// The quest, NPC dialogue and pet requests as the game server reads them:
// head, size, path and the fields with the request filter removed.
#include "net/requests/QuestPetRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace quest_pet_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Runs one request function at a time and reads back the frame it produced, so that a table row
// can state the expected bytes in plain form.
class QuestPetRequestsTest : public testing::SentRequestTest {
 protected:
  // The one frame sent by send: its size, whether enciphered, and its plain body.
  struct Sent {
    // The whole plain frame, header included: two more than the length of body.
    int size = 0;
    bool enciphered = false;
    Bytes body;
  };
  Sent SendOne(const std::function<void()>& send) {
    send();
    const std::vector<test::PeerFrame> frames = TakeSentFrames();
    EXPECT_EQ(frames.size(), 1u);
    // Returns an empty Sent instead of reading frames[0] when nothing was sent. ASSERT_EQ cannot
    // be used here, as it needs a function that returns void.
    if (frames.size() != 1) return {};
    EXPECT_EQ(frames[0].wire[0], frames[0].enciphered ? 0xC3 : 0xC1);
    // A plain frame's size byte; an enciphered one's plain size is its body and the two frame bytes.
    const int size = frames[0].enciphered ? static_cast<int>(frames[0].body.size()) + 2 : frames[0].wire[1];
    return {size, frames[0].enciphered, RemoveRequestFilter(frames[0].body, 3)};
  }
};

TEST_F(QuestPetRequestsTest, EveryRequestHasItsSizeSubCodeAndFields) {
  struct Case {
    const char* name;
    std::function<void()> send;
    bool enciphered;
    Bytes body;
  };
  // The quest number is in the upper 16 bits and the state in the lower: 18 is 0x12, so 18 << 16 |
  // 3 is 0x00120003. It travels lowest byte first, as 03 00 12 00.
  const uint32_t entry = 0x00120003;  // quest 18, state 3
  const Bytes entryBytes{0x03, 0x00, 0x12, 0x00};
  // Builds head, sub-code, the four entry bytes and any tail. With the tail {2} that is 1 + 1 + 4
  // + 1 = 7 bytes, so the frame's size must be 9.
  auto withEntry = [&](uint8_t sub, std::vector<uint8_t> tail = {}) {
    Bytes body{kQuestSystemHead, sub};
    body.insert(body.end(), entryBytes.begin(), entryBytes.end());
    body.insert(body.end(), tail.begin(), tail.end());
    return body;
  };
  // Only QuestStateChange goes out enciphered. QuestEvent shares its sub-code with DialogueAnswer,
  // so the two differ only in the last byte.
  const Case cases[] = {
      {"QuestStateChange", [] { SendRequestQuestStateChange(7, 1); }, true, {kQuestStateRequestHead, 7, 1}},
      {"PetInfo", [] { SendRequestPetInfo(kPetDarkHorse, 254, 8); }, false, {kPetInfoRequestHead, 1, 254, 8}},
      {"QuestList", [] { SendRequestQuestList(); }, false, {kQuestSystemHead, kSubQuestList}},
      {"QuestStateList", [] { SendRequestQuestStateList(); }, false, {kQuestSystemHead, kSubQuestStateList}},
      {"Action901", [] { SendNpcDialogueAction901(); }, false, {kQuestSystemHead, kSubNpcDialogueAction901}},
      {"Action902", [] { SendNpcDialogueAction902(); }, false, {kQuestSystemHead, kSubNpcDialogueAction902}},
      {"Detail", [&] { SendRequestQuestDetail(entry); }, false, withEntry(kSubQuestDetail)},
      {"Confirm", [&] { SendQuestProgressConfirm(entry); }, false, withEntry(kSubQuestProgressConfirm)},
      {"GiveUp", [&] { SendRequestQuestGiveUp(entry); }, false, withEntry(kSubQuestGiveUp)},
      {"GiveUpWithoutQuest", [] { SendRequestQuestGiveUp(0); }, false,
       {kQuestSystemHead, kSubQuestGiveUp, 0, 0, 0, 0}},
      {"DialogueAnswer", [&] { SendNpcDialogueAnswer(entry, 2); }, false, withEntry(kSubNpcDialogueAnswer, {2})},
      {"ProgressAnswer", [&] { SendQuestProgressAnswer(entry, 4); }, false, withEntry(kSubQuestProgressAnswer, {4})},
      {"QuestEvent", [&] { SendRequestQuestEvent(entry, 0); }, false, withEntry(kSubNpcDialogueAnswer, {0})},
  };
  for (const Case& c : cases) {
    // SendOne takes the sent frames away, so each case starts with an empty capture and must
    // produce exactly one frame.
    const Sent sent = SendOne(c.send);
    EXPECT_EQ(sent.enciphered, c.enciphered) << c.name;
    EXPECT_EQ(sent.body, c.body) << c.name;
    EXPECT_EQ(sent.size, static_cast<int>(c.body.size()) + 2) << c.name;
  }
}

// These requests share one head, so the sub-code is all that tells them apart; two equal ones
// would reach the same handler. Nine codes make 36 pairs, each compared once.
TEST_F(QuestPetRequestsTest, EveryQuestSystemRequestHasASubCodeOfItsOwn) {
  const uint8_t subs[] = {kSubQuestList,          kSubQuestStateList,       kSubQuestDetail,
                          kSubNpcDialogueAnswer,  kSubQuestProgressAnswer,  kSubQuestProgressConfirm,
                          kSubQuestGiveUp,        kSubNpcDialogueAction901, kSubNpcDialogueAction902};
  for (size_t i = 0; i < std::size(subs); ++i) {
    for (size_t j = i + 1; j < std::size(subs); ++j) EXPECT_NE(subs[i], subs[j]) << i << " " << j;
  }
}

}  // namespace quest_pet_requests_test
}  // namespace qx::network
