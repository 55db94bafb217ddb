#include "tests/main/EndToEndRun.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <cstring>
#include <thread>

#include "app/IniFile.h"
#include "scenes/character/CharSelectLayout.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelWin.h"
#include "tests/main/SampleFolderCache.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ServerSelectPictures.h"
#include "tools/demo/DemoWorld.h"
#include "tests/main/KeptClearLines.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainMenu.h"
#include "TestPaths.h"

namespace qx::test {

namespace {

using namespace std::chrono_literals;

// The share of a rectangle's pixels that must change for a window drawn over
// the login scene's moving background to count as shown.
constexpr double kShownWindowShare = 0.3;
// The highest channel value of a roster row's dark panel.
constexpr uint8_t kDarkPanel = 64;
// The client's lines for the chat input line taking input and letting go.
const std::string kChatInputOpened = "> Chat input opened.";
const std::string kChatInputClosed = "> Chat input closed.";
const std::string kHeroSettled = "[WORLD] hero on screen at";
// The roads' clients draw at the frame limiter's lowest rate: nothing a road
// checks depends on the rate, and the frames left undrawn leave the
// processors to the tests that run beside it (some 8 % of a road's processor
// time on 2 cores). A road's own folder preparation may set another.
constexpr char kRoadFrameLimit[] = "25";
// In setup.sh's world the friend greets 6 s after the entry, the javelin
// thrower steps in at 8 s and the friend question follows the greeting by
// 3 s; the entry step waits for all of them, and a road's client draws its
// world frames all that time. The roads keep setup.sh's order half a second
// apart from 1 s in, and besides open the duel keeper's room list unasked at
// 1 s, so every road meets a window beside the friend window (the room list
// and the friend window each take a free place, whichever draws first): the
// wait ends at 2 s, not 9. A road with roomListAtEntry_ off meets setup.sh's
// world as it is.
const char* const kRoadOpeningsSchedule[] = {"--duel-rooms-after-ms", "1000", "--greet-after-ms", "1500",
                                             "--javelins-after-ms", "1750", "--friend-request-after-ms", "250"};

// Whether the log from `from` on shows the hero settled after its last walk
// or arrival there. A walk moves the camera: the screen points logged before
// it are stale until the hero has settled again, however long that takes on
// a loaded machine.
bool SettledAfterLastWalk(const std::string& log, size_t from = 0) {
  const std::string_view since = std::string_view(log).substr(std::min(from, log.size()));
  constexpr size_t kNone = std::string_view::npos;
  const size_t walk = since.rfind("[HERO] walk"), arrival = since.rfind("[HERO] arrived");
  const size_t walked = walk == kNone ? arrival : arrival == kNone ? walk : std::max(walk, arrival);
  const size_t still = since.rfind(kHeroSettled);
  return walked == kNone || (still != kNone && still > walked);
}

}  // namespace

bool ParseHeroScreenPoint(const std::string& line, HeroScreenPoint& point) {
  const size_t at = line.find("[WORLD] hero on screen at ");
  if (at == std::string::npos) return false;
  return std::sscanf(line.c_str() + at, "[WORLD] hero on screen at %d,%d, 100 up at %d,%d, live=%d", &point.x,
                     &point.y, &point.upX, &point.upY, &point.live) == 5;
}

std::vector<ScreenSpot> CharactersOnScreen(const std::string& log) {
  std::vector<ScreenSpot> spots;
  const size_t from = log.rfind(kHeroSettled);
  if (from == std::string::npos) return spots;
  std::istringstream lines(log.substr(from));
  std::string line;
  while (std::getline(lines, line)) {
    ScreenSpot spot;
    const size_t at = line.find("[WORLD] character key ");
    if (at != std::string::npos &&
        std::sscanf(line.c_str() + at, "[WORLD] character key %u kind %d on screen at %d,%d", &spot.key, &spot.kind,
                    &spot.x, &spot.y) == 4)
      spots.push_back(spot);
  }
  return spots;
}

void SetClientConfigValue(const TempGameFolder& folder, const std::string& section, const std::string& key,
                          const std::string& value) {
  folder.WriteText("Data/Custom/config.ini",
                   clientconfig::JoinIniLines(clientconfig::SetIniValueInLines(
                       clientconfig::SplitIniLines(folder.ReadText("Data/Custom/config.ini")), section, key, value)));
}

int CountPixels(const ScreenPicture& picture, bool (*match)(const uint8_t* rgba)) {
  int n = 0;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) n += match(&picture.rgba[i]) ? 1 : 0;
  return n;
}

bool ShadowBlack(const uint8_t* p) { return p[0] < 12 && p[1] < 12 && p[2] < 12; }

void EndToEndRun::SetUp() {
  if (!x_.Running()) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_FAIL() << "Xvfb is not installed";
    FAIL() << "the test's own X server did not start";
  }
  driver_ = std::make_unique<XDisplayDriver>(x_.Display());
  ASSERT_TRUE(driver_->Opened()) << driver_->Error();
  std::filesystem::create_directories(kCaptureFolder);
}

void EndToEndRun::TearDown() {
  if (client_) {
    client_->Signal(SIGKILL);
    client_->WaitFor(10s);
  }
  if (server_) {
    server_->Signal(SIGTERM);
    if (!server_->WaitFor(10s)) server_->Signal(SIGKILL);
    server_->WaitFor(10s);
  }
  client_.reset();
  server_.reset();
  if (folder_.Exists("QxError.log")) {
    std::ofstream copy(kCaptureFolder + "/" + capturePrefix_ + "QxError.log", std::ios::binary);
    copy << Log();
    // Every road ends here: what its run drew out of place fails it.
    const std::string misplaced = layoutCheck_ ? LayoutCheckLines(Log()) : std::string();
    EXPECT_TRUE(misplaced.empty()) << "the layout check found texts or panels out of place:\n" << misplaced;
  }
}

std::string EndToEndRun::Log() const { return ClientRunLog(folder_); }

size_t EndToEndRun::Count(const std::string& text) const { return ClientLogCount(folder_, text); }

bool EndToEndRun::WaitForMore(const std::string& text, size_t before) const {
  return WaitForClientLogCount(folder_, text, before, kStepLimit, client_.get());
}

std::string EndToEndRun::LastLineWith(const std::string& text) const {
  const std::string log = Log();
  const size_t at = log.rfind(text);
  if (at == std::string::npos) return {};
  const size_t end = log.find_first_of("\r\n", at);
  return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

bool EndToEndRun::LoggedPlace(const std::string& prefix, int& x, int& y) const {
  const auto end = std::chrono::steady_clock::now() + kStepLimit;
  for (;;) {
    const std::string log = Log();
    const size_t at = log.rfind(prefix);
    if (at != std::string::npos && log.find('\n', at) != std::string::npos)
      return std::sscanf(log.c_str() + at + prefix.size(), "%d,%d", &x, &y) == 2;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

bool EndToEndRun::WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
  return WaitForClientLog(folder_, text, limit, client_.get());
}

void EndToEndRun::CloseNoticeBox(ScreenPicture& world) {
  // The hero can settle before the server's greeting reaches the client: an
  // Escape then would open the game menu, not close the box. The box is
  // there once the client has taken the entry's notice and drawn frames.
  const auto noticed = [this] {
    const std::string log = Log();
    const size_t entered = log.rfind("[WORLD] entered world ");
    return log.find("[NOTICE] kind 0: ", entered == std::string::npos ? 0 : entered) != std::string::npos;
  };
  const auto noticeLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (!noticed() && std::chrono::steady_clock::now() < noticeLimit) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(noticed()) << "the entry's notice never came\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseMiddleBox(world));
}

void EndToEndRun::CloseMiddleBox(ScreenPicture& world) {
  driver_->WaitForNextFrames(2);
  world = driver_->Capture();
  const int bx = windowX_ + windowWidth_ / 2 - 40, by = windowY_ + windowHeight_ / 2 - 40;
  const ScreenPicture boxed = world.Region(bx, by, 80, 40);
  driver_->PressKey(XDisplayDriver::kEscape);
  ScreenPicture open;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const ScreenPicture& p) { return p.Region(bx, by, 80, 40).ChangedShare(boxed, 24) > 0.3; },
      std::chrono::seconds(30), open))
      << "the box in the middle did not close\n" << Log();
  world = std::move(open);
}

