/*
 * Checks how a chosen resolution becomes a UI scale, a window size, a display mode, fonts and a
 * window position. The pure calculations run over tables of cases; the rest goes through one
 * shared ClientWindowContext, whose calls land in fakes that record them. A test sets globals such
 * as WindowMode first, attaches the fake app if it needs a window, then applies a resolution and
 * reads the globals and the records. Globals and registered services outlive a test, so SetUp and
 * TearDown put them back, and a test that registers a local object takes it out again itself.
 */
#include "app/ClientWindowContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "app/ResolutionList.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/DisplayModes.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

namespace pf = platform;

using test::FakeDialogs;
using test::FakePlatformApp;
using test::FakeTray;

// One PlaceWindow call as recorded: the top left corner and the outer size, compared field by
// field in the tests.
struct Placement {
  int x, y, width, height;
  bool operator==(const Placement&) const = default;
};

// A 1920x1080 monitor with a 1366x768 work area unless told otherwise.
class FakeDisplay final : public pf::IDisplayService {
 public:
  pf::DisplayMode current{1920, 1080, 32, 60};
  std::vector<pf::DisplayMode> modes;
  // Refuses a request that names a colour depth but accepts one with depth 0, so the retry with
  // the size alone can succeed.
  bool refuseFullRequest = false;
  bool refuseAll = false;
  // Holds every requested mode in order, the refused ones too, so a test sees the attempts and not
  // just the outcome.
  std::vector<pf::DisplayMode> entered;
  // The last two numbers are the right and bottom edges, not a size. With the origin at 0 the two
  // look alike; the centring test moves the origin to tell them apart.
  pf::ScreenRect monitor{0, 0, 1920, 1080};
  pf::ScreenRect work{0, 0, 1366, 768};
  // What a caption and borders add to the client area. The 1366 x 768 work area less 16 x 39
  // leaves 1350 x 729 for the client area.
  pf::WindowSize frame{16, 39};
  bool bordered = true;
  std::vector<bool> borderChanges;
  std::vector<Placement> placements;
  bool minimized = false;

  bool CurrentMode(pf::DisplayMode& mode) override {
    mode = current;
    return true;
  }
  bool ModeAt(int index, pf::DisplayMode& mode) override {
    // False past the last mode is what ends an enumeration that counts the index up from 0.
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    mode = modes[static_cast<size_t>(index)];
    return true;
  }
  bool EnterFullscreen(pf::NativeWindowHandle, const pf::DisplayMode& mode) override {
    // Recorded before the refusal check, otherwise a refused request would leave no trace in the
    // list.
    entered.push_back(mode);
    if (refuseAll || (refuseFullRequest && mode.bitsPerPixel != 0)) return false;
    current = mode;
    return true;
  }
  // Goes back to a fixed desktop mode, whatever a test put into current before, so the result has
  // to be compared with kDesktop.
  void RestoreDesktopMode(pf::NativeWindowHandle) override { current = pf::DisplayMode{1920, 1080, 32, 60}; }
  pf::ScreenRect PrimaryMonitorRect() override { return monitor; }
  pf::ScreenRect WorkArea() override { return work; }
  pf::WindowSize CaptionFrameSize(pf::NativeWindowHandle) override { return frame; }
  bool IsBordered(pf::NativeWindowHandle) override { return bordered; }
  void SetBordered(pf::NativeWindowHandle, bool value) override {
    bordered = value;
    borderChanges.push_back(value);
  }
  void PlaceWindow(pf::NativeWindowHandle, int x, int y, int width, int height) override {
    placements.push_back({x, y, width, height});
  }
  bool IsMinimized(pf::NativeWindowHandle) override { return minimized; }
};

struct FontCall {
  int fontSize;
  std::string face;
};
// Global because the reloader is registered as a plain function and cannot reach the fixture.
// SetUp empties it for each test.
std::vector<FontCall> g_fontCalls;
// Stands in for the real font reload. It writes the size into the entry it is given, so a test can
// tell whether the context passed its own selected entry or a copy.
void RecordFonts(int fontSize, const std::string& face, ResolutionInfo& entry) {
  g_fontCalls.push_back({fontSize, face});
  entry.fontSize = fontSize;
}

