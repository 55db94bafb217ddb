// The item tooltip's document against a recording set of host calls: the
// lists cut from the line store with their blank lines trimmed, texts kept
// as text, the name's colour, the box clamped 4 pixels inside the window, an
// unchanged tooltip that sends nothing, the item element, a box shown once its
// size is known, and the stale close one pass after the tooltip was last built.
#include "html/ItemTooltipDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/InventoryItem.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qxrml {
namespace item_tooltip_document_test {

using qx::ui::ItemTooltipDocumentRequest;
using qx::ui::TooltipLines;

// The line store, window size and UI scale are process-wide values, so the fixture keeps the old
// ones, sets its own and puts them back. A test that skipped this would change the results of
// whatever runs after it.
class ItemTooltipDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptWidth_ = qx::client::WindowPixelWidth;
    keptHeight_ = qx::client::WindowPixelHeight;
    keptX_ = qx::client::UiScaleX;
    keptY_ = qx::client::UiScaleY;
    // 1280 x 960 pixels at scale 2 is a window of 640 x 480 request units. A request's x and y are
    // in those units, while the model's X and Y are pixels.
    qx::client::WindowPixelWidth = 1280;
    qx::client::WindowPixelHeight = 960;
    qx::client::UiScaleX = 2.0f;
    qx::client::UiScaleY = 2.0f;
    // The size the recorder reports for the tooltip box. Placement needs it: half of 300 is taken
    // from the centre, and the 200 decides where the box stops at the bottom edge.
    calls_.elementWidth = 300;
    calls_.elementHeight = 200;
    TooltipLines().Clear();
  }
  void TearDown() override {
    qx::client::WindowPixelWidth = keptWidth_;
    qx::client::WindowPixelHeight = keptHeight_;
    qx::client::UiScaleX = keptX_;
    qx::client::UiScaleY = keptY_;
    TooltipLines().Clear();
  }
  // Price, blank, name, blank, two description lines, blank, set title, blank.
  ItemTooltipDocumentRequest Sword(int x, int y) {
    const char* lines[] = {"Pre\xC3\xA7o: 100", "\n", "Espada <Rara>", "\n", "Dano: 10 ~ 20", " ", "\n", "Conjunto", "\n"};
    int i = 0;
    for (const char* text : lines) {
      // Only the name line gets colour code 3, which comes out as #ffcc19. The other lines use
      // code 0, which comes out as #ffffff.
      TooltipLines().Set(i, text, i == 2 ? 3 : 0, i == 2);
      ++i;
    }
    ItemTooltipDocumentRequest r;
    r.x = x;
    r.y = y;
    r.count = i;
    r.nameLine = 2;
    r.setStart = 7;
    // A section ends where the next one starts, so a socketStart equal to the count of 9 gives an
    // empty socket list.
    r.socketStart = i;
    return r;
  }
  // Flattens a model list to its "Text" values, so a whole list is compared in one expectation,
  // its length and order included.
  static std::vector<std::string> Texts(const Data& list) {
    std::vector<std::string> out;
    for (const Data& entry : list.array) out.push_back(entry.object.at("Text").string);
    return out;
  }

  qx::test::RecordingPanelDocuments calls_;
  // Built on calls_, so calls_ has to stay declared above it: members are initialised in the order
  // of their declaration.
  ItemTooltipDocument document_{calls_};
  unsigned keptWidth_ = 0, keptHeight_ = 0;
  float keptX_ = 1, keptY_ = 1;
};

