// The flee answer and far moves over any bytes, walked with the world's own
// path finder and walker on a terrain grid the input scatters walls over:
// whatever the bytes, no read leaves the frame, no cell leaves the grid and
// every walk ends.
//
// Input: byte 0 bit 0 picks a flee frame (1) or a long move (0); bytes 1-2
// the hero's cell; then for a flee the frame body from offset 4 (flee x, y,
// duration), for a move the goal cell in bytes 3-4; every later byte pair is
// a wall cell offset from the hero (each byte - 128).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/FrameClock.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FakeClockSource.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterCreation.h"
#include "world/character/FleeWalk.h"
#include "world/character/GridPathFinder.h"
#include "world/character/HeroLongMoveController.h"
#include "world/character/WorldCharacterServices.h"

namespace {

struct FleeFuzzWorld {
  qx::test::FakeClockSource clock;
  qx::world::WorldCharacterFrameServices paths;
  FleeFuzzWorld() {
    qx::world::SetCharacterFrameServices(&paths);
    qx::world::GetGridPathFinder().Init();
    qx::world::GetMapManager().WorldActive = 3;
  }
};

}  // namespace

QX_FUZZ_TARGET(FuzzFleeWalk)(const uint8_t* data, size_t size) {
  static FleeFuzzWorld world;
  if (size < 3) return 0;
  qx::world::ResetTerrainGrid();
  qx::world::CGMCharacter::Release();
  qx::world::CGMCharacter::GetInstance();
  qx::world::CHARACTER& hero = *qx::world::GetCharacter(0);
  qx::world::Hero = &hero;
  hero.Object.Live = 1;
  hero.PositionX = data[1];
  hero.PositionY = data[2];
  hero.Object.Position[0] = (data[1] + 0.5f) * 100.0f;
  hero.Object.Position[1] = (data[2] + 0.5f) * 100.0f;

  const bool flee = (data[0] & 1) != 0;
  const size_t bodyEnd = std::min<size_t>(size, flee ? 8 : 5);
  for (size_t i = bodyEnd; i + 1 < size; i += 2) {
    const int x = hero.PositionX + data[i] - 128;
    const int y = hero.PositionY + data[i + 1] - 128;
    if (x >= 0 && x < 256 && y >= 0 && y < 256)
      qx::world::Terrain().TerrainAttributes[static_cast<size_t>(y * 256 + x)] = qx::world::kTerrainWall;
  }

  qx::world::StopFleeWalk();
  qx::world::HeroLongMoveController& moves = qx::world::GetHeroLongMoveController();
  moves.ClearLongMove();
  if (flee) {
    std::vector<uint8_t> frame = {0xC1, 0, 0xF3, 0xDB};
    frame.insert(frame.end(), data + 3, data + bodyEnd);
    frame[1] = static_cast<uint8_t>(frame.size());
    qx::network::DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
  } else if (size >= 5) {
    moves.StartLongMove(&hero, &hero.Object, data[3], data[4]);
  }
  for (int frameIndex = 0; frameIndex < 60; ++frameIndex) {
    world.clock.Advance(40);
    qx::client::SDKChrono::Instance().Tick();
    if (!qx::world::UpdateFleeWalk(&hero)) moves.AdvanceLongMove(&hero, &hero.Object);
    if (hero.Movement != 0 && qx::world::FollowPath(hero, true)) hero.Movement = 0;
  }
  qx::world::StopFleeWalk();
  moves.ClearLongMove();
  return 0;
}
