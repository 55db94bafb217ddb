// The feature answers of heads 0x4E, 0x5D, 0x8E, 0xD1, 0xD7 and 0xEC through
// the real dispatcher, with the providers and windows recorded.
#include "answers/FeatureAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/requests/FeatureRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace feature_answers_test {

using test::Bytes;

// Answers the questions the feature answers ask, such as the world, the visible window and the
// extension maximum, and records what they do as short lines. Tests dispatch frames, then call the
// fixture's Take, which joins these lines with those of the world population recorder and empties
// both. Reset requirements are kept whole, as their order of values is what gets checked, and the
// hero's speeds are read from the fixture's own attribute record.
class RecordingFeatures : public IFeatureAnswerServices {
 public:
  bool IsWindowVisible(int id) override { return id == visible; }
  int CurrentWorld() override { return world; }
  int MaxInventoryExtensions() override { return maxExtensions; }
  void SetInventoryExtensionPrice(uint32_t price) override { extensionPrice = price; }
  void SetInventoryExtensions(int open, bool further) override {
    calls.push_back("extensions " + std::to_string(open) + (further ? " more" : ""));
  }
  void SetResetInfo(const ResetRequirements& r) override { resets.push_back(r); }
  void SetMasterResetInfo(const ResetRequirements& r) override { resets.push_back(r); }
  bool InvasionHudEnabled() override { return invasionHud; }
  void UpdateInvasionMonster(int invasion, const InvasionRow& row) override {
    calls.push_back("row " + std::to_string(invasion) + " " + std::to_string(row.monster));
  }
  void StartInvasion(int invasion, uint32_t value, const std::string& name) override {
    calls.push_back("invasion " + std::to_string(invasion) + " " + std::to_string(value) + " " + name);
  }
  void GuildLeft() override { calls.push_back("guild left"); }
  void SetReravorState(int state, int detail) override {
    calls.push_back("reravor " + std::to_string(state) + " " + std::to_string(detail));
  }
  void SetThornvaleState(int state, int detail) override {
    calls.push_back("thornvale " + std::to_string(state) + " " + std::to_string(detail));
  }
  void SetReravorTerrainState(int state, int detail) override {
    calls.push_back("terrain " + std::to_string(state) + " " + std::to_string(detail));
  }
  void SetReravorBossFlag(int flag) override { calls.push_back("maya " + std::to_string(flag)); }
  void SetReravorResult(int result) override { calls.push_back("result " + std::to_string(result)); }
  void SetReravorCounts(int first, int second) override {
    calls.push_back("counts " + std::to_string(first) + " " + std::to_string(second));
  }
  void SetLetterOfferState(uint16_t letter, uint32_t offer, const LetterOfferView& view) override {
    calls.push_back("offer " + std::to_string(letter) + " " + std::to_string(offer) + " " +
                    std::to_string(view.state) + " " + view.button);
  }
  void OfferItemLinkFrame(const uint8_t*, int size) override { calls.push_back("link " + std::to_string(size)); }

  // Matches no window until a test sets it, so windows count as closed by default.
  int visible = -1;
  int world = 0;
  int maxExtensions = 4;
  uint32_t extensionPrice = 0;
  bool invasionHud = true;
  std::vector<std::string> calls;
  std::vector<ResetRequirements> resets;
};

class FeatureAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetFeatureAnswerServices(&services_);
    // The global points at a member of the fixture, so TearDown must clear it before that member
    // is destroyed.
    assets::CharacterAttr = &attributes_;
  }
  void TearDown() override {
    assets::CharacterAttr = nullptr;
    // Slot 2 is filled by the guild test; resetting it here keeps that character out of later
    // tests.
    world::GetCharacter(2)->Initialize();
    SetFeatureAnswerServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // Returns what was recorded since the last call. The feature calls come first and the population
  // lines after them, whatever their real order, so a trailing "show 40" does not prove that the
  // window opened last.
  std::vector<std::string> Take() {
    std::vector<std::string> out = services_.calls;
    services_.calls.clear();
    for (const std::string& line : world_.lines) out.push_back(line);
    world_.lines.clear();
    return out;
  }
  // Appends the values low byte first. The data is taken by value and returned, so calls can be
  // chained to build a frame in sections.
  static Bytes WithU32s(Bytes data, std::initializer_list<uint32_t> values) {
    for (uint32_t v : values) {
      for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    return data;
  }

  RecordingFeatures services_;
  test::RecordingWorldPopulation world_;
  assets::CharacterAttribute attributes_;
};

// The offered count is kept when it is below 5 and within the maximum; otherwise it falls back to
// 0, as with 5 of 8 or 3 of 2. More is on offer when the resulting count is below the maximum and
// the next price is not zero, so 4 of 4 has none even with price 1.
TEST_F(FeatureAnswersTest, InventoryExtensionsAreBoundedByFiveAndTheMaximum) {
  struct Case {
    uint8_t open;
    uint32_t next;
    int maximum;
    std::string call;
  };
  const Case cases[] = {{2, 500, 4, "extensions 2 more"}, {2, 0, 4, "extensions 2"}, {4, 1, 4, "extensions 4"},
                        {5, 1, 8, "extensions 0 more"}, {3, 1, 2, "extensions 0 more"}, {2, 1, 2, "extensions 2"}};
  for (const Case& c : cases) {
    services_.maxExtensions = c.maximum;
    // The sub-code, the count and three filler bytes bring the price to byte 8 of the frame.
    Dispatch(test::MakeC1Frame(0x4E, WithU32s({0x1A, c.open, 0, 0, 0}, {c.next})));
    EXPECT_EQ(Take(), (std::vector<std::string>{c.call})) << int{c.open} << " " << c.maximum;
    EXPECT_EQ(services_.extensionPrice, c.next) << "the price reaches the panel as the server sent it";
  }
}

// The values are not passed on in the order they are sent. For a reset the sixth moves to fourth
// place, and for a master reset the seventh moves to fifth, so numbering them from 1 makes the new
// order readable.
TEST_F(FeatureAnswersTest, ResetRequirementsKeepTheProvidersArgumentOrder) {
  Bytes reset{0x39, 0, 0, 0, 0};
  reset = WithU32s(reset, {1, 2, 3, 4, 5, 6});
  // Ten item ids from 100 and ten counts from 200 follow. Checking the last id and the first count
  // pins the border between the two blocks.
  for (uint32_t i = 0; i < 10; ++i) reset = WithU32s(reset, {100 + i});
  for (uint32_t i = 0; i < 10; ++i) reset = WithU32s(reset, {200 + i});
  Dispatch(test::MakeC1Frame(0x4E, reset));
  ASSERT_EQ(services_.resets.size(), 1u);
  EXPECT_EQ(services_.resets[0].values, (std::vector<uint32_t>{1, 2, 3, 6, 4, 5}));
  EXPECT_EQ(services_.resets[0].itemIds[9], 109u);
  EXPECT_EQ(services_.resets[0].counts[0], 200u);
  Bytes master{0x3A, 0, 0, 0, 0};
  master = WithU32s(master, {1, 2, 3, 4, 5, 6, 7});
  // The item fields must be present for the frame to have its full layout, though this test looks
  // only at the order of the values.
  for (uint32_t i = 0; i < 20; ++i) master = WithU32s(master, {i});
  Dispatch(test::MakeC1Frame(0x4E, master));
  ASSERT_EQ(services_.resets.size(), 2u);
  EXPECT_EQ(services_.resets[1].values, (std::vector<uint32_t>{1, 2, 3, 4, 7, 5, 6}));
  // Too short for its layout: nothing.
  Dispatch(test::MakeC1Frame(0x4E, {0x39, 0, 0, 0, 0, 1}));
  EXPECT_EQ(services_.resets.size(), 2u);
}

// The frame announces five rows but carries two and one stray byte, and just the two whole rows
// may be read. The start is reported before its rows.
TEST_F(FeatureAnswersTest, AnInvasionStartTakesOnlyTheRowsInsideTheFrame) {
  // A C2 frame: the sub-code at 4, the fields at the same offsets (the index at 8).
  Bytes start{0x3F, 0, 0, 0};
  start = WithU32s(start, {3});
  Bytes name(64, 0);
  name[0] = 'O';
  name[1] = 'r';
  name[2] = 'c';
  start.insert(start.end(), name.begin(), name.end());
  start = WithU32s(start, {600, 5});  // the value and a row count of 5
  // A row is three numbers, 12 bytes, with the monster first: 11 and 12.
  start = WithU32s(start, {11, 1, 2, 12, 3, 4});
  start.push_back(0xEE);  // part of a third row
  Dispatch(test::MakeC2Frame(0x4E, start));
  EXPECT_EQ(Take(), (std::vector<std::string>{"invasion 3 600 Orc", "row 3 11", "row 3 12"}));
  services_.invasionHud = false;
  Dispatch(test::MakeC2Frame(0x4E, start));
  Dispatch(test::MakeC1Frame(0x4E, WithU32s({0x3E, 0, 0, 0, 0}, {3, 11, 1, 2})));
  // With the HUD switched off, neither the start nor a single row update gets through.
  EXPECT_TRUE(Take().empty());
  services_.invasionHud = true;
  Dispatch(test::MakeC1Frame(0x4E, WithU32s({0x3E, 0, 0, 0, 0}, {3, 11, 1, 2})));
  Dispatch(test::MakeC1Frame(0x4E, WithU32s({0x3E, 0, 0, 0, 0}, {50, 11, 1, 2})));
  // The update for invasion 50 is refused, so one line remains from the two frames.
  EXPECT_EQ(Take(), (std::vector<std::string>{"row 3 11"}));
}

// The three guild fields start with values unlike their cleared ones, so the clearing can be seen.
TEST_F(FeatureAnswersTest, AGuildLeaveClearsTheCharactersGuildData) {
  world::CHARACTER* c = world::GetCharacter(2);
  c->Initialize();
  c->Object.Live = 1;
  c->Key = 0x0105;
  c->GuildType = 1;
  c->GuildStatus = 128;
  c->GuildMarkIndex = 4;
  // The key is sent high byte first with its top bit set: 0x8105 without that bit is 0x0105, the
  // character above.
  Dispatch(test::MakeC1Frame(0x5D, {0x81, 0x05}));
  EXPECT_EQ(c->GuildType, 255);
  EXPECT_EQ(c->GuildStatus, 0);
  EXPECT_EQ(c->GuildMarkIndex, -1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"guild left"}));
  // Nobody has key 0x0106, and then not even the guild's own step runs.
  Dispatch(test::MakeC1Frame(0x5D, {0x01, 0x06}));
  EXPECT_TRUE(Take().empty());
}

