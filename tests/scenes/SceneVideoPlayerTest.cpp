// The scene's video player: what it needs to open, what a closed player
// answers, how it plays, loops and stops over a scripted decoder and a
// recording image store, its shutdown, and its frames on a real GL context
// over an MPEG-1 file as it plays and loops.
#include "scenes/SceneVideoPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/VideoPlayers.h"
#include "graphics/GL.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "scenes/VideoCoverRect.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitSnapshot.h"
#include "tools/writers/MediaFixtureWriter.h"

namespace qx::scenes {
namespace scene_video_player_test {

using client::graphics::ImageDesc;
using client::graphics::ImageHandle;

TEST(LoginVideoCoverTest, TheFrameCoversTheWindowKeepingItsAspectAndCropsEvenly) {
  struct Case {
    const char* name;
    // The window's size comes first, then the video's.
    int w, h, vw, vh;
    VideoCoverRect expected;
  };
  // The larger of the two scale factors wins. For 640x480 on 1280x720 they are 2 and 1.5, so the
  // picture becomes 1280x960 and y is (720 - 960) / 2 = -120. For 640x360 on 800x600 they are 1.25
  // and 1.667, which gives 1066.67x600 and x = -133.33.
  const Case cases[] = {
      {"4:3 video on a 16:9 window: as wide as the window, top and bottom cut", 1280, 720, 640, 480,
       {0.0f, -120.0f, 1280.0f, 960.0f}},
      {"16:9 video on a 4:3 window: as high as the window, both sides cut", 800, 600, 640, 360,
       {-133.33333f, 0.0f, 1066.6667f, 600.0f}},
      {"same aspect: exactly the window", 800, 600, 320, 240, {0.0f, 0.0f, 800.0f, 600.0f}},
      {"no video size: the window from its corner", 800, 600, 0, 240, {0.0f, 0.0f, 800.0f, 600.0f}},
      {"no window size: nothing to cover", 0, 600, 640, 480, {0.0f, 0.0f, 0.0f, 600.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VideoCoverRect r = CoverWindowWithVideo(c.w, c.h, c.vw, c.vh);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
  }
}

// ---- Over a scripted decoder ----------------------------------------------

// What the scripted decoder of the next open plays.
struct VideoScript {
  // At most 16, since Show uses the frame number as an index into kFrameBytes.
  int frames = 4;
  double frameSeconds = 0.1;
  double duration = 0.4;  // what the file tells; 0 when it tells nothing
  bool firstFrame = true;
};

// Frame n's luma plane starts with the byte n, so an image tells which frame it got.
const std::array<uint8_t, 16> kFrameBytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Decodes like the video table's decoders: frames come due with the played
// time, never early; past the last one it stops and reports its end.
class ScriptedDecoder final : public video::IVideoDecoder {
 public:
  // Shows frame 0 without marking a change, so whoever opens the decoder must fetch the first
  // frame through Frame() and not wait for TakeFrameChanged.
  explicit ScriptedDecoder(const VideoScript& script) : script_(script) { Show(0); }
  // After the end, playing starts over from frame 0 and reports that as a change. After a pause it
  // goes on from the time already played.
  void Play() override {
    if (finished_) {
      finished_ = false;
      elapsed_ = 0.0;
      Show(0);
      changed_ = true;
    }
    playing_ = true;
  }
  void Pause() override { playing_ = false; }
  void Rewind() override {
    playing_ = false;
    finished_ = false;
    elapsed_ = 0.0;
    Show(0);
    changed_ = true;
  }
  void Update(float dt) override {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // times.
    if (!playing_ || finished_ || !(dt > 0.0f)) return;
    elapsed_ += dt;
    // Frame n+1 is due at (n+1) * frameSeconds. With frames of 0.1 s and 0.25 s played, frames 1
    // and 2 are passed and frame 3 waits for 0.3. The small margin absorbs rounding: dt is a
    // float, and a sum of steps may fall just short of the due time.
    while ((index_ + 1) * script_.frameSeconds <= elapsed_ + 1e-6) {
      // The last frame also gets its full time: four frames of 0.1 s end at 0.4, not at 0.3 when
      // the last one appears. The index is left alone, so Frame() keeps giving the last frame
      // after the end.
      if (index_ + 1 >= script_.frames) {
        playing_ = false;
        finished_ = true;
        return;
      }
      Show(index_ + 1);
      changed_ = true;
    }
  }
  // Reading the flag clears it. An update that passes several frames therefore reports a single
  // change, and only the newest frame can be fetched.
  bool TakeFrameChanged() override {
    const bool changed = changed_;
    changed_ = false;
    return changed;
  }
  // Points at the decoder's own frame, which the next Show overwrites; it must not be kept past
  // the decoder's life.
  const video::VideoFrame* Frame() const override { return script_.firstFrame ? &frame_ : nullptr; }
  int Width() const override { return 96; }
  int Height() const override { return 54; }
  double Duration() const override { return script_.duration; }
  bool IsFinished() const override { return finished_; }
  double SecondsToNextFrame() const override {
    // On the last frame this is the time left until the end, as no further frame follows.
    return playing_ && !finished_ ? (index_ + 1) * script_.frameSeconds - elapsed_ : 0.0;
  }

 private:
  void Show(int index) {
    index_ = index;
    frame_.width = 96;
    frame_.height = 54;
    // The plane points into a 16-byte table although the frame claims 96x54, so an image store
    // used with this decoder may read the first byte and no more than the table holds.
    frame_.yPlane = &kFrameBytes[static_cast<size_t>(index)];
    frame_.time = index * script_.frameSeconds;
  }

  VideoScript script_;
  video::VideoFrame frame_;
  double elapsed_ = 0.0;
  int index_ = 0;
  bool playing_ = false;
  bool finished_ = false;
  bool changed_ = false;
};

// Keeps, per live image, the frame it holds; counts uploads and draws.
class RecordingImages final : public client::graphics::IGraphicsBackendServices {
 public:
  int IsAvailable() const override { return 1; }
  const char* Name() const override { return "Recording"; }
  void Configure(const client::graphics::GraphicsBackendFlags& flags) override { flags_ = flags; }
  const client::graphics::GraphicsBackendFlags* Config() const override { return &flags_; }
  void DeleteTexture(uint32_t*) override {}
  void UploadTexture(const client::graphics::TextureUploadDesc&) override {}
  void CreateOrUpdateBgraTexture(const client::graphics::BgraTextureDesc&) override {}
  void DrawTexturedQuad(const client::graphics::TexturedQuad&) override {}
  ImageHandle CreateImage(const ImageDesc& desc) override {
    // Returns 0, the value that stands for no image, without using up a handle. Real handles start
    // at 1 because the counter is raised before use.
    if (!makesImages) return 0;
    live[++lastHandle] = desc.plane0[0];
    return lastHandle;
  }
  void UpdateImage(ImageHandle handle, const ImageDesc& desc) override {
    // at() throws for a handle that is not live, so updating an image that was already destroyed
    // fails the test instead of quietly creating an entry.
    live.at(handle) = desc.plane0[0];
    ++uploads;
  }
  void DestroyImage(ImageHandle handle) override { live.erase(handle); }
  void DrawImage(ImageHandle handle, float, float, float, float) override { drawn.push_back(handle); }
  bool LoadTextureFile(const std::string&, client::graphics::TextureFileInfo&) override { return false; }

  bool makesImages = true;
  ImageHandle lastHandle = 0;
  std::map<ImageHandle, int> live;  // image -> the frame it holds
  int uploads = 0;
  std::vector<ImageHandle> drawn;

 private:
  client::graphics::GraphicsBackendFlags flags_;
};

class SceneVideoPlayerTest : public ::testing::Test {
 protected:
  SceneVideoPlayerTest() {
    // The lambda reads fileOpens and script at each open, so a test can change them between two
    // opens. A decoder copies the script when it is made, and later changes do not reach it.
    video::SetVideoDecoderFactory([this](const std::string& path) -> std::unique_ptr<video::IVideoDecoder> {
      if (path != kPath || !fileOpens) return nullptr;
      return std::make_unique<ScriptedDecoder>(script);
    });
    client::graphics::SetGraphicsBackendServices(&images);
  }
  ~SceneVideoPlayerTest() override {
    // The order matters: the players are closed while the recording images are still installed, so
    // that their images can be destroyed there. The factory captures this fixture and has to be
    // replaced before the fixture is gone.
    player.Close();
    ShutdownSceneVideo();
    video::SetVideoDecoderFactory({});
    client::graphics::SetGraphicsBackendServices(nullptr);
  }
  // The frame the player's image holds; -1 without an image.
  int Shown() const {
    // A closed player's handle is 0, which is never a key of the map, so it ends up as -1.
    const auto it = images.live.find(player.Image());
    return it != images.live.end() ? it->second : -1;
  }
  // n updates of 0.1 s.
  void Play(int n) {
    for (int i = 0; i < n; ++i) player.Update(0.1);
  }

  static constexpr const char* kPath = ".\\Data\\Engine\\bg_login.mpg";
  VideoScript script;
  bool fileOpens = true;
  RecordingImages images;
  SceneVideoPlayer player;
};

TEST_F(SceneVideoPlayerTest, AFileWithoutPlayerFirstFrameOrImageLeavesThePlayerClosedAndHoldsNothing) {
  struct Case {
    const char* name;
    bool fileOpens;
    bool firstFrame;
    bool makesImages;
  };
  // Each case breaks exactly one of the three things an open needs, in the order the player comes
  // to need them. In the last one a decoder already exists when the image fails, so it has to be
  // given back.
  const Case cases[] = {
      {"the file does not open", false, true, true},
      {"the file gives no first frame", true, false, true},
      {"the graphics make no image", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fileOpens = c.fileOpens;
    script.firstFrame = c.firstFrame;
    images.makesImages = c.makesImages;
    EXPECT_FALSE(player.Open(kPath));
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.Image(), 0u);
    EXPECT_TRUE(images.live.empty()) << "no image is left behind";
    // The failed open's player went back to the table: the next open gets the first slot.
    fileOpens = true;
    // makesImages needs no reset, because opening a player directly in the table makes no image.
    script.firstFrame = true;
    const int handle = video::OpenVideoPlayer(kPath);
    EXPECT_EQ(handle, 1);
    // Empties slot 1 again; left open, it would make the next case's check see handle 2.
    video::CloseVideoPlayer(handle);
  }
}

TEST_F(SceneVideoPlayerTest, AClosedPlayerDoesNothingAndReadsAsZero) {
  // Goes through a failed open, so the calls below act on a player that has already tried a file
  // and not merely on a new one.
  fileOpens = false;
  ASSERT_FALSE(player.Open(kPath));
  player.SetLoop(true);
  EXPECT_FALSE(player.Play());
  player.Pause();
  player.Rewind();
  player.Restart();
  EXPECT_FALSE(player.Update(1.0));
  player.Draw(0, 0, 640, 480);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Elapsed(), 0.0);
  EXPECT_EQ(player.Width(), 0);
  EXPECT_EQ(player.Height(), 0);
  EXPECT_EQ(player.Duration(), 0.0);
  EXPECT_FALSE(player.IsFinished());
  EXPECT_TRUE(images.drawn.empty());
}

TEST_F(SceneVideoPlayerTest, OpensPausedOnItsFirstFrameAndOnlyAPlayingVideoAdvances) {
  ASSERT_TRUE(player.Open(kPath));
  EXPECT_TRUE(player.IsOpen());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Width(), 96);
  EXPECT_EQ(player.Height(), 54);
  EXPECT_DOUBLE_EQ(player.Duration(), 0.4);
  // Before any frame change the image holds the first frame taken at open.
  EXPECT_EQ(Shown(), 0);
  player.Draw(0, 0, 640, 480);
  EXPECT_EQ(images.drawn, (std::vector<ImageHandle>{player.Image()}));

  // Paused: neither the video nor the elapsed time move.
  EXPECT_FALSE(player.Update(0.25));
  EXPECT_EQ(player.Elapsed(), 0.0);
  // The first frame came in with the creation of the image, which does not count as an upload.
  EXPECT_EQ(images.uploads, 0);

  ASSERT_TRUE(player.Play());
  EXPECT_FALSE(player.Update(0.05)) << "the next frame is not due yet";
  // The two halves add up to 0.1 s, when frame 1 is due: time short of a frame is kept between
  // updates, not dropped.
  EXPECT_TRUE(player.Update(0.05));
  EXPECT_EQ(Shown(), 1);
  EXPECT_DOUBLE_EQ(player.Elapsed(), 0.1);
  // A frame time that is not positive changes nothing.
  EXPECT_FALSE(player.Update(0.0));
  EXPECT_FALSE(player.Update(-0.3));
  EXPECT_DOUBLE_EQ(player.Elapsed(), 0.1);

  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.Update(0.2));
  EXPECT_EQ(Shown(), 1);
  EXPECT_DOUBLE_EQ(player.Elapsed(), 0.1);
  // Play goes on where the pause left it.
  ASSERT_TRUE(player.Play());
  // The pause fell exactly on 0.1 s, and the 0.2 s offered while paused did not count. This step
  // therefore reaches 0.2 and shows frame 2, not a later one.
  EXPECT_TRUE(player.Update(0.1));
  EXPECT_EQ(Shown(), 2);
}

TEST_F(SceneVideoPlayerTest, OpenOnAnOpenPlayerClosesTheOldVideoFirst) {
  ASSERT_TRUE(player.Open(kPath));
  player.SetLoop(true);
  ASSERT_TRUE(player.Play());
  Play(2);
  // Kept from before the second open, so that the old image can still be looked up by its handle
  // afterwards.
  const ImageHandle first = player.Image();
  ASSERT_TRUE(player.Open(kPath));
  EXPECT_EQ(images.live.count(first), 0u) << "the old image is destroyed";
  EXPECT_EQ(images.live.size(), 1u);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.IsLooping()) << "the new video starts with no loop";
  EXPECT_EQ(player.Elapsed(), 0.0);
  // The old player's slot was emptied first and taken again: one slot is in use.
  const int handle = video::OpenVideoPlayer(kPath);
  EXPECT_EQ(handle, 2);
  video::CloseVideoPlayer(handle);
}

