/*
 * Builds provider answers in zeroed buffers of their full size and writes each field at a fixed
 * offset, so gaps and unused text bytes stay zero. Integers go low byte first, while the C2 size
 * goes high byte first. The builders with a declared count let it differ from the number of
 * records written, so a test can make the count disagree with the frame's length.
 */
#include "tools/writers/ProviderFrameWriter.h"

#include <climits>
#include <cstring>

namespace qx::test {

namespace {

// Does not grow the buffer: at + 4 must lie within it.
void ProviderPutI32(Bytes& out, size_t at, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

// Longer text is cut at width, and text that fills the width has no zero after it. Shorter text
// relies on the zeroed buffer for its ending.
void ProviderPutText(Bytes& out, size_t at, const std::string& text, size_t width) {
  std::memcpy(out.data() + at, text.data(), text.size() < width ? text.size() : width);
}

// Reads the frame's present length, so the buffer must already have its final size.
void ProviderSetC2Size(Bytes& frame) {
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
}

}  // namespace

Bytes MakeEventListFrame(const std::vector<EventListEntry>& entries, int declaredCount) {
  Bytes frame(6 + 44 * entries.size(), 0);
  frame[0] = 0xC2;
  frame[3] = 0xF3;
  frame[4] = 0xE8;
  // Any count from 0 up replaces the real one, but only its low byte is stored: 300 is sent as 44.
  frame[5] = static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t at = 6 + 44 * i;
    ProviderPutI32(frame, at, entries[i].index);
    ProviderPutI32(frame, at + 4, entries[i].type);
    ProviderPutI32(frame, at + 8, entries[i].seconds);
    ProviderPutText(frame, at + 12, entries[i].name, 32);
  }
  ProviderSetC2Size(frame);
  return frame;
}

Bytes MakeRankingTabCountFrame(uint8_t tabs) { return {0xC1, 5, 0xF3, 0xE7, tabs}; }

Bytes MakeRankingRowsFrame(int32_t tab, const std::string& title, const std::string& nameColumn,
                           const std::string& scoreColumn, const std::vector<RankingFrameRow>& rows,
                           int32_t declaredCount) {
  Bytes frame(76 + 28 * rows.size(), 0);
  frame[0] = 0xC2;
  frame[3] = 0xF3;
  frame[4] = 0xE6;
  ProviderPutI32(frame, 8, tab);
  ProviderPutText(frame, 12, title, 20);
  ProviderPutText(frame, 32, nameColumn, 20);
  ProviderPutText(frame, 52, scoreColumn, 20);
  // INT32_MIN stands for "not given", so -1 and other negative counts can be sent as they are.
  ProviderPutI32(frame, 72, declaredCount != INT32_MIN ? declaredCount : static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t at = 76 + 28 * i;
    ProviderPutText(frame, at, rows[i].name, 20);
    frame[at + 20] = rows[i].classByte;
    frame[at + 21] = rows[i].vip;
    // The cast keeps the score's 32 bits, so scores above INT32_MAX arrive unchanged when read as
    // unsigned. Bytes 22 and 23 of the row stay zero.
    ProviderPutI32(frame, at + 24, static_cast<int32_t>(rows[i].score));
  }
  ProviderSetC2Size(frame);
  return frame;
}

Bytes MakeRankingPreviewFrame(int32_t characterIndex, const std::vector<uint32_t>& equipment, uint8_t classByte) {
  Bytes frame(61, 0);
  frame[0] = 0xC1;
  frame[1] = 61;
  frame[2] = 0xF3;
  frame[3] = 0xEF;
  ProviderPutI32(frame, 4, characterIndex);
  // The 13 values fill bytes 8 to 59, right up to the class byte at 60, so further values are
  // dropped; missing ones stay zero.
  for (size_t i = 0; i < equipment.size() && i < 13; ++i) {
    ProviderPutI32(frame, 8 + 4 * i, static_cast<int32_t>(equipment[i]));
  }
  frame[60] = classByte;
  return frame;
}

Bytes MakeSeasonPassFrame(const SeasonPassHead& head, const std::vector<SeasonPassMission>& missions,
                          int32_t declaredCount) {
  Bytes frame(48 + 568 * missions.size(), 0);
  frame[0] = 0xC2;
  frame[3] = 0xF3;
  frame[4] = 0xF2;
  const int32_t values[] = {head.season,        head.totalExp,  head.level,      head.levelStartExp,
                            head.nextLevelExp,  head.dailyDone, head.dailyLimit, head.weeklyDone,
                            head.weeklyLimit};
  // The array's order is the wire order. Nine values from 8 end at byte 43, just before the count
  // at 44.
  for (size_t i = 0; i < 9; ++i) ProviderPutI32(frame, 8 + 4 * i, values[i]);
  ProviderPutI32(frame, 44, declaredCount != INT32_MIN ? declaredCount : static_cast<int32_t>(missions.size()));
  for (size_t i = 0; i < missions.size(); ++i) {
    const size_t at = 48 + 568 * i;
    const SeasonPassMission& m = missions[i];
    ProviderPutText(frame, at, m.id, 65);
    ProviderPutText(frame, at + 65, m.title, 96);
    ProviderPutText(frame, at + 161, m.description, 160);
    ProviderPutText(frame, at + 321, m.objectiveType, 32);
    ProviderPutText(frame, at + 353, m.period, 16);
    ProviderPutText(frame, at + 369, m.periodKey, 24);
    ProviderPutText(frame, at + 393, m.unit, 16);
    ProviderPutText(frame, at + 409, m.rewardText, 128);
    const int32_t fields[] = {m.required, m.progress, m.state, m.exp, m.level, m.available, m.premium};
    // The texts end at 537, and three zero bytes bring the numbers to 540; seven of them close the
    // record at 568. Changing a text width moves everything after it.
    for (size_t f = 0; f < 7; ++f) ProviderPutI32(frame, at + 540 + 4 * f, fields[f]);
  }
  // 115 missions make 65368 bytes and still fit. From 116 on the size bytes stay zero instead of
  // holding a wrapped size.
  if (frame.size() <= 0xFFFF) ProviderSetC2Size(frame);
  return frame;
}

}  // namespace qx::test
