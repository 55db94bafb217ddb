// The sample's event timer and post-processing windows, end to end on the
// modern render path: Ctrl+E opens the timer, whose opening asks the demo
// server for the event list and whose table then counts the running event
// down; Ctrl+U opens the guild window, which asks for the member list;
// Ctrl+G opens the post-processing presets, "Cinema" chosen in the
// combo box greys the world at once (its saturation falls), and "Salvar"
// writes the preset's values to Data/Engine/PostProcess.ini.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_systems_test {

using namespace std::chrono_literals;

constexpr unsigned long kControl = 0xFFE3, kLetterE = 0x0065, kLetterG = 0x0067, kLetterU = 0x0075;
// In the windows' units (x, y, w, h): the timer's table rows, the presets'
// combo box and "Salvar".
constexpr int kAgendaRows[4] = {14, 56 + 18, 272, 3 * 16};
constexpr int kPresetCombo[4] = {110, 36, 136, 20};
constexpr int kSaveButton[4] = {14, 106, 110, 24};
constexpr int kCancelButton[4] = {136, 106, 110, 24};
constexpr int kListRowHeight = 15;
// "Vivo" and "Cinema", the third and fourth presets of the list.
constexpr int kVividRow = 2, kCinemaRow = 3;

// The mean spread between a pixel's strongest and weakest channel: how
// coloured the picture is.
double MeanChroma(const qx::test::ScreenPicture& picture) {
  if (picture.Empty()) return 0.0;
  double sum = 0.0;
  const size_t pixels = picture.rgba.size() / 4;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &picture.rgba[i * 4];
    sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
  }
  return sum / static_cast<double>(pixels);
}