// Gives each test a fresh folder, display, app, tray and dialogs around the shared context. The
// context and the registered services hold pointers to these members, so they have to be let go in
// TearDown, before the members are destroyed.
class ClientWindowContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    pf::SetDisplayService(&display_);
    // The tests use three values: 0 is a window without a border, 1 a captioned one and 2
    // exclusive fullscreen. A test that needs 0 or 2 sets it before it attaches the app or applies
    // a resolution.
    WindowMode = 1;
    DisplayModeChanged = false;
    g_fontCalls.clear();
    ClientWindowContext::SetFontReloader(RecordFonts);
    context().SetResolutionSizedWindow(true);
    // Handed to the context here but registered with the platform when AttachApp runs, which is
    // why a test without an attached app cannot count on dialogs_.
    context().SetServices(&dialogs_, &tray_);
    // The new folder has no resolution file yet, so this drops the entries an earlier test left in
    // the shared context.
    context().ReloadResolutions();
  }
  void TearDown() override {
    // Comes first, while the app, tray and dialogs it lets go of still exist.
    context().Detach();
    context().SetServices(nullptr, nullptr);
    context().SetResolutionSizedWindow(true);
    ClientWindowContext::SetFontReloader(nullptr);
    WindowMode = 1;
    DisplayModeChanged = false;
    WindowPixelWidth = 1024;
    WindowPixelHeight = 768;
    // The scale is derived from the two sizes above, so it must be computed again after they
    // change; otherwise later tests would read the scale of the last window.
    ComputeUiScale();
    pf::SetDisplayService(nullptr);
    ClientLogClose();
  }

  static ClientWindowContext& context() { return ClientWindowContext::Instance(); }
  // Writes three resolutions numbered 1 to 3 and reads them in. The reload is needed because SetUp
  // read the list before the file existed.
  void WriteResolutions() {
    folder_.WriteText("Data/Resolutions.xml", test::ResolutionsXmlWriter()
                                                  .FontName("Tahoma")
                                                  .Resolution(1, "1024x768", 14)
                                                  .Resolution(2, "1280x720", 15)
                                                  .Resolution(3, "1920x1080", 18)
                                                  .Text());
    context().ReloadResolutions();
  }

  test::TempGameFolder folder_;
  FakeDisplay display_;
  FakePlatformApp app_;
  FakeTray tray_;
  FakeDialogs dialogs_;
};

// ---- UI scale -------------------------------------------------------------------

struct ScaleCase {
  std::string name;
  UiScaleInputs inputs;
  // The window size divided by the scale gives the virtual size: 1920 / 1.40625 = 1365.33 and 1080
  // / 1.40625 = 768. The two scales differ when the UI is stretched unevenly.
  float scaleX;
  float scaleY;
  float virtualWidth;
  float virtualHeight;
  // It is 0.5352 in the cases below, except for the two with a virtual width of 640, where it is
  // 0.51634.
  float panelRatio;
};

class UiScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// In mode 0 the smaller of width / 800 and height / 600 counts for both axes. At 640 x 400 these
// are 0.8 and 0.6667, so the scale is 0.6667 and the virtual size 960 x 600. With the base in use
// each axis keeps its own scale: base 640 at 1280 x 720 gives 1280 / 640 = 2.0 and 720 / 480 =
// 1.5. A window of 0 x 0 still gets a scale of 0.1, so nothing divides by zero.
TEST_P(UiScaleTest, ScaleAndVirtualSizeFollowTheUiMode) {
  const ScaleCase& c = GetParam();
  const UiScaleResult result = ComputeUiScaleFor(c.inputs);
  EXPECT_NEAR(result.scaleX, c.scaleX, 1e-4);
  EXPECT_NEAR(result.scaleY, c.scaleY, 1e-4);
  EXPECT_NEAR(result.virtualWidth, c.virtualWidth, 0.05);
  EXPECT_NEAR(result.virtualHeight, c.virtualHeight, 0.05);
  EXPECT_NEAR(result.panelWidthRatio, c.panelRatio, 1e-5);
}

