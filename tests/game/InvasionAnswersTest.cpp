// The invasion answers through the dispatcher and the game floor's services
// into the tracker: gated by the invasions feature byte, rows of the state,
// kill updates, short frames dropped and the monster information.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/ClientCustomData.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/HeroStateService.h"
#include "answers/FeatureAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HelperEventAnswers.h"
#include "answers/HeroStateServices.h"
#include "answers/InGameShopAnswers.h"
#include "answers/JsonMessages.h"
#include "answers/QuestPetAnswers.h"
#include "answers/ServerCommandAnswers.h"
#include "answers/WorldEventMonkAnswers.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/InvasionFrameWriter.h"
#include "ui/overhead/InvasionManager.h"

namespace qx::game {
namespace invasion_answers_test {

using test::Bytes;

// Sends invasion frames through the game packet dispatcher and reads the result back from the
// tracker. The constructor switches the feature byte on, registers the services and empties the
// tracker, and the destructor undoes this, because all of that state is shared by the whole
// process. SetInvasionsByte can close the gate in the middle of a test, and Feed delivers one
// frame. The clock stands at 5000 ms, so arrival stamps can be compared exactly.
class InvasionAnswersTest : public ::testing::Test {
 protected:
  InvasionAnswersTest() {
    // Kept before the byte is changed, so the destructor can write back the block as it was.
    saved_ = client::GetClientCustomData().FeatureBlock();
    SetInvasionsByte(1);
    RegisterFeatureAnswerServices();
    network::SetHeroStateServices(&heroState_);
    tracker.Reset();
  }
  ~InvasionAnswersTest() override {
    tracker.Reset();
    network::SetHeroStateServices(nullptr);
    // Everything the registration put in place goes back to the null services.
    UnregisterFeatureAnswerServices();
    client::GetClientCustomData().SetFeatureBlock(saved_);
  }
  static void SetInvasionsByte(uint8_t value) {
    // A copy of the block is changed and set back whole, so the other feature bytes keep their
    // values.
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block =
        client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 27] = value;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  static void Feed(const Bytes& frame) {
    // A 0xC2 frame has a two-byte length, which moves its head code from index 2 to index 3.
    network::DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()),
                                false);
  }

  test::FakeClockSource clock{5000.0};
  ui::overhead::CGMInvasionManager& tracker = ui::overhead::CGMInvasionManager::GetInstance();

 private:
  HeroStateService heroState_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_{};
};

TEST_F(InvasionAnswersTest, TheStateAndKillUpdatesReachTheTracker) {
  // Kind 30 stands in two rows, so the kill update below can show that it changes both.
  Feed(test::MakeInvasionStateFrame(4, 600, "Orcs", {{30, 2, 10}, {31, -3, 5}, {30, 0, 8}}));
  const ui::overhead::InvasionRecord* record = tracker.Find(4);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Name, "Orcs");
  EXPECT_EQ(record->SecondsLeft, 600);
  ASSERT_EQ(record->Monsters.size(), 3u);
  EXPECT_EQ(record->Monsters[1].Killed, 0) << "a negative killed count is none";
  EXPECT_EQ(tracker.CurrentId(), 4);

  // The record pointer was taken before these frames and is read after them, so an update has to
  // change the record in place.
  Feed(test::MakeInvasionKillFrame(4, 30, 7, 10));
  Feed(test::MakeInvasionKillFrame(4, 31, -1, 5));
  EXPECT_EQ(record->Monsters[0].Killed, 7);
  EXPECT_EQ(record->Monsters[2].Killed, 7) << "every row of the kind follows";
  EXPECT_EQ(record->Monsters[1].Killed, 0);

  // A row count beyond the rows sent reads only the whole rows.
  Feed(test::MakeInvasionStateFrame(6, 60, std::string(70, 'x'), {{1, 0, 1}}, 9));
  ASSERT_NE(tracker.Find(6), nullptr);
  EXPECT_EQ(tracker.Find(6)->Monsters.size(), 1u);
  EXPECT_EQ(tracker.Find(6)->Name, std::string(64, 'x')) << "the name stops at its 64 bytes";
}

TEST_F(InvasionAnswersTest, ShortFramesAndTheFeatureSwitchedOffLeaveTheTrackerAlone) {
  Bytes cut = test::MakeInvasionStateFrame(2, 600, "Cut", {});
  cut.resize(70);
  // The length is rewritten to match the 70 bytes, so the header agrees with the frame and only
  // the missing content can get it dropped.
  cut[1] = 0, cut[2] = static_cast<uint8_t>(cut.size());
  Feed(cut);
  Bytes kill = test::MakeInvasionKillFrame(2, 30, 1, 1);
  kill.resize(20);
  kill[1] = static_cast<uint8_t>(kill.size());
  Feed(kill);
  EXPECT_EQ(tracker.Find(2), nullptr);

  // The frames that follow are complete, so the gate alone keeps them from the tracker.
  SetInvasionsByte(0);
  Feed(test::MakeInvasionStateFrame(3, 600, "Off", {{1, 0, 1}}));
  test::MonsterInfoFields info;
  info.type = 77;
  Feed(test::MakeMonsterInfoFrame(info));
  EXPECT_EQ(tracker.Find(3), nullptr);
  EXPECT_EQ(tracker.FindInfo(77), nullptr);
}

TEST_F(InvasionAnswersTest, TheMonsterInformationIsStampedOnArrival) {
  test::MonsterInfoFields info;
  info.type = 0x0123;
  info.level = 95;
  // 70000 does not fit in 16 bits, so a life cut to two bytes would read 4464.
  info.life = 70000;
  info.world = 7;
  // The top bit is set: read as a signed 16-bit value this would be -32766 and fail the
  // comparison.
  info.traits = 0x8002;
  Feed(test::MakeMonsterInfoFrame(info));
  const ui::overhead::InvasionMonsterInfo* got = tracker.FindInfo(0x0123);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Level, 95);
  EXPECT_EQ(got->Life, 70000u);
  EXPECT_EQ(got->World, 7);
  EXPECT_EQ(got->Traits, 0x8002);
  EXPECT_DOUBLE_EQ(got->ArrivedMs, 5000.0);
}

}  // namespace invasion_answers_test
}  // namespace qx::game
