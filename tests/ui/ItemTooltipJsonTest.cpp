// itemtooltip.json: which rule an item gets, the colour forms and the free
// colour registry, the clamps of the background, the tier map, and the
// reload check on the tick count and the file's time and size (a refused
// file keeps the rules and is logged once per version; a deleted one
// empties the store with one "ausente" line).
#include "ui/tooltip/ItemTooltipJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ItemTooltipJsonFixture.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/items/ItemTiers.h"

namespace qx::ui {
namespace item_tooltip_json_test {

constexpr int kSword = 0 * 512 + 1;

class ItemTooltipJsonTest : public ::testing::Test {
 protected:
  // Saves the file and makes the next check read it.
  void Load(const std::string& json, int64_t mtime = 100) {
    // The default time is the same on each call. Two loads in one test need different times or
    // sizes, or the second file counts as unchanged and is not read.
    file_.Save(json, mtime);
    file_.Wait(500);
    ReloadItemTooltipJsonIfChanged();
  }
  static std::string NameOf(int type, int level) {
    const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
    return rule != nullptr ? rule->name : "<none>";
  }
  test::ItemTooltipJsonFixture file_;
};

TEST_F(ItemTooltipJsonTest, TheFirstRuleWhoseLevelRangeHoldsTheLevelApplies) {
  Load(R"({
    // comments and trailing commas are allowed
    "items": [
      {"type": 0, "index": 1, "level_min": 10, "name": "high"},
      {"type": 0, "index": 1, "name": "any"},
      {"type": 0, "index": 2, "level_max": 3, "name": "low"},
      {"type": -1, "index": 1, "name": "no group"},
      {"type": 0, "index": 512, "name": "no index"},
      {"type": 99999999, "index": 1, "name": "past every type"},
      "not an object",
    ],
  })");
  // Level 5 fails the first rule's minimum of 10 and falls to the second. Level 12 fits both, and
  // the earlier one in the file wins. For type 2 the maximum of 3 is inclusive.
  EXPECT_EQ(NameOf(kSword, 5), "any");
  EXPECT_EQ(NameOf(kSword, 12), "high");
  EXPECT_EQ(NameOf(2, 3), "low");
  EXPECT_EQ(NameOf(2, 4), "<none>");
  // Three of the seven entries count. A negative group, an index of 512, a type past the range and
  // an entry that is no object are skipped one by one, without refusing the file.
  EXPECT_EQ(file_.LogCount("[TOOLTIPJSON] 3 item(ns), 0 item(ns) com tier, 0 cor(es) livre(s) de "
                           ".\\Data\\Engine\\itemtooltip.json"),
            1)
      << file_.Log();
}

TEST_F(ItemTooltipJsonTest, TheSixProtectedTypesNeverTakeARule) {
  Load(R"({"items": [{"type": 12, "index": 403, "name": "x"}, {"type": 12, "index": 405, "name": "y"}]})");
  // 12 * 512 + 403 is 6547, one of the protected types. Index 405 lies close by and takes its
  // rule, so the refusal concerns the single type and not its neighbourhood.
  EXPECT_EQ(NameOf(6547, 0), "<none>");
  EXPECT_EQ(NameOf(12 * 512 + 405, 0), "y");
}

struct ColourCase {
  const char* json;  // the value of "name_color"
  int code;          // -1: the default
  TooltipRgba rgba;  // when the code resolves
};

TEST_F(ItemTooltipJsonTest, ColourFormsGiveTheirCodes) {
  // The order of the rows matters. Free colours get codes from 1000 in the order the file first
  // uses them: the two forms of half-transparent red share 1000, green gets 1001 and gold 1002. A
  // malformed value gives -1 and uses up no code, so a new free colour inserted above gold shifts
  // gold's code and the checks further down.
  const ColourCase cases[] = {
      {"3", 3, {255, 204, 25, 255}},
      {"\"RED\"", 2, {255, 51, 25, 255}},
      {"\"grey\"", 10, {178, 178, 178, 255}},
      {"\"#ff000080\"", 1000, {255, 0, 0, 128}},
      {"[255, 0, 0, 128]", 1000, {255, 0, 0, 128}},  // the same colour: the same code
      {"\"#00FF00\"", 1001, {0, 255, 0, 255}},
      {"\"gold\"", 1002, {255, 215, 0, 255}},
      {"[1, 2]", -1, {}},
      {"\"#ff00\"", -1, {}},
      {"\"#gg0000\"", -1, {}},
      {"\"nocolour\"", -1, {}},
      {"\"\"", -1, {}},
      {"2.5", -1, {}},
      {"true", -1, {}},
      {"{}", -1, {}},
      {"77", 77, {}},  // taken unchanged, resolves to nothing
  };
  // Case i becomes the rule of group 1, index i, and is found again as type 512 + i.
  std::string items;
  for (size_t i = 0; i < std::size(cases); ++i)
    items += std::string(i ? "," : "") + R"({"type": 1, "index": )" + std::to_string(i) + R"(, "name_color": )" +
             cases[i].json + "}";
  Load(R"({"items": [)" + items + "]}");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ItemTooltipRule* rule = FindItemTooltipRule(512 + static_cast<int>(i), 0);
    ASSERT_NE(rule, nullptr) << cases[i].json;
    EXPECT_EQ(rule->nameColor, cases[i].code) << cases[i].json;
    TooltipRgba rgba{};
    // Code 77 is stored as given but belongs to no colour, so it must fail to resolve just as the
    // default -1 does.
    if (cases[i].code >= 0 && cases[i].code != 77) {
      ASSERT_TRUE(ResolveTooltipColor(rule->nameColor, rgba)) << cases[i].json;
      EXPECT_EQ(rgba, cases[i].rgba) << cases[i].json;
    } else {
      EXPECT_FALSE(ResolveTooltipColor(rule->nameColor, rgba)) << cases[i].json;
    }
  }
  // The client's own colours have codes of their own, equal colours the same one.
  const TooltipColorCode hint = RegisterTooltipColor(228, 210, 255, 255);
  EXPECT_GE(hint, kFirstOwnTooltipColor);
  EXPECT_EQ(RegisterTooltipColor(228, 210, 255, 255), hint);
  uint8_t r = 0, g = 0, b = 0, a = 0;
  EXPECT_TRUE(GetTooltipFreeColor(hint, r, g, b, a));
  EXPECT_EQ(r, 228);
  EXPECT_FALSE(GetTooltipFreeColor(3, r, g, b, a)) << "a palette code is no free colour";
  EXPECT_FALSE(GetTooltipFreeColor(1003, r, g, b, a)) << "the file has three free colours";
  // The renderers draw a free colour code in its colour.
  const TooltipPaletteColor drawn = TooltipPaletteEntry(1002, false);
  EXPECT_EQ((std::vector<int>{drawn.text.r, drawn.text.g, drawn.text.b}), (std::vector<int>{255, 215, 0}));
  EXPECT_FALSE(drawn.hasBackground);
}

