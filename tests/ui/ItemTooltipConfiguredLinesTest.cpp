// The configured lines of itemtooltip.json merged into the tooltip line
// store: dumps of the store for a table of rules (name override and
// placeholders, the tier line behind the server's feature bit, after-name
// and end lines, translations, line backgrounds, the replace mode's order)
// and the store's last line.
#include "ui/tooltip/ItemTooltipConfiguredLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ItemTooltipJsonFixture.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/CustomOptionConfig.h"

namespace qx::ui {
namespace configured_lines_test {

// Item types are numbered group * 512 + index, so this is group 0, index 12, and the ring below is
// 13 * 512 + 8 = 6664. Rules in the JSON name the same pair as "type" and "index".
constexpr int kSword = 0 * 512 + 12;  // built-in tier 3
constexpr int kRing = 13 * 512 + 8;   // no built-in tier

// The star-style bit of the server's custom option record.
void SetStarStyle(bool on) {
  // Byte 1 repeats the frame's length, 245, and the flag is bit 0x40 of the last byte, 244. The
  // other option bytes stay 0, so turning the bit on changes nothing else in the record.
  std::vector<uint8_t> frame(245, 0);
  frame[0] = 0xC1;
  frame[1] = 245;
  frame[2] = 0xF3;
  frame[3] = 0xC7;
  frame[244] = on ? 0x40 : 0;
  world::ReceiveCustomOptionConfig(frame.data(), frame.size());
}

// The tooltip store, the active tooltip, the option record and the global texts are shared by the
// whole process, so the fixture clears the store before a test and puts all four back afterwards.
// Without that, a test would see the lines or the feature bit of the one before.
class ConfiguredLinesTest : public ::testing::Test {
 protected:
  ConfiguredLinesTest() { TooltipLines().Clear(); }
  ~ConfiguredLinesTest() override {
    world::ResetCustomOptionConfig();
    EndItemTooltipJson();
    TooltipLines().Clear();
    text::ClearGlobalTexts();
  }
  // Saves the file and lets the 500 ms between two checks pass before asking for the reload. The
  // time is 1 on each call, so a second file within one test would need another size to count as
  // changed.
  void Use(const std::string& json) {
    file_.Save(json, 1);
    file_.Wait(500);
    ReloadItemTooltipJsonIfChanged();
  }
  // The builder's steps for an item named name with its standard lines
  // (price first when given), as the item tooltip runs them; the line count.
  int Build(int type, int level, const std::string& name, const std::vector<std::string>& standard,
            const std::string& price = "") {
    // A test may build more than once, so the store is emptied and the previous tooltip ended
    // before the new one begins. The placeholder texts and the time info are set next, because the
    // configured lines expand {value} and {time} while they are appended.
    TooltipLineStore& store = TooltipLines();
    store.Clear();
    EndItemTooltipJson();
    BeginItemTooltipJson(type, level);
    SetTooltipValueTexts("1.500", price.empty() ? "1.500" : price.c_str());
    SetTooltipTimeInfo(false, false, 0);
    int line = 0;
    if (!price.empty()) {
      store.Set(line++, price, 0, false);
      store.Set(line++, "\n", 0, false);
    }
    const int nameLine = line;
    store.Set(line++, name, 3, false);
    ApplyItemNameOverride(type, level, nameLine);
    store.Set(line++, "\n", 0, false);
    // Each append step takes the next free line and returns the one after its last, so the value
    // must be carried through. The standard lines stand between the after-name lines and the end
    // lines, and a rule with hide_default_text leaves them out.
    line = AppendTierAndAfterNameLines(type, level, line);
    if (!IsDefaultTooltipTextHidden(type, level))
      for (const std::string& text : standard) store.Set(line++, text, 0, false);
    line = AppendEndLines(type, level, line);
    // The replace mode runs last because it reorders the finished lines. It may drop some, so its
    // return value is the final line count, not the one passed in.
    int separators = -1;
    return ApplyTooltipReplaceMode(type, level, line, &separators);
  }
  // Writes one row per line as text|colour, with |b added for bold. A half row is stored as a
  // newline character and printed as a backslash and n, which keeps it from splitting the dump.
  static std::string Dump(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
      const TooltipLine& line = TooltipLines().Get(i);
      out += (line.text == "\n" ? std::string("\\n") : line.text) + "|" + std::to_string(line.colorCode) +
             (line.bold ? "|b" : "") + "\n";
    }
    return out;
  }
  test::ItemTooltipJsonFixture file_;
};

struct DumpCase {
  const char* name;
  const char* json;
  int type;
  int level;
  bool starStyle;
  const char* price;
  const char* dump;
};

// The tier 3 entry lists 6.7, not the sword, so a tier line on the sword comes from the sword's
// built-in tier matching the entry. The string stops inside the items array; the test adds a rule
// if it needs one and closes the JSON.
const char* const kTierFile = R"({"tiers": [{"tier": 3, "color": "orange", "items": ["6.7"]}], "items": [)";

const DumpCase kDumps[] = {
    {"NoRuleLeavesTheStandardLines", R"({"items": []})", kRing, 0, true, "",
     "Anel|3\n\\n|0\nplain|0\n"},
    {"NameAndPlaceholders",
     R"j({"items": [{"type": 13, "index": 8, "name": "{name} +{level} ({value})", "name_color": "gold",
        "name_bold": true, "after_name": ["after", {"text": "{time}", "color": 4}], "end": [{"text": "bye", "bold": true}]}]})j",
     kRing, 7, false, "", "Anel +7 (1.500)|1000|b\n\\n|0\nafter|0\n |4\nplain|0\nbye|0|b\n"},
    {"TierLineWaitsForTheFeatureBit", "", kSword, 0, false, "", "Espada|3\n\\n|0\nplain|0\n"},
    {"TierLineOfTheSameBuiltInTier", "", kSword, 0, true, "",
     "Espada|3\n\\n|0\n\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85|13|b\nplain|0\n"},
    {"AnItemWithoutATierNeedsItsOwnEntry", "", kRing, 0, true, "", "Anel|3\n\\n|0\nplain|0\n"},
    {"HiddenDefaultText", R"({"items": [{"type": 13, "index": 8, "hide_default_text": true, "end": ["e"]}]})", kRing, 0,
     false, "", "Anel|3\n\\n|0\ne|0\n"},
    {"ReplaceKeepsNamePricetierAndEndLines", "", kSword, 0, true, "Preço: 1.500",
     "Espada|3\n\\n|0\nPreço: 1.500|0\n\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85|13|b\nfim|2\n"},
};

