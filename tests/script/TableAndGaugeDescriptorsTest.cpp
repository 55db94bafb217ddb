// Tables, meta tables, lists and gauges compiled from window descriptors:
// their columns, rows and records from static lists, the data store, Lua
// and the ranking provider, the table style, and gauge fractions from values
// and store keys; a clicked list row with its record id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/Gauge.h"
#include "framework/List.h"
#include "framework/MetaTable.h"
#include "framework/Table.h"
#include "framework/providers/SFDataRanking.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptControlCompiler.h"
#include "script/TableDescriptorReaders.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/script/ScriptTestSupport.h"
#include "framework/ComboBox.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "tools/writers/WindowScriptTexts.h"

namespace qx::script::test {
namespace {

using Rows = std::vector<framework::SFTable::Row>;

// "Interface/" paths load as textures 700 and up; anything else fails.
int32_t TableTextureLoader(const std::string& candidate) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (candidate.rfind("Interface", 0) != 0) return assets::BITMAP_UNKNOWN;
  // The index grows with the path's length, so a test can work out the number it expects:
  // "Interface/h.tga" has 15 characters and gives 715. Paths of equal length share an index.
  return 700 + static_cast<int32_t>(candidate.size());
}

// The tests compile one control at a time from descriptor text, refresh or render it, and compare
// what it then holds. Data reaches the controls through the descriptor, the manager's store or the
// ranking provider.
class TableAndGaugeDescriptorsTest : public ::testing::Test {
 protected:
  TableAndGaugeDescriptorsTest() { f.manager.SetTextureLoader(TableTextureLoader); }
  // The ranking provider is one instance shared by the whole process, so its rows are emptied
  // here; otherwise they would still be there for the next test.
  ~TableAndGaugeDescriptorsTest() override { FillRanking({}); }

  // One child "c" of a new window, compiled from its descriptor text.
  template <typename T>
  T* CompileChild(const std::string& child) {
    lua_State* L = f.manager.Lua();
    // Each call uses a new window id. A repeated id would replace the earlier window and leave the
    // control pointers a test still holds dangling.
    PushExpression(L, "{kind = 'window', id = 'w" + std::to_string(++windows_) + "', children = {" + child + "}}");
    // The descriptor is read from the top of the Lua stack and stays there, so it is popped
    // afterwards to keep the stack level.
    SFLuaWindow* window = f.manager.CompileWindowDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    // Null stands for three failures: the window did not compile, it has no control named "c", or
    // that control is of another type.
    return window != nullptr ? dynamic_cast<T*>(window->FindNamedControl("c")) : nullptr;
  }
  // The value is given as Lua source and stored under the key, so calling this again with the same
  // key changes what a bound control reads next.
  void Store(const std::string& key, const std::string& expression) {
    PushExpression(f.manager.Lua(), expression);
    f.manager.SetData(key, -1);
    lua_pop(f.manager.Lua(), 1);
  }
  // The rows go in as an encoded frame, so the provider's own reading of frames is part of these
  // tests. The ASSERT needs a void function and leaves only this helper when it fails, not the
  // calling test.
  static void FillRanking(const std::vector<qx::test::RankingFrameRow>& rows) {
    const qx::test::Bytes frame = qx::test::MakeRankingRowsFrame(0, "Top", "Name", "Score", rows);
    ASSERT_TRUE(framework::SFDataRanking::Instance().ApplyTabRows(frame.data(), static_cast<int>(frame.size())));
  }

