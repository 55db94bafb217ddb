// The text tooltip's boxes and drawing over a fixed-advance text measurer
// (8 pixels a character, 12 a line), the recording draw layer and
// projection, and a hand-set clock: box sizes and screen-edge clamps, the
// left and right boxes and when they give way, blank and tail lines, the
// highlighted line, the pop-in that runs once per appearance, and the item
// model at the top of the main box.
#include <gtest/gtest.h>

#include <string>
#include <cmath>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/ItemTooltipJsonFixture.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/kit/RowBars.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/tooltip/ItemTooltipConfiguredLines.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLayout.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipPopIn.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {
namespace tooltip_layout_test {

std::vector<TooltipLineSize> Sizes(int count, int width = 80) {
  return std::vector<TooltipLineSize>(static_cast<size_t>(count), TooltipLineSize{width, 12, false});
}

TEST(TooltipLayoutTest, BoxesAreSizedAndKeptOnTheScreen) {
  // Three 12-pixel lines at spacing 1.1 are 39 pixels, plus 4.
  const struct {
    const char* why;
    int x, y, halfWidth, placement;
    int left, top, width, height;
  } cases[] = {
      {"centred on x below y", 320, 100, 0, 0, 320 - 46, 100, 92, 43},
      {"twice the half width when one is given", 320, 100, 50, 0, 320 - 56, 100, 112, 43},
      {"past the right edge it ends one pixel before it", 1000, 100, 0, 0, 1024 - 92 - 1, 100, 92, 43},
      {"past the left edge it starts 4 pixels in", 10, 100, 0, 0, 4, 100, 92, 43},
      {"near the bottom it ends 58 units above the bottom edge", 320, 700, 0, 0, 274, 768 - 58 - 43, 92, 43},
      {"placed above, it ends at y", 320, 300, 0, kTooltipPlaceAbove, 274, 300 - 43, 92, 43},
      {"placed above past the top, it starts one unit down", 320, 20, 0, kTooltipPlaceAbove, 274, 1, 92, 43},
  };
  for (const auto& c : cases) {
    TooltipLayoutInput input;
    input.x = c.x;
    input.y = c.y;
    input.halfWidth = c.halfWidth;
    input.placement = c.placement;
    const TooltipLayout layout = LayoutTooltip(Sizes(3), TooltipRequests{}, input);
    const TooltipBox& main = layout.boxes[kTooltipMainBox];
    EXPECT_EQ(main.left, c.left) << c.why;
    EXPECT_EQ(main.top, c.top) << c.why;
    EXPECT_EQ(main.width, c.width) << c.why;
    EXPECT_EQ(main.height, c.height) << c.why;
    EXPECT_FALSE(layout.boxes[kTooltipLeftBox].used || layout.boxes[kTooltipRightBox].used) << c.why;
  }
  // A half line counts half its height.
  std::vector<TooltipLineSize> sizes = Sizes(3);
  sizes[1].half = true;
  EXPECT_EQ(LayoutTooltip(sizes, TooltipRequests{}, TooltipLayoutInput{}).boxes[kTooltipMainBox].height,
            static_cast<int>(2.5f * 12 * 1.1f) + 4);
}

TEST(TooltipLayoutTest, SideBoxesStandBesideTheMainBox) {
  TooltipLayoutInput input;
  input.x = 320;
  input.y = 100;
  // Lines 0-1 left, 2-3 main, 4-6 right.
  std::vector<TooltipLineSize> sizes = Sizes(7);
  sizes[0].width = 120;
  TooltipRequests requests;
  requests.leftFirst = 0;
  requests.leftEnd = 2;
  requests.rightFirst = 4;
  requests.rightEnd = 7;
  const TooltipLayout layout = LayoutTooltip(sizes, requests, input);
  EXPECT_EQ(layout.boxOfLine, (std::vector<int>{1, 1, 0, 0, 2, 2, 2}));
  const TooltipBox& main = layout.boxes[kTooltipMainBox];
  const TooltipBox& left = layout.boxes[kTooltipLeftBox];
  const TooltipBox& right = layout.boxes[kTooltipRightBox];
  EXPECT_EQ(left.left, main.left - left.width - 6);
  EXPECT_EQ(left.width, 132);
  EXPECT_EQ(right.left, main.left + main.width + 6);
  EXPECT_EQ(main.height, right.height) << "the main box takes the right box's larger height";
  EXPECT_EQ(right.top, main.top);

  // Near the left edge everything moves right until the left box starts 4 in.
  input.x = 60;
  const TooltipLayout pushed = LayoutTooltip(sizes, requests, input);
  EXPECT_EQ(pushed.boxes[kTooltipLeftBox].left, 4);
  EXPECT_EQ(pushed.boxes[kTooltipMainBox].left, 4 + 132 + 6);
  EXPECT_EQ(pushed.boxes[kTooltipRightBox].left, pushed.boxes[kTooltipMainBox].left + 92 + 6);

  // Near the right edge the main box moves left so the right box fits.
  input.x = 1000;
  const TooltipLayout squeezed = LayoutTooltip(sizes, requests, input);
  EXPECT_EQ(squeezed.boxes[kTooltipMainBox].left, 1024 - (92 + 92 + 6));

  // Overlapping ranges: the left box gives way.
  requests.leftEnd = 5;
  EXPECT_EQ(TooltipBoxOfLine(1, requests), kTooltipMainBox);
  EXPECT_EQ(TooltipBoxOfLine(4, requests), kTooltipRightBox);
  // A left range of no line is no range.
  TooltipRequests empty;
  empty.leftFirst = 2;
  empty.leftEnd = 2;
  EXPECT_EQ(TooltipBoxOfLine(2, empty), kTooltipMainBox);
}

TEST(TooltipLayoutTest, RequestsLastOneDrawAndAHalfRightRangeWaits) {
  TooltipLineStore store;
  store.SetLeftBoxRange(1, 3);
  store.SetHighlightLine(2);
  store.SetTail(4, 2);
  store.SetHoverKey(9);
  store.SetRightBoxRange(5, 0);
  TooltipRequests taken = store.TakeRequests();
  EXPECT_EQ(taken.leftFirst, 1);
  EXPECT_EQ(taken.highlightLine, 2);
  EXPECT_EQ(taken.tailLength, 2);
  EXPECT_EQ(taken.hoverKey, 9);
  EXPECT_EQ(TooltipBoxOfLine(5, taken), kTooltipMainBox) << "one zero bound: no right box";
  taken = store.TakeRequests();
  EXPECT_EQ(taken.leftFirst, -1);
  EXPECT_EQ(taken.highlightLine, -1);
  EXPECT_EQ(taken.tailLength, 0);
  EXPECT_EQ(taken.hoverKey, 0);
  store.SetRightBoxRange(5, 7);
  taken = store.TakeRequests();
  EXPECT_EQ(TooltipBoxOfLine(6, taken), kTooltipRightBox) << "both bounds set: the range is used";
  EXPECT_EQ(TooltipBoxOfLine(6, store.TakeRequests()), kTooltipMainBox) << "and then cleared";
}

class TooltipDrawTest : public windowtest::WindowFixture {
 protected:
  TooltipDrawTest() {
    TooltipLines().Clear();
    TooltipLines().TakeRequests();
    TooltipPopInMemory().Reset();
  }
  ~TooltipDrawTest() override {
    TooltipLines().Clear();
    TooltipLines().TakeRequests();
    TooltipPopInMemory().Reset();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& call : text.calls) out.push_back(call.text);
    return out;
  }
  // The rects drawn in that colour: a line's band, drawn before its text.
  std::vector<kittest::DrawCall> RectsIn(int r, int g, int b, int a) const {
    std::vector<kittest::DrawCall> out;
    bool coloured = false;
    for (const kittest::DrawCall& c : draw.calls) {
      if (c.kind == "setcolor")
        coloured = std::abs(c.r * 255 - r) < 1 && std::abs(c.g * 255 - g) < 1 && std::abs(c.b * 255 - b) < 1 &&
                   std::abs(c.a * 255 - a) < 1;
      if (c.kind == "rect" && coloured) out.push_back(c);
    }
    return out;
  }
  size_t ScaledPushes() const {
    size_t n = 0;
    for (const std::string& call : projection.calls) n += call.rfind("scaled", 0) == 0 ? 1 : 0;
    return n;
  }
  test::FakeClockService clock;
};

