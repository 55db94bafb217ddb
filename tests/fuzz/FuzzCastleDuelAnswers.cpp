// The duel, castle, siege, event, fortress and faction answers over any
// frame, through the dispatcher with the real character pool, hero record,
// duel state and message boxes: whatever the bytes, no read leaves the frame
// and no count makes a list read past its names or records.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, its upper bits give the current world; the rest follows the head
// (the sub-code first where the head has one).
#include <cstddef>
#include <cstdint>

#include "answers/CastleAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "answers/SiegeBattleAnswers.h"
#include "tests/fuzz/FuzzAnswerWorld.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/session/DuelState.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"

namespace {

constexpr uint8_t kCastleDuelFuzzHeads[] = {0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB9, 0xBD, 0xF8, 0x90, 0x91,
                                            0x92, 0x93, 0x94, 0x95, 0x96, 0x9A, 0x9B, 0x9D, 0x9E, 0xAF,
                                            0xB6, 0xB7, 0xB8, 0xBA, 0xBB, 0xBC, 0xF7};
// The siege answers share head 0xB2 (sub-codes 0x11 to 0x17) with the castle ones.

int g_matchWorld = 11;

void ResetCastleDuelState() {
  qx::world::CDuelMgr::Instance().Reset();
  qx::network::GetCastleState() = qx::network::CastleState{};
  qx::network::GetGoldBowmanState() = qx::network::GoldBowmanState{};
  qx::network::ReleaseCrownSwitchUsers();
  qx::network::GetSiegeMapState() = qx::network::SiegeMapState{};
  // The event answers act on an event world's match.
  qx::ui::events::CreateMatchForWorld(qx::world::GetMapManager(), g_matchWorld);
}

}  // namespace

QX_FUZZ_TARGET(FuzzCastleDuelAnswers)(const uint8_t* data, size_t size) {
  static qx::fuzz::FuzzAnswerWorld world;
  g_matchWorld = size > 0 && (data[size - 1] & 1) != 0 ? 9 : 11;
  qx::fuzz::DispatchFuzzAnswer(world, kCastleDuelFuzzHeads, data, size, &ResetCastleDuelState);
  return 0;
}
