/*
 * Checks the mix recipes from the masked file to the texts shown for them. Most tests build rows
 * with Cond() and Recipe(), and Load() writes them into a file image, reads it back through the
 * shared recipe manager and selects the mix type. Check() then fills the mix box and runs
 * CheckRecipe, which sets the current recipe, the most likely one, the rate and the cost. As the
 * manager, item table, rate table and gate settings are global, the fixture resets them around
 * each test. MixFileTest covers the load from disk, where a failure ends the client.
 */
#include "world/items/MixRecipeMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MixRecipeWriter.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace mix_recipe_test {

using test::MixConditionRow;
using test::MixRecipeRow;
using test::MixTokenRow;

// These types trigger special handling: the charm is a bonus item, the talisman an extra item, and
// the rune a stack whose durability is its unit count.
constexpr int kChaosJewel = 6159;
constexpr int kBonusCharm = 7221;
constexpr int kExtraTalisman = 7264;
constexpr int kStackedRune = 7171;

// Both type bounds are inclusive, so equal bounds name a single type. The default counts ask for
// exactly one item.
MixConditionRow Cond(int lo, int hi, int minCount = 1, int maxCount = 1) {
  MixConditionRow c;
  c.minType = static_cast<int16_t>(lo);
  c.maxType = static_cast<int16_t>(hi);
  c.minCount = minCount;
  c.maxCount = maxCount;
  return c;
}

// The only token is the constant 40, which gives a rate of 40 under a cap of 100. Tests that don't
// set tokens rely on that 40.
MixRecipeRow Recipe(std::vector<MixConditionRow> conditions, int mixNumber = 1) {
  MixRecipeRow r;
  r.mixNumber = mixNumber;
  r.nameText = 3420;
  r.tokens = {{0, 40.0f}};
  r.maxRate = 100;
  r.conditions = std::move(conditions);
  return r;
}

assets::ITEM Item(int type, int durability = 1, int level = 0) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Durability = static_cast<uint8_t>(durability);
  // The level sits above the three low bits of the packed level, so level 4 is stored as 32.
  item.Level = level << 3;
  return item;
}

// Resets the global state both before and after a test, so neither an earlier test nor a later one
// sees these recipes, items or settings.
class MixRecipeTest : public ::testing::Test {
 protected:
  MixRecipeTest() {
    client::SetXorMask3(test::TestXorMask3());
    // The global points at a member of the fixture, so the destructor must set it back to null
    // before hero_ is gone.
    assets::CharacterAttr = &hero_;
    CGMItemMng::GetInstance().Clear();
    ClearMixRateTable();
    // Maximum level 15 with the switch at 0 is the widest gate used here, and keeps the level gate
    // out of the other tests.
    SetMixGateSettings(15, 0);
    GetMixRecipeMgr().SetMixType(0);
  }
  ~MixRecipeTest() override {
    assets::CharacterAttr = nullptr;
    for (int t = 0; t < kMixTypes; ++t) GetMixRecipeMgr().Set(t).Clear();
    GetMixRecipeMgr().ClearItems();
    GetMixRecipeMgr().SetMixType(0);
    SetMixHarmonyRestoreCost(nullptr);
    ClearMixRateTable();
    SetMixGateSettings(15, 0);
    CGMItemMng::GetInstance().Clear();
    text::ClearGlobalTexts();
  }

  // Loads the recipes as mix type 0 through the file reader.
  CMixRecipes& Load(std::vector<MixRecipeRow> recipes, int type = 0) {
    std::array<std::vector<MixRecipeRow>, 14> sets;
    // Each record's index is its position in the set, whatever the row held before.
    for (size_t i = 0; i < recipes.size(); ++i) recipes[i].index = static_cast<int32_t>(i);
    sets[static_cast<size_t>(type)] = std::move(recipes);
    const std::vector<uint8_t> file = test::WriteMixRecipeFile(sets, test::TestXorMask3());
    EXPECT_TRUE(GetMixRecipeMgr().LoadRecipeBytes(file.data(), file.size()));
    // Current() follows the selected mix type, so the type has to be set before the set is
    // returned.
    GetMixRecipeMgr().SetMixType(type);
    return GetMixRecipeMgr().Current();
  }

  // The box holds the items; returns the matched mix number (-1 none).
  int Check(std::initializer_list<assets::ITEM> items) {
    CMixRecipeMgr& mgr = GetMixRecipeMgr();
    // Without this the items of the previous Check would still be in the box and would count as
    // leftovers.
    mgr.ClearItems();
    for (const assets::ITEM& item : items) mgr.AddItem(item);
    mgr.CheckRecipe();
    // The current recipe counts from 1, and 0 means that no recipe matches.
    return mgr.Current().current != 0 ? mgr.Current().GetCurrentMixNumber() : -1;
  }

  assets::CharacterAttribute hero_;
};

