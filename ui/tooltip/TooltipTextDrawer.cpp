/*
 * Draws a tooltip's lines in up to three boxes. DrawTooltipBoxes takes the store's pending
 * requests, measures the lines, has LayoutTooltip place the boxes, then draws backgrounds, item
 * model and lines in that order. A line is drawn by its content: rarity tag, tail, columns or
 * plain text. Positions are kept in window pixels and divided by the UI scale where text is drawn.
 * The projection, capture and depth changes made early on are undone at the end, so a return added
 * between them would leave them in force.
 */
#include "ui/tooltip/TooltipTextDrawer.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "text/NumberAnimation.h"
#include "text/TranslationTable.h"
#include "ui/ChatDrawing.h"
#include "ui/NewUISystem.h"
#include "ui/UIOrigin.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/RowBars.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/tooltip/ItemTooltipConfiguredLines.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLayout.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipPopIn.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomExcellentOptions.h"

namespace qx::ui {

namespace {

// Indexed by colour code 0 to 21. These are text colours only: in the new style a code brings no
// band behind the text.
constexpr TooltipRgb kNewStyleColors[22] = {
    {255, 255, 255}, {127, 178, 255}, {255, 51, 25},  {255, 204, 25}, {25, 200, 28},   {160, 0, 0},
    {255, 25, 255},  {0, 0, 160},     {160, 102, 0},  {0, 255, 0},    {178, 178, 178}, {204, 127, 204},
    {178, 102, 255}, {229, 107, 10},  {128, 0, 128},  {255, 255, 0},  {0, 176, 240},   {0, 176, 80},
    {204, 255, 0},   {0, 255, 255},   {188, 188, 188}, {193, 196, 105},
};

struct ClassicEntry {
  TooltipRgb text;
  bool hasBackground;
  TooltipRgb background;
};
constexpr TooltipRgb kWhite{255, 255, 255};
// Codes 5, 7, 8 and 9 bring a band behind the text. The position is the colour code, so an entry
// put in the middle would shift every later code.
constexpr ClassicEntry kClassicColors[22] = {
    {kWhite, false, {}},
    {{127, 178, 255}, false, {}},
    {{255, 51, 25}, false, {}},
    {{255, 204, 25}, false, {}},
    {{25, 255, 127}, false, {}},
    {kWhite, true, {160, 0, 0}},
    {{255, 25, 255}, false, {}},
    {kWhite, true, {0, 0, 160}},
    {kWhite, true, {160, 102, 0}},
    {{0, 255, 0}, true, {60, 60, 200}},
    {{102, 102, 102}, false, {}},
    {{204, 127, 204}, false, {}},
    {{178, 102, 255}, false, {}},
    {{229, 107, 10}, false, {}},
    {{128, 0, 128}, false, {}},
    {{255, 255, 0}, false, {}},
    {{0, 176, 240}, false, {}},
    {{0, 176, 80}, false, {}},
    {{204, 255, 0}, false, {}},
    {{0, 255, 255}, false, {}},
    {{188, 188, 188}, false, {}},
    {{193, 196, 105}, false, {}},
};

constexpr int kMasterSkillTreeWindow = 57;
constexpr float kLineSpacing = 1.1f;
constexpr float kMasterTreeLineSpacing = 1.3f;
constexpr float kBackgroundAlpha = 0.8f;
constexpr int kBackgroundAbove = kTooltipBackgroundAbovePx;
// Added once to the box's height; the background also starts kBackgroundAbove higher, so that
// share of it lies above the box.
constexpr int kBackgroundExtra = 14;
constexpr size_t kLongestHead = 255;
constexpr size_t kLongestRarityTag = 63;
constexpr int kRarityCount = 6;

// Shared by the line colours and the box backgrounds, and read anew at each draw, so a change
// shows from the next tooltip on.
bool g_newStyle = false;

uint32_t Packed(TooltipRgb c, int alpha) { return chat::Rgba(c.r, c.g, c.b, static_cast<uint8_t>(alpha)); }

// A line that only takes room: "\n" (half a line) or a single blank.
bool IsBlankLine(const std::string& text) { return (!text.empty() && text[0] == '\n') || text == " "; }

// The drawing divides by the scales, so a scale of 0 must not get through.
float Scale(float value) { return value > 0.0f ? value : 1.0f; }

void FillPixelRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  // With nothing to fill the layer's colour stays as it was. A real fill changes it, so the colour
  // has to be set again before text is drawn.
  if (a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(r, g, b, a);
  layer.ColorRect(x, y, w, h, 0.0f, 0, false);
}

// The box an item's configured rule asks for: its fill and a border of
// its size in its border colour.
void DrawConfiguredBackground(float x, float y, float w, float h, const TooltipRgba& fill, const TooltipRgba& border,
                              int size, float factor) {
  const auto unit = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
  const float s = static_cast<float>(size);
  const float ba = unit(border[3]) * factor;
  // The border lies outside the fill. With size 2 and a box 100 wide the top and bottom strips are
  // 104 wide and take the corners, so the side strips are only h high and a translucent border
  // doesn't overlap itself.
  if (size > 0) {
    FillPixelRect(x - s, y - s, w + 2 * s, s, unit(border[0]), unit(border[1]), unit(border[2]), ba);
    FillPixelRect(x - s, y + h, w + 2 * s, s, unit(border[0]), unit(border[1]), unit(border[2]), ba);
    FillPixelRect(x - s, y, s, h, unit(border[0]), unit(border[1]), unit(border[2]), ba);
    FillPixelRect(x + w, y, s, h, unit(border[0]), unit(border[1]), unit(border[2]), ba);
  }
  FillPixelRect(x, y, w, h, unit(fill[0]), unit(fill[1]), unit(fill[2]), unit(fill[3]) * factor);
}

// The classic tooltip frame: a one-pixel black frame around the box at the
// tooltip's alpha, the box itself in black at 0.8 of it.
void RenderTooltipFrame(float x, float y, float w, float h, float factor) {
  FillPixelRect(x - 1, y - 1, w + 2, 1, 0, 0, 0, factor);
  FillPixelRect(x - 1, y + h, w + 2, 1, 0, 0, 0, factor);
  FillPixelRect(x - 1, y, 1, h, 0, 0, 0, factor);
  FillPixelRect(x + w, y, 1, h, 0, 0, 0, factor);
  FillPixelRect(x, y, w, h, 0, 0, 0, kBackgroundAlpha * factor);
}

// A box's background: the configured box of the item tooltip being drawn,
// else the framed box of the new style, else the classic one-pixel black
// frame around the rectangle in translucent black.
void DrawBoxBackground(const TooltipBox& box, float factor) {
  const float x = static_cast<float>(box.left);
  const float y = static_cast<float>(box.top - kBackgroundAbove);
  const float w = static_cast<float>(box.width);
  const float h = static_cast<float>(box.height + kBackgroundExtra);
  TooltipRgba fill{}, border{};
  int borderSize = 0;
  if (GetCurrentTooltipBackground(fill, border, borderSize)) {
    DrawConfiguredBackground(x, y, w, h, fill, border, borderSize, factor);
    return;
  }
  if (g_newStyle) {
    KitDraw().SetColor(1, 1, 1, factor);
    RenderFrameBox(x, y, w, h, false);
    return;
  }
  RenderTooltipFrame(x, y, w, h, factor);
}

struct LineColors {
  uint32_t text = 0;
  uint32_t background = 0;
};

LineColors ColorsOf(const TooltipLine& line, bool highlighted, float factor) {
  LineColors colors;
  const TooltipPaletteColor palette = TooltipPaletteEntry(line.colorCode, g_newStyle);
  // For a packed code the palette entry holds the same colour without alpha, so the text takes the
  // code itself and keeps its alpha.
  colors.text = IsPackedColorCode(line.colorCode) ? static_cast<uint32_t>(line.colorCode) : Packed(palette.text, 255);
  // The background has three sources, each replacing the one before: the palette's band, the
  // line's own background, the highlight.
  if (palette.hasBackground) colors.background = Packed(palette.background, 255);
  if (line.background != 0) {
    // Only the alpha follows the pop-in: 235 at factor 0.5 becomes 117, while the lower 24 colour
    // bits stay.
    const int alpha = static_cast<int>(static_cast<float>(line.background >> 24) * factor);
    colors.background = (line.background & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
  }
  if (highlighted)
    colors.background = Packed(kTooltipHighlightColor, static_cast<int>(kTooltipHighlightAlpha * factor));
  return colors;
}

// The pieces of a tail line: the head in the line's colour and the tail in
// green right after it; centred by hand in the box with alignment 3.
void DrawTailLine(const std::string& text, int tailLength, const TooltipBox& box, float rowY, int alignment,
                  const LineColors& colors, float scaleX, float scaleY, int& lineHeight) {
  IKitTextRenderer& kit = KitText();
  // The caller has checked that tailLength is above 0 and below the text's size; otherwise the
  // unsigned subtraction would wrap.
  const size_t headLength = std::min(text.size() - static_cast<size_t>(tailLength), kLongestHead);
  const std::string head = text.substr(0, headLength);
  const std::string tail = text.substr(text.size() - static_cast<size_t>(tailLength));
  const KitTextExtent headSize = kit.GetTextExtentPoint(head.c_str());
  const KitTextExtent tailSize = kit.GetTextExtentPoint(tail.c_str());
  float left = static_cast<float>(box.left);
  // Head and tail are centred as one: in a box of 200 with a head of 100 and a tail of 40 the head
  // starts 30 in.
  if (alignment == 3) left += static_cast<float>(box.width - headSize.cx - tailSize.cx) / 2.0f;
  const int y = static_cast<int>(rowY / scaleY);
  RenderTextWithColors(head.c_str(), static_cast<int>(left / scaleX), y, 0, 0, colors.text, colors.background, 1);
  RenderTextWithColors(tail.c_str(), static_cast<int>((left + static_cast<float>(headSize.cx)) / scaleX), y, 0, 0,
                       Packed(kTooltipTailColor, 255), colors.background, 1);
  // Replaces the height measured for the whole line; the caller moves down by it.
  lineHeight = std::max(headSize.cy, tailSize.cy);
}

// A line led by a rarity tag: the tag and then the rest right after it, both
// in the rarity's colour; centred by hand with alignment 3.
void DrawRarityLine(const std::string& text, size_t tagLength, TooltipRgb rarity, const TooltipBox& box, float rowY,
                    int alignment, const LineColors& colors, float scaleX, float scaleY, int& lineHeight) {
  IKitTextRenderer& kit = KitText();
  // Only the drawn tag is cut; rest starts after the full tag, so no part of the tag shows up
  // again behind it.
  const std::string tag = text.substr(0, std::min(tagLength, kLongestRarityTag));
  const std::string rest = text.substr(tagLength);
  const KitTextExtent tagSize = kit.GetTextExtentPoint(tag.c_str());
  const KitTextExtent restSize = kit.GetTextExtentPoint(rest.c_str());
  // The 4 pixels make room between the tag and the rest and count in the centring: in a box of
  // 200, a tag of 46 with them and a rest of 94 start 30 in.
  const float tagWidth = static_cast<float>(tagSize.cx + 4);
  float left = static_cast<float>(box.left);
  if (alignment == 3) left += (static_cast<float>(box.width) - tagWidth - static_cast<float>(restSize.cx)) / 2.0f;
  const int y = static_cast<int>(rowY / scaleY);
  const uint32_t color = Packed(rarity, 255);
  RenderTextWithColors(tag.c_str(), static_cast<int>(left / scaleX), y, static_cast<int>(tagWidth / scaleX), 0, color,
                       colors.background, 1);
  RenderTextWithColors(rest.c_str(), static_cast<int>((left + tagWidth) / scaleX), y,
                       static_cast<int>(static_cast<float>(restSize.cx + 8) / scaleX), 0, color, colors.background, 1);
  lineHeight = std::max(tagSize.cy, restSize.cy);
}

// A table line: each column centred in its share of the box.
void DrawColumns(const TooltipLine& line, const TooltipBox& box, int row, int height, const LineColors& colors,
                 float scaleX) {
  const int count = static_cast<int>(line.columns.size());
  const int left = static_cast<int>(static_cast<float>(box.left) / scaleX);
  const int width = static_cast<int>(static_cast<float>(box.width) / scaleX);
  for (int i = 0; i < count; ++i) {
    // Both edges come from the same product, so rounding doesn't add up: width 100 over 3 columns
    // gives edges 0, 33, 66 and 100, hence cells of 33, 33 and 34.
    const int cellLeft = left + width * i / count;
    const int cellWidth = left + width * (i + 1) / count - cellLeft;
    RenderTextWithColors(line.columns[static_cast<size_t>(i)].c_str(), cellLeft, row, cellWidth, height, colors.text,
                         colors.background, 3);
  }
}

// The attribute record of the item whose model heads the tooltip; null
// without one.
const world::ITEM_ATTRIBUTE* TooltipModelAttribute(const TooltipTextRequest& request) {
  if (!request.withItemModel || request.modelItem.type < 0 || request.modelItem.type >= 8192) return nullptr;
  const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(request.modelItem.type);
  // A record without a size in cells would give an empty model area, so it counts as no model.
  return a.CellWidth != 0 && a.CellHeight != 0 ? &a : nullptr;
}

// The item's model centred in the area at the top of the main box, over
// every window.
void DrawTooltipItemModel(const TooltipModelItem& item, const world::ITEM_ATTRIBUTE& attribute, const TooltipBox& main,
                          int areaWidth, int areaHeight, float scaleX, float scaleY) {
  const float width = attribute.GetPixelWidth();
  const float height = attribute.GetPixelHeight();
  // The 6 equals half of kTooltipBoxPadding, so the area starts inside the box's side margin. The
  // model's size is scaled to pixels for the centring, and the corner is then divided back to UI
  // units for the call.
  const float left = static_cast<float>(main.left) + 6.0f + (static_cast<float>(areaWidth) - width * scaleX) / 2.0f;
  const float top = static_cast<float>(main.top) + (static_cast<float>(areaHeight) - height * scaleY) / 2.0f;
  BeginItem3DRender();
  RenderItem3DModel(left / scaleX, top / scaleY, width, height, item.type, item.levelWord, item.excellent, item.ancient,
                    true);
  EndItem3DRender();
}

}  // namespace

bool ParseRarityPrefix(const std::string& text, size_t& tagLength, TooltipRgb& color) {
  if (text.empty() || text[0] != '[') return false;
  for (int i = 0; i < kRarityCount; ++i) {
    // The tag is compared in translated form with its closing bracket, so one name can't match as
    // the start of a longer one. Without a match tagLength and color are left as they were.
    const std::string tag = "[" + text::TranslateText(world::GetRarityName(i)) + "]";
    if (text.compare(0, tag.size(), tag) != 0) continue;
    const std::array<uint8_t, 3> rgb = world::GetRarityColor(i);
    tagLength = tag.size();
    color = {rgb[0], rgb[1], rgb[2]};
    return true;
  }
  return false;
}

TooltipRgb TooltipColor(int colorCode) {
  // This test has to come before the range check below: a packed colour with alpha 128 or more is
  // a negative int, opaque white for example -1, and would be turned away there.
  if (IsPackedColorCode(colorCode)) {
    const uint32_t packed = static_cast<uint32_t>(colorCode);
    return {static_cast<uint8_t>(packed & 0xFF), static_cast<uint8_t>(packed >> 8 & 0xFF),
            static_cast<uint8_t>(packed >> 16 & 0xFF)};
  }
  uint8_t r = 0, g = 0, b = 0, a = 0;
  if (GetTooltipFreeColor(colorCode, r, g, b, a)) return {r, g, b};
  if (colorCode < 0 || colorCode > 21) return {};
  return kNewStyleColors[colorCode];
}

TooltipPaletteColor TooltipPaletteEntry(int colorCode, bool newStyle) {
  TooltipPaletteColor color;
  // Packed and free colours bring no band in either style, so both end here before a palette is
  // indexed.
  if (IsPackedColorCode(colorCode) || colorCode >= kFirstFreeTooltipColor) {
    color.text = TooltipColor(colorCode);
    return color;
  }
  if (colorCode < 0 || colorCode > 21) return color;
  if (newStyle) {
    color.text = kNewStyleColors[colorCode];
    return color;
  }
  const ClassicEntry& entry = kClassicColors[colorCode];
  color.text = entry.text;
  color.hasBackground = entry.hasBackground;
  color.background = entry.background;
  return color;
}

void SetTooltipNewStyle(bool on) { g_newStyle = on; }
bool TooltipNewStyle() { return g_newStyle; }

int TooltipFontHeightPixels(const char* sample) {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  // Only the sample's first byte is measured, with A standing in for a null or empty text. The
  // normal font stays selected afterwards.
  const char one[2] = {sample != nullptr && sample[0] != '\0' ? sample[0] : 'A', '\0'};
  return text.GetTextExtentPoint(one).cy;
}

float TooltipLineStep(int fontHeightPixels) {
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // At scale 1.3 the step equals the font height, so 26 pixels give 26; at 2.6 the same font gives
  // 13.
  return static_cast<float>(fontHeightPixels) / (scale / 1.3f);
}

void DrawTooltipBoxes(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
  // Taken before the empty check, so a draw without lines still uses up the requests; left in the
  // store, a tail or highlight would land on the next tooltip.
  const TooltipRequests requests = TooltipLines().TakeRequests();
  if (lines.empty()) return;
  // What the tooltip draws is no part of the window it is drawn in, and its
  // numbers do not roll.
  PushUICaptureSuppression();
  ++text::BoxedTextDrawDepth;
  IKitTextRenderer& kit = KitText();
  // Has to be selected before the measuring below, which sizes the boxes in the current font.
  kit.SetFont(kKitFontBold);
  const float scaleX = Scale(client::UiScaleX);
  const float scaleY = Scale(client::UiScaleY);
  const CNewUISystem* windows = CNewUISystem::GetInstance();
  const bool masterTree = windows != nullptr && windows->IsVisible(kMasterSkillTreeWindow);

  TooltipLayoutInput input;
  input.x = request.x;
  input.y = request.y;
  input.halfWidth = request.halfWidth;
  input.placement = request.placement;
  input.scaleX = scaleX;
  input.scaleY = scaleY;
  // The layout is in window pixels: the UI units' screen is smaller than the window at a scale above 1.
  input.screenWidth = static_cast<float>(client::WindowPixelWidth);
  input.screenHeight = static_cast<float>(client::WindowPixelHeight);
  // While the master tree window is visible a 20 pixel line takes 26 instead of 22. Layout and
  // drawing both read this one value, so they stay in step.
  input.spacing = masterTree ? kMasterTreeLineSpacing : kLineSpacing;
  const world::ITEM_ATTRIBUTE* modelAttribute = TooltipModelAttribute(request);
  if (modelAttribute != nullptr)
    TooltipItemModelArea(modelAttribute->CellWidth, modelAttribute->CellHeight, scaleX, scaleY, input.modelAreaWidth,
                         input.modelAreaHeight);
  std::vector<TooltipLineSize> sizes;
  sizes.reserve(lines.size());
  // A line the font gives no height (a bare "\n") is as high as a letter.
  const int letterHeight = kit.GetTextExtentPoint("A").cy;
  for (const TooltipLine& line : lines) {
    const KitTextExtent extent = kit.GetTextExtentPoint(line.text.c_str());
    sizes.push_back({extent.cx, extent.cy > 0 ? extent.cy : letterHeight, !line.text.empty() && line.text[0] == '\n'});
  }
  const TooltipLayout layout = LayoutTooltip(sizes, requests, input);

  // A tooltip that shows its item's model stands still.
  const TooltipPopInFrame popIn = request.withItemModel
                                      ? TooltipPopInFrame{}
                                      : TooltipPopInMemory().Update(requests.hoverKey, client::GetClientTickCount());
  if (popIn.animating) {
    // The zoom centre: the middle of all the boxes with their backgrounds.
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    // The extreme start values give way to the first used box, and the main box is always used
    // here. An unused box has no size and would pull the centre towards the screen's corner, so it
    // is passed over.
    for (const TooltipBox& box : layout.boxes) {
      if (!box.used) continue;
      left = std::min(left, box.left);
      right = std::max(right, box.left + box.width);
      top = std::min(top, box.top - kBackgroundAbove);
      bottom = std::max(bottom, box.top + box.height + 6);
    }
    IUIProjectionBackend& projection = UIProjection();
    projection.Flush();
    projection.PushScaled(popIn.zoom, static_cast<float>(left + right) / 2.0f, static_cast<float>(top + bottom) / 2.0f,
                          GetUIOriginPixelX(), GetUIOriginPixelY());
  }

  // All backgrounds go down before the first line, so one box's background can't cover the text of
  // a box beside it.
  if (request.background == 1)
    for (const TooltipBox& box : layout.boxes) {
      if (box.used) DrawBoxBackground(box, popIn.factor);
    }
  // The text takes the current colour as a tint: the backgrounds leave it black.
  if (request.background == 1) KitDraw().SetColor(1, 1, 1, popIn.factor);

  // One running position per box: a line moves only its own box's position, so lines of different
  // boxes may alternate in the list.
  std::array<float, 3> rowY{};
  for (size_t i = 0; i < rowY.size(); ++i) rowY[i] = static_cast<float>(layout.boxes[i].top);
  if (modelAttribute != nullptr) {
    DrawTooltipItemModel(request.modelItem, *modelAttribute, layout.boxes[kTooltipMainBox], input.modelAreaWidth,
                         input.modelAreaHeight, scaleX, scaleY);
    // Models leave their own colour and blending behind.
    KitDraw().SetColor(1, 1, 1, popIn.factor);
    // The layout added the same height to the main box, so its lines start below the model area
    // and the box still has room for them.
    rowY[kTooltipMainBox] += static_cast<float>(input.modelAreaHeight);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const TooltipLine& line = lines[i];
    const int boxIndex = layout.boxOfLine[i];
    const TooltipBox& box = layout.boxes[static_cast<size_t>(boxIndex)];
    float& y = rowY[static_cast<size_t>(boxIndex)];
    int height = sizes[i].height;
    if (IsBlankLine(line.text)) {
      y += static_cast<float>(height) * (sizes[i].half ? 0.5f : 1.0f) * input.spacing;
      continue;
    }
    const LineColors colors = ColorsOf(line, static_cast<int>(i) == requests.highlightLine, popIn.factor);
    const int row = static_cast<int>(y / scaleY);
    // A tail as long as the text or longer is ignored and the line drawn without it;
    // DrawTailLine's subtraction relies on this.
    const bool tail = static_cast<int>(i) == requests.tailLine && requests.tailLength > 0 &&
                      static_cast<size_t>(requests.tailLength) < line.text.size();
    size_t tagLength = 0;
    TooltipRgb rarity;
    // The first match decides: a rarity tag outranks a tail, and a tail outranks columns, so a
    // table row that is also the tail line is drawn from its padded text.
    if (ParseRarityPrefix(line.text, tagLength, rarity)) {
      DrawRarityLine(line.text, tagLength, rarity, box, y, request.alignment, colors, scaleX, scaleY, height);
    } else if (tail) {
      DrawTailLine(line.text, requests.tailLength, box, y, request.alignment, colors, scaleX, scaleY, height);
    } else if (!line.columns.empty()) {
      DrawColumns(line, box, row, static_cast<int>(static_cast<float>(height) / scaleY), colors, scaleX);
    } else {
      const int rows = static_cast<int>(static_cast<float>(height) / scaleY);
      // A line's band (a set item's name, the highlighted line) keeps the
      // margin the box keeps around its widest line: drawn by the text, it
      // ran a unit past the box's sides, over its frame.
      if ((colors.background >> 24) != 0) {
        // Red sits in the lowest byte, so the shifts 0, 8, 16 and 24 give red, green, blue and
        // alpha.
        const auto channel = [&](int shift) { return static_cast<float>((colors.background >> shift) & 0xFFu) / 255.0f; };
        const float margin = static_cast<float>(kTooltipBoxPadding) / 2.0f;
        // The band starts from the truncated row, as the text does: y 101 at scale 1.5 gives row
        // 67, which puts the band at 100.5.
        FillPixelRect(static_cast<float>(box.left) + margin, static_cast<float>(row) * scaleY,
                      static_cast<float>(box.width) - 2.0f * margin, static_cast<float>(rows) * scaleY, channel(0),
                      channel(8), channel(16), channel(24));
        // An opaque band leaves blending off; the letters blend again in white.
        KitDraw().EnableAlphaTest(true);
        KitDraw().SetColor(1, 1, 1, popIn.factor);
      }
      // The background is 0 here because the band, if there is one, has just been filled.
      RenderTextWithColors(line.text.c_str(), static_cast<int>(static_cast<float>(box.left) / scaleX), row,
                           static_cast<int>(static_cast<float>(box.width) / scaleX), rows, colors.text, 0,
                           request.alignment);
    }
    y += static_cast<float>(height) * input.spacing;
  }

  IKitDrawLayer& layer = KitDraw();
  // The pop-in's alpha may still be in the current colour, so it goes back to full white for what
  // is drawn next.
  layer.SetColor(1, 1, 1, 1);
  layer.EnableAlphaTestWhite();
  if (popIn.animating) {
    IUIProjectionBackend& projection = UIProjection();
    projection.Flush();
    projection.PopTranslated();
  }
  --text::BoxedTextDrawDepth;
  PopUICaptureSuppression();
  // A window drawn as this tooltip stands where its boxes' backgrounds do.
  if (request.windowBody)
    for (const TooltipBox& box : layout.boxes)
      if (box.used)
        AddUIDrawnRect(static_cast<float>(box.left), static_cast<float>(box.top - kBackgroundAbove),
                       static_cast<float>(box.width), static_cast<float>(box.height + kBackgroundExtra));
}

void DrawTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment) {
  // The fields not set here keep the request's defaults. The call still takes the store's pending
  // requests, so ranges, tail and highlight apply to these lines too.
  TooltipTextRequest request;
  request.x = x;
  request.y = y;
  request.alignment = alignment;
  DrawTooltipBoxes(request, lines);
}

}  // namespace qx::ui
