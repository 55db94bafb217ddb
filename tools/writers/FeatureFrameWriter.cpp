/*
 * Builds server answers in two ways. Most functions assemble only the payload and let MakeC1Frame
 * or MakeC2Frame put the header before it, while the notice box and the battle-royale state fill a
 * zeroed buffer of fixed size, header included, at absolute offsets. Multi-byte values inside the
 * payloads go out low byte first. MakeWorldEntryFeatureFrames calls these builders to make the
 * list of frames sent on entering the world.
 */
#include "tools/writers/FeatureFrameWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/JsonTextWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/QuestDataWriter.h"

namespace qx::test {

namespace {

// Overwrites bytes already there, so the caller sizes the buffer first; 0x0102 is stored as 02 01.
void PutU16(Bytes& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(Bytes& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

// The text gets no terminator, so its end follows from the frame's length; an empty text leaves
// just the zero byte.
Bytes MakeJsonMessageFrame(const std::string& text) {
  // A zero byte, then the text.
  Bytes data(text.size() + 1, 0);
  std::copy(text.begin(), text.end(), data.begin() + 1);
  return MakeC2Frame(0xFE, data);
}

Bytes MakeNoticeBoxFrame(const std::string& title, const std::vector<std::string>& lines, bool highlightAll,
                         int declaredCount) {
  // 71 bytes up to the first line plus 12 lines of 80 bytes make 1031.
  constexpr size_t kSize = 1031;
  Bytes frame(kSize, 0);
  frame[0] = 0xC2;
  // Unlike the payload's values, the frame's length goes high byte first: 1031 is 04 07.
  frame[1] = static_cast<uint8_t>(kSize >> 8);
  frame[2] = static_cast<uint8_t>(kSize);
  frame[3] = 0xF3;
  frame[4] = 0xB0;
  frame[5] = highlightAll ? 1 : 0;
  // Lines after the twelfth are dropped, as the fixed frame has no room for them.
  const size_t count = std::min<size_t>(lines.size(), 12);
  // A declared count of zero or more changes this byte alone, not the lines written, so a frame
  // can announce a number that differs from its content.
  frame[6] = static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(count));
  PutFixedText(frame, 7, title, 64);
  for (size_t i = 0; i < count; ++i) PutFixedText(frame, 71 + 80 * i, lines[i], 80);
  return frame;
}

Bytes MakeServerCommandFrame(uint8_t command, uint8_t argument, uint8_t second) {
  return MakeC1Frame(0xF3, {0x40, command, argument, second});
}

Bytes MakeBattleRoyaleFrame(const BattleRoyaleFields& fields) {
  Bytes frame(50, 0);
  frame[0] = 0xC1;
  frame[1] = 50;
  frame[2] = 0xF3;
  frame[3] = 0x93;
  frame[4] = fields.version;
  frame[5] = fields.stage;
  frame[6] = fields.world;
  frame[7] = fields.count;
  PutU32(frame, 8, static_cast<uint32_t>(fields.sequence));
  for (size_t i = 0; i < 4; ++i) {
    uint32_t bits = 0;
    // Copies the float's bit pattern instead of converting its value: 10.0f becomes 0x41200000 and
    // goes out as 00 00 20 41.
    std::memcpy(&bits, &fields.floats[i], 4);
    PutU32(frame, 12 + 4 * i, bits);
  }
  PutU32(frame, 28, fields.time);
  PutU16(frame, 32, fields.remaining);
  PutU16(frame, 34, fields.atStart);
  PutU32(frame, 36, fields.freePoints);
  frame[40] = fields.finalClosing;
  PutU16(frame, 41, fields.players);
  PutU16(frame, 43, fields.bots);
  frame[45] = fields.listLength;
  frame[46] = fields.first[0];
  frame[47] = fields.first[1];
  frame[48] = fields.second[0];
  frame[49] = fields.second[1];
  return frame;
}

Bytes MakeWarpChainStartFrame(uint32_t start, uint8_t flag) {
  Bytes data{flag, 0, 0, 0, 0};
  // Payload offset 1 is frame byte 4, because the C1 header takes three bytes.
  PutU32(data, 1, start);
  return MakeC1Frame(0x8E, data);
}

Bytes MakeCurrentQuestListFrame(const std::vector<uint32_t>& entries, int declaredCount) {
  // The default of -1 announces the real number of entries; any other count leaves the entries
  // themselves as they are.
  Bytes data{0x1A, static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(entries.size()))};
  for (uint32_t entry : entries) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(entry >> (8 * i)));
  }
  return MakeC1Frame(0xF6, data);
}