TEST_F(TooltipDrawTest, LinesDrawInTheirColoursUpToTheFirstEmptyOne) {
  TooltipLineStore& store = TooltipLines();
  store.Set(0, "Title", 3, true);
  store.Set(1, " ", 0, false);
  store.Set(2, "\n", 0, false);
  store.Set(3, "Highlighted", 10, false);
  store.Set(4, "Cost 12 mana", 0, false);
  store.Set(5, "", 0, false);
  store.Set(6, "never drawn", 0, false);
  store.SetHighlightLine(3);
  store.SetTail(4, 4);
  DrawTooltipText(320, 100, store.Lines(200), 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Title", "Highlighted", "Cost 12 ", "mana"}));
  EXPECT_EQ(text.calls[0].textColor, PackColor(255, 204, 25, 255)) << "palette code 3";
  EXPECT_EQ(text.calls[1].textColor, PackColor(102, 102, 102, 255)) << "the classic grey of code 10";
  ASSERT_EQ(RectsIn(14, 24, 76, 235).size(), 1u) << "the highlighted line's band";
  EXPECT_EQ(text.calls[1].bgColor, 0u) << "drawn under the text, not by it";
  EXPECT_EQ(text.calls[3].textColor, PackColor(90, 230, 120, 255)) << "the tail in green";
  EXPECT_EQ(text.calls[3].x, text.calls[2].x + 8 * 8) << "right after the head";
  // The blank and half lines only take room: the highlighted line sits one
  // full, one half and one title line down.
  EXPECT_NEAR(text.calls[1].y, 100 + 2.5 * 12 * 1.1, 1.0);

  // A tail as long as the text draws the line whole; a new draw has no tail.
  text.calls.clear();
  draw.calls.clear();
  store.SetTail(4, 12);
  DrawTooltipText(320, 100, store.Lines(5), 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Title", "Highlighted", "Cost 12 mana"}));
  EXPECT_TRUE(RectsIn(14, 24, 76, 235).empty()) << "the highlight lasted one draw";
}

TEST_F(TooltipDrawTest, TheNewStyleDrawsAFramedBoxAndItsOwnPalette) {
  TooltipLines().Set(0, "Grey", 10, false);
  TooltipLines().Set(1, "Banded", 5, false);
  for (bool newStyle : {false, true}) {
    SetTooltipNewStyle(newStyle);
    draw.calls.clear();
    text.calls.clear();
    DrawTooltipText(320, 100, TooltipLines().Lines(2), 3);
    size_t framePieces = 0;
    for (const kittest::DrawCall& c : draw.Quads()) framePieces += c.texture == kFrameBoxTexture ? 1 : 0;
    EXPECT_EQ(framePieces, newStyle ? 9u : 0u);
    EXPECT_EQ(draw.OfKind("rect").size(), newStyle ? 0u : 6u) << "the classic frame's four strips, its fill and the band";
    ASSERT_EQ(text.calls.size(), 2u);
    EXPECT_EQ(text.calls[0].textColor, newStyle ? PackColor(178, 178, 178, 255) : PackColor(102, 102, 102, 255));
    EXPECT_EQ(text.calls[1].textColor, newStyle ? PackColor(160, 0, 0, 255) : PackColor(255, 255, 255, 255));
    EXPECT_EQ(RectsIn(160, 0, 0, 255).size(), newStyle ? 0u : 1u) << "only the classic code 5 is banded";
  }
  SetTooltipNewStyle(false);
}

TEST_F(TooltipDrawTest, ACustomColourCodeFromAThousandDrawsItsColour) {
  ResetItemTooltipJson();
  const TooltipColorCode gold = RegisterTooltipColor(228, 190, 40, 255);
  ASSERT_GE(gold, kFirstFreeTooltipColor);
  TooltipLines().Set(0, "Lendaria", gold, true);
  // The file's colours were just reset, so this code has none: white. (The
  // client's own colours live as long as the process, so a code past gold
  // may be one an earlier test registered.)
  TooltipLines().Set(1, "Unknown", kFirstFreeTooltipColor + 5, false);
  DrawTooltipText(320, 100, TooltipLines().Lines(2), 3);
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].textColor, PackColor(228, 190, 40, 255));
  EXPECT_EQ(text.calls[1].textColor, PackColor(255, 255, 255, 255));
  ResetItemTooltipJson();
}

