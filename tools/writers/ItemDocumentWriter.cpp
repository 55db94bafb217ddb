/*
 * Holds the item window documents as string literals and writes them under a game folder's
 * Data/UI. The documents carry layout and style only: positions, texts and lists come at run time
 * from the data model each body names. Writing the documents and switching the panels on are
 * separate steps, and the second edits a config.ini that must already be in the folder.
 */
#include "tools/writers/ItemDocumentWriter.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

std::vector<uint8_t> ItemDocumentBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

// The window's place, size and font size are bound to the model, as are those of each image and
// text. A text's A flag picks one of two classes: true centres it in bold, false aligns it right.
// The decorator's inner quotes are written as &quot; because the attribute itself stands in double
// quotes.
std::string InventoryWindowDocumentText() {
  return R"(<rml>
<head>
<title>InvWin</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#inv_window { position: absolute; }
.img { position: absolute; }
.txt { position: absolute; color: #ffffff; white-space: nowrap; }
.txt.centred { text-align: center; font-weight: bold; }
.txt.value { text-align: right; }
</style>
</head>
<body data-model="InvWinData">
<div id="inv_window" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H"
  data-style-font-size="Fs">
  <div class="img" data-for="i : Imgs" data-style-left="i.L" data-style-top="i.T" data-style-width="i.W"
    data-style-height="i.H" data-style-image-color="i.C" data-style-decorator="'image(&quot;' + i.S + '&quot;)'"></div>
  <div class="txt" data-for="t : Texts" data-style-left="t.L" data-style-top="t.T" data-style-width="t.W"
    data-style-height="t.H" data-style-color="t.C" data-class-centred="t.A" data-class-value="!t.A">{{t.X}}</div>
</div>
</body>
</rml>
)";
}

// The slot changes nothing but the model's name, so each grid binds to its own cells: slot 3 gives
// "InvGrid3Data". The slot isn't range-checked here.
std::string InventoryGridDocumentText(int slot) {
  const std::string model = "InvGrid" + std::to_string(slot) + "Data";
  return R"(<rml>
<head>
<title>InvGrid</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; pointer-events: none; }
div { display: block; }
#inv_grid { position: absolute; background-color: #3a3226; }
.cell { position: absolute; background-color: #15120ee0; }
.cell.item { background-color: #2a4a4ae8; }
</style>
</head>
<body data-model=")" + model + R"(">
<div id="inv_grid" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H">
  <div class="cell" data-for="c : Cells" data-style-left="c.L" data-style-top="c.T" data-style-width="c.W"
    data-style-height="c.H" data-class-item="c.B"></div>
</div>
</body>
</rml>
)";
}

// The tooltip stays hidden until its element gets the class "opened", which no binding in the
// document sets. The list lines go in through data-rml, so markup in them is interpreted, while
// the name is inserted as plain text. The model's box takes up no height unless ModelShow is true.
std::string ItemTooltipDocumentText() {
  return R"(<rml>
<head>
<title>ItemTooltip</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#item_tooltip { position: absolute; visibility: hidden; width: 240px; padding: 6px 8px; background-color: #0b1424f0;
  border: 2px #c8a24a; border-radius: 4px; font-size: 13px; color: #ffffff; text-align: center; }
#item_tooltip.opened { visibility: visible; }
#item_tooltip_model { height: 0px; }
#item_tooltip_model.shown { height: 64px; }
.name { font-size: 15px; font-weight: bold; margin: 2px 0px; }
.line { min-height: 8px; }
.set { margin-top: 4px; }
</style>
</head>
<body data-model="ItemTooltipData">
<div id="item_tooltip" data-style-left="X + 'px'" data-style-top="Y + 'px'">
  <div id="item_tooltip_model" data-class-shown="ModelShow"></div>
  <div class="line" data-for="l : PriceList" data-rml="l.Text"></div>
  <div class="name" data-style-color="Color">{{Name.Text}}</div>
  <div class="line" data-for="l : DescriptionList" data-rml="l.Text"></div>
  <div class="line" data-for="l : ExcellentList" data-rml="l.Text"></div>
  <div class="set"><div class="line" data-for="l : SetList" data-rml="l.Text"></div></div>
  <div class="line" data-for="l : SocketList" data-rml="l.Text"></div>
</div>
</body>
</rml>
)";
}

void WriteItemDocuments(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/UI/InvWin.rml", ItemDocumentBytes(InventoryWindowDocumentText()));
  // The number in the file name and the one in the model name come from the same slot, so they
  // must change together.
  for (int slot = 0; slot < 8; ++slot)
    WriteFileUnder(root, "Data/UI/InvGrid" + std::to_string(slot) + ".rml",
                         ItemDocumentBytes(InventoryGridDocumentText(slot)));
  WriteFileUnder(root, "Data/UI/ItemTooltip.rml", ItemDocumentBytes(ItemTooltipDocumentText()));
}

void EnableItemPanels(const std::filesystem::path& root) {
  const std::filesystem::path path = root / "Data/Custom/config.ini";
  // Binary mode keeps the file's line endings as they are. A file that can't be opened reads as
  // empty text and ends in the exception below.
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string section = "[RMLUI]";
  const size_t at = text.find(section);
  if (at == std::string::npos) throw std::runtime_error("no [RMLUI] section in " + path.string());
  const size_t lineEnd = text.find('\n', at);
  // The switches go directly under the section's header, ahead of its other keys. With
  // "[RMLUI]\r\n" at the start of the text, the line feed is at 8 and the insert at 9.
  const size_t insert = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
  // Existing keys aren't looked for, so a second call on the same folder inserts the three lines
  // again.
  text.insert(insert, "InvWin=1\r\nInvGrid=1\r\nItemTooltip=1\r\n");
  WriteFileUnder(root, "Data/Custom/config.ini", ItemDocumentBytes(text));
}

}  // namespace qx::test
