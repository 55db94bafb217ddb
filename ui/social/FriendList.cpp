/*
 * Keeps the friends in one deque and finds them by name, where the first 10 characters decide.
 * Adding a friend or changing a state leaves the order as it is, so a new order needs a call to
 * Sort, and a list box shows a change after the next CopyToListBox. GetFriendList makes the one
 * shared list on its first call.
 */
#include "ui/social/FriendList.h"

#include <algorithm>
#include <cstring>

namespace qx::ui::social {

namespace {

// A name goes first when, at the first differing character within the
// shorter name, its character is greater as a signed byte.
bool FriendNameGoesFirst(const FriendListEntry& a, const FriendListEntry& b) {
  const size_t shorter = std::min(a.name.size(), b.name.size());
  for (size_t i = 0; i < shorter; ++i) {
    const auto ca = static_cast<signed char>(a.name[i]);
    const auto cb = static_cast<signed char>(b.name[i]);
    if (ca != cb) return ca > cb;
  }
  return false;
}

}  // namespace

bool SameFriendName(const std::string& a, const std::string& b) {
  return a.compare(0, kFriendNameLength, b, 0, kFriendNameLength) == 0;
}

// Names are cut to 10 characters before they are stored. The list is not searched first, so adding
// a name twice gives two entries.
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
    std::stable_sort(entries_.begin(), entries_.end(), FriendNameGoesFirst);
  } else if (sortMode_ == kSortFriendsByState) {
    // The stable sort keeps friends of equal state in their earlier order, so a sort by name
    // followed by one by state leaves the names ordered within each state.
    std::stable_sort(entries_.begin(), entries_.end(), [](const FriendListEntry& a, const FriendListEntry& b) { return a.state > b.state; });
  }
}

int FriendList::CopyToListBox(std::deque<GUILDLIST_TEXT>& rows, const char* selectName) const {
  rows.clear();
  int selected = 0;
  for (const FriendListEntry& entry : entries_) {
    GUILDLIST_TEXT row;
    std::strncpy(row.name, entry.name.c_str(), kFriendNameLength);
    row.number = entry.flag;
    row.server = entry.state;
    rows.push_back(row);
    // The size after the push is the 1-based position: a match on the third entry gives 3, while 0
    // is left to mean no match.
    if (selectName != nullptr && SameFriendName(entry.name, selectName)) selected = static_cast<int>(rows.size());
  }
  return selected;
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
