// The top bar's room switch: the rooms offered from the server list (the
// current room's group, no code 19, sorted by room number, group names
// with the switch of the client custom data), and the switch against a
// game server on the loopback with the boot's hero-state and login-flow
// services: the 6-byte request, the result notices, the 20 s pending
// window and the change of server that completes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "game/HeroStateService.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "scenes/BasicLoginFlowServices.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/SwitchRooms.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/RoomSwitchFrames.h"
#include "tools/writers/ServerMoveFrames.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/hud/RoomSwitch.h"

namespace qx::scenes {
namespace room_switch_test {

namespace hud = qx::ui::hud;
namespace peer = qx::test;

// Groups 0 ("Aurora") and 1 ("Boreal") with the rooms given by server code.
void FillServerList(CServerListManager& servers, const std::vector<int>& auroraCodes,
                    const std::vector<int>& borealCodes = {}) {
  servers.ResetForTest();
  ServerGroupDefinitions definitions;
  definitions[0].name = "Aurora";
  definitions[0].sortKey = 0;
  definitions[1].name = "Boreal";
  definitions[1].sortKey = 1;
  servers.SetDefinitions(definitions);
  for (int code : auroraCodes) servers.InsertServer(code, 10 * code, "Aurora");
  for (int code : borealCodes) servers.InsertServer(code, 40, "Boreal");
}

std::vector<std::string> Names(const std::vector<hud::SwitchRoom>& rooms, bool switchNames = false) {
  std::vector<std::string> names;
  for (const hud::SwitchRoom& room : rooms) names.push_back(switchNames ? room.switchName : room.displayName);
  return names;
}

TEST(SwitchRooms, TheOtherRoomsOfTheCurrentGroupSortedWithoutCode19) {
  struct Case {
    const char* name;
    std::vector<int> aurora, boreal;
    std::string selected;
    int number;
    bool groupNames;
    std::vector<std::string> shown, switchNames;
  } kCases[] = {
      {"the current room is left out, the rest sorted by number", {5, 0, 2}, {20, 21}, "Aurora-1", 1, false,
       {"Aurora-3", "Aurora-6"}, {"Aurora-3", "Aurora-6"}},
      {"code 19 never shows, so a group of it alone offers nothing", {0, 19}, {}, "Aurora-1", 1, false, {}, {}},
      {"the selection of another group lists that group", {0, 2}, {20, 22, 21}, "Boreal-3", 3, false,
       {"Boreal-1", "Boreal-2"}, {"Boreal-1", "Boreal-2"}},
      {"group names: the selection is the group's name; rooms switch under it", {3, 0, 1}, {}, "Aurora", 1, true,
       {"Aurora-2", "Aurora-4"}, {"Aurora", "Aurora"}},
      {"no selected name gives no rooms", {0, 1}, {}, "", 1, false, {}, {}},
      {"a name in no group gives no rooms", {0, 1}, {}, "Elsewhere-1", 1, false, {}, {}},
  };
  CServerListManager& servers = CServerListManager::GetInstance();
  for (const Case& c : kCases) {
    FillServerList(servers, c.aurora, c.boreal);
    servers.SetSelectServerInfo(c.selected, c.number, 1, 0, 1);
    std::vector<hud::SwitchRoom> rooms;
    EXPECT_EQ(CollectSwitchRoomsOf(servers, c.groupNames, rooms, hud::kMaxSwitchRooms),
              static_cast<int>(c.shown.size()))
        << c.name;
    EXPECT_EQ(Names(rooms), c.shown) << c.name;
    EXPECT_EQ(Names(rooms, true), c.switchNames) << c.name;
  }
  // At most max rooms, taken in the group's order before the sort.
  FillServerList(servers, {0, 4, 3, 2});
  servers.SetSelectServerInfo("Aurora-1", 1, 1, 0, 1);
  std::vector<hud::SwitchRoom> rooms;
  EXPECT_EQ(CollectSwitchRoomsOf(servers, false, rooms, 2), 2);
  EXPECT_EQ(Names(rooms), (std::vector<std::string>{"Aurora-4", "Aurora-5"}));
  EXPECT_EQ(rooms[0].serverCode, 3);
  EXPECT_EQ(rooms[0].load, 30);
  servers.ResetForTest();
}

TEST(RoomNotices, ALongRoomNameIsCutAtACharacterBoundaryInsideTheBuffer) {
  std::string name;
  while (name.size() + 2 <= 252) name += "\xC3\xA9";  // é, two bytes
  name += "x";
  ASSERT_EQ(name.size(), 253u);
  const std::string notice = hud::FormatRoomNotice("Trocando para a sala ", name, "...");
  EXPECT_LE(notice.size(), hud::kRoomNoticeBytes - 1);
  EXPECT_EQ(notice.rfind("Trocando para a sala ", 0), 0u);
  EXPECT_EQ(notice.substr(notice.size() - 3), "...");
  const std::string kept = notice.substr(21, notice.size() - 24);
  EXPECT_EQ(kept.size() % 2, 0u) << "no é is split";
  EXPECT_EQ(hud::FormatRoomNotice("Trocar para a sala ", "Aurora-2", "?"), "Trocar para a sala Aurora-2?");
}

class RoomSwitchLoopback : public network::testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    network::SetHeroStateServices(&heroState_);
    SetLoginFlowServices(&loginFlow_);
    hud::ResetRoomSwitch();
    ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(&windows_));
    CServerListManager& servers = CServerListManager::GetInstance();
    FillServerList(servers, {0, 1, 2});
    servers.SetSelectServerInfo("Aurora-1", 1, 2, 0, 1);
    aurora2_.serverCode = 1;
    aurora2_.roomNumber = 2;
    aurora2_.load = 10;
    aurora2_.displayName = aurora2_.switchName = "Aurora-2";
  }
  void TearDown() override {
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    hud::ResetRoomSwitch();
    CServerListManager::GetInstance().ResetForTest();
    SetLoginFlowServices(nullptr);
    network::SetHeroStateServices(nullptr);
    NetLinkTest::TearDown();
  }
  void Join(peer::LoopbackPeer& game) {
    ASSERT_NE(game.Port(), 0);
    game.Start();
    ASSERT_EQ(network::ConnectToServer("127.0.0.1", game.Port()), 1);
    network::g_bGameServerLink = 1;
    ASSERT_TRUE(network::testing::PumpUntil([] { return network::g_iWaitingCode == 2; })) << game.Failure();
  }
  void Close(peer::LoopbackPeer& game) {
    network::testing::PumpPasses(5);
    network::g_pNetworkClient->Close();
    EXPECT_TRUE(game.Finish()) << game.Failure();
  }
  // The chat lines of a type, in order.
  static std::vector<std::string> ChatLines(int type) {
    std::vector<std::string> lines;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines())
      if (line.type == type) lines.push_back(line.text);
    return lines;
  }
  // Picks the room and confirms its box with Enter, as the box's key step posts it.
  void PickAndConfirm(const hud::SwitchRoom& room) {
    ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
    hud::ChooseSwitchRoom(room);
    ASSERT_TRUE(hud::GetRoomSwitchState().chosen);
    ASSERT_EQ(boxes.OpenBoxes().size(), 1u) << "the confirmation box opened";
    boxes.PostMsg(boxes.GetTopBox(), ui::kMsgBoxEventEnter);
    for (int pass = 0; pass < 3; ++pass) boxes.Update();
    EXPECT_TRUE(boxes.OpenBoxes().empty()) << "the box closes after the request";
  }

  ui::CNewUIObjManager windows_;
  game::HeroStateService heroState_;
  BasicLoginFlowServices loginFlow_;
  hud::SwitchRoom aurora2_;
};

