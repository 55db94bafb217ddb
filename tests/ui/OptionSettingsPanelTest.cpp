// The options window's settings catalogue and its "Configurações" panel,
// through the window system's frames over config.ini fixtures and recorded
// post-processing settings: the catalogue's mappings, preview and commit,
// the snapshot behind "Cancelar" and "Aplicar", the panel's layout numbers,
// drop-down window, slider steps and scroll end, and the tabbed look when a
// picture of the panel is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "net/requests/GameOptionRequests.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/OptionPanelPictureWriter.h"
#include "ui/ClientOptionTables.h"
#include "ui/NewUISystem.h"
#include "ui/OptionPostProcessAccess.h"
#include "ui/OptionWindow.h"
#include "ui/SettingsCatalog.h"
#include "ui/hud/HudGameOptionWindows.h"
#include "ui/overhead/NameSelection.h"

namespace qx::ui::kittest {
namespace option_settings_panel_test {

constexpr char kConfig[] = "Data/Custom/config.ini";

class OptionSettingsPanelTest : public KitFixture {
 protected:
  explicit OptionSettingsPanelTest(bool pictures = true)
      : savedWidth_(client::WindowPixelWidth), savedHeight_(client::WindowPixelHeight) {
    folder.WriteText(kConfig, "");
    if (pictures) test::WriteOptionPanelPictures(folder.Path());
    client::WindowPixelWidth = 640;
    client::WindowPixelHeight = 480;
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    savedNamesShown_ = overhead::CharacterNamesShown();
    overhead::SetCharacterNamesShown(true);
    GetWindowSystemHooks() = WindowSystemHooks{};
    GetWindowSystemHooks().saveGameOptions = [this] { blocks.push_back(network::BuildGameOptionBlock()); };
    OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
    hooks.read = [this](OptionPostProcessSettings& out) {
      out = settings;
      return true;
    };
    hooks.save = [this](const OptionPostProcessSettings& in) {
      settings = in;
      ++saves;
    };
    hooks.preview = [this](const OptionPostProcessSettings& in) {
      previewed = in;
      ++previews;
    };
    hud::RegisterHudGameOptionWindows();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~OptionSettingsPanelTest() override {
    // The system goes with the test: a later one that finds none works
    // without it (its windows show themselves).
    CNewUISystem::Destroy();
    SettingsCatalog().clear();
    network::SetGameOptionWindows(nullptr);
    GetWindowSystemHooks() = WindowSystemHooks{};
    GetOptionPostProcessHooks() = OptionPostProcessHooks{};
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    overhead::SetCharacterNamesShown(savedNamesShown_);
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  static CNewUIOptionWindow& Options() { return *System().GetOptionWindow(); }
  static OptionPanelLook& Panel() { return Options().Panel(); }
  void Open() {
    ASSERT_TRUE(System().LoadMainSceneInterface());
    ASSERT_FALSE(SettingsCatalog().empty());
    System().Show(kOptionWindowId);
    ASSERT_TRUE(System().IsVisible(kOptionWindowId));
  }
  // The catalogue item of that label (the first one), with its place in the catalogue.
  static const SettingsItem& Item(const std::string& label, int* section = nullptr, int* row = nullptr,
                                  int* index = nullptr) {
    std::vector<SettingsSection>& catalog = SettingsCatalog();
    for (size_t s = 0; s < catalog.size(); ++s)
      for (size_t r = 0; r < catalog[s].rows.size(); ++r)
        for (size_t i = 0; i < catalog[s].rows[r].size(); ++i)
          if (catalog[s].rows[r][i].label == label) {
            if (section) *section = static_cast<int>(s);
            if (row) *row = static_cast<int>(r);
            if (index) *index = static_cast<int>(i);
            return catalog[s].rows[r][i];
          }
    ADD_FAILURE() << "no item " << label;
    static const SettingsItem kNone;
    return kNone;
  }
  // A press and release at (x, y) through the system's frames.
  void ClickAt(float x, float y) {
    MoveMouse(x, y);
    LeftFrame(true);
    System().Update();
    LeftFrame(false);
    System().Update();
    LeftFrame(false);
  }
  void ClickIn(const OptionPanelRect& r) { ClickAt(r.x + r.w / 2, r.y + r.h / 2); }
  // The item's place after the panel's layout, scrolled into the view.
  OptionPanelItemPlace PlaceOf(const std::string& label) {
    int s = 0, r = 0, i = 0;
    Item(label, &s, &r, &i);
    OptionPanelItemPlace place;
    Options().LayoutPanel();
    EXPECT_TRUE(Panel().ItemPlace(s, r, i, place)) << label;
    return place;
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

  test::TempGameFolder folder;
  std::vector<network::GameOptionBlock> blocks;
  OptionPostProcessSettings settings;
  OptionPostProcessSettings previewed;
  int saves = 0;
  int previews = 0;

 private:
  unsigned savedWidth_, savedHeight_;
  bool savedNamesShown_ = false;
};

// ---- The catalogue ----

TEST_F(OptionSettingsPanelTest, TheCatalogueHoldsItsSectionsInOrderWithTheirCategories) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Expected {
    const char* title;
    int category;
  };
  const Expected expected[] = {{"Geral", 0},
                               {"Ocultar", 0},
                               {"Movimento", 0},
                               {"Interface", 0},
                               {"Combate", 0},
                               {"Desempenho", 0},
                               {"Janela", 1},
                               {"Renderiza\xC3\xA7\xC3\xA3o", 1},
                               {"Perfil gr\xC3\xA1" "fico", 1},
                               {"Nitidez e desempenho", 1},
                               {"Visual do QX Varnel", 1},
                               {"Efeitos visuais", 1},
                               {"Luz e sombras", 1},
                               {"Sombras e ch\xC3\xA3o", 1},
                               {"Volume", 2}};
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  ASSERT_EQ(catalog.size(), std::size(expected));
  for (size_t i = 0; i < catalog.size(); ++i) {
    EXPECT_EQ(catalog[i].title, expected[i].title) << i;
    EXPECT_EQ(catalog[i].category, expected[i].category) << i;
  }
  // A second interface load rebuilds the catalogue rather than appending to it.
  System().Hide(kOptionWindowId);
  ASSERT_TRUE(System().LoadMainSceneInterface());
  EXPECT_EQ(SettingsCatalog().size(), std::size(expected));
}

TEST_F(OptionSettingsPanelTest, TheVideoItemsMapTheirFieldsBothWays) {
  ASSERT_NO_FATAL_FAILURE(Open());
  OptionPostProcessSettings& copy = Options().PostProcessCopy();
  struct ReadCase {
    const char* label;
    std::function<void(OptionPostProcessSettings&)> set;
    int32_t shown;
    const char* why;
  };
  const ReadCase reads[] = {
      {"Nitidez do FSR", [](auto& s) { s.UpscaleSharpness = 1.0f; }, 1, "1.0 is moderate"},
      {"Nitidez do FSR", [](auto& s) { s.UpscaleSharpness = 0.2f; }, 2, "below 0.25 is strong"},
      {"Nitidez do FSR", [](auto& s) { s.UpscaleSharpness = 1.5f; }, 0, "1.5 and more is soft"},
      {"Dist\xC3\xA2ncia de sombra", [](auto& s) { s.ShadowDistance = 4000.0f; }, 3000, "a tie goes to the smaller"},
      {"Dist\xC3\xA2ncia de sombra", [](auto& s) { s.ShadowDistance = 8000.0f; }, 7000, "8000 ties 7000 and 9000"},
      {"Dist\xC3\xA2ncia de sombra", [](auto& s) { s.ShadowDistance = 100.0f; }, 2000, "below the nearest"},
      {"Qualidade de luz", [](auto& s) { s.DynamicLights = 6; }, 8, "6 lights read as 8"},
      {"Qualidade de luz", [](auto& s) { s.DynamicLights = 12; }, 16, "12 lights read as 16"},
      {"Qualidade de luz", [](auto& s) { s.DynamicLights = -3; }, 0, "none or fewer is original"},
      {"Qualidade de sombra", [](auto& s) { s.ShadowEnable = false; }, 0, "off"},
      {"Qualidade de sombra",
       [](auto& s) {
         s.ShadowEnable = true;
         s.ShadowQuality = 4096;
       },
       4, "a 4096 map is the highest"},
      {"Qualidade de sombra",
       [](auto& s) {
         s.ShadowEnable = true;
         s.ShadowQuality = 2048;
         s.ShadowCascades = 2;
       },
       1, "fewer than 3 cascades"},
      {"Qualidade de material", [](auto& s) { s.MaterialQuality = 9; }, 3, "kept in 0..3"},
  };
  for (const ReadCase& c : reads) {
    c.set(copy);
    EXPECT_EQ(Item(c.label).Value(), c.shown) << c.label << ": " << c.why;
  }

  struct WriteCase {
    const char* label;
    int32_t value;
    std::function<bool(const OptionPostProcessSettings&)> check;
    const char* why;
  };
  const WriteCase writes[] = {
      {"Nitidez do FSR", 0, [](const auto& s) { return s.UpscaleSharpness == 2.0f; }, "soft stores 2.0"},
      {"Qualidade de luz", 20, [](const auto& s) { return s.DynamicLights == 16; }, "20 lights are kept at 16"},
      {"Dist\xC3\xA2ncia de sombra", 7000, [](const auto& s) { return s.ShadowDistance == 7000.0f; },
       "the distance as a real"},
      {"AMD FSR 1", 2, [](const auto& s) { return s.UpscaleMode == 2 && s.PostProcessEnable; },
       "an upscale mode turns the effects on"},
      {"Qualidade de sombra", 4,
       [](const auto& s) { return s.ShadowEnable && s.ShadowCascades == 4 && s.ShadowQuality == 4096; },
       "the highest level"},
      {"Qualidade de sombra", 0,
       [](const auto& s) { return !s.ShadowEnable && s.ShadowCascades == 4 && s.ShadowQuality == 4096; },
       "off keeps cascades and map size"},
  };
  for (const WriteCase& c : writes) {
    copy.PostProcessEnable = false;
    const int before = saves;
    Item(c.label).setValue(c.value, true);
    EXPECT_TRUE(c.check(settings)) << c.label << ": " << c.why;
    EXPECT_EQ(saves, before + 1) << c.label << " commits once";
  }
}

TEST_F(OptionSettingsPanelTest, TheGraphicsProfileIsMarkedOnlyWhileTheCopyMatchesIt) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const SettingsItem& profile = Item("Perfil gr\xC3\xA1" "fico");
  OptionPostProcessSettings classic;
  classic.PostProcessEnable = classic.CinematicOstrelEnable = false;
  classic.EffectPreset = 0;
  Options().PostProcessCopy() = classic;
  EXPECT_EQ(profile.Value(), 0) << "a classic copy without a preset built";
  profile.setValue(3, true);
  EXPECT_EQ(settings.EffectPreset, 3);
  EXPECT_EQ(profile.Value(), 3);
  EXPECT_FALSE(settings.ToneMappingEnable);
  Item("Qualidade de luz").setValue(16, true);
  EXPECT_EQ(profile.Value(), -1) << "changed away from the preset";
  const int before = saves;
  profile.setValue(9, true);
  EXPECT_EQ(saves, before) << "an unknown profile changes nothing";
}

TEST_F(OptionSettingsPanelTest, SlidersPreviewWhileDraggedAndCommitOnRelease) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const SettingsItem& contact = Item("Sombra de contato");  // the switch of "Efeitos visuais"
  EXPECT_EQ(contact.kind, kSettingsSwitch);
  int s = 0;
  Item("Raio", &s);
  const SettingsItem& strength = SettingsCatalog()[static_cast<size_t>(s)].rows[4][0];
  ASSERT_EQ(strength.label, "Sombra de contato");
  strength.setValue(150, false);
  EXPECT_FLOAT_EQ(previewed.SSAOIntensity, 1.5f);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(saves, 0) << "a drag saves nothing";
  strength.setValue(150, true);
  EXPECT_EQ(saves, 1);
  EXPECT_FLOAT_EQ(settings.SSAOIntensity, 1.5f);
  EXPECT_EQ(strength.FormatValue(150), "150%");
  EXPECT_EQ(Item("Raio").FormatValue(60), "60");