std::string EndToEndRun::ServerLogPath() const { return folder_.PathOf("demo-server.log"); }

std::string EndToEndRun::ServerLog() const {
  std::ifstream file(ServerLogPath());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool EndToEndRun::WaitForServerLog(const std::string& text, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (ServerLog().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

size_t EndToEndRun::ServerLogCount(const std::string& text) const {
  const std::string log = ServerLog();
  size_t count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
  return count;
}

EndToEndRun::PixelWatch EndToEndRun::WatchPixelsAfterServerLines(const ScreenPicture& first, int left, int top,
                                                                  int width, int height,
                                                                  bool (*match)(const uint8_t* rgba), int margin,
                                                                  const std::string& line, size_t times, int everyMs,
                                                                  const std::string& name) {
  PixelWatch watch;
  watch.least = CountPixels(first.Region(left, top, width, height), match);
  ScreenPicture best;
  const auto start = std::chrono::steady_clock::now();
  const auto limit = start + std::chrono::milliseconds(static_cast<int64_t>(times + 2) * everyMs);
  std::optional<std::chrono::steady_clock::time_point> lastSeen;
  while (std::chrono::steady_clock::now() < limit) {
    ScreenPicture shot = driver_->Capture();
    const int n = CountPixels(shot.Region(left, top, width, height), match);
    watch.least = std::min(watch.least, n);
    if (n > watch.most) {
      watch.most = n;
      best = std::move(shot);
    }
    const size_t seen = ServerLogCount(line);
    if (seen >= 1 && watch.most > watch.least + margin) break;
    if (!lastSeen && seen >= times) lastSeen = std::chrono::steady_clock::now();
    if (lastSeen && std::chrono::steady_clock::now() > *lastSeen + std::chrono::seconds(2)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (watch.most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + name + ".png");
  return watch;
}

void EndToEndRun::FindClientWindow() {
  ASSERT_TRUE(driver_->LargestWindow(windowX_, windowY_, windowWidth_, windowHeight_)) << "no client window";
}

void EndToEndRun::ClickCentre(int x, int y, int w, int h) {
  driver_->Click(windowX_ + x + w / 2, windowY_ + y + h / 2);
}

void EndToEndRun::ClickShare(double x, double y) {
  driver_->Click(windowX_ + static_cast<int>(x * windowWidth_), windowY_ + static_cast<int>(y * windowHeight_));
}

std::function<bool(const ScreenPicture&)> EndToEndRun::PanelColourShown(double left, double top, double width,
                                                                        double height, const int (&rgb)[3]) const {
  // The inner part of the row, clear of its border.
  const int x = windowX_ + static_cast<int>(left * windowWidth_) + 6, y = windowY_ + static_cast<int>(top * windowHeight_) + 4;
  const int w = static_cast<int>(width * windowWidth_) - 12, h = static_cast<int>(height * windowHeight_) - 8;
  const std::array<int, 3> colour{rgb[0], rgb[1], rgb[2]};
  return [x, y, w, h, colour](const ScreenPicture& p) {
    const ScreenPicture cut = p.Region(x, y, w, h);
    size_t near = 0;
    for (size_t i = 0; i + 3 < cut.rgba.size(); i += 4) {
      bool close = true;
      for (int c = 0; c < 3; ++c)
        close = close && std::abs(int(cut.rgba[i + static_cast<size_t>(c)]) - colour[static_cast<size_t>(c)]) <= 24;
      near += close ? 1 : 0;
    }
    return !cut.Empty() && double(near) * 4.0 > double(cut.rgba.size()) * 0.5;
  };
}

void EndToEndRun::DoubleClickRosterRow(int row) {
  const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
  // Counted: after a switch the log holds the selections of earlier entries.
  const std::string selected = "> Character selected";
  const size_t before = Count(selected);
  for (int attempt = 0; attempt < 6; ++attempt) {
    driver_->DoubleClick(windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
                         windowY_ + static_cast<int>(rows.CentreY(row) * windowHeight_));
    const auto end = std::chrono::steady_clock::now() + kStepLimit / 6;
    while (Count(selected) == before && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    if (Count(selected) > before) return;
  }
  FAIL() << "two clicks on roster row " << row << " never entered the game\n" << Log();
}

void EndToEndRun::SwitchCharacterThroughGameMenu(bool heldClick) {
  constexpr char kMenuShown[] = "> Game menu shown; options button on screen at ";
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, kMenuShown)) << Log();
  int switchX = 0, switchY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kMenuShown).c_str() + std::strlen(kMenuShown), "%*d,%*d; switch character at %d,%d",
                        &switchX, &switchY),
            2)
      << LastLineWith(kMenuShown);
  const std::string card = "> Character card shows ";
  const size_t cards = Count(card);
  const int x = windowX_ + switchX, y = windowY_ + switchY;
  ASSERT_TRUE(RepeatUntilLogged(
      [&] {
        driver_->MoveTo(x, y);
        if (heldClick)
          driver_->ClickHeld(x, y);
        else
          driver_->ClickInOneFrame(x, y);
      },
      "[NET] Servidor mandou fechar o cliente (F1/02) result=1 "))
      << Log();
  ASSERT_TRUE(WaitForMore(card, cards)) << "the roster never showed again\n" << Log();
}

void EndToEndRun::EnterRowAgain(int row, int worldNumber, const std::string& name, ScreenPicture& world) {
  const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
  // The roster once its first row, chosen again, is drawn.
  ASSERT_NO_FATAL_FAILURE(CaptureStep(name + "-roster", PanelColourShown(rows.left, rows.top, rows.width,
                                                                         rows.rowHeight, qx::sample::kSelectedRowRgb)));
  const std::string entered = "[WORLD] entered world " + std::to_string(worldNumber) + " at";
  const std::string box = "> Message box shown at ", boxClosed = "[UI] Escape taken by INTERFACE_MESSAGEBOX";
  const size_t entries = Count(entered), boxes = Count(box);
  ASSERT_NO_FATAL_FAILURE(DoubleClickRosterRow(row));
  ASSERT_TRUE(WaitForMore(entered, entries)) << Log();
  driver_->MoveTo(windowX_ + 4, windowY_ + 4);
  // The demo server's notice box greets every entry; Escape closes it.
  ASSERT_TRUE(WaitForMore(box, boxes)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep(name));
  world = last_;
  ASSERT_NO_FATAL_FAILURE(CloseEntryOpenings(world, name));
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, boxClosed)) << Log();
  world = last_;
}

