#include "ui/tooltip/TooltipTextDrawer.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "ui/ChatDrawing.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

namespace {

constexpr TooltipRgb kColors[22] = {
    {255, 255, 255}, {127, 178, 255}, {255, 51, 25},  {255, 204, 25}, {25, 200, 28},   {160, 0, 0},
    {255, 25, 255},  {0, 0, 160},     {160, 102, 0},  {0, 255, 0},    {178, 178, 178}, {204, 127, 204},
    {178, 102, 255}, {229, 107, 10},  {128, 0, 128},  {255, 255, 0},  {0, 176, 240},   {0, 176, 80},
    {204, 255, 0},   {0, 255, 255},   {188, 188, 188}, {193, 196, 105},
};
constexpr int kPadding = 6;
constexpr int kMinWidth = 100;

bool IsBand(int code) { return code == 5 || code == 7 || code == 8 || code == 9; }

}  // namespace

TooltipRgb TooltipColor(int colorCode) {
  if (IsPackedColorCode(colorCode)) {
    const uint32_t packed = static_cast<uint32_t>(colorCode);
    return {static_cast<uint8_t>(packed & 0xFF), static_cast<uint8_t>(packed >> 8 & 0xFF),
            static_cast<uint8_t>(packed >> 16 & 0xFF)};
  }
  if (colorCode < 0 || colorCode > 21) return {};
  return kColors[colorCode];
}

int TooltipFontHeightPixels(const char* sample) {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  const char one[2] = {sample != nullptr && sample[0] != '\0' ? sample[0] : 'A', '\0'};
  return text.GetTextExtentPoint(one).cy;
}

float TooltipLineStep(int fontHeightPixels) {
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  return static_cast<float>(fontHeightPixels) / (scale / 1.3f);
}

void DrawTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment) {
  if (lines.empty()) return;
  IKitTextRenderer& text = KitText();
  const float scaleX = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  int width = kMinWidth;
  for (const TooltipLine& line : lines) {
    if (line.text == "\n") continue;
    text.SetFont(line.bold ? kKitFontBold : kKitFontNormal);
    width = std::max(width, static_cast<int>(static_cast<float>(text.GetTextExtentPoint(line.text.c_str()).cx) /
                                             scaleX) + 2 * kPadding);
  }
  const float step = TooltipLineStep(TooltipFontHeightPixels(lines.front().text.c_str()));
  float height = 0.0f;
  for (const TooltipLine& line : lines) height += line.text == "\n" ? step * 0.5f : step;
  int left = alignment == 3 ? x - width / 2 : x;
  const int screenW = static_cast<int>(client::GetScreenWidth());
  left = std::clamp(left, 0, std::max(0, screenW - width));
  const int boxHeight = static_cast<int>(height) + 2 * kPadding;
  FillColorRect(left, y, width, boxHeight, 0.0f, 0.0f, 0.0f, 0.8f);
  OutlineColorRect(left, y, width, boxHeight, 0.45f, 0.4f, 0.3f, 1.0f);
  float rowY = static_cast<float>(y + kPadding);
  for (const TooltipLine& line : lines) {
    if (line.text == "\n") {
      rowY += step * 0.5f;
      continue;
    }
    const int row = static_cast<int>(rowY);
    uint32_t color = 0;
    uint32_t background = line.background;
    if (IsPackedColorCode(line.colorCode)) {
      color = static_cast<uint32_t>(line.colorCode);
    } else {
      TooltipRgb c = TooltipColor(line.colorCode);
      if (IsBand(line.colorCode)) {
        background = chat::Rgba(c.r, c.g, c.b, 255);
        c = line.colorCode == 9 ? TooltipRgb{0, 255, 0} : TooltipRgb{};
        if (line.colorCode == 9) background = chat::Rgba(0, 0, 160, 255);
      }
      color = chat::Rgba(c.r, c.g, c.b, 255);
    }
    text.SetFont(line.bold ? kKitFontBold : kKitFontNormal);
    if (line.columns.empty()) {
      RenderTextWithColors(line.text.c_str(), left, row, width, static_cast<int>(step), color, background, 3);
    } else {
      // A table line: each column centred in its share of the box.
      const int count = static_cast<int>(line.columns.size());
      for (int i = 0; i < count; ++i) {
        const int cellLeft = left + width * i / count;
        const int cellWidth = left + width * (i + 1) / count - cellLeft;
        RenderTextWithColors(line.columns[static_cast<size_t>(i)].c_str(), cellLeft, row, cellWidth,
                             static_cast<int>(step), color, background, 3);
      }
    }
    rowY += step;
  }
}

}  // namespace qx::ui
