// Walking, position corrections, the hero's teleports and warps, terrain
// attribute changes and the rain level.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/DebugConsole.h"
#include "assets/BitmapIdsLoading.h"
#include "answers/AnswerReader.h"
#include "answers/MoveCombatAnswers.h"
#include "answers/MoveCombatServices.h"
#include "answers/WorldPopulationServices.h"
#include "answers/WorldEntryGuard.h"
#include "assets/ModelIdsAssets.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "world/effects/Weather.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItemSteps.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterNeighbours.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

namespace {

constexpr int kSlidingModel = 829;
constexpr int kFlyingHelperModel = 7963;
constexpr int kWarpEntryText = 484;
constexpr uint16_t kSafeZoneBit = 0x01;


bool WorldNumberIn(int value, int low, int high) { return value >= low && value <= high; }

// Takes world coordinates, not cell numbers, so Position[0] and Position[1] must already hold the
// new spot when this is asked.
bool HeroStandsInSafeZone(const OBJECT& object) {
  return (world::GetTerrainAttribute(object.Position[0], object.Position[1]) & kSafeZoneBit) != 0;
}

// The hero's height on its cell; the flying helper lifts it outside the safe zone.
void PlaceHeroHeight(CHARACTER& hero) {
  // Reads the hero's x and y and the current world, so both must be set first. A warp into another
  // world runs this twice: once on arrival at the new cell and again after the load.
  OBJECT& object = hero.Object;
  object.Position[2] = world::GetTerrainHeight(object.Position[0], object.Position[1]);
  const int world = world::CurrentWorld();
  if (world >= 0 && hero.Helper.Type == kFlyingHelperModel && !HeroStandsInSafeZone(object)) {
    // On ground at height 120 the hero ends at 210 in worlds 8 and 10 and at 150 elsewhere. The
    // lift is added to a freshly read terrain height, so repeated calls do not pile up.
    object.Position[2] += world == 8 || world == 10 ? 90.0f : 30.0f;
  }
}

bool IsWarpEquipmentWorld(int world) { return world::IsChaosCastleWorld(world) || world == 190; }

// The other world's side of a warp: the load, its request, the equipment and
// sounds the match worlds change, the match object and the entry line.
void EnterWarpWorld(CHARACTER& hero, int newWorld) {
  IMoveCombatServices& services = MoveCombatServices();
  IWorldPopulationServices& population = WorldPopulationServices();
  // Read before WorldActive is overwritten; the equipment test below needs the world being left as
  // well as the one entered.
  const int oldWorld = world::CurrentWorld();
  world::GetMapManager().WorldActive = newWorld;
  services.LoadWorld(newWorld);
  if (newWorld == 34) SendRequestRirUrazStatus();
  // Either side of the warp counts: going from 190 to 0 re-equips the hero just as going from 0 to
  // 190 does.
  if (IsWarpEquipmentWorld(oldWorld) || IsWarpEquipmentWorld(newWorld)) {
    population.PlaySound(158);
    population.ShowWindow(1, false);
    world::ApplyHeroEquipment(hero);
    world::CharacterNeighbours().RemoveFollowers(hero.Object);
  }
  if (!world::IsChaosCastleWorld(newWorld)) {
    services.StopSound(153);
    services.StopSound(158);
  }
  // Sounds 902 to 905 play on while the hero moves among worlds 69 to 74 and stop on arrival
  // anywhere else.
  if (!WorldNumberIn(newWorld, 69, 74)) {
    for (int id = 902; id <= 905; ++id) services.StopSound(id);
  }
  services.CreateMatchForWorld(newWorld);
  // The earlier placement used the terrain of the world being left. Only after LoadWorld can the
  // height come from the new terrain.
  PlaceHeroHeight(hero);
  if (!WorldNumberIn(newWorld, 65, 68)) {
    const std::string entry = text::GetGlobalText(kWarpEntryText);
    // Keeps one blank between text and world name whether or not the text brings its own. An empty
    // text also gets the blank, since back() may not be called on it.
    const bool endsInBlank = !entry.empty() && entry.back() == ' ';
    services.AddChatLine(entry + (endsInBlank ? "" : " ") + population.WorldName(), 3);
  }
}

void ClearWorldAroundHero(const CHARACTER& hero) {
  world::ClearDroppedItems();
  world::ClearCharacters(hero.Key);
  // The count tells whether any mark is set and saves the clearing when none is. Table and count
  // must be reset together. The sizeof covers the whole table only while it is declared as an
  // array, not a pointer.
  if (world::g_iCharacterKeyMarkCount != 0) {
    std::memset(world::g_byCharacterKeyMark, 0, sizeof(world::g_byCharacterKeyMark));
    world::g_iCharacterKeyMarkCount = 0;
  }
  MoveCombatServices().DropOtherShopTitles();
}

}  // namespace

