// The login and character scenes' art of the sample game folder loaded into
// OpenGL textures and drawn side by side: every slot the two scenes fill
// shows its own picture. QX_SCENE_ART_SNAPSHOT names a PNG of the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "platform/DataFileSystem.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/SceneArtFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitSnapshot.h"
#include "world/LoginSceneArt.h"
#include "world/SceneAssets.h"

namespace qx::world {
namespace scene_art_gl_test {

// The window holds 320 / 40 = 8 cells across and 160 / 40 = 4 down, room for 32 slots. DrawSlots
// and the pixel lookup in the test both rely on eight cells to a row.
constexpr int kWidth = 320, kHeight = 160, kCell = 40;

class SceneArtGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    // A fatal failure in SetUp skips the test body but not TearDown, which is why TearDown checks
    // the context again before it touches any other state.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    client::platform::SetUserDialogService(&dialogs_);
    test::WriteSceneArtFiles(folder_.Path());
    // Paths looked up before the sample files were written may be cached, so the cache is emptied
    // after writing them.
    client::data::ClearPathCache();
    saved_ = client::GetClientCustomData().FeatureBlock();
  }
  void TearDown() override {
    if (!context_ || !context_->Ready()) return;
    client::GetClientCustomData().SetFeatureBlock(saved_);
    // The models are released while the context and the OpenGL services still exist; both are
    // destroyed last, in the reverse order of their creation.
    for (int n : {60, 270, 271, 272, 273, assets::MODEL_CARD}) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    client::platform::SetUserDialogService(nullptr);
    services_.reset();
    context_.reset();
  }
  // Draws the texture of each slot in its own cell, eight to a row.
  static void DrawSlots(const std::vector<int>& slots) {
    test::UseWindowPixelProjection(kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    for (size_t i = 0; i < slots.size(); ++i) {
      const assets::BitmapEntry* e = assets::CGlobalBitmap::GetInstance().FindTexture(slots[i]);
      // A slot without a texture leaves its cell black, and the test's check for a lit pixel then
      // reports it.
      if (e == nullptr) continue;
      glBindTexture(GL_TEXTURE_2D, e->GlTexture);
      // Each picture is inset by 2 pixels, so slot index 9 draws a 36-pixel square from (42, 42).
      // The black gaps keep neighbouring pictures from running together.
      const float x = static_cast<float>(i % 8) * kCell + 2, y = static_cast<float>(i / 8) * kCell + 2;
      const float w = kCell - 4;
      glBegin(GL_QUADS);
      glTexCoord2f(0, 0);
      glVertex2f(x, y);
      glTexCoord2f(1, 0);
      glVertex2f(x + w, y);
      glTexCoord2f(1, 1);
      glVertex2f(x + w, y + w);
      glTexCoord2f(0, 1);
      glVertex2f(x, y + w);
      glEnd();
    }
    glFinish();
  }
  static std::vector<uint8_t> Frame() {
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
    // OpenGL returns the rows from the bottom up, while the cells are laid out from the top down,
    // so a reader of this buffer has to flip y.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_{};
};

TEST_F(SceneArtGLTest, EverySlotOfBothScenesShowsItsOwnPicture) {
  LoadLoginSceneArt(1);
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> features{};
  features[270] = 1;
  features[243] = 2;
  client::GetClientCustomData().SetFeatureBlock(features);
  // The character scene loads over the login slots it shares; 31018..31021 stay empty.
  std::vector<int> loginSlots;
  for (int slot = 31002; slot <= 31017; ++slot) loginSlots.push_back(slot);
  DrawSlots(loginSlots);
  // The login frame must be read before the character art loads, because that load replaces the
  // textures in slots both scenes use.
  const std::vector<uint8_t> login = Frame();
  LoadCharacterSceneArt();
  std::vector<int> characterSlots = loginSlots;
  characterSlots.push_back(31108);
  characterSlots.push_back(32293);
  DrawSlots(characterSlots);
  const std::vector<uint8_t> character = Frame();
  if (const char* path = std::getenv("QX_SCENE_ART_SNAPSHOT")) {
    ui::kittest::WriteFramePng(login, kWidth, kHeight, std::string(path) + "-login.png");
    ui::kittest::WriteFramePng(character, kWidth, kHeight, std::string(path) + "-character.png");
  }
  EXPECT_TRUE(dialogs_.boxes.empty());

  // Each cell's centre is lit, and the cells do not all look alike.
  auto centre = [](const std::vector<uint8_t>& frame, size_t cell) {
    const int x = static_cast<int>(cell % 8) * kCell + kCell / 2;
    // The sample lies 13 pixels below the cell's top edge, flipped for the bottom-up buffer. Cell
    // 8 is the first of the second row, so x = 20 and y = 159 - (40 + 13) = 106.
    const int y = kHeight - 1 - (static_cast<int>(cell / 8) * kCell + kCell / 3);
    const uint8_t* p = &frame[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  std::set<int> colours;
  for (size_t cell = 0; cell < characterSlots.size(); ++cell) {
    EXPECT_NE(centre(character, cell), 0) << "slot " << characterSlots[cell];
    colours.insert(centre(character, cell));
  }
  // With 18 slots at least ten different colours are needed, which allows some pictures to look
  // alike but not one picture shown everywhere.
  EXPECT_GT(colours.size(), characterSlots.size() / 2);
  // Cell 8 holds slot 31002 + 8 = 31010, so this fails if the login's texture stayed in place
  // under the character scene.
  EXPECT_NE(centre(login, 8), centre(character, 8)) << "31010 shows the character look's picture after the login's";
}

}  // namespace scene_art_gl_test
}  // namespace qx::world