  // "Tooltips" writes only on a final value that differs from the stored one.
  const SettingsItem& tooltips = Item("Tooltips");
  tooltips.setValue(120, false);
  EXPECT_EQ(Stored("FONT", "TooltipScale"), -99) << "dragging writes nothing";
  tooltips.setValue(100, true);
  EXPECT_EQ(Stored("FONT", "TooltipScale"), -99) << "the stored value is not written again";
  tooltips.setValue(120, true);
  EXPECT_EQ(Stored("FONT", "TooltipScale"), 120);
  // "Multidão" is written on every change, dragged or not.
  Item("Multid\xC3\xA3o").setValue(20, false);
  EXPECT_EQ(Stored("FPS", "CrowdPlayers"), 20);
}

// ---- The snapshot ----

TEST_F(OptionSettingsPanelTest, CancelBringsBackTheValuesOfBeforeEvenAfterRestoreDefaults) {
  folder.WriteText(kConfig, "[HUD]\r\nShowFps=1\r\n[UI]\r\nScale=100\r\n[OTHER]\r\nKeep=7\r\n");
  settings.BloomEnable = true;
  settings.DynamicLights = 8;
  ASSERT_NO_FATAL_FAILURE(Open());
  Options().SetVolumeLevel(3);
  Options().TakeSnapshot();
  EXPECT_FALSE(Options().IsDirty());

  // Cancel right after showing changes and writes nothing.
  Options().RevertChanges();
  EXPECT_EQ(saves, 0);

  Item("Mostrar FPS").setSwitch(false);
  Item("Ataque autom\xC3\xA1tico").setSwitch(false);
  Item("Qualidade de luz").setValue(16, true);
  EXPECT_TRUE(Options().IsDirty());
  Options().RestoreDefaults();
  EXPECT_EQ(Options().GetVolumeLevel(), 5);
  EXPECT_FALSE(settings.BloomEnable) << "the default record";
  EXPECT_EQ(settings.DynamicLights, 0);
  Options().RevertChanges();
  EXPECT_FALSE(Options().IsDirty());
  EXPECT_TRUE(Options().IsAutoAttackOn());
  EXPECT_EQ(Options().GetVolumeLevel(), 3);
  EXPECT_EQ(DisplayFlag(kDisplayShowFps).value, 1);
  EXPECT_EQ(Stored("HUD", "ShowFps"), 1);
  EXPECT_TRUE(settings.BloomEnable);
  EXPECT_EQ(settings.DynamicLights, 8) << "the value of before the change";
  EXPECT_EQ(Stored("OTHER", "Keep"), 7) << "every other key stays";
}

// ---- The panel ----

TEST_F(OptionSettingsPanelTest, ThePanelIsLaidOutOnTheViewAndDraggedNoCloserThanFourUnits) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Options().UsesPanelLook());
  const OptionPanelRect& panel = Panel().PanelBox();
  EXPECT_FLOAT_EQ(panel.w, 624.0f) << "the view less 16";
  EXPECT_FLOAT_EQ(panel.h, 464.0f) << "the view less 16";
  EXPECT_EQ(Options().X(), 8);
  EXPECT_EQ(Options().Y(), 8);
  // The title drags the panel; the edges stop it.
  const auto Drag = [&](float dx, float dy) {
    const float sx = panel.x + panel.w / 2, sy = panel.y + 10;
    MoveMouse(sx, sy);
    LeftFrame(true);
    System().Update();
    MoveMouse(sx + dx, sy + dy);
    LeftFrame(true);
    System().Update();
    LeftFrame(false);
    System().Update();
  };
  Drag(-500, -500);
  EXPECT_EQ(Options().X(), 4);
  EXPECT_EQ(Options().Y(), 4);
  Drag(900, 900);
  EXPECT_EQ(Options().X(), 640 - 624 - 4);
  EXPECT_EQ(Options().Y(), 480 - 464 - 4);
  // The drag offset survives hiding and showing.
  System().Hide(kOptionWindowId);
  System().Show(kOptionWindowId);
  EXPECT_EQ(Options().X(), 640 - 624 - 4);
}

