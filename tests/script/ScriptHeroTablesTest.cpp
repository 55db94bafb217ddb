// The tables scripts read through the player, party and item modules: the
// equipment lists, the catalogue entries, the hero's attribute and machine
// tables, the skill list, the party members, and the number helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "assets/CharacterAttribute.h"
#include "net/SocialState.h"
#include "script/ScriptHeroTables.h"
#include "tests/script/ScriptTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::script::test {
namespace {

// Gives each test a hero record of its own and character slot 0 as the hero, and imports player,
// party and items as Lua globals. The record, the hero, the party and its count are process-wide,
// so all four are saved before and put back after.
class HeroTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptAttr_ = assets::CharacterAttr;
    keptHero_ = world::Hero;
    keptParty_ = network::g_PartyMembers;
    keptCount_ = network::g_nPartyCount;
    // make_unique value-initializes the record, so a field that a test doesn't set starts empty
    // and not with leftover memory.
    record_ = std::make_unique<assets::CharacterAttribute>();
    assets::CharacterAttr = record_.get();
    world::Hero = world::GetCharacter(0);
    // Slot 0 is shared with other tests, so it is cleared here and again in TearDown, where the
    // name given to the hero would otherwise stay behind.
    world::Hero->Initialize();
    ASSERT_EQ(RunScript(f.manager, "imports('package.client.player') imports('package.client.party') "
                                   "imports('package.data.items')"),
              "");
  }
  void TearDown() override {
    // This must come before the next line: world::Hero still points to slot 0 here, while the kept
    // pointer may be null.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    // The fixture's own record is freed after TearDown, so the global pointer has to leave it now.
    assets::CharacterAttr = keptAttr_;
    network::g_PartyMembers = keptParty_;
    network::g_nPartyCount = keptCount_;
    world::CGMItemMng::GetInstance().Clear();
  }
  // Reaches the record directly, so it doesn't depend on CharacterAttr, which some tests set to
  // null.
  assets::CharacterAttribute& hero() { return *record_; }
  // Fills one party slot from scratch. The number is slot + 10, which the Lua side checks as i + 9
  // because its list starts at 1, and the fixed life level 4 comes back as step_hp.
  static void SetMember(int slot, const char* name, int32_t index, uint32_t life, uint32_t maxLife) {
    network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(slot)];
    member = network::PartyMemberEntry{};
    std::strcpy(member.name, name);
    member.viewportIndex = index;
    member.life = life;
    member.maxLife = maxLife;
    member.number = static_cast<uint8_t>(slot + 10);
    member.lifeLevel = 4;
  }

  ManagerFixture f;

 private:
  std::unique_ptr<assets::CharacterAttribute> record_;
  assets::CharacterAttribute* keptAttr_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
  std::array<network::PartyMemberEntry, network::kMaxPartyMembers> keptParty_{};
  int32_t keptCount_ = 0;
};

