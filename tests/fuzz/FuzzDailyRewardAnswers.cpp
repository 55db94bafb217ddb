// The daily reward's state answer (F3 DA) over any bytes, framed as received
// and handed to its handler, then every derived value read back: a short
// answer leaves the record empty, the day count stays within 0..21, today
// and the next day within 1..21, every reward text fits its 128-byte buffer
// and each day's model is -1 or an item type.
//
// Input: byte 0 bit 0 picks the C2 framing (else C1); the rest is the body
// after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/DailyRewardTexts.h"

QX_FUZZ_TARGET(FuzzDailyRewardAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::ui::daily;
  if (size < 1) return 0;
  ResetDailyRewardState();
  std::vector<uint8_t> body{0xDA};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, (data[0] & 1) != 0, body.data(), body.size());
  ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size()));
  const DailyRewardState& s = GetDailyRewardState();
  if (frame.size() <= static_cast<size_t>(kDailyRewardIgnoredSize) && s.loaded != 0) std::abort();
  if (s.dayCount < 0 || s.dayCount > kDailyRewardDays) std::abort();
  const int today = GetDailyRewardTodayIndex(), next = GetDailyRewardNextIndex();
  if (s.loaded != 0 && (today < 1 || today > kDailyRewardDays)) std::abort();
  if (next < 1 || next > kDailyRewardDays) std::abort();
  for (int day = 0; day <= kDailyRewardDays + 1; ++day) {
    int level = -1;
    const int item = GetDailyRewardItem(day, level);
    if (item < -1 || item > 0xFFFE || level < 0 || level > 255) std::abort();
    if ((day < 1 || day > kDailyRewardDays || s.loaded == 0) && item != -1) std::abort();
    if (GetDailyRewardTextUtf8(day).size() > 4 * kDailyRewardTextBytes) std::abort();
  }
  for (const DailyRewardEntry& entry : s.entries) {
    char text[kDailyRewardTextBytes];
    std::memset(text, 'x', sizeof(text));
    FormatDailyRewardText(entry, text, sizeof(text));
    if (std::memchr(text, 0, sizeof(text)) == nullptr) std::abort();
  }
  return 0;
}
