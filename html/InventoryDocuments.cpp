/*
 * Turns the inventory's window and grid values into HTML documents and reports for each call
 * whether the document took over the drawing. UpdateWindow and UpdateGrid both build a signature
 * of the values, send a model when the signature has changed and render the document's context on
 * each successful call. A false result leaves the drawing to the caller. The open, disabled and
 * last-signature states live in the one InventoryDocuments object, separately for the window and
 * for each grid slot.
 */
#include "html/InventoryDocuments.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "html/RmlUtf8.h"

namespace qxrml {

namespace {

std::string InvPx(int value) { return std::to_string(value) + "px"; }

// Edges come in window pixels and leave as an offset from the inventory window's corner plus a
// size. With the window at 100, an entry from 110 to 150 gets L 10px and W 40px.
void PlaceEntry(Data& entry, int left, int top, int right, int bottom, const qx::ui::InventoryWindowValues& window) {
  entry["L"] = InvPx(left - window.left);
  entry["T"] = InvPx(top - window.top);
  entry["W"] = InvPx(right - left);
  entry["H"] = InvPx(bottom - top);
}

// The format has to take four ints and one unsigned value, in that order. Four full-length ints
// and eight hex digits fit the buffer.
std::string InvSignaturePart(const char* format, int a, int b, int c, int d, uint32_t color) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b, c, d, color);
  return text;
}

}  // namespace

// Red sits in the lowest byte, so the bytes are written from the bottom up: 0x80FF0010 becomes
// #1000ff80.
std::string DocumentColor(uint32_t color) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu,
                (color >> 24) & 0xFFu);
  return text;
}

Data InventoryWindowModel(const qx::ui::InventoryWindowValues& values) {
  Data data;
  Data& images = data["Imgs"];
  images.MakeArray();
  for (const qx::ui::InventoryDocumentImage& image : values.images) {
    Data& entry = images.Append();
    entry["S"] = image.source;
    PlaceEntry(entry, image.left, image.top, image.right, image.bottom, values);
    entry["C"] = DocumentColor(image.color);
  }
  Data& texts = data["Texts"];
  texts.MakeArray();
  for (const qx::ui::InventoryDocumentText& text : values.texts) {
    Data& entry = texts.Append();
    // A text is a value of the model, never markup.
    entry["X"] = EnsureUtf8(text.text.c_str());
    PlaceEntry(entry, text.left, text.top, text.right, text.bottom, values);
    entry["C"] = DocumentColor(text.color);
    entry["A"] = text.a;
    entry["B"] = text.b;
  }
  data["L"] = InvPx(values.left);
  data["T"] = InvPx(values.top);
  data["W"] = InvPx(values.right - values.left);
  data["H"] = InvPx(values.bottom - values.top);
  data["Fs"] = InvPx(values.fontSize);
  return data;
}

// Has to cover each value that InventoryWindowModel writes, because a change missing here would
// not reach an open document. The image tag is in the signature but not in the model, so a new tag
// alone also causes an update.
std::string InventoryWindowSignature(const qx::ui::InventoryWindowValues& values) {
  std::string signature;
  signature.reserve(2048);
  for (const qx::ui::InventoryDocumentImage& image : values.images) {
    signature += image.source;
    signature += InvSignaturePart("@%d,%d,%d,%d,%08x;", image.left, image.top, image.right, image.bottom, image.color);
    signature += image.tag;
  }
  for (const qx::ui::InventoryDocumentText& text : values.texts) {
    signature += text.text;
    char part[96];
    // The height stands in for the bottom edge; together with the top it still tells any two boxes
    // apart.
    std::snprintf(part, sizeof part, "|%d,%d,%d,%d,%08x,%d%d|", text.left, text.top, text.right,
                  text.bottom - text.top, text.color, text.a ? 1 : 0, text.b ? 1 : 0);
    signature += part;
  }
  char end[96];
  // Entries are placed relative to the window, but the window's own frame is part of the model, so
  // a plain move has to change the signature too.
  std::snprintf(end, sizeof end, "#%d,%d,%d,%d,%d", values.left, values.top, values.right, values.bottom,
                values.fontSize);
  return signature + end;
}

bool InventoryDocuments::UpdateWindow(const qx::ui::InventoryWindowValues& values) {
  if (windowDisabled_ || !calls_.IsPanelEnabled(kInventoryWindowDocument)) return false;
  const std::string signature = InventoryWindowSignature(values);
  // Once set, this flag is not cleared here, so later frames take this short path and never open
  // the document again.
  if (windowCreated_) {
    if (signature != windowSignature_) {
      calls_.UpdateModel(kInventoryWindowModel, InventoryWindowModel(values));
      windowSignature_ = signature;
    }
    // Rendered on each call, changed or not; the signature saves only the model update.
    calls_.RenderContext(kInventoryWindowDocument);
    return true;
  }
  // Open without this window's model: the classic drawing for this frame.
  if (calls_.IsDocumentVisible(kInventoryWindowDocument)) return false;
  const Data model = InventoryWindowModel(values);
  if (!calls_.OpenDocumentWithModel(kInventoryWindowDocument, kInventoryWindowModel, model)) {
    // A failed open is not tried again: the check at the top turns down later calls.
    windowDisabled_ = true;
    return false;
  }
  calls_.UpdateModel(kInventoryWindowModel, model);
  calls_.ShowDocument(kInventoryWindowDocument, true);
  // Set only after the open succeeded, together with the signature of the model just sent, so the
  // next unchanged frame sends nothing.
  windowCreated_ = true;
  windowSignature_ = signature;
  calls_.RenderContext(kInventoryWindowDocument);
  return true;
}

