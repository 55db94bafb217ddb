// The viewport, item, guild, buff, damage and death answers over any frame,
// through the dispatcher with the real character pool and dropped-item
// table: whatever the bytes, no read leaves the frame and no index leaves
// the pool or the table.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, bit 1 for the window behind others; the rest follows the head.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/answers/DamageAnswers.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/answers/ObjectBuffPath.h"
#include "net/answers/ViewportAnswers.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzCharacterPool.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/net/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"

namespace {

constexpr uint8_t kPopulationHeads[] = {
    qx::network::kPlayerViewportHead, qx::network::kMonsterViewportHead, qx::network::kDeleteCharacterViewportHead,
    qx::network::kSummonViewportHead, qx::network::kItemViewportHead,    qx::network::kDeleteItemViewportHead,
    qx::network::kTransformViewportHead, qx::network::kGuildViewportHead, qx::network::kPreviewViewportHead,
    qx::network::kBuffStateHead,      qx::network::kHeroBuffHead,        qx::network::kDamageHead,
    qx::network::kDeathHead,
};

struct FuzzWorld {
  FuzzWorld() { qx::client::platform::SetNotificationService(&tray); }
  qx::test::QuietMonsterCreation monsters;
  qx::test::FakeTray tray;
  qx::test::FakePlatformApp app{qx::test::AppSlot::kRegister};
};

void FreshWorld() {
  qx::fuzz::FreshFuzzCharacterPool(false);
}

}  // namespace

QX_FUZZ_TARGET(FuzzWorldPopulationAnswers)(const uint8_t* data, size_t size) {
  static FuzzWorld world;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshWorld();
  world.tray.balloons.clear();
  if (size < 2) return 0;
  const uint8_t head = kPopulationHeads[data[0] % sizeof(kPopulationHeads)];
  const bool c2 = (data[1] & 1) != 0;
  world.app.window.foreground = (data[1] & 2) == 0;
  qx::world::GetMapManager().WorldActive = data[1] >> 2;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), (data[1] & 4) != 0);
  return 0;
}
