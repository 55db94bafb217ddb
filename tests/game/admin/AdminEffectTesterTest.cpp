// The effect tester: the filtered list and its steps past skipped rows, the
// loops' sub-type counter, the render-flag table, spawning at the camera
// point through the effect pool, and the crash guard's files in a private
// per-user folder (a fresh one under the test's TMPDIR).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminTarget.h"
#include "platform/UserCacheFiles.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"

namespace qx::game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns and line feeds as they are on disk, which the exact
// comparisons of the guard files rely on. A file that can't be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class AdminEffectTesterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tester, the target and the camera are shared by the whole process, so each test first
    // clears what an earlier one left in them.
    ResetAdminEffectTester();
    ResetAdminTarget();
    ResetAdminFreeCamera();
    const char* tmp = std::getenv("TMPDIR");
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders. The folder is emptied first in case an earlier run with the same id left
    // files behind.
    folder_ = fs::path(tmp != nullptr ? tmp : "/tmp") /
              ("admin-guard-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The inspector reports each spawn to the fixture, so tests can check type, sub-type and
    // height without drawing. A spawn without a position is recorded at height 0.
    world::effects::SetSpawnInspector([this](int kind, int type, int subType, const float* position) {
      spawns_.push_back({kind, type, subType, position != nullptr ? position[2] : 0.0f});
    });
  }
  void TearDown() override {
    // The inspector holds a pointer to this fixture and has to go before the fixture is destroyed,
    // or a later spawn would write into freed memory.
    world::effects::SetSpawnInspector(nullptr);
    ResetAdminEffectTester();
    fs::remove_all(folder_);
  }
  struct Spawn {
    int kind, type, subType;
    float z;
  };
  fs::path folder_;
  std::vector<Spawn> spawns_;
  std::string hint_;
};

TEST_F(AdminEffectTesterTest, StepsPassSkippedRowsAndWrapAroundTheList) {
  AdminEffectTester& t = GetAdminEffectTester();
  ASSERT_TRUE(HandleAdminEffectAction("fam-2", false, false, hint_));
  ASSERT_EQ(t.list.size(), 408u);
  // Skip keys join the family and the row, here "2:1" and "2:2", so the same row of another family
  // stays reachable.
  t.skipSet = {AdminSkipKey(2, 1), AdminSkipKey(2, 2)};
  StepAdminEffect(+1);
  EXPECT_EQ(t.selected[2], 3) << "rows 1 and 2 crashed before";
  // Going back from row 3 passes over 2 and 1 as well, so skipped rows are avoided in both
  // directions.
  StepAdminEffect(-1);
  EXPECT_EQ(t.selected[2], 0);
  StepAdminEffect(-1);
  EXPECT_EQ(t.selected[2], 407) << "the list wraps";
  // The position is shown counting from 1, so row 407 reads as 408.
  EXPECT_EQ(AdminEffectPosition(), "408 de 408");

  t.filter = "#";  // no effect name holds one
  // Changing the filter does not touch the list by itself; the rebuild applies it. The second
  // number of the position stays at the full 408 rows of the family, whatever the filter leaves.
  RebuildAdminEffectList();
  EXPECT_TRUE(t.list.empty());
  EXPECT_EQ(AdminEffectPosition(), "0 de 408");
  StepAdminEffect(+1);
  EXPECT_EQ(t.selected[2], 407) << "steps do nothing on an empty list";
  t.filter = "XMAS";
  RebuildAdminEffectList();
  EXPECT_EQ(t.list.size(), 7u) << "the filter is matched without regard to case";
}

TEST_F(AdminEffectTesterTest, TheVariableLoopCountsTheSubTypeUpThenStepsAndNamesTheEntryFirst) {
  AdminEffectTester& t = GetAdminEffectTester();
  LoadAdminCrashGuard(folder_.string());
  HandleAdminEffectAction("fam-2", false, false, hint_);
  HandleAdminEffectAction("where-1", false, false, hint_);
  // Sub-types run from 0 to 2 inclusive, and the counter goes up before each creation. Row 0 thus
  // begins at 1, and after 2 the counter returns to 0 as the selection moves to row 1.
  t.subMax = 2;
  // Both loops are switched on together, yet the four rounds below make four effects and not
  // eight: they share one interval and one creation.
  HandleAdminEffectAction("fx-loop", false, false, hint_);
  HandleAdminEffectAction("fx-varloop", false, false, hint_);
  uint32_t now = 1000;
  std::vector<std::pair<int, int>> steps;  // (row, sub-type) of each creation
  for (int i = 0; i < 4; ++i) {
    // The first tick after switching on creates at once, though the clock reads only 1000, less
    // than the 1200 ms interval.
    TickAdminEffectLoop(now, hint_);
    steps.push_back({t.selected[2], t.subType});
    // The file holds the key of the entry being tried, so if the process dies on it, the next
    // start knows which one to skip.
    EXPECT_EQ(ReadAll(folder_ / "qx_admintool_last.txt"), AdminSkipKey(2, t.selected[2]));
    TickAdminEffectLoop(now + 1199, hint_);  // not yet: 1200 ms apart
    now += 1200;
  }
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}}));
  // Four spawns also prove that the ticks at 1199 ms made nothing.
  ASSERT_EQ(spawns_.size(), 4u);
  const AdminNamedTable effects = GetAdminEffectFamily(2);
  EXPECT_EQ(spawns_[2].type, effects.rows[1].number);
  EXPECT_FLOAT_EQ(spawns_[0].z, 80.0f) << "the camera point raised by 80";

  HandleAdminEffectAction("fx-loop", false, false, hint_);
  EXPECT_TRUE(fs::exists(folder_ / "qx_admintool_last.txt")) << "one loop still runs";
  HandleAdminEffectAction("fx-varloop", false, false, hint_);
  EXPECT_FALSE(fs::exists(folder_ / "qx_admintool_last.txt")) << "both loops off remove it";
}

