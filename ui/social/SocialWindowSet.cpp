#include "ui/social/SocialWindowSet.h"

#include "net/ChatConnectionRegistry.h"
#include "ui/FriendMenu.h"
#include "ui/UIWindowMgr.h"
#include "ui/social/FriendList.h"

namespace qx::ui::social {

CUIChatWindow& SocialWindowSet::AddChatWindow(int kind) {
  const int id = nextId_++;
  auto window = std::make_unique<CUIChatWindow>(id, kind);
  CUIChatWindow& added = *window;
  chatWindows_[id] = std::move(window);
  return added;
}

CUIChatWindow& SocialWindowSet::AdoptChatWindow(int kind, int id) {
  auto& slot = chatWindows_[id];
  slot = std::make_unique<CUIChatWindow>(id, kind);
  return *slot;
}

CUIChatWindow* SocialWindowSet::FindChatWindow(int id) {
  const auto found = chatWindows_.find(id);
  return found != chatWindows_.end() ? found->second.get() : nullptr;
}

void SocialWindowSet::CloseChatWindow(int id) {
  const auto found = chatWindows_.find(id);
  if (found == chatWindows_.end()) return;
  network::CChatConnectionRegistry::Instance().CloseRoom(found->second->RoomNumber());
  chatWindows_.erase(found);
  if (currentWindowId_ == id) currentWindowId_ = 0;
}

std::vector<CUIChatWindow*> SocialWindowSet::ChatWindows() {
  std::vector<CUIChatWindow*> windows;
  for (auto& [id, window] : chatWindows_) windows.push_back(window.get());
  return windows;
}

LetterReadWindow& SocialWindowSet::OpenLetterWindow(uint16_t letterId) {
  LetterReadWindow& window = letterWindows_[letterId];
  window = LetterReadWindow{};
  window.id = nextId_++;
  window.letterId = letterId;
  if (lastLetterX_ >= 0) {
    window.x = lastLetterX_;
    window.y = lastLetterY_;
    lastLetterX_ = lastLetterY_ = -1;
  }
  return window;
}

LetterReadWindow* SocialWindowSet::FindLetterWindow(uint16_t letterId) {
  const auto found = letterWindows_.find(letterId);
  return found != letterWindows_.end() ? &found->second : nullptr;
}

void SocialWindowSet::CloseLetterWindow(uint16_t letterId) {
  const auto found = letterWindows_.find(letterId);
  if (found == letterWindows_.end()) return;
  lastLetterX_ = found->second.x;
  lastLetterY_ = found->second.y;
  letterWindows_.erase(found);
}

LetterWriteWindow& SocialWindowSet::OpenLetterWriteWindow() {
  const int id = nextId_++;
  LetterWriteWindow& window = writeWindows_[id];
  window.id = id;
  return window;
}

LetterWriteWindow* SocialWindowSet::FindLetterWriteWindow(int id) {
  const auto found = writeWindows_.find(id);
  return found != writeWindows_.end() ? &found->second : nullptr;
}

bool SocialWindowSet::TakeFirstFriendWindowOpening() {
  if (friendWindowOpened_) return false;
  friendWindowOpened_ = true;
  return true;
}

void SocialWindowSet::Reset() {
  while (!chatWindows_.empty()) CloseChatWindow(chatWindows_.begin()->first);
  letterWindows_.clear();
  writeWindows_.clear();
  friendWindowOpened_ = false;
  lastLetterX_ = lastLetterY_ = -1;
  currentWindowId_ = 0;
  friendSystemMode_ = kFriendSystemOff;
}

SocialWindowSet& GetSocialWindows() {
  static SocialWindowSet windows;
  return windows;
}

void ResetSocial() {
  if (CUIWindowMgr* windows = CUIWindowMgr::GetInstance()) windows->Reset();
  GetFriendList().Clear();
  GetLetterList().Clear();
  GetFriendMenu().Reset();
  GetSocialWindows().Reset();
}

}  // namespace qx::ui::social
