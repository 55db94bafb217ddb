/*
 * Appends guild keys to one static table and finds them by a linear scan of the entries in use. A
 * key has to be added before its names and mark can be filled in.
 */
#include "world/session/GuildCache.h"

#include <cstring>

namespace qx::world {

std::array<GuildMarkRecord, kGuildCacheEntries>& GuildCacheTable() {
  static std::array<GuildMarkRecord, kGuildCacheEntries> table{};
  return table;
}

CGuildCache& CGuildCache::Instance() {
  static CGuildCache cache;
  return cache;
}

void CGuildCache::Clear() {
  count_ = 0;
  // Names and marks keep their old bytes; the zero count hides them from lookups.
  for (GuildMarkRecord& record : GuildCacheTable()) record.key = -1;
}

int CGuildCache::AddGuild(int key) {
  if (count_ >= kGuildCacheEntries) return -1;
  // Duplicates are not checked: a key added twice takes two entries, and FindGuild returns the
  // first.
  GuildCacheTable()[static_cast<size_t>(count_)].key = key;
  return count_++;
}

int CGuildCache::FindGuild(int key) const {
  for (int i = 0; i < count_; ++i)
    if (GuildCacheTable()[static_cast<size_t>(i)].key == key) return i;
  return -1;
}

int CGuildCache::SetGuildInfo(int key, const uint8_t* name, const uint8_t* unionName, const uint8_t* mark) {
  const int index = FindGuild(key);
  if (index == -1) return -1;
  GuildMarkRecord& record = GuildCacheTable()[static_cast<size_t>(index)];
  // Exactly 8 bytes are read from each name, whether or not it ends earlier.
  std::memcpy(record.guildName, name, kGuildNameLength);
  record.guildName[kGuildNameLength] = '\0';
  std::memcpy(record.unionName, unionName, kGuildNameLength);
  record.unionName[kGuildNameLength] = '\0';
  for (int i = 0; i < kGuildMarkBytes; ++i) {
    // A byte of 0x4F gives pixels 4 and 15.
    record.mark[2 * i] = static_cast<uint8_t>(mark[i] >> 4);
    record.mark[2 * i + 1] = static_cast<uint8_t>(mark[i] & 0x0F);
  }
  return index;
}

const char* CGuildCache::GuildName(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return GuildCacheTable()[static_cast<size_t>(index)].guildName;
}

}  // namespace qx::world
