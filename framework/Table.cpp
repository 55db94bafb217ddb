/*
 * Draws and drives a scrollable grid of text cells. Update and Render both pull the providers
 * before they use the rows, which renews the scroll range, and then place the scroll bar, because
 * the width left for cells depends on whether the rows overflow. Update turns mouse input into the
 * hovered, pressed and selected row, and Render picks the row backgrounds from them. These indices
 * count from the first data row, not the first visible one, so scrolling leaves the selection on
 * its row.
 */
#include "framework/Table.h"

#include <algorithm>
#include <cstdlib>

#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkText.h"
#include "framework/UiClip.h"
#include "text/LayoutCheck.h"
#include "ui/kit/KeyStates.h"

namespace qx::framework {

namespace {

// The bar is 10 wide at the right edge, which leaves a gap of 3 beside the cells.
constexpr int kScrollBarSpace = 13;
constexpr int kCentred = 3;

bool IsProgressColumn(const SFTable::Column& column) {
  return column.type == "progress" || column.type == "progress_bar";
}

void SetImage(SFTable::Image& image, int32_t texture, float u, float v, float uw, float vh) {
  image.texture = texture;
  image.texture_rect[0] = u;
  image.texture_rect[1] = v;
  image.texture_rect[2] = uw;
  image.texture_rect[3] = vh;
}

// The image rule of the table's areas: false when there is no image.
bool DrawImage(const SFTable::Image& image, float x, float y, float w, float h, float opacity) {
  // False tells the caller to fall back to its plain colour.
  if (image.texture == assets::BITMAP_UNKNOWN) return false;
  DrawUiTexture(image.texture, image.texture_rect, x, y, w, h, opacity);
  return true;
}

// True once a held press is over, which is when a pressed row must be forgotten off the rows.
bool ButtonUpOrReleased() { return ui::IsKeyNone(ui::kKeyLeftButton) || ui::IsKeyRelease(ui::kKeyLeftButton); }

}  // namespace

SFTable::SFTable() {
  scroll.Reset();
  scroll_bar.SetTarget(&scroll);
  scroll_bar.SetMinThumbLength(14);
  // Render reads the table's own colour and show fields; these copies give the inherited style the
  // same starting values.
  style_.backgroundColor = background_color;
  style_.borderColor = border_color;
  style_.showBackground = show_background;
  style_.showBorder = show_border;
}

void SFTable::SetBackgroundColor(uint32_t color) {
  background_color = color;
  SFStyledControl::SetBackgroundColor(color);
  style_.showBackground = true;
}

void SFTable::SetBorderColor(uint32_t color) {
  // The base setter would also mark the border shown; writing the fields directly leaves a hidden
  // border hidden.
  border_color = color;
  style_.borderColor = color;
  style_.hasBorderColor = true;
}

void SFTable::SetShowBackground(bool show) {
  show_background = show;
  style_.showBackground = show;
}

void SFTable::SetShowBorder(bool show) {
  show_border = show;
  style_.showBorder = show;
}

void SFTable::SetRowTextColor(uint32_t color) {
  row_text_color = color;
  SFStyledControl::SetTextColor(color);
}

void SFTable::SetBackgroundTexture(int32_t texture, float u, float v, float uw, float vh) {
  SetImage(background_texture, texture, u, v, uw, vh);
}
void SFTable::SetHeaderTexture(int32_t texture, float u, float v, float uw, float vh) {
  SetImage(header_texture, texture, u, v, uw, vh);
}
void SFTable::SetHoverRowTexture(int32_t texture, float u, float v, float uw, float vh) {
  SetImage(hover_row_texture, texture, u, v, uw, vh);
}
void SFTable::SetSelectedRowTexture(int32_t texture, float u, float v, float uw, float vh) {
  SetImage(selected_row_texture, texture, u, v, uw, vh);
}

// The selection is kept by index, not by content: row 4 stays selected among 5 new rows and is
// dropped among 4. While a rows provider is set, the next RefreshData replaces these rows.
void SFTable::SetRows(std::vector<Row> newRows) {
  rows = std::move(newRows);
  const int count = static_cast<int>(rows.size());
  if (selected_row >= count) selected_row = -1;
  if (pressed_row >= count) pressed_row = -1;
  UpdateScrollRange();
}

void SFTable::RefreshData() {
  if (columns_provider) columns = columns_provider();
  if (rows_provider) {
    rows = rows_provider();
    if (selected_row >= static_cast<int>(rows.size())) selected_row = -1;
  }
  // Runs without providers too, so direct changes to the rows, the row height or the table's size
  // reach the scroll model here.
  UpdateScrollRange();
}

int SFTable::VisibleRows() const {
  const int space = height_ - HeaderSpace();
  if (space < 1 || row_height < 1) return 0;
  // A height of 100 under an 18 high header leaves 82, which is 5 rows of 16. A space smaller than
  // one row still counts as 1, so that row is shown cut off.
  return std::max(space / row_height, 1);
}

// Relies on an up-to-date scroll range. A table 200 wide gives its cells 187 once the rows
// overflow.
int SFTable::ContentWidth() const { return scroll.CanScroll() ? std::max(width_ - kScrollBarSpace, 0) : width_; }

// The scroll model counts in rows, not pixels, so its position is the index of the first visible
// row.
void SFTable::UpdateScrollRange() {
  scroll.SetViewport(VisibleRows());
  scroll.SetTotal(static_cast<int>(rows.size()));
}

// Nothing here makes the bar a child of the table, so it is given window coordinates and the
// already combined opacity, and has to be placed again whenever the table may have moved.
void SFTable::LayoutScrollBar() {
  const bool shown = scroll.CanScroll();
  scroll_bar.SetVisible(shown);
  scroll_bar.SetEnabled(shown);
  scroll_bar.SetOpacity(std::clamp(GetEffectiveOpacity(), 0.0f, 1.0f));
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  scroll_bar.SetPosition(ax + width_ - 10, ay + HeaderSpace());
  scroll_bar.SetSize(10, std::max(height_ - HeaderSpace(), 0));
}

// Uses the same row range and positions as Render; the two must change together, or clicks land on
// other rows than those drawn. The header and the strip kept for the scroll bar count as no row.
int SFTable::HitTestRow() const {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const int top = ay + HeaderSpace();
  const int areaHeight = std::max(height_ - HeaderSpace(), 0);
  const int mx = MouseXUnits();
  const int my = MouseYUnits();
  if (mx < ax || mx >= ax + ContentWidth() || my < top || my >= top + areaHeight) return -1;
  const int first = scroll.Position();
  const int last = std::min<long long>(static_cast<long long>(first) + VisibleRows(), static_cast<int>(rows.size()));
  if (first >= last) return -1;
  const long long bottom = static_cast<long long>(top) + areaHeight;
  long long rowY = top;
  for (int row = first; row < last; ++row) {
    // The last row may be cut by the bottom edge, and only its visible part can be hit.
    const long long h = std::min<long long>(bottom - rowY, row_height);
    if (h < 1) break;
    if (my >= rowY && my < rowY + h) return row;
    rowY += row_height;
  }
  return -1;
}

float SFTable::ProgressFraction(const std::string& text) {
  float fraction = 0.0f;
  const size_t slash = text.find('/');
  if (slash != std::string::npos) {
    const double done = std::strtod(text.substr(0, slash).c_str(), nullptr);
    const double total = std::strtod(text.c_str() + slash + 1, nullptr);
    // "3/4" gives 0.75; a total of zero or less gives 0 instead of dividing.
    fraction = total > 0.0 ? static_cast<float>(done / total) : 0.0f;
  } else {
    double value = std::strtod(text.c_str(), nullptr);
    // Exactly 1 is a full bar, while 1.5 means 1.5 percent; "50" gives 0.5.
    if (value > 1.0) value /= 100.0;
    fraction = static_cast<float>(value);
  }
  if (!(fraction > 0.0f)) return 0.0f;  // NaN too
  return std::min(fraction, 1.0f);
}

void SFTable::DrawProgressCell(float x, float y, float w, float h, const std::string& text, const Column& column,
                               float opacity) {
  // Written negated so that NaN sizes are refused too.
  if (!(w > 0.0f) || !(h > 0.0f)) return;
  FillUiRect(x, y, w, h, column.track_color, opacity);
  const float fraction = ProgressFraction(text);
  if (fraction > 0.0f) {
    // The fill keeps a 1 unit rim of the track: a cell 102 wide at 0.5 gets a fill 50 wide
    // starting at x + 1.
    FillUiRect(x + 1.0f, y + 1.0f, std::max((w - 2.0f) * fraction, 0.0f), std::max(h - 2.0f, 0.0f), column.fill_color,
               opacity);
  }
  SetUiTextColors(column.text_color, opacity, 0, 0.0f);
  // The text box reaches 2 above and 2 below the bar, and the text is centred whatever the
  // column's align says.
  DrawUiText(static_cast<int>(x), static_cast<int>(y) - 2, text, static_cast<int>(w), static_cast<int>(h) + 4,
             kCentred);
}

// Input is offered to the scroll bar first, then the wheel, then the rows, and each step that
// takes it ends the call. The result is true when the table used the mouse or the cursor is over
// it.
bool SFTable::Update() {
  const bool inside = ProcessInput();
  if (!visible_ || !enabled_) {
    // Forgetting the press here keeps a click begun earlier from completing after the table is
    // shown or enabled again. The selection stays.
    hovered_row = pressed_row = -1;
    state_ = kStateDisabled;
    return false;
  }
  state_ = inside ? kStateHover : kStateNormal;
  RefreshData();
  LayoutScrollBar();
  if (scroll_bar.Update()) {
    hovered_row = -1;
    if (ButtonUpOrReleased()) pressed_row = -1;
    return true;
  }
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const int mx = MouseXUnits();
  const int my = MouseYUnits();
  if (mx < ax || mx >= ax + width_ || my < ay || my >= ay + height_) {
    hovered_row = -1;
    // While the button is still held the press survives, so dragging out and back and releasing on
    // the same row selects it.
    if (ButtonUpOrReleased()) pressed_row = -1;
    return inside;
  }
  const int wheel = MouseWheelSteps();
  // A step the scroll model does not take is left unconsumed, and the row handling goes on.
  if (wheel != 0 && scroll.ScrollByWheel(wheel)) {
    ConsumeMouseWheel();
    return true;
  }
  hovered_row = HitTestRow();
  if (hovered_row >= 0 && ui::IsKeyPress(ui::kKeyLeftButton)) {
    pressed_row = hovered_row;
    return true;
  }
  // The header and the empty area below the rows take the mouse too.
  if (!ui::IsKeyRelease(ui::kKeyLeftButton)) return true;
  // Press and release must meet on the same row; the press is cleared either way. Clicking the
  // selected row reports it again.
  const bool completed = hovered_row >= 0 && hovered_row == pressed_row;
  pressed_row = -1;
  if (completed) {
    selected_row = hovered_row;
    // From a copy: the owner's callback may replace it or destroy the table.
    if (on_row_selected) {
      const auto callback = on_row_selected;
      // Must stay the last use of the table in this call, as the callback may have destroyed it.
      callback(selected_row);
    }
  }
  return true;
}

void SFTable::Render() {
  // Comes before the visibility test, so a hidden table keeps its data current.
  RefreshData();
  if (!visible_) return;
  LayoutScrollBar();
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const float x = static_cast<float>(ax);
  const float y = static_cast<float>(ay);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  const int content = ContentWidth();
  // The border is a full rectangle one unit larger on each side, not a frame, so it must be drawn
  // before the background that covers its middle.
  if (show_border) FillUiRect(x - 1.0f, y - 1.0f, w + 2.0f, h + 2.0f, border_color, opacity);
  if (!DrawImage(background_texture, x, y, w, h, opacity) && show_background) {
    FillUiRect(x, y, w, h, background_color, opacity);
  }

  // Shared by the header, which passes no row, and the data rows, so titles and cells line up. A
  // column crossing the right edge is cut: with a content width of 187 and columns of 80, the
  // third starts at 160 and gets 27, of which 17 remain inside a padding of 5.
  const auto walkColumns = [&](int textY, int boxHeight, const Row* row) {
    long long columnX = ax;
    for (size_t c = 0; c < columns.size() && columnX < static_cast<long long>(ax) + content; ++c) {
      const Column& column = columns[c];
      const int cellWidth = static_cast<int>(std::min<long long>(column.width, ax + content - columnX));
      // A column too narrow for its padding draws nothing but still moves the next one along.
      if (cellWidth > 2 * cell_padding) {
        const int cellX = static_cast<int>(columnX) + cell_padding;
        const int innerWidth = cellWidth - 2 * cell_padding;
        if (row == nullptr) {
          DrawUiText(cellX, textY, column.title, innerWidth, boxHeight, column.align);
        } else {
          // A row with fewer cells than there are columns shows empty text in the rest.
          const std::string& text = c < row->size() ? (*row)[c] : std::string();
          // Set for each cell, because a progress cell before it leaves its own text colour
          // behind.
          SetUiTextColors(enabled_ ? row_text_color : disabled_text_color, opacity, 0, 0.0f);
          if (IsProgressColumn(column)) {
            // With textY one below the row's top, the bar keeps 4 free above and below: a row of
            // 16 gets a bar 8 high. Rows of 8 or less show neither bar nor progress text.
            DrawProgressCell(static_cast<float>(cellX), static_cast<float>(textY + 3), static_cast<float>(innerWidth),
                             static_cast<float>(row_height - 8), text, column, opacity);
          } else {
            DrawUiText(cellX, textY, text, innerWidth, boxHeight, column.align);
          }
        }
      }
      columnX += column.width;
    }
  };

  if (show_header) {
    const float hh = static_cast<float>(header_height);
    if (!DrawImage(header_texture, x, y, static_cast<float>(content), hh, opacity) && show_header_background) {
      FillUiRect(x, y, static_cast<float>(content), hh, header_color, opacity);
    }
    SelectUiFont(client::UiFontBold);
    SetUiTextColors(header_text_color, opacity, 0, 0.0f);
    walkColumns(ay + 2, header_height, nullptr);
  }

  // The header has switched to the bold font.
  SelectUiFont(client::UiFontNormal);
  const int top = ay + HeaderSpace();
  const int areaHeight = std::max(height_ - HeaderSpace(), 0);
  const int first = scroll.Position();
  const int last = std::min<long long>(static_cast<long long>(first) + VisibleRows(), static_cast<int>(rows.size()));
  {
    // Cuts off a last row that does not fit; the block ends the clip before the scroll bar is
    // drawn.
    const ScopedUiClip clip(x, static_cast<float>(top), static_cast<float>(content), static_cast<float>(areaHeight));
    const text::LayoutScrolledViewScope scrolled;
    const long long bottom = static_cast<long long>(top) + areaHeight;
    long long rowY = top;
    for (int r = first; r < last && rowY < bottom; ++r) {
      const float rx = x + 1.0f;
      const float ry = static_cast<float>(rowY);
      const float rw = static_cast<float>(content - 2);
      const float rh = static_cast<float>(row_height);
      // Selection wins over hover, so a selected row looks the same under the cursor.
      if (r == selected_row) {
        if (!DrawImage(selected_row_texture, rx, ry, rw, rh, opacity)) {
          FillUiRect(rx, ry, rw, rh, selected_row_color, opacity);
        }
      } else if (r == hovered_row) {
        if (!DrawImage(hover_row_texture, rx, ry, rw, rh, opacity)) {
          FillUiRect(rx, ry, rw, rh, hover_row_color, opacity);
        }
      }
      walkColumns(static_cast<int>(rowY) + 1, row_height, &rows[static_cast<size_t>(r)]);
      rowY += row_height;
    }
  }
  if (scroll_bar.IsVisible()) scroll_bar.Render();
}

}  // namespace qx::framework
