// Video players by handle over tiny MPEG-1 program streams made with ffmpeg.
#include "audio/VideoPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/FfmpegVideoDecoder.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::video {
namespace {

// Small videos of 25 frames a second are opened by handle, stepped with explicit time and checked
// for which frame shows, whether it changed and whether the end came. No real clock is involved: a
// video moves only when it is playing and an update hands it positive time. The players sit in a
// table shared by the whole process, so each test closes them all at its end. The last test drives
// the decoder directly, without a handle.
constexpr double kFrame = 1.0 / 25.0;

class VideoPlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its video.
    if (test::FfmpegProgram().empty()) GTEST_FAIL() << "the ffmpeg program is not installed";
    test::MpegVideoSpec spec;
    spec.frames = 10;
    ASSERT_TRUE(test::WriteMpegVideo(folder_.PathOf("Data/Engine/bg_login.mpg"), spec));
    client::data::ClearPathCache();
  }
  // Tests that expect handle 1 from their first open rely on the table being empty again.
  void TearDown() override { CloseAllVideoPlayers(); }

  // Rows are copied one by one because the stride may be wider than the picture, and padding bytes
  // would spoil a comparison. A 64 by 48 frame gives 3072 bytes; no frame gives an empty vector.
  std::vector<uint8_t> Luma(int handle) {
    const VideoFrame* frame = GetVideoFrame(handle);
    if (frame == nullptr) return {};
    std::vector<uint8_t> rows;
    for (int y = 0; y < frame->height; ++y)
      rows.insert(rows.end(), frame->yPlane + y * frame->yStride, frame->yPlane + y * frame->yStride + frame->width);
    return rows;
  }

  test::TempGameFolder folder_;
  // The backslashes and the leading dot have to resolve to the file SetUp wrote with forward
  // slashes.
  const std::string path_ = ".\\Data\\Engine\\bg_login.mpg";
};

TEST_F(VideoPlayersTest, FilesWithoutAPictureGiveHandleZero) {
  folder_.WriteText("Data/Engine/empty.mpg", "");
  folder_.WriteText("Data/Engine/words.mpg", "no video in here, only some words of text");
  test::MpegVideoSpec audioOnly;
  // A valid stream with sound but no picture must be refused like a broken one.
  audioOnly.withVideo = false;
  ASSERT_TRUE(test::WriteMpegVideo(folder_.PathOf("Data/Engine/sound.mpg"), audioOnly));
  client::data::ClearPathCache();
  EXPECT_EQ(OpenVideoPlayer(".\\Data\\Engine\\missing.mpg"), 0);
  EXPECT_EQ(OpenVideoPlayer(".\\Data\\Engine\\empty.mpg"), 0);
  EXPECT_EQ(OpenVideoPlayer(".\\Data\\Engine\\words.mpg"), 0);
  EXPECT_EQ(OpenVideoPlayer(".\\Data\\Engine\\sound.mpg"), 0);
  EXPECT_EQ(OpenVideoPlayer(""), 0);
  EXPECT_EQ(OpenVideoPlayer("..\\outside.mpg"), 0);
}

TEST_F(VideoPlayersTest, ClosedHandlesAreReusedLowestFirst) {
  EXPECT_EQ(OpenVideoPlayer(path_), 1);
  EXPECT_EQ(OpenVideoPlayer(path_), 2);
  // Handle 2 stays open, so the next open has to fill the gap at 1 and the one after it goes on to
  // 3.
  CloseVideoPlayer(1);
  EXPECT_EQ(GetVideoFrame(1), nullptr);
  EXPECT_EQ(OpenVideoPlayer(path_), 1);
  EXPECT_EQ(OpenVideoPlayer(path_), 3);
}

TEST_F(VideoPlayersTest, BadHandlesDoNothing) {
  ASSERT_EQ(OpenVideoPlayer(path_), 1);
  // The third value is INT_MIN, written as a difference because 2147483648 does not fit an int. 2
  // and 99 are positive but were never opened.
  for (int handle : {0, -1, -2147483647 - 1, 2, 99}) {
    CloseVideoPlayer(handle);
    PlayVideo(handle);
    PauseVideo(handle);
    RewindVideo(handle);
    UpdateVideo(handle, 1.0f);
    EXPECT_EQ(GetVideoFrame(handle), nullptr) << handle;
    EXPECT_FALSE(TakeVideoFrameChanged(handle));
    EXPECT_EQ(GetVideoWidth(handle), 0);
    EXPECT_EQ(GetVideoHeight(handle), 0);
    EXPECT_EQ(GetVideoDuration(handle), 0.0);
    EXPECT_FALSE(IsVideoFinished(handle));
  }
  EXPECT_NE(GetVideoFrame(1), nullptr) << "the open player is untouched";
}

TEST_F(VideoPlayersTest, OpensPausedOnItsFirstFrameWithoutAChange) {
  const int handle = OpenVideoPlayer(path_);
  ASSERT_NE(handle, 0);
  const VideoFrame* frame = GetVideoFrame(handle);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 64);
  EXPECT_EQ(frame->height, 48);
  EXPECT_EQ(frame->pixelFormat, 2);
  // Strides may include padding, so only a lower bound holds. The colour planes are half as wide
  // as the picture, 32 for 64.
  EXPECT_GE(frame->yStride, 64);
  EXPECT_GE(frame->cbStride, 32);
  EXPECT_GE(frame->crStride, 32);
  EXPECT_NE(frame->cbPlane, nullptr);
  EXPECT_NE(frame->crPlane, nullptr);
  EXPECT_EQ(frame->time, 0.0);
  EXPECT_FALSE(TakeVideoFrameChanged(handle));
  EXPECT_EQ(GetVideoWidth(handle), 64);
  EXPECT_EQ(GetVideoHeight(handle), 48);
  // The demultiplexer's estimate from the time stamps it finds.
  EXPECT_GT(GetVideoDuration(handle), 5 * kFrame);
  // Ten frames last 0.4 s; the estimate may fall short of that but not exceed it.
  EXPECT_LE(GetVideoDuration(handle), 10 * kFrame + 1e-9);
  EXPECT_FALSE(IsVideoFinished(handle));
  // Paused, or no time: nothing moves.
  UpdateVideo(handle, 1.0f);
  PlayVideo(handle);
  UpdateVideo(handle, 0.0f);
  UpdateVideo(handle, -1.0f);
  // The second passed while paused must not be saved up either, or the video would jump once it
  // plays.
  EXPECT_EQ(GetVideoFrame(handle)->time, 0.0);
  EXPECT_FALSE(TakeVideoFrameChanged(handle));
}

