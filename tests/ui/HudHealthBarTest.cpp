// The life bars over the characters: bar records and hits, the easing and
// trailing on the fake clock, the labels, the skin file and the monster
// bar's rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HealthBarOverlay.h"

namespace qx::ui::hud {
namespace {

// The overlay is a single shared instance, so records and skins are cleared before and after each
// test. The window height is fixed at 900, where the bar scale is 1 and rectangles can be compared
// in whole units.
class HealthBarTest : public kittest::KitFixture {
 protected:
  HealthBarTest() : savedHeight_(client::WindowPixelHeight) {
    client::WindowPixelHeight = 900;
    Overlay().Clear();
    Overlay().ResetSkins();
  }
  ~HealthBarTest() override {
    client::WindowPixelHeight = savedHeight_;
    Overlay().Clear();
    Overlay().ResetSkins();
  }
  static HealthBarOverlay& Overlay() { return HealthBarOverlay::GetInstance(); }
  // The filled rectangles of the last draw, each with the colour set before it.
  struct Rect {
    float x, y, w, h, r, g, b, a;
  };
  // Replays the recorded calls in order and gives each rectangle the colour last set before it. A
  // rectangle drawn before any colour call would get zeros. Calls pile up until draw.calls is
  // cleared, so tests that draw more than once clear it first.
  std::vector<Rect> Rects() const {
    std::vector<Rect> out;
    float r = 0, g = 0, b = 0, a = 0;
    for (const kittest::DrawCall& c : draw.calls) {
      if (c.kind == "setcolor") r = c.r, g = c.g, b = c.b, a = c.a;
      if (c.kind == "rect") out.push_back({c.x, c.y, c.w, c.h, r, g, b, a});
    }
    return out;
  }
  test::FakeClockSource clock{0.0};

