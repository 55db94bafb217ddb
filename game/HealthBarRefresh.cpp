/*
 * Places life bars over the party members in view and over the monster hit last, then hides the
 * slots that the refresh before had used and this one did not. The NoteMonster functions and
 * ForgetMonsterTarget keep one shared target record, which Refresh reads. CaptureHealthBarCamera
 * has to run earlier in the frame than RefreshHealthBars, since bars are projected with the camera
 * copy it took, and projection fails until there is one.
 */
#include "game/HealthBarRefresh.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "html/HealthBarPlacement.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "ui/hud/HealthBarOverlay.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

// The character is in the world and drawn.
bool BarCharacterShown(const world::CHARACTER* character) {
  return character != nullptr && character->Object.Live != 0 && character->Object.Visible != 0;
}

// A negative life becomes 0 here; cast directly it would turn into a huge unsigned number.
uint64_t NonNegative(int64_t value) { return value < 0 ? 0 : static_cast<uint64_t>(value); }

}  // namespace

TargetMonsterHealth& GetTargetMonsterHealth() {
  static TargetMonsterHealth target;
  return target;
}

void NoteMonsterHit(uint16_t key) {
  TargetMonsterHealth& target = GetTargetMonsterHealth();
  target.key = key;
  // Cleared first, so a monster without a bar record keeps a maximum of 0 and gets no bar until
  // NoteMonsterBar brings its life.
  target.hp = 0;
  target.maxHp = 0;
  if (const auto bar = ui::hud::HealthBarOverlay::GetInstance().FindBar(key)) {
    target.hp = bar->current;
    target.maxHp = bar->maximum;
  }
}

void NoteMonsterBar(uint16_t key, int64_t hp, int64_t maxHp) {
  TargetMonsterHealth& target = GetTargetMonsterHealth();
  if (target.key != key) return;
  target.hp = hp;
  target.maxHp = maxHp;
}

void ForgetMonsterTarget(uint16_t key) {
  TargetMonsterHealth& target = GetTargetMonsterHealth();
  // The key is compared because another monster's death must leave the current target alone.
  if (target.key == key) target = TargetMonsterHealth();
}

// Slots fill from 0 without gaps, party first and the monster last. A slot is used up just when
// the placer returns true, so a member off the window leaves its slot to the next one.
void HealthBarRefresher::Refresh(bool show, qxrml::IRmlPanelCalls& calls, const HealthBarPlacer& place) {
  if (!calls.IsPanelEnabled(qxrml::kHealthBarDocument)) return;
  int placed = 0;
  if (show) {
    // When the document can't be opened, shown_ keeps its count, so a later refresh still knows
    // which bars to take down.
    if (!calls.IsDocumentVisible(qxrml::kHealthBarDocument) && !calls.OpenDocument(qxrml::kHealthBarDocument, true))
      return;
    const int members = network::g_nPartyCount < network::kMaxPartyMembers ? network::g_nPartyCount
                                                                           : network::kMaxPartyMembers;
    for (int i = 0; i < members && placed < qxrml::kHealthBarSlots; ++i) {
      const network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(i)];
      // A negative index names no character in view, and a maximum of 0 gives no proportion to
      // draw.
      if (member.viewportIndex < 0 || member.maxLife == 0) continue;
      const world::CHARACTER* character = world::GetCharacter(member.viewportIndex);
      if (character == nullptr || character == world::Hero || !BarCharacterShown(character)) continue;
      if (place(placed, *character, false, member.life, member.maxLife)) ++placed;
    }
    const TargetMonsterHealth& target = GetTargetMonsterHealth();
    if (target.key != kNoTargetMonster && target.maxHp != 0 && placed < qxrml::kHealthBarSlots) {
      const world::CHARACTER* monster = world::GetCharacter(world::FindCharacterIndex(target.key));
      // BarCharacterShown has to come first: it holds the null test for the pointer that DieTimer
      // is read through.
      if (BarCharacterShown(monster) && monster->DieTimer.Passes(0) &&
          place(placed, *monster, true, NonNegative(target.hp), NonNegative(target.maxHp))) {
        ++placed;
        if (loggedMonster_ != target.key) {
          loggedMonster_ = target.key;
          ClientLogWrite("[HEALTHBAR] bar over monster %u\r\n", static_cast<unsigned>(target.key));
        }
      }
    }
  }
  // With four bars shown last time and two placed now, hb2 and hb3 lose the class.
  for (int slot = placed; slot < shown_; ++slot) {
    char id[16];
    std::snprintf(id, sizeof(id), "hb%d", slot);
    calls.SetElementClass(qxrml::kHealthBarDocument, id, "show", false);
  }
  shown_ = placed;
}

HealthBarRefresher& GetHealthBarRefresher() {
  static HealthBarRefresher refresher;
  return refresher;
}

namespace {

// The world's camera as the frame's world pass left it: the windows' item
// models set their own camera afterwards, before the HTML panels refresh.
struct HealthBarCamera {
  bool taken = false;
  client::Matrix34 camera = {};
  client::graphics::ScreenProjection screen;
};

HealthBarCamera& WorldCameraForBars() {
  static HealthBarCamera camera;
  return camera;
}

bool ProjectWithWorldCamera(const float world[3], float& x, float& y) {
  const HealthBarCamera& kept = WorldCameraForBars();
  if (!kept.taken) return false;
  float c[3] = {};
  client::TransformPoint(world, kept.camera, c);
  // A point behind the camera would come out mirrored onto the window.
  if (c[2] >= 0.0f || kept.screen.tangentFactorX == 0.0f || kept.screen.tangentFactorY == 0.0f) return false;
  // Points in view have a negative depth, hence the opposite signs. With center (400, 300),
  // factors of 0.001 and a camera point (50, 50, -500), both quotients are -100 and the result is
  // (500, 200): right of the center and above it.
  x = static_cast<float>(kept.screen.centerX) - c[0] / kept.screen.tangentFactorX / c[2];
  y = c[1] / kept.screen.tangentFactorY / c[2] + static_cast<float>(kept.screen.centerY);
  return true;
}

}  // namespace

void CaptureHealthBarCamera() {
  HealthBarCamera& kept = WorldCameraForBars();
  std::memcpy(kept.camera, client::graphics::CameraMatrix, sizeof(kept.camera));
  kept.screen = client::graphics::GetScreenProjection();
  kept.taken = true;
}

void RefreshHealthBars(bool show) {
  qxrml::HealthBarProjection projection;
  projection.project = ProjectWithWorldCamera;
  projection.windowWidth = static_cast<int>(client::WindowPixelWidth);
  projection.windowHeight = static_cast<int>(client::WindowPixelHeight);
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  // The placer captures locals by reference, which holds because Refresh calls it before returning
  // and does not store it.
  GetHealthBarRefresher().Refresh(show, calls, [&](int slot, const world::CHARACTER& character, bool isEnemy,
                                                   uint64_t hp, uint64_t maxHp) {
    return qxrml::PlaceHealthBar(calls, projection, slot, character, isEnemy, hp, maxHp);
  });
}

}  // namespace qx::game
