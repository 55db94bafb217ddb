// The guild emblem's answers (F3 FC information, F3 FB part, F3 F9 upload
// result) and the emblem images over any bytes: an entry never holds more
// than the emblem limit, its part flags match its part count, it counts no
// part twice, and an image is decoded only when it is at most 512 a side.
//
// Input: byte 0 picks what the rest is (its value mod 4: information, part,
// upload result, image bytes) and, with bit 2, keeps the entries of the
// input before; the rest is the body after the sub-code, or the image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/emblem/GuildEmblemCache.h"
#include "game/emblem/GuildEmblemImage.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "graphics/StbImage.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

uint32_t g_texture = 1;
uint32_t FakeCreate(int width, int height, const uint8_t*) {
  if (width > qx::game::kEmblemSide || height > qx::game::kEmblemSide) std::abort();
  return g_texture++;
}
void FakeDestroy(uint32_t& texture) { texture = 0; }

// The cache files of a finished download go to a folder of the fuzz run's own.
bool EnterScratchFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "qx-fuzz-guild-emblem";
  std::filesystem::create_directories(folder, error);
  std::filesystem::current_path(folder, error);
  qx::game::SetEmblemTextureMaker({FakeCreate, FakeDestroy});
  return true;
}

}  // namespace

QX_FUZZ_TARGET(FuzzGuildEmblemAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::game;
  static const bool entered = EnterScratchFolder();
  (void)entered;
  if (size < 1) return 0;
  if ((data[0] & 4) == 0) ClearGuildEmblemCache();
  static const uint8_t kSubs[] = {0xFC, 0xFB, 0xF9};
  const int pick = data[0] % 4;
  if (pick == 3) {
    EmblemEntry entry;
    qx::client::graphics::ResetLargestDecodeAllocation();
    CreateEmblemTexture(entry, std::vector<uint8_t>(data + 1, data + size));
    // A 512 x 512 RGBA image and the decoder's own buffers; nothing larger.
    if (qx::client::graphics::LargestDecodeAllocation() > 4u * 1024u * 1024u) std::abort();
    return 0;
  }
  std::vector<uint8_t> body{kSubs[pick]};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, true, body.data(), body.size());
  const int length = static_cast<int>(frame.size());
  switch (pick) {
    case 0: ReceiveGuildEmblemInfo(frame.data(), length); break;
    case 1: ReceiveGuildEmblemPart(frame.data(), length); break;
    default: ReceiveGuildEmblemUploadResult(frame.data(), length); break;
  }
  for (const auto& [number, entry] : GuildEmblemEntries()) {
    if (entry.state < kEmblemNotAsked || entry.state > kEmblemReady) std::abort();
    if (entry.data.size() > kEmblemMaxEncodedBytes) std::abort();
    if (entry.state == kEmblemDownloading) {
      if (entry.received.size() != entry.partCount || entry.receivedCount > entry.partCount) std::abort();
      if (entry.data.size() != static_cast<size_t>(entry.totalSize)) std::abort();
    } else if (!entry.data.empty() || !entry.received.empty()) {
      std::abort();
    }
  }
  if (GetEmblemUploadState().nextPart != -1) std::abort();
  return 0;
}
