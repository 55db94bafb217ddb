/*
 * Writes fixed tooltip texts for two special items into the tooltip line store: a gift bag with
 * its reward list and a jewel with two tables of option chances. AppendSpecialBoxLines picks the
 * text by item type, and every line goes through Put, which carries the next free line number
 * along. The jewel's chances come from one static array that SetOptionJewelChances fills; a
 * negative slot falls back to the built-in table.
 */
#include "ui/tooltip/SpecialBoxTooltipLines.h"

#include <array>
#include <utility>

#include "assets/InventoryItem.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

namespace {

// Counted in characters, with the space after the name included.
constexpr int kChanceRowWidth = 24;

// A null text stands for a row of 20 stars, built when the lines are written.
struct BoxLine {
  const char* text;
  int color;
  bool bold;
};

struct JewelChance {
  const char* name;
  int chance;
};

// A row's position is also its index in the sent chances: weapon rows use slots 0 to 5, armour
// rows 6 to 11. Reordering a table would pair its names with the wrong sent values.
constexpr std::array<JewelChance, 6> kWeaponChances = {{{"MP ao matar", 30},
                                                        {"HP ao matar", 30},
                                                        {"+Velocidade", 10},
                                                        {"Dano +%", 10},
                                                        {"Dano por Level", 15},
                                                        {"Taxa Dano Excellent", 3}}};
constexpr std::array<JewelChance, 6> kArmourChances = {{{"Drop de Zen", 3},
                                                        {"Taxa de Defesa", 15},
                                                        {"Reflete Dano", 20},
                                                        {"Redução de Dano", 5},
                                                        {"Mana (MP %)", 20},
                                                        {"Vida (HP %)", 30}}};

// Negative until the server sends its chances.
std::array<int, 12>& SentChances() {
  static std::array<int, 12> chances = [] {
    std::array<int, 12> c{};
    c.fill(-1);
    return c;
  }();
  return chances;
}

// Group 1, index 2 reads slot 8; with nothing sent it gives the table's 20 for "Reflete Dano". A
// sent 0 counts as a value and is shown as 0%.
int CurrentJewelChance(const std::array<JewelChance, 6>& table, int group, size_t index) {
  const int sent = SentChances()[static_cast<size_t>(group) * 6 + index];
  return sent >= 0 ? sent : table[index].chance;
}

std::string Stars(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "\xE2\x98\x85";
  return s;
}

// When the store does not take a line the number stays put, so the next text is tried at the same
// place.
int Put(int line, const std::string& text, int color, bool bold) {
  return TooltipLines().Set(line, text, color, bold) ? line + 1 : line;
}

// Characters, not bytes: an accented letter is one.
size_t CharacterCount(const std::string& s) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped: "Redução" is 9 bytes but counts
  // 7.
  size_t n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Chances are looked up before sorting, while the index still matches the slot. Swapping can
// reorder equal chances: by default "Dano por Level" (15) trades places with "+Velocidade", which
// then comes after "Dano +%", though both have 10.
int PutChanceTable(int line, const std::array<JewelChance, 6>& table, int group) {
  std::array<std::pair<const char*, int>, 6> rows{};
  for (size_t i = 0; i < 6; ++i) rows[i] = {table[i].name, CurrentJewelChance(table, group, i)};
  // Selection sort, highest first; only a strictly greater chance is chosen.
  for (size_t i = 0; i < rows.size(); ++i) {
    size_t best = i;
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (rows[j].second > rows[best].second) best = j;
    if (best != i) std::swap(rows[i], rows[best]);
  }
  for (const auto& [name, chance] : rows) line = Put(line, FormatChanceRow(name, chance), 0, false);
  return line;
}

// The percentages here are part of the texts; the sent chances do not change them.
int GiftBagLines(int line) {
  static constexpr BoxLine kLines[] = {
      {" ", 0, false},
      {nullptr, 13, true},
      {"  Presente dos Deuses  ", 13, true},
      {nullptr, 13, true},
      {" ", 0, false},
      {"Um saco abençoado pelos", 0, false},
      {"guardiões de QX Varnel.", 0, false},
      {" ", 0, false},
      {"--- Chances de Recompensa ---", 3, true},
      {"Silver Medal ........... 27%", 0, false},
      {"Guardian Angel .......... 20%", 1, false},
      {"Imp ..................... 20%", 1, false},
      {"Jewel of Creation ....... 10%", 4, false},
      {"Skyrunner ................ 10%", 4, false},
      {"Jewel of Chaos ........... 9%", 4, false},
      {"Box of Vorado +1 ......... 3%", 6, true},
      {"Arma Chaos \xE2\x98\x85 RARO \xE2\x98\x85 ........ 1%", 2, true},
      {" ", 0, false},
      {"~ QX VARNEL ~", 8, true},
  };
  for (const BoxLine& l : kLines) line = Put(line, l.text != nullptr ? l.text : Stars(20), l.color, l.bold);
  return line;
}

int OptionJewelLines(const assets::ITEM& item, int line) {
  // The level sits in bits 3 to 6: a Level of 24 gives 3 and the text "T3". Level 0 is shown as
  // T1.
  const int level = (item.Level >> 3) & 15;
  const int tier = level == 0 ? 1 : level;
  line = Put(line, " ", 0, false);
  line = Put(line, Stars(18), 13, true);
  line = Put(line, "  Jewel of Adicional  ", 13, true);
  line = Put(line, Stars(18), 13, true);
  line = Put(line, " ", 0, false);
  line = Put(line, "Troca 1 adicional Excellent", 0, false);
  line = Put(line, "do item por outro aleatório.", 0, false);
  // The item tiers are not in this client: the plain category line.
  line = Put(line, text::FormatTextArgs("Funciona somente em itens da categoria T%d", {tier}), 3, true);
  line = Put(line, " ", 0, false);
  line = Put(line, "--- Chances (ARMA) ---", 3, true);
  line = PutChanceTable(line, kWeaponChances, 0);
  line = Put(line, " ", 0, false);
  line = Put(line, "--- Chances (ARMADURA/EQUIP) ---", 3, true);
  line = PutChanceTable(line, kArmourChances, 1);
  line = Put(line, " ", 0, false);
  return Put(line, "~ QX VARNEL ~", 8, true);
}

}  // namespace

// Replaces all twelve slots, so the caller must pass twelve readable bytes. An unsigned byte
// cannot be negative, so after this no slot uses its default until the reset.
void SetOptionJewelChances(const uint8_t chances[12]) {
  for (size_t i = 0; i < 12; ++i) SentChances()[i] = chances[i];
}

void ResetOptionJewelChances() { SentChances().fill(-1); }

std::string FormatChanceRow(const std::string& name, int chance) {
  std::string row = name + " ";
  // "Dano +%" and its space are 8 characters, so 16 dots follow and then " 10%". A name that
  // already fills the width gets no dots and its row runs longer.
  for (size_t n = CharacterCount(row); n < kChanceRowWidth; ++n) row += '.';
  return row + " " + std::to_string(chance) + "%";
}

int AppendSpecialBoxLines(const assets::ITEM& item, int line) {
  // The gift bag text needs level 2 as well as the type; a bag of another level, like any other
  // item, adds nothing and gets its line number back unchanged.
  if (item.Type == kGiftBagType && ((item.Level >> 3) & 15) == 2) return GiftBagLines(line);
  if (item.Type == kOptionJewelType) return OptionJewelLines(item, line);
  return line;
}

}  // namespace qx::ui
