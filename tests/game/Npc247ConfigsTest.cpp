// NPC 247's look from Data/Engine/npc247.json: the file's forms and their
// defaults, the first matching record, null and omitted parts, the clamps,
// the animation kept only when the body has it, and the file read again
// only after its modification time changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "game/Npc247Configs.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace npc247_configs_test {

// Serves as the key into the in-memory file system, so it must match the path Npc247Configs asks
// for character by character.
constexpr const char* kPath = ".\\Data\\Engine\\npc247.json";

// Holds one NPC, a file kept in memory and a file time set by hand, so a test decides both what
// the configuration says and whether it looks changed. The log is a real file in a temporary
// folder.
class Npc247ConfigsTest : public ::testing::Test {
 protected:
  Npc247ConfigsTest() {
    client::data::SetDataFileSystem(&files_);
    // The configs ask this function for the file's time; returning time_ lets a test change the
    // text without the time, or both together.
    configs_.SetFileTime([this](const std::string&) { return time_; });
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    npc_.Object.Type = assets::MODEL_PLAYER;
    npc_.Object.Kind = 4;
    npc_.MonsterIndex = kNpc247Type;
    npc_.Key = 77;
    // Marker values for the wing and the pet: a part that still has its marker after Apply was
    // left alone, and -1 means it was taken off.
    npc_.Wing.Type = 5000;
    npc_.Helper.Type = 5001;
  }
  // The log is closed and the file system pointer cleared while folder_ and files_ still exist,
  // since members are destroyed after this body. The player model sits in a table shared by the
  // whole process, so it is released when a test has filled it.
  ~Npc247ConfigsTest() override {
    ClientLogClose();
    client::data::SetDataFileSystem(nullptr);
    if (modelInstalled_) assets::CGMModelManager::GetInstance().TableRecord(assets::MODEL_PLAYER)->Release();
  }
  // Changes text and time together, as a real save would. A test that wants the change to go
  // unnoticed writes to files_ directly.
  void Save(const std::string& json, int64_t time) {
    files_.files[kPath] = std::vector<uint8_t>(json.begin(), json.end());
    time_ = time;
  }
  // Gives the shared player model this many actions, with NumActions and the Actions list kept at
  // the same length, and marks the model for release in the destructor.
  void GiveBodyActions(int actions) {
    assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(assets::MODEL_PLAYER);
    model.NumActions = static_cast<int16_t>(actions);
    model.Actions.assign(static_cast<size_t>(actions), assets::ModelAction{});
    modelInstalled_ = true;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::MemoryDataFileSystem files_;
  Npc247Configs configs_;
  world::CHARACTER npc_;
  int64_t time_ = 1;
  bool modelInstalled_ = false;
};

struct FileCase {
  const char* name;
  const char* json;
  int records;      // -1: refused
  const char* log;  // a part of the one log line
};

// Both outcomes write a line: an accepted file reports its record count, a refused one its reason,
// and both start with the same prefix.
TEST_F(Npc247ConfigsTest, TheFileFormsReadAsTheirRecordsOrAreRefusedWithTheirLine) {
  const FileCase cases[] = {
      {"configs member", R"({"configs": [{"map": 0}, {"map": 1}]})", 2, "2 configuracao(oes) carregada(s)"},
      {"a root array is the list", R"([{"x": 3}])", 1, "1 configuracao(oes)"},
      {"comments and trailing commas", "// the valley\n[{\"y\": 4,},]", 1, "1 configuracao(oes)"},
      {"elements that are no object are skipped", R"([1, "a", null, {"map": 2}])", 1, "1 configuracao(oes)"},
      {"no list", R"({"configs": {"map": 0}})", -1, "esperado um array \"configs\""},
      {"an object without configs", R"({"map": 0})", -1, "esperado um array"},
      {"not JSON", "{\"configs\": [", -1, "JSON invalido em"},
  };
  for (const FileCase& c : cases) {
    std::vector<Npc247Config> out;
    std::string line;
    const bool kept = ParseNpc247Configs(c.json, kPath, out, line);
    EXPECT_EQ(kept, c.records >= 0) << c.name;
    if (kept) {
      EXPECT_EQ(static_cast<int>(out.size()), c.records) << c.name;
    }
    EXPECT_NE(line.find(c.log), std::string::npos) << c.name << ": " << line;
    // rfind with position 0 can match at the start alone, so this checks that the line begins with
    // the prefix.
    EXPECT_EQ(line.rfind("[NPC247] ", 0), 0u) << c.name;
  }
}

// The empty first record shows the defaults; the second puts a different kind of value on each
// part to show what is clamped, what removes the part and what is read as an item.
TEST_F(Npc247ConfigsTest, FieldsKeepTheirDefaultsAndPartsTheirClampsAndRemovals) {
  std::vector<Npc247Config> out;
  std::string line;
  ASSERT_TRUE(ParseNpc247Configs(R"([{}, {
      "helm": null, "armor": -3, "pants": "x", "gloves": 5,
      "boots": {"type": 11, "index": 600},
      "weapon_right": {"type": 0, "index": 1, "level": 20, "option1": 2, "excellent": 9},
      "weapon_left": {"type": 6, "index": 4, "level": -2, "extoption": 3, "excellent": 9},
      "scale": 1.5, "class": 32, "skin": 2, "animation": 4, "name": "Aurora"}])",
                                 kPath, out, line));
  const Npc247Config& plain = out[0];
  // -1 in a place field means any place, which is how a record without map, x and y can match
  // everywhere.
  EXPECT_EQ(plain.map, -1);
  EXPECT_EQ(plain.x, -1);
  EXPECT_EQ(plain.characterClass, -1);
  EXPECT_EQ(plain.animation, -1);
  EXPECT_FLOAT_EQ(plain.scale, 0.0f);
  // A part has three states: not present keeps the default look, present with model -1 removes it,
  // and present with a model replaces it.
  for (const Npc247Item& item : plain.items) EXPECT_FALSE(item.present) << "an omitted part keeps its default look";
  const Npc247Config& dressed = out[1];
  EXPECT_TRUE(dressed.items[kNpc247Helm].present);
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247Helm]), -1) << "null removes the part";
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247Armor]), -1) << "a negative number removes the part";
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247Pants]), -1) << "a text removes the part";
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247Gloves]), assets::MODEL_ITEM) << "a bare number: group 0, index 0";
  // A group spans 512 indices, so 600 in group 11 would otherwise land on group 12, index 88.
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247Boots]), -1) << "index 600 removes the part";
  EXPECT_EQ(dressed.items[kNpc247WeaponRight].level, 15) << "level 20 reads as 15";
  // option1 is 2 in this record, yet excellent stays 9: unlike extoption on the left weapon,
  // option1 does not take its place.
  EXPECT_EQ(dressed.items[kNpc247WeaponRight].excellent, 9);
  EXPECT_EQ(dressed.items[kNpc247WeaponLeft].level, 0);
  EXPECT_EQ(dressed.items[kNpc247WeaponLeft].excellent, 3) << "extoption comes before excellent";
  // Group 6, index 4 gives 6 * 512 + 4 = 3076 past the first item model.
  EXPECT_EQ(Npc247PartModel(dressed.items[kNpc247WeaponLeft]), assets::MODEL_ITEM + 6 * 512 + 4);
  EXPECT_FALSE(dressed.items[kNpc247Wing].present);
}