TEST_F(SceneVideoPlayerTest, AtTheEndALoopingVideoStartsAgainAndAnotherStopsOnItsLastFrame) {
  struct Case {
    const char* name;
    bool loop;
    double duration;
    int updates;         // of 0.1 s each, over 4 frames of 0.1 s
    bool playing;        // after them
    int shown;           // the frame the image holds
    double elapsed;
  };
  // With a duration of 0 or 9.0 the elapsed time cannot trigger the loop, so the decoder's own end
  // at 0.4 s must. The five-update case restarts on its fourth update and shows frame 1 at 0.1 s
  // on its fifth. Without a loop the elapsed time stops at 0.4, although two more updates follow.
  const Case cases[] = {
      {"looping: starts again once the elapsed time reaches the duration", true, 0.4, 4, true, 0, 0.0},
      {"looping, the file tells no duration: starts again at the player's end", true, 0.0, 4, true, 0, 0.0},
      {"looping, the file tells too long a duration: starts again at the player's end", true, 9.0, 4, true, 0, 0.0},
      {"looping, one frame on after the start again", true, 0.4, 5, true, 1, 0.1},
      {"not looping: stops at its end on the last frame, and stays", false, 0.4, 6, false, 3, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.duration = c.duration;
    // The player is still open from the case before. Opening again drops the old video and its
    // loop setting, so the cases do not affect one another.
    ASSERT_TRUE(player.Open(kPath));
    player.SetLoop(c.loop);
    ASSERT_TRUE(player.Play());
    Play(c.updates);
    EXPECT_EQ(player.IsPlaying(), c.playing);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_NEAR(player.Elapsed(), c.elapsed, 1e-9);
    EXPECT_EQ(player.IsFinished(), !c.loop);
  }
}

// The time to the next picture is the decoder's to its next frame, or to the
// loop's start when that comes first; nothing comes while paused or closed.
TEST_F(SceneVideoPlayerTest, TheNextPictureComesWithTheNextFrameOrTheLoopsStart) {
  struct Case {
    const char* name;
    bool loop;
    double duration;
    bool play;
    double seconds;  // after 0.25 s of play (frames of 0.1 s)
  };
  // After 0.25 s frame 3 is due at 0.3, hence 0.05. A duration of 0.28 puts the loop's start only
  // 0.03 away, so it wins; one of 0.4 puts it 0.15 away, and the frame wins again.
  const Case cases[] = {
      {"the next frame", false, 0.4, true, 0.05},
      {"the loop starts before the next frame", true, 0.28, true, 0.03},
      {"looping, the next frame first", true, 0.4, true, 0.05},
      {"paused", true, 0.4, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.duration = c.duration;
    ASSERT_TRUE(player.Open(kPath));
    player.SetLoop(c.loop);
    EXPECT_EQ(player.SecondsToNextPicture(), 0.0) << "opened paused";
    ASSERT_TRUE(player.Play());
    player.Update(0.25);
    if (!c.play) player.Pause();
    EXPECT_NEAR(player.SecondsToNextPicture(), c.seconds, 1e-6);
  }
  player.Close();
  EXPECT_EQ(player.SecondsToNextPicture(), 0.0);
}

TEST_F(SceneVideoPlayerTest, RewindShowsTheFirstFramePausedAndRestartPlaysItAgain) {
  ASSERT_TRUE(player.Open(kPath));
  ASSERT_TRUE(player.Play());
  Play(3);
  ASSERT_EQ(Shown(), 3);
  player.Rewind();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Elapsed(), 0.0);
  EXPECT_EQ(Shown(), 0) << "the image shows the first frame at once";
  EXPECT_FALSE(player.Update(0.1)) << "paused after a rewind";
  EXPECT_EQ(Shown(), 0);

  ASSERT_TRUE(player.Play());
  Play(2);
  player.Restart();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Elapsed(), 0.0);
  EXPECT_EQ(Shown(), 0);
  // Counted after the restart, which has already put the first frame up. The decoder marks its
  // rewind as a change, and if the restart left that mark standing, the next update would upload
  // the same frame again.
  const int uploads = images.uploads;
  EXPECT_FALSE(player.Update(0.05)) << "the first frame is up already; nothing new came";
  EXPECT_EQ(images.uploads, uploads);
  EXPECT_TRUE(player.Update(0.05));
  EXPECT_EQ(Shown(), 1);
}

