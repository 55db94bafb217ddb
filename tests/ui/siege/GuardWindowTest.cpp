// The castle guard's siege window (22) and its helpers: which guild list
// tab 2 asks for in each siege state, the opening and closing requests, the
// registration rights and the owner's lock, the registration marks the
// hero carries and the mark request, the state lines, the declared list's
// order and the give-up button's conditions.
#include "ui/siege/GuardWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/CastleRecords.h"
#include "net/requests/CastleRequests.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/SampleTexts.h"
#include "ui/boxes/SiegeMsgBoxes.h"
#include "ui/kit/GuildMarks.h"
#include "ui/siege/UIGuardsMan.h"
#include "world/CharacterLookup.h"

namespace qx::ui::kittest {
namespace guard_window_test {

using Bytes = std::vector<uint8_t>;

// The level sits above the low three bits of the item's level byte, so level 3 is written as 24.
// CarryMark takes the byte in this shifted form, not the plain level.
constexpr uint8_t kMarkLevelByte = kRegistrationMarkLevel << 3;

// Drives the real window through its public calls and reads the result from three places: the
// requests captured by Sent(), the open message boxes and the window's own lists. The castle
// state, the hero and the guild mark table are shared globals, so SetUp gives them known values
// and TearDown puts the castle state and mark record 5 back to empty.
class GuardWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    network::GetCastleState() = network::CastleState{};
    // The window has to be registered before SetUpShopWindows, because the lookup that follows
    // expects the window system to have it already.
    RegisterGuardWindow();
    // A failed ASSERT inside a helper returns from that helper alone. This wrapper stops SetUp as
    // well, so it does not go on with a half-built window system.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    window_ = dynamic_cast<CNewUIGuardWindow*>(System().GetWindow(kGuardWindowId));
    ASSERT_NE(window_, nullptr);
    ASSERT_EQ(GetGuardWindow(), window_);
    SetSize(kRegistrationMarkType, 1, 1);
    // The default hero passes the registration checks: guild status 128 and level 250, above the
    // limit of 200. His mark index 5 names the table record that the owner and declared-list tests
    // fill in.
    world::Hero->GuildStatus = 128;
    world::Hero->GuildMarkIndex = 5;
    assets::CharacterAttr->level = 250;
    // Reading the captured requests also empties the capture. Anything sent during set-up is
    // dropped here, so a test sees just its own requests.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    // An empty maker takes the registration back, so a later fixture does not build this window.
    SetWindowMaker(kGuardWindowId, {});
    TearDownShopWindows();
    network::GetCastleState() = network::CastleState{};
    GuildMarkTable()[5] = GuildMarkRecord{};
  }
  // Hands the window a siege state directly, without a server message. The other fields keep their
  // defaults, and leaving out the owner stands for a castle that nobody holds.
  void State(int state, const char* owner = "") {
    network::SiegeStateInfo info;
    info.state = state;
    info.ownerGuild = owner;
    window_->SetSiegeInfo(info);
  }
  // Joins each request's head byte and data into one row of bytes, so a whole request compares
  // with a literal such as {0xB2, sub, cell}. It drains the capture: a second call in a row
  // returns nothing.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> bodies;
    for (const ChatRequest& r : Sent()) {
      Bytes body{r.head};
      body.insert(body.end(), r.data.begin(), r.data.end());
      bodies.push_back(body);
    }
    return bodies;
  }
  // The durability is the number of marks in the stack, and levelByte is the shifted level, as in
  // kMarkLevelByte.
  void CarryMark(int cell, int levelByte, int durability) {
    const test::ItemBytes12 bytes =
        test::MakeItemBytes(kRegistrationMarkType, static_cast<uint8_t>(levelByte), static_cast<uint8_t>(durability));
    Inventory()->InsertItem(cell, bytes.data());
  }

  // Borrowed from the window system, so the fixture never deletes it and it must not be used after
  // TearDown.
  CNewUIGuardWindow* window_ = nullptr;
};

// States 1 and 3 ask with 0xB4, states 5 and 6 with 0xB5, and the other states from -1 to 10 send
// nothing.
TEST_F(GuardWindowTest, TheGuildListTabAsksForTheListOfTheState) {
  struct Case {
    int state;
    std::vector<Bytes> sent;
  };
  const Case cases[] = {
      {-1, {}}, {0, {}}, {1, {{0xB4}}}, {2, {}}, {3, {{0xB4}}}, {4, {}},
      {5, {{0xB5}}}, {6, {{0xB5}}}, {7, {}}, {8, {}}, {9, {}}, {10, {}},
  };
  for (const Case& c : cases) {
    State(c.state);
    // Going back to the schedule makes the next choice a real change of tab in each round, and the
    // check below proves that the schedule itself asks for nothing.
    window_->ChooseTab(GuardTab::kSchedule);
    EXPECT_TRUE(SentBodies().empty()) << "state " << c.state;
    window_->ChooseTab(GuardTab::kGuildList);
    EXPECT_EQ(SentBodies(), c.sent) << "state " << c.state;
    EXPECT_EQ(window_->CurrentTab(), GuardTab::kGuildList);
  }
}