class ConfiguredLinesDumpTest : public ConfiguredLinesTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(ConfiguredLinesDumpTest, TheStoreHoldsTheConfiguredLines) {
  const DumpCase& c = GetParam();
  std::string json = c.json;
  if (json.empty()) {
    json = kTierFile;
    // The replace case is recognised by the start of its name, so renaming it would remove the
    // sword's rule from the file.
    if (std::string(c.name).rfind("Replace", 0) == 0) json += R"({"type": 0, "index": 12, "replace": true, "end": [{"text": "fim", "color": "red"}]})";
    json += "]}";
  }
  Use(json);
  SetStarStyle(c.starStyle);
  const int count = Build(c.type, c.level, c.type == kSword ? "Espada" : "Anel", {"plain"}, c.price);
  EXPECT_EQ(Dump(count), c.dump);
}

// The case name becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ConfiguredLinesDumpTest, ::testing::ValuesIn(kDumps),
                         [](const ::testing::TestParamInfo<DumpCase>& param) { return std::string(param.param.name); });

// The ring's three end lines cover the three steps: the first has no Portuguese text and falls to
// English, the second has one, and the third has an empty English text and falls to its own. For
// Spanish the value 5 is no string, so the second line falls to English as well.
TEST_F(ConfiguredLinesTest, TranslationsOfTheLanguageThenEnglishThenTheText) {
  Use(R"({"items": [{"type": 13, "index": 8, "end": [
      {"text": "own", "translations": {"Eng": "english"}},
      {"text": "own", "translations": {"Eng": "english", "Por": "portugues", "Spn": 5}},
      {"text": "own", "translations": {"Eng": ""}}]}]})");
  {
    // Build is handed no language; it works with the service object that is alive. The block ends
    // the Portuguese one before the Spanish one is made.
    const auto language = std::make_unique<text::CLanguageService>("Por");
    const int count = Build(kRing, 0, "Anel", {});
    EXPECT_EQ(Dump(count), "Anel|3\n\\n|0\nenglish|0\nportugues|0\nown|0\n");
  }
  const auto language = std::make_unique<text::CLanguageService>("Spn");
  const int count = Build(kRing, 0, "Anel", {});
  EXPECT_EQ(Dump(count), "Anel|3\n\\n|0\nenglish|0\nenglish|0\nown|0\n");
}

