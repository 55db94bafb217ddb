/*
 * Builds advanced-stat frames, turns them into rows and compares the rows as plain text, then
 * drives the character window that shows them. The row tests set 32-bit values at byte offsets of
 * a frame and check section order, number formats and the frame sizes at which rows are refused or
 * left out. The window tests pass a frame to SetAdvancedStats and read the result from the scroll
 * bar and the recorded text calls. Input goes through global mouse, key and wheel state, so it has
 * to be set before each HandleAdvancedToggle call and the buttons put back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tools/writers/AdvancedStatsFrameWriter.h"
#include "tests/ui/character/CharacterSheetTestSupport.h"
#include "ui/character/AdvancedStats.h"
#include "ui/character/CharacterInfoWindow.h"

namespace qx::ui::character::sheettest {
namespace {

// "H:" header, "N:" note, else "name=value".
std::vector<std::string> Describe(const std::vector<AdvancedStatRow>& rows) {
  std::vector<std::string> out;
  // The header flag is tested before the note flag, and just the remaining rows have a value to
  // format.
  for (const AdvancedStatRow& r : rows) {
    if (r.bHead)
      out.push_back("H:" + r.strName);
    else if (r.bNote)
      out.push_back("N:" + r.strName);
    else
      out.push_back(r.strName + "=" + FormatStatRowValue(r));
  }
  return out;
}

// A refused frame fails the test but does not stop it; the caller then gets an empty list.
std::vector<AdvancedStatRow> Rows(const test::Bytes& frame) {
  std::vector<AdvancedStatRow> rows;
  EXPECT_TRUE(BuildAdvancedStatRows(frame.data(), frame.size(), rows));
  return rows;
}

// Sections appear even with nothing in them: a value of zero drops its row, except for the two
// fixed rate rows, and a section left without rows gets the note. The frame of 116 bytes gives the
// same rows as the full one.
TEST(AdvancedStatRows, AZeroFrameShowsEverySectionWithItsFixedRowsAndNotes) {
  const std::vector<std::string> expected = {
      "H:Ataque",           "Taxa de Acerto=0",        "H:Defesa",
      "Taxa de Defesa=0",   "H:Resistências",          "N:Nenhum efeito ativo",
      "H:Recuperação Total", "N:Nenhum efeito ativo",  "H:Bônus de Coleção",
      "N:Nenhum efeito ativo", "H:Bônus de Estrelas",  "N:Nenhum efeito ativo"};
  EXPECT_EQ(Describe(Rows(test::MakeAdvancedStatsFrame({}, 116))), expected) << "the shortest frame";
  EXPECT_EQ(Describe(Rows(test::MakeAdvancedStatsFrame({}))), expected) << "the full frame";
}

TEST(AdvancedStatRows, RowsComeInSectionOrderWithTheirKinds) {
  // The stored number is whole and the kind decides where the comma goes: 125 in tenths is 12,5%,
  // 1234 in hundredths is 12,34%, and 123456 in tenths is 12.345,6%.
  struct Case {
    const char* name;
    int offset;
    int32_t value;
    std::string row;
  } cases[] = {
      {"K0 groups its thousands", 40, 12345, "Taxa de Acerto=12.345"},
      {"K1 is a whole percent", 24, 7, "Dano Crítico=7%"},
      {"K2 is tenths with a comma", 28, 125, "Dano Excellent=12,5%"},
      {"K3 is hundredths", 188, 1234, "Arma: Dano=12,34%"},
      {"large tenths group their digits", 148, 123456, "Experiência=12.345,6%"},
      {"a collection value", 116, 300, "HP=300"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = Describe(Rows(test::MakeAdvancedStatsFrame({{c.offset, c.value}})));
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.name;
  }
  // Within a section the packet table's order holds, not the offsets'.
  const std::vector<std::string> attack =
      Describe(Rows(test::MakeAdvancedStatsFrame({{16, 1}, {20, 2}, {24, 3}, {28, 4}, {32, 5}, {36, 6}})));
  // The offsets 16 to 36 hold 1 to 6, so each value tells where its row was read: critical damage
  // comes from offset 24 and shows 3, ahead of double damage from offset 16 with 1. Offset 28
  // holds 4 in tenths, hence 0,4%.
  const std::vector<std::string> head(attack.begin(), attack.begin() + 8);
  EXPECT_EQ(head, (std::vector<std::string>{"H:Ataque", "Taxa de Acerto=0", "Dano Crítico=3%", "Dano Excellent=0,4%",
                                            "Dano Duplo=1%", "Dano Triplo=2%", "Ignorar Defesa=6%",
                                            "Ignorar SD=5%"}));
}

TEST(AdvancedStatRows, TheStarRefineRowNeedsTheWholeFrameAndANegativeFlagsWord) {
  // Returns the first row whose name starts with \"Refino\", or an empty string when there is
  // none, which is what the cases without a row expect.
  const auto refine = [](const test::Bytes& frame) {
    for (const std::string& row : Describe(Rows(frame)))
      if (row.rfind("Refino", 0) == 0) return row;
    return std::string();
  };
  // Bit 31 is the sign bit, so the two words that have it are negative and bring the row in; bit 1
  // then picks the label. The stored 15 is in tenths and shows as 1,5%. At 211 bytes the frame is
  // one short of holding the whole value.
  struct Case {
    const char* name;
    uint32_t flags;
    size_t size;
    std::string row;
  } cases[] = {
      {"bit 31 and bit 1: the sum label", 0x80000002u, 212, "Refino Excellent (soma)=1,5%"},
      {"bit 31 alone: the highest label", 0x80000000u, 212, "Refino Excellent (maior)=1,5%"},
      {"a positive flags word: no row", 0x00000002u, 212, ""},
      {"a frame short of the value: no row", 0x80000002u, 211, ""},
  };
  for (const Case& c : cases) {
    const test::Bytes frame = test::MakeAdvancedStatsFrame(
        {{test::kStarRefineFlagsOffset, static_cast<int32_t>(c.flags)}, {test::kStarRefineValueOffset, 15}}, c.size);
    EXPECT_EQ(refine(frame), c.row) << c.name;
  }
}

TEST(AdvancedStatRows, ShortFramesAreIgnoredAndLongOnesReadOnly212Bytes) {
  std::vector<AdvancedStatRow> rows = Rows(test::MakeAdvancedStatsFrame({{40, 9}}));
  const std::vector<std::string> before = Describe(rows);
  // One byte below the shortest accepted frame. It carries a 1 where the rows were built from a 9,
  // so a partial read would change the list.
  const test::Bytes shortFrame = test::MakeAdvancedStatsFrame({{40, 1}}, 115);
  EXPECT_FALSE(BuildAdvancedStatRows(shortFrame.data(), shortFrame.size(), rows));
  EXPECT_EQ(Describe(rows), before) << "the previous rows stay";
  EXPECT_FALSE(BuildAdvancedStatRows(nullptr, 300, rows));
  test::Bytes longFrame = test::MakeAdvancedStatsFrame({{40, 1}}, 260);
  // The 48 bytes from 212 to the end of the 260 are filled with large numbers, which would show up
  // as values if they were read.
  std::memset(longFrame.data() + 212, 0x7F, 48);
  EXPECT_TRUE(BuildAdvancedStatRows(longFrame.data(), longFrame.size(), rows));
  // Row 0 is the section header, so the hit rate is row 1.
  EXPECT_EQ(Describe(rows)[1], "Taxa de Acerto=1");
}

TEST(AdvancedStatRows, AccountTypesAndDaysUntil) {
  // The dates are local times, so the zone is pinned for the whole test; otherwise the day counts
  // would depend on the machine.
  FixedTimeZone zone;
  struct Type {
    int level;
    const char* name;
  } types[] = {{0, "Free"}, {1, "VIP"}, {2, "Premium"}, {3, "Staff"}, {7, "STAFF"}};
  // Level 3 and level 7 differ in letter case alone, so the comparison has to be exact.
  for (const Type& t : types) EXPECT_STREQ(GetAccountTypeName(t.level), t.name) << t.level;
  // The present is 2027-01-15 08:00, and whole days are counted: 25 January 09:00 is 10 days and
  // an hour away and gives 10, while 16 January 07:59 gives 0. Past dates and texts that do not
  // parse also give 0. The extreme years and months check that the arithmetic neither overflows
  // nor wraps.
  struct Case {
    const char* name;
    const char* text;
    int days;
  } cases[] = {
      {"ten days and a bit ahead", "2027-01-25 09:00", 10},
      {"just under a day", "2027-01-16 07:59", 0},
      {"a day to the minute", "2027-01-16 08:00", 1},
      {"in the past", "2026-12-01 00:00", 0},
      {"seconds after the minute are not read", "2027-01-18 08:00:59", 3},
      {"without the time the text does not parse", "2027-01-25", 0},
      {"empty", "", 0},
      {"a year near ten million clamps to the largest count", "9999999-01-01 00:00", INT_MAX},
      {"the lowest year does not wrap", "-2147483648-01-01 00:00", 0},
      {"the lowest month does not wrap", "2027--2147483648-01 00:00", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DaysUntil(c.text, kSheetNow), c.days) << c.name;
}

class AdvancedPanelTest : public SheetFixture {};

TEST_F(AdvancedPanelTest, TheAnswerFillsThePanelAndTheWheelMovesThreeRowsANotch) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  EXPECT_EQ(window.GetStatRowsScrollMax(), 0) << "no rows yet";
  // Every collection value set: the list is longer than the 308-unit box.
  std::vector<std::pair<int, int32_t>> values;
  // Sets 47 values, at offsets 16 to 200 in steps of 4, so that no row is dropped for being zero.
  for (int offset = 16; offset <= 200; offset += 4) values.emplace_back(offset, 1);
  const test::Bytes frame = test::MakeAdvancedStatsFrame(values);
  window.SetAdvancedStats(frame.data(), frame.size());
  ASSERT_GE(window.AdvancedRows().size(), 40u);
  const int scrollMax = window.GetStatRowsScrollMax();
  ASSERT_GT(scrollMax, 0);
  // The rows behind the first scrollMax fit the list; one more does not.
  int height = 0;
  for (size_t i = static_cast<size_t>(scrollMax); i < window.AdvancedRows().size(); ++i)
    height += window.AdvancedRows()[i].bHead ? 24 : 15;
  // Headers take 24 units and other rows 15. A header at the top of the list counts 6 less, so it
  // adds 18 to the height that has to fit into 308.
  EXPECT_LE(height - (window.AdvancedRows()[static_cast<size_t>(scrollMax)].bHead ? 6 : 0), 308);

  g_bAdvancedOpen = true;
  // The pointer has to be over the panel for the wheel to scroll its list.
  MoveMouse(static_cast<float>(window.AdvancedPanelX()) + 50, 200);
  client::WheelSteps = -1;
  window.HandleAdvancedToggle();
  EXPECT_EQ(client::WheelSteps, 0) << "the wheel delta is consumed";
  // One notch down moves 3 rows, so the bar stands at 3 / scrollMax. The notch up below returns it
  // to the top.
  EXPECT_NEAR(window.ScrollBar().GetPercent(), 3.0f / static_cast<float>(scrollMax), 1e-4f);
  client::WheelSteps = 1;
  window.HandleAdvancedToggle();
  EXPECT_NEAR(window.ScrollBar().GetPercent(), 0.0f, 1e-4f);
}

TEST_F(AdvancedPanelTest, TheClassicToggleOpensThePanelWithItsAccountLines) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  attr.account_level = 7;
  MoveMouse(100 + 140, 110);
  // The key table and the button flag are set together for each half of the click. The panel opens
  // on the release, and the flags are cleared afterwards so that the click is not seen again.
  GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
  client::LeftButtonPressed = 1;
  window.HandleAdvancedToggle();
  client::LeftButtonPressed = 0;
  EXPECT_FALSE(g_bAdvancedOpen) << "the press alone opens nothing";
  GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
  client::LeftButtonReleased = 1;
  EXPECT_TRUE(window.HandleAdvancedToggle());
  client::LeftButtonReleased = 0;
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  EXPECT_TRUE(g_bAdvancedOpen);
  EXPECT_TRUE(sounds.Ids().empty()) << "the classic toggle plays no sound";
  // The calls are dropped before rendering, so that just this one drawing is examined.
  text.calls.clear();
  window.Render();
  std::vector<std::string> account;
  const int px = window.AdvancedPanelX();
  // The account lines are picked out by position: 20 units into the panel and between 46 and 78 in
  // height. A change of the layout has to be followed here.
  for (const kittest::TextCall& call : text.calls)
    if (call.x == px + 20 && call.y >= 46 && call.y <= 78) account.push_back(call.text);
  EXPECT_EQ(account, (std::vector<std::string>{"Trava: Desativada", "Conta: STAFF", "Expira em: --------"}));
  bool loading = false;
  for (const kittest::TextCall& call : text.calls) loading = loading || call.text == "Carregando...";
  EXPECT_TRUE(loading) << "no answer yet";

  // The date with its zero byte takes 20 bytes, which the field must hold because strcpy does not
  // check. Its seconds are ignored, and it lies 10 whole days ahead.
  std::strcpy(attr.account_expire_date, "2027-01-25 09:00:00");
  const test::Bytes frame = test::MakeSampleAdvancedStatsFrame();
  // Once an answer has arrived, the loading text gives way to the rows, without the panel being
  // opened again.
  window.SetAdvancedStats(frame.data(), frame.size());
  text.calls.clear();
  window.Render();
  std::vector<std::string> drawn;
  for (const kittest::TextCall& call : text.calls) drawn.push_back(call.text);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Expira em: 10 Dias"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Taxa de Acerto"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "1.250"), drawn.end());
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "Carregando..."), drawn.end());
}

}  // namespace
}  // namespace qx::ui::character::sheettest
