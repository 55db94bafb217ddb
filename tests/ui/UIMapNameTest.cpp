// The map-name banner on a fake clock: the text banner's curves and shape,
// the capitalised name, the image table with a custom map's own image, when
// a new world loads its title image, the "MapTitle" switch, the per-frame
// fade of the animation, the text banner beside what the hero says and the
// golden lines.
#include "ui/UIMapName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/world/maps/CustomMapFixture.h"
#include "text/GlobalText.h"
#include "text/LayoutRect.h"
#include "tools/writers/MapNameImageWriter.h"
#include "ui/MapNameImages.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/hud/QuestTracker.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/maps/MapManager.h"

namespace qx::ui {
namespace ui_map_name_test {

constexpr int kValleyWorld = 1;
constexpr int kTownWorld = 0;

// The parts the banner drew after the log line that begins with `kept`
// ("… kept clear of … at X,Y WxH: drawn at X,Y WxH; X,Y WxH"); none when the
// line is missing.
std::vector<text::LayoutRect> DrawnPartsAfter(const std::string& log, const std::string& kept) {
  std::vector<text::LayoutRect> drawn;
  const size_t at = log.find(kept);
  if (at == std::string::npos) return drawn;
  std::string parts = log.substr(log.find(": drawn at ", at) + 11);
  parts = parts.substr(0, parts.find('\r'));
  for (size_t from = 0; from < parts.size();) {
    text::LayoutRect part{};
    if (std::sscanf(parts.c_str() + from, "%d,%d %dx%d", &part.x, &part.y, &part.width, &part.height) != 4) {
      ADD_FAILURE() << "no part at " << parts.substr(from);
      break;
    }
    drawn.push_back(part);
    const size_t next = parts.find("; ", from);
    from = next == std::string::npos ? parts.size() : next + 2;
  }
  return drawn;
}

// Every character is 10 pixels wide at any size; draws are recorded.
class RecordingGlyphs final : public IMapNameGlyphs {
 public:
  struct DrawCall {
    std::string text;
    float x, y, size, spacing;
    float colour[4];
    float glowWidth, glowAlpha;
  };
  bool Ready() override { return ready; }
  float Measure(const char* text, float, float) override { return 10.0f * static_cast<float>(std::string(text).size()); }
  void Draw(const char* text, float x, float y, float size, float spacing, const float colour[4], float glowWidth,
            float glowAlpha) override {
    draws.push_back({text, x, y, size, spacing, {colour[0], colour[1], colour[2], colour[3]}, glowWidth, glowAlpha});
  }
  void Flush() override { ++flushes; }
  bool ready = true;
  std::vector<DrawCall> draws;
  int flushes = 0;
};

class UIMapNameTest : public kittest::KitFixture {
 protected:
  UIMapNameTest() {
    client::data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    SetMapNameGlyphs(&glyphs_);
    savedPixels_[0] = client::WindowPixelWidth;
    savedPixels_[1] = client::WindowPixelHeight;
    client::WindowPixelWidth = 1024;
    client::WindowPixelHeight = 768;
    clock_.tickCount = 10000;
    text::MainTextTable().Replace(kValleyWorld + 30, "Vale das Brumas");
    world::testing::LoadCustomMapRows({});
    test::WriteMapNameImage(folder_.Path(), "Por", "dungeun.tga", {90, 110, 170});
    test::WriteMapNameImage(folder_.Path(), "Por", "lorencia.tga", {170, 60, 50});
    assets::CGlobalBitmap::GetInstance().UnloadImage(kMapNameImageTexture, true);
  }
  ~UIMapNameTest() override {
    SetMapNameGlyphs(nullptr);
    overhead::ResetOverheadNeighbourHooks();
    world::GetMapManager().WorldActive = -1;
    world::testing::LoadCustomMapRows({});
    assets::CGlobalBitmap::GetInstance().UnloadImage(kMapNameImageTexture, true);
    client::WindowPixelWidth = savedPixels_[0];
    client::WindowPixelHeight = savedPixels_[1];
    ClientLogClose();
  }
  void SetMapTitle(int value) {
    folder_.WriteText("Data/Custom/config.ini", "[HUD]\r\nMapTitle=" + std::to_string(value) + "\r\n");
    client::data::ClearPathCache();
  }
  static void Enter(CUIMapName& banner, int world) {
    world::GetMapManager().WorldActive = world;
    banner.Show();
  }
  static bool ImageLoaded() { return assets::CGlobalBitmap::GetInstance().FindTexture(kMapNameImageTexture) != nullptr; }
  // The textured quads of the title image drawn since the calls were cleared.
  std::vector<kittest::DrawCall> TitleQuads() const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& q : draw.Quads())
      if (q.texture == kMapNameImageTexture) out.push_back(q);
    return out;
  }