struct BackgroundCase {
  const char* json;
  bool enabled;
  TooltipRgba fill;
  TooltipRgba border;
  int borderSize;
};

// Missing parts take defaults: black at alpha 204, a black border, and a border size of 1. Opacity
// is clamped to 0..255, so 300 becomes 255 and -4 becomes 0; the border size is clamped to 0..6,
// so 9 becomes 6 and -2 becomes 0. A bare 7 still enables the background with the defaults, while
// null leaves it off.
TEST_F(ItemTooltipJsonTest, BackgroundsTakeTheirColoursAndClamps) {
  const BackgroundCase cases[] = {
      {"null", false, {0, 0, 0, 204}, {0, 0, 0, 255}, 1},
      {"\"red\"", true, {255, 51, 25, 255}, {0, 0, 0, 255}, 1},
      {"{\"opacity\": 300}", true, {0, 0, 0, 255}, {0, 0, 0, 255}, 1},
      {"{\"opacity\": -4, \"border\": \"blue\"}", true, {0, 0, 0, 0}, {127, 178, 255, 255}, 1},
      {"{\"border_size\": 9}", true, {0, 0, 0, 204}, {0, 0, 0, 255}, 6},
      {"{\"border_size\": -2, \"color\": [10, 20, 30]}", true, {10, 20, 30, 255}, {0, 0, 0, 255}, 0},
      {"7", true, {0, 0, 0, 204}, {0, 0, 0, 255}, 1},
  };
  std::string items;
  for (size_t i = 0; i < std::size(cases); ++i)
    items += std::string(i ? "," : "") + R"({"type": 2, "index": )" + std::to_string(i) + R"(, "background": )" +
             cases[i].json + "}";
  Load(R"({"items": [)" + items + "]}");
  for (size_t i = 0; i < std::size(cases); ++i) {
    TooltipRgba fill{}, border{};
    int size = -1;
    // The cases are group 2, so case i is type 1024 + i. For a disabled background the return
    // value alone is checked.
    const bool enabled = GetTooltipBackground(1024 + static_cast<int>(i), 0, fill, border, size);
    EXPECT_EQ(enabled, cases[i].enabled) << cases[i].json;
    if (!enabled) continue;
    EXPECT_EQ(fill, cases[i].fill) << cases[i].json;
    EXPECT_EQ(border, cases[i].border) << cases[i].json;
    EXPECT_EQ(size, cases[i].borderSize) << cases[i].json;
  }
}

