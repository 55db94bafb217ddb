// The worlds of the sample folder beyond the valley, one place each: its row
// in the warp list, the world and its files' number, the cell the hero
// arrives on and the monsters that stand there. The sample folder writes
// their worlds, the demo server moves the hero there and shows the monsters,
// and the tests warp there.
#pragma once

#include <cstdint>
#include <span>

namespace qx::test {

// A monster (or NPC) of the place: its type, and the model number the
// world's module makes it with (a monster model from the monster base on,
// else an NPC model).
struct SamplePlaceMonster {
  uint16_t key = 0;
  uint16_t type = 0;
  int model = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t direction = 1;
  const char* name = nullptr;  // its row of the sample's monster names (null: the valley's own)
};

struct SamplePlace {
  int32_t destination = 0;  // the warp list's id (the warp request carries it)
  const char* name = "";    // the warp list's row and the "/move" name
  int32_t requiredLevel = 1;
  int world = 0;
  int fileNumber = 0;  // Data/World<fileNumber>
  uint8_t x = 0;       // the arrival cell
  uint8_t y = 0;
  int nameText = 0;  // the global text the client names the world by
  const char* worldName = "";
  std::span<const SamplePlaceMonster> monsters;
  int baseWorld = -1;  // a custom map's: the world whose module serves it (-1: none)
  // The warp list's second name, which "/move" takes too ("": none): one
  // word without accents, so that a keyboard without them reaches the place.
  const char* secondName = "";
  const char* greeting = "";    // the server's welcome notice on the way in ("<greeting>, <hero>!"), naming the world
};

// The fort's hub, world 69: a gate beyond the arrival cell (the fort's hub
// places it on its own spot) and two guards beside the way.
inline constexpr int kSampleFortWorld = 69;
inline constexpr uint16_t kSampleFortGateType = 524;
inline constexpr uint16_t kSampleFortGuardType = 506;
// A Ruzoru world, 24, with two of its sea monsters; the town, world 51,
// with one of its NPCs and one of its monsters.
inline constexpr int kSampleRuzoruWorld = 24;
inline constexpr int kSampleTownWorld = 51;
// The first cursed temple, world 45 (its files are the temples' World47):
// its statue and two of its phantoms; the server opens the temple's match.
inline constexpr int kSampleTempleWorld = 45;
// The Reravor ruins, world 37, with two of its ruin monsters.
inline constexpr int kSampleReravorWorld = 37;
// The Reravor relics, world 38, with two of its relic guardians.
inline constexpr int kSampleRelicsWorld = 38;
// World 31 with two of its monster kinds.
inline constexpr int kSampleWorld31 = 31;
// A regional map, the dark marsh of world 56, with a Sapi beast and a shadow pawn.
inline constexpr int kSampleMarshWorld = 56;
// The siege world, 30, out of battle: a castle guard, a siege gate, the
// castle lord, whose talk opens the castle window, the gate keeper of the
// castle's hunting ground, whose talk opens the entry fee window, the
// siege guard NPC, whose talk opens the siege registration window, and a
// gate lever, whose talk opens the siege gate's switch window.
inline constexpr int kSampleSiegeWorld = 30;
inline constexpr uint16_t kSampleCastleLordKey = 3703;
inline constexpr uint16_t kSampleCastleLordType = 223;
inline constexpr uint16_t kSampleGateKeeperKey = 3704;
inline constexpr uint16_t kSampleGateKeeperType = 224;
// The castle guard, whose talk opens the siege registration window.
inline constexpr uint16_t kSampleCastleGuardKey = 3705;
inline constexpr uint16_t kSampleCastleGuardType = 224;
// A gate lever, whose talk opens the switch window of the siege gate (3702).
inline constexpr uint16_t kSampleGateLeverKey = 3706;
inline constexpr uint16_t kSampleGateLeverType = 219;
inline constexpr uint16_t kSampleSiegeGateKey = 3702;
// The first blood castle, world 11 (its files are World12), with the
// castle's herald, whose talk the server answers with the event's end: the
// end state and the result frame, which the client shows on its result board.
inline constexpr int kSampleBloodCastleWorld = 11;
inline constexpr uint16_t kSampleHeraldKey = 3901;
inline constexpr uint16_t kSampleHeraldType = 232;
// A custom map: world 120, which the pack's record binds to the lake map of
// world 113, with two of the valley's beasts.
inline constexpr int kSampleLakeWorld = 120;
inline constexpr int kSampleLakeBaseWorld = 113;

std::span<const SamplePlace> SamplePlaces();
// The place of a warp list id; null for the valley's own places and unknown ids.
const SamplePlace* FindSamplePlace(int32_t destination);
// The place of a world; null for the valley's worlds and every other.
const SamplePlace* FindSamplePlaceOfWorld(int world);

}  // namespace qx::test
