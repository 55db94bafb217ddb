#include "ui/hud/HudFont.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"

namespace qx::ui::hud {

namespace {

struct FaceStandIn {
  const char* face;
  const char* standIn;
};

// The HUD's faces that neither the game's fonts nor the font registry's
// stand-ins answer, and the free face drawn instead. Tahoma and Arial Unicode
// MS go to the registry as they are: it answers them with faces of their widths.
constexpr FaceStandIn kFaceStandIns[] = {
    {"PT Root UI Bold", "DejaVu Sans"},
};

std::map<std::string, std::unique_ptr<client::UiFont>>& Cache() {
  static std::map<std::string, std::unique_ptr<client::UiFont>> cache;
  return cache;
}

}  // namespace

std::string HudStandInFace(const std::string& face) {
  for (const FaceStandIn& entry : kFaceStandIns)
    if (face == entry.face) return entry.standIn;
  return face;
}

int HudFontSize(int size, float y) {
  if (y > 0.0f && y < 1.6f) {
    const int scaled = static_cast<int>(std::lround(static_cast<double>(size) * y / 1.6));
    return scaled < 9 ? 9 : scaled;
  }
  return size;
}

client::UiFont* GetHudFont(int size, bool bold, const char* face, int weight, bool negativeHeight) {
  const int px = HudFontSize(size, client::UiScaleY);
  if (weight <= 0) weight = bold ? 700 : 400;
  const std::string name = face != nullptr ? face : "";
  char key[160];
  std::snprintf(key, sizeof key, "%s|%d|%d|%d", name.c_str(), px, weight, negativeHeight ? 1 : 0);
  auto it = Cache().find(key);
  if (it != Cache().end()) return it->second.get();
  client::UiFont* font = client::CreateUiFont(HudStandInFace(name), negativeHeight ? -px : px, weight);
  Cache()[key].reset(font);
  return font;
}

void ClearHudFonts() { Cache().clear(); }

}  // namespace qx::ui::hud
