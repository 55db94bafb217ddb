// The siege windows through the castle and siege answers with the client's
// answer services: the catapult state (0xB7/0x00) opens window 26 on its
// catapult with the side's targets, the gate keeper's answer (0xB9/0x03)
// opens window 24 with its values, the siege state (0xB2/0x00) opens the
// guard's window 22 whose lists the guild list answers fill, a gate lever's
// answer (0xB2/0x11) opens window 25 whose button switches that gate once,
// and a refused one opens nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/WorldPopulationService.h"
#include "net/CastleRecords.h"
#include "answers/CastleAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/SiegeAnswers.h"
#include "answers/SiegeBattleAnswers.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUISystem.h"
#include "ui/siege/CatapultWindow.h"
#include "ui/siege/GateSwitchWindow.h"
#include "ui/siege/GatemanWindow.h"
#include "ui/siege/GuardWindow.h"
#include "ui/siege/SiegeWarCommander.h"
#include "ui/siege/SiegeWarfare.h"
#include "ui/siege/UIGateKeeper.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::game {
namespace siege_window_answers_test {

using network::testing::Bytes;

// Each test gets a newly built window system and a cleared castle state. It sends server frames
// through the real dispatcher and then checks which windows are visible and what they hold;
// requests the windows send back are read through the capture of the base class.
class SiegeWindowAnswersTest : public network::testing::SentRequestTest {
 protected:
  // The order matters: the log is opened inside the temporary folder before any window code runs,
  // an older window system is destroyed, and the window makers are registered before Create and
  // LoadMainSceneInterface, so that the interface is loaded with them in place.
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    RegisterCastleDuelAnswerServices();
    network::GetCastleState() = network::CastleState{};
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    ui::RegisterCatapultWindow();
    ui::RegisterGatemanWindow();
    ui::RegisterGuardWindow();
    ui::RegisterGateSwitchWindow();
    ui::RegisterSiegeWarfareWindow();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  }
  // The windows go first, while their makers and the answer services still exist. The log is
  // closed before the folder that holds its file is removed, and the base class is torn down last
  // because it was set up first.
  void TearDown() override {
    ui::CNewUISystem::Destroy();
    ui::SetWindowMaker(ui::kCatapultWindowId, nullptr);
    ui::SetWindowMaker(ui::kGatemanWindowId, nullptr);
    ui::SetWindowMaker(ui::kGuardWindowId, nullptr);
    ui::SetWindowMaker(ui::kGateSwitchWindowId, nullptr);
    ui::SetWindowMaker(ui::kSiegeWarfareWindowId, nullptr);
    network::SetCastleAnswerServices(nullptr);
    network::SetSiegeAnswerServices(nullptr);
    network::GetCastleState() = network::CastleState{};
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  // A C2 frame has a two-byte length, which puts its head at byte 3; a C1 frame has a one-byte
  // length and its head at byte 2. Taking the wrong byte would send the frame to another handler.
  static void Dispatch(const Bytes& frame) {
    const uint8_t head = frame[0] == 0xC2 ? frame[3] : frame[2];
    network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
  static bool Shown(unsigned id) { return ui::CNewUISystem::GetInstance()->IsVisible(id); }

  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(SiegeWindowAnswersTest, TheCatapultStateOpensItsWindowOnThatCatapult) {
  // Result 1, side 2, the catapult key 0x0666 high byte first.
  Dispatch(test::MakeC1Frame(0xB7, {0x00, 1, 2, 0x06, 0x66}));
  ASSERT_TRUE(Shown(ui::kCatapultWindowId));
  ui::CNewUICatapultWindow* window = ui::GetCatapultWindow();
  ASSERT_NE(window, nullptr);
  // The bytes 0x06, 0x66 joined high byte first give 0x0666.
  EXPECT_EQ(window->CatapultKey(), 0x0666);
  EXPECT_EQ(window->Targets().Count(), 3);
}

// The refusal is sent first, while the window is still closed; after the accepted answer a visible
// window would prove nothing about it.
TEST_F(SiegeWindowAnswersTest, TheGateKeepersAnswerOpensTheFeeWindowAndARefusalDoesNot) {
  Dispatch(test::MakeGateKeeperAnswer(0, false, 0, 0, 0));
  EXPECT_FALSE(Shown(ui::kGatemanWindowId));
  // The arguments are the result or state 3, the public flag, the current fee, the highest fee and
  // the step, and each must come out of the keeper unchanged.
  Dispatch(test::MakeGateKeeperAnswer(3, true, 5000, 100000, 1000));
  ASSERT_TRUE(Shown(ui::kGatemanWindowId));
  const ui::CUIGateKeeper& keeper = ui::GetUIGateKeeper();
  EXPECT_EQ(keeper.State(), 3);
  EXPECT_TRUE(keeper.IsPublic());
  EXPECT_EQ(keeper.EditedFee(), 5000);
  EXPECT_EQ(keeper.MaxFee(), 100000);
  EXPECT_EQ(keeper.FeeStep(), 1000);
}

// Result 3 is tried before result 1 so that a window opened by the refusal would be noticed. The
// guild lists come after it, since they fill the window that the accepted state opened.
TEST_F(SiegeWindowAnswersTest, TheSiegeStateOpensTheGuardsWindowAndTheListsFillIt) {
  const std::array<test::SiegeDateFields, 3> dates{{{2027, 1, 4, 20, 0}, {2027, 1, 11, 20, 0}, {2027, 1, 6, 0, 0}}};
  Dispatch(test::MakeSiegeStateAnswer(3, 1, dates, "Leoes", "Aurelio", 60));
  EXPECT_FALSE(Shown(ui::kGuardWindowId)) << "result 3 is a refusal";
  // The state -1 checks that the byte is read as signed; read as unsigned it would become 255. The
  // remaining 3661 seconds are one hour, one minute and one second.
  Dispatch(test::MakeSiegeStateAnswer(1, -1, dates, "Leoes", "Aurelio", 3661));
  ASSERT_TRUE(Shown(ui::kGuardWindowId));
  ui::CNewUIGuardWindow* window = ui::GetGuardWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SiegeInfo().state, -1);
  EXPECT_EQ(window->SiegeInfo().ownerGuild, "Leoes");
  EXPECT_EQ(window->SiegeInfo().ownerMaster, "Aurelio");
  EXPECT_EQ(window->SiegeInfo().stamps[1].year, 2027);
  // The year is kept apart from the other parts, so parts starts with the month and parts[1] is
  // the day: 11 in the second date.
  EXPECT_EQ(window->SiegeInfo().stamps[1].parts[1], 11);
  EXPECT_EQ(window->SiegeInfo().remainingSeconds, 3661u);

  // The guilds arrive with marks 30, 4 and 9. The row with 9 has an empty name and is dropped; had
  // it stayed, it would stand between 4 and 30.
  Dispatch(test::MakeSiegeDeclaredGuildsAnswer(1, {{"Lobos", 30, 1, 1}, {"Aguias", 4, 1, 2}, {"", 9, 0, 0}}));
  std::vector<int> marks;
  for (const ui::BCDECLAREGUILD_TEXT& row : window->DeclareGuildList().Rows()) marks.push_back(row.value);
  EXPECT_EQ(marks, (std::vector<int>{4, 30})) << "sorted by marks, the nameless row left out";
  Dispatch(test::MakeSiegeDeclaredGuildsAnswer(0, {{"Ursos", 1, 1, 1}}));
  EXPECT_EQ(window->DeclareGuildList().GetLineCount(), 2) << "a refused list changes nothing";
}

TEST_F(SiegeWindowAnswersTest, TheLeversAnswerOpensTheSwitchWindowWhoseButtonSwitchesThatGate) {
  Dispatch(test::MakeC1Frame(0xB2, {0x11, 0, 0x12, 0x34}));
  EXPECT_FALSE(Shown(ui::kGateSwitchWindowId)) << "result 0 opens nothing";
  Dispatch(test::MakeC1Frame(0xB2, {0x11, 1, 0x12, 0x34}));
  ASSERT_TRUE(Shown(ui::kGateSwitchWindowId));
  ui::CNewUIGateSwitchWindow* window = ui::GetGateSwitchWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->GateWasOpen()) << "no gate character carries the open buff";
  // Frames sent before this point are thrown away, so that the first one taken after the press is
  // the switch request.
  TakeSentFrames();
  window->PressSwitch();
  EXPECT_FALSE(Shown(ui::kGateSwitchWindowId));
  std::vector<Bytes> sent;
  // Request bodies are captured in their filtered form, so the filter is undone before the bytes
  // can be compared.
  for (const test::PeerFrame& frame : TakeSentFrames())
    sent.push_back(network::testing::RemoveRequestFilter(frame.body, 3));
  ASSERT_GE(sent.size(), 1u);
  // 0x12 is the sub-code and 1 asks to open, because the window took the gate as closed. The key
  // 0x1234 is the one from the lever's answer.
  EXPECT_EQ(sent[0], (Bytes{0xB2, 0x12, 1, 0x12, 0x34})) << "open the closed gate, its key high byte first";
  // Key 0 means that no gate is selected. The press clears it, so the second press below must not
  // send another 0x12 request even though the window object still exists.
  EXPECT_EQ(network::GetGateSwitchSelection().gateKey, 0);
  window->PressSwitch();
  for (const test::PeerFrame& frame : TakeSentFrames()) {
    const Bytes body = network::testing::RemoveRequestFilter(frame.body, 3);
    // A body of one byte has no sub-code to compare.
    EXPECT_TRUE(body.size() < 2 || body[1] != 0x12) << "the key was used up";
  }
}


// In the siege world the HUD (52) builds the commander's view for a guild
// master with a side mark; the battle start gives him his skills, the group
// order, the time left and both kinds of map points reach the view, the
// battle end takes the skills, and another world drops the view.
TEST_F(SiegeWindowAnswersTest, TheSiegeBattleAnswersReachTheSiegeHud) {
  // The hero pointer and the active world are global and the fixture does not restore them, so the
  // test keeps both and puts them back at its end.
  world::CHARACTER* const keptHero = world::Hero;
  const int keptWorld = world::GetMapManager().WorldActive;
  world::Hero = world::GetCharacter(0);
  world::Hero->Initialize();
  world::Hero->CostumeKind = 6;
  world::Hero->GuildStatus = 128;
  world::Hero->GuildMarkIndex = 2000;
  world::GetMapManager().WorldActive = 30;
  network::GetSiegeMapState() = network::SiegeMapState{};
  ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
  ASSERT_NE(hud, nullptr);
  // This service is called directly and is not installed as the global one; the refreshes stand
  // for guild data or a character coming into view.
  WorldPopulationService population;
  population.RefreshSiegeWindow();
  ASSERT_EQ(hud->ViewKind(), ui::SiegeViewKind::kCommander);
  EXPECT_EQ(network::SiegeAnswerServices().CurrentSiegeView(), network::SiegeView::kCommander);

  Dispatch(test::MakeC1Frame(0xB2, {0x17, 1}));
  EXPECT_TRUE(world::IsSiegeBattleOn());
  EXPECT_EQ(hud->View()->BattleSkillCount(), 2) << "a master's two siege skills";
  // Group 3 is sent to (120, 130) with command 2. A new order also starts its blinking at the full
  // count.
  Dispatch(test::MakeC1Frame(0xB2, {0x1D, 3, 120, 130, 2}));
  const ui::SiegeGroupOrder& order = hud->View()->Order(3);
  EXPECT_EQ(order.x, 120);
  EXPECT_EQ(order.y, 130);
  EXPECT_EQ(order.command, 2);
  EXPECT_EQ(order.blink, ui::kSiegeOrderBlink);
  Dispatch(test::MakeC1Frame(0xB2, {0x1E, 1, 45}));
  EXPECT_EQ(hud->Hours(), 1);
  EXPECT_EQ(hud->Minutes(), 45);
  // The points follow as x, y pairs: (10, 11) and (12, 13) here, then (40, 41) in the team frame.
  // The team point is appended, so it becomes marker 2 and has kind 2, while the plain ones have
  // kind 0.
  Dispatch(test::MakeC2Frame(network::kSiegeMapPointsHead, {2, 0, 0, 0, 10, 11, 12, 13}));
  Dispatch(test::MakeC2Frame(network::kSiegeMapTeamPointsHead, {1, 1, 40, 41}));
  const std::vector<ui::SiegeAllyMarker>& markers = hud->Commander()->Markers();
  ASSERT_EQ(markers.size(), 3u) << "team points add to the plain ones";
  EXPECT_EQ(markers[1].x, 12);
  EXPECT_EQ(markers[1].kind, 0);
  EXPECT_EQ(markers[2].kind, 2);
  EXPECT_EQ(markers[2].y, 41);
  // A character in view during the battle leaves the chosen skill as it is.
  hud->View()->SelectNextSkill();
  // The selection has moved on to skill 71. Refreshing the marks must not hand out the skills
  // afresh, which would put the choice back to the first one.
  population.RefreshSiegeMarks();
  EXPECT_EQ(hud->View()->CurrentBattleSkill(), 71);
  Dispatch(test::MakeC1Frame(0xB2, {0x17, 0}));
  EXPECT_FALSE(hud->View()->HasBattleSkills());

  // Guild data later does not rebuild a role's view; a plain member's does.
  world::Hero->GuildStatus = 0;
  population.RefreshSiegeWindow();
  EXPECT_EQ(hud->ViewKind(), ui::SiegeViewKind::kCommander);
  // Without this reset the commander's view would stay. Once it is dropped, the next refresh
  // chooses from the current data, and guild status 0 gives the observer.
  hud->ResetView();
  population.RefreshSiegeWindow();
  EXPECT_EQ(hud->ViewKind(), ui::SiegeViewKind::kObserver);
  // The pointer is compared, not just the kind, so a refresh that built a second observer view
  // would fail here.
  const ui::CNewUISiegeWarBase* observing = hud->View();
  population.RefreshSiegeWindow();
  EXPECT_EQ(hud->View(), observing) << "guild data that leaves him observing keeps the view";
  world::Hero->GuildStatus = 32;
  population.RefreshSiegeWindow();
  EXPECT_EQ(hud->ViewKind(), ui::SiegeViewKind::kSoldier) << "the observer takes the guild data";

  // The battle state and map state are cleared before the old world comes back. Character 0 is
  // initialized while Hero still points at it, and only then is the kept hero restored.
  world::SetSiegeBattleState(false);
  network::GetSiegeMapState() = network::SiegeMapState{};
  world::GetMapManager().WorldActive = keptWorld;
  world::Hero->Initialize();
  world::Hero = keptHero;
}

}  // namespace siege_window_answers_test
}  // namespace qx::game
