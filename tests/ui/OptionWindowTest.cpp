// The options window's tabbed look through the window system's frames: the
// tabs and check boxes over config.ini fixtures (a switch written on the next
// frame takes effect at once), the game options sent once per hide with the
// switches in their bits, the volume bar's edges, the "Vídeo" page's lists
// (frame limit, window mode, resolution and font size through their stores),
// Escape with an open list, "Restaurar padrão" and the scale sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "app/ResolutionList.h"
#include "app/UiFonts.h"
#include "net/requests/GameOptionRequests.h"
#include "platform/RegistryStore.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "ui/ChatInputBox.h"
#include "ui/ClientOptionTables.h"
#include "ui/TextInputBox.h"
#include "ui/NewUISystem.h"
#include "ui/OptionPostProcessAccess.h"
#include "ui/OptionWindow.h"
#include "ui/hud/FrameRateBox.h"
#include "ui/hud/HudGameOptionWindows.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/WindowFrame.h"
#include "ui/overhead/NameSelection.h"

namespace qx::ui::kittest {
namespace option_window_test {

constexpr char kConfig[] = "Data/Custom/config.ini";

class OptionWindowTest : public KitFixture {
 protected:
  OptionWindowTest() {
    // The game folder's config folder exists; config.ini starts empty.
    folder.WriteText(kConfig, "");
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    GetWindowSystemHooks() = WindowSystemHooks{};
    GetWindowSystemHooks().saveGameOptions = [this] { blocks.push_back(network::BuildGameOptionBlock()); };
    hud::RegisterHudGameOptionWindows();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~OptionWindowTest() override {
    // The system goes with the test: a later one that finds none works
    // without it (its windows show themselves).
    CNewUISystem::Destroy();
    network::SetGameOptionWindows(nullptr);
    GetWindowSystemHooks() = WindowSystemHooks{};
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  static CNewUIOptionWindow& Options() { return *System().GetOptionWindow(); }
  void Open() {
    ASSERT_TRUE(System().LoadMainSceneInterface());
    System().Show(kOptionWindowId);
    ASSERT_TRUE(System().IsVisible(kOptionWindowId));
  }
  // A press and release at (x, y) of the window through the system's frames.
  void ClickAt(int x, int y) {
    MoveMouse(static_cast<float>(Options().X() + x), static_cast<float>(Options().Y() + y));
    LeftFrame(true);
    System().Update();
    LeftFrame(false);
    System().Update();
    LeftFrame(false);  // the release is over by the next frame
  }
  void ClickTab(int tab) { ClickAt(10 + 36, 36 + 26 * tab + 11); }
  void ClickCheckBox(const std::string& name) {
    int x = 0, y = 0;
    ASSERT_TRUE(Options().CheckBoxPlace(name, x, y)) << name;
    ClickAt(x + 20, y + 7);
  }
  void PressEscape() {
    client::GetInputState().SetKey(27, true);
    UpdateKeyStates();
    System().Update();
    client::GetInputState().SetKey(27, false);
    UpdateKeyStates();
  }
  int Stored(const char* section, const char* key) const {
    return clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, section, key, -99);
  }
  // Opens list box `which` of the "Vídeo" page and picks its row.
  void PickFromList(int which, int row) {
    const OptionChoiceBox& box = Options().ChoiceBox(which);
    ClickAt(102 + box.x + 5, 36 + box.y + 7);
    ASSERT_TRUE(box.open) << which;
    ClickAt(102 + box.x + 5, 36 + box.y + box.height + 14 * row + 7);
    EXPECT_FALSE(box.open);
  }

  test::TempGameFolder folder;
  std::vector<network::GameOptionBlock> blocks;
};

TEST_F(OptionWindowTest, UntickingShowFpsHidesTheFrameRateBoxAndWritesTheSwitch) {
  folder.WriteText(kConfig, "[HUD]\r\nShowFps=1\r\n[OTHER]\r\nKeep=3\r\n");
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Options().CurrentPage(), 0);
  ASSERT_TRUE(hud::IsFrameRateBoxOn());
  ClickTab(2);
  ASSERT_EQ(Options().CurrentPage(), 2);
  ClickCheckBox("#x_fps");
  EXPECT_EQ(DisplayFlag(kDisplayShowFps).value, 0);
  EXPECT_FALSE(hud::IsFrameRateBoxOn()) << "the box reads the switch the frame wrote";
  EXPECT_EQ(Stored("HUD", "ShowFps"), 0);
  EXPECT_EQ(Stored("OTHER", "Keep"), 3);
  ClickCheckBox("#x_fps");
  EXPECT_TRUE(hud::IsFrameRateBoxOn());
  EXPECT_EQ(Stored("HUD", "ShowFps"), 1);
  // Showing the window again reads what config.ini holds.
  System().Hide(kOptionWindowId);
  clientconfig::SetCustomConfigInt("HUD", "ShowFps", 0);
  System().Show(kOptionWindowId);
  EXPECT_EQ(Options().CurrentPage(), 0) << "the first page again";
  EXPECT_EQ(DisplayFlag(kDisplayShowFps).value, 0);
}

TEST_F(OptionWindowTest, EveryHideSendsOneOptionBlockWithTheSwitchesInTheirBits) {
  ASSERT_NO_FATAL_FAILURE(Open());
  for (int bit = 0; bit < 7; ++bit) {
    Options().SetOptionFlags(static_cast<uint8_t>(1 << bit));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Options().IsOptionSwitchOn(i), i == bit) << bit << " " << i;
    const size_t before = blocks.size();
    switch (bit % 3) {
      case 0: System().Hide(kOptionWindowId); break;
      case 1: PressEscape(); break;
      default: ClickAt(371, 13); break;  // the close box
    }
    ASSERT_FALSE(System().IsVisible(kOptionWindowId)) << bit;
    ASSERT_EQ(blocks.size(), before + 1) << "one block per hide, way " << bit % 3;
    EXPECT_EQ(blocks.back()[20], 1 << bit);
    System().Show(kOptionWindowId);
  }
  // The flag byte of the server's copy comes back bit for bit.
  Options().SetOptionFlags(0x55);
  EXPECT_TRUE(Options().IsAutoAttackOn());
  EXPECT_FALSE(Options().IsWhisperSoundOn());
  EXPECT_TRUE(Options().IsHelpSlideOn());
  EXPECT_TRUE(Options().IsRenderSetOn());
  EXPECT_TRUE(Options().IsObjectsOn());
  EXPECT_FALSE(Options().IsTerrainOn());
}

TEST_F(OptionWindowTest, TheVolumeBarFollowsItsEdges) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    int dx;
    int level;
    const char* why;
  };
  const Case cases[] = {{1, 1, "one unit right of the edge"}, {0, 0, "at the edge"},
                        {-5, 0, "left of the edge"},          {73, 6, "half way"},
                        {146, 10, "from 146 units on"},       {150, 10, "past the end"}};
  for (const Case& c : cases) {
    ClickAt(106 + c.dx, 139);
    EXPECT_EQ(Options().GetVolumeLevel(), c.level) << c.why;
  }
}

