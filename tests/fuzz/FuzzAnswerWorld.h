// What the answer fuzz targets that dispatch whole frames share: the world
// they dispatch into (a recording population, the tray, the platform app, the
// message boxes and a hero record) and the step of one input. Byte 0 of an
// input picks the head (mod the target's list), byte 1 bit 0 asks for a C2
// frame and its upper bits give the current world; the rest follows the head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzCharacterPool.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/RuntimeSystems.h"

namespace qx::fuzz {

struct FuzzAnswerWorld {
  FuzzAnswerWorld() {
    client::platform::SetNotificationService(&tray);
    ui::CNewUIMessageBoxMng::GetInstance().Create(&windows);
  }
  test::RecordingWorldPopulation population;
  test::FakeTray tray;
  test::FakePlatformApp app{test::AppSlot::kRegister};
  ui::CNewUIObjManager windows;
  assets::CharacterAttribute hero;
  int runs = 0;
};

// One input: every 64th starts from a fresh pool and hero (and the target's
// own reset, when given); the kept lines, boxes and chat go before each.
template <size_t N>
void DispatchFuzzAnswer(FuzzAnswerWorld& world, const uint8_t (&heads)[N], const uint8_t* data, size_t size,
                        void (*reset)() = nullptr) {
  if (world.runs++ % 64 == 0) {
    FreshFuzzCharacterPool(true);
    world.hero.Init();
    assets::CharacterAttr = &world.hero;
    if (reset != nullptr) reset();
  }
  world.population.lines.clear();
  world.population.spawns.clear();
  ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->Clear();
  if (size < 2) return;
  const uint8_t head = heads[data[0] % N];
  const bool c2 = (data[1] & 1) != 0;
  world::GetMapManager().WorldActive = data[1] >> 1;
  const std::vector<uint8_t> frame = MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

}  // namespace qx::fuzz
