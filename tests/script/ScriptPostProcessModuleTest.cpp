// The post-processing settings as a script edits them over a temporary game
// folder's settings file: the settings table, the setters of each kind with
// their rounding and the file's ranges, the preset the file names, values that are not finite refused,
// the preview in force while editing, save writing the file and a write
// that fails answering false with the preview kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"

namespace qx::script::test {
namespace {

namespace gfx = client::graphics;

// Each test gets a new fixture with an edit session already open on a file holding Gamma 1.8 and
// bloom off. The settings store is reached through free functions and outlives a fixture, so it is
// reset before and after every test; otherwise a preview left by one test would be in force in the
// next.
class PostProcessModuleTest : public ::testing::Test {
 protected:
  // The order matters: the store is emptied, the file is written, and only then does begin_edit
  // read it. A failed ASSERT here makes gtest skip the test body, so no test runs without an open
  // session.
  void SetUp() override {
    gfx::ResetPostProcessSettingsStore();
    // Only two keys are given and no EffectPreset, which is what lets the first test see the
    // preset worked out from the values.
    folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nGamma=1.8\r\nBloomEnable=0\r\n");
    // base is assigned without local, so it stays a global of this manager's Lua state and later
    // RunScript calls compare against it. RunScript gives an empty string when the script ran
    // without an error.
    ASSERT_EQ(RunScript(f.manager, "imports('package.systems.postprocess') base = postprocess.begin_edit()"), "");
  }
  void TearDown() override { gfx::ResetPostProcessSettingsStore(); }

  // Declared before the manager, so it is built first and destroyed last: the folder exists for
  // the manager's whole life.
  qx::test::TempGameFolder folder;
  ManagerFixture f;
};

// The cases run in order on one record, so a refused call expects whatever the last accepted one
// left: the Gamma refusals expect 2.4 from the second case. A case added or moved can change what
// later ones must expect.
TEST_F(PostProcessModuleTest, TheSettingsTableAndTheSettersOfEachKind) {
  // set_int rounds (1.5 gives 2) while set_value cuts the fraction (2.9 gives 2, 1.7 gives 1). Out
  // of range, DebugMode 9 is held to 3, but EffectPreset 5 is refused and stays -1. The value
  // 1e300 is finite as a Lua number yet too large for a float, so it is refused like infinity.
  // Names match in any letter case, and numbers are compared with a tolerance because 2.4 is not
  // exact as a float.
  EXPECT_EQ(RunScript(f.manager, R"(
    local near = function(a, b) return math.abs(a - b) < 1e-5 end
    assert(near(base.Gamma, 1.8) and base.BloomEnable == false and base.dirty == false)
    assert(base.DebugMode == base.PostProcessDebugMode and math.type(base.data_version) == 'float')
    -- A file that names no preset: the one its values match (post-processing off).
    assert(math.type(base.EffectPreset) == 'integer' and base.EffectPreset == 0, tostring(base.EffectPreset))
    local cases = {
      -- call, expected result, field, expected value
      {function() return postprocess.set_float('Gamma', 2.2) end, true, 'Gamma', 2.2},
      {function() return postprocess.set_value('Gamma', 2.4) end, true, 'Gamma', 2.4},
      {function() return postprocess.set_value('DebugMode', 2.9) end, true, 'PostProcessDebugMode', 2},
      {function() return postprocess.set_int('DebugMode', 9) end, true, 'DebugMode', 3},
      {function() return postprocess.set_int('postprocessdebugmode', 1.5) end, true, 'DebugMode', 2},
      {function() return postprocess.set_int('Gamma', 1) end, false, 'Gamma', 2.4},
      {function() return postprocess.set_bool('bloomenable', true) end, true, 'BloomEnable', true},
      {function() return postprocess.set_value('BloomEnable', false) end, true, 'BloomEnable', false},
      {function() return postprocess.set_value('SSAOEnable', 'yes') end, false, 'SSAOEnable', base.SSAOEnable},
      {function() return postprocess.set_value('Gamma') end, false, 'Gamma', 2.4},
      -- The file's ranges hold: what is saved reads back the same.
      {function() return postprocess.set_float('Exposure', 40) end, true, 'Exposure', 8},
      {function() return postprocess.set_value('Temperature', -3) end, true, 'Temperature', -1},
      -- Not finite: refused, the record keeps its value.
      {function() return postprocess.set_float('Gamma', 0/0) end, false, 'Gamma', 2.4},
      {function() return postprocess.set_float('Gamma', math.huge) end, false, 'Gamma', 2.4},
      {function() return postprocess.set_value('Gamma', -math.huge) end, false, 'Gamma', 2.4},
      {function() return postprocess.set_value('Gamma', 1e300) end, false, 'Gamma', 2.4},
      {function() return postprocess.set_int('DebugMode', 0/0) end, false, 'DebugMode', 2},
      {function() return postprocess.set_value('DebugMode', math.huge) end, false, 'DebugMode', 2},
      {function() return postprocess.set_float('Brightness', 1) end, false, 'Gamma', 2.4},
      -- The preset the file names: read and set, -1..4, never as a float.
      {function() return postprocess.set_int('EffectPreset', 3) end, true, 'EffectPreset', 3},
      {function() return postprocess.set_value('effectpreset', 1.7) end, true, 'EffectPreset', 1},
      {function() return postprocess.set_many({EffectPreset = -1}) end, true, 'EffectPreset', -1},
      {function() return postprocess.set_int('EffectPreset', 5) end, false, 'EffectPreset', -1},
      {function() return postprocess.set_value('EffectPreset', -2) end, false, 'EffectPreset', -1},
      {function() return postprocess.set_int('EffectPreset', 0/0) end, false, 'EffectPreset', -1},
      {function() return postprocess.set_int('EffectPreset', '2') end, false, 'EffectPreset', -1},
      {function() return postprocess.set_float('EffectPreset', 2) end, false, 'EffectPreset', -1},
    }
    for i, c in ipairs(cases) do
      assert(c[1]() == c[2], 'result of case ' .. i)
      local now = postprocess.get_settings()[c[3]]
      if type(c[4]) == 'number' then
        assert(near(now, c[4]), 'value of case ' .. i .. ': ' .. tostring(now))
      else
        assert(now == c[4], 'value of case ' .. i)
      end
    end
    assert(postprocess.get_values().dirty == true and postprocess.is_dirty() == true)
  )"),
            "");
  // Every value the live record took is finite and in range.
  const gfx::PostProcessSettings live = gfx::GetPostProcessSettings();
  EXPECT_FLOAT_EQ(live.Gamma, 2.4f);
  EXPECT_FLOAT_EQ(live.Exposure, 8.0f);
  // The tag is 1 while a script's unsaved preview is in force; the tests below see it go back to 0
  // after cancel and after save.
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 1);
}

TEST_F(PostProcessModuleTest, SetManyVersionsAndCancel) {
  // set_many does not roll back: the unknown name Other makes the result false, yet Gamma is still
  // 2.0 afterwards. A key that is not a string, such as [1], is passed over without failing the
  // call, and an empty table succeeds.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(postprocess.set_many({Gamma = 2.0, Other = 1}) == false)
    assert(math.abs(postprocess.get_settings().Gamma - 2.0) < 1e-6)
    assert(postprocess.set_many({}) == true and postprocess.set_many({[1] = true, BloomEnable = true}) == true)
    -- An empty name is a name like any other: no setting has it.
    assert(postprocess.set_many({[""] = true}) == false)
    local v = postprocess.get_data_version()
    postprocess.set_float('Gamma', 2.2)
    postprocess.set_float('Gamma', 2.2)
    assert(postprocess.get_data_version() == v + 2)
    -- Back to the base values: clean again.
    postprocess.set_float('Gamma', base.Gamma)
    postprocess.set_bool('BloomEnable', false)
    assert(postprocess.is_dirty() == false)
    -- Another preset name alone is a change to save.
    assert(postprocess.set_int('EffectPreset', 2) and postprocess.is_dirty() == true)
    assert(postprocess.set_int('EffectPreset', base.EffectPreset) and postprocess.is_dirty() == false)
    -- A change and its undo: clean, and the counter moved twice.
    v = postprocess.get_data_version()
    assert(postprocess.set_float('Exposure', 2.0) and postprocess.is_dirty() == true)
    assert(postprocess.set_float('exposure', base.Exposure) and postprocess.is_dirty() == false)
    assert(postprocess.get_data_version() == v + 2 and postprocess.get_values().data_version == v + 2)
    postprocess.set_float('Gamma', 3.0)
    assert(postprocess.cancel() == true and postprocess.is_dirty() == false)
    assert(math.abs(postprocess.get_settings().Gamma - base.Gamma) < 1e-6)
  )"),
            "");
  // Cancel must release the preview in the engine's store as well as in the script's table.
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 0);
}