namespace {

// Sub-code, three bytes of padding, the values at their offsets from 8,
// then the ten item indexes and the ten counts.
Bytes MakeResetKindFrame(uint8_t sub, const std::vector<uint32_t>& values, const ResetInfoFields& fields) {
  // Offsets here count from the frame's start. Six values put the indexes at 8 + 24 = 32 and the
  // counts 40 bytes later at 72.
  const size_t idsAt = 8 + 4 * values.size();
  // The 80 bytes hold both tables of ten words, and the 3 taken off are the header MakeC1Frame
  // adds: with six values 109 payload bytes make a frame of 112.
  Bytes data(idsAt + 80 - 3, 0);
  data[0] = sub;
  for (size_t i = 0; i < values.size(); ++i) PutU32(data, 8 + 4 * i - 3, values[i]);
  // Pairs after the tenth are left out, and unused places stay zero in both tables.
  for (size_t i = 0; i < fields.items.size() && i < 10; ++i) {
    PutU32(data, idsAt + 4 * i - 3, fields.items[i].first);
    PutU32(data, idsAt + 40 + 4 * i - 3, fields.items[i].second);
  }
  return MakeC1Frame(0x4E, data);
}

}  // namespace

Bytes MakeResetInfoFrame(const ResetInfoFields& f) {
  // The list's order is the order on the wire, so moving a value moves its offset.
  return MakeResetKindFrame(0x39, {f.current, f.max, f.minLevel, f.rewardItem, f.rewardPoint, f.reqMoney}, f);
}

Bytes MakeMasterResetInfoFrame(const ResetInfoFields& f) {
  // The seventh value, minReset, pushes the fields after it and both item tables four bytes
  // further than in the plain reset.
  return MakeResetKindFrame(0x3A,
                            {f.current, f.max, f.minLevel, f.minReset, f.rewardItem, f.rewardPoint, f.reqMoney}, f);
}

const char* const kWorldEntryNoticeTitle = "Bem-vindo ao reino de teste";

std::vector<std::string> WorldEntryNoticeLines() {
  // Short enough for one row of the box each.
  return {"Ele roda nesta máquina.", "Monstros rondam o vale.", "Boa caçada!"};
}

std::vector<Bytes> MakeWorldEntryFeatureFrames() {
  JsonNode permissions = JsonNode::Object();
  JsonNode entries = JsonNode::Array();
  // The healing potion (group 14, index 0) may be sold and kept in the
  // vault, but not dropped or traded.
  entries.Push(JsonNode::Object()
                   .Set("Index", JsonNode::Int(14 * 512))
                   .Set("AllowDrop", JsonNode::Bool(false))
                   .Set("AllowSell", JsonNode::Bool(true))
                   .Set("AllowTrade", JsonNode::Bool(false))
                   .Set("AllowVault", JsonNode::Bool(true)));
  permissions.Set("cmd", JsonNode::String("ITEM_MOVE")).Set("data", entries);
  JsonNode config = JsonNode::Object();
  JsonNode configData = JsonNode::Array();
  configData.Push(JsonNode::Object().Set("MoveLevelByClass", JsonNode::Int(1)));
  config.Set("cmd", JsonNode::String("SERVER_CONFIG")).Set("data", configData);
  return {MakeNoticeBoxFrame(kWorldEntryNoticeTitle, WorldEntryNoticeLines(), false),
          MakeWarpChainStartFrame(kWorldEntryWarpChainStart), MakeJsonMessageFrame(permissions.Text()),
          MakeJsonMessageFrame(config.Text()), MakeCurrentQuestListFrame({kSampleHuntQuestKey, kSampleWolvesQuestKey})};
}

}  // namespace qx::test
