// Item lists of script windows: entries and their drawn parts read from Lua
// (alternative keys, dropped elements, distances from the far edges,
// textures through the resolver) and the "item_list" kind with its entries
// from the descriptor, the store or a function and its selected row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "framework/ItemList.h"
#include "script/SFLuaWindow.h"
#include "script/WidgetRecordReaders.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// "Interface/known.tga" loads as texture 7; every other path loads nothing.
int32_t KnownTextureOnly(const std::string& path) { return path == "Interface/known.tga" ? 7 : 30000; }

// Entries and cell parts are tested in two ways: by handing Lua values straight to the record
// readers, and by compiling an item list in a shown window and reading its entries back. Both ways
// resolve textures through the same stub, so a path gives the same result in either. Entry lists
// are flattened to one line of text for comparison. A compiled list is updated once before a test
// sees it, and must be updated again after the store changes.
class ItemListDescriptorsTest : public ::testing::Test {
 protected:
  ItemListDescriptorsTest() {
    f.manager.SetTextureLoader([](const std::string& path) { return KnownTextureOnly(path); });
    EXPECT_EQ(RunScript(f.manager, "imports('package.binding')"), "");
  }
  // Runs the reader alone, with no window or control. The entries are returned by value, so the
  // Lua table can be popped before they are checked.
  std::vector<framework::SFItemListEntry> Entries(const std::string& expression) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, expression);
    std::vector<framework::SFItemListEntry> entries = ReadItemListEntries(L, -1, {}, KnownTextureOnly);
    lua_pop(L, 1);
    return entries;
  }
  framework::SFItemList* Compile(const std::string& child) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, "{kind = 'window', id = 'w" + std::to_string(++windows_) + "', children = {" + child + "}}");
    SFLuaWindow* window = f.manager.CompileWindowDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    if (window == nullptr) return nullptr;
    window->ShowNow();
    auto* list = dynamic_cast<framework::SFItemList*>(window->FindNamedControl("c"));
    // Brings in bound entries and the bound row, so tests see the list as it stands after a first
    // update. Null is returned when the window does not compile or "c" is no item list.
    if (list != nullptr) list->Update();
    return list;
  }
  // Gives name#code for each entry, where -1 is the code of an entry that names no item.
  static std::string Names(const std::vector<framework::SFItemListEntry>& entries) {
    std::string line;
    for (const auto& entry : entries) line += entry.name + "#" + std::to_string(entry.item_index) + " ";
    return line;
  }

  ManagerFixture f;
  int windows_ = 0;
};

TEST_F(ItemListDescriptorsTest, EntriesReadFromLuaValues) {
  struct Case {
    const char* name;
    std::string value;
    std::string names;
  };
  // An entry needs something to show: a count alone is dropped, while a name, an item code or a
  // parts list keeps it. Of the code's keys, item_index wins over index (7, not 1). A
  // required_items that is no table does not hide items.
  const std::vector<Case> cases = {
      {"only a count is dropped", "{{count = 3}}", ""},
      {"only a name survives", "{{name = 'Joia'}}", "Joia#-1 "},
      {"the item code's alternative keys", "{{index = 5}, {item = 6, text = 'b'}, {item_index = 7, index = 1}}",
       "#5 b#6 #7 "},
      {"required items win over items", "{required_items = {{name = 'R'}}, items = {{name = 'I'}}}", "R#-1 "},
      {"items when required items are no table", "{required_items = 4, items = {{name = 'I'}}}", "I#-1 "},
      {"parts keep an entry", "{{parts = {{kind = 'rect'}}}}", "#-1 "},
      {"not a table", "'texto'", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Entries(c.value)), c.names);
  }
  const std::vector<framework::SFItemListEntry> one = Entries(
      "{{name = 'Joia', count = 4, level = 2.5, pickup = true, footer = nil, description = 'rara',"
      " texture = {path = 'Interface/known.tga', u = 1, v = 2, uw = 3, vh = 4}, badge_color = 0xFF00FF00},"
      " {name = 'Sem imagem', texture = 'Interface/unknown.tga'}}");
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].count, 4);
  // Numbers are rounded, so 2.5 becomes 3, and the boolean pickup is read as 1. Setting footer to
  // nil in a Lua table leaves no such field, and the description takes its place.
  EXPECT_EQ(one[0].level, 3);
  EXPECT_EQ(one[0].pickup, 1);
  EXPECT_EQ(one[0].footer, "rara");
  EXPECT_EQ(one[0].texture.texture, 7);
  EXPECT_FLOAT_EQ(one[0].texture.texture_rect[3], 4.0f);
  EXPECT_EQ(one[0].badge_color, 0xFF00FF00u);
  // The second entry gives no count, which counts as 1.
  EXPECT_EQ(one[1].count, 1);
  EXPECT_EQ(one[1].texture.texture, 30000) << "a path the resolver does not know leaves no texture";
}

