// What the pixel tests of the interface's windows share: a strip window of a
// fixed size with the classic text renderer and fixture fonts, a window
// manager, the interface metrics of that size and solid test pictures; the
// fonts, hooks and placement are put back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/GlobalBitmap.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/FakePlatform.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "text/UIRenderText.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::pixeltest {

class ClassicWindowPixelFixture : public text::testing::ClassicTextFixture {
 public:
  using Rgb = std::array<int, 3>;

 protected:
  ClassicWindowPixelFixture(int width, int height) : width_(width), height_(height) {}

  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(width_, height_);
    if (IsSkipped()) return;
    client::ResetInput();
    GetKeyStateTable().fill(0);
    ResetUIWindowPlacement();
    SetUIProjectionBackend(nullptr);
    SetKitDrawLayer(nullptr);
    metrics_ = {static_cast<float>(width_), static_cast<float>(height_)};
    client::RegisterUiMetrics(&metrics_);
    GetKitNeighbourHooks().hudLook = [] { return 0; };
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    savedFont_ = client::UiFontNormal;
    savedBold_ = client::UiFontBold;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14, 700));
    RegisterClassicKitText();
  }
  void TearDown() override {
    if (HasStripWindow()) {
      ReleaseWindows();
      SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFont_;
      client::UiFontBold = savedBold_;
      for (int32_t number : pictures_) assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
      ResetUIWindowPlacement();
      ResetKitNeighbourHooks();
      client::UnregisterUiMetrics(&metrics_);
    }
    CloseStripWindow();
    client::ResetInput();
    ClassicTextFixture::TearDown();
  }
  // The test's own windows go while the display is still open.
  virtual void ReleaseWindows() {}

  // One frame with the pointer at (mx, my) and the left button pressed (and
  // held) or not: the key table, the window manager's passes and the 2D
  // draw; the frame read back.
  std::vector<uint8_t> DriveFrame(float mx, float my, bool down) {
    qx::test::HoldMouseKey(1, down);
    UpdateKeyStates();
    client::PointerX = mx;
    client::PointerY = my;
    windows_.UpdateMouseEvent();
    windows_.UpdateKeyEvent();
    windows_.Update();
    test::BeginUiFrame();
    windows_.Render();
    return test::EndUiFrame(width_, height_);
  }
  // A 16 × 16 picture of one colour under the number (unloaded at the end).
  void Solid(int32_t number, const Rgb& c) {
    assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
    pictures_.push_back(number);
    ASSERT_TRUE(kittest::LoadTestTexture(number, 16, 16,
                                         {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]),
                                          static_cast<uint8_t>(c[2]), 255}));
  }
  // Keeps a picture the test loaded itself for unloading at the end.
  void Owns(int32_t number) { pictures_.push_back(number); }

  // The pixel at x and the row counted from the window's top.
  Rgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) const {
    const size_t i = (static_cast<size_t>(height_ - 1 - yFromTop) * static_cast<size_t>(width_) +
                      static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // QX_UI_SNAPSHOT=PREFIX writes the frame as PREFIXsuffix.png.
  void Snapshot(const std::vector<uint8_t>& frame, const char* suffix) const {
    if (const char* path = std::getenv("QX_UI_SNAPSHOT"))
      kittest::WriteFramePng(frame, width_, height_, std::string(path) + suffix + ".png");
  }

  test::FakePlatformApp app_{test::AppSlot::kRegister};
  CNewUIObjManager windows_;
  client::UiMetrics metrics_;

 private:
  int width_;
  int height_;
  client::UiFont* savedFont_ = nullptr;
  client::UiFont* savedBold_ = nullptr;
  std::vector<int32_t> pictures_;
};

}  // namespace qx::ui::pixeltest
