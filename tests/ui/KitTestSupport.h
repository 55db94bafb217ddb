// Recording stand-ins for the kit's draw layer, text renderer and sound sink,
// and a fixture that registers them with the platform window in front.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/support/RecordingSounds.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/MouseButtonEvents.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::kittest {

struct DrawCall {
  std::string kind;  // "bitmap", "color", "rotate", "rect", "setcolor", "alphatest", "white", "opaque", "additive", "flush"
  int32_t texture = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float u = 0, v = 0, uw = 0, vh = 0;
  bool scaled = true;
  float alpha = 0;
  uint32_t color = 0;
  float r = 0, g = 0, b = 0, a = 0;
};

class RecordingDrawLayer final : public IKitDrawLayer {
 public:
  void Bitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
              bool scaleSize, bool, float alpha) override {
    calls.push_back({"bitmap", texture, x, y, w, h, u, v, uw, vh, scaleSize, alpha});
  }
  void BitmapColor(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                   uint32_t color) override {
    DrawCall call{"color", texture, x, y, w, h, u, v, uw, vh};
    call.color = color;
    calls.push_back(call);
  }
  // "rotate": the angle in a.
  void BitmapRotate(int32_t texture, float x, float y, float w, float h, float angle, float u, float v, float uw,
                    float vh, bool scale) override {
    DrawCall call{"rotate", texture, x, y, w, h, u, v, uw, vh, scale};
    call.a = angle;
    calls.push_back(call);
  }
  void ColorRect(float x, float y, float w, float h, float alpha, int, bool scale) override {
    calls.push_back({"rect", 0, x, y, w, h, 0, 0, 0, 0, scale, alpha});
  }
  // "fan": x, y the first vertex, w the vertex count, r its red, alpha 1 when additive.
  void ColorFan(const KitFanVertex* vertices, int count, bool additive) override {
    DrawCall call{"fan"};
    call.x = vertices[0].x;
    call.y = vertices[0].y;
    call.w = static_cast<float>(count);
    call.r = vertices[0].r;
    call.alpha = additive ? 1.0f : 0.0f;
    calls.push_back(call);
  }
  void SetColor(float r, float g, float b, float a) override {
    DrawCall call{"setcolor"};
    call.r = r;
    call.g = g;
    call.b = b;
    call.a = a;
    calls.push_back(call);
  }
  void EnableAlphaTest(bool) override { calls.push_back({"alphatest"}); }
  void EnableAlphaTestWhite() override { calls.push_back({"white"}); }
  void DisableAlphaBlend() override { calls.push_back({"opaque"}); }
  void EnableBlendAdditive() override { calls.push_back({"additive"}); }
  void Flush() override { calls.push_back({"flush"}); }

  // The textured quads only (plain and tinted), in order.
  std::vector<DrawCall> Quads() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
      if (c.kind == "bitmap" || c.kind == "color") out.push_back(c);
    return out;
  }
  std::vector<DrawCall> OfKind(const std::string& kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  std::vector<DrawCall> calls;
};

struct TextCall {
  int x = 0, y = 0;
  std::string text;
  int w = 0, h = 0, alignment = 0;
  int font = 0;
  uint32_t textColor = 0, bgColor = 0;
};

// Every character advances 8 pixels; a line is 12 pixels high (a test of
// the minimum font sets it taller).
class FixedAdvanceText final : public IKitTextRenderer {
 public:
  void SetFont(int fontCode) override {
    font = fontCode;
    selected = &codeHandles[fontCode & 7];
  }
  // A handle of a font code (what GetFontHandle gave) selects that code again.
  void SetFontHandle(const void* handle) override {
    if (handle == nullptr) return;
    selected = handle;
    for (int code = 0; code < 8; ++code)
      if (handle == &codeHandles[code]) {
        font = code;
        return;
      }
    fontHandle = handle;
  }
  const void* GetFontHandle() override { return selected; }
  const void* GetSelected() const { return selected; }
  void SetTextColor(uint32_t color) override { textColor = color; }
  void SetBgColor(uint32_t color) override { bgColor = color; }
  uint32_t GetTextColor() const override { return textColor; }
  uint32_t GetBgColor() const override { return bgColor; }
  void RenderText(int x, int y, const char* text, int w, int h, int alignment) override {
    calls.push_back({x, y, text != nullptr ? text : "", w, h, alignment, font, textColor, bgColor});
  }
  KitTextExtent GetTextExtentPoint(const char* text) override {
    const int perByte = fontAdvance[font & 7] != 0 ? fontAdvance[font & 7] : advance;
    return {static_cast<int>(std::string(text != nullptr ? text : "").size()) * perByte, lineHeight};
  }
  int advance = 8;
  // A font code whose entry is not 0 advances that many pixels instead (a
  // wider face than the normal one).
  int fontAdvance[8] = {};
  int lineHeight = 12;
  int font = 0;
  const void* fontHandle = nullptr;
  const void* selected = nullptr;
  char codeHandles[8] = {};
  uint32_t textColor = 0xFFFFFFFFu;
  uint32_t bgColor = 0;
  std::vector<TextCall> calls;
};

