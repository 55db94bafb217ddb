/*
 * Tests the hero's cell against the gate rectangles and, when it stands still inside an entrance
 * whose level, pet and wing conditions hold, asks the server to teleport it. CheckGateZones walks
 * the table, GateAllows judges the conditions and writes refusals to the chat, and
 * SendRequestGateMove turns down a request that comes too soon. Repeats are held back by a refusal
 * counter, stepped down at the head of CheckGateZones, and by WarpWaitFrames in the shared hero
 * control state.
 */
#include "game/GateZones.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::game {

namespace {

constexpr int kErrorLine = 4;
constexpr int kGateLevelText = 350;
constexpr int kPetGateText = 261;
constexpr int kWingGateText = 263;
constexpr int kWingPetGateText = 569;

// Kept beside the time because a time of 0 can't mean "no move yet": a clock reading below 3000
// would then refuse the first gate.
bool g_hasZeroThirtyMove = false;
uint32_t g_lastZeroThirtyMoveMs = 0;
// The frame counter of the last pet or wing refusal, so it is written at most
// once per kGateRefusalWaitFrames frames.
int g_refusalFramesLeft = 0;

// Cut to 32 bits, so the age of a move must be taken as an unsigned difference, which survives a
// wrap: 500 after 4294967000 gives 796 ms.
uint32_t NowMs() { return static_cast<uint32_t>(static_cast<uint64_t>(client::GetClockSource().NowMs())); }

int EquippedType(const assets::CharacterAttribute& hero, int slot) { return hero.equipment[slot].Type; }

bool WingsOpenGates6265(int wingsType) {
  if (wingsType < 0) return false;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  if (items.GetItemClassCode(wingsType) == 6) return true;
  const int kind = items.GetItemKind(wingsType);
  return (kind >= 22 && kind <= 28) || kind == 60 || kind == 62 || kind == 76 || kind == 80;
}

// A pet or wing refusal: its text, at most once per 50 frames.
void Refuse(const std::string& line) {
  // Pet and wing texts share this counter, so either one silences the other until it has run down.
  if (g_refusalFramesLeft > 0) return;
  HeroControlServices().AddChatLine(line, kErrorLine);
  g_refusalFramesLeft = kGateRefusalWaitFrames;
}

std::string LevelText(int level) {
  return text::FormatTextArgs(text::GetGlobalText(kGateLevelText), {level});
}

// Whether the gate is taken; writes the refusals.
bool GateAllows(int gate, int required, int level, const assets::CharacterAttribute& hero) {
  HeroControlState& s = HeroControl();
  const int pet = EquippedType(hero, 8);
  // This gate refuses without a text and without setting a wait, so it is tested again on the next
  // frame.
  if (gate == 28) return level >= required;
  if ((gate >= 45 && gate <= 49) || gate == 55 || gate == 56) {
    if (pet == 6658 || pet == 6659) {
      Refuse(text::GetGlobalText(kPetGateText));
      return false;
    }
  } else if (gate >= 62 && gate <= 65) {
    if (WingsOpenGates6265(EquippedType(hero, 7))) {
      if (pet == 6658) {
        Refuse(text::GetGlobalText(kWingPetGateText));
        return false;
      }
    } else {
      std::string line = text::GetGlobalText(kWingGateText);
      Refuse(line);
      // The counter is stepped down before the gates are tested, so a full 50 here means a refusal
      // was written in this same pass. The level line goes out with that text and is not repeated
      // on the frames after it.
      if (level < required && g_refusalFramesLeft == kGateRefusalWaitFrames)
        HeroControlServices().AddChatLine(LevelText(required), kErrorLine);
      return false;
    }
  }
  if (level >= required) return true;
  // Too low a level holds back every gate, not just the text, until WarpWaitFrames is 0 again.
  s.WarpWaitFrames = kGateRefusalWaitFrames;
  HeroControlServices().AddChatLine(LevelText(required), kErrorLine);
  return false;
}

}  // namespace

bool SendRequestGateMove(int gate) {
  if (network::IsWarpCommandPending()) return false;
  if (g_hasZeroThirtyMove && NowMs() - g_lastZeroThirtyMoveMs < kZeroThirtyMoveWaitMs) return false;
  int sent = 0;
  network::SendRequestTeleport(&sent, gate, 0, 0);
  return sent != 0;
}

void ResetGateMoveState() {
  g_hasZeroThirtyMove = false;
  g_lastZeroThirtyMoveMs = 0;
  g_refusalFramesLeft = 0;
  network::SetWarpCommandPending(false);
}

void CheckGateZones() {
  if (g_refusalFramesLeft > 0) --g_refusalFramesLeft;
  world::CHARACTER* heroCharacter = world::Hero;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (heroCharacter == nullptr || hero == nullptr) return;
  IHeroControlServices& services = HeroControlServices();
  if (services.CarriesGateBlockItem()) return;
  HeroControlState& s = HeroControl();
  const std::vector<assets::GateRecord>& gates = assets::GateTable();
  const int world = world::GetMapManager().WorldActive;
  const int x = heroCharacter->PositionX;
  const int y = heroCharacter->PositionY;
  // Bounded by the loaded rows and by kGateRecords, whichever is smaller; the index is also the
  // gate number sent to the server.
  const int count = std::min<int>(static_cast<int>(gates.size()), assets::kGateRecords);
  for (int i = 0; i < count; ++i) {
    const assets::GateRecord& g = gates[static_cast<size_t>(i)];
    if (g.Kind != 1 || g.World != world || x < g.X1 || x > g.X2 || y < g.Y1 || y > g.Y2) continue;
    if (s.WarpWaitFrames != 0 || heroCharacter->Movement != 0) continue;
    const int baseClass = heroCharacter->GetBaseClass();
    int required = g.Level;
    // Multiplied before the integer division, which rounds down: a gate of level 50 asks 33 of
    // these classes.
    if (baseClass == 3 || baseClass == 4 || baseClass == 6) required = 2 * required / 3;
    if (!GateAllows(i, required, hero->level, *hero)) continue;
    if (!SendRequestGateMove(i)) {
      network::SetWarpCommandPending(false);
      continue;
    }
    s.WarpWaitFrames = kWarpWaitForServer;
    ClientLogWrite("[HERO] gate %d taken\r\n", i);
    // A target outside the table gives -1, which matches no world below, so neither the saving nor
    // the 0-30 wait applies.
    const int destination = g.Target < gates.size() ? gates[g.Target].World : -1;
    if (destination == 30 || destination == 31) services.SaveOptionsAndMacros();
    s.PointedItem = s.PointedNpc = s.PointedCharacter = s.PointedObject = -1;
    s.AttackRepeatMode = -1;
    // Between worlds 0 and 30 the time stamp holds back the next request in place of the pending
    // flag.
    if ((world == 0 && destination == 30) || (world == 30 && destination == 0)) {
      g_hasZeroThirtyMove = true;
      g_lastZeroThirtyMoveMs = NowMs();
      network::SetWarpCommandPending(false);
    } else {
      network::SetWarpCommandPending(true);
    }
    s.IdleTurnTicks = 0;
  }
}

}  // namespace qx::game