// The chain is first set to 5, so the frame with flag 2 is seen to leave it alone. The second
// frame relies on the writer's default flag.
TEST_F(FeatureAnswersTest, TheWarpChainStartsOnlyWithFlagOne) {
  SetWarpKeyChainStart(5);
  Dispatch(test::MakeWarpChainStartFrame(0xABCDEF01u, 2));
  EXPECT_EQ(WarpKeyChainValue(), 5u);
  Dispatch(test::MakeWarpChainStartFrame(0xABCDEF01u));
  EXPECT_EQ(WarpKeyChainValue(), 0xABCDEF01u);
}

// Walks through the sub-codes of head 0xD1. In world 39, sub-code 0x03 sets the state and the
// terrain and then shows or hides the info window, while 0x02 sets both without touching the
// window.
TEST_F(FeatureAnswersTest, ReravorMessagesReachTheBossWorldsStateAndTheInfoWindow) {
  services_.world = 10;
  Dispatch(test::MakeC1Frame(0xD1, {0x03, 2, 3}));
  EXPECT_TRUE(Take().empty()) << "0x03 outside world 39 does nothing";
  services_.world = kReravorThirdWorld;
  Dispatch(test::MakeC1Frame(0xD1, {0x03, 2, 3}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"reravor 2 3", "terrain 2 3", "show 40"}));
  // State 4 is sent with the window reported as visible, which lets the test see it being hidden.
  services_.visible = kReravorInfoWindow;
  Dispatch(test::MakeC1Frame(0xD1, {0x03, 4, 1}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"reravor 4 1", "terrain 4 1", "hide 40"}));
  Dispatch(test::MakeC1Frame(0xD1, {0x02, 1, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"reravor 1 0", "terrain 1 0"}));
  Dispatch(test::MakeC1Frame(0xD1, {0x04, 1}));
  // The result is the last of the three bytes after the sub-code.
  Dispatch(test::MakeC1Frame(0xD1, {0x06, 0, 0, 1}));
  Dispatch(test::MakeC1Frame(0xD1, {0x07, 5, 9}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"maya 1", "result 1", "counts 5 9"}));
  Dispatch(test::MakeC1Frame(0xD1, {0x11, 5, 6}));
  // Sub-code 0x13 carries the same values as the 0x11 before it but has no effect, so one line
  // remains.
  Dispatch(test::MakeC1Frame(0xD1, {0x13, 5, 6}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"thornvale 5 6"}));
}