  test::TempGameFolder folder_;
  test::FakeClockService clock_;
  RecordingGlyphs glyphs_;
  unsigned savedPixels_[2] = {0, 0};
};

TEST(UIMapNameCurves, TheBandWidensInHoldsThenFadesWhileRising) {
  struct Case {
    uint32_t elapsed;
    bool visible;
    float appear, fade, rise;
  };
  const Case cases[] = {
      {0, true, 0.0f, 0.0f, 0.0f},          // the start: nothing of it shown yet
      {350, true, 0.875f, 0.875f, 0.0f},    // half way in: the cubic ease-out
      {700, true, 1.0f, 1.0f, 0.0f},        // full size and alpha
      {4300, true, 1.0f, 1.0f, 0.0f},       // the last moment of the hold
      {4750, true, 1.0f, 0.5f, 5.0f},       // half faded, risen by 5 s pixels
      {5200, true, 1.0f, 0.0f, 10.0f},      // the last frame of the window
      {5201, false, 0.0f, 0.0f, 0.0f},      // gone
  };
  for (const Case& c : cases) {
    const MapNameTextCurves curves = MapNameTextCurvesAt(c.elapsed);
    EXPECT_EQ(curves.visible, c.visible) << c.elapsed;
    EXPECT_NEAR(curves.appear, c.appear, 1e-4f) << c.elapsed;
    EXPECT_NEAR(curves.fade, c.fade, 1e-4f) << c.elapsed;
    EXPECT_NEAR(curves.rise, c.rise, 1e-4f) << c.elapsed;
  }
}

TEST(UIMapNameText, LettersAToZBecomeCapitalsAndLongNamesAreCut) {
  EXPECT_EQ(MapNameBannerText("Vale das Brumas"), "VALE DAS BRUMAS");
  // The accented letter's two bytes stay as they are.
  EXPECT_EQ(MapNameBannerText("P\xC3\xA2ntano 7"), "P\xC3\xA2NTANO 7");
  EXPECT_EQ(MapNameBannerText(std::string(200, 'x')), std::string(127, 'X'));
}

