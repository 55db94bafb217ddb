// The reset requirements as scripts read them: the requirement table over a
// hero and an inventory holding the required jewels (met and missing pairs,
// their colours, the master kind's reset rule, the offline summary), the
// resets page on the provider's version, and "package.systems.resets".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "framework/providers/SFDataResetInfo.h"
#include "script/ScriptResetTables.h"
#include "tests/script/ScriptTestSupport.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "ui/NewUIManager.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "world/character/ItemAttributes.h"
#include "world/items/NewUIItemMng.h"

namespace qx::script::test {
namespace {

// The Lua checks spell this number out as 7181, so a change here must be made in their text too.
constexpr int kResetBless = 7181;
constexpr int kResetSoul = 7182;

// The hero record and the inventory window the tables count from; both
// are put back as they were when the fixture goes.
class ResetHeroFixture {
 public:
  // The global pointer is saved in the initializer list, before the body points it at this
  // fixture's own hero.
  ResetHeroFixture() : keptHero_(assets::CharacterAttr) {
    for (int type : {kResetBless, kResetSoul}) {
      // Hold puts one jewel in each consecutive cell, which needs items one cell wide and high.
      world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
      a.CellWidth = a.CellHeight = 1;
    }
    // The met and missing checks below are worked out from these three values: level 400, 4 resets
    // and 5000000 zen.
    hero.level = 400;
    hero.reset = 4;
    hero.gold = 5000000;
    assets::CharacterAttr = &hero;
    // The provider is a singleton, so an offer made by an earlier test would otherwise still stand
    // here.
    framework::SFDataResetInfo::Instance().Clear();
  }
  // The body runs before the members are destroyed, so the inventory is released while its window
  // manager and item manager still live, and the global pointer leaves `hero` before that record
  // dies.
  ~ResetHeroFixture() {
    if (inventory_) inventory_->Release();
    assets::CharacterAttr = keptHero_;
    world::CGMItemMng::GetInstance().Clear();
    framework::SFDataResetInfo::Instance().Clear();
  }
  // The inventory window with `count` single jewels of the type from cell `first`.
  void Hold(int type, int count, int first = 0) {
    // The window is made on the first call and later calls add to it. A test that never calls Hold
    // therefore runs without an inventory from this fixture, while a count of 0 still creates an
    // empty one.
    if (!inventory_) {
      inventory_ = std::make_unique<ui::CNewUIMyInventory>();
      // A failed ASSERT returns from Hold only; the calling test carries on with its own checks.
      ASSERT_TRUE(inventory_->Create(&windows_, nullptr, &items_, 400, 0));
    }
    for (int i = 0; i < count; ++i) {
      const qx::test::ItemBytes12 bytes = qx::test::MakeItemBytes(type, 0, 1);
      inventory_->InsertItem(first + i, bytes.data());
    }
  }

  // Public so that a test can change the hero after a page or table has been built from it.
  assets::CharacterAttribute hero;