TEST_F(TooltipDrawTest, ARarityTagAndItsRestDrawInTheRaritysColour) {
  TooltipLines().Set(0, "[Raro] Dano +5", 0, false);
  TooltipLines().Set(1, "[Nada] Dano +5", 0, false);  // no rarity of that name
  DrawTooltipText(320, 100, TooltipLines().Lines(2), 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"[Raro]", " Dano +5", "[Nada] Dano +5"}));
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].textColor, PackColor(238, 130, 238, 255));
  EXPECT_EQ(text.calls[1].textColor, PackColor(238, 130, 238, 255));
  EXPECT_EQ(text.calls[1].x, text.calls[0].x + 6 * 8 + 4) << "the rest after the tag and a 4-pixel gap";
  // Box 14 x 8 + 12 = 124 wide from 320 - 62; the pair, 52 + 64 wide, centred in it.
  EXPECT_EQ(text.calls[0].x, 258 + (124 - 116) / 2);
  EXPECT_EQ(text.calls[2].textColor, PackColor(255, 255, 255, 255));
}

TEST_F(TooltipDrawTest, AnItemsConfiguredBoxStandsInEitherStyle) {
  test::ItemTooltipJsonFixture json;
  json.Save(R"({"items": [{"type": 13, "index": 8,
                "background": {"color": "#102030", "border": "#FF0000", "border_size": 2}}]})",
            1);
  json.Wait(500);
  ReloadItemTooltipJsonIfChanged();
  BeginItemTooltipJson(13 * 512 + 8, 0);
  TooltipLines().Set(0, "Ring", 0, false);
  for (bool newStyle : {false, true}) {
    SetTooltipNewStyle(newStyle);
    draw.calls.clear();
    DrawTooltipText(320, 100, TooltipLines().Lines(1), 3);
    size_t framePieces = 0;
    for (const kittest::DrawCall& c : draw.Quads()) framePieces += c.texture == kFrameBoxTexture ? 1 : 0;
    EXPECT_EQ(framePieces, 0u) << (newStyle ? "new style" : "classic") << ": no framed box";
    EXPECT_EQ(draw.OfKind("rect").size(), 5u) << "the border's four strips and the fill";
  }
  SetTooltipNewStyle(false);
  EndItemTooltipJson();
}