// A record whose condition or token count is too large is dropped alone, and the load still
// succeeds. Of the four records only the first remains, and its fields carry distinct values so
// that swapped ones are noticed.
TEST_F(MixRecipeTest, TheFileKeepsEveryFieldAndDropsOversizedRecords) {
  MixRecipeRow full = Recipe({Cond(10, 20, 2, 3)}, 77);
  full.nameText2 = 5;
  full.descriptionText = {11, 12, 13};
  full.adviceText = {14, 0, -1};
  full.resultWidth = 2;
  full.resultHeight = 4;
  full.requiredLevel = 150;
  full.costType = 'B';
  full.cost = 9000;
  full.maxRate = 60;
  full.rule = 'G';
  full.bonusItems = 'A';
  full.extraItem = 'A';
  full.conditions[0].requiredFlags = 5;
  full.conditions[0].minLevel = 4;
  full.conditions[0].maxLevel = 9;
  MixRecipeRow tooManyConditions = Recipe({Cond(1, 1)});
  tooManyConditions.conditionCount = 9;
  MixRecipeRow tooManyTokens = Recipe({Cond(1, 1)});
  tooManyTokens.tokenCount = 33;
  MixRecipeRow negativeCount = Recipe({Cond(1, 1)});
  // This is the lowest 32-bit integer, written as a difference because its magnitude alone does
  // not fit an int.
  negativeCount.conditionCount = -1 - 0x7FFFFFFF;  // huge when taken unsigned
  CMixRecipes& set = Load({full, tooManyConditions, tooManyTokens, negativeCount}, 5);
  // Asserted so that recipes[0] below is there to read.
  ASSERT_EQ(set.recipes.size(), 1u);
  const MixRecipe& r = set.recipes[0];
  EXPECT_EQ(r.mix_number, 77);
  EXPECT_EQ(r.name_text2, 5);
  EXPECT_EQ(r.description_text[2], 13);
  EXPECT_EQ(r.advice_text[2], -1);
  EXPECT_EQ(r.result_width, 2);
  EXPECT_EQ(r.result_height, 4);
  EXPECT_EQ(r.required_level, 150);
  EXPECT_EQ(r.cost_type, 'B');
  EXPECT_EQ(r.cost, 9000);
  EXPECT_EQ(r.token_count, 1);
  EXPECT_FLOAT_EQ(r.tokens[0].value, 40.0f);
  EXPECT_EQ(r.max_rate, 60);
  EXPECT_EQ(r.rule, 'G');
  EXPECT_EQ(r.bonus_items, 'A');
  EXPECT_EQ(r.extra_item, 'A');
  ASSERT_EQ(r.condition_count, 1);
  EXPECT_EQ(r.conditions[0].min_type, 10);
  EXPECT_EQ(r.conditions[0].max_type, 20);
  EXPECT_EQ(r.conditions[0].min_level, 4);
  EXPECT_EQ(r.conditions[0].max_level, 9);
  EXPECT_EQ(r.conditions[0].min_count, 2);
  EXPECT_EQ(r.conditions[0].max_count, 3);
  EXPECT_EQ(r.conditions[0].required_flags, 5u);
}

// The header is 14 counts of 4 bytes, and each record takes 656 bytes. A count may be 0 to 1000,
// and the file must hold as many records as the counts promise. Cutting 2 * 656 + 1 bytes removes
// both records and one header byte, which leaves 55 of 56.
TEST_F(MixRecipeTest, IncompatibleFilesAreRefused) {
  struct Case {
    const char* name;
    std::array<int32_t, 14> counts;
    int cut;  // bytes taken off the end
    bool ok;
  };
  const std::vector<Case> cases = {
      {"counts as written", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, true},
      {"a count of 1000", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, true},
      {"a count of 1001", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1001, 1}, 0, false},
      {"a negative count", {1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, false},
      {"a count no record follows", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 0, false},
      {"a short record", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, false},
      {"shorter than the header", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2 * 656 + 1, false},
  };
  for (const Case& c : cases) {
    std::array<std::vector<MixRecipeRow>, 14> sets;
    sets[0] = {Recipe({Cond(1, 1)})};
    sets[13] = {Recipe({Cond(2, 2)})};
    std::array<int32_t, 14> counts = c.counts;
    // The largest allowed count needs its records in the file as well, so the set is filled here
    // and not in the case table.
    if (std::string(c.name) == "a count of 1000") {
      counts[12] = 1000;
      sets[12].assign(1000, Recipe({Cond(3, 3)}));
    }
    // The counts are passed separately, so the header can disagree with the records that follow
    // it.
    std::vector<uint8_t> file = test::WriteMixRecipeFile(sets, test::TestXorMask3(), &counts);
    file.resize(file.size() - static_cast<size_t>(c.cut));
    std::array<std::vector<MixRecipe>, kMixTypes> read;
    EXPECT_EQ(ParseMixRecipeFile(file.data(), file.size(), read), c.ok) << c.name;
    if (c.ok) {
      // Set 13 comes last in the file, so its record is only found if the sets before it were read
      // with the right sizes.
      EXPECT_EQ(read[13].size(), 1u) << c.name;
    }
  }
}

// Fake services record quit requests and message boxes, so a load that ends the client can be
// observed without ending the test.
class MixFileTest : public ::testing::Test {
 protected:
  MixFileTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~MixFileTest() override {
    ClientLogClose();
    // The dialog service is a member of this fixture, so the global pointer is cleared before the
    // member is destroyed.
    client::platform::SetUserDialogService(nullptr);
    for (int t = 0; t < kMixTypes; ++t) GetMixRecipeMgr().Set(t).Clear();
  }
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
};