// Under the sixth HUD look the window stands on the new-window frame, whose
// picture covers it whole, so a window under it (the friend window's texts)
// stays hidden; the other looks keep the translucent body. The sixth look
// drew the translucent body too, and the friend window's texts showed
// through the options.
TEST_F(OptionWindowTest, TheSixthLookDrawsTheWindowOnTheFrameThatHidesWhatLiesUnder) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const struct {
    int look;
    bool framed;
  } cases[] = {{6, true}, {0, false}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("HUD look " + std::to_string(c.look));
    GetKitNeighbourHooks().hudLook = [look = c.look] { return look; };
    draw.calls.clear();
    Options().Render();
    const float x = static_cast<float>(Options().X()), y = static_cast<float>(Options().Y());
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const DrawCall& q : draw.Quads()) {
      if (q.texture != kWindowFramePanelTexture) continue;
      left = std::min(left, q.x);
      top = std::min(top, q.y);
      right = std::max(right, q.x + q.w);
      bottom = std::max(bottom, q.y + q.h);
    }
    bool translucentBody = false;
    for (size_t i = 0; i + 1 < draw.calls.size(); ++i) {
      const DrawCall& colour = draw.calls[i];
      const DrawCall& rect = draw.calls[i + 1];
      if (colour.kind == "setcolor" && rect.kind == "rect" && colour.a < 1.0f && rect.w == kOptionWindowWidth &&
          rect.h == kOptionWindowHeight)
        translucentBody = true;
    }
    EXPECT_EQ(translucentBody, !c.framed) << "the body the windows under it show through";
    if (!c.framed) {
      EXPECT_GT(left, right) << "a frame the look does not draw";
      continue;
    }
    EXPECT_LE(left, x);
    EXPECT_LE(top, y);
    EXPECT_GE(right, x + kOptionWindowWidth);
    EXPECT_GE(bottom, y + kOptionWindowHeight - 1) << "the frame leaves the window's foot open";
  }
}

TEST_F(OptionWindowTest, TheFrameLimitListWritesMonitorModeOrTheLimit) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickTab(1);
  ASSERT_EQ(Options().CurrentPage(), 1);
  ASSERT_NO_FATAL_FAILURE(PickFromList(2, 0));  // "Auto"
  EXPECT_EQ(Stored("FPS", "Monitor"), 1);
  EXPECT_EQ(Stored("FPS", "Limit"), 240);
  EXPECT_EQ(client::ReadFrameLimitConfig(), 1);
  ASSERT_NO_FATAL_FAILURE(PickFromList(2, 6));  // 244
  EXPECT_EQ(Stored("FPS", "Monitor"), 0);
  EXPECT_EQ(Stored("FPS", "Limit"), 244);
  EXPECT_EQ(Options().ChoiceBox(2).SelectedText(), "244");
}

