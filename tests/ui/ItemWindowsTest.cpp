// The small item windows over the window system: the set explanation opened
// by "/" and a set's exact name and closed by Escape or F1, and the portal
// record of the return charms, the market-place window's single move request
// and the pet information's pages.
#include <gtest/gtest.h>

#include <string>

#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/itemwindows/MarketPlaceWindow.h"
#include "ui/itemwindows/PetInfoWindow.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/itemwindows/SetItemExplanation.h"
#include "world/CharacterLookup.h"
#include "world/items/SetItemOptions.h"

namespace qx::ui::kittest {
namespace item_windows_test {

// Index of the sample set in the global set table. The chosen set is reported as this index plus
// one, so opening it reads as 6 and 0 is left to mean no set.
constexpr int kValeSet = 5;

class ItemWindowsTest : public ShopWindowFixture {
 protected:
  // The macro ends the set-up at once if the window set-up fails. The set table is global, so the
  // record is cleared before its name and count are written and no option of an earlier use stays
  // in it.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    world::SetRecord& vale = world::GetSetItemOption().MutableSet(kValeSet);
    vale.Clear();
    vale.name = "Vale";
    vale.count = 2;
  }
  // The set record and the chosen set live in a global object that outlasts the fixture. Both are
  // cleared here, or the next test would start with "Vale" known and perhaps still chosen.
  void TearDown() override {
    world::GetSetItemOption().MutableSet(kValeSet).Clear();
    world::GetSetItemOption().ClearSetCommand();
    TearDownShopWindows();
  }
  // Gives the key one frame down and one frame up. The key is up again on return, so a following
  // call is a new press and not a held key.
  static void PressKey(unsigned vk) {
    client::GetInputState().SetKey(static_cast<int>(vk), true);
    Frame();
    client::GetInputState().SetKey(static_cast<int>(vk), false);
    Frame();
  }
};

TEST_F(ItemWindowsTest, OnlyASetsExactNameOpensItsExplanation) {
  struct Case {
    const char* line;
    bool opens;
  };
  // Each refused line misses "/Vale" in one way: a letter short, a trailing space, a different
  // case, no slash. The row that opens comes last, so the zeros expected of ChosenSet before it do
  // not depend on an earlier choice being forgotten.
  const Case cases[] = {{"/Val", false}, {"/Vale ", false}, {"/vale", false}, {"Vale", false}, {"/Vale", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Window 37 is put up before each line, so the check below can tell a refused line, which
    // leaves it up, from an accepted one, which takes it down.
    System().Show(37);
    EXPECT_EQ(OpenSetExplanationByName(c.line), c.opens);
    EXPECT_EQ(System().IsVisible(kSetItemExplanationWindowId), c.opens);
    EXPECT_EQ(System().IsVisible(37), !c.opens) << "the item explanation gives way";
    EXPECT_EQ(world::GetSetItemOption().ChosenSet(), c.opens ? kValeSet + 1 : 0);
    System().Hide(kSetItemExplanationWindowId);
    System().Hide(37);
  }
}

TEST_F(ItemWindowsTest, EscapeOrF1ClosesTheSetExplanation) {
  for (unsigned key : {client::platform::VK_ESCAPE, client::platform::VK_F1}) {
    SCOPED_TRACE(key);
    // Opened anew for each key, because the pass before has closed the window.
    ASSERT_TRUE(OpenSetExplanationByName("/Vale"));
    PressKey(key);
    EXPECT_FALSE(System().IsVisible(kSetItemExplanationWindowId));
  }
  // Hidden, it leaves F1 to its other uses.
  auto* window = dynamic_cast<CNewUISetItemExplanation*>(System().GetWindow(kSetItemExplanationWindowId));
  ASSERT_NE(window, nullptr);
  // True means the window did not use up the key event, so a hidden window does not block the
  // handlers after it.
  EXPECT_TRUE(window->UpdateKeyEvent());
}

TEST_F(ItemWindowsTest, TheMarketMoveIsAskedOnceUntilTheWindowOpensAgain) {
  int arrivals = 0;
  SetMarketMoveArrivalHook([&arrivals] { ++arrivals; });
  auto* market = dynamic_cast<CNewUIUnitedMarketPlaceWindow*>(System().GetWindow(kMarketPlaceWindowId));
  ASSERT_NE(market, nullptr);
  System().Show(kMarketPlaceWindowId);
  // Empties the list of sent requests, so the first count below holds just what PressMove sends.
  Sent();
  struct Step {
    bool reopen;
    size_t requests;
  };
  // Two presses send one request; showing the window again unlocks the button.
  for (const Step& s : {Step{false, 1}, Step{false, 0}, Step{true, 1}}) {
    if (s.reopen) {
      System().Hide(kMarketPlaceWindowId);
      System().Show(kMarketPlaceWindowId);
    }
    market->PressMove();
    const std::vector<ChatRequest> sent = Sent();
    EXPECT_EQ(sent.size(), s.requests);
    // The middle step sends nothing, so the first element may be read only when there is one.
    if (!sent.empty()) {
      EXPECT_EQ(sent[0].head, 0xBF);
    }
    EXPECT_TRUE(market->RequestSent());
  }
  // Three presses were made but the hook ran twice, so it does not follow the refused press.
  EXPECT_EQ(arrivals, 2);
  // The hook holds a reference to a local counter and must be gone before this function returns.
  SetMarketMoveArrivalHook(nullptr);
  // Inside the market world four lines show, elsewhere seven.
  EXPECT_EQ(CNewUIUnitedMarketPlaceWindow::ShownLines(kMarketPlaceWorld), (std::vector<int>{3010, 3011, 3012, 3013}));
  EXPECT_EQ(CNewUIUnitedMarketPlaceWindow::ShownLines(1).size(), 7u);
}

TEST(PetInfoValuesTest, TheLifeBarAndTheCommandRangeFollowTheRecord) {
  struct BarCase {
    int life, fill;
  };
  // A life of 255 fills the whole 147 units and values beyond either end are clamped. The fraction
  // is cut off: 128 * 147 / 255 is 73.8 and gives 73.
  for (const BarCase& c : {BarCase{0, 0}, BarCase{255, 147}, BarCase{300, 147}, BarCase{128, 73}, BarCase{-5, 0}})
    EXPECT_EQ(PetLifeBarFill(c.life), c.fill) << c.life;
  struct RangeCase {
    int level, range;
  };
  // The three rows lie on 185 + 15 * level: level 20 gives 185 + 300 = 485.
  for (const RangeCase& c : {RangeCase{1, 200}, RangeCase{20, 485}, RangeCase{0, 185}})
    EXPECT_EQ(PetCommandRange(c.level), c.range) << c.level;
}

TEST_F(ItemWindowsTest, AnAbsentPetShowsOnlyItsNoticeAndTheTabSurvivesClosing) {
  text::SetGlobalText(1187, "Corcel");
  text::SetGlobalText(1233, "Sem %s");
  text::SetGlobalText(1169, "Sem corvo");
  text::SetGlobalText(698, "Alcance %d");
  world::CHARACTER hero;
  world::CHARACTER* kept = world::Hero;
  // The global hero points at a local object for the length of the test. The old pointer is put
  // back at the end, before that object goes away.
  world::Hero = &hero;
  auto* pets = dynamic_cast<CNewUIPetInfoWindow*>(System().GetWindow(kPetInfoWindowId));
  ASSERT_NE(pets, nullptr);
  hero.GetPetInfo(1).PetType = -1;
  hero.GetPetInfo(0).PetType = -1;
  // The notice is built from two texts: 1187 fills the %s of 1233. The other tab's notice, 1169,
  // is used as it stands.
  EXPECT_EQ(pets->TabLines(), std::vector<std::string>{"Sem Corcel"});
  pets->SelectTab(1);
  EXPECT_EQ(pets->TabLines(), std::vector<std::string>{"Sem corvo"});
  // The second tab is still selected, and it reads pet slot 0: filling that slot replaces the
  // notice with the pet's lines.
  hero.GetPetInfo(0).PetType = 6657;
  hero.GetPetInfo(0).Level = 20;
  const std::vector<std::string> lines = pets->TabLines();
  ASSERT_FALSE(lines.empty());
  // Level 20 gives the same 485 as PetCommandRange, put into text 698 as the last line.
  EXPECT_EQ(lines.back(), "Alcance 485");
  System().Show(kPetInfoWindowId);
  System().Hide(kPetInfoWindowId);
  EXPECT_EQ(pets->SelectedTab(), 1);
  world::Hero = kept;
}

TEST(PortalRecordTest, TheCharmWorldsAreTheListedOnes) {
  // Running through every number from -1 to 99 also catches a world wrongly added, not just one of
  // the fifteen listed worlds left out.
  for (int world = -1; world < 100; ++world) {
    const bool listed = (world >= 0 && world <= 4) || world == 6 || world == 7 || world == 8 || world == 10 ||
                        world == 33 || world == 37 || world == 38 || world == 51 || world == 56 || world == 57;
    EXPECT_EQ(CPortalMgr::IsCharmWorld(world), listed) << world;
  }
}

TEST(PortalRecordTest, SavedPlacesAreKeptUntilTheirResetAndTheTextNamesTheCell) {
  CPortalMgr record;
  std::string text = "kept";
  record.GetPortalText(text);
  EXPECT_EQ(text, "kept") << "nothing saved: the text stays";
  EXPECT_FALSE(record.HasPortalPosition());
  EXPECT_FALSE(record.HasDeathPosition());
  record.SavePortalPosition(2, 12, 34);
  record.SaveDeathPosition(3, 50, 60);
  record.GetPortalText(text);
  EXPECT_NE(text.find("(12, 34)"), std::string::npos) << text;
  EXPECT_EQ(record.GetDeathWorld(), 3);
  EXPECT_EQ(record.GetDeathX(), 50);
  EXPECT_EQ(record.GetDeathY(), 60);
  // Each reset forgets only its own place.
  record.ResetDeathPosition();
  EXPECT_TRUE(record.HasPortalPosition());
  EXPECT_FALSE(record.HasDeathPosition());
  // The death place is saved again so that the portal reset has something it must leave alone.
  record.SaveDeathPosition(3, 50, 60);
  record.ResetPortalPosition();
  EXPECT_FALSE(record.HasPortalPosition());
  EXPECT_TRUE(record.HasDeathPosition());
  record.Reset();
  EXPECT_FALSE(record.HasDeathPosition());
  text = "kept";
  record.GetPortalText(text);
  EXPECT_EQ(text, "kept");
}

}  // namespace item_windows_test
}  // namespace qx::ui::kittest
