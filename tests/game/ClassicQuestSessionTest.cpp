// The classic quests in the session: the quest answers (0x9F, 0xA0, 0xA1,
// 0xA2, 0xA4) from byte fixtures reach the quest state, and accepting a
// quest sends the 0xA2 request with the quest and 1, read back from the game
// link as the server reads it.
#include <gtest/gtest.h>

#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/HeroControl.h"
#include "game/session/ClassicQuestServices.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/QuestFileWriter.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/ClassicQuests.h"

namespace qx::game {
namespace {

using network::testing::Bytes;

class ClassicQuestSessionTest : public network::testing::SentRequestTest {
 protected:
  // The handlers write to the quest singleton and the hero, so both get a known start: class 4,
  // level 80 and no quest states. The attributes are a member, which keeps the global pointer
  // valid for the whole test.
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    RegisterClassicQuestServices();
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Class = 4;
    attributes_.level = 80;
    assets::CharacterAttr = &attributes_;
    world::CSQuest::Instance().Reset();
  }
  void TearDown() override {
    world::CSQuest::Instance().Reset();
    // Parsing a file without quests replaces the rows a test has loaded, so the singleton does not
    // carry them into the next test.
    const std::vector<uint8_t> empty = test::WriteQuestFile({}, test::TestXorMask3());
    world::CSQuest::Instance().ParseQuestFile(empty.data(), empty.size());
    world::Hero->Initialize();
    world::Hero = keptHero_;
    assets::CharacterAttr = nullptr;
    world::SetClassicQuestServices(nullptr);
    SentRequestTest::TearDown();
  }
  // Wraps the data in a C1 frame and hands it to the dispatcher as a received packet; the tests
  // expect 1 for a handled one.
  static int Dispatch(uint8_t head, const Bytes& data) {
    const Bytes frame = test::MakeC1Frame(head, data);
    return network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }

  network::testing::RecordingLoginFlowServices services_;
  assets::CharacterAttribute attributes_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(ClassicQuestSessionTest, TheQuestAnswersReachTheQuestState) {
  world::CSQuest& quests = world::CSQuest::Instance();
  HeroControl().QuestNpcTalk = true;
  // Base class 4 starts at quest 4: quests 4 and 5 done, 6 not.
  EXPECT_EQ(Dispatch(0xA0, {8, 0x00, 0x0A}), 1);
  EXPECT_FALSE(HeroControl().QuestNpcTalk) << "the states' answer ends the hero control's talk with NPC type 229";
  // States take two bits a quest, lowest first, four quests to a byte. The second byte, 0x0A,
  // covers quests 4 to 7: 4 and 5 have state 2, 6 has state 0 and becomes the current one.
  EXPECT_EQ(quests.CurrentQuest(), 6);
  EXPECT_EQ(quests.HeroClass(), 4);

  // One byte replaces the states of the group that quest 9 belongs to, 8 to 11: 0x84 gives quest 9
  // state 1 and quest 11 state 2.
  Dispatch(0xA1, {9, 0x84});
  EXPECT_EQ(quests.GetQuestState(11), 2);
  EXPECT_EQ(quests.CurrentQuest(), 9);
  // The middle byte is the result. The same state byte is sent twice, first with result 1 and then
  // with 0, so the result alone decides whether quest 12 changes.
  Dispatch(0xA2, {12, 1, 0x03});
  EXPECT_EQ(quests.GetQuestState(12), 0) << "a result other than 0 changes nothing";
  Dispatch(0xA2, {12, 0, 0x03});
  EXPECT_EQ(quests.GetQuestState(12), 3);

  Dispatch(0x9F, {4, 77});
  EXPECT_EQ(quests.GetExtraValue(4), 77);

  // After five leading bytes come pairs of 32-bit numbers, low byte first: a type and its kill
  // count, here 31 with 6 and 32 with 2. The remaining pairs are zero.
  Bytes counters(5, 0);
  for (const uint32_t value : {31u, 6u, 32u, 2u, 0u, 0u, 0u, 0u, 0u, 0u})
    for (int i = 0; i < 4; ++i) counters.push_back(static_cast<uint8_t>(value >> (8 * i)));
  Dispatch(0xA4, counters);
  EXPECT_EQ(quests.GetKillCount(31), 6);
  EXPECT_EQ(quests.GetKillCount(32), 2);
}

TEST_F(ClassicQuestSessionTest, AcceptingSendsTheQuestAndOneEnciphered) {
  test::QuestRow wolves;
  wolves.name = "Lobos";
  test::QuestRequirementRow horns;
  horns.kind = 1;
  horns.type = 14;
  horns.itemIndex = 3;
  horns.count = 1;
  horns.classFlags = {1, 1, 1, 1, 1, 1, 1, 1};
  horns.texts = {70, 71, 72, 73};
  wolves.requirements = {horns};
  const std::vector<uint8_t> file = test::WriteQuestFile({{6, wolves}}, test::TestXorMask3());
  world::CSQuest& quests = world::CSQuest::Instance();
  ASSERT_TRUE(quests.ParseQuestFile(file.data(), file.size()));
  // 0x3A gives quests 4 and 5 state 2 and quest 6 state 3.
  Dispatch(0xA0, {8, 0x00, 0x3A});  // quest 6 available
  quests.SelectQuest(6);
  EXPECT_EQ(quests.CurrentText(), 70);
  // Empties the capture, so the count below covers what accepting sends and nothing earlier.
  TakeSentFrames();

  // The result is false even though a request goes out, so it must not be read as nothing sent.
  EXPECT_FALSE(quests.AcceptCurrentQuest());
  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].deciphered) << "the quest request goes enciphered";
  EXPECT_EQ(network::testing::RemoveRequestFilter(sent[0].body, 3), (Bytes{0xA2, 6, 1}));

  // Running now: with no horn in the inventory the requirement is not met.
  Dispatch(0xA1, {6, 0x1A});
  // 0x1A has moved quest 6 from state 3 to 1. The update then picks the text again, from 70, the
  // first of the requirement's four, to 71, the second.
  quests.Update();
  EXPECT_EQ(quests.CurrentText(), 71);
  EXPECT_FALSE(quests.IsRequirementMet());
}

}  // namespace
}  // namespace qx::game
