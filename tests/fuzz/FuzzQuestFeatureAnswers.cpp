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
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzCharacterPool.h"
#include "tests/net/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"

namespace {

constexpr uint8_t kQuestFeatureFuzzHeads[] = {
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA7, 0xA8, 0xA9, 0xF6, 0xF9, 0xAE, 0xBF, 0xD2, 0xF3,
    0x0B, 0x47, 0x48, 0x4A, 0x4B, 0x4E, 0x5D, 0x8E, 0xD1, 0xD7, 0xEC, 0xFE,
};

struct FuzzQuestFeatureWorld {
  FuzzQuestFeatureWorld() {
    qx::client::platform::SetNotificationService(&tray);
    qx::ui::CNewUIMessageBoxMng::GetInstance().Create(&windows);
  }
  qx::test::RecordingWorldPopulation population;
  qx::test::FakeTray tray;
  qx::test::FakePlatformApp app{qx::test::AppSlot::kRegister};
  qx::ui::CNewUIObjManager windows;
  qx::assets::CharacterAttribute hero;
};

void FreshQuestFeatureWorld(FuzzQuestFeatureWorld& world) {
  qx::fuzz::FreshFuzzCharacterPool(true);
  world.hero.Init();
  qx::assets::CharacterAttr = &world.hero;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzQuestFeatureWorld world;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshQuestFeatureWorld(world);
  world.population.lines.clear();
  world.population.spawns.clear();
  qx::ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  if (size < 2) return 0;
  const uint8_t head = kQuestFeatureFuzzHeads[data[0] % sizeof(kQuestFeatureFuzzHeads)];
  const bool c2 = (data[1] & 1) != 0;
  qx::world::GetMapManager().WorldActive = data[1] >> 1;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  return 0;
}
