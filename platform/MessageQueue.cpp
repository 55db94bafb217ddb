/*
 * Holds posted messages in a deque, oldest first, and takes them from the front or, by a filter,
 * from the middle, leaving the order of the rest unchanged. The free functions post to one queue
 * that is built on first use, where a quit message waits its turn like the others.
 */
#include "platform/MessageQueue.h"


#include "platform/NativeWindowTypes.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

void MessageQueue::Post(const WindowMessage& message) { messages_.push_back(message); }

bool MessageQueue::Take(WindowMessage& out) {
  if (messages_.empty()) return false;
  out = messages_.front();
  messages_.pop_front();
  return true;
}

bool MessageQueue::Peek(WindowMessage& out, unsigned first, unsigned last, bool remove) {
  // Because 0 to 0 means no filter, code 0 cannot be asked for alone.
  const bool any = first == 0 && last == 0;
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    // With codes 3, 7 and 8 queued, a filter of 5 to 9 gives 7, and 3 stays at the front.
    if (any || it->message == WM_QUIT || (it->message >= first && it->message <= last)) {
      out = *it;
      if (remove) messages_.erase(it);
      return true;
    }
  }
  return false;
}

bool MessageQueue::TakeAddressed(NativeWindowHandle window, unsigned message, WindowMessage& out) {
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    if (it->window == window && it->message == message) {
      out = *it;
      messages_.erase(it);
      return true;
    }
  }
  return false;
}

void MessageQueue::DiscardWindow(NativeWindowHandle window) {
  // Null addresses the thread, so going on here would drop a waiting WM_QUIT.
  if (window == nullptr) return;
  std::erase_if(messages_, [window](const WindowMessage& message) { return message.window == window; });
}

MessageQueue& MainMessageQueue() {
  static MessageQueue queue;
  return queue;
}

void PostWindowMessage(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  MainMessageQueue().Post(WindowMessage{window, message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
  // The code travels as the int's bits, so negative codes come back unchanged.
  PostWindowMessage(nullptr, WM_QUIT, static_cast<uintptr_t>(static_cast<intptr_t>(exitCode)), 0);
}

}  // namespace qx::client::platform
