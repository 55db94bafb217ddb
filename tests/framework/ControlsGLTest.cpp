// The gauge's ring and an open combo-box list drawn for real and read back:
// the ring's fill arc runs clockwise from the top over its track with an
// empty middle, and the list a host draws after its windows lies over the
// control drawn after the combo box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/ClientWindowContext.h"
#include "framework/ComboBox.h"
#include "framework/CompositeControl.h"
#include "framework/Gauge.h"
#include "graphics/GL.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework::test {
namespace {

constexpr int kSize = 128;

class ControlsGLTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    context_ = std::make_unique<qx::test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no display for a GL context";
    // The real drawing, not the recording layer.
    ui::SetKitDrawLayer(nullptr);
    qx::test::UseWindowPixelProjection(kSize, kSize);
    savedHeight_ = client::WindowPixelHeight;
    client::WindowPixelHeight = kSize;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    if (context_ != nullptr && context_->Ready()) client::WindowPixelHeight = savedHeight_;
  }
  // The colour at (x, y) from the top left as r, g, b.
  std::vector<int> PixelAt(int x, int y) {
    ui::KitDraw().Flush();
    const std::vector<uint8_t> frame = qx::test::ReadWindowPixels(kSize);
    qx::test::WriteSnapshotPng("QX_FRAMEWORK_SNAPSHOTS", "controls.png", frame, kSize);
    const size_t at = (static_cast<size_t>(kSize - 1 - y) * kSize + static_cast<size_t>(x)) * 4;
    return {frame[at], frame[at + 1], frame[at + 2]};
  }
  static ::testing::AssertionResult Near(const std::vector<int>& got, const std::vector<int>& want) {
    for (size_t i = 0; i < 3; ++i) {
      if (std::abs(got[i] - want[i]) > 8) {
        return ::testing::AssertionFailure()
               << "got (" << got[0] << ", " << got[1] << ", " << got[2] << "), want (" << want[0] << ", " << want[1]
               << ", " << want[2] << ")";
      }
    }
    return ::testing::AssertionSuccess();
  }
  // A point of the ring's middle circle at the screen angle (0 = right).
  static std::pair<int, int> OnRing(float degrees) {
    const float a = degrees * 0.017453292f;
    return {static_cast<int>(64.0f + 35.0f * std::cos(a)), static_cast<int>(64.0f + 35.0f * std::sin(a))};
  }

  std::unique_ptr<qx::test::GLTestContext> context_;
  unsigned savedHeight_ = 0;
};

TEST_F(ControlsGLTest, RingFillRunsClockwiseFromTheTopOverItsTrack) {
  SFControlGauge ring;
  ring.SetPosition(24, 24);
  ring.SetSize(80, 80);
  ring.SetCircular(true);
  ring.SetRingThickness(10.0f);
  ring.SetTrackColor(0xFF00FF00u);
  ring.SetFillColor(0xFFFF0000u);
  ring.SetValue(0.25f);
  ring.Render();
  const auto [fx, fy] = OnRing(-45.0f);  // inside the first quarter after the top
  EXPECT_TRUE(Near(PixelAt(fx, fy), {255, 0, 0}));
  const auto [lx, ly] = OnRing(-135.0f);  // the top-left quarter is track only
  EXPECT_TRUE(Near(PixelAt(lx, ly), {0, 255, 0}));
  const auto [bx, by] = OnRing(90.0f);
  EXPECT_TRUE(Near(PixelAt(bx, by), {0, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(64, 64), {0, 0, 0}));  // the hole
  EXPECT_TRUE(Near(PixelAt(64, 20), {0, 0, 0}));  // outside the outer radius
}

TEST_F(ControlsGLTest, AnOpenListLiesOverTheControlDrawnAfterItsComboBox) {
  SFContainer windows;
  SFComboBox combo;
  combo.SetPosition(10, 10);
  for (int i = 0; i < 3; ++i) combo.AddItem(i, "");
  SFControlGauge below;  // a solid red bar over the list's place
  below.SetPosition(10, 30);
  below.SetSize(84, 60);
  below.SetShowTrack(false);
  below.SetFillColor(0xFFFF0000u);
  below.SetValue(1.0f);
  windows.AddChild(&combo);
  windows.AddChild(&below);
  PopupHost host(windows);
  // Open it: press and release on the box, then a frame with the mouse away.
  Mouse({20, 15, true});
  host.Update();
  Mouse({20, 15});
  host.Update();
  Mouse({120, 120});
  host.Update();
  ASSERT_TRUE(combo.IsOpen());
  glClear(GL_COLOR_BUFFER_BIT);
  host.Render();
  // The list's edge (0xB0806020) and body (0xF00B0D12) over the red bar.
  const auto over = [](float under, float colour, float alpha) { return colour * alpha + under * (1 - alpha); };
  const float edgeAlpha = 0xB0 / 255.0f;
  const float bodyAlpha = 0xF0 / 255.0f;
  const std::vector<float> edge = {over(255, 0x80, edgeAlpha), over(0, 0x60, edgeAlpha), over(0, 0x20, edgeAlpha)};
  const std::vector<int> body = {static_cast<int>(over(edge[0], 0x0B, bodyAlpha)),
                                 static_cast<int>(over(edge[1], 0x0D, bodyAlpha)),
                                 static_cast<int>(over(edge[2], 0x12, bodyAlpha))};
  EXPECT_TRUE(Near(PixelAt(50, 50), body));
  EXPECT_TRUE(Near(PixelAt(50, 85), {255, 0, 0}));  // below the 45-unit list
}

}  // namespace
}  // namespace qx::framework::test
