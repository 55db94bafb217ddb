/*
 * Fills the guild list boxes with rows, renders them into recording text and draw layers, and
 * checks the recorded texts, colours and positions. The lists read the hero, the guild mark table,
 * the main text table and some hooks from process-wide state, which the fixture sets up before a
 * test and clears after it. Recordings pile up from one Render to the next, so a test that draws
 * again clears them first when an old call could answer for a new one. Rows are stored newest
 * first and lines count from the bottom, which most expected positions rest on.
 */
#include "ui/kit/GuildListBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/ListBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace guild_list_boxes_test {

// Red is the lowest byte and alpha is fixed at 255: Rgba(230, 220, 200) gives 0xFFC8DCE6.
constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16 | 0xFF000000u; }

class GuildListBoxesTest : public kittest::ListFixture {
 protected:
  GuildListBoxesTest() {
    world::Hero = &hero_;
    GuildMarkTable().fill(GuildMarkRecord{});
    text::MainTextTable().Replace(1300, "Mestre");
    text::MainTextTable().Replace(1301, "Assistente");
    text::MainTextTable().Replace(1302, "Batalha");
    text::MainTextTable().Replace(1531, "Sim");
    text::MainTextTable().Replace(1532, "Nao");
  }
  // The hero pointer is cleared because hero_ goes away with the fixture, and the hooks because a
  // test's lambdas capture its own locals.
  ~GuildListBoxesTest() override {
    world::Hero = nullptr;
    GuildMarkTable().fill(GuildMarkRecord{});
    ResetClassicListHooks();
    text::MainTextTable().Clear();
  }
  // The hero in guild "Lobos" of union "Matilha", mark record 7.
  void JoinGuild() {
    hero_.GuildMarkIndex = 7;
    GuildMarkRecord& record = GuildMarkTable()[7];
    std::strcpy(record.guildName, "Lobos");
    std::strcpy(record.unionName, "Matilha");
    // One recognisable byte value throughout, so a test can tell this mark from those of the rows.
    std::memset(record.mark, 3, sizeof(record.mark));
  }
  // Clicks ten units in from the list's left edge, on the given line counted from 0 at the bottom.
  // The button is let go after DoMouseAction, so the list sees it pressed.
  template <typename List>
  void ClickLine(List& list, int line) {
    MoveMouse(static_cast<float>(list.GetX() + 10), static_cast<float>(list.LinePosY(line)));
    Press(true);
    list.DoMouseAction();
    Press(false);
  }
  // The text calls of one row's drawing, by text.
  const kittest::TextCall* Call(const std::string& shown) const {
    // The first match wins, and the pointer leads into text.calls: it must not be used after the
    // recording is cleared or another Render adds to it.
    for (const kittest::TextCall& call : text.calls)
      if (call.text == shown) return &call;
    return nullptr;
  }
  bool HasColour(float r, float g, float b, float a) const {
    // Colours are recorded as fractions of 1, so values such as 100 / 255 are compared with a
    // small tolerance.
    for (const kittest::DrawCall& c : draw.OfKind("setcolor"))
      if (std::abs(c.r - r) < 1e-4 && std::abs(c.g - g) < 1e-4 && std::abs(c.b - b) < 1e-4 && std::abs(c.a - a) < 1e-4)
        return true;
    return false;
  }

  world::CHARACTER hero_;
};

TEST_F(GuildListBoxesTest, MembersReadFromTheTopWithTheMasterSelectedAndBarred) {
  CUINewGuildMemberListBox list;
  EXPECT_EQ(list.GetVisibleLines(), 18);
  EXPECT_EQ(list.GetWidth(), 157);
  list.AddText("Chefe", 1, 0, 0x80);
  list.AddText("Ana", 2, 0, 0);
  list.AddText("Bia", 3, 0, 0);
  // Empty and null names are dropped, which leaves three rows of the five calls.
  list.AddText("", 4, 0, 0);
  list.AddText(nullptr, 4, 0, 0);
  ASSERT_EQ(list.Rows().size(), 3u);
  EXPECT_EQ(list.GetSelectedLine(), 3) << "the highest line, the first added";
  list.Render();
  EXPECT_TRUE(HasColour(1.0f, 100 / 255.0f, 50 / 255.0f, 127 / 255.0f)) << "the master's bar";
  ASSERT_NE(Call("Mestre"), nullptr);
  EXPECT_EQ(Call("Chefe")->textColor, Rgba(255, 255, 255)) << "selected: white";
  EXPECT_EQ(Call("Chefe")->y, list.LinePosY(2));
  // A new row goes in at the front and pushes the others up a line. The selection moves from 3 to
  // 4 with them, so it stays on the same member.
  list.AddText("Caio", 5, 0, 0);
  EXPECT_EQ(list.GetSelectedLine(), 4);
  EXPECT_STREQ(list.GetSelectedRow()->name, "Chefe");
  list.AddText("NomeComprido", 6, 0, 0);
  EXPECT_STREQ(list.Rows().front().name, "NomeCompri") << "cut to its 10 characters";
}