// Puts a solid picture of the size under the number of the process's texture
// table; its stored size is padded to powers of two.
inline bool LoadTestTexture(int32_t number, int width, int height, std::vector<uint8_t> texel = {255, 255, 255, 255}) {
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(number, true);
  const std::vector<uint8_t> png = test::EncodePng(width, height, 4, test::SolidPixels(width, height, texel));
  return table.LoadImageFromMemory(number, png.data(), png.size(), "kit_test_" + std::to_string(number) + ".png",
                                   0x2600, 0x812F);
}

// Registers the fakes, puts the platform window in front, scale 1 and a
// 1024 x 768 screen, and the pointer at (0, 0) with no buttons.
class KitFixture : public ::testing::Test {
 protected:
  KitFixture() : app_(test::AppSlot::kRegister) {
    SetKitDrawLayer(&draw);
    SetKitTextRenderer(&text);
    savedScale_[0] = client::UiScaleX;
    savedScale_[1] = client::UiScaleY;
    client::UiScaleX = client::UiScaleY = 1.0f;
    client::ResetInput();
    GetKeyStateTable().fill(0);
    InjectedKeyPress = 0;
    client::EnterCharArrived = false;
    MoveMouse(0, 0);
  }
  ~KitFixture() override {
    SetKitDrawLayer(nullptr);
    SetKitTextRenderer(nullptr);
    ResetKitNeighbourHooks();
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    client::ResetInput();
  }
  // One frame of the left button: held or not (its event when that
  // changes), then the input and the key table advance.
  static void LeftFrame(bool down) {
    test::HoldMouseKey(1, down);
    UpdateKeyStates();
  }
  // A click as a person makes it on one control: the press frame and the
  // release frame at the point, the control's mouse step run in each (a
  // release alone clicks nothing); the step's result in the release frame.
  template <typename Step>
  static auto ClickThrough(float x, float y, Step&& step) {
    MoveMouse(x, y);
    LeftFrame(true);
    step();
    LeftFrame(false);
    return step();
  }
  // A left click written straight into the key table and the button globals
  // (no platform input), for windows that read either: the press frame and
  // the release frame, the step run in each; the step's result in the
  // release frame, after which the button is up again.
  static void TablePressFrame() {
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    client::LeftButtonPressed = 1;
    client::LeftButtonDown = 1;
  }
  static void TableReleaseFrame() {
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    client::LeftButtonPressed = 0;
    client::LeftButtonDown = 0;
    client::LeftButtonReleased = 1;
  }
  template <typename Step>
  static auto TableClickAt(float x, float y, Step&& step) {
    MoveMouse(x, y);
    TablePressFrame();
    step();
    TableReleaseFrame();
    const auto result = step();
    client::LeftButtonReleased = 0;
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
    return result;
  }
  static void MoveMouse(float x, float y) {
    client::PointerX = x;
    client::PointerY = y;
    client::PointerPixelX = x;
    client::PointerPixelY = y;
  }
  test::FakeWindow& Window() { return app_.window; }
  test::FakePlatformApp& App() { return app_; }

  RecordingDrawLayer draw;
  FixedAdvanceText text;
  test::RecordingSounds sounds;

 private:
  test::FakePlatformApp app_;
  float savedScale_[2] = {1, 1};
};

}  // namespace qx::ui::kittest
