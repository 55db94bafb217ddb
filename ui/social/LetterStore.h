// The letter box of the classic social windows: the letter headers in the
// order of the current sort mode, found by id, and the letter-text frames
// kept so a letter can be shown again without asking the server.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace qx::ui::social {

inline constexpr int kSortLettersUnreadFirst = 0;
inline constexpr int kSortLettersBySender = 1;
inline constexpr int kSortLettersNewestFirst = 2;
inline constexpr int kSortLettersBySubject = 3;

struct LetterStoreHeader {
  uint16_t id = 0;
  std::string sender;  // SenderName
  std::string subject;
  std::string date;
  std::string time;
  uint8_t read = 0;  // ReadState: 0 unread, 1 read
};

class LetterStore {
 public:
  // A header; one with an id already kept replaces it.
  void AddLetter(const LetterStoreHeader& header);
  void RemoveLetter(uint16_t id);
  LetterStoreHeader* FindLetter(uint16_t id);
  // The kept letter-text frame of the id; null when none.
  const std::vector<uint8_t>* FindLetterText(uint16_t id) const;
  void CacheLetterText(uint16_t id, const std::vector<uint8_t>& packet);
  // 0 unread first, 1 by sender, 2 newest first (date, then time), 3 by
  // subject; -1 the current mode; other values leave the list as it is.
  void SortLetters(int mode);
  void Clear();

  const std::list<LetterStoreHeader>& Letters() const { return letters_; }
  int Count() const { return static_cast<int>(letters_.size()); }
  // True while a kept header is unread (read state 0).
  bool HasUnreadLetter() const;
  int SortMode() const { return sortMode_; }

 private:
  std::list<LetterStoreHeader> letters_;
  std::map<uint16_t, std::vector<uint8_t>> texts_;
  int sortMode_ = kSortLettersNewestFirst;
};

// The one letter box of the client.
LetterStore& GetLetterList();

}  // namespace qx::ui::social