int RainTargetLevel() { return world::effects::Weather().WeatherTarget; }
void SetRainTargetLevel(int level) { world::effects::Weather().WeatherTarget = level; }

int ReceiveMoveCharacter(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveMoveCharacter")) return 1;
  const AnswerReader reader(packet, size, "ReceiveMoveCharacter");
  CHARACTER* c = CharacterInView(reader.U16BE(3), "ReceiveMoveCharacter");
  if (c == nullptr) return 1;
  const uint8_t x = reader.U8(5);
  const uint8_t y = reader.U8(6);
  DebugConsoleWrite(GetDebugConsole(), 2, "ReceiveMoveCharacter : %s | (sX : %d - %d) | (sY : %d - %d)]", c->Name,
                    c->PositionX, x, c->PositionY, y);
  // A character whose death timer is running keeps its facing, cell and target; the answer is
  // dropped whole.
  if (c->DieTimer.current != 0.0) return 1;
  // The facing sits in the upper four bits: a byte of 0x30 gives 3.
  c->FacingDirection = static_cast<uint8_t>(reader.U8(7) >> 4);
  // The hero's own walk takes precedence. While Movement is set only the facing changes; a
  // standing hero takes over the cell at once, without a path.
  if (c == world::Hero) {
    if (c->Movement == 0) {
      c->PositionX = x;
      c->PositionY = y;
    }
    return 1;
  }
  // Stored before the branches below, so the target is known even when no path is started.
  c->TargetX = x;
  c->TargetY = y;
  OBJECT& object = c->Object;
  // This model finds no path: its cell jumps to the target, and it turns from its present Position
  // towards the cell's corner, 1200 for x 12. Position itself is not touched here; SlideStep is
  // set to 1 instead.
  if (object.Type == kSlidingModel) {
    c->PositionX = x;
    c->PositionY = y;
    const float to[3] = {static_cast<float>(x) * 100.0f, static_cast<float>(y) * 100.0f, object.Position[2]};
    object.Angle[2] = world::CalcHeadingAngle(object.Position, to);
    world::SetCharacterWalkAction(*c);
    c->SlideStep = 1;
    return 1;
  }
  // While the start delay runs, only the facing and the target are taken over and the present path
  // stays.
  if (c->PathStartDelay > 0.0f) return 1;
  const int world = world::CurrentWorld();
  const int mask = WorldNumberIn(world, 65, 68) ? 4 : 2;
  // The path starts at the character's cell, not at its drawn position. Without a path the
  // character stands, so an old walk does not go on towards a target no longer valid.
  if (world::CharacterFrameServices().FindPath(c->PositionX, c->PositionY, x, y, c->Path, 0.0f, mask)) {
    c->Movement = 1;
  } else {
    c->Movement = 0;
    world::SetCharacterStandAction(*c);
  }
  return 1;
}

// Sets cell and target to the same place with no path search, unlike ReceiveMoveCharacter.
int ReceivePosition(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceivePosition")) return 1;
  const AnswerReader reader(packet, size, "ReceivePosition");
  CHARACTER* c = CharacterInView(reader.U16BE(3), "ReceivePosition");
  if (c == nullptr) return 1;
  const uint8_t x = reader.U8(5);
  const uint8_t y = reader.U8(6);
  OBJECT& object = c->Object;
  // Must run before the cell is overwritten, as the push comes from the difference between old and
  // new cell. From x 10 to 12 it is 800; the y axis is reversed, so 10 to 12 there gives -800.
  if (object.Type == assets::MODEL_BALL) {
    object.Gravity = 20.0f;
    object.Direction[0] = static_cast<float>(x - c->PositionX) * 400.0f;
    object.Direction[1] = static_cast<float>(c->PositionY - y) * 400.0f;
    WorldPopulationServices().PlaySound(27);
    world::CharacterFrameServices().SpawnSparkBurst(object.Position, 0, 0);
  }
  c->PositionX = x;
  c->PositionY = y;
  c->TargetX = x;
  c->TargetY = y;
  c->SlideStep = 1;
  return 1;
}

