/*
 * Keeps letter headers in a list and letter-text packets in a map, both keyed by letter id but
 * filled separately, so either may exist without the other. GetLetterList hands every caller the
 * same store. The list order changes only in SortLetters, so an added letter stays at the end
 * until the next sort.
 */
#include "ui/social/LetterStore.h"

#include <algorithm>

namespace qx::ui::social {

// A replaced header keeps its place in the list, and its cached text stays.
void LetterStore::AddLetter(const LetterStoreHeader& header) {
  if (LetterStoreHeader* kept = FindLetter(header.id)) {
    *kept = header;
    return;
  }
  letters_.push_back(header);
}

void LetterStore::RemoveLetter(uint16_t id) {
  letters_.remove_if([id](const LetterStoreHeader& header) { return header.id == id; });
  texts_.erase(id);
}

LetterStoreHeader* LetterStore::FindLetter(uint16_t id) {
  for (LetterStoreHeader& header : letters_) {
    if (header.id == id) return &header;
  }
  return nullptr;
}

const std::vector<uint8_t>* LetterStore::FindLetterText(uint16_t id) const {
  const auto found = texts_.find(id);
  return found != texts_.end() ? &found->second : nullptr;
}

void LetterStore::CacheLetterText(uint16_t id, const std::vector<uint8_t>& packet) { texts_[id] = packet; }

// Any mode but -1 is remembered, even an unknown one, which then makes later -1 calls leave the
// order alone too. Dates and times compare as text, and equal letters keep their order.
void LetterStore::SortLetters(int mode) {
  if (mode != -1) sortMode_ = mode;
  switch (sortMode_) {
    case kSortLettersUnreadFirst:
      letters_.sort([](const LetterStoreHeader& a, const LetterStoreHeader& b) { return a.read < b.read; });
      break;
    case kSortLettersBySender:
      letters_.sort([](const LetterStoreHeader& a, const LetterStoreHeader& b) { return a.sender < b.sender; });
      break;
    case kSortLettersNewestFirst:
      letters_.sort([](const LetterStoreHeader& a, const LetterStoreHeader& b) {
        return a.date != b.date ? a.date > b.date : a.time > b.time;
      });
      break;
    case kSortLettersBySubject:
      letters_.sort([](const LetterStoreHeader& a, const LetterStoreHeader& b) { return a.subject < b.subject; });
      break;
    default:
      break;
  }
}

void LetterStore::Clear() {
  letters_.clear();
  texts_.clear();
}

bool LetterStore::HasUnreadLetter() const {
  for (const LetterStoreHeader& header : letters_) {
    if (header.read == 0) return true;
  }
  return false;
}

LetterStore& GetLetterList() {
  static LetterStore store;
  return store;
}

}  // namespace qx::ui::social