// A window drawn as a text tooltip (the item explanation at the top left)
// stands where the tooltip's background does: the area the notice board and
// the world's overlays keep clear of. A hover tooltip drawn in a window's
// pass is no part of that window.
TEST_F(TooltipDrawTest, AWindowDrawnAsATooltipStandsWhereItsBoxIs) {
  windowtest::FakeWindow window(log, "explanation", 6.5f);
  RegisterUIWindow(&window, 37);
  TooltipLines().Set(0, "Sword", 0, false);
  const auto drawIn = [&](bool windowBody) {
    TooltipTextRequest request;
    request.x = 320;
    request.y = 100;
    request.windowBody = windowBody;
    BeginUIWindowScope(&window, true);
    DrawTooltipBoxes(request, TooltipLines().Lines(1));
    EndUIWindowScope(true);
    return FindUIWindowPlacement(&window);
  };
  const UIWindowPlacement* hover = drawIn(false);
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->hasRect, 0) << "a hover tooltip is not the window's own";
  const UIWindowPlacement* body = drawIn(true);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->hasRect, 0) << "the window reports no area: what keeps clear of windows does not see it";
  // "Sword" is 40 pixels and the margin 12, centred on 320; one line of 12
  // at 1.1 and 4 more is 17 high, the background from 8 above to 6 below.
  EXPECT_FLOAT_EQ(body->left, 294);
  EXPECT_FLOAT_EQ(body->right, 346);
  EXPECT_FLOAT_EQ(body->top, 92);
  EXPECT_FLOAT_EQ(body->bottom, 123);
  UnregisterUIWindow(&window);
}