TEST_F(OptionSettingsPanelTest, DropDownWindowsSliderStepsAndTheScrollEnd) {
  struct DropCase {
    int count, current, first;
    const char* why;
  };
  const DropCase drops[] = {{12, 6, 2, "the seventh in the middle shows 3 to 10"},
                            {12, 11, 4, "the last shows the last 8"},
                            {12, 1, 0, "the second starts at the first"},
                            {5, 4, 0, "fewer than 8 all show"}};
  for (const DropCase& c : drops) EXPECT_EQ(OptionPanelLook::DropDownStart(c.count, c.current), c.first) << c.why;
  SettingsItem slider;
  slider.minimum = 20, slider.maximum = 150, slider.step = 10;
  EXPECT_EQ(OptionPanelLook::SnapSliderValue(slider, 0.25f), 50);
  EXPECT_EQ(OptionPanelLook::SnapSliderValue(slider, 2.0f), 150);
  slider.step = 0;
  EXPECT_EQ(OptionPanelLook::SnapSliderValue(slider, 0.5f), 85) << "a step of 0 counts as 1";

  ASSERT_NO_FATAL_FAILURE(Open());
  const float maxScroll = Panel().ContentHeight() - Panel().ContentBox().h;
  ASSERT_GT(maxScroll, 0.0f);
  MoveMouse(Panel().ContentBox().x + 4, Panel().ContentBox().y + 4);
  for (int turn = 0; turn < 200; ++turn) {
    client::WheelSteps = -1;
    System().Update();
  }
  EXPECT_FLOAT_EQ(Panel().ScrollTarget(), maxScroll) << "the wheel stops at the end";
  for (int frame = 0; frame < 60; ++frame) System().Render();
  EXPECT_FLOAT_EQ(Panel().Scroll(), maxScroll);
  EXPECT_EQ(Options().GetCurrentSection(), static_cast<int>(SettingsCatalog().size()) - 1);

  // The volume slider at the end: a press on its track sets the snapped value.
  const OptionPanelItemPlace volume = PlaceOf("Volume");
  ClickAt(volume.control.x + volume.control.w * 0.7f, volume.control.y + 2);
  EXPECT_EQ(Options().GetVolumeLevel(), 7);
  EXPECT_FALSE(Panel().SliderActive()) << "the release lets the slider go";
}