// One member row to draw and what its columns should show. A width of 300 or more stands for the
// wide layout, and server 0xFF for a member who is offline.
struct MemberCase {
  std::string name;
  int width;
  uint8_t server;
  bool selected;
  // Expected column texts and colours; an empty text: none drawn.
  std::string rank;
  std::string state;
  uint32_t stateColour;
  std::string serverText;
  uint32_t serverColour;
  uint32_t nameColour;
  int serverX;
};

class GuildMemberLayoutTest : public GuildListBoxesTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(GuildMemberLayoutTest, ColumnsAndColoursFollowTheLayoutAndTheOnlineState) {
  const MemberCase& c = GetParam();
  CUINewGuildMemberListBox list;
  list.SetSize(c.width, c.width >= 300 ? 182 : 235);
  list.AddText("Ana", 1, c.server, 0);
  // A second row, which is online too. It gives the selection somewhere else to go, and it is why
  // the columns below are looked up by line and not by text alone.
  list.AddText("Outro", 1, 0, 0);
  if (!c.selected) list.SetSelectedLine(1);
  list.Render();
  const kittest::TextCall* name = Call("Ana");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->textColor, c.nameColour);
  EXPECT_EQ(name->w, c.width >= 300 ? 110 : 64);
  // The row's own calls, on its line.
  const auto onRow = [&](const std::string& shown) -> const kittest::TextCall* {
    for (const kittest::TextCall& call : text.calls)
      if (call.text == shown && call.y == name->y) return &call;
    return nullptr;
  };
  EXPECT_EQ(onRow("Membro") != nullptr, !c.rank.empty());
  if (!c.state.empty()) {
    ASSERT_NE(onRow(c.state), nullptr);
    EXPECT_EQ(onRow(c.state)->textColor, c.stateColour);
  } else {
    // The narrow layout has no state column, so these words must be missing from both rows.
    EXPECT_EQ(Call("Online"), nullptr);
    EXPECT_EQ(Call("Offline"), nullptr);
  }
  const kittest::TextCall* server = onRow(c.serverText);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->textColor, c.serverColour);
  EXPECT_EQ(server->x, c.serverX);
  EXPECT_EQ(server->alignment, 3);
}

// Server numbers are shown one higher than stored: 0 gives 1, 2 gives 3, and 0xFF gives a dash. In
// the byte order of Rgba, 0xFF00C4FF is red 255, green 196, blue 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuildMemberLayoutTest,
    ::testing::Values(
        MemberCase{"NarrowOrdinaryHasNoRankText", 157, 0, false, "", "", 0, "1", 0xFF00C4FFu, Rgba(230, 220, 200), 466 + 126},
        MemberCase{"WideOrdinaryIsMembro", 340, 0, false, "Membro", "Online", Rgba(150, 230, 120), "1", 0xFF00C4FFu,
                   Rgba(230, 220, 200), 466 + 282},
        MemberCase{"WideOffline", 340, 0xFF, false, "Membro", "Offline", Rgba(120, 120, 120), "-", 0xFF787878u,
                   Rgba(140, 140, 140), 466 + 282},
        MemberCase{"ServerTwoShowsThree", 340, 2, false, "Membro", "Online", Rgba(150, 230, 120), "3", 0xFF00C4FFu,
                   Rgba(230, 220, 200), 466 + 282},
        MemberCase{"SelectedIsWhiteEverywhere", 340, 0xFF, true, "Membro", "Offline", Rgba(255, 255, 255), "-",
                   Rgba(255, 255, 255), Rgba(255, 255, 255), 466 + 282}),
    test::CaseName());

