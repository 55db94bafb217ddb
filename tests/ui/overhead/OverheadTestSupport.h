// Pool characters and a camera for the tests of the texts over the
// characters: a few records of the pool made live and visible at given
// points, a camera looking down at the world from the south, and the
// recording kit renderers of the kit tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"
#include "tests/graphics/ScopedTestCamera.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::overhead::overheadtest {

class OverheadFixture : public kittest::KitFixture {
 protected:
  OverheadFixture() {
    savedWidth_ = client::WindowPixelWidth;
    savedHeight_ = client::WindowPixelHeight;
    client::WindowPixelWidth = 800;
    client::WindowPixelHeight = 600;
    CGMHeadChat::GetInstance()->Clear();
    CGMHeadChat::SetTickConverter([](unsigned ticks) { return static_cast<int64_t>(ticks); });
    CPersonalShopTitleMap::GetInstance()->RemoveAll();
    CPersonalShopTitleMap::GetInstance()->SetDisplay(true);
    savedHero_ = world::Hero;
    world::Hero = nullptr;
    // The names toggle starts off, as in a new session.
    savedNamesShown_ = CharacterNamesShown();
    SetCharacterNamesShown(false);
  }
  ~OverheadFixture() override {
    for (int index : used_) {
      world::CHARACTER& c = *world::GetCharacter(index);
      c.Initialize();
      c.Object.Initialize();
      c.Object.Buffs.ClearBuffs();
    }
    CGMHeadChat::GetInstance()->Clear();
    CGMHeadChat::SetTickConverter(nullptr);
    CPersonalShopTitleMap::GetInstance()->RemoveAll();
    ResetOverheadNeighbourHooks();
    text::MainTextTable().Clear();
    world::Hero = savedHero_;
    SetCharacterNamesShown(savedNamesShown_);
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
  }

  // Pool record index made a live, visible character of the kind at (x, y).
  world::CHARACTER& Place(int index, int kind, const char* name, float x = 1000.0f, float y = 1000.0f) {
    used_.push_back(index);
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Initialize();
    c.Object.Live = 1;
    c.Object.Visible = 1;
    c.Object.Kind = static_cast<uint8_t>(kind);
    c.Object.Type = kind == kPlateKindPlayer ? world::MODEL_PLAYER : 300;
    c.Object.Position[0] = x;
    c.Object.Position[1] = y;
    c.GuildMarkIndex = -1;
    c.Key = static_cast<uint16_t>(100 + index);
    std::strncpy(c.Name, name, sizeof c.Name - 1);
    return c;
  }

  CGMHeadChat& Chat() { return *CGMHeadChat::GetInstance(); }
  // The character's speech entry; a test failure and an empty entry when
  // it has none.
  const HeadChatEntry& EntryOf(const world::CHARACTER& c) {
    const HeadChatEntry* e = Chat().FindEntry(&c);
    EXPECT_NE(e, nullptr);
    static HeadChatEntry none;
    return e != nullptr ? *e : none;
  }

  // The text calls that drew this string.
  std::vector<kittest::TextCall> Drawn(const std::string& s) const {
    std::vector<kittest::TextCall> out;
    for (const kittest::TextCall& call : text.calls)
      if (call.text == s) out.push_back(call);
    return out;
  }

 private:
  std::vector<int> used_;
  world::CHARACTER* savedHero_ = nullptr;
  unsigned savedWidth_ = 0, savedHeight_ = 0;
  bool savedNamesShown_ = false;
  static constexpr float kEye[3] = {1000.0f, 0.0f, 1200.0f};
  test::ScopedTestCamera camera_{800, 600, -50.0f, kEye};
};

// The wide look of the plates (a known NPC's icon over her name, the hero's
// speech in its box) for one test's scope: the feature block as it was comes
// back at the end, then `after` runs (a picture unloaded, the places
// forgotten).
class WideLookScope {
 public:
  explicit WideLookScope(std::function<void()> after) : after_(std::move(after)) {
    auto block = saved_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  ~WideLookScope() {
    client::GetClientCustomData().SetFeatureBlock(saved_);
    after_();
  }
  WideLookScope(const WideLookScope&) = delete;
  WideLookScope& operator=(const WideLookScope&) = delete;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_ = client::GetClientCustomData().FeatureBlock();
  std::function<void()> after_;
};

}  // namespace qx::ui::overhead::overheadtest