// Head 0xD7 serves two purposes: a C1 frame goes to the item links at any size tried here, and one
// of exactly 23 bytes is read as a letter offer as well. One extra byte leaves just the link, and
// a C2 frame gives neither.
TEST_F(FeatureAnswersTest, LettersOffersAndItemLinksTakeOnlyC1FramesOfTheirSize) {
  // The letter number is sent low byte first: 0x1234 is 4660 in the expected line.
  Bytes offer{0x75, 0x34, 0x12};
  offer = WithU32s(offer, {99});
  offer.push_back(2);  // state
  offer.push_back(0);  // error
  // Pads the data to 20 bytes, which with the three header bytes gives the 23 an offer must have.
  offer.resize(20, 0);
  const Bytes frame = test::MakeC1Frame(0xD7, offer);
  ASSERT_EQ(frame.size(), 23u);
  Dispatch(frame);
  EXPECT_EQ(Take(), (std::vector<std::string>{"offer 4660 99 2 Aceitar", "link 23"}));
  Bytes longer = offer;
  longer.push_back(0);
  Dispatch(test::MakeC1Frame(0xD7, longer));
  EXPECT_EQ(Take(), (std::vector<std::string>{"link 24"}));
  Dispatch(test::MakeC2Frame(0xD7, offer));
  EXPECT_TRUE(Take().empty());
  struct Case {
    int state, error;
    int shownState;
    const char* button;
    const char* line;
  };
  // An error outweighs the state: state 1 with error 2 or 9 is shown as state 0 with the button
  // "Verificar". Error 2 has a line of its own, and 9 gets the general one.
  const Case cases[] = {
      {1, 0, 1, "Aceitar", "Oferta pendente. A troca será combinada no jogo."},
      {2, 0, 2, "Aceitar", "Oferta aceita. Combine a troca com o ofertante."},
      {7, 0, 7, "Aceitar", "Oferta recusada. O ofertante será avisado por carta."},
      {1, 2, 0, "Verificar", "Esta carta não possui uma oferta pendente."},
      {1, 9, 0, "Verificar", "Não foi possível consultar. Clique em Verificar."},
  };
  for (const Case& c : cases) {
    const LetterOfferView view = MakeLetterOfferView(c.state, c.error);
    EXPECT_EQ(view.state, c.shownState);
    EXPECT_EQ(view.button, c.button);
    EXPECT_EQ(view.line, c.line);
  }
}

TEST_F(FeatureAnswersTest, TheHeroSpeedsComeWithSubCode0x30Only) {
  // Here the numbers follow the sub-code directly, with no filler, unlike the 0x4E frames above.
  Dispatch(test::MakeC1Frame(0xEC, WithU32s({0x30}, {150, 220})));
  EXPECT_EQ(attributes_.attack_speed, 150u);
  EXPECT_EQ(attributes_.magic_speed, 220u);
  Dispatch(test::MakeC1Frame(0xEC, WithU32s({0x31}, {1, 2})));
  // Sub-code 0x31 has the same layout with other numbers, so an attack speed still at 150 shows
  // that the sub-code was checked.
  EXPECT_EQ(attributes_.attack_speed, 150u);
}

}  // namespace feature_answers_test
}  // namespace qx::network
