/*
 * Runs the start-up services through audio, timers and a real window, and checks what they leave
 * in the registry, the options window and the process-wide platform services. The fixture gives
 * each test a temporary registry and a new UI system, because InitAudio reads the volume from the
 * one and hands it to the other. The window test follows the whole path from creation over the
 * timers to shutdown. The banner text is a plain function and is tested without the fixture.
 */
#include "main/PosixStartupServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "app/RegistryKeys.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlTimerService.h"
#include "tests/main/ClientShutdownReset.h"
#include "tests/support/TempRegistry.h"
#include "platform/PlatformServices.h"
#include "platform/RegistryStore.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestCaseName.h"

namespace qx::startup {
namespace {

namespace platform = qx::client::platform;

class PosixStartupServicesTest : public ::testing::Test {
 protected:
  // The UI system has to exist before InitAudio runs, as its options window receives the volume
  // and OptionsVolume() reads it back from there.
  void SetUp() override { qx::ui::CNewUISystem::Create(); }
  void TearDown() override {
    qx::ui::CNewUISystem::Destroy();
    // The start-up's window takes the client's procedure: its shutdown stays set otherwise.
    qx::test::ResetClientShutdown();
  }

  platform::RegistryStore& Registry() { return platform::GetRegistry(); }
  int OptionsVolume() { return qx::ui::CNewUISystem::GetInstance()->GetOptionWindow()->GetVolumeLevel(); }

  qx::test::TempRegistry registry_;
};

// A missing value is repaired: 5 is used and also written, so the next start finds it.
TEST_F(PosixStartupServicesTest, MissingVolumeLevelIsUsedAndStoredAsFive) {
  PosixStartupServices services;
  ASSERT_TRUE(services.InitAudio(true, true));
  uint32_t stored = 0;
  ASSERT_TRUE(Registry().ReadDword(qx::client::kConfigSection, "VolumeLevel", stored));
  EXPECT_EQ(stored, 5u);
  EXPECT_EQ(OptionsVolume(), 5);
}

// Unlike a missing value, a bad one is not overwritten: with 12 stored the options window gets 5,
// and the registry still holds 12 afterwards.
TEST_F(PosixStartupServicesTest, OutOfRangeVolumeLevelIsUsedAsFiveButLeftInTheRegistry) {
  Registry().WriteDword(qx::client::kConfigSection, "VolumeLevel", 12);
  PosixStartupServices services;
  services.InitAudio(true, true);
  EXPECT_EQ(OptionsVolume(), 5);
  uint32_t stored = 0;
  ASSERT_TRUE(Registry().ReadDword(qx::client::kConfigSection, "VolumeLevel", stored));
  EXPECT_EQ(stored, 12u);
}

TEST_F(PosixStartupServicesTest, SavedVolumeLevelReachesTheOptionsWindow) {
  Registry().WriteDword(qx::client::kConfigSection, "VolumeLevel", 3);
  PosixStartupServices services;
  services.InitAudio(false, true);
  EXPECT_EQ(OptionsVolume(), 3);
}

// The second flag decides here: with it false no default volume is stored, even though the first
// flag is true.
TEST_F(PosixStartupServicesTest, SoundOffLeavesTheRegistryAlone) {
  PosixStartupServices services;
  services.InitAudio(true, false);
  uint32_t stored = 0;
  EXPECT_FALSE(Registry().ReadDword(qx::client::kConfigSection, "VolumeLevel", stored));
}

TEST_F(PosixStartupServicesTest, StartTimersStartsKeepAliveAndHeartbeat) {
  qx::test::FakeTimers timers;
  platform::SetTimerService(&timers);
  PosixStartupServices services;
  services.StartTimers();
  // The fake is a local object, so it is taken out of the global service before it goes out of
  // scope. The expected map pairs each timer id with its interval.
  platform::SetTimerService(nullptr);
  const std::map<unsigned, unsigned> expected{{1000, 20000}, {1005, 5000}};
  EXPECT_EQ(timers.timers, expected);
}

TEST_F(PosixStartupServicesTest, WindowRegistersAppAndTimersUntilShutdown) {
  PosixStartupServices services;
  // Without a window the main loop returns 0 at once instead of waiting for events.
  EXPECT_EQ(services.RunMainLoop(), 0) << "no window yet";
  if (!services.CreateMainWindow(StartupArgs{})) GTEST_FAIL() << "no display for a window";
  EXPECT_EQ(platform::GetPlatformApp().Window().ClientSize(), (platform::WindowSize{1024, 768}));
  EXPECT_NE(services.MainWindowHandle(), nullptr);
  EXPECT_TRUE(services.IsWindowed());

  services.StartTimers();
  // The cast proves that creating the window put the SDL timer service in place; the timers are
  // then looked up by the same ids as in the test with the fake.
  auto* timers = dynamic_cast<platform::SdlTimerService*>(&platform::GetTimerService());
  ASSERT_NE(timers, nullptr);
  EXPECT_TRUE(timers->HasTimer(1000));
  EXPECT_TRUE(timers->HasTimer(1005));
  EXPECT_EQ(timers->Window(), services.MainWindowHandle());

  services.Shutdown();
  // The second call checks that shutdown can be repeated. After it the timer service is the null
  // one, the window handle is gone, and a yes/no question is answered with no without anyone being
  // asked.
  services.Shutdown();
  EXPECT_NE(dynamic_cast<platform::NullTimerService*>(&platform::GetTimerService()), nullptr);
  EXPECT_EQ(platform::GetPlatformApp().Window().NativeHandle(), nullptr);
  EXPECT_EQ(platform::GetUserDialogService().AskYesNo(u"", u"", 0), platform::kAnswerNo);
}

TEST_F(PosixStartupServicesTest, PreStartCheckOpensTheExecutable) {
  PosixStartupServices services;
  EXPECT_TRUE(services.PreStartCheck());
}

// The parts of a version and the banner text they should give.
struct BannerCase {
  const char* name;
  int major, minor, build;
  const char* expected;
};

class BannerVersionTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerVersionTest, Formats) {
  const BannerCase& c = GetParam();
  EXPECT_EQ(BannerVersionText(c.major, c.minor, c.build), c.expected);
}

// The minor number is padded to two digits, so 4 becomes "04". The build becomes a letter counted
// from a, so 3 gives "c", and build 0 adds nothing.
INSTANTIATE_TEST_SUITE_P(Banner, BannerVersionTest,
                         ::testing::Values(BannerCase{"BuildZeroHasNoLetter", 1, 4, 0, "1.04"},
                                           BannerCase{"BuildOneIsA", 1, 4, 1, "1.04a"},
                                           BannerCase{"TwoDigitMinor", 2, 15, 3, "2.15c"}),
                         test::CaseName());

}  // namespace
}  // namespace qx::startup
