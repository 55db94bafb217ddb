// The sample's graphics settings end to end on the modern render path:
// Ctrl+O opens "Gráficos" (a ticked switch shows its tick, an unticked one
// an empty box), its post-processing switch unticked changes the world
// beside the window at once, "Cancelar" brings the saved picture back,
// and the switch unticked again and "Salvar" write the key to the test's
// own Data/Engine/PostProcess.ini ("Salvo" on the state line), which sets
// every key: the save changes that key's line and keeps every other one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/IniFile.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_settings_test {

using namespace std::chrono_literals;

constexpr unsigned long kControl = 0xFFE3, kLetterD = 0x0064, kLetterO = 0x006F;
// In the window's units (x, y, w, h): the first switch's box
// ("Pós-processamento"), "Salvar" and "Cancelar".
constexpr int kMasterSwitchBox[4] = {14, 36, 14, 14};
// The third switch's box ("Mapeamento de tons"), off in the sample's file.
constexpr int kToneMappingBox[4] = {14, 84, 14, 14};
constexpr int kSaveButton[4] = {14, 210, 110, 24};
constexpr int kCancelButton[4] = {136, 210, 110, 24};
constexpr int kStateLine[4] = {14, 184, 232, 18};
// The daily list's second row, the chosen mission's title and state, and
// "Resgatar".
constexpr int kDailySecondRow[4] = {14, 56 + 18 + 16, 200, 16};
constexpr int kDailyChosenTitle[4] = {14, 160, 260, 18};
constexpr int kDailyChosenState[4] = {280, 160, 126, 18};
constexpr int kDailyClaimButton[4] = {296, 196, 110, 24};
// The switch's label: warm while ticked, grey once not.
constexpr int kMasterSwitchLabel[4] = {32, 36, 110, 16};
constexpr int kWarmLabelPixels = 12;

// Without the chain the shadows under the crowd go black: the share of
// near-black pixels in the world beside the window grows several times.
bool IsNearBlack(const uint8_t* p) { return std::max({p[0], p[1], p[2]}) < 24; }
bool IsWarmText(const uint8_t* p) { return p[0] > 150 && p[2] < 150 && p[0] > p[2] + 40; }
// The tick of a ticked box: near white on the box's blue frame.
bool IsTick(const uint8_t* p) { return std::min({p[0], p[1], p[2]}) > 200; }

double DarkShare(const qx::test::ScreenPicture& p) {
  if (p.Empty()) return 0.0;
  return static_cast<double>(qx::test::CountPixels(p, IsNearBlack)) / (p.rgba.size() / 4);
}

constexpr const char* kPostProcessFile = "Data/Engine/PostProcess.ini";

// The sample's settings file with every key written out as it reads.
void SetEveryPostProcessKey(qx::test::TempGameFolder& folder) {
  namespace gfx = qx::client::graphics;
  std::vector<std::string> lines = qx::clientconfig::SplitIniLines(folder.ReadText(kPostProcessFile));
  const gfx::PostProcessSettings sample = gfx::ReadPostProcessSettingsFromLines(lines);
  int count = 0;
  const gfx::PostProcessField* fields = gfx::PostProcessFields(count);
  for (int i = 0; i < count; ++i) {
    const gfx::PostProcessField& field = fields[i];
    if (!qx::clientconfig::LookupIniValue(lines, "PostProcess", field.key, "").empty()) continue;
    std::string text;
    switch (field.kind) {
      case gfx::PostProcessFieldKind::kBool: text = sample.*field.boolField ? "1" : "0"; break;
      case gfx::PostProcessFieldKind::kInt: text = std::to_string(sample.*field.intField); break;
      case gfx::PostProcessFieldKind::kFloat: text = std::to_string(sample.*field.floatField); break;
    }
    lines = qx::clientconfig::SetIniValueInLines(std::move(lines), "PostProcess", field.key, text);
  }
  folder.WriteText(kPostProcessFile, qx::clientconfig::JoinIniLines(lines));
}

