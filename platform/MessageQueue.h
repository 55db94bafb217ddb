// The main thread's queue of window messages: what the event pump, the timers
// and the game post, kept in arrival order until the message loop takes it.
// Not thread-safe: only the main thread posts and takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace qx::client::platform {

struct NativeWindow;

// A posted window message. A null window addresses the thread (WM_QUIT).
struct WindowMessage {
  NativeWindow* window = nullptr;
  unsigned message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  bool operator==(const WindowMessage&) const = default;
};

class MessageQueue {
 public:
  // Appends a message behind everything already queued.
  void Post(const WindowMessage& message);
  // Removes the oldest message into out; false when the queue is empty.
  bool Take(WindowMessage& out);
  // The oldest message whose code lies in [first, last] (first = last = 0:
  // any); WM_QUIT matches every filter. Removed when remove is set.
  bool Peek(WindowMessage& out, unsigned first, unsigned last, bool remove);
  // Removes the oldest message of that code addressed to window into out;
  // false when none is queued.
  bool TakeAddressed(NativeWindow* window, unsigned message, WindowMessage& out);
  // Drops every message addressed to window (it no longer exists).
  void DiscardWindow(NativeWindow* window);
  void Clear() { messages_.clear(); }
  size_t Size() const { return messages_.size(); }
  bool Empty() const { return messages_.empty(); }

 private:
  std::deque<WindowMessage> messages_;
};

// The queue of the main thread.
MessageQueue& MainMessageQueue();

// Posts to the main thread's queue.
void PostWindowMessage(NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
// Posts WM_QUIT with wParam = exitCode; the message loop returns that code.
void PostQuitMessage(int exitCode);

}  // namespace qx::client::platform