TEST_F(Npc247ConfigsTest, TheFirstMatchingRecordDressesTheNpcAndLaterOnesNever) {
  // The first record names one cell and does not match (0, 124, 118). The second names no place
  // and matches anywhere, so the third is not reached although its map fits.
  Save(R"([{"map": 2, "x": 10, "y": 20, "name": "Outra"},
           {"name": "Aurora", "class": 32, "skin": 1, "scale": 1.4, "wing": null,
            "armor": {"type": 8, "index": 2, "level": 7, "excellent": 4}},
           {"map": 0, "name": "Nunca"}])",
       5);
  EXPECT_TRUE(configs_.Apply(npc_, 0, 124, 118));
  EXPECT_STREQ(npc_.Name, "Aurora");
  EXPECT_EQ(npc_.Class, 32);
  EXPECT_EQ(npc_.Skin, 1);
  EXPECT_FLOAT_EQ(npc_.Object.Scale, 1.4f);
  EXPECT_EQ(npc_.Wing.Type, -1) << "wing null takes the wing off";
  EXPECT_EQ(npc_.Helper.Type, 5001) << "the omitted pet keeps its part";
  // Body part 2 takes the armour: group 8, index 2 is 8 * 512 + 2 = 4098 past the first item
  // model.
  EXPECT_EQ(npc_.BodyPart[2].Type, assets::MODEL_ITEM + 8 * 512 + 2);
  EXPECT_EQ(npc_.BodyPart[2].Level, 7);
  EXPECT_EQ(npc_.BodyPart[2].ExcellentOption, 4);
  EXPECT_NE(Log().find("[NPC247] mapa 0 (124,118): config aplicada (nome=Aurora classe=32 anim=-1)"), std::string::npos);

  // The general second record would match this cell too; file order decides, not how exact a
  // record is. Listed after the general one, the exact record would not be reached.
  world::CHARACTER exact;
  EXPECT_TRUE(configs_.Apply(exact, 2, 10, 20));
  EXPECT_STREQ(exact.Name, "Outra") << "an exact record listed first wins";
}

TEST_F(Npc247ConfigsTest, ANameIsCutTo63Characters) {
  Save("[{\"name\": \"" + std::string(80, 'n') + "\"}]", 3);
  ASSERT_TRUE(configs_.Apply(npc_, 0, 1, 1));
  // Reading the name back as a C string also shows that the cut name is still terminated.
  EXPECT_EQ(std::string(npc_.Name).size(), 63u);
}

