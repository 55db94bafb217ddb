// The gift bag's and the option jewel's written-out tooltip blocks: the
// chance rows' padding, the sort by chance and the chances the server sends.
#include "ui/tooltip/SpecialBoxTooltipLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {
namespace special_box_tooltip_test {

// Packs the level into bits 3 and up of the item's level byte, so level 2 is stored as 16 and
// level 3 as 24, with the three low bits left clear. The byte holds levels up to 31 this way.
assets::ITEM Box(int type, int level) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = static_cast<uint8_t>(level << 3);
  return item;
}

// Reads the half-open range [from, to) of the shared line store, so Texts(10, 16) gives the six
// rows 10 to 15.
std::vector<std::string> Texts(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i < to; ++i) out.push_back(TooltipLines().Get(i).text);
  return out;
}

class SpecialBoxTooltipTest : public ::testing::Test {
 protected:
  // The line store is shared by the whole process, so lines from an earlier test would otherwise
  // still be there to read.
  SpecialBoxTooltipTest() { TooltipLines().Clear(); }
  ~SpecialBoxTooltipTest() override {
    // Chances set through SetOptionJewelChances outlive the test that sent them. Without the reset
    // a later test would sort the sent numbers instead of the built-in ones.
    ResetOptionJewelChances();
    TooltipLines().Clear();
  }
};

TEST_F(SpecialBoxTooltipTest, ChanceRowsArePaddedByCharacters) {
  // The name, a space and the dots fill 24 characters: 11 + 1 + 12 for "MP ao matar", 15 + 1 + 8
  // for "Redução de Dano". Its ç and ã take two bytes each in UTF-8, so padding by bytes would
  // come out two dots short. The 34 characters of the last name leave no room for dots and are not
  // cut.
  struct Case {
    const char* name;
    int chance;
    const char* row;
  } cases[] = {
      {"MP ao matar", 30, "MP ao matar ............ 30%"},
      {"Redução de Dano", 5, "Redução de Dano ........ 5%"},
      {"Taxa Dano Excellent", 3, "Taxa Dano Excellent .... 3%"},
      {"Um nome longo demais para a coluna", 7, "Um nome longo demais para a coluna  7%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatChanceRow(c.name, c.chance), c.row) << c.name;
}

TEST_F(SpecialBoxTooltipTest, TheOptionJewelSortsItsChancesHighestFirst) {
  const int end = AppendSpecialBoxLines(Box(kOptionJewelType, 0), 0);
  ASSERT_EQ(end, 26);
  EXPECT_EQ(TooltipLines().Get(7).text, "Funciona somente em itens da categoria T1") << "level 0 counts as tier 1";
  // The order of equal chances is part of the expectation, so replacing the sort with another one,
  // even a stable one, can change these rows.
  EXPECT_EQ(Texts(10, 16), (std::vector<std::string>{FormatChanceRow("MP ao matar", 30),
                                                     FormatChanceRow("HP ao matar", 30),
                                                     FormatChanceRow("Dano por Level", 15),
                                                     FormatChanceRow("Dano +%", 10),
                                                     FormatChanceRow("+Velocidade", 10),
                                                     FormatChanceRow("Taxa Dano Excellent", 3)}))
      << "MP ao matar stays ahead of HP ao matar; the swap that lifts Dano por Level carries +Velocidade "
         "behind Dano +%";
  EXPECT_EQ(Texts(18, 24), (std::vector<std::string>{FormatChanceRow("Vida (HP %)", 30),
                                                     FormatChanceRow("Reflete Dano", 20),
                                                     FormatChanceRow("Mana (MP %)", 20),
                                                     FormatChanceRow("Taxa de Defesa", 15),
                                                     FormatChanceRow("Redução de Dano", 5),
                                                     FormatChanceRow("Drop de Zen", 3)}));
  EXPECT_EQ(TooltipLines().Get(25).colorCode, 8);

  const uint8_t sent[12] = {1, 2, 3, 4, 5, 6, 60, 50, 40, 30, 20, 10};
  SetOptionJewelChances(sent);
  TooltipLines().Clear();
  AppendSpecialBoxLines(Box(kOptionJewelType, 3), 0);
  EXPECT_EQ(TooltipLines().Get(7).text, "Funciona somente em itens da categoria T3");
  EXPECT_EQ(Texts(10, 12), (std::vector<std::string>{FormatChanceRow("Taxa Dano Excellent", 6),
                                                     FormatChanceRow("Dano por Level", 5)}));
  EXPECT_EQ(TooltipLines().Get(18).text, FormatChanceRow("Drop de Zen", 60)) << "the server's chances replace all";
}

TEST_F(SpecialBoxTooltipTest, TheGiftBagShowsItsRewardsOnlyAtLevelTwo) {
  // A start index that comes back unchanged means that no line was added. Here the type is right
  // and the level wrong; the next call has the right level and the neighbouring type.
  EXPECT_EQ(AppendSpecialBoxLines(Box(kGiftBagType, 1), 4), 4);
  EXPECT_EQ(AppendSpecialBoxLines(Box(kGiftBagType + 1, 2), 4), 4);
  ASSERT_EQ(AppendSpecialBoxLines(Box(kGiftBagType, 2), 0), 19);
  EXPECT_EQ(TooltipLines().Get(9).text, "Silver Medal ........... 27%") << "one percent sign";
  EXPECT_EQ(TooltipLines().Get(16).colorCode, 2);
  EXPECT_TRUE(TooltipLines().Get(16).bold);
}

}  // namespace special_box_tooltip_test
}  // namespace qx::ui
