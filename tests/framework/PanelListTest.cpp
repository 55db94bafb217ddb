// The panel's content rectangle, body drawing and mouse pass-through, and
// the list's record, text and selection providers, as tables through the
// recording draw layer and the scripted mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/List.h"
#include "framework/Panel.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

class PanelTest : public FrameworkFixture {};

TEST_F(PanelTest, ContentRectangleTable) {
  struct Case {
    const char* name;
    int padding[4];
    int header;
    bool headerVisible;
    int w, h;
    int want[4];
  };
  const Case cases[] = {
      {"Defaults", {6, 6, 6, 6}, 22, true, 100, 50, {16, 38, 88, 16}},
      {"NegativePaddingIsZero", {-3, 4, 0, 2}, 22, true, 100, 50, {10, 36, 100, 22}},
      {"HiddenHeaderTakesNoRoom", {-3, 4, 0, 2}, 22, false, 100, 50, {10, 14, 100, 44}},
      {"NegativeHeaderIsZero", {0, 0, 0, 0}, -9, true, 100, 50, {10, 10, 100, 50}},
      {"TooSmallGivesNoSize", {6, 6, 6, 6}, 22, true, 8, 20, {16, 38, 0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFPanel panel;
    panel.SetPosition(10, 10);
    panel.SetSize(test.w, test.h);
    panel.SetPadding(test.padding[0], test.padding[1], test.padding[2], test.padding[3]);
    panel.SetHeaderHeight(test.header);
    panel.header_visible = test.headerVisible;
    int got[4] = {};
    panel.GetContentRect(got[0], got[1], got[2], got[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], test.want[i]) << i;
  }
}

TEST_F(PanelTest, BodyDrawingTable) {
  struct Case {
    const char* name;
    float opacity;
    int32_t texture;
    float source[4];
    bool showBackground;
    bool headerVisible;
    int width;
    int rects;            // flat fills and border edges
    int quads;            // textured
    float firstAlpha;     // the first fill's alpha
    bool stretchedWhole;  // the texture as a whole (UV 0..1)
    size_t titles;
  };
  const Case cases[] = {
      {"DefaultBodyHeaderAndBorder", 1.0f, 30000, {0, 0, 0, 0}, true, true, 100, 6, 0, 0xB4 / 255.0f, false, 1},
      {"HalfOpacityHalvesTheAlpha", 0.5f, 30000, {0, 0, 0, 0}, true, true, 100, 6, 0, 0.5f * 0xB4 / 255.0f, false, 1},
      {"TextureWithoutSourceStretchesTheWhole", 1.0f, 4000, {0, 0, 0, 0}, true, true, 100, 5, 1, 0xCC / 255.0f, true,
       1},
      {"TextureWithASourceDrawsThatPart", 1.0f, 4000, {10, 20, 30, 40}, true, true, 100, 5, 1, 0xCC / 255.0f, false,
       1},
      {"NoBackgroundLeavesHeaderBorderAndTitle", 1.0f, 30000, {0, 0, 0, 0}, false, true, 100, 5, 0, 0xCC / 255.0f,
       false, 1},
      {"NoBackgroundStillDrawsTheTexture", 1.0f, 4000, {0, 0, 0, 0}, false, true, 100, 5, 1, 0xCC / 255.0f, true, 1},
      {"HiddenHeaderDrawsNoBarAndNoTitle", 1.0f, 30000, {0, 0, 0, 0}, true, false, 100, 5, 0, 0xB4 / 255.0f, false,
       0},
      {"ZeroWidthDrawsNoBody", 1.0f, 30000, {0, 0, 0, 0}, true, true, 0, 0, 0, 0, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    draw.calls.clear();
    text.calls.clear();
    SFPanel panel;
    panel.SetPosition(10, 10);
    panel.SetSize(test.width, 50);
    panel.SetOpacity(test.opacity);
    panel.SetTitle("Guilda");
    panel.SetBackgroundTexture(test.texture, test.source[0], test.source[1], test.source[2], test.source[3]);
    panel.show_background = test.showBackground;
    panel.header_visible = test.headerVisible;
    panel.Render();
    EXPECT_EQ(static_cast<int>(draw.OfKind("rect").size()), test.rects);
    const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
    ASSERT_EQ(static_cast<int>(quads.size()), test.quads);
    if (test.quads > 0) {
      EXPECT_EQ(quads[0].texture, test.texture);
      EXPECT_EQ(quads[0].w, 100);
      EXPECT_EQ(quads[0].uw == 1.0f && quads[0].u == 0.0f, test.stretchedWhole);
    }
    if (test.rects > 0) {
      // The colour set right before the first fill.
      float alpha = -1;
      for (size_t i = 0; i + 1 < draw.calls.size(); ++i) {
        if (draw.calls[i].kind == "setcolor" && draw.calls[i + 1].kind == "rect") {
          alpha = draw.calls[i].a;
          break;
        }
      }
      EXPECT_FLOAT_EQ(alpha, test.firstAlpha);
    }
    ASSERT_EQ(text.calls.size(), test.titles);
    if (test.titles > 0) {
      EXPECT_EQ(text.calls[0].x, 18);
      EXPECT_EQ(text.calls[0].y, 15);
      EXPECT_EQ(text.calls[0].w, test.width - 16);
      EXPECT_EQ(text.calls[0].textColor >> 24, static_cast<uint32_t>(test.opacity * 255.0f));
    }
  }
}

TEST_F(PanelTest, ClicksOnTheEmptyAreaFallThroughAndADisabledPanelKeepsItsChildren) {
  std::vector<std::string> log;
  SFPanel panel;
  panel.SetPosition(0, 0);
  panel.SetSize(200, 200);
  LoggingControl child("child", log, 10, 30, 20, 20);
  panel.AddChild(&child);
  Mouse({100, 100, true});
  EXPECT_FALSE(panel.Update());
  Mouse({15, 35});
  EXPECT_TRUE(panel.Update());
  panel.SetEnabled(false);
  log.clear();
  EXPECT_FALSE(panel.Update());
  EXPECT_TRUE(log.empty());
  panel.Render();
  EXPECT_EQ(log, std::vector<std::string>{"render child"});
}

class ListTest : public FrameworkFixture {
 protected:
  ListTest() {
    list.SetPosition(10, 10);
    list.SetSize(100, 100);
    list.SetOnItemSelected([this](int index) { chosen.push_back(index); });
  }
  static SFListItemRecord Record(int id, const std::string& text) {
    SFListItemRecord record;
    record.id = id;
    record.text = text;
    return record;
  }
  std::vector<std::string> RowTexts() {
    text.calls.clear();
    list.Render();
    std::vector<std::string> out;
    for (const auto& call : text.calls) out.push_back(call.text);
    return out;
  }
  SFList list;
  std::vector<int> chosen;
};

TEST_F(ListTest, ProvidersTable) {
  int recordCalls = 0;
  int textCalls = 0;
  const auto records = [&recordCalls] {
    ++recordCalls;
    return std::vector<SFListItemRecord>{Record(7, "rec")};
  };
  const auto texts = [&textCalls] {
    ++textCalls;
    return std::vector<std::string>{"a", "b"};
  };
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::string> rows;
    int recordCalls, textCalls;
  };
  const Case cases[] = {
      {"FixedRecords", [&] { list.SetItems({Record(1, "x"), Record(2, "y")}); }, {"x", "y"}, 0, 0},
      {"TextProviderRowsAreNumbered", [&] { list.SetTextItemsProvider(texts); }, {"a", "b"}, 0, 1},
      {"RecordProviderReplacesTheTextOne",
       [&] {
         list.SetTextItemsProvider(texts);
         list.SetItemsProvider(records);
       },
       {"rec"}, 1, 0},
      {"FixedRecordsDropTheProviders",
       [&] {
         list.SetItemsProvider(records);
         list.SetItems({Record(3, "z")});
       },
       {"z"}, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    recordCalls = textCalls = 0;
    test.setup();
    EXPECT_EQ(RowTexts(), test.rows);
    EXPECT_EQ(recordCalls, test.recordCalls);
    EXPECT_EQ(textCalls, test.textCalls);
  }
  list.SetTextItemsProvider(texts);
  list.Render();
  const SFListItemRecord second = list.Model().Item(1);
  EXPECT_EQ(second.id, 1);
  EXPECT_EQ(second.text, "b");
  EXPECT_EQ(second.text_color, 0xFFFFFFFFu);
  EXPECT_TRUE(second.enabled);
  EXPECT_EQ(list.Model().Item(-1).text, "");
  EXPECT_EQ(list.Model().Item(2).id, 0);
  EXPECT_EQ(list.RowHeight(), 20);
}

TEST_F(ListTest, ASelectedProviderOutsideTheRowsWinsOverAClick) {
  list.SetItems({Record(1, "x"), Record(2, "y"), Record(3, "z")});
  list.SetSelectedProvider([] { return 5; });
  Mouse({20, 35, true});  // row 1
  list.Update();
  Mouse({20, 35});
  list.Update();
  EXPECT_EQ(chosen, std::vector<int>{1});
  list.Render();
  EXPECT_EQ(list.SelectedIndex(), 5);
}

}  // namespace
}  // namespace qx::framework::test
