// The temple event's state as the server's answers move it: the scores and
// their changed flags, the barrier cells set aside and put back (only into
// the world they came from, and kept across a repeated opening), the
// commands of the command window in and out of the temple, the party test
// on whole names, the talk timeout and the two tracks by state.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTemple.h"
#include "world/maps/event/CursedTempleServices.h"

namespace qx::world {
namespace {

using TALVEN3A::CursedTemple;

// Written with backslashes because these are compared with CurrentMusicPath(); the music fixture
// creates the same files with forward slashes.
constexpr const char* kWaitTrack = "data\\music\\cursedtemplewait.mp3";
constexpr const char* kPlayTrack = "data\\music\\cursedtempleplay.mp3";

// Takes the place of the game's windows and party list. Calls are logged in order, so tests can
// check the sequence as well as the number.
class RecordingTempleWindows final : public ICursedTempleServices {
 public:
  bool IsResultWindowVisible() override { return resultVisible; }
  void ReturnPickedItem() override { calls.push_back("return item"); }
  void HideAllWindows() override { calls.push_back("hide all"); }
  int PartyMemberCount() override { return static_cast<int>(party.size()); }
  // The index is not checked, so a caller must stay below PartyMemberCount().
  std::string PartyMemberName(int member) override { return party[static_cast<size_t>(member)]; }

  bool resultVisible = false;
  std::vector<std::string> calls;
  std::vector<std::string> party;
};

// Builds the 14-byte answer by hand. The carrier is stored low byte first: 0x1234 becomes 0x34 at
// offset 6 and 0x12 at offset 7.
std::vector<uint8_t> TeamState(uint16_t carrier, uint8_t allied, uint8_t illusion) {
  std::vector<uint8_t> p(14, 0);
  p[0] = 0xC1;
  p[1] = 14;
  p[2] = 0xBF;
  p[3] = 0x01;
  p[6] = static_cast<uint8_t>(carrier & 0xFF);
  p[7] = static_cast<uint8_t>(carrier >> 8);
  p[10] = allied;
  p[11] = illusion;
  return p;
}

// Each test has its own CursedTemple, but the world number, terrain, clock and services are
// global, so the destructor puts them back.
class CursedTempleTest : public ::testing::Test {
 protected:
  // Set up in the constructor, so all of this is already in place when the derived music fixture's
  // constructor runs.
  CursedTempleTest() : app_(test::AppSlot::kRegister) {
    testing::ResetTerrainState(5);
    GetMapManager().WorldActive = 45;
    SetCursedTempleServices(&windows_);
    client::WorldTimeMs = 0.0;
  }
  ~CursedTempleTest() override {
    // The services pointer refers to a member of this fixture, so it must be dropped before that
    // member is destroyed.
    SetCursedTempleServices(nullptr);
    GetMapManager().WorldActive = -1;
    client::WorldTimeMs = 0.0;
    testing::ResetTerrainState(0);
  }
  void Feed(const std::vector<uint8_t>& p) { temple_.ReceiveTeamState(p.data(), static_cast<int>(p.size())); }
  // Returns a reference into the global terrain, so tests can both set a cell and read it back.
  static uint16_t& Cell(int index) { return Terrain().TerrainAttributes[static_cast<size_t>(index)]; }

