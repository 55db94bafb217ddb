// The inventory's documents against a recording set of host calls: the
// window's images with their "gltex:" sources and pixel boxes, its texts as
// values, the model handed over only when the signature changes, a failed
// open that sends the window back to the classic drawing for good; the
// grid's edges, borders and cells, its refusals and its disabled slot.
#include "html/InventoryDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingPanelDocuments.h"

namespace qxrml {
namespace inventory_documents_test {

using qx::ui::InventoryDocumentImage;
using qx::ui::InventoryDocumentText;
using qx::ui::InventoryGridValues;
using qx::ui::InventoryWindowValues;

// All boxes are absolute window pixels given as left, top, right, bottom. The document turns them
// into offsets from the window's corner and sizes, so the arrow at 1076 becomes 76px and the
// window is 1266 - 1000 = 266px wide. The zen text is the one thing that varies between calls.
InventoryWindowValues Window(const std::string& zen) {
  InventoryWindowValues v;
  v.left = 1000;
  v.top = 0;
  v.right = 1266;
  v.bottom = 600;
  v.fontSize = 17;
  v.images.push_back({"gltex:7:0.000000:0.000000:0.742188:1.000000", 1000, 0, 1266, 90, 0xFFFFFFFFu, ""});
  // The tag does not reach the host as a value checked here; it takes part in the signature, so
  // that a pressed and a released arrow count as different frames.
  v.images.push_back({"../Interface/newui_arrow(R).OZT", 1076, 8, 1100, 34, 0xFFB3B3B3u, "gold-leftdown"});
  v.texts.push_back({"Invent\xC3\xA1rio <b>", 1000, 0, 1266, 29, 0xFFFFFFFFu, true, true});
  v.texts.push_back({zen, 1070, 513, 1245, 540, 0xFF19CCFFu, false, true});
  return v;
}

class InventoryDocumentsTest : public ::testing::Test {
 protected:
  qx::test::RecordingPanelDocuments calls_;
  // Holds on to the recorder above it, so the recorder must stay declared first and be constructed
  // before it.
  InventoryDocuments documents_{calls_};
};

TEST_F(InventoryDocumentsTest, TheWindowOpensWithItsImagesAndTextsPlacedInPixelsFromItsOrigin) {
  ASSERT_TRUE(documents_.UpdateWindow(Window("1.234.567")));
  // The model is handed over before the window is shown, so the first visible frame already has
  // its contents.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"open InvWin InvWinData", "update InvWinData", "show InvWin",
                                                      "draw InvWin"}));
  EXPECT_EQ(calls_.Value("InvWinData", "L").string, "1000px");
  EXPECT_EQ(calls_.Value("InvWinData", "W").string, "266px");
  EXPECT_EQ(calls_.Value("InvWinData", "H").string, "600px");
  EXPECT_EQ(calls_.Value("InvWinData", "Fs").string, "17px");
  const Data& images = calls_.Value("InvWinData", "Imgs");
  ASSERT_EQ(images.array.size(), 2u);
  // Rows are copied out because the model is held by const reference and the subscript is used on
  // the copy.
  Data frame = images.array[0];
  EXPECT_EQ(frame["S"].string, "gltex:7:0.000000:0.000000:0.742188:1.000000");
  EXPECT_EQ(frame["L"].string, "0px");
  EXPECT_EQ(frame["W"].string, "266px");
  EXPECT_EQ(frame["H"].string, "90px");
  EXPECT_EQ(frame["C"].string, "#ffffffff");
  Data arrow = images.array[1];
  EXPECT_EQ(arrow["L"].string, "76px");
  EXPECT_EQ(arrow["T"].string, "8px");
  EXPECT_EQ(arrow["C"].string, "#b3b3b3ff") << "red, green, blue, alpha of 0xAABBGGRR";
  const Data& texts = calls_.Value("InvWinData", "Texts");
  ASSERT_EQ(texts.array.size(), 2u);
  Data title = texts.array[0], zen = texts.array[1];
  EXPECT_EQ(title["X"].string, "Invent\xC3\xA1rio <b>") << "a text is a value, never markup";
  EXPECT_TRUE(title["A"].boolValue);
  EXPECT_TRUE(title["B"].boolValue);
  EXPECT_EQ(zen["X"].string, "1.234.567");
  // The zen's 0xFF19CCFF stores red in the lowest byte: red ff, green cc, blue 19, alpha ff,
  // written out in that order.
  EXPECT_EQ(zen["C"].string, "#ffcc19ff");
  EXPECT_FALSE(zen["A"].boolValue);
  EXPECT_TRUE(zen["B"].boolValue);
  EXPECT_EQ(zen["L"].string, "70px");
  EXPECT_EQ(zen["H"].string, "27px");
}