 private:
  unsigned savedHeight_;
};

// A hit leaves at least one life and a living target shows at least 1%: 10 of 100000 is 0.01% but
// reads 1. In the last case 3000000000 * 100 no longer fits in 32 bits, so the product has to be
// formed in 64.
TEST_F(HealthBarTest, HitsLowerTheLifeButNeverToZero) {
  struct Case {
    const char* name;
    uint32_t current, maximum;
    int64_t damage;
    uint32_t wantCurrent;
    int wantPercent;
  } cases[] = {
      {"a plain hit", 1000, 1000, 250, 750, 75},
      {"an overkill leaves one life", 1000, 1000, 5000, 1, 1},
      {"a hit of exactly the life leaves one", 400, 1000, 400, 1, 1},
      {"a small remainder still shows one percent", 100000, 100000, 99990, 10, 1},
      {"the percentage is taken in 64 bits", 4000000000u, 4000000000u, 1000000000, 3000000000u, 75},
  };
  for (const Case& c : cases) {
    // Setting the bar again under the same key replaces the record, so no case starts from the
    // life the previous one left.
    Overlay().SetBar(7, 0, 100, 0, c.current, c.maximum);
    Overlay().ApplyDamage(7, c.damage);
    const auto bar = Overlay().FindBar(7);
    ASSERT_TRUE(bar.has_value()) << c.name;
    EXPECT_EQ(bar->current, c.wantCurrent) << c.name;
    EXPECT_EQ(bar->lifePercent, c.wantPercent) << c.name;
  }
}

// Damage never creates a record here, and with a maximum of 0 there is no life to subtract from,
// so the stored 60% stays as it is. RemoveBar reports whether there was something to remove, which
// is why the second call is false.
TEST_F(HealthBarTest, HitsWithoutAKnownLifeChangeNothing) {
  Overlay().ApplyDamage(1, 100);  // no record for the key
  EXPECT_FALSE(Overlay().FindBar(1).has_value());
  Overlay().SetBar(2, 0, 60, 0, 0, 0);  // percentage only
  Overlay().ApplyDamage(2, 100);
  EXPECT_EQ(Overlay().FindBar(2)->lifePercent, 60);
  EXPECT_TRUE(Overlay().RemoveBar(2));
  EXPECT_FALSE(Overlay().RemoveBar(2));
}

TEST_F(HealthBarTest, EasingAndTrailingFollowTheirTimeConstants) {
  struct Case {
    const char* name;
    float shown, trailing, target, tau, dt;
    float wantShown, wantTrailing;
  } cases[] = {
      {"a monster eases a quarter of the way in 40 ms, a gap above 0.2 trails fast", 1.0f, 1.0f, 0.0f, 0.16f, 0.04f, 0.75f, 0.95f},
      {"a player eases a fifth of the way in 40 ms, a gap of exactly 0.2 trails slowly", 1.0f, 1.0f, 0.0f, 0.2f, 0.04f, 0.8f, 0.98f},
      {"a step past the distance lands on the target", 0.5f, 0.5f, 0.45f, 0.16f, 0.04f, 0.45f, 0.45f},
      {"a small gap trails with 0.4 s", 0.5f, 0.6f, 0.5f, 0.16f, 0.04f, 0.5f, 0.59f},
      {"a large gap trails with 0.2 s", 0.2f, 0.9f, 0.2f, 0.16f, 0.04f, 0.2f, 0.76f},
      {"a heal lifts the trailing value at once", 0.3f, 0.3f, 0.8f, 0.16f, 0.04f, 0.425f, 0.425f},
  };
  for (const Case& c : cases) {
    // AnimateHealthBar changes both values in place, so each case works on its own copies.
    float shown = c.shown, trailing = c.trailing;
    AnimateHealthBar(shown, trailing, c.target, c.tau, c.dt);
    EXPECT_NEAR(shown, c.wantShown, 1e-5f) << c.name;
    EXPECT_NEAR(trailing, c.wantTrailing, 1e-5f) << c.name;
  }
}

// The first draw sets the starting point of the animation at a full bar. Without it the hit would
// have no earlier value to ease from, and the second draw would show no trailing segment.
TEST_F(HealthBarTest, TheTrailingSegmentShowsAfterAHitOnTheFakeClock) {
  Overlay().SetBar(9, 50, 100, 0, 1000, 1000);
  Overlay().DrawClassicBar(9, 100, "Spider", 0, false, 200, 100);  // first draw: full
  Overlay().ApplyDamage(9, 500);
  clock.Advance(40);
  draw.calls.clear();
  Overlay().DrawClassicBar(9, 100, "Spider", 0, false, 200, 100);
  auto bar = Overlay().FindBar(9);
  // The target is 0.5, so the gap is 0.5 and 40 ms of 160 ms cover a quarter of it: 1 - 0.125 =
  // 0.875. The trailing value is then only 0.125 away, moves slowly and stays above it.
  EXPECT_NEAR(bar->shown, 1.0f - 0.5f * 0.25f, 1e-5f);
  EXPECT_GT(bar->trailing, bar->shown);
  // The orange trailing segment lies right of the fill.
  bool trailingDrawn = false;
  // The segment is recognised by its red and green parts alone. If several rectangles matched, the
  // last one would decide.
  for (const Rect& r : Rects())
    if (std::fabs(r.r - 0.95f) < 1e-5f && std::fabs(r.g - 0.62f) < 1e-5f) trailingDrawn = r.w > 0;
  EXPECT_TRUE(trailingDrawn);
  // Long after, fill and trailing rest at one half.
  clock.Advance(2000);
  Overlay().DrawClassicBar(9, 100, "Spider", 0, false, 200, 100);
  bar = Overlay().FindBar(9);
  EXPECT_FLOAT_EQ(bar->shown, 0.5f);
  EXPECT_FLOAT_EQ(bar->trailing, 0.5f);
}

// The value is rounded to one decimal before the unit is settled. 999949 gives 999.9k, but 999950
// would give 1000.0k and so moves up to 1kk. Halves round up, 1.25 to 1.3, and a decimal of zero
// is dropped. A life of 0 means it is unknown, and the percentage is written instead.
TEST_F(HealthBarTest, LabelsUseTheUnitOfTheRoundedValue) {
  struct Case {
    const char* name;
    uint64_t life;
    int percent;
    const char* want;
  } cases[] = {
      {"only the percentage known", 0, 37, "37%"},
      {"below a thousand", 999, 0, "999"},
      {"one decimal of thousands", 1250, 0, "1.3k"},
      {"a whole thousand drops the decimal", 2000, 0, "2k"},
      {"just below the millions threshold", 999949, 0, "999.9k"},
      {"what would round to 1000.0k is 1kk", 999950, 0, "1kk"},
      {"millions", 12345678, 0, "12.3kk"},
      {"what would round to 1000.0kk is 1kkk", 999950000, 0, "1kkk"},
      {"billions", 4200000000ull, 0, "4.2kkk"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHealthBarLabel(c.life, c.percent), c.want) << c.name;
}

// The bar is centred on x 200: 200 - 94 / 2 = 153. The black frame lies one unit outside it and
// the red frame is its outermost unit, which leaves 92 x 5 for the background. The upper band is
// 45% of 5, 2.25, cut to 2 units.
TEST_F(HealthBarTest, MonsterBarRectanglesFollowTheWindowScale) {
  // Window height 900: scale 1, bar 94 x 7 with its top-left at (153, 102).
  Overlay().SetBar(3, 0, 50, 0, 500, 1000);
  // A record drawn for the first time starts at its own life, so the fill is already half wide
  // although the clock has not moved. Fill and trailing value are equal, so no trailing rectangle
  // appears in the list.
  Overlay().DrawClassicBar(3, 100, "Spider", 0, false, 200, 100);
  const std::vector<Rect> rects = Rects();
  ASSERT_GE(rects.size(), 9u);
  struct Want {
    const char* name;
    float x, y, w, h, r;
  } wants[] = {
      {"black frame top", 152, 101, 96, 1, 0.0f},     {"black frame bottom", 152, 109, 96, 1, 0.0f},
      {"black frame left", 152, 102, 1, 7, 0.0f},     {"black frame right", 247, 102, 1, 7, 0.0f},
      {"red frame top", 153, 102, 94, 1, 0.88f},      {"red frame bottom", 153, 108, 94, 1, 0.88f},
      {"red frame left", 153, 102, 1, 7, 0.88f},      {"red frame right", 246, 102, 1, 7, 0.88f},
      {"background", 154, 103, 92, 5, 0.11f},         {"fill, half of 92", 154, 103, 46, 5, 0.72f},
      {"upper band, 45 % of 5", 154, 103, 46, 2, 0.9f}, {"top light line", 154, 103, 46, 1, 1.0f},
      {"bottom shadow line", 154, 107, 46, 1, 0.44f},
  };
  // The rectangles are compared by position in the list, so the order of drawing is checked too.
  // An additional or a missing rectangle fails here, before wants is indexed.
  ASSERT_EQ(rects.size(), std::size(wants));
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_FLOAT_EQ(rects[i].x, wants[i].x) << wants[i].name;
    EXPECT_FLOAT_EQ(rects[i].y, wants[i].y) << wants[i].name;
    EXPECT_FLOAT_EQ(rects[i].w, wants[i].w) << wants[i].name;
    EXPECT_FLOAT_EQ(rects[i].h, wants[i].h) << wants[i].name;
    EXPECT_NEAR(rects[i].r, wants[i].r, 1e-5f) << wants[i].name;
  }
}

// Widths are rounded after scaling: 94 * 0.9 = 84.6 gives 85, and 94 * 1.25 = 117.5 gives 118. Key
// 77 has no record, which a classic bar accepts.
TEST_F(HealthBarTest, TheGreenMonsterAndTheWindowScaleClamp) {
  struct Case {
    const char* name;
    unsigned height;
    int type;
    float wantW, wantFrameRed;
  } cases[] = {
      {"a small window keeps 0.9 of the size", 400, 100, 85, 0.88f},
      {"a tall window stops at 1.25", 2000, 100, 118, 0.88f},
      {"type 274 has a green frame", 900, 274, 94, 0.22f},
  };
  for (const Case& c : cases) {
    client::WindowPixelHeight = c.height;
    draw.calls.clear();
    Overlay().DrawClassicBar(77, c.type, "x", 0, false, 200, 100);
    const std::vector<Rect> rects = Rects();
    ASSERT_GE(rects.size(), 5u) << c.name;
    // Index 4 is the top edge of the coloured frame, after the four black edges, so it gives both
    // the full width of the bar and the frame colour.
    EXPECT_FLOAT_EQ(rects[4].w, c.wantW) << c.name;
    EXPECT_NEAR(rects[4].r, c.wantFrameRed, 1e-5f) << c.name;
  }
}

// With a record, the label is its current life and the name loses its own "(Lv 3)" in favour of
// the record's level 12. Without one, the label falls back to 100%, and level 0 adds nothing to
// the name.
TEST_F(HealthBarTest, TheHighlightedBarWritesItsLabelAndName) {
  struct Case {
    const char* name;
    bool record;
    const char* monsterName;
    int level;
    const char* wantLabel;
    const char* wantName;
  } cases[] = {
      {"without a record the bar is full at 100%", false, "Spider", 0, "100%", "Spider"},
      {"the record's level replaces the argument", true, "Spider (Lv 3)", 2, "500", "Spider  Lv.12"},
  };
  for (const Case& c : cases) {
    // The first case depends on key 5 having no record, so the overlay is emptied before each
    // case.
    Overlay().Clear();
    if (c.record) Overlay().SetBar(5, 12, 50, 0, 500, 1000);
    text.calls.clear();
    const HealthBarOverlay::DrawnBox box = Overlay().DrawClassicBar(5, 100, c.monsterName, c.level, true, 200, 100);
    ASSERT_EQ(text.calls.size(), 12u) << c.name;  // outline of four plus one, the text, for both lines
    // The box the name plates climb above holds the label and the name over the bar.
    for (const size_t i : {5u, 11u}) {
      EXPECT_GE(text.calls[i].x, box.left) << c.name << ": " << text.calls[i].text;
      EXPECT_GE(text.calls[i].y, box.top) << c.name << ": " << text.calls[i].text;
      EXPECT_LE(text.calls[i].x + text.calls[i].w, box.left + box.width) << c.name << ": " << text.calls[i].text;
      EXPECT_LE(text.calls[i].y + text.calls[i].h, box.top + box.height) << c.name << ": " << text.calls[i].text;
    }
    EXPECT_EQ(text.calls[5].text, c.wantLabel) << c.name;
    EXPECT_EQ(text.calls[5].textColor, 0xFFFFFFFFu) << c.name;
    EXPECT_EQ(text.calls[0].textColor, 0xEB000000u) << c.name;
    EXPECT_EQ(text.calls[11].text, c.wantName) << c.name;
    EXPECT_EQ(text.calls[11].textColor, 0xFF3E4CFFu) << c.name;
  }
}

// Unlike the classic monster bar, a player bar is not drawn as full when its record is missing:
// nothing is drawn and the returned box has no area.
TEST_F(HealthBarTest, PlayersWithoutARecordHaveNoBar) {
  Overlay().LoadSkinsFromText(R"({"elements":{"fill":{"texture":"a.png","src":[0,0,100,10]}},
      "player":{"life":[{"element":"fill","layout":[-50,0,100,10],"source":"@life"}]}})");
  const HealthBarOverlay::DrawnBox none = Overlay().DrawBar(40, kHealthBarPlayer, kSkinNone, 100, 100);
  EXPECT_TRUE(draw.Quads().empty());
  EXPECT_EQ(none.width * none.height, 0) << "no bar, nothing for the plates to climb above";
  // A record with only a percentage is enough to draw: 50% crops the layer from 100 to 50 units.
  // The layout's x of -50 is relative to the anchor at 100, so the bar starts at 50.
  Overlay().SetBar(40, 1, 50, 0, 0, 0);
  const HealthBarOverlay::DrawnBox box = Overlay().DrawBar(40, kHealthBarPlayer, kSkinNone, 100, 100);
  ASSERT_EQ(draw.Quads().size(), 1u);
  // The fill crops the picture: half the width, half the source.
  EXPECT_FLOAT_EQ(draw.Quads()[0].x, 50);
  EXPECT_FLOAT_EQ(draw.Quads()[0].w, 50);
  // The plates keep clear of the whole bar, the part its life left empty too.
  EXPECT_EQ(box.left, 50);
  EXPECT_EQ(box.top, 100);
  EXPECT_EQ(box.width, 100);
  EXPECT_EQ(box.height, 10);
}

// Three of the six layers survive. "short" lacks a fourth source number, "typeless" has a texture
// that is not a string, and the last entry is not an object. The shield is an object where an
// array is needed, so it yields no layers.
TEST_F(HealthBarTest, SkinFileReadsLayersAndSkipsWhatIsBroken) {
  Overlay().LoadSkinsFromText(R"({
    "elements": {
      "frame": {"texture": "f.png", "src": [0, 0, 100, 12]},
      "life": {"texture": "l.png", "src": [0, 12, 100, 12]},
      "hero": {"texture": "h.png", "src": [0, 24, 100, 12]},
      "short": {"texture": "s.png", "src": [0, 0, 1]},
      "typeless": {"texture": 5, "src": [0, 0, 1, 1]}
    },
    "player": {
      "life": [
        {"element": "frame", "layout": [-50, 0, 100, 12]},
        {"element": "life", "layout": [-50, 0, 100, 12], "source": "@life",
         "skins": {"Hero": "hero", "Party": "hero", "Monster_12": "hero", "Monster_0": "hero",
                   "Monster_": "hero", "Monster_x": "hero", "Friend": "hero", "Hero2": "nothing"}},
        {"element": "short", "layout": [0, 0, 1, 1]},
        {"element": "typeless"},
        {"element": "life", "layout": "wide", "source": 3},
        "not a layer"
      ],
      "shield": {"element": "life"}
    },
    "monster": {"life": [{"element": "frame", "layout": [0, 0, 94, 7]}]}
  })");
  const auto& life = Overlay().PlayerLifeLayers();
  ASSERT_EQ(life.size(), 3u);
  EXPECT_EQ(life[0].source, HealthBarSource::kStatic);
  EXPECT_EQ(life[0].image.width, 100);
  EXPECT_EQ(life[1].source, HealthBarSource::kLife);
  // Only three of the eight skin entries are kept. Monster names need a number above 0 after the
  // underscore, "Friend" is no known key, and "Hero2" points at an element that does not exist.
  std::vector<int> keys;
  for (const auto& [key, image] : life[1].skins) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int>{kSkinParty, kSkinHero, 12}));
  // A skin takes its source position from its own element, here row 24 of "hero", and its drawn
  // size from the layer that uses it.
  EXPECT_FLOAT_EQ(life[1].skins.at(kSkinHero).srcY, 24);
  EXPECT_EQ(life[1].skins.at(kSkinHero).width, 100);  // a skin keeps the layer's size
  // A layout of the wrong type counts as missing: no size; a source of the wrong type is static.
  EXPECT_EQ(life[2].image.width, 0);
  EXPECT_EQ(life[2].source, HealthBarSource::kStatic);
  EXPECT_TRUE(Overlay().PlayerShieldLayers().empty());
  EXPECT_EQ(Overlay().MonsterLifeLayers().size(), 1u);
}

