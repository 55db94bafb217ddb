/*
 * Checks how SdlImeService saves, closes and restores the two IME modes, conversion and sentence,
 * and how it reports a composition. Part of that state is shared beyond the service object, so the
 * fixture resets it around each test. Most tests set a pair of modes, make a call and read the
 * pair back through Status.
 */
#include "platform/SdlImeService.h"

#include <gtest/gtest.h>

#include "platform/NativeWindowTypes.h"
#include "tests/support/TagWindowHandle.h"

namespace qx::client::platform {
namespace {

class SdlImeServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SdlImeService::ResetSharedState();
    // Set after the reset, because suppression does nothing while the flag is off.
    SetImeReady(true);
  }
  void TearDown() override { SdlImeService::ResetSharedState(); }

  std::pair<unsigned, unsigned> Status() {
    // Start values that no test sets as a mode, so a read that writes nothing shows up as 99.
    unsigned conversion = 99, sentence = 99;
    ime_.GetConversionStatus(window_, conversion, sentence);
    return {conversion, sentence};
  }

  using Modes = std::pair<unsigned, unsigned>;
  int windowTag_ = 0;
  // Uses windowTag_, so it must stay declared after it: members are initialised in that order.
  NativeWindowHandle window_ = qx::test::TagWindowHandle(windowTag_);
  SdlImeService ime_;
};

TEST_F(SdlImeServiceTest, SecondSuppressWithTheSameFlagDoesNothing) {
  ime_.SetConversionStatus(window_, 9, 1);
  ime_.SuppressConversion(window_, 1);
  EXPECT_EQ(Status(), (Modes{0, 0})) << "the first call saves and closes both modes";

  ime_.SetConversionStatus(window_, 5, 2);
  ime_.SuppressConversion(window_, 1);
  EXPECT_EQ(Status(), (Modes{5, 2})) << "the second call only clears the marker";

  ime_.SuppressConversion(window_, 1);
  EXPECT_EQ(Status(), (Modes{0, 0})) << "the third closes again";
  // Only the 5 comes back; the sentence mode 2 was zeroed by the third call and stays lost.
  ime_.RestoreStatus(window_);
  EXPECT_EQ(Status(), (Modes{5, 0})) << "restore gives the last saved conversion mode";
}

TEST_F(SdlImeServiceTest, ASetConversionMarkerEndsTheWholeCall) {
  ime_.SetConversionStatus(window_, 9, 4);
  ime_.SuppressConversion(window_, 3);
  EXPECT_EQ(Status(), (Modes{0, 0})) << "closing the conversion mode zeroed the sentence mode before its turn";

  ime_.SetConversionStatus(window_, 0, 4);
  ime_.SuppressConversion(window_, 3);
  EXPECT_EQ(Status(), (Modes{0, 4})) << "the sentence part is skipped too";

  ime_.SuppressConversion(window_, 3);
  EXPECT_EQ(Status(), (Modes{0, 0})) << "now the sentence mode is saved and closed";
  // The 9 dates from the first call and the 4 from the third, which found the conversion mode at 0
  // and did not save that over the 9.
  ime_.RestoreStatus(window_);
  EXPECT_EQ(Status(), (Modes{9, 4}));
}

TEST_F(SdlImeServiceTest, SuppressWaitsForTheReadyFlag) {
  SetImeReady(false);
  ime_.SetConversionStatus(window_, 9, 1);
  ime_.SuppressConversion(window_, 3);
  EXPECT_EQ(Status(), (Modes{9, 1}));
}

TEST_F(SdlImeServiceTest, SaveCloseAndRestore) {
  ime_.SetConversionStatus(window_, 8, 3);
  ime_.SaveStatusAndClose(window_);
  EXPECT_EQ(Status(), (Modes{0, 0}));
  ime_.RestoreStatus(window_);
  EXPECT_EQ(Status(), (Modes{8, 3}));
  ime_.CloseConversion(window_);
  EXPECT_EQ(Status(), (Modes{0, 0}));
}

TEST_F(SdlImeServiceTest, WithoutAWindowNothingChanges) {
  ime_.SetConversionStatus(window_, 8, 3);
  ime_.SaveStatusAndClose(nullptr);
  ime_.CloseConversion(nullptr);
  // Values unlike the stored 8 and 3, so any write would show.
  unsigned conversion = 77, sentence = 78;
  ime_.GetConversionStatus(nullptr, conversion, sentence);
  EXPECT_EQ(conversion, 77u) << "out-parameters are left untouched";
  EXPECT_EQ(sentence, 78u);
  EXPECT_EQ(Status(), (Modes{8, 3}));
}

TEST_F(SdlImeServiceTest, CompositionStateFollowsTheComposition) {
  EXPECT_EQ(ime_.CompositionState(nullptr), 0);
  EXPECT_EQ(ime_.CompositionState(window_), 1);
  // Written directly to the shared composition, which the service reads: 0 means no window, 1 no
  // composition, 2 one in progress.
  SharedImeComposition() = ImeComposition{true, u"\u3131"};
  EXPECT_EQ(ime_.CompositionState(window_), 2);
  SharedImeComposition() = ImeComposition{};
  EXPECT_EQ(ime_.CompositionState(window_), 1);
}

}  // namespace
}  // namespace qx::client::platform