TEST_F(InventoryDocumentsTest, AnUnchangedFrameOnlyDrawsAndAChangedOneSendsOneModel) {
  ASSERT_TRUE(documents_.UpdateWindow(Window("10")));
  // Take empties the record, so each following comparison covers one frame only.
  calls_.Take();
  EXPECT_TRUE(documents_.UpdateWindow(Window("10")));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"draw InvWin"}));
  EXPECT_TRUE(documents_.UpdateWindow(Window("11")));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"update InvWinData", "draw InvWin"}));
  EXPECT_EQ(calls_.Value("InvWinData", "Texts").array[1].object.at("X").string, "11");

  InventoryWindowValues up = Window("11");
  up.images[1].tag = "gold-leftup";  // the arrow let go: only the signature's arrow part differs
  EXPECT_TRUE(documents_.UpdateWindow(up));
  EXPECT_EQ(calls_.Take().front(), "update InvWinData");
  EXPECT_NE(InventoryWindowSignature(up), InventoryWindowSignature(Window("11")));
}

TEST_F(InventoryDocumentsTest, AFailedOpenOrAPanelThatIsOffLeavesTheClassicDrawing) {
  calls_.panelsOn = false;
  EXPECT_FALSE(documents_.UpdateWindow(Window("1")));
  EXPECT_TRUE(calls_.Take().empty());

  calls_.panelsOn = true;
  calls_.visible["InvWin"] = true;  // open already without this window's model
  EXPECT_FALSE(documents_.UpdateWindow(Window("1")));
  EXPECT_FALSE(documents_.WindowDisabled()) << "only this frame";
  // Cleared so that the next refusal has the failing open as its sole cause.
  calls_.visible["InvWin"] = false;

  calls_.openSucceeds = false;
  EXPECT_FALSE(documents_.UpdateWindow(Window("1")));
  // This is the lasting refusal: a panel switched off or a window already open costs one frame, a
  // failed open costs the rest of the run.
  EXPECT_TRUE(documents_.WindowDisabled());
  calls_.openSucceeds = true;
  calls_.Take();
  EXPECT_FALSE(documents_.UpdateWindow(Window("1"))) << "disabled for the rest of the run";
  EXPECT_TRUE(calls_.Take().empty());
}

// The position is in units before scaling: 465 at scale 2 becomes 930 pixels. There is one mark
// per cell, row by row, and index 1, the second cell of the first row, is set.
InventoryGridValues Grid(int slot, int columns, int rows, float scale) {
  InventoryGridValues v;
  v.slot = slot;
  v.x = 465;
  v.y = 200;
  v.columns = columns;
  v.rows = rows;
  v.scaleX = scale;
  v.scaleY = scale;
  v.marks.assign(static_cast<size_t>(columns * rows), false);
  // The check covers the case without rows, where there are no marks to write to. A grid that has
  // cells needs at least two.
  if (!v.marks.empty()) v.marks[1] = true;
  return v;
}

