// The skill detail's entries and the classic panel: the answer frame read as
// far as its entries fit, the header's title, subtitle and badge colours,
// the key-value split, text wrapping, the panel's columns and size, and the
// panel drawn on the recording backend (rectangles first, then texts).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/SkillDetailFrameWriter.h"
#include "ui/tooltip/SkillDetailEntries.h"
#include "ui/tooltip/SkillDetailPanel.h"

namespace qx::ui::kittest {
namespace skill_detail_panel_test {

using Entries = std::vector<SkillDetailEntry>;

// 6 units per character, bold 7.
float FixedMeasure(const std::string& text, bool bold) { return static_cast<float>(text.size()) * (bold ? 7.0f : 6.0f); }

// Entries are taken one at a time until the count is reached or the next one no longer fits. A
// damaged tail therefore costs the entries from that point on but not the ones before it, and the
// read still succeeds. Only a wrong first byte or fewer than 8 bytes fails the whole frame.
TEST(SkillDetailAnswerTest, TheAnswerKeepsTheEntriesThatFit) {
  const std::vector<std::pair<uint8_t, std::string>> two = {{1, "Raio"}, {7, "Dano"}};
  struct Case {
    const char* name;
    std::vector<uint8_t> frame;
    bool read;
    int skill;
    size_t entries;
  };
  std::vector<uint8_t> cutText = test::MakeSkillDetailFrame(0x1234, two);
  // The last text still claims 4 bytes but only "Dan" is left, so the second entry is dropped
  // whole, not kept with a shortened text.
  cutText.resize(cutText.size() - 1);
  std::vector<uint8_t> cutHeader = test::MakeSkillDetailFrame(9, two);
  // 8 header bytes, then 6 for the first entry (type, length and the 4 letters of "Raio"), then
  // the second entry's type byte alone.
  cutHeader.resize(8 + 6 + 1);
  std::vector<uint8_t> c1 = test::MakeSkillDetailFrame(9, two);
  c1[0] = 0xC1;
  // 0x1234 has two different bytes, so reading them in the wrong order would give 0x3412 and fail
  // the case.
  const Case cases[] = {
      {"whole", test::MakeSkillDetailFrame(0x1234, two), true, 0x1234, 2},
      {"last text one byte short", cutText, true, 0x1234, 1},
      {"second entry's length byte missing", cutHeader, true, 9, 1},
      {"a count above the entries sent", test::MakeSkillDetailFrame(9, two, 5), true, 9, 2},
      {"a count below them", test::MakeSkillDetailFrame(9, two, 1), true, 9, 1},
      {"no entries", test::MakeSkillDetailFrame(3, {}), true, 3, 0},
      {"not C2", c1, false, -1, 0},
      {"shorter than 8 bytes", std::vector<uint8_t>{0xC2, 0, 7, 0xF3, 0xDC, 1, 0}, false, -1, 0},
  };
  for (const Case& c : cases) {
    // A fresh answer for each case: a rejected frame must leave it at its defaults, skill -1 and
    // no entries.
    SkillDetailAnswer answer;
    EXPECT_EQ(ReadSkillDetailAnswer(c.frame.data(), c.frame.size(), answer), c.read) << c.name;
    EXPECT_EQ(answer.skill, c.skill) << c.name;
    EXPECT_EQ(answer.entries.size(), c.entries) << c.name;
  }
  SkillDetailAnswer answer;
  const std::vector<uint8_t> frame = test::MakeSkillDetailFrame(513, two);
  ASSERT_TRUE(ReadSkillDetailAnswer(frame.data(), frame.size(), answer));
  EXPECT_EQ(answer.entries, (Entries{{1, "Raio"}, {7, "Dano"}}));
}

// The header takes the leading title and badge line out of the entries, and consumed tells the
// layout where the rows begin. The title is cut at the two spaces before the parenthesis, and the
// part inside becomes the subtitle and also the last badge.
TEST(SkillDetailAnswerTest, TheHeaderTakesTitleSubtitleAndBadges) {
  const SkillDetailHeader h =
      ReadSkillDetailHeader({{1, "Chuva de Gelo  (Mestre)"}, {2, "Magia de ataque | Elemento: Gelo | Alcance: 6"}, {7, "Dano"}});
  EXPECT_TRUE(h.hasTitle);
  EXPECT_EQ(h.title, "Chuva de Gelo");
  EXPECT_EQ(h.subtitle, "Mestre");
  EXPECT_EQ(h.consumed, 2u);
  // The badge line is split at the bars and a part with a label keeps only its value, so
  // "Elemento: Gelo" becomes "Gelo". The attack part is red, the element takes its own colour and
  // the range is blue.
  EXPECT_EQ(h.badges, (std::vector<SkillDetailBadge>{{"Magia de ataque", kSkillDetailRed},
                                                     {"Gelo", kSkillDetailIce},
                                                     {"6", kSkillDetailBlue},
                                                     {"Mestre", kSkillDetailBlue}}));

  struct Case {
    Entries entries;
    size_t consumed;
    size_t badges;
    const char* why;
  };
  // A badge line counts only straight after a title. In the first case the title is missing, so
  // consumed stays 0 and the type 2 entry is left to the rows.
  const Case cases[] = {
      {{{7, "Dano"}, {2, "Ataque"}}, 0, 0, "no title: no badges, every entry a row"},
      {{{1, "Raio"}, {3, "Ok"}}, 1, 0, "a title without a badge line"},
      {{{1, "Raio  (x"}, {2, "Suporte"}}, 2, 1, "no closing parenthesis: no subtitle; a first part without attack is green"},
      {{{1, "Raio"}}, 1, 0, "a title alone"},
  };
  for (const Case& c : cases) {
    const SkillDetailHeader header = ReadSkillDetailHeader(c.entries);
    EXPECT_EQ(header.consumed, c.consumed) << c.why;
    EXPECT_EQ(header.badges.size(), c.badges) << c.why;
  }
  EXPECT_EQ(ReadSkillDetailHeader({{1, "Raio  (x"}, {2, "Suporte"}}).badges[0].color, kSkillDetailGreen);
  // Without the closing parenthesis nothing is cut off: the title keeps its two spaces and the
  // open bracket.
  EXPECT_EQ(ReadSkillDetailHeader({{1, "Raio  (x"}}).title, "Raio  (x");

  // Names match in several languages and in either letter case, and a name that matches no element
  // falls back to blue.
  const std::pair<const char*, SkillDetailColor> elements[] = {
      {"GELO", kSkillDetailIce},        {"poison", kSkillDetailGreen},   {"Rayo", kSkillDetailLightning},
      {"Fogo", kSkillDetailRed},        {"Tierra", kSkillDetailEarth},   {"viento", kSkillDetailWind},
      {"Nenhum", kSkillDetailBlue},     {"Fireball", kSkillDetailRed},  // containment: a longer word matches
  };
  for (const auto& [text, color] : elements) EXPECT_EQ(SkillElementColor(text), color) << text;
  EXPECT_EQ(SkillDetailLight(kSkillDetailBlue), (SkillDetailColor{121, 175, 253}));
  EXPECT_EQ(SkillDetailDark(kSkillDetailBlue), (SkillDetailColor{11, 40, 86}));
}

// A separator splits the text only at index 1 to 40. The upper limit keeps a long sentence that
// happens to contain a colon from being shown as a key and its value.
TEST(SkillDetailAnswerTest, KeyValueSplitAndWrapping) {
  std::string key, value;
  EXPECT_TRUE(SplitSkillDetailKeyValue("Dano: 120", key, value));
  EXPECT_EQ(key, "Dano");
  EXPECT_EQ(value, "120");
  EXPECT_FALSE(SplitSkillDetailKeyValue(": 120", key, value)) << "no key before the separator";
  EXPECT_TRUE(SplitSkillDetailKeyValue(std::string(40, 'k') + ": v", key, value)) << "at index 40";
  EXPECT_FALSE(SplitSkillDetailKeyValue(std::string(41, 'k') + ": v", key, value)) << "at 41: plain text";

  // FixedMeasure makes the widths countable: 5 characters of 6 units are 30, well within 60, so
  // the text comes back as one line.
  EXPECT_EQ(WrapDetailText("curto", 60, false, FixedMeasure), (std::vector<std::string>{"curto"}));
  // "aa bb" is 30 units, "aa bb cc" 48 and "  cc dd" 42.
  EXPECT_EQ(WrapDetailText("aa bb cc dd", 42, false, FixedMeasure),
            (std::vector<std::string>{"aa bb", "  cc dd"}));
  EXPECT_EQ(WrapDetailText("palavragrande x", 30, false, FixedMeasure),
            (std::vector<std::string>{"palavragrande", "  x"}))
      << "a word wider than the line stays whole";
}

// The minimum font size can make a line of the font taller than the rows'
// own heights: every row then takes the line, so no two lines of the panel
// cross; a font within the rows keeps them as they are.
TEST(SkillDetailAnswerTest, RowsTakeTheFontsLineWhenItIsTaller) {
  const Entries entries = {{7, "Dano"}, {0, "Dano: 50 ~ 59"}, {0, "Alcance: 6"}, {4, "x"}, {5, "Cuidado"}, {7, "Uso"}};
  struct Case {
    float line;
    std::vector<float> heights;
  };
  // A section is its rise, max(13, line), plus 2 at the top of a column or 5 further down: 13 + 2
  // = 15 and 13 + 5 = 18, or 18.5 and 21.5 with a line of 16.5. Other rows take max(12, line) and
  // an alert max(13, line), which is why a line of 11 changes nothing.
  for (const Case& c : {Case{0, {15, 12, 12, 12, 13, 18}}, Case{11, {15, 12, 12, 12, 13, 18}},
                        Case{16.5f, {18.5f, 16.5f, 16.5f, 16.5f, 16.5f, 21.5f}}}) {
    const SkillDetailPanelLayout p = LayoutSkillDetailPanel(entries, 640, 480, "hint", FixedMeasure, c.line);
    std::vector<float> heights;
    for (const SkillDetailPanelRow& row : p.rows) heights.push_back(row.height);
    EXPECT_EQ(heights, c.heights) << "a line of " << c.line;
    // All six rows share one column, so the distance between two tops is the height of the upper
    // row.
    for (size_t i = 1; i < p.rows.size(); ++i)
      EXPECT_GE(p.rows[i].top - p.rows[i - 1].top, std::max(c.line, 12.0f)) << "row " << i << ", a line of " << c.line;
    EXPECT_FLOAT_EQ(p.sectionRise, std::max(13.0f, c.line));
  }
}

TEST(SkillDetailAnswerTest, ThePanelLayout) {
  // The first two entries go into the header, which leaves four rows: section, key-value, code and
  // alert.
  const Entries entries = {{1, "Raio"},          {2, "Ataque | Elemento: Raio"}, {7, "Dano"},
                           {0, "Dano base: 120"}, {4, "x"},                       {5, "Cuidado"}};
  const SkillDetailPanelLayout p = LayoutSkillDetailPanel(entries, 640, 480, "hint", FixedMeasure);
  ASSERT_EQ(p.rows.size(), 4u);
  EXPECT_EQ(p.rows[0].type, SkillDetailRowType::kSection);
  EXPECT_FLOAT_EQ(p.rows[0].height, 15) << "a section opening a column is 3 lower";
  EXPECT_EQ(p.rows[1].type, SkillDetailRowType::kKeyValue);
  EXPECT_EQ(p.rows[1].a, "Dano base");
  // The key's 9 characters at 6, a gap of 12 and the value's 3 bold characters at 7: 54 + 12 + 21
  // = 87.
  EXPECT_FLOAT_EQ(p.rows[1].width, 9 * 6 + 12 + 3 * 7);
  EXPECT_EQ(p.rows[2].type, SkillDetailRowType::kCode);
  EXPECT_FLOAT_EQ(p.rows[2].width, 6 + 12);
  EXPECT_EQ(p.rows[3].type, SkillDetailRowType::kAlert);
  EXPECT_FLOAT_EQ(p.rows[3].height, 13);
  ASSERT_EQ(p.columnWidth.size(), 1u);
  // The key-value row's 87 is below the minimum column width, so the minimum decides.
  EXPECT_FLOAT_EQ(p.columnWidth[0], 150) << "at least 150";
  EXPECT_FLOAT_EQ(p.headerHeight, 41) << "with badges";
  EXPECT_FLOAT_EQ(p.tallest, 15 + 12 + 12 + 13);
  EXPECT_FLOAT_EQ(p.width, 150 + 18);
  // Header 41, padding 9, rows 52, padding 9 and footer 17 make 128.
  EXPECT_FLOAT_EQ(p.height, 41 + 9 + 52 + 9 + 17);
  // Centred on the 640 by 480 screen: (640 - 168) / 2 = 236 across and (480 - 128) / 2 = 176 down.
  EXPECT_FLOAT_EQ(p.x, 236);
  EXPECT_FLOAT_EQ(p.y, 176);
  EXPECT_FLOAT_EQ(p.rows[1].top, p.y + 41 + 9 + 15);
  for (const SkillDetailPanelRow& row : p.rows) EXPECT_TRUE(row.shown);

  // 60 rows of 12 on a 480 screen: 720 > 370 per column needs two, 360 each.
  Entries tall;
  // With no title there is no header, and a text without a separator is a plain row of 12.
  for (int i = 0; i < 60; ++i) tall.push_back({0, "linha"});
  const SkillDetailPanelLayout t = LayoutSkillDetailPanel(tall, 640, 480, "hint", FixedMeasure);
  ASSERT_EQ(t.columnHeight.size(), 2u);
  // Splitting into columns loses no height: 60 rows of 12 are 720 in total.
  EXPECT_FLOAT_EQ(t.columnHeight[0] + t.columnHeight[1], 720);
  EXPECT_FLOAT_EQ(t.height, 472) << "no taller than the screen less 8";
  EXPECT_FLOAT_EQ(t.columnX[1], t.columnX[0] + 150 + 16);
  // The panel is 472 high from y 4: rows end at 457, so 37 of the first column's 39 fit.
  EXPECT_TRUE(t.rows[36].shown);
  // Rows start at 13, the panel's y of 4 plus the padding of 9. Row 36 ends at 13 + 37 × 12 = 457,
  // exactly on the limit, while row 37 would end at 469.
  EXPECT_FALSE(t.rows[37].shown) << "rows that would cross the footer are left out";
  // Hidden rows stay in the list with their column, so indexes still count all entries. Row 39
  // opens the second column at the top and is visible again.
  EXPECT_EQ(t.rows[39].column, 1);
  EXPECT_TRUE(t.rows[39].shown);
}

// The fixture records rectangles in draw and texts in text, so both can be checked by their order
// without a window.
class SkillDetailPanelDrawTest : public KitFixture {};

TEST_F(SkillDetailPanelDrawTest, TheClassicPanelDrawsItsRectanglesThenItsTexts) {
  RenderSkillDetailPanel({{1, "Raio"}, {2, "Ataque"}, {0, "Dano: 120"}, {4, "codigo"}});
  const std::vector<DrawCall> rects = draw.OfKind("rect");
  // The checks below index up to 6 and take the last rectangle, so a short list has to stop the
  // test here.
  ASSERT_GE(rects.size(), 8u);
  // Shadow, border, body, accent, header rule, badge box and inner box, footer rule, code bar.
  EXPECT_FLOAT_EQ(rects[1].w, rects[2].w + 2) << "the border frames the body";
  EXPECT_FLOAT_EQ(rects[3].h, 2) << "the top accent";
  // The inner box is 1 unit smaller on each side, which leaves the outer one visible as a frame.
  EXPECT_FLOAT_EQ(rects[5].h, 12) << "the badge's outer box";
  EXPECT_FLOAT_EQ(rects[6].h, 10) << "and its inner box";
  EXPECT_FLOAT_EQ(rects.back().w, 2) << "the code row's bar";
  std::vector<std::string> texts;
  for (const TextCall& call : text.calls) texts.push_back(call.text);
  // Title, badge and footer hint come before the rows, and a key-value row makes two text calls
  // because its halves use different fonts.
  EXPECT_EQ(texts, (std::vector<std::string>{"Raio", "Ataque", "Solte o Shift para voltar ao tooltip normal", "Dano",
                                             "120", "codigo"}));
  EXPECT_EQ(text.calls[0].font, kKitFontBold) << "the title";
  EXPECT_EQ(text.calls[3].font, kKitFontNormal) << "a key";
  EXPECT_EQ(text.calls[4].font, kKitFontBold) << "its value";
  EXPECT_EQ(text.calls[2].alignment, 3) << "the hint is centred";
  // Font and colour are shared renderer state; left bold or tinted, they would carry over into
  // whatever is drawn next.
  EXPECT_EQ(text.font, kKitFontNormal) << "the renderer is left with the normal font";
  EXPECT_EQ(text.textColor, 0xFFFFFFFFu);
}

}  // namespace skill_detail_panel_test
}  // namespace qx::ui::kittest
