#include "ui/hud/HealthBarPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/CharacterAttribute.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldScreenProjection.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/quest/QuestHudServices.h"
#include "ui/quest/QuestTargetMarker.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/WorldOverlayPlaces.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui::hud {

namespace {

// The window pixel point height units above the character's feet; false
// when it lies behind the camera (its projection would come out mirrored).
bool HealthBarAnchor(const world::CHARACTER& c, float height, float& x, float& y) {
  const float at[3] = {c.Object.Position[0], c.Object.Position[1], c.Object.Position[2] + height};
  float camera[3] = {};
  client::TransformPoint(at, client::graphics::CameraMatrix, camera);
  if (camera[2] >= 0.0f) return false;
  client::graphics::WorldToScreenPixelF(at, x, y);
  return true;
}

// A head, with what it wears on it, reaches this far over its bone's joint.
constexpr float kHeadOverJoint = 40.0f;

// How far over his feet the character's figure reaches: to the top of his
// head as its bone stands this frame, or to his box's top where that lies
// higher or no head bone is posed.
float FigureHeight(const world::CHARACTER& c) {
  const float boxTop = c.Object.BoundingBoxMax[2];
  const assets::BMD* model = world::FindLoadedModel(c.Object.Type);
  if (model == nullptr || model->HeadBone < 0) return boxTop;
  const client::Matrix34* head = c.Object.GetBoneTransform(model->HeadBone);
  if (head == nullptr) return boxTop;
  return std::max(boxTop, (*head)[2][3] * c.Object.Scale + kHeadOverJoint);
}

// The hero's figure on the window, from his feet to the top of his head and
// as wide as his box, noted among the world's overlays: the notice board
// keeps clear of him whether his name plate shows or not.
void NoteHeroFigure(const world::CHARACTER& hero) {
  const float height = FigureHeight(hero);
  float feetX = 0, feetY = 0, headX = 0, headY = 0;
  if (!HealthBarAnchor(hero, 0.0f, feetX, feetY) || !HealthBarAnchor(hero, height, headX, headY)) return;
  const float half = std::max({hero.Object.BoundingBoxMax[0], -hero.Object.BoundingBoxMin[0],
                               hero.Object.BoundingBoxMax[1], -hero.Object.BoundingBoxMin[1], 0.0f});
  float reach = 0.0f;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {-half, half}) {
      float point[3] = {hero.Object.Position[0], hero.Object.Position[1], hero.Object.Position[2] + height};
      point[axis] += side;
      float x = 0, y = 0;
      client::graphics::WorldToScreenPixelF(point, x, y);
      reach = std::max(reach, std::abs(x - headX));
    }
  }
  const float left = std::min(feetX, headX) - reach, right = std::max(feetX, headX) + reach;
  const float top = std::min(feetY, headY), bottom = std::max(feetY, headY);
  NoteHeroPart(left, top, right - left, bottom - top);
}

// The window pixels a bar anchored at (x, y) may cover with the quest
// marker over it and the highlighted bar's label: the widest bar of the
// largest window and the marker's top.
struct BarReach {
  float x, y, width, height;
};
BarReach BarReachAt(float x, float y) {
  const float s = std::max(1.0f, quest::QuestTargetMarkerScale(client::WindowPixelWidth));
  return {x - 68.0f, y - 40.0f * s, 136.0f, 40.0f * s + 26.0f};
}

// A player's skinned bar carries no quest marker and no label: it reaches
// as far as its pictures (the generic reach when its skin draws nothing).
BarReach PlayerBarReachAt(int skin, float x, float y) {
  float left = 0, top = 0, right = 0, bottom = 0;
  if (!HealthBarOverlay::GetInstance().PlayerBarArea(skin, x, y, left, top, right, bottom)) return BarReachAt(x, y);
  return {left, top, right - left, bottom - top};
}

// The bar anchored at (x, y), reaching `reach` about it, moved off an area of
// the interface it only touches (by at most a quarter of the generic reach's
// width), checked; false when it lies too far over one to be drawn.
bool PlaceBarClear(const world::CHARACTER& c, const BarReach& reach, float& x, float& y) {
  float left = reach.x, top = reach.y;
  if (!NearestClearPlace(left, top, reach.width, reach.height, BarReachAt(x, y).width / 4.0f)) return false;
  x += left - reach.x;
  y += top - reach.y;
  CheckWorldOverlayDrawn("life bar of " + std::string(c.Name, strnlen(c.Name, sizeof c.Name)), left, top, reach.width,
                         reach.height);
  return true;
}

void DrawOneHealthBar(const world::CHARACTER& c, bool highlighted) {
  HealthBarOverlay& overlay = HealthBarOverlay::GetInstance();
  float x = 0, y = 0;
  if (c.Object.Kind == kHealthBarMonster) {
    if (!HealthBarAnchor(c, 100.0f, x, y) || !PlaceBarClear(c, BarReachAt(x, y), x, y)) return;
    // The name plates drawn after the bars climb above the bar where it stands.
    const HealthBarOverlay::DrawnBox box = overlay.DrawClassicBar(c.Key, c.Object.Type, c.Name, 0, highlighted, x, y);
    NoteLifeBarDrawn({c.Key, box.left, box.top, box.width, box.height});
    if (quest::IsQuestTargetMonster(c.MonsterIndex, overlay.BarLevel(c.Key), world::GetMapManager().WorldActive))
      quest::RenderQuestTargetMarker(x, y);
    return;
  }
  const float lift = c.Object.MountKind > 0 ? 160.0f : 100.0f;
  if (!HealthBarAnchor(c, lift, x, y)) return;
  int skin = kSkinNone;
  if (&c == world::Hero) skin = kSkinHero;
  else if (world::CharacterNeighbours().IsPartyMember(c)) skin = kSkinParty;
  const BarReach reach = PlayerBarReachAt(skin, x, y);
  // The hero's bar is noted where it stands before it gives way to the
  // interface: the notice board keeps clear of that place.
  if (&c == world::Hero) NoteHeroPart(reach.x, reach.y, reach.width, reach.height);
  if (!PlaceBarClear(c, reach, x, y)) return;
  if (&c == world::Hero) {
    if (const assets::CharacterAttribute* attr = assets::CharacterAttr)
      overlay.UpdateHeroBar(c.Key, attr->level, attr->life, attr->life_max, attr->shield, attr->shield_max);
  }
  // Other players' plates climb above the bar as they climb above a monster's.
  const HealthBarOverlay::DrawnBox box = overlay.DrawBar(c.Key, kHealthBarPlayer, skin, x, y);
  NoteLifeBarDrawn({c.Key, box.left, box.top, box.width, box.height});
}

}  // namespace

void RenderHealthBars(int highlighted) {
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  if (hooks.razozUdezovWorld && hooks.razozUdezovWorld()) return;
  if (world::Hero != nullptr && world::Hero->IsLive() && world::Hero->IsVisible()) NoteHeroFigure(*world::Hero);
  const world::CHARACTER* last = nullptr;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    const world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive() || !c->IsVisible()) continue;
    const int kind = c->Object.Kind;
    if (kind == kHealthBarPlayer && c->Object.Type != world::MODEL_PLAYER) continue;
    if (kind != kHealthBarPlayer && kind != kHealthBarMonster) continue;
    if (i == highlighted && kind == kHealthBarMonster) {
      last = c;
      continue;
    }
    DrawOneHealthBar(*c, false);
  }
  if (last != nullptr) DrawOneHealthBar(*last, true);
}

}  // namespace qx::ui::hud