TEST_F(OptionWindowTest, EscapeClosesAnOpenListBeforeTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickTab(1);
  const OptionChoiceBox& box = Options().ChoiceBox(2);
  ClickAt(102 + box.x + 5, 36 + box.y + 7);
  ASSERT_TRUE(box.open);
  PressEscape();
  EXPECT_FALSE(box.open);
  EXPECT_TRUE(System().IsVisible(kOptionWindowId));
  EXPECT_TRUE(blocks.empty());
  PressEscape();
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(blocks.size(), 1u);
}

TEST_F(OptionWindowTest, TheScaleSlidersAndRestoreDefaults) {
  folder.WriteText(kConfig, "[HIDE]\r\nHud=1\r\n");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(GetClientOptionFlag(kHideFlagHud));
  ClickTab(2);
  // A wheel turn over "Multidão" (the third row) writes [FPS] CrowdPlayers at once.
  MoveMouse(static_cast<float>(Options().X() + 102 + 100), static_cast<float>(Options().Y() + 53 + 42 + 5));
  client::WheelSteps = 1;
  System().Update();
  EXPECT_EQ(client::WheelSteps, 0) << "the turn is used";
  EXPECT_EQ(ScaledOptionTable()[2].value, 14);
  EXPECT_EQ(Stored("FPS", "CrowdPlayers"), 14);
  overhead::SetCharacterNamesShown(false);
  ClickAt(280 + 45, 276 + 9);  // "Restaurar padrão"
  EXPECT_TRUE(overhead::CharacterNamesShown()) << "the names are shown again";
  overhead::SetCharacterNamesShown(false);
  EXPECT_EQ(ScaledOptionTable()[2].value, 12);
  EXPECT_EQ(Stored("FPS", "CrowdPlayers"), 12);
  EXPECT_FALSE(GetClientOptionFlag(kHideFlagHud));
  EXPECT_EQ(Stored("HIDE", "Hud"), 0);
}

// Window mode, resolution and font size change the game window itself, so
// the test puts the window globals back afterwards.
class OptionWindowDisplayTest : public OptionWindowTest {
 protected:
  OptionWindowDisplayTest()
      : savedMode_(client::WindowMode),
        savedWidth_(client::WindowPixelWidth),
        savedHeight_(client::WindowPixelHeight),
        savedResolution_(client::g_Preferences.Resolution) {
    test::ResolutionsXmlWriter xml;
    xml.Resolution(0, "1024x768", 14).Resolution(1, "800x600", 13).Resolution(2, "1280x720", 15);
    xml.FontSize("12").FontSize("14").FontSize("16");
    folder.WriteText("Data/Resolutions.xml", xml.Text());
    client::GetClientWindowContext().ReloadResolutions();
  }
  ~OptionWindowDisplayTest() override {
    client::WindowMode = savedMode_;
    client::g_Preferences.Resolution = savedResolution_;
    client::GetClientWindowContext().ReloadResolutions();
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
  }
  bool Registry(const char* name, uint32_t& value) const {
    return client::platform::GetRegistry().ReadDword(client::kConfigSection, name, value);
  }

  test::TempRegistry registry_;
  int savedMode_;
  unsigned savedWidth_, savedHeight_;
  int savedResolution_;
};

