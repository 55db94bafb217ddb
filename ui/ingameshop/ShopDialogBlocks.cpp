/*
 * Draws the pieces the shop's dialogs are put together from, keeping nothing between calls. Panels
 * and outlines come down to one untextured fill, texts go through one wrapper that sets font and
 * colours first, and the UI style is asked for anew on every draw that depends on it. The price
 * block works in two steps: a price text and a currency code become ready strings plus a covered
 * flag, then these are painted and the flag is handed back to the caller.
 */
#include "ui/ingameshop/ShopDialogBlocks.h"

#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui {

namespace {

bool ShopDialogLookSix() { return GetHudLook() == 6; }

}  // namespace

void RenderShopFill(float x, float y, float w, float h, int r, int g, int b, int a) {
  IKitDrawLayer& layer = KitDraw();
  SetKitColorBytes(r, g, b, a);
  layer.ColorRect(x, y, w, h, 0.0f, 0, true);
  // A plain rectangle turns texturing off; the pictures after it need it back.
  layer.EnableAlphaTest(true);
  // Back to opaque white, so the fill's colour does not carry over to whatever is drawn next.
  layer.SetColor(1, 1, 1, 1);
}

// The strips lie inside the box: the bottom one starts at y + h - 1 and the right one at x + w -
// 1. The corners are painted twice, which does not show at full alpha.
void RenderOutlineRect(float x, float y, float w, float h, int r, int g, int b) {
  RenderShopFill(x, y, w, 1, r, g, b, 255);
  RenderShopFill(x, y + h - 1, w, 1, r, g, b, 255);
  RenderShopFill(x, y, 1, h, r, g, b, 255);
  RenderShopFill(x + w - 1, y, 1, h, r, g, b, 255);
}

void RenderDialogText(float x, float y, const std::string& text, int w, int alignment, uint32_t color, int font) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetBgColor(0);
  renderer.SetTextColor(color);
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), w, 0, alignment);
}

void RenderShopDialogHeader(float x, float y, float height, const std::string& title) {
  if (ShopDialogLookSix()) {
    RenderWindowFrame(x, y, 300, height, title.c_str(), false);
  } else {
    RenderShopFill(x, y, 300, height, 14, 12, 9, 245);
    RenderOutlineRect(x, y, 300, height, 255, 200, 80);
    RenderDialogText(x, y + 7, title, 300, kShopAlignCentre, ShopTextColor(255, 210, 120), kKitFontBold);
  }
  // Both looks leave through the same draw state, so the caller can draw pictures next without
  // caring which branch ran.
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(1, 1, 1, 1);
}

void RenderDialogPanelBox(float x, float y, float w, float h) {
  if (ShopDialogLookSix()) {
    // Inset by one unit on each side, so the translucent fill stays clear of the outline drawn
    // round it.
    RenderShopFill(x + 1, y + 1, w - 2, h - 2, 4, 9, 15, 200);
    RenderOutlineRect(x, y, w, h, 58, 78, 98);
  } else {
    RenderShopFill(x + 1, y + 1, w - 2, h - 2, 8, 8, 8, 200);
    RenderOutlineRect(x, y, w, h, 110, 95, 60);
  }
}

void RenderItemSummaryBlock(float x, float y, float w, const std::string& itemName, const std::string& periodText) {
  RenderDialogPanelBox(x, y, w, 40);
  RenderDialogText(x + 8, y + 7, LocalisedPeriodWords(itemName), static_cast<int>(w) - 16, kShopAlignLeft,
                   ShopTextColor(255, 210, 120), kKitFontBold);
  // Only the leading number counts: "30 dias" prints as "30 dias", "1 dia" as "1 dia", and "-",
  // which reads as 0, as "Permanente".
  const int days = LeadingPeriodNumber(periodText.c_str());
  const std::string duration =
      days > 0 ? std::to_string(days) + (days == 1 ? " dia" : " dias") : std::string("Permanente");
  RenderDialogText(x + 8, y + 23, "Duração: " + duration, static_cast<int>(w) - 16, kShopAlignLeft,
                   ShopTextColor(200, 200, 200), kKitFontNormal);
}

