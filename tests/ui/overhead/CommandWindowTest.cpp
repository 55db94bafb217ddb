/*
 * Tests the player commands from target check to outgoing request, and the window that arms a
 * command and runs it on the next click in the world. The fixture places a hero at index 180 and a
 * target at 181, and swaps the request sink and duel state for recording or scripted ones. A
 * command's outcome is then read in two places: the requests that were sent and the lines in the
 * chat log. Party count, active world, shop titles and mouse buttons are shared state, so tests
 * set them before a run and the destructor resets those that the fixture manages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "net/SocialState.h"
#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/CommandWindow.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/SideMatchStates.h"
#include "tests/support/RecordingPlayerCommandRequests.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::overhead::overheadtest {
namespace {

using RecordingRequests = test::RecordingPlayerCommandRequests;

// Scripted duel state: a test sets the two fields and the command code reads them through the
// interface. With partner null, no character counts as the duel partner.
class DuelStates final : public world::ISideMatchStates {
 public:
  bool IsDueling() override { return dueling; }
  // Answers for side 1 alone and compares addresses, so the partner must be the very character
  // object that the command looks up.
  bool IsDuelPlayer(const world::CHARACTER& c, int side) override { return side == 1 && &c == partner; }
  bool dueling = false;
  const world::CHARACTER* partner = nullptr;
};

// Hero and target stand one cell apart on both axes, in reach of each other, so a test that needs
// a refusal by distance has to move the target.
class CommandWindowTest : public OverheadFixture {
 protected:
  CommandWindowTest() {
    SetPlayerCommandRequests(&requests);
    world::SetSideMatchStates(&duel);
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    attr.level = 100;
    hero_ = &Place(180, kPlateKindPlayer, "Hero");
    hero_->PositionX = hero_->PositionY = 100;
    // 255 is the status of a character without a guild. In the command table 128 marks a guild
    // master and 0 an ordinary member.
    hero_->GuildStatus = 255;
    world::Hero = hero_;
    target_ = &Place(181, kPlateKindPlayer, "Target");
    target_->PositionX = target_->PositionY = 101;
    target_->GuildStatus = 255;
    savedWorld_ = world::GetMapManager().WorldActive;
    world::GetMapManager().WorldActive = 0;
    network::g_nPartyCount = 0;
    GetChatLogWindow()->ClearAllMessages();
    // This text keeps its %d because the duel refusal fills in the level, giving "Level 30
    // needed". The others become "text N", so a logged line tells which text number was chosen.
    text::MainTextTable().Replace(2704, "Level %d needed");
    for (int n : {478, 493, 257, 255, 507, 1320, 1385, 2866, 3063, 915})
      text::MainTextTable().Replace(n, "text " + std::to_string(n));
  }
  // The sinks are members of this fixture and the globals hold their addresses, so they are
  // unregistered here, before the members are destroyed.
  ~CommandWindowTest() override {
    SetPlayerCommandRequests(nullptr);
    world::SetSideMatchStates(nullptr);
    assets::CharacterAttr = savedAttr_;
    world::GetMapManager().WorldActive = savedWorld_;
    network::g_nPartyCount = 0;
    GetChatLogWindow()->ClearAllMessages();
    client::LeftButtonPressed = client::LeftButtonDown = 0;
  }
  // The chat log's lines as "type:text".
  std::vector<std::string> Logged() {
    // The type is part of the string because refusals differ in it: a hero of too low a level gets
    // "3:text 478", while trading with a shop gets "4:text 493".
    std::vector<std::string> out;
    for (const ChatLine& line : GetChatLogWindow()->Lines()) out.push_back(std::to_string(line.type) + ":" + line.text);
    return out;
  }

  // Presses and releases the left button over the command's button, offering
  // each frame to the window as the manager does.
  void ClickCommandButton(CNewUICommandWindow& window, int command) {
    const CNewUIButton& b = window.CommandButton(command);
    MoveMouse(b.GetX() + 5, b.GetY() + 5);
    // The first pass is the press and the second the release. UpdateKeyStates has to run between
    // the button change and the window's update, since it turns the held state into the press and
    // release that the window sees.
    for (bool down : {true, false}) {
      qx::test::HoldMouseKey(1, down);
      UpdateKeyStates();
      window.UpdateMouseEvent();
    }
  }

  RecordingRequests requests;
  DuelStates duel;
  assets::CharacterAttribute attr;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* target_ = nullptr;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  int savedWorld_ = 0;
};

// The reach is two cells, counted on each axis by itself: an offset of (2, -2) is accepted and (3,
// 0) is not. Model 500 stands for a body other than the player's and passes only with the
// transformed flag set.
TEST_F(CommandWindowTest, TargetsMustBeNearbyPlayersInThePlayerBody) {
  struct Case {
    const char* name;
    int kind, type, transformed, dx, dy, subType;
    bool valid;
  } cases[] = {
      {"a player next to the hero", kPlateKindPlayer, world::MODEL_PLAYER, 0, 1, 1, 0, true},
      {"two cells away on both axes", kPlateKindPlayer, world::MODEL_PLAYER, 0, 2, -2, 0, true},
      {"three cells away", kPlateKindPlayer, world::MODEL_PLAYER, 0, 3, 0, 0, false},
      {"a monster", kPlateKindMonster, world::MODEL_PLAYER, 0, 1, 0, 0, false},
      {"another model without a changed look", kPlateKindPlayer, 500, 0, 1, 0, 0, false},
      {"another model with a changed look", kPlateKindPlayer, 500, 1, 1, 0, 0, true},
      {"sub-type 314", kPlateKindPlayer, world::MODEL_PLAYER, 0, 1, 0, 314, false},
  };
  // Each case writes all the fields it depends on, so nothing carries over from the case before.
  for (const Case& c : cases) {
    target_->Object.Kind = static_cast<uint8_t>(c.kind);
    target_->Object.Type = c.type;
    target_->Transformed = static_cast<uint8_t>(c.transformed);
    target_->PositionX = hero_->PositionX + c.dx;
    target_->PositionY = hero_->PositionY + c.dy;
    target_->Object.SubType = c.subType;
    EXPECT_EQ(IsValidCommandTarget(*target_), c.valid) << c.name;
  }
  EXPECT_FALSE(IsValidCommandTarget(*hero_)) << "never the hero";
}

TEST_F(CommandWindowTest, EachCommandSendsItsRequestOrWritesItsRefusal) {
  // partyLeader is a code: 0 means no party, 1 a party led by the hero and 2 a party led by
  // someone else. shop opens a shop on the target, and partner matters to the duel stub as the
  // character it recognises.
  struct Case {
    const char* name;
    int command;
    int heroLevel, heroGuildStatus, targetGuildStatus, targetGuild, world, partyLeader;
    bool shop, dueling, partner;
    std::vector<std::string> sent;
    std::vector<std::string> logged;
  } cases[] = {
      {"trade", kCommandTrade, 100, 255, 255, -1, 0, 0, false, false, false, {"trade 281"}, {}},
      {"a level-5 hero cannot trade", kCommandTrade, 5, 255, 255, -1, 0, 0, false, false, false, {}, {"3:text 478"}},
      {"nobody trades with a shop", kCommandTrade, 100, 255, 255, -1, 0, 0, true, false, false, {}, {"4:text 493"}},
      {"view the shop", kCommandViewShop, 100, 255, 255, -1, 0, 0, true, false, false, {"shop 281 Target"}, {}},
      {"party invite", kCommandParty, 100, 255, 255, -1, 0, 0, false, false, false, {"party 281"}, {}},
      {"the party leader invites", kCommandParty, 100, 255, 255, -1, 0, 1, false, false, false, {"party 281"}, {}},
      {"a member who is not the leader", kCommandParty, 100, 255, 255, -1, 0, 2, false, false, false, {},
       {"4:text 257"}},
      {"join a master's guild", kCommandGuildJoin, 100, 255, 128, 3, 0, 0, false, false, false, {"guild 281"}, {}},
      {"a hero with a guild", kCommandGuildJoin, 100, 0, 128, 3, 0, 0, false, false, false, {}, {"3:text 255"}},
      {"the target is no master", kCommandGuildJoin, 100, 255, 0, 3, 0, 0, false, false, false, {}, {"3:text 507"}},
      {"union with a master", kCommandGuildUnion, 100, 128, 128, 3, 0, 0, false, false, false, {"relation 1 1 281"}, {}},
      {"only masters ask for unions", kCommandGuildUnion, 100, 0, 128, 3, 0, 0, false, false, false, {},
       {"3:text 1320"}},
      {"a union needs the target's guild", kCommandGuildUnion, 100, 128, 128, -1, 0, 0, false, false, false, {},
       {"3:text 1385"}},
      {"rivalry with a member", kCommandGuildRivalry, 100, 128, 0, 3, 0, 0, false, false, false, {}, {"3:text 507"}},
      {"rivalry", kCommandGuildRivalry, 100, 128, 128, 3, 0, 0, false, false, false, {"relation 2 1 281"}, {}},
      {"rivalry end bows first", kCommandGuildRivalryEnd, 100, 128, 128, 3, 0, 0, false, false, false,
       {"action 146 1", "relation 2 2 281"}, {}},
      {"duel", kCommandDuel, 100, 255, 255, -1, 0, 0, false, false, false, {"duel 281 Target"}, {}},
      {"duels need level 30", kCommandDuel, 29, 255, 255, -1, 0, 0, false, false, false, {}, {"4:Level 30 needed"}},
      {"no duels in worlds 65 to 68", kCommandDuel, 100, 255, 255, -1, 66, 0, false, false, false, {}, {"4:text 2866"}},
      {"no duels in world 79", kCommandDuel, 100, 255, 255, -1, 79, 0, false, false, false, {}, {"4:text 3063"}},
      {"the partner ends the duel", kCommandDuel, 100, 255, 255, -1, 0, 0, false, true, true, {"duel end"}, {}},
      {"someone else while dueling", kCommandDuel, 100, 255, 255, -1, 0, 0, false, true, false, {}, {"4:text 915"}},
      {"no friend service yet", kCommandAddFriend, 100, 255, 255, -1, 0, 0, false, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    // The recorder, the log and the shop titles gather entries from run to run. Without clearing
    // them, the "view the shop" case would leave a shop on the target and the party invites would
    // be checked against old lines.
    requests.sent.clear();
    GetChatLogWindow()->ClearAllMessages();
    CPersonalShopTitleMap::GetInstance()->RemoveAll();
    attr.level = static_cast<uint16_t>(c.heroLevel);
    hero_->GuildStatus = static_cast<uint8_t>(c.heroGuildStatus);
    // Angle 0 corresponds to direction 1, which is the last number in the expected "action 146 1"
    // of the rivalry end.
    hero_->Object.Angle[2] = 0.0f;
    target_->GuildStatus = static_cast<uint8_t>(c.targetGuildStatus);
    target_->GuildMarkIndex = static_cast<int16_t>(c.targetGuild);
    world::GetMapManager().WorldActive = c.world;
    // A count of 2 puts the hero in a party. Who leads it is told by the name in the first member
    // slot, so "Hero" there lets the invite through and "Leader" gets text 257.
    network::g_nPartyCount = c.partyLeader != 0 ? 2 : 0;
    std::strcpy(network::g_PartyMembers[0].name, c.partyLeader == 1 ? "Hero" : "Leader");
    if (c.shop) CPersonalShopTitleMap::GetInstance()->AddShopTitle(target_->Key, target_, "bows");
    duel.dueling = c.dueling;
    duel.partner = c.partner ? target_ : nullptr;
    // The command takes the character index 181, while the expected requests carry 281, so a
    // request that sent the index itself would fail.
    RunPlayerCommand(c.command, 181);
    // Both lists are compared in full even when empty: a refusal must send nothing, and a request
    // that goes out must log nothing. The friend case expects both to be empty.
    EXPECT_EQ(requests.sent, c.sent) << c.name;
    EXPECT_EQ(Logged(), c.logged) << c.name;
  }
}

TEST_F(CommandWindowTest, AShiftClickOnAPlayerAsksToTradeWithTheTradesRefusals) {
  // The interface is used directly, without an override, so its own OpenCommandWindowOn is what
  // runs here.
  hud::IHotKeyNeighbours neighbours;
  neighbours.OpenCommandWindowOn(*target_);
  EXPECT_EQ(requests.sent, std::vector<std::string>{"trade 281"});
  // Clearing the recorder makes the empty check below speak for the level-5 call alone.
  requests.sent.clear();
  attr.level = 5;
  neighbours.OpenCommandWindowOn(*target_);
  EXPECT_TRUE(requests.sent.empty());
  EXPECT_EQ(Logged(), std::vector<std::string>{"3:text 478"});
}

// The results fit sectors of 45 degrees whose borders lie 22.5 degrees off the axes: 22 gives 1,
// 23 gives 2, and 180 plus 22.5 falls in the fifth sector. An angle of 300 lies in the eighth,
// which is written as 0, and 337.5 starts again at 1.
TEST_F(CommandWindowTest, TheRivalryEndFacesTheHerosDirection) {
  struct Case {
    float angle;
    int direction;
  } cases[] = {{0.0f, 1}, {22.0f, 1}, {23.0f, 2}, {180.0f, 5}, {300.0f, 0}, {337.5f, 1}};  // past 8 it wraps
  for (const Case& c : cases) EXPECT_EQ(RivalryEndDirection(c.angle), c.direction) << c.angle;
}

TEST_F(CommandWindowTest, TheArmedCommandRunsOnTheNextClickAndIsCleared) {
  GetOverheadNeighbourHooks().pointedCharacter = [] { return 181; };
  // -1 means that the follow hook was not called, and it is set again before each case.
  int followed = -1;
  GetOverheadNeighbourHooks().setFollowTarget = [&](int index) { followed = index; };
  CNewUIObjManager manager;
  CNewUICommandWindow window;
  // Without a manager Create reports failure, and the same window can still be created afterwards
  // with a valid one.
  EXPECT_FALSE(window.Create(nullptr, 0, 0));
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  window.Show(true);
  struct Case {
    const char* name;
    int dx;
    bool runs;
  } cases[] = {{"a player next to the hero", 1, true}, {"a player three cells away runs nothing", 3, false}};
  for (const Case& c : cases) {
    followed = -1;
    // Only the x offset changes. The y offset stays at the fixture's one cell, so 3 on x alone
    // takes the target out of reach.
    target_->PositionX = hero_->PositionX + c.dx;
    window.OpeningProcess();
    ClickCommandButton(window, kCommandFollow);
    ASSERT_EQ(window.GetSelectedCommand(), kCommandFollow) << c.name;
    // The pointer has to leave the window first: picking applies to the world, and the next two
    // checks depend on it.
    MoveMouse(600, 300);
    EXPECT_TRUE(window.UpdateMouseEvent()) << "outside the window the mouse goes on to the world";
    EXPECT_EQ(window.GetCursorMode(), kCursorModePicking);
    // The press is written straight to the input state and Update is called without
    // UpdateKeyStates, so the zero checked below comes from the window taking the click.
    client::LeftButtonPressed = 1;
    window.Update();
    // An unreachable target skips the follow call but still uses up the choice and the click, so a
    // failed attempt does not leave the command armed.
    EXPECT_EQ(followed, c.runs ? 181 : -1) << c.name;
    EXPECT_EQ(window.GetSelectedCommand(), -1) << c.name << ": the choice ends with the click";
    EXPECT_EQ(window.GetCursorMode(), kCursorModeNormal);
    EXPECT_EQ(client::LeftButtonPressed, 0) << "the click is taken";
  }

  // A command the event world forbids is not armed.
  GetOverheadNeighbourHooks().commandAllowed = [](int command) { return command != kCommandDuel; };
  // The choice is already -1 at this point, so the check shows that the click armed nothing.
  // Trade, which the hook allows, is then armed by the same kind of click.
  ClickCommandButton(window, kCommandDuel);
  EXPECT_EQ(window.GetSelectedCommand(), -1);
  ClickCommandButton(window, kCommandTrade);
  EXPECT_EQ(window.GetSelectedCommand(), kCommandTrade);
  window.ClosingProcess();
  EXPECT_EQ(window.GetSelectedCommand(), -1) << "hiding clears the choice";
}

TEST_F(CommandWindowTest, TheTargetLabelNamesPlayersOnlyAndRedWhenOutOfReach) {
  int pointed = 181;
  GetOverheadNeighbourHooks().pointedCharacter = [&] { return pointed; };
  world::CHARACTER& monster = Place(182, kPlateKindMonster, "Goblin");
  CNewUIObjManager manager;
  CNewUICommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  window.Show(true);
  // A command is armed and the pointer moved outside the window before drawing, because the label
  // belongs to the picking of a target.
  ClickCommandButton(window, kCommandTrade);
  MoveMouse(600, 300);
  window.UpdateMouseEvent();
  struct Case {
    const char* name;
    int index, dx;
    const char* label;
    uint32_t colour;
  } cases[] = {
      {"a player in reach: white", 181, 1, "Target", 0xFFFFFFFFu},
      {"a player four cells away: red", 181, 4, "Target", 0xFF0000FFu},
      {"a monster: no label", 182, 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The hook reads pointed by reference, so this assignment changes the character under the
    // mouse without installing a new hook.
    pointed = c.index;
    // This moves the target player even in the monster case, where the kind of the pointed
    // character decides and the distance plays no part.
    target_->PositionX = hero_->PositionX + c.dx;
    text.calls.clear();
    window.Render();
    // When no label is expected, the search is for the monster's own name, so a label drawn for it
    // by mistake would be found.
    const std::vector<kittest::TextCall> label = Drawn(c.label != nullptr ? c.label : monster.Name);
    ASSERT_EQ(label.size(), c.label != nullptr ? 1u : 0u) << c.name;
    if (c.label == nullptr) continue;
    // The colour has alpha in its top byte and red in its lowest, so 0xFF0000FF is opaque red.
    EXPECT_EQ(label[0].textColor, c.colour) << c.name;
    // The label is placed from the mouse: x 600 plus 69 units gives 669.
    EXPECT_EQ(label[0].x, 600 + 69) << c.name;
    EXPECT_EQ(label[0].font, kKitFontBold) << c.name;
  }
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
