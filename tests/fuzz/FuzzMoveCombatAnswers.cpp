// The movement, teleport, terrain, rain, action, skill, area-skill, chain-hit
// and skill-end answers over any frame, through the dispatcher with the real
// character pool and terrain grid: whatever the bytes, no read leaves the
// frame, no index leaves the pool and no cell leaves the grid.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, bit 1 for an enciphered arrival, the other bits the current
// world; the rest follows the head.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "answers/MoveCombatAnswers.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/answers/RecordingMoveCombat.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/CharacterPool.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterModelIds.h"

namespace {

constexpr uint8_t kMoveCombatHeads[] = {
    qx::network::kMoveCharacterHead, qx::network::kPositionHead,       qx::network::kTeleportHead,
    qx::network::kTerrainAttributeHead, qx::network::kRainHead,         qx::network::kActionHead,
    qx::network::kSkillOnTargetHead,  qx::network::kMonsterSkillHead,  qx::network::kAreaSkillHead,
    qx::network::kChainHitHead,       qx::network::kSkillEndHead,
};

struct MoveCombatFuzzWorld {
  qx::test::RecordingWorldPopulation population;
  qx::test::RecordingMoveCombat services;
  qx::test::RecordingFrameServices frames;
};

void PlaceFuzzCharacter(int slot, uint16_t key, int model, int kind, int x, int y) {
  qx::world::CHARACTER* c = qx::world::GetCharacter(slot);
  c->Object.Live = 1;
  c->Object.Visible = 1;
  c->Object.Kind = static_cast<uint8_t>(kind);
  c->Object.Type = model;
  c->Key = key;
  c->PositionX = x;
  c->PositionY = y;
  c->Object.Position[0] = (x + 0.5f) * 100.0f;
  c->Object.Position[1] = (y + 0.5f) * 100.0f;
}

// The hero (key 7), a player (key 300) and a monster (key 301) in view.
void FreshMoveCombatWorld(MoveCombatFuzzWorld& world) {
  qx::world::CGMCharacter::Release();
  qx::world::CGMCharacter::GetInstance();
  qx::world::Hero = qx::world::GetCharacter(0);
  PlaceFuzzCharacter(0, 7, qx::world::MODEL_PLAYER, 1, 10, 10);
  PlaceFuzzCharacter(1, 300, qx::world::MODEL_PLAYER, 1, 12, 10);
  PlaceFuzzCharacter(2, 301, 50, 2, 14, 10);
  qx::network::g_wHeroKey = 7;
  qx::world::ClearDroppedItems();
  qx::network::ResetMoveCombatRequestState();
  world.population.lines.clear();
  world.population.numbers.clear();
  world.population.layered.clear();
  world.population.spawns.clear();
  world.services.lines.clear();
  world.frames.pathRequests.clear();
  world.frames.sparkBursts.clear();
}

}  // namespace

QX_FUZZ_TARGET(FuzzMoveCombatAnswers)(const uint8_t* data, size_t size) {
  static MoveCombatFuzzWorld world;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshMoveCombatWorld(world);
  if (size < 2) return 0;
  const uint8_t head = kMoveCombatHeads[data[0] % sizeof(kMoveCombatHeads)];
  const bool c2 = (data[1] & 1) != 0;
  const bool enciphered = (data[1] & 2) != 0;
  qx::world::GetMapManager().WorldActive = data[1] >> 2;
  const size_t header = c2 ? 4 : 3;
  const size_t body = std::min<size_t>(size - 2, (c2 ? 16384 : 255) - header);
  std::vector<uint8_t> frame(header + body);
  const size_t total = frame.size();
  frame[0] = c2 ? 0xC2 : 0xC1;
  if (c2) {
    frame[1] = static_cast<uint8_t>(total >> 8);
    frame[2] = static_cast<uint8_t>(total);
  } else {
    frame[1] = static_cast<uint8_t>(total);
  }
  frame[header - 1] = head;
  std::copy_n(data + 2, body, frame.begin() + static_cast<std::ptrdiff_t>(header));
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), enciphered);
  return 0;
}
