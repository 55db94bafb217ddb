// Live editing of the post-process settings: names matched without regard
// to case, every edit previewed, non-finite values refused, save and revert
// over a recording settings service, and the settings file itself saved to
// and reloaded from a temporary game folder through the renderer's settings
// module (a failed write keeps the edit).
#include "framework/providers/SFDataPostProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"

namespace qx::framework {
namespace post_process_provider_test {
// The fixture writers, whatever test namespace a merged build declared before.
namespace test = ::qx::test;

// Edits settings through SFDataPostProcess and checks what reaches the settings service. The
// provider holds an edited and an applied record: an edit changes the first and previews it under
// tag 1, Save writes it and makes it the applied one under tag 0, and Revert returns to the
// applied one, also under tag 0. RecordingPostProcessConfig registers itself as the service while
// it lives, so tests declare it before the provider, which loads on construction. The last two
// tests register none and work on a settings file in a temporary folder.
class RecordingPostProcessConfig final : public IPostProcessConfigService {
 public:
  RecordingPostProcessConfig() { SetPostProcessConfigService(this); }
  // Unregisters the object before it is gone, so that no later test reaches it through the service
  // pointer.
  ~RecordingPostProcessConfig() override { SetPostProcessConfigService(nullptr); }

  void ForceReload() override { ++reloads; }
  PostProcessSettings GetConfig() override { return current; }
  void Apply(const PostProcessSettings& settings, int sourceTag) override {
    // Keeping the settings makes GetConfig return whatever was last previewed or applied, which
    // lets a test see that a revert reached the service.
    current = settings;
    appliedTags.push_back(sourceTag);
  }
  bool Save(const PostProcessSettings& settings) override {
    // The attempt is recorded even when saveSucceeds makes it fail, and current is left alone:
    // saving and applying are separate calls.
    saved.push_back(settings);
    return saveSucceeds;
  }
  void ResetReloadTimer() override { ++timerResets; }