class EndToEndScriptSettings : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptSettings() : EndToEndRun("script-settings-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:1\r\n");
      SetEveryPostProcessKey(folder);
    };
  }
  std::string PostProcessLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
  size_t SavesLogged() const {
    const std::string log = PostProcessLog();
    size_t count = 0;
    for (size_t at = log.find("Config save: ok=1"); at != std::string::npos; at = log.find("Config save: ok=1", at + 1))
      ++count;
    return count;
  }
  // Clicks the control until the world beside the window answers `ready`
  // (a slow frame may take a click unseen); the picture it showed.
  bool ClickUntilWorld(const int (&control)[4], const std::function<bool(const qx::test::ScreenPicture&)>& ready,
                       const std::string& step) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickCentre(sx(window_[0] + control[0]), sy(window_[1] + control[1]), sx(control[2]), sy(control[3]));
      qx::test::ScreenPicture shown;
      if (driver_->CaptureWhen(ready, kPressAnswerLimit, shown)) {
        shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + step + ".png");
        last_ = shown;
        return true;
      }
    }
    // What the screen showed instead, kept beside the steps.
    driver_->Capture().WritePng(kCaptureFolder + "/" + capturePrefix_ + step + "-failed.png");
    return false;
  }
  int sx(int units) const { return static_cast<int>(units * scale_.scaleX); }
  int sy(int units) const { return static_cast<int>(units * scale_.scaleY); }
  // Left of the hero, so his own strokes' light stays out of it.
  qx::test::ScreenPicture WorldBeside(const qx::test::ScreenPicture& p) const {
    return p.Region(windowX_ + sx(8), windowY_ + sy(60), sx(192), sy(140));
  }
  // The window has faded in (the client says so, and two of its frames came
  // since): its painted header (deep red to gold) shows.
  std::function<bool(const qx::test::ScreenPicture&)> FadedIn(const std::string& id, const int* rect) {
    EXPECT_TRUE(WaitForLog("[SFLuaWindow] " + id + " faded in.", kStepLimit)) << Log();
    driver_->WaitForNextFrames(2);
    return [this, rect](const qx::test::ScreenPicture& p) {
      double header[3] = {};
      p.MeanColour(windowX_ + sx(rect[0] + 8), windowY_ + sy(rect[1] + 4), sx(rect[2] - 40), sy(16), header);
      return header[0] > 100.0 && header[0] > 2.0 * header[2];
    };
  }
  // The tick pixels in a switch's box.
  int TickPixels(const qx::test::ScreenPicture& p, const int (&box)[4]) const {
    return qx::test::CountPixels(p.Region(windowX_ + sx(window_[0] + box[0]), windowY_ + sy(window_[1] + box[1]),
                                          sx(box[2]), sy(box[3])),
                                 IsTick);
  }
  bool SwitchTicked(const qx::test::ScreenPicture& p) const {
    const qx::test::ScreenPicture label =
        p.Region(windowX_ + sx(window_[0] + kMasterSwitchLabel[0]), windowY_ + sy(window_[1] + kMasterSwitchLabel[1]),
                 sx(kMasterSwitchLabel[2]), sy(kMasterSwitchLabel[3]));
    return qx::test::CountPixels(label, IsWarmText) >= kWarmLabelPixels;
  }

  qx::client::UiScaleResult scale_;
  int window_[4] = {};
};

