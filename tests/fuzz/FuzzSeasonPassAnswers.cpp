// The season pass window's answers (F3 A4 and A5) over any bytes, each
// framed as received and handed to its handler: the mission list never
// grows past the highest id kept, the progress list keeps at least 256
// slots and no more than the missions need, every text stays terminated,
// and the claimable count and the pages stay within the reward table.
//
// Input: byte 0 picks the answer (bit 0: A5, else A4) and whether the
// state starts afresh (bit 1 clear); the rest is the body after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/seasonpass/SeasonPassState.h"

QX_FUZZ_TARGET(FuzzSeasonPassAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::ui::seasonpass;
  if (size < 1) return 0;
  const uint8_t sub = (data[0] & 1) != 0 ? 0xA5 : 0xA4;
  if ((data[0] & 2) == 0) ResetSeasonPassState();
  std::vector<uint8_t> body{sub};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, true, body.data(), body.size());
  const int length = static_cast<int>(frame.size());
  if (sub == 0xA4)
    ReceiveSeasonPassData(frame.data(), length);
  else
    ReceiveSeasonPassProgress(frame.data(), length);
  const SeasonPassState& s = GetSeasonPassState();
  if (s.missions.size() > static_cast<size_t>(kMaxSeasonMissionId) + 1) std::abort();
  if (!s.progress.empty() && s.progress.size() < static_cast<size_t>(kMinSeasonProgressSlots)) std::abort();
  if (s.progress.size() > static_cast<size_t>(kMaxSeasonMissionId) + 1) std::abort();
  if (s.level < 1 || s.header.name.back() != 0) std::abort();
  for (const SeasonReward& r : s.rewards)
    if (r.name.back() != 0) std::abort();
  for (size_t i = 0; i < s.missions.size(); ++i) {
    const SeasonMission& m = s.missions[i];
    if (!m.Empty() && m.id != i) std::abort();
    if (m.title.back() != 0 || m.description.back() != 0 || m.iconKey.back() != 0) std::abort();
  }
  if (CountClaimableSeasonRewards() > static_cast<int>(s.rewards.size())) std::abort();
  const int last = GetSeasonRewardLastPage(), start = GetSeasonRewardStartPage();
  if (last < 0 || last % kSeasonRewardPageLevels != 0 || start < 0 || start > last) std::abort();
  return 0;
}
