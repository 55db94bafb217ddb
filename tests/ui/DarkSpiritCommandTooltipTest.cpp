// The dark spirit's command button tooltips: which button shows which texts,
// and that only a hero of the spirit's class sees them, raised above the
// button.
#include "ui/tooltip/DarkSpiritCommandTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/GlobalText.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace {

// Reads the lines straight from DarkSpiritCommandTooltipLines, then goes through
// RenderDarkSpiritCommandTooltip with two test renderers: TallText answers the size questions, and
// RecordTooltip copies the request into these variables instead of drawing it. The hero pointer
// and both renderers are shared state, set before the render calls and put back at the end.
std::vector<TooltipLine> g_drawn;
int g_drawnY = 0;

// Every glyph 13 pixels high, so the box's raise is measurable.
class TallText final : public IKitTextRenderer {
 public:
  void SetFont(int) override {}
  void SetTextColor(uint32_t) override {}
  void SetBgColor(uint32_t) override {}
  uint32_t GetTextColor() const override { return 0; }
  uint32_t GetBgColor() const override { return 0; }
  void RenderText(int, int, const char*, int, int, int) override {}
  KitTextExtent GetTextExtentPoint(const char*) override { return {8, 13}; }
};
void RecordTooltip(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
  g_drawn = lines;
  g_drawnY = request.y;
}

TEST(DarkSpiritCommandTooltipTest, EachButtonNamesItsCommandForTheSpiritsClassOnly) {
  for (int id = 120; id <= 123; ++id) {
    // Button 122 takes its name from text 1221 and its description from 1225. Names fill 1219 to
    // 1222 and descriptions 1223 to 1226, so the two ranges touch but do not overlap.
    text::SetGlobalText(1099 + id, "command " + std::to_string(id));
    text::SetGlobalText(1223 + id - 120, "what " + std::to_string(id) + " does");
  }
  const std::vector<TooltipLine> lines = DarkSpiritCommandTooltipLines(122);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "command 122");
  EXPECT_EQ(lines[0].colorCode, 1);
  EXPECT_EQ(lines[1].text, "\n");
  EXPECT_EQ(lines[3].text, "what 122 does");
  EXPECT_TRUE(DarkSpiritCommandTooltipLines(119).empty());
  EXPECT_TRUE(DarkSpiritCommandTooltipLines(124).empty());

  // The test's hero lives on the stack, so a pointer to it left in world::Hero would dangle after
  // the return.
  world::CHARACTER* kept = world::Hero;
  world::CHARACTER hero;
  world::Hero = &hero;
  TallText tall;
  SetKitTextRenderer(&tall);
  SetTooltipTextRenderer(&RecordTooltip);
  g_drawn.clear();
  // Each refusal breaks one condition only: here a valid button with the wrong class, below class
  // 4 with button 60.
  hero.Class = 1;
  EXPECT_FALSE(RenderDarkSpiritCommandTooltip(300, 400, 120));
  EXPECT_TRUE(g_drawn.empty());
  hero.Class = 4;
  EXPECT_FALSE(RenderDarkSpiritCommandTooltip(300, 400, 60));
  EXPECT_TRUE(RenderDarkSpiritCommandTooltip(300, 400, 123));
  ASSERT_EQ(g_drawn.size(), 4u);
  EXPECT_EQ(g_drawn[3].text, "what 123 does");
  EXPECT_LT(g_drawnY, 400);  // above the button
  SetTooltipTextRenderer(nullptr);
  SetKitTextRenderer(nullptr);
  world::Hero = kept;
}

}  // namespace
}  // namespace qx::ui