TEST_F(SceneVideoPlayerTest, ShutdownClosesTheScenesVideoAndEveryOtherPlayer) {
  SceneVideoPlayer& scene = GetSceneVideoPlayer();
  ASSERT_TRUE(scene.Open(kPath));
  scene.SetLoop(true);
  ASSERT_TRUE(scene.Play());
  const int other = video::OpenVideoPlayer(kPath);
  // The scene's player and direct opens share one table, so the scene holds slot 1 and this one
  // gets 2.
  ASSERT_EQ(other, 2);
  ShutdownSceneVideo();
  EXPECT_FALSE(scene.IsOpen());
  EXPECT_FALSE(scene.IsPlaying());
  EXPECT_FALSE(scene.IsLooping());
  EXPECT_EQ(scene.Image(), 0u);
  EXPECT_TRUE(images.live.empty()) << "the frame's image is destroyed";
  EXPECT_EQ(video::GetVideoFrame(other), nullptr) << "the other player is closed too";
  // This last player is left open on purpose of the check; the fixture's own call to
  // ShutdownSceneVideo closes it.
  EXPECT_EQ(video::OpenVideoPlayer(kPath), 1) << "the table is empty";
}

// ---- Over an MPEG-1 file on a real GL context -----------------------------

class SceneVideoPixelsTest : public ::testing::Test {
 protected:
  static constexpr int kVideoShotWidth = 800;
  static constexpr int kVideoShotHeight = 600;
  using VideoRgb = std::array<int, 3>;