// Text that is not JSON, a root of the wrong type and sections of the wrong type must all load as
// nothing, without an exception. 1e300 is valid JSON but outside the range of the layout numbers.
TEST_F(HealthBarTest, BrokenSkinFilesLeaveNoLayers) {
  struct Case {
    const char* text;
    size_t layers;  // a layout out of range counts as missing: the layer stays, of no size
  } cases[] = {{"", 0}, {"{", 0}, {"[1,2,3]", 0}, {"\"text\"", 0}, {R"({"elements": [1], "player": 7})", 0},
               {R"({"elements": {"a": {"texture": "a", "src": [0, 0, 1e300, 1]}}, "player": {"life": [{"element": "a", "layout": [1e300, 0, 1, 1]}]}})",
                1}};
  for (const Case& c : cases) {
    // Emptied for each case, so that layers from an earlier text cannot be counted.
    Overlay().ResetSkins();
    EXPECT_NO_THROW(Overlay().LoadSkinsFromText(c.text)) << c.text;
    ASSERT_EQ(Overlay().PlayerLifeLayers().size(), c.layers) << c.text;
    for (const auto& layer : Overlay().PlayerLifeLayers()) EXPECT_EQ(layer.image.width, 0) << c.text;
  }
}

// The skin key is passed with each draw and not stored in the record. A key without an entry falls
// back to the layer's own picture, at source row 0 where the hero's is at 10.
TEST_F(HealthBarTest, SkinsApplyOnlyToTheirKeys) {
  Overlay().LoadSkinsFromText(R"({"elements":{"fill":{"texture":"a.png","src":[0,0,100,10]},
      "hero":{"texture":"b.png","src":[0,10,100,10]}},
      "player":{"life":[{"element":"fill","layout":[0,0,100,10],"skins":{"Hero":"hero"}}]}})");
  // Without this record a player bar draws no quad at all and every case would fail on the count.
  Overlay().SetBar(1, 1, 100, 0, 0, 0);
  struct Case {
    const char* name;
    int skin;
    float wantV;
  } cases[] = {{"the hero takes its skin", kSkinHero, 10}, {"a party member has none", kSkinParty, 0},
               {"anyone else draws the layer", kSkinNone, 0}};
  for (const Case& c : cases) {
    draw.calls.clear();
    Overlay().DrawBar(1, kHealthBarPlayer, c.skin, 0, 0);
    ASSERT_EQ(draw.Quads().size(), 1u) << c.name;
    // The texture failed to load, so its size counts as one texel.
    EXPECT_FLOAT_EQ(draw.Quads()[0].v, c.wantV) << c.name;
  }
}

