// The settings document as the options window's look, through the window
// system's frames over a config.ini fixture and recorded post-processing
// settings: the window draws nothing itself and lets the mouse through, a
// dragged visual-effect slider previews and saves the settings once on its
// release, a switch reaches config.ini, and Escape closes window 35 and
// releases the document one frame later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "html/SettingsDocument.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/ClientOptionTables.h"
#include "ui/NewUISystem.h"
#include "ui/OptionPostProcessAccess.h"
#include "ui/OptionSettingsDocumentAccess.h"
#include "ui/OptionWindow.h"
#include "ui/SettingsCatalog.h"

namespace qx::ui::kittest {
namespace settings_document_window_test {

class SettingsDocumentWindowTest : public KitFixture {
 protected:
  SettingsDocumentWindowTest() {
    folder.WriteText("Data/Custom/config.ini", "");
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    GetWindowSystemHooks() = WindowSystemHooks{};
    OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
    hooks.read = [this](OptionPostProcessSettings& out) {
      out = settings;
      return true;
    };
    hooks.save = [this](const OptionPostProcessSettings& in) {
      settings = in;
      ++saves;
    };
    hooks.preview = [this](const OptionPostProcessSettings&) { ++previews; };
    OptionSettingsDocumentHooks& document = GetOptionSettingsDocumentHooks();
    document.enabled = [] { return true; };
    document.update = [this](CNewUIOptionWindow& window) { settingsDocument.Update(qxrml::OptionWindowSettingsActions(window)); };
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~SettingsDocumentWindowTest() override {
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    SettingsCatalog().clear();
    GetOptionSettingsDocumentHooks() = OptionSettingsDocumentHooks{};
    GetOptionPostProcessHooks() = OptionPostProcessHooks{};
    GetWindowSystemHooks() = WindowSystemHooks{};
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // One frame: the windows update and draw, then the HTML pass runs its hooks and counts.
  void Frame() {
    System().Update();
    System().Render();
    settingsDocument.ReleaseIfStale();
    ++calls.passes;
  }
  // The key of the first catalogue item with the label.
  static std::string KeyOf(const std::string& label) {
    const std::vector<SettingsSection>& catalog = SettingsCatalog();
    for (size_t s = 0; s < catalog.size(); ++s)
      for (size_t r = 0; r < catalog[s].rows.size(); ++r)
        for (size_t i = 0; i < catalog[s].rows[r].size(); ++i)
          if (catalog[s].rows[r][i].label == label)
            return std::to_string(s) + "." + std::to_string(r) + "." + std::to_string(i);
    return "";
  }

  test::TempGameFolder folder;
  qx::test::RecordingPanelDocuments calls;
  qxrml::SettingsDocument settingsDocument{calls, SettingsCatalog()};
  OptionPostProcessSettings settings;
  int saves = 0;
  int previews = 0;
};

TEST_F(SettingsDocumentWindowTest, TheDocumentDrivesTheWindowAndEscapeReleasesIt) {
  settings.PostProcessEnable = true;
  settings.BloomIntensity = 0.3f;
  ASSERT_TRUE(System().LoadMainSceneInterface());
  ASSERT_FALSE(SettingsCatalog().empty());
  System().Show(kOptionWindowId);
  CNewUIOptionWindow& window = *System().GetOptionWindow();
  ASSERT_TRUE(window.UsesSettingsDocument());
  draw.calls.clear();
  Frame();
  EXPECT_TRUE(settingsDocument.Opened());
  EXPECT_EQ(calls.Take().front(), "open Settings settings_model");
  MoveMouse(static_cast<float>(window.X() + 20), static_cast<float>(window.Y() + 20));
  EXPECT_TRUE(window.UpdateMouseEvent()) << "every mouse event goes on to the HTML host";

  const std::string bloom = KeyOf("Brilho");
  ASSERT_FALSE(bloom.empty());
  for (int value : {35, 40, 45}) {
    settingsDocument.OnSettingsEvent("SetInt", {bloom, value});
    Frame();
  }
  EXPECT_GE(previews, 3) << "each position is previewed";
  EXPECT_EQ(saves, 0) << "nothing saved while dragging";
  settingsDocument.OnSettingsClick("", "", 0);
  Frame();
  Frame();
  EXPECT_EQ(saves, 1) << "the release saves the settings once";
  EXPECT_FLOAT_EQ(settings.BloomIntensity, 0.45f);

  const std::string fps = KeyOf("Mostrar FPS");
  ASSERT_FALSE(fps.empty());
  settingsDocument.OnSettingsEvent("SetBool", {fps, false});
  Frame();
  Frame();
  EXPECT_EQ(clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "HUD", "ShowFps", -1), 0);

  // Escape closes window 35; the next frame's pass releases the document and drops its input.
  settingsDocument.OnSettingsEvent("SetBool", {fps, true});
  client::GetInputState().SetKey(27, true);
  UpdateKeyStates();
  System().Update();
  client::GetInputState().SetKey(27, false);
  UpdateKeyStates();
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  calls.Take();
  Frame();
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"class Settings settings_window open off", "hide Settings"}));
  EXPECT_TRUE(settingsDocument.PendingEvents().empty());
  EXPECT_EQ(clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "HUD", "ShowFps", -1), 0);
}

}  // namespace settings_document_window_test
}  // namespace qx::ui::kittest