TEST_F(UIMapNameTest, TheImageTableHoldsTheBuiltInRangesAndACustomMapsOwnImage) {
  world::testing::LoadCustomMapRows({{120, 113, -1, "None", "lake.tga"}, {1, 1, -1, "None", "valley2.tga"},
                                     {121, 113, -1, "None", ""}});
  const CUIMapName banner;
  const std::map<int, std::string>& table = banner.ImageTable();
  const std::string prefix = "Local\\Por\\ImgsMapName\\";
  struct Case {
    int world;
    std::string path;
  };
  const Case cases[] = {
      {0, prefix + "lorencia.tga"},        {11, prefix + "bloodcastle.tga"},  {17, prefix + "bloodcastle.tga"},
      {52, prefix + "bloodcastle.tga"},    {53, prefix + "chaoscastle.tga"},  {29, prefix + "Ruzoru.tga"},
      {81, prefix + "MapName_Vashmir.tga"}, {120, prefix + "lake.tga"},
      // A custom map's image replaces the built-in one of its world.
      {1, prefix + "valley2.tga"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(table.count(c.world), 1u) << c.world;
    EXPECT_EQ(table.at(c.world), c.path) << c.world;
  }
  // No entry: world 5, world 32, and a custom map without an image.
  for (int world : {5, 32, 121, 82}) EXPECT_EQ(table.count(world), 0u) << world;
}

TEST_F(UIMapNameTest, ATeleportInsideTheWorldRestartsTheBannerWithoutLoadingTheImageAgain) {
  CUIMapName banner;
  banner.Reset();
  EXPECT_EQ(banner.ShownWorld(), -1);
  EXPECT_EQ(banner.State(), 0);
  Enter(banner, kValleyWorld);
  EXPECT_EQ(banner.ShownWorld(), kValleyWorld);
  EXPECT_EQ(banner.State(), 1);
  EXPECT_FLOAT_EQ(banner.Alpha(), 0.2f);
  EXPECT_EQ(banner.StartTick(), 10000u);
  ASSERT_TRUE(ImageLoaded());
  for (int frame = 0; frame < 80; ++frame) banner.Render();
  EXPECT_EQ(banner.State(), 2);

  // With the file gone, a second load would leave the texture empty.
  std::remove(folder_.PathOf("Data/Local/Por/ImgsMapName/dungeun.OZT").c_str());
  client::data::ClearPathCache();
  clock_.tickCount = 12000;
  Enter(banner, kValleyWorld);
  EXPECT_EQ(banner.State(), 1);
  EXPECT_FLOAT_EQ(banner.Alpha(), 0.2f);
  EXPECT_EQ(banner.StartTick(), 12000u);
  EXPECT_TRUE(ImageLoaded()) << "the same world's image was loaded again";
  EXPECT_EQ(folder_.ReadText("QxError.log").find("LoadBitmap Failed"), std::string::npos);

  // Another world gives the old image back and loads its own.
  Enter(banner, kTownWorld);
  EXPECT_EQ(banner.ShownWorld(), kTownWorld);
  EXPECT_TRUE(ImageLoaded());
  // A start at tick 0 is kept as 1, so the text banner still counts as started.
  clock_.tickCount = 0;
  Enter(banner, kTownWorld);
  EXPECT_EQ(banner.StartTick(), 1u);
}

TEST_F(UIMapNameTest, TheMapTitleSwitchChoosesTheStyleAndWorldOneKeepsItsText) {
  struct Case {
    const char* name;
    int mapTitle;
    int world;
    bool shown;      // the state after Show
    bool imageDrawn;  // the title image rather than the text
  };
  const Case cases[] = {
      {"text_style_names_the_valley", 1, kValleyWorld, true, false},
      {"image_style_still_names_world_one", 0, kValleyWorld, true, false},
      {"image_style_draws_the_town_plate", 0, kTownWorld, true, true},
      {"image_style_shows_nothing_without_an_image", 0, 5, false, false},
      {"text_style_names_a_world_without_an_image", 1, 5, true, false},
  };
  text::MainTextTable().Replace(5 + 30, "Ermo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMapTitle(c.mapTitle);
    CUIMapName banner;
    banner.Reset();
    Enter(banner, c.world);
    EXPECT_EQ(banner.State() != 0, c.shown);
    draw.calls.clear();
    glyphs_.draws.clear();
    clock_.tickCount += 700;
    banner.Render();
    const std::vector<kittest::DrawCall> quads = TitleQuads();
    if (!c.shown) {
      EXPECT_TRUE(draw.calls.empty());
      continue;
    }
    EXPECT_EQ(!quads.empty(), c.imageDrawn);
    EXPECT_EQ(glyphs_.draws.empty(), c.imageDrawn);
    if (c.imageDrawn) {
      // 166 pixels centred over the play area, 220 pixels down, unscaled.
      EXPECT_FLOAT_EQ(quads[0].x, (1024.0f - 166.0f) / 2.0f);
      EXPECT_FLOAT_EQ(quads[0].y, 220.0f);
      EXPECT_FLOAT_EQ(quads[0].w, 166.0f);
      EXPECT_FLOAT_EQ(quads[0].h, 90.0f);
      EXPECT_FLOAT_EQ(quads[0].uw, 0.6484375f);
      EXPECT_FLOAT_EQ(quads[0].vh, 0.703125f);
      EXPECT_FALSE(quads[0].scaled);
    }
  }
}

TEST_F(UIMapNameTest, TheImageBannerFadesInHoldsFiveSecondsAndFadesOutFramePerFrame) {
  SetMapTitle(0);
  CUIMapName banner;
  banner.Reset();
  Enter(banner, kTownWorld);
  // 0.2 to 1.0 in steps of 0.015: the 54th frame reaches full alpha.
  int frames = 0;
  while (banner.State() == 1 && frames < 100) {
    banner.Render();
    ++frames;
  }
  EXPECT_EQ(frames, 54);
  EXPECT_FLOAT_EQ(banner.Alpha(), 1.0f);
  clock_.tickCount += 5000;
  banner.Render();
  EXPECT_EQ(banner.State(), 2) << "5,000 ms is still the hold";
  clock_.tickCount += 1;
  banner.Render();
  EXPECT_EQ(banner.State(), 3);
  frames = 0;
  while (banner.State() == 3 && frames < 100) {
    banner.Render();
    ++frames;
  }
  EXPECT_EQ(banner.State(), 0);
  EXPECT_NEAR(frames, 67, 1);
  draw.calls.clear();
  banner.Render();
  EXPECT_TRUE(draw.calls.empty()) << "a hidden banner draws nothing";
}

TEST_F(UIMapNameTest, TheTextBannerIsCentredWithItsBandLinesAndGlowingCapitals) {
  CUIMapName banner;
  banner.Reset();
  Enter(banner, kValleyWorld);
  clock_.tickCount += 700;
  draw.calls.clear();
  banner.Render();
  ASSERT_EQ(glyphs_.draws.size(), 1u);
  const RecordingGlyphs::DrawCall& name = glyphs_.draws[0];
  const float width = 10.0f * 15.0f;  // "VALE DAS BRUMAS"
  EXPECT_EQ(name.text, "VALE DAS BRUMAS");
  EXPECT_FLOAT_EQ(name.x, 512.0f - width / 2.0f);
  EXPECT_FLOAT_EQ(name.y, 0.2f * 768.0f);
  EXPECT_FLOAT_EQ(name.size, 34.0f);
  EXPECT_FLOAT_EQ(name.spacing, 4.0f);
  EXPECT_FLOAT_EQ(name.colour[3], 1.0f);
  EXPECT_FLOAT_EQ(name.glowWidth, 1.6f);
  EXPECT_FLOAT_EQ(name.glowAlpha, 0.85f);
  EXPECT_EQ(glyphs_.flushes, 1);
  // The band: black at 0.18 round the name and both side lines, unscaled.
  const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 4u * 15u + 1u);
  const float halfSpan = 18.0f + width / 2.0f, side = 90.0f;
  EXPECT_FLOAT_EQ(rects[0].x, 512.0f - halfSpan - side);
  EXPECT_FLOAT_EQ(rects[0].y, 0.2f * 768.0f - 22.0f);
  EXPECT_FLOAT_EQ(rects[0].w, 2.0f * (side + halfSpan));
  EXPECT_FLOAT_EQ(rects[0].h, 44.0f);
  EXPECT_FALSE(rects[0].scaled);
  const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
  ASSERT_FALSE(colours.empty());
  EXPECT_FLOAT_EQ(colours[0].a, 0.18f);
  EXPECT_FLOAT_EQ(colours.back().a, 1.0f) << "the colour is white again afterwards";

  // At 4,750 ms: half faded and risen by 5 pixels; past 5,200 ms nothing.
  glyphs_.draws.clear();
  clock_.tickCount += 4050;
  banner.Render();
  ASSERT_EQ(glyphs_.draws.size(), 1u);
  EXPECT_FLOAT_EQ(glyphs_.draws[0].y, 0.2f * 768.0f - 5.0f);
  EXPECT_FLOAT_EQ(glyphs_.draws[0].colour[3], 0.5f);
  glyphs_.draws.clear();
  clock_.tickCount += 451;
  banner.Render();
  EXPECT_TRUE(glyphs_.draws.empty());
  EXPECT_EQ(banner.State(), 0);
}