// Each failure must give one quit request with code 1, one message box and one log line, the last
// two naming the path and the reason. The first load runs before the file exists.
TEST_F(MixFileTest, AFailedLoadEndsTheClientWithCodeOneAndALineNamingTheFileAndItsFault) {
  const std::string path = "Data\\Local\\Mix.bmd";
  CMixRecipeMgr mgr;
  mgr.OpenRecipeFile(path);
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_EQ(app_.quitRequests[0], 1);
  EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(path + " - Arquivo n\xC3\xA3o encontrado."));

  const std::vector<uint8_t> good = test::WriteMixRecipeFile(test::SampleMixRecipes(), test::TestXorMask3());
  std::vector<uint8_t> random(good.size());
  // A fixed pattern, so the bytes are the same in every run.
  for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<uint8_t>(i * 131 + 7);
  // A count of 1001 in a file that holds 1001 records: a file of another version.
  std::array<std::vector<MixRecipeRow>, 14> big;
  big[3].assign(1001, MixRecipeRow{});
  std::array<int32_t, 14> bigCounts{};
  // The records are really present, which is what separates this case from a corrupt count: a
  // count above 1000 with matching records is reported as an incompatible version, while the
  // random bytes are reported as corrupt.
  bigCounts[3] = 1001;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"empty", {}, "Arquivo vazio."},
      {"shorter than its header", std::vector<uint8_t>(20, 0),
       "Arquivo incompleto: 20 bytes, sem o cabeçalho de 56."},
      {"cut inside a record", std::vector<uint8_t>(good.begin(), good.end() - 1),
       "Arquivo incompleto: termina na receita 1 de 1 do tipo 0."},
      {"random bytes", random, "Arquivo corrompido: o tipo 0 conta "},
      {"another version", test::WriteMixRecipeFile(big, test::TestXorMask3(), &bigCounts),
       "Vers\xC3\xA3o incompat\xC3\xADvel."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that the counts of one quit and one box belong to this load alone.
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    folder_.WriteFile("Data/Local/Mix.bmd", c.bytes);
    // The same path is rewritten in each round, so a remembered lookup must not be used again.
    client::data::ClearPathCache();
    mgr.OpenRecipeFile(path);
    ASSERT_EQ(app_.quitRequests.size(), 1u);
    EXPECT_EQ(app_.quitRequests[0], 1);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    // Searching backwards from position 0 makes this a test of the beginning only, so a case may
    // give just the start of its message, as the random bytes case does.
    EXPECT_EQ(client::platform::WideToUtf8(dialogs_.boxes[0].text).rfind(path + " - " + c.fault, 0), 0u)
        << client::platform::WideToUtf8(dialogs_.boxes[0].text);
    EXPECT_NE(folder_.ReadText("QxError.log").find(path + " - " + c.fault), std::string::npos);
  }

  dialogs_.boxes.clear();
  app_.quitRequests.clear();
  folder_.WriteFile("Data/Local/Mix.bmd", good);
  client::data::ClearPathCache();
  // The manager that refused every file before must still load a good one, without a quit request.
  mgr.OpenRecipeFile(path);
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_EQ(mgr.Set(0).recipes.size(), 1u);
}

// Items share a slot when type, level and durability agree, and the slot then counts them. For a
// stackable type the durability is the amount, so 3 and 5 merge into one slot with a count of 8.
TEST_F(MixRecipeTest, EqualItemsMergeIntoOneSlot) {
  CMixItemInventory box;
  box.AddItem(Item(100, 30));
  box.AddItem(Item(100, 30));
  box.AddItem(Item(100, 29));  // another durability: its own slot
  box.AddItem(Item(kStackedRune, 3));
  box.AddItem(Item(kStackedRune, 5));  // stackable: durabilities add
  box.AddItem(Item(100, 30, 2));       // another level: its own slot
  ASSERT_EQ(box.Count(), 4);
  EXPECT_EQ(box.At(0).count, 2);
  EXPECT_EQ(box.At(1).count, 1);
  EXPECT_EQ(box.At(2).count, 8);
  EXPECT_TRUE(box.At(2).is_stackable);
  EXPECT_EQ(box.At(3).level, 2);
  CMixItemInventory full;
  // Forty different types are added; those after the 32nd are ignored and the count stays at 32.
  for (int i = 0; i < 40; ++i) full.AddItem(Item(200 + i));
  EXPECT_EQ(full.Count(), kMixBoxSlots) << "the box holds 32 distinct items";
}

// The flags are bits: 1 excellent, 2 a level requirement from 380, 4 set item, 8 harmony and 0x10
// sockets. Sockets also flip bit 2, so a plain socket item has 0x12, and one that requires level
// 400 has only 0x10.
TEST_F(MixRecipeTest, MixItemFlagsFollowTheItem) {
  struct Case {
    const char* name;
    assets::ITEM item;
    uint32_t flags;
  };
  assets::ITEM excellent = Item(100);
  excellent.ExcellentOption = 0x01;
  // Type 6144 is the first wing type used here; its excellent byte is set like the one above, yet
  // the flag must stay 0.
  assets::ITEM wing = Item(6144);
  wing.ExcellentOption = 0x01;
  assets::ITEM high = Item(100);
  high.RequireLevel = 380;
  assets::ITEM set = Item(100);
  set.AncientOption = 2;
  assets::ITEM socket = Item(100);
  socket.SocketCount = 2;
  socket.SocketOption[0] = socket.SocketOption[1] = 255;
  assets::ITEM socketHigh = socket;
  socketHigh.RequireLevel = 400;
  assets::ITEM harmony = Item(100);
  harmony.HarmonyOption = 3;
  const std::vector<Case> cases = {
      {"excellent", excellent, 1},  {"wing clears excellent", wing, 0}, {"level 380", high, 2},
      {"set", set, 4},              {"socket inverts bit 1", socket, 0x12}, {"socket at 380", socketHigh, 0x10},
      {"harmony", harmony, 8},
  };
  for (const Case& c : cases) {
    CMixItem m;
    m.SetItem(c.item, 0);
    EXPECT_EQ(m.flags, c.flags) << c.name;
  }
  assets::ITEM options = Item(100);
  options.AddSpecial(85);
  // Option 86 counts four per unit, so 3 becomes 12, while option 81 below is taken as it is.
  options.AddSpecial(86, 3);
  CMixItem m;
  m.SetItem(options, 0);
  EXPECT_TRUE(m.luck);
  EXPECT_EQ(m.option, 12);
  options.AddSpecial(81, 2);  // a later id overwrites
  m.SetItem(options, 0);
  EXPECT_EQ(m.option, 2);
}

