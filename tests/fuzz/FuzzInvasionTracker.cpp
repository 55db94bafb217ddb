// The invasion tracker's three readers — the invasion state and the kill
// update of head 0x4E, and the monster information of head 0xF3 — through
// the dispatcher and the game floor's services, with the tracker's second
// step, mouse handling and drawing between them: whatever the bytes, no read
// leaves the frame, the shown invasion is none or a kept id of 0..49, no
// killed count is negative and the shown panel's scroll stays inside its rows.
//
// Input: byte 0 picks the step (mod 3): 0 a head 0x4E frame (byte 1 bit 0
// asks for C2; the body follows, the sub-code first), 1 a head 0xF3 frame
// (sub-code 0xD4 and the body from byte 1 on), 2 a frame of the tracker:
// bytes 1-2 the pointer, byte 3 the buttons, byte 4 the wheel steps and
// byte 5 the seconds that pass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/HeroStateService.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FakeClockSource.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/InvasionManager.h"
#include "tests/support/MouseButtonEvents.h"

namespace {

struct FuzzInvasionWorld {
  FuzzInvasionWorld() {
    std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> block =
        qx::client::GetClientCustomData().FeatureBlock();
    block[qx::client::ClientCustomData::kFeatureByteOffset + 27] = 1;
    qx::client::GetClientCustomData().SetFeatureBlock(block);
    qx::game::RegisterFeatureAnswerServices();
    qx::network::SetHeroStateServices(&heroState);
    qx::ui::overhead::CGMInvasionManager::GetInstance().SetInfoRequestSink([](uint16_t) {});
  }
  qx::game::HeroStateService heroState;
  qx::test::FakeClockSource clock{1000.0};
};

void CheckInvasionTracker(const qx::ui::overhead::CGMInvasionManager& tracker) {
  const int current = tracker.CurrentId();
  if (current < -1 || current >= qx::ui::overhead::kMaxInvasionIds) std::abort();
  if (current >= 0 && tracker.Find(current) == nullptr) std::abort();
  for (int id = 0; id < qx::ui::overhead::kMaxInvasionIds; ++id) {
    const qx::ui::overhead::InvasionRecord* record = tracker.Find(id);
    if (record == nullptr) continue;
    if (record->Id != id || record->Name.size() > 64) std::abort();
    for (const qx::ui::overhead::InvasionMonsterRow& row : record->Monsters)
      if (row.Killed < 0) std::abort();
  }
  if (tracker.Find(-1) != nullptr || tracker.Find(qx::ui::overhead::kMaxInvasionIds) != nullptr) std::abort();
  const qx::ui::overhead::InvasionRecord* shown = current >= 0 ? tracker.Find(current) : nullptr;
  const int rows = shown != nullptr ? static_cast<int>(shown->Monsters.size()) : 0;
  if (tracker.Scroll() < 0) std::abort();
  // While the panel shows, the scroll stays inside the rows.
  const bool panel = tracker.IsShown() && tracker.IsOpen() && shown != nullptr && shown->SecondsLeft > 0;
  if (panel && tracker.Scroll() > 0 && tracker.Scroll() > rows - qx::ui::overhead::kInvasionVisibleRows) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzInvasionTracker)(const uint8_t* data, size_t size) {
  static FuzzInvasionWorld world;
  static int runs = 0;
  qx::ui::overhead::CGMInvasionManager& tracker = qx::ui::overhead::CGMInvasionManager::GetInstance();
  if (runs++ % 64 == 0) tracker.Reset();
  if (size < 2) return 0;
  switch (data[0] % 3) {
    case 0: {
      const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0x4E, (data[1] & 1) != 0, data + 2, size - 2);
      qx::network::DispatchGamePacket(0x4E, frame.data(), static_cast<int>(frame.size()), false);
      break;
    }
    case 1: {
      std::vector<uint8_t> body{0xD4};
      body.insert(body.end(), data + 1, data + size);
      const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, false, body.data(), body.size());
      qx::network::DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
      break;
    }
    default: {
      const auto at = [&](size_t i) { return i < size ? data[i] : uint8_t{0}; };
      qx::client::PointerX = static_cast<float>(at(1)) * 3.2f;
      qx::client::PointerY = static_cast<float>(at(2)) * 2.4f;
      const bool down = (at(3) & 1) != 0;
      qx::test::HoldMouseKey(1, down);
      qx::client::LeftButtonDown = down ? 1 : 0;
      qx::client::LeftButtonPressed = (at(3) & 2) != 0 ? 1 : 0;
      qx::ui::UpdateKeyStates();
      qx::client::WheelSteps = static_cast<int8_t>(at(4));
      world.clock.Advance(1000.0 * (at(5) % 4));
      tracker.SetPosition(400, 2);
      tracker.Update();
      tracker.UpdateMouseEvent();
      tracker.Render();
      qx::client::WheelSteps = 0;
      break;
    }
  }
  CheckInvasionTracker(tracker);
  return 0;
}
