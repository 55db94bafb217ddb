// A grid of text: a header row of column titles over scrollable rows of
// cells. Columns have fixed widths and can show their cells as progress
// bars; a press and release on one row selects it. Columns and rows can
// come from providers polled every frame, so the table always shows the
// owner's current data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/InteractiveControl.h"
#include "framework/ScrollModel.h"
#include "framework/Scrollbar.h"

namespace qx::framework {

class SFTable : public SFInteractiveControl {
 public:
  struct Column {
    std::string key;
    std::string title;
    std::string type;  // "progress" or "progress_bar" draws bars
    int width = 80;
    int align = 1;  // 1 left, 3 centred, 4 right
    uint32_t track_color = 0xCC101010u;
    uint32_t fill_color = 0xFF4A9E25u;
    uint32_t text_color = 0xFFFFFFFFu;
  };
  using Row = std::vector<std::string>;
  struct Image {
    int32_t texture = 30000;
    float texture_rect[4] = {0, 0, 0, 0};
  };

  SFTable();

  void SetHeaderHeight(int h) { header_height = h > 0 ? h : 18; }
  void SetRowHeight(int h) { row_height = h > 0 ? h : 16; }
  void SetShowHeader(bool show) { show_header = show; }
  void SetColumnsProvider(std::function<std::vector<Column>()> provider) { columns_provider = std::move(provider); }
  void SetRowsProvider(std::function<std::vector<Row>()> provider) { rows_provider = std::move(provider); }
  void SetBackgroundColor(uint32_t color);
  void SetBorderColor(uint32_t color);
  void SetShowBackground(bool show);
  void SetShowBorder(bool show);
  void SetShowHeaderBackground(bool show) { show_header_background = show; }
  void SetHeaderColor(uint32_t color) { header_color = color; }
  void SetHeaderTextColor(uint32_t color) { header_text_color = color; }
  void SetHoverRowColor(uint32_t color) { hover_row_color = color; }
  void SetSelectedRowColor(uint32_t color) { selected_row_color = color; }
  void SetRowTextColor(uint32_t color);
  void SetBackgroundTexture(int32_t texture, float u, float v, float uw, float vh);
  void SetHeaderTexture(int32_t texture, float u, float v, float uw, float vh);
  void SetHoverRowTexture(int32_t texture, float u, float v, float uw, float vh);
  void SetSelectedRowTexture(int32_t texture, float u, float v, float uw, float vh);
  // Drops a selected or pressed row the new rows no longer hold.
  void SetRows(std::vector<Row> newRows);

  // Pulls the providers; a selected row past the new rows is dropped.
  void RefreshData();
  int HeaderSpace() const { return show_header ? header_height : 0; }
  // Whole rows only.
  int VisibleRows() const;
  int ContentWidth() const;
  void UpdateScrollRange();
  void LayoutScrollBar();
  // The visible row under the mouse, -1 when none.
  int HitTestRow() const;

  // The share of a progress cell: "a/b" as a / b, a plain number as itself
  // or, above 1, as a percentage; within 0..1, 0 for text without a number.
  static float ProgressFraction(const std::string& text);
  static void DrawProgressCell(float x, float y, float w, float h, const std::string& text, const Column& column,
                               float opacity);

  void Render() override;
  bool Update() override;

  std::function<void(int)> on_row_selected;
  std::vector<Column> columns;
  std::vector<Row> rows;
  std::function<std::vector<Column>()> columns_provider;
  std::function<std::vector<Row>()> rows_provider;
  int header_height = 18;
  int row_height = 16;
  int cell_padding = 5;
  int selected_row = -1;
  int hovered_row = -1;
  int pressed_row = -1;
  SFScrollModel scroll;
  SFScrollbar scroll_bar;
  bool show_header = true;
  Image background_texture;
  Image header_texture;
  Image selected_row_texture;
  Image hover_row_texture;
  uint32_t background_color = 0xB8050505u;
  uint32_t border_color = 0xFF000000u;
  bool show_border = true;
  bool show_background = true;
  bool show_header_background = true;
  uint32_t header_color = 0xEB21212Eu;
  uint32_t selected_row_color = 0xBF4D2E14u;
  uint32_t hover_row_color = 0x992E2E38u;
  uint32_t header_text_color = 0xFFFFDCB4u;
  uint32_t row_text_color = 0xFFFFFFFFu;
  uint32_t disabled_text_color = 0xFF808080u;
};

}  // namespace qx::framework
