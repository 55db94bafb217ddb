// The icon export's command words and the item windows' document models
// from arbitrary bytes. Input: a command line, then a NUL, then the bytes
// that build an inventory window, a grid and tooltip lines. A command gives
// a size in 48..400; a grid the document accepts has edges that grow and
// cells with a positive size; tooltip texts reach their lists escaped, so a
// list entry holds no markup but its own span.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/icons/IconExportRules.h"
#include "html/InventoryDocuments.h"
#include "html/ItemTooltipDocument.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace {

using qx::fuzz::Fail;

// Hands out the input piece by piece and keeps its place in `at_`, so the order of the calls
// decides which byte reaches which field. The bytes aren't copied, so they must outlive the
// reader.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Past the end this gives 0 and `at_` stays put, so callers can build every field without
  // checking the length.
  int Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int Signed16() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }
  std::string Text() {
    // A length byte of 50 asks for 2 characters; the text comes out shorter when the input runs
    // out first.
    const int length = Byte() % 48;
    std::string out;
    for (int i = 0; i < length && at_ < size_; ++i) out += static_cast<char>(data_[at_++]);
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

}  // namespace

QX_FUZZ_TARGET(FuzzItemDocuments)(const uint8_t* data, size_t size) {
  size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const std::string command(reinterpret_cast<const char*>(data), split);
  const qx::game::icons::IconExportRequest request = qx::game::icons::ParseIconExportCommand(command);
  // Checked whatever the command held, so even an empty or senseless one must yield a size in
  // range.
  if (request.size < qx::game::icons::kMinIconSize || request.size > qx::game::icons::kMaxIconSize)
    Fail("an icon size outside 48..400");
  // The `+ 1` steps over the NUL. Without a NUL `split` equals `size`, and the clamp leaves an
  // empty reader that answers 0 throughout.
  Reader in(data + std::min(size, split + 1), size - std::min(size, split + 1));

  qx::ui::InventoryWindowValues window;
  window.left = in.Signed16();
  window.top = in.Signed16();
  // Adding 0 to 1020 keeps the right edge from falling left of the left one; a zero width does
  // occur.
  window.right = window.left + in.Byte() * 4;
  window.bottom = window.top + in.Byte() * 4;
  window.fontSize = in.Byte();
  // Braced values are evaluated left to right, so bytes fill the fields in written order. The
  // multiplication repeats one byte four times: 0x80 becomes 0x80808080.
  for (int n = in.Byte() % 8; n > 0; --n)
    window.images.push_back({in.Text(), in.Signed16(), in.Signed16(), in.Signed16(), in.Signed16(),
                             static_cast<uint32_t>(in.Byte() * 0x01010101u), in.Text()});
  for (int n = in.Byte() % 8; n > 0; --n)
    window.texts.push_back({in.Text(), in.Signed16(), in.Signed16(), in.Signed16(), in.Signed16(),
                            static_cast<uint32_t>(in.Byte()), (in.Byte() & 1) != 0, (in.Byte() & 1) != 0});
  const qxrml::Data model = qxrml::InventoryWindowModel(window);
  if (model.object.at("Imgs").array.size() != window.images.size()) Fail("an image entry lost");
  (void)qxrml::InventoryWindowSignature(window);

  qx::ui::InventoryGridValues grid;
  grid.slot = in.Byte() % 10 - 1;
  grid.x = in.Signed16();
  grid.y = in.Signed16();
  grid.columns = in.Byte() % 20;
  grid.rows = in.Byte() % 20;
  grid.scaleX = static_cast<float>(in.Byte()) / 16.0f;
  grid.scaleY = static_cast<float>(in.Byte()) / 16.0f;
  grid.originX = static_cast<float>(in.Signed16());
  grid.originY = static_cast<float>(in.Signed16());
  // The count is even, 0 to 510, and independent of the grid's cells, so the list can be shorter
  // or longer than the grid.
  const int marks = in.Byte() * 2;
  for (int i = 0; i < marks; ++i) grid.marks.push_back((i & 1) != 0);
  const qxrml::InventoryGridLayout layout = qxrml::LayOutInventoryGrid(grid);
  if (layout.valid) {
    // Starting at 1 lets an empty or single-edge list pass. Edges 10 and 16 pass, 10 and 15 fail,
    // and so do edges that shrink.
    for (size_t i = 1; i < layout.columnEdges.size(); ++i)
      if (layout.columnEdges[i] - layout.columnEdges[i - 1] < 6) Fail("a column narrower than 6 pixels");
    for (size_t i = 1; i < layout.rowEdges.size(); ++i)
      if (layout.rowEdges[i] - layout.rowEdges[i - 1] < 6) Fail("a row lower than 6 pixels");
    const qxrml::Data cells = qxrml::InventoryGridModel(grid, layout);
    if (cells.object.at("Cells").array.size() != static_cast<size_t>(grid.columns * grid.rows)) Fail("cells lost");
    (void)qxrml::InventoryGridSignature(grid, layout);
  }

  // The store is shared, hence the clearing before use and again at the end.
  qx::ui::TooltipLineStore& store = qx::ui::TooltipLines();
  store.Clear();
  const int lines = in.Byte() % 24;
  for (int i = 0; i < lines; ++i) store.Set(i, in.Text(), in.Byte() % 30, (in.Byte() & 1) != 0);
  qxrml::Data list;
  std::string signature;
  // `%` keeps the sign, so these numbers run from -29 to 29.
  qxrml::FillItemTooltipLineList(list, in.Signed16() % 30, in.Signed16() % 30, in.Signed16() % 30,
                                 in.Signed16() % 30, signature);
  for (const qxrml::Data& entry : list.array) {
    const std::string& html = entry.object.at("Text").string;
    if (html == "<br/>") continue;
    // After the opening tag's `>`, the next `<` must start the closing 7 characters. In `<span
    // a>hi</span>`, 17 long, it's at 10; a raw `<` in the text would be found earlier.
    const size_t close = html.find('>');
    if (html.rfind("<span ", 0) != 0 || close == std::string::npos ||
        html.find('<', close) != html.size() - 7 || html.compare(html.size() - 7, 7, "</span>") != 0)
      Fail("a tooltip line's text became markup");
  }
  if (!list.array.empty() && list.array.back().object.at("Text").string == "<br/>") Fail("a trailing blank line");
  store.Clear();
  return 0;
}