TEST_F(AdminEffectTesterTest, ALastEntryLeftByACrashIsSkippedInTheNextRun) {
  {
    // This stands for a run that died while trying row 5 of family 2. Each temporary stream closes
    // at the end of its statement, so both files are complete before the guard loads them.
    std::ofstream(folder_ / "qx_admintool_last.txt") << "2:5";
    // A carriage return and a blank line are put in on purpose: neither may end up in a key or
    // become a key of its own.
    std::ofstream(folder_ / "qx_admintool_skip.txt") << "1:7\r\n\n";
  }
  LoadAdminCrashGuard(folder_.string());
  AdminEffectTester& t = GetAdminEffectTester();
  EXPECT_EQ(t.skipSet, (std::set<std::string>{"1:7", "2:5"}));
  EXPECT_FALSE(fs::exists(folder_ / "qx_admintool_last.txt"));
  // The crashed entry is appended and the earlier bytes stay as they were, odd line endings
  // included.
  EXPECT_EQ(ReadAll(folder_ / "qx_admintool_skip.txt"), "1:7\r\n\n2:5\n");
  HandleAdminEffectAction("skip-clear", false, false, hint_);
  EXPECT_TRUE(t.skipSet.empty());
  EXPECT_FALSE(fs::exists(folder_ / "qx_admintool_skip.txt"));
}