TEST_F(RoomSwitchLoopback, AnAcceptedSwitchSelectsTheChosenRoomWhenTheChangeOfServerArrives) {
  peer::LoopbackPeer game;
  peer::ScriptAnswersAfterFrames(
      game, 0x0101, network::testing::kTestVersionTag,
      {{peer::MakeRoomSwitchResult(0), peer::MakeServerMoveTarget("127.0.0.1", 55902, {1, 2, 3, 4})}});
  Join(game);
  if (HasFatalFailure()) return;
  PickAndConfirm(aurora2_);
  ASSERT_TRUE(network::testing::PumpUntil([] { return !hud::GetRoomSwitchState().chosen; })) << game.Failure();

  ASSERT_GE(game.Frames().size(), 1u);
  const peer::PeerFrame request = game.Frames()[0];
  ASSERT_EQ(request.wire.size(), 6u) << "C1, size, head, sub-code, server code";
  EXPECT_EQ(request.wire[0], 0xC1);
  EXPECT_EQ(request.wire[1], 6);
  const peer::Bytes body(request.wire.begin() + 2, request.wire.end());
  EXPECT_EQ(peer::ReadRoomSwitchRequest(peer::UnfilterRequestBody(body)), 1) << "the server code of Aurora-2";

  EXPECT_EQ(ChatLines(ui::TYPE_SYSTEM_MESSAGE), (std::vector<std::string>{"Trocando para a sala Aurora-2..."}));
  EXPECT_TRUE(ChatLines(ui::TYPE_ERROR_MESSAGE).empty());
  const CServerListManager& servers = CServerListManager::GetInstance();
  EXPECT_EQ(servers.GetSelectServerName(), "Aurora-2");
  EXPECT_EQ(servers.GetSelectServerNumber(), 2);
  EXPECT_EQ(servers.GetSelectServerPvpKind(), 2) << "the selection's own third value stays";
  EXPECT_EQ(servers.GetSelectFirstGroup(), 1) << "and its fifth";
  EXPECT_FALSE(hud::IsRoomSwitchPending());
  Close(game);
}