// The hero may speak in his first seconds in a world: what he says stands in
// its box over his name plate, which the world's overlays drew before the
// banner, and the banner, its band from 127 to 181 at this size, shows
// beside the box as beside a window, leaving it whole; words under the band
// leave the banner as it is.
TEST_F(UIMapNameTest, TheTextBannerShowsBesideWhatTheHeroSaysLeavingItWhole) {
  const struct {
    const char* name;
    bool said;
    text::LayoutRect words;  // his plate and speech, window pixels
    bool besideThem;
  } cases[] = {
      {"nothing said", false, {}, false},
      {"a short speech under the band", true, {452, 190, 120, 40}, false},
      {"a speech of three lines rising into the band", true, {432, 140, 160, 90}, true},
      {"a long speech over the whole band", true, {402, 100, 220, 130}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUIMapName banner;
    banner.Reset();
    Enter(banner, kValleyWorld);
    clock_.tickCount += 700;
    ForgetWorldOverlayPlaces();
    if (c.said)
      NoteHeroWords(static_cast<float>(c.words.x), static_cast<float>(c.words.y), static_cast<float>(c.words.width),
                    static_cast<float>(c.words.height));
    glyphs_.draws.clear();
    const size_t logged = folder_.ReadText("QxError.log").size();
    banner.Render();
    ForgetWorldOverlayPlaces();
    const std::string log = folder_.ReadText("QxError.log").substr(logged);
    if (!c.besideThem) {
      EXPECT_EQ(glyphs_.draws.size(), 1u) << "the banner is drawn once, whole";
      EXPECT_EQ(log.find("map name banner kept clear"), std::string::npos) << log;
      continue;
    }
    // "[UI] map name banner kept clear of the hero's words at X,Y WxH: drawn at X,Y WxH; …"
    const std::string kept = "map name banner kept clear of the hero's words at ";
    ASSERT_NE(log.find(kept), std::string::npos) << "the banner did not keep clear of his words\n" << log;
    const std::vector<text::LayoutRect> drawn = DrawnPartsAfter(log, kept);
    const size_t count = drawn.size();
    for (const text::LayoutRect& part : drawn)
      EXPECT_FALSE(part.x < c.words.x + c.words.width && c.words.x < part.x + part.width &&
                   part.y < c.words.y + c.words.height && c.words.y < part.y + part.height)
          << "the part " << part.x << "," << part.y << " " << part.width << "x" << part.height << " meets his words";
    EXPECT_GE(count, 2u) << "the banner shows on both sides of his words";
    EXPECT_EQ(glyphs_.draws.size(), count) << "the banner is drawn once in each part beside his words";
  }
}

// The quest tracker at the right edge is interface: the HUD draws it after
// the banner, and its see-through back lies over the band's right end. The
// banner keeps clear of its rows and tab as last drawn, as of a window, so
// the band and its golden lines stop at the tracker's edge and never run
// under it; a tracker that drew nothing leaves the banner whole.
TEST_F(UIMapNameTest, TheTextBannerKeepsClearOfTheQuestTrackerAsOfAWindow) {
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"no tracker drawn", false}, {"the tracker's rows beside the name", true}};
  // The look-6 HUD, the one that draws the tracker.
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  auto block = savedFeatures;
  block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
  client::GetClientCustomData().SetFeatureBlock(block);
  struct PutBack {
    const decltype(savedFeatures)& features;
    ~PutBack() { client::GetClientCustomData().SetFeatureBlock(features); }
  } putBack{savedFeatures};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hud::ResetQuestTracker();
    hud::QuestTrackerState& tracker = hud::GetQuestTrackerState();
    const float left = hud::GetQuestTrackerX(), top = hud::QuestTrackerTop();
    // The rows as the last frame drew them, down across the band (127 to 181).
    tracker.headerShown = c.shown;
    tracker.drawnBottom = top + 160;
    const text::LayoutRect rows{static_cast<int>(left), static_cast<int>(top), static_cast<int>(hud::kQuestTrackerWidth),
                                static_cast<int>(158)};
    ASSERT_LT(rows.y, 181) << "the tracker starts above the band's foot";
    CUIMapName banner;
    banner.Reset();
    Enter(banner, kValleyWorld);
    clock_.tickCount += 700;
    glyphs_.draws.clear();
    const size_t logged = folder_.ReadText("QxError.log").size();
    banner.Render();
    hud::ResetQuestTracker();
    const std::string log = folder_.ReadText("QxError.log").substr(logged);
    if (!c.shown) {
      EXPECT_EQ(glyphs_.draws.size(), 1u) << "the banner is drawn once, whole";
      EXPECT_EQ(log.find("map name banner kept clear"), std::string::npos) << log;
      continue;
    }
    const std::string kept = "map name banner kept clear of the quest tracker at ";
    ASSERT_NE(log.find(kept), std::string::npos) << "the banner ran under the tracker\n" << log;
    const std::vector<text::LayoutRect> drawn = DrawnPartsAfter(log, kept);
    const size_t count = drawn.size();
    for (const text::LayoutRect& part : drawn)
      EXPECT_FALSE(part.x < rows.x + rows.width && rows.x < part.x + part.width && part.y < rows.y + rows.height &&
                   rows.y < part.y + part.height)
          << "the part " << part.x << "," << part.y << " " << part.width << "x" << part.height
          << " runs under the tracker";
    EXPECT_GE(count, 1u) << "the banner still shows left of the tracker";
    EXPECT_EQ(glyphs_.draws.size(), count) << "the name is drawn once in each part beside the tracker";
  }
}

