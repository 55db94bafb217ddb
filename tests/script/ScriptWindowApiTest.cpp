// The script-window API against the manager: windows made, replaced and
// destroyed by id, held window values that outlive their window, the
// deferred reload, the SFWindow members, the item catalogue's argument
// forms and clamping, the table definitions and their meta tables, the
// first handles of both stores, and the bootstrap's globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/ItemList.h"
#include "framework/MetaTable.h"
#include "framework/RenderCharacter.h"
#include "framework/Tabs.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// Each test gets its own manager, and the constructor imports five packages first, so the globals
// windows, binding, items, tables and objects exist before a test's chunk runs. RunScript gives an
// empty string when the chunk succeeds and the error text when it fails, so comparing with "" also
// reports every failed assert inside the Lua code.
class ScriptWindowApiTest : public ::testing::Test {
 protected:
  // The member f is built before this body runs, so the manager is ready for the imports.
  ScriptWindowApiTest() {
    EXPECT_EQ(RunScript(f.manager, "imports('package.windows') imports('package.binding') "
                                   "imports('package.data.items') imports('package.controls.tables') "
                                   "imports('package.controls.objects')"),
              "");
  }
  // Null means either that no window has the id or that the window found is not an SFLuaWindow, so
  // tests check the pointer before using it.
  SFLuaWindow* Window(const std::string& id) { return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id)); }
  ManagerFixture f;
};