TEST_F(ItemTooltipDocumentTest, TheLinesFillTheirListsAsEscapedTextWithoutLeadingOrTrailingBlanks) {
  ASSERT_TRUE(document_.Update(Sword(320, 100)));
  // The first build hands its model over with the open, so no separate update is recorded. The
  // "inner" call ends in a space because the request has no item and the element's content is set
  // to nothing. The "opened" class comes last, after the content is in place.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"open ItemTooltip ItemTooltipData", "show ItemTooltip",
                                                      "inner ItemTooltip item_tooltip_model ",
                                                      "class ItemTooltip item_tooltip opened on"}));
  // The name goes out as a raw value with its colour in a separate Css entry. List entries are RML
  // fragments with the colour written into a span, which is why their text has to be escaped and
  // the name's does not.
  const Data& name = calls_.Value("ItemTooltipData", "Name");
  EXPECT_EQ(name.object.at("Text").string, "Espada <Rara>") << "the name is a value of the model";
  EXPECT_EQ(name.object.at("Css").string, "color: #ffcc19;");
  EXPECT_EQ(calls_.Value("ItemTooltipData", "Color").string, "#ffcc19");
  EXPECT_EQ(Texts(calls_.Value("ItemTooltipData", "PriceList")),
            (std::vector<std::string>{"<span style=\"color: #ffffff;\">Pre\xC3\xA7o: 100</span>"}))
      << "the trailing blank line goes";
  EXPECT_EQ(Texts(calls_.Value("ItemTooltipData", "DescriptionList")),
            (std::vector<std::string>{"<span style=\"color: #ffffff;\">Dano: 10 ~ 20</span>"}))
      << "a line of one space is a break, and a trailing break goes";
  EXPECT_EQ(Texts(calls_.Value("ItemTooltipData", "SetList")),
            (std::vector<std::string>{"<span style=\"color: #ffffff;\">Conjunto</span>"}));
  EXPECT_TRUE(calls_.Value("ItemTooltipData", "SocketList").array.empty());
  EXPECT_TRUE(calls_.Value("ItemTooltipData", "ExcellentList").array.empty());
  EXPECT_EQ(calls_.Value("ItemTooltipData", "BorderSize").intValue, 2);
  EXPECT_FALSE(calls_.Value("ItemTooltipData", "ModelShow").boolValue);
  // 320 x 2 = 640 is the centre, and half the box width of 300 leaves 490. Y is the plain 100 x 2
  // = 200, since the box hangs below its anchor.
  EXPECT_EQ(calls_.Value("ItemTooltipData", "X").intValue, 490) << "centred on 320 x 2";
  EXPECT_EQ(calls_.Value("ItemTooltipData", "Y").intValue, 200);

}

// One stored line as RML, by what the line holds.
struct TooltipLineHtmlCase {
  const char* name;
  const char* text;
  int colorCode;
  // Empty for a line without columns; two or three entries make a row.
  std::vector<std::string> columns;
  const char* html;
};

class TooltipLineHtmlTest : public ::testing::TestWithParam<TooltipLineHtmlCase> {
 protected:
  void TearDown() override { TooltipLines().Clear(); }
};

TEST_P(TooltipLineHtmlTest, WritesTheFragmentOfTheLine) {
  const TooltipLineHtmlCase& c = GetParam();
  TooltipLines().Clear();
  // Index 3 is used with the lines before it left unset, so the fragment must come from the index
  // asked for and not from the first stored line.
  TooltipLines().Set(3, c.text, c.colorCode, false);
  // A null third column marks a row of two, which gives cells of 50% instead of 33.3%.
  if (c.columns.size() >= 2)
    TooltipLines().AddColumns(3, c.columns[0], c.columns[1], c.columns.size() > 2 ? c.columns[2].c_str() : nullptr);
  EXPECT_EQ(BuildTooltipLineHtml(3), c.html);
}

