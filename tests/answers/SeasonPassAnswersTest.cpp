// The season pass window's state from its answers (F3 A4 and A5) as the
// dispatcher hands them over, its claimable count and pages, and the
// window's requests read by the demo server, whose answers come back
// through the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/SeasonPassRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/demo/DemoSeasonPass.h"
#include "tools/writers/SeasonPassWindowFrameWriter.h"
#include "ui/seasonpass/SeasonPassState.h"

namespace qx::network {
namespace season_pass_answers_test {

using namespace qx::ui::seasonpass;
using testing::Bytes;
using testing::RemoveRequestFilter;

// The head byte comes after a one-byte length in a C1 frame and after a two-byte length in the
// longer kind, so it is read from index 2 or index 3. The whole frame, header included, goes to
// the dispatcher.
void Dispatch(const Bytes& frame) {
  const int head = frame[0] == 0xC1 ? frame[2] : frame[3];
  DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

// The name is built from the level so that a test can tell which record survived parsing: level 2
// becomes "Reward 2". Fields not set here keep the writer's defaults.
test::SeasonRewardFields Reward(uint8_t level, uint8_t track) {
  test::SeasonRewardFields r;
  r.level = level;
  r.track = track;
  r.name = "Reward " + std::to_string(level);
  return r;
}

// The title carries the id, and everything else stays at the writer's defaults, so a test that
// needs a daily mission has to set those fields itself.
test::SeasonMissionFields Mission(uint16_t id, uint8_t category = 0) {
  test::SeasonMissionFields m;
  m.id = id;
  m.category = category;
  m.title = "Mission " + std::to_string(id);
  return m;
}

// The season pass state is shared by the whole process, so it is reset before and after each test.
// Checks such as a version of 1 after the first packet depend on that reset.
class SeasonPassAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSeasonPassState(); }
  void TearDown() override { ResetSeasonPassState(); }
  static const SeasonPassState& State() { return GetSeasonPassState(); }
};

// Walks one header layout through its size limits: exactly the fixed part, a reward count that is
// too high, a last record cut by a byte, and a packet one byte below the fixed part.
TEST_F(SeasonPassAnswersTest, TheHeaderPacketKeepsItsFieldsAndTheRewardsItHolds) {
  test::SeasonHeaderFields header;
  header.name = std::string(40, 'N');  // longer than the field: cut and terminated
  header.startSeconds = -5;
  header.endSeconds = 1'800'000'000'000LL;
  header.serverSeconds = 77;
  header.premiumPrice = 500;
  header.maxLevel = 42;
  header.thresholds = {0, 0, 1000, 2500};
  const Bytes bare = test::MakeSeasonHeaderFrame(header, {});
  ASSERT_EQ(bare.size(), 203u) << "the header packet without rewards";
  Dispatch(bare);
  EXPECT_TRUE(State().loaded);
  EXPECT_TRUE(State().rewards.empty());
  // Of the 40 characters written, 31 survive, which leaves the last byte of the field for the
  // terminator.
  EXPECT_EQ(std::string(State().header.name.data()), std::string(31, 'N'));
  EXPECT_EQ(State().header.startSeconds, -5);
  EXPECT_EQ(State().header.endSeconds, 1'800'000'000'000LL);
  EXPECT_EQ(State().header.serverSeconds, 77);
  EXPECT_EQ(State().header.premiumPrice, 500);
  EXPECT_EQ(State().MaxLevel(), 42);
  EXPECT_EQ(State().header.thresholds[3], 2500u);
  // The reset in SetUp and one accepted packet give version 1; the refused packet at the end of
  // the test is recognised by the version not moving.
  EXPECT_EQ(State().version, 1);

  // A count above what the packet holds is cut; one byte short of a record is no record.
  Bytes two = test::MakeSeasonHeaderFrame(header, {Reward(1, 0), Reward(2, 1)}, 9);
  // The frame announces 9 rewards but holds 2, and the bytes present decide: two records are read
  // and nothing past the end is touched.
  Dispatch(two);
  ASSERT_EQ(State().rewards.size(), 2u);
  EXPECT_EQ(State().rewards[1].level, 2);
  EXPECT_EQ(State().rewards[1].track, 1);
  EXPECT_EQ(std::string(State().rewards[1].name.data()), "Reward 2");
  // Taking one byte off leaves the second record incomplete, so only the first is kept. The low
  // length byte is rewritten to match; the high one is left alone, so the new size must still
  // share it.
  two.pop_back();
  two[2] = static_cast<uint8_t>(two.size());
  Dispatch(two);
  EXPECT_EQ(State().rewards.size(), 1u) << "a new header replaces the table whole";

  // Shorter than a header: ignored, the version stays.
  const int version = State().version;
  // The smallest header is 203 bytes, so 202 is the nearest size that must be refused. Both length
  // bytes are rewritten to agree with the data, which leaves the size itself as the reason for the
  // refusal.
  Bytes shortFrame(bare.begin(), bare.begin() + 202);
  shortFrame[1] = 0, shortFrame[2] = 202;
  Dispatch(shortFrame);
  EXPECT_EQ(State().version, version);
}

// The mission list is indexed by id, with empty entries filling the gaps. Its size is therefore
// the highest stored id plus one, while NonEmptyMissions counts the entries really received.
TEST_F(SeasonPassAnswersTest, MissionsSitAtTheirIdsAndIdsAboveTheCapAreRefused) {
  // With false the frame replaces the list, with true it adds to it. A single mission with id 500
  // gives 501 entries, 500 of them empty.
  Dispatch(test::MakeSeasonMissionsFrame(false, {Mission(500, 2)}));
  ASSERT_EQ(State().missions.size(), 501u);
  EXPECT_EQ(State().missions[500].category, 2);
  EXPECT_TRUE(State().missions[0].Empty());
  EXPECT_EQ(State().NonEmptyMissions(), 1);

  // An id past the cap would grow the list to whatever a packet says.
  Dispatch(test::MakeSeasonMissionsFrame(true, {Mission(60000), Mission(3)}));
  // Id 60000 is skipped without dropping the rest of its packet: mission 3 from the same frame is
  // stored, and the size stays at 501.
  EXPECT_EQ(State().missions.size(), 501u);
  EXPECT_EQ(State().NonEmptyMissions(), 2) << "the append keeps mission 500 and adds 3";
  // The cap is inclusive, so the highest permitted id is accepted and the list grows to the cap
  // plus one.
  Dispatch(test::MakeSeasonMissionsFrame(true, {Mission(static_cast<uint16_t>(kMaxSeasonMissionId))}));
  EXPECT_EQ(State().missions.size(), static_cast<size_t>(kMaxSeasonMissionId) + 1);

  Dispatch(test::MakeSeasonMissionsFrame(false, {Mission(1)}));
  EXPECT_EQ(State().missions.size(), 2u) << "a replacing list starts empty";
  EXPECT_EQ(State().NonEmptyMissions(), 1);
}

// Progress is kept in its own table by mission id, so it may arrive before the missions it belongs
// to. Completion is worked out when asked, from whichever records are present by then.
TEST_F(SeasonPassAnswersTest, ProgressComesBeforeMissionsAndMarksWhatIsCompleted) {
  test::SeasonHeroFields hero;
  hero.totalXp = 3450;
  hero.level = 0;  // stored as 1
  // The third number of an entry is today's count. Id 300 lies outside the 256 slots, whose last
  // id is 255, so that entry is dropped while id 10 is kept.
  hero.progress = {{10, 5, 1, 2}, {300, 1, 0, 2}};
  Dispatch(test::MakeSeasonProgressFrame(hero));
  EXPECT_EQ(State().progress.size(), 256u);
  EXPECT_EQ(State().level, 1);
  EXPECT_EQ(State().totalXp, 3450);
  ASSERT_NE(State().FindProgress(10), nullptr);
  EXPECT_EQ(State().FindProgress(300), nullptr) << "beyond the progress slots: dropped";

  // The daily limit of 2 is what separates the two progress packets: a count of 1 today leaves
  // mission 10 open, and a count of 2 completes it.
  test::SeasonMissionFields daily = Mission(10);
  daily.daily = 1;
  daily.dailyLimit = 2;
  test::SeasonMissionFields plain = Mission(11);
  Dispatch(test::MakeSeasonMissionsFrame(false, {daily, plain}));
  EXPECT_FALSE(State().MissionCompleted(State().missions[10])) << "today's count is below the daily limit";
  EXPECT_FALSE(State().MissionCompleted(State().missions[11])) << "no progress record";
  // Mission 11 is not daily, so its count of 0 today does not hold it back; having a progress
  // record of this kind is enough to complete it.
  hero.progress = {{10, 5, 2, 2}, {11, 1, 0, 2}};
  Dispatch(test::MakeSeasonProgressFrame(hero));
  EXPECT_TRUE(State().MissionCompleted(State().missions[10]));
  EXPECT_TRUE(State().MissionCompleted(State().missions[11]));
}

// A claim mask has one bit per level, bit level - 1, and page numbers are offsets in steps of five
// levels: page 0 shows levels 1 to 5, page 30 shows levels 31 to 35.
TEST_F(SeasonPassAnswersTest, ClaimableRewardsAndTheStartPage) {
  test::SeasonHeaderFields header;
  header.maxLevel = 40;
  Dispatch(test::MakeSeasonHeaderFrame(header, {Reward(3, 0), Reward(3, 0), Reward(4, 1), Reward(12, 0), Reward(33, 0)}));
  test::SeasonHeroFields hero;
  // Level 40 puts every reward of the table within reach, so only the claim bits, the track and
  // the duplicate decide the counts below.
  hero.level = 40;
  hero.freeClaimed = 1u << 11;  // level 12
  Dispatch(test::MakeSeasonProgressFrame(hero));
  EXPECT_EQ(CountClaimableSeasonRewards(), 1) << "level 3 counts once, premium is off, 12 is claimed, 33 has no claim bit";
  EXPECT_FALSE(State().Claimed(33, 0));
  // The last page starts five levels before the end: 40 - 5 = 35. The same sum gives 25 for the 30
  // levels assumed before a header arrives.
  EXPECT_EQ(GetSeasonRewardLastPage(), 35);
  EXPECT_EQ(GetSeasonRewardStartPage(), 0);

  hero.premiumActive = true;
  // Bits 2 and 11 mark the free rewards of levels 3 and 12 as claimed, so turning premium on
  // leaves the level 4 reward as the one to count.
  hero.freeClaimed = 1u << 2 | 1u << 11;
  Dispatch(test::MakeSeasonProgressFrame(hero));
  EXPECT_EQ(CountClaimableSeasonRewards(), 1) << "the premium reward of level 4";
  EXPECT_EQ(GetSeasonRewardStartPage(), 0);
  hero.premiumClaimed = 1u << 3;
  Dispatch(test::MakeSeasonProgressFrame(hero));
  EXPECT_EQ(CountClaimableSeasonRewards(), 0);
  // Level 33 has no bit in the 32-bit mask, so it never reads as claimed. The claimable count
  // leaves it out, but the start page still treats it as open.
  EXPECT_EQ(GetSeasonRewardStartPage(), 30) << "only level 33's reward is open; its page";

  ResetSeasonPassState();
  EXPECT_EQ(GetSeasonRewardLastPage(), 25) << "30 levels before a header";
}

// Runs the full circle: a request leaves the client, the demo server reads it and updates its own
// season, and its answers pass through the dispatcher into the window's state.
class SeasonPassDemoTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetSeasonPassState();
    SetGamePacketHandler(nullptr);
    // The entry frames must follow the reset, because they load the season that the test begins
    // with. Frames sent during the setup are then discarded, so the first Serve sees only the
    // test's own requests.
    for (const Bytes& frame : demo_.EntryFrames()) Dispatch(frame);
    TakeSentFrames();
  }
  void TearDown() override {
    ResetSeasonPassState();
    SentRequestTest::TearDown();
  }
  // The bodies sent since the last call, each read by the demo server and its answers dispatched.
  std::vector<Bytes> Serve() {
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // The filter starts after the three header bytes of a C1 frame, which is why the next line
      // insists on that frame type. The plain body is also kept for the caller, so a test can
      // compare the exact request bytes.
      bodies.push_back(RemoveRequestFilter(frame.body, 3));
      EXPECT_EQ(frame.wire[0], 0xC1);
      for (const Bytes& answer : demo_.Answer(bodies.back())) Dispatch(answer);
    }
    return bodies;
  }

  // Declared before the demo server because the server's callback writes into it; members are
  // built in this order and destroyed in reverse.
  std::vector<std::string> log_;
  demo::DemoSeasonPass demo_{[this](const std::string& line) { log_.push_back(line); }};
};

