// The windows of the classic social system that the answers open: the chat
// room windows, the letter-read windows bound to their letters, and the
// friend window's system mode. A new window takes the next id; closing a
// chat window leaves its room.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/social/ChatRoomWindow.h"
#include "ui/social/LetterStore.h"

namespace qx::ui::social {

inline constexpr int kLetterAppearanceBytes = 52;
inline constexpr int kFriendSystemOn = 1;
inline constexpr int kFriendSystemOff = 0;

struct LetterReadWindow {
  int id = 0;
  uint16_t letterId = 0;
  std::string title;
  LetterStoreHeader header;
  std::string text;
  int x = 100;
  int y = 100;
  // The sender's photo: class, appearance block, action, turn and zoom.
  bool noPhoto = false;
  int photoClass = 0;
  std::array<uint8_t, kLetterAppearanceBytes> appearance{};
  int action = 0;
  float angle = 0.0f;
  float zoom = 1.0f;
};

// A letter being written: the fields of the write window and its photo.
struct LetterWriteWindow {
  int id = 0;
  std::string recipient;
  std::string subject;
  std::string text;
  float zoom = 1.0f;
  int angle = 0;
  int action = 120;
  // Set while the letter is on its way; a failed send clears it.
  bool sending = false;
};

class SocialWindowSet {
 public:
  CUIChatWindow& AddChatWindow(int kind);
  // The room record of a conversation window the window manager made,
  // under that window's id.
  CUIChatWindow& AdoptChatWindow(int kind, int id);
  CUIChatWindow* FindChatWindow(int id);
  // Leaves the window's room and destroys it (the chat window's
  // CUIChatWindow::Disconnect is made here).
  void CloseChatWindow(int id);
  std::vector<CUIChatWindow*> ChatWindows();

  // A letter-read window at the remembered place of the last one closed
  // (which is then forgotten), else at (100, 100).
  LetterReadWindow& OpenLetterWindow(uint16_t letterId);
  LetterReadWindow* FindLetterWindow(uint16_t letterId);
  void CloseLetterWindow(uint16_t letterId);
  const std::map<uint16_t, LetterReadWindow>& LetterWindows() const { return letterWindows_; }

  LetterWriteWindow& OpenLetterWriteWindow();
  LetterWriteWindow* FindLetterWriteWindow(int id);
  void CloseLetterWriteWindow(int id) { writeWindows_.erase(id); }

  // The friend window's first opening since the last reset; true once.
  bool TakeFirstFriendWindowOpening();

  // The window in front; a room's message elsewhere is marked as news.
  int CurrentWindowId() const { return currentWindowId_; }
  void SetCurrentWindowId(int id) { currentWindowId_ = id; }
  int FriendSystemMode() const { return friendSystemMode_; }
  void SetFriendSystemMode(int mode) { friendSystemMode_ = mode; }

  // Every window closed (rooms left) and the mode off.
  void Reset();

 private:
  int nextId_ = 100;
  int currentWindowId_ = 0;
  int friendSystemMode_ = kFriendSystemOff;
  int lastLetterX_ = -1;
  int lastLetterY_ = -1;
  std::map<int, std::unique_ptr<CUIChatWindow>> chatWindows_;
  std::map<uint16_t, LetterReadWindow> letterWindows_;
  std::map<int, LetterWriteWindow> writeWindows_;
  bool friendWindowOpened_ = false;
};

SocialWindowSet& GetSocialWindows();

// The friend list, the letter box, the friend menu and the windows emptied.
void ResetSocial();

}  // namespace qx::ui::social