TEST_F(InventoryDocumentsTest, TheGridsEdgesBordersAndCellsFollowTheScale) {
  const InventoryGridLayout layout = LayOutInventoryGrid(Grid(0, 8, 8, 2.0f));
  ASSERT_TRUE(layout.valid);
  EXPECT_EQ(layout.columnEdges.front(), 930);
  // A cell is 20 units, so 40 pixels at scale 2, and eight columns end at 930 + 320 = 1250.
  EXPECT_EQ(layout.columnEdges.back(), 930 + 8 * 40);
  EXPECT_EQ(layout.border, 1);
  EXPECT_EQ(layout.line, 1);

  ASSERT_TRUE(documents_.UpdateGrid(Grid(0, 8, 8, 2.0f)));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"open InvGrid0 InvGrid0Data", "update InvGrid0Data",
                                                      "show InvGrid0", "draw InvGrid0"}));
  // The box starts one border before the cells: 930 - 1 = 929 across and 400 - 1 = 399 down. Its
  // width is the 320 pixels of cells plus 1.
  EXPECT_EQ(calls_.Value("InvGrid0Data", "L").string, "929px");
  EXPECT_EQ(calls_.Value("InvGrid0Data", "T").string, "399px");
  EXPECT_EQ(calls_.Value("InvGrid0Data", "W").string, "321px");
  EXPECT_EQ(calls_.Value("InvGrid0Data", "Bw").string, "1px");
  const Data& cells = calls_.Value("InvGrid0Data", "Cells");
  ASSERT_EQ(cells.array.size(), 64u);
  Data second = cells.array[1];
  // The second column's edge at 970 lies 41 pixels from the box's left at 929. Its width of 39 is
  // the 40-pixel column less the 1-pixel line.
  EXPECT_EQ(second["L"].string, "41px");
  EXPECT_EQ(second["T"].string, "1px");
  EXPECT_EQ(second["W"].string, "39px");
  EXPECT_TRUE(second["B"].boolValue);
  EXPECT_FALSE(Data(cells.array[0])["B"].boolValue);

  EXPECT_TRUE(documents_.UpdateGrid(Grid(0, 8, 8, 2.0f)));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"draw InvGrid0"})) << "same signature: nothing rebuilt";
  InventoryGridValues moved = Grid(0, 8, 8, 2.0f);
  // One more mark is enough to change the signature; the grid is already open, so the model is
  // sent without another open or show.
  moved.marks[2] = true;
  EXPECT_TRUE(documents_.UpdateGrid(moved));
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"update InvGrid0Data", "draw InvGrid0"}));

  // A large scale widens the border and the lines.
  const InventoryGridLayout wide = LayOutInventoryGrid(Grid(0, 8, 8, 4.0f));
  EXPECT_EQ(wide.border, 2);
  EXPECT_EQ(wide.line, 2);
}

TEST_F(InventoryDocumentsTest, GridsTheDocumentCannotShowAreRefused) {
  const struct {
    const char* why;
    InventoryGridValues values;
  } cases[] = {
      {"17 columns", Grid(2, 17, 4, 2.0f)},
      {"no rows", Grid(2, 8, 0, 2.0f)},
      {"cells narrower than 6 pixels", Grid(2, 8, 8, 0.25f)},
      {"slot 8", Grid(8, 8, 8, 2.0f)},
      {"negative slot", Grid(-1, 8, 8, 2.0f)},
  };
  for (const auto& c : cases) EXPECT_FALSE(documents_.UpdateGrid(c.values)) << c.why;
  InventoryGridValues fewMarks = Grid(2, 8, 8, 2.0f);
  fewMarks.marks.resize(63);
  EXPECT_FALSE(documents_.UpdateGrid(fewMarks)) << "fewer marks than cells";
  // All the refusals happen before the host is asked for anything, so no document is opened for a
  // grid that cannot be shown.
  EXPECT_TRUE(calls_.Take().empty());

  calls_.openSucceeds = false;
  EXPECT_FALSE(documents_.UpdateGrid(Grid(3, 8, 8, 2.0f)));
  // Failure is remembered per slot: slot 3 stays off even when the host could open it again, while
  // slot 4 still works.
  EXPECT_TRUE(documents_.GridDisabled(3));
  calls_.openSucceeds = true;
  EXPECT_FALSE(documents_.UpdateGrid(Grid(3, 8, 8, 2.0f))) << "the slot stays disabled";
  EXPECT_TRUE(documents_.UpdateGrid(Grid(4, 8, 8, 2.0f))) << "another slot still opens";
}

}  // namespace inventory_documents_test
}  // namespace qxrml