TEST_F(UIMapNameTest, TheBattleZoneAddsItsLineAndTheClassicPathDrawsTheNameInTheBigFont) {
  overhead::GetOverheadNeighbourHooks().isGensBattleZone = [] { return true; };
  client::WindowPixelHeight = 1536;  // s = 2
  CUIMapName banner;
  banner.Reset();
  Enter(banner, kValleyWorld);
  EXPECT_TRUE(banner.BattleZone());
  clock_.tickCount += 700;
  banner.Render();
  ASSERT_EQ(glyphs_.draws.size(), 2u);
  const RecordingGlyphs::DrawCall& zone = glyphs_.draws[1];
  EXPECT_EQ(zone.text, "ZONA DE BATALHA GENS");
  EXPECT_FLOAT_EQ(zone.size, 26.0f);
  EXPECT_FLOAT_EQ(zone.spacing, 4.0f);
  EXPECT_FLOAT_EQ(zone.x, 512.0f - 100.0f);
  EXPECT_FLOAT_EQ(zone.y, 0.2f * 1536.0f + 44.0f + 28.0f);
  EXPECT_FLOAT_EQ(zone.glowWidth, 0.7f * 3.2f);

  // Without the glyphs: the classic renderer, in 640 x 480 units at scale 2.
  glyphs_.ready = false;
  glyphs_.draws.clear();
  client::UiScaleX = client::UiScaleY = 2.0f;
  text.calls.clear();
  banner.Render();
  EXPECT_TRUE(glyphs_.draws.empty());
  ASSERT_EQ(text.calls.size(), 1u) << "no battle-zone line in this path";
  EXPECT_EQ(text.calls[0].text, "VALE DAS BRUMAS");
  EXPECT_EQ(text.calls[0].font, kKitFontBig);
  EXPECT_EQ(text.calls[0].alignment, 8);
  EXPECT_EQ(text.calls[0].x, 256);
  EXPECT_EQ(text.calls[0].y, static_cast<int>((0.2f * 1536.0f - 16.0f) / 2.0f));
  EXPECT_EQ(text.calls[0].textColor, 0xFFAFE6FFu);
}