// A recipe matches only if every condition is met and nothing is left over, apart from bonus or
// extra items the recipe allows with 'A'. The two jewels in the count cases merge into one slot
// with a count of 2, which is above a maximum of 1 and below a minimum of 3.
TEST_F(MixRecipeTest, ExactMatches) {
  MixConditionRow anyCount0 = Cond(300, 300, 0, 5);
  MixRecipeRow bonusRecipe = Recipe({Cond(kChaosJewel, kChaosJewel)});
  bonusRecipe.bonusItems = 'A';
  MixRecipeRow extraRecipe = Recipe({Cond(kChaosJewel, kChaosJewel)});
  extraRecipe.extraItem = 'A';
  struct Case {
    const char* name;
    MixRecipeRow recipe;
    std::vector<assets::ITEM> items;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"one jewel", Recipe({Cond(kChaosJewel, kChaosJewel)}), {Item(kChaosJewel)}, true},
      {"an unrelated item left over", Recipe({Cond(kChaosJewel, kChaosJewel)}), {Item(kChaosJewel), Item(5)}, false},
      {"a bonus item may stay", bonusRecipe, {Item(kChaosJewel), Item(kBonusCharm, 2)}, true},
      {"a bonus item without A", Recipe({Cond(kChaosJewel, kChaosJewel)}), {Item(kChaosJewel), Item(kBonusCharm)}, false},
      {"an extra item may stay", extraRecipe, {Item(kChaosJewel), Item(kExtraTalisman)}, true},
      {"empty box", Recipe({Cond(kChaosJewel, kChaosJewel)}), {}, false},
      {"second condition min 0 stays empty", Recipe({Cond(kChaosJewel, kChaosJewel), anyCount0}), {Item(kChaosJewel)}, true},
      {"first condition min 0 needs an item", Recipe({Cond(300, 300, 0, 5)}), {}, false},
      {"too many for max_count", Recipe({Cond(kChaosJewel, kChaosJewel, 1, 1)}), {Item(kChaosJewel), Item(kChaosJewel)}, false},
      {"under min_count", Recipe({Cond(kChaosJewel, kChaosJewel, 3, 5)}), {Item(kChaosJewel), Item(kChaosJewel)}, false},
      {"a stack counts its units", Recipe({Cond(kStackedRune, kStackedRune, 3, 5)}), {Item(kStackedRune, 4)}, true},
  };
  for (const Case& c : cases) {
    Load({c.recipe});
    // The manager is driven directly because Check() takes an initializer list and the cases hold
    // vectors.
    CMixRecipeMgr& mgr = GetMixRecipeMgr();
    mgr.ClearItems();
    for (const assets::ITEM& item : c.items) mgr.AddItem(item);
    mgr.CheckRecipe();
    EXPECT_EQ(mgr.Current().current != 0, c.matches) << c.name;
  }
}

TEST_F(MixRecipeTest, AConditionWithMinCountZeroCarriesTheMatchOfThePreviousOne) {
  // The second condition keeps "matched" from the first: with no item of its
  // own the recipe still matches; a third condition with min 1 resets it.
  Load({Recipe({Cond(kChaosJewel, kChaosJewel), Cond(300, 300, 0, 2), Cond(400, 400, 1, 1)})});
  EXPECT_EQ(Check({Item(kChaosJewel), Item(400)}), 1);
  EXPECT_EQ(Check({Item(kChaosJewel), Item(300), Item(400)}), 1);
  // The optional second condition passes on the first one's match, but the third needs an item and
  // finds none.
  EXPECT_EQ(Check({Item(kChaosJewel)}), -1);
}

// The gate compares the mix number with the highest level allowed: number 3 opens at 10, and
// number 50 at 15. The switch hides number 38 even at level 15. Only the low 16 bits of the number
// count, so 0x10003 is gated like 3.
TEST_F(MixRecipeTest, TheLevelGateHidesChaosRecipes) {
  struct Case {
    int mixNumber, maxLevel, mixSwitch, type;
    bool matches;
  };
  const std::vector<Case> cases = {
      {3, 9, 0, 0, false}, {3, 10, 0, 0, true},  {4, 10, 0, 0, false}, {22, 11, 0, 0, false},
      {23, 13, 0, 0, true}, {49, 13, 0, 0, false}, {50, 14, 0, 0, false}, {50, 15, 0, 0, true},
      {38, 15, 1, 0, false}, {39, 15, 0, 0, true},  {0x10003, 9, 0, 0, false},  // the low 16 bits
      {3, 9, 0, 4, true},  // only the chaos mix is gated
  };
  for (const Case& c : cases) {
    // The settings must be in place before Check(), as the gate is applied while the recipes are
    // compared.
    SetMixGateSettings(c.maxLevel, c.mixSwitch);
    Load({Recipe({Cond(kChaosJewel, kChaosJewel)}, c.mixNumber)}, c.type);
    EXPECT_EQ(Check({Item(kChaosJewel)}) != -1, c.matches) << c.mixNumber << " at " << c.maxLevel;
    EXPECT_EQ(GetMixRecipeMgr().Current().most_likely != 0, c.matches) << "a gated recipe scores 0";
  }
}

