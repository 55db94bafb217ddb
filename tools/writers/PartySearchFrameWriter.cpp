/*
 * Composes the party finder's answers byte by byte and parses its requests into plain fields. The
 * list frame has no fixed length, so its size is filled in after the entries are written, while
 * the other two state theirs up front. The reader accepts a request only when its length is
 * exactly that of its action.
 */
#include "tools/writers/PartySearchFrameWriter.h"

#include <cstring>

#include "net/requests/RequestSubCodes.h"
#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

// Reads a fixed-width field up to its first zero, or the whole width when there is none. The
// body's length must have been checked before.
std::string PartyFieldText(const Bytes& body, size_t at, size_t width) {
  std::string text(reinterpret_cast<const char*>(body.data() + at), width);
  return text.substr(0, text.find('\0'));
}

}  // namespace

Bytes MakePartySearchSettingsFrame(const PartySearchSettingsFields& s) {
  ByteWriter w;
  w.U8(0xC1).U8(16).U8(0xF3).U8(0xD5).U8(0x81).U8(s.flag).U16(s.maxLevel).U16(s.maxReset).U16(s.maxMasterReset);
  w.U8(s.followAllowed).U8(s.reserved1).U8(s.reserved2).U8(s.resumeHelper);
  return w.Take();
}

Bytes MakePartySearchListFrame(const std::vector<PartySearchEntryFields>& entries, int count) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xD5).U8(0x82);
  w.U8(static_cast<uint8_t>(count >= 0 ? count : static_cast<int>(entries.size())));
  for (const PartySearchEntryFields& e : entries) {
    // Names are cut to 10 bytes; the padding and the extra zero after it make an 11-byte field
    // that ends in a zero.
    const std::string name = e.leader.substr(0, 10);
    w.U32(e.partyId).Bytes(name).Fill(0, 10 - name.size()).U8(0).U8(e.map).U8(0).U8(0);
    w.U8(e.members).U8(e.maxMembers).U8(e.hasPassword);
    for (uint16_t v : {e.minLevel, e.maxLevel, e.minReset, e.maxReset, e.minMasterReset, e.maxMasterReset}) w.U16(v);
    w.U8(e.guildOnly).U8(e.guildOrAlliance).U8(e.classOnly).U8(e.classMask);
  }
  Bytes frame = w.Take();
  // The size goes in high byte first over the two zeros written above. Ten entries of 37 bytes
  // plus the 7 leading bytes make 377, stored as 01 79.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
  return frame;
}

Bytes MakePartyFollowFrame(uint8_t world, uint8_t x, uint8_t y, uint8_t mode) {
  return {0xC1, 9, 0xF3, 0xD5, 0x83, world, x, y, mode};
}

bool ReadPartySearchRequest(const Bytes& body, PartySearchRequestFields& out) {
  if (body.size() < 3 || body[0] != network::kCharacterHead || body[1] != network::kSubPartySearch) return false;
  // A body that fails the check above leaves out untouched; from here on it is reset, so a wrong
  // length returns false with the action already set.
  out = PartySearchRequestFields{};
  out.action = body[2];
  switch (out.action) {
    case network::kPartySearchActionList:
    case network::kPartySearchActionFollowAll: return body.size() == 3;
    case network::kPartySearchActionCreate:
      // 3 leading bytes, 16 of password, 6 two-byte values and 4 conditions make 35.
      if (body.size() != 35) return false;
      out.password = PartyFieldText(body, 3, 16);
      // Low byte first: 0x90 0x01 reads as 400.
      for (size_t i = 0; i < 6; ++i) out.ranges.push_back(static_cast<uint16_t>(body[19 + 2 * i] | body[20 + 2 * i] << 8));
      out.conditions.assign(body.begin() + 31, body.end());
      return true;
    case network::kPartySearchActionJoin:
      if (body.size() != 23) return false;
      // Each byte is widened before the shift, so a high top byte does not run into the sign bit
      // of an int.
      out.partyId = static_cast<uint32_t>(body[3]) | static_cast<uint32_t>(body[4]) << 8 |
                    static_cast<uint32_t>(body[5]) << 16 | static_cast<uint32_t>(body[6]) << 24;
      out.password = PartyFieldText(body, 7, 16);
      return true;
    case network::kPartySearchActionFollowMember:
      if (body.size() != 14) return false;
      out.name = PartyFieldText(body, 3, 11);
      return true;
    default: return false;
  }
}

}  // namespace qx::test