  ManagerFixture f;
  // Raised before use, so the first window is w1.
  int windows_ = 0;
};

TEST_F(TableAndGaugeDescriptorsTest, MetaTableShowsTheRankingThroughItsTemplateColumns) {
  FillRanking({{"ana", 0, 0, 1234567}, {"Bo", 0, 1, 42}});
  // The columns cover each way to name a cell: a bare $idx, a field with a function around it, a
  // field whose letter case differs from the template's, and plain text mixed with braces.
  const std::string columns =
      "columns = {{header = '#', template = '$idx'}, {header = 'Name', field = 'name', template = '{upper($name)}'},"
      " {header = 'Score', template = '{commify($score)}'}, {header = 'Vip', field = '$VIP'},"
      " {header = 'Tag', template = 'n{$idx}:{$name}{name}'}}";
  auto* table = CompileChild<framework::SFMetaTable>(
      "{kind = 'meta_table', id = 'c', source = 'rankings.entries', " + columns + "}");
  ASSERT_NE(table, nullptr);
  table->RefreshMeta();
  // In 'n{$idx}:{$name}{name}' the parts with $ are looked up and {name} without it stays the
  // word, so the first row gives "n1:" + "ana" + "name". The commify call turns 1234567 into
  // 1,234,567.
  EXPECT_EQ(table->rows, (Rows{{"1", "ANA", "1,234,567", "0", "n1:ananame"}, {"2", "BO", "42", "1", "n2:Boname"}}));
  ASSERT_EQ(table->columns.size(), 5u);
  EXPECT_EQ(table->columns[1].title, "Name");

  // The rows follow the provider.
  FillRanking({{"cy", 0, 0, 7}});
  // The table copies its rows on a refresh, so new provider data shows only after this call.
  table->RefreshMeta();
  EXPECT_EQ(table->rows, (Rows{{"1", "CY", "7", "0", "n1:cyname"}}));

  struct Case {
    const char* name;
    const char* keys;
    size_t rows;
  };
  // The provider holds the single row "cy" by now, so 1 means that the source was found and 0 that
  // it was not. An unknown binder or source still compiles into a table, which is then empty.
  const std::vector<Case> cases = {
      {"\"bind\" stands in for an absent \"source\"", "bind = 'rankings.entries'", 1},
      {"the source's own schema by name", "source = 'rankings.entries', binder = 'ranking_entry'", 1},
      {"a binder naming no schema gives no rows", "source = 'rankings.entries', binder = 'nobody'", 0},
      {"no source gives no rows", "binder = 'ranking_entry'", 0},
      {"a store key holding nothing gives no rows", "source = 'nothing.here'", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* other = CompileChild<framework::SFMetaTable>(std::string("{kind = 'meta_table', id = 'c', ") + c.keys +
                                                       ", columns = {{template = '$idx'}}}");
    ASSERT_NE(other, nullptr);
    other->RefreshMeta();
    EXPECT_EQ(other->rows.size(), c.rows);
  }
}

TEST_F(TableAndGaugeDescriptorsTest, MetaTableOverAStoreValueResolvesRowFields) {
  // The second row is a plain string, to show what a row without fields gives for a field name.
  Store("page.rows", "{rows = {{name = 'Ana', level = 10}, 'plain', {name = 'Bo'}}}");
  Store("page.columns", "{{title = 'N', template = '{$idx}'}, {field = '$name'}, {template = 'Lv {$level} {$idx}'}}");
  auto* table = CompileChild<framework::SFMetaTable>(
      "{kind = 'meta_table', id = 'c', source = 'page.rows', columns_bind = 'page.columns', columns = {{field = 'x'}}}");
  ASSERT_NE(table, nullptr);
  table->RefreshMeta();
  // A template that is just '{$idx}' gives the row number. Within the longer 'Lv {$level} {$idx}'
  // over store rows, $idx is looked up as a row field: empty for Ana, hence "Lv 10 " with its
  // trailing space. The plain row answers every field with its own text, giving "Lv plain plain".
  EXPECT_EQ(table->rows, (Rows{{"1", "Ana", "Lv 10 "}, {"2", "plain", "Lv plain plain"}, {"3", "Bo", "Lv  "}}));
  // The bound columns win over the descriptor's single one.
  EXPECT_EQ(table->columns.size(), 3u);

  // A single value is one cell whatever the columns.
  Store("page.rows", "17");
  table->RefreshMeta();
  EXPECT_EQ(table->rows, (Rows{{"17"}}));
}

TEST_F(TableAndGaugeDescriptorsTest, PlainTableRowsComeFromStaticListsTheStoreOrLua) {
  auto* fixed = CompileChild<framework::SFTable>(
      "{kind = 'table', id = 'c', header_height = 0, row_height = -2, show_header = false,"
      " columns = {{key = 'name', title = 'Name'}, {width = 40}}, rows = {{name = 'Ana', 10, 20}, 7}}");
  ASSERT_NE(fixed, nullptr);
  fixed->RefreshData();
  // The keyed column reads the field name, and the column without a key reads the cell at its own
  // position, the second, so 20 is shown and 10 is not. The row 7 is no table and becomes one
  // cell, whatever the number of columns.
  EXPECT_EQ(fixed->rows, (Rows{{"Ana", "20"}, {"7"}}));
  // Heights of zero or less are replaced by the defaults, 18 for the header and 16 for a row.
  EXPECT_EQ(fixed->header_height, 18);
  EXPECT_EQ(fixed->row_height, 16);
  EXPECT_FALSE(fixed->show_header);
  ASSERT_EQ(fixed->columns.size(), 2u);
  EXPECT_EQ(fixed->columns[1].title, "");
  EXPECT_EQ(fixed->columns[1].width, 40);

  Store("bank.table", "{columns = {{key = 'b'}, {key = 'a'}}, rows = {{a = 1, b = 2}, {a = 'x'}}}");
  auto* bound = CompileChild<framework::SFTable>("{kind = 'table', id = 'c', bind = 'bank.table'}");
  ASSERT_NE(bound, nullptr);
  bound->RefreshData();
  // Cells follow the order of the stored columns, b before a, so {a = 1, b = 2} reads "2", "1".
  // The missing b of the second row leaves an empty cell that keeps "x" under its own column.
  EXPECT_EQ(bound->rows, (Rows{{"2", "1"}, {"", "x"}}));
  ASSERT_EQ(bound->columns.size(), 2u);
  EXPECT_EQ(bound->columns[0].key, "b");

  ScriptDiagnosticsCapture diagnostics;
  auto* failing = CompileChild<framework::SFTable>(
      "{kind = 'table', id = 'c', rows = {{1}}, bind_rows = function() error('no rows today') end}");
  ASSERT_NE(failing, nullptr);
  failing->RefreshData();
  // The function takes precedence over the static rows, and its failure does not bring them back:
  // the table is empty and the error is logged.
  EXPECT_TRUE(failing->rows.empty());
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] Table rows binding error: "), std::string::npos);
}

TEST_F(TableAndGaugeDescriptorsTest, ATableWithoutColumnsHasOneCellPerPosition) {
  lua_State* L = f.manager.Lua();
  PushExpression(L, "{{1, 2, 3}, 7, 'text'}");
  // With no columns to ask for, each row is as wide as its own list, so rows may differ in length.
  // A value that is not a table makes a row of one cell.
  EXPECT_EQ(ReadTableRows(L, -1, {}), (Rows{{"1", "2", "3"}, {"7"}, {"text"}}));
  lua_pop(L, 1);
  PushExpression(L, "'not a table'");
  EXPECT_TRUE(ReadTableRows(L, -1, {}).empty());
  lua_pop(L, 1);
}

TEST_F(TableAndGaugeDescriptorsTest, ListRowHeightsAndRecordsFromTheStoreOrLua) {
  struct Case {
    const char* keys;
    int rowHeight;
  };
  // Without the key a row is 24 high. A given height is raised to at least 12, so 0 and 5 both
  // become 12 while 13 stays.
  const std::vector<Case> cases = {{"x = 0", 24}, {"row_height = 0", 12}, {"row_height = 5", 12},
                                   {"row_height = 13", 13}, {"row_height = 30", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* list = CompileChild<framework::SFList>(std::string("{kind = 'list', id = 'c', ") + c.keys + "}");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowHeight(), c.rowHeight);
  }

  auto* fixed = CompileChild<framework::SFList>(
      "{kind = 'list', id = 'c', items = {{text = 'a', value = 7}, {title = 'b'}}, current = 1}");
  ASSERT_NE(fixed, nullptr);
  // The list takes its records in while rendering, so this call has to come before the items are
  // read.
  fixed->Render();
  ASSERT_EQ(fixed->GetItemCount(), 2);
  // The id comes from value, or from the position counted from zero when there is none, as for the
  // second record. That record also shows title standing in for a missing text.
  EXPECT_EQ(fixed->GetItem(0).id, 7);
  EXPECT_EQ(fixed->GetItem(1).text, "b");
  EXPECT_EQ(fixed->GetItem(1).id, 1);
  EXPECT_EQ(fixed->SelectedIndex(), -1);  // "current" selects nothing without a key

  auto* bound = CompileChild<framework::SFList>(
      "{kind = 'list', id = 'c', bind = 'list.rows', current_bind = 'list.pick', items = {{text = 'static'}}}");
  ASSERT_NE(bound, nullptr);
  bound->Render();
  ASSERT_EQ(bound->GetItemCount(), 1);
  // The key holds nothing yet, so the static records are shown. Once the store has a value the
  // next Render replaces them, without compiling the window again.
  EXPECT_EQ(bound->GetItem(0).text, "static");
  Store("list.rows", "{items = {{text = 'x', badge = 'new'}, {text = 'y'}, {text = 'z'}}}");
  Store("list.pick", "2");
  bound->Render();
  ASSERT_EQ(bound->GetItemCount(), 3);
  EXPECT_EQ(bound->GetItem(0).badge, "new");
  // The stored 2 selects the third row, as rows count from zero.
  EXPECT_EQ(bound->SelectedIndex(), 2);

  ScriptDiagnosticsCapture diagnostics;
  auto* failing = CompileChild<framework::SFList>(
      "{kind = 'list', id = 'c', items = {{text = 'a'}}, bind_items = function() error('no list today') end}");
  ASSERT_NE(failing, nullptr);
  failing->Render();
  // As with table rows, a failing function leaves the list empty; the static record is no fallback
  // for it.
  EXPECT_EQ(failing->GetItemCount(), 0);
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] List binding error: "), std::string::npos);
}

