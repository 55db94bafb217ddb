#include "html/HealthBarPlacement.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldScreenProjection.h"
#include "html/RmlSettings.h"
#include "ui/WorldOverlayClearance.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

// Above the head, as far as the name plates lift theirs plus a margin.
constexpr float kHealthBarLift = 100.0f;

std::string HealthBarSelector(int slot, const char* part) {
  char text[48];
  std::snprintf(text, sizeof(text), "#hb%d%s", slot, part);
  return text;
}

}  // namespace

std::string HealthBarWidthText(uint64_t hp, uint64_t maxHp) {
  const uint64_t permille = maxHp != 0 ? hp * 1000 / maxHp : 0;
  char text[48];
  std::snprintf(text, sizeof(text), "%llu.%llu%%", static_cast<unsigned long long>(permille / 10),
                static_cast<unsigned long long>(permille % 10));
  return text;
}

bool PlaceHealthBar(IRmlPanelCalls& calls, const HealthBarProjection& projection, int slot,
                    const qx::world::CHARACTER& character, bool isEnemy, uint64_t hp, uint64_t maxHp) {
  const float anchor[3] = {character.Object.Position[0], character.Object.Position[1],
                           character.Object.Position[2] + character.Object.BoundingBoxMax[2] + kHealthBarLift};
  float x = 0, y = 0;
  if (!projection.project || !projection.project(anchor, x, y)) return false;
  if (x < 0 || y < 0 || x > static_cast<float>(projection.windowWidth) ||
      y > static_cast<float>(projection.windowHeight))
    return false;
  // The bar (168 units wide, centred, its rows below the point) never shows
  // over the interface: one that only touches a piece of it (the quest
  // tracker's box) moves off it by at most a quarter of its width, one that
  // lies further over it is left out.
  const float dp = GetDpRatio(projection.windowHeight);
  float left = x - 84.0f * dp;
  if (!qx::ui::NearestClearPlace(left, y, 168.0f * dp, 32.0f * dp, 42.0f * dp)) return false;
  x = left + 84.0f * dp;
  qx::ui::CheckWorldOverlayDrawn("life bar over " + std::string(character.Name, strnlen(character.Name, sizeof character.Name)),
                                 left, y, 168.0f * dp, 32.0f * dp);
  char id[16];
  std::snprintf(id, sizeof(id), "hb%d", slot);
  calls.SetElementClass(kHealthBarDocument, id, "monster", isEnemy);
  calls.SetElementClass(kHealthBarDocument, id, "player", !isEnemy);
  calls.SetElementClass(kHealthBarDocument, id, "enemy", isEnemy);
  calls.SetElementClass(kHealthBarDocument, id, "ally", !isEnemy);
  const std::string width = HealthBarWidthText(hp, maxHp);
  calls.SetElementProperty(kHealthBarDocument, HealthBarSelector(slot, " .hp-fill"), "width", width);
  calls.SetElementProperty(kHealthBarDocument, HealthBarSelector(slot, " .hp-ghost"), "width", width);
  calls.SetElementProperty(kHealthBarDocument, HealthBarSelector(slot, " .sd-track"), "display", "none");
  char place[32];
  calls.SetElementProperty(kHealthBarDocument, id, "margin-left", "-84dp");
  std::snprintf(place, sizeof(place), "%dpx", static_cast<int>(x));
  calls.SetElementProperty(kHealthBarDocument, id, "left", place);
  std::snprintf(place, sizeof(place), "%dpx", static_cast<int>(y));
  calls.SetElementProperty(kHealthBarDocument, id, "top", place);
  calls.SetElementClass(kHealthBarDocument, id, "show", true);
  return true;
}

bool PlaceHealthBar(int slot, const qx::world::CHARACTER& character, bool isEnemy, uint64_t hp, uint64_t maxHp) {
  HealthBarProjection projection;
  projection.project = [](const float world[3], float& x, float& y) {
    // A point behind the camera would come out mirrored onto the window.
    float camera[3] = {};
    qx::client::TransformPoint(world, qx::client::graphics::CameraMatrix, camera);
    if (camera[2] >= 0.0f) return false;
    qx::client::graphics::WorldToScreenPixelF(world, x, y);
    return true;
  };
  projection.windowWidth = static_cast<int>(qx::client::WindowPixelWidth);
  projection.windowHeight = static_cast<int>(qx::client::WindowPixelHeight);
  return PlaceHealthBar(PanelCalls(), projection, slot, character, isEnemy, hp, maxHp);
}

}  // namespace qxrml