TEST_F(GuardWindowTest, OpeningAsksForTheRegistrationAndClosingEmptiesTheLists) {
  State(1);
  window_->ChooseTab(GuardTab::kGuildList);
  window_->AddDeclareGuild("Lobos", 3, 1, 1);
  window_->AddSiegeGuild("Aguias", 1, 0, 2);
  System().Show(kGuardWindowId);
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_EQ(window_->CurrentTab(), GuardTab::kSchedule) << "every opening starts on the schedule";
  // Nothing has drained the capture since SetUp, so the 0xB4 of the earlier tab choice comes first
  // and the registration query sent by Show comes second.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB4}, {0xB2, network::kSubSiegeRegisterInfo}}));
  System().Hide(kGuardWindowId);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(window_->DeclareGuildList().GetLineCount(), 0);
  EXPECT_EQ(window_->SiegeGuildList().GetLineCount(), 0);
  const std::vector<Bytes> closing = SentBodies();
  ASSERT_EQ(closing.size(), 1u) << "the close-window request";
}

TEST_F(GuardWindowTest, RegisteringNeedsAGuildMasterOfLevel200) {
  struct Case {
    uint8_t status;
    uint16_t level;
    bool sends;
  };
  // Level 200 is the lowest that passes and 199 fails by one. Status 64 at level 400 shows that a
  // high level does not make up for the wrong guild status.
  const Case cases[] = {{128, 200, true}, {128, 199, false}, {64, 400, false}, {0, 200, false}};
  for (const Case& c : cases) {
    world::Hero->GuildStatus = c.status;
    assets::CharacterAttr->level = c.level;
    EXPECT_EQ(GetUIGuardsMan().CanRegisterSiege(), c.sends);
    window_->PressRegister();
    if (c.sends) {
      EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, network::kSubSiegeRegister}}));
      EXPECT_EQ(OpenBoxCount(), 0u);
    } else {
      EXPECT_TRUE(SentBodies().empty()) << int(c.status) << " " << c.level;
      EXPECT_EQ(OpenBoxCount(), 1u) << "the level box instead";
      // The refused press leaves its box open, and without this the next case would count two
      // boxes instead of one.
      DiscardBoxes();
    }
  }
}

TEST_F(GuardWindowTest, TheOwnersGuildOrUnionFindsTheRegisterButtonLocked) {
  GuildMarkRecord& record = GuildMarkTable()[5];
  std::strcpy(record.guildName, "Leoes");
  std::strcpy(record.unionName, "Reino");
  struct Case {
    const char* owner;
    int markIndex;
    bool locked;
  };
  const Case cases[] = {
      {"Leoes", 5, true}, {"Reino", 5, true}, {"Outros", 5, false},
      {"Leoes", 2000, false},  // no mark record from 2000 on
      {"", 5, false},          // a castle without an owner locks nobody
  };
  for (const Case& c : cases) {
    State(1, c.owner);
    world::Hero->GuildMarkIndex = static_cast<int16_t>(c.markIndex);
    EXPECT_EQ(window_->RegisterLocked(), c.locked) << c.owner << " " << c.markIndex;
  }
  // With the union name emptied, the union and the owner are equal strings. A bare comparison
  // would lock the button here, so the lock has to rule out an empty owner first.
  record.unionName[0] = '\0';
  State(1, "");
  EXPECT_FALSE(window_->RegisterLocked()) << "a guild of no union does not own a castle of no owner";
}

TEST_F(GuardWindowTest, MarksAreCountedAtLevelThreeAndTheFirstGoesIn) {
  EXPECT_EQ(GetUIGuardsMan().CountRegistrationMarks(), 0);
  EXPECT_EQ(GetUIGuardsMan().FindRegistrationMark(), -1);
  window_->PressMark();
  EXPECT_TRUE(SentBodies().empty()) << "no mark, no request";

  CarryMark(3, 2 << 3, 50);  // level 2: not a registration mark
  CarryMark(9, kMarkLevelByte, 7);
  CarryMark(20, kMarkLevelByte, 5);
  // The count adds up the stacks, 7 + 5 = 12, and leaves out the 50 marks of level 2.
  EXPECT_EQ(GetUIGuardsMan().CountRegistrationMarks(), 12);
  EXPECT_EQ(GetUIGuardsMan().FindRegistrationMark(), 9);
  window_->PressMark();
  // The last byte is the inventory cell of the stack found first, 9 and not 20.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, network::kSubSiegeMarkRegister, 9}}));
}

TEST_F(GuardWindowTest, EachStateHasItsLineAndUnknownStatesNone) {
  // From state 0 to 9 the text number is 1535 plus the state, so 5 gives 1540. State -1 shares
  // 1535 with state 0, and 0 means no line.
  const std::pair<int, int> cases[] = {{-2, 0}, {-1, 1535}, {0, 1535}, {1, 1536}, {5, 1540},
                                       {8, 1543}, {9, 1544}, {10, 0}, {127, 0}};
  for (const auto& [state, line] : cases) EXPECT_EQ(CNewUIGuardWindow::StateText(state), line) << state;
}