// Turn after turn of the wheel with the pointer at rest scrolls the page to
// its end, whatever slider passes under the pointer; once the pointer moves
// onto a slider, a turn steps that slider.
TEST_F(OptionSettingsPanelTest, TheWheelScrollsThePageOverSlidersItBringsUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto sliderValues = [] {
    std::vector<int> values;
    for (const SettingsSection& section : SettingsCatalog())
      for (const auto& row : section.rows)
        for (const SettingsItem& item : row)
          if (item.kind == kSettingsSlider) values.push_back(item.Value());
    return values;
  };
  const std::vector<int> before = sliderValues();
  const OptionPanelItemPlace radius = PlaceOf("Raio");
  const float maxScroll = Panel().ContentHeight() - Panel().ContentBox().h;
  ASSERT_GT(maxScroll, 0.0f);
  MoveMouse(radius.control.x + radius.control.w / 2, Panel().ContentBox().y + Panel().ContentBox().h / 2);
  for (int turn = 0; turn < 200 && Panel().ScrollTarget() < maxScroll; ++turn) {
    client::WheelSteps = -1;
    System().Update();
    for (int frame = 0; frame < 30 && Panel().Scroll() != Panel().ScrollTarget(); ++frame) System().Render();
  }
  EXPECT_FLOAT_EQ(Panel().ScrollTarget(), maxScroll) << "the page scrolled to its end";
  EXPECT_EQ(sliderValues(), before) << "no slider took a turn meant for the page";

  const OptionPanelItemPlace volume = PlaceOf("Volume");
  MoveMouse(volume.control.x + volume.control.w / 2, volume.control.y + 2);
  const int level = Options().GetVolumeLevel();
  client::WheelSteps = 1;
  System().Update();
  EXPECT_EQ(Options().GetVolumeLevel(), level + 1) << "a turn over a slider the pointer moved to steps it";
  EXPECT_FLOAT_EQ(Panel().ScrollTarget(), maxScroll);
}