TEST_F(RoomSwitchLoopback, AFiveByteResultOfCode3WaitsZeroSecondsAndEndsTheSwitch) {
  peer::LoopbackPeer game;
  peer::ScriptAnswersAfterFrames(game, 0x0101, network::testing::kTestVersionTag,
                                 {{peer::MakeRoomSwitchResult(3, 0, false)}});
  Join(game);
  if (HasFatalFailure()) return;
  PickAndConfirm(aurora2_);
  ASSERT_TRUE(network::testing::PumpUntil([] { return !hud::IsRoomSwitchPending(); })) << game.Failure();
  EXPECT_EQ(ChatLines(ui::TYPE_ERROR_MESSAGE),
            (std::vector<std::string>{"Aguarde 0 segundo(s) para trocar de sala novamente."}));
  EXPECT_FALSE(hud::GetRoomSwitchState().chosen);
  EXPECT_EQ(CServerListManager::GetInstance().GetSelectServerName(), "Aurora-1");
  Close(game);
}

TEST_F(RoomSwitchLoopback, EachRefusalShowsItsNoticeAndEndsTheSwitch) {
  const struct {
    int code, seconds;
    const char* notice;
  } kCases[] = {
      {1, 0, "Não é possível trocar de sala agora (feche as janelas, troca, loja ou duelo)."},
      {2, 0, "Sala inválida ou indisponível."},
      {3, 12, "Aguarde 12 segundo(s) para trocar de sala novamente."},
      {4, 0, "Não é possível trocar de sala neste mapa ou durante um evento."},
      {5, 0, "Jogador PK não pode trocar de sala."},
      {9, 0, "Não foi possível trocar de sala."},
  };
  for (const auto& c : kCases) {
    ui::GetChatLogWindow()->Clear();
    hud::GetRoomSwitchState().chosen = true;
    hud::GetRoomSwitchState().chosenRoom = aurora2_;
    hud::GetRoomSwitchState().pendingTick = client::GetClientTickCount();
    heroState_.ShowRoomSwitchResult(c.code, c.seconds);
    EXPECT_EQ(ChatLines(ui::TYPE_ERROR_MESSAGE), (std::vector<std::string>{c.notice})) << c.code;
    EXPECT_FALSE(hud::IsRoomSwitchPending()) << c.code;
    EXPECT_FALSE(hud::GetRoomSwitchState().chosen) << c.code;
  }
}