void EndToEndRun::OpenMainMenu() {
  ScreenPicture menu;
  // The pointer away from the menu's middle, where a lit tile would hide the panel's colour.
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 6);
  constexpr unsigned long kF10 = 0xFFC7;
  const bool shown = PressKeyUntilShown(kF10, PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), menu);
  if (!shown) driver_->Capture().WritePng(kCaptureFolder + "/" + capturePrefix_ + "no-main-menu.png");
  ASSERT_TRUE(shown) << "F10 never showed the main menu\n" << Log();
}

bool EndToEndRun::MainMenuTile(const std::string& label, int& x, int& y) const {
  const std::vector<qx::ui::hud::MainMenuEntry> entries =
      qx::ui::hud::BuildMainMenuEntries(SampleFeatureOn("SoulSystem"), SampleFeatureOn("DailyReward"));
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].label == label) return MainMenuTileAt(static_cast<int>(i), x, y);
  return false;
}

bool EndToEndRun::MainMenuTileAt(int index, int& x, int& y) const {
  int width = 0, height = 0;
  double dp = 0;
  const std::string line = LastLineWith("[RMLUI] ligado ");
  if (std::sscanf(line.c_str(), "[RMLUI] ligado %dx%d dp=%lf", &width, &height, &dp) != 3 || dp <= 0) return false;
  double left = 0, top = 0;
  qx::sample::SolsticeMenuTileCentre(index, width, height, dp, left, top);
  x = windowX_ + static_cast<int>(left * windowWidth_ / width);
  y = windowY_ + static_cast<int>(top * windowHeight_ / height);
  return true;
}

bool EndToEndRun::SampleFeatureOn(const std::string& key) const {
  return folder_.ReadText("Data/Custom/ClientFeatures.ini").find(key + "=1") != std::string::npos;
}

bool EndToEndRun::TooltipShownAbove(int x, int y, int w, int h, const ScreenPicture& bare, ScreenPicture& tipped) {
  const int left = windowX_ + x - w / 2 + 2, top = windowY_ + y - h / 2 - 10;
  const ScreenPicture before = bare.Region(left, top, w - 4, 6);
  driver_->MoveTo(windowX_ + x, windowY_ + y);
  return driver_->CaptureWhen(
      [&](const ScreenPicture& p) { return p.Region(left, top, w - 4, 6).ChangedShare(before, 24) > 0.5; }, kStepLimit,
      tipped);
}

void EndToEndRun::CaptureStep(const std::string& name, const std::function<bool(const ScreenPicture&)>& ready) {
  const ScreenPicture& before = last_;
  ScreenPicture picture;
  const bool shown = driver_->CaptureWhen(
      [&](const ScreenPicture& p) {
        if (p.NonBackgroundShare() <= 0.005) return false;
        if (!before.Empty() && p.ChangedShare(before) <= 0.002) return false;
        return ready == nullptr || ready(p);
      },
      kStepLimit, picture);
  ASSERT_FALSE(picture.Empty()) << name;
  picture.WritePng(kCaptureFolder + "/" + capturePrefix_ + name + ".png");
  ASSERT_TRUE(shown) << name << " never showed what the step waits for (blank, like the step before it, or "
                     << "without its window)\n"
                     << Log();
  last_ = std::move(picture);
}

ScreenPicture EndToEndRun::PlayArea(const ScreenPicture& picture) const {
  return picture.Region(windowX_, windowY_, windowWidth_, windowHeight_ * 80 / 100);
}

std::function<bool(const ScreenPicture&)> EndToEndRun::WindowShownAt(int x, int y, int w, int h) const {
  const int left = windowX_ + x, top = windowY_ + y;
  ScreenPicture before = last_.Region(left, top, w, h);
  return [before = std::move(before), left, top, w, h](const ScreenPicture& p) {
    return p.Region(left, top, w, h).ChangedShare(before) > kShownWindowShare;
  };
}

qx::client::UiScaleResult EndToEndRun::HudLookSixScale() const {
  qx::client::UiScaleInputs in;
  in.width = static_cast<float>(windowWidth_);
  in.height = static_cast<float>(windowHeight_);
  in.uiMode = 1;
  in.hudLook = 6;
  return qx::client::ComputeUiScaleFor(in);
}

int EndToEndRun::ChatInputTop() const {
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
  const float margin = (640.0f - 1224.0f * m.scale) * 0.5f + (ui.virtualWidth - 640.0f) * 0.5f;
  const int lift = margin >= 290.0f ? 0 : std::max(0, static_cast<int>(180.0f * m.scale - 22.0f));
  return static_cast<int>(ui.virtualHeight) - 480 + 382 - lift;
}

void EndToEndRun::CurrentSkillButton(int& x, int& y) const {
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
  x = windowX_ + static_cast<int>((m.ArtX(617.0f) + m.skillSlotWidth / 2) * ui.scaleX);
  y = windowY_ + static_cast<int>((m.ArtY(97.0f) + m.skillSlotHeight / 2) * ui.scaleY);
}

std::vector<std::string> EndToEndRun::SetupScriptDemoArguments(int crowd) {
  std::ifstream script(std::string(QX_SOURCE_TREE) + "/setup.sh");
  std::string line;
  constexpr std::string_view kStart = "../tools/demo_server . ";
  while (std::getline(script, line) && line.find(kStart) == std::string::npos) {
  }
  std::vector<std::string> arguments;
  const size_t start = line.find(kStart);
  if (start == std::string::npos) return arguments;
  std::istringstream words(line.substr(start + kStart.size()));
  std::string word;
  while (words >> word && word[0] != '$' && word[0] != '>') {
    if (word == "--publish-updates") {
      words >> word;
      continue;
    }
    arguments.push_back(word);
    if (word == "--chat-port" || word == "--shop-port" || word == "--shop-ftp-port") {
      words >> word;
      arguments.push_back(std::to_string(FreeLocalPort()));
    }
  }
  if (crowd > 0) arguments.insert(arguments.end(), {"--crowd", std::to_string(crowd)});
  return arguments;
}