// The most likely recipe also counts from 1, with 0 for none. A lone recipe is suggested even for
// an empty box; with two, the box has to hold something that points to one of them.
TEST_F(MixRecipeTest, MostLikelyRecipe) {
  Load({Recipe({Cond(kChaosJewel, kChaosJewel, 1, 2), Cond(300, 300, 1, 3)})});
  Check({});
  EXPECT_EQ(GetMixRecipeMgr().Current().most_likely, 1) << "one recipe and an empty box";
  // What remains is measured against the maximum count, 2 and 3 here, and not against the minimum
  // of 1.
  EXPECT_EQ(GetMixRecipeMgr().Current().remaining[0], 2);
  EXPECT_EQ(GetMixRecipeMgr().Current().remaining[1], 3);

  Load({Recipe({Cond(kChaosJewel, kChaosJewel)}), Recipe({Cond(300, 300), Cond(400, 400)}, 2)});
  Check({});
  EXPECT_EQ(GetMixRecipeMgr().Current().most_likely, 0) << "two recipes and an empty box";
  Check({Item(300)});
  EXPECT_EQ(GetMixRecipeMgr().Current().most_likely, 2);
  // The one item of type 300 covers the first condition, so 0 remain there and 1 is still open in
  // the second.
  EXPECT_EQ(GetMixRecipeMgr().Current().remaining[0], 0);
  EXPECT_EQ(GetMixRecipeMgr().Current().remaining[1], 1);
  Check({Item(kChaosJewel)});
  EXPECT_EQ(GetMixRecipeMgr().Current().most_likely, 0) << "a score of 1 (a chaos jewel) counts as 0";
  Check({Item(300), Item(999)});
  EXPECT_EQ(GetMixRecipeMgr().Current().most_likely, 0) << "a leftover item scores 0";
}

// Token kinds seen here: 0 a number, 1 to 4 plus, minus, times and divide, 5 and 6 brackets, 7
// integer part, 32 the maximum rate, 33 the value of all items, 38 the first item's level and 64
// luck. Luck adds 25 unless the token has its own value, so 40 becomes 65. Multiplication binds
// tighter: 2 + 3 * 4 is 14, and (2 + 3) * 4 is 20. A result that is not finite gives 0.
TEST_F(MixRecipeTest, FormulasGiveTheRate) {
  assets::ITEM lucky = Item(kChaosJewel);
  lucky.AddSpecial(85);
  struct Case {
    const char* name;
    std::vector<MixTokenRow> tokens;
    bool luck;
    int rate;
  };
  const std::vector<Case> cases = {
      {"40 + luck with luck", {{0, 40}, {1, 0}, {64, 0}}, true, 65},
      {"40 + luck without", {{0, 40}, {1, 0}, {64, 0}}, false, 40},
      {"luck of its own value", {{0, 10}, {1, 0}, {64, 7}}, true, 17},
      {"integer part of 7/2", {{7, 0}, {5, 0}, {0, 7}, {4, 0}, {0, 2}, {6, 0}}, false, 3},
      {"precedence", {{0, 2}, {1, 0}, {0, 3}, {3, 0}, {0, 4}}, false, 14},
      {"brackets", {{5, 0}, {0, 2}, {1, 0}, {0, 3}, {6, 0}, {3, 0}, {0, 4}}, false, 20},
      {"minus", {{0, 50}, {2, 0}, {0, 8}}, false, 42},
      {"max rate token", {{32, 0}, {2, 0}, {0, 10}}, false, 80},
      {"value of all items", {{33, 0}, {4, 0}, {0, 1000}}, false, 40},
      {"first item's level", {{38, 0}}, false, 0},
      {"divided by zero", {{0, 5}, {4, 0}, {0, 0}}, false, 0},
      {"zero divided by zero", {{0, 0}, {4, 0}, {0, 0}}, false, 0},
      {"huge", {{0, 3e38f}, {3, 0}, {0, 3e38f}}, false, 0},
      {"integer part at the end", {{0, 5}, {1, 0}, {7, 0}}, false, 5},
      {"capped at max_rate", {{0, 99}}, false, 90},
      {"an unknown kind", {{99, 50}}, false, 0},
  };
  for (const Case& c : cases) {
    MixRecipeRow r = Recipe({Cond(kChaosJewel, kChaosJewel)});
    r.tokens = c.tokens;
    // A cap of 90 rather than 100 makes both the cap (99 becomes 90) and the maximum rate token
    // (90 - 10 = 80) visible.
    r.maxRate = 90;
    Load({r});
    Check({c.luck ? lucky : Item(kChaosJewel)});
    EXPECT_EQ(GetMixRecipeMgr().Current().rate, c.rate) << c.name;
  }
}

// The recipe's own formula gives 50 and is capped at 40. An enabled override replaces that for the
// matching account type, even above the cap.
TEST_F(MixRecipeTest, RateOverridesByAccountType) {
  MixRecipeRow r = Recipe({Cond(kChaosJewel, kChaosJewel)}, 7);
  r.maxRate = 40;
  r.tokens = {{0, 50}};
  struct Case {
    int account;
    int enabled;
    int rate;
  };
  // Only account type 1 has a rate, 60. Types 0 and 2 have a rate of 0 and type 4 has no column,
  // so they keep the recipe's 40, as does a disabled entry.
  const std::vector<Case> cases = {{1, 1, 60}, {0, 1, 40}, {4, 1, 40}, {1, 0, 40}, {2, 1, 40}};
  for (const Case& c : cases) {
    ClearMixRateTable();
    SetMixRate(7, c.enabled, 0, 60, 0, 0);
    hero_.account_level = static_cast<uint8_t>(c.account);
    Load({r});
    Check({Item(kChaosJewel)});
    EXPECT_EQ(GetMixRecipeMgr().Current().rate, c.rate) << "account " << c.account << " enabled " << c.enabled;
  }
  // Neither call may touch entry 0. A number 256 cut down to eight bits would also land there.
  SetMixRate(0, 1, 9, 9, 9, 9);
  SetMixRate(256, 1, 9, 9, 9, 9);
  EXPECT_EQ(GetMixRateTable()[0].enabled, 0);
}

