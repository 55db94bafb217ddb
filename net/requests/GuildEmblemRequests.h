// The guild emblem's three requests (C2 frames of head 0xF3, sent plain):
// the emblem asked for by guild number, and the upload's header and parts.
#pragma once

#include <cstdint>

namespace qx::network {

// The largest part of an upload.
inline constexpr int kEmblemUploadPartBytes = 1400;

// part −1 asks for the emblem's information, n ≥ 0 for its parts from n on.
void RequestGuildEmblem(int32_t guildNumber, int32_t reserved, int16_t part);
void SendEmblemUploadHeader(int32_t totalSize, int16_t partCount, uint32_t hash);
// length is cut to kEmblemUploadPartBytes.
void SendEmblemUploadPart(uint16_t partIndex, const uint8_t* data, uint16_t length);

}  // namespace qx::network
