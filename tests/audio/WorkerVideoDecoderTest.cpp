// The video decoding on a worker thread, side by side with the decoder on the
// calling thread over tiny MPEG-1 program streams made with ffmpeg: the same
// pictures at the same times, whole, in order; the worker ends with its player.
#include "audio/WorkerVideoDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "audio/VideoPlayers.h"
#include "graphics/Yuv420ToRgba.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::video {
namespace {

constexpr double kFrameSeconds = 1.0 / 25.0;

// The names of this process's threads.
std::multiset<std::string> ThreadNames() {
  std::multiset<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.insert(name);
  }
  return names;
}

size_t VideoWorkers() { return ThreadNames().count("qx-video"); }

// The RGBA picture the decoder on the calling thread shows, converted as the
// upload converts it.
std::vector<uint8_t> ShownPicture(const FfmpegVideoDecoder& decoder) {
  const VideoFrame* frame = decoder.Frame();
  if (frame == nullptr) return {};
  std::vector<uint8_t> rgba(static_cast<size_t>(frame->width) * static_cast<size_t>(frame->height) * 4);
  client::graphics::ConvertYuv420ToRgba(frame->yPlane, frame->yStride, frame->cbPlane, frame->cbStride, frame->crPlane,
                                        frame->crStride, frame->width, frame->height, rgba.data());
  return rgba;
}

std::vector<uint8_t> ShownPicture(const IVideoDecoder& decoder) {
  const VideoFrame* frame = decoder.Frame();
  if (frame == nullptr || frame->pixelFormat != 1 || frame->yStride != frame->width * 4) return {};
  return std::vector<uint8_t>(frame->yPlane, frame->yPlane + static_cast<size_t>(frame->yStride) * frame->height);
}

class WorkerVideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::FfmpegProgram().empty()) GTEST_FAIL() << "the ffmpeg program is not installed";
    ASSERT_TRUE(WriteVideo());
  }
  // Twelve moving test pictures at 25 a second.
  bool WriteVideo() {
    test::MpegVideoSpec spec;
    spec.frames = 12;
    const bool written = test::WriteMpegVideo(folder_.PathOf("Data/Engine/bg_login.mpg"), spec);
    client::data::ClearPathCache();
    return written;
  }
  void TearDown() override { CloseAllVideoPlayers(); }

  // The video with a stretch of its second half overwritten.
  void DamageTheMiddle() {
    std::vector<uint8_t> bytes = folder_.ReadFile("Data/Engine/bg_login.mpg");
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 300 && i < bytes.size(); ++i)
      bytes[i] = static_cast<uint8_t>((i * 2654435761u) >> 11);
    folder_.WriteFile("Data/Engine/bg_login.mpg", bytes);
    client::data::ClearPathCache();
  }
  void CutTheEnd() {
    const std::filesystem::path file = folder_.PathOf("Data/Engine/bg_login.mpg");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) * 2 / 3);
    client::data::ClearPathCache();
  }

  test::TempGameFolder folder_;
  const std::string path_ = ".\\Data\\Engine\\bg_login.mpg";
};

// One step a caller takes: an update by dt seconds, or a play, pause or rewind.
struct Step {
  enum Kind { kUpdate, kPlay, kPause, kRewind } kind;
  double dt = 0.0;
};
Step Update(double frames) { return {Step::kUpdate, frames * kFrameSeconds}; }
constexpr Step kPlay{Step::kPlay};
constexpr Step kPause{Step::kPause};
constexpr Step kRewind{Step::kRewind};

void Take(IVideoDecoder& decoder, const Step& step) {
  switch (step.kind) {
    case Step::kUpdate: decoder.Update(static_cast<float>(step.dt)); break;
    case Step::kPlay: decoder.Play(); break;
    case Step::kPause: decoder.Pause(); break;
    case Step::kRewind: decoder.Rewind(); break;
  }
}

