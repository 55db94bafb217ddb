/*
 * Checks the functions that turn plain values (dates, scores, equipment, collection records,
 * levels) into tooltip lines, and the one that places a panel in the window. No bar or window is
 * created: each test feeds a table of cases to a builder and compares the returned texts, flags or
 * rectangle. Texts and Has reduce the lines to their strings, and Gear supplies equipment that a
 * case then alters. Times are measured from the fixed kSheetNow under a fixed time zone, so the
 * results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "tests/ui/character/CharacterSheetTestSupport.h"
#include "ui/character/BuffTooltips.h"

namespace qx::ui::character::sheettest {
namespace {

// Drops colour and weight, so comparisons through it cover the wording and the order.
std::vector<std::string> Texts(const std::vector<TooltipLine>& lines) {
  std::vector<std::string> out;
  for (const TooltipLine& l : lines) out.push_back(l.text);
  return out;
}
// Matches a whole line, not a part of one: "+5% HP" is not found inside a longer text.
bool Has(const std::vector<TooltipLine>& lines, const std::string& text) {
  const std::vector<std::string> t = Texts(lines);
  return std::find(t.begin(), t.end(), text) != t.end();
}

TEST(BuffTooltips, RemainingTimeCountsToTheLocalDate) {
  // The expiry is read as local time, so the zone has to be pinned for the hour counts to hold.
  FixedTimeZone zone;
  struct Case {
    const char* name;
    const char* expiry;
    // The reference time is 08:00 on 15 January. Part minutes round up (59 s gives 1m), the past
    // stops at 0m, and from one day on the minutes are dropped: 3d 4h 30m shows as 3d 4h. Text
    // that gives no full date yields "Ativo".
    std::string text;
  } cases[] = {
      {"59 seconds left show one minute", "2027-01-15 08:00:59", "Tempo restante: 1m"},
      {"a date in the past", "2027-01-15 07:00:00", "Tempo restante: 0m"},
      {"hours and minutes", "2027-01-15 10:05:00", "Tempo restante: 2h 5m"},
      {"days and hours", "2027-01-18 12:30:00", "Tempo restante: 3d 4h"},
      {"a date alone counts from midnight", "2027-01-20", "Tempo restante: 4d 16h"},
      {"fewer than three fields", "2027-01", "Ativo"},
      {"not a date", "amanhã", "Ativo"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatRemainingTime(c.expiry, kSheetNow), c.text) << c.name;
}

// Damage in hundredths of a percent is score * 6 / 10. 715827882 * 6 = 4294967292 still fits 32
// bits and gives 429496729; one point more exceeds them, and the value becomes 2147483647. Life is
// score * 1.25, so 1000 gives 1250, with the same upper limit.
TEST(BuffTooltips, SetBonusValuesStayInsideTheirRanges) {
  struct Case {
    const char* name;
    uint32_t score;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"no Gear Score: the hint and no bonus lines", 0,
       {"Gear Score: 0", "Equipe itens para ganhar Gear Score", "Coeficiente: 0.10"},
       {"Attack Speed: +0"}},
      {"a plain score", 1000,
       {"Aumento de defesa: +5.00%", "Aumento de dano: +6.00%", "Attack Speed: +28", "Vida máxima: +1250"},
       {"Equipe itens para ganhar Gear Score"}},
      {"the last score below the damage cap", 715827882, {"Aumento de dano: +4294967.29%"}, {}},
      {"from 715827883 the damage is capped", 715827883, {"Aumento de dano: +21474836.47%"}, {}},
      {"the largest score: life clamped, never wrapped", 4294967295u,
       {"Vida máxima: +2147483647", "Aumento de dano: +21474836.47%"}, {}},
  };
  for (const Case& c : cases) {
    // A null pointer for the combinations leaves their section out altogether.
    const std::vector<TooltipLine> lines = BuildSetBonusTooltipLines(c.score, nullptr);
    for (const std::string& t : c.present) EXPECT_TRUE(Has(lines, t)) << c.name << ": " << t;
    for (const std::string& t : c.absent) EXPECT_FALSE(Has(lines, t)) << c.name << ": " << t;
    EXPECT_FALSE(Has(lines, "Combinações")) << c.name << ": combinations only with the flag";
  }
  EXPECT_EQ(SetBonusDamageHundredths(715827882), 429496729);
  EXPECT_EQ(SetBonusLife(4294967295u), 2147483647);
}

// Equipment of twelve slots: a full set of item index 5 at a level, and
// whatever the case adds or takes away.
struct Gear {
  assets::ITEM slots[12];
  Gear(int level, bool excellent) {
    // Slots 2 to 6 take item groups 7 to 11, and a type is group * 512 + index: slot 2 holds 7 *
    // 512 + 5 = 3589. The shared index 5 makes the pieces one set.
    for (int slot = 2; slot <= 6; ++slot) Put(slot, (slot + 5) * 512 + 5, level, excellent);
  }
  // Overwrites the slot completely, so nothing of an earlier item survives. Durability is above
  // zero because a worn-out item does not count.
  void Put(int slot, int type, int level = 0, bool excellent = false) {
    assets::ITEM& item = slots[slot];
    item = {};
    item.Type = static_cast<int16_t>(type);
    item.Durability = 20;
    // The level is stored from bit 3 upwards: +11 becomes 88.
    item.Level = level << 3;
    item.ExcellentOption = excellent ? 1 : 0;
  }
  void Empty(int slot) { slots[slot] = {}; }
};

TEST(BuffTooltips, SetCombinationsFollowTheClassAndTheSlots) {
  struct Case {
    const char* name;
    int baseClass;
    void (*setup)(Gear&);
    // By position: full set, refined set, excellent arsenal, shield with set, two weapons, wings
    // with pet, pendant with two rings, excellent +11 weapon.
    std::array<bool, 8> combos;
  } cases[] = {
      {"a full set", 0, [](Gear&) {}, {true, false, false, false, false, false, false, false}},
      {"class 3 completes the set without a helm", 3, [](Gear& g) { g.Empty(2); },
       {true, false, false, false, false, false, false, false}},
      {"class 0 does not", 0, [](Gear& g) { g.Empty(2); }, {}},
      {"class 6 may leave out the gloves", 6, [](Gear& g) { g.Empty(5); },
       {true, false, false, false, false, false, false, false}},
      {"another index breaks the set", 0, [](Gear& g) { g.Put(4, 9 * 512 + 6); }, {}},
      {"a shield on the full set", 0, [](Gear& g) { g.Put(1, 6 * 512 + 1); },
       {true, false, false, true, false, false, false, false}},
      {"two weapons", 0, [](Gear& g) { g.Put(0, 0 * 512 + 1); g.Put(1, 1 * 512 + 2); },
       {true, false, false, false, true, false, false, false}},
      {"a bow's quiver is no weapon", 0, [](Gear& g) { g.Put(0, 4 * 512 + 1); g.Put(1, 4 * 512 + 15); },
       {true, false, false, false, false, false, false, false}},
      {"wings and a pet, a pendant and two rings", 0,
       [](Gear& g) { g.Put(7, 12 * 512); g.Put(8, 13 * 512); g.Put(9, 13 * 512 + 8); g.Put(10, 13 * 512 + 9);
                     g.Put(11, 13 * 512 + 10); },
       {true, false, false, false, false, true, true, false}},
      {"an excellent +11 weapon", 0, [](Gear& g) { g.Put(0, 3, 11, true); },
       {true, false, false, false, false, false, false, true}},
      {"a worn-out weapon is no weapon", 0, [](Gear& g) { g.Put(0, 3, 11, true); g.slots[0].Durability = 0; },
       {true, false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    // Level 9 without excellent options keeps the second and third entries false, so a case shows
    // just what it adds itself.
    Gear gear(9, false);
    c.setup(gear);
    EXPECT_EQ(ComputeSetCombinations(gear.slots, c.baseClass), c.combos) << c.name;
  }
  Gear refined(11, true);
  // Excellent but at +7: enough for the arsenal entry, not for the last one, which wants +11.
  refined.Put(0, 2, 7, true);
  EXPECT_EQ(ComputeSetCombinations(refined.slots, 0),
            (std::array<bool, 8>{true, true, true, false, false, false, false, false}))
      << "+11 pieces refine the set, excellent pieces and weapon make the arsenal";
  const std::array<bool, 8> combos = ComputeSetCombinations(refined.slots, 0);
  const std::vector<TooltipLine> lines = BuildSetBonusTooltipLines(10, &combos);
  EXPECT_TRUE(Has(lines, "Conjunto Refinado: +5% HP"));
  // Entry 3 is false here, as no shield is worn, yet the combination is still listed with what it
  // requires.
  EXPECT_TRUE(Has(lines, "Muralha (escudo + set completo)"));
}

// Each value is cut to one decimal before adding: 1,25 and 0.75 count as 1.2 and 0.7, which gives
// 1.9 and not 2.0. Comma and point both separate decimals, and the uncompleted +9% stays out of
// the sum.
TEST(BuffTooltips, CollectionBonusesAreParsedAndSummedByName) {
  struct Case {
    const char* name;
    std::vector<CollectionRecord> records;
    std::vector<std::string> lines;
  } cases[] = {
      {"one decimal counts, names compare without case, Forca shows its cedilla",
       {{true, "+1,25% Forca"}, {true, "+0.75% forca"}, {false, "+9% Forca"}},
       {"Bônus de Coleção", "2 de 3 coleções", "+1.9% Força", "Clique ou tecla L abre as Coleções"}},
      {"several bonuses in one text, percent apart from plain",
       {{true, "+300 HP  +2% HP -1.5% Zen"}},
       {"Bônus de Coleção", "1 de 1 coleções", "+300 HP", "+2% HP", "-1.5% Zen",
        "Clique ou tecla L abre as Coleções"}},
      {"no value read: the raw texts", {{true, "Asas lendárias"}},
       {"Bônus de Coleção", "1 de 1 coleções", "Asas lendárias", "Clique ou tecla L abre as Coleções"}},
      {"nothing completed", {{false, "+5% Drop"}},
       {"Bônus de Coleção", "0 de 1 coleções", "Nenhuma coleção completa ainda.",
        "Clique ou tecla L abre as Coleções"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(BuildCollectionTooltipLines(c.records)), c.lines) << c.name;
  // 100 equal records show the limit in both the count and the sum: 64 * 1 = 64.
  std::vector<CollectionRecord> many(100, {true, "+1 Sorte"});
  const std::vector<TooltipLine> lines = BuildCollectionTooltipLines(many);
  EXPECT_EQ(lines[1].text, "64 de 64 coleções") << "at most 64 records are read";
  EXPECT_EQ(lines[2].text, "+64 Sorte");
}

// A rank picks from the three values counting from 1: rank 2 of {5, 9, 12} is 9. Rank 4 has no
// value, so entry 8 gets no line.
TEST(BuffTooltips, SoulSystemAndVipLines) {
  struct Case {
    const char* name;
    SoulSystemState soul;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing received", {}, {"Soul System", "Nenhum bônus distribuído", "Tecla S abre o Soul System"}},
      {"one free point is singular", {true, true, 1, {}},
       {"Soul System", "1 ponto livre", "Nenhum bônus distribuído", "Tecla S abre o Soul System"}},
      {"two free points are plural, ranks pick their value", {true, true, 2, {{7, 2, {5, 9, 12}}, {8, 4, {1, 1, 1}}}},
       {"Soul System", "7: 9", "2 pontos livres", "Tecla S abre o Soul System"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(BuildSoulSystemTooltipLines(c.soul)), c.lines) << c.name;

  FixedTimeZone zone;
  const std::vector<TooltipLine> gold = BuildVipTooltipLines(3, "2027-01-15 10:05:00", kSheetNow);
  EXPECT_EQ(gold[0].text, "VIP Ouro");
  EXPECT_EQ(gold[1].text, "Tempo restante: 2h 5m");
  EXPECT_EQ(gold[1].colorCode, kTipTime);
  // With a date the time line takes index 1 and moves the bonus to index 2; without one the bonus
  // follows the title directly.
  EXPECT_EQ(gold[2].text, "EXP Base: +50%");
  const std::vector<TooltipLine> bronze = BuildVipTooltipLines(1, "", kSheetNow);
  EXPECT_EQ(bronze[0].text, "VIP Bronze");
  EXPECT_EQ(bronze[1].text, "EXP Base: +25%") << "no time line without a date";
  EXPECT_EQ(BuildVipTooltipLines(2, "", kSheetNow)[0].text, "VIP Prata");
}

// Above the mouse means y = 500 - 236 - 14 = 250. At x = 900 the right side would end at 1250,
// past 1024, so the panel flips to 900 - 14 - 336 = 550. At y = 100 there is no room above, so it
// goes to 114. Centred gives 500 - 336 / 2 = 332. A panel that is too large keeps 4 pixels free on
// each side: 300 - 8 = 292.
TEST(BuffTooltips, PanelsStayInsideTheWindow) {
  struct Case {
    const char* name;
    int windowW, windowH, mouseX, mouseY, panelW, panelH, margin;
    bool centred;
    PanelRect rect;
  } cases[] = {
      {"above and right of the mouse", 1024, 768, 200, 500, 336, 236, 14, false, {214, 250, 336, 236}},
      {"flipped left at the right edge", 1024, 768, 900, 500, 336, 236, 14, false, {550, 250, 336, 236}},
      {"below the mouse near the top", 1024, 768, 200, 100, 336, 236, 14, false, {214, 114, 336, 236}},
      {"centred on the mouse", 1024, 768, 500, 500, 336, 236, 14, true, {332, 250, 336, 236}},
      {"a panel larger than the window shrinks", 300, 200, 150, 100, 392, 294, 14, false, {4, 4, 292, 192}},
  };
  for (const Case& c : cases) {
    const PanelRect r = PlaceTooltipPanel(c.windowW, c.windowH, c.mouseX, c.mouseY, c.panelW, c.panelH, c.margin,
                                          c.centred);
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{c.rect.x, c.rect.y, c.rect.w, c.rect.h}))
        << c.name;
  }
}

}  // namespace
}  // namespace qx::ui::character::sheettest
