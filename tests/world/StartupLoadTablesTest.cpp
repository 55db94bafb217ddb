/*
 * Checks the start-up load tables as plain data, with no files and no loader calls: row counts,
 * chosen rows, slots that are filled twice, and ids that must be absent. Small lookups search a
 * table by slot or model, and lists of named cases compare the rows found with literal values.
 * Some checks also fix the order of rows, because a later load can replace an earlier one and
 * sounds register in table order. A deliberate change to a table needs the matching number or
 * sample changed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/ItemModelLoads.h"
#include "world/PlayerModelLoads.h"
#include "world/SkillModelLoads.h"
#include "world/StartupLoadTables.h"

namespace qx::world {
namespace startup_load_tables_test {

// Returns every match in table order as pointers into the table itself. That lets callers check
// both how often a slot is filled and which row comes first.
std::vector<const TextureLoadRow*> RowsAt(std::span<const TextureLoadRow> rows, int index) {
  std::vector<const TextureLoadRow*> out;
  for (const TextureLoadRow& row : rows)
    if (row.index == index) out.push_back(&row);
  return out;
}

size_t CountReportOff(std::span<const TextureLoadRow> rows) {
  return static_cast<size_t>(
      std::count_if(rows.begin(), rows.end(), [](const TextureLoadRow& r) { return !r.report; }));
}

// ---- Texture tables: counts, sample rows, shared files, the double load --------

TEST(StartupLoadTables, TextureTablesHoldTheirLoadCounts) {
  // The totals catch a row that was dropped or added by accident, which the samples further down
  // would not notice.
  EXPECT_EQ(StartupTextureBatch1().size(), 251u);
  EXPECT_EQ(StartupTextureBatch2().size(), 155u);
  EXPECT_EQ(DamageFontTextureRows().size(), 16u);
  EXPECT_EQ(WindowTexturesBeforeLook().size(), 5u);
  EXPECT_EQ(WindowLookImages().size(), 57u);
  EXPECT_EQ(WindowTexturesAfterLook().size(), 15u);
  EXPECT_EQ(ItemFixedTextureRows().size(), 19u);
  EXPECT_EQ(CountReportOff(StartupTextureBatch1()), 0u);
  // Only the silent range 34005..34089 of the second batch has its report off.
  size_t silent = 0;
  for (const TextureLoadRow& row : StartupTextureBatch2()) {
    // Both ends belong to the range, so it has 34089 - 34005 + 1 = 85 slots. Comparing report with
    // !inRange checks both directions: silent inside, reported outside.
    const bool inRange = row.index >= 34005 && row.index <= 34089;
    EXPECT_EQ(row.report, !inRange) << row.index;
    silent += inRange ? 1 : 0;
  }
  EXPECT_EQ(silent, 85u);
}

// One expected row. The table is held as a function pointer and is called when the case is
// checked; the name appears in the failure message.
struct TextureRowCase {
  const char* name;
  std::span<const TextureLoadRow> (*table)();
  int index;
  const char* path;
  int filter;
  int wrap;
  TextureLoadKind kind;
};

TEST(StartupLoadTables, SampleTextureRowsHaveTheirFileAndModes) {
  // Paths are compared as stored, before any loading: "%s" is still in the language row, map
  // folder rows lack "Maps\", and odd letter case such as "effect\" or ".JPG" is part of the
  // value.
  const TextureRowCase cases[] = {
      {"cursor_linear_edge", StartupTextureBatch1, 30012, "Interface\\Cursor.tga", kGlLinear, kGlClampToEdge,
       kPlainLoad},
      {"attack_cursor_nearest", StartupTextureBatch1, 30011, "Interface\\CursorAttack2.tga", kGlNearest, kGlClampToEdge,
       kPlainLoad},
      {"chrome_repeats", StartupTextureBatch1, 32042, "Effect\\Chrome01.jpg", kGlLinear, kGlRepeat, kPlainLoad},
      {"shiny_border", StartupTextureBatch1, 32113, "Effect\\Shiny01.jpg", kGlLinear, kGlClampToBorder, kPlainLoad},
      {"flag_from_map_folder", StartupTextureBatch1, 31196, "Object31\\Flag.tga", kGlLinear, kGlClampToEdge,
       kMapFolderLoad},
      {"upper_case_extension_kept", StartupTextureBatch1, 32031, "Effect\\motion_blur_r3.JPG", kGlLinear,
       kGlClampToEdge, kPlainLoad},
      {"numbered_firecracker", StartupTextureBatch1, 32412, "Effect\\firecracker0007.jpg", kGlNearest, kGlClampToEdge,
       kPlainLoad},
      {"lower_case_folder_kept", StartupTextureBatch1, 32301, "effect\\water.jpg", kGlLinear, kGlClampToEdge,
       kPlainLoad},
      {"map_name_per_language", StartupTextureBatch2, 31256, "Local\\%s\\ImgsMapName\\MapNameAddStrife.tga", kGlNearest,
       kGlClampToEdge, kLanguageFolderLoad},
      {"effect_from_map_folder", StartupTextureBatch2, 32302, "Object39\\k_effect_01.JPG", kGlLinear, kGlClampToEdge,
       kMapFolderLoad},
      {"gradient_edge_silent", StartupTextureBatch2, 34078, "Item\\Texture\\gra3.jpg", kGlLinear, kGlClampToEdge,
       kPlainLoad},
      {"damage_font_clamps", DamageFontTextureRows, 35564, "Engine\\DamageReference\\FontHit.tga", kGlLinear, kGlClamp,
       kPlainLoad},
      {"bind_word_image", DamageFontTextureRows, 35573, "Engine\\DamageReference\\font_bind.tga", kGlNearest, kGlClamp,
       kPlainLoad},
      {"power_font_edge", DamageFontTextureRows, 31773, "Interface\\HUD\\FontNumPower.tga", kGlNearest, kGlClampToEdge,
       kPlainLoad},
      {"boss_bar_linear", WindowTexturesBeforeLook, 35482, "Interface\\SolsticeUI\\boss_health_bar.tga", kGlLinear,
       kGlClampToEdge, kPlainLoad},
      {"guild_last", WindowTexturesAfterLook, 31768, "Interface\\guild.tga", kGlNearest, kGlClampToEdge, kPlainLoad},
      {"lucky_inventory_image", ItemFixedTextureRows, 30916, "Player\\LuckyItem\\70\\InvenArmorMale41_luck.tga",
       kGlNearest, kGlClampToEdge, kPlainLoad},
  };
  for (const TextureRowCase& c : cases) {
    const auto rows = RowsAt(c.table(), c.index);
    // Exactly one row is required, so a slot with two loads, such as 32118, cannot be used as a
    // case here.
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_STREQ(rows[0]->path, c.path) << c.name;
    EXPECT_EQ(rows[0]->filter, c.filter) << c.name;
    EXPECT_EQ(rows[0]->wrap, c.wrap) << c.name;
    EXPECT_EQ(rows[0]->kind, c.kind) << c.name;
  }
}

TEST(StartupLoadTables, Slot32118IsLoadedTwiceAndTheSecondFileComesLast) {
  const auto rows = RowsAt(StartupTextureBatch1(), 32118);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[0]->path, "Effect\\Shiny04.jpg");
  EXPECT_STREQ(rows[1]->path, "Effect\\Shiny05.jpg");
  // Both pointers lie in the same table, so the smaller address is the earlier row. Shiny05 must
  // come later because the last load is the one that stays in the slot.
  EXPECT_LT(rows[0], rows[1]);
  // Every other slot of the set is loaded once.
  std::map<int, int> loads;
  // Counts across both batches together, so a slot used once in each batch would be found as well.
  for (auto table : {StartupTextureBatch1(), StartupTextureBatch2()})
    for (const TextureLoadRow& row : table) ++loads[row.index];
  for (const auto& [index, count] : loads) EXPECT_EQ(count, index == 32118 ? 2 : 1) << index;
}

TEST(StartupLoadTables, OneFileMaySitAtSeveralSlots) {
  // Collects the slots of one file from both batches. The comparison is case-sensitive, and the
  // result is sorted so that the expected lists do not depend on table order.
  auto slotsOf = [](const char* path) {
    std::vector<int> out;
    for (auto table : {StartupTextureBatch1(), StartupTextureBatch2()})
      for (const TextureLoadRow& row : table)
        if (std::string(row.path) == path) out.push_back(row.index);
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(slotsOf("Effect\\lightmarks.jpg"), (std::vector<int>{32380, 32402, 32403}));
  EXPECT_EQ(slotsOf("Item\\Ingameshop\\kacama_R.jpg"), (std::vector<int>{32327, 32329}));
  EXPECT_EQ(slotsOf("Effect\\flamestani.jpg"), (std::vector<int>{32027, 32282}));
  EXPECT_EQ(slotsOf("Effect\\motion_blur_r2.jpg"), (std::vector<int>{32030, 32215}));
  // The window looks fill two slots each with the same message box images.
  std::map<std::string, std::vector<int>> look;
  for (const LookImageRow& row : WindowLookImages()) look[row.file].push_back(row.index);
  // These lists are not sorted: they hold table order, in which 31917 comes before 31044.
  EXPECT_EQ(look["Message_box1.jpg"], (std::vector<int>{31917, 31044}));
  EXPECT_EQ(look["Message_box2.jpg"], (std::vector<int>{31918, 31045}));
}

// ---- Model tables ----------------------------------------------------------

const ModelLoadRow* FindModel(std::span<const ModelLoadRow> rows, int model) {
  // Gives the first row of a model, so the second row of a model opened twice is not seen through
  // it. Null means that the model has no row, which the tests on absent parts rely on.
  for (const ModelLoadRow& row : rows)
    if (row.model == model) return &row;
  return nullptr;
}

// One expected model row. Number -1 stands for a base name that is already complete; 0 is a real
// number and yields "00".
struct ModelRowCase {
  const char* name;
  int model;
  const char* folder;
  const char* baseName;
  int number;
};

TEST(StartupLoadTables, ItemModelRowsNameTheirFiles) {
  // In the sword block the file number is the offset plus one: 1304 is Sword 1 and 1325, at offset
  // 21, is Sword 22. Other blocks start at 0 or reuse a file, which is what the remaining cases
  // cover.
  const ModelRowCase cases[] = {
      {"first_sword", 1304, "Data\\Item\\", "Sword", 1},
      {"last_numbered_sword", 1325, "Data\\Item\\", "Sword", 22},
      {"devil_zero_gives_two_digits", 8472 + 17, "Data\\Item\\", "Devil", 0},
      {"blood_castle_zero", 7960 + 16, "Data\\Item\\", "EventBloodCastle", 0},
      {"helpers_from_player_folder", 7960 + 2, "Data\\Player\\", "Helper", 3},
      {"sphere_shared_by_six", 7448 + 111, "Data\\Item\\", "s30_sphere02", -1},
      {"part_charge_folder", 7960 + 43, "Data\\Item\\partCharge1\\", "monmark01", -1},
      {"mixed_case_folder_kept", 8472 + 120, "Data\\Item\\InGameShop\\", "gold_coin", -1},
      {"staff_books_reuse_file", 3864 + 40, "Data\\Item\\", "Book_of_Neil", -1},
      {"armour_object", 674, "Data\\Item\\", "class15_armleft", -1},
      {"event_box", 9523, "Data\\Item\\", "Event", 3},
  };
  for (const ModelRowCase& c : cases) {
    const ModelLoadRow* row = FindModel(ItemModelRows(), c.model);
    // Stops the test at a missing row, since the lines below dereference the pointer.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_STREQ(row->folder, c.folder) << c.name;
    EXPECT_STREQ(row->baseName, c.baseName) << c.name;
    EXPECT_EQ(row->number, c.number) << c.name;
  }
  // Only potion 91 is opened twice.
  std::map<int, int> opens;
  for (const ModelLoadRow& row : ItemModelRows()) ++opens[row.model];
  // Model 8563 is 8472 + 91, the potion meant above. Any other repeated model would be an
  // accidental duplicate.
  for (const auto& [model, count] : opens) EXPECT_EQ(count, model == 8563 ? 2 : 1) << model;
  // These offsets inside the item blocks have no model row, so a row appearing there is an error.
  for (int n : {1304 + 29, 1304 + 30, 2328 + 19, 7960 + 6, 8472 + 51}) EXPECT_EQ(opens.count(n), 0u) << n;
}

TEST(StartupLoadTables, ItemTextureRowsCoverTheirModelsAndFolders) {
  std::set<int> models;
  for (const ModelTextureRow& row : ItemModelTextureRows()) models.insert(row.model);
  // Eleven lucky sets, 62 to 72, with five parts each, less the helm of set 71 and the gloves of
  // set 72, make 53. They are not in the row table and are added by hand to both totals.
  const size_t luckyModels = 11 * 5 - 2;
  EXPECT_EQ(models.size() + luckyModels, 676u);
  // Without the lucky parts there are 687 rows for 623 models, so 64 rows revisit a model that
  // already has one.
  EXPECT_EQ(ItemModelTextureRows().size() + luckyModels, 740u);
  // Keeps order and repeats, because the last folder that holds the image decides the texture. For
  // 7964 that means Skill first and Item afterwards.
  auto foldersOf = [](int model) {
    std::vector<std::string> out;
    for (const ModelTextureRow& row : ItemModelTextureRows())
      if (row.model == model) out.push_back(row.folder);
    return out;
  };
  EXPECT_EQ(foldersOf(7964), (std::vector<std::string>{"Skill\\", "Item\\", "Item\\"}));
  EXPECT_EQ(foldersOf(7963), (std::vector<std::string>{"Skill\\", "Item\\"}));
  EXPECT_EQ(foldersOf(7448 + 100), (std::vector<std::string>{"Effect\\", "Item\\"}));
  EXPECT_EQ(foldersOf(2328 + 7), (std::vector<std::string>{"Item\\", "Item\\"}));
  EXPECT_EQ(foldersOf(7960 + 29), (std::vector<std::string>{"Npc\\"}));
  EXPECT_EQ(foldersOf(9540), (std::vector<std::string>{"Monster\\"}));
  // A part that a set does not have gives -1 instead of a model. The second argument is the part
  // kind, 0 for the helm and 3 for the gloves.
  EXPECT_EQ(LuckyItemModel(71, 0), -1);
  EXPECT_EQ(LuckyItemModel(72, 3), -1);
  EXPECT_EQ(LuckyItemModel(62, 0), 4888 + 62);
  // Kind 4 uses the boots block: 6936 + 72 = 7008.
  EXPECT_EQ(LuckyItemModel(72, 4), 6936 + 72);
}

TEST(StartupLoadTables, PlayerPartRowsFollowTheSetRules) {
  // Each part kind has a block of 512 models starting at 4888, 5400, 5912, 6424 and 6936, and the
  // set number is the offset in it. The pants of set 18 are 5912 + 18 = 5930, and their file
  // number is 19, one more than the set.
  const ModelRowCase cases[] = {
      {"first_helm", 4888, "Data\\Player\\", "HelmMale", 1},
      {"elf_set", 5400 + 12, "Data\\Player\\", "ArmorElf", 3},
      {"set_18_pants_renamed", 5930, "Data\\Player\\", "t_PantMale", 19},
      {"set_18_helm_male", 4888 + 18, "Data\\Player\\", "HelmMale", 19},
      {"test_set", 6424 + 19, "Data\\Player\\", "GloveMaleTest", 20},
      {"hdk_set", 5400 + 29, "Data\\Player\\", "HDK_ArmorMale", 1},
      {"cw_set", 6936 + 38, "Data\\Player\\", "CW_BootMale", 5},
      {"set_74_without_number", 5912 + 73, "Data\\Player\\", "PantMale74", -1},
      {"set_80_reuses_elf_5", 4888 + 80, "Data\\Player\\", "HelmElf", 5},
      {"set_83_reuses_60", 6936 + 83, "Data\\Player\\", "BootMale", 60},
      {"mask_helm", 9632, "Data\\Player\\", "MaskHelmMale", 9},
      {"elfc_second", 9505, "Data\\Player\\", "BootElfC", 2},
      {"monk_fourth", 9521, "Data\\Player\\", "BootMonk", 4},
  };
  for (const ModelRowCase& c : cases) {
    const ModelLoadRow* row = FindModel(PlayerPartModelRows(), c.model);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_STREQ(row->folder, c.folder) << c.name;
    EXPECT_STREQ(row->baseName, c.baseName) << c.name;
    EXPECT_EQ(row->number, c.number) << c.name;
  }
  // Parts the sets do not have.
  for (int model : {4888 + 15, 4888 + 20, 4888 + 32, 4888 + 37, 6424 + 59, 6424 + 73, 6424 + 83, 4888 + 54, 9625})
    EXPECT_EQ(FindModel(PlayerPartModelRows(), model), nullptr) << model;
  EXPECT_EQ(ClassPartModel(0, 1, 1), 9684);
  // The first and last class parts are 299 apart, which is room for 5 kinds * 4 steps * 15 classes
  // = 300 models. The second steps that classes 4, 5, 7 and 8 lack still have their places in that
  // count.
  EXPECT_EQ(ClassPartModel(4, 4, 15), 9983);
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(ClassHasSecondStepParts(c), c != 4 && c != 5 && c != 7 && c != 8) << c;
}

TEST(StartupLoadTables, PlayerActionSpeedsAndStops) {
  std::map<int, float> speeds;
  // emplace reports false for a key already present, so an action listed twice fails here and does
  // not silently keep its first speed.
  for (const ActionSpeedRow& row : PlayerActionSpeedRows()) EXPECT_TRUE(speeds.emplace(row.action, row.speed).second);
  EXPECT_EQ(speeds.size(), 199u);
  const std::map<int, float> samples = {{1, 0.28f},   {3, 0.24f},    {32, 0.76f},  {88, 1.0f},  {121, 0.71f},
                                        {229, 0.32f}, {263, 0.225f}, {283, 0.16f}, {285, 0.28f}};
  // at() throws for an action without a row, so a lost row fails the test and cannot pass as speed
  // 0.
  for (const auto& [action, speed] : samples) EXPECT_FLOAT_EQ(speeds.at(action), speed) << action;
  // Action 72 has no speed row although it is one of the stop actions below; the two tables are
  // independent.
  for (int unlisted : {0, 38, 67, 70, 72, 130, 185, 286}) EXPECT_EQ(speeds.count(unlisted), 0u) << unlisted;
  // The span is copied into a vector so that it can be compared and printed as a whole, order
  // included.
  EXPECT_EQ(std::vector<int>(PlayerStopActions().begin(), PlayerStopActions().end()),
            (std::vector<int>{72, 229, 231, 232}));
}

TEST(StartupLoadTables, PlayerImagesFillTheirSlots) {
  EXPECT_EQ(PlayerSkinImageRows().size(), 129u);
  std::map<int, std::string> files;
  // The four tables fill one common range of slots, so a slot may appear once in all of them
  // together, not just once in each.
  for (auto table : {PlayerSkinImageRows(), PlayerRobeImageRows(), PlayerInventoryImageRows(), PlayerItemImageRows()})
    for (const TextureLoadRow& row : table) EXPECT_TRUE(files.emplace(row.index, row.path).second) << row.index;
  // One skin file serves four slots that lie 15 apart. The lookup yields an empty string for a
  // slot without a row, so a gap shows as a failed comparison.
  for (int slot : {30506, 30521, 30536, 30551}) EXPECT_EQ(files[slot], "Player\\skin_Class603.jpg");
  for (int slot : {30566, 30581, 30596}) EXPECT_EQ(files[slot], "Player\\hair_r.jpg");
  EXPECT_EQ(files[30909], "Player\\InvenArmorMale40.tga");
  EXPECT_EQ(files[30923], "Player\\InvenPantsMale45.tga");
  EXPECT_EQ(files[30875], "Item\\msword03.tga");
  EXPECT_EQ(files[30929], "Player\\SkinClass706_loweritem.tga");
}

TEST(StartupLoadTables, SkillRowsOpenTheirModelsOnce) {
  std::map<int, int> opens;
  size_t bitmaps = 0;
  size_t masks = 0;
  for (const SkillLoadRow& row : SkillLoadRows()) {
    // The op decides how a row is read, and for an open row number is the model. Skill models are
    // opened once each, unlike the item table with its one double row.
    if (row.op == kSkillOpen) ++opens[row.number];
    if (row.op == kSkillBitmap) ++bitmaps;
    if (row.op == kSkillAdditiveMask) ++masks;
  }
  for (const auto& [model, count] : opens) EXPECT_EQ(count, 1) << model;
  EXPECT_EQ(bitmaps, 38u);
  EXPECT_EQ(masks, 15u);
  // Model 367 lies among the skill models but has no open row, while 8517, far outside them, does
  // have one.
  EXPECT_EQ(opens.count(367), 0u);
  EXPECT_EQ(opens.count(8517), 1u);
}

// ---- Sound table -----------------------------------------------------------

TEST(StartupLoadTables, GameSoundsRunInBlocksWithTheirVoicesAndFlags) {
  // Two views of the same table: ids keeps every row in order, event rows included, while byId
  // holds just the rows that name a file.
  std::vector<int> ids;
  std::map<int, const SoundLoadRow*> byId;
  for (const SoundLoadRow& row : GameSoundRows()) {
    ids.push_back(row.id);
    if (row.path != nullptr) {
      EXPECT_TRUE(byId.emplace(row.id, &row).second) << row.id;
    }
  }
  // The three event rows are not counted here; when the table is loaded they expand to nine more
  // ids, which makes 201 registrations.
  EXPECT_EQ(byId.size(), 192u);
  const std::vector<int> head = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 60};
  // Pins the first 23 rows. Ids 4 and 19 are missing from the run on purpose: 4 is an interface
  // sound, and 19 comes later, after id 80.
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + static_cast<long>(head.size())), head);
  // An id that is not in the table gives the table's length, a position after every row, so the
  // exact checks below fail for it.
  auto position = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(position(326), position(116));
  EXPECT_LT(position(80), position(19));
  // Event rows are found by their marker ids. Their place between 733 and 734 decides when the
  // group's sounds are registered.
  EXPECT_EQ(position(kSoundXmasEvent), position(733) + 1);
  EXPECT_EQ(position(kSoundNewyearEvent), position(733) + 2);
  EXPECT_EQ(position(734), position(733) + 3);
  EXPECT_EQ(position(kSoundUmbrellaEvent), position(844) + 1);
  EXPECT_EQ(ids.back(), 985);
  struct Expected {
    int id;
    const char* path;
    int voices;
    int flags;
  };
  const Expected samples[] = {
      {8, "Data\\Sound\\pWalk(Soil).wav", 2, 0},
      {16, "Data\\Sound\\aGrate.wav", 1, 1},
      {19, "Data\\Sound\\mAssassin1.wav", 1, 1},
      {66, "Data\\Sound\\eMeteorite.wav", 2, 1},
      {120, "Data\\Sound\\sIce.wav", 2, 1},
      {326, "Data\\Sound\\mShadowAttack1.wav", 1, 0},
      {464, "Data\\Sound\\DSpirit_Missile.wav", 4, 0},
      {466, "Data\\Sound\\DSpirit_Rush.wav", 3, 0},
      {694, "Data\\Sound\\pW_step-02.wav", 1, 0},
      {757, "Data\\Sound\\SE_Ev_rabbit_Explosion.wav", 1, 0},
      {816, "Data\\Sound\\cherryblossom\\Eve_CherryBlossoms02.wav", 4, 0},
      {951, "Data\\Sound\\Ragefighter\\Rage_Buff_2.wav", 4, 0},
      {985, "Data\\Sound\\w69w70w71w72\\Defender_attack2.wav", 4, 0},
  };
  for (const Expected& e : samples) {
    // Has to be an assertion: byId[] would insert a null pointer for a missing id, and the next
    // line would read through it.
    ASSERT_EQ(byId.count(e.id), 1u) << e.id;
    EXPECT_STREQ(byId[e.id]->path, e.path) << e.id;
    EXPECT_EQ(byId[e.id]->voices, e.voices) << e.id;
    EXPECT_EQ(byId[e.id]->flags, e.flags) << e.id;
  }
  // Ids that must stay out of this table. Of these, 4 and 28 are registered by the interface
  // sounds, and 140 and 141 with the first texture batch.
  for (int gap : {4, 24, 28, 36, 59, 128, 139, 140, 141, 153}) EXPECT_EQ(byId.count(gap), 0u) << gap;
}

}  // namespace startup_load_tables_test
}  // namespace qx::world
