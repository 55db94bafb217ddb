// The login background video: where its frame goes on the window, what it
// needs to open, and its frames on a real GL context as it plays and loops.
#include "scenes/LoginBackgroundVideo.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitSnapshot.h"

namespace qx::scenes {
namespace login_background_video_test {

// The frame is scaled by the larger of the two ratios, window to video, and centred. For 640x480
// on 1280x720 the ratios are 2 and 1.5; 2 gives 1280x960, and (720 - 960) / 2 puts the top at
// -120.
TEST(LoginVideoCoverTest, TheFrameCoversTheWindowKeepingItsAspectAndCropsEvenly) {
  struct Case {
    const char* name;
    // w and h are the window's size, vw and vh the video's.
    int w, h, vw, vh;
    VideoCoverRect expected;
  };
  // In the second row 600 / 360 beats 800 / 640, so the width becomes 1066.67 and x is (800 -
  // 1066.67) / 2 = -133.33. The last two rows have a zero size, for which no ratio exists; the
  // window's own size is returned as it is.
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

class LoginBackgroundVideoTest : public ::testing::Test {
 protected:
  // The video is shared by the tests, not owned by the fixture. It is closed first, while the
  // graphics services that made its image are still registered.
  ~LoginBackgroundVideoTest() override {
    LoginBackgroundVideo::Close();
    client::graphics::SetGraphicsBackendServices(nullptr);
  }
  // Red for the first 0.2 s, then blue; 25 frames a second, 16:9 with a green
  // band in its first twelfth (inside the sixth a 4:3 window crops away).
  bool WriteTwoColourVideo(double seconds) {
    // False means that no video could be made; the tests then skip instead of failing.
    if (test::FfmpegProgram().empty()) return false;
    std::filesystem::create_directories(folder_.PathOf("Data/Engine"));
    // The picture has 96 columns and 54 rows. A 4:3 window shows 54 * 4 / 3 = 72 of the columns
    // and loses 12 on each side, so the 8 green ones at the left must not be seen.
    const std::string source = "color=c=black:s=96x54:r=25:d=" + std::to_string(seconds) +
                               ",geq=r='if(lt(X,8),0,if(lt(T,0.2),255,0))':g='if(lt(X,8),255,0)':"
                               "b='if(lt(X,8),0,if(lt(T,0.2),0,255))'";
    // A group size of 1 without B-frames makes each frame decodable by itself and in order, and
    // the low quantiser keeps the flat colours close to pure red and blue.
    const bool made = test::RunFfmpeg({"-f", "lavfi", "-i", source, "-c:v", "mpeg1video", "-q:v", "2", "-g", "1",
                                       "-bf", "0", "-f", "mpeg", folder_.PathOf("Data/Engine/bg_login.mpg")});
    // The missing-file test has already looked for this very path, so the cache must forget that
    // answer.
    client::data::ClearPathCache();
    return made;
  }

  test::TempGameFolder folder_;
};

TEST_F(LoginBackgroundVideoTest, AMissingFileOrAMissingImageLeavesTheVideoClosed) {
  EXPECT_FALSE(LoginBackgroundVideo::Open(".\\Data\\Engine\\bg_login.mpg")) << "no file";
  EXPECT_FALSE(LoginBackgroundVideo::IsOpen());
  // The missing-file half above needs no ffmpeg, so the skip comes only here.
  if (!WriteTwoColourVideo(0.4)) GTEST_SKIP() << "the ffmpeg program is not installed";
  // The null graphics services make no images: the player alone is not enough.
  EXPECT_FALSE(LoginBackgroundVideo::Open(".\\Data\\Engine\\bg_login.mpg"));
  // A failed Open leaves nothing half open: neither a player nor an image id remains.
  EXPECT_FALSE(LoginBackgroundVideo::IsOpen());
  EXPECT_EQ(LoginBackgroundVideo::Image(), 0u);
}

class LoginBackgroundVideoPixelsTest : public LoginBackgroundVideoTest {
 protected:
  static constexpr int kVideoShotWidth = 800;
  static constexpr int kVideoShotHeight = 600;
  using VideoRgb = std::array<int, 3>;

  // One frame of the video over the 4:3 window, read back.
  std::vector<uint8_t> DrawFrame() {
    // With one unit per window pixel, the rectangle from CoverWindowWithVideo can be drawn as it
    // is, and the parts outside the window are clipped.
    test::UseWindowPixelProjection(kVideoShotWidth, kVideoShotHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const VideoCoverRect r = CoverWindowWithVideo(kVideoShotWidth, kVideoShotHeight, LoginBackgroundVideo::Width(),
                                                  LoginBackgroundVideo::Height());
    // White as the current colour keeps an earlier tint out of the video's colours.
    glColor4f(1, 1, 1, 1);
    LoginBackgroundVideo::Draw(r.x, r.y, r.width, r.height);
    glFinish();
    // Four bytes a pixel make rows of 3200 bytes, which meet OpenGL's default pack alignment of 4,
    // so no padding shifts the rows.
    std::vector<uint8_t> frame(static_cast<size_t>(kVideoShotWidth) * kVideoShotHeight * 4);
    glReadPixels(0, 0, kVideoShotWidth, kVideoShotHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // OpenGL returns the bottom row first, so the row is flipped: 5 from the top is row 600 - 1 - 5
  // = 594 of the buffer.
  static VideoRgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i =
        (static_cast<size_t>(kVideoShotHeight - 1 - yFromTop) * kVideoShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // The tolerance of 40 absorbs the loss from MPEG compression and colour conversion, yet red and
  // blue stay far apart.
  static void ExpectNear(const VideoRgb& got, const VideoRgb& want, const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 40) << what << " channel " << c;
  }
};

TEST_F(LoginBackgroundVideoPixelsTest, TheFrameCoversTheWindowAdvancesWithThePlayTimeAndLoops) {
  test::GLTestContext gl(kVideoShotWidth, kVideoShotHeight);
  if (!gl.Ready()) GTEST_SKIP() << "no OpenGL display available";
  if (!WriteTwoColourVideo(0.4)) GTEST_SKIP() << "the ffmpeg program is not installed";
  // The context has to exist and the OpenGL services have to be registered before Open, because
  // Open fails when no image can be made.
  client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(LoginBackgroundVideo::Open(".\\Data\\Engine\\bg_login.mpg"));
  LoginBackgroundVideo::SetLoop(true);
  EXPECT_EQ(LoginBackgroundVideo::Width(), 96);
  EXPECT_EQ(LoginBackgroundVideo::Height(), 54);
  LoginBackgroundVideo::Play();

  // No Advance has been called yet, so the first frame must be ready as soon as the video plays.
  const std::vector<uint8_t> first = DrawFrame();
  ui::kittest::WriteFrameSnapshot(first, kVideoShotWidth, kVideoShotHeight);
  const VideoRgb red{255, 0, 0};
  const VideoRgb blue{0, 0, 255};
  ExpectNear(At(first, 400, 300), red, "first frame, centre");
  // The green band lies in the cropped left sixth of the 16:9 picture.
  ExpectNear(At(first, 2, 300), red, "left edge: the band is cropped");
  ExpectNear(At(first, 797, 5), red, "right top corner");

  // 8 * 0.04 = 0.32 s is past the colour change at 0.2 and still before the end at 0.4.
  for (int i = 0; i < 8; ++i) LoginBackgroundVideo::Advance(0.04);
  ExpectNear(At(DrawFrame(), 400, 300), blue, "after 0.32 s");
  EXPECT_TRUE(LoginBackgroundVideo::IsPlaying());

  // Past the end it starts again from its first frame.
  for (int i = 0; i < 4; ++i) LoginBackgroundVideo::Advance(0.04);
  EXPECT_TRUE(LoginBackgroundVideo::IsPlaying()) << "a looping video keeps playing";
  EXPECT_LT(LoginBackgroundVideo::PlayTime(), 0.2) << "the play time started again";
  // Whether or not the overrun is carried into the new round, one more step stays below 0.2 s, so
  // the picture must be red again.
  LoginBackgroundVideo::Advance(0.04);
  ExpectNear(At(DrawFrame(), 400, 300), red, "after the loop");

  LoginBackgroundVideo::Close();
  EXPECT_FALSE(LoginBackgroundVideo::IsOpen());
  EXPECT_EQ(LoginBackgroundVideo::Image(), 0u);
}

TEST_F(LoginBackgroundVideoPixelsTest, WithoutLoopTheVideoStopsOnItsLastFrame) {
  test::GLTestContext gl(kVideoShotWidth, kVideoShotHeight);
  if (!gl.Ready()) GTEST_SKIP() << "no OpenGL display available";
  if (!WriteTwoColourVideo(0.4)) GTEST_SKIP() << "the ffmpeg program is not installed";
  client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  ASSERT_TRUE(LoginBackgroundVideo::Open(".\\Data\\Engine\\bg_login.mpg"));
  // SetLoop is not called here, so the video plays through once.
  LoginBackgroundVideo::Play();
  // 20 * 0.04 = 0.8 s is twice the video's length, so the later steps arrive after the end and
  // must not change the picture.
  for (int i = 0; i < 20; ++i) LoginBackgroundVideo::Advance(0.04);
  EXPECT_FALSE(LoginBackgroundVideo::IsPlaying());
  ExpectNear(At(DrawFrame(), 400, 300), {0, 0, 255}, "the last frame stays");
}

}  // namespace login_background_video_test
}  // namespace qx::scenes
