/*
 * Holds the state of a duel: two sides with key, name, score and bar shares, the list of duel
 * channels and the names of the watchers. Setters and getters reach a side through Side, which
 * gives null for an index other than 0 or 1, so a bad index changes nothing and reads as a neutral
 * value. SetDueling starts and ends the duel, moving the buff bar through the registered services
 * and clearing the state at the end.
 */
#include "world/session/DuelState.h"

#include <cstring>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

IDuelServices g_idleDuelServices;
// Points at the idle services until others are registered and is never null.
IDuelServices* g_duelServices = &g_idleDuelServices;

// The first 10 characters of text, terminated, into a field of 11.
void CopyDuelName(char (&out)[kDuelNameLength + 1], const std::string& text) {
  // Zeroing the whole field supplies the terminator and wipes the rest of a longer earlier name.
  std::memset(out, 0, sizeof out);
  std::memcpy(out, text.data(), std::min<size_t>(text.size(), kDuelNameLength));
}

std::string FirstTen(const char* text, size_t capacity) {
  // The capacity bounds the search, so a name field filled to its end without a terminator is not
  // read past.
  return std::string(text, strnlen(text, std::min<size_t>(capacity, kDuelNameLength)));
}

}  // namespace

IDuelServices& DuelServices() { return *g_duelServices; }
void SetDuelServices(IDuelServices* services) { g_duelServices = services != nullptr ? services : &g_idleDuelServices; }
bool DuelServicesRegistered() { return g_duelServices != &g_idleDuelServices; }

CDuelMgr& CDuelMgr::Instance() {
  static CDuelMgr duels;
  return duels;
}

DuelSide* CDuelMgr::Side(int side) { return side == 0 || side == 1 ? &sides_[static_cast<size_t>(side)] : nullptr; }
const DuelSide* CDuelMgr::Side(int side) const {
  return side == 0 || side == 1 ? &sides_[static_cast<size_t>(side)] : nullptr;
}

void CDuelMgr::SetDueling(int on) {
  dueling_ = on;
  IDuelServices& services = DuelServices();
  const int look = services.HudLook();
  // Only looks 1 and 2 have their buff bar moved for a duel; for other values just the state is
  // cleared at the end.
  if (look != 1 && look != 2) {
    if (on == 0) Reset();
    return;
  }
  if (on != 0) {
    int x = 0, y = 0;
    // Without a reported position nothing is saved or moved.
    if (services.BuffBarPosition(x, y)) {
      savedBuffBarX_ = x;
      savedBuffBarY_ = y;
      services.MoveBuffBar(x, kDuelBuffBarTop);
    }
    return;
  }
  // Reset leaves the saved bar position alone, which is why it can still be used on the next line.
  Reset();
  services.MoveBuffBar(savedBuffBarX_, savedBuffBarY_);
}

void CDuelMgr::Reset() {
  dueling_ = 0;
  flag_ = 0;
  sides_ = {};
  channels_ = {};
  watchedChannel_ = -1;
  watchers_.clear();
  barSnap_ = false;
}

void CDuelMgr::SetDuelPlayer(int side, int key, const std::string& name) {
  DuelSide* s = Side(side);
  if (s == nullptr) return;
  // Score and shares of the side are kept; just the identity changes.
  s->key = key;
  CopyDuelName(s->name, name);
}

void CDuelMgr::SetHeroAsDuelPlayer(int side) {
  // Without a hero the side keeps its former key and name.
  if (Hero == nullptr) return;
  SetDuelPlayer(side, Hero->Key, std::string(Hero->Name, strnlen(Hero->Name, sizeof Hero->Name)));
}

bool CDuelMgr::IsDuelSideKey(int key, int side) const {
  const DuelSide* s = Side(side);
  // Compares the low 16 bits alone, so a key of 0x10005 matches a side stored as 5.
  return s != nullptr && (key & 0xFFFF) == (s->key & 0xFFFF);
}