// A click on a list row tells the script's function the row and the id of
// the record there; a failing function leaves one line and the list as is.
class ListSelectionTest : public framework::test::FrameworkFixture {
 protected:
  ManagerFixture f;
};

TEST_F(ListSelectionTest, AClickedRowGivesItsIndexAndItsRecordsId) {
  // The callback and the final check run in different chunks, so the record of picks has to be a
  // global.
  ASSERT_EQ(RunScript(f.manager, "picked = {}"), "");
  lua_State* L = f.manager.Lua();
  // The two lists stand side by side, so a click on one can't land on the other. Each text row of
  // the first has a value unlike its index, which tells the two callback arguments apart.
  PushExpression(L, "{kind = 'window', id = 'w', x = 0, y = 0, width = 200, height = 200, children = {"
                    "{kind = 'list', id = 'c', x = 10, y = 40, width = 120, height = 100, row_height = 20,"
                    " items = {{text = 'a', value = 7}, {text = 'b', value = 9}, {text = 'c', value = 12}},"
                    " on_item_selected = function(index, id) picked[#picked + 1] = index .. ':' .. id end},"
                    "{kind = 'list', id = 'd', x = 140, y = 40, width = 50, height = 100, row_height = 20,"
                    " items = {{text = 'a'}}, on_item_selected = function() error('no pick') end}}}");
  SFLuaWindow* window = f.manager.CompileWindowDescriptor(-1, "test.lua");
  lua_pop(L, 1);
  ASSERT_NE(window, nullptr);
  window->ShowNow();
  // A click is given relative to the list; the lambda adds the list's absolute position, since the
  // mouse works in absolute coordinates.
  const auto click = [&](const char* name, int x, int y) {
    auto* list = dynamic_cast<framework::SFList*>(window->FindNamedControl(name));
    ASSERT_NE(list, nullptr);
    int ax = 0, ay = 0;
    list->GetAbsolutePosition(ax, ay);
    // Rendering first fills the list, so that there is a row under the pointer.
    list->Render();
    // Three frames make one click: released, pressed, released. The first one makes the press a
    // fresh one, whatever the button did before.
    for (bool held : {false, true, false}) {
      Mouse({ax + x, ay + y, held});
      list->Update();
    }
  };
  // Rows are 20 high, so 2 * 20 + 10 = 50 is the middle of the third row, giving index 2 and id
  // 12. The click at 10 hits the first row, giving 0 and 7.
  click("c", 20, 2 * 20 + 10);
  click("c", 20, 10);
  EXPECT_EQ(RunScript(f.manager, "assert(table.concat(picked, ',') == '2:12,0:7', table.concat(picked, ','))"), "");
  ScriptDiagnosticsCapture diagnostics;
  click("d", 10, 10);
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] List callback error: "), std::string::npos);
  // The row stays selected although the callback failed.
  EXPECT_EQ(dynamic_cast<framework::SFList*>(window->FindNamedControl("d"))->SelectedIndex(), 0);
}

