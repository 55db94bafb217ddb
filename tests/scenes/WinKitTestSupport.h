// What the window-kit tests share: a compatibility layer that records the
// fans the kit draws, scripted CInput frames (cursor, left button, Enter and
// Escape) and a fixture that registers the kit's fakes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/IGLCompatibility.h"
#include "tests/support/NoOpCompatLayer.h"
#include "scenes/winkit/Button.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/ui/KitTestSupport.h"
#include "world/Input.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::scenes::winkittest {

struct RecordedVertex {
  float x = 0, y = 0, u = 0, v = 0;
};

// One primitive as the kit drew it: its type, texture (-1 untextured), colour and corners.
struct RecordedFan {
  int primitive = 0;
  int texture = -1;
  float r = 0, g = 0, b = 0, a = 0;
  std::vector<RecordedVertex> vertices;
};

class RecordingCompat final : public test::NoOpCompatLayer {
 public:
  void Begin(int primitiveType) override {
    RecordedFan fan;
    fan.primitive = primitiveType;
    fan.texture = texture2D_ ? texture_ : -1;
    fan.r = color_[0];
    fan.g = color_[1];
    fan.b = color_[2];
    fan.a = color_[3];
    fans.push_back(fan);
    open_ = true;
  }
  void End() override { open_ = false; }
  void SetTexture(int textureIndex) override { texture_ = textureIndex; }
  void FlushAndBindTexture(int textureIndex) override { texture_ = textureIndex; }
  void SetTexture2D(bool on) override { texture2D_ = on; }
  void SetColor(float r, float g, float b, float a) override { Color4f(r, g, b, a); }
  void Color3f(float r, float g, float b) override { Color4f(r, g, b, 1.0f); }
  void Color4f(float r, float g, float b, float a) override {
    color_[0] = r;
    color_[1] = g;
    color_[2] = b;
    color_[3] = a;
  }
  void Color3fv(const float* rgb) override { Color3f(rgb[0], rgb[1], rgb[2]); }
  void Color4fv(const float* rgba) override { Color4f(rgba[0], rgba[1], rgba[2], rgba[3]); }
  void TexCoord2f(float u, float v) override {
    uv_[0] = u;
    uv_[1] = v;
  }
  void Vertex2f(float x, float y) override {
    if (open_ && !fans.empty()) fans.back().vertices.push_back({x, y, uv_[0], uv_[1]});
  }
  void Vertex2fv(const float* xy) override { Vertex2f(xy[0], xy[1]); }
  void Vertex3f(float x, float y, float) override { Vertex2f(x, y); }
  void Vertex3fv(const float* xyz) override { Vertex2f(xyz[0], xyz[1]); }
  void Flush() override { ++flushes; }
  void FlushInOrder() override { ++flushes; }
  void FlushGrouped() override { ++flushes; }
  bool InPrimitive() const override { return open_; }
  bool IsEmpty() const override { return fans.empty(); }

  std::vector<RecordedFan> fans;
  int flushes = 0;

 private:
  bool open_ = false;
  bool texture2D_ = false;
  int texture_ = -1;
  float color_[4] = {1, 1, 1, 1};
  float uv_[2] = {0, 0};
};

// The kit fakes, an 800 x 600 client with CInput on it and the recording
// layer current and the basic login flow registered; Frame() runs one
// scripted mouse frame.
class WinKitFixture : public ui::kittest::KitFixture {
 protected:
  WinKitFixture() {
    world::CInput& input = world::CInput::GetInstance();
    input.Create(qx::test::TagWindowHandle(dummyWindow_), 800, 600);
    input.textInputFocus = 0;
    client::graphics::SetGLCompatibility(&compat);
    PressedButton = nullptr;
  }
  ~WinKitFixture() override {
    client::graphics::SetGLCompatibility(nullptr);
    PressedButton = nullptr;
    world::CInput::GetInstance().textInputFocus = 0;
  }
  // The cursor at (x, y) with the left button held or not; the key table advances too.
  void Frame(int x, int y, bool leftDown) {
    world::MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    in.pressed[0] = leftDown && !leftHeld_;
    in.up[0] = !leftDown;
    timeMs_ += 16.0;
    in.timeMs = timeMs_;
    leftHeld_ = leftDown;
    world::CInput::GetInstance().Update(in);
    qx::test::HoldMouseKey(1, leftDown);
    ui::UpdateKeyStates();
  }
  // PressKey leaves the key at "went down this frame", ReleaseKey at "released".
  static void PressKey(int vk) {
    client::GetInputState().SetKey(vk, true);
    // Enter counts as pressed only with its character message.
    if (vk == 13) client::EnterCharArrived = true;
    ui::UpdateKeyStates();
  }
  static void ReleaseKey(int vk) {
    client::GetInputState().SetKey(vk, false);
    ui::UpdateKeyStates();
  }

  RecordingCompat compat;

 private:
  test::BasicLoginFlowScope loginFlow_;
  int dummyWindow_ = 0;
  bool leftHeld_ = false;
  double timeMs_ = 0.0;
};

}  // namespace qx::scenes::winkittest