// The charm's durability is the number of bonus items, and each adds one to the rate: 95 + 3 = 98,
// while 95 + 8 stops at 100.
TEST_F(MixRecipeTest, BonusItemsAddToTheRateUpTo100) {
  MixRecipeRow r = Recipe({Cond(kChaosJewel, kChaosJewel)});
  r.bonusItems = 'A';
  r.tokens = {{0, 95}};
  Load({r});
  Check({Item(kChaosJewel), Item(kBonusCharm, 3)});
  EXPECT_EQ(GetMixRecipeMgr().Current().rate, 98);
  Check({Item(kChaosJewel), Item(kBonusCharm, 8)});
  EXPECT_EQ(GetMixRecipeMgr().Current().rate, 100);
}

// Packs its arguments into separate digits, so the cost shows which kind, option and level were
// passed: 1035 is kind 1, option 3, level 5.
uint32_t FakeHarmonyCost(int kind, int option, int level) {
  return static_cast<uint32_t>(kind * 1000 + option * 10 + level);
}

// Types 'A' and 'C' give the plain cost. 'B' gives 500 * 40, the cost times the recipe's rate of
// 40. 'D' asks the harmony callback, and an unknown letter costs 0.
TEST_F(MixRecipeTest, CostTypes) {
  SetMixHarmonyRestoreCost(&FakeHarmonyCost);
  assets::ITEM harmonyBow = Item(2600);
  harmonyBow.HarmonyOption = 3;
  harmonyBow.HarmonyLevel = 5;
  assets::ITEM harmonyArmour = Item(4000);
  harmonyArmour.HarmonyOption = 2;
  // Level 14 is past the harmony levels, so the cost must be 0. The fake would return 2034 for it,
  // so a 0 proves that the level is checked before its answer is used.
  harmonyArmour.HarmonyLevel = 14;
  struct Case {
    uint8_t type;
    assets::ITEM item;
    uint32_t cost;
  };
  const std::vector<Case> cases = {
      {'A', Item(2600), 500}, {'C', Item(2600), 500}, {'B', Item(2600), 500u * 40u},
      {'D', harmonyBow, 1035}, {'D', harmonyArmour, 0}, {'X', Item(2600), 0},
  };
  for (const Case& c : cases) {
    // The range covers all equipment types, so each of the items matches and only the cost letter
    // differs.
    MixRecipeRow r = Recipe({Cond(0, 6143)});
    r.costType = c.type;
    r.cost = 500;
    Load({r});
    Check({c.item});
    EXPECT_EQ(GetMixRecipeMgr().Current().cost, c.cost) << c.type;
  }
}

// IsMixSource is asked before an item enters the box. An item has to fit some condition and also
// pass the recipe's rule letter; an unknown letter such as 'Z' adds no restriction.
TEST_F(MixRecipeTest, AcceptanceRules) {
  assets::ITEM flagged = Item(300);
  flagged.ExtraOptionFlag = 1;
  assets::ITEM excellentPendant = Item(6693);
  excellentPendant.ExcellentOption = 2;
  struct Case {
    uint8_t rule;
    assets::ITEM item;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {'B', Item(1030), false}, {'B', Item(1031), true}, {'C', Item(300), false}, {'C', flagged, true},
      {'D', Item(6693), false}, {'D', excellentPendant, true}, {'E', Item(300), false}, {'E', Item(6144), false},
      {'E', Item(7000), true},  {'G', Item(1, 1, 3), false}, {'G', Item(1, 1, 4), true}, {'G', Item(3, 1, 0), true},
      {'G', Item(5644, 1, 0), false}, {'Z', Item(300), true},
  };
  for (const Case& c : cases) {
    // The condition is wide enough for every item in the cases, so a refusal can only come from
    // the rule.
    MixRecipeRow r = Recipe({Cond(0, 8000, 1, 5)});
    r.rule = c.rule;
    Load({r});
    // An empty box keeps the limits on items already placed out of the result.
    GetMixRecipeMgr().ClearItems();
    EXPECT_EQ(GetMixRecipeMgr().IsMixSource(c.item), c.accepted) << c.rule << " type " << c.item.Type;
  }
  // An item no condition names is refused.
  Load({Recipe({Cond(kChaosJewel, kChaosJewel)})});
  GetMixRecipeMgr().ClearItems();
  EXPECT_FALSE(GetMixRecipeMgr().IsMixSource(Item(5)));
}

