// The party finder's answer (F3 D5) over any bytes, framed as received and
// handed to its handler with the frame's size: the list never holds more
// than 40 parties nor more than the frame carries, every leader name stays
// terminated, and a follow command never starts without a party.
//
// Input: byte 0 picks the frame kind (bit 0: C2) and whether the state
// starts afresh (bit 1 clear); the rest is the body after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/party/PartyFollow.h"
#include "ui/party/PartySearchState.h"

namespace {

// No hero stands in a party here, so no command may start a follow.
class NoPartyNeighbours final : public qx::ui::party::IPartyFollowNeighbours {
 public:
  bool HeroPresent() override { return true; }
  bool HeroInParty() override { return false; }
  void WalkTo(int, int) override { std::abort(); }
};

}  // namespace

QX_FUZZ_TARGET(FuzzPartySearchAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::ui::party;
  if (size < 1) return 0;
  static NoPartyNeighbours neighbours;
  SetPartyFollowNeighbours(&neighbours);
  if ((data[0] & 2) == 0) ResetPartySearchState();
  std::vector<uint8_t> body{0xD5};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, (data[0] & 1) != 0, body.data(), body.size());
  ReceivePartySearch(frame.data(), static_cast<int>(frame.size()));
  const int count = PartySearchCount();
  if (count < 0 || count > kMaxPartySearchEntries) std::abort();
  const size_t held = frame.size() >= 7 ? (frame.size() - 7) / kPartySearchEntryBytes : 0;
  if ((data[0] & 2) == 0 && static_cast<size_t>(count) > held) std::abort();
  for (int i = 0; i < count; ++i)
    if (GetPartySearchEntries()[static_cast<size_t>(i)].leaderName.back() != 0) std::abort();
  if (GetPartyFollowState().active) std::abort();
  SetPartyFollowNeighbours(nullptr);
  return 0;
}