// The cases sit on the borders between the forms: one space is a break, two are a normal span, and
// three in a row add "white-space: pre" so that the gap is not collapsed. With columns set, the
// cells come from the columns and the line's own text is not written. Each case name becomes part
// of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipLineHtmlTest,
    testing::Values(
        TooltipLineHtmlCase{"OneSpaceIsABreak", " ", 0, {}, "<br/>"},
        TooltipLineHtmlCase{"ALineBreakIsABreak", "\n", 0, {}, "<br/>"},
        TooltipLineHtmlCase{"TwoSpacesAreASpan", "  ", 0, {}, "<span style=\"color: #ffffff;\">  </span>"},
        TooltipLineHtmlCase{"MarkupIsEscaped", "<b>&", 0, {}, "<span style=\"color: #ffffff;\">&lt;b&gt;&amp;</span>"},
        TooltipLineHtmlCase{"ThreeSpacesKeepTheirWidth", "A   B", 0, {},
                            "<span style=\"color: #ffffff; white-space: pre;\">A   B</span>"},
        TooltipLineHtmlCase{"TwoColumns", "1  40~400", 0, {"1", "40~400"},
                            "<div style=\"display: flex; flex-direction: row; width: 100%;\">"
                            "<div style=\"width: 50%; text-align: center; color: #ffffff;\">1</div>"
                            "<div style=\"width: 50%; text-align: center; color: #ffffff;\">40~400</div></div>"},
        TooltipLineHtmlCase{"ThreeColumns", "a b c", 0, {"a", "b", "c"},
                            "<div style=\"display: flex; flex-direction: row; width: 100%;\">"
                            "<div style=\"width: 33.3%; text-align: center; color: #ffffff;\">a</div>"
                            "<div style=\"width: 33.3%; text-align: center; color: #ffffff;\">b</div>"
                            "<div style=\"width: 33.3%; text-align: center; color: #ffffff;\">c</div></div>"}),
    [](const testing::TestParamInfo<TooltipLineHtmlCase>& entry) { return entry.param.name; });

TEST(TooltipLineHtml, ARowWhoseTextWasRewrittenIsAPlainSpan) {
  TooltipLines().Clear();
  TooltipLines().Set(0, "1 2", 0, false);
  TooltipLines().AddColumns(0, "1", "2", nullptr);
  // Setting a line again drops the columns added to it. If they stayed, the row would still show
  // "1" and "2" in place of the new text.
  TooltipLines().Set(0, "outro", 0, false);
  EXPECT_EQ(BuildTooltipLineHtml(0), "<span style=\"color: #ffffff;\">outro</span>");
  TooltipLines().Clear();
}

TEST_F(ItemTooltipDocumentTest, TheBoxStaysFourPixelsInsideTheWindow) {
  const struct {
    int x, y;
    bool above;
    int left, top;
  } cases[] = {
      {5, 100, false, 4, 200},        // 10 px from the left edge: 4, not -140
      {635, 100, false, 976, 200},    // past the right edge: 1280 - 4 - 300
      {320, 470, false, 490, 756},    // past the bottom: 960 - 4 - 200
      {320, 50, true, 490, 4},        // anchored above the top
  };
  for (const auto& c : cases) {
    // Each axis is clamped by itself: at (320, 470) the top moves from 940 to 756 while the left
    // stays 490. Anchored above, the box height is taken off first, so 50 x 2 - 200 = -100 becomes
    // 4.
    const TooltipPlace place = PlaceItemTooltip(c.x, c.y, c.above, 300, 200, 2.0f, 2.0f, 1280, 960);
    EXPECT_EQ(place.left, c.left) << c.x << "," << c.y;
    EXPECT_EQ(place.top, c.top) << c.x << "," << c.y;
  }
}

// Before its first layout the box has no size to be kept inside the window
// by, and it shows from the frame its size is known.
TEST_F(ItemTooltipDocumentTest, ABoxNeverLaidOutShowsOnceItsSizeIsKnown) {
  calls_.elementWidth = 0;
  calls_.elementHeight = 0;
  ASSERT_TRUE(document_.Update(Sword(635, 100)));
  // Update still reports success here, so the caller does not fall back to the text tooltip while
  // the box waits for its size.
  for (const std::string& call : calls_.Take()) EXPECT_EQ(call.find("opened on"), std::string::npos) << call;
  calls_.elementWidth = 300;
  calls_.elementHeight = 200;
  ++calls_.passes;
  ASSERT_TRUE(document_.Update(Sword(635, 100)));
  const std::vector<std::string> calls = calls_.Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "class ItemTooltip item_tooltip opened on"), calls.end());
  EXPECT_EQ(calls_.Value("ItemTooltipData", "X").intValue, 976) << "1280 - 4 - 300";
}