TEST_F(TableAndGaugeDescriptorsTest, TableStyleResetsEveryColourAndFlagItDoesNotName) {
  auto* plain = CompileChild<framework::SFTable>("{kind = 'table', id = 'c', style = 'not a table'}");
  ASSERT_NE(plain, nullptr);
  // An unusual colour, so that a reset to the default would be noticed below.
  plain->SetHeaderColor(0x12345678u);
  lua_State* L = f.manager.Lua();
  PushExpression(L, "'still not a table'");
  ApplyTableStyle(f.manager, *plain, -1);
  lua_pop(L, 1);
  // A style that is not a table changes nothing at all, whereas a table resets whatever it leaves
  // out.
  EXPECT_EQ(plain->header_color, 0x12345678u);

  PushExpression(L, "{border_color = 0xFF112233, hover_row_texture = 'nowhere.tga', header_texture = 'Interface/h.tga'}");
  // Turned off beforehand to show that the flag returns to true, since the style below does not
  // name it.
  plain->SetShowBorder(false);
  ApplyTableStyle(f.manager, *plain, -1);
  lua_pop(L, 1);
  EXPECT_EQ(plain->border_color, 0xFF112233u);
  // The style does not name the header colour, so the marker colour set earlier gives way to the
  // default.
  EXPECT_EQ(plain->header_color, 0xEB21212Eu);
  EXPECT_EQ(plain->background_color, 0xB8050505u);
  EXPECT_TRUE(plain->show_border);
  // The loader refuses this path, so the texture gets the index 30000 and the rest of the style
  // still applies.
  EXPECT_EQ(plain->hover_row_texture.texture, 30000);
  EXPECT_EQ(plain->header_texture.texture, 700 + static_cast<int32_t>(std::string("Interface/h.tga").size()));

  // The descriptor's own "style" is applied when the table is made.
  auto* styled = CompileChild<framework::SFMetaTable>(
      "{kind = 'meta_table', id = 'c', style = {row_text_color = 0xFF010203, show_header_background = false}}");
  ASSERT_NE(styled, nullptr);
  EXPECT_EQ(styled->row_text_color, 0xFF010203u);
  EXPECT_FALSE(styled->show_header_background);
}

