// The info balloons of the character scene on a real GL context with the
// sample folder's balloon picture: the balloon of a listed character hangs
// at the projection of the point above its head, and its name is drawn in
// it; a scene style without balloons and a slot without a live character
// draw nothing.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstring>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"
#include "answers/LoginFlowServices.h"
#include "scenes/character/CharInfoBalloon.h"
#include "scenes/character/CharacterRoster.h"
#include "tests/graphics/ScopedTestCamera.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tools/writers/OverheadPictureWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {
namespace balloon_pixels_test {

using Rgb = std::array<int, 3>;

// Renders the balloons into a GL window, reads the frame back and counts pixels of certain colours
// in chosen rectangles. SetUp needs its order: window, fonts and picture, feature style, camera,
// then a roster character, from which the balloon manager fills its content. A test finds the
// expected place with the same camera projection, or changes style or character, then calls Frame
// and Count. The fonts, the feature block and the roster are process-wide, so TearDown puts them
// back or clears them.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class CharInfoBalloonPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip in the base class or in opening the window returns only from that call, so it has to
    // be asked for before going on.
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    ui::RegisterClassicKitText();
    text::MainTextTable().Replace(488, "Sem guilda");
    savedNormal_ = client::UiFontNormal;
    savedBold_ = client::UiFontBold;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13, 700));
    test::WriteOverheadPictures(folder_.Path());
    // Cleared after the pictures are written, so that the load below does not rely on a path
    // looked up earlier.
    client::data::ClearPathCache();
    ASSERT_TRUE(assets::LoadBitmap("Interface\\character_ex.tga", kBalloonTexture, GL_NEAREST, GL_CLAMP_TO_EDGE));
    // Taken before SetStyle changes the block; TearDown restores it.
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    SetStyle(0, 0);

    // The eye shares x = 1000 with the character, which stands at y = 1200, so the balloon comes
    // out well away from the side borders.
    const float eye[3] = {1000.0f, 0.0f, 1500.0f};
    camera_.emplace(kWidth, kHeight, -60.0f, eye);

    world::ClearCharacters(-1);
    ResetRoster();
    SelectCharacter listed;
    listed.slot = 0;
    listed.name = "Alda";
    listed.level = 120;
    listed.x = 1000.0f;
    listed.y = 1200.0f;
    ASSERT_NE(FillRosterCharacter(listed), nullptr);
    CCharInfoBalloonMng::GetInstance().Create();
    // Must follow the filling of the roster, because the balloon's content is taken from the
    // character at this call.
    CCharInfoBalloonMng::GetInstance().UpdateInfo();
  }
  void TearDown() override {
    // Without a window SetUp stopped early and there is nothing to undo. The picture is unloaded
    // while the GL context still exists, so the window closes last.
    if (HasStripWindow()) {
      CCharInfoBalloonMng::GetInstance().Release();
      world::ClearCharacters(-1);
      ResetRoster();
      assets::CGlobalBitmap::GetInstance().UnloadImage(kBalloonTexture, true);
      client::GetClientCustomData().SetFeatureBlock(savedBlock_);
      camera_.reset();
      ui::SetKitTextRenderer(nullptr);
      text::MainTextTable().Clear();
      client::UiFontNormal = savedNormal_;
      client::UiFontBold = savedBold_;
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // Changes two bytes in a copy of the current block and writes it back whole, so the other
  // features keep their values.
  static void SetStyle(int mode, int style) {
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 19] = static_cast<uint8_t>(mode);
    block[client::ClientCustomData::kFeatureByteOffset + 46] = static_cast<uint8_t>(style);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  std::vector<uint8_t> Frame() {
    test::BeginUiFrame();
    CCharInfoBalloonMng::GetInstance().Render();
    return test::EndUiFrame(kWidth, kHeight);
  }
  static Rgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    // The rows of the frame run from bottom to top, four bytes a pixel. The top left pixel (0, 0)
    // is thus in row 479, at byte 479 * 640 * 4 = 1226240.
    const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // The rectangle is clipped to the frame, so it may reach over a border; a part outside adds
  // nothing.
  static int Count(const std::vector<uint8_t>& frame, int left, int top, int w, int h, bool (*test)(const Rgb&)) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(top + h, kHeight); ++y)
      for (int x = std::max(left, 0); x < std::min(left + w, kWidth); ++x) n += test(At(frame, x, y)) ? 1 : 0;
    return n;
  }

  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  std::optional<test::ScopedTestCamera> camera_;
  client::UiFont* savedNormal_ = nullptr;
  client::UiFont* savedBold_ = nullptr;
};

// Blue keeps the classes apart: gold needs it below 110, white text above 160. Lit asks only for a
// sum over 30, so (10, 10, 10) still counts as dark.
bool IsFrameGold(const Rgb& c) { return c[0] > 150 && c[1] > 110 && c[2] < 110; }
bool IsLit(const Rgb& c) { return c[0] + c[1] + c[2] > 30; }
bool IsWhiteText(const Rgb& c) { return c[0] > 160 && c[1] > 160 && c[2] > 160; }

TEST_F(CharInfoBalloonPixelsTest, TheBalloonHangsOverTheCharactersHead) {
  const world::CHARACTER& c = *GetRosterCharacter(0);
  // The balloon's anchor is 350 units above the character's position. The limits below keep its 54
  // rows inside the picture.
  const float head[3] = {c.Object.Position[0], c.Object.Position[1], c.Object.Position[2] + 350.0f};
  int ux = 0, uy = 0;
  client::graphics::WorldToScreen(head, ux, uy);
  ASSERT_GT(ux, 100);
  ASSERT_LT(ux, kWidth - 100);
  ASSERT_GT(uy, 0);
  ASSERT_LT(uy, kHeight - 60);
  const std::vector<uint8_t> frame = Frame();
  ui::kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  const int left = ux - kBalloonWidth / 2;
  // Leaves room for up to nine pixels of another colour along the edge.
  EXPECT_GT(Count(frame, left, uy, kBalloonWidth, 1, IsFrameGold), kBalloonWidth - 10) << "the balloon's top edge";
  EXPECT_GT(Count(frame, left, uy, 1, 54, IsFrameGold), 50) << "the left edge, 54 high for three lines";
  // The edge covers rows uy to uy + 53; the search starts two rows further down.
  EXPECT_EQ(Count(frame, left, uy + 56, kBalloonWidth, 30, IsLit), 0) << "a three-line balloon ends there";
  EXPECT_GT(Count(frame, left + 20, uy + 5, kBalloonWidth - 40, 14, IsWhiteText), 10) << "the name in white";
  EXPECT_EQ(Count(frame, 0, 0, kWidth, std::max(uy - 60, 0), IsLit), 0) << "nothing above the balloon";
}

TEST_F(CharInfoBalloonPixelsTest, NoBalloonForAHiddenStyleOrAnEmptySlot) {
  SetStyle(0, 4);
  // UpdateInfo is not called after the style change, so Render itself must heed the style.
  EXPECT_EQ(Count(Frame(), 0, 0, kWidth, kHeight, IsLit), 0) << "style 4 draws no balloon";
  SetStyle(2, 0);
  GetRosterCharacter(0)->Object.Live = 0;
  // The manager has to take in the changed character before the frame is drawn.
  CCharInfoBalloonMng::GetInstance().UpdateInfo();
  EXPECT_EQ(Count(Frame(), 0, 0, kWidth, kHeight, IsLit), 0) << "a slot without a live character";
}

}  // namespace balloon_pixels_test
}  // namespace qx::scenes