TEST_F(RoomSwitchLoopback, ARequestWaitsTwentySecondsAndAStaleOneCompletesNothing) {
  peer::LoopbackPeer game;
  peer::ScriptAnswersAfterFrames(game, 0x0101, network::testing::kTestVersionTag, {{}, {}});
  Join(game);
  if (HasFatalFailure()) return;
  PickAndConfirm(aurora2_);
  ASSERT_TRUE(network::testing::PumpUntil([&] { return game.Frames().size() >= 1; })) << game.Failure();
  EXPECT_TRUE(hud::IsRoomSwitchPending());

  // Within the 20 s: another pick only tells, and a second confirmation sends nothing.
  clock_.nowMs += 19000;
  hud::ChooseSwitchRoom(aurora2_);
  EXPECT_EQ(ChatLines(ui::TYPE_ERROR_MESSAGE),
            (std::vector<std::string>{"Já existe uma troca de sala em andamento."}));
  hud::RequestRoomSwitch();
  network::testing::PumpPasses(5);
  EXPECT_EQ(game.Frames().size(), 1u);

  // Past them the request counts as none: the change of server selects nothing.
  clock_.nowMs += 1500;
  hud::SwitchRoom selected;
  EXPECT_FALSE(hud::CompleteRoomSwitch(true, selected));
  EXPECT_FALSE(hud::IsRoomSwitchPending());
  CompleteRoomSwitchSelection(true);
  EXPECT_EQ(CServerListManager::GetInstance().GetSelectServerName(), "Aurora-1");

  // A new confirmation goes out again.
  hud::RequestRoomSwitch();
  ASSERT_TRUE(network::testing::PumpUntil([&] { return game.Frames().size() >= 2; })) << game.Failure();
  // A change of server that failed (no server named) ends the switch without a selection.
  CompleteRoomSwitchSelection(false);
  EXPECT_FALSE(hud::IsRoomSwitchPending());
  EXPECT_EQ(CServerListManager::GetInstance().GetSelectServerName(), "Aurora-1");
  Close(game);
}

TEST_F(RoomSwitchLoopback, AChangeOfServerWithoutASwitchLeavesTheSelection) {
  CompleteRoomSwitchSelection(true);
  EXPECT_EQ(CServerListManager::GetInstance().GetSelectServerName(), "Aurora-1");
  // Chosen but never requested (the confirmation was cancelled): still nothing.
  hud::GetRoomSwitchState().chosen = true;
  hud::GetRoomSwitchState().chosenRoom = aurora2_;
  CompleteRoomSwitchSelection(true);
  EXPECT_EQ(CServerListManager::GetInstance().GetSelectServerName(), "Aurora-1");
  EXPECT_TRUE(hud::GetRoomSwitchState().chosen) << "a cancelled confirmation keeps the choice";
}

TEST_F(RoomSwitchLoopback, AGroupNamedSwitchRecordsTheNameTheServerListRecordsForTheRoom) {
  struct Case {
    const char* name;
    bool nameSwitch;
    std::string recorded;
  } kCases[] = {
      {"a list of room names keeps the room's own name, which the room button shows", false, "Aurora-2"},
      {"a list of group names records the group's name", true, "Aurora"},
  };
  for (const Case& c : kCases) {
    CServerListManager& servers = CServerListManager::GetInstance();
    servers.SetSelectServerInfo("Aurora-1", 1, 2, 0, 1);
    servers.SetNameSwitch(c.nameSwitch);
    hud::RoomSwitchState& s = hud::GetRoomSwitchState();
    s.chosen = true;
    s.chosenRoom = aurora2_;
    s.chosenRoom.switchName = "Aurora";
    s.pendingTick = client::GetClientTickCount();
    ASSERT_NE(s.pendingTick, 0u) << "a pending request has a tick";
    CompleteRoomSwitchSelection(true);
    EXPECT_EQ(servers.GetSelectServerName(), c.recorded) << c.name;
    EXPECT_EQ(servers.GetSelectServerNumber(), 2) << c.name;
    servers.SetNameSwitch(false);
  }
}

}  // namespace room_switch_test
}  // namespace qx::scenes