// inputs: width, height, UI mode, HUD look, [UI] Wide, [UI] Base
INSTANTIATE_TEST_SUITE_P(
    Cases, UiScaleTest,
    ::testing::Values(
        ScaleCase{"Mode0At1024x768ShowsAn800x600Ui", {1024, 768, 0, 0, 0, 800}, 1.28f, 1.28f, 800, 600, 0.5352f},
        ScaleCase{"Mode1At800x600IsUnscaled", {800, 600, 1, 0, 0, 800}, 1.0f, 1.0f, 800, 600, 0.5352f},
        ScaleCase{"Mode0At640x400IsLimitedByTheHeight", {640, 400, 0, 0, 0, 800}, 0.6667f, 0.6667f, 960, 600,
                  0.5352f},
        ScaleCase{"WideAt1920x1080KeepsA768HighUi", {1920, 1080, 2, 0, 1, 800}, 1.40625f, 1.40625f, 1365.33f, 768,
                  0.5352f},
        ScaleCase{"WideOnATinyWindowStillKeepsTheUiOnScreen", {640, 480, 2, 0, 1, 800}, 0.8f, 0.8f, 800, 600,
                  0.5352f},
        ScaleCase{"BaseAbove1024IsLimitedAndStaysNonUniform", {1280, 1024, 2, 3, 0, 2000}, 1.25f, 1.3333f, 1024,
                  768, 0.5352f},
        ScaleCase{"Base640At1280x720NarrowsThePanels", {1280, 720, 2, 0, 0, 640}, 2.0f, 1.5f, 640, 480,
                  0.51634f},
        ScaleCase{"BaseBelow640IsRaisedTo640", {1280, 720, 2, 0, 0, 100}, 2.0f, 1.5f, 640, 480, 0.51634f},
        ScaleCase{"CompactHudOnASmallWindowIsMadeUniform", {1024, 768, 2, 6, 0, 800}, 1.28f, 1.28f, 800, 600,
                  0.5352f},
        ScaleCase{"CompactHudOnAWideWindowStaysNonUniform", {1280, 720, 2, 6, 0, 800}, 1.6f, 1.5f, 800, 480,
                  0.5352f},
        ScaleCase{"CompactHudTooWideForItsSizeStaysNonUniform", {1024, 600, 2, 6, 0, 800}, 1.28f, 1.25f, 800,
                  480, 0.5352f},
        ScaleCase{"ZeroSizeKeepsTheSmallestScale", {0, 0, 0, 0, 0, 800}, 0.1f, 0.1f, 0, 0, 0.5352f}),
    test::CaseName());

// Runs the same calculation through the globals: it takes its input from the window size and
// leaves its results in the scale globals and the registered metrics, which the screen size
// functions read.
TEST_F(ClientWindowContextTest, ComputedScaleIsWhatTheWholeProgramReads) {
  WindowPixelWidth = 1024;
  WindowPixelHeight = 768;
  ComputeUiScale();
  EXPECT_FLOAT_EQ(UiScaleX, 1.28f);
  EXPECT_FLOAT_EQ(UiScaleY, 1.28f);
  EXPECT_FLOAT_EQ(GetScreenWidth(), 800.0f);
  EXPECT_FLOAT_EQ(GetScreenHeight(), 600.0f);
}

TEST_F(ClientWindowContextTest, ScreenSizeComesFromTheRegisteredRecordOr1024x768) {
  UiMetrics own{640.0f, 480.0f};
  RegisterUiMetrics(&own);
  EXPECT_FLOAT_EQ(GetScreenWidth(), 640.0f);
  UiMetrics other;
  // Unregistering compares pointers, so an owner that goes away late cannot remove the record of
  // the one that replaced it.
  UnregisterUiMetrics(&other);
  EXPECT_FLOAT_EQ(GetScreenWidth(), 640.0f) << "only the registered record unregisters";
  UnregisterUiMetrics(&own);
  EXPECT_FLOAT_EQ(GetScreenWidth(), 1024.0f);
  EXPECT_FLOAT_EQ(GetScreenHeight(), 768.0f);
  // The context's record was displaced by the local one above and has to go back, since later
  // tests read their screen size through it.
  RegisterUiMetrics(&context().Metrics());
}