  ~SceneVideoPixelsTest() override {
    player_.Close();
    client::graphics::SetGraphicsBackendServices(nullptr);
  }
  // Red for the first 0.2 s, then blue; 25 frames a second, 16:9 with a green
  // band in its first twelfth (inside the sixth a 4:3 window crops away).
  bool WriteTwoColourVideo(double seconds) {
    if (test::FfmpegProgram().empty()) return false;
    std::filesystem::create_directories(folder_.PathOf("Data/Engine"));
    // Columns 0 to 7 of 96 are green. Covering 800x600 scales the picture to 1066.67 wide and cuts
    // 133.33 from each side, which is 12 columns, so no green may show. The rest turns from red to
    // blue at 0.2 s.
    const std::string source = "color=c=black:s=96x54:r=25:d=" + std::to_string(seconds) +
                               ",geq=r='if(lt(X,8),0,if(lt(T,0.2),255,0))':g='if(lt(X,8),255,0)':"
                               "b='if(lt(X,8),0,if(lt(T,0.2),0,255))'";
    // A group size of 1 and no B-frames make each frame stand alone, so no frame needs data from
    // its neighbours.
    const bool made = test::RunFfmpeg({"-f", "lavfi", "-i", source, "-c:v", "mpeg1video", "-q:v", "2", "-g", "1",
                                       "-bf", "0", "-f", "mpeg", folder_.PathOf("Data/Engine/bg_login.mpg")});
    // Drops remembered path lookups, so that the next open finds the file just written.
    client::data::ClearPathCache();
    return made;
  }
  // One frame of the video over the 4:3 window, read back.
  std::vector<uint8_t> DrawFrame() {
    test::UseWindowPixelProjection(kVideoShotWidth, kVideoShotHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const VideoCoverRect r = CoverWindowWithVideo(kVideoShotWidth, kVideoShotHeight, player_.Width(), player_.Height());
    // White leaves the texture's colours as they are; the current colour would otherwise tint
    // them.
    glColor4f(1, 1, 1, 1);
    player_.Draw(r.x, r.y, r.width, r.height);
    // Waits until the drawing is complete before the pixels are read back.
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kVideoShotWidth) * kVideoShotHeight * 4);
    glReadPixels(0, 0, kVideoShotWidth, kVideoShotHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  static VideoRgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    // glReadPixels delivers the bottom row first, so a row counted from the top has to be turned
    // round: yFromTop 5 is row 594 of 600. Each pixel takes four bytes, of which alpha is left
    // out.
    const size_t i =
        (static_cast<size_t>(kVideoShotHeight - 1 - yFromTop) * kVideoShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  static void ExpectNear(const VideoRgb& got, const VideoRgb& want, const char* what) {
    // The wide tolerance leaves room for the colour shift of lossy video and its conversion to
    // RGB, while red and blue stay far apart.
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 40) << what << " channel " << c;
  }

  test::TempGameFolder folder_;
  SceneVideoPlayer player_;
};

TEST_F(SceneVideoPixelsTest, TheFrameCoversTheWindowAdvancesWithThePlayTimeAndLoops) {
  test::GLTestContext gl(kVideoShotWidth, kVideoShotHeight);
  if (!gl.Ready()) GTEST_FAIL() << "no OpenGL display available";
  if (!WriteTwoColourVideo(0.4)) GTEST_FAIL() << "the ffmpeg program is not installed";
  client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(player_.Open(".\\Data\\Engine\\bg_login.mpg"));
  player_.SetLoop(true);
  EXPECT_EQ(player_.Width(), 96);
  EXPECT_EQ(player_.Height(), 54);
  ASSERT_TRUE(player_.Play());

  // Drawn before any update, so this is the frame fetched by the open itself.
  const std::vector<uint8_t> first = DrawFrame();
  ui::kittest::WriteFrameSnapshot(first, kVideoShotWidth, kVideoShotHeight);
  const VideoRgb red{255, 0, 0};
  const VideoRgb blue{0, 0, 255};
  ExpectNear(At(first, 400, 300), red, "first frame, centre");
  // The green band lies in the cropped left sixth of the 16:9 picture.
  ExpectNear(At(first, 2, 300), red, "left edge: the band is cropped");
  ExpectNear(At(first, 797, 5), red, "right top corner");

  // Eight steps of 0.04 s make 0.32 s, well inside the blue part that starts at 0.2 s.
  for (int i = 0; i < 8; ++i) player_.Update(0.04);
  ExpectNear(At(DrawFrame(), 400, 300), blue, "after 0.32 s");
  EXPECT_TRUE(player_.IsPlaying());

  // Past the end it starts again from its first frame, shown at once.
  for (int i = 0; i < 4; ++i) player_.Update(0.04);
  EXPECT_TRUE(player_.IsPlaying()) << "a looping video keeps playing";
  EXPECT_LT(player_.Elapsed(), 0.2) << "the play time started again";
  ExpectNear(At(DrawFrame(), 400, 300), red, "after the loop");

  player_.Close();
  EXPECT_FALSE(player_.IsOpen());
  EXPECT_EQ(player_.Image(), 0u);
}

TEST_F(SceneVideoPixelsTest, WithoutLoopTheVideoStopsOnItsLastFrame) {
  test::GLTestContext gl(kVideoShotWidth, kVideoShotHeight);
  if (!gl.Ready()) GTEST_FAIL() << "no OpenGL display available";
  if (!WriteTwoColourVideo(0.4)) GTEST_FAIL() << "the ffmpeg program is not installed";
  client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(player_.Open(".\\Data\\Engine\\bg_login.mpg"));
  ASSERT_TRUE(player_.Play());
  // 0.8 s of steps, twice the video's length, so the updates after the end are covered as well.
  for (int i = 0; i < 20; ++i) player_.Update(0.04);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_TRUE(player_.IsFinished());
  ExpectNear(At(DrawFrame(), 400, 300), {0, 0, 255}, "the last frame stays");
}

// A login video that cannot play leaves a line naming the file and what is
// wrong with it; one cut short still plays what it holds, and says so.
TEST_F(SceneVideoPixelsTest, ADamagedVideoIsNamedWithItsFault) {
  test::GLTestContext gl(kVideoShotWidth, kVideoShotHeight);
  if (!gl.Ready()) GTEST_FAIL() << "no OpenGL display available";
  if (!WriteTwoColourVideo(0.4)) GTEST_FAIL() << "the ffmpeg program is not installed";
  client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  const std::filesystem::path file = folder_.PathOf("Data/Engine/bg_login.mpg");
  // Taken while the file is whole; both the cut and the random bytes are measured from it.
  const uintmax_t size = std::filesystem::file_size(file);
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  struct Case {
    const char* damage;
    bool plays;
    const char* line;
  };
  // The order matters because the cases damage the same file one after another. The undamaged run
  // and the cut need the written video, the random bytes replace it, and the removal comes last
  // since emptying needs a file to work on.
  const Case cases[] = {
      {"none", true, nullptr},
      {"cut", true, " ends inside a packet: the file is cut short\r\n"},
      {"random", false, " cannot be played (damaged or not an MPEG-1 video); the scene shows its other background\r\n"},
      {"empty", false, " is empty; the scene shows its other background\r\n"},
      {"missing", false, " is missing; the scene shows its other background\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    const std::string damage = c.damage;
    if (damage == "cut") std::filesystem::resize_file(file, size - 100);
    if (damage == "random") {
      std::string bytes(size / 2, '\0');
      // Computed from the index, so the bytes look random but are the same on each run.
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
      folder_.WriteFile("Data/Engine/bg_login.mpg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    if (damage == "empty") std::filesystem::resize_file(file, 0);
    if (damage == "missing") std::filesystem::remove(file);
    client::data::ClearPathCache();
    // The log keeps growing over the cases, so only the text added after this point is searched;
    // otherwise an earlier case's line could be taken for this one's.
    const size_t before = folder_.ReadText("QxError.log").size();
    EXPECT_EQ(player_.Open(".\\Data\\Engine\\bg_login.mpg"), c.plays);
    // Closed before the log is read, so lines written while opening and while closing both count.
    player_.Close();
    const std::string logged = folder_.ReadText("QxError.log").substr(before);
    // The undamaged video may log other things, but no line may name the file.
    if (c.line == nullptr)
      EXPECT_EQ(logged.find("bg_login.mpg"), std::string::npos) << logged;
    else
      EXPECT_NE(logged.find(std::string(".\\Data\\Engine\\bg_login.mpg") + c.line), std::string::npos) << logged;
  }
  ClientLogClose();
}

}  // namespace scene_video_player_test
}  // namespace qx::scenes