// The boxes are laid out in window pixels and kept inside the window's
// pixels: in a 1024 x 768 window (800 x 600 units at a scale of 1.28) a
// tooltip in the middle stays centred on its anchor, and one near an edge
// ends at the window's edge, not at the edge of the 800-unit screen.
TEST_F(TooltipDrawTest, ATooltipInAScaledWindowKeepsInsideTheWindowsPixels) {
  const float savedScale[2] = {client::UiScaleX, client::UiScaleY};
  client::UiMetrics units;
  units.width = 800;
  units.height = 600;
  client::RegisterUiMetrics(&units);
  client::UiScaleX = client::UiScaleY = 1.28f;
  // 29 characters of 8 pixels and the box's margin of 12: 244 pixels wide;
  // one line of 12 at 1.1 and 4 more: 17 high.
  const std::string line = "Forjada pelo ferreiro do vale";
  struct Case {
    const char* name;
    int x, y;           // the anchor, UI units
    int left, top;      // the box, window pixels
  } cases[] = {
      {"in the middle: centred on the anchor", 607, 110, static_cast<int>(607 * 1.28f - 122.0f),
       static_cast<int>(110 * 1.28f)},
      {"near the right edge: ends a pixel before the window's", 780, 110, 1024 - 244 - 1,
       static_cast<int>(110 * 1.28f)},
      {"near the bottom: ends 58 units above the window's", 300, 560, static_cast<int>(300 * 1.28f - 122.0f),
       static_cast<int>(768 - 58 * 1.28f) - 17},
  };
  for (const Case& c : cases) {
    TooltipLines().Set(0, line, 0, false);
    text.calls.clear();
    DrawTooltipText(c.x, c.y, TooltipLines().Lines(1), 1);
    ASSERT_EQ(text.calls.size(), 1u) << c.name;
    // The text stands at the box's left edge and top, in UI units.
    EXPECT_EQ(text.calls[0].x, static_cast<int>(c.left / 1.28f)) << c.name;
    EXPECT_EQ(text.calls[0].y, static_cast<int>(c.top / 1.28f)) << c.name;
  }
  client::UiScaleX = savedScale[0];
  client::UiScaleY = savedScale[1];
  client::UnregisterUiMetrics(&units);
}

TEST_F(TooltipDrawTest, ATooltipPopsInOnceUntilItIsAbsent) {
  TooltipLines().Set(0, "Sword", 0, false);
  const struct {
    const char* why;
    uint32_t now;
    int key;
    bool animates;
  } frames[] = {
      {"first shown: it pops in", 1000, 7, true},
      {"drawn again within 150 ms: still popping in", 1100, 7, true},
      {"180 ms after its start: at its size", 1190, 7, false},
      {"shown every frame: it stays still", 1300, 7, false},
      {"absent for 200 ms: it pops in again", 1500, 7, true},
      {"another item's tooltip starts its own", 1550, 8, true},
      {"no hover key never pops in", 2000, 0, false},
  };
  for (const auto& f : frames) {
    projection.calls.clear();
    clock.tickCount = f.now;
    TooltipLines().SetHoverKey(f.key);
    DrawTooltipText(320, 100, TooltipLines().Lines(1), 3);
    EXPECT_EQ(ScaledPushes(), f.animates ? 1u : 0u) << f.why;
    if (f.animates) {
      EXPECT_EQ(projection.calls.back(), "pop") << f.why << ": the projection is put back";
    }
  }
  // The first frame of a pop-in draws its background fully faded and at 90 %.
  TooltipPopIn popIn;
  const TooltipPopInFrame start = popIn.Update(3, 0);
  EXPECT_FLOAT_EQ(start.factor, 0.0f);
  EXPECT_FLOAT_EQ(start.zoom, 0.9f);
  const TooltipPopInFrame half = popIn.Update(3, 90);
  EXPECT_FLOAT_EQ(half.factor, 1.0f - 0.125f);
}