// Sword writes the store again before each Update, so the comparison has to be on what the lines
// hold, not on whether they were written. Moving x from 320 to 330 shifts the box by 20 pixels,
// from 490 to 510.
TEST_F(ItemTooltipDocumentTest, ARestingPointerSendsTheModelOnceAndAMoveSendsOneUpdate) {
  ASSERT_TRUE(document_.Update(Sword(320, 100)));
  calls_.Take();
  ++calls_.passes;
  EXPECT_TRUE(document_.Update(Sword(320, 100)));
  EXPECT_TRUE(calls_.Take().empty()) << "an unchanged signature sends no update";
  EXPECT_TRUE(document_.Update(Sword(330, 100)));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"update ItemTooltipData"}));
  EXPECT_EQ(calls_.Value("ItemTooltipData", "X").intValue, 510);

  qx::assets::ITEM item;
  item.Type = 1029;
  // The level sits above the lowest three bits of the field: 7 << 3 stores 56, and the element
  // must say level 7.
  item.Level = 7 << 3;
  item.ExcellentOption = 5;
  item.AncientOption = 1;
  ItemTooltipDocumentRequest pinned = Sword(330, 100);
  // The request holds only a pointer, so the item has to outlive the Update call.
  pinned.item = &item;
  EXPECT_TRUE(document_.Update(pinned));
  const std::vector<std::string> calls = calls_.Take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], "inner ItemTooltip item_tooltip_model <item type=\"1029\" level=\"7\" exc=\"5\" anc=\"1\" "
                      "style=\"display:block;width:100%;height:100%;overflow:hidden;\"/>");
  EXPECT_TRUE(calls_.Value("ItemTooltipData", "ModelShow").boolValue);
}

// CloseStale compares the pass of the last build with the current one. In the same pass it leaves
// the tooltip alone; once the count has moved on without a build, it removes the class and then
// hides the document.
TEST_F(ItemTooltipDocumentTest, TheTooltipClosesOnePassAfterThePointerLeaves) {
  ASSERT_TRUE(document_.Update(Sword(320, 100)));
  calls_.Take();
  document_.CloseStale();  // the pass that built it
  EXPECT_TRUE(calls_.Take().empty());
  ++calls_.passes;
  document_.CloseStale();  // a pass without a build
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"class ItemTooltip item_tooltip opened off", "hide ItemTooltip"}));
  EXPECT_FALSE(document_.Shown());
  ++calls_.passes;
  document_.CloseStale();
  EXPECT_TRUE(calls_.Take().empty()) << "closed once";

  // The request equals the one shown before the close, yet it must not be taken for an unchanged
  // tooltip, or nothing would appear.
  ASSERT_TRUE(document_.Update(Sword(320, 100)));
  EXPECT_EQ(calls_.Take().front(), "open ItemTooltip ItemTooltipData") << "the hidden document opens again";
}

TEST_F(ItemTooltipDocumentTest, APanelThatIsOffABadNameLineOrAFailedOpenLeavesTheTextTooltip) {
  calls_.panelsOn = false;
  EXPECT_FALSE(document_.Update(Sword(320, 100)));
  calls_.panelsOn = true;
  ItemTooltipDocumentRequest bad = Sword(320, 100);
  // Valid name lines run from 0 to count - 1, so 9 of 9 is refused just as -1 is. The refusal
  // comes before any host call, which the empty log below confirms for all three attempts.
  bad.nameLine = bad.count;
  EXPECT_FALSE(document_.Update(bad));
  bad.nameLine = -1;
  EXPECT_FALSE(document_.Update(bad));
  EXPECT_TRUE(calls_.Take().empty());
  calls_.openSucceeds = false;
  EXPECT_FALSE(document_.Update(Sword(320, 100)));
  EXPECT_FALSE(document_.Shown());
}

}  // namespace item_tooltip_document_test
}  // namespace qxrml
