// The guild cache: characters in view carry only a guild key; the guild's
// name, its alliance name and its 8 x 8 mark are asked of the server once
// per key and kept in one table of 2000 entries, which the guild lists, the
// character drawing and the side matches read by index. Entries 0..count-1
// are in use, appended in order between two clears; a full table refuses
// new guilds until the next clear. Record 1999 also serves the guild lists
// as the slot of a mark built on the fly.
#pragma once

#include <array>
#include <cstdint>

namespace qx::world {

inline constexpr int kGuildCacheEntries = 2000;
inline constexpr int kGuildNameLength = 8;
inline constexpr int kGuildMarkPixels = 64;
inline constexpr int kGuildMarkBytes = 32;

struct GuildMarkRecord {
  int32_t key = 0;  // -1: free
  char unionName[kGuildNameLength + 1] = {};
  char guildName[kGuildNameLength + 1] = {};
  uint8_t mark[kGuildMarkPixels] = {};  // palette indices 0..15, row by row
};

std::array<GuildMarkRecord, kGuildCacheEntries>& GuildCacheTable();

class CGuildCache {
 public:
  virtual ~CGuildCache() = default;
  static CGuildCache& Instance();

  // Count 0 and every entry's key -1.
  void Clear();
  // The entry at the count gets the key; -1 when the table is full.
  int AddGuild(int key);
  // The first entry in use with the key; -1 when none.
  int FindGuild(int key) const;
  bool IsGuildCached(int key) const { return FindGuild(key) != -1; }
  // Fills the key's entry: the names cut after 8 characters, each mark byte
  // two pixels (high four bits first). -1 when the key is not cached.
  int SetGuildInfo(int key, const uint8_t* name, const uint8_t* unionName, const uint8_t* mark);
  int Count() const { return count_; }
  // The guild name of an entry in use; null for any other index.
  const char* GuildName(int index) const;

 private:
  int count_ = 0;
};

}  // namespace qx::world
