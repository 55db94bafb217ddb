// The base of every modal message box: position, size and depth on the UI
// screen, the callbacks bound to its numbered events, the colour of the
// full-screen dimming, and the factory container that owns a new box until
// the message-box manager takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

namespace sprig {
class xstreambuf;
}

namespace qx::ui {

// ---- Event ids --------------------------------------------------------------------
// The manager's own events.
inline constexpr uint32_t kMsgBoxEventClose = 1;
inline constexpr uint32_t kMsgBoxEventMouseEnter = 2;
inline constexpr uint32_t kMsgBoxEventLeftPress = 3;
inline constexpr uint32_t kMsgBoxEventLeftClick = 4;
inline constexpr uint32_t kMsgBoxEventRightPress = 5;
inline constexpr uint32_t kMsgBoxEventRightClick = 6;
inline constexpr uint32_t kMsgBoxEventEscape = 7;
inline constexpr uint32_t kMsgBoxEventEnter = 8;
inline constexpr uint32_t kMsgBoxEventKeyY = 0x0F33;
// Buttons of the standard boxes.
inline constexpr uint32_t kMsgBoxEventOk = 0x0F01;
inline constexpr uint32_t kMsgBoxEventCancel = 0x0F02;
// A progress box reached its end.
inline constexpr uint32_t kMsgBoxEventProgressEnd = 0x0F20;

// Callback results the manager acts on.
inline constexpr int kMsgBoxGoOn = 0;
inline constexpr int kMsgBoxHandled = 1;
inline constexpr int kMsgBoxFlush = 3;

class CNewUIMessageBoxBase;

// A plain function: the box and the event's payload (never null when called
// by the manager); the result tells the manager how to go on.
using MsgBoxCallback = int (*)(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// The height of the bottom bar that boxes are centred above.
inline constexpr int kBottomBarHeight = 51;

class CNewUIMessageBoxBase {
 public:
  CNewUIMessageBoxBase();
  virtual ~CNewUIMessageBoxBase();
  CNewUIMessageBoxBase(const CNewUIMessageBoxBase&) = delete;
  CNewUIMessageBoxBase& operator=(const CNewUIMessageBoxBase&) = delete;

  // Centres the box (x and y are not used), then stores size and depth and
  // makes the dimming half-transparent black. SetPos runs before the size is
  // stored, so an override sees the previous size.
  virtual bool Create(float x, float y, int width, int height, float depth);
  // Zero position, size and depth, pass-through off, no callbacks; the
  // dimming colour stays.
  virtual void Release();
  virtual void SetPos(int x, int y);
  // The box's per-frame logic and drawing while it is the top box.
  virtual bool Update() = 0;
  virtual bool Render() = 0;

  // Binds the callback to the id; a later binding of the id replaces it.
  void AddCallback(MsgBoxCallback callback, uint32_t eventId);
  void RemoveCallback(uint32_t eventId);
  // The callback bound to the id, or null.
  MsgBoxCallback FindCallback(uint32_t eventId) const;
  bool HasCallback(uint32_t eventId) const { return FindCallback(eventId) != nullptr; }
  size_t CallbackCount() const { return callbacks_.size(); }

  // (x, y) and (width, height).
  const int* GetPos() const { return pos_; }
  const int* GetSize() const { return size_; }
  int X() const { return pos_[0]; }
  int Y() const { return pos_[1]; }
  int Width() const { return size_[0]; }
  int Height() const { return size_[1]; }
  float GetDepth() const { return depth_; }
  // The position stays where it is.
  void SetSize(int width, int height);
  void SetBackAlpha(float alpha) { back_[0] = alpha; }
  // Alpha, red, green, blue of the dimming.
  const float* GetBackColor() const { return back_; }
  // When set, the manager lets mouse input that is no press or release on the
  // box reach the windows below.
  void SetMousePassThrough(bool passThrough) { passThrough_ = passThrough; }
  bool IsMousePassThrough() const { return passThrough_; }
  // Dims the whole screen with the dimming colour when draw is set.
  void RenderDimBackground(bool draw);

 private:
  void ReleaseBase();

  int pos_[2] = {0, 0};
  int size_[2] = {0, 0};
  float depth_ = 0.0f;
  bool passThrough_ = false;
  std::map<uint32_t, MsgBoxCallback> callbacks_;
  float back_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

namespace CNewUIMessageBoxFactory {

// Owns one new box (state 1) until the manager takes it (state 2); a failed
// allocation leaves it empty.
template <typename TBox>
class TContainer {
 public:
  TContainer() : box_(new (std::nothrow) TBox()) {}
  virtual ~TContainer() {
    if (state_ == kOwns) delete box_;
  }
  TContainer(const TContainer&) = delete;
  TContainer& operator=(const TContainer&) = delete;
  TBox* Box() const { return box_; }
  int State() const { return state_; }
  void HandOver() { state_ = kHandedOver; }

  static constexpr int kOwns = 1;
  static constexpr int kHandedOver = 2;

 private:
  TBox* box_;
  int state_ = kOwns;
};

}  // namespace CNewUIMessageBoxFactory

using CNewUIMessageBoxFactory::TContainer;

}  // namespace qx::ui