void EndToEndRun::StartServerAndClient(const std::vector<std::string>& serverArguments) {
  // The folder the README's run starts in, its connection record naming a
  // port of this run. Without options it is the same for every road.
  if (sampleFolderOptions_.empty()) {
    const std::string failed =
        CopyCachedSampleFolder(QX_SAMPLE_FOLDER_EXECUTABLE, std::string(QX_TEST_OUTPUT_DIR) + "/sample-folder-cache",
                               folder_.Path());
    ASSERT_TRUE(failed.empty()) << failed;
  } else {
    std::vector<std::string> writerArguments = sampleFolderOptions_;
    writerArguments.push_back(folder_.Path());
    ChildProcess writer(QX_SAMPLE_FOLDER_EXECUTABLE, writerArguments, folder_.Path());
    ASSERT_TRUE(writer.Started());
    ASSERT_TRUE(writer.WaitFor(std::chrono::minutes(3))) << "make_sample_folder did not end";
    ASSERT_EQ(writer.ExitCode(), 0) << "make_sample_folder failed";
  }
  SetClientConfigValue(folder_, "FPS", "Limit", kRoadFrameLimit);
  if (layoutCheck_) EnableLayoutCheck(folder_);
  if (prepareFolder_) prepareFolder_(folder_);
  if (!loginFlowPanels_) {
    std::string config = folder_.ReadText("Data/Custom/config.ini");
    for (const char* key : {"ServerSelect=", "CharSelect="}) {
      const size_t at = config.find(key);
      if (at != std::string::npos) config[at + std::strlen(key)] = '0';
    }
    folder_.WriteText("Data/Custom/config.ini", config);
  }

  std::vector<std::string> arguments{folder_.Path(), "--run-for-ms", "600000"};
  // The update check's list header is held back a moment, so the login scene
  // is seen before the server list; the join map too, for the loading picture.
  if (heldWalkAnswers_) arguments.insert(arguments.end(), {"--hold", "F4:10:2500", "--hold", "F3:03:3000"});
  if (!quietWorld_) {
    const std::vector<std::string> setup = SetupScriptDemoArguments(kRoadCrowd);
    ASSERT_FALSE(setup.empty()) << "setup.sh's demo server line was not found";
    arguments.insert(arguments.end(), setup.begin(), setup.end());
    // The same openings in setup.sh's order, the last ones sooner.
    arguments.insert(arguments.end(), std::begin(kRoadOpeningsSchedule), std::end(kRoadOpeningsSchedule));
    if (roomListAtEntry_) arguments.insert(arguments.end(), {"--duel-rooms", "on"});
    // The entry step reads the server's openings from its log.
    if (std::find(serverArguments.begin(), serverArguments.end(), "--log-file") == serverArguments.end())
      arguments.insert(arguments.end(), {"--log-file", ServerLogPath()});
  }
  arguments.insert(arguments.end(), serverArguments.begin(), serverArguments.end());
  greetAfterMs_ = 0;
  for (size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "--greet-after-ms") greetAfterMs_ = std::atoi(arguments[i + 1].c_str());
  // The demo server links the client's floors, whose start-up opens (and
  // turns over) the client log in its working folder: it runs in a folder of
  // its own, so the client's log in the sample folder is never moved aside
  // under a client that started first. Every path it is given is absolute.
  const std::string serverFolder = folder_.PathOf("demo-server-run");
  std::filesystem::create_directories(serverFolder);
  ASSERT_NO_FATAL_FAILURE(StartServerOnFreePorts(arguments, serverFolder));
  ASSERT_NO_FATAL_FAILURE(StartClient());
}

void EndToEndRun::StartServerOnFreePorts(const std::vector<std::string>& arguments, const std::string& serverFolder) {
  // A port free when asked can be taken before the server binds it (another
  // road's server, or any connection's own end on this machine): the server
  // then ends at once, and the run asks for other ports.
  const std::string ready = folder_.PathOf("demo-server-ready");
  for (int attempt = 0; attempt < 5; ++attempt) {
    const uint16_t connectPort = FreeLocalPort();
    // The system may hand the port just released out again: asked anew then.
    uint16_t gamePort = FreeLocalPort();
    for (int ask = 0; ask < 16 && gamePort == connectPort; ++ask) gamePort = FreeLocalPort();
    ASSERT_NE(connectPort, 0);
    ASSERT_NE(gamePort, 0);
    ASSERT_NE(gamePort, connectPort);
    ConnectRecordFields record = SampleConnectRecord();
    record.port = connectPort;
    folder_.WriteFile("Data/Local/Connect.msil", WriteConnectRecordFile(record, TestXorMask3(), TestConnectRecordKey()));

    // Port 0 lets the demo server take the first free one of the game servers' range.
    std::vector<std::string> withPorts = arguments;
    withPorts.insert(withPorts.begin() + 1, {"--connect-port", std::to_string(connectPort), "--game-port",
                                             std::to_string(gameServerPortRange_ ? 0 : gamePort), "--ready-file", ready});
    std::filesystem::remove(ready);
    server_ = std::make_unique<ChildProcess>(QX_DEMO_SERVER_EXECUTABLE, withPorts, serverFolder);
    ASSERT_TRUE(server_->Started());
    const auto end = std::chrono::steady_clock::now() + kStepLimit;
    while (!std::filesystem::exists(ready)) {
      if (server_->WaitFor(20ms)) break;
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "the demo server never said it listens";
    }
    if (std::filesystem::exists(ready)) return;
    ASSERT_EQ(server_->ExitCode(), 1) << "the demo server ended before it listened";
  }
  FAIL() << "the demo server found no free ports in five tries";
}

void EndToEndRun::StartClient() {
  std::map<std::string, std::string> environment = ClientRunEnvironment(folder_);
  environment["DISPLAY"] = x_.Display();
  environment["SDL_VIDEODRIVER"] = "x11";
  client_ = std::make_unique<ChildProcess>(clientProgram_, std::vector<std::string>{}, folder_.Path(),
                                           environment);
  ASSERT_TRUE(client_->Started());
}

void EndToEndRun::ReachServerList() {
  // The login scene, over its background video.
  ASSERT_TRUE(WaitForLog("> Login Scene init success.", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(FindClientWindow());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-login-scene"));

  // The server list, once its group buttons are drawn.
  ASSERT_TRUE(WaitForLog("Success Receive Server List.", kStepLimit)) << Log();
  if (loginFlowPanels_) {
    // The HTML room list, once its first row is drawn.
    const qx::sample::PanelRows& rows = qx::sample::kServerSelectRoomRows;
    ASSERT_NO_FATAL_FAILURE(
        CaptureStep("2-server-list", PanelColourShown(rows.left, rows.top, rows.width, rows.rowHeight, qx::sample::kSelectedRowRgb)));
    return;
  }
  const qx::scenes::ServerSelRect aurora = qx::scenes::LayoutServerSelWinOnScreen(
      windowWidth_, windowHeight_, kSampleServerSelDescriptionWidth, kSampleServerSelDescriptionHeight, 2)
      .groupButtons[1];
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-server-list", WindowShownAt(aurora.x, aurora.y, aurora.width, aurora.height)));
}

void EndToEndRun::ChooseRoom() {
  if (loginFlowPanels_ && borealRoom_) {
    // Right steps to Boreal, whose open room (its second row, after the
    // full room 20) is the recommended one and chosen; Enter connects.
    const qx::sample::PanelRows& rows = qx::sample::kServerSelectRoomRows;
    ScreenPicture shown;
    ASSERT_TRUE(PressKeyUntilShown(XDisplayDriver::kRight,
                                   PanelColourShown(rows.left, rows.top + rows.rowHeight * 1.5, rows.width,
                                                    rows.rowHeight / 2, qx::sample::kSelectedRowRgb),
                                   shown))
        << "Right never chose Boreal's open room\n" << Log();
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(XDisplayDriver::kReturn); }, "> Login window takes input."))
        << Log();
    return;
  }
  if (loginFlowPanels_) {
    // Aurora comes first and its first room is the recommended one; a click
    // on its row chooses it (again, should the answer not come).
    const qx::sample::PanelRows& rows = qx::sample::kServerSelectRoomRows;
    for (int attempt = 0; attempt < 4; ++attempt) {
      ClickShare(rows.CentreX(), rows.CentreY(0));
      if (WaitForLog("> Login window takes input.", 20s)) return;
    }
    FAIL() << "a click on the first room never brought the login window\n" << Log();
  }
  const qx::scenes::ServerSelLayout layout = qx::scenes::LayoutServerSelWinOnScreen(
      windowWidth_, windowHeight_, kSampleServerSelDescriptionWidth, kSampleServerSelDescriptionHeight, 2);
  // Aurora's rooms come with the list its click asks for again.
  const size_t lists = ClientLogCount(folder_, "Success Receive Server List.");
  const auto& aurora = layout.groupButtons[1];
  ClickCentre(aurora.x, aurora.y, aurora.width, aurora.height);
  ASSERT_TRUE(WaitForClientLogCount(folder_, "Success Receive Server List.", lists, kStepLimit, client_.get()))
      << Log();
  if (borealRoom_) {
    // Boreal, the right column's first button: the full room 20, then the open room 21.
    const auto& boreal = layout.groupButtons[11];
    const size_t before = ClientLogCount(folder_, "Success Receive Server List.");
    ClickCentre(boreal.x, boreal.y, boreal.width, boreal.height);
    ASSERT_TRUE(WaitForClientLogCount(folder_, "Success Receive Server List.", before, kStepLimit, client_.get()))
        << Log();
  }
  const auto& room = layout.rooms[borealRoom_ ? 1 : 0];
  ClickCentre(room.x, room.y, room.width, room.height);
}

