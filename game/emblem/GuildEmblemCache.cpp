#include "game/emblem/GuildEmblemCache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "app/ClientClock.h"
#include "game/emblem/GuildEmblemImage.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "graphics/EmblemTexture.h"
#include "graphics/GLStateCache.h"
#include "graphics/StbImage.h"
#include "net/requests/GuildEmblemRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/SettingsFileWrites.h"
#include "world/session/GuildCache.h"

namespace qx::game {

namespace {

namespace gfx = client::graphics;

std::map<int32_t, EmblemEntry> g_entries;
EmblemTextureMaker g_maker;

// Whether the stalled download of a guild was asked again once already
// without a part arriving since: the next stall ends it.
std::map<int32_t, bool> g_stallRetried;

uint32_t CreateTexture(int width, int height, const uint8_t* rgba) {
  return g_maker.create != nullptr ? g_maker.create(width, height, rgba)
                                   : gfx::CreateMipmappedRgbaTexture(width, height, rgba);
}

void DeleteTexture(uint32_t& texture) {
  if (texture == 0) return;
  if (g_maker.destroy != nullptr)
    g_maker.destroy(texture);
  else
    gfx::DeleteEmblemTexture(texture);
  texture = 0;
}

uint16_t EmblemU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t EmblemU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

void RequestParts(int32_t guildNumber, uint16_t from) {
  network::RequestGuildEmblem(guildNumber, 0, static_cast<int16_t>(from));
}

void FreeDownload(EmblemEntry& entry) {
  entry.data.clear();
  entry.data.shrink_to_fit();
  entry.received.clear();
  entry.received.shrink_to_fit();
}

// The cache file's bytes when it holds at most the emblem limit.
bool ReadCacheFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kEmblemMaxEncodedBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size);
}

// Written beside and renamed over, every write and the close checked, so
// neither a crash nor a full disk leaves a part of a file under the hash's
// name: on a failure the file that was there stays.
void WriteCacheFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (client::platform::WriteFileAtomically(path.string(), std::string(bytes.begin(), bytes.end()), 0644)) return;
  const int error = errno;
  ClientLogWrite("[EMBLEM] emblem cache %s not written (%s): it is downloaded again next time\r\n",
                 path.string().c_str(), std::strerror(error));
}

}  // namespace

void SetEmblemTextureMaker(const EmblemTextureMaker& maker) { g_maker = maker; }

const std::map<int32_t, EmblemEntry>& GuildEmblemEntries() { return g_entries; }

std::filesystem::path GetEmblemCachePath(int32_t guildNumber, uint32_t hash) {
  char name[48];
  std::snprintf(name, sizeof(name), "%d_%08X.img", guildNumber, hash);
  return std::filesystem::path("Data") / "Cache" / "GuildEmblem" / name;
}

bool CreateEmblemTexture(EmblemEntry& entry, const std::vector<uint8_t>& bytes) {
  gfx::DecodedImage image;
  // The header's size is read first: anything above the emblem's side is refused undecoded.
  const gfx::ImageDecodeResult result = gfx::DecodeImage(bytes.data(), bytes.size(), 4, kEmblemSide, image);
  if (result != gfx::ImageDecodeResult::kOk || image.width <= 0 || image.height <= 0) {
    ClientLogWrite("[EMBLEM] emblem image refused (%s)\r\n",
                   result == gfx::ImageDecodeResult::kTooLarge ? "larger than 512 x 512" : "undecodable");
    return false;
  }
  DeleteTexture(entry.texture);
  entry.texture = CreateTexture(image.width, image.height, image.pixels.data());
  return entry.texture != 0;
}

bool GetGuildEmblemTexture(int32_t guildNumber, uint32_t& texture) {
  const uint32_t now = client::GetClientTickCount();
  EmblemEntry& entry = g_entries[guildNumber];
  switch (entry.state) {
    case kEmblemNotAsked:
      entry.state = kEmblemInfoAsked;
      entry.lastActivity = now;
      network::RequestGuildEmblem(guildNumber, 0, -1);
      return false;
    case kEmblemInfoAsked:
      if (now - entry.lastActivity > kEmblemAnswerWaitMs) entry.state = kEmblemNotAsked;
      return false;
    case kEmblemNone:
      if (now - entry.lastActivity > kEmblemRetryMs) entry.state = kEmblemNotAsked;
      return false;
    case kEmblemDownloading:
      if (now - entry.lastActivity > kEmblemAnswerWaitMs) {
        entry.lastActivity = now;
        bool& retried = g_stallRetried[guildNumber];
        if (retried) {
          // A second stall with no part in between: the server is not sending; asked again later.
          ClientLogWrite("[EMBLEM] download of guild %d stalled: asked again in two minutes\r\n", guildNumber);
          retried = false;
          FreeDownload(entry);
          entry.state = kEmblemNone;
        } else {
          retried = true;
          RequestParts(guildNumber, entry.windowStart);
        }
      }
      if (entry.texture == 0) return false;
      texture = entry.texture;
      return true;
    case kEmblemReady:
      if (entry.texture == 0) return false;
      texture = entry.texture;
      return true;
    default: return false;
  }
}

bool GuildEmblemTextureOfIndex(int guildIndex, uint32_t& texture) {
  if (guildIndex < 0 || guildIndex >= kEmblemGuildIndexLimit) return false;
  const int32_t guildNumber = world::GuildCacheTable()[static_cast<size_t>(guildIndex)].key;
  if (guildNumber <= 0) return false;
  return GetGuildEmblemTexture(guildNumber, texture);
}

