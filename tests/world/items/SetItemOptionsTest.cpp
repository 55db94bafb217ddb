// The set items: the three set files and their refusals, the built-in sets
// laid over them, the pieces counted over a fake hero's equipment, the
// active options and their sums, level-scaled aliases, class gates, the
// ancient stat bonuses and the "/<set name>" match.
#include "world/items/SetItemOptions.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SetItemTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterLookup.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace set_item_options_test {

constexpr const char* kOptionFile = "Data/Local/Por/ItemSetOption.bmd";
constexpr const char* kTypeFile = "Data/Local/ItemSetType.bmd";
constexpr const char* kAncientFile = "Data/Local/Ancient21.bin";
// An item type is group x 512 + index. The test pieces all use index 40 of their group, so the
// helm is 7 x 512 + 40 = 3624.
constexpr int kHelm = 7 * 512 + 40, kArmour = 8 * 512 + 40, kPants = 9 * 512 + 40, kGloves = 10 * 512 + 40,
              kBoots = 11 * 512 + 40, kSword = 0 * 512 + 40, kRing = 13 * 512 + 40;

// Each test writes encoded tables into a temporary game folder, loads them into sets_, dresses
// hero_ with Wear, runs Count and reads the result with Sum. The item table, the hero pointer, the
// file keys and the config cache are global, so the constructor sets up what it needs and the
// destructor undoes it.
class SetItemOptionsTest : public ::testing::Test {
 protected:
  SetItemOptionsTest() : app_(test::AppSlot::kRegister) {
    // The mask and the two file keys must be set before a table is loaded, because the loaders
    // need them to accept what the writers produce.
    client::SetXorMask3(test::TestXorMask3());
    SetSetFileKeys(test::kTestItemSetOptionKey, test::kTestItemSetTypeKey);
    client::platform::SetUserDialogService(&dialogs_);
    // The log is written into the temporary folder, where Log() can read back which file a refusal
    // names.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    CGMItemMng::GetInstance().Clear();
    // Filled in after Clear, which would wipe it. Each class entry of the test pieces is 1, so
    // that no piece is left out because of the hero's class.
    for (int type : {kHelm, kArmour, kPants, kGloves, kBoots, kSword, kRing})
      for (uint8_t& c : CGMItemMng::GetInstance().GetItemAttribute(type).RequireClass) c = 1;
    saved_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    for (assets::ITEM& e : hero_.equipment) e = assets::ITEM{};
  }
  ~SetItemOptionsTest() override {
    // The saved pointer goes back before hero_ is destroyed, and the log is closed while its
    // folder still exists.
    assets::CharacterAttr = saved_;
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    CGMItemMng::GetInstance().Clear();
    ForgetSetFileKeys();
    clientconfig::ClearConfigIntCache();
  }
  void Write(const char* file, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(file, bytes);
    // A path looked up earlier may be cached, so the cache is dropped after each write and the
    // next load looks for the file again.
    client::data::ClearPathCache();
  }
  // Set 60 "Vale": rows strength 10 / defence 20, life 30, ..., full mana 40.
  static test::SetOptionRow Vale(uint8_t count = 4) {
    test::SetOptionRow vale;
    // Each row has two option ids with their values at the same positions, and id 255 leaves a
    // position empty. The count decides how many pieces make the full set.
    vale.index = 60;
    vale.name = "Vale";
    vale.ids[0] = {0, 10};
    vale.values[0] = {10, 20};
    vale.ids[1] = {11, 255};
    vale.values[1] = {30, 0};
    vale.ids[2] = {12, 255};
    vale.values[2] = {5, 0};
    vale.count = count;
    vale.fullIds = {13, 255, 255, 255, 255};
    vale.fullValues = {40, 0, 0, 0, 0};
    return vale;
  }
  // Puts all seven test pieces into set 60; the sword also names 61 in its second slot, a set the
  // option file does not define. The assertions end only this helper, not the test that called it.
  void LoadVale(uint8_t count = 4) {
    Write(kOptionFile, test::WriteItemSetOptionTable({Vale(count)}));
    Write(kTypeFile, test::WriteItemSetTypeTable({{kHelm, 60, 255},
                                                  {kArmour, 60, 255},
                                                  {kPants, 60, 255},
                                                  {kGloves, 60, 255},
                                                  {kBoots, 60, 255},
                                                  {kSword, 60, 61},
                                                  {kRing, 60, 255}}));
    ASSERT_TRUE(sets_.LoadSetOptionFile("Data\\Local\\Por\\ItemSetOption.bmd")) << Log();
    ASSERT_TRUE(sets_.LoadSetTypeFile("Data\\Local\\ItemSetType.bmd")) << Log();
  }
  // Replaces the whole record, so nothing stays from an earlier piece. Durability must be above 0
  // or the piece is not counted, ancient 1 selects the first set slot of the type, and the level
  // is stored from bit 3 up.
  void Wear(int slot, int type, uint8_t ancient = 1, int level = 0) {
    assets::ITEM& e = hero_.equipment[slot];
    e = assets::ITEM{};
    e.Type = static_cast<int16_t>(type);
    e.Durability = 10;
    e.AncientOption = ancient;
    e.Level = level << 3;
  }
  // Must run again after each change to the equipment, as the active options are worked out here
  // and not when Sum reads them.
  void Count() { sets_.CalculateSetOptions(hero_.equipment, assets::kHeroEquipmentSlots); }
  // Returns what the active options add for one id, starting from 0. The marks are cleared first
  // because an option already added would otherwise be left out and a second query would give 0.
  uint32_t Sum(int id) {
    uint32_t v = 0;
    sets_.ClearOptionMarks();
    sets_.AddOptionValue(v, id + kSetOptionKeyBase);
    return v;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  assets::CharacterAttribute hero_{};
  assets::CharacterAttribute* saved_ = nullptr;
  CSItemOption sets_;
};

TEST_F(SetItemOptionsTest, TheTwoSetFilesFillTheTables) {
  LoadVale();
  EXPECT_EQ(sets_.Set(60).name, "Vale");
  EXPECT_EQ(sets_.Set(60).count, 4);
  EXPECT_EQ(sets_.Set(60).optionValue[0][1], 20);
  // Index 5 is the sixth full option, beyond what the file can fill, so it must keep the empty
  // marker.
  EXPECT_EQ(sets_.Set(60).fullOptionId[5], kNoSetOption) << "the files fill only five full options";
  EXPECT_EQ(sets_.SetByte(kSword, 2), 61);
  // A piece is a member of each set it names, so the sword is listed under 60 and under 61.
  EXPECT_EQ(sets_.Members(60).size(), 7u);
  EXPECT_EQ(sets_.Members(61), std::vector<int>{kSword});
  char prefix[64] = {};
  EXPECT_TRUE(sets_.GetSetNamePrefix(prefix, sizeof prefix, kArmour, 1));
  EXPECT_STREQ(prefix, "Vale ");
  // Only set slots 1 and 2 exist; the values on either side of them must be refused.
  for (int slot : {0, 3}) EXPECT_FALSE(sets_.GetSetNamePrefix(prefix, sizeof prefix, kArmour, slot)) << slot;
}

TEST_F(SetItemOptionsTest, BadSetFilesEndTheClientNamingTheFile) {
  struct Case {
    const char* why;
    const char* file;
    std::vector<uint8_t> bytes;
    bool typeFile;
  } cases[] = {
      {"an option table under another key", kOptionFile, test::WriteItemSetOptionTable({Vale()}, 0x1111), false},
      {"an option table one byte short", kOptionFile,
       [] {
         // The table is written correctly and then loses its last byte, so the size is the only
         // thing wrong with it.
         auto b = test::WriteItemSetOptionTable({Vale()});
         b.pop_back();
         return b;
       }(),
       false},
      {"a type table under the option key", kTypeFile, test::WriteItemSetTypeTable({}, test::kTestItemSetOptionKey),
       true},
  };
  for (const Case& c : cases) {
    Write(c.file, c.bytes);
    // Cleared for each case, so that the size check below proves exactly one quit request for this
    // file.
    app_.quitRequests.clear();
    const bool loaded = c.typeFile ? sets_.LoadSetTypeFile("Data\\Local\\ItemSetType.bmd")
                                   : sets_.LoadSetOptionFile("Data\\Local\\Por\\ItemSetOption.bmd");
    EXPECT_FALSE(loaded) << c.why;
    ASSERT_EQ(app_.quitRequests.size(), 1u) << c.why;
    EXPECT_EQ(app_.quitRequests[0], 1) << c.why;
    EXPECT_NE(Log().find(c.typeFile ? "ItemSetType.bmd" : "ItemSetOption.bmd"), std::string::npos) << c.why;
  }
  app_.quitRequests.clear();
  EXPECT_FALSE(sets_.LoadSetOptionFile("Data\\Local\\Eng\\ItemSetOption.bmd")) << "a missing table";
  EXPECT_EQ(app_.quitRequests.size(), 1u);
}

TEST_F(SetItemOptionsTest, PiecesActivateRowsAndTheFullSet) {
  // With n pieces worn, rows 0 to n - 2 are active. The full set needs one piece less than the
  // count, so a count of 5 is complete with four pieces: rows 0 to 2 plus the full option of 40.
  LoadVale(5);
  struct Case {
    const char* why;
    std::vector<int> slots;
    uint32_t strength, defence, life, mana, ag;
  } cases[] = {
      {"one piece activates nothing", {2}, 0, 0, 0, 0, 0},
      {"two pieces activate row 0", {2, 3}, 10, 20, 0, 0, 0},
      {"three pieces rows 0 and 1", {2, 3, 4}, 10, 20, 30, 0, 0},
      {"four pieces (count 5) add the full set", {2, 3, 4, 5}, 10, 20, 30, 5, 40},
  };
  // Indexed by equipment slot: slot 2 holds the helm, slot 3 the armour, and so on up to the boots
  // in slot 6.
  const int types[22] = {0, 0, kHelm, kArmour, kPants, kGloves, kBoots};
  for (const Case& c : cases) {
    // Takes off the pieces of the previous case, which would otherwise still be counted.
    for (assets::ITEM& e : hero_.equipment) e = assets::ITEM{};
    for (int slot : c.slots) Wear(slot, types[slot]);
    Count();
    EXPECT_EQ(Sum(0), c.strength) << c.why;
    EXPECT_EQ(Sum(10), c.defence) << c.why;
    EXPECT_EQ(Sum(11), c.life) << c.why;
    EXPECT_EQ(Sum(12), c.mana) << c.why;
    EXPECT_EQ(Sum(13), c.ag) << c.why;
  }
  EXPECT_TRUE(sets_.HeroWearsFullSet());
  // Follows the last case, in which four pieces complete the set. A slot with a piece then gives
  // 255 instead of a number of pieces, and the empty slot 0 gives 0.
  EXPECT_EQ(sets_.GetPerSlotWornCount(3), 255) << "the set is complete";
  EXPECT_EQ(sets_.GetPerSlotWornCount(0), 0);
}

TEST_F(SetItemOptionsTest, TwinHandItemsCountOnceAndBrokenOnesNotAtAll) {
  LoadVale();
  // Two equal swords must count as one piece, or a pair of them would activate row 0 alone.
  Wear(0, kSword);
  Wear(1, kSword);
  Count();
  EXPECT_EQ(Sum(0), 0u) << "the same sword in both hands is one piece";
  Wear(2, kHelm);
  hero_.equipment[2].Durability = 0;
  Count();
  EXPECT_EQ(Sum(0), 0u) << "a broken helm is no piece";
  hero_.equipment[2].Durability = 5;
  Count();
  EXPECT_EQ(Sum(0), 10u);
  // The helm and the pair of swords make two pieces, which is what activates row 0.
  EXPECT_EQ(sets_.GetPerSlotWornCount(2), 2);
}

TEST_F(SetItemOptionsTest, AnOptionAddsOnceUntilTheMarksAreCleared) {
  LoadVale();
  Wear(2, kHelm);
  Wear(3, kArmour);
  Count();
  uint32_t v = 0;
  sets_.ClearOptionMarks();
  sets_.AddOptionValue(v, 0 + kSetOptionKeyBase);
  // The first call marks the option, so this one adds nothing and v stays at 10. Once the marks
  // are cleared the same option adds another 10 to the running value.
  sets_.AddOptionValue(v, 0 + kSetOptionKeyBase);
  EXPECT_EQ(v, 10u);
  sets_.ClearOptionMarks();
  sets_.AddOptionValue(v, 0 + kSetOptionKeyBase);
  EXPECT_EQ(v, 20u);
}

TEST_F(SetItemOptionsTest, StatBonusesAddTheAncientBonusesAndTheStatOptions) {
  LoadVale();
  // Helm: ancient bonus level 1 of kind 1 (strength, 5); armour: kind 5 (all five), needing 50 strength.
  CGMItemMng::GetInstance().GetItemAttribute(kHelm).AncientBonusStat = 1;
  CGMItemMng::GetInstance().GetItemAttribute(kArmour).AncientBonusStat = 5;
  // The ancient byte holds the set slot in its low two bits and the bonus level above them: 1 | 1
  // << 2 is slot 1 with bonus level 1, worth 5.
  Wear(2, kHelm, 1 | 1 << 2);
  Wear(3, kArmour, 1 | 1 << 2);
  hero_.equipment[3].RequireStrength = 50;
  hero_.strength = 100;  // the hero wears both, so the set's row 0 is active
  Count();
  using Stats = std::array<int32_t, 5>;
  // Filled with 7 to show that the call writes the totals from 0 and does not add to what the
  // array held.
  Stats out{7, 7, 7, 7, 7};
  sets_.AddStatBonuses(out.data());
  EXPECT_EQ(out, (Stats{5 + 5 + 10, 5, 5, 5, 5})) << "from 0: both bonuses and the row's strength 10";
  sets_.AddStatBonuses(out.data());
  EXPECT_EQ(out[0], 20) << "the options are consumed afresh on every call";
  struct Case {
    const char* why;
    uint32_t strength;
    Stats added;
  } cases[] = {
      {"the armour's need met", 50, {1 + 20, 1 + 5, 1 + 5, 1 + 5, 1 + 5}},
      {"the armour's need not met", 49, {1 + 15, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Stats kept{1, 1, 1, 1, 1};
    // Unlike AddStatBonuses, this adds to the values passed in, hence the leading 1. At 50
    // strength the helm gives 5, the armour 5 and the row 10; at 49 the armour's 5 disappears from
    // all five stats.
    sets_.AddStatBonusesWithRequirements(kept.data(), c.strength, 0, 0);
    EXPECT_EQ(kept, c.added) << c.why;
  }
}

TEST_F(SetItemOptionsTest, LevelScaledAliasesSumTheWornPiecesLevels) {
  test::SetOptionRow row = Vale();
  row.ids[0] = {127, 255};  // strength from level row 0
  // For an alias id the value is not an amount but a row of the level table, here row 0.
  row.values[0] = {0, 0};
  Write(kOptionFile, test::WriteItemSetOptionTable({row}));
  Write(kTypeFile, test::WriteItemSetTypeTable({{kHelm, 60, 255}, {kArmour, 60, 255}}));
  ASSERT_TRUE(sets_.LoadSetOptionFile("Data\\Local\\Por\\ItemSetOption.bmd"));
  ASSERT_TRUE(sets_.LoadSetTypeFile("Data\\Local\\ItemSetType.bmd"));
  Wear(2, kHelm, 1, 0);
  Wear(3, kArmour, 1, 15);
  Count();
  // The level 0 helm gives 4 and the level 15 armour 74, so strength gets 78 in total.
  EXPECT_EQ(Sum(0), 4u + 74u);
  // The copy has the same contents as the worn armour but is another record, so it is valued by
  // its own level alone: 74 and not 78.
  assets::ITEM loose = hero_.equipment[3];
  EXPECT_EQ(sets_.GetEffectiveOptionValue(60, 127, 0, &loose), 74) << "an item not worn: its own level";
}

TEST_F(SetItemOptionsTest, ClassGatedOptionsFollowTheSetsClassRule) {
  test::SetOptionRow row = Vale();
  // Both options sit in the same row, so the case shows that the class rule drops a single option
  // and not the row it belongs to.
  row.ids[0] = {24, 0};  // damage per strength (gated), strength (not gated)
  row.values[0] = {7, 3};
  struct Case {
    const char* why;
    uint8_t rule;
    uint8_t classCode;
    uint32_t gated;
  } cases[] = {
      {"rule 0: never", 0, 0x00, 0},
      {"rule 1: this class", 1, 0x00, 7},
      {"rule 2 before the first evolution", 2, 0x00, 0},
      {"rule 2 after it", 2, 0x10, 7},
  };
  for (const Case& c : cases) {
    // Entry 0 is the rule for base class 0. Both class codes used here belong to that class; 0x10
    // is the same class after its first evolution.
    row.classRule[0] = c.rule;
    Write(kOptionFile, test::WriteItemSetOptionTable({row}));
    Write(kTypeFile, test::WriteItemSetTypeTable({{kHelm, 60, 255}, {kArmour, 60, 255}}));
    // The rule is part of the option file, so each case has to write and load the tables again
    // before counting.
    ASSERT_TRUE(sets_.LoadSetOptionFile("Data\\Local\\Por\\ItemSetOption.bmd"));
    ASSERT_TRUE(sets_.LoadSetTypeFile("Data\\Local\\ItemSetType.bmd"));
    hero_.class_code = c.classCode;
    Wear(2, kHelm);
    Wear(3, kArmour);
    Count();
    EXPECT_EQ(Sum(24), c.gated) << c.why;
    EXPECT_EQ(Sum(0), 3u) << "an ungated option is always taken: " << c.why;
  }
}

TEST_F(SetItemOptionsTest, BuiltInSetsOverrideTheFiles) {
  test::SetOptionRow warrior = Vale();
  // Uses an index that a built-in set also has, so that the later call has something from the file
  // to replace.
  warrior.index = 1;
  warrior.name = "Da Casa";
  Write(kOptionFile, test::WriteItemSetOptionTable({warrior}));
  ASSERT_TRUE(sets_.LoadSetOptionFile("Data\\Local\\Por\\ItemSetOption.bmd"));
  // Runs after the file is loaded, since the built-in definitions have to end up on top.
  sets_.ApplyBuiltInSets();
  struct Case {
    int index;
    const char* name;
    int count;
  } cases[] = {
      {1, "[T1] Warrior", 8}, {2, "[T1] Anonymous", 5}, {128, "[T4] Umbral", 6}, {172, "[T8] Azrion", 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sets_.Set(c.index).name, c.name);
    EXPECT_EQ(sets_.Set(c.index).count, c.count) << c.name;
  }
  EXPECT_TRUE(sets_.Set(121).name.empty()) << "the definitions 50..55 are skipped";
  EXPECT_EQ(sets_.Set(129).optionId[0][0], 40) << "[T4] Silent's own row 0";
  EXPECT_EQ(sets_.SetByte(0 * 512 + 2, 1), 21);
  EXPECT_EQ(sets_.SetByte(7 * 512 + 1, 2), 12);
  EXPECT_EQ(sets_.SetByte(9 * 512 + 36, 1), 130);
  // The built-in data also writes to the shared item table: ring 13 x 512 + 8 receives its ancient
  // bonus kind there.
  EXPECT_EQ(CGMItemMng::GetInstance().GetItemAttribute(13 * 512 + 8).AncientBonusStat, 2);
}

TEST_F(SetItemOptionsTest, TheWarriorsFullSetNeedsSevenPieces) {
  sets_.ApplyBuiltInSets();
  const int types[7] = {kHelm, kArmour, kPants, kGloves, kBoots, kSword, kRing};
  // Makes the test pieces members of set 1 alone; 255 leaves the second slot without a set.
  for (int t : types) sets_.SetSetBytes(t, 1, 255);
  const int slots[7] = {2, 3, 4, 5, 6, 0, 10};
  // Stops before the ring. The set's count is 8, so it takes 8 - 1 = 7 pieces, and six must not be
  // enough.
  for (int i = 0; i < 6; ++i) Wear(slots[i], types[i]);
  Count();
  EXPECT_FALSE(sets_.HeroWearsFullSet()) << "six pieces";
  Wear(10, kRing);
  Count();
  EXPECT_TRUE(sets_.HeroWearsFullSet());
  // The full set has its own strength option, which is added to that of row 0: 10 + 25 = 35.
  EXPECT_EQ(Sum(0), 10u + 25u) << "row 0's strength and the full set's";
}

TEST_F(SetItemOptionsTest, AncientSetFileAddsSetsOrIsRefusedWhole) {
  // The refusal cases below depend on this data: set 60 must already have a name and the helm must
  // already belong to it.
  LoadVale();
  test::AncientSetFileSet extra;
  extra.id = 7;
  extra.index = 90;
  extra.name = "Bruma";
  extra.options[0] = {1, 15};  // row 0 A: agility +15
  extra.options[12] = {11, 99};
  const std::vector<test::AncientSetFileItem> items = {{6 * 512 + 40, 90, 0, 5, 0}};
  ASSERT_TRUE(sets_.ParseAncientSetFile(test::WriteAncientSetFile({extra}, items).data(),
                                        test::WriteAncientSetFile({extra}, items).size()));
  EXPECT_EQ(sets_.Set(90).name, "Bruma");
  // The test does not state a count for this set. By the rule of one piece less than the count, 3
  // means that two pieces complete it.
  EXPECT_EQ(sets_.Set(90).count, 3);
  EXPECT_EQ(sets_.SetByte(6 * 512 + 40, 1), 90);
  EXPECT_EQ(CGMItemMng::GetInstance().GetItemAttribute(6 * 512 + 40).AncientBonusStat, 6) << "kinds 5 and 6 swap";

  // Builds a valid file with a new index, id and item and then applies one change, so that each
  // refusal has a single cause.
  auto with = [&](auto change) {
    test::AncientSetFileSet s = extra;
    s.index = 91;
    s.id = 8;
    std::vector<test::AncientSetFileItem> its = {{6 * 512 + 41, 91, 0, 1, 0}};
    change(s, its);
    return test::WriteAncientSetFile({s}, its);
  };
  struct Case {
    const char* why;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a wrong hash", test::WriteAncientSetFile({extra}, items, 1, 0x12345678u)},
      {"a wrong signature", test::WriteAncientSetFile({extra}, items, 1, 0, "PELMARQX")},
      {"another version", test::WriteAncientSetFile({extra}, items, 2)},
      {"an index already named", with([](auto& s, auto&) { s.index = 60; })},
      {"an index below 50", with([](auto& s, auto&) { s.index = 49; })},
      {"an option id outside the list", with([](auto& s, auto&) { s.options[0] = {50, 1}; })},
      {"an alias row past the level table", with([](auto& s, auto&) { s.options[0] = {120, 187}; })},
      {"a row after an empty one", with([](auto& s, auto&) { s.options[4] = {2, 3}; })},
      {"no row at all", with([](auto& s, auto&) { s.options[0] = {}; })},
      {"a reserved byte set", with([](auto& s, auto&) { s.reserved = 1; })},
      {"an item whose slot names another real set", with([](auto&, auto& its) { its[0] = {kHelm, 91, 0, 0, 0}; })},
      {"an item of no set", with([](auto&, auto& its) { its[0].slot1 = 0; })},
      {"an item naming a set the file lacks", with([](auto&, auto& its) { its[0].slot1 = 120; })},
  };
  // Remembered so that each refused file can be shown to have left the item's set byte alone; a
  // file is taken whole or not at all.
  const uint8_t before = sets_.SetByte(6 * 512 + 41, 1);
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = c.bytes;
    EXPECT_FALSE(sets_.ParseAncientSetFile(bytes.data(), bytes.size())) << c.why;
    EXPECT_TRUE(sets_.Set(91).name.empty()) << c.why;
    EXPECT_EQ(sets_.SetByte(6 * 512 + 41, 1), before) << c.why;
  }
  std::vector<uint8_t> cut = test::WriteAncientSetFile({extra}, items);
  cut.pop_back();
  EXPECT_FALSE(sets_.ParseAncientSetFile(cut.data(), cut.size())) << "a size that does not add up";
  EXPECT_FALSE(sets_.LoadAncientSetFile("Data\\Local\\Ancient21.bin")) << "no file: nothing changes";
  // A missing or damaged ancient file only makes the call return false, unlike the two main set
  // files, which request a quit.
  EXPECT_TRUE(app_.quitRequests.empty()) << "the optional file never ends the client";
}

TEST_F(SetItemOptionsTest, AncientStatBonuses) {
  struct Case {
    const char* why;
    int type, kind, bonusLevel, baseLevel, bonus;
  } cases[] = {
      {"a type outside the table: 5 per level", 100, 1, 2, 50, 10},
      {"bonus level 3 gives nothing", 100, 1, 3, 50, 0},
      {"mode 2, all five, level 1", 7 * 512 + 355, 5, 1, 50, 7},
      {"mode 2, all five, level 2", 7 * 512 + 355, 5, 2, 50, 15},
      {"mode 2, one stat, level 2", 0 * 512 + 128, 1, 2, 50, 10},
      {"mode 2, command", 0 * 512 + 128, 6, 1, 50, 0},
  };
  // Outside the table a bonus level is worth 5, so level 2 gives 10, and level 3 gives 0. For the
  // mode 2 helm the bonus to all five stats is 7 and then 15, so the second level is not simply
  // double the first.
  for (const Case& c : cases) EXPECT_EQ(GetAncientStatBonus(c.type, c.kind, c.bonusLevel, c.baseLevel), c.bonus) << c.why;
}

TEST_F(SetItemOptionsTest, TheSetCommandMatchesTheWholeName) {
  sets_.ApplyBuiltInSets();
  // The result is the set index plus one, so that 0 can mean no match: set 1 gives 2 and set 172
  // gives 173.
  EXPECT_EQ(sets_.HandleSetCommand("/[T1] Warrior"), 2);
  EXPECT_EQ(sets_.ChosenSet(), 2);
  EXPECT_EQ(sets_.HandleSetCommand("/[T1] Warriors"), 0) << "one more character opens nothing";
  EXPECT_EQ(sets_.HandleSetCommand("/"), 0) << "an unnamed record is no set";
  EXPECT_EQ(sets_.HandleSetCommand("/[T8] Azrion"), 173);
}

// The skill bar's energy and command rule, table-driven over the skill record.
TEST(SetItemSkillRequirementTest, EnergyAndCommandNeedsFollowTheRecordAndTheFixedLists) {
  std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  // The skill table, the hero's attributes and Hero are shared globals, so they are saved here and
  // put back at the end.
  const std::vector<assets::SKILL_ATTRIBUTE> savedTable = table;
  assets::CharacterAttribute* const savedHero = assets::CharacterAttr;
  CHARACTER* const savedCharacter = Hero;
  Hero = nullptr;
  assets::CharacterAttribute hero;
  assets::CharacterAttr = &hero;
  // With 650 empty records skill 700 lies outside the table. Skills 36 and 509 keep empty records,
  // so their needs of 300 and 15 can only come from the fixed lists.
  table.assign(650, assets::SKILL_ATTRIBUTE{});
  auto record = [&table](int skill, int level, int energy, int command) {
    // Writes the raw bytes of a record: level at 32, energy at 48 and command at 52. Each value is
    // cut to one byte, so a test value must stay below 256.
    uint8_t* b = table[static_cast<size_t>(skill)].Bytes;
    b[32] = static_cast<uint8_t>(level);
    b[48] = static_cast<uint8_t>(energy);
    b[52] = static_cast<uint8_t>(command);
  };
  record(5, 50, 10, 0);    // 50 x 10 x 0.04 = 20
  record(223, 50, 10, 0);  // x 0.03 = 15
  record(9, 0, 0, 40);     // no energy rule, command 40
  record(41, 50, 10, 0);   // listed as needing no energy
  // The energy needed is the record's product plus a base of 20, or 10 for base class 1. Skill 5
  // therefore asks 20 + 20 = 40, or 30 for class 1, and skill 223 asks 15 + 20 = 35. Meeting the
  // number exactly is enough.
  const struct {
    const char* name;
    int baseClass, skill, energy, command;
    bool unmet;
  } cases[] = {
      {"40 energy meets 20 + 20", 0, 5, 40, 0, false},
      {"39 energy falls short", 0, 5, 39, 0, true},
      {"base class 1 adds 10, not 20", 1, 5, 30, 0, false},
      {"base class 1 below 30", 1, 5, 29, 0, true},
      {"the summons take 0.03", 0, 223, 35, 0, false},
      {"the summons below 35", 0, 223, 34, 0, true},
      {"an energy factor of 0 asks nothing", 0, 9, 0, 0, false},
      {"command below the requirement", 0, 9, 100, 39, true},
      {"command 0 is not checked", 0, 9, 100, 0, false},
      {"a listed skill needs no energy", 0, 41, 0, 0, false},
      {"skill 36 asks 300", 0, 36, 299, 0, true},
      {"skill 509 asks 15", 0, 509, 15, 0, false},
      {"a skill outside the table", 0, 700, 0, 0, false},
  };
  for (const auto& c : cases) {
    // The check takes no class argument and gets it from the global hero record, so it has to be
    // set before each call.
    hero.class_code = static_cast<uint8_t>(c.baseClass);
    EXPECT_EQ(CSItemOption::IsSkillRequirementUnmet(c.skill, c.energy, c.command), c.unmet) << c.name;
  }
  // The checks above are EXPECT and not ASSERT, so a failed case does not return early and the
  // globals are still restored.
  table = savedTable;
  assets::CharacterAttr = savedHero;
  Hero = savedCharacter;
}

}  // namespace set_item_options_test
}  // namespace qx::world
