/*
 * Writes the emblem requests as C2 frames, whose two-byte size leaves room for upload parts far
 * beyond 255 bytes. Signed arguments are cast to unsigned words of the same width, so their bits
 * travel unchanged: part -1 goes out as 0xFFFF.
 */
#include "net/requests/GuildEmblemRequests.h"

#include <algorithm>

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

void RequestGuildEmblem(int32_t guildNumber, int32_t reserved, int16_t part) {
  CStreamPacketEngine packet;
  packet.Init(0xC2, kCharacterHead);
  packet.AddByte(kSubGuildEmblemRequest);
  packet.AddDword(static_cast<uint32_t>(guildNumber));
  packet.AddDword(static_cast<uint32_t>(reserved));
  packet.AddWord(static_cast<uint16_t>(part));
  packet.Send(SendPath::kPlain);
}

void SendEmblemUploadHeader(int32_t totalSize, int16_t partCount, uint32_t hash) {
  CStreamPacketEngine packet;
  packet.Init(0xC2, kCharacterHead);
  packet.AddByte(kSubGuildEmblemUploadHeader);
  packet.AddDword(static_cast<uint32_t>(totalSize));
  packet.AddWord(static_cast<uint16_t>(partCount));
  packet.AddDword(hash);
  packet.Send(SendPath::kPlain);
}

void SendEmblemUploadPart(uint16_t partIndex, const uint8_t* data, uint16_t length) {
  // The cut length is used for both the length word and the copy, so the two agree: a length of
  // 2000 states and copies 1400 bytes.
  const uint16_t cut = std::min<uint16_t>(length, static_cast<uint16_t>(kEmblemUploadPartBytes));
  CStreamPacketEngine packet;
  packet.Init(0xC2, kCharacterHead);
  packet.AddByte(kSubGuildEmblemUploadPart);
  packet.AddWord(partIndex);
  packet.AddWord(cut);
  if (data != nullptr && cut > 0) packet.AddData(data, cut);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