TEST(TooltipLayoutTest, AnItemModelAreaHeadsTheMainBox) {
  const struct {
    const char* why;
    int cellsWide, cellsHigh;
    float scale;
    int width, height;
  } areas[] = {
      {"one cell high: 40 pixels a cell", 2, 1, 1.0f, 80, 40},
      {"taller: 30 pixels a cell", 1, 3, 1.0f, 30, 90},
      {"in UI scale", 2, 2, 1.5f, 90, 90},
  };
  for (const auto& a : areas) {
    int w = 0, h = 0;
    TooltipItemModelArea(a.cellsWide, a.cellsHigh, a.scale, a.scale, w, h);
    EXPECT_EQ(w, a.width) << a.why;
    EXPECT_EQ(h, a.height) << a.why;
  }
  TooltipLayoutInput input;
  input.x = 320;
  input.y = 100;
  input.modelAreaWidth = 120;
  input.modelAreaHeight = 60;
  const TooltipLayout layout = LayoutTooltip(Sizes(3), TooltipRequests{}, input);
  EXPECT_EQ(layout.boxes[kTooltipMainBox].width, 120 + 12) << "at least as wide as the area";
  EXPECT_EQ(layout.boxes[kTooltipMainBox].height, 39 + 60 + 4) << "the area above the lines";
}

class TooltipModelDrawTest : public TooltipDrawTest {
 protected:
  static constexpr int kSword = 0 * 512 + 3;
  TooltipModelDrawTest() : kept_(world::CGMItemMng::GetInstance().GetItemAttribute(kSword)) {
    world::ITEM_ATTRIBUTE& sword = world::CGMItemMng::GetInstance().GetItemAttribute(kSword);
    sword.CellWidth = 1;
    sword.CellHeight = 2;
    GetItem3DHooks().renderItemClipped = [this](float x, float y, float w, float h, int type, int level, int excellent,
                                                int ancient, bool overlay) {
      models.push_back({x, y, w, h, type, level, excellent, ancient, overlay});
    };
  }
  ~TooltipModelDrawTest() override {
    world::CGMItemMng::GetInstance().GetItemAttribute(kSword) = kept_;
    ResetItem3DHooks();
  }
  struct Model {
    float x, y, w, h;
    int type, level, excellent, ancient;
    bool overlay;
  };
  std::vector<Model> models;

 private:
  world::ITEM_ATTRIBUTE kept_;
};

TEST_F(TooltipModelDrawTest, TheItemsModelStandsAboveTheLinesAndTheTooltipStandsStill) {
  TooltipLines().Set(0, "Sword", 0, false);
  TooltipLines().SetHoverKey(7);
  clock.tickCount = 1000;
  TooltipTextRequest request;
  request.x = 320;
  request.y = 100;
  request.withItemModel = true;
  request.modelItem = {kSword, 5 << 3, 1, 2};
  DrawTooltipBoxes(request, TooltipLines().Lines(1));
  EXPECT_EQ(ScaledPushes(), 0u) << "no pop-in with an item model, even with a hover key";
  // The area is 30 x 60 pixels (two cells high); the box is 5 x 8 pixels of
  // text wide, so 40 + 12, left at 320 - 26.
  ASSERT_EQ(models.size(), 1u);
  const Model& m = models[0];
  EXPECT_FLOAT_EQ(m.x, 294 + 6 + (30 - 20) / 2.0f);
  EXPECT_FLOAT_EQ(m.y, 100 + (60 - 40) / 2.0f);
  EXPECT_FLOAT_EQ(m.w, 20);
  EXPECT_FLOAT_EQ(m.h, 40);
  EXPECT_EQ(m.type, kSword);
  EXPECT_EQ(m.level, 5 << 3);
  EXPECT_EQ(m.excellent, 1);
  EXPECT_EQ(m.ancient, 2);
  EXPECT_TRUE(m.overlay) << "over every window";
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].y, 160) << "the lines start below the area";

  // Without a model the same tooltip pops in: the drawing with the model
  // left the pop-in memory alone.
  models.clear();
  projection.calls.clear();
  TooltipLines().SetHoverKey(7);
  DrawTooltipText(320, 100, TooltipLines().Lines(1), 3);
  EXPECT_TRUE(models.empty());
  EXPECT_EQ(ScaledPushes(), 1u);

  // An item the table does not know has no area and no model.
  text.calls.clear();
  request.modelItem.type = 9 * 512 + 500;
  DrawTooltipBoxes(request, TooltipLines().Lines(1));
  EXPECT_TRUE(models.empty());
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].y, 100);
}

}  // namespace tooltip_layout_test
}  // namespace qx::ui
