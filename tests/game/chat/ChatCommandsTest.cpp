/*
 * Drives the chat line parser, macros, warp lookup, emotes and right-click whisper, and judges
 * them by what they leave behind: recorded player requests, chat log lines, frames on the link and
 * global state. A shared fixture points the game's globals at its own members, places a hero with
 * a facing neighbour, and fills the text table and warp list; teardown puts the saved globals
 * back. Table tests repeat that cycle or reset by hand between cases, because the state under test
 * is global. Tests that call RegisterChatCommands swap the recording services for the client's
 * own, and must reset the hooks it installs before they end.
 */
#include "game/chat/ChatCommands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/ModelManager.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/SocialAnswerService.h"
#include "answers/HeroStateAnswers.h"
#include "tests/support/FakePlatform.h"
#include "ui/kit/KeyStates.h"
#include "game/chat/ChatCommandRegistration.h"
#include "game/chat/ChatCommandServices.h"
#include "graphics/Screenshots.h"
#include "net/requests/LoginRequests.h"
#include "ui/ChatNeighbours.h"
#include "ui/NewUIManager.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "game/chat/ChatEmotes.h"
#include "net/SocialState.h"
#include "net/requests/ChatRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "script/ScriptWindowManager.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SideMatchStates.h"
#include "world/maps/MapManager.h"
#include "world/session/MoveCommandData.h"
#include "tests/support/RecordingPlayerCommandRequests.h"