// Percentages are cut, not rounded: 100 of 300 gives 33. A shield maximum of 0 gives 0 instead of
// a division, life is capped at 100, and a life maximum of 0 creates no record.
TEST_F(HealthBarTest, TheHerosBarFollowsItsOwnStats) {
  struct Case {
    const char* name;
    uint32_t life, lifeMax, shield, shieldMax;
    bool wantBar;
    int wantLife, wantShield;
  } cases[] = {
      {"a hero at a third of its life", 100, 300, 50, 100, true, 33, 50},
      {"no shield maximum shows no shield", 300, 300, 10, 0, true, 100, 0},
      {"life above its maximum stops at 100", 400, 300, 0, 0, true, 100, 0},
      {"stats not known yet give no bar", 0, 0, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    // The last case expects no bar, so the record of the case before it must be gone.
    Overlay().Clear();
    Overlay().UpdateHeroBar(0x1234, 12, c.life, c.lifeMax, c.shield, c.shieldMax);
    const auto bar = Overlay().FindBar(0x1234);
    ASSERT_EQ(bar.has_value(), c.wantBar) << c.name;
    // The comparison above has already checked that the bar is absent where it should be, and
    // there is nothing more to read.
    if (!bar) continue;
    EXPECT_EQ(bar->lifePercent, c.wantLife) << c.name;
    EXPECT_EQ(bar->shieldPercent, c.wantShield) << c.name;
    EXPECT_EQ(bar->level, 12) << c.name;
  }
}

}  // namespace
}  // namespace qx::ui::hud
