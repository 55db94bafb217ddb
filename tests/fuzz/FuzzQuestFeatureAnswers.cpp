// The quest and pet answers, the helper and event answers of heads 0xAE and
// 0xBF, the in-game shop, the server commands and notices of head 0xF3, the
// world events and Monk skills, the short feature answers and the JSON
// messages over any frame, through the dispatcher with the real character
// pool, hero record and message boxes: whatever the bytes, no read leaves the
// frame, no index leaves the pool or the kept tables, and no count makes a
// list read past its rows.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, its upper bits give the current world; the rest follows the head
// (the sub-code first where the head has one).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzAnswerWorld.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

constexpr uint8_t kQuestFeatureFuzzHeads[] = {
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA7, 0xA8, 0xA9, 0xF6, 0xF9, 0xAE, 0xBF, 0xD2, 0xF3,
    0x0B, 0x47, 0x48, 0x4A, 0x4B, 0x4E, 0x5D, 0x8E, 0xD1, 0xD7, 0xEC, 0xFE,
};

}  // namespace

QX_FUZZ_TARGET(FuzzQuestFeatureAnswers)(const uint8_t* data, size_t size) {
  static qx::fuzz::FuzzAnswerWorld world;
  qx::fuzz::DispatchFuzzAnswer(world, kQuestFeatureFuzzHeads, data, size);
  return 0;
}