// Every choice list opens where the content shows it whole: under its box,
// or over it when the content's bottom (and the buttons below) would cut it,
// wherever the page is scrolled to.
TEST_F(OptionSettingsPanelTest, AnOpenChoiceListStaysInsideTheContentClearOfTheButtons) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const OptionPanelRect content = Panel().ContentBox();
  const float maxScroll = Panel().ContentHeight() - content.h;
  int opened = 0;
  for (int turn = 0; turn < 200; ++turn) {
    if (turn > 0) {
      if (Panel().ScrollTarget() >= maxScroll) break;
      MoveMouse(content.x + 4, content.y + 4);
      client::WheelSteps = -1;
      System().Update();
    }
    for (int frame = 0; frame < 60; ++frame) System().Render();
    std::vector<SettingsSection>& catalog = SettingsCatalog();
    for (size_t s = 0; s < catalog.size(); ++s)
      for (size_t r = 0; r < catalog[s].rows.size(); ++r)
        for (size_t i = 0; i < catalog[s].rows[r].size(); ++i) {
          const SettingsItem& item = catalog[s].rows[r][i];
          OptionPanelItemPlace place;
          if (item.kind != kSettingsChoiceList || item.choices.empty() ||
              !Panel().ItemPlace(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i), place))
            continue;
          const OptionPanelRect& box = place.control;
          if (box.y < content.y || box.y + box.h > content.y + content.h) continue;
          SCOPED_TRACE(item.label);
          ClickIn(box);
          ASSERT_GE(Panel().OpenDropDown(), 0) << "the press opens the list";
          const OptionPanelRect list = Panel().DropDownList();
          EXPECT_GE(list.y, content.y);
          EXPECT_LE(list.y + list.h, content.y + content.h) << "the list runs over the buttons";
          EXPECT_LE(list.y + list.h, Panel().ButtonRowY());
          Panel().CloseDropDown();
          ++opened;
        }
  }
  EXPECT_GT(opened, 1);
}

