#include "scenes/MainSceneWorldPasses.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "game/HeroControl.h"
#include "game/admin/AdminTarget.h"
#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/pets/PetObject.h"
#include "world/creatures/BoidPool.h"
#include "world/pets/PetProcess.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterDrawPass.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartDrawState.h"

namespace qx::scenes {

namespace {

// Appends one formatted line (up to 255 bytes) to a block of log lines.
void AppendLine(std::string& block, const char* format, ...) QX_PRINTF_FORMAT(2, 3);
void AppendLine(std::string& block, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  if (length > 0) block.append(text, std::min(static_cast<size_t>(length), sizeof(text) - 1));
}

// Once the hero's screen point has held still for 10 frames (the camera eases
// in after entry), the log tells where the hero stands on the window, with the
// point 100 units above its feet for the scale, and where the others stand;
// written again each time the hero has settled on another cell, with the
// gate entrances of the world. A walk that ends on the cell it began on (a
// short walk up to a target already beside the hero) logs them again too, and
// so do the first others to come into view after a block that had none (the
// hero can settle before the world's first characters reach the client).
void LogHeroScreenPointWhenSettled() {
  static int lastX = -1, lastY = -1, stillFrames = 0;
  static int loggedCellX = -1, loggedCellY = -1;
  static unsigned loggedWalks = 0;
  static bool loggedNoOthers = false;
  if (world::Hero == nullptr) return;
  const auto anyOtherLive = [] {
    for (int i = 0; i < world::kMaxCharacters; ++i) {
      const world::CHARACTER* c = world::GetCharacter(i);
      if (c != nullptr && c != world::Hero && c->IsLive()) return true;
    }
    return false;
  };
  const unsigned walks = game::HeroControl().WalksStarted;
  if (stillFrames < 0) {
    if (world::Hero->PositionX == loggedCellX && world::Hero->PositionY == loggedCellY && walks == loggedWalks &&
        !(loggedNoOthers && anyOtherLive()))
      return;
    stillFrames = 0;
  }
  float feet[3] = {world::Hero->Object.Position[0], world::Hero->Object.Position[1], world::Hero->Object.Position[2]};
  int x = 0, y = 0, upX = 0, upY = 0;
  client::graphics::WorldToScreenPixel(feet, x, y);
  feet[2] += 100.0f;
  client::graphics::WorldToScreenPixel(feet, upX, upY);
  stillFrames = x == lastX && y == lastY && world::Hero->Movement == 0 ? stillFrames + 1 : 0;
  lastX = x;
  lastY = y;
  if (stillFrames < 10) return;
  // The block goes to the log in one write: a reader that finds the hero's
  // line finds everyone else's after it.
  std::string block;
  AppendLine(block, "[WORLD] hero on screen at %d,%d, 100 up at %d,%d, live=%d, cell %d,%d\r\n", x, y, upX, upY,
             static_cast<int>(world::Hero->Object.Live), world::Hero->PositionX, world::Hero->PositionY);
  // And where each other character stands, at half its height.
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    const world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || c == world::Hero || !c->IsLive()) continue;
    float body[3] = {c->Object.Position[0], c->Object.Position[1], c->Object.Position[2] + 60.0f};
    int cx = 0, cy = 0;
    client::graphics::WorldToScreenPixel(body, cx, cy);
    AppendLine(block, "[WORLD] character key %u kind %d on screen at %d,%d\r\n", static_cast<unsigned>(c->Key),
               static_cast<int>(c->Object.Kind), cx, cy);
  }
  // And where each pet of the hero hovers.
  if (const world::PetProcess* pets = world::GetPetProcess()) {
    for (const auto& pet : pets->Pets()) {
      if (pet->Owner() != world::Hero || pet->Object() == nullptr) continue;
      int px = 0, py = 0;
      client::graphics::WorldToScreenPixel(pet->Object()->Position, px, py);
      AppendLine(block, "[WORLD] pet of item type %d on screen at %d,%d, %d up\r\n", pet->ItemType(), px, py,
                 static_cast<int>(pet->Object()->Position[2] - world::Hero->Object.Position[2]));
    }
  }
  // And where the ambient creatures around the hero are, with their height
  // above the ground under them and above the hero's feet (a creature spawns
  // at the hero's height and takes the ground's at its first step).
  const auto logCreatures = [&block](const char* kind, const auto& pool) {
    for (const world::CreatureRecord& r : pool) {
      if (!r.Live) continue;
      int cx = 0, cy = 0;
      client::graphics::WorldToScreenPixel(r.Position, cx, cy);
      const int up = static_cast<int>(r.Position[2] - world::GetTerrainHeight(r.Position[0], r.Position[1]));
      const int aboveHero = static_cast<int>(r.Position[2] - world::Hero->Object.Position[2]);
      AppendLine(block, "[WORLD] %s creature model %d on screen at %d,%d, %d up, %d above the hero\r\n", kind,
                 static_cast<int>(r.Type), cx, cy, up, aboveHero);
    }
  };
  logCreatures("flying", world::BoidPool());
  logCreatures("ground", world::CritterPool());
  // And where the middle of the first cell of each gate entrance of the world lies.
  const std::vector<assets::GateRecord>& gates = assets::GateTable();
  const int worldActive = world::GetMapManager().WorldActive;
  for (size_t i = 0; i < gates.size(); ++i) {
    const assets::GateRecord& g = gates[i];
    if (g.Kind != 1 || g.World != worldActive) continue;
    float at[3] = {(g.X1 + 0.5f) * 100.0f, (g.Y1 + 0.5f) * 100.0f, 0.0f};
    at[2] = world::GetTerrainHeight(at[0], at[1]);
    int gx = 0, gy = 0;
    client::graphics::WorldToScreenPixel(at, gx, gy);
    AppendLine(block, "[WORLD] gate %d entrance on screen at %d,%d\r\n", static_cast<int>(i), gx, gy);
  }
  ClientLogWriteText(block);
  stillFrames = -1;
  loggedNoOthers = !anyOtherLive();
  loggedCellX = world::Hero->PositionX;
  loggedCellY = world::Hero->PositionY;
  loggedWalks = walks;
}