void EndToEndRun::LogIn(const std::string& account, const std::string& password) {
  // The room's game server greets the client, which shows its login window.
  ASSERT_TRUE(WaitForLog("> Login window takes input.", kStepLimit)) << Log();
  if (loginFlowPanels_) {
    const double* card = qx::sample::kServerSelectLoginCard;
    // The card's ground in its left margin, beside the texts.
    ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-window", PanelColourShown(card[0], card[1] + card[3] * 0.1, 0.024,
                                                                           card[3] * 0.6, qx::sample::kLoginCardRgb)));
  } else {
    const int loginX = (windowWidth_ - qx::scenes::kLoginWinWidth) / 2;
    const int loginY = (windowHeight_ - qx::scenes::kLoginWinHeight) * 2 / 3;
    ASSERT_NO_FATAL_FAILURE(CaptureStep(
        "3-login-window", WindowShownAt(loginX, loginY, qx::scenes::kLoginWinWidth, qx::scenes::kLoginWinHeight)));
  }
  driver_->Type(account);
  driver_->PressKey(XDisplayDriver::kTab);
  driver_->Type(password);
  driver_->PressKey(XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Request Character list", kStepLimit)) << Log();
}

void EndToEndRun::ChooseFirstCharacter() {
  // The character scene with the account's characters; the first is chosen and entered.
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  if (loginFlowPanels_) {
    ASSERT_NO_FATAL_FAILURE(DoubleClickRosterRow(0));
    return;
  }
  driver_->PressKey(XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Character selected", kStepLimit)) << Log();
}

void EndToEndRun::SelectFirstCharacter() {
  ASSERT_TRUE(WaitForLog("> Character roster shown.", kStepLimit)) << Log();
  if (loginFlowPanels_) {
    // The HTML roster, once its first row is drawn; the first character is chosen already.
    const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
    ASSERT_NO_FATAL_FAILURE(
        CaptureStep("4-character-scene", PanelColourShown(rows.left, rows.top, rows.width, rows.rowHeight, qx::sample::kSelectedRowRgb)));
    return;
  }
  const qx::scenes::CharSelectMetrics metrics = qx::scenes::ComputeCharSelectMetrics(windowWidth_, windowHeight_);
  const qx::scenes::FloatRect row = qx::scenes::RosterRowRect(metrics, 0);
  // The roster rows are dark panels, darker than anything of the login
  // scene's video under them.
  const int rowX = windowX_ + static_cast<int>(row.x), rowY = windowY_ + static_cast<int>(row.y);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-character-scene", [&](const ScreenPicture& p) {
    const ScreenPicture cut = p.Region(rowX, rowY, static_cast<int>(row.w), static_cast<int>(row.h));
    size_t dark = 0;
    for (size_t i = 0; i + 3 < cut.rgba.size(); i += 4)
      if (cut.rgba[i] < kDarkPanel && cut.rgba[i + 1] < kDarkPanel && cut.rgba[i + 2] < kDarkPanel) ++dark;
    return !cut.Empty() && double(dark) * 4.0 > double(cut.rgba.size()) * 0.5;
  }));
  ClickCentre(static_cast<int>(row.x), static_cast<int>(row.y), static_cast<int>(row.w), static_cast<int>(row.h));
  ASSERT_TRUE(WaitForLog("> Character slot 1 chosen.", kStepLimit)) << Log();
}

void EndToEndRun::OpenCharacterCreation() {
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  // The new-character panel under the roster (left 64 %, top 74 %, right 4 %, 11 % high).
  ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(0.80 * windowWidth_),
                               windowY_ + static_cast<int>(0.785 * windowHeight_), "> Character creation shown."))
      << Log();
}

void EndToEndRun::ChooseCharacterRow(int row) {
  if (loginFlowPanels_) {
    ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
    ASSERT_NO_FATAL_FAILURE(DoubleClickRosterRow(row));
    return;
  }
  ASSERT_TRUE(WaitForLog("> Character roster shown.", kStepLimit)) << Log();
  const qx::scenes::CharSelectMetrics metrics = qx::scenes::ComputeCharSelectMetrics(windowWidth_, windowHeight_);
  const qx::scenes::FloatRect rect = qx::scenes::RosterRowRect(metrics, row);
  ClickCentre(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h));
  ASSERT_TRUE(WaitForLog("> Character slot " + std::to_string(row + 1) + " chosen.", kStepLimit)) << Log();
  driver_->PressKey(XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Character selected", kStepLimit)) << Log();
}