TEST_F(UIMapNameTest, ABannerLineFadesOverTwelveSegmentsWithItsOrnamentAtTheStart) {
  struct Case {
    int direction;
    float firstX, lastX, ornamentX;
  };
  for (const Case& c : {Case{+1, 100.0f, 100.0f + 11.0f * 10.0f, 103.0f}, Case{-1, 90.0f, 100.0f - 120.0f, 97.0f}}) {
    draw.calls.clear();
    DrawBannerLine(100.0f, 50.0f, 120.0f, c.direction, 0.6f);
    const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
    ASSERT_EQ(rects.size(), 15u);
    EXPECT_FLOAT_EQ(rects[0].x, c.firstX);
    EXPECT_FLOAT_EQ(rects[11].x, c.lastX);
    EXPECT_FLOAT_EQ(rects[0].w, 10.5f);
    EXPECT_FLOAT_EQ(rects[0].h, 1.0f);
    EXPECT_FLOAT_EQ(rects[12].x, c.ornamentX - 1.0f);
    EXPECT_FLOAT_EQ(rects[14].w, 6.0f);
    const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
    EXPECT_FLOAT_EQ(colours[0].a, 0.6f);
    EXPECT_FLOAT_EQ(colours[11].a, 0.6f / 12.0f);
    EXPECT_FLOAT_EQ(colours[12].r, 1.0f);
  }
}

}  // namespace ui_map_name_test
}  // namespace qx::ui