// ---- Window size ----------------------------------------------------------------

struct FitCase {
  std::string name;
  int width, height, usableWidth, usableHeight;
  // Both sides come out even after a shrink. A window that already fits keeps its size unchanged.
  int fittedWidth, fittedHeight;
};

class FitWindowTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowTest, OversizedWindowShrinksToTheUsableArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitWindowToArea(c.width, c.height, c.usableWidth, c.usableHeight),
            (pf::WindowSize{c.fittedWidth, c.fittedHeight}));
}

// The smaller of the two ratios shrinks both sides, which are then rounded down to even numbers.
// For 1920 x 1080 in 1350 x 729 the ratios are 0.703 and 0.675, giving 1296 x 729 and so 1296 x
// 728. In 321 x 241 the ratio is 0.167, giving 321 x 180.6 and so 320 x 180. At 320 x 240 the area
// counts as unusable and the size stays as asked.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitWindowTest,
    ::testing::Values(FitCase{"FittingWindowIsLeftAlone", 1280, 720, 1366, 768, 1280, 720},
                      FitCase{"TooLargeShrinksByTheSmallerRatioToEvenSides", 1920, 1080, 1350, 729, 1296, 728},
                      FitCase{"TooTallShrinksToo", 800, 1200, 1920, 1040, 692, 1040},
                      FitCase{"OddResultIsRoundedDownToEven", 1000, 1000, 999, 999, 998, 998},
                      FitCase{"AreaOf320x240DisablesTheShrink", 1920, 1080, 320, 240, 1920, 1080},
                      FitCase{"AreaJustAbove320x240Shrinks", 1920, 1080, 321, 241, 320, 180}),
    test::CaseName());

TEST_F(ClientWindowContextTest, CaptionedWindowFitsTheWorkAreaLessItsFrame) {
  ComputeWindowSize(1920, 1080, 1920, 1080, true);
  EXPECT_EQ(WindowPixelWidth, 1296u) << "1366 x 768 less a 16 x 39 frame";
  EXPECT_EQ(WindowPixelHeight, 728u);
}

TEST_F(ClientWindowContextTest, BorderlessWindowFitsTheWholeMonitor) {
  // Without a border neither the work area nor the frame counts. The same request that shrinks to
  // 1296 x 728 with a caption fits the 1920 x 1080 monitor exactly.
  WindowMode = 0;
  ComputeWindowSize(1920, 1080, 1920, 1080, true);
  EXPECT_EQ(WindowPixelWidth, 1920u);
  EXPECT_EQ(WindowPixelHeight, 1080u);
}

TEST_F(ClientWindowContextTest, MonitorPopupTakesTheMonitorsSize) {
  context().SetResolutionSizedWindow(false);
  WriteResolutions();
  // Entry 1 is 1024 x 768, yet the window takes the size of the monitor: with resolution sizing
  // off the entry does not decide the window's size.
  context().ApplyResolution(1, true);
  EXPECT_EQ(WindowPixelWidth, 1920u);
  EXPECT_EQ(WindowPixelHeight, 1080u);
  EXPECT_TRUE(context().BuildWindowDesc(nullptr, 1920, 1080).fullscreen);
}

// ---- Exclusive fullscreen ----------------------------------------------------------