bool CDuelMgr::IsDuelPlayer(const CHARACTER& character, int side, bool alternate) const {
  const DuelSide* s = Side(side);
  if (s == nullptr) return false;
  // Stored names are cut to ten characters, so the character's name must be cut the same way
  // before comparing.
  const std::string name = FirstTen(character.Name, sizeof character.Name);
  // Key and name must both match; a key reused by another character is not enough. The character's
  // key is compared unmasked, unlike in IsDuelSideKey.
  if (character.Key == (s->key & 0xFFFF) && name == s->name) return true;
  // The record keeps no alternate name, so the alternate match of a base-class-0 character finds nothing.
  (void)alternate;
  return false;
}

const char* CDuelMgr::GetDuelPlayerName(int side) const {
  const DuelSide* s = Side(side);
  return s != nullptr ? s->name : "";
}

void CDuelMgr::SetScore(int side, int value) {
  if (DuelSide* s = Side(side)) s->score = value;
}
int CDuelMgr::GetScore(int side) const {
  const DuelSide* s = Side(side);
  return s != nullptr ? s->score : 0;
}
void CDuelMgr::SetLifeShare(int side, int percent) {
  // Percent becomes a fraction, 75 giving 0.75; values outside 0 to 100 are not clamped.
  if (DuelSide* s = Side(side)) s->lifeShare = static_cast<float>(percent) * 0.01f;
}
void CDuelMgr::SetShieldShare(int side, int percent) {
  if (DuelSide* s = Side(side)) s->shieldShare = static_cast<float>(percent) * 0.01f;
}
float CDuelMgr::GetLifeShare(int side) const {
  const DuelSide* s = Side(side);
  return s != nullptr ? s->lifeShare : 0.0f;
}
float CDuelMgr::GetShieldShare(int side) const {
  const DuelSide* s = Side(side);
  return s != nullptr ? s->shieldShare : 0.0f;
}

void CDuelMgr::SetChannel(int index, int firstStatus, int secondStatus, const std::string& firstName,
                          const std::string& secondName) {
  // Channels out of range are ignored, and names longer than ten characters are cut.
  if (index < 0 || index >= kDuelChannels) return;
  DuelChannel& channel = channels_[static_cast<size_t>(index)];
  channel.firstStatus = firstStatus;
  channel.secondStatus = secondStatus;
  CopyDuelName(channel.firstName, firstName);
  CopyDuelName(channel.secondName, secondName);
}

const DuelChannel* CDuelMgr::GetChannel(int index) const {
  return index >= 0 && index < kDuelChannels ? &channels_[static_cast<size_t>(index)] : nullptr;
}

void CDuelMgr::AnswerDuelRequest(int side, bool accept) {
  const DuelSide* s = Side(side);
  if (s == nullptr) return;
  // Sends the key and name stored for the side, so SetDuelPlayer must have recorded the opponent
  // first.
  DuelServices().SendDuelAnswer(accept, s->key, s->name);
}

bool CDuelMgr::AddWatcher(const std::string& name) {
  // A full list refuses the name. Duplicates are not checked: a name added twice takes two places.
  if (static_cast<int>(watchers_.size()) >= kMaxDuelWatchers) return false;
  watchers_.push_back(name.substr(0, kDuelNameLength));
  return true;
}

void CDuelMgr::RemoveWatcher(const std::string& name) {
  // Cut as AddWatcher cuts it, or a longer name would never match its entry.
  const std::string key = name.substr(0, kDuelNameLength);
  for (auto it = watchers_.begin(); it != watchers_.end(); ++it) {
    if (*it == key) {
      // Removes the first match and returns at once, because erasing invalidates the iterator.
      watchers_.erase(it);
      return;
    }
  }
}

const char* CDuelMgr::GetWatcherName(int index) const {
  if (index < 0 || index >= static_cast<int>(watchers_.size())) return nullptr;
  // The pointer refers to the list's own string, so use it before watchers are added, removed or
  // reset.
  return watchers_[static_cast<size_t>(index)].c_str();
}

}  // namespace qx::world