TEST_F(VideoPlayersTest, UpdatesDecodeWhatCameDueAndNeverRunAhead) {
  const int handle = OpenVideoPlayer(path_);
  ASSERT_NE(handle, 0);
  PlayVideo(handle);
  UpdateVideo(handle, static_cast<float>(kFrame * 0.5));
  EXPECT_FALSE(TakeVideoFrameChanged(handle)) << "the next frame is not due yet";
  // Three frame intervals in one step: three frames decoded, one change.
  UpdateVideo(handle, static_cast<float>(kFrame * 3));
  // The clock stands at 3.5 intervals, 0.14 s, so the newest frame due is the one at 0.12 s.
  EXPECT_NEAR(GetVideoFrame(handle)->time, 3 * kFrame, 1e-9);
  EXPECT_TRUE(TakeVideoFrameChanged(handle));
  // Taking the change clears it.
  EXPECT_FALSE(TakeVideoFrameChanged(handle));
  double elapsed = kFrame * 3.5;
  for (int i = 0; i < 5; ++i) {
    // Steps of 13 ms do not line up with the 40 ms frames, so some updates bring no new frame. The
    // small margin covers float rounding.
    UpdateVideo(handle, 0.013f);
    elapsed += 0.013;
    EXPECT_LE(GetVideoFrame(handle)->time, elapsed + 1e-6);
  }
}

TEST_F(VideoPlayersTest, FinishesAtTheEndAndPlayStartsOver) {
  const int handle = OpenVideoPlayer(path_);
  ASSERT_NE(handle, 0);
  const std::vector<uint8_t> first = Luma(handle);
  PlayVideo(handle);
  int changes = 0;
  // The limit of 40 ends the loop if the video never finishes.
  for (int i = 0; i < 40 && !IsVideoFinished(handle); ++i) {
    UpdateVideo(handle, static_cast<float>(kFrame));
    changes += TakeVideoFrameChanged(handle) ? 1 : 0;
  }
  ASSERT_TRUE(IsVideoFinished(handle));
  EXPECT_EQ(changes, 9) << "every frame after the first, the last one drained from the decoder";
  // The first frame is at 0, so the tenth is at 9 * 0.04 = 0.36 s.
  EXPECT_NEAR(GetVideoFrame(handle)->time, 9 * kFrame, 1e-9);
  UpdateVideo(handle, 1.0f);
  EXPECT_NEAR(GetVideoFrame(handle)->time, 9 * kFrame, 1e-9) << "a finished video stays";
  EXPECT_NE(Luma(handle), first) << "the test picture moves";
  // Play on a finished video goes back to the first frame at once, before any update, and that
  // counts as a change.
  PlayVideo(handle);
  EXPECT_FALSE(IsVideoFinished(handle));
  EXPECT_EQ(GetVideoFrame(handle)->time, 0.0);
  EXPECT_TRUE(TakeVideoFrameChanged(handle));
  EXPECT_EQ(Luma(handle), first);
  UpdateVideo(handle, static_cast<float>(kFrame));
  EXPECT_NEAR(GetVideoFrame(handle)->time, kFrame, 1e-9) << "playing again";
}

TEST_F(VideoPlayersTest, RewindLeavesItPausedOnTheFirstFrame) {
  const int handle = OpenVideoPlayer(path_);
  ASSERT_NE(handle, 0);
  const std::vector<uint8_t> first = Luma(handle);
  PlayVideo(handle);
  UpdateVideo(handle, static_cast<float>(kFrame * 4));
  // This takes the change made by the update, so the one seen after the rewind can only come from
  // the rewind.
  ASSERT_TRUE(TakeVideoFrameChanged(handle));
  RewindVideo(handle);
  EXPECT_TRUE(TakeVideoFrameChanged(handle));
  EXPECT_EQ(GetVideoFrame(handle)->time, 0.0);
  EXPECT_EQ(Luma(handle), first);
  UpdateVideo(handle, static_cast<float>(kFrame * 2));
  // Rewinding also stops playback: two frame intervals pass without effect until play is called
  // again.
  EXPECT_EQ(GetVideoFrame(handle)->time, 0.0) << "paused";
}

TEST_F(VideoPlayersTest, DecoderClosesToNothing) {
  FfmpegVideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(path_));
  decoder.Close();
  EXPECT_EQ(decoder.Frame(), nullptr);
  EXPECT_EQ(decoder.Width(), 0);
  EXPECT_EQ(decoder.Duration(), 0.0);
  // Play and Update on a closed decoder must do nothing and bring no frame back.
  decoder.Play();
  decoder.Update(1.0f);
  EXPECT_EQ(decoder.Frame(), nullptr);
  // An empty buffer is refused as well.
  EXPECT_FALSE(decoder.OpenBytes({}));
}

}  // namespace
}  // namespace qx::video