  PostProcessSettings current;
  std::vector<int> appliedTags;
  std::vector<PostProcessSettings> saved;
  bool saveSucceeds = true;
  int reloads = 0;
  int timerResets = 0;
};

TEST(PostProcessProvider, ConstructionLoadsBothRecords) {
  RecordingPostProcessConfig config;
  // Set before the provider exists, since its constructor reads the service.
  config.current.Gamma = 1.8f;
  SFDataPostProcess provider;
  // Construction forces one reload, and this first load does not count as a change, so the version
  // stays at 1.
  EXPECT_EQ(config.reloads, 1);
  EXPECT_EQ(provider.GetVersion(), 1u);
  EXPECT_FALSE(provider.IsDirty());
  EXPECT_EQ(provider.GetEditedSettings(), config.current);
  EXPECT_EQ(provider.GetAppliedSettings(), config.current);
}

TEST(PostProcessProvider, SettingsAreFoundByNameOfTheirKind) {
  struct Case {
    const char* what;
    bool (*set)(SFDataPostProcess&);
    bool accepted;
    // Null for refused cases; those are compared with the record from before the call instead.
    bool (*changed)(const PostProcessSettings&);
  };
  // Out-of-range numbers are accepted and held to the nearest limit: 40 becomes 8 for the
  // exposure, -3 becomes 0.1 for the gamma, and debug modes 9 and -2 become 3 and 0. Infinity is
  // refused outright and not held to the maximum. "DebugMode" and "postprocessdebugmode" both
  // reach the same field.
  const std::vector<Case> cases = {
      {"switch in lower case", [](SFDataPostProcess& p) { return p.SetSwitch("bloomenable", true); }, true,
       [](const PostProcessSettings& s) { return s.BloomEnable; }},
      {"parameter in odd case", [](SFDataPostProcess& p) { return p.SetParameter("sSaObIaS", 0.5f); }, true,
       [](const PostProcessSettings& s) { return s.SSAOBias == 0.5f; }},
      {"a parameter above its range is held to the file's maximum",
       [](SFDataPostProcess& p) { return p.SetParameter("Exposure", 40.0f); }, true,
       [](const PostProcessSettings& s) { return s.Exposure == 8.0f; }},
      {"a parameter below its range is held to the file's minimum",
       [](SFDataPostProcess& p) { return p.SetParameter("gamma", -3.0f); }, true,
       [](const PostProcessSettings& s) { return s.Gamma == 0.1f; }},
      {"debug mode above 3", [](SFDataPostProcess& p) { return p.SetDebugMode("DebugMode", 9); }, true,
       [](const PostProcessSettings& s) { return s.PostProcessDebugMode == 3; }},
      {"debug mode below 0", [](SFDataPostProcess& p) { return p.SetDebugMode("postprocessdebugmode", -2); }, true,
       [](const PostProcessSettings& s) { return s.PostProcessDebugMode == 0; }},
      {"a parameter name as a switch", [](SFDataPostProcess& p) { return p.SetSwitch("Gamma", true); }, false,
       nullptr},
      {"a name in no table", [](SFDataPostProcess& p) { return p.SetParameter("Brightness", 1.0f); }, false,
       nullptr},
      {"a name with a tail", [](SFDataPostProcess& p) { return p.SetSwitch("BloomEnableX", true); }, false, nullptr},
      {"NaN", [](SFDataPostProcess& p) { return p.SetParameter("Gamma", std::nanf("")); }, false, nullptr},
      {"infinity",
       [](SFDataPostProcess& p) { return p.SetParameter("Gamma", std::numeric_limits<float>::infinity()); }, false,
       nullptr},
  };
  for (const Case& c : cases) {
    RecordingPostProcessConfig config;
    // Mode 1 is neither limit, so ending at 3 or 0 is a real change in the debug mode cases.
    config.current.PostProcessDebugMode = 1;
    SFDataPostProcess provider;
    const PostProcessSettings before = provider.GetEditedSettings();
    EXPECT_EQ(c.set(provider), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_TRUE(c.changed(provider.GetEditedSettings())) << c.what;
      // Exactly one preview per edit, under tag 1, and one version step.
      EXPECT_EQ(config.appliedTags, std::vector<int>{1}) << c.what;  // previewed
      EXPECT_EQ(provider.GetVersion(), 2u) << c.what;
    } else {
      // A refused edit must leave no trace: no change to the record, no preview, no version step
      // and no dirty mark.
      EXPECT_EQ(provider.GetEditedSettings(), before) << c.what;
      EXPECT_TRUE(config.appliedTags.empty()) << c.what;
      EXPECT_EQ(provider.GetVersion(), 1u) << c.what;
      EXPECT_FALSE(provider.IsDirty()) << c.what;
    }
  }
}

TEST(PostProcessProvider, SettingAValueBackClearsDirtyOnTheSameCall) {
  RecordingPostProcessConfig config;
  config.current.Contrast = 1.25f;
  SFDataPostProcess provider;
  ASSERT_TRUE(provider.SetParameter("Contrast", 2.0f));
  EXPECT_TRUE(provider.IsDirty());
  // Dirty depends on whether the edited record differs from the applied one, not on whether an
  // edit took place: 1.25 to 2 and back to 1.25 ends clean. The way back is still an accepted
  // edit.
  ASSERT_TRUE(provider.SetParameter("Contrast", 1.25f));
  EXPECT_FALSE(provider.IsDirty());
}

TEST(PostProcessProvider, SaveAppliesAndRevertRestores) {
  RecordingPostProcessConfig config;
  SFDataPostProcess provider;
  // A copy, because the applied record changes with the save and the old one is compared further
  // down.
  const PostProcessSettings original = provider.GetAppliedSettings();
  ASSERT_TRUE(provider.SetSwitch("BloomEnable", true));
  ASSERT_TRUE(provider.Save());
  EXPECT_FALSE(provider.IsDirty());
  EXPECT_TRUE(provider.GetAppliedSettings().BloomEnable);
  ASSERT_EQ(config.saved.size(), 1u);
  EXPECT_TRUE(config.saved[0].BloomEnable);
  // The 1 is the preview made by the edit, the 0 is the save applying the result.
  EXPECT_EQ(config.appliedTags, (std::vector<int>{1, 0}));
  EXPECT_EQ(config.timerResets, 1);

  // Edited after the save, so the revert has to return to the saved record with bloom on and not
  // to the one loaded at the start.
  ASSERT_TRUE(provider.SetParameter("Saturation", 0.1f));
  provider.Revert();
  EXPECT_FALSE(provider.IsDirty());
  EXPECT_EQ(provider.GetEditedSettings(), provider.GetAppliedSettings());
  // The preview had already put the low saturation into the service, so reverting must push the
  // applied record out again as well.
  EXPECT_EQ(config.current, provider.GetAppliedSettings());
  EXPECT_NE(provider.GetAppliedSettings(), original);
  EXPECT_EQ(config.appliedTags.back(), 0);
}

TEST(PostProcessProvider, AFailedSaveKeepsTheEditDirty) {
  RecordingPostProcessConfig config;
  config.saveSucceeds = false;
  SFDataPostProcess provider;
  const PostProcessSettings applied = provider.GetAppliedSettings();
  ASSERT_TRUE(provider.SetParameter("Gamma", 1.0f));
  // Taken after the edit, so the check below covers only the failed save.
  const uint32_t version = provider.GetVersion();
  EXPECT_FALSE(provider.Save());
  EXPECT_TRUE(provider.IsDirty());
  EXPECT_EQ(provider.GetEditedSettings().Gamma, 1.0f);
  EXPECT_EQ(provider.GetAppliedSettings(), applied);
  EXPECT_EQ(provider.GetVersion(), version);
  // The reload timer is reset only by a save that succeeds; the edit and the applied record both
  // stay as they were.
  EXPECT_EQ(config.timerResets, 0);
}

TEST(PostProcessProvider, TheSettingsFileIsSavedAndReloaded) {
  test::TempGameFolder folder;
  // Written before the provider is built, because construction loads the file. The nan is replaced
  // by the default exposure, and debug mode 7 is held to 3, the same limit that edits have.
  folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nGamma=1.9\r\nBloomEnable=0\r\nExposure=nan\r\n"
                                                  "PostProcessDebugMode=7\r\n");
  SFDataPostProcess provider;
  EXPECT_FLOAT_EQ(provider.GetAppliedSettings().Gamma, 1.9f);
  EXPECT_FALSE(provider.GetAppliedSettings().BloomEnable);
  EXPECT_FLOAT_EQ(provider.GetAppliedSettings().Exposure, PostProcessSettings{}.Exposure);
  EXPECT_EQ(provider.GetAppliedSettings().PostProcessDebugMode, 3);