TEST_F(ScriptWindowApiTest, CreateTakesDefaultsReplacesByIdAndRefusesNonStringIds) {
  // Only the id is required: the title falls back to it, and a missing or numeric id gives nil
  // instead of an error. The variables stay global on purpose, because later chunks of this test
  // use them again.
  ASSERT_EQ(RunScript(f.manager, R"(
    a = windows.create({id = 'a'})
    assert(a ~= nil and a.id == 'a' and a.title == 'a' and not a:is_open())
    assert(windows.create({}) == nil and windows.create({id = 5}) == nil)
    assert(windows.create({id = 'b', closable = 0, start_open = true}) ~= nil)
  )"),
            "");
  // This pointer serves only the checks of the defaults. Creating 'a' again replaces the window,
  // so the later checks look it up anew.
  SFLuaWindow* a = Window("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetX(), 100);
  EXPECT_EQ(a->GetY(), 100);
  EXPECT_EQ(a->GetWidth(), 240);
  EXPECT_EQ(a->GetHeight(), 160);
  EXPECT_TRUE(a->Closable());
  EXPECT_TRUE(a->Draggable());
  EXPECT_EQ(a->FadeDuration(), 250u);
  ASSERT_NE(Window("b"), nullptr);
  EXPECT_TRUE(Window("b")->Closable()) << "a number is no boolean";
  EXPECT_TRUE(Window("b")->IsOpen());

  // A second window of the id replaces the first; the old value is refused.
  ASSERT_EQ(RunScript(f.manager, R"(
    a2 = windows.create({id = 'a', width = 300})
    assert(windows.find('a').id == 'a' and a2.title == 'a')
    local ok, message = pcall(a.open, a)
    assert(not ok and message:find("'a' no longer exists"), message)
    a2:open()
  )"),
            "");
  EXPECT_EQ(Window("a")->GetWidth(), 300);
  EXPECT_TRUE(Window("a")->IsOpen());

  // A destroyed id is gone from find at once, before the frame ends. For an unknown id close,
  // toggle and destroy do nothing, while open reports false.
  ASSERT_EQ(RunScript(f.manager, R"(
    windows.destroy('a')
    assert(windows.find('a') == nil)
    windows.close('nobody') windows.toggle('nobody') windows.destroy('nobody')
    assert(windows.open('') == false and windows.open('nobody') == false)
    windows.toggle('b')
  )"),
            "");
  EXPECT_FALSE(Window("b")->IsOpen());
  // Deleted at the end of the frame: the held value must not reach it.
  f.manager.Update();
  // SFWindow.new() makes a value tied to no window; reading its id gives an empty string and not
  // an error.
  EXPECT_EQ(RunScript(f.manager, "assert(not pcall(a2.set_size, a2, 10, 10)) assert(SFWindow.new().id == '')"), "");
}

TEST_F(ScriptWindowApiTest, ReloadAllWaitsForTheEndOfTheFrameAndRetiresEveryValue) {
  int loads = 0;
  // The loader itself asks for a reload. Were that request kept, each reload would queue the next
  // one and the scripts would load again every frame; the second Update below shows that the count
  // stays at 1.
  f.manager.SetScriptLoader([&loads](CNewUIScriptWindowManager& manager) {
    ++loads;
    RunScript(manager, "windows.create({id = 'kept', x = 7}) windows.reload_all()");
  });
  // The callback asks for the reload first and sets closed afterwards, so the later check of
  // closed proves that the callback ran on to its end after the request.
  ASSERT_EQ(RunScript(f.manager, R"(
    w = windows.create({id = 'self', fade_time = 0, start_open = true})
    w:set_on_close(function(id) windows.reload_all() closed = id end)
    w:close()
  )"),
            "");
  ASSERT_EQ(RunScript(f.manager, "return closed"), "");
  EXPECT_TRUE(f.manager.ReloadRequested());
  EXPECT_EQ(loads, 0) << "the window whose callback asked lives on to the end of the update";
  ASSERT_NE(Window("self"), nullptr);
  f.manager.Update();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(f.manager.ReloadRequested()) << "a reload asked for while the scripts load is refused";
  EXPECT_EQ(Window("self"), nullptr);
  ASSERT_NE(Window("kept"), nullptr);
  // The Lua globals outlive the reload: closed still holds its text and w is still a value, but w
  // is refused because its window is gone.
  EXPECT_EQ(RunScript(f.manager, "assert(closed == 'self') assert(not pcall(w.toggle, w))"), "");
  f.manager.Update();
  EXPECT_EQ(loads, 1);
}

TEST_F(ScriptWindowApiTest, WindowMembersSetTheWindowAndCheckTheirSelf) {
  // The failing calls cover four refusals: an argument list that fits no form, writing the
  // read-only id, a self that is not a window, and a handle from the wrong store. Each is wrapped
  // in pcall, since an error would end the chunk.
  ASSERT_EQ(RunScript(f.manager, R"(
    w = windows.create({id = 'm', fade_time = 0})
    w.title = 'Bank'
    w:set_fade_duration(3)
    w:set_header_height(-5)
    w:set_title_align('Center')
    w:set_close_button_size(0, 1)
    w:set_position(12, 34)
    w:set_border_color(0xFF102030)
    w:set_background_texture('missing.tga')
    w:set_button_texture('x.tga', 0)
    w:set_close_on_move(true)
    assert(not pcall(w.set_background_texture, w, 1, 2))
    assert(not pcall(function() w.id = 'x' end))
    assert(not pcall(w.set_size, {}, 1, 1), 'a table is not a window')
    assert(not pcall(w.add_object, w, objects.create('label'), 0, 0), 'an object handle is not a table handle')
  )"),
            "");
  SFLuaWindow* w = Window("m");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Bank");
  // The duration is held within limits: 3 reads back as 1500, and the -1 set further down as 0.
  EXPECT_EQ(w->FadeDuration(), 1500u);
  EXPECT_EQ(w->HeaderHeight(), 0);
  EXPECT_EQ(w->GetX(), 12);
  EXPECT_EQ(w->GetY(), 34);
  EXPECT_EQ(w->BorderColor(), 0xFF102030u);
  // A texture that can't be resolved leaves the unknown index on the window and raises no error in
  // the script.
  EXPECT_EQ(w->BackgroundTexture(), assets::BITMAP_UNKNOWN);
  ASSERT_EQ(RunScript(f.manager, "w:set_fade_duration(-1)"), "");
  EXPECT_EQ(w->FadeDuration(), 0u);
}

TEST_F(ScriptWindowApiTest, DataBoundAddMembersBuildTheirKindAndLeaveTheDescriptionAlone) {
  // The add members must not write their kind into the script's own table, so a script can use one
  // description again. Even a number passed to add_tabs gives back a value.
  ASSERT_EQ(RunScript(f.manager, R"(
    w = windows.create({id = 'd'})
    local tabs = {id = 'tb', tabs = {{name = 'A'}, {text = 'B', label = 'C'}}}
    assert(w:add_tabs(tabs) and tabs.type == nil and tabs.kind == nil)
    binding.set('k', {columns = {{key = 'name'}, {key = 'lvl'}}, rows = {{lvl = 5, 'Ana'}}})
    assert(w:add_table({id = 'tt', bind = 'k'}))
    assert(w:add_item_list({id = 'il', items = {{index = 14, count = 0}, {}, {text = 'x'}}}))
    assert(w:add_character_preview({id = 'cp', bind = 'pv'}))
    assert(w:add_table({id = 'never', kind = 'button'}) and w:add_tabs(5) ~= nil)
  )"),
            "");
  SFLuaWindow* w = Window("d");
  ASSERT_NE(w, nullptr);
  auto* tabs = dynamic_cast<framework::SFTabs*>(w->FindNamedControl("tb"));
  ASSERT_NE(tabs, nullptr);
  const auto items = tabs->GetTabs();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "A");
  // For the second tab text wins over label. It names no value, so it gets its position counted
  // from zero, which is 1.
  EXPECT_EQ(items[1].text, "B");
  EXPECT_EQ(items[1].value, 1);
  auto* table = dynamic_cast<framework::SFTable*>(w->FindNamedControl("tt"));
  ASSERT_NE(table, nullptr);
  table->RefreshData();
  // The columns come from the bound value, as the description has none. The row {lvl = 5, 'Ana'}
  // has no field called name, and a keyed column does not fall back to the cell at its position,
  // so the first cell is empty and 'Ana' is not shown.
  EXPECT_EQ(table->rows, (std::vector<framework::SFTable::Row>{{"", "5"}}));
  EXPECT_NE(dynamic_cast<framework::SFTable*>(w->FindNamedControl("never")), nullptr)
      << "the member's kind wins over the description's";
  auto* list = dynamic_cast<framework::SFItemList*>(w->FindNamedControl("il"));
  ASSERT_NE(list, nullptr);
  list->Update();
  // Three descriptions give two entries, so a record can be left out. A count of 0 is kept as it
  // is, and an entry without an item index gets -1.
  ASSERT_EQ(list->Entries().size(), 2u);
  EXPECT_EQ(list->Entries()[0].count, 0);
  EXPECT_EQ(list->Entries()[1].item_index, -1);
  EXPECT_NE(dynamic_cast<framework::SFRenderCharacter*>(w->FindNamedControl("cp")), nullptr);
}

