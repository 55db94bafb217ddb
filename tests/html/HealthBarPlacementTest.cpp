// One bar of the "HealthBar" document over recorded panel calls and a fake
// projection: its classes, widths and place for an enemy and an ally, the
// life text's rounding and a zero maximum, and no bar for an anchor off the
// window (or behind the camera), so the driver can reuse the slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/HealthBarPlacement.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "world/character/CharacterRecords.h"

namespace health_bar_placement_test {

// The world's x and y are the window's pixels; z moves the point up the window.
qxrml::HealthBarProjection FakeProjection() {
  qxrml::HealthBarProjection projection;
  projection.project = [](const float world[3], float& x, float& y) {
    if (world[0] < -1000.0f) return false;  // "behind the camera"
    x = world[0];
    y = world[1] - world[2] / 10.0f;
    return true;
  };
  projection.windowWidth = 800;
  projection.windowHeight = 600;
  return projection;
}

// Characters cannot be copied: one filled in place.
const qx::world::CHARACTER& CharacterAt(float x, float y, float height) {
  static qx::world::CHARACTER c;
  c.Object.Position[0] = x;
  c.Object.Position[1] = y;
  c.Object.Position[2] = 0;
  c.Object.BoundingBoxMax[2] = height;
  return c;
}

TEST(HealthBarPlacementTest, AnEnemyBarTakesItsLookLifeAndPlaceAboveTheHead) {
  qx::test::RecordingPanelDocuments calls;
  // Head at 150, lifted 100 more: 25 pixels up the window.
  const qx::world::CHARACTER& monster = CharacterAt(400, 300, 150);
  ASSERT_TRUE(qxrml::PlaceHealthBar(calls, FakeProjection(), 3, monster, true, 573, 1000));
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{
                              "class HealthBar hb3 monster on",
                              "class HealthBar hb3 player off",
                              "class HealthBar hb3 enemy on",
                              "class HealthBar hb3 ally off",
                              "property HealthBar #hb3 .hp-fill width=57.3%",
                              "property HealthBar #hb3 .hp-ghost width=57.3%",
                              "property HealthBar #hb3 .sd-track display=none",
                              "property HealthBar hb3 margin-left=-84dp",
                              "property HealthBar hb3 left=400px",
                              "property HealthBar hb3 top=275px",
                              "class HealthBar hb3 show on",
                          }));

  ASSERT_TRUE(qxrml::PlaceHealthBar(calls, FakeProjection(), 0, CharacterAt(10, 20, 0), false, 5, 0));
  const std::vector<std::string> ally = calls.Take();
  ASSERT_EQ(ally.size(), 11u);
  EXPECT_EQ(ally[0], "class HealthBar hb0 monster off");
  EXPECT_EQ(ally[3], "class HealthBar hb0 ally on");
  EXPECT_EQ(ally[4], "property HealthBar #hb0 .hp-fill width=0.0%") << "no maximum: an empty bar, no division";
}

TEST(HealthBarPlacementTest, LifeTextsAndOffWindowAnchors) {
  struct Case {
    uint64_t hp, maxHp;
    const char* text;
    const char* why;
  };
  const Case texts[] = {{573, 1000, "57.3%", "tenths of a percent"},
                        {1, 3, "33.3%", "truncated, not rounded"},
                        {1000, 1000, "100.0%", "full"},
                        {0, 0, "0.0%", "no maximum"},
                        {4000000000000ull, 8000000000000ull, "50.0%", "lives past 32 bits"}};
  for (const Case& c : texts) EXPECT_EQ(qxrml::HealthBarWidthText(c.hp, c.maxHp), c.text) << c.why;

  struct Place {
    float x, y;
    bool placed;
    const char* why;
  };
  const Place places[] = {{800, 300, true, "on the right edge"},
                          {801, 300, false, "just off the right edge"},
                          {-1, 300, false, "off the left edge"},
                          {400, 5, false, "the lifted anchor is above the window"},
                          {400, 610, true, "feet below the window, head on it"},
                          {-2000, 300, false, "behind the camera"}};
  for (const Place& p : places) {
    qx::test::RecordingPanelDocuments calls;
    EXPECT_EQ(qxrml::PlaceHealthBar(calls, FakeProjection(), 1, CharacterAt(p.x, p.y, 0), false, 1, 2), p.placed)
        << p.why;
    if (!p.placed) {
      EXPECT_TRUE(calls.Take().empty()) << p.why << ": nothing is asked of the host";
    }
  }
}

}  // namespace health_bar_placement_test
