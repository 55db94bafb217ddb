// The demo server's castle, event and duel roads against the client: the
// client's own requests (captured as they leave, filter and cipher removed)
// read by the demo server after its world entry, and its answers handed to
// the game dispatcher: the duel with Rival to its end on the server's clock,
// the castle window's lists and information, a gate switched, and an event
// entry that leaves the world's match in its entered state.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "answers/CastleAnswers.h"
#include "answers/DuelAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "net/requests/CastleRequests.h"
#include "net/requests/CommandWindowRequests.h"
#include "net/requests/DuelWatchRequests.h"
#include "net/requests/EventEntryRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameServerScript.h"
#include "tools/demo/DemoServer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/DuelState.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace qx::network {
namespace castle_duel_demo_road_test {

using testing::Bytes;
namespace demo = qx::demo;
namespace peer = qx::test;

// The event answers' windows and boxes, quiet.
class QuietEvents : public IEventEntryAnswerServices {
 public:
  void HideWindow(int) override {}
  void HideAllWindows() override {}
  void ShowWindow(int) override {}
  // Kept rather than dropped, so that a test can show that no box was raised.
  void ShowBox(const std::string& line) override { boxes.push_back(line); }
  // Together with the temple answer below, this gives the handlers a fixed place to be in,
  // independent of the map the test process has loaded.
  int CurrentWorld() override { return 1; }
  bool InCursedTempleWorld() override { return false; }
  std::vector<std::string> boxes;
};

// Joins client and demo server without sockets. A test calls a client request, Serve() passes the
// captured frames to the reader, and the answers go through the game dispatcher into the same
// global state the game uses.
class CastleDuelDemoRoadTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetEventEntryAnswerServices(&events_);
    SetDuelAnswerServices(&duel_);
    world::CDuelMgr::Instance().Reset();
    GetCastleState() = CastleState{};
    ui::events::ClearMatches();
    // Saved before the first ASSERT, because gtest runs TearDown even when SetUp fails fatally,
    // and TearDown restores the hero from it.
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    // Key and name have to agree with the server's idea of the hero, since answers address
    // characters by key and the tests look for this name. Both are set after Initialize().
    world::Hero->Key = demo::kHeroKey;
    std::strncpy(world::Hero->Name, "Halvard", sizeof(world::Hero->Name) - 1);