TEST_F(TableAndGaugeDescriptorsTest, GaugeFractionsFollowTheirRangeAndStoreKeys) {
  // The store holds both text and numbers, because a gauge accepts either: '42.5' over a maximum
  // of 100 gives 0.425. In Lua 1/0 is infinity and raises no error.
  Store("g.text", "'42.5'");
  Store("g.word", "'abc'");
  Store("g.nan", "'nan'");
  Store("g.inf", "1/0");
  Store("g.have", "3");
  Store("g.need", "4");
  Store("g.zero", "0");
  struct Case {
    const char* keys;
    float fraction;
  };
  // The fraction is (value - min) / (max - min), held to 0..1: 15 in 10..20 gives 5 / 10 = 0.5,
  // and 25 gives 1. With min equal to max the value is itself the fraction, so nothing is divided
  // by zero. A bound word counts as 0, but an absent key, a NaN or an infinity falls back to the
  // static value. Two keys give current / required, 3 / 4 = 0.75; a required 0 gives 0, and a
  // current key alone is ignored.
  const std::vector<Case> cases = {
      {"min = 10, max = 20, value = 15", 0.5f},
      {"min = 10, max = 20, value = 25", 1.0f},
      {"min = 10, max = 20, progress = 5", 0.0f},
      {"min = 2, max = 2, value = 0.4", 0.4f},
      {"max = 100, value_bind = 'g.text'", 0.425f},
      {"max = 100, bind = 'g.word', value = 50", 0.0f},
      {"max = 100, progress_bind = 'g.absent', value = 50", 0.5f},
      {"max = 100, value_bind = 'g.nan', value = 25", 0.25f},
      {"max = 100, value_bind = 'g.inf', value = 25", 0.25f},
      {"value = 0/0", 0.0f},
      {"current_bind = 'g.have', required_bind = 'g.need'", 0.75f},
      {"current_bind = 'g.have', max_bind = 'g.need'", 0.75f},
      {"current_bind = 'g.have', required_bind = 'g.zero'", 0.0f},
      {"current_bind = 'g.need', required_bind = 'g.have'", 1.0f},
      {"current_bind = 'g.have', value = 0.3", 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* gauge = CompileChild<framework::SFControlGauge>(std::string("{kind = 'gauge', id = 'c', ") + c.keys + "}");
    ASSERT_NE(gauge, nullptr);
    EXPECT_NEAR(gauge->GetValue(), c.fraction, 1e-5f);
  }

  // The bound value is read again whenever the gauge asks.
  auto* bound = CompileChild<framework::SFControlGauge>(
      "{kind = 'gauge', id = 'c', current_bind = 'g.have', required_bind = 'g.need'}");
  ASSERT_NE(bound, nullptr);
  Store("g.have", "1");
  // Only the store changed, not the gauge: 1 / 4 = 0.25.
  EXPECT_NEAR(bound->GetValue(), 0.25f, 1e-5f);
}

TEST_F(TableAndGaugeDescriptorsTest, GaugeKindsDirectionsAndThickness) {
  struct Case {
    const char* descriptor;
    bool circular;
    float thickness;
    int direction;
  };
  // A circle_gauge is round even when told otherwise, while progress_bar follows its circular key.
  // The thickness is 6 by default and at least 1, so 0.5 becomes 1, and ring_thickness wins over
  // thickness. Direction names ignore letter case, and direction wins over fill_direction, so 'up'
  // gives 3.
  const std::vector<Case> cases = {
      {"{kind = 'circle_gauge', id = 'c', circular = false}", true, 6.0f, 0},
      {"{kind = 'progress_bar', id = 'c', circular = true, thickness = 0.5, direction = 'RTL'}", true, 1.0f, 1},
      {"{kind = 'progress', id = 'c', ring_thickness = 9, thickness = 2, direction = 'Left'}", false, 9.0f, 0},
      {"{kind = 'gauge', id = 'c', fill_direction = 'Vertical_Down'}", false, 6.0f, 2},
      {"{kind = 'gauge', id = 'c', direction = 'up', fill_direction = 'down'}", false, 6.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptor);
    auto* gauge = CompileChild<framework::SFControlGauge>(c.descriptor);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->GetRingThickness(), c.thickness);
    EXPECT_EQ(gauge->IsCircular(), c.circular);
    EXPECT_EQ(gauge->GetFillDirection(), c.direction);
  }
}

