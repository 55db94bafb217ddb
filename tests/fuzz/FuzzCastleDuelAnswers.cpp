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
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/answers/GamePacketDispatcher.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzCharacterPool.h"
#include "tests/net/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/RuntimeSystems.h"
#include "net/answers/CastleAnswers.h"
#include "world/session/DuelState.h"

namespace {

constexpr uint8_t kCastleDuelFuzzHeads[] = {0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB9, 0xBD, 0xF8};
// The siege answers share head 0xB2 (sub-codes 0x11 to 0x17) with the castle ones.

struct FuzzCastleDuelWorld {
  FuzzCastleDuelWorld() {
    qx::client::platform::SetNotificationService(&tray);
    qx::ui::CNewUIMessageBoxMng::GetInstance().Create(&windows);
  }
  qx::test::RecordingWorldPopulation population;
  qx::test::FakeTray tray;
  qx::test::FakePlatformApp app{qx::test::AppSlot::kRegister};
  qx::ui::CNewUIObjManager windows;
  qx::assets::CharacterAttribute hero;
};

void FreshCastleDuelWorld(FuzzCastleDuelWorld& world) {
  qx::fuzz::FreshFuzzCharacterPool(true);
  world.hero.Init();
  qx::assets::CharacterAttr = &world.hero;
  qx::world::CDuelMgr::Instance().Reset();
  qx::network::GetCastleState() = qx::network::CastleState{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzCastleDuelWorld world;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshCastleDuelWorld(world);
  world.population.lines.clear();
  world.population.spawns.clear();
  qx::ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  if (size < 2) return 0;
  const uint8_t head = kCastleDuelFuzzHeads[data[0] % sizeof(kCastleDuelFuzzHeads)];
  const bool c2 = (data[1] & 1) != 0;
  qx::world::GetMapManager().WorldActive = data[1] >> 1;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  return 0;
}
