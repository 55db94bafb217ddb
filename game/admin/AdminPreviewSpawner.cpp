/*
 * Searches the item table or the monster names for a text and puts one result in the world as a
 * preview, either a character in the pool or a single object the tool owns.
 * HandleAdminInspectorAction turns the panel's action strings into searches, toggles and spawns. A
 * spawn first clears the admin target, which also takes away the preview before it, and then makes
 * the new preview the target. The item preview is not a pool character, so AdvanceAdminPreviewItem
 * steps it and RenderAdminPreviewItem draws it for as long as previewItemOn is set.
 */
#include "game/admin/AdminPreviewSpawner.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminInspector.h"
#include "game/admin/AdminTarget.h"
#include "html/RmlUtf8.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/ItemAttributes.h"
#include "world/maps/MapManager.h"
#include "world/object/ObjectDefaults.h"
#include "world/object/PartObject.h"

namespace qx::game {

namespace {

// Sixteen groups of 512, the same split the search rows print, so valid item types run from 0 to
// 8191.
constexpr int kPreviewItemTypes = 8192;
constexpr int kMonsterTypes = 1024;

constexpr float kPreviewRise = 120.0f;
// Added once per call and not scaled by elapsed time, so the preview's speed follows the frame
// rate.
constexpr float kPreviewFrameStep = 0.16f;

AdminPreviewSpawner g_spawner;

std::string LowerText(std::string text) {
  // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
  // behaviour.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

int SlotOf(const world::CHARACTER* character) {
  const int index = world::GetCharacterIndex(character);
  return index >= 0 && index < world::kMaxCharacters ? index : -1;
}

}  // namespace

AdminPreviewSpawner& GetAdminPreviewSpawner() { return g_spawner; }
void ResetAdminPreviewSpawner() { g_spawner = AdminPreviewSpawner{}; }

void RebuildAdminSearchRows() {
  AdminPreviewSpawner& s = g_spawner;
  s.searchRows.clear();
  const std::string text = LowerText(s.searchText);
  // Counted in bytes. The rows are already cleared here, so a text that is too short leaves an
  // empty list and not the last result.
  if (text.size() < 2) return;
  if (s.searchKind == 0) {
    world::CGMItemMng& items = world::CGMItemMng::GetInstance();
    for (int type = 0; type < kPreviewItemTypes && s.searchRows.size() < kAdminMaxSearchRows; ++type) {
      const world::ITEM_ATTRIBUTE& attribute = items.GetItemAttribute(type);
      // strnlen stops at the array's end, so a name that fills the whole array without a
      // terminator is still read correctly.
      const std::string name(attribute.Name, strnlen(attribute.Name, sizeof attribute.Name));
      if (name.empty() || LowerText(name).find(text) == std::string::npos) continue;
      char row[96];
      // Shown as group and index: type 1030 prints as 2/6, since 2 * 512 + 6 = 1030. The row's id
      // keeps the whole type for the later sel action.
      std::snprintf(row, sizeof row, "%d/%d  ", type / 512, type % 512);
      s.searchRows.push_back({type, row + qxrml::EnsureUtf8(name.c_str())});
    }
  } else {
    for (int type = 0; type < kMonsterTypes && s.searchRows.size() < kAdminMaxSearchRows; ++type) {
      const char* name = world::CharacterNeighbours().MonsterName(type);
      if (name == nullptr || name[0] == 0 || LowerText(name).find(text) == std::string::npos) continue;
      s.searchRows.push_back({type, std::to_string(type) + "  " + qxrml::EnsureUtf8(name)});
    }
  }
}

void ClearAdminPreviewNpc() {
  const int slot = g_spawner.previewNpcSlot;
  // The slot is forgotten whether or not the record below is deleted, so a slot that has since
  // passed to another character is not tried again.
  g_spawner.previewNpcSlot = -1;
  world::CHARACTER* c = slot >= 0 ? world::GetCharacter(slot) : nullptr;
  if (c != nullptr && c->Object.Live != 0 && c->Key == kAdminPreviewNpcKey)
    world::DeleteCharacterRecord(c, &c->Object);
}

void SpawnAdminPreviewNpc(int type, std::string& hint) {
  // Must come before the key lookup below: it deletes the tool's own earlier preview, which would
  // otherwise be found under the key and block the new one.
  ClearAdminTarget();
  float point[3];
  GetAdminCameraPoint(point);
  // The pool hands a creation the slot that already holds its key: a server
  // character with the preview's key would be taken over, so none is made.
  if (world::FindCharacterIndex(kAdminPreviewNpcKey) != world::kNoCharacter) {
    hint = "N\xC3\xA3o foi poss\xC3\xADvel criar este NPC";
    return;
  }
  // A cell is 100 world units, so a point at x 12550 falls in cell 125 and the NPC stands in 127,
  // or in 125 with the free camera.
  const int x = static_cast<int>(point[0] / 100.0f) + (IsFreeCameraOn() ? 0 : 2);
  const int y = static_cast<int>(point[1] / 100.0f);
  world::CHARACTER* c = world::CharacterNeighbours().CreateMonster(type, x, y, kAdminPreviewNpcKey);
  const int slot = SlotOf(c);
  if (slot < 0) {
    hint = "N\xC3\xA3o foi poss\xC3\xADvel criar este NPC";
    return;
  }
  // The slot is recorded only after the selection, because selecting runs ClearAdminTarget, which
  // deletes whatever NPC previewNpcSlot names. The other order would remove the new NPC at once.
  SelectAdminCharacterTarget(*c);
  g_spawner.previewNpcSlot = slot;
}

world::OBJECT& AdminPreviewObject() {
  // One object for the whole run, so the pointer the target keeps to it stays valid; each new item
  // overwrites the last.
  static world::OBJECT object;
  return object;
}

void SpawnAdminPreviewItem(int type) {
  ClearAdminTarget();
  float point[3];
  GetAdminCameraPoint(point);
  world::OBJECT& o = AdminPreviewObject();
  o.Initialize();
  o.Type = assets::MODEL_ITEM + type;
  o.Position[0] = point[0];
  o.Position[1] = point[1];
  o.Position[2] = point[2] + kPreviewRise;
  o.Live = 1;
  o.Visible = 1;
  o.Scale = 1.0f;
  for (float& channel : o.Light) channel = 1.0f;
  world::SetupObjectDefaults(o);
  g_spawner.previewItemType = type;
  // Set after ClearAdminTarget, which switches it off.
  g_spawner.previewItemOn = true;
  AdminTarget& target = GetAdminTarget();
  target.kind = 3;
  target.object = &o;
  // UpdateAdminTargetFrame drops the target once the active map differs from this number.
  target.world = world::GetMapManager().WorldActive;
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  const std::string name(attribute.Name, strnlen(attribute.Name, sizeof attribute.Name));
  SetAdminTargetInfo((name.empty() ? std::string("Item") : qxrml::EnsureUtf8(name.c_str())) + " (" +
                     GetSymbolicName(SymbolTable::kModel, o.Type) + ")");
}

void AdvanceAdminPreviewItem() {
  if (!g_spawner.previewItemOn) return;
  world::OBJECT& o = AdminPreviewObject();
  const assets::BMD* model = assets::GetModel(o.Type);
  // A model with fewer than two keys in its first action has nothing to step through and stays
  // still.
  if (model == nullptr || model->Actions.empty() || model->Actions.front().NumKeys <= 1) return;
  o.PriorAnimationFrame = o.AnimationFrame;
  o.AnimationFrame += kPreviewFrameStep;
  // With 10 keys the frame runs from 0 to just under 9 and then starts again at exactly 0; the
  // overshoot is not carried over.
  if (o.AnimationFrame >= static_cast<float>(model->Actions.front().NumKeys - 1)) o.AnimationFrame = 0.0f;
}

void RenderAdminPreviewItem() {
  if (!g_spawner.previewItemOn) return;
  world::OBJECT& o = AdminPreviewObject();
  static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
  world::RenderPartObject(o, o.Type, nullptr, kWhite, 1.0f, g_spawner.previewLevel * 8,
                          g_spawner.previewExcellent ? 63 : 0, 0, true, true, true, 0, 2);
  if (GetAdminEffectTester().meshPreview) RenderAdminMeshPreview(o);
}

bool HandleAdminInspectorAction(const std::string& action, std::string& hint) {
  AdminPreviewSpawner& s = g_spawner;
  if (action == "kind-item" || action == "kind-npc") {
    s.searchKind = action == "kind-npc" ? 1 : 0;
    // The ids in the rows mean items or monsters depending on searchKind, so the list has to
    // change together with it.
    RebuildAdminSearchRows();
  } else if (action == "exc") {
    s.previewExcellent = !s.previewExcellent;
    ClearAdminCaptures();
  } else if (action == "cap-clear") {
    ClearAdminCaptures();
  } else if (action.rfind("sel:", 0) == 0) {
    char* end = nullptr;
    const long id = std::strtol(action.c_str() + 4, &end, 10);
    // A missing or malformed number, as in sel: or sel:12x, counts as handled but selects nothing.
    if (end == action.c_str() + 4 || *end != '\0') return true;
    // The range is tested while the id is still a long, so a huge number is rejected before the
    // cast to int could change it.
    if (s.searchKind == 1 && id >= 0 && id < kMonsterTypes) SpawnAdminPreviewNpc(static_cast<int>(id), hint);
    if (s.searchKind == 0 && id >= 0 && id < kPreviewItemTypes) SpawnAdminPreviewItem(static_cast<int>(id));
  } else {
    return false;
  }
  return true;
}

}  // namespace qx::game
