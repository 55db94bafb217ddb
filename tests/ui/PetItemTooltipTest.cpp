// The dark horse and dark spirit item tooltips from a viewed pet status: the
// requirement and its shortfall, the horse's extras and computed option, the
// spirit's damage from the hero's attributes, the class line's colour, and
// nothing before the status arrives.
#include "ui/tooltip/PetItemTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {
namespace {

// Gives PetItemTooltipLines a viewed pet status, a hero and the hero's attributes, and checks the
// lines it returns and the option it writes into the item. The status, the hero and the attributes
// are reached through globals, so the fixture points two of them at its own members and restores
// them, and resets the status before and after each test. A test calls View first, since without a
// status there are no lines to look at.
class PetItemTooltipTest : public ::testing::Test {
 protected:
  PetItemTooltipTest() {
    savedAttr_ = assets::CharacterAttr;
    savedHero_ = world::Hero;
    assets::CharacterAttr = &attr_;
    hero_.Initialize();
    world::Hero = &hero_;
    // Placeholders that get no value stay in the text, so "t76 238 %d %d" shows that one number
    // was filled in and "t1187 %d %d %d" that none was.
    for (int id : {61, 64, 70, 74, 76, 201, 203, 368, 698, 744, 1187, 1188, 1214})
      text::SetGlobalText(id, "t" + std::to_string(id) + " %d %d %d");
    // This must follow the loop, which also writes id 61: the class line takes a string, and text
    // 24 supplies the "leader" in it.
    text::SetGlobalText(61, "t61 %s");
    text::SetGlobalText(24, "leader");
    world::ResetViewedPetStatus();
  }
  ~PetItemTooltipTest() override {
    world::ResetViewedPetStatus();
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
  }
  static void View(int kind, int level) {
    world::PetStatus& viewed = world::ViewedPetStatus();
    viewed.PetKind = kind;
    viewed.Level = static_cast<uint16_t>(level);
    viewed.Life = 200;
  }
  // Text and colour have to match on the same line; the right text in another colour does not
  // count.
  static bool Has(const std::vector<TooltipLine>& lines, const std::string& text, int color) {
    for (const TooltipLine& l : lines)
      if (l.text == text && l.colorCode == color) return true;
    return false;
  }

  assets::CharacterAttribute attr_;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER hero_;
  world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(PetItemTooltipTest, TheLinesFollowTheViewedStatus) {
  assets::ITEM horse;
  horse.Type = world::kDarkHorseItemType;
  EXPECT_TRUE(PetItemTooltipLines(horse, 0).empty());  // the status has not come yet
  EXPECT_FALSE(RenderPetItemTooltip(10, 300, &horse, 0));

  struct Case {
    const char* name;
    int itemType;
    int kind;
    int level;
    uint16_t heroLevel;
    uint32_t command;
    int heroClass;
    std::vector<std::pair<std::string, int>> shown;
    std::vector<std::string> absent;
  } cases[] = {
      {"horse, hero too low", world::kDarkHorseItemType, 1, 10, 200, 0, 4,
       {{"t1187 %d %d %d", 1}, {"t76 238 %d %d", 0}, {"t74 38 %d %d", 2}, {"t744 20 %d %d", 1},
        {"t1188 2 %d %d", 1}, {"t61 leader", 0}},
       {"t203 0 0 0"}},
      {"horse, hero high enough", world::kDarkHorseItemType, 1, 10, 238, 0, 1,
       {{"t76 238 %d %d", 0}, {"t61 leader", 5}},
       {"t74 0 %d %d"}},
      {"spirit, command short", world::kDarkSpiritItemType, 0, 2, 400, 200, 4,
       {{"t1214 %d %d %d", 1}, {"t698 215 %d %d", 0}, {"t74 15 %d %d", 2}, {"t203 11 22 33", 0},
        {"t64 44 %d %d", 0}},
       {"t744 16 %d %d"}},
  };
  // At level 10 the horse asks for 238: a hero of level 200 is 38 short, and one of exactly 238
  // gets no shortfall line. The spirit at level 2 asks for 215 command, so 200 leaves 15 missing.
  for (const Case& c : cases) {
    View(c.kind, c.level);
    attr_.level = c.heroLevel;
    attr_.charisma = c.command;
    // Four different values show which attribute lands where: the first three fill text 203 as 11,
    // 22, 33 and the last fills text 64.
    attr_.pet_stat_min = 11;
    attr_.pet_stat_max = 22;
    attr_.pet_stat_c = 33;
    attr_.pet_stat_d = 44;
    hero_.Class = static_cast<uint8_t>(c.heroClass);
    // A fresh item for each row, because building the lines can write a computed option into the
    // item passed in.
    assets::ITEM item;
    item.Type = static_cast<int16_t>(c.itemType);
    const std::vector<TooltipLine> lines = PetItemTooltipLines(item, 0);
    ASSERT_FALSE(lines.empty()) << c.name;
    for (const auto& [text, color] : c.shown) EXPECT_TRUE(Has(lines, text, color)) << c.name << ": " << text;
    for (const std::string& text : c.absent) {
      for (const TooltipLine& l : lines) EXPECT_NE(l.text, text) << c.name;
    }
  }
}

TEST_F(PetItemTooltipTest, TheHorseItemTakesItsComputedOption) {
  View(1, 10);
  attr_.dexterity = 100;
  assets::ITEM horse;
  horse.Type = world::kDarkHorseItemType;
  // The returned lines are dropped on purpose: what is checked is the change to the horse itself.
  PetItemTooltipLines(horse, 0);
  ASSERT_EQ(horse.SpecialNum, 1);
  EXPECT_EQ(horse.Special[0], world::kDarkHorseOptionId);
  // With 100 dexterity and pet level 10 this is 5 + 20 + 5 = 30.
  EXPECT_EQ(horse.SpecialValue[0], 100 / 20 + 10 * 2 + 5);
}

}  // namespace
}  // namespace qx::ui
