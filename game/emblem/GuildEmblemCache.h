// The guild emblems every client downloads: one entry per guild number that
// something wants to draw, asked of the server once (its information, then
// its parts in windows of four), checked against its hash, kept on disk under
// Data/Cache/GuildEmblem and turned into a mipmapped texture. Drawing answers
// false while no emblem is there, so callers fall back to the guild mark.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace qx::game {

inline constexpr int kEmblemDownloadPartBytes = 4096;
inline constexpr int kEmblemPartWindow = 4;
inline constexpr uint32_t kEmblemAnswerWaitMs = 8000;
inline constexpr uint32_t kEmblemRetryMs = 120000;
// Guild indices from here on never draw an emblem (1999 is the scratch mark).
inline constexpr int kEmblemGuildIndexLimit = 1999;

enum EmblemState : int {
  kEmblemNotAsked = 0,
  kEmblemInfoAsked = 1,
  kEmblemNone = 2,  // no emblem, or the last try failed
  kEmblemDownloading = 3,
  kEmblemReady = 4,
};

struct EmblemEntry {
  int state = kEmblemNotAsked;
  uint32_t hash = 0;
  int32_t totalSize = 0;
  uint16_t partCount = 0;
  uint16_t receivedCount = 0;
  uint16_t windowStart = 0;
  uint32_t lastActivity = 0;
  uint32_t texture = 0;
  std::vector<uint8_t> data;
  std::vector<uint8_t> received;
};

// Turns the decoded 512 x 512 (or smaller) RGBA image into a texture (its GL
// name, 0 on failure) and deletes one; tests put their own in.
struct EmblemTextureMaker {
  uint32_t (*create)(int width, int height, const uint8_t* rgba) = nullptr;
  void (*destroy)(uint32_t& texture) = nullptr;
};
// Null members put the GL ones back.
void SetEmblemTextureMaker(const EmblemTextureMaker& maker);

// The emblem's texture for a guild number, asking the server as its state
// says; false while there is none.
bool GetGuildEmblemTexture(int32_t guildNumber, uint32_t& texture);
// The texture of the guild of a guild mark index (the guild cache's key);
// false for indices from 1999 on, no guild or no emblem.
bool GuildEmblemTextureOfIndex(int guildIndex, uint32_t& texture);
// Binds the emblem of a guild mark index for 3D drawing; false when none.
bool BindGuildEmblem(int guildIndex);

// F3 FC and F3 FB.
void ReceiveGuildEmblemInfo(const uint8_t* packet, int length);
void ReceiveGuildEmblemPart(const uint8_t* packet, int length);

// Every texture deleted, every entry gone, and the upload reset.
void ClearGuildEmblemCache();

// Data/Cache/GuildEmblem/<guild>_<HASH>.img under the game folder.
std::filesystem::path GetEmblemCachePath(int32_t guildNumber, uint32_t hash);
// Decodes the bytes (refusing, before decoding, images above 512 a side)
// and gives the entry a new texture; false on failure.
bool CreateEmblemTexture(EmblemEntry& entry, const std::vector<uint8_t>& bytes);

// The entries, for tests and the guild card.
const std::map<int32_t, EmblemEntry>& GuildEmblemEntries();

}  // namespace qx::game