TEST_F(GuildListBoxesTest, NoticeLinesCutToTheirField) {
  CUIGuildNoticeListBox list;
  list.SetPosition(10, 200);
  list.AddText("Bem-vindos");
  list.AddText(std::string(80, 'n').c_str());
  list.Render();
  ASSERT_EQ(text.calls.size(), 2u);
  // Drawing goes from the lowest line up, so the long notice, added last, is call 0. Its 80
  // characters are cut to 59. The first notice is call 1 and white because it is selected.
  EXPECT_EQ(text.calls[0].text, std::string(59, 'n'));
  EXPECT_EQ(text.calls[1].textColor, Rgba(255, 255, 255));
  EXPECT_EQ(text.calls[0].textColor, Rgba(230, 220, 200));
  EXPECT_EQ(text.calls[1].x, 14);
}

TEST_F(GuildListBoxesTest, UnionRowsDrawTheirOwnMarkAndPutTheHerosBack) {
  JoinGuild();
  GetListBoxTextures().guildMark = 321;
  std::vector<uint8_t> built;
  // The rows share one texture, built from record 1999: a row's mark is copied there before the
  // hook runs. Noting the first byte at that moment shows whose mark was built.
  GetClassicListHooks().buildGuildMarkTexture = [&](int record, bool transparent) {
    EXPECT_EQ(record, 1999);
    EXPECT_TRUE(transparent);
    built.push_back(GuildMarkTable()[1999].mark[0]);
  };
  CUIUnionGuildListBox list;
  uint8_t first[64];
  uint8_t second[64];
  std::memset(first, 9, sizeof(first));
  std::memset(second, 12, sizeof(second));
  list.AddText(first, "Ursos", 17);
  list.AddText(second, "NomeLongo", 4);
  EXPECT_EQ(list.GetRowCount(), 2);
  list.Render();
  EXPECT_EQ(built, (std::vector<uint8_t>{12, 9})) << "from the lowest line up";
  // Drawing borrows record 1999, so the hero's own mark, all threes, has to be in it again after
  // the last row.
  EXPECT_EQ(GuildMarkTable()[1999].mark[63], 3) << "the hero's mark is back";
  const auto marks = draw.Quads();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].texture, 321);
  EXPECT_FLOAT_EQ(marks[0].x, 470);
  EXPECT_FLOAT_EQ(marks[0].w, 8);
  ASSERT_NE(Call("NomeLong"), nullptr) << "names cut to 8 characters";
  ASSERT_NE(Call("17"), nullptr);
  EXPECT_EQ(Call("17")->alignment, 7);
  EXPECT_EQ(Call("17")->x, 466 + 157 - 20);

  // With no guild there is no mark to put back, so the borrowed record is left zeroed and not
  // holding the last row's mark.
  hero_.GuildMarkIndex = -1;
  list.Render();
  for (uint8_t byte : GuildMarkTable()[1999].mark) ASSERT_EQ(byte, 0) << "no guild: all zero";
}

TEST_F(GuildListBoxesTest, DeclareListShowsOnlyTheHerosGuildOnTheLowestLine) {
  JoinGuild();
  CUIBCDeclareGuildListBox list;
  list.AddText("Outros", 5, 0, 1);
  list.AddText("Lobos", 2, 1, 200);
  list.AddText("Gatos", 9, 0, 3);
  list.Render();
  ASSERT_NE(Call("Lobos"), nullptr);
  EXPECT_EQ(Call("Outros"), nullptr);
  EXPECT_EQ(Call("Gatos"), nullptr);
  EXPECT_EQ(Call("Lobos")->y, list.LinePosY(0));
  // Worked out: 364 - 235 = 129, plus 39, less 10, gives 158.
  EXPECT_EQ(Call("Lobos")->y, (364 - 235) + 13 * 3 - 10) << "the third place from the top";
  ASSERT_NE(Call("Sim"), nullptr);
  EXPECT_EQ(Call("Sim")->x, 465 + 124);
  ASSERT_NE(Call("200"), nullptr);
  EXPECT_EQ(Call("200")->x, 465 + 144);

  ClickLine(list, 0);
  // The earlier drawing holds the same name in another colour, and Call would return that one
  // first.
  text.calls.clear();
  draw.calls.clear();
  list.Render();
  EXPECT_TRUE(HasColour(1, 1, 1, 0.5f)) << "the bar behind the clicked row";
  EXPECT_EQ(Call("Lobos")->textColor, Rgba(0, 0, 0));

  // A union name matches as well.
  list.Clear();
  list.AddText("Matilha", 1, 0, 0);
  text.calls.clear();
  list.Render();
  EXPECT_NE(Call("Matilha"), nullptr);

  // No record of the hero's guild: no row at all.
  hero_.GuildMarkIndex = 2500;
  text.calls.clear();
  list.Render();
  EXPECT_EQ(Call("Matilha"), nullptr);
  // Drawing must also work with no hero at all, and then shows no row.
  world::Hero = nullptr;
  list.Render();
  EXPECT_EQ(Call("Matilha"), nullptr);
}