bool EndToEndRun::PressOnUntil(ScreenSpot& character, const std::function<bool()>& look) {
  const std::string key = std::to_string(character.key);
  // The client logs the hero taking a press on the character: it walks up,
  // or (within reach) it strikes.
  const auto taken = [&] {
    const std::string log = Log();
    size_t n = 0;
    for (const std::string& line : {"[HERO] walk up to key " + key, "[HERO] attack on key " + key})
      for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        n += at + line.size() == log.size() || !std::isdigit(static_cast<unsigned char>(log[at + line.size()]));
    return n;
  };
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  auto pressed = std::chrono::steady_clock::time_point{};
  size_t logMark = 0, takenBefore = 0;
  bool held = false, done = false;
  while (!(done = look()) && std::chrono::steady_clock::now() < limit) {
    if (held) {
      // Held until the hero takes it: a press the hero cannot take yet (a
      // window still over the world, a blow it reels from, a slow frame) is
      // let go after a while and made again.
      // A press that walks the hero to the ground missed the monster: it is
      // let go at once, before the held button walks him further away.
      // The log is read again every 10 ms: read in a tight loop it took a
      // processor from the client it waits on.
      const bool walksAway = Log().find("[HERO] walk to ", logMark) != std::string::npos;
      if (!walksAway && taken() == takenBefore && std::chrono::steady_clock::now() - pressed < 2s) {
        std::this_thread::sleep_for(10ms);
        continue;
      }
      driver_->ReleaseLeft();
      held = false;
    }
    // Once the hero walked, the camera followed: the next press waits until
    // the hero has settled and the client has logged the spots again.
    const std::string log = Log();
    if (!SettledAfterLastWalk(log, logMark)) {
      std::this_thread::sleep_for(10ms);
      continue;
    }
    for (const ScreenSpot& spot : CharactersOnScreen(log))
      if (spot.key == character.key) character = spot;
    // A press is made only where the client shows the attack cursor: a press
    // on the ground beside the monster, or on a panel over it, would walk the
    // hero away for as long as it is held. Where a panel (the chat log, say)
    // covers the feet, the body above them, or beside them, is aimed at.
    // The client writes the cursor's line when its kind changes, so an
    // "attack" left from the last aim would pass for one seen at the new
    // spot (a slow frame has not taken the move yet): the pointer first
    // leaves every character, and the spot counts only by a line written
    // after the move to it.
    const auto attacking = [](const std::string& cursor) {
      return cursor.find("[CURSOR] attack") != std::string::npos || cursor.find("[CURSOR] siege") != std::string::npos;
    };
    if (attacking(LastLineWith("[CURSOR] "))) {
      driver_->MoveTo(windowX_ + 4, windowY_ + 4);
      for (int frames = 0; frames < 40 && attacking(LastLineWith("[CURSOR] ")); frames += 2)
        driver_->WaitForNextFrames(2);
    }
    bool aimed = false;
    int x = 0, y = 0;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {0, -20}, {0, -40}, {20, -30}, {-20, -30}, {40, -40}, {0, -60}}) {
      x = windowX_ + character.x + dx;
      y = windowY_ + character.y + dy;
      const size_t beforeMove = Log().size();
      driver_->MoveTo(x, y);
      driver_->WaitForNextFrames(4);
      const std::string since = Log().substr(std::min(beforeMove, Log().size()));
      const size_t last = since.rfind("[CURSOR] ");
      if ((aimed = last != std::string::npos && attacking(since.substr(last, since.find('\n', last) - last)))) break;
    }
    if (!aimed) continue;
    takenBefore = taken();
    driver_->PressLeftAt(x, y);
    held = true;
    pressed = std::chrono::steady_clock::now();
    logMark = log.size();
  }
  if (held) driver_->ReleaseLeft();
  return done;
}

bool EndToEndRun::StartGroundWalk(const HeroScreenPoint& hero, const std::vector<std::pair<int, int>>& offsets,
                                  bool clearOfCharacters) {
  const int unit = hero.y - hero.upY;
  const std::vector<ScreenSpot> spots = CharactersOnScreen(Log());
  for (const auto& [dx, dy] : offsets) {
    const int x = hero.x + dx * unit, y = hero.y + dy * unit;
    if (x < 10 || y < 10 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) continue;
    bool clear = true;
    for (const ScreenSpot& spot : spots)
      clear = clear && (!clearOfCharacters || std::hypot(spot.x - x, spot.y - y) > 1.5 * unit);
    if (!clear) continue;
    const size_t walks = Count("[HERO] walk to");
    const size_t blocked = Count("[HERO] no way to");
    driver_->PressLeftAt(windowX_ + x, windowY_ + y);
    // A press the interface takes (a panel over the ground there) walks
    // nobody: the next offset is tried once a slow frame would have answered.
    const auto deadline = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count("[HERO] walk to") == walks && Count("[HERO] no way to") == blocked &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(20ms);
    driver_->ReleaseLeft();
    if (Count("[HERO] walk to") > walks) return true;
  }
  return false;
}

bool EndToEndRun::HeroWalksToAnotherCell(const HeroScreenPoint& hero) {
  const auto lastWalk = [this] {
    const std::string log = ServerLog();
    const size_t at = log.rfind("hero walks to ");
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
  };
  const std::string before = lastWalk();
  // Left of the hero first; with a crowd around him the farther cells and
  // those on his other side give open ground too, and a ring farther out
  // where the crowd stands close about him.
  const std::vector<std::pair<int, int>> offsets{{-2, 0}, {-2, -1}, {-3, 1}, {-1, -2}, {-3, -1}, {-2, 1},
                                                 {-4, 0},  {-4, -1}, {-1, 2}, {2, 1},   {3, 0},   {2, -2},
                                                 {-5, 1},  {-5, -2}, {0, 3},  {4, 2},   {5, -1},  {-1, -4},
                                                 {3, 3},   {-4, 3},  {6, 1},  {-6, 0},  {1, -5},  {4, -3}};
  return RepeatUntil([&] { StartGroundWalk(hero, offsets, true); },
                     [&] {
                       const std::string now = lastWalk();
                       return !now.empty() && now != before;
                     });
}

bool EndToEndRun::OpenQuestBook(const std::string& book) {
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float sheetLeft = ui.virtualWidth - 380.0f;
  const int sheetX = windowX_ + px(sheetLeft), sheetW = px(190), sheetH = py(429);
  const size_t before = Count(book);
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(book) == before && std::chrono::steady_clock::now() < limit) {
    const qx::test::ScreenPicture shown = driver_->Capture().Region(sheetX, windowY_, sheetW, sheetH);
    driver_->PressKey('c');
    qx::test::ScreenPicture sheet;
    driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(sheetX, windowY_, sheetW, sheetH).ChangedShare(shown) > 0.5;
        },
        kPressAnswerLimit, sheet);
    driver_->MoveTo(windowX_ + px(sheetLeft + 68), windowY_ + py(406));
    driver_->Click(windowX_ + px(sheetLeft + 68), windowY_ + py(406));
    WaitForClientLogCount(folder_, book, before, kPressAnswerLimit, client_.get());
    if (Count(book) == before) driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  }
  return Count(book) > before;
}