TEST_F(ItemTooltipJsonTest, TiersFillTheMapByItemReference) {
  Load(R"({"tiers": [
      {"tier": 3, "items": ["12.3", {"type": 7, "index": 600}, "x", 5]},
      {"tier": 9, "label": "Nove", "color": "red", "bold": false, "items": [{"type": 0, "index": 1}]},
      {"tier": 2, "items": ["0.1"]}
    ], "items": []})");
  // The map is keyed by item type. "12.3" gives 12 * 512 + 3 = 6147; index 600 is past a group's
  // 512 items, and "x" and 5 are no references, so they are skipped. With the sword listed twice,
  // two keys remain.
  const auto& tiers = ItemTooltipTiers();
  ASSERT_EQ(tiers.size(), 2u);
  const ItemTooltipTier& listed = tiers.at(6147);
  EXPECT_EQ(listed.tier, 3);
  // A tier without a label gets one star per tier, is bold, and has no background, marked by -1.
  EXPECT_EQ(listed.label, "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85");
  EXPECT_TRUE(listed.bold);
  EXPECT_EQ(listed.bgColor, -1);
  // A later tier that lists the same item overwrites the earlier one.
  EXPECT_EQ(tiers.at(kSword).tier, 2);
  EXPECT_EQ(tiers.at(kSword).label, "\xE2\x98\x85\xE2\x98\x85");
}

TEST_F(ItemTooltipJsonTest, TheFileIsCheckedEvery500MsAndReadWhenItChanges) {
  Load(R"({"items": [{"type": 0, "index": 1, "name": "one"}]})", 100);
  file_.Save(R"({"items": [{"type": 0, "index": 1, "name": "two"}]})", 200);
  // 499 ms and then one more meet the limit exactly. The reload is not called by hand here:
  // waiting and then looking up a rule is enough for the new file to be read.
  file_.Wait(499);
  EXPECT_EQ(NameOf(kSword, 0), "one") << "no check before 500 ms";
  file_.Wait(1);
  EXPECT_EQ(NameOf(kSword, 0), "two");
  // The same time and size: not read again.
  file_.Wait(500);
  EXPECT_EQ(NameOf(kSword, 0), "two");
  // One line is logged per read, so two lines mean that the third check did not read the unchanged
  // file again.
  EXPECT_EQ(file_.LogCount("[TOOLTIPJSON] 1 item(ns)"), 2);
}

