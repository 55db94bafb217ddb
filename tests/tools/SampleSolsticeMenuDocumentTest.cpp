// The sample folder's main menu document laid out with the menu's eighteen
// tiles: the rows stand where the tile centres the roads click say, and the
// close button lies below the last row and inside the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"
#include "tests/support/FixedAdvanceFont.h"
#include "tools/sample/SampleHudDocuments.h"

namespace qx::sample {
namespace {

// The document with its tile template written out for count tiles.
std::string WithTiles(int count) {
  std::string text = SampleSolsticeMenuDocumentText();
  const size_t begin = text.find("    <div class=\"smn-item\"");
  const size_t end = text.find("  </div>\n  <div id=\"smn_close\"");
  if (begin == std::string::npos || end == std::string::npos) return {};
  // The model's tiles follow each other without a space between them.
  std::string tile = text.substr(begin + 4, end - begin - 5);
  tile.erase(tile.find(" data-for=\"item : Items\""), std::string(" data-for=\"item : Items\"").size());
  std::string tiles;
  for (int i = 0; i < count; ++i) tiles += tile;
  return text.replace(begin, end - begin, tiles);
}

TEST(SampleSolsticeMenuDocument, TheRowsStandWhereTheClicksAimAndTheCloseButtonBelowThem) {
  constexpr int kTiles = 18, kWidth = 1024, kHeight = 768;
  const std::string text = WithTiles(kTiles);
  ASSERT_FALSE(text.empty());
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, "Data/UI/SolsticeMenu.rml", [](const std::string&, std::string&) { return false; }));
  test::FixedAdvanceFont font;
  document.Update(font, {}, kWidth, kHeight);
  const rml::Element* items = document.Body().FindById("smn_items");
  const rml::Element* close = document.Body().FindById("smn_close");
  const rml::Element* panel = document.Body().FindById("smn_panel");
  ASSERT_NE(items, nullptr);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(panel, nullptr);
  std::vector<const rml::Element*> tiles;
  for (int k = 0; k < items->ChildCount(); ++k)
    if (!items->Child(k)->IsText()) tiles.push_back(items->Child(k));
  ASSERT_EQ(tiles.size(), static_cast<size_t>(kTiles));
  float lastBottom = 0;
  for (int i = 0; i < kTiles; ++i) {
    const rml::LayoutBox& tile = tiles[static_cast<size_t>(i)]->Box();
    double x = 0, y = 0;
    SolsticeMenuTileCentre(i, kWidth, kHeight, 1.0, x, y);
    EXPECT_NEAR(tile.x + tile.width / 2, x, 1.0) << "tile " << i;
    EXPECT_NEAR(tile.y + tile.height / 2, y, 1.0) << "tile " << i;
    lastBottom = std::max(lastBottom, tile.y + tile.height);
  }
  EXPECT_GE(close->Box().y, lastBottom + 4) << "the close button under the last row";
  EXPECT_LE(close->Box().y + close->Box().height, panel->Box().y + panel->Box().height - 2) << "inside the panel";
}

}  // namespace
}  // namespace qx::sample