// The limits count what is already in the box together with the new item: 9 charms and 1 more make
// the allowed ten, while 10 and 1 are refused.
TEST_F(MixRecipeTest, BonusAndExtraItemsInTheBox) {
  MixRecipeRow withBonus = Recipe({Cond(kChaosJewel, kChaosJewel)});
  withBonus.bonusItems = 'A';
  Load({withBonus});
  CMixRecipeMgr& mgr = GetMixRecipeMgr();
  mgr.ClearItems();
  mgr.AddItem(Item(kBonusCharm, 10));
  EXPECT_FALSE(mgr.IsMixSource(Item(kBonusCharm, 1))) << "ten bonus items are the most";
  mgr.ClearItems();
  mgr.AddItem(Item(kBonusCharm, 9));
  EXPECT_TRUE(mgr.IsMixSource(Item(kBonusCharm, 1)));
  mgr.AddItem(Item(kExtraTalisman));
  EXPECT_FALSE(mgr.IsMixSource(Item(kExtraTalisman))) << "one extra item at most";

  // A current recipe without 'A' accepts no bonus item.
  Load({Recipe({Cond(kChaosJewel, kChaosJewel)})});
  // Runs the match so that there is a current recipe; it is this recipe's missing 'A' that refuses
  // the charm.
  Check({Item(kChaosJewel)});
  EXPECT_FALSE(mgr.IsMixSource(Item(kBonusCharm, 1)));
  // With bonus items in the box only recipes with 'A' accept items.
  Load({Recipe({Cond(kChaosJewel, kChaosJewel)})});
  mgr.ClearItems();
  mgr.AddItem(Item(kBonusCharm, 1));
  EXPECT_FALSE(mgr.IsMixSource(Item(kChaosJewel)));
}

// Rule 'H' takes the even types of the range and 'I' the odd ones. The same range is used for
// both, so parity alone decides.
TEST_F(MixRecipeTest, SeedSphereParityRules) {
  MixRecipeRow even = Recipe({Cond(6244, 6273)});
  even.rule = 'H';
  MixRecipeRow odd = Recipe({Cond(6244, 6273)});
  odd.rule = 'I';
  Load({even});
  EXPECT_EQ(Check({Item(6244)}), 1);
  EXPECT_EQ(Check({Item(6245)}), -1);
  Load({odd});
  EXPECT_EQ(Check({Item(6244)}), -1);
  EXPECT_EQ(Check({Item(6245)}), 1);
}

TEST_F(MixRecipeTest, StorageCodesAndSockets) {
  // Indexed by mix type. Types 0 to 3 share code 3, and 14, one past the last recipe set, falls
  // back to 3 as well.
  const int expected[] = {3, 3, 3, 3, 5, 7, 8, 6, 9, 10, 11, 12, 13, 14, 3};
  for (int type = 0; type <= 14; ++type) {
    GetMixRecipeMgr().SetMixType(type);
    EXPECT_EQ(GetMixRecipeMgr().GetMixStorageCode(), expected[type]) << type;
  }
  // The second condition has a minimum of 0, so the recipe matches without a seed sphere and the
  // query for one can be tested on a missing item.
  Load({Recipe({Cond(0, 100), Cond(6000, 6100, 0, 5)})}, 12);
  assets::ITEM socketed = Item(50);
  socketed.SocketCount = 3;
  socketed.SocketOption[0] = 4;
  socketed.SocketOption[1] = 255;
  socketed.SocketOption[2] = 9;
  Check({socketed});
  EXPECT_EQ(GetMixRecipeMgr().GetTargetSocketSeed(0), 4);
  // An empty socket holds 255, the same value that a query past the socket count returns, so
  // callers can't tell the two apart by the value.
  EXPECT_EQ(GetMixRecipeMgr().GetTargetSocketSeed(1), 255);
  EXPECT_EQ(GetMixRecipeMgr().GetTargetSocketSeed(2), 9);
  EXPECT_EQ(GetMixRecipeMgr().GetTargetSocketSeed(3), 255) << "beyond the socket count";
  EXPECT_EQ(GetMixRecipeMgr().GetSeedSphereOption(0), 255) << "no seed sphere in the box";
}

// Up to three name texts are joined with single spaces, and the unused ones leave no trailing
// space. Rule 'C' shows text 2194 in place of the recipe's own name.
TEST_F(MixRecipeTest, RecipeNames) {
  text::SetGlobalText(3420, "Escudo");
  text::SetGlobalText(3421, "de");
  text::SetGlobalText(3422, "Caos");
  text::SetGlobalText(1213, "Mistura de %s");
  text::SetGlobalText(1212, "Asas");
  text::SetGlobalText(601, "Combine itens");
  text::SetGlobalText(2194, "Item com opção");
  MixRecipeRow one = Recipe({Cond(kChaosJewel, kChaosJewel)});
  MixRecipeRow two = one;
  two.nameText2 = 3421;
  MixRecipeRow three = two;
  three.nameText3 = 3422;
  MixRecipeRow optional = one;
  optional.rule = 'C';
  struct Case {
    MixRecipeRow recipe;
    std::string name;
  };
  const std::vector<Case> cases = {
      {one, "Escudo"}, {two, "Escudo de"}, {three, "Escudo de Caos"}, {optional, "Item com opção"}};
  std::string out;
  for (const Case& c : cases) {
    Load({c.recipe});
    Check({Item(kChaosJewel)});
    ASSERT_TRUE(GetMixRecipeMgr().Current().GetRecipeName(out, 1));
    EXPECT_EQ(out, c.name);
    EXPECT_FALSE(GetMixRecipeMgr().Current().GetRecipeName(out, 2));
  }
  // An empty box leaves no current recipe, so the name depends on the mix type: type 4 puts text
  // 1212 into the %s of text 1213, and type 3 shows text 601.
  Load({one}, 4);
  Check({});
  ASSERT_TRUE(GetMixRecipeMgr().Current().GetRecipeName(out, 1));
  EXPECT_EQ(out, "Mistura de Asas") << "no recipe in mix type 4";
  Load({one}, 3);
  Check({});
  ASSERT_TRUE(GetMixRecipeMgr().Current().GetRecipeName(out, 1));
  EXPECT_EQ(out, "Combine itens");
}