// After every step the worker's decoder shows what the decoder on the calling
// thread shows: the same picture (a torn one, or one out of order, differs),
// the same frame time, change and end.
TEST_F(WorkerVideoDecoderTest, ShowsThePicturesOfTheDecoderOnTheCallingThreadAtTheSameTimes) {
  struct Case {
    const char* name;
    enum { kWhole, kDamagedMiddle, kCutShort } damage;
    std::vector<Step> steps;
  };
  std::vector<Step> framePerUpdate{kPlay};
  for (int i = 0; i < 16; ++i) framePerUpdate.push_back(Update(1));
  framePerUpdate.insert(framePerUpdate.end(), {kPlay, Update(1), Update(1)});
  std::vector<Step> smallSteps{kPlay};
  for (int i = 0; i < 40; ++i) smallSteps.push_back(Update(0.3));
  const Case cases[] = {
      {"a frame an update through the end, then play starts over", Case::kWhole, framePerUpdate},
      {"three frame intervals an update skip the two between", Case::kWhole,
       {kPlay, Update(3), Update(3), Update(3), Update(3), Update(3), kPlay, Update(3)}},
      {"steps of a third of a frame never run ahead", Case::kWhole, smallSteps},
      {"paused and rewound on the way", Case::kWhole,
       {kPlay, Update(2), kPause, Update(4), kPlay, Update(1.5), kRewind, Update(2), kPlay, Update(5), kRewind,
        kRewind, kPlay, Update(20)}},
      {"updates before play, of no time and of negative time move nothing", Case::kWhole,
       {Update(2), kPlay, Update(0), Update(-1), Update(1)}},
      {"a stretch of damage in the middle", Case::kDamagedMiddle, framePerUpdate},
      {"cut short", Case::kCutShort, framePerUpdate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteVideo());
    if (c.damage == Case::kDamagedMiddle) DamageTheMiddle();
    if (c.damage == Case::kCutShort) CutTheEnd();
    FfmpegVideoDecoder calling;
    ASSERT_TRUE(calling.Open(path_));
    std::unique_ptr<IVideoDecoder> worker = CreateWorkerVideoDecoder(path_);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->Width(), calling.Width());
    EXPECT_EQ(worker->Height(), calling.Height());
    EXPECT_EQ(worker->Duration(), calling.Duration());
    EXPECT_EQ(ShownPicture(*worker), ShownPicture(calling)) << "the first frame";
    EXPECT_FALSE(worker->TakeFrameChanged()) << "the first frame is no change";
    int changes = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      Take(calling, c.steps[i]);
      Take(*worker, c.steps[i]);
      const bool changed = calling.TakeFrameChanged();
      changes += changed ? 1 : 0;
      EXPECT_EQ(worker->TakeFrameChanged(), changed);
      EXPECT_EQ(worker->IsFinished(), calling.IsFinished());
      EXPECT_EQ(worker->Frame()->time, calling.Frame()->time);
      EXPECT_EQ(ShownPicture(*worker), ShownPicture(calling));
      EXPECT_DOUBLE_EQ(worker->SecondsToNextFrame(), calling.SecondsToNextFrame());
    }
    EXPECT_GT(changes, 0);
  }
}

// The time to the next frame is what an update needs to bring it: a little
// less brings nothing, the rest brings it; nothing is due while paused.
TEST_F(WorkerVideoDecoderTest, TheTimeToTheNextFrameIsWhatAnUpdateNeedsToBringIt) {
  FfmpegVideoDecoder calling;
  ASSERT_TRUE(calling.Open(path_));
  std::unique_ptr<IVideoDecoder> worker = CreateWorkerVideoDecoder(path_);
  ASSERT_NE(worker, nullptr);
  for (IVideoDecoder* decoder : {static_cast<IVideoDecoder*>(&calling), worker.get()}) {
    EXPECT_EQ(decoder->SecondsToNextFrame(), 0.0) << "paused on the first frame";
    decoder->Play();
    decoder->Update(static_cast<float>(0.3 * kFrameSeconds));
    const double left = decoder->SecondsToNextFrame();
    EXPECT_NEAR(left, 0.7 * kFrameSeconds, 1e-6);
    decoder->Update(static_cast<float>(left - 0.001));
    EXPECT_FALSE(decoder->TakeFrameChanged()) << "a millisecond short";
    decoder->Update(0.0015f);
    EXPECT_TRUE(decoder->TakeFrameChanged());
    EXPECT_NEAR(decoder->SecondsToNextFrame(), kFrameSeconds - 0.0005, 1e-5);
    decoder->Pause();
    EXPECT_EQ(decoder->SecondsToNextFrame(), 0.0);
  }
}