bool BindGuildEmblem(int guildIndex) {
  uint32_t texture = 0;
  if (!GuildEmblemTextureOfIndex(guildIndex, texture)) return false;
  gfx::BindTexture(-static_cast<int32_t>(texture));
  return true;
}

void ReceiveGuildEmblemInfo(const uint8_t* packet, int length) {
  if (packet == nullptr || length < 19) return;
  const int32_t guildNumber = static_cast<int32_t>(EmblemU32(packet + 5));
  const uint32_t hash = EmblemU32(packet + 9);
  const int32_t totalSize = static_cast<int32_t>(EmblemU32(packet + 13));
  const uint16_t partCount = EmblemU16(packet + 17);
  EmblemEntry& entry = g_entries[guildNumber];
  const uint32_t now = client::GetClientTickCount();
  entry.lastActivity = now;
  if (hash == 0) {
    DeleteTexture(entry.texture);
    FreeDownload(entry);
    entry.hash = 0;
    entry.state = kEmblemNone;
    return;
  }
  if ((entry.state == kEmblemDownloading || entry.state == kEmblemReady) && entry.hash == hash) return;
  // The size is checked before the parts are counted from it: a size near the
  // int's top would overflow the rounding up.
  const bool sizeFits = totalSize >= 1 && static_cast<size_t>(totalSize) <= kEmblemMaxEncodedBytes;
  if (!sizeFits || partCount != (totalSize + kEmblemDownloadPartBytes - 1) / kEmblemDownloadPartBytes) {
    ClientLogWrite("[EMBLEM] emblem information of guild %d refused: %d bytes in %u parts\r\n", guildNumber,
                   totalSize, static_cast<unsigned>(partCount));
    FreeDownload(entry);
    entry.state = kEmblemNone;
    return;
  }
  entry.hash = hash;
  entry.totalSize = totalSize;
  entry.partCount = partCount;
  std::vector<uint8_t> cached;
  const std::filesystem::path path = GetEmblemCachePath(guildNumber, hash);
  if (ReadCacheFile(path, cached) && HashEmblemData(cached.data(), cached.size()) == hash &&
      CreateEmblemTexture(entry, cached)) {
    FreeDownload(entry);
    entry.state = kEmblemReady;
    ClientLogWrite("[EMBLEM] emblem of guild %d read from the cache\r\n", guildNumber);
    return;
  }
  entry.state = kEmblemDownloading;
  entry.receivedCount = 0;
  entry.windowStart = 0;
  entry.lastActivity = now;
  entry.data.assign(static_cast<size_t>(totalSize), 0);
  entry.received.assign(partCount, 0);
  g_stallRetried[guildNumber] = false;
  RequestParts(guildNumber, 0);
}

void ReceiveGuildEmblemPart(const uint8_t* packet, int length) {
  if (packet == nullptr || length < 17) return;
  const uint16_t dataLength = EmblemU16(packet + 15);
  if (dataLength == 0 || dataLength > kEmblemDownloadPartBytes || length < dataLength + 17) return;
  const int32_t guildNumber = static_cast<int32_t>(EmblemU32(packet + 5));
  const uint32_t hash = EmblemU32(packet + 9);
  const uint16_t index = EmblemU16(packet + 13);
  auto found = g_entries.find(guildNumber);
  if (found == g_entries.end()) return;
  EmblemEntry& entry = found->second;
  if (entry.state != kEmblemDownloading || entry.hash != hash || index >= entry.partCount) return;
  const size_t offset = static_cast<size_t>(index) * kEmblemDownloadPartBytes;
  if (offset + dataLength > entry.data.size()) return;
  std::memcpy(entry.data.data() + offset, packet + 17, dataLength);
  if (entry.received[index] == 0) {
    entry.received[index] = 1;
    ++entry.receivedCount;
  }
  entry.lastActivity = client::GetClientTickCount();
  g_stallRetried[guildNumber] = false;
  if (entry.receivedCount < entry.partCount) {
    if (index >= entry.windowStart + kEmblemPartWindow - 1 || index + 1 == entry.partCount) {
      entry.windowStart = static_cast<uint16_t>(entry.windowStart + kEmblemPartWindow);
      // Past the end with parts still missing: the next window starts at the first of them.
      if (entry.windowStart >= entry.partCount) {
        const auto missing = std::find(entry.received.begin(), entry.received.end(), 0);
        entry.windowStart = static_cast<uint16_t>(missing - entry.received.begin());
      }
      RequestParts(guildNumber, entry.windowStart);
    }
    return;
  }
  if (HashEmblemData(entry.data.data(), entry.data.size()) == entry.hash && CreateEmblemTexture(entry, entry.data)) {
    WriteCacheFile(GetEmblemCachePath(guildNumber, entry.hash), entry.data);
    entry.state = kEmblemReady;
    ClientLogWrite("[EMBLEM] emblem of guild %d downloaded (%d parts)\r\n", guildNumber,
                   static_cast<int>(entry.partCount));
  } else {
    ClientLogWrite("[EMBLEM] emblem of guild %d does not match its hash: dropped\r\n", guildNumber);
    entry.state = kEmblemNone;
  }
  FreeDownload(entry);
}

void ClearGuildEmblemCache() {
  for (auto& [number, entry] : g_entries) DeleteTexture(entry.texture);
  g_entries.clear();
  g_stallRetried.clear();
  ResetEmblemUpload();
}

}  // namespace qx::game