// A slider the page's scroll brought under the pointer keeps giving the
// wheel to the page while the hand trembles on it between turns; only a
// pointer that moves onto a slider from elsewhere with the page still gives
// it the wheel.
TEST_F(OptionSettingsPanelTest, ATremblingPointerOnASliderTheScrollBroughtKeepsTheWheelOnThePage) {
  ASSERT_NO_FATAL_FAILURE(Open());
  std::vector<std::string> sliders;
  for (const SettingsSection& section : SettingsCatalog())
    for (const auto& row : section.rows)
      for (const SettingsItem& item : row)
        if (item.kind == kSettingsSlider) sliders.push_back(item.label);
  const auto values = [&] {
    std::vector<int> out;
    for (const std::string& label : sliders) out.push_back(Item(label).Value());
    return out;
  };
  const auto settle = [&] {
    for (int frame = 0; frame < 30 && Panel().Scroll() != Panel().ScrollTarget(); ++frame) System().Render();
  };
  const auto sliderUnder = [&](float x, float y) -> std::string {
    for (const std::string& label : sliders) {
      const OptionPanelRect a = PlaceOf(label).area;
      if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return label;
    }
    return {};
  };
  const OptionPanelItemPlace radius = PlaceOf("Raio");
  const float x = radius.control.x + radius.control.w / 2;
  float y = Panel().ContentBox().y + Panel().ContentBox().h / 2;
  MoveMouse(x, y);
  System().Update();
  const float maxScroll = Panel().ContentHeight() - Panel().ContentBox().h;
  std::string brought;
  for (int turn = 0; turn < 200 && brought.empty() && Panel().ScrollTarget() < maxScroll; ++turn) {
    client::WheelSteps = -1;
    System().Update();
    settle();
    brought = sliderUnder(x, y);
  }
  ASSERT_FALSE(brought.empty()) << "the scroll brings a slider under the pointer";
  const std::vector<int> before = values();
  for (const float shake : {3.0f, -4.0f, 5.0f}) {
    SCOPED_TRACE(shake);
    MoveMouse(x + shake, y);
    System().Update();
    if (sliderUnder(x + shake, y) != brought) break;
    client::WheelSteps = -1;
    System().Update();
    settle();
    EXPECT_EQ(values(), before) << "\"" << brought << "\" took a turn meant for the page";
  }
}

// Scrolled down, the sections' titles, the items' labels and the
// categories' plates that went up out of the content are not drawn: cut away by the clip, they would
// still stand over the panel's own title and sidebar as texts. Those still
// reaching into the content are drawn.
TEST_F(OptionSettingsPanelTest, TitlesScrolledUpOutOfTheContentAreNotDrawn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const OptionPanelRect content = Panel().ContentBox();
  std::set<std::string> titles;
  for (const SettingsSection& section : SettingsCatalog()) {
    titles.insert(section.title);
    // The items' labels too: a row reaching into the content has its label line cut away above it.
    for (const SettingsRow& row : section.rows)
      for (const SettingsItem& item : row) titles.insert(item.label);
  }
  for (int c = 0; c < kSettingsCategoryCount; ++c) titles.insert(SettingsCategoryName(c));
  MoveMouse(content.x + 4, content.y + 4);
  for (const int steps : {3, 200}) {
    SCOPED_TRACE(steps);
    for (int turn = 0; turn < steps; ++turn) {
      client::WheelSteps = -1;
      System().Update();
    }
    for (int frame = 0; frame < 60; ++frame) System().Render();
    ASSERT_GT(Panel().Scroll(), 0.0f);
    text.calls.clear();
    System().Render();
    int inside = 0;
    for (const TextCall& call : text.calls) {
      if (titles.count(call.text) == 0 || static_cast<float>(call.x) < content.x) continue;
      EXPECT_GT(static_cast<float>(call.y + 14), content.y) << "\"" << call.text << "\" above the content";
      ++inside;
    }
    EXPECT_GT(inside, 0) << "the titles in view are drawn";
  }
}

// Scrolled from the top to the end, every caption left-aligned in the
// content fits the box it is drawn for, at an advance near the interface
// font's: a long switch label takes the free columns after it, and a long
// choice list label wraps at its spaces above its box instead of being cut
// inside a word or running into the next column.
TEST_F(OptionSettingsPanelTest, EveryCaptionFitsItsBoxFromTheTopToTheEnd) {
  text.advance = 5;
  ASSERT_NO_FATAL_FAILURE(Open());
  const OptionPanelRect content = Panel().ContentBox();
  MoveMouse(content.x + 4, content.y + 4);
  std::set<std::string> cut, seen;
  for (int turn = 0; turn < 200; ++turn) {
    text.calls.clear();
    for (int frame = 0; frame < 30; ++frame) System().Render();
    for (const TextCall& call : text.calls) {
      if (call.alignment != 1 || call.w <= 0 || static_cast<float>(call.x) < content.x) continue;
      seen.insert(call.text);
      if (static_cast<int>(call.text.size()) * text.advance > call.w) cut.insert(call.text);
    }
    if (Panel().Scroll() >= Panel().ContentHeight() - content.h) break;
    client::WheelSteps = -1;
    System().Update();
  }
  EXPECT_TRUE(cut.empty()) << "cut: " << ::testing::PrintToString(cut);
  for (const char* shown : {"Cenario cinematografico", "Qualidade de", "personagens", "Qualidade do ambiente"})
    EXPECT_EQ(seen.count(shown), 1u) << shown;
}