struct FullscreenCase {
  std::string name;
  int windowMode;
  std::vector<pf::DisplayMode> modes;
  pf::DisplayMode current;
  bool refuseFullRequest;
  bool refuseAll;
  bool result;
  // The requests expected in order, refused ones included. Empty means the display must not be
  // asked at all.
  std::vector<pf::DisplayMode> entered;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from Test
// and a second Test base would make it ambiguous.
class FullscreenModeTest : public ClientWindowContextTest, public ::testing::WithParamInterface<FullscreenCase> {};

bool SameMode(const pf::DisplayMode& a, const pf::DisplayMode& b) {
  return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel &&
         a.refreshRate == b.refreshRate;
}

TEST_P(FullscreenModeTest, DisplaySwitchesToTheBestModeOfTheSize) {
  const FullscreenCase& c = GetParam();
  WindowMode = c.windowMode;
  display_.modes = c.modes;
  display_.current = c.current;
  display_.refuseFullRequest = c.refuseFullRequest;
  display_.refuseAll = c.refuseAll;

  EXPECT_EQ(ApplyFullscreenDisplayMode(1280, 720), c.result);
  ASSERT_EQ(display_.entered.size(), c.entered.size());
  for (size_t i = 0; i < c.entered.size(); ++i) EXPECT_TRUE(SameMode(display_.entered[i], c.entered[i])) << i;
  // The flag marks a switch that has to be undone later. It stays false when the desktop already
  // has the size, although the call succeeds then.
  EXPECT_EQ(DisplayModeChanged, !c.entered.empty() && c.result);
}

// Must match the mode FakeDisplay starts with and restores, as the tests compare the two.
const pf::DisplayMode kDesktop{1920, 1080, 32, 60};

// In the first case 16 bit at 120 Hz drops out for its depth and 1024 x 768 at 144 Hz for its
// size. Two modes at 75 Hz remain, and the one listed first wins although the other has 32 bits.
// When the full request is refused, a second one follows with depth and refresh rate 0, leaving
// both to the display.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullscreenModeTest,
    ::testing::Values(
        FullscreenCase{"HighestRefreshOfEnoughColourBitsWins",
                       2,
                       {{1280, 720, 32, 60}, {1024, 768, 32, 144}, {1280, 720, 16, 120}, {1280, 720, 24, 75},
                        {1280, 720, 32, 75}},
                       kDesktop,
                       false,
                       false,
                       true,
                       {{1280, 720, 24, 75}}},
        FullscreenCase{"OnlySixteenBitModesChangeNothing", 2, {{1280, 720, 16, 60}}, kDesktop, false, false, false,
                       {}},
        FullscreenCase{"DesktopAlreadyAtTheSizeNeedsNoSwitch", 2, {{1280, 720, 32, 60}}, {1280, 720, 32, 60}, false,
                       false, true, {}},
        FullscreenCase{"RefusedFullRequestRetriesWithTheSizeOnly",
                       2,
                       {{1280, 720, 32, 60}},
                       kDesktop,
                       true,
                       false,
                       true,
                       {{1280, 720, 32, 60}, {1280, 720, 0, 0}}},
        FullscreenCase{"BothRequestsRefusedLeaveTheDesktop",
                       2,
                       {{1280, 720, 32, 60}},
                       kDesktop,
                       false,
                       true,
                       false,
                       {{1280, 720, 32, 60}, {1280, 720, 0, 0}}},
        FullscreenCase{"OtherWindowModesNeverSwitch", 0, {{1280, 720, 32, 60}}, kDesktop, false, false, false, {}}),
    test::CaseName());

// A failed mode switch must not stop the rest of ApplyResolution: the window still gets its size
// and the size is still remembered.
TEST_F(ClientWindowContextTest, FullscreenAtAnUnofferedDepthStillSizesTheWindow) {
  WindowMode = 2;
  display_.modes = {{1280, 720, 16, 60}};
  WriteResolutions();
  context().AttachApp(&app_);
  context().ApplyResolution(2, false);
  EXPECT_FALSE(DisplayModeChanged);
  EXPECT_EQ(WindowPixelWidth, 1280u);
  EXPECT_EQ(WindowPixelHeight, 720u);
  EXPECT_EQ(RememberedFullscreenSize(), (pf::WindowSize{1280, 720}));
}

