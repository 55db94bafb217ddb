/*
 * Packs quest states into two-bit fields and kill counters into fixed pairs, then has MakeC1Frame
 * wrap each payload under its head code.
 */
#include "tools/writers/QuestAnswerWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakeQuestStatesFrame(int count, const std::map<int, uint8_t>& states) {
  Bytes data{static_cast<uint8_t>(count)};
  // Count 8 gives 3 state bytes, the last left zero.
  data.resize(1 + static_cast<size_t>(count / 4 + 1), 0);
  // Quest 5 in state 2 puts 2 << 2 = 8 into the second state byte.
  for (const auto& [quest, state] : states)
    if (quest >= 0 && quest < count) data[1 + static_cast<size_t>(quest / 4)] |= (state & 3) << (2 * (quest % 4));
  return MakeC1Frame(0xA0, data);
}

Bytes MakeQuestKillCountsFrame(const std::vector<std::pair<int32_t, int32_t>>& kills) {
  // The frame's bytes 3..7 are not read; the pairs start at byte 8.
  ByteWriter data;
  data.Fill(0, 5);
  for (size_t i = 0; i < 5; ++i) {
    // As unsigned words the filler pairs are 0xFFFFFFFF.
    const std::pair<int32_t, int32_t> pair = i < kills.size() ? kills[i] : std::make_pair(-1, -1);
    data.U32(static_cast<uint32_t>(pair.first)).U32(static_cast<uint32_t>(pair.second));
  }
  return MakeC1Frame(0xA4, data.Bytes());
}

}  // namespace qx::test
