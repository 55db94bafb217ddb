/*
 * Builds the kill log and character overview answers in memory, appending byte by byte. Both
 * builders leave bytes 1 and 2 zero, write the fixed fields, then the variable records, and pass
 * the result to Sized, which fills in the length once it is known. CutLongFrame resizes a finished
 * frame and runs that same size step again.
 */
#include "tools/writers/PvpRecordFrameWriter.h"

#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

// 10 bytes zero-padded, then the terminator slot.
void NameField(ByteWriter& w, const std::string& name, bool terminatorSlot) {
  // Bytes past the tenth are dropped and a 3-byte name gets 7 zeros, so the field is 10 bytes
  // wide, or 11 with the terminator slot.
  const std::string cut = name.substr(0, 10);
  w.Bytes(cut).Fill(0, 10 - cut.size());
  if (terminatorSlot) w.U8(0);
}

std::vector<uint8_t> Sized(std::vector<uint8_t> frame) {
  // High byte first: a 300-byte frame is 0x012C and stores 0x01, 0x2C. The frame must already hold
  // at least 3 bytes.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
  return frame;
}

}  // namespace

std::vector<uint8_t> MakeKillLogFrame(uint8_t status, int32_t kills, int32_t deaths,
                                      const std::vector<KillLogFrameOpponent>& opponents,
                                      const std::vector<KillLogFrameFight>& fights, int opponentCount,
                                      int fightCount) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xBE).U8(status);
  w.U32(static_cast<uint32_t>(kills)).U32(static_cast<uint32_t>(deaths));
  // Zero counts as given; only a negative value takes the list's size. A frame can so declare 0
  // opponents and still carry their records.
  w.U8(static_cast<uint8_t>(opponentCount >= 0 ? opponentCount : static_cast<int>(opponents.size())));
  w.U8(static_cast<uint8_t>(fightCount >= 0 ? fightCount : static_cast<int>(fights.size())));
  for (const KillLogFrameOpponent& o : opponents) {
    NameField(w, o.name, true);
    NameField(w, o.guild, true);
    w.U16(o.world).U8(o.kind).U16(o.deaths).U16(o.kills).U32(o.date).U32(o.time);
  }
  for (const KillLogFrameFight& f : fights) {
    NameField(w, f.killerName, true);
    NameField(w, f.killerGuild, true);
    NameField(w, f.victimName, true);
    NameField(w, f.victimGuild, true);
    w.U16(f.world).U8(f.x).U8(f.y).U8(f.kind).U32(f.date).U32(f.time);
  }
  return Sized(w.Take());
}

std::vector<uint8_t> MakeCharacterOverviewFrame(uint8_t status, const std::string& name, uint8_t packedClass,
                                                uint16_t level, uint16_t masterLevel, uint32_t resets,
                                                uint32_t grandResets, const std::string& guild,
                                                const std::vector<OverviewFrameItem>& items) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xC3).U8(status);
  NameField(w, name, false);
  w.U8(packedClass).U16(level).U16(masterLevel).U32(resets).U32(grandResets);
  NameField(w, guild, false);
  w.U8(static_cast<uint8_t>(items.size()));
  for (const OverviewFrameItem& item : items) {
    w.U8(item.slot);
    for (uint8_t b : item.bytes) w.U8(b);
  }
  return Sized(w.Take());
}

// The counts inside the frame stay as they were, so after a cut they can promise more records than
// the bytes hold.
std::vector<uint8_t> CutLongFrame(std::vector<uint8_t> frame, size_t size) {
  frame.resize(size);
  return Sized(std::move(frame));
}

}  // namespace qx::test