TEST_F(OptionWindowDisplayTest, WindowModeResolutionAndFontSizeGoThroughTheirStores) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const OptionChoiceBox& resolutions = Options().ChoiceBox(0);
  ASSERT_EQ(resolutions.items.size(), 3u);
  EXPECT_EQ(resolutions.items[2].second, "1280x720");
  const OptionChoiceBox& sizes = Options().ChoiceBox(1);
  ASSERT_EQ(sizes.items.size(), 4u);
  EXPECT_EQ(sizes.items[0].second, "Autom\xC3\xA1tico");

  client::WindowMode = client::kWindowModeCaption;
  uint32_t value = 0;
  Options().SetWindowMode(0);
  ASSERT_TRUE(Registry("WindowMode", value));
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(client::WindowMode, client::kWindowModeBorderless);
  EXPECT_EQ(Options().ChoiceBox(3).SelectedText(), "Janela sem borda");
  Options().SetWindowMode(7);
  ASSERT_TRUE(Registry("WindowMode", value));
  EXPECT_EQ(value, 0u) << "an unknown mode is ignored";
  EXPECT_EQ(client::WindowMode, client::kWindowModeBorderless);

  client::g_Preferences.Resolution = 0;
  ClickTab(1);
  ASSERT_NO_FATAL_FAILURE(PickFromList(0, 2));  // "1280x720"
  ASSERT_TRUE(Registry("Resolution", value));
  EXPECT_EQ(value, 2u);
  EXPECT_EQ(client::g_Preferences.Resolution, 2);
  EXPECT_EQ(client::GetClientWindowContext().SelectedResolutionIndex(), 2);
  ASSERT_TRUE(client::platform::GetRegistry().DeleteValue(client::kConfigSection, "Resolution"));
  Options().WriteResolution();
  EXPECT_FALSE(Registry("Resolution", value)) << "the stored preference is not written again";

  // The font size goes through the cached reader, so a later cached read
  // has it; the rebuilt fonts replace the ones the chat input line held.
  static client::UiFont rebuilt[2];
  static int rebuilds = 0;
  rebuilds = 0;
  client::UiFont* const savedNormal = client::UiFontNormal;
  client::ClientWindowContext::SetFontReloader([](int, const std::string&, client::ResolutionInfo&) {
    client::UiFontNormal = &rebuilt[rebuilds++ % 2];
  });
  CNewUIChatInputBox* chat = System().GetChatInputBox();
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(chat->MessageBox(), nullptr);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("FONT", "UserFontSize", 0), 0);
  ASSERT_NO_FATAL_FAILURE(PickFromList(1, 3));  // "16"
  client::ClientWindowContext::SetFontReloader(nullptr);
  client::UiFontNormal = savedNormal;
  EXPECT_EQ(Stored("FONT", "UserFontSize"), 16);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("FONT", "UserFontSize", 0), 16);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(chat->MessageBox()->Font(), &rebuilt[0]) << "the chat line's message box takes the new font";
  EXPECT_EQ(chat->WhisperBox()->Font(), &rebuilt[0]);
  ASSERT_NO_FATAL_FAILURE(PickFromList(1, 0));  // "Automático" is no number: 0
  EXPECT_EQ(clientconfig::ReadConfigIntCached("FONT", "UserFontSize", 0), 0);
}

}  // namespace option_window_test
}  // namespace qx::ui::kittest

namespace qx::ui::kittest {
namespace option_window_test {

// The "Efeitos" page over recorded post-processing settings.
class OptionWindowEffectsTest : public OptionWindowTest {
 protected:
  OptionWindowEffectsTest() {
    settings.PostProcessEnable = true;
    settings.BloomEnable = true;
    OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
    hooks.read = [this](OptionPostProcessSettings& out) {
      out = settings;
      return true;
    };
    hooks.save = [this](const OptionPostProcessSettings& in) {
      settings = in;
      ++saves;
    };
  }
  ~OptionWindowEffectsTest() override { GetOptionPostProcessHooks() = OptionPostProcessHooks{}; }

  OptionPostProcessSettings settings;
  int saves = 0;
};

TEST_F(OptionWindowEffectsTest, ASwitchIsSavedOnceOnTheNextFrameAndRealisticColoursSetsBoth) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickTab(3);
  ASSERT_EQ(Options().CurrentPage(), 3);
  System().Update();
  EXPECT_EQ(saves, 0) << "nothing changed, nothing saved";
  ClickCheckBox("#fx_bloom");
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(settings.BloomEnable);
  System().Update();
  EXPECT_EQ(saves, 1) << "saved once";
  ClickCheckBox("#fx_real");
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(settings.ToneMappingEnable);
  EXPECT_TRUE(settings.ColorGradeEnable);
  // The reminder shows while the master switch is off.
  auto Reminder = [this] {
    text.calls.clear();
    Options().Render();
    for (const TextCall& call : text.calls)
      if (call.text.find("Ativar efeitos visuais\" para usar") != std::string::npos) return true;
    return false;
  };
  EXPECT_FALSE(Reminder());
  ClickCheckBox("#fx_on");
  EXPECT_FALSE(settings.PostProcessEnable);
  EXPECT_TRUE(Reminder());
}

// Settings changed elsewhere (a script, the post-processing editor) stand:
// the window's frames follow them and never write its older copy back.
TEST_F(OptionWindowEffectsTest, ASwitchChangedElsewhereIsFollowedAndNeverOverwritten) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickTab(3);
  System().Update();
  settings.PostProcessEnable = false;
  settings.BloomEnable = false;
  System().Update();
  System().Update();
  EXPECT_EQ(saves, 0) << "the window wrote its copy over the change";
  EXPECT_FALSE(settings.PostProcessEnable);
  EXPECT_FALSE(Options().PostProcessCopy().PostProcessEnable) << "the page shows the settings as they are";
  // A click of the window's own still saves, over the current settings.
  ClickCheckBox("#fx_bloom");
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(settings.BloomEnable);
  EXPECT_FALSE(settings.PostProcessEnable);
}

}  // namespace option_window_test
}  // namespace qx::ui::kittest