    std::string error;
    ASSERT_TRUE(demo::ReadDemoServerIni(peer::DemoServerIniText(), data_, error)) << error;
    // The log callback holds this and appends to log_, so the reader must be gone before the
    // fixture's members are.
    reader_ = std::make_unique<demo::DemoRequestReader>(demo::DemoRequestReader::Role::kGameServer, data_, 55950,
                                                        testing::kTestVersionTag,
                                                        [this](const std::string& line) { log_ += line + "\n"; });
    // The reader is taken through login and then the character join before a test starts, as its
    // game answers are wanted in the world. The join frame is F3 03 and the name padded to ten
    // bytes.
    ASSERT_EQ(reader_->Answer(peer::MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    peer::PeerFrame joinMap;
    joinMap.wire = peer::MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0});
    ASSERT_FALSE(reader_->Answer(joinMap).empty());
  }
  void TearDown() override {
    // Comes first because log_ is declared after reader_ and would be destroyed before it, leaving
    // the callback with a dead string.
    reader_.reset();
    ui::events::ClearMatches();
    world::CDuelMgr::Instance().Reset();
    GetCastleState() = CastleState{};
    // Slot 0 is cleared while Hero still points at it; only then is the former pointer put back.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    SetDuelAnswerServices(nullptr);
    SetEventEntryAnswerServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // What the client sent since the last call, read by the demo server; its answers dispatched.
  void Serve() {
    // Requests are answered in the order they were sent, and the answers to one are dispatched
    // before the next is read.
    for (const peer::PeerFrame& frame : TakeSentFrames()) Deliver(reader_->Answer(frame));
  }
  // Also used directly for the frames of Tick(), which come from the server's clock and not from a
  // request.
  void Deliver(const std::vector<Bytes>& answers) {
    for (const Bytes& answer : answers) EXPECT_EQ(Dispatch(answer), 1) << int(answer[2]);
  }

  QuietEvents events_;
  IDuelAnswerServices duel_;
  demo::DemoServerData data_;
  std::unique_ptr<demo::DemoRequestReader> reader_;
  std::string log_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(CastleDuelDemoRoadTest, TheDuelWithRivalRunsToTheHerosWin) {
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  // The pair of key and name belongs to nobody in the demo world, so the client must stay out of a
  // duel and be able to challenge again.
  SendRequestDuelStart(0x3333, "Nobody");
  Serve();
  EXPECT_EQ(duel.IsDueling(), 0) << "a challenge of someone not here is refused";

  SendRequestDuelStart(demo::kDemoRivalKey, demo::kDemoRivalName);
  Serve();
  ASSERT_EQ(duel.IsDueling(), 1);
  EXPECT_STREQ(duel.GetDuelPlayerName(1), demo::kDemoRivalName);
  EXPECT_EQ(duel.GetScore(0), 0);

  // One millisecond short of the first round, which shows that the round falls due at its full
  // time.
  Deliver(reader_->Tick(demo::kDuelRoundMs - 1));
  EXPECT_EQ(duel.GetScore(0), 0) << "no round before its time";
  int64_t now = 0;
  // Tick() is given the absolute time, so now is summed up. The loop stops one round early: the
  // last round ends the duel, and the scores are checked only while it runs.
  for (int round = 1; round < demo::kDuelRounds; ++round) {
    now += demo::kDuelRoundMs;
    Deliver(reader_->Tick(now));
    EXPECT_EQ(duel.GetScore(0), round);
    EXPECT_EQ(duel.GetScore(1), 0);
    // Player 1 is the rival, who loses life in each round, while the hero at 0 stays at full life.
    EXPECT_LT(duel.GetLifeShare(1), 1.0f);
    EXPECT_FLOAT_EQ(duel.GetLifeShare(0), 1.0f);
  }
  now += demo::kDuelRoundMs;
  Deliver(reader_->Tick(now));
  EXPECT_EQ(duel.IsDueling(), 0) << "the last round ends the duel";
  EXPECT_NE(log_.find("duel won by Halvard"), std::string::npos) << log_;
  // Looks ten rounds ahead for a round timer left running. Frames with other heads are allowed, as
  // the server may have more to send than the duel.
  for (const Bytes& frame : reader_->Tick(now + 10 * demo::kDuelRoundMs)) {
    EXPECT_NE(frame[2], kDuelAnswerHead) << "nothing more of the duel after its end";
  }

  // A second duel the hero ends itself.
  SendRequestDuelStart(demo::kDemoRivalKey, demo::kDemoRivalName);
  Serve();
  ASSERT_EQ(duel.IsDueling(), 1);
  SendRequestDuelEnd();
  Serve();
  EXPECT_EQ(duel.IsDueling(), 0);
}

TEST_F(CastleDuelDemoRoadTest, WatchingAChannelNamesItsFightersAndTheWatcher) {
  // The hero is no fighter here: both player names come from the server, and the hero turns up as
  // the sole watcher.
  SendRequestDuelWatchJoin(2);
  Serve();
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  EXPECT_EQ(duel.WatchedChannel(), 2);
  EXPECT_STREQ(duel.GetDuelPlayerName(0), demo::kDemoRivalName);
  EXPECT_STREQ(duel.GetDuelPlayerName(1), demo::kDemoWatchedName);
  ASSERT_EQ(duel.WatcherCount(), 1);
  EXPECT_STREQ(duel.GetWatcherName(0), "Halvard");
}

TEST_F(CastleDuelDemoRoadTest, TheCastleWindowsRequestsFillTheCastle) {
  SendCastleWindowOpeningRequests();
  Serve();
  // A reference to the live state, so the checks after the later requests see the new values.
  const CastleState& castle = GetCastleState();
  // The records carry indices counted from 1 while the array starts at 0.
  for (int i = 0; i < kCastleGates; ++i) EXPECT_EQ(castle.gates[i].index, i + 1);
  for (int i = 0; i < kCastleStatues; ++i) EXPECT_EQ(castle.statues[i].kind, kCastleStatueKind);
  EXPECT_EQ(castle.gates[0].alive, 0);
  EXPECT_EQ(castle.gates[1].alive, 1);
  EXPECT_EQ(castle.chaosMixTax, demo::kDemoChaosMixTax);
  EXPECT_EQ(castle.shopTax, demo::kDemoShopTax);
  EXPECT_EQ(castle.money, demo::kDemoCastleMoney);

  // Tax kind 3 is the entry fee, so the two tax rates are not touched.
  SendRequestCastleTaxChange(3, 5000);
  SendRequestCastleMoneyOut(1500);
  Serve();
  EXPECT_EQ(castle.entryFee, 5000);
  EXPECT_EQ(castle.money, demo::kDemoCastleMoney - 1500);
  // After 1500 were taken the full starting sum is no longer there, so the request is refused and
  // the balance stays.
  SendRequestCastleMoneyOut(static_cast<uint32_t>(demo::kDemoCastleMoney));  // more than is left
  Serve();
  EXPECT_EQ(castle.money, demo::kDemoCastleMoney - 1500);

  // The gate switch: the demo server's answer opens the gate in view.
  world::CHARACTER* gate = world::GetCharacter(5);
  gate->Initialize();
  gate->Object.Buffs.ClearBuffs();
  gate->Object.Live = 1;
  gate->Key = 0x0150;
  gate->MonsterIndex = kCastleGateKind;
  SendRequestGateOperate(true, 0x0150);
  Serve();
  EXPECT_EQ(gate->Object.CurrentAction, 1);
  // The character table is global, so the slot is emptied again for the tests that follow.
  gate->Initialize();
  gate->Object.Buffs.ClearBuffs();
  EXPECT_NE(log_.find("gate 336 opened"), std::string::npos) << log_;
}

TEST_F(CastleDuelDemoRoadTest, AnEventEntryLeavesTheMatchInItsEnteredState) {
  // The match has to exist before the entry is answered, as the state in the answer is delivered
  // to the current match.
  ui::events::CreateMatchForWorld(world::GetMapManager(), 11);
  SendRequestBloodCastleEnter(0, 4);
  Serve();
  ASSERT_NE(ui::events::CurrentMatch(), nullptr);
  // The notice code is one above the state the server sent.
  EXPECT_EQ(ui::events::CurrentMatch()->NoticeCode(), demo::kDemoEnteredMatchState + 1);
  EXPECT_TRUE(events_.boxes.empty()) << "an accepted entry shows no box";
  // These two entries are checked through the server's log, which shows that it understood both
  // requests.
  SendRequestChaosCastleEnter(0, 4);
  SendRequestDevilSquareEnter(1, 4);
  Serve();
  EXPECT_NE(log_.find("entry to the chaos castle accepted"), std::string::npos) << log_;
  EXPECT_NE(log_.find("entry to the devil square accepted"), std::string::npos) << log_;
}

}  // namespace castle_duel_demo_road_test
}  // namespace qx::network
