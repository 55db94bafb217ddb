// A fixture for the HUD's tests: the kit's recording layers, a hero record
// and character, the skill table, an inventory of fixture items, the HUD
// look and a 1024 x 768 virtual screen at the default HUD scale.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "net/requests/InventoryWindows.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HudFont.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/DeferredDraws.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemStackTable.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui::hudtest {

// Items by inventory position.
class FixtureInventory final : public network::IInventoryWindows {
 public:
  assets::ITEM* FindItem(int position) override {
    auto it = items.find(position);
    return it == items.end() ? nullptr : &it->second;
  }
  void Put(int position, int type, int level, int durability) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    item.Level = level << 3;
    item.Durability = static_cast<uint8_t>(durability);
    items[position] = item;
  }
  std::map<int, assets::ITEM> items;
};

struct NumberCall {
  float x, y;
  int value;
  float scale;
};

class HudFixture : public kittest::KitFixture {
 protected:
  HudFixture() {
    savedAttr_ = assets::CharacterAttr;
    savedHero_ = world::Hero;
    savedRatio_ = client::UiPanelWidthRatio;
    assets::CharacterAttr = &attr;
    hero = world::GetCharacter(0);
    world::Hero = hero;
    hero->Initialize();
    std::strcpy(hero->Name, "Alpha");
    hero->Object.Buffs.ClearBuffs();
    hero->CurrentSkillSlot = 0;
    assets::AllocateGameDataTables();
    network::SetInventoryWindows(&inventory);
    world::ItemStackTable::Clear();
    client::UiPanelWidthRatio = 0.5352f;
    hud::RefreshHudMetrics();
    hud::ResetHudNeighbourHooks();
    GetKitNeighbourHooks().hudLook = [this] { return look; };
    SetNumberRenderer([this](float x, float y, int value, float scale) {
      numbers.push_back({x, y, value, scale});
      return 0.0f;
    });
    clientconfig::ClearConfigIntCache();
  }
  ~HudFixture() override {
    SetNumberRenderer(nullptr);
    network::SetInventoryWindows(nullptr);
    hud::ResetHudNeighbourHooks();
    hud::ClearHudFonts();
    ClearDeferredDraws();
    world::ItemStackTable::Clear();
    assets::ReleaseGameDataTables();
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
    client::UiPanelWidthRatio = savedRatio_;
    hud::RefreshHudMetrics();
  }

  // A skill record: use type, cooldown length.
  static void SetSkill(int id, int useType, uint32_t cooldownMs) {
    assets::SKILL_ATTRIBUTE& r = assets::SkillAttributeTable()[static_cast<size_t>(id)];
    r.Bytes[0] = 'S';
    r.Bytes[74] = static_cast<uint8_t>(useType);
    for (int i = 0; i < 4; ++i) r.Bytes[44 + i] = static_cast<uint8_t>(cooldownMs >> (8 * i));
  }

  assets::CharacterAttribute attr;
  world::CHARACTER* hero = nullptr;
  FixtureInventory inventory;
  int look = 6;
  std::vector<NumberCall> numbers;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
  float savedRatio_ = 0;
};

// The HUD drawn into a window of a fixed pixel size at scale 1 (the pixel
// tests); the size, the scale, the metrics and the graphics backend are put
// back when the test ends.
class HudSizedFixture : public HudFixture {
 protected:
  HudSizedFixture(int width, int height)
      : width_(width),
        height_(height),
        savedSize_{client::WindowPixelWidth, client::WindowPixelHeight},
        savedScale_{client::UiScaleX, client::UiScaleY} {
    client::WindowPixelWidth = static_cast<unsigned>(width);
    client::WindowPixelHeight = static_cast<unsigned>(height);
    client::UiScaleX = client::UiScaleY = 1.0f;
    metrics_.width = static_cast<float>(width);
    metrics_.height = static_cast<float>(height);
    client::RegisterUiMetrics(&metrics_);
    hud::RefreshHudMetrics();
  }
  ~HudSizedFixture() override {
    client::UnregisterUiMetrics(&metrics_);
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    client::graphics::SetGraphicsBackendServices(nullptr);
    hud::RefreshHudMetrics();
  }
  // The pixel at x and the row counted from the window's top.
  std::array<int, 3> PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) const {
    const size_t i = (static_cast<size_t>(height_ - 1 - yFromTop) * static_cast<size_t>(width_) +
                      static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // The real draw layer on the GL backend; the caller holds a ready GL context.
  static void UseGlBackend() {
    SetKitDrawLayer(nullptr);
    client::graphics::SetGraphicsBackendServices(
        &client::graphics::backends::opengl::GetOpenGLBackendServices());
  }
  // A black frame with the drawing in 2D, read back (and written to
  // QX_UI_SNAPSHOT for a person to look at).
  std::vector<uint8_t> DrawFrame(const std::function<void()>& drawing) const {
    namespace gfx = client::graphics;
    test::BeginCleared2DFrame();
    drawing();
    gfx::EndOrtho2D();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    kittest::WriteFrameSnapshot(frame, width_, height_);
    return frame;
  }
  struct PixelProbe {
    const char* what;
    int x, yFromTop;
    std::array<int, 3> rgb;
    int tolerance;
  };
  void ExpectProbes(const std::vector<uint8_t>& frame, const std::vector<PixelProbe>& probes) const {
    for (const PixelProbe& p : probes) {
      const std::array<int, 3> got = PixelAt(frame, p.x, p.yFromTop);
      for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.rgb[c], p.tolerance) << p.what << " channel " << c;
    }
  }

 private:
  int width_;
  int height_;
  client::UiMetrics metrics_;
  unsigned savedSize_[2];
  float savedScale_[2];
};

}  // namespace qx::ui::hudtest