class EndToEndScriptSystems : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptSystems() : EndToEndRun("script-systems-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:1\r\n");
    };
  }
  std::string PostProcessLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
  // The post-processing log holds the text, within the step limit.
  bool WaitForPostProcessLog(const std::string& text, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (PostProcessLog().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // The server has logged the guild member list request more often than before.
  bool WaitForMoreGuildListRequests(size_t before) const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (ServerLogCount("guild member list asked") > before) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // Ctrl+letter until the window's hot key opens it; its place and size.
  void OpenByHotKey(unsigned long letter, const std::string& id, int (&rect)[4]) {
    ScriptWindowRect opened;
    ASSERT_TRUE(OpenScriptWindowByHotKey(letter, id, opened)) << "the hot key never opened " << id << "\n" << Log();
    rect[0] = opened.x, rect[1] = opened.y, rect[2] = opened.w, rect[3] = opened.h;
  }
};

TEST_F(EndToEndScriptSystems, TheTimerCountsDownAndAPresetGreysTheWorldUntilSaved) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  for (const char* script : {"eventos.lua", "posproc.lua"})
    EXPECT_NE(Log().find(std::string("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\") + script),
              std::string::npos)
        << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };

  // The timer: its opening asks for the list, the rows arrive, and the
  // running event's countdown moves on.
  int timer[4] = {};
  ASSERT_NO_FATAL_FAILURE(OpenByHotKey(kLetterE, "eventos", timer));
  ASSERT_TRUE(WaitForServerLog("event list asked", 30s)) << ServerLog() << Log();
  const auto rows = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(timer[0] + kAgendaRows[0]), windowY_ + sy(timer[1] + kAgendaRows[1]),
                    sx(kAgendaRows[2]), sy(kAgendaRows[3]));
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-event-timer", WindowShownAt(sx(timer[0]), sy(timer[1]), sx(timer[2]),
                                                                     sy(timer[3]))));
  // The rows may arrive with the first change; the second is the countdown's own step at the latest.
  for (const char* step : {"7a-event-rows", "7b-countdown-moves"}) {
    const qx::test::ScreenPicture before = rows(last_);
    ASSERT_NO_FATAL_FAILURE(
        CaptureStep(step, [&](const qx::test::ScreenPicture& p) { return rows(p).ChangedShare(before, 24) > 0.005; }))
        << step;
  }
  // Ctrl+E again closes it, so the presets' window has the world beside it.
  // A press the loaded machine lost is pressed again.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControl, kLetterE); },
                                "[SFLuaWindow] Hot key closes eventos"))
      << Log();

  // The guild window asks for the member list when it opens.
  int guildWindow[4] = {};
  const size_t asked = ServerLogCount("guild member list asked");
  ASSERT_NO_FATAL_FAILURE(OpenByHotKey(kLetterU, "guilda", guildWindow));
  ASSERT_TRUE(WaitForMoreGuildListRequests(asked)) << ServerLog() << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKeyWith(kControl, kLetterU); },
                                "[SFLuaWindow] Hot key closes guilda"))
      << Log();

  // The presets: "Cinema" greys the world beside the window at once.
  int presets[4] = {};
  ASSERT_NO_FATAL_FAILURE(OpenByHotKey(kLetterG, "posproc", presets));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-presets", WindowShownAt(sx(presets[0]), sy(presets[1]), sx(presets[2]),
                                                                 sy(presets[3]))));
  const auto worldBeside = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(8), windowY_ + sy(40), sx(presets[0] - 16), sy(140));
  };
  const double colouredBefore = MeanChroma(worldBeside(last_));
  const int listX = windowX_ + sx(presets[0] + kPresetCombo[0]);
  const int listY = windowY_ + sy(presets[1] + kPresetCombo[1] + kPresetCombo[3]);
  const auto listArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(listX, listY, sx(kPresetCombo[2]), sy(4 * kListRowHeight));
  };
  bool greyed = false;
  for (int attempt = 0; attempt < 3 && !greyed; ++attempt) {
    const qx::test::ScreenPicture closedList = listArea(driver_->Capture());
    ClickCentre(sx(presets[0] + kPresetCombo[0]), sy(presets[1] + kPresetCombo[1]), sx(kPresetCombo[2]),
                sy(kPresetCombo[3]));
    qx::test::ScreenPicture shown;
    if (!driver_->CaptureWhen(
            [&](const qx::test::ScreenPicture& p) { return listArea(p).ChangedShare(closedList, 24) > 0.3; },
            kPressAnswerLimit, shown))
      continue;
    ClickCentre(sx(presets[0] + kPresetCombo[0]),
                sy(presets[1] + kPresetCombo[1] + kPresetCombo[3] + kCinemaRow * kListRowHeight), sx(kPresetCombo[2]),
                sy(kListRowHeight));
    qx::test::ScreenPicture grey;
    greyed = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return MeanChroma(worldBeside(p)) < colouredBefore * 0.7; },
        kPressAnswerLimit, grey);
    if (greyed) grey.WritePng(kCaptureFolder + "/" + capturePrefix_ + "8a-cinema.png");
  }
  ASSERT_TRUE(greyed) << "choosing Cinema never greyed the world (chroma before " << colouredBefore << ")\n"
                      << Log();
  // Not saved until "Salvar".
  EXPECT_EQ(folder_.ReadText("Data/Engine/PostProcess.ini").find("Saturation=0.3000"), std::string::npos);

  bool saved = false;
  for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
    ClickCentre(sx(presets[0] + kSaveButton[0]), sy(presets[1] + kSaveButton[1]), sx(kSaveButton[2]),
                sy(kSaveButton[3]));
    saved = WaitForPostProcessLog("Config save: ok=1", kPressAnswerLimit);
  }
  ASSERT_TRUE(saved) << PostProcessLog();
  const std::string ini = folder_.ReadText("Data/Engine/PostProcess.ini");
  EXPECT_NE(ini.find("Saturation=0.3000"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ColorGradeEnable=1"), std::string::npos) << ini;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The presets' box shows the preset the settings file names: the sample
// file's EffectPreset=2 ("Vivo") when the window opens, and again once
// "Cancelar" has brought the file's picture back after "Cinema" was
// previewed; the file still names preset 2.
TEST_F(EndToEndScriptSystems, ThePresetBoxShowsTheFilesPresetOnOpeningAndAfterCancelar) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  ASSERT_NE(folder_.ReadText("Data/Engine/PostProcess.ini").find("EffectPreset=2"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  int presets[4] = {};
  ASSERT_NO_FATAL_FAILURE(OpenByHotKey(kLetterG, "posproc", presets));
  // The closed box's text, without its arrow, read once two pictures running agree.
  const auto comboText = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(presets[0] + kPresetCombo[0]), windowY_ + sy(presets[1] + kPresetCombo[1]),
                    sx(kPresetCombo[2] - 20), sy(kPresetCombo[3]));
  };
  const auto steadyComboText = [&](const std::string& step) {
    qx::test::ScreenPicture previous, shown;
    const bool steady = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          const qx::test::ScreenPicture now = comboText(p);
          const bool same =
              !previous.Empty() && now.ChangedShare(previous, 8) < 0.002 && now.NonBackgroundShare(24) > 0.02;
          previous = now;
          return same;
        },
        kPressAnswerLimit, shown);
    shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + step + ".png");
    EXPECT_TRUE(steady) << step << ": the presets' box never settled";
    return comboText(shown);
  };
  const auto worldBeside = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(8), windowY_ + sy(40), sx(presets[0] - 16), sy(140));
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-presets", WindowShownAt(sx(presets[0]), sy(presets[1]), sx(presets[2]),
                                                                 sy(presets[3]))));
  const qx::test::ScreenPicture opened = steadyComboText("9a-presets-opened");
  const double colouredBefore = MeanChroma(worldBeside(last_));

  // A row of the open list chosen, once the list shows; true once the list
  // has closed again and `done` holds.
  const int listY = windowY_ + sy(presets[1] + kPresetCombo[1] + kPresetCombo[3]);
  const auto listArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + sx(presets[0] + kPresetCombo[0]), listY, sx(kPresetCombo[2]), sy(4 * kListRowHeight));
  };
  const auto choose = [&](int row, const std::function<bool(const qx::test::ScreenPicture&)>& done) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const qx::test::ScreenPicture closedList = listArea(driver_->Capture());
      ClickCentre(sx(presets[0] + kPresetCombo[0]), sy(presets[1] + kPresetCombo[1]), sx(kPresetCombo[2]),
                  sy(kPresetCombo[3]));
      qx::test::ScreenPicture shown;
      if (!driver_->CaptureWhen(
              [&](const qx::test::ScreenPicture& p) { return listArea(p).ChangedShare(closedList, 24) > 0.3; },
              kPressAnswerLimit, shown))
        continue;
      ClickCentre(sx(presets[0] + kPresetCombo[0]),
                  sy(presets[1] + kPresetCombo[1] + kPresetCombo[3] + row * kListRowHeight), sx(kPresetCombo[2]),
                  sy(kListRowHeight));
      const auto closedAndDone = [&](const qx::test::ScreenPicture& p) {
        return listArea(p).ChangedShare(closedList, 24) < 0.15 && done(p);
      };
      if (driver_->CaptureWhen(closedAndDone, kPressAnswerLimit, shown)) return true;
    }
    return false;
  };
  ASSERT_TRUE(choose(kCinemaRow, [&](const qx::test::ScreenPicture& p) {
    return MeanChroma(worldBeside(p)) < colouredBefore * 0.7;
  })) << "choosing Cinema never greyed the world\n" << Log();
  const qx::test::ScreenPicture cinema = steadyComboText("9b-cinema");

  // "Cancelar" brings the file's picture back, and the box the file's preset.
  bool restored = false;
  for (int attempt = 0; attempt < 3 && !restored; ++attempt) {
    ClickCentre(sx(presets[0] + kCancelButton[0]), sy(presets[1] + kCancelButton[1]), sx(kCancelButton[2]),
                sy(kCancelButton[3]));
    qx::test::ScreenPicture shown;
    restored = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return MeanChroma(worldBeside(p)) > colouredBefore * 0.85; },
        kPressAnswerLimit, shown);
  }
  ASSERT_TRUE(restored) << "Cancelar never brought the coloured world back\n" << Log();
  const qx::test::ScreenPicture cancelled = steadyComboText("9c-cancelled");

  // "Vivo" chosen shows what the box shows for preset 2.
  ASSERT_TRUE(choose(kVividRow, [](const qx::test::ScreenPicture&) { return true; })) << Log();
  const qx::test::ScreenPicture vivid = steadyComboText("9d-vivo");
  ASSERT_GT(vivid.ChangedShare(cinema, 24), 0.02) << "the box tells Vivo from Cinema";
  EXPECT_LT(opened.ChangedShare(vivid, 24), 0.01) << "on opening the box shows the file's preset 2";
  EXPECT_LT(cancelled.ChangedShare(vivid, 24), 0.01) << "after Cancelar the box shows the file's preset 2";
  EXPECT_NE(folder_.ReadText("Data/Engine/PostProcess.ini").find("EffectPreset=2"), std::string::npos)
      << "nothing was saved";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_systems_test