TEST_F(SeasonPassDemoTest, ClaimsAndThePremiumGoToTheServerAndItsProgressComesBack) {
  // This reference is taken once and stays valid: later checks through it see whatever the
  // dispatched answers have changed.
  const SeasonPassState& s = GetSeasonPassState();
  // The first page, levels 1 to 5, has a reward on both tracks: no cell of it is empty.
  for (uint8_t level = 1; level <= 5; ++level)
    for (const uint8_t track : {kSeasonTrackFree, kSeasonTrackPremium}) {
      const bool held = std::any_of(s.rewards.begin(), s.rewards.end(), [&](const SeasonReward& r) {
        return r.level == level && r.track == track && r.name[0] != '\0';
      });
      EXPECT_TRUE(held) << "level " << int(level) << " track " << int(track);
    }
  EXPECT_EQ(std::string(s.header.name.data()), demo::kDemoSeasonName);
  EXPECT_EQ(s.level, 4);
  EXPECT_EQ(CountClaimableSeasonRewards(), 1);

  SendSeasonPassClaim(0, kSeasonClaimAllTrack);
  const std::vector<Bytes> all = Serve();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], (Bytes{kCharacterHead, kSubSeasonRewardClaim, 0, 255})) << "claim all: level 0, track 255";
  EXPECT_EQ(CountClaimableSeasonRewards(), 0);
  EXPECT_TRUE(s.Claimed(demo::kDemoSeasonClaimableLevel, kSeasonTrackFree));
  EXPECT_EQ(log_.back(), "season rewards claimed: 1");

  SendSeasonPassPremium();
  EXPECT_EQ(Serve(), (std::vector<Bytes>{{kCharacterHead, kSubSeasonPremium}}));
  EXPECT_TRUE(s.premiumActive);
  // The hero is at level 4 and the free track is already claimed, so premium adds exactly the four
  // rewards of levels 1 to 4.
  EXPECT_EQ(CountClaimableSeasonRewards(), 4) << "the premium rewards of levels 1 to 4";

  SendSeasonPassClaim(2, kSeasonTrackPremium);
  EXPECT_EQ(Serve(), (std::vector<Bytes>{{kCharacterHead, kSubSeasonRewardClaim, 2, 1}}));
  EXPECT_TRUE(s.Claimed(2, kSeasonTrackPremium));
  EXPECT_EQ(log_.back(), "season reward of level 2 track 1 claimed");
  // The request is sent and served like the others, but level 5 is above the hero's level 4, so
  // the answer leaves the reward unclaimed.
  SendSeasonPassClaim(5, kSeasonTrackFree);
  Serve();
  EXPECT_FALSE(s.Claimed(5, kSeasonTrackFree)) << "above the hero's level";
}

}  // namespace season_pass_answers_test
}  // namespace qx::network