// The sample folder's ranking window: its table shows the provider's rows
// through its templates, and a tab chosen in its combo box is asked for.
// The combo box and the gauge show the tab asked for, so the window opened
// again, which asks for the first tab, shows the first tab.
TEST_F(TableAndGaugeDescriptorsTest, TheSampleRankingWindowShowsTheRankingAndAsksForTheChosenTab) {
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Lua/Windows/ranking.lua", qx::test::SampleRankingScriptText());
  // Path lookups are cached, so the cache is cleared once the script is written and before the
  // manager looks for it.
  client::data::ClearPathCache();
  ASSERT_TRUE(f.manager.LoadWindowScriptByName("ranking.lua"));
  auto* window = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("ranking"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(f.manager.HotKeyCount(), 1u);
  window->ShowNow();
  // The rows are sent with the lower score first, so the order checked below can't simply be the
  // order in which they arrived.
  FillRanking({{"Aldren", 0, 0, 400}, {"Brisa", 0x20, 1, 1385}});
  auto* table = dynamic_cast<framework::SFMetaTable*>(window->FindNamedControl("tabela"));
  ASSERT_NE(table, nullptr);
  table->RefreshMeta();
  // Brisa leads with 1,385 and gets number 1, so $idx follows the shown order and not the order of
  // the frame.
  EXPECT_EQ(table->rows, (Rows{{"1", "BRISA", "1,385"}, {"2", "ALDREN", "400"}}));

  auto* combo = dynamic_cast<framework::SFComboBox*>(window->FindNamedControl("aba"));
  ASSERT_NE(combo, nullptr);
  // The page is updated before the combo box applies its bindings, as the box reads what the page
  // last gave out.
  f.manager.UpdateRankingsPage();
  combo->ApplyBindings();
  ASSERT_EQ(combo->ItemCount(), 2);
  auto* gauge = dynamic_cast<framework::SFControlGauge*>(window->FindNamedControl("abas"));
  ASSERT_NE(gauge, nullptr);
  // Repeats those two steps in the same order before comparing, so each check sees the provider's
  // present state. The gauge shows the tab's number over the count of tabs: the first of two is 1
  // / 2 = 0.5, the second 2 / 2 = 1.
  const auto shown = [&](const char* tab, float share, const char* when) {
    f.manager.UpdateRankingsPage();
    combo->ApplyBindings();
    EXPECT_EQ(combo->GetSelectedText(), tab) << when;
    EXPECT_FLOAT_EQ(gauge->GetValue(), share) << when;
  };
  shown("Nível", 0.5f, "the first tab's rows");
  // Choosing only sends the request. No frame with the second tab's rows follows in this test, so
  // the provider goes on loading, which the refused choice below depends on.
  combo->OnItemChosen(1);
  EXPECT_EQ(framework::SFDataRanking::Instance().GetCurrentTab(), 1);
  EXPECT_TRUE(framework::SFDataRanking::Instance().IsLoading());
  shown("Resets", 1.0f, "the second tab asked for");

  // While a tab loads no other is asked for: the box goes back to the one that loads.
  combo->OnItemChosen(0);
  // The provider keeps the tab that is loading, and the next shown call brings the box back to it.
  EXPECT_EQ(framework::SFDataRanking::Instance().GetCurrentTab(), 1);
  shown("Resets", 1.0f, "a choice refused while the second tab loads");

  // Opening again gets through where the choice was refused, although the second tab's rows have
  // still not arrived.
  window->Close();
  window->Open();
  EXPECT_EQ(framework::SFDataRanking::Instance().GetCurrentTab(), 0) << "opening asks for the first tab";
  shown("Nível", 0.5f, "the window opened again");
}

}  // namespace
}  // namespace qx::script::test