TEST_F(GuildListBoxesTest, DeclareRefillSortsByValueWithTheLargestSelected) {
  CUIBCDeclareGuildListBox list;
  list.AddText("Cinco", 5, 0, 0);
  list.AddText("Dois", 2, 0, 0);
  list.AddText("Nove", 9, 0, 0);
  // The lowest int. Compared as signed it sorts first; compared as unsigned it would come last.
  list.AddText("Negativo", static_cast<int>(0x80000000u), 0, 0);
  list.SortByValue();
  std::vector<int> values;
  for (const BCDECLAREGUILD_TEXT& row : list.Rows()) values.push_back(row.value);
  EXPECT_EQ(values, (std::vector<int>{static_cast<int>(0x80000000u), 2, 5, 9}));
  EXPECT_EQ(list.GetSelectedLine(), 4);
  EXPECT_EQ(list.GetSelectedRow()->value, 9);
}

TEST_F(GuildListBoxesTest, GuildListDetailFollowsTheClickedLine) {
  CUIBCGuildListBox list;
  EXPECT_EQ(list.GetVisibleLines(), 15);
  EXPECT_EQ(list.DetailLine(), -1);
  // Seventeen rows for fifteen lines leave two steps to scroll. Row G13 is the one with a mark,
  // and row i carries the value 100 + i.
  for (int i = 0; i < 17; ++i) list.AddText(("G" + std::to_string(i)).c_str(), i == 13 ? 1 : 0, 0, 100 + i);
  // The view is on the top: lines 0..14 show rows 14..0.
  ClickLine(list, 2);
  EXPECT_EQ(list.DetailLine(), 2);
  text.calls.clear();
  list.Render();
  EXPECT_NE(Call("G12 :     112"), nullptr);
  EXPECT_EQ(Call("G12 :     112")->x, 465 + 60);
  EXPECT_EQ(Call("G12 :     112")->y, 324 + 30);
  list.Scroll(1);
  text.calls.clear();
  list.Render();
  EXPECT_NE(Call("--"), nullptr) << "line 2 now draws the marked row";
  list.Scroll(1);
  text.calls.clear();
  list.Render();
  EXPECT_NE(Call("G14 :     114"), nullptr);
}

TEST_F(GuildListBoxesTest, CastleFramesDrawTheirBoxesBarsAndHeadings) {
  text::MainTextTable().Replace(1977, "Rotulo");
  int tracks = 0;
  // Counts the calls that draw the scroll bar's track; its position and size do not matter here.
  GetListScrollBarHooks().track = [&](int, int, int) { ++tracks; };
  CUIBCGuildListBox list;
  list.AddText("Um", 0, 0, 1);
  list.Render();
  const auto rects = draw.OfKind("rect");
  ASSERT_GE(rects.size(), 3u);
  EXPECT_FLOAT_EQ(rects[0].x, 464);
  EXPECT_FLOAT_EQ(rects[1].x, 464);
  EXPECT_FLOAT_EQ(rects[1].y, 324 + 24);
  EXPECT_FLOAT_EQ(rects[1].w, 160 - 99);
  EXPECT_FLOAT_EQ(rects[2].x, 465 + 60);
  EXPECT_EQ(tracks, 1) << "the bar also when every line fits";
  ASSERT_NE(Call("Rotulo"), nullptr);
  EXPECT_EQ(Call("Rotulo")->x, 465 + 18);
}

}  // namespace guild_list_boxes_test
}  // namespace qx::ui
