// One bar of the "HealthBar" document over recorded panel calls and a fake
// projection: its classes, widths and place for an enemy and an ally, the
// life text's rounding and a zero maximum, and no bar for an anchor off the
// window (or behind the camera), so the driver can reuse the slot; a bar
// that only touches a piece of the interface moves off it, one further over
// it is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "html/HealthBarPlacement.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/WorldOverlayClearance.h"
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

// The quest tracker's box at the top right (UI units at a scale of 1):
// a bar whose top rows meet its bottom moves below it; one beside the box's
// middle, far over it, is left out.
TEST(HealthBarPlacementTest, ABarTouchingTheTrackersBoxMovesOffItOneOverItIsLeftOut) {
  const float savedScale[2] = {qx::client::UiScaleX, qx::client::UiScaleY};
  qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
  qx::ui::BeginWorldOverlays();
  qx::ui::NoteInterfaceArea("QuestTracker", {582, 37, 214, 96});
  qx::ui::BeginWorldOverlays();
  // The anchor 10 pixels over the feet: the bar's top row at 130, three rows over the box's bottom.
  qx::test::RecordingPanelDocuments calls;
  ASSERT_TRUE(qxrml::PlaceHealthBar(calls, FakeProjection(), 2, CharacterAt(600, 140, 0), true, 60, 90))
      << "the bar touching the box vanished";
  const std::vector<std::string> moved = calls.Take();
  int top = 0;
  for (const std::string& call : moved)
    if (call.rfind("property HealthBar hb2 top=", 0) == 0) top = std::stoi(call.substr(27));
  EXPECT_GE(top, 133) << "the bar still lies over the box";
  EXPECT_LE(top, 140) << "the bar moved further than off the box";
  EXPECT_NE(std::find(moved.begin(), moved.end(), "property HealthBar hb2 left=600px"), moved.end())
      << "the bar moved across, not down";
  EXPECT_FALSE(qxrml::PlaceHealthBar(calls, FakeProjection(), 2, CharacterAt(600, 70, 0), true, 60, 90))
      << "a bar over the box's middle is drawn";
  EXPECT_TRUE(calls.Take().empty());
  qx::ui::BeginWorldOverlays();
  qx::client::UiScaleX = savedScale[0];
  qx::client::UiScaleY = savedScale[1];
}

}  // namespace health_bar_placement_test