ShopPriceSummary SummarisePrice(const std::string& priceText, int currencyCode) {
  const std::optional<int32_t> price = ParsePriceText(priceText.c_str());
  const int64_t balance = GetBalanceForCurrency(currencyCode);
  const std::string unit = StripLeadingAmount(priceText.c_str());
  // Computed in 64 bits because a negative balance less a large price can leave the 32-bit range.
  // A text without a price counts as 0 here, so the flag below has to test for the price as well.
  const int64_t after = balance - price.value_or(0);
  ShopPriceSummary summary;
  // For "1.500 Ouro" and a balance of 2000, 500 remains and the purchase is covered; a balance of
  // 1000 gives -500 and is not. Exactly 0 left still counts as covered.
  summary.covered = price.has_value() && after >= 0;
  summary.price = price.has_value() ? FormatSignedGroupedNumber(*price) + " " + unit : priceText;
  summary.balance = FormatSignedGroupedNumber(balance) + " " + unit;
  summary.after = summary.covered ? FormatSignedGroupedNumber(after) + " " + unit : std::string("Saldo insuficiente");
  return summary;
}

bool RenderPriceSummaryBlock(float x, float y, float w, const std::string& priceText, int currencyCode) {
  const ShopPriceSummary summary = SummarisePrice(priceText, currencyCode);
  RenderDialogPanelBox(x, y, w, 52);
  const float rowX = x + 8;
  const float rowW = w - 16;
  RenderLabelValueRow(rowX, y + 6, rowW, "Preço", summary.price, ShopTextColor(255, 238, 161));
  RenderLabelValueRow(rowX, y + 21, rowW, "Seu saldo", summary.balance, ShopTextColor(230, 230, 230));
  RenderLabelValueRow(rowX, y + 36, rowW, "Saldo depois", summary.after,
                      summary.covered ? ShopTextColor(120, 230, 120) : ShopTextColor(255, 90, 90));
  return summary.covered;
}

void RenderLabelValueRow(float x, float y, float w, const std::string& label, const std::string& value,
                         uint32_t valueColor) {
  RenderDialogText(x, y, label, static_cast<int>(w) / 2, kShopAlignLeft, ShopTextColor(170, 170, 170),
                   kKitFontNormal);
  // The value starts at the same x as the label but spans the whole width, so right alignment puts
  // it against the row's far edge.
  RenderDialogText(x, y, value, static_cast<int>(w), kShopAlignRight, valueColor, kKitFontBold);
}

void RenderShopActionButton(float x, float y, float w, float h, const std::string& label, bool enabled) {
  const bool over = enabled && CheckMouseIn(x, y, w, h);
  // The sheet stacks its three states 29 units apart. Disabled is tested first, so a disabled
  // button never lights up under the mouse.
  const float row = !enabled ? 58.0f : over ? 29.0f : 0.0f;
  const uint32_t tint = enabled ? ShopTextColor(255, 255, 255) : ShopTextColor(144, 144, 144);
  RenderImageColored(kShopEmptyButtonTexture, x, y, 10, h, tint, 0, row, 10, 29);
  // Only this slice stretches: the 88 source units between the two 10-unit caps are drawn w - 20
  // wide, so a button 108 wide shows them unscaled. The width has to exceed 20 for a middle to
  // remain.
  RenderImageColored(kShopEmptyButtonTexture, x + 10, y, w - 20, h, tint, 10, row, 88, 29);
  RenderImageColored(kShopEmptyButtonTexture, x + w - 10, y, 10, h, tint, 98, row, 10, 29);
  RenderDialogText(x, y + h / 2 - 6, label, static_cast<int>(w), kShopAlignCentre,
                   enabled ? ShopTextColor(255, 255, 255) : ShopTextColor(140, 140, 140), kKitFontBold);
}

}  // namespace qx::ui