// True once the hero's screen point (and so the camera that follows it) has
// held still for a few frames.
bool CameraHeldStill() {
  static int lastX = -1, lastY = -1, stillFrames = 0;
  if (world::Hero == nullptr) return false;
  float feet[3] = {world::Hero->Object.Position[0], world::Hero->Object.Position[1], world::Hero->Object.Position[2]};
  int x = 0, y = 0;
  client::graphics::WorldToScreenPixel(feet, x, y);
  stillFrames = x == lastX && y == lastY && world::Hero->Movement == 0 ? stillFrames + 1 : 0;
  lastX = x;
  lastY = y;
  return stillFrames >= 10;
}

// As a dropped item appears the log tells where on the window the ground
// under it lies and the name its label shows (one line per item key), and
// again once it is gone. The
// place is written once the item has landed and the camera holds still, so
// it stays true (and a press there meets the item) until the hero moves.
void LogDroppedItems() {
  static int loggedKey[world::kMaxDroppedItems] = {};
  static bool started = false;
  if (!started) {
    std::fill(std::begin(loggedKey), std::end(loggedKey), -1);
    started = true;
  }
  const bool still = CameraHeldStill();
  for (int i = 0; i < world::kMaxDroppedItems; ++i) {
    const world::DroppedItem* item = world::GetDroppedItem(i);
    if (item == nullptr || !item->Object.Live) {
      if (loggedKey[i] >= 0) ClientLogWrite("[WORLD] item key %d gone\r\n", loggedKey[i]);
      loggedKey[i] = -1;
      continue;
    }
    if (loggedKey[i] == item->Key || !still || !world::DroppedItemLanded(item->Object)) continue;
    float at[3] = {item->Object.Position[0], item->Object.Position[1], 0.0f};
    at[2] = world::GetTerrainHeight(at[0], at[1]);
    int x = 0, y = 0;
    client::graphics::WorldToScreenPixel(at, x, y);
    ClientLogWrite("[WORLD] item key %u on screen at %d,%d, named %.*s\r\n", static_cast<unsigned>(item->Key), x, y,
                   static_cast<int>(strnlen(item->Name, sizeof item->Name)), item->Name);
    loggedKey[i] = item->Key;
  }
}

// As a character other than the hero moves, the log tells each cell its
// drawn position enters (not the cell it first shows in), so a walk can be
// followed cell by cell. A crowd fills the log with these every frame, so
// they are written only with [Debug] FrameLog=1 in config.ini.
void LogCharacterWalks() {
  if (clientconfig::ReadConfigIntCached("Debug", "FrameLog", 0) == 0) return;
  static int lastCell[world::kMaxCharacters];
  static bool started = false;
  if (!started) {
    std::fill(std::begin(lastCell), std::end(lastCell), -1);
    started = true;
  }
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    const world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || c == world::Hero || !c->IsLive()) {
      lastCell[i] = -1;
      continue;
    }
    const int x = static_cast<int>(c->Object.Position[0] / 100.0f);
    const int y = static_cast<int>(c->Object.Position[1] / 100.0f);
    const int cell = y * 256 + x;
    if (cell == lastCell[i]) continue;
    const bool first = lastCell[i] < 0;
    lastCell[i] = cell;
    if (!first)
      ClientLogWrite("[WORLD] character key %u drawn in cell %d,%d\r\n", static_cast<unsigned>(c->Key), x, y);
  }
}

}  // namespace

bool RunMainSceneWorldPass(MainRenderPass pass) {
  switch (pass) {
    case MainRenderPass::kObjects:
      // The level glow of every part drawn this frame pulses with it.
      world::UpdateSceneShimmer(client::WorldTimeMs);
      world::RenderObjects();
      break;
    case MainRenderPass::kCharacters:
      world::RenderCharacters();
      LogHeroScreenPointWhenSettled();
      LogCharacterWalks();
      break;
    case MainRenderPass::kDroppedItems:
      world::RenderDroppedItems();
      LogDroppedItems();
      break;
    case MainRenderPass::kObjectsAfter:
      world::RenderObjectsAfter();
      // The admin tool's bones of its target, over the world.
      game::RenderAdminOverlay3D();
      break;
    default: break;
  }
  return true;
}

}  // namespace qx::scenes