TEST_F(ClientWindowContextTest, LeavingExclusiveModeGivesTheDesktopItsModeBack) {
  WindowMode = 2;
  display_.modes = {{1280, 720, 32, 60}};
  WriteResolutions();
  context().AttachApp(&app_);
  context().ApplyResolution(2, false);
  ASSERT_TRUE(DisplayModeChanged);
  // Changing the mode alone does nothing; the desktop comes back when the next resolution is
  // applied, even if it is the same one.
  WindowMode = 1;
  context().ApplyResolution(2, false);
  EXPECT_FALSE(DisplayModeChanged);
  EXPECT_TRUE(SameMode(display_.current, kDesktop));
}

// ---- Resolutions ----------------------------------------------------------------

TEST_F(ClientWindowContextTest, ApplyingAResolutionSizesCentresAndReloadsTheFonts) {
  WindowMode = 0;
  WriteResolutions();
  context().AttachApp(&app_);
  // Attaching may place or resize the window too, so both records are emptied and what follows
  // comes from ApplyResolution alone. The font calls are kept, so the single one below also shows
  // that attaching reloads no fonts.
  display_.placements.clear();
  app_.window.resizes.clear();
  context().ApplyResolution(2, false);

  EXPECT_EQ(context().SelectedResolutionIndex(), 2);
  EXPECT_EQ(context().SelectedResolution().name, "1280x720");
  EXPECT_EQ(WindowPixelWidth, 1280u);
  EXPECT_EQ(WindowPixelHeight, 720u);
  EXPECT_EQ(app_.window.resizes, (std::vector<pf::WindowSize>{{1280, 720}}));
  // Centred on the 1920 x 1080 monitor: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
  EXPECT_EQ(display_.placements, (std::vector<Placement>{{320, 180, 1280, 720}}));
  ASSERT_EQ(g_fontCalls.size(), 1u);
  EXPECT_EQ(g_fontCalls[0].fontSize, 15);
  EXPECT_EQ(g_fontCalls[0].face, "Tahoma");
}

TEST_F(ClientWindowContextTest, ResolutionChosenBeforeTheWindowOnlyComputesSizes) {
  WindowMode = 0;
  WriteResolutions();
  // No app is attached here, so there is no window to move. The sizes are still stored for the
  // window created later.
  context().ApplyResolution(1, true);
  EXPECT_EQ(WindowPixelWidth, 1024u);
  EXPECT_EQ(WindowPlacementSize(), (pf::WindowSize{1024, 768}));
  EXPECT_TRUE(display_.placements.empty());
  EXPECT_EQ(g_fontCalls.size(), 1u) << "fonts follow the resolution at once";
}

TEST_F(ClientWindowContextTest, UnknownResolutionFallsBackTo800x600) {
  WriteResolutions();
  context().ApplyResolution(9, true);
  EXPECT_EQ(context().SelectedResolution().name, "800x600");
  EXPECT_EQ(WindowPixelWidth, 800u);
  EXPECT_EQ(WindowPixelHeight, 600u);
  EXPECT_EQ(context().FindResolutionIndex("1920x1080"), 3);
  // The 800 x 600 fallback is built in and not part of the loaded list, so a search by name does
  // not find it.
  EXPECT_EQ(context().FindResolutionIndex("800x600"), -1);
}

TEST_F(ClientWindowContextTest, ReloadedFontSizeIsKeptInTheSelectedEntry) {
  WriteResolutions();
  context().ApplyResolution(3, true);
  context().ReloadFonts(20);
  ASSERT_EQ(g_fontCalls.size(), 2u);
  EXPECT_EQ(g_fontCalls[1].fontSize, 20);
  // Holds because the reloader receives the selected entry itself and writes 20 into it; a copy
  // would leave the 18 from the list.
  EXPECT_EQ(context().SelectedResolution().fontSize, 20);
}

// ---- Window style, placement and services ------------------------------------------