 private:
  // Members are destroyed in reverse order, so the inventory, declared last, goes before the two
  // managers it was given pointers to.
  assets::CharacterAttribute* keptHero_;
  ui::CNewUIObjManager windows_;
  world::CNewUIItemMng items_;
  std::unique_ptr<ui::CNewUIMyInventory> inventory_;
};

// The requirement table of the record as the global `t`, then the checks.
std::string CheckRequirementTable(CNewUIScriptWindowManager& manager, const framework::ResetRecord& record,
                                  const std::string& name, bool master, const std::string& checks) {
  // The new table is left on top of the Lua stack, and lua_setglobal pops it. The result is empty
  // when the checks pass and holds the script error otherwise, which is why callers compare it
  // with "".
  MakeResetRequirementTable(manager.Lua(), record, name, master);
  lua_setglobal(manager.Lua(), "t");
  return RunScript(manager, checks);
}

// Set against the fixture's hero: level 400 meets 350, 4 resets fall short of 5, and 5000000 zen
// falls short of 3000000000. That price is also above 2147483647, the largest signed 32-bit value,
// so a narrowing on the way to Lua would show.
framework::ResetRecord MasterRecord() {
  framework::ResetRecord record;
  record.enabled = true;
  record.current = 2;
  record.max = 10;
  record.min_level = 350;
  record.min_reset = 5;
  record.req_money = 3000000000u;
  record.reward_item = 12;
  record.reward_point = 50;
  return record;
}

TEST(ScriptResetTables, RequiredItemsCountTheInventoryAtAnyLevel) {
  struct Case {
    const char* name;
    int owned;
    const char* checks;
  };
  // Three are asked for in each case. Owning 5 gives 0 missing, not -2, and owning 1 gives 2
  // missing; the colour follows whether the item is met, not how many are held.
  const Case cases[] = {
      {"more than asked", 5,
       "assert(i.owned_count == 5 and i.missing_count == 0 and i.met == true and i.text_color == 0xFF59FF7A)"},
      {"exactly as asked", 3, "assert(i.owned_count == 3 and i.missing_count == 0 and i.met == true)"},
      {"fewer than asked", 1,
       "assert(i.owned_count == 1 and i.missing_count == 2 and i.met == false and i.text_color == 0xFF9A9A9A)"},
      {"none", 0, "assert(i.owned_count == 0 and i.missing_count == 3 and i.met == false)"},
  };
  for (const Case& c : cases) {
    // Both fixtures are made anew for each case, since jewels held for one case would add to the
    // count of the next.
    ManagerFixture f;
    ResetHeroFixture hero;
    hero.Hold(kResetSoul, 2, 40);  // another jewel counts for nothing
    // At most five jewels go in from cell 0, which leaves cells 40 and 41 to the other kind.
    hero.Hold(kResetBless, c.owned);
    framework::ResetRecord record;
    // A disabled record can never be executed, so without this the check that can_execute equals
    // the item's met flag would fail in the met cases. The other requirements stay at defaults
    // this hero meets.
    record.enabled = true;
    record.required_items = {{kResetBless, 3}};
    // The case's own check and the shared ones run as one chunk, because the local `i` would not
    // outlive it.
    const std::string checks = std::string("local i = t.required_items[1]\n") + c.checks + R"(
      assert(#t.required_items == 1 and i.item_index == 7181 and i.item_count == 3)
      assert(math.type(i.owned_count) == 'integer' and math.type(i.text_color) == 'integer')
      assert(t.met_items == i.met and t.can_execute == i.met)
    )";
    EXPECT_EQ(CheckRequirementTable(f.manager, record, "Reset", false, checks), "") << c.name;
  }
}

TEST(ScriptResetTables, HeroValuesMetFlagsAndSummaries) {
  ManagerFixture f;
  ResetHeroFixture hero;
  // Two requirements fail here, resets and zen, while the level is met and the empty item list
  // counts as met. The checks also pin money as a Lua float. The \195\173 in the raw string
  // reaches Lua untouched, and Lua turns it into the two UTF-8 bytes of the accented letter.
  framework::ResetRecord master = MasterRecord();
  // 4 resets of 5: the master kind is out of reach; the normal kind does
  // not ask for resets, so the same numbers meet it.
  EXPECT_EQ(CheckRequirementTable(f.manager, master, "Master Reset", true, R"(
    assert(t.name == 'Master Reset' and t.enabled == true and t.current == 2 and t.max == 10)
    assert(t.min_level == 350 and t.min_reset == 5 and t.reward_item == 12 and t.reward_point == 50)
    assert(math.type(t.req_money) == 'float' and t.req_money == 3000000000)
    assert(t.current_level == 400 and t.current_reset == 4)
    assert(math.type(t.current_zen) == 'float' and t.current_zen == 5000000)
    assert(t.met_level == true and t.met_reset == false and t.met_zen == false)
    assert(#t.required_items == 0 and t.met_items == true and t.can_execute == false)
    assert(t.summary == 'Master Reset: 2/10 | N\195\173vel: 350 | Reset: 5 | Zen: 3000000000 | Pontos: 50', t.summary)
  )"),
            "");
  // With 1000 zen asked of 5000000 the price is met. The record still says 5 resets, but the
  // normal kind passes it and leaves the reset part out of its summary.
  master.req_money = 1000;
  EXPECT_EQ(CheckRequirementTable(f.manager, master, "Reset", false, R"(
    assert(t.met_reset == true and t.met_zen == true and t.can_execute == true)
    assert(t.summary == 'Reset: 2/10 | N\195\173vel: 350 | Zen: 1000 | Pontos: 50', t.summary)
  )"),
            "");
  // The requirements are still the met ones from above, so only the switch can turn can_execute
  // off.
  master.enabled = false;
  EXPECT_EQ(CheckRequirementTable(f.manager, master, "Reset", false, R"(
    assert(t.enabled == false and t.can_execute == false and t.summary == 'Reset: offline')
  )"),
            "");
}

TEST(ScriptResetTables, WithoutAHeroOrAnInventoryNothingIsMet) {
  ManagerFixture f;
  ResetHeroFixture hero;
  // Hold is not called either, so neither a hero nor an inventory of this fixture is there to
  // count from. The fixture puts the earlier pointer back at its end.
  assets::CharacterAttr = nullptr;
  framework::ResetRecord record;
  record.enabled = true;
  // The smallest level that a missing hero, read as level 0, fails. No price is set, so 0 zen
  // still meets the zen requirement.
  record.min_level = 1;
  record.required_items = {{kResetBless, 1}};
  EXPECT_EQ(CheckRequirementTable(f.manager, record, "Reset", false, R"(
    assert(t.current_level == 0 and t.current_reset == 0 and t.current_zen == 0)
    assert(t.met_level == false and t.met_zen == true)
    assert(t.required_items[1].owned_count == 0 and t.met_items == false and t.can_execute == false)
  )"),
            "");
}

// ---- The page and the module ----

void OfferMaster(int minReset, std::vector<int32_t> indexes = {}, std::vector<int32_t> counts = {}) {
  // No enabled flag is set here: offering the kind is enough for the page to call it active.
  framework::ResetRecordValues values;
  values.current = 1;
  values.max = 3;
  values.min_level = 380;
  values.min_reset = minReset;
  values.req_money = 2000000;
  values.reward_point = 200;
  // The two lists are parallel and only the length of `indexes` is passed, so `counts` must be at
  // least as long.
  framework::SFDataResetInfo::Instance().SetMasterResetInfo(values, indexes.data(), counts.data(),
                                                            static_cast<int>(indexes.size()));
}

// The normal kind ignores the reset requirement; the parameter is there so that a test can pass
// one and see it ignored.
void OfferReset(int minReset) {
  framework::ResetRecordValues values;
  values.current = 7;
  values.max = 100;
  values.min_level = 350;
  values.min_reset = minReset;
  values.req_money = 1000000;
  values.reward_point = 100;
  framework::SFDataResetInfo::Instance().SetResetInfo(values, nullptr, nullptr, 0);
}

// A Lua local lasts for one chunk only, so the `get` shortcut is put in front of every text.
std::string CheckResetsPage(CNewUIScriptWindowManager& manager, const std::string& text) {
  return RunScript(manager, "imports('package.binding')\nlocal get = binding.get\n" + text);
}

TEST(ScriptResetsPage, BothKindsOfflineGiveNoRowsAndTheSummarySaysSo) {
  ManagerFixture f;
  ResetHeroFixture hero;
  // The first update fills the page even though the provider has only been cleared.
  f.manager.UpdateResetsPage();
  EXPECT_EQ(CheckResetsPage(f.manager, R"(
    assert(get('resets.title') == 'Resets')
    assert(get('resets.summary') == 'Reset ativo: n\195\163o | Master Reset ativo: n\195\163o', get('resets.summary'))
    assert(#get('resets.rows') == 0 and get('resets.table').rows == get('resets.rows'))
    assert(#get('resets.table').columns == 6 and get('resets.table').columns[2].title == 'Contagem')
    -- Offline kinds still publish their requirement tables.
    assert(get('resets.reset_info').summary == 'Reset: offline')
    assert(get('resets.master_reset_info').summary == 'Master Reset: offline')
    assert(get('resets.master_reset_info').can_execute == false)
  )"),
            "");
}

TEST(ScriptResetsPage, RowsFollowTheOfferedKindsOnAVersionChangeOnly) {
  ManagerFixture f;
  ResetHeroFixture hero;
  // Two held of the three asked below leave one missing, and the row counts one item because the
  // pair with index 0 is dropped.
  hero.Hold(kResetBless, 2);
  OfferMaster(5, {kResetBless, 0}, {3, 9});  // a pair with no item is not kept
  f.manager.UpdateResetsPage();
  EXPECT_EQ(CheckResetsPage(f.manager, R"(
    local rows = get('resets.rows')
    assert(#rows == 1 and rows[1].type == 'Master Reset' and rows[1].progress == '1/3')
    assert(rows[1].reset == 5 and rows[1].level == 380 and rows[1].zen == 2000000 and rows[1].items == 1)
    assert(get('resets.summary') == 'Reset ativo: n\195\163o | Master Reset ativo: sim')
    local info = get('resets.master_reset_info')
    assert(info.met_reset == false and info.required_items[1].missing_count == 1)
  )"),
            "");
  // An unchanged provider writes nothing, even when the hero changed.
  hero.hero.reset = 9;
  // Counting writes also catches a rewrite with equal values, which reading the page back would
  // miss.
  const uint64_t before = f.manager.StoreWriteCount();
  f.manager.UpdateResetsPage();
  EXPECT_EQ(f.manager.StoreWriteCount(), before);
  // The hero now has 9 resets, but the page keeps the 4 it read at its last build.
  EXPECT_EQ(CheckResetsPage(f.manager, "assert(get('resets.master_reset_info').current_reset == 4)"), "");

  // One new offer rebuilds both kinds: the master table now reads the hero's 9 resets, which meet
  // its 5. The 8 given here shows up as 0 in the normal kind's row.
  OfferReset(8);
  f.manager.UpdateResetsPage();
  EXPECT_EQ(CheckResetsPage(f.manager, R"(
    local rows = get('resets.rows')
    assert(#rows == 2 and rows[1].type == 'Reset' and rows[2].type == 'Master Reset')
    -- The normal kind never asks for resets.
    assert(rows[1].reset == 0 and get('resets.reset_info').met_reset == true)
    assert(get('resets.master_reset_info').current_reset == 9 and get('resets.master_reset_info').met_reset == true)
  )"),
            "");
}

TEST(ScriptResetsModule, ReadersRefreshAndScriptKeysLastUntilTheNextChange) {
  ManagerFixture f;
  ResetHeroFixture hero;
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.resets')"), "");
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(resets.has_reset() == false and resets.has_master_reset() == false)
    assert(resets.get_title() == 'Resets' and resets.get_preview() == nil)
    assert(#resets.get_rows() == 0 and resets.get_reset_info().enabled == false)
    assert(resets.request_refresh() == true)
  )"),
            "");
  // No page update is called here, since the module's readers refresh the page themselves. Level
  // 400 against 350 and 5000000 zen against 1000000 make the reset executable.
  OfferReset(0);
  // The provider stays unchanged during this script, so the readers do not overwrite what the
  // setters wrote, not even rows set to nil. The number 42 comes back as the text '42'.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(resets.has_reset() == true and resets.has_master_reset() == false)
    assert(resets.get_reset_info().can_execute == true, resets.get_reset_info().summary)
    assert(resets.get_table().rows[1].progress == '7/100')
    resets.set_title('Meus resets')
    resets.set_summary(42)
    resets.set_preview({escolha = 2})
    assert(resets.get_title() == 'Meus resets' and resets.get_summary() == '42')
    assert(resets.get_preview().escolha == 2)
    resets.set_rows(nil)
    assert(resets.get_rows() == nil)
  )"),
            "");
  // The next reader sees the changed provider and rebuilds the page, which replaces the script's
  // title and rows.
  OfferMaster(0);
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(resets.get_title() == 'Resets' and #resets.get_rows() == 2)
    assert(resets.get_master_reset_info().enabled == true)
    assert(resets.get_preview().escolha == 2)  -- the page never writes the preview
  )"),
            "");
}

TEST(ScriptResetsModule, BeforeTheStoreExistsTheReadersGiveTheirDefaults) {
  ManagerFixture f;
  ResetHeroFixture hero;
  OfferReset(0);
  // The import has to come before Release, since the script below uses `resets` without importing
  // it again.
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.resets')"), "");
  // This takes the store away while the manager can still run scripts, so the readers fall back to
  // their defaults and has_reset still sees the offer.
  f.manager.Release();
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(resets.get_title() == 'Resets' and resets.get_summary() == 'Janela base do sistema de resets.')
    assert(resets.get_rows() == nil and resets.get_reset_info() == nil and resets.request_refresh() == true)
    -- The provider is read without the store.
    assert(resets.has_reset() == true)
  )"),
            "");
}

}  // namespace
}  // namespace qx::script::test
