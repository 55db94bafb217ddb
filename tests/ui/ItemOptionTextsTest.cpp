// The option lines of the item tooltip over a written text table: skill
// options with the mana cost the caller found, value and extra-value options,
// fixed texts that are never formats, the option 86 line the pets leave out,
// the extra zen of shields and armour pieces, and texts whose conversions do
// not match the one number they are given.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "text/GlobalText.h"
#include "text/TranslationTable.h"
#include "ui/tooltip/ItemOptionTexts.h"

namespace qx::ui {
namespace item_option_texts_test {

constexpr int Type(int group, int index) { return group * 512 + index; }

class ItemOptionTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text::ResetTranslateText();
    for (const auto& [number, value] : kTexts) text::MainTextTable().Replace(number, value);
  }
  void TearDown() override {
    for (const auto& [number, value] : kTexts) text::MainTextTable().Replace(number, "");
    text::ResetTranslateText();
  }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {81, "Lightning (Mana: %d)"},
      {88, "Additional damage +%d"},
      {89, "Damage %s +%d"},  // a damaged text: a text conversion it is never given
      {92, "Luck +%d%%"},
      {87, "Ignore 10%% of defence"},
      {627, "Zen gain +%d%%"},  // a fixed text: its conversion is shown, not filled
      {1695, "Elemental attack +%d"},
      {3153, "Skill bonus %d %d"},  // two numbers, only one is given
  };
};

TEST_F(ItemOptionTextsTest, EveryOptionHasItsLine) {
  const struct {
    const char* why;
    int type, option, value, extra, mana;
    std::string text;
  } cases[] = {
      {"a skill option shows the skill's mana cost", Type(0, 1), 19, 0, 0, 12, "Lightning (Mana: 12)"},
      {"option 328 shares the text of option 19 with its own skill's cost", Type(0, 1), 328, 0, 0, 40,
       "Lightning (Mana: 40)"},
      {"a value option shows its value", Type(0, 1), 80, 25, 0, 0, "Additional damage +25"},
      {"the value is the option's 16 bits", Type(0, 1), 80, 0x10005, 0, 0, "Additional damage +5"},
      {"option 86 shows its value with a doubled percent sign read as one", Type(0, 1), 86, 5, 0, 0, "Luck +5%"},
      {"option 86 on item 13/16 shows nothing", Type(13, 16), 86, 5, 0, 0, ""},
      {"option 86 on item 13/19 shows its line again", Type(13, 19), 86, 5, 0, 0, "Luck +5%"},
      {"an extra-value option shows the extra value", Type(12, 0), 223, 3, 70000, 0, "Elemental attack +70000"},
      {"a fixed text is copied with one percent sign", Type(0, 1), 85, 9, 0, 0, "Ignore 10% of defence"},
      {"the double-damage chance", Type(0, 1), kDoubleDamageOption, 4, 0, 0, "Chance de dano duplo +4%"},
      {"extra zen of armour 23 is 43 percent", Type(7, 23), kExtraZenOption, 0, 0, 0,
       "Aumenta o Zen obtido ao caçar monstros +43%"},
      {"extra zen of shield 13 is 30 percent", Type(6, 13), kExtraZenOption, 0, 0, 0,
       "Aumenta o Zen obtido ao caçar monstros +30%"},
      {"a shield past index 16 shows the fixed zen text as it stands", Type(6, 17), kExtraZenOption, 0, 0, 0,
       "Zen gain +%d%"},
      {"a weapon shows the fixed zen text", Type(0, 1), kExtraZenOption, 0, 0, 0, "Zen gain +%d%"},
      {"a text conversion it is not given stays as it stands", Type(0, 1), 81, 7, 0, 0,
       "Damage %s +7"},
      {"a second number it is not given stays as it stands", Type(0, 1), 260, 0, 0, 30, "Skill bonus 30 %d"},
      {"an unlisted option writes nothing", Type(0, 1), 500, 1, 1, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetItemOptionText(c.type, c.option, c.value, c.extra, c.mana), c.text) << c.why;
}

}  // namespace item_option_texts_test
}  // namespace qx::ui
