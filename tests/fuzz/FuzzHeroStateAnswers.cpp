// The hero's vitals, experience, level, revival, health bars, the short
// answers of head 0xF3, the skill list and the option data over any frame,
// through the dispatcher with the real character pool and hero record:
// whatever the bytes, no read leaves the frame and no index leaves the pool,
// the skill list or the kept tables.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, its upper bits give the current world; the rest follows the head
// (for 0xF3 the sub-code first).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/answers/HeroStateAnswers.h"
#include "net/answers/HeroVitalsAnswers.h"
#include "net/LoginFlowState.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzCharacterPool.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/net/RecordingHeroState.h"
#include "tests/net/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"

namespace {

constexpr uint8_t kHeroStateFuzzHeads[] = {
    qx::network::kLifeShieldHead, qx::network::kManaAgHead,       qx::network::kExperienceHead,
    qx::network::kExperienceHeadB, qx::network::kHeroStateHead,
};

struct FuzzHeroWorld {
  FuzzHeroWorld() { qx::client::platform::SetNotificationService(&tray); }
  qx::test::RecordingWorldPopulation population;
  qx::test::RecordingHeroState state;
  qx::test::StatefulOptionWindows windows;
  qx::test::FakeTray tray;
  qx::test::FakePlatformApp app{qx::test::AppSlot::kRegister};
  qx::assets::CharacterAttribute hero;
};

void FreshHeroWorld(FuzzHeroWorld& world) {
  qx::fuzz::FreshFuzzCharacterPool(true);
  world.hero.Init();
  qx::assets::CharacterAttr = &world.hero;
}

}  // namespace

QX_FUZZ_TARGET(FuzzHeroStateAnswers)(const uint8_t* data, size_t size) {
  static FuzzHeroWorld world;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshHeroWorld(world);
  world.population.lines.clear();
  world.population.spawns.clear();
  world.state.lines.clear();
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  if (size < 2) return 0;
  const uint8_t head = kHeroStateFuzzHeads[data[0] % sizeof(kHeroStateFuzzHeads)];
  const bool c2 = (data[1] & 1) != 0;
  qx::world::GetMapManager().WorldActive = data[1] >> 1;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  return 0;
}
