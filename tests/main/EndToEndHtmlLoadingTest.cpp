// The start-up loading screen drawn from the sample folder's Loading
// document, end to end: the client of the README's run starts the HTML host
// on its GL context, opens "Loading" bound to "LoadingData" and draws it
// over the whole window (the document's dark blue ground, which the classic
// screen, a logo on the cleared black window, never shows), and once the
// load is done it reaches the login scene and the server list. With the
// panel switched off the classic screen shows instead.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/sample/SampleHtmlUi.h"

namespace end_to_end_html_loading_test {

using namespace std::chrono_literals;

// The ground of Loading.rml's body, #0b1424.
constexpr int kGround[3] = {0x0b, 0x14, 0x24};
constexpr int kTolerance = 14;

class EndToEndHtmlLoading : public qx::test::EndToEndRun {
 protected:
  EndToEndHtmlLoading() : EndToEndRun("html-loading-") {}

  // The three probe points beside the document's panel all show its ground.
  bool ShowsGround(const qx::test::ScreenPicture& p) const {
    return IsGround(p, windowWidth_ / 20, windowHeight_ / 2) && IsGround(p, windowWidth_ - windowWidth_ / 20, windowHeight_ / 2) &&
           IsGround(p, windowWidth_ / 2, windowHeight_ / 10);
  }
  bool IsGround(const qx::test::ScreenPicture& p, int x, int y) const {
    const qx::test::ScreenPicture cut = p.Region(windowX_ + x, windowY_ + y, 1, 1);
    if (cut.rgba.size() < 4) return false;
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(cut.rgba[static_cast<size_t>(c)]) - kGround[c]) > kTolerance) return false;
    return true;
  }
};

TEST_F(EndToEndHtmlLoading, TheLoadingScreenIsDrawnFromItsDocumentThenTheLoginSceneFollows) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_TRUE(WaitForLog("[RMLUI] ligado ", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(FindClientWindow());
  // Both margins beside the document's panel show its ground.
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("1-loading-document", [this](const qx::test::ScreenPicture& p) { return ShowsGround(p); }));
  EXPECT_EQ(Log().find("[RMLUI] nao abriu"), std::string::npos) << Log();

  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndHtmlLoading, WithThePanelOffTheClassicScreenShowsInstead) {
  prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::sample::WriteSampleHtmlUi(folder.Path(), false); };
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_TRUE(WaitForLog("[STARTUP] begin=InitialAssets", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(FindClientWindow());
  // A frame of the load: drawn, and taken before the load's end was logged.
  qx::test::ScreenPicture classic;
  for (;;) {
    qx::test::ScreenPicture p = driver_->Capture();
    const bool loading = qx::test::ClientLogCount(folder_, "[STARTUP] end=InitialAssets") == 0;
    ASSERT_TRUE(loading) << "the load ended before one of its frames was seen\n" << Log();
    if (p.NonBackgroundShare() > 0.005) {
      classic = std::move(p);
      break;
    }
    std::this_thread::sleep_for(20ms);
  }
  classic.WritePng(kCaptureFolder + "/" + capturePrefix_ + "classic-1-loading.png");
  EXPECT_FALSE(ShowsGround(classic)) << "the classic screen is not the document";
  EXPECT_EQ(Log().find("[RMLUI] nao abriu"), std::string::npos) << "the panel off never asks for its document";
  ASSERT_TRUE(WaitForLog("> Login Scene init success.", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_html_loading_test
