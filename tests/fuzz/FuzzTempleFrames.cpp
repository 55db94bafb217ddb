// The temple's state frame (0xBF 0x01) on its battle HUD and its result
// frame (0xBF 0x04) on the result window over any bytes: at most ten members,
// entries read only as far as the frame reaches, a result of success or
// failure, rows no more than the frame holds and names within ten bytes.
//
// Input: byte 0 the hero's team for the result (mod 3), byte 1 which frame
// (bit 0: the result); the rest is the frame as received (byte 0 the framing code).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/CursedTempleWindows.h"

QX_FUZZ_TARGET(FuzzTempleFrames)(const uint8_t* data, size_t size) {
  using namespace qx::ui::events;
  if (size < 2) return 0;
  static CNewUICursedTempleSystem hud;
  static CNewUICursedTempleResult result;
  const uint8_t* frame = data + 2;
  const int length = size - 2 > 4096 ? 4096 : static_cast<int>(size - 2);
  if ((data[1] & 1) == 0) {
    hud.ResetGameInfo();
    hud.SetGameInfo(frame, length);
    if (hud.MemberCount() < 0 || hud.MemberCount() > kTempleMaxMembers) std::abort();
    if (length < 14 && hud.MemberCount() != 0) std::abort();
    if (hud.GetTeam() < 0 || hud.GetTeam() > 255) std::abort();
    return 0;
  }
  result.ResetResult();
  result.SetTeam(data[0] % 3);
  result.SetResult(frame, length);
  const size_t rows = result.Rows(0).size() + result.Rows(1).size();
  if (length < 7) {
    if (rows != 0 || result.ResultCode() != 0) std::abort();
    return 0;
  }
  if (result.ResultCode() != 1 && result.ResultCode() != 2) std::abort();
  if (rows > static_cast<size_t>((length - 7) / 20) || rows > frame[6]) std::abort();
  for (int team = 0; team < 2; ++team)
    for (const CursedTempleResultRow& row : result.Rows(team))
      if (row.name.size() > 10 || row.team != team) std::abort();
  return 0;
}
