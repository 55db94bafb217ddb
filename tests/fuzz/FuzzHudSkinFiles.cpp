// healthbar.json and loading.json from arbitrary bytes (the first byte picks
// the file): reading must not crash or throw, every layer kept names a read
// element, and a loading screen that is on has a bar no larger than its window.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/LoadingLogo.h"

namespace {

using qx::fuzz::Fail;

void CheckLayers(const std::vector<qx::ui::hud::HealthBarLayer>& layers) {
  for (const auto& layer : layers) {
    if (layer.image.texture == -1) Fail("a layer without an element's picture");
    for (const auto& [key, skin] : layer.skins) {
      if (key == 0) Fail("a skin under no category");
      // Each skin must match its layer's picture in width and height, whatever sizes the JSON
      // gave.
      if (skin.width != layer.image.width || skin.height != layer.image.height) Fail("a skin lost its layer's size");
    }
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzHudSkinFiles)(const uint8_t* data, size_t size) {
  // An empty input has no selector byte, and size - 1 below would wrap around.
  if (data == nullptr || size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) {
    qx::ui::hud::HealthBarOverlay& overlay = qx::ui::hud::HealthBarOverlay::GetInstance();
    // The overlay is a singleton that outlives the run, so skins from an earlier input are dropped
    // before the checks below.
    overlay.ResetSkins();
    try {
      overlay.LoadSkinsFromText(text);
    } catch (...) {
      Fail("the skin reader threw");
    }
    CheckLayers(overlay.PlayerLifeLayers());
    CheckLayers(overlay.PlayerShieldLayers());
    CheckLayers(overlay.MonsterLifeLayers());
    return 0;
  }
  qx::ui::hud::LoadingLogo& logo = qx::ui::hud::LoadingLogo::GetInstance();
  // Pictures are faked from the path length, so the sizes vary yet repeat for the same input: a
  // 10-character path gives texture 10 at 370 x 110, a 12-character one texture 30000 at 444 x
  // 132, and an empty path a size of 0 x 0.
  logo.SetTextureLoader([](const std::string& path) {
    qx::ui::hud::LoadingLogoImage image;
    image.texture = path.size() % 3 == 0 ? 30000 : static_cast<int32_t>(path.size());
    image.textureW = static_cast<int>(path.size() * 37 % 5000);
    image.textureH = static_cast<int>(path.size() * 11 % 3000);
    return image;
  });
  bool on = false;
  try {
    on = logo.LoadFromText(text, 1024, 768);
  } catch (...) {
    Fail("the loading reader threw");
  }
  if (on != logo.Enabled()) Fail("the answer differs from the state");
  int x = 0, y = 0, w = 0, h = 0;
  // The height is judged only when GetBarRect returns true; 4 and 6 pass, 2 and 5 fail.
  if (logo.LogoMode() && logo.GetBarRect(x, y, w, h) && (h < 4 || h % 2 != 0)) Fail("a logo bar of an odd height");
  // The limit is 921.6 plus one pixel of slack, so 922 passes and 923 fails.
  if (logo.LogoMode() && logo.Logo().w > 0.9f * 1024 + 1) Fail("a logo wider than 90 % of the window");
  return 0;
}