bool EndToEndRun::TalkToNpc(uint16_t key, const std::string& answered, size_t answeredBefore, int aimAbove) {
  const auto spotOf = [&](ScreenSpot& out) {
    for (const ScreenSpot& spot : CharactersOnScreen(Log()))
      if (spot.key == key) {
        out = spot;
        out.y -= aimAbove;
        return true;
      }
    return false;
  };
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  // The walk of the step before (up to its NPC, say) has ended in a settled hero.
  while (!SettledAfterLastWalk(Log())) {
    if (std::chrono::steady_clock::now() >= limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ScreenSpot npc;
  if (!spotOf(npc)) return false;
  const auto talked = [&] { return ClientLogCount(folder_, answered) > answeredBefore; };
  while (!talked() && std::chrono::steady_clock::now() < limit) {
    const size_t settledBefore = ClientLogCount(folder_, kHeroSettled);
    const size_t walksBefore = ClientLogCount(folder_, "[HERO] walk");
    // The pointer rests on the NPC for the client's next frames first, so
    // the press finds the NPC picked under it and not the ground.
    // Where a panel (the chat log, the quest tracker) covers the feet, the
    // pointer shows no talk cursor there: the body above them, up to the
    // head (some 55 pixels up at the road's window), is aimed at, as a
    // player would.
    int aimY = npc.y;
    for (const int up : {0, 20, 35, 45, 52}) {
      const size_t talkCursors = Count("[CURSOR] talk");
      driver_->MoveTo(windowX_ + npc.x, windowY_ + npc.y - up);
      driver_->WaitForNextFrames(up == 0 ? 2 : 4);
      if (Count("[CURSOR] talk") > talkCursors || LastLineWith("[CURSOR] ").find("[CURSOR] talk") == 0) {
        aimY = npc.y - up;
        break;
      }
    }
    driver_->MoveTo(windowX_ + npc.x, windowY_ + aimY);
    driver_->WaitForNextFrames(2);
    // The aiming takes frames, slow ones on a loaded machine: a talk the
    // press before led to may have been answered meanwhile, and a press now
    // would walk the hero away from its window, which closes it.
    if (talked()) break;
    driver_->PressLeftAt(windowX_ + npc.x, windowY_ + aimY);
    // Held for the client's next frames, which read the button down.
    driver_->WaitForNextFrames(2);
    driver_->ReleaseLeft();
    // A press that walked the hero (the client logs each walk a press
    // starts, up to an NPC too) ends with a settled hero: by then a talk
    // it led to has been answered, and a press that missed is aimed again
    // where the NPC stands now. Its settling is waited for however long it
    // takes on a loaded machine: a press made before it would aim where the
    // NPC stood on the screen before the walk.
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    bool moved = false;
    while (!talked() && std::chrono::steady_clock::now() < limit) {
      moved = ClientLogCount(folder_, kHeroSettled) > settledBefore;
      const bool walked = ClientLogCount(folder_, "[HERO] walk") > walksBefore;
      if (moved || (!walked && std::chrono::steady_clock::now() > retry)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (moved && !talked()) {
      const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      while (!talked() && std::chrono::steady_clock::now() < grace)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!spotOf(npc)) return talked();
    }
  }
  return talked();
}

bool EndToEndRun::ChatInputOpen() const {
  const std::string log = Log();
  const size_t opened = log.rfind(kChatInputOpened), closed = log.rfind(kChatInputClosed);
  return opened != std::string::npos && (closed == std::string::npos || closed < opened);
}

bool EndToEndRun::PressEnterUntilChatInput(bool open) {
  const std::string line = open ? kChatInputOpened : kChatInputClosed;
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (ChatInputOpen() != open && std::chrono::steady_clock::now() < limit) {
    const size_t before = ClientLogCount(folder_, line);
    driver_->PressKey(XDisplayDriver::kReturn);
    WaitForClientLogCount(folder_, line, before, kPressAnswerLimit, client_.get());
  }
  return ChatInputOpen() == open;
}

bool EndToEndRun::RepeatUntilLogged(const std::function<void()>& act, const std::string& line) {
  const size_t before = ClientLogCount(folder_, line);
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (ClientLogCount(folder_, line) == before && std::chrono::steady_clock::now() < limit) {
    act();
    WaitForClientLogCount(folder_, line, before, kPressAnswerLimit, client_.get());
  }
  return ClientLogCount(folder_, line) > before;
}

bool EndToEndRun::ClicksUntilLogged(const std::vector<std::pair<int, int>>& points, const std::string& line) {
  return RepeatUntilLogged(
      [&] {
        for (const auto& [x, y] : points) driver_->Click(x, y);
      },
      line);
}

bool EndToEndRun::ClickUntilLogged(int x, int y, const std::string& line) {
  return RepeatUntilLogged([&] { driver_->Click(x, y); }, line);
}

void EndToEndRun::ExpectTopOverlaysBeside(const std::string& window, const std::string& words) {
  size_t beside = 0;
  ASSERT_TRUE(RepeatUntil([] {}, [&] {
    PartsOverWindow(KeptClearLines(Log(), "boss bar"), window, beside);
    return beside > 0;
  })) << "the boss bar never kept clear of " << words << "\n" << Log();
  for (const char* drawer : {"boss bar", "map name banner"})
    EXPECT_EQ(PartsOverWindow(KeptClearLines(Log(), drawer), window, beside), "")
        << "the " << drawer << " drew over " << words << "\n" << Log();
}

bool EndToEndRun::RepeatUntil(const std::function<void()>& act, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (!done() && std::chrono::steady_clock::now() < limit) {
    act();
    const auto answer = std::min(limit, std::chrono::steady_clock::now() + kPressAnswerLimit);
    while (!done() && std::chrono::steady_clock::now() < answer) {
      if (client_ != nullptr && client_->WaitFor(0ms)) return done();
      std::this_thread::sleep_for(20ms);
    }
  }
  return done();
}

bool EndToEndRun::ClickUntil(int x, int y, const std::function<bool()>& done) {
  return RepeatUntil(
      [&] {
        driver_->MoveTo(x, y);
        driver_->Click(x, y);
      },
      done);
}

bool EndToEndRun::OpenScriptWindowByHotKey(unsigned long letter, const std::string& id, ScriptWindowRect& rect) {
  constexpr unsigned long kControlKey = 0xFFE3;
  const std::string opens = "[SFLuaWindow] Hot key opens " + id;
  if (!RepeatUntilLogged([&] { driver_->PressKeyWith(kControlKey, letter); }, opens)) return false;
  const std::string line = LastLineWith(opens);
  return std::sscanf(line.c_str(), (opens + " at %d,%d size %d,%d").c_str(), &rect.x, &rect.y, &rect.w, &rect.h) == 4;
}

size_t EndToEndRun::KeptOptionBlocks() const {
  std::istringstream log(ServerLog());
  size_t count = 0;
  for (std::string line; std::getline(log, line);)
    if (line.find("options of ") != std::string::npos && line.find(" kept") != std::string::npos) ++count;
  return count;
}

std::string EndToEndRun::CustomConfigText() const {
  std::ifstream file(folder_.PathOf("Data/Custom/config.ini"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool EndToEndRun::SayInChat(const std::string& text) {
  if (!PressEnterUntilChatInput(true)) return false;
  driver_->Type(text);
  return PressEnterUntilChatInput(false);
}

bool EndToEndRun::NearestMonster(const HeroScreenPoint& hero, ScreenSpot& out,
                                 const std::function<bool(const ScreenSpot&)>& take) const {
  double nearest = 1e9;
  bool found = false;
  for (const ScreenSpot& spot : CharactersOnScreen(Log())) {
    const double d = std::hypot(spot.x - hero.x, spot.y - hero.y);
    if (spot.kind == 2 && spot.key != demo::kWallWalker.key && spot.x > 0 && spot.y > 0 &&
        spot.x < windowWidth_ && spot.y < windowHeight_ && d < nearest && (!take || take(spot))) {
      nearest = d;
      out = spot;
      found = true;
    }
  }
  return found;
}

bool EndToEndRun::OpenInventory(const ScreenPicture& world, ScreenPicture& shown) {
  constexpr unsigned long kKeyI = 0x69;
  // Monsters walking by change little of the right edge; the window covers it.
  constexpr double kOpenedShare = 0.4;
  const int x = windowX_ + windowWidth_ * 3 / 4;
  const int w = windowWidth_ / 4 - 4;
  const int h = windowHeight_ * 2 / 3;
  const ScreenPicture before = world.Region(x, windowY_, w, h);
  const auto opened = [&](const ScreenPicture& p) {
    return p.Region(x, windowY_, w, h).ChangedShare(before, 24) > kOpenedShare;
  };
  return PressKeyUntilShown(kKeyI, opened, shown);
}

bool EndToEndRun::PressKeyUntilShown(unsigned long keysym, const std::function<bool(const ScreenPicture&)>& ready,
                                     ScreenPicture& shown) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    driver_->PressKey(keysym);
    if (driver_->CaptureWhen(ready, kPressAnswerLimit, shown)) return true;
  }
  return false;
}

void EndToEndRun::WalkIntoTheWorld(HeroScreenPoint& hero, ScreenPicture& world,
                                   const std::vector<std::string>& serverArguments) {
  ASSERT_NO_FATAL_FAILURE(WalkUpToTheLoading(serverArguments));
  ASSERT_NO_FATAL_FAILURE(SettleInWorld(hero, world));
}

void EndToEndRun::WalkIntoTheWorldAsGuildMaster(HeroScreenPoint& hero, ScreenPicture& world) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000", "--friend-request-after-ms", "0"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[GUILD] hero in guild", kStepLimit)) << Log();
}

void EndToEndRun::WalkIntoTheWorldAsGameMaster(HeroScreenPoint& hero, ScreenPicture& world,
                                               const std::vector<std::string>& serverArguments) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient(serverArguments));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn(kDemoGameMasterAccount, kDemoGameMasterAccount));
  ASSERT_NO_FATAL_FAILURE(ChooseCharacterRow(0));
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
}

