// The post-processing settings over files written in a temporary game folder:
// defaults and clamps, the five presets and the preset a record derives, the
// load order (a key over its preset), refused non-finite reals, the applied
// record that holds against the file, the cinematic look on the effective
// record only, and the save that writes the keys (and keeps the preview when
// its write fails).
#include "graphics/postprocess/PostProcessSettingsStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "app/SceneId.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakeWorldReads.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::client::graphics {
namespace post_process_settings_test {

namespace test = ::qx::test;

// The settings store, the path cache and the scene id are process-wide, so each test starts and
// ends by resetting the store and clearing the cache. The members come into being before SetUp and
// go after TearDown, so the temporary folder and the fake clock are in place while both run.
class PostProcessSettingsFile : public ::testing::Test {
 protected:
  // With the store reset, the first GetPostProcessSettings of a test loads from that test's own
  // folder without a reload. Several tests below count on this and call the getter straight after
  // Write.
  void SetUp() override {
    data::ClearPathCache();
    ResetPostProcessSettingsStore();
  }
  void TearDown() override {
    ResetPostProcessSettingsStore();
    // The cinematic test is the one that moves the scene id; putting it back here also covers a
    // test that stops early at a failed ASSERT.
    CurrentSceneId = kSceneNone;
    data::ClearPathCache();
  }
  // Replaces the ini file and drops the cached paths, so that the next lookup sees the folder as
  // it is now. It does not reload the settings: a test calls ReloadPostProcessSettings or moves
  // the clock when it wants the new text in force.
  void Write(const test::PostProcessIniKeys& keys) {
    test::WritePostProcessIni(folder_.Path(), keys);
    data::ClearPathCache();
  }
  std::string Saved() const { return folder_.ReadText("Data/Engine/PostProcess.ini"); }
  // Counts how often the text occurs in the settings log, and gives 0 when no log was written yet.
  // The search goes on one character after each hit, so overlapping hits would count too.
  int LoggedTimes(const std::string& text) const {
    if (!folder_.Exists("Data/Engine/PostProcess.log")) return 0;
    const std::string log = folder_.ReadText("Data/Engine/PostProcess.log");
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  test::FakeClockSource clock_;
  test::TempGameFolder folder_;
};

TEST_F(PostProcessSettingsFile, KeysAreReadWithTheirDefaultsAndRanges) {
  struct Case {
    const char* name;
    test::PostProcessIniKeys keys;
    // A plain function pointer is enough because the lambdas capture nothing; a case that needs a
    // captured value would no longer convert to it.
    bool (*holds)(const PostProcessSettings&);
  };
  // Two outcomes must stay apart here. A number outside the range goes to the nearest limit
  // (WaterFogDensity 3 becomes 0.05, ShadowQuality 16 becomes 512), while a text that is no finite
  // number leaves the default (Exposure inf stays 1.0).
  const std::vector<Case> cases = {
      {"no file gives the defaults", {},
       [](const PostProcessSettings& s) { return s == PostProcessSettings{} && !s.PostProcessEnable && s.SSAOEnable; }},
      {"an upscale mode of 9 reads as 4", {{"UpscaleMode", "9"}}, [](const PostProcessSettings& s) {
         return s.UpscaleMode == 4;
       }},
      {"an anisotropy of 0 reads as 1", {{"Anisotropy", "0"}}, [](const PostProcessSettings& s) {
         return s.Anisotropy == 1;
       }},
      {"an unreadable real keeps its default", {{"Temperature", "abc"}}, [](const PostProcessSettings& s) {
         return s.Temperature == 0.0f;
       }},
      {"nan is refused", {{"Gamma", "nan"}}, [](const PostProcessSettings& s) { return s.Gamma == 2.2f; }},
      {"inf is refused, not clamped to the top", {{"Exposure", "inf"}, {"BloomRadius", "-inf"}},
       [](const PostProcessSettings& s) { return s.Exposure == 1.0f && s.BloomRadius == 1.5f; }},
      {"a real above its range is clamped", {{"WaterFogDensity", "3"}, {"Temperature", "-4"}},
       [](const PostProcessSettings& s) { return s.WaterFogDensity == 0.05f && s.Temperature == -1.0f; }},
      {"an int below its range is clamped", {{"ShadowQuality", "16"}, {"PostProcessDebugMode", "-3"}},
       [](const PostProcessSettings& s) { return s.ShadowQuality == 512 && s.PostProcessDebugMode == 0; }},
      {"an empty value keeps the default", {{"SSAORadius", ""}, {"FXAAEnable", ""}},
       [](const PostProcessSettings& s) { return s.SSAORadius == 60.0f && s.FXAAEnable; }},
      {"a bool is any non-zero number", {{"PostProcessEnable", "7"}, {"SSAOEnable", "0"}},
       [](const PostProcessSettings& s) { return s.PostProcessEnable && !s.SSAOEnable; }},
  };
  for (const Case& c : cases) {
    Write(c.keys);
    // The clock stands still in this loop, so the getter alone would keep giving the record of the
    // previous case; the explicit reload does not wait for the second to pass.
    ReloadPostProcessSettings();
    EXPECT_TRUE(c.holds(GetPostProcessSettings())) << c.name;
  }
}

TEST_F(PostProcessSettingsFile, PresetsSetTheirColumns) {
  // One expected line per preset, compared field by field below. The fields are filled by
  // position, so a new column has to be added at the same place in each row.
  struct Row {
    int preset;
    bool enable, bloom, ssao, shadows, cinematic;
    float ssaoIntensity;
    int cascades, quality, lights, material, environment, character, effect;
  };
  // The numbers do not simply rise with the preset: 0 and 1 have shadows off and still carry 3
  // cascades and quality 2048, while preset 2 turns shadows on with 2 cascades and 1024.
  const Row rows[] = {
      {0, false, false, false, false, false, 0.45f, 3, 2048, 0, 0, 0, 0, 0},
      {1, true, false, false, false, false, 0.45f, 3, 2048, 0, 0, 1, 0, 1},
      {2, true, false, true, true, false, 0.45f, 2, 1024, 4, 1, 2, 2, 2},
      {3, true, true, true, true, false, 0.65f, 3, 2048, 8, 2, 3, 3, 3},
      {4, true, true, true, true, true, 0.65f, 4, 2048, 16, 3, 3, 3, 3},
  };
  for (const Row& r : rows) {
    PostProcessSettings s;
    ASSERT_TRUE(BuildEffectPreset(r.preset, s));
    const std::string name = "preset " + std::to_string(r.preset);
    EXPECT_EQ(s.EffectPreset, r.preset) << name;
    EXPECT_EQ(s.PostProcessEnable, r.enable) << name;
    EXPECT_EQ(s.BloomEnable, r.bloom) << name;
    EXPECT_EQ(s.SSAOEnable, r.ssao) << name;
    EXPECT_EQ(s.ShadowEnable, r.shadows) << name;
    EXPECT_EQ(s.CinematicOstrelEnable, r.cinematic) << name;
    // Exact comparison of floats is meant: the preset must store the very same literal, with no
    // arithmetic in between.
    EXPECT_EQ(s.SSAOIntensity, r.ssaoIntensity) << name;
    EXPECT_EQ(s.BloomIntensity, 0.15f) << name;
    EXPECT_EQ(s.VignetteIntensity, 0.0f) << name;
    EXPECT_EQ(s.ShadowCascades, r.cascades) << name;
    EXPECT_EQ(s.ShadowQuality, r.quality) << name;
    EXPECT_EQ(s.DynamicLights, r.lights) << name;
    EXPECT_EQ(s.MaterialQuality, r.material) << name;
    EXPECT_EQ(s.EnvironmentQuality, r.environment) << name;
    EXPECT_EQ(s.CharacterQuality, r.character) << name;
    EXPECT_EQ(s.EffectQuality, r.effect) << name;
    // The round trip: a record fresh from a preset has to derive back to that preset's number.
    EXPECT_EQ(DeriveEffectPreset(s), r.preset) << name;
  }
  PostProcessSettings untouched;
  // Gamma is moved away from its default of 2.2, so a refused call that reset the record to
  // defaults would show up as well as one that filled in a preset.
  untouched.Gamma = 1.0f;
  EXPECT_FALSE(BuildEffectPreset(5, untouched));
  EXPECT_FALSE(BuildEffectPreset(-1, untouched));
  EXPECT_EQ(untouched.Gamma, 1.0f) << "a refused preset leaves the record alone";
}

TEST_F(PostProcessSettingsFile, TheDerivedPresetFollowsTheValues) {
  struct Case {
    const char* name;
    test::PostProcessIniKeys keys;
    int preset;
  };
  PostProcessSettings one;
  BuildEffectPreset(1, one);
  // A result of -1 means that the values match no preset. The same Gamma of 1.7 gives -1 with
  // PostProcessEnable 1 but 0 with PostProcessEnable 0, so with the effects off the other values
  // do not make a record custom. The first case has to switch SSAOEnable off itself, since its
  // default is on and preset 1 has it off.
  const std::vector<Case> cases = {
      {"the values of preset 1 without EffectPreset",
       {{"PostProcessEnable", "1"}, {"SSAOEnable", "0"}, {"SSAOIntensity", "0.45"}, {"BloomIntensity", "0.15"},
        {"VignetteIntensity", "0"}, {"EnvironmentQuality", "1"}, {"EffectQuality", "1"}},
       1},
      {"values of no preset", {{"PostProcessEnable", "1"}, {"Gamma", "1.7"}}, -1},
      {"every switch off and quality 0", {{"PostProcessEnable", "0"}, {"Gamma", "1.7"}}, 0},
      {"EffectPreset -1 derives as well", {{"EffectPreset", "-1"}, {"PostProcessEnable", "1"}}, -1},
      {"an EffectPreset above 4 reads as 4", {{"EffectPreset", "12"}}, 4},
  };
  for (const Case& c : cases) {
    Write(c.keys);
    ReloadPostProcessSettings();
    EXPECT_EQ(GetPostProcessSettings().EffectPreset, c.preset) << c.name;
  }
}

TEST_F(PostProcessSettingsFile, AKeyOverridesItsPresetAndTheSaveWritesOnlyWhatChanged) {
  Write({{"EffectPreset", "3"}});
  ReloadPostProcessSettings();
  PostProcessSettings ultra;
  BuildEffectPreset(3, ultra);
  // Compares whole records, so a field that the loader fills differently from BuildEffectPreset
  // fails here even if no other test names it.
  EXPECT_EQ(GetPostProcessSettings(), ultra) << "EffectPreset 3 and no other key";

  // Preset 2 fills the record first with SSAO and shadows on; then the file's own SSAOEnable 0
  // wins over it. Applied the other way round, the preset would switch SSAO on again.
  Write({{"EffectPreset", "2"}, {"SSAOEnable", "0"}});
  ReloadPostProcessSettings();
  const PostProcessSettings loaded = GetPostProcessSettings();
  EXPECT_EQ(loaded.EffectPreset, 2);
  EXPECT_FALSE(loaded.SSAOEnable);
  EXPECT_TRUE(loaded.ShadowEnable) << "the rest is preset 2's";

  ASSERT_TRUE(SavePostProcessSettings(loaded));
  // The full text is compared, so even an added key or a changed order fails. The values that
  // preset 2 implies must not be spelled out in the file.
  EXPECT_EQ(Saved(), test::PostProcessIniText({{"EffectPreset", "2"}, {"SSAOEnable", "0"}}))
      << "a save of the record the file gives changes nothing";
  // Counted before the second save, which would raise the number.
  EXPECT_EQ(LoggedTimes("Config save: ok=1"), 1);

  PostProcessSettings custom = loaded;
  // With EffectPreset -1 the file no longer names preset 2, so values that came from it must now
  // stand as keys of their own. ShadowEnable shows this: it was absent before and has to appear as
  // 1, or the next load would lose it.
  custom.EffectPreset = -1;
  custom.Gamma = 1.8f;
  ASSERT_TRUE(SavePostProcessSettings(custom));
  const std::vector<std::string> again = clientconfig::SplitIniLines(Saved());
  EXPECT_EQ(clientconfig::LookupIniValue(again, "PostProcess", "EffectPreset", "?"), "-1");
  EXPECT_EQ(clientconfig::LookupIniValue(again, "PostProcess", "Gamma", "?"), "1.8000");
  EXPECT_EQ(clientconfig::LookupIniValue(again, "PostProcess", "ShadowEnable", "?"), "1");
}

// A file with every key set (the sample's values): a save of one changed
// value rewrites that line only; every other key keeps its text, and the
// file reads back as the record saved. A new preset writes its line and the
// keys that differ from what the file would then give.
TEST_F(PostProcessSettingsFile, ASaveKeepsEveryKeyItDidNotChange) {
  // The sample need not name each field, so the loop below adds the missing keys with the values
  // the sample loads as. A file with every key leaves nothing to a preset or a default, which is
  // what makes the expected changes so small.
  test::PostProcessIniKeys keys = test::SamplePostProcessKeys();
  Write(keys);
  ReloadPostProcessSettings();
  const PostProcessSettings sample = GetPostProcessSettings();
  int count = 0;
  const PostProcessField* fields = PostProcessFields(count);
  // Walks the store's own field table and reads the record through its member pointers, so a field
  // added to that table is covered here without a change.
  for (int i = 0; i < count; ++i) {
    const PostProcessField& field = fields[i];
    bool listed = false;
    for (const auto& [key, value] : keys) listed = listed || key == field.key;
    if (listed) continue;
    std::string text;
    switch (field.kind) {
      case PostProcessFieldKind::kBool: text = sample.*field.boolField ? "1" : "0"; break;
      case PostProcessFieldKind::kInt: text = std::to_string(sample.*field.intField); break;
      // Six decimals ("0.450000") differ from the four a save writes ("2.3000"), so a key that was
      // rewritten without need shows up as changed text even if its value is equal.
      case PostProcessFieldKind::kFloat: text = std::to_string(sample.*field.floatField); break;
    }
    keys.emplace_back(field.key, text);
  }
  Write(keys);
  ReloadPostProcessSettings();
  // The added keys must not alter the record. If they did, the cases below would blame the save
  // for a difference made here, hence the ASSERT.
  ASSERT_EQ(GetPostProcessSettings(), sample);

  struct Case {
    const char* change;
    void (*edit)(PostProcessSettings&);
    test::PostProcessIniKeys written;
  };
  // The last case changes the preset number but keeps the values. As the file already holds a key
  // for each of them, the new preset cannot alter them on load, and its own line is the one thing
  // to write.
  const Case cases[] = {
      {"Gamma 2.2 to 2.3", [](PostProcessSettings& s) { s.Gamma = 2.3f; }, {{"Gamma", "2.3000"}}},
      {"shadows off", [](PostProcessSettings& s) { s.ShadowEnable = false; }, {{"ShadowEnable", "0"}}},
      {"nothing", [](PostProcessSettings&) {}, {}},
      {"preset 3 with the file's values kept", [](PostProcessSettings& s) { s.EffectPreset = 3; },
       {{"EffectPreset", "3"}}},
  };
  for (const Case& c : cases) {
    // The save of the case before has changed the file, so each case starts again from the full
    // text.
    Write(keys);
    ReloadPostProcessSettings();
    PostProcessSettings changed = GetPostProcessSettings();
    c.edit(changed);
    ASSERT_TRUE(SavePostProcessSettings(changed)) << c.change;
    const std::vector<std::string> lines = clientconfig::SplitIniLines(Saved());
    for (const auto& [key, value] : keys) {
      // A key that the case does not list as written must keep its text character for character,
      // not just its value.
      std::string expected = value;
      for (const auto& [writtenKey, writtenValue] : c.written) {
        if (writtenKey == key) expected = writtenValue;
      }
      EXPECT_EQ(clientconfig::LookupIniValue(lines, "PostProcess", key, "?"), expected) << c.change << ": " << key;
    }
    // Parses the saved lines without going through the store, so what it has in memory cannot hide
    // a bad file.
    EXPECT_EQ(ReadPostProcessSettingsFromLines(lines), changed) << c.change;
  }
}

TEST_F(PostProcessSettingsFile, AnAppliedRecordHoldsUntilItsTagIsCleared) {
  Write({{"Gamma", "1.5"}});
  EXPECT_EQ(GetPostProcessSettings().Gamma, 1.5f);
  PostProcessSettings preview = GetPostProcessSettings();
  preview.Gamma = 3.0f;
  ApplyPostProcessSettings(preview, 1);
  Write({{"Gamma", "1.2"}});
  // Five seconds are well past the one-second interval, so it is the tag of the applied record,
  // not the interval, that holds the file back.
  clock_.Advance(5000);
  EXPECT_EQ(GetPostProcessSettings().Gamma, 3.0f) << "edits of the file wait";
  // Clearing the tag brings the file back at once; the clock is not moved again before the next
  // read.
  ResetPostProcessSettingsSource();
  EXPECT_EQ(GetPostProcessSettings().Gamma, 1.2f);
}

// The steps in time: 1.5 is loaded at the start, still given at 500 ms, and replaced by 1.25 at
// 1100 ms. At 2200 ms and at the forced reload the content is the same, so the log holds two
// entries, one for each content.
TEST_F(PostProcessSettingsFile, TheFileIsReadAtMostOnceASecondAndLoggedOnlyWhenItChanged) {
  Write({{"Gamma", "1.5"}});
  EXPECT_EQ(GetPostProcessSettings().Gamma, 1.5f);
  Write({{"Gamma", "1.25"}});
  clock_.Advance(500);
  EXPECT_EQ(GetPostProcessSettings().Gamma, 1.5f) << "within the second";
  clock_.Advance(600);
  EXPECT_EQ(GetPostProcessSettings().Gamma, 1.25f);
  clock_.Advance(1100);
  GetPostProcessSettings();
  ReloadPostProcessSettings();
  EXPECT_EQ(LoggedTimes("Config source:"), 2) << "the same file loaded again is quiet";
}

// A damaged file turns the effects off as a missing one does, and the
// client log says which file and what is wrong with it.
TEST_F(PostProcessSettingsFile, ADamagedFileIsNamedInTheClientLog) {
  // The client log must be open before the reload, which is what writes the report, and it is
  // closed before the test reads it back. Files already reported are forgotten first, so a report
  // from an earlier test cannot silence this one.
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  clientconfig::ForgetReportedIniFiles();
  folder_.WriteFile("Data/Engine/PostProcess.ini", {'P', 0x01, 'o', 's', 't', '=', 0x90, 0x00, '\n'});
  data::ClearPathCache();
  ReloadPostProcessSettings();
  ClientLogClose();
  EXPECT_FALSE(GetPostProcessSettings().PostProcessEnable);
  // The position counts from zero: byte 1 is the second byte of the file, right after the P.
  EXPECT_NE(folder_.ReadText("QxError.log")
                .find("[INI] .\\Data\\Engine\\PostProcess.ini is damaged: 2 bytes are no text (the first at byte 1)"),
            std::string::npos)
      << folder_.ReadText("QxError.log");
}

TEST_F(PostProcessSettingsFile, AFailedSaveKeepsThePreviewInForce) {
  PostProcessSettings preview = GetPostProcessSettings();
  preview.Contrast = 2.0f;
  ApplyPostProcessSettings(preview, 1);
  // Writing a file below this path makes PostProcess.ini a folder, so the save cannot open it as a
  // file and has to fail.
  folder_.WriteText("Data/Engine/PostProcess.ini/blocked", "");
  data::ClearPathCache();
  EXPECT_FALSE(SavePostProcessSettings(preview));
  // A save that works would put the record in force under tag 0. The tag still being 1 shows that
  // the failed one left the preview and its source alone.
  EXPECT_EQ(PostProcessSettingsSourceTag(), 1) << "not re-applied with tag 0";
  EXPECT_EQ(GetPostProcessSettings().Contrast, 2.0f);
  EXPECT_EQ(LoggedTimes("Config save: ok=0"), 1);
}

TEST_F(PostProcessSettingsFile, NonFiniteRealsNeverReachTheRecordOrTheFile) {
  PostProcessSettings s;
  s.Gamma = std::numeric_limits<float>::quiet_NaN();
  s.Exposure = std::numeric_limits<float>::infinity();
  ApplyPostProcessSettings(s, 1);
  EXPECT_EQ(GetPostProcessSettings().Gamma, 2.2f);
  EXPECT_EQ(GetPostProcessSettings().Exposure, 1.0f);
  // The local record still carries the NaN and the infinity, since applying it cleaned only the
  // stored one. The save therefore has to filter them by itself.
  s.EffectPreset = -1;
  ASSERT_TRUE(SavePostProcessSettings(s));
  // The search covers the whole text, so a key whose name contained a lower-case "nan" or "inf"
  // would fail it too.
  EXPECT_EQ(Saved().find("nan"), std::string::npos) << Saved();
  EXPECT_EQ(Saved().find("inf"), std::string::npos) << Saved();
}

TEST_F(PostProcessSettingsFile, TheCinematicLookChangesOnlyTheEffectiveRecord) {
  test::FakeWorldReads world;
  world.activeWorld = 2;  // the snow group
  // Preset 1 has bloom and shadows off and the file asks for an exposure of 2, so each value that
  // the look replaces differs visibly from the stored one.
  Write({{"EffectPreset", "1"}, {"CinematicOstrelEnable", "1"}, {"EnvironmentQuality", "3"}, {"Exposure", "2"}});
  CurrentSceneId = kSceneMainGame;
  const PostProcessSettings effective = GetEffectivePostProcessSettings();
  const PostProcessSettings current = GetPostProcessSettings();
  EXPECT_TRUE(effective.BloomEnable && effective.ToneMappingEnable && effective.ShadowEnable);
  EXPECT_EQ(effective.Exposure, 1.04f) << "the world's cinematic grade";
  EXPECT_EQ(effective.Temperature, -0.12f);
  EXPECT_EQ(effective.SSAORadius, 48.0f);
  EXPECT_EQ(effective.ContactShadowIntensity, 0.55f) << "the snow group's contact shadow floor";
  EXPECT_EQ(current.Exposure, 2.0f) << "the stored record keeps its own";
  EXPECT_FALSE(current.BloomEnable);

  // The look needs the main scene and an active world together. Each is taken away in turn while
  // the file keeps it switched on, and the effective exposure falls back to the stored 2.
  CurrentSceneId = kSceneCharacterSelect;
  EXPECT_EQ(GetEffectivePostProcessSettings().Exposure, 2.0f) << "outside the main scene";
  CurrentSceneId = kSceneMainGame;
  world.activeWorld = -1;
  EXPECT_EQ(GetEffectivePostProcessSettings().Exposure, 2.0f) << "with no world to draw";
}

}  // namespace post_process_settings_test
}  // namespace qx::client::graphics