TEST_F(ScriptWindowApiTest, ItemFormsClampAndRefuseOtherArguments) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  // An index is section * 512 + type, with both parts clamped first. make_index(20, -3) becomes
  // section 15 and type 0, so 15 * 512 = 7680; make_index(1, 600) becomes 512 + 511 = 1023. A
  // single index is clamped to 0..8191.
  const std::vector<Case> cases = {
      {"items.make_index(20, -3)", "7680"},
      {"items.make_index(1, 600)", "1023"},
      {"items.get_info(9000).item_index", "8191"},
      {"items.get_info(1, 2).item_index", "514"},
      {"items.get_info(-4).item_index", "0"},
      {"#items.get_section_items(0, true)", "512"},
      {"items.get_info(8191).valid", "false"},
      {"items.max_section()", "15"},
      {"items.max_type()", "511"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // The expression appears a second time as the assert's message, so a failure shows the value
    // that came back.
    EXPECT_EQ(RunScript(f.manager, std::string("assert(tostring(") + c.expression + ") == '" + c.expected +
                                       "', tostring(" + c.expression + "))"),
              "");
  }
  // Clamping applies to numbers only. A wrong type, as the 1 given in place of a boolean, or a
  // wrong argument count is an error.
  for (const char* call : {"items.get_info('x')", "items.get_section_items(0, 1)", "items.get_info()",
                           "items.get_info(1, 2, 3)"}) {
    SCOPED_TRACE(call);
    EXPECT_NE(RunScript(f.manager, call).find("no matching function call"), std::string::npos);
  }
  // An index without a valid item still has a text to show.
  EXPECT_EQ(RunScript(f.manager, "assert(items.get_info(8191).text:find('Item sem nome'))"), "");
}

