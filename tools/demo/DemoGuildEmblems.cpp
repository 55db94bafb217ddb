/*
 * Collects one guild's emblem from an upload in parts and serves it back in parts of another size.
 * The upload header fixes the size, part count and hash and resets the receive buffers; parts may
 * then arrive in any order. The stored emblem is replaced only when no part is lacking and the
 * hash matches, so until then downloads give the previous one. Answer expects a body that Takes
 * accepted, since it reads body[1] unchecked and treats any remaining sub-code as an upload part.
 */
#include "tools/demo/DemoGuildEmblems.h"

#include <algorithm>
#include <utility>

#include "tools/demo/DemoSocial.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

// The first three are sub-codes of requests, the last three of answers; 0xFB and 0xFC serve in
// both directions with different layouts.
enum : uint8_t {
  kEmblemUploadHeader = 0xFA,
  kEmblemUploadPart = 0xFB,
  kEmblemRequest = 0xFC,
  kEmblemResult = 0xF9,
  kEmblemPart = 0xFB,
  kEmblemInfo = 0xFC,
};

// The two part sizes are independent: an emblem of 10000 bytes arrives in 8 parts and leaves in 3.
constexpr size_t kUploadPartBytes = 1400;
constexpr size_t kDownloadPartBytes = 4096;
constexpr size_t kEmblemLimit = 786432;

// Reads the lowest byte first, so 0x78 0x05 gives 1400. It checks no bounds; callers test the
// body's size beforehand.
uint32_t Le(const test::Bytes& b, size_t at, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
  return value;
}

void PutLe(test::Bytes& b, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t Fnv1a(const std::vector<uint8_t>& bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 16777619u;
  }
  // A hash of 0 is kept for "no emblem" in InfoFrame, so a computed 0 becomes 1. The uploader's
  // hash has to follow the same rule to match.
  return hash == 0 ? 1 : hash;
}

test::Bytes ResultFrame(uint8_t code) { return test::MakeC2Frame(0xF3, {kEmblemResult, code}); }

}  // namespace

