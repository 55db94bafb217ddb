// The event scripts over any stage messages and any answers of the
// cinematic direction: whatever the bytes, the scene's phase and step stay
// in their ranges, a frame summons no more than a scene's group, and the
// sky stage never holds outside world 39.
//
// Input: byte 0 picks the world (34, 39 or 10); then pairs of bytes, the
// first picking the step (mod 4: a world 39 stage message, a Riruraz stage,
// up to eight frames, the direction's reset) and the second its value. The
// direction's answers (travelling, waits over, actors standing and acting)
// are the bits of the input read round and round.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"

namespace {

class ScriptedDirection final : public qx::world::IDirectionServices {
 public:
  ScriptedDirection(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  void CameraMoveTo(int, int, int, float) override {
    ++Values().cameraPhase;
    Values().step = 0;
  }
  bool MoveCamera() override {
    const bool travelling = Bit();
    if (!travelling && Bit()) Values().arrived = true;
    return travelling;
  }
  bool Wait(int) override { return Advance(Bit()); }
  void SummonActor(int, int, int, float, bool advance, bool, float) override {
    ++summonedThisFrame;
    Advance(advance);
  }
  bool MoveActor(int, int, int, float, float) override { return Bit(); }
  bool ActorAction(int, int, int, bool, bool advance) override { return Bit() && Advance(advance); }
  void Reset() override { Values() = qx::world::DirectionValues{}; }

  int summonedThisFrame = 0;

 private:
  bool Advance(bool yes) {
    if (yes) ++Values().step;
    return yes;
  }
  bool Bit() {
    if (size_ == 0) return false;
    const bool bit = ((data_[(bit_ / 8) % size_] >> (bit_ % 8)) & 1) != 0;
    ++bit_;
    return bit;
  }
  const uint8_t* data_;
  size_t size_;
  size_t bit_ = 0;
};

void Check(ScriptedDirection& direction, int world) {
  const qx::world::DirectionValues& v = direction.Values();
  if (v.cameraPhase < 0 || v.cameraPhase > 6) std::abort();
  if (v.step < 0 || v.step > 64) std::abort();
  if (direction.summonedThisFrame > 27) std::abort();
  if (world != 39 && qx::world::GetReravorDirection().IsSkyLikeStage()) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzEventDirections)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr int kWorlds[] = {34, 39, 10};
  const int world = kWorlds[data[0] % 3];
  qx::world::GetMapManager().WorldActive = world;
  ScriptedDirection direction(data, size);
  qx::world::SetDirectionServices(&direction);
  qx::world::GetReravorDirection() = qx::world::CReravorDirection{};
  qx::world::GetMvpDirection().Init();
  qx::world::GetMvpDirection().ResetTimer();
  for (size_t i = 1; i + 1 < size; i += 2) {
    const uint8_t value = data[i + 1];
    switch (data[i] % 4) {
      case 0: qx::world::GetReravorDirection().SetState(value >> 5, value & 0x1F); break;
      case 1: qx::world::GetMvpDirection().SetStage(value % 4); break;
      case 2:
        for (int frame = 0; frame <= value % 8; ++frame) {
          direction.summonedThisFrame = 0;
          qx::world::UpdateEventDirections();
          Check(direction, world);
        }
        break;
      default: qx::world::ResetCinematicDirection(); break;
    }
    Check(direction, world);
  }
  qx::world::SetDirectionServices(nullptr);
  qx::world::GetMapManager().WorldActive = -1;
  return 0;
}