TEST_F(Npc247ConfigsTest, AnAnimationIsKeptOnlyWhenTheBodyHasIt) {
  // Actions 0 to 9 exist, so 99 lies outside the body and 4 inside. The model must be filled
  // before Apply, which checks the animation against it.
  GiveBodyActions(10);
  Save(R"([{"map": 0, "animation": 99}, {"animation": 4}])", 7);
  // The record still counts as applied when its animation is not usable; only the animation is
  // dropped.
  ASSERT_TRUE(configs_.Apply(npc_, 0, 5, 5));
  npc_.Object.CurrentAction = 1;
  EXPECT_FALSE(configs_.KeepNpc247Animation(npc_, npc_.Object)) << "99 is past the body's actions: not remembered";
  EXPECT_EQ(npc_.Object.CurrentAction, 1);

  // Map 3 passes over the record for map 0 and takes the second one, whose animation is set at
  // once and remembered for later.
  ASSERT_TRUE(configs_.Apply(npc_, 3, 5, 5));
  EXPECT_EQ(npc_.Object.CurrentAction, 4);
  npc_.Object.CurrentAction = 0;
  EXPECT_TRUE(configs_.KeepNpc247Animation(npc_, npc_.Object));
  EXPECT_EQ(npc_.Object.CurrentAction, 4) << "the idle choice gives way to the configured animation";

  // Shares the NPC's key on purpose: the key by itself must not give another kind of object the
  // remembered animation.
  world::CHARACTER monster;
  monster.Key = npc_.Key;
  monster.Object.Kind = 2;
  EXPECT_FALSE(configs_.KeepNpc247Animation(monster, monster.Object)) << "only NPC objects of type 247";

  // The new time makes the configs read the file again; map 1 does not fit map 0, and a failed
  // match also drops the animation remembered for this NPC.
  Save(R"([{"map": 1}])", 8);
  EXPECT_FALSE(configs_.Apply(npc_, 0, 5, 5));
  EXPECT_FALSE(configs_.KeepNpc247Animation(npc_, npc_.Object)) << "configured again without a match: forgotten";
}

TEST_F(Npc247ConfigsTest, TheFileIsReadAgainOnlyAfterItsTimeChanged) {
  Save(R"([{"name": "Primeira"}])", 10);
  ASSERT_TRUE(configs_.Apply(npc_, 0, 1, 1));
  EXPECT_STREQ(npc_.Name, "Primeira");

  // Same time, new text: the list stays; NPCs already dressed keep their look.
  files_.files[kPath] = {'[', ']'};
  // A fresh character shows what the list holds now, with no look left over from an earlier Apply.
  world::CHARACTER second;
  ASSERT_TRUE(configs_.Apply(second, 0, 1, 1));
  EXPECT_STREQ(second.Name, "Primeira");

  Save(R"([{"name": "Segunda"}])", 11);
  world::CHARACTER third;
  ASSERT_TRUE(configs_.Apply(third, 0, 1, 1));
  EXPECT_STREQ(third.Name, "Segunda");
  EXPECT_STREQ(npc_.Name, "Primeira");

  // A bad file is logged once and not read again until it changes.
  Save("{bad", 12);
  // Two calls with the same time over a bad file: both fail, and the old list with "Segunda" is
  // not used in its place.
  EXPECT_FALSE(configs_.Apply(third, 0, 1, 1));
  EXPECT_FALSE(configs_.Apply(third, 0, 1, 1));
  const std::string log = Log();
  // Equal first and last positions mean a single entry. The check after it is needed because a
  // text that is not there gives npos for both.
  EXPECT_EQ(log.find("JSON invalido"), log.rfind("JSON invalido"));
  EXPECT_NE(log.find("JSON invalido"), std::string::npos);

  // A missing file: every NPC keeps its default look.
  files_.files.erase(kPath);
  // The time must differ from 12 as well, or the configs would not look again and notice that the
  // file is gone.
  time_ = 0;
  EXPECT_FALSE(configs_.Apply(third, 0, 1, 1));
  EXPECT_NE(Log().find("ausente: NPC 247 com visual padrao"), std::string::npos);
}

TEST_F(Npc247ConfigsTest, TheSampleFileDressesTheDemoWorldsNpc) {
  Save(test::SampleNpc247Json(), 20);
  EXPECT_FALSE(configs_.Apply(npc_, 0, 1, 1)) << "only the one cell";
  ASSERT_TRUE(configs_.Apply(npc_, test::kSampleNpc247World, test::kSampleNpc247X, test::kSampleNpc247Y));
  EXPECT_STREQ(npc_.Name, test::kSampleNpc247Name);
  // Group 12, index 0 is 12 * 512 = 6144 past the first item model. The pet's marker 5001 becomes
  // -1 below, so the sample removes that part and does not merely omit it.
  EXPECT_EQ(npc_.Wing.Type, assets::MODEL_ITEM + 12 * 512);
  EXPECT_EQ(npc_.Helper.Type, -1);
}

}  // namespace npc247_configs_test
}  // namespace qx::game