DemoGuildEmblems::DemoGuildEmblems(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoGuildEmblems::Takes(const test::Bytes& body) {
  return body.size() >= 2 && body[0] == 0xF3 &&
         (body[1] == kEmblemUploadHeader || body[1] == kEmblemUploadPart || body[1] == kEmblemRequest);
}

test::Bytes DemoGuildEmblems::InfoFrame(uint32_t guild) const {
  const bool ours = guild == kDemoGuildNumber && !emblem_.empty();
  test::Bytes data{kEmblemInfo};
  PutLe(data, guild, 4);
  PutLe(data, ours ? hash_ : 0, 4);
  PutLe(data, ours ? static_cast<uint32_t>(emblem_.size()) : 0, 4);
  PutLe(data, ours ? static_cast<uint32_t>((emblem_.size() + kDownloadPartBytes - 1) / kDownloadPartBytes) : 0, 2);
  return test::MakeC2Frame(0xF3, data);
}

// The index must be below the emblem's part count, or the unsigned subtraction for length would
// wrap. The loop in Answer keeps to that.
test::Bytes DemoGuildEmblems::PartFrame(uint16_t index) const {
  const size_t offset = static_cast<size_t>(index) * kDownloadPartBytes;
  const size_t length = std::min(kDownloadPartBytes, emblem_.size() - offset);
  test::Bytes data{kEmblemPart};
  PutLe(data, kDemoGuildNumber, 4);
  PutLe(data, hash_, 4);
  PutLe(data, index, 2);
  PutLe(data, static_cast<uint32_t>(length), 2);
  data.insert(data.end(), emblem_.begin() + static_cast<long>(offset),
              emblem_.begin() + static_cast<long>(offset + length));
  return test::MakeC2Frame(0xF3, data);
}

std::vector<test::Bytes> DemoGuildEmblems::Answer(const test::Bytes& body) {
  switch (body[1]) {
    case kEmblemRequest: {
      if (body.size() < 12) return {};
      const uint32_t guild = Le(body, 2, 4);
      // The part field is signed: 0xFFFF reads as -1 and asks for the information frame, while 0
      // and up name the first part wanted.
      const int16_t part = static_cast<int16_t>(Le(body, 10, 2));
      if (part < 0) {
        log_("emblem information of guild " + std::to_string(guild) + " asked" +
             (guild == kDemoGuildNumber && !emblem_.empty() ? "" : ": none"));
        return {InfoFrame(guild)};
      }
      if (guild != kDemoGuildNumber || emblem_.empty()) return {};
      const size_t parts = (emblem_.size() + kDownloadPartBytes - 1) / kDownloadPartBytes;
      std::vector<test::Bytes> frames;
      // One request yields at most four parts: starting at 2 it sends 2 to 5, or fewer near the
      // end. A start past the end yields none.
      for (size_t i = static_cast<size_t>(part); i < parts && i < static_cast<size_t>(part) + 4; ++i)
        frames.push_back(PartFrame(static_cast<uint16_t>(i)));
      log_("emblem parts from " + std::to_string(part) + " sent: " + std::to_string(frames.size()));
      return frames;
    }
    case kEmblemUploadHeader: {
      if (body.size() < 12) return {};
      const uint32_t size = Le(body, 2, 4);
      const uint32_t parts = Le(body, 6, 2);
      // The count must equal the size divided by 1400, rounded up, so that arrived_ covers the
      // buffer exactly: 3000 bytes need 3 parts.
      if (size == 0 || size > kEmblemLimit || parts != (size + kUploadPartBytes - 1) / kUploadPartBytes) {
        log_("emblem upload refused: " + std::to_string(size) + " bytes in " + std::to_string(parts) + " parts");
        // Also drops an upload already under way; its further parts are ignored until a valid
        // header comes.
        partsLeft_ = 0;
        return {ResultFrame(2)};
      }
      incoming_.assign(size, 0);
      arrived_.assign(parts, 0);
      incomingHash_ = Le(body, 8, 4);
      partsLeft_ = static_cast<int>(parts);
      log_("emblem upload of " + std::to_string(size) + " bytes in " + std::to_string(parts) + " parts begins");
      return {};
    }
    default: {
      if (body.size() < 6 || partsLeft_ <= 0) return {};
      const size_t index = Le(body, 2, 2), length = Le(body, 4, 2);
      const size_t offset = index * kUploadPartBytes;
      // These bounds protect the copy below. With 3000 bytes, part 2 starts at 2800 and may carry
      // no more than 200.
      if (index >= arrived_.size() || length > kUploadPartBytes || body.size() < 6 + length ||
          offset + length > incoming_.size())
        return {};
      std::copy(body.begin() + 6, body.begin() + 6 + static_cast<long>(length),
                incoming_.begin() + static_cast<long>(offset));
      // A repeated part overwrites its bytes but is counted once; otherwise the count could reach
      // zero with a part still lacking.
      if (arrived_[index] == 0) {
        arrived_[index] = 1;
        --partsLeft_;
      }
      if (partsLeft_ > 0) return {};
      // No parts are left to wait for at this point, so after a mismatch the client must begin
      // again with a header.
      if (Fnv1a(incoming_) != incomingHash_) {
        log_("emblem upload refused: the hash does not match");
        return {ResultFrame(4)};
      }
      emblem_ = std::move(incoming_);
      incoming_.clear();
      hash_ = incomingHash_;
      log_("emblem of " + std::string(kDemoGuildName) + " stored: " + std::to_string(emblem_.size()) + " bytes");
      // The guild's members learn of the new emblem at once.
      return {ResultFrame(0), InfoFrame(kDemoGuildNumber)};
    }
  }
}

}  // namespace qx::demo