TEST_F(GuardWindowTest, DeclaredGuildsSortByMarksAndEmptyNamesStayOut) {
  window_->AddDeclareGuild("Lobos", 30, 1, 1);
  // Its 99 marks would make a fourth row at the end if a nameless guild were let in.
  window_->AddDeclareGuild("", 99, 1, 1);
  window_->AddDeclareGuild("Aguias", 4, 1, 2);
  window_->AddDeclareGuild("Ursos", 12, 0, 3);
  window_->SortDeclareGuildList();
  window_->AddSiegeGuild("", 1, 1, 1);
  EXPECT_EQ(window_->SiegeGuildList().GetLineCount(), 0);
  ASSERT_EQ(window_->DeclareGuildList().GetLineCount(), 3);
  std::vector<int> marks;
  for (const BCDECLAREGUILD_TEXT& row : window_->DeclareGuildList().Rows()) marks.push_back(row.value);
  // The order is by number and ascending. Sorted as text, 12 and 30 would come before 4.
  EXPECT_EQ(marks, (std::vector<int>{4, 12, 30}));
}

TEST_F(GuardWindowTest, TheGiveUpButtonNeedsARegisteredMasterBeforeTheMarksEnd) {
  struct Case {
    int state;
    int registered;
    uint8_t status;
    bool shown;
  };
  // Each refused case breaks one condition: state 4 or 0, no registration, or guild status 32
  // instead of 128.
  const Case cases[] = {{1, 1, 128, true}, {3, 1, 128, true}, {4, 1, 128, false},
                        {2, 0, 128, false}, {2, 1, 32, false}, {0, 1, 128, false}};
  for (const Case& c : cases) {
    State(c.state);
    network::GetCastleState().registered = c.registered;
    world::Hero->GuildStatus = c.status;
    EXPECT_EQ(window_->GiveUpShown(), c.shown) << c.state << " " << c.registered << " " << int(c.status);
  }
}

// The sample folder's schedule texts with the demo server's siege: every
// minute and second has its two digits.
TEST_F(GuardWindowTest, TheScheduleShowsTheSampleTimesWithTwoDigitMinutesAndSeconds) {
  for (const test::TextTableRecord& record : test::SampleCastleTexts()) text::SetGlobalText(record.number, record.text);
  network::SiegeStateInfo info;
  info.state = 1;
  // A stamp is the year, then month, day, hour and minute, so this one reads 2027/01/04 20:00.
  info.stamps[0] = {2027, {1, 4, 20, 0}};
  info.stamps[1] = {2027, {1, 11, 20, 5}};
  info.stamps[2] = {2027, {1, 6, 0, 0}};
  // Two days, 3 hours and 25 minutes. The days are folded into the hours, 48 + 3 = 51, which gives
  // 51:25:00.
  info.remainingSeconds = 2 * 24 * 3600 + 3 * 3600 + 25 * 60;
  window_->SetSiegeInfo(info);
  text.calls.clear();
  window_->Render();
  std::vector<std::string> drawn;
  for (const TextCall& call : text.calls) drawn.push_back(call.text);
  for (const char* line : {"Início: 2027/01/04 20:00", "Fim: 2027/01/11 20:05", "em 2027/01/06 00:00", "Faltam 51:25:00"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
}

// The declared list holds every guild the server sent and draws the rows of
// the hero's own guild and union only.
TEST_F(GuardWindowTest, TheDeclaredListShowsTheHerosGuildAndUnionOfTheGuildsItHolds) {
  GuildMarkRecord& record = GuildMarkTable()[5];
  // Copying one byte less than the field holds leaves its last byte untouched, so the zero already
  // there still ends the name.
  std::strncpy(record.guildName, "Aurora", sizeof record.guildName - 1);
  EXPECT_TRUE(window_->ShownDeclaredGuilds().empty());
  window_->AddDeclareGuild("Lobos", 12, 1, 1);
  window_->AddDeclareGuild("Aurora", 7, 0, 3);
  window_->AddDeclareGuild("Aguias", 30, 1, 2);
  window_->SortDeclareGuildList();
  EXPECT_EQ(window_->DeclareGuildList().GetLineCount(), 3);
  EXPECT_EQ(window_->ShownDeclaredGuilds(), (std::vector<std::string>{"Aurora"}));
  // The filter reads the mark record at the time of the call, so a new union name changes the
  // shown rows without adding the guilds again. Aurora has 7 marks and Lobos 12, hence their
  // order.
  std::strncpy(record.unionName, "Lobos", sizeof record.unionName - 1);
  EXPECT_EQ(window_->ShownDeclaredGuilds(), (std::vector<std::string>{"Aurora", "Lobos"})) << "by marks";
  world::Hero->GuildMarkIndex = -1;
  EXPECT_TRUE(window_->ShownDeclaredGuilds().empty()) << "a hero without a guild record sees none";
}

}  // namespace guard_window_test
}  // namespace qx::ui::kittest