namespace qx::game {
namespace {

using RecordingRequests = test::RecordingPlayerCommandRequests;

// Answers the duel question from a plain flag, so a case can choose between a duel request and the
// refusal text 915.
class Duel final : public world::ISideMatchStates {
 public:
  bool IsDueling() override { return dueling; }
  bool dueling = false;
};

// Writes each action it is asked for into calls and does nothing else. The two flags steer what
// the command logic is told, so both outcomes can be tested without a real fault or script
// manager.
class Services final : public IChatCommandServices {
 public:
  bool CrashTestEnabled() override { return crashMarker; }
  void RaiseCrashTest() override { calls.push_back("crash"); }
  // The call is recorded even when the answer is false; false is what makes "/reloadlua" log its
  // type 4 line instead of the success line.
  bool ReloadScriptWindows() override {
    calls.push_back("reload");
    return scriptManager;
  }
  void ToggleCharacterNames() override { calls.push_back("names"); }
  void ShowShopTitles() override { calls.push_back("titles on"); }
  bool crashMarker = false;
  bool scriptManager = true;
  std::vector<std::string> calls;
};

// Base for the tests below. The members that globals point at live in the fixture itself, so those
// pointers must be gone before it is destroyed.
class ChatCommandsTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // Kept apart from SetUp so that a table test can rebuild the game state for each case without
    // setting up the link again.
    Prepare();
  }
  void TearDown() override {
    // Undone in reverse order: the game state goes first, while the base class's link is still up.
    Restore();
    SentRequestTest::TearDown();
  }
  // Must be paired with Restore before it runs again. A second call in a row would save the
  // fixture's own attr and hero as the values to put back, and the globals would dangle after the
  // test.
  void Prepare() {
    requests.sent.clear();
    // Assigning fresh values keeps the addresses, so pointers registered from these members remain
    // valid from case to case.
    services = Services();
    duel.dueling = false;
    attr = assets::CharacterAttribute();
    ui::overhead::SetPlayerCommandRequests(&requests);
    world::SetSideMatchStates(&duel);
    SetChatCommandServices(&services);
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    // High enough to pass the level gates of trade (6) and duel (30); cases that test a gate lower
    // it themselves.
    attr.level = 100;
    savedHero_ = world::Hero;
    // Index 180 gives the hero key 280 and index 181 gives the target key 281, the number seen in
    // expectations such as "trade 281".
    hero_ = &Place(180, "Hero", 100, 100);
    hero_->Object.Angle[2] = 0.0f;  // direction 1
    world::Hero = hero_;
    // One cell to the hero's right and turned towards him, so a command finds this player even
    // with nobody under the pointer.
    target_ = &Place(181, "Target", 101, 100);
    target_->Object.Angle[2] = 180.0f;  // direction 5: faces the hero
    savedWorld_ = world::GetMapManager().WorldActive;
    world::GetMapManager().WorldActive = 0;
    network::g_nPartyCount = 0;
    // No pointed player, so commands have to find their target by position and facing.
    HeroControl().PointedCharacter = -1;
    ui::GetChatLogWindow()->ClearAllMessages();
    text::ClearChatMacros();
    // The cooldown lives outside the fixture, so a macro sent by an earlier test would otherwise
    // still block or skew this one.
    ResetMacroCooldown();
    // Each text carries its own number, so a logged "3:text 478" shows exactly which message was
    // chosen.
    for (int n : {254, 255, 256, 257, 258, 259, 478, 493, 908, 909, 915, 1150, 1355, 37, 55, 261, 263, 570})
      text::MainTextTable().Replace(n, "text " + std::to_string(n));
    // Has to follow the loop, which has just filled 258 with "text 258"; the later Replace wins
    // and turns the entry into a typed command word.
    text::MainTextTable().Replace(258, "/negociar");
    text::MainTextTable().Replace(2704, "Level %d needed %s");
    // Texts 37 and 55 spell the same names as two of the warp records below, so a move case can
    // use one word for both sources.
    text::MainTextTable().Replace(37, "Atlans");
    text::MainTextTable().Replace(55, "Icarus");
    world::CMoveCommandData::GetInstance().Clear();
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{1, "Lorencia"}, {2, "Atlans"}, {3, "Icarus"}}) {
      world::MoveCommandRecord r;
      r.id = id;
      r.name = name;
      world::CMoveCommandData::GetInstance().GetList().push_back(r);
    }
    // Drops anything sent during the preparation, so a test counts only its own frames.
    TakeSentFrames();
  }
  void Restore() {
    ui::overhead::SetPlayerCommandRequests(nullptr);
    world::SetSideMatchStates(nullptr);
    SetChatCommandServices(nullptr);
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
    world::GetMapManager().WorldActive = savedWorld_;
    HeroControl().PointedCharacter = -1;
    // used_ is not emptied, so after several rounds it holds 180 and 181 more than once;
    // initializing a character again only repeats the reset.
    for (int index : used_) world::GetCharacter(index)->Initialize();
    ui::GetChatLogWindow()->ClearAllMessages();
    text::MainTextTable().Clear();
    text::ClearChatMacros();
    world::CMoveCommandData::GetInstance().Clear();
  }

  // Resets the table's record before filling it, so nothing from an earlier case survives, and
  // notes the index for Restore. The reference points into the game's own character table, not
  // into the fixture.
  world::CHARACTER& Place(int index, const char* name, int x, int y) {
    used_.push_back(index);
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Initialize();
    c.Object.Live = 1;
    // Kind 1 counts as a player; the right-click test switches it to 2 for a monster.
    c.Object.Kind = 1;
    c.Object.Type = world::MODEL_PLAYER;
    c.Object.CurrentAction = 1;
    c.PositionX = x;
    c.PositionY = y;
    // 255 means no guild. With it "/guild" sends a request and "/union" is refused; with 0
    // "/guild" is refused instead.
    c.GuildStatus = 255;
    c.Key = static_cast<uint16_t>(100 + index);
    std::strncpy(c.Name, name, sizeof c.Name - 1);
    return c;
  }

  // Joins type and text, as in "3:text 257", so one comparison checks the kind of line, its
  // wording and the order.
  std::vector<std::string> Logged() {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines())
      out.push_back(std::to_string(line.type) + ":" + line.text);
    return out;
  }

  // The head codes of what went out on the link.
  std::vector<int> SentHeads() {
    std::vector<int> out;
    // An empty body yields -1, which no byte can equal, so it cannot pass for a real head code.
    // Taking the frames also empties the capture, so a second call reports only what was sent
    // since.
    for (const test::PeerFrame& f : TakeSentFrames()) out.push_back(f.body.empty() ? -1 : f.body[0]);
    return out;
  }

 public:
  RecordingRequests requests;
  Duel duel;
  Services services;
  assets::CharacterAttribute attr;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* target_ = nullptr;

 private:
  std::vector<int> used_;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
  int savedWorld_ = 0;
};

