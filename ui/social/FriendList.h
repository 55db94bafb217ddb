// The hero's friend list of the classic social windows: each friend's name
// (10 characters), a flag byte and the state byte the server gives, kept in
// the order of the current sort mode. Both orders are descending: the chat
// palette list draws its first row at the bottom, so the window shows them
// ascending from the top.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ui/kit/GuildListBoxes.h"

namespace qx::ui::social {

inline constexpr int kFriendNameLength = 10;
inline constexpr int kSortFriendsByName = 0;
inline constexpr int kSortFriendsByState = 1;
inline constexpr int kKeepSortMode = -1;

struct FriendListEntry {
  std::string name;
  uint8_t flag = 0;
  uint8_t state = 0;
};

class FriendList {
 public:
  void AddFriend(const std::string& name, uint8_t flag, uint8_t state);
  // Removes the entry whose name matches over 10 characters.
  void RemoveFriend(const std::string& name);
  void SetFriendState(const std::string& name, uint8_t flag, uint8_t state);
  void SetAllStates(uint8_t flag, uint8_t state);
  // 0 by name (greater first, characters compared as signed bytes over the
  // shorter name), 1 by state (highest first), -1 the current mode; the mode
  // given becomes the current one; other modes leave the order.
  void Sort(int mode);
  // The list box's rows become a copy of the list; the 1-based position of
  // the last row named selectName, 0 when none is (or selectName is null).
  int CopyToListBox(std::deque<GUILDLIST_TEXT>& rows, const char* selectName) const;
  void Clear() { entries_.clear(); }

  const FriendListEntry* Find(const std::string& name) const;
  const std::deque<FriendListEntry>& Entries() const { return entries_; }
  int SortMode() const { return sortMode_; }

 private:
  std::deque<FriendListEntry> entries_;
  int sortMode_ = kSortFriendsByName;
};

// The one friend list of the client.
FriendList& GetFriendList();

// Two names are the same friend when their first 10 characters match.
bool SameFriendName(const std::string& a, const std::string& b);

}  // namespace qx::ui::social