TEST_F(ItemListDescriptorsTest, CellPartsReadTheirKindGeometryAndLook) {
  lua_State* L = f.manager.Lua();
  PushExpression(L,
                 "{{kind = 'ICON', w = 20, right = 4}, {type = 'box', h = 6, bottom = 2, y = 9},"
                 " {text = 'x', align = 'center', font = 'bold', icon_color = 0xFF112233},"
                 " 'not a table', {kind = 'sprite', texture = 'Interface/known.tga'}}");
  const std::vector<framework::SFItemListPart> parts = ReadItemCellParts(L, -1, KnownTextureOnly);
  lua_pop(L, 1);
  // Five elements give four parts, as the plain string is dropped. The sprite therefore ends up at
  // index 3.
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].kind, framework::SFItemListPart::kImage);
  EXPECT_EQ(parts[0].width, 20);
  // A distance from the far edge is kept as a negative coordinate that includes the part's own
  // size: right = 4 with w = 20 gives -(4 + 20) = -24. In the same way bottom = 2 with h = 6 gives
  // -8 below.
  EXPECT_EQ(parts[0].x, -24);
  EXPECT_EQ(parts[1].kind, framework::SFItemListPart::kRect);
  EXPECT_EQ(parts[1].y, -8) << "bottom wins over y";
  // This part names no kind and becomes a text. The kind is otherwise matched without regard to
  // case ('ICON'), and may be given under type.
  EXPECT_EQ(parts[2].kind, framework::SFItemListPart::kText);
  EXPECT_EQ(parts[2].text, "x");
  EXPECT_EQ(parts[2].color, 0xFF112233u);
  EXPECT_EQ(parts[2].font, client::UiFontBold);
  EXPECT_EQ(parts[3].texture.texture, 7);
}

TEST_F(ItemListDescriptorsTest, TheItemListKindTakesItsEntriesAndSelectedRow) {
  framework::SFItemList* fixed =
      Compile("{kind = 'item_list', id = 'c', model_size = 30, model_width = 40, current = 0,"
              " items = {{name = 'A'}, {name = 'B'}}}");
  ASSERT_NE(fixed, nullptr);
  // Asserted first because the size checks dereference it. model_width overrides model_size for
  // the width, while the height, not named, takes the size of 30.
  ASSERT_NE(fixed->PreviewRenderer(), nullptr);
  EXPECT_EQ(fixed->PreviewRenderer()->model_width, 40);
  EXPECT_EQ(fixed->PreviewRenderer()->model_height, 30);
  EXPECT_EQ(Names(fixed->Entries()), "A#-1 B#-1 ");
  EXPECT_EQ(fixed->SelectedIndex(), -1) << "without a key nothing is selected whatever current says";

  // The row is stored before the list is compiled, while the entries are stored only afterwards.
  ASSERT_EQ(RunScript(f.manager, "binding.set('lista.atual', 1)"), "");
  framework::SFItemList* stored = Compile(
      "{kind = 'item_list', id = 'c', bind = 'lista.itens', current_bind = 'lista.atual', items = {{name = 'Fixo'}}}");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Names(stored->Entries()), "Fixo#-1 ") << "the static entries while the key holds nothing";
  ASSERT_EQ(RunScript(f.manager, "binding.set('lista.itens', {{name = 'X'}, {name = 'Y'}})"), "");
  // Replaces the static entry by the two from the store, and the bound row 1 then stands for the
  // second of them.
  stored->Update();
  EXPECT_EQ(Names(stored->Entries()), "X#-1 Y#-1 ");
  EXPECT_EQ(stored->SelectedIndex(), 1);

  framework::SFItemList* lua =
      Compile("{kind = 'item_list', id = 'c', bind_items = function() return {{name = 'Viva', item = 12}} end}");
  ASSERT_NE(lua, nullptr);
  // The function's entries pass through the same reading of keys, so item = 12 becomes the item
  // code.
  EXPECT_EQ(Names(lua->Entries()), "Viva#12 ");
}

}  // namespace
}  // namespace qx::script::test