void EndToEndRun::WalkIntoTheWorldAs(int row, HeroScreenPoint& hero, ScreenPicture& world,
                                     const std::vector<std::string>& serverArguments) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient(serverArguments));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseCharacterRow(row));
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
}

void EndToEndRun::WalkUpToTheLoading(const std::vector<std::string>& serverArguments) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient(serverArguments));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstCharacter());
  // The loading picture, which stays while the server holds its join-map answer.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-loading"));
}

void EndToEndRun::WalkBackIntoTheWorld(HeroScreenPoint& hero, ScreenPicture& world) {
  // The first run's log is kept beside the pictures; the steps read the new one.
  if (folder_.Exists("QxError.log")) {
    std::ofstream copy(kCaptureFolder + "/" + capturePrefix_ + "first-run-QxError.log", std::ios::binary);
    copy << Log();
    std::filesystem::remove(std::filesystem::path(folder_.Path()) / "QxError.log");
  }
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstCharacter());
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
}

void EndToEndRun::WalkIntoWorldZero(HeroScreenPoint& hero, ScreenPicture& world,
                                    const std::vector<std::string>& serverArguments) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient(serverArguments));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseCharacterRow(1));  // the spell hero, who enters world 0
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world, 0));
}

void EndToEndRun::EnterWorld(HeroScreenPoint& hero, ScreenPicture& world, int worldNumber) {
  // The loading picture, which stays while the server holds its join-map answer.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-loading"));
  ASSERT_NO_FATAL_FAILURE(SettleInWorld(hero, world, worldNumber));
}

void EndToEndRun::SettleInWorld(HeroScreenPoint& hero, ScreenPicture& world, int worldNumber) {
  // The world; the pointer rests in the window's corner, away from the hero.
  ASSERT_TRUE(WaitForLog("[WORLD] entered world " + std::to_string(worldNumber), kStepLimit)) << Log();
  driver_->MoveTo(windowX_ + 4, windowY_ + 4);
  ASSERT_TRUE(WaitForLog(kHeroSettled, kStepLimit)) << Log();
  const std::string line = ClientLogLineWith(folder_, kHeroSettled);
  ASSERT_TRUE(ParseHeroScreenPoint(line, hero)) << line;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("6-main-scene"));
  world = last_;
  ASSERT_NO_FATAL_FAILURE(CloseEntryOpenings(world, "6"));
}

void EndToEndRun::CloseEntryOpenings(ScreenPicture& world, const std::string& name) {
  if (quietWorld_ || entryOpeningsLeftOpen_) return;
  constexpr char kEntry[] = "world entry of ";
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (ServerLogCount(kEntry) <= entriesSeen_ && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(20ms);
  ASSERT_GT(ServerLogCount(kEntry), entriesSeen_) << "the server logged no world entry\n" << ServerLog();
  entriesSeen_ = ServerLogCount(kEntry);
  const std::string server = ServerLog();
  const size_t at = server.rfind(kEntry);
  const std::string openings = server.substr(at, server.find('\n', at) - at);
  // The entry's openings come some seconds in: each is waited for in the
  // client's log since this entry.
  const auto sinceEntry = [this](const std::string& text) {
    const std::string log = Log();
    const size_t entered = log.rfind("[WORLD] entered world ");
    return log.find(text, entered == std::string::npos ? 0 : entered) != std::string::npos;
  };
  const auto waitSinceEntry = [&](const std::string& text, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (!sinceEntry(text) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    return sinceEntry(text);
  };
  if (openings.find("duel rooms") != std::string::npos) {
    ASSERT_TRUE(waitSinceEntry("[DUEL] room list open at", kStepLimit)) << "the duel rooms never opened\n" << Log();
  }
  if (greetAfterMs_ > 0) {
    // The greeting comes after every entry; its new letter opens the friend window.
    const auto greetLimit = std::chrono::steady_clock::now() + kStepLimit;
    while (ServerLogCount(" greets ") < entriesSeen_ && std::chrono::steady_clock::now() < greetLimit)
      std::this_thread::sleep_for(20ms);
    ASSERT_GE(ServerLogCount(" greets "), entriesSeen_) << "the friend never greeted the hero\n" << ServerLog();
    waitSinceEntry("[FRIEND] friend window open at", kPressAnswerLimit);
  }
  if (openings.find("friend question") != std::string::npos) {
    ASSERT_TRUE(waitSinceEntry("[FRIEND] friend request of ", kStepLimit)) << "the friend question never came\n" << Log();
  }
  // The frames after the last opening's line have drawn it.
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep(name + "-entry-openings"));
  // Closed as a player closes them: Escape, one opening at a time, until
  // nothing is left for it but the game menu. The menu stays: a box in the
  // middle of the window that the next Escape closes, as the notice box
  // that came first was, so the road goes on from where a road in a quiet
  // world stands.
  const std::string menuShown = "> Game menu shown";
  const auto escapes = [this] { return Count("[UI] Escape taken by ") + Count(" closed by Escape"); };
  const size_t menus = Count(menuShown);
  const auto menuLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(menuShown) == menus && std::chrono::steady_clock::now() < menuLimit) {
    const size_t before = escapes();
    driver_->PressKey(XDisplayDriver::kEscape);
    const auto end = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (escapes() == before && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(menuShown), menus) << "Escape never came through what the entry opened to the game menu\n" << Log();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep(name + "-openings-closed"));
  world = last_;
}

void EndToEndRun::CloseClient() {
  // Closed as a person closes it: the window's close button.
  ASSERT_TRUE(driver_->CloseLargestWindow());
  ASSERT_TRUE(client_->WaitFor(60s)) << "the client did not end after its window was closed";
  EXPECT_EQ(client_->ExitCode(), 0) << Log();
  // Every text the road read is in the sample folder's table: a miss names its number in the log.
  const std::string log = Log();
  std::string missing;
  for (size_t at = log.find("[TEXT] no text "); at != std::string::npos; at = log.find("[TEXT] no text ", at + 1))
    missing += log.substr(at, log.find('\n', at) - at) + "\n";
  EXPECT_TRUE(missing.empty()) << "the sample folder's text table lacks texts the road read:\n" << missing;
  // It holds every class's body parts too: a player of any class stands in a body.
  EXPECT_EQ(log.find("[Models] first-step class parts missing"), std::string::npos) << LastLineWith("[Models]");
  // And the evolved steps' parts, which an evolved hero such as the demo's master wears.
  EXPECT_EQ(log.find("[Models] evolved-step class parts missing"), std::string::npos) << LastLineWith("[Models]");
}

}  // namespace qx::test