TEST_F(HeroTablesTest, EquipmentListsAreDenseInSlotOrder) {
  assets::ITEM& sword = hero().equipment[0];
  // An item code is section * 512 + index, so section 7 with index 21 is 3605.
  sword.Type = 7 * 512 + 21;
  // 0x5A is 90, which scripts see as level_raw. The level they get is 11, equal to 90 shifted
  // right by three bits.
  sword.Level = 0x5A;
  sword.Durability = 40;
  sword.ExcellentOption = 3;
  sword.AncientOption = 5;
  sword.TwoHand = 1;
  sword.Part = 0;
  sword.Class = 2;
  hero().equipment[8].Type = 13 * 512 + 3;
  // Past the display list's own positions nothing is read.
  hero().equipment_fake[7].Type = 100;
  // Slots 1 to 7 hold nothing and are skipped, so slot 8 is the second entry; a script must use
  // the slot field and not the list position. The Lua names differ from the record's: option1 is
  // ExcellentOption and ext_option is AncientOption.
  EXPECT_EQ(RunScript(f.manager, R"(
    local list = player.get_equipment()
    assert(#list == 2 and list[1].slot == 0 and list[2].slot == 8)
    local s = list[1]
    assert(s.type == 7 * 512 + 21 and s.level == 11 and s.level_raw == 90 and s.durability == 40)
    assert(s.option1 == 3 and s.ext_option == 5 and s.two_hand == true and s.part == 0 and s.class == 2)
    assert(list[2].two_hand == false and list[2].level == 0)
    local fake = player.get_equipment_fake()
    assert(#fake == 1 and fake[1].slot == 7 and fake[1].type == 100)
    assert(#player.get_machine().equipment == 2 and #player.get_machine().equipment_fake == 1)
  )"),
            "");
  assets::CharacterAttr = nullptr;
  // Without a hero the lists are empty tables and not nil, so a script can still take their
  // length.
  EXPECT_EQ(RunScript(f.manager, "assert(#player.get_equipment() == 0 and #player.get_equipment_fake() == 0)"), "");
}

TEST_F(HeroTablesTest, CatalogueEntriesByCodeAndSection) {
  // 515 is 1 * 512 + 3, that is section 1, index 3.
  world::ITEM_ATTRIBUTE& boots = world::CGMItemMng::GetInstance().GetItemAttribute(515);
  std::strcpy(boots.Name, "Boots");
  boots.CellWidth = 2;
  boots.CellHeight = 2;
  boots.RequireLevel = 20;
  std::strcpy(world::CGMItemMng::GetInstance().GetItemAttribute(517).Name, "Gloves");
  // id, value and type all repeat the index within the section; only item_index is the full code.
  // An entry without a name still returns a complete table with valid false and a placeholder
  // text. get_section_items skips such entries, here 516, unless its second argument is true,
  // which gives all 512.
  EXPECT_EQ(RunScript(f.manager, R"(
    local b = items.get_info(515)
    assert(b.section == 1 and b.index == 3 and b.id == 3 and b.value == 3 and b.type == 3)
    assert(b.item_index == 515 and b.valid == true and b.name == 'Boots')
    assert(b.text == '1:3  Boots' and b.display_name == b.text)
    assert(b.width == 2 and b.height == 2 and b.require_level == 20 and b.wing == false)
    local none = items.get_info(2 * 512)
    assert(none.valid == false and none.name == '' and none.text == '2:0  Item sem nome')
    assert(none.width == 0 and none.damage_max == 0 and none.socket == false)
    local named = items.get_section_items(1)
    assert(#named == 2 and named[1].name == 'Boots' and named[2].name == 'Gloves')
    assert(#items.get_section_items(1, true) == 512)
    assert(items.make_index(1, 3) == 515 and items.get_name(517) == 'Gloves' and items.is_valid(516) == false)
    assert(items.max_section() == 15 and items.max_type() == 511)
  )"),
            "");
}

TEST_F(HeroTablesTest, AttributeAndMachineTablesKeepOneNumberKind) {
  std::strcpy(hero().name, "Brisa");
  hero().class_code = 0x20;
  hero().level = 400;
  hero().max_character_level = 400;
  hero().reset = 12;
  hero().life = 50;
  hero().life_max = 200;
  hero().mana = 200;
  hero().mana_max = 200;
  // No shield maximum is set, and the two tables treat that differently: shield_percent is 0 in
  // the attribute table while real_shield is 1.0 in the machine table.
  hero().shield = 9;
  // The experience lies below the level's base of 100, which would give -50%; exp_percent is held
  // at 0.
  hero().experience = 50;
  hero().base_experience = 100;
  hero().next_experience = 200;
  hero().ability_times[2] = 77;
  hero().skills[3] = 19;
  hero().skill_level[3] = 2;
  hero().skill_delay[3] = -1;
  hero().skills[649] = 600;
  // 2^60 is a power of two, so the float holds it exactly and the summary can print all of its
  // digits.
  hero().gold = 1ULL << 60;
  hero().storage_gold = 1000;
  std::strcpy(hero().account_expire_date, "2027-01-01");
  // Array positions shift by one on the way to Lua, so ability_times[2] is read as [3], but a
  // skill keeps its own index in the slot field. Empty skill places are left out, which makes slot
  // 649 the second entry.
  EXPECT_EQ(RunScript(f.manager, R"(
    local a = player.get_attribute()
    assert(a.valid == true and a.name == 'Brisa' and a.level == 400 and a.is_master_level == true)
    assert(math.type(a.reset) == 'float' and a.reset == 12)
    assert(a.life_percent == 25.0 and a.mana_percent == 100.0 and a.shield_percent == 0)
    assert(a.exp_percent == 0 and a.ability_times[3] == 77 and #a.ability_times == 3)
    assert(#a.skills == 2 and a.skills[1].slot == 3 and a.skills[1].type == 19 and a.skills[1].delay == -1)
    assert(a.skills[2].slot == 649 and #player.get_skills() == 2)
    local m = player.get_machine()
    assert(m.valid == true and math.type(m.gold) == 'float' and m.gold == 2^60)
    -- Stored money is a float whatever its size.
    assert(math.type(m.storage_gold) == 'float' and m.storage_gold == 1000)
    assert(m.real_life == 0.25 and m.real_mana == 1.0 and m.real_shield == 1.0)
    assert(m.account_expire_date == '2027-01-01')
    assert(player.is_loaded() == true and player.get_name() == 'Brisa' and player.get_level() == 400)
    assert(math.type(player.get_reset()) == 'float')
    assert(player.get_summary() == 'Brisa | N\195\173vel: 400 | Reset: 12 | Zen: 1152921504606846976')
  )"),
            "");
  // Now (900 - 100) / (200 - 100) would be 800%, and exp_percent is held at 100.
  hero().experience = 900;
  // The largest unsigned value doesn't fit Lua's signed 64-bit integer and would turn into -1
  // there; as a float it stays positive.
  hero().storage_gold = ~0ULL;
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(player.get_attribute().exp_percent == 100)
    assert(math.type(player.get_machine().storage_gold) == 'float')
  )"),
            "");
  assets::CharacterAttr = nullptr;
  // next(a, next(a)) asks for the key after the first one, so nil proves that the table holds
  // valid and nothing else.
  EXPECT_EQ(RunScript(f.manager, R"(
    local a, m = player.get_attribute(), player.get_machine()
    assert(a.valid == false and next(a, next(a)) == nil and m.valid == false and a.name == nil)
    assert(#player.get_skills() == 0 and player.is_loaded() == false and player.get_summary() == 'Jogador offline')
    assert(player.get_name() == '' and player.get_level() == 0 and player.get_gold() == 0)
  )"),
            "");
}

TEST_F(HeroTablesTest, PartyMembersOnlinePendingAndOffline) {
  std::strcpy(world::Hero->Name, "Brisa");
  // The viewport index decides a member's state: 5 is online, -2 is pending and counts as offline
  // too, and -1 is offline only. Life 30 of 120 gives 25%, and a maximum of 0 gives 0 instead of a
  // division by zero.
  SetMember(0, "Corvo", 5, 30, 120);
  SetMember(1, "Neve", -2, 10, 0);
  SetMember(2, "Brisa", -1, 80, 80);
  network::g_nPartyCount = 3;
  // Two ways of counting meet here: get_member takes a position from 0, so 2 is the third member,
  // while the slot field counts from 1. A miss answers an empty table and not nil, and names are
  // matched with their case, so 'neve' finds nobody.
  EXPECT_EQ(RunScript(f.manager, R"(
    local t = party.get_table()
    assert(t.count == 3 and t.has_party == true and t.leader_name == 'Corvo' and t.is_leader == false)
    local expected = {
      -- name, online, pending, offline, me, leader, hp_percent
      {'Corvo', true, false, false, false, true, 25.0},
      {'Neve', false, true, true, false, false, 0},
      {'Brisa', false, false, true, true, false, 100.0},
    }
    for i, e in ipairs(expected) do
      local m = t.members[i]
      assert(m.slot == i and m.name == e[1] and m.is_online == e[2] and m.is_pending == e[3], e[1])
      assert(m.is_offline == e[4] and m.is_me == e[5] and m.is_leader == e[6] and m.hp_percent == e[7], e[1])
      assert(m.number == i + 9 and m.step_hp == 4, e[1])
    end
    assert(party.get_member(2).name == 'Brisa' and next(party.get_member(3)) == nil)
    assert(next(party.get_member(-1)) == nil and party.find_member_by_name('Neve').slot == 2)
    assert(next(party.find_member_by_name('neve')) == nil and party.count() == 3)
    assert(party.get_summary() == 'Membros da party: 3 | L\195\173der: Corvo')
  )"),
            "");
  // The entries are still filled, but a negative count is taken as 0, so none of them is shown.
  network::g_nPartyCount = -4;
  EXPECT_EQ(RunScript(f.manager, R"(
    local t = party.get_table()
    assert(t.count == 0 and t.has_party == false and t.leader_name == '' and #t.members == 0)
    assert(party.get_summary() == 'Party inativa' and party.get_leader_name() == '')
  )"),
            "");
}

TEST(ScriptHeroNumbers, CurrentMaxPercentAndRatio) {
  struct Case {
    const char* name;
    double value, maximum;
    const char* text;
    double percent, ratio;
  };
  // The text cuts both numbers to whole ones and stops at the largest 64-bit value. The percentage
  // has no limits, so 30 of 10 is 300 and -3 of 10 is -30, while the ratio is kept between 0 and
  // 1. NaN passes through the percentage but becomes 0 in the text and the ratio.
  const Case cases[] = {
      {"fractions are cut", 120.9, 350, "120/350", 120.9 * 100 / 350, 120.9 / 350},
      {"a negative fraction cuts to 0", -0.5, 10, "0/10", -5, 0},
      {"no maximum", 30, 0, "30/0", 0, 0},
      {"above the maximum", 30, 10, "30/10", 300, 1},
      {"below zero", -3, 10, "-3/10", -30, 0},
      {"past the 64-bit range", 1e30, 1, "9223372036854775807/1", 1e32, 1},
      {"not a number", std::nan(""), 5, "0/5", std::nan(""), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCurrentMax(c.value, c.maximum), c.text) << c.name;
    // NaN is not equal even to itself, so EXPECT_DOUBLE_EQ would fail on a correct result.
    if (std::isnan(c.percent)) {
      EXPECT_TRUE(std::isnan(PercentOf(c.value, c.maximum))) << c.name;
    } else {
      EXPECT_DOUBLE_EQ(PercentOf(c.value, c.maximum), c.percent) << c.name;
    }
    EXPECT_DOUBLE_EQ(RatioOf(c.value, c.maximum), c.ratio) << c.name;
  }
}

}  // namespace
}  // namespace qx::script::test