TEST_F(ConfiguredLinesTest, LineBackgroundsResolveForTheActiveTooltip) {
  Use(R"({"items": [{"type": 13, "index": 8, "name_bgcolor": "#10203040", "end": [{"text": "x", "bgcolor": "red"}, "y"]}]})");
  const int count = Build(kRing, 0, "Anel", {});
  // The four lines are the name, the half row, "x" and "y". Backgrounds are therefore expected on
  // 0 and 2, and none on 3.
  ASSERT_EQ(count, 4);
  uint8_t r = 0, g = 0, b = 0, a = 0;
  ASSERT_TRUE(GetTooltipLineBgColor(0, r, g, b, a));
  // The hex digits are read in pairs as red, green, blue and alpha: 10 20 30 40 gives 16, 32, 48
  // and 64.
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{16, 32, 48, 64}));
  EXPECT_EQ(TooltipLines().Get(0).background, PackColor(16, 32, 48, 64));
  ASSERT_TRUE(GetTooltipLineBgColor(2, r, g, b, a));
  EXPECT_EQ(r, 255);
  EXPECT_FALSE(GetTooltipLineBgColor(3, r, g, b, a)) << "no background on the plain line";
  EndItemTooltipJson();
  EXPECT_FALSE(GetTooltipLineBgColor(0, r, g, b, a)) << "only while the tooltip is active";
}

TEST_F(ConfiguredLinesTest, TheLastLineOfTheStoreIsNeverWritten) {
  Use(R"({"items": [{"type": 13, "index": 8, "end": ["a", "b", "c"]}]})");
  BeginItemTooltipJson(kRing, 0);
  EXPECT_EQ(AppendEndLines(kRing, 0, 157), 159);
  EXPECT_EQ(TooltipLines().Get(158).text, "b");
  EXPECT_EQ(AppendEndLines(kRing, 0, 158), 159);
  EXPECT_EQ(TooltipLines().Get(158).text, "a");
  EXPECT_EQ(AppendEndLines(kRing, 0, 159), 159);
  EXPECT_EQ(TooltipLines().Get(159).text, "");
}

TEST_F(ConfiguredLinesTest, ExpiredAndRunningRentalTimes) {
  text::SetGlobalText(3266, "Expirado");
  text::SetGlobalText(2308, "menos de um minuto");
  // The arguments are whether the item is rented, whether the rental has run out, and its end
  // time. An expired rental fills {time} with text 3266 and leaves {expire} empty.
  SetTooltipTimeInfo(true, true, 0);
  EXPECT_EQ(ExpandTooltipPlaceholders("[{time}][{expire}]", 0, nullptr), "[Expirado][]");
  SetTooltipTimeInfo(true, false, 1);  // long past: no time left
  EXPECT_EQ(ExpandTooltipPlaceholders("{time}", 0, nullptr), "menos de um minuto");
  EXPECT_NE(ExpandTooltipPlaceholders("{expire}", 0, nullptr), "");
  // Without the rental flag both placeholders are empty, even though an end time is given.
  SetTooltipTimeInfo(false, false, 1);
  EXPECT_EQ(ExpandTooltipPlaceholders("{time}{expire}", 0, nullptr), "");
}

}  // namespace configured_lines_test
}  // namespace qx::ui
