// The message-box manager: a window of its own (id 48) that owns every box
// handed over by the factory, keeps the open ones in the order raised, turns
// mouse and keys on the oldest open box into numbered events, and once per
// frame delivers that box's queued events to the callbacks bound to them.
// While a box is open the manager is raised: the box opened last lies above
// the window that opened it (and every other) and takes the input first.
// The first box that opens takes the keyboard from the text field of the
// window below, which gets it back once the last box has closed.
#pragma once

#include <functional>

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/XStreamBuf.h"
#include "ui/MessageBoxBase.h"
#include "ui/RaisedWindow.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/kit/ShownKeyGate.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMessageBoxWindowId = 48;

// The shared box pictures, in load order.
inline constexpr int32_t kMsgBoxPictureTop = 31327;
inline constexpr int32_t kMsgBoxPictureOk = 31331;
inline constexpr int32_t kMsgBoxPictureCancel = 31332;
inline constexpr int32_t kMsgBoxPictureClose = 31333;
inline constexpr int32_t kMsgBoxPictureBarBack = 31341;
inline constexpr int32_t kMsgBoxPictureBarFill = 31342;

struct MsgBoxPicture {
  int32_t index;
  const char* file;
};
// The seventeen pictures every box draws with, in the order they are loaded.
extern const MsgBoxPicture kMsgBoxPictures[17];

// One queued event.
struct MsgBoxEvent {
  CNewUIMessageBoxBase* box = nullptr;  // not owned
  uint32_t id = 0;
  sprig::xstreambuf payload;
};

// What the item hot keys (Q, W, E, R, T) do while a box takes the keyboard:
// the main frame's item keys, so a potion is drunk with a box open; empty:
// nothing.
void SetBoxItemHotKeys(std::function<void()> use);

class CNewUIMessageBoxMng final : public CNewUIObj, public IRaisedWindow {
 public:
  static CNewUIMessageBoxMng& GetInstance();
  ~CNewUIMessageBoxMng() override;

  // Registers the manager as window 48, makes the box list and loads the
  // pictures; false (nothing done) without a window manager.
  bool Create(CNewUIObjManager* windowManager);
  // Pictures, events and boxes go, the window is unregistered; nothing when
  // there is nothing to undo.
  void Release();
  void LoadImages();

  // Takes the container's box into the owned and open lists and returns it;
  // null (the container keeps the box) before Create.
  template <typename TBox>
  TBox* AddMsgBox(TContainer<TBox>& container) {
    if (!owned_ || container.Box() == nullptr) return nullptr;
    Adopt(container.Box());
    container.HandOver();
    return container.Box();
  }
  // Queues an event for the box; the payload's whole buffer is copied.
  void PostMsg(CNewUIMessageBoxBase* box, uint32_t eventId);
  void PostMsg(CNewUIMessageBoxBase* box, uint32_t eventId, const sprig::xstreambuf& payload);
  // No box is open.
  bool IsEmpty() const { return open_.empty(); }
  // Closes and deletes the top box; the queue stays.
  void PopMsgBox();
  // Deletes every box; the queue stays.
  void DeleteAllMsgBoxes();
  // Closes and deletes one box wherever it stands, with its queued events
  // (a box whose layout failed).
  void DiscardMsgBox(CNewUIMessageBoxBase* box);
  // The oldest open box, or null.
  CNewUIMessageBoxBase* GetTopBox() const { return open_.empty() ? nullptr : open_.front(); }
  // The window whose pass raised the box (it may lie over that window), the
  // raising box's window for a box raised by another box's answer, or null
  // for a box raised outside any window (by an answer of the server).
  const INewUIBase* OpenerOf(const CNewUIMessageBoxBase* box) const;

  // The native window whose focus the keys follow while an input box is open:
  // the manager's owner handle, which the window manager's key pass reads.
  void SetFocusWindow(client::platform::NativeWindow* window) { SetOwnerHandle(window); }
  client::platform::NativeWindow* GetFocusWindow() const { return GetOwnerHandle(); }

  // ---- Window slots --------------------------------------------------------------
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.7f; }
  float GetKeyEventOrder() override { return 10.0f; }
  bool IsRaised() const override { return !open_.empty(); }
  uint64_t RaisedStamp() const override { return openedStamp_; }
  bool IsPointerOnRaised() const override { return IsPointerOverBox(); }
  // The pointer lies on the open box (false with none open).
  bool IsPointerOverBox() const;
  // Where the left press under way began, read every frame: a box's button
  // clicks only on the release of a press that began on it.
  const LeftPressOrigin& LeftPress() const { return leftPress_; }

  // ---- State read by tests ---------------------------------------------------------
  bool IsCreated() const { return owned_ != nullptr; }
  const std::vector<CNewUIMessageBoxBase*>& OpenBoxes() const { return open_; }
  size_t OwnedCount() const { return owned_ ? owned_->size() : 0; }
  size_t QueuedCount() const { return queue_.size(); }
  int MouseState() const { return mouseState_; }

 private:
  uint64_t openedStamp_ = 0;
  CNewUIMessageBoxMng() = default;
  void Adopt(CNewUIMessageBoxBase* box);
  void DeleteBox(CNewUIMessageBoxBase* box);
  bool CloseIsQueuedFor(const CNewUIMessageBoxBase* box) const;
  void DropEventsOf(const CNewUIMessageBoxBase* box);
  // The last box closed: the keyboard goes back to the text box it was taken from.
  void ReturnKeyboardTaken();

  CNewUIObjManager* windowManager_ = nullptr;
  std::unique_ptr<std::list<std::unique_ptr<CNewUIMessageBoxBase>>> owned_;
  std::vector<CNewUIMessageBoxBase*> open_;
  std::unordered_map<const CNewUIMessageBoxBase*, const INewUIBase*> openers_;
  std::deque<std::unique_ptr<MsgBoxEvent>> queue_;
  int mouseState_ = 0;
  // The top box as the last draw showed it (compared, never read; forgotten
  // whenever a box is adopted) and when it was first drawn: a box answers
  // only the keys pressed while it was shown.
  const CNewUIMessageBoxBase* drawnTop_ = nullptr;
  ShownKeyGate shownKeys_;
  LeftPressOrigin leftPress_;
  // The edit control that held the keyboard when the first box opened.
  client::platform::NativeWindow* keyboardBefore_ = nullptr;
};

}  // namespace qx::ui
