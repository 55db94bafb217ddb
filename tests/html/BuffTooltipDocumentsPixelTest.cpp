// The VIP and set-bonus tooltip documents on a real GL context: from their
// sources held in the program, with the host's own calls, each panel draws
// its dark box with the orange top border beside the mouse, with the icon
// cut out of a GL texture and its text, and is hidden again after the draw.
// QX_BUFF_TOOLTIP_SNAPSHOT_DIR names a folder for the two pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "html/BuffTooltipDocuments.h"
#include "html/RmlHost.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/SystemFontFace.h"
#include "tests/support/TempGameFolder.h"

namespace buff_tooltip_documents_pixel_test {

constexpr int kSize = 512;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5158);
constexpr int32_t kIcon = 77;

class BuffTooltipDocumentPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kSize, kSize);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    qx::test::IniWriter config;
    config.Section("RMLUI").Key("Enable", 1).Key("SetBonus", 1).Key("VipBuffTip", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    folder_.WriteFile("Data/Font/arial unicode ms.ttf", qx::test::SystemFontFace("DejaVuSans-Bold.ttf"));
    ASSERT_TRUE(qxrml::Initialize(kWindow, kSize, kSize));
    ASSERT_TRUE(target_.Create(kSize, kSize));
    // A 128 x 128 icon: its upper-left 80 x 112 texels blue, the rest red.
    std::vector<uint8_t> texels(128 * 128 * 4);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        uint8_t* t = &texels[static_cast<size_t>((y * 128 + x) * 4)];
        const bool inside = x < 80 && y < 112;
        t[0] = inside ? 40 : 255;
        t[1] = inside ? 90 : 0;
        t[2] = inside ? 255 : 0;
        t[3] = 255;
      }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  void TearDown() override {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    qxrml::Shutdown();
  }
  qxrml::BuffTooltipServices Services() {
    qxrml::BuffTooltipServices s;
    s.windowPixels = [](int& w, int& h) { w = h = kSize; };
    s.mousePixels = [](int x, int y, int& px, int& py) {
      px = x;
      py = y;
    };
    s.texture = [this](int32_t index, qxrml::TooltipTexture& t) {
      if (index != kIcon) return false;
      t = {texture_, 128, 128};
      return true;
    };
    s.now = [] { return static_cast<std::time_t>(1'800'000'000); };
    return s;
  }
  // Pixel (x, y) from the top left (the target reads top row first).
  static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
    return &frame[static_cast<size_t>((y * kSize + x) * 4)];
  }
  // The picture, bottom row first as the snapshot writer takes it.
  static void Snapshot(const std::vector<uint8_t>& frame, const char* name) {
    std::vector<uint8_t> flipped;
    const size_t row = static_cast<size_t>(kSize) * 4;
    for (int y = kSize - 1; y >= 0; --y)
      flipped.insert(flipped.end(), frame.begin() + static_cast<ptrdiff_t>(y * row),
                     frame.begin() + static_cast<ptrdiff_t>((y + 1) * row));
    qx::test::WriteSnapshotPng("QX_BUFF_TOOLTIP_SNAPSHOT_DIR", name, flipped, kSize);
  }
  // Pixels of the rectangle that are not the black clear colour.
  static int Lit(const std::vector<uint8_t>& frame, int x0, int y0, int w, int h) {
    int lit = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* p = At(frame, x, y);
        if (p[0] + p[1] + p[2] > 12) ++lit;
      }
    return lit;
  }
  // The draw of one panel into the target.
  std::vector<uint8_t> Draw(const std::function<bool()>& show) {
    target_.BindAndClear(0, 0, 0, 1);
    EXPECT_TRUE(show());
    const std::vector<uint8_t> frame = target_.ReadPixels();
    target_.Unbind();
    return frame;
  }

  qx::test::TempGameFolder folder_;
  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::rml::RmlOffscreenTarget target_;
  GLuint texture_ = 0;
};

TEST_F(BuffTooltipDocumentPixels, BothPanelsDrawBesideTheMouseAndHideAgain) {
  qxrml::BuffTooltipDocuments documents(qxrml::HostPanelCalls(), Services());
  // k = 0.85: the set bonus is 285 x 200 at (111, 89) for the mouse at (100, 300).
  const std::vector<uint8_t> bonus = Draw([&] { return documents.ShowSetBonusPanel(100, 300, kIcon, 1000, false); });
  Snapshot(bonus, "set_bonus_tooltip.png");
  EXPECT_FALSE(qxrml::IsDocumentVisible("SetBonus")) << "drawn only in the frame that asked";
  EXPECT_EQ(Lit(bonus, 0, 0, 100, 80), 0) << "nothing outside the panel";
  const uint8_t* border = At(bonus, 250, 89);
  EXPECT_GT(border[0], 200);
  EXPECT_NEAR(border[1], 0xa8, 40);
  EXPECT_LT(border[2], 60) << "the orange top border";
  const uint8_t* inside = At(bonus, 250, 270);
  EXPECT_LT(inside[0] + inside[1] + inside[2], 120) << "the dark background";
  EXPECT_GT(Lit(bonus, 120, 160, 200, 120), 400) << "the stats text";
  int blue = 0;
  for (int y = 95; y < 150; ++y)
    for (int x = 115; x < 160; ++x) {
      const uint8_t* p = At(bonus, x, y);
      if (p[2] > 180 && p[0] < 120) ++blue;
      EXPECT_FALSE(p[0] > 200 && p[1] < 40 && p[2] < 40) << "only the icon's region is cut out";
    }
  EXPECT_GT(blue, 300) << "the icon";

  // The VIP panel is 333 x 249 at (111, 40) for the mouse at (100, 300).
  const std::vector<uint8_t> vip = Draw([&] { return documents.ShowVipPanel(100, 300, kIcon, 3, "2027-02-01 10:00:00"); });
  Snapshot(vip, "vip_tooltip.png");
  EXPECT_FALSE(qxrml::IsDocumentVisible("VipBuffTip"));
  EXPECT_GT(At(vip, 250, 40)[0], 200) << "the top border";
  EXPECT_EQ(Lit(vip, 0, 0, 100, 30), 0);
  EXPECT_GT(Lit(vip, 120, 120, 300, 150), 800) << "nine rows of text";
  EXPECT_EQ(Lit(vip, 111, 295, 300, 100), 0) << "the set bonus is not drawn with it";
}

}  // namespace buff_tooltip_documents_pixel_test