  ASSERT_TRUE(provider.SetParameter("Temperature", -0.25f));
  ASSERT_TRUE(provider.SetSwitch("ColorGradeEnable", true));
  ASSERT_TRUE(provider.Save());
  const std::string text = folder.ReadText("Data/Engine/PostProcess.ini");
  // Numbers are written with four decimals and switches as 0 or 1, each line ending in a carriage
  // return and line feed.
  EXPECT_NE(text.find("Temperature=-0.2500\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ColorGradeEnable=1\r\n"), std::string::npos) << text;

  // The new file has no ColorGradeEnable line. Reloading must not keep the switch saved as on a
  // moment ago, so the missing key comes back as off.
  folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nTemperature=0.5\r\n");
  provider.Reload();
  EXPECT_FLOAT_EQ(provider.GetEditedSettings().Temperature, 0.5f);
  EXPECT_FALSE(provider.GetEditedSettings().ColorGradeEnable);
  // Reload replaces the edited and applied records together, which leaves no difference between
  // them.
  EXPECT_FALSE(provider.IsDirty());
}

TEST(PostProcessProvider, AWriteThatFailsOnDiskKeepsTheEditDirty) {
  test::TempGameFolder folder;
  // A folder where the file should be: the write cannot land.
  folder.WriteText("Data/Engine/PostProcess.ini/blocked", "");
  SFDataPostProcess provider;
  ASSERT_TRUE(provider.SetParameter("Gamma", 2.5f));
  EXPECT_FALSE(provider.Save());
  EXPECT_TRUE(provider.IsDirty());
  // The applied record must not take the new gamma until the file is really written, or the edit
  // would look saved.
  EXPECT_FALSE(provider.GetAppliedSettings().Gamma == 2.5f);
}

}  // namespace post_process_provider_test
}  // namespace qx::framework
