// The two bases of the classic controls: a first-in first-out queue of small
// UI messages, and the control with its id, parent window, state, rectangle,
// anchoring rules and per-update routine, plus the kit's mouse arbitration.
#pragma once

#include <cstdint>
#include <deque>

namespace qx::ui {

struct UIMessageRecord {
  int32_t id = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
};

// UI message ids of the kit.
inline constexpr int kUIMessageBringForward = 1;
inline constexpr int kUIMessageEnter = 7;
inline constexpr int kUIMessageArrange = 8;
inline constexpr int kUIMessageResize = 9;
inline constexpr int kUIMessageButtonClick = 10;
inline constexpr int kUIMessageRowDoubleClick = 13;

class CUIMessage {
 public:
  virtual ~CUIMessage() = default;
  // Appends the message at the back of the queue.
  void SendUIMessage(int id, int param1, int param2);
  // Moves the front message into the current message when there is one.
  void PopMessage();
  bool HasMessages() const { return !queue_.empty(); }
  const UIMessageRecord& CurrentMessage() const { return current_; }

 protected:
  std::deque<UIMessageRecord> queue_;
  UIMessageRecord current_;
};

// ---- Shared mouse arbitration (main thread) ---------------------------------
extern uint32_t ControlIdCounter;
extern uint32_t MouseOwnerControlId;
extern uint32_t CapturedControlId;
extern uint32_t FocusedControlId;
extern uint8_t MouseOverInterface;

// The input-hold counter of the classic controls: a classic list box or an
// old window that takes a click holds the input for 125 ms of the client
// clock, so the click that landed on it neither walks the hero nor changes
// the cursor; the character scene's set-up clears it.
inline constexpr int kClassicInputHoldMs = 125;
void HoldClassicInput();
bool ClassicInputHeld();
void ClearClassicInputHold();

// 1 when the UI-unit mouse lies in the rectangle: mode 2 runs upward from y
// (y is the bottom edge), any other mode downward; right and bottom exclusive.
int CheckMouseInRectEx(int x, int y, int width, int height, int mode);

class CUIBaseWindow;

class CUIControl : public CUIMessage {
 public:
  CUIControl();
  ~CUIControl() override = default;

  virtual void SetState(int state) { state_ = state; }
  virtual void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  virtual void SetArrangeType(int type, int x, int y) {
    arrangeType_ = type;
    arrangeX_ = x;
    arrangeY_ = y;
  }
  virtual void SetResizeType(int type, int width, int height) {
    resizeType_ = type;
    resizeWidth_ = width;
    resizeHeight_ = height;
  }
  virtual void Render() {}
  // Handles every queued message, then (unless messageOnly) the mouse.
  virtual int DoAction(int messageOnly);
  virtual void DoActionSub(int /*messageOnly*/) {}
  virtual int DoMouseAction() { return 1; }
  // Arrange (8) and resize (9) against the parent window's client area.
  virtual void DefaultHandleMessage();
  // The resize rule of message 9 against the parent window, when it exists;
  // false without one.
  bool ApplyResizeRuleToParent();
  virtual int HandleMessage() { return 0; }

  // SendUIMessage, then DoAction(1) at once.
  void SendUIMessageDirect(int id, int param1, int param2);
  void SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int GetState() const { return state_; }
  uint32_t GetID() const { return id_; }
  uint32_t GetParentID() const { return parentId_; }
  void SetParentID(uint32_t id) { parentId_ = id; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetRectMode(int mode) { rectMode_ = mode; }
  uint32_t optionFlags = 0;

 protected:
  void ApplyResizeRule(const CUIBaseWindow& parent);
  uint32_t id_ = 0;
  uint32_t parentId_ = 0;
  int32_t state_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t width_ = 100;
  int32_t height_ = 100;
  int32_t arrangeType_ = 0;
  int32_t resizeType_ = 0;
  int32_t arrangeX_ = 0;
  int32_t arrangeY_ = 0;
  int32_t resizeWidth_ = 0;
  int32_t resizeHeight_ = 0;
  int32_t rectMode_ = 1;
};

}  // namespace qx::ui