TEST_F(AdminEffectTesterTest, GuardFilesAreNeverWrittenThroughALink) {
  const fs::path elsewhere = folder_ / "elsewhere.txt";
  { std::ofstream(elsewhere) << "keep"; }
  // The guard's file name now leads to another file, so reading or writing through it would reach
  // outside the guard's own files.
  fs::create_symlink(elsewhere, folder_ / "qx_admintool_last.txt");
  LoadAdminCrashGuard(folder_.string());
  EXPECT_TRUE(GetAdminEffectTester().skipSet.empty()) << "a link is not read";
  EXPECT_FALSE(client::platform::WritePrivateFile((folder_ / "qx_admintool_last.txt").string(), "2:1"));
  EXPECT_EQ(ReadAll(elsewhere), "keep");
  ASSERT_TRUE(client::platform::WritePrivateFile((folder_ / "mine.txt").string(), "x"));
  struct stat info {};
  ASSERT_EQ(stat((folder_ / "mine.txt").c_str(), &info), 0);
  // Only the owner may read or write the new file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AdminEffectTesterTest, TheCacheFolderIsPrivateAndLiesUnderTheCacheHome) {
  const char* kept = std::getenv("XDG_CACHE_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::string keptValue = kept != nullptr ? kept : "";
  setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  const std::string made = client::platform::UserCacheFolder();
  // The variable is restored before the checks, so a failing one can't leave later tests with the
  // changed cache home. An unset variable is unset again and not left empty.
  if (kept != nullptr) setenv("XDG_CACHE_HOME", keptValue.c_str(), 1); else unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(made, (folder_ / "Halvor" / "Za2").string());
  struct stat info {};
  ASSERT_EQ(stat(made.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(AdminEffectTesterTest, RenderFlagsToggleAndTheMeshLoopKeepsDarkAndBright) {
  AdminEffectTester& t = GetAdminEffectTester();
  // The flags start at 0x42, and entry 21 adds 0x10000000 to them. It is the last entry of the
  // table, so 22 and -1 below fall just outside on either side.
  HandleAdminEffectAction("flag:21", false, false, hint_);
  EXPECT_EQ(t.renderFlags, 0x42u | 0x10000000u);
  HandleAdminEffectAction("flag:22", false, false, hint_);
  HandleAdminEffectAction("flag:-1", false, false, hint_);
  EXPECT_EQ(t.renderFlags, 0x42u | 0x10000000u) << "outside the table nothing changes";
  HandleAdminEffectAction("fam-4", false, false, hint_);
  // 0xC3 is 0xC0 plus 0x03. For family 4 the loop steps through render flags instead of spawning:
  // it replaces the 0x03 with 0x02 and leaves the 0xC0.
  t.renderFlags = 0xC3;
  HandleAdminEffectAction("fx-varloop", false, false, hint_);
  TickAdminEffectLoop(5000, hint_);
  EXPECT_EQ(t.renderFlags, 0xC0u | 0x2u) << "the next flag, DARK and BRIGHT kept";
  EXPECT_FALSE(t.meshPreview) << "no target";
  HandleAdminEffectAction("fx-cont", false, false, hint_);
  EXPECT_EQ(hint_, "Selecione um alvo primeiro");
}

TEST_F(AdminEffectTesterTest, SpawningAtTheBoneNeedsASelectedBone) {
  HandleAdminEffectAction("fam-2", false, false, hint_);
  // After a reset the tester spawns at the bone, and no bone is selected yet. The request ends in
  // a hint with nothing spawned.
  ApplyAdminEffect(hint_);
  EXPECT_TRUE(spawns_.empty());
  EXPECT_EQ(hint_, "Selecione um osso ou use o ponto da c\xC3\xA2mera");
  AdminTarget& target = GetAdminTarget();
  // Three bones make index 2 the last valid one.
  target.boneCount = 3;
  target.bonePositions[2][2] = 150.0f;
  target.selectedBone = 2;
  // This action both selects row 4 and spawns it, with no separate apply.
  HandleAdminEffectAction("fx:4", false, false, hint_);
  ASSERT_EQ(spawns_.size(), 1u);
  EXPECT_EQ(spawns_[0].type, GetAdminEffectFamily(2).rows[4].number);
  // A spawn at a bone uses its exact height, without the 80 added at the camera point.
  EXPECT_FLOAT_EQ(spawns_[0].z, 150.0f);
  HandleAdminEffectAction("fx-clear", false, false, hint_);
  EXPECT_EQ(hint_, "Efeitos removidos da tela");
}

TEST_F(AdminEffectTesterTest, TheMeshPreviewDrawsTheChosenMeshesOverTheTargetOnly) {
  constexpr int kModel = 900;
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(kModel);
  // The mesh list and its count are separate fields and have to be changed together, both here and
  // in the clean-up at the end.
  model.Meshs.resize(3);
  model.NumMeshs = 3;
  world::OBJECT object, other;
  // Both objects share one model, so the last case can only be told apart by which object is the
  // target, not by its type.
  object.Type = other.Type = kModel;
  AdminTarget& target = GetAdminTarget();
  target.kind = 1;
  target.object = &object;
  AdminEffectTester& t = GetAdminEffectTester();
  t.renderFlags = 0x42;
  t.blendMesh = 2;
  t.texU = 0.5f;
  t.colour[0] = 0.25f;
  struct Case {
    const char* name;
    world::OBJECT* drawn;
    int selectedMesh;
    std::vector<int> meshes;
  };
  // A selected mesh of -1 stands for all of them. The model has meshes 0 to 2, so 3 is the first
  // index past the end and draws nothing.
  const Case cases[] = {
      {"every mesh", &object, -1, {0, 1, 2}},
      {"the selected mesh", &object, 1, {1}},
      {"a mesh past the model's", &object, 3, {}},
      {"an object that is not the target", &other, -1, {}},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the passes of earlier cases out of the comparison.
    test::RecordingMeshDrawTarget recorder;
    t.selectedMesh = c.selectedMesh;
    RenderAdminMeshPreview(*c.drawn);
    std::vector<int> meshes;
    for (const test::RecordedPass& pass : recorder.Draws()) {
      meshes.push_back(pass.mesh);
      EXPECT_EQ(pass.flags, 0x42) << c.name;
      EXPECT_EQ(pass.blendMesh, 2) << c.name;
      EXPECT_FLOAT_EQ(pass.u, 0.5f) << c.name;
      EXPECT_FLOAT_EQ(pass.alpha, 1.0f) << c.name;
      EXPECT_FLOAT_EQ(pass.color[0], 0.25f) << c.name << ": the body light is the tester's colour";
    }
    // The comparison covers order as well as content, and it catches the cases that should draw
    // nothing, where the loop above checks no pass at all.
    EXPECT_EQ(meshes, c.meshes) << c.name;
  }
  // The model record belongs to the process-wide table and outlives this test, so it is emptied
  // again.
  model.Meshs.clear();
  model.NumMeshs = 0;
  // The target still points at an object local to this test, and the fixture's TearDown doesn't
  // clear it.
  ResetAdminTarget();
}


}  // namespace
}  // namespace qx::game
