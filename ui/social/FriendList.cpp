#include "ui/social/FriendList.h"

#include <algorithm>

namespace qx::ui::social {

bool SameFriendName(const std::string& a, const std::string& b) {
  return a.compare(0, kFriendNameLength, b, 0, kFriendNameLength) == 0;
}

void FriendList::AddFriend(const std::string& name, uint8_t flag, uint8_t state) {
  entries_.push_back({name.substr(0, kFriendNameLength), flag, state});
}

void FriendList::RemoveFriend(const std::string& name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const FriendListEntry& entry) { return SameFriendName(entry.name, name); });
  if (found != entries_.end()) entries_.erase(found);
}

void FriendList::SetFriendState(const std::string& name, uint8_t flag, uint8_t state) {
  for (FriendListEntry& entry : entries_) {
    if (!SameFriendName(entry.name, name)) continue;
    entry.flag = flag;
    entry.state = state;
    return;
  }
}

void FriendList::SetAllStates(uint8_t flag, uint8_t state) {
  for (FriendListEntry& entry : entries_) {
    entry.flag = flag;
    entry.state = state;
  }
}

void FriendList::Sort(int mode) {
  if (mode != kKeepSortMode) sortMode_ = mode;
  if (sortMode_ == kSortFriendsByName) {
    std::stable_sort(entries_.begin(), entries_.end(), [](const FriendListEntry& a, const FriendListEntry& b) { return a.name < b.name; });
  } else if (sortMode_ == kSortFriendsByState) {
    std::stable_sort(entries_.begin(), entries_.end(), [](const FriendListEntry& a, const FriendListEntry& b) { return a.state > b.state; });
  }
}

const FriendListEntry* FriendList::Find(const std::string& name) const {
  for (const FriendListEntry& entry : entries_) {
    if (SameFriendName(entry.name, name)) return &entry;
  }
  return nullptr;
}

FriendList& GetFriendList() {
  static FriendList list;
  return list;
}

}  // namespace qx::ui::social
