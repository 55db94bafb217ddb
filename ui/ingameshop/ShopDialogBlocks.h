// The drawing blocks of the shop's 300-wide buy and gift dialogs and of the
// shop window: framed panels, outlines, the item and price summaries,
// label-value rows and the three-slice action button.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui {

inline constexpr int32_t kShopEmptyButtonTexture = 31334;
inline constexpr int kShopAlignLeft = 1;
inline constexpr int kShopAlignCentre = 3;
inline constexpr int kShopAlignRight = 4;

// A text colour of the kit's text renderer.
constexpr uint32_t ShopTextColor(int r, int g, int b, int a = 255) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(r);
}

// An untextured rectangle in the colour; the pictures drawn after it stay textured.
void RenderShopFill(float x, float y, float w, float h, int r, int g, int b, int a);
// Four 1-unit rectangles round (x, y, w, h) in the colour at full alpha.
void RenderOutlineRect(float x, float y, float w, float h, int r, int g, int b);
// The text in the font and colour, no background, in the box width.
void RenderDialogText(float x, float y, const std::string& text, int w, int alignment, uint32_t color, int font);
// The dialog's frame of width 300 with its title (the new-window frame under UI style 6).
void RenderShopDialogHeader(float x, float y, float height, const std::string& title);
// A dark panel with an outline, bluer under UI style 6.
void RenderDialogPanelBox(float x, float y, float w, float h);
// The name (period words localised) over "Duração: ..." in a 40-high panel.
void RenderItemSummaryBlock(float x, float y, float w, const std::string& itemName, const std::string& periodText);
// What the price block shows: the price, the balance that pays and the
// balance after buying, each with the price text's unit ("Saldo
// insuficiente" after it when the balance does not cover the price).
struct ShopPriceSummary {
  std::string price;
  std::string balance;
  std::string after;
  bool covered = false;
};
ShopPriceSummary SummarisePrice(const std::string& priceText, int currencyCode);
// Price, balance and the balance after buying in a 52-high panel; true when
// the balance covers the price.
bool RenderPriceSummaryBlock(float x, float y, float w, const std::string& priceText, int currencyCode);
// A grey label on the left half and a bold value right-aligned in the width.
void RenderLabelValueRow(float x, float y, float w, const std::string& label, const std::string& value,
                         uint32_t valueColor);
// Three slices of the empty-button picture with the label: normal, lit
// under the mouse, greyed when disabled.
void RenderShopActionButton(float x, float y, float w, float h, const std::string& label, bool enabled);

}  // namespace qx::ui
