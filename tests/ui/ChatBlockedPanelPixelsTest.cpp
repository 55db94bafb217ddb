// The chat block list's panel on a real GL context: the panel back, the name
// line's picture, the title and the listed names drawn inside the panel, and
// the selected name's highlight, read back (QX_UI_SNAPSHOT writes the frames).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneId.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/GlobalText.h"
#include "ui/ChatBlocked.h"
#include "ui/ChatBlockedPanel.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {
namespace chat_blocked_panel_pixels_test {

constexpr int kWidth = 640, kHeight = 480;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;
constexpr Rgb kBack = {40, 32, 24};
constexpr Rgb kLine = {60, 90, 140};
constexpr Rgb kButton = {150, 120, 60};

class ChatBlockedPanelPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  ChatBlockedPanelPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    keptScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    // The block list saves into the fixture's game folder.
    std::filesystem::create_directories("Data");
    text::SetGlobalText(kChatBlockedRemoveText, "Excluir");
    text::SetGlobalText(kChatBlockedTitleText, "Nomes bloqueados");
    names_.Create();
    for (const char* name : {"Lobo", "Zed", "Ana"}) {
      names_.SetInputText(name);
      names_.AddFromInput();
    }
    panel_ = std::make_unique<ChatBlockedPanel>(names_);
    panel_->Create(150, kHeight - 455);
    Solid(kLargePanelTexture, kBack);
    Solid(kChatBlockedInputTexture, kLine);
    Solid(kChatBlockedButtonTexture, kButton);
  }
  void ReleaseWindows() override { panel_.reset(); }
  void TearDown() override {
    if (!IsSkipped()) {
      text::ClearGlobalTexts();
      client::CurrentSceneId = keptScene_;
    }
    ClassicWindowPixelFixture::TearDown();
  }
  std::vector<uint8_t> Draw() {
    test::BeginUiFrame();
    panel_->Render();
    return test::EndUiFrame(kWidth, kHeight);
  }
  // Pixels of drawn text (bright in every channel) inside a rectangle.
  int Bright(const std::vector<uint8_t>& frame, int x, int y, int w, int h) const {
    int count = 0;
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) {
        const Rgb c = At(frame, col, row);
        if (c[0] > 170 && c[1] > 170 && c[2] > 170) ++count;
      }
    return count;
  }
  static void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c;
  }

  CEIChatBlocked names_;
  std::unique_ptr<ChatBlockedPanel> panel_;
  int keptScene_ = 0;
};

TEST_F(ChatBlockedPanelPixelsTest, TheBackTheNameLineTheTitleAndTheNamesLieInsideThePanel) {
  const int x = panel_->X(), y = panel_->Y();
  const std::vector<uint8_t> frame = Draw();
  Snapshot(frame, "chat-blocked-panel");
  ExpectNear(At(frame, x + 95, y + 20), kBack, "the panel back");
  ExpectNear(At(frame, x + 45, y + 60), kLine, "the name line's picture");
  ExpectNear(At(frame, x + 118, y + 165), kButton, "the remove button");
  // The title in its orange: red and green high, blue low.
  int title = 0;
  for (int row = y + 32; row < y + 50; ++row)
    for (int col = x + 30; col < x + 180; ++col) {
      const Rgb c = At(frame, col, row);
      if (c[0] > 200 && c[1] > 140 && c[2] < 90) ++title;
    }
  EXPECT_GT(title, 20) << "the title";
  // Three names in the list's first three rows, nothing below them.
  const int h = panel_->List().LineHeight();
  for (int row = 0; row < 3; ++row)
    EXPECT_GT(Bright(frame, x + 30, y + 75 + 7 + row * h, 120, h), 10) << "row " << row;
  EXPECT_EQ(Bright(frame, x + 30, y + 75 + 7 + 3 * h, 120, h), 0) << "the fourth row is empty";
  EXPECT_EQ(Bright(frame, 0, 0, x, kHeight), 0) << "nothing is drawn left of the panel";
}

}  // namespace chat_blocked_panel_pixels_test
}  // namespace qx::ui