TEST_F(PostProcessModuleTest, SaveWritesTheFileAndAFailedWriteKeepsThePreview) {
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(postprocess.set_float('Gamma', 2.5) and postprocess.set_bool('BloomEnable', true))
    assert(postprocess.save() == true and postprocess.is_dirty() == false)
  )"),
            "");
  const std::string text = folder.ReadText("Data/Engine/PostProcess.ini");
  // Floats are written with four decimals, so 2.5 becomes 2.5000, and the search includes the CRLF
  // line end to prove that nothing follows the value.
  EXPECT_NE(text.find("Gamma=2.5000\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("BloomEnable=1\r\n"), std::string::npos) << text;
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 0);
  // 2.5 is the value on disk by now, so reload must return it and not the 1.8 the session began
  // with.
  EXPECT_EQ(RunScript(f.manager, "assert(math.abs(postprocess.reload().Gamma - 2.5) < 1e-6)"), "");

  // A folder where the file should be: the write cannot land.
  std::filesystem::remove(folder.PathOf("Data/Engine/PostProcess.ini"));
  // The old file has to be removed first, since one path cannot be both a file and a folder.
  // Writing a file below that path turns PostProcess.ini into a folder.
  folder.WriteText("Data/Engine/PostProcess.ini/blocked", "");
  // A failed save must change nothing: the edit stays dirty, the counter does not move and Gamma
  // remains 1.2, so the script can try again.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(postprocess.set_float('Gamma', 1.2) == true)
    local v = postprocess.get_data_version()
    assert(postprocess.save() == false)
    assert(postprocess.is_dirty() == true and postprocess.get_data_version() == v)
    assert(math.abs(postprocess.get_settings().Gamma - 1.2) < 1e-6)
  )"),
            "");
  // Checked on the engine side too, because the script's own table could still say 1.2 after the
  // live record had fallen back.
  EXPECT_FLOAT_EQ(gfx::GetPostProcessSettings().Gamma, 1.2f);
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 1);
}

}  // namespace
}  // namespace qx::script::test