// A warp value of 0 is a teleport within the world; any other value is a warp, which may still
// lead to the world already loaded.
int ReceiveTeleport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveTeleport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveTeleport");
  CHARACTER* hero = EnteredHero();
  IMoveCombatServices& services = MoveCombatServices();
  IWorldPopulationServices& population = WorldPopulationServices();
  OBJECT& object = hero->Object;
  const int warp = reader.U16LE(4);
  const int newWorld = reader.U8(6);
  const uint8_t x = reader.U8(7);
  const uint8_t y = reader.U8(8);
  // A world that cannot be loaded is not left for: the hero stays where it stands.
  if (warp != 0 && newWorld != world::CurrentWorld() && !services.CanEnterWorld(newWorld)) return 1;

  // Comes after the refusal above, so a refused warp leaves the picked item and the hero's
  // position as they were.
  services.ReturnPickedItem();
  hero->PositionX = x;
  hero->PositionY = y;
  hero->SlideStep = 0;
  object.Position[0] = world::TerrainCellCenter(x);
  object.Position[1] = world::TerrainCellCenter(y);
  PlaceHeroHeight(*hero);
  // Asked while the old world is still current; after EnterWarpWorld the temple being left could
  // no longer be recognised.
  if (world::IsCursedTempleWorld(world::CurrentWorld()) && !WorldNumberIn(newWorld, 45, 50)) {
    services.ResetCursedTemple();
    population.ShowWindow(31, false);
  }
  // Directions count from 1 in steps of 45 degrees: 1 gives 0 and 3 gives 90.
  object.Angle[2] = static_cast<float>(reader.U8(9) - 1) * 45.0f;

  if (warp != 0) {
    ClearWorldAroundHero(*hero);
    // A warp within the same world clears the surroundings but skips the load and the entry line.
    // The request below is sent in both cases, after any load has returned.
    if (newWorld != world::CurrentWorld()) EnterWarpWorld(*hero, newWorld);
    SendRequestWarpDone();
    services.ResetHeroControlAfterWarp();
    // Read again because the load may have changed the world since the checks above.
    const int world = world::CurrentWorld();
    if (!WorldNumberIn(world, 65, 68)) population.ShowWindow(67, false);
    if (!WorldNumberIn(world, 69, 72)) population.ShowWindow(71, false);
    population.HideAllWindows();
    // The siege window builds its view in the siege world and drops it elsewhere.
    population.RefreshSiegeWindow();
    services.RefreshDarkSpirit(*hero);
    population.SpawnEffect({assets::BITMAP_MAGIC + 2, 0, object.Position, object.Angle, nullptr, 1.0f, &object});
  } else {
    StartTeleportIn(object);
    SetTeleportPending(false);
  }
  hero->Movement = 0;
  world::SetCharacterStandAction(*hero);
  if (warp != 0) services.StartWorldTitle();
  services.RefreshHeroSideMark();
  population.UpdateHeroBar();
  DebugConsoleWrite(GetDebugConsole(), 2, "0x1C [ReceiveTeleport(%d)]", warp);
  return 1;
}

int ReceiveTerrainAttribute(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTerrainAttribute");
  // A two-byte size moves every field by one byte, so its type byte is no type.
  if (packet[0] == 0xC2) {
    ClientLogWrite("[NET] ReceiveTerrainAttribute: two-byte-size frame of %d bytes refused\r\n", size);
    return 0;
  }
  const int type = reader.U8(3);
  const uint16_t bits = reader.U8(4);
  const bool remove = reader.U8(5) == 1;
  const int count = reader.U8(6);
  ClientLogWrite("Type:%d \r\n", type);
  if (type == 1) {
    // The loop runs to the list's count, not to the count byte, which may promise more records
    // than the frame holds.
    const CountedList cells = reader.List(count, 7, 2);
    for (int i = 0; i < cells.count; ++i) {
      const int x = reader.U8(cells.RecordOffset(i));
      const int y = reader.U8(cells.RecordOffset(i) + 1);
      ClientLogWrite(remove ? "SubTerrainAttribute - count:%d, x:%d, y:%d \r\n"
                            : "AddTerrainAttribute - count:%d, x:%d, y:%d \r\n",
                     i, x, y);
      if (remove) world::RemoveTerrainAttributeBits(x, y, bits);
      else world::AddTerrainAttributeBits(x, y, bits);
    }
    return reader.RecordsThatFit(7, 2);
  }
  if (type == 0) {
    const int current = world::CurrentWorld();
    // Runs once per frame, before the rectangles, whether the bits are added or removed.
    if (world::IsBloodCastleWorld(current) && bits == 8) {
      MoveCombatServices().StartObjectAnimation(current, 36, 0, 1.0f);
    }
    const CountedList rects = reader.List(count, 7, 4);
    for (int i = 0; i < rects.count; ++i) {
      const int at = rects.RecordOffset(i);
      const int x1 = reader.U8(at);
      const int y1 = reader.U8(at + 1);
      // Both corners belong to the rectangle, hence the 1: x from 10 to 14 is 5 cells wide.
      const int width = reader.U8(at + 2) - x1 + 1;
      const int height = reader.U8(at + 3) - y1 + 1;
      ClientLogWrite("count:%d, x:%d, y:%d \r\n", i, width, height);
      world::SetTerrainAttributeRect(x1, y1, width, height, bits, !remove);
    }
    return reader.RecordsThatFit(7, 4);
  }
  return 0;
}

int ReceiveRain(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveRain");
  world::effects::ApplyWeatherAnswer(reader.U8(3));
  return 1;
}

}  // namespace qx::network