// The panel's big title is drawn in the titles' face, which keeps its
// default height when the player picks a smaller text size.
TEST_F(OptionSettingsPanelTest, TheBigTitleIsDrawnInTheTitlesFace) {
  ASSERT_NO_FATAL_FAILURE(Open());
  text.calls.clear();
  System().Render();
  const auto title = std::find_if(text.calls.begin(), text.calls.end(), [](const TextCall& call) {
    return call.text == "Configura\xC3\xA7\xC3\xB5" "es";
  });
  ASSERT_NE(title, text.calls.end());
  EXPECT_EQ(title->font, kKitFontTitle);
}

TEST_F(OptionSettingsPanelTest, ApplyWithNothingChangedDoesNothingAndCancelRevertsAndHides) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Options().LayoutPanel();
  sounds.Clear();
  ClickIn(Panel().ButtonBox(2));  // "Aplicar"
  EXPECT_TRUE(blocks.empty()) << "no packet";
  EXPECT_TRUE(sounds.Ids().empty()) << "no sound";

  // A click on "Ataque automático" in the content turns it off.
  ASSERT_TRUE(Options().IsAutoAttackOn());
  ClickIn(PlaceOf("Ataque autom\xC3\xA1tico").control);
  EXPECT_FALSE(Options().IsAutoAttackOn());
  ClickIn(Panel().ButtonBox(2));
  ASSERT_EQ(blocks.size(), 1u) << "applied: the options are sent";
  EXPECT_FALSE(Options().IsDirty()) << "and a new snapshot taken";

  ClickIn(PlaceOf("Ataque autom\xC3\xA1tico").control);
  EXPECT_TRUE(Options().IsAutoAttackOn());
  ClickIn(Panel().ButtonBox(1));  // "Cancelar"
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_FALSE(Options().IsAutoAttackOn()) << "back to the applied value";
  ASSERT_EQ(blocks.size(), 2u) << "the hide sends the options once";

  System().Show(kOptionWindowId);
  ClickIn(Panel().ButtonBox(0));  // "OK"
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(blocks.size(), 3u);
}

TEST_F(OptionSettingsPanelTest, EscapeClosesTheOpenDropDownBeforeTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // "Vídeo" in the sidebar brings its first section, "Janela", into view.
  Options().LayoutPanel();
  ClickIn(Panel().CategoryBox(1));
  for (int frame = 0; frame < 60; ++frame) System().Render();
  EXPECT_EQ(SettingsCatalog()[static_cast<size_t>(Options().GetCurrentSection())].title, "Janela");
  const OptionPanelItemPlace fps = PlaceOf("FPS");
  ClickIn(fps.control);
  ASSERT_GE(Panel().OpenDropDown(), 0);
  // Its rows start 31 below the row top: the third one is 60.
  ClickAt(fps.control.x + 10, fps.area.y + 31 + 16 * 2 + 8);
  EXPECT_LT(Panel().OpenDropDown(), 0);
  EXPECT_EQ(client::ReadFrameLimitConfig(), 60);
  ClickIn(fps.control);
  ASSERT_GE(Panel().OpenDropDown(), 0);
  PressEscape();
  EXPECT_LT(Panel().OpenDropDown(), 0);
  EXPECT_TRUE(System().IsVisible(kOptionWindowId));
  PressEscape();
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
}

// A hovered item's tip is the hint line between "Restaurar padrão" and "OK":
// a long one wraps at its spaces into lines that each fit that gap and stay
// inside the panel, centred on the button row; a short one is one line.
TEST_F(OptionSettingsPanelTest, TheHintLineWrapsALongTipInsideTheGapBeforeOk) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct HintCase {
    const char* label;
    size_t lines;
  };
  // 8 pixels a byte: the gap of 250 holds 31 bytes a line.
  const HintCase cases[] = {{"Terreno", 1}, {"Arma", 2}, {"Personagens", 2}, {"Glow", 3}, {"HUD", 3}, {"Skills", 2}};
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.label);
    const OptionPanelItemPlace place = PlaceOf(c.label);
    MoveMouse(place.control.x + 2, place.control.y + 2);
    text.calls.clear();
    System().Render();
    ASSERT_EQ(Panel().Tip(), Item(c.label).tip);
    const OptionPanelRect& panel = Panel().PanelBox();
    const float left = panel.x + 124.0f, right = Panel().ButtonBox(0).x - 6.0f;
    std::vector<TextCall> lines;
    for (const TextCall& call : text.calls)
      if (call.x == static_cast<int>(left) && call.y >= Panel().ButtonRowY() - 30.0f) lines.push_back(call);
    ASSERT_EQ(lines.size(), c.lines);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      const TextCall& line = lines[i];
      EXPECT_LE(static_cast<float>(line.text.size() * 8), right - left) << line.text;
      EXPECT_GE(static_cast<float>(line.y + 1), Panel().ButtonRowY() + 11.0f - 7.0f * static_cast<float>(c.lines));
      EXPECT_LE(static_cast<float>(line.y + 14), panel.y + panel.h) << "under the panel: " << line.text;
      if (i > 0) {
        EXPECT_EQ(line.y - lines[i - 1].y, 14);
      }
      joined += (i > 0 ? " " : "") + line.text;
    }
    EXPECT_EQ(joined, Item(c.label).tip);
  }
}

