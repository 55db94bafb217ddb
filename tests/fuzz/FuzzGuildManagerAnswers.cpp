// The guild manager's answers (F3 A8/A9/B6) over any bytes, each framed as
// received and handed to its handler: the rows never exceed what the frame
// holds or its count byte allows, names and texts end in a zero, and the
// document data built from whatever arrived stays within its lists.
//
// Input: byte 0 picks the answer (its value mod 3) and, with bit 2, keeps
// the state of the input before; the rest is the body after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/guild/GuildManagerState.h"

QX_FUZZ_TARGET(FuzzGuildManagerAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::ui::guild;
  if (size < 1) return 0;
  static const uint8_t kSubs[] = {0xA8, 0xA9, 0xB6};
  const uint8_t sub = kSubs[data[0] % 3];
  if ((data[0] & 4) == 0) ResetGuildManagerState();
  std::vector<uint8_t> body{sub};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, true, body.data(), body.size());
  const int length = static_cast<int>(frame.size());
  switch (sub) {
    case 0xA8: ReceiveGuildManagerInfo(frame.data(), length); break;
    case 0xA9: ReceiveGuildRankingList(frame.data(), length); break;
    default: ReceiveGuildGardenInfo(frame.data(), length); break;
  }
  const GuildManagerState& s = GetGuildManagerState();
  if (s.resRows.size() > 255 || s.rankingRows.size() > 255 || s.shopItems.size() > 255) std::abort();
  if (sub == 0xA8 && s.infoMode == 1 && length >= kGuildInfoMinSize &&
      s.resRows.size() > static_cast<size_t>((length - kGuildInfoMinSize) / kGuildResRowSize))
    std::abort();
  for (const GuildMemberResRow& row : s.resRows)
    if (row.name.back() != 0) std::abort();
  for (const GuildRankingRow& row : s.rankingRows)
    if (row.name.back() != 0) std::abort();
  for (const GuildShopItem& item : s.shopItems)
    if (item.name.back() != 0 || item.description.back() != 0) std::abort();
  if (s.infoValid && !s.taxDirty && s.taxEdit != s.taxRates) std::abort();
  if (s.gardenPanel < 0 || s.gardenPanel > 2) std::abort();
  return 0;
}