// The worker makes its pictures in runs: playing the twelve frames one an
// update, the worker done between two, wakes it once for every few pictures taken, not once a picture (each
// wake of the sleeping worker is a system call of the caller's frame), and
// every picture still comes at its time.
TEST_F(WorkerVideoDecoderTest, TakingThePicturesWakesTheWorkerOnceForEveryFew) {
  auto opened = std::make_unique<FfmpegVideoDecoder>();
  ASSERT_TRUE(opened->Open(path_));
  WorkerVideoDecoder worker(std::move(opened));
  FfmpegVideoDecoder calling;
  ASSERT_TRUE(calling.Open(path_));
  worker.Play();
  calling.Play();
  int pictures = 0;
  while (!calling.IsFinished() && pictures < 40) {
    // As between two frames of the client: the worker has made what it makes ahead.
    while (!worker.WorkerWaiting()) std::this_thread::yield();
    worker.Update(static_cast<float>(kFrameSeconds));
    calling.Update(static_cast<float>(kFrameSeconds));
    EXPECT_EQ(ShownPicture(worker), ShownPicture(calling)) << "picture " << pictures;
    ++pictures;
  }
  EXPECT_TRUE(worker.IsFinished());
  EXPECT_GE(pictures, 11);
  EXPECT_LE(worker.WorkerWakes(), static_cast<uint64_t>(pictures / 3 + 1)) << pictures << " pictures taken";
}

// Closing a player, one by one or all at once, ends its worker before the
// call returns, even while the worker decodes ahead.
TEST_F(WorkerVideoDecoderTest, ClosingAPlayerEndsItsWorker) {
  ASSERT_EQ(VideoWorkers(), 0u);
  const int first = OpenVideoPlayerOnWorker(path_);
  const int second = OpenVideoPlayerOnWorker(path_);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_EQ(VideoWorkers(), 2u) << "a worker for each player";
  PlayVideo(first);
  UpdateVideo(first, static_cast<float>(kFrameSeconds * 2));
  RewindVideo(first);  // the worker decodes ahead from the start again
  CloseVideoPlayer(first);
  EXPECT_EQ(VideoWorkers(), 1u);
  EXPECT_EQ(GetVideoFrame(first), nullptr);
  PlayVideo(second);
  UpdateVideo(second, static_cast<float>(kFrameSeconds * 20));
  EXPECT_TRUE(IsVideoFinished(second));
  CloseAllVideoPlayers();
  EXPECT_EQ(VideoWorkers(), 0u);
  {
    auto owned = std::make_unique<FfmpegVideoDecoder>();
    ASSERT_TRUE(owned->Open(path_));
    WorkerVideoDecoder worker(std::move(owned));
    worker.Play();
    worker.Update(static_cast<float>(kFrameSeconds));
  }
  EXPECT_EQ(VideoWorkers(), 0u) << "a decoder destroyed while playing";
}

// What cannot be opened gives no player and starts no worker; a file cut
// short plays what it holds and the log names its fault.
TEST_F(WorkerVideoDecoderTest, ADamagedVideoStartsNoWorkerOrNamesItsFault) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  folder_.WriteText("Data/Engine/empty.mpg", "");
  folder_.WriteText("Data/Engine/words.mpg", "no video in here, only some words of text");
  client::data::ClearPathCache();
  for (const char* path : {".\\Data\\Engine\\missing.mpg", ".\\Data\\Engine\\empty.mpg", ".\\Data\\Engine\\words.mpg"}) {
    EXPECT_EQ(OpenVideoPlayerOnWorker(path), 0) << path;
    EXPECT_EQ(VideoWorkers(), 0u) << path;
  }
  CutTheEnd();
  const int handle = OpenVideoPlayerOnWorker(path_);
  ASSERT_NE(handle, 0);
  EXPECT_NE(folder_.ReadText("QxError.log").find("bg_login.mpg ends inside a packet: the file is cut short"),
            std::string::npos);
  PlayVideo(handle);
  int changes = 0;
  for (int i = 0; i < 20 && !IsVideoFinished(handle); ++i) {
    UpdateVideo(handle, static_cast<float>(kFrameSeconds));
    changes += TakeVideoFrameChanged(handle) ? 1 : 0;
  }
  EXPECT_TRUE(IsVideoFinished(handle));
  EXPECT_GT(changes, 0) << "what the file holds plays";
  ClientLogClose();
}

}  // namespace
}  // namespace qx::video