// A description needs a current recipe, while advice is also given before the box is complete,
// when the player still needs it.
TEST_F(MixRecipeTest, DescriptionsAndAdvice) {
  text::SetGlobalText(11, "Primeira");
  text::SetGlobalText(14, "Conselho");
  MixRecipeRow r = Recipe({Cond(kChaosJewel, kChaosJewel), Cond(300, 300)});
  r.descriptionText = {11, 0, -3};
  r.adviceText = {14, 0, 0};
  Load({r});
  std::string out;
  Check({Item(kChaosJewel)});
  EXPECT_FALSE(GetMixRecipeMgr().Current().GetRecipeDescription(out, 1)) << "no current recipe";
  ASSERT_TRUE(GetMixRecipeMgr().Current().GetRecipeAdvice(out, 1));
  EXPECT_EQ(out, "Conselho");
  Check({Item(kChaosJewel), Item(300)});
  ASSERT_TRUE(GetMixRecipeMgr().Current().GetRecipeDescription(out, 1));
  EXPECT_EQ(out, "Primeira");
  EXPECT_FALSE(GetMixRecipeMgr().Current().GetRecipeDescription(out, 2));
  EXPECT_FALSE(GetMixRecipeMgr().Current().GetRecipeDescription(out, 3)) << "a negative id";
  EXPECT_FALSE(GetMixRecipeMgr().Current().GetRecipeDescription(out, 4));
}

// The return value is the colour of the line: 1 red, 2 pale blue, 3 yellow, and 0 when there is no
// text. The text joins the flag names, the item name, the level or option bounds and the count.
TEST_F(MixRecipeTest, ConditionTextsAndColours) {
  CGMItemMng& items = CGMItemMng::GetInstance();
  std::snprintf(items.GetItemAttribute(kChaosJewel).Name, 64, "%s", "Joia do Caos");
  std::snprintf(items.GetItemAttribute(0).Name, 64, "%s", "Espada");
  text::SetGlobalText(2336, "Equipamento");
  text::SetGlobalText(2341, " ou mais");
  text::SetGlobalText(2342, " ou menos");
  text::SetGlobalText(2343, " opção");
  text::SetGlobalText(2344, "qualquer");
  text::SetGlobalText(2345, " unid.");
  text::SetGlobalText(620, "Excelente");
  MixConditionRow jewels = Cond(kChaosJewel, kChaosJewel, 2, 3);
  // The range 0 to 6143 is shown under the group name in text 2336, not under the name of its
  // first item, which the 0 to 100 range below uses.
  MixConditionRow gear = Cond(0, 6143, 1, 1);
  gear.minLevel = 4;
  gear.requiredFlags = 1;
  // A count of 0 to 255 sets no limit, so the text says any number. The option range of 1 to 255
  // has no real upper bound either and reads as 1 or more.
  MixConditionRow anything = Cond(0, 100, 0, 255);
  anything.minOption = 1;
  anything.maxOption = 255;
  Load({Recipe({jewels, gear, anything})});
  std::string out;
  Check({});
  CMixRecipes& set = GetMixRecipeMgr().Current();
  // The last argument is 0 while the box is empty and 1 in the calls below, where it holds one
  // kind of item. A negative number is refused.
  EXPECT_EQ(set.GetConditionText(0, out, 0), 1) << "empty box, min above 0: red";
  EXPECT_EQ(out, "Joia do Caos 2~3 unid.");
  EXPECT_EQ(set.GetConditionText(1, out, 0), 1);
  EXPECT_EQ(out, "Excelente Equipamento +4 ou mais 1 unid.");
  EXPECT_EQ(set.GetConditionText(2, out, 0), 2) << "empty box, min 0: pale blue";
  EXPECT_EQ(out, "Espada +1 opção ou mais (qualquer)");
  EXPECT_EQ(set.GetConditionText(3, out, 0), 0) << "no fourth condition";
  EXPECT_EQ(set.GetConditionText(0, out, -1), 0);

  Check({Item(kChaosJewel)});
  EXPECT_EQ(set.GetConditionText(0, out, 1), 2) << "partly covered while more than one is needed: pale blue";
  // Three equal jewels still take one slot, now with a count of 3, which satisfies the range of 2
  // to 3.
  Check({Item(kChaosJewel), Item(kChaosJewel), Item(kChaosJewel)});
  EXPECT_EQ(set.GetConditionText(0, out, 1), 3) << "covered: yellow";
  Load({Recipe({Cond(kChaosJewel, kChaosJewel, 1, 3)})});
  Check({Item(kChaosJewel)});
  EXPECT_EQ(GetMixRecipeMgr().Current().GetConditionText(0, out, 1), 3) << "one needed and one there: yellow";
}

// Runs the shared sample recipe from file image to result. The types are group 6 index 4 and group
// 14 index 13, and the second item is a stack of 5.
TEST_F(MixRecipeTest, TheSampleRecipeTakesTheDemoShieldAndJewels) {
  std::array<std::vector<MixRecipeRow>, 14> sets = test::SampleMixRecipes();
  const std::vector<uint8_t> file = test::WriteMixRecipeFile(sets, test::TestXorMask3());
  ASSERT_TRUE(GetMixRecipeMgr().LoadRecipeBytes(file.data(), file.size()));
  GetMixRecipeMgr().SetMixType(0);
  EXPECT_EQ(Check({Item(6 * 512 + 4, 50, 1), Item(14 * 512 + 13, 5)}), 1);
  EXPECT_EQ(GetMixRecipeMgr().Current().rate, 40);
  EXPECT_EQ(GetMixRecipeMgr().Current().cost, 100000u);
}

}  // namespace mix_recipe_test
}  // namespace qx::world