TEST_F(EndToEndScriptSettings, ASwitchChangesTheWorldAtOnceAndSalvarWritesIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\graficos.lua"), std::string::npos)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  scale_ = HudLookSixScale();

  ScriptWindowRect opened;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterO, "graficos", opened)) << Log();
  window_[0] = opened.x, window_[1] = opened.y, window_[2] = opened.w, window_[3] = opened.h;
  // The window is drawn once its painted header (deep red to gold) shows
  // and, faded in, the file's post-processing switch ticked.
  const auto settingsShown = FadedIn("graficos", window_);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-graphics-settings", [&](const qx::test::ScreenPicture& p) {
    return settingsShown(p) && SwitchTicked(p);
  }));
  // A ticked box shows its tick, an unticked one none.
  EXPECT_GE(TickPixels(last_, kMasterSwitchBox), 4);
  EXPECT_EQ(TickPixels(last_, kToneMappingBox), 0) << "an unticked switch draws no tick";
  const double saved = DarkShare(WorldBeside(last_));
  const double darkOff = std::max(0.015, saved * 3.0);
  double seen = saved;
  // The box unticked and the world beside the window drawn without the chain.
  const auto changed = [&](const qx::test::ScreenPicture& p) {
    seen = DarkShare(WorldBeside(p));
    return !SwitchTicked(p) && seen > darkOff;
  };
  const auto back = [&](const qx::test::ScreenPicture& p) {
    seen = DarkShare(WorldBeside(p));
    return SwitchTicked(p) && seen < (saved + darkOff) / 2;
  };

  ASSERT_TRUE(ClickUntilWorld(kMasterSwitchBox, changed, "7a-switch-off"))
      << "unticking post-processing never changed the world: near-black share " << saved << ", then " << seen << "\n"
      << Log();
  // The pointer that unticked it moves off the box before the box is read.
  driver_->MoveTo(windowX_ + sx(window_[0] + 200), windowY_ + sy(window_[1] + 170));
  driver_->WaitForNextFrames(3);
  EXPECT_EQ(TickPixels(driver_->Capture(), kMasterSwitchBox), 0) << "the unticked switch draws no tick";
  EXPECT_EQ(folder_.ReadText("Data/Engine/PostProcess.ini").find("PostProcessEnable=0"), std::string::npos)
      << "nothing is written before Salvar";
  ASSERT_TRUE(ClickUntilWorld(kCancelButton, back, "7b-cancelled"))
      << "Cancelar never brought the world back: near-black share " << saved << ", then " << seen << "\n" << Log();

  ASSERT_TRUE(ClickUntilWorld(kMasterSwitchBox, changed, "7c-switch-off-again")) << Log();
  // The state line says "Prévia (não salvo)" now; saving rewrites it.
  const auto stateLine = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(window_[0] + kStateLine[0]), windowY_ + sy(window_[1] + kStateLine[1]),
                    sx(kStateLine[2]), sy(kStateLine[3]));
  };
  const qx::test::ScreenPicture previewLine = stateLine(last_);
  const size_t savesBefore = SavesLogged();
  const std::vector<std::string> fileBefore = qx::clientconfig::SplitIniLines(folder_.ReadText(kPostProcessFile));
  bool written = false;
  for (int attempt = 0; attempt < 3 && !written; ++attempt) {
    ClickCentre(sx(window_[0] + kSaveButton[0]), sy(window_[1] + kSaveButton[1]), sx(kSaveButton[2]),
                sy(kSaveButton[3]));
    const auto deadline = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (!written && std::chrono::steady_clock::now() < deadline) {
      written = SavesLogged() > savesBefore;
      if (!written) std::this_thread::sleep_for(50ms);
    }
  }
  ASSERT_TRUE(written) << PostProcessLog();
  // Only the switch's key changed; every other key of the file keeps its
  // value (shadows on, 1024, two cascades and the rest).
  const std::vector<std::string> after = qx::clientconfig::SplitIniLines(folder_.ReadText(kPostProcessFile));
  ASSERT_EQ(after.size(), fileBefore.size()) << folder_.ReadText(kPostProcessFile);
  int keys = 0;
  for (size_t i = 0; i < fileBefore.size(); ++i) {
    if (fileBefore[i].rfind("PostProcessEnable=", 0) == 0) {
      EXPECT_EQ(after[i], "PostProcessEnable=0");
    } else {
      EXPECT_EQ(after[i], fileBefore[i]) << "line " << i;
    }
    keys += fileBefore[i].find('=') != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(keys, 59) << "the file set every key";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7d-saved", [&](const qx::test::ScreenPicture& p) {
    return changed(p) && stateLine(p).ChangedShare(previewLine) > 0.02;
  }));

  // The daily list beside it: Ctrl+O closes the settings, Ctrl+D shows the
  // day's missions; the second row clicked is chosen, "Resgatar" takes its
  // reward and its state turns "Recebido".
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControl, kLetterO); },
                                "[SFLuaWindow] Hot key closes graficos"))
      << Log();
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterD, "diarias", opened)) << Log();
  const int daily[4] = {opened.x, opened.y, opened.w, opened.h};
  const auto dailyPart = [&](const qx::test::ScreenPicture& p, const int* part) {
    return p.Region(windowX_ + sx(daily[0] + part[0]), windowY_ + sy(daily[1] + part[1]), sx(part[2]), sy(part[3]));
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-daily-list", FadedIn("diarias", daily)));
  for (const auto& [control, shows, step] :
       {std::tuple{kDailySecondRow, kDailyChosenTitle, "8a-daily-row-chosen"},
        std::tuple{kDailyClaimButton, kDailyChosenState, "8b-daily-claimed"}}) {
    // The part is read as it stands once two more of the client's frames
    // have left it unchanged: on slow frames the fade-in can pass for steady
    // between two looks, and its last steps would pass for the answer.
    qx::test::ScreenPicture settled = last_;
    for (int look = 0; look < 30; ++look) {
      driver_->WaitForNextFrames(2);
      qx::test::ScreenPicture now = driver_->Capture();
      const bool still = dailyPart(now, shows).ChangedShare(dailyPart(settled, shows)) <= 0.002;
      settled = std::move(now);
      if (still) break;
    }
    const qx::test::ScreenPicture before = dailyPart(settled, shows);
    bool answered = false;
    for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
      ClickCentre(sx(daily[0] + control[0]), sy(daily[1] + control[1]), sx(control[2]), sy(control[3]));
      qx::test::ScreenPicture shown;
      answered = driver_->CaptureWhen(
          [&](const qx::test::ScreenPicture& p) { return dailyPart(p, shows).ChangedShare(before) > 0.02; },
          kPressAnswerLimit, shown);
      if (answered) {
        shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + step + ".png");
        last_ = shown;
      }
    }
    ASSERT_TRUE(answered) << step << "\n" << Log();
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_settings_test