TEST_F(ClientWindowContextTest, WindowModeChoosesTheBorder) {
  // The fake starts with a border, so mode 0 has something to change. AttachApp compares the
  // wanted border with the present one, and the last attach therefore adds no third change.
  display_.bordered = true;
  WindowMode = 0;
  context().AttachApp(&app_);
  EXPECT_EQ(display_.borderChanges, (std::vector<bool>{false}));
  context().Detach();
  WindowMode = 1;
  context().AttachApp(&app_);
  EXPECT_EQ(display_.borderChanges, (std::vector<bool>{false, true}));
  context().Detach();
  context().AttachApp(&app_);
  EXPECT_EQ(display_.borderChanges.size(), 2u) << "an unchanged style is not set again";
}

TEST_F(ClientWindowContextTest, CentringKeepsTheWindowOnTheMonitor) {
  WindowMode = 0;
  display_.monitor = {100, 50, 1380, 770};
  context().ApplyResolution(0, true);  // the built-in 800 x 600
  CenterWindowOnMonitor(app_.window.NativeHandle());
  ASSERT_EQ(display_.placements.size(), 1u);
  // The monitor is 1380 - 100 = 1280 wide and 770 - 50 = 720 high. Half the space left over is 240
  // and 60, added to the monitor's origin.
  EXPECT_EQ(display_.placements[0], (Placement{100 + 240, 50 + 60, 800, 600}));
}

TEST_F(ClientWindowContextTest, CentringSkipsCaptionedMinimisedAndMissingWindows) {
  WindowMode = 0;
  context().ApplyResolution(0, true);
  display_.minimized = true;
  CenterWindowOnMonitor(app_.window.NativeHandle());
  // Reset before the next call, so that each of the three calls has a single reason to be skipped.
  display_.minimized = false;
  CenterWindowOnMonitor(nullptr);
  WindowMode = 1;
  CenterWindowOnMonitor(app_.window.NativeHandle());
  EXPECT_TRUE(display_.placements.empty());
}

TEST_F(ClientWindowContextTest, WindowDescriptionNamesTheClassAndKeepsTheSize) {
  // The fixture's address serves as a handle that is not null; the test merely compares it.
  const auto instance = reinterpret_cast<pf::NativeInstanceHandle>(this);
  const pf::WindowDesc desc = context().BuildWindowDesc(instance, 1280, 720);
  EXPECT_EQ(desc.className, u"QxClass");
  EXPECT_EQ(desc.instance, instance);
  EXPECT_EQ(desc.clientWidth, 1280);
  EXPECT_EQ(desc.clientHeight, 720);
  EXPECT_FALSE(desc.fullscreen);
}

TEST_F(ClientWindowContextTest, WindowIsTitledFromTheConnectionRecord) {
  test::WriteMinimalGameFolder(folder_.Path());
  test::ConnectRecordFields fields;
  fields.title = "Terra Média";
  folder_.WriteFile("Data/Local/Connect.msil",
                    test::WriteConnectRecordFile(fields, test::TestXorMask3(), test::TestConnectRecordKey()));
  // The folder's files were just written, so earlier path lookups must be forgotten. The mask has
  // to be set before Load, which decodes the record with it.
  data::ClearPathCache();
  SetXorMask3(test::TestXorMask3());
  ConnectionRecord::Instance().Reset();
  test::FakeDialogs loadDialogs;
  pf::SetUserDialogService(&loadDialogs);
  ASSERT_TRUE(GetClientCustomData().Load()) << folder_.ReadText("QxError.log");
  // The dialogs are a local object, so they must not stay registered after the test returns.
  pf::SetUserDialogService(nullptr);

  context().SetTitle(u"");
  EXPECT_EQ(context().BuildWindowDesc(reinterpret_cast<pf::NativeInstanceHandle>(this), 1280, 720).title, u"Terra Média");
  EXPECT_EQ(context().Title(), u"Terra Média") << "the tray tooltip and the title refresh use it too";
  // A search limited to position 0 tests for a prefix, as the text after it varies with the build.
  EXPECT_EQ(BuildWindowTitle().rfind("Terra Média [build ", 0), 0u) << BuildWindowTitle();
}