  test::FakePlatformApp app_;
  RecordingTempleWindows windows_;
  CursedTemple temple_;
};

TEST_F(CursedTempleTest, TeamStateStoresScoresAndRaisesOneChangedFlagPerPacket) {
  EXPECT_EQ(temple_.CarrierKey(), TALVEN3A::kNoCarrier);
  // Both scores move from 0, but the allied change takes precedence and the illusion flag stays
  // down.
  Feed(TeamState(0xFFFF, 3, 5));
  EXPECT_EQ(temple_.AlliedScore(), 3);
  EXPECT_EQ(temple_.IllusionScore(), 5);
  EXPECT_TRUE(temple_.TakeAlliedScoreChanged());
  EXPECT_FALSE(temple_.TakeIllusionScoreChanged()) << "both changed, only the allied flag rises";
  EXPECT_FALSE(temple_.TakeAlliedScoreChanged()) << "taking the flag clears it";

  Feed(TeamState(0xFFFF, 3, 5));
  EXPECT_FALSE(temple_.TakeIllusionScoreChanged()) << "unchanged scores raise nothing";
  Feed(TeamState(0x1234, 3, 6));
  EXPECT_TRUE(temple_.TakeIllusionScoreChanged());
  EXPECT_EQ(temple_.CarrierKey(), 0x1234) << "a carrier outside the pool is still remembered";

  // A cut packet changes nothing.
  const std::vector<uint8_t> cut = TeamState(0xFFFF, 9, 9);
  // Eleven bytes end just before the illusion score at offset 11. The allied score at offset 10 is
  // present, yet it must not be stored on its own.
  temple_.ReceiveTeamState(cut.data(), 11);
  EXPECT_EQ(temple_.AlliedScore(), 3);
  EXPECT_EQ(temple_.CarrierKey(), 0x1234);
}

// A barrier is a cell with bit 0x10. Opening zeroes the whole word and remembers the index;
// closing writes 0x10 back, so cell 20 goes from 0x11 to 0 to 0x10.
TEST_F(CursedTempleTest, BarriersOpenOnStateThreeAndCloseOnStateFourInTheirWorld) {
  Cell(10) = 0x10;
  Cell(20) = 0x11;  // any word with the barrier bit
  Cell(30) = 0x04;
  temple_.SetState(3);
  EXPECT_EQ(temple_.BarrierCells(), (std::vector<int>{10, 20}));
  EXPECT_EQ(Cell(10), 0);
  EXPECT_EQ(Cell(20), 0);
  EXPECT_EQ(Cell(30), 0x04);

  // The open cells no longer carry the bit, so a fresh scan would find none. Replacing the list
  // with that result would leave nothing to close later.
  temple_.SetState(3);
  EXPECT_EQ(temple_.BarrierCells(), (std::vector<int>{10, 20})) << "a repeated opening keeps the cells";

  temple_.SetState(4);
  EXPECT_EQ(Cell(10), 0x10);
  EXPECT_EQ(Cell(20), 0x10) << "closed barriers are exactly the barrier bit";
  EXPECT_TRUE(temple_.BarrierCells().empty());

  temple_.SetState(4);
  EXPECT_EQ(Cell(30), 0x04) << "a closing without an opening restores nothing";

  // Cells taken in one temple world are not written into another.
  temple_.SetState(3);
  // The list still holds cells 10 and 20 from world 45. Closing in world 46 must drop it without
  // touching the terrain.
  GetMapManager().WorldActive = 46;
  Cell(10) = 0x02;
  temple_.SetState(4);
  EXPECT_EQ(Cell(10), 0x02);
  EXPECT_TRUE(temple_.BarrierCells().empty());
}

TEST_F(CursedTempleTest, StatesAndTheCommandFlagCloseWindowsUnlessTheResultShows) {
  temple_.SetState(1);
  EXPECT_EQ(windows_.calls, (std::vector<std::string>{"return item", "hide all"}));
  windows_.calls.clear();
  temple_.SetState(4);
  // State 4 returns the picked item a second time after hiding the windows, where state 1 does so
  // once.
  EXPECT_EQ(windows_.calls, (std::vector<std::string>{"return item", "hide all", "return item"}));
  windows_.calls.clear();
  windows_.resultVisible = true;
  temple_.SetState(2);
  temple_.SetState(7);
  EXPECT_TRUE(windows_.calls.empty());

  temple_.SetState(2);
  // The second argument is the mode. Mode 0 is obeyed only in states 1 and 2, while mode -1 sets
  // the flag in any state, as the last step shows in state 5.
  temple_.SetCommandFlag(1, 0);
  EXPECT_EQ(temple_.CommandFlag(), 1) << "mode 0 sets the flag in states 1 and 2";
  temple_.SetState(5);
  temple_.SetCommandFlag(0, 0);
  EXPECT_EQ(temple_.CommandFlag(), 1) << "mode 0 outside states 1 and 2 keeps it";
  temple_.SetCommandFlag(0, -1);
  EXPECT_EQ(temple_.CommandFlag(), 0);
}

// In window 10 the commands 0, 1, 2 and 10 are refused, command 2 even with the flag up, while 5
// passes with it down. In window 3 command 5 needs the flag. Outside the temple the refused
// commands pass.
TEST_F(CursedTempleTest, CommandsAreRefusedInTheTempleByTheFlag) {
  const struct {
    int window, command;
    bool flag, temple, allowed;
  } kCases[] = {
      {10, 0, false, true, false},  {10, 1, false, true, false}, {10, 2, true, true, false},
      {10, 10, false, true, false}, {10, 11, true, true, true},  {10, 5, false, true, true},
      {3, 5, false, true, false},   {3, 5, true, true, true},    {10, 2, false, false, true},
      {10, 0, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.window) + "/" + std::to_string(c.command));
    GetMapManager().WorldActive = c.temple ? 50 : 44;
    temple_.SetState(1);
    // Mode -1 sets the flag directly, so a row does not inherit the value of the one before.
    temple_.SetCommandFlag(c.flag ? 1 : 0, -1);
    EXPECT_EQ(temple_.IsCommandAllowed(c.window, c.command), c.allowed);
  }
}

// IsPartyMember takes a pool index. The name is tried as the beginning of a longer member name and
// the other way round, so a prefix comparison would fail in one of the two cases.
TEST_F(CursedTempleTest, PartyMembersMatchOnTheWholeName) {
  CHARACTER* c = GetCharacter(7);
  ASSERT_NE(c, nullptr);
  std::strcpy(c->Name, "Ann");
  EXPECT_FALSE(temple_.IsPartyMember(7)) << "no party";
  windows_.party = {"Anna", "Bob"};
  EXPECT_FALSE(temple_.IsPartyMember(7)) << "a longer name is another player";
  windows_.party = {"Bob", "Ann"};
  EXPECT_TRUE(temple_.IsPartyMember(7));
  EXPECT_FALSE(temple_.IsPartyMember(400)) << "no character";
  std::strcpy(c->Name, "Annabel");
  windows_.party = {"Ann"};
  EXPECT_FALSE(temple_.IsPartyMember(7)) << "a shorter member name is another player";
  // The character pool outlives the test, so the name is emptied again.
  c->Name[0] = '\0';
}

TEST_F(CursedTempleTest, ThePendingTalkClearsThreeSecondsAfterTheConfirm) {
  temple_.SetTalkPending(true);
  client::WorldTimeMs = 50000.0;
  // Fifty seconds have passed, but the countdown starts only with StartTalkTimeout, so the talk
  // stays pending.
  temple_.UpdateTalkTimeout();
  EXPECT_TRUE(temple_.IsTalkPending()) << "never by itself while the box is open";
  temple_.StartTalkTimeout();
  // Exactly 3000 ms after the start is still too early; the talk clears only once more than that
  // has passed.
  client::WorldTimeMs = 53000.0;
  temple_.UpdateTalkTimeout();
  EXPECT_TRUE(temple_.IsTalkPending());
  client::WorldTimeMs = 53001.0;
  temple_.UpdateTalkTimeout();
  EXPECT_FALSE(temple_.IsTalkPending());

  // Leaving the temple keeps the carrier and the set-aside cells.
  Feed(TeamState(0x0042, 4, 1));
  Cell(5) = 0x10;
  temple_.SetState(3);
  temple_.SetTalkPending(true);
  // The score of 4 had raised the allied flag, so this also shows that Reset drops a change nobody
  // has taken.
  temple_.Reset();
  EXPECT_EQ(temple_.State(), 0);
  EXPECT_EQ(temple_.AlliedScore(), 0);
  EXPECT_FALSE(temple_.IsTalkPending());
  EXPECT_FALSE(temple_.TakeAlliedScoreChanged());
  EXPECT_EQ(temple_.CarrierKey(), 0x0042);
  EXPECT_EQ(temple_.BarrierCells(), (std::vector<int>{5}));
}

class CursedTempleMusicTest : public CursedTempleTest {
 protected:
  CursedTempleMusicTest() {
    // The factory must be set and the music files written before InitSound. It captures this
    // fixture, and each backend it makes reports into the shared backend_.
    audio::SetAudioBackendFactory([this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    folder_.WriteText("data/music/cursedtemplewait.mp3", "x");
    folder_.WriteText("data/music/cursedtempleplay.mp3", "x");
    client::data::ClearPathCache();
    EXPECT_TRUE(audio::InitSound(true, true));
  }
  ~CursedTempleMusicTest() override {
    // Sound stops first, while the folder and the shared record still exist; then the factory that
    // captured this fixture is removed.
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
  }
  test::TempGameFolder folder_;
  test::RecordingAudioBackend::Shared backend_;
};

TEST_F(CursedTempleMusicTest, TheTracksFollowTheState) {
  // State 4 appears twice on purpose: after state 3 it keeps the play track going, but after state
  // 0 has silenced the music it starts nothing.
  const struct {
    int state;
    std::string track;
  } kSteps[] = {{1, kWaitTrack}, {2, kPlayTrack}, {3, kPlayTrack}, {4, kPlayTrack}, {0, ""}, {4, ""}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.state);
    temple_.SetState(step.state);
    temple_.PlayBackgroundMusic();
    // The second call stands for the next frame and must leave the same track current.
    temple_.PlayBackgroundMusic();
    EXPECT_EQ(audio::CurrentMusicPath(), step.track);
  }
}

}  // namespace
}  // namespace qx::world