TEST_F(ItemTooltipJsonTest, AColourTheClientRegisteredOutlivesAReloadOfTheFile) {
  // The client's colour is registered before the file is loaded and then reloaded with another
  // colour. Callers keep the code, so a reload may replace the file's colours but must not hand
  // this code to one of them.
  const TooltipColorCode gold = RegisterTooltipColor(228, 190, 40, 255);
  ASSERT_GE(gold, kFirstFreeTooltipColor);
  Load(R"({"items": [{"type": 0, "index": 1, "name": "one", "name_color": "#102030"}]})", 100);
  file_.Save(R"({"items": [{"type": 0, "index": 1, "name": "two", "name_color": "#405060"}]})", 200);
  file_.Wait(500);
  EXPECT_EQ(NameOf(kSword, 0), "two");
  TooltipRgba rgba{};
  ASSERT_TRUE(ResolveTooltipColor(gold, rgba));
  EXPECT_EQ(rgba, (TooltipRgba{228, 190, 40, 255})) << "the file's colours took its code";
  const ItemTooltipRule* rule = FindItemTooltipRule(kSword, 0);
  ASSERT_NE(rule, nullptr);
  ASSERT_TRUE(ResolveTooltipColor(rule->nameColor, rgba));
  EXPECT_EQ(rgba, (TooltipRgba{0x40, 0x50, 0x60, 255}));
}

TEST_F(ItemTooltipJsonTest, ARefusedFileKeepsThePreviousRulesAndIsLoggedOncePerVersion) {
  Load(R"({"items": [{"type": 0, "index": 1, "name": "kept"}]})", 100);
  // The four files fail in different ways: cut-off JSON, "items" as an object, a type given as
  // text, and an array at the top. The last two log the same words, which is why the count is
  // taken before each file and compared with one more.
  const struct {
    const char* json;
    const char* logged;
  } refused[] = {
      {R"({"items": [ {"type": 0, )", "[TOOLTIPJSON] JSON invalido em .\\Data\\Engine\\itemtooltip.json: "},
      {R"({"items": {}})", "[TOOLTIPJSON] esperado um array \"items\" em .\\Data\\Engine\\itemtooltip.json"},
      {R"({"items": [{"type": "zero", "index": 1}]})", "[TOOLTIPJSON] erro ao ler .\\Data\\Engine\\itemtooltip.json: "},
      {R"([1, 2])", "[TOOLTIPJSON] erro ao ler .\\Data\\Engine\\itemtooltip.json: "},
  };
  int64_t mtime = 200;
  for (const auto& r : refused) {
    const int before = file_.LogCount(r.logged);
    // A new time makes each file a new version. Three checks of the same version must still log
    // one line and leave the earlier rule in force.
    file_.Save(r.json, ++mtime);
    for (int check = 0; check < 3; ++check) {
      file_.Wait(500);
      EXPECT_EQ(NameOf(kSword, 0), "kept") << r.json;
    }
    EXPECT_EQ(file_.LogCount(r.logged), before + 1) << r.json << "\n" << file_.Log();
  }
  // Three of the four refusals add the note that the earlier version is kept.
  EXPECT_EQ(file_.LogCount("(mantendo versao anterior)"), 3) << file_.Log();
  // The mended file is read at the next check.
  file_.Save(R"({"items": [{"type": 0, "index": 1, "name": "mended"}]})", ++mtime);
  file_.Wait(500);
  EXPECT_EQ(NameOf(kSword, 0), "mended");
}

TEST_F(ItemTooltipJsonTest, ADeletedFileEmptiesTheStoreWithOneLineAndComesBack) {
  const std::string json = R"({"items": [{"type": 0, "index": 1, "name": "here"}]})";
  Load(json, 100);
  file_.Delete();
  // Four checks find no file, but its absence is logged once.
  for (int check = 0; check < 4; ++check) {
    file_.Wait(500);
    EXPECT_EQ(NameOf(kSword, 0), "<none>");
  }
  EXPECT_EQ(file_.LogCount("[TOOLTIPJSON] .\\Data\\Engine\\itemtooltip.json ausente: tooltips padrao"), 1)
      << file_.Log();
  // The file returns with the same time and size as before, and is still read: the deletion has to
  // make the store forget the version it had seen.
  file_.Save(json, 100);
  file_.Wait(500);
  EXPECT_EQ(NameOf(kSword, 0), "here");
}

TEST_F(ItemTooltipJsonTest, AnEmptyFileKeepsTheRulesWithoutALine) {
  Load(R"({"items": [{"type": 0, "index": 1, "name": "kept"}]})", 100);
  // The new time makes the empty file count as changed, yet it neither replaces the rules nor
  // logs. The single line is the one from the first load.
  Load("", 300);
  EXPECT_EQ(NameOf(kSword, 0), "kept");
  EXPECT_EQ(file_.LogCount("[TOOLTIPJSON]"), 1) << file_.Log();
}

// The three expected numbers belong to three lookups: the listed tier with -1 for an unlisted
// type, the item's tier with 0 for none, and the tier used for the tier line, which can exist for
// an unlisted type, as 10 * 512 + 73 shows with 5.
struct TierCase {
  int type;
  int listed, item, line;
};

TEST(ItemTiersTest, BuiltInTiersFollowTheListThenTheGroupRules) {
  const TierCase cases[] = {
      {0 * 512 + 17, 5, 5, 5},     // listed
      {0 * 512 + 29, -1, 0, 0},    // group 0, unlisted, no rule
      {1 * 512 + 9, -1, 0, 0},     // past group 1's rule
      {2 * 512 + 19, -1, 0, 0},
      {4 * 512 + 7, -1, 0, 0},     // group 4 index 7 unlisted
      {5 * 512 + 20, -1, 0, 0},
      {6 * 512 + 22, -1, 0, 0},    // group 6: past 16 no line tier
      {7 * 512 + 15, -1, 0, 3},    // left out of group 7, the line rule gives 3
      {8 * 512 + 15, 3, 3, 3},
      {10 * 512 + 73, -1, 0, 5},
      {11 * 512 + 100, 3, 3, 3},
      {12 * 512 + 0, -1, 0, 0},
      {6144, -1, 0, 0},
  };
  for (const TierCase& c : cases) {
    EXPECT_EQ(world::GetListedItemTier(c.type), c.listed) << c.type;
    EXPECT_EQ(world::GetItemTier(c.type), c.item) << c.type;
    EXPECT_EQ(world::GetTierLineTier(c.type), c.line) << c.type;
  }
  int listed = 0;
  // Counts the listed types over the twelve groups 0 to 11 (12 * 512 = 6144). The total catches a
  // row lost from or added to the table that the samples above would miss.
  for (int type = 0; type < 6144; ++type) listed += world::GetListedItemTier(type) > 0 ? 1 : 0;
  EXPECT_EQ(listed, 423);
}

}  // namespace item_tooltip_json_test
}  // namespace qx::ui