TEST_F(ClientWindowContextTest, AttachRegistersTheServicesAndDetachPutsTheNullOnesBack) {
  context().AttachApp(&app_);
  EXPECT_EQ(&pf::GetPlatformApp(), &app_);
  EXPECT_EQ(&pf::GetUserDialogService(), &dialogs_);
  EXPECT_EQ(&pf::GetNotificationService(), &tray_);
  EXPECT_TRUE(tray_.shown);
  EXPECT_EQ(context().NativeHandle(), app_.window.NativeHandle());

  context().Detach();
  // The services are references and so can't be null after a detach; the type of the object shows
  // that the do-nothing one is back.
  EXPECT_NE(dynamic_cast<pf::NullPlatformApp*>(&pf::GetPlatformApp()), nullptr);
  EXPECT_NE(dynamic_cast<pf::NullUserDialogService*>(&pf::GetUserDialogService()), nullptr);
  EXPECT_NE(dynamic_cast<pf::NullNotificationService*>(&pf::GetNotificationService()), nullptr);
  EXPECT_FALSE(tray_.shown);
  EXPECT_EQ(context().NativeHandle(), nullptr);
}

TEST_F(ClientWindowContextTest, DetachLeavesOtherOwnersServicesRegistered) {
  FakeDialogs startupDialogs;
  // Set by someone other than the context. Detach has to compare what is registered with its own
  // service before it clears it.
  pf::SetUserDialogService(&startupDialogs);
  context().Detach();
  EXPECT_EQ(&pf::GetUserDialogService(), &startupDialogs);
  pf::SetUserDialogService(nullptr);
}

TEST_F(ClientWindowContextTest, ActiveFollowsTheForegroundOnlyWhileAWindowIsBound) {
  context().AttachApp(&app_);
  context().RefreshActiveFromForeground();
  EXPECT_TRUE(context().IsActive());
  app_.window.foreground = false;
  context().RefreshActiveFromForeground();
  EXPECT_FALSE(context().IsActive());
  app_.window.foreground = true;
  context().Detach();
  // Even with the window in the foreground and true passed in, a context without a window stays
  // inactive.
  context().RefreshActiveFromForeground(true);
  EXPECT_FALSE(context().IsActive());
}

TEST_F(ClientWindowContextTest, ToggleHidesAVisibleWindowAndShowsAHiddenOne) {
  context().AttachApp(&app_);
  context().ToggleWindowVisible();
  EXPECT_FALSE(app_.window.visible);
  context().ToggleWindowVisible();
  EXPECT_TRUE(app_.window.visible);
}

TEST_F(ClientWindowContextTest, WithoutAVisibleTrayIconToggleMinimisesAndRestores) {
  tray_.showsIcon = false;
  context().AttachApp(&app_);
  context().ToggleWindowVisible();
  EXPECT_EQ(app_.window.shows, (std::vector<int>{pf::SW_MINIMIZE})) << "hidden, nothing could bring it back";
  // Set by hand because FakeDisplay does not follow the window's own state, and the toggle asks
  // the display whether to restore.
  display_.minimized = true;
  context().ToggleWindowVisible();
  EXPECT_EQ(app_.window.shows, (std::vector<int>{pf::SW_MINIMIZE, pf::SW_RESTORE}));
  EXPECT_TRUE(app_.window.visible);
}

TEST(BuildDateTextTest, IsTheExecutablesTimeAsDayMonthYearHourMinute) {
  const std::string text = GetBuildDateText();
  // Day, month, four-digit year, hour and minute with their four separators make 2+1+2+1+4+1+2+1+2
  // = 16 characters, which puts the separators at 2, 5, 10 and 13.
  ASSERT_EQ(text.size(), 16u) << text;
  EXPECT_EQ(text[2], '/');
  EXPECT_EQ(text[5], '/');
  EXPECT_EQ(text[10], ' ');
  EXPECT_EQ(text[13], ':');
}

}  // namespace
}  // namespace qx::client