TEST_F(ScriptWindowApiTest, TableDefinitionsTakeTheirEditsAndFeedTheirMetaTables) {
  // Tables and objects count their handles separately, each from 1, while objects.create and
  // CreateObj share one counter. The source is set before its data exists, which works because the
  // rows are read later, through the provider.
  ASSERT_EQ(RunScript(f.manager, R"(
    local first = tables.create('')
    assert(first.handle == 1)
    h = tables.create('ranking')
    assert(h.handle == 2)
    assert(objects.create('Button').handle == 1 and CreateObj('Panel').handle == 2, 'one counter for both')
    assert(tables.setheaders(h, {{header = 'Name', field = '$name'}, 'x', {key = '$idx', width = 40, align = 'right'}}))
    assert(tables.setsize(h, {height = -5}) and tables.setsize(h, {w = 300}))
    assert(tables.setrowheight(h, 0) and tables.setheaderheight(h, 22))
    assert(tables.setstyle(h, {border_color = 0xFF4A9E25}))
    assert(tables.setsource(h, 'ranking.rows'))
    binding.set('ranking.rows', {rows = {{name = 'Ana'}, {name = 'Bo'}}})
    picked = nil
    assert(tables.setonrowselected(h, function(row) picked = row end))
    w = windows.create({id = 't'})
    assert(w:add_object(h, 5, 6) and w:add_obj(first, 0, 0))
    assert(w:add_object(SFTableHandle.new(), 0, 0) == false)
    assert(not pcall(tables.setsize, 5, {}), 'a number is not a handle')
  )"),
            "");
  auto* table = dynamic_cast<framework::SFMetaTable*>(Window("t")->FindNamedControl("ranking"));
  ASSERT_NE(table, nullptr);
  // A definition made with an empty name gets a control name built from its handle, here 1.
  ASSERT_NE(Window("t")->FindNamedControl("meta_table_1"), nullptr);
  EXPECT_EQ(table->GetX(), 5);
  EXPECT_EQ(table->GetWidth(), 300);
  // The height of -5 ends as 90, and the second setsize, which names only the width, leaves that
  // height alone. The row height of 0 likewise ends as 16.
  EXPECT_EQ(table->GetHeight(), 90);
  EXPECT_EQ(table->header_height, 22);
  EXPECT_EQ(table->row_height, 16);
  EXPECT_EQ(table->border_color, 0xFF4A9E25u);
  ASSERT_TRUE(table->meta_columns_provider && table->rows_provider);
  const auto columns = table->meta_columns_provider();
  // The plain string 'x' among the headers is skipped, so three entries make two columns.
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].title, "Name");
  EXPECT_EQ(columns[1].field, "$idx");
  EXPECT_EQ(columns[1].width, 40);
  EXPECT_EQ(columns[1].align, 4);
  const auto rows = table->rows_provider();
  ASSERT_EQ(rows.size(), 2u);
  // $idx counts rows from 1, so the second row reads "2".
  EXPECT_EQ(rows[1], (framework::SFTable::Row{"Bo", "2"}));
  // The callback gets the index as the control passes it, unlike $idx, which is one higher for the
  // same row.
  table->on_row_selected(1);
  EXPECT_EQ(RunScript(f.manager, "assert(picked == 1)"), "");

  ScriptDiagnosticsCapture diagnostics;
  // Replacing the callback by its handle reaches the control already placed in the window. An
  // error in it is caught and logged, so it doesn't reach the caller of on_row_selected.
  ASSERT_EQ(RunScript(f.manager, "tables.setonrowselected(h, function() error('boom') end)"), "");
  table->on_row_selected(0);
  EXPECT_NE(diagnostics.Text().find("[SFLuaWindow] MetaTable row callback error: "), std::string::npos);
  ASSERT_EQ(RunScript(f.manager,
                      "assert(tables.destroy(h) and not tables.destroy(h) and not tables.setsource(h, 'x'))"),
            "");
  // The control outlives its definition. Its providers then return nothing and a selected row is
  // ignored, so the window need not be closed before the definition is destroyed.
  EXPECT_TRUE(table->meta_columns_provider().empty());
  EXPECT_TRUE(table->rows_provider().empty());
  table->on_row_selected(0);
}

TEST_F(ScriptWindowApiTest, BootstrapGlobalsTakeFullKeysAndShareOneTable) {
  ScriptDiagnosticsCapture diagnostics;
  // Emitting an event without a handler gives false. Setting a handler to nil does not make the
  // event unknown again, as emit('e') still gives true. After a script overwrites htmlui with 7,
  // importing the package puts the table back.
  ASSERT_EQ(RunScript(f.manager, R"(
    assert(imports('package.binding') and type(binding) == 'table')
    assert(imports('binding') == false)
    assert(rude.html.emit('x', 1) == false)
    assert(RUDE.render == ui.render)
    assert(type(htmlui.open) == 'function' and type(importHTML) == 'function')
    htmlui.on('e', function(v) got = v end)
    assert(rude.html.emit('e', 5) and got == 5)
    htmlui.on('e', nil)
    assert(htmlui.emit('e') == true)
    assert(htmlui.on('', print) == true)
    htmlui = 7
    assert(importHTML('') == false and rude.html.send('', 1) == false)
    assert(imports('package.htmlui') and type(htmlui) == 'table' and htmlui.close() == true)
  )"),
            "");
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[SFLuaWindow] Module not found: binding"), std::string::npos);
  EXPECT_NE(log.find("[RUDE.dsl] Action not found: x"), std::string::npos);
  EXPECT_NE(log.find("[RUDE.html] Event callback error: "), std::string::npos);
}

}  // namespace
}  // namespace qx::script::test