// A tip longer than the hint line's three lines (the graphics profile's)
// would climb over the content's lines: it is a box with its own back by
// the hovered row, inside the view, its lines wrapped inside it and drawn
// after everything else; none of it is left in the hint line.
TEST_F(OptionSettingsPanelTest, ATipLongerThanTheHintLineIsABoxWithItsOwnBackByTheRow) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string label = "Perfil gr\xC3\xA1" "fico";
  int section = 0;
  Item(label, &section);
  // "Vídeo" in the sidebar, then the row's section: its row comes into view.
  Options().LayoutPanel();
  ClickIn(Panel().CategoryBox(1));
  for (int frame = 0; frame < 60; ++frame) System().Render();
  for (int turn = 0; turn < 200; ++turn) {
    const OptionPanelItemPlace place = PlaceOf(label);
    if (place.area.y >= Panel().ContentBox().y && place.area.y + place.area.h <= Panel().ContentBox().y + Panel().ContentBox().h)
      break;
    MoveMouse(Panel().ContentBox().x + 2, Panel().ContentBox().y + 2);
    client::WheelSteps = -1;
    System().Update();
    for (int frame = 0; frame < 30; ++frame) System().Render();
  }
  const OptionPanelItemPlace place = PlaceOf(label);
  MoveMouse(place.control.x + 2, place.control.y + 2);
  text.calls.clear();
  draw.calls.clear();
  System().Render();
  ASSERT_EQ(Panel().Tip(), Item(label).tip);
  const std::vector<std::string> lines = Panel().HintBoxLines();
  ASSERT_GT(lines.size(), 3u) << "longer than the hint line holds";
  const OptionPanelRect box = Panel().HintBox(lines.size());
  EXPECT_GE(box.x, 0.0f);
  EXPECT_GE(box.y, 0.0f);
  EXPECT_LE(box.x + box.w, 640.0f) << "inside the view";
  EXPECT_LE(box.y + box.h, 480.0f) << "inside the view";
  EXPECT_TRUE(box.y >= place.area.y + place.area.h || box.y + box.h <= place.area.y) << "beside the hovered row";

  // Its back: an opaque fill over the whole box.
  bool back = false;
  for (const kittest::DrawCall& call : draw.OfKind("rect"))
    back = back || (call.x == box.x && call.y == box.y && call.w == box.w && call.h == box.h);
  EXPECT_TRUE(back) << "no back under the tip";
  // Its lines: each inside the box, in order, the last texts of the frame.
  size_t first = text.calls.size();
  for (size_t i = 0; i < text.calls.size(); ++i)
    if (text.calls[i].text == lines.front()) first = i;
  ASSERT_EQ(first + lines.size(), text.calls.size()) << "the box's lines are drawn last";
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    const kittest::TextCall& call = text.calls[first + i];
    EXPECT_EQ(call.text, lines[i]);
    EXPECT_GE(static_cast<float>(call.x), box.x);
    EXPECT_LE(static_cast<float>(call.x) + static_cast<float>(call.text.size() * 8), box.x + box.w) << call.text;
    EXPECT_GE(static_cast<float>(call.y), box.y);
    EXPECT_LE(static_cast<float>(call.y + 14), box.y + box.h) << call.text;
    joined += (i > 0 ? " " : "") + call.text;
  }
  EXPECT_EQ(joined, Item(label).tip);
}

// Without the frame sheet the panel look is never used: the tabbed look is drawn.
class OptionSettingsPanelMissingTest : public OptionSettingsPanelTest {
 protected:
  OptionSettingsPanelMissingTest() : OptionSettingsPanelTest(false) {}
};

TEST_F(OptionSettingsPanelMissingTest, TheTabbedLookIsDrawnAtThePanelsPlace) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_FALSE(Options().UsesPanelLook());
  text.calls.clear();
  Options().Render();
  bool tabs = false, title = false;
  for (const TextCall& call : text.calls) {
    if (call.text == "Geral") tabs = true;
    if (call.text.find("Configura") != std::string::npos) title = true;
  }
  EXPECT_TRUE(tabs);
  EXPECT_FALSE(title);
  EXPECT_EQ(Options().X(), 8) << "placed where the panel's layout put it";
}

}  // namespace option_settings_panel_test
}  // namespace qx::ui::kittest