// A consumed line stops there; an unconsumed one goes on as ordinary chat. The two are independent
// of having an effect: "/duelstart" sends its request and still returns false, while "/trade" at
// level 5 returns true, sends nothing and logs text 478.
TEST_F(ChatCommandsTest, TypedLinesActOrFallThroughAsChat) {
  struct Case {
    // Shown by SCOPED_TRACE when a case fails; it plays no part in the check.
    const char* name;
    std::string line;
    // Null when the prepared state is used as it is.
    std::function<void(ChatCommandsTest&)> prepare;
    bool consumed;
    std::vector<std::string> requests;
    std::vector<std::string> logged;
  };
  const std::vector<Case> cases = {
      {"built-in word in any case", "/TrAdE", nullptr, true, {"trade 281"}, {}},
      {"numbered word in other capitals is chat", "/NEGOCIAR", nullptr, false, {}, {}},
      {"numbered word exact", "/negociar", nullptr, true, {"trade 281"}, {}},
      {"trade below level 6", "/trade", [](ChatCommandsTest& t) { t.attr.level = 5; }, true, {}, {"3:text 478"}},
      {"trade with nobody facing", "/trade", [](ChatCommandsTest& t) { t.target_->Object.Angle[2] = 0.0f; }, true, {}, {}},
      {"pointed player two cells away", "/trade",
       [](ChatCommandsTest& t) {
         // The hero stands at x 100, so 102 is out of reach although the target is pointed at and
         // still faces him: pointing does not lift the distance rule.
         t.target_->PositionX = 102;
         HeroControl().PointedCharacter = 181;
       },
       true, {}, {}},
      {"trade refused in Razoz Udezov", "/trade",
       [](ChatCommandsTest&) { world::GetMapManager().WorldActive = 18; }, false, {}, {"3:text 1150"}},
      {"party", "/PT", nullptr, true, {"party 281"}, {}},
      {"party when not the leader", "/party",
       [](ChatCommandsTest&) {
         // Both lines are needed: a party must exist, and its first member must not be the hero,
         // who then counts as a mere member and gets text 257.
         network::g_nPartyCount = 2;
         std::strncpy(network::g_PartyMembers[0].name, "Other", sizeof network::g_PartyMembers[0].name);
       },
       true, {}, {"3:text 257"}},
      {"guild", "/guild", nullptr, true, {"guild 281"}, {}},
      {"guild while in one", "/guild", [](ChatCommandsTest& t) { t.hero_->GuildStatus = 0; }, true, {}, {"3:text 255"}},
      {"union without a guild", "/union", nullptr, true, {}, {"3:text 1355"}},
      {"rival end bows then ends", "/rivaloff", [](ChatCommandsTest& t) { t.hero_->GuildStatus = 128; }, true,
       {"action 146 1", "relation 2 2 281"}, {}},
      {"duel start continues as chat", "/duelstart", nullptr, false, {"duel 281 Target"}, {}},
      {"duel start below level 30", "/duelstart", [](ChatCommandsTest& t) { t.attr.level = 29; }, true, {},
       {"4:Level 30 needed %s"}},
      {"duel start during a duel", "/duelstart", [](ChatCommandsTest& t) { t.duel.dueling = true; }, false, {},
       {"3:text 915"}},
      {"duel end during a duel", "/DUELEND", [](ChatCommandsTest& t) { t.duel.dueling = true; }, false, {"duel end"}, {}},
      {"crash test without the marker", "/crashtest", nullptr, true, {},
       {"3:/crashtest desativado: crie o arquivo Crash\\test.on para habilitar."}},
      {"reload without a manager", "/reloadlua", [](ChatCommandsTest& t) { t.services.scriptManager = false; }, true,
       {}, {"4:[RUDE] Gerenciador de janelas Lua indispon\xC3\xADvel."}},
      {"plain chat", "hello there", nullptr, false, {}, {}},
      {"move to the first restricted map on pet 6659", "/move Atlans",
       [](ChatCommandsTest& t) { t.attr.equipment[8].Type = 6659; }, true, {}, {"3:text 261"}},
      {"move elsewhere on pet 6659 goes to the server", "/move Lorencia",
       [](ChatCommandsTest& t) { t.attr.equipment[8].Type = 6659; }, false, {}, {}},
      {"move to the second restricted map without wings", "/MOVE icarus", nullptr, true, {}, {"3:text 263"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first round undoes the Prepare from SetUp, later ones undo the case before. The loop
    // ends prepared, so the Restore in TearDown again has its match.
    Restore();
    Prepare();
    // Runs on top of the fresh state, so a case states only what differs from the default.
    if (c.prepare) c.prepare(*this);
    EXPECT_EQ(ProcessChatCommand(c.line, false), c.consumed);
    EXPECT_EQ(requests.sent, c.requests);
    EXPECT_EQ(Logged(), c.logged);
  }
}

// With the client's own services, a hero with wings is kept out of the
// second restricted map by any ring of the transformation lists, the panda
// and skeleton rings included.
TEST_F(ChatCommandsTest, TheClientsRingTestKeepsAWingedHeroOutOfTheSecondRestrictedMap) {
  // Replaces the recording services set by the fixture, so the ring test here is the real one.
  RegisterChatCommands();
  const struct {
    const char* name;
    int ring10, ring11;
    bool refused;
  } cases[] = {
      {"no ring", -1, -1, false},
      {"a plain ring", 6667, -1, false},
      {"the first transformation ring", 6666, -1, true},
      {"the christmas ring in the other hand", -1, 6724, true},
      {"the panda ring", 6732, -1, true},
      {"the skeleton ring", -1, 6778, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::GetChatLogWindow()->ClearAllMessages();
    // Without wings the move would be refused with the same text 263, and the rings would decide
    // nothing.
    attr.equipment[7].Type = 6150;  // wings
    attr.equipment[10].Type = c.ring10;
    attr.equipment[11].Type = c.ring11;
    // A refused move is consumed and explained in the log; an allowed one returns false, logs
    // nothing and goes on to the server as chat.
    EXPECT_EQ(ProcessChatCommand("/move Icarus", false), c.refused);
    EXPECT_EQ(Logged(), c.refused ? std::vector<std::string>{"3:text 263"} : std::vector<std::string>{});
  }
  // These hooks and the level rule are global and are not covered by Restore, which only drops the
  // services pointer.
  ui::ResetChatNeighbourHooks();
  ui::SetMoveLevelByClassRule(nullptr);
}

// With the client's own services "/reloadlua" reloads the script window
// manager that exists, keeping what scripts stored.
TEST_F(ChatCommandsTest, ReloadLuaReloadsTheScriptWindowManager) {
  RegisterChatCommands();
  ui::GetChatLogWindow()->ClearAllMessages();
  // No manager exists yet, so the line is consumed but answered with the unavailable message.
  EXPECT_TRUE(ProcessChatCommand("/reloadlua", false));
  EXPECT_EQ(Logged(), std::vector<std::string>{"4:[RUDE] Gerenciador de janelas Lua indispon\xC3\xADvel."});
  {
    // Declared before the manager and so destroyed after it, which keeps the window list alive for
    // as long as the manager may refer to it. The block ends both before the hooks are reset.
    ui::CNewUIObjManager windows;
    script::CNewUIScriptWindowManager manager;
    int loads = 0;
    // Set before Create so that the first load is counted too; the total of 2 below is one load
    // from Create and one from the command.
    manager.SetScriptLoader([&loads](script::CNewUIScriptWindowManager&) { ++loads; });
    ASSERT_TRUE(manager.Create(&windows));
    // Stored after the first load, so it is still there at the end only if reloading keeps the
    // data.
    manager.SetDataString("kept", "yes");
    ui::GetChatLogWindow()->ClearAllMessages();
    EXPECT_TRUE(ProcessChatCommand("/ReloadLua", false));
    EXPECT_EQ(Logged(), std::vector<std::string>{"3:[RUDE] Janelas Lua recarregadas."});
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(manager.GetDataString("kept", ""), "yes");
  }
  ui::ResetChatNeighbourHooks();
  ui::SetMoveLevelByClassRule(nullptr);
}

// The counterpart of the table case without the marker: the service is called exactly once and the
// explaining log line stays away.
TEST_F(ChatCommandsTest, TheCrashTestWithTheMarkerRaisesTheReportersFault) {
  services.crashMarker = true;
  EXPECT_TRUE(ProcessChatCommand("/crashtest", false));
  EXPECT_EQ(services.calls, std::vector<std::string>{"crash"});
  EXPECT_TRUE(Logged().empty());
}

// Typed slots run from 1 to 9 and then 0, stored from index 0: "/1" fills index 0 and "/0" fills
// index 9.
TEST_F(ChatCommandsTest, MacrosAreDefinedUnlessForbiddenAndFireOnlyTheTail) {
  EXPECT_TRUE(ProcessChatCommand("/1 hello", false));
  EXPECT_STREQ(text::GetChatMacro(0), "hello");
  EXPECT_TRUE(ProcessChatCommand("/0 bye", false));
  EXPECT_STREQ(text::GetChatMacro(9), "bye");
  EXPECT_TRUE(ProcessChatCommand("/1", false)) << "a bare slot word is consumed";
  EXPECT_STREQ(text::GetChatMacro(0), "hello") << "and leaves the slot as it was";
  // Covers built-in words, another letter case and a word taken from the text table. Such a line
  // is not consumed, and slot 2 (index 1) stays empty.
  for (const char* forbidden : {"/2 /trade", "/2 /PARTY", "/2 /negociar", "/2 /guildwar"}) {
    SCOPED_TRACE(forbidden);
    EXPECT_TRUE(IsForbiddenMacroText(forbidden));
    EXPECT_FALSE(ProcessChatCommand(forbidden, false));
    EXPECT_STREQ(text::GetChatMacro(1), "");
  }
  // Only a whole command word forbids a macro: "/partyhat" merely begins with "/party".
  EXPECT_FALSE(IsForbiddenMacroText("/2 /partyhat"));

  // A macro holding a local command goes out as chat; the cooldown starts.
  ProcessChatCommand("/3 /charactername", false);
  SendMacroText(text::GetChatMacro(2));
  EXPECT_TRUE(services.calls.empty()) << "the names flag is not switched from a macro";
  // Exactly one frame, the chat line. Reading it here also clears the capture for the empty check
  // at the end of the test.
  EXPECT_EQ(SentHeads(), std::vector<int>{0x00});
  EXPECT_EQ(MacroCooldown(), kMacroCooldownFrames);
  TickMacroCooldown();
  EXPECT_EQ(MacroCooldown(), kMacroCooldownFrames - 1);
  // The tail still refuses a restricted move from a macro.
  attr.equipment[8].Type = 6658;
  // The pet set just above bars this map, so the text is stopped before it reaches the link,
  // although other macro text goes out as chat.
  SendMacroText("/move Atlans");
  EXPECT_TRUE(SentHeads().empty());
}

TEST_F(ChatCommandsTest, TheClientsCommandSetWaitsOutALogOutAndSwitchesTheIconDump) {
  RegisterChatCommands();
  // The dump mode is a global switch; clearing it first makes the check prove that the command set
  // it, and it is cleared again so later tests do not inherit it.
  client::graphics::SetIconDumpMode(false);
  EXPECT_TRUE(ProcessChatCommand("/allitems", false));
  EXPECT_TRUE(client::graphics::IsIconDumpMode());
  client::graphics::SetIconDumpMode(false);

  // Sent only for its side effect of marking a log-out as pending; the frame itself is thrown away
  // on the next line.
  network::SendRequestLogOut(network::kLogOutCharacterSelect);
  TakeSentFrames();
  ProcessChatCommand("/trade", false);
  EXPECT_TRUE(requests.sent.empty()) << "a pending log-out leaves only the tail steps";
  network::ClearLogOutRequested();
  // The same line as before now works, which shows that the pending log-out alone had held it
  // back.
  EXPECT_TRUE(ProcessChatCommand("/trade", false));
  EXPECT_EQ(requests.sent, std::vector<std::string>{"trade 281"});

  SetChatCommandServices(nullptr);
  ui::ResetChatNeighbourHooks();
  ui::SetMoveLevelByClassRule(nullptr);
}

TEST_F(ChatCommandsTest, ARightClickWhispersOnlyToAPlayerOfTheHerosSideWhereSidesCount) {
  RegisterChatCommands();
  // A reference into the hook table, so it must not be called after the hooks are reset at the
  // end.
  const auto& nameUnderMouse = ui::GetChatNeighbourHooks().playerNameUnderMouse;
  ASSERT_TRUE(nameUnderMouse);
  struct Case {
    const char* name;
    int world;
    int pointed;
    int kind;
    uint8_t family;
    std::string whisper;
  };
  // Sides matter only in world 63: there the hero's family 1 against 2 gives no name and 1 against
  // 1 does. In world 0 the target's family 0 differs as well, yet its name is returned.
  const Case cases[] = {
      {"a player", 0, 181, 1, 0, "Target"},
      {"nothing under the mouse", 0, -1, 1, 0, ""},
      {"a monster", 0, 181, 2, 0, ""},
      {"the Razoz Udezov world", 18, 181, 1, 0, ""},
      {"the PK field, the other side", 63, 181, 1, 2, ""},
      {"the PK field, the hero's side", 63, 181, 1, 1, "Target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::GetMapManager().WorldActive = c.world;
    HeroControl().PointedCharacter = c.pointed;
    target_->Object.Kind = static_cast<uint8_t>(c.kind);
    hero_->GensFamily = 1;
    target_->GensFamily = c.family;
    EXPECT_EQ(nameUnderMouse(), c.whisper);
  }
  ui::ResetChatNeighbourHooks();
  SetChatCommandServices(nullptr);
  ui::SetMoveLevelByClassRule(nullptr);
}

TEST_F(ChatCommandsTest, TheMoveCommandFindsItsWarpByTheWholeName) {
  // A short name that starts a longer one, listed first: only a whole-name
  // match may pick it. The second names match as the display names do; a
  // later entry's display name never beats an earlier one's second name.
  world::CMoveCommandData& data = world::CMoveCommandData::GetInstance();
  // Prepare has already listed three warps, which would otherwise stand ahead of these entries.
  data.Clear();
  struct Entry {
    int id;
    const char* name;
    const char* secondName;
  };
  // Order decides ties. Entries 9 and 15 have the same name apart from letter case, and "Brumas"
  // is both the second name of 9 and the display name of 17; in both conflicts 9 wins because it
  // is listed first.
  for (const Entry& e : std::vector<Entry>{{4, "Vale", ""},
                                           {9, "Vale das Brumas", "Brumas"},
                                           {12, "Varnel", ""},
                                           {15, "vale das brumas", ""},
                                           {16, "Fortaleza Imperial", "Fortaleza"},
                                           {17, "Brumas", ""}}) {
    world::MoveCommandRecord r;
    r.id = e.id;
    r.name = e.name;
    r.secondName = e.secondName;
    data.GetList().push_back(r);
  }
  struct Case {
    const char* name;
    const char* typed;
    int warp;
  };
  // -1 means no warp. The alias rows expect 12, the entry named Varnel, though none of those
  // spellings is in the list.
  const Case cases[] = {
      {"the short name alone", "Vale", 4},
      {"the long name is not taken for the short one", "Vale das Brumas", 9},
      {"letter case is ignored and the first listed wins", "VALE DAS BRUMAS", 9},
      {"a prefix of a name is no name", "Vale das", -1},
      {"a name with more after it is no name", "Vale das Brumas!", -1},
      {"a name inside the text is no name", "to Varnel now", -1},
      {"an empty name", "", -1},
      {"alias norwen", "norwen", 12},
      {"alias ostreland in capitals", "OSTRELAND", 12},
      {"alias ostrelland", "Ostrelland", 12},
      {"alias ostraland", "ostraLAND", 12},
      {"an alias is whole-word too", "norwenia", -1},
      {"the second name", "fortaleza", 16},
      {"the second name before a later display name", "BRUMAS", 9},
      {"a prefix of a second name is no name", "Forta", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindWarpDestination(c.typed), c.warp);
  }
  EXPECT_EQ(ui::FindWarpIndexByName({}, nullptr), -1) << "null names no warp";
}

// Adds emote words to the text table and enough actions to the player model. The words go with the
// base class's Restore, but the action count belongs to a shared model record and is put back
// here.
class ChatEmotesTest : public ChatCommandsTest {
 protected:
  void SetUp() override {
    ChatCommandsTest::SetUp();
    // Emote words are matched anywhere in a line, so none may be the start of another. The
    // four-digit ones below begin with 204, 222 and 224, all outside 270 to 348, so "word2228"
    // cannot hit a shorter word.
    for (int n = 270; n <= 348; ++n) text::MainTextTable().Replace(n, "word" + std::to_string(n));
    for (int n : {783, 2041, 2042, 2228, 2243}) text::MainTextTable().Replace(n, "word" + std::to_string(n));
    hero_->Object.CurrentAction = 1;
    // The player body's actions, so that gestures can be set.
    assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(world::MODEL_PLAYER);
    savedActions_ = model.NumActions;
    // Above the highest action number these tests expect, 243.
    model.NumActions = 300;
  }
  void TearDown() override {
    assets::CGMModelManager::GetInstance().TableRecord(world::MODEL_PLAYER)->NumActions = savedActions_;
    ChatCommandsTest::TearDown();
  }

 private:
  int savedActions_ = 0;
};

// Two things are checked apart: the gesture on the hero and the request that announces it. A
// standing hero saying "^^" ends in action 209 with two "action 142 1" requests; one in action 40
// keeps it and sends just one. When two groups match, the earlier wins: "word270 ^^" gives 187,
// not 209.
TEST_F(ChatEmotesTest, TheFirstMatchingGroupPlaysAndIsAnnounced) {
  struct Case {
    const char* name;
    std::string line;
    int current;
    int action;  // the hero's action afterwards
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"row 1 before the smile", "word270 ^^", 1, 187, {"action 131 1", "action 131 1"}},
      {"the smile", "ok ^^", 1, 209, {"action 142 1", "action 142 1"}},
      {"a semicolon anywhere", "hm;", 1, 203, {"action 139 1", "action 139 1"}},
      {"hustle is case-sensitive", "HUSTLE", 1, 1, {}},
      {"an attacking hero only announces", "^^", 40, 40, {"action 142 1"}},
      {"no word", "just talking", 1, 1, {}},
      {"party ring word without the ring", "word2228", 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.sent.clear();
    // Set directly, because the action the hero is in decides whether the gesture may replace it.
    hero_->Object.CurrentAction = static_cast<uint16_t>(c.current);
    PlayChatEmote(c.line);
    EXPECT_EQ(hero_->Object.CurrentAction, c.action);
    EXPECT_EQ(requests.sent, c.sent);
  }
}

TEST_F(ChatEmotesTest, RingEmotesFollowTheSeededGenerator) {
  // The ring unlocks the word; the table above shows that "word2228" does nothing without it.
  attr.equipment[10].Type = 6696;
  // Not zero, so the later check for 0 proves that the emote reset it.
  hero_->Object.EventState = 7;
  SeedChatEmoteRandom(1);
  PlayChatEmote("word2228");
  ASSERT_EQ(requests.sent.size(), 1u);
  EXPECT_EQ(requests.sent[0], "action 160 1");
  EXPECT_TRUE(hero_->Object.CurrentAction == 241 || hero_->Object.CurrentAction == 242);
  EXPECT_EQ(hero_->Object.EventState, 0);

  // The same seed gives the same gesture.
  const int first = hero_->Object.CurrentAction;
  // Back to standing, so that the first gesture still playing cannot pass for the second result.
  hero_->Object.CurrentAction = 1;
  SeedChatEmoteRandom(1);
  PlayChatEmote("word2228");
  EXPECT_EQ(hero_->Object.CurrentAction, first);

  attr.equipment[11].Type = 6697;
  requests.sent.clear();
  // 243 is one of the figure gestures itself, so the word below meets an emote that is already
  // running.
  hero_->Object.CurrentAction = 243;
  hero_->Object.EventState = 3;
  PlayChatEmote("word2243");
  EXPECT_TRUE(requests.sent.empty()) << "a figure emote already playing only resets the counter";
  EXPECT_EQ(hero_->Object.EventState, 0);
  hero_->Object.CurrentAction = 1;
  PlayChatEmote("word2243");
  ASSERT_EQ(requests.sent.size(), 1u);
  // Skips the seven characters of "action "; stoi then stops at the space, so "action 160 1" gives
  // 160.
  const int code = std::stoi(requests.sent[0].substr(7));
  // The gesture and its code must come from the same half of the choice: action 243 goes with 160
  // to 162, anything else with 163 to 165.
  EXPECT_TRUE(hero_->Object.CurrentAction == 243 ? code >= 160 && code <= 162 : code >= 163 && code <= 165);
}

// A guild war's start and end answers: the hero greets or ends with the
// gesture its current action allows, and the war's end zeroes the countdown.
TEST_F(ChatEmotesTest, AWarsGesturePlaysOnTheHeroAndItsEndZeroesTheCountdown) {
  SocialAnswerService social;
  const struct {
    const char* name;
    // The gesture to play and the code to announce are passed in as a pair; after is the action
    // the hero should end in, which equals the current one when the gesture is refused.
    int current, action, request;
    int after;
    std::vector<std::string> sent;
  } cases[] = {
      {"the greeting of a standing hero", 1, 228, 148, 228, {"action 148 1"}},
      {"an ending gesture", 142, 201, 137, 201, {"action 137 1"}},
      {"an attacking hero plays nothing", 40, 228, 148, 40, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    requests.sent.clear();
    hero_->Object.CurrentAction = static_cast<uint16_t>(c.current);
    social.PlayHeroEmote(c.action, c.request);
    EXPECT_EQ(hero_->Object.CurrentAction, c.after);
    EXPECT_EQ(requests.sent, c.sent);
  }
  // Covers an answer that arrives while there is no hero: the call must return without touching
  // the pointer or sending anything.
  world::Hero = nullptr;
  social.PlayHeroEmote(228, 148);
  EXPECT_TRUE(requests.sent.empty()) << "no hero, no gesture";
  world::Hero = hero_;

  // Starts above zero so that the reset can be seen.
  network::g_HeroState.countdownSeconds = 300;
  social.SetMatchCountdown(0);
  EXPECT_EQ(network::g_HeroState.countdownSeconds, 0);
}

}  // namespace
}  // namespace qx::game

namespace qx::game {
namespace {

// The hero control's macro step, recorded.
class MacroServices final : public IHeroControlServices {
 public:
  // Records the slot and then passes it to the real sender, so a test can check both which slot
  // was fired and whether a frame followed. Slots count from 1 here, so slot 1 is macro index 0
  // and slot 10 is index 9.
  void SendMacroText(int slot) override {
    slots.push_back(slot);
    SendMacroSlot(slot);
  }
  std::vector<int> slots;
};

class HeldMacroTest : public ChatCommandsTest {
 protected:
  void SetUp() override {
    ChatCommandsTest::SetUp();
    SetHeroControlServices(&macros);
    text::SetChatMacro(0, "hello");
    text::SetChatMacro(9, "ten");
  }
  void TearDown() override {
    SetHeroControlServices(nullptr);
    // The key table is global; keys left held would reach whatever test reads it next.
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    ChatCommandsTest::TearDown();
  }
  MacroServices macros;
  test::FakePlatformApp app{test::AppSlot::kRegister};
};

TEST_F(HeldMacroTest, AltWithADigitFiresItsSlotOnceTheCooldownIsOver) {
  struct Case {
    const char* name;
    bool alt;
    int digit;
    int cooldown;  // frames of cooldown left (any number above 0)
    std::vector<int> slots;
    size_t frames;
  };
  // The empty slot shows the two checks parting: slot 2 is still asked for, but no frame leaves.
  // During the cooldown even the request for the slot is missing.
  const std::vector<Case> cases = {
      {"Alt and 1", true, '1', 0, {1}, 1},
      {"Alt and 0 is slot 10", true, '0', 0, {10}, 1},
      {"the digit alone", false, '1', 0, {}, 0},
      {"during the cooldown", true, '1', 5, {}, 0},
      {"an empty slot sends nothing", true, '2', 0, {2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::KeyStateTable& keys = ui::GetKeyStateTable();
    keys.fill(ui::kKeyNone);
    // 0x12 is the Windows virtual-key code for Alt. Both keys are put in the repeat state, as held
    // rather than freshly pressed.
    keys[0x12] = c.alt ? ui::kKeyRepeat : ui::kKeyNone;
    // The key codes of the digit keys equal their characters, so '1' indexes entry 49.
    keys[static_cast<size_t>(c.digit)] = ui::kKeyRepeat;
    // Needed before the warm-up as well, so that each case starts from the same cooldown whatever
    // the one before it left.
    ResetMacroCooldown();
    if (c.cooldown > 0) SendMacroText("warming up");  // a sent macro starts the cooldown
    // Discards the warm-up's own frame, which would otherwise be counted as the fired macro.
    TakeSentFrames();
    network::ResetChatRequestState();  // the sender's flood guard starts afresh
    if (c.cooldown == 0) ResetMacroCooldown();
    macros.slots.clear();
    FireHeldChatMacros();
    EXPECT_EQ(macros.slots, c.slots);
    EXPECT_EQ(TakeSentFrames().size(), c.frames);
  }
}

}  // namespace
}  // namespace qx::game