// Each edge is rounded from the grid's origin instead of adding up rounded cell widths, so
// rounding errors do not pile up. Cells are 20 units wide: at scale 1.28 from 0 the edges are 0,
// 26, 51 and 77, giving widths of 26, 25 and 26.
InventoryGridLayout LayOutInventoryGrid(const qx::ui::InventoryGridValues& values) {
  InventoryGridLayout layout;
  // These bounds come first so that the product in the next check is positive and at most 256.
  if (values.columns < 1 || values.columns > 16 || values.rows < 1 || values.rows > 16) return layout;
  if (values.marks.size() < static_cast<size_t>(values.columns * values.rows)) return layout;
  const auto edge = [](float origin, int start, int i, float scale) {
    return static_cast<int>(std::floor((static_cast<float>(start) + origin + 20.0f * static_cast<float>(i)) * scale + 0.5f));
  };
  // The narrowest cell over both axes. Each axis has at least one cell, so the start value is
  // always replaced.
  int gap = INT_MAX;
  for (int i = 0; i <= values.columns; ++i) {
    layout.columnEdges.push_back(edge(values.originX, values.x, i, values.scaleX));
    if (i > 0) gap = std::min(gap, layout.columnEdges[i] - layout.columnEdges[i - 1]);
  }
  for (int j = 0; j <= values.rows; ++j) {
    layout.rowEdges.push_back(edge(values.originY, values.y, j, values.scaleY));
    if (j > 0) gap = std::min(gap, layout.rowEdges[j] - layout.rowEdges[j - 1]);
  }
  // The edges are already filled here, so callers must test valid and not whether the lists are
  // empty.
  if (gap < 6) return layout;
  layout.border = std::max(1, gap / 40);
  layout.line = std::max(1, gap / 32);
  layout.valid = true;
  return layout;
}

// Needs a valid layout, since it reads the first and last edges and one mark per cell. The box
// starts one border before the first edge, and each cell stops one border short of its next edge.
// With edges 100 and 126 and border 1, the box is at 99 and 27 wide, and the cell has offset 1 and
// width 25.
Data InventoryGridModel(const qx::ui::InventoryGridValues& values, const InventoryGridLayout& layout) {
  const std::vector<int>& X = layout.columnEdges;
  const std::vector<int>& Y = layout.rowEdges;
  const int p = layout.border;
  Data data;
  data["L"] = InvPx(X.front() - p);
  data["T"] = InvPx(Y.front() - p);
  data["W"] = InvPx(X.back() + p - X.front());
  data["H"] = InvPx(Y.back() + p - Y.front());
  data["Bw"] = InvPx(layout.line);
  Data& cells = data["Cells"];
  cells.MakeArray();
  for (int r = 0; r < values.rows; ++r)
    for (int c = 0; c < values.columns; ++c) {
      Data& cell = cells.Append();
      cell["L"] = InvPx(X[c] + p - X.front());
      cell["T"] = InvPx(Y[r] + p - Y.front());
      cell["W"] = InvPx(X[c + 1] - X[c] - p);
      cell["H"] = InvPx(Y[r + 1] - Y[r] - p);
      // Marks are stored row by row: with 8 columns, row 1 column 2 is mark 10.
      cell["B"] = static_cast<bool>(values.marks[static_cast<size_t>(r * values.columns + c)]);
    }
  return data;
}

// The edges are absolute pixels, so a move or a new scale shows up here as soon as it shifts an
// edge.
std::string InventoryGridSignature(const qx::ui::InventoryGridValues& values, const InventoryGridLayout& layout) {
  std::string signature = std::to_string(values.columns) + "|" + std::to_string(values.rows) + "|" +
                          std::to_string(layout.border) + "|" + std::to_string(layout.line) + "|";
  for (int x : layout.columnEdges) signature += std::to_string(x) + ",";
  for (int y : layout.rowEdges) signature += std::to_string(y) + ",";
  for (int i = 0; i < values.columns * values.rows; ++i) signature += values.marks[static_cast<size_t>(i)] ? '1' : '0';
  return signature;
}

bool InventoryDocuments::UpdateGrid(const qx::ui::InventoryGridValues& values) {
  if (values.slot < 0 || values.slot >= kInventoryGridSlots) return false;
  GridSlot& slot = grids_[static_cast<size_t>(values.slot)];
  // One switch covers all the slots, while the disabled flag is kept per slot.
  if (slot.disabled || !calls_.IsPanelEnabled("InvGrid")) return false;
  const InventoryGridLayout layout = LayOutInventoryGrid(values);
  if (!layout.valid) return false;
  const std::string document = "InvGrid" + std::to_string(values.slot);
  const std::string model = document + "Data";
  const std::string signature = InventoryGridSignature(values, layout);
  if (slot.opened) {
    if (signature != slot.signature) calls_.UpdateModel(model, InventoryGridModel(values, layout));
  } else {
    const Data data = InventoryGridModel(values, layout);
    // Unlike the window, a grid document that is already visible is taken over and given this
    // model.
    if (!calls_.IsDocumentVisible(document) && !calls_.OpenDocumentWithModel(document, model, data)) {
      slot.disabled = true;
      return false;
    }
    calls_.UpdateModel(model, data);
    calls_.ShowDocument(document, true);
    slot.opened = true;
  }
  slot.signature = signature;
  calls_.RenderContext(document);
  return true;
}

void RegisterInventoryDocuments() {
  // Built on the first call and kept until exit, so the pointer registered below stays valid.
  static InventoryDocuments documents(HostPanelCalls());
  qx::ui::SetInventoryDocuments(&documents);
}

}  // namespace qxrml
