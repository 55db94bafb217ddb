#include "framework/ItemList.h"

#include <algorithm>
#include <cstring>

#include "assets/BitmapIdsTextures.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::framework {

namespace {

constexpr int kCountColumnWidth = 72;
constexpr uint32_t kHeaderLineColor = 0xFFFFC85Au;
constexpr uint32_t kFooterLineColor = 0xFFAAA38Cu;
constexpr float kSwatchShade = 0.28f;
constexpr int kListLeft = 1;
constexpr int kRight = 4;

bool HasAlpha(uint32_t color) { return (color & 0xFF000000u) != 0; }

// A row image at the opacity: its rectangle when that has a size, else whole.
bool DrawRowImage(const SFItemListImage& image, float x, float y, float w, float h, float opacity) {
  if (image.texture == assets::BITMAP_UNKNOWN) return false;
  if (w > 0.0f && h > 0.0f) DrawUiTexture(image.texture, image.texture_rect, x, y, w, h, opacity);
  return true;
}

// An image into a box, a width or height of 0 or less in its rectangle
// meaning the box's own.
void DrawBoxImage(const SFItemListImage& image, float x, float y, float w, float h) {
  const float* r = image.texture_rect;
  ui::RenderImageScaled(image.texture, x, y, w, h, r[0], r[1], r[2] > 0.0f ? r[2] : w, r[3] > 0.0f ? r[3] : h);
}

// The box at 0.28 of the colour with the full colour inset by 3.
void DrawSwatch(uint32_t color, float alpha, float x, float y, float w, float h) {
  const auto shade = [](uint32_t channel) { return static_cast<uint32_t>(static_cast<float>(channel) * kSwatchShade); };
  const uint32_t dark = shade((color >> 16) & 0xFFu) << 16 | shade((color >> 8) & 0xFFu) << 8 | shade(color & 0xFFu);
  const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24;
  FillUiRect(x, y, w, h, a | dark, 1.0f);
  FillUiRect(x + 3.0f, y + 3.0f, w - 6.0f, h - 6.0f, a | (color & 0xFFFFFFu), 1.0f);
}

std::string EntryName(const SFItemListEntry& entry) {
  if (!entry.name.empty()) return entry.name;
  if (entry.item_index >= 0 && entry.item_index < world::kItemTypes) {
    const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(entry.item_index);
    if (attribute.Name[0] != '\0') return std::string(attribute.Name, strnlen(attribute.Name, sizeof attribute.Name));
  }
  return "Item " + std::to_string(entry.item_index);
}

}  // namespace

// ---- Renderer ------------------------------------------------------------------

void SFItemPreviewRenderer::DrawEntryIcon(const SFItemListEntry& entry, float x, float y, float w, float h) const {
  if (!(w > 0.0f) || !(h > 0.0f)) return;
  if (entry.texture.texture != assets::BITMAP_UNKNOWN) {
    DrawBoxImage(entry.texture, x, y, w, h);
  } else if (entry.item_index < 0) {
    if (HasAlpha(entry.icon_color)) {
      DrawSwatch(entry.icon_color, static_cast<float>(entry.icon_color >> 24), x, y, w, h);
    }
  } else {
    // Leaves the 2D pass for its own projection and comes back to it.
    ui::RenderItem3D(x, y, w, h, entry.item_index, entry.level, entry.option1, entry.ext_option, entry.pickup != 0);
  }
}

void SFItemPreviewRenderer::DrawEntryPart(const SFItemListPart& part, const SFItemDrawContext& context) const {
  const float bx = static_cast<float>(context.x + part.x + (part.x < 0 ? context.w : 0));
  const float by = static_cast<float>(context.y + part.y + (part.y < 0 ? context.h : 0));
  if (part.width < 1 || part.height < 1) return;
  const float bw = static_cast<float>(part.width);
  const float bh = static_cast<float>(part.height);
  if (part.kind == SFItemListPart::kImage && part.texture.texture != assets::BITMAP_UNKNOWN) {
    DrawBoxImage(part.texture, bx, by, bw, bh);
    return;
  }
  const float alpha = static_cast<float>(part.color >> 24) * context.opacity;
  if (alpha < 1.0f) return;
  if (part.kind == SFItemListPart::kImage) {
    DrawSwatch(part.color, alpha, bx, by, bw, bh);
  } else if (part.kind == SFItemListPart::kRect) {
    FillUiRect(bx, by, bw, bh, part.color, context.opacity);
  } else if (!part.text.empty()) {
    SelectUiFont(part.font);
    SetUiTextColors(part.color, context.opacity, 0, 0.0f);
    DrawUiText(static_cast<int>(bx), static_cast<int>(by), part.text, part.width, part.height, part.align);
  }
}

void SFItemPreviewRenderer::Draw(const SFItemDrawContext& context) {
  const auto* entry = static_cast<const SFItemListEntry*>(context.item.user_data);
  if (entry == nullptr) return;
  const SFItemListEntry& e = *entry;
  const float opacity = context.opacity;
  const float x = static_cast<float>(context.x);
  const float y = static_cast<float>(context.y);
  const float w = static_cast<float>(context.w);
  const float h = static_cast<float>(context.h);

  if (context.selected) {
    if (!DrawRowImage(selected_row_image, x, y, w, h, opacity)) FillUiRect(x, y, w, h, selected_color, opacity);
  } else if (context.hovered) {
    if (!DrawRowImage(hover_row_image, x, y, w, h, opacity)) FillUiRect(x, y, w, h, hover_color, opacity);
  }

  if (!e.parts.empty()) {
    for (const SFItemListPart& part : e.parts) DrawEntryPart(part, context);
    return;
  }

  int textX = context.x + padding;
  if (model_width >= 1 && model_height >= 1) {
    DrawEntryIcon(e, static_cast<float>(context.x + padding), static_cast<float>(context.y + (context.h - model_height) / 2),
                  static_cast<float>(model_width), static_cast<float>(model_height));
    textX += model_width + icon_gap;
  }
  const std::string name = EntryName(e);
  const uint32_t nameColor = e.text_color == 0xFFFFFFFFu ? text_color : e.text_color;
  const bool twoLines = !e.header.empty() || !e.footer.empty();
  const int rightWidth = twoLines || !e.badge.empty() ? badge_width : kCountColumnWidth;
  const int nameWidth = std::max(context.x + context.w - rightWidth - textX, 0);
  const int rightX = context.x + context.w - rightWidth;
  const uint32_t badgeColor = HasAlpha(e.badge_color) ? e.badge_color : count_color;

  if (!twoLines && !e.badge.empty()) {
    const int lineY = context.y + std::max(context.h - 14, 0) / 2;
    SelectUiFont(name_font != nullptr ? name_font : client::UiFontBold);
    SetUiTextColors(nameColor, opacity, 0, 0.0f);
    DrawUiText(textX, lineY + name_offset_y, name, nameWidth, 14, kListLeft);
    SelectUiFont(badge_font);
    SetUiTextColors(badgeColor, opacity, 0, 0.0f);
    DrawUiText(rightX, lineY + badge_offset_y, e.badge, rightWidth - 2, 14, kRight);
    return;
  }
  if (!twoLines) {
    SelectUiFont(client::UiFontNormal);
    SetUiTextColors(nameColor, opacity, 0, 0.0f);
    DrawUiText(textX, context.y + 3, name, nameWidth, context.h, kListLeft);
    SetUiTextColors(count_color, opacity, 0, 0.0f);
    DrawUiText(context.x + context.w - kCountColumnWidth, context.y + 3, "x" + std::to_string(e.count),
               kCountColumnWidth - 2, context.h, kRight);
    return;
  }
  const std::string right = !e.badge.empty() ? e.badge : e.count > 0 ? "x" + std::to_string(e.count) : std::string();
  SelectUiFont(client::UiFontNormal);
  SetUiTextColors(kHeaderLineColor, opacity, 0, 0.0f);
  DrawUiText(textX, context.y + 2, e.header.empty() ? std::string("Evento") : e.header, nameWidth, 12, kListLeft);
  if (!right.empty()) {
    SetUiTextColors(badgeColor, opacity, 0, 0.0f);
    DrawUiText(rightX, context.y + 2, right, rightWidth - 2, 12, kRight);
  }
  SelectUiFont(client::UiFontBold);
  SetUiTextColors(nameColor, opacity, 0, 0.0f);
  DrawUiText(textX, context.y + 16, name, nameWidth + rightWidth, 14, kListLeft);
  if (!e.footer.empty()) {
    SelectUiFont(client::UiFontNormal);
    SetUiTextColors(kFooterLineColor, opacity, 0, 0.0f);
    DrawUiText(textX, context.y + 30, e.footer, nameWidth + rightWidth, 12, kListLeft);
  }
}

// ---- List ------------------------------------------------------------------------

SFListItemRecord SFItemList::ItemListModel::Item(int index) const {
  SFListItemRecord record;
  if (index < 0 || index >= Size()) return record;
  const SFItemListEntry& entry = entries[static_cast<size_t>(index)];
  record.id = index;
  record.text = entry.name;
  record.header = entry.header;
  record.footer = entry.footer;
  record.badge = entry.badge;
  record.text_color = entry.text_color;
  record.enabled = true;
  record.user_data = const_cast<SFItemListEntry*>(&entry);
  return record;
}

SFItemList::SFItemList() : list_model_(std::make_unique<ItemListModel>()) {
  SetModel(list_model_.get());
  auto renderer = std::make_shared<SFItemPreviewRenderer>();
  renderer->model_width = model_width_;
  renderer->model_height = model_height_;
  renderer->text_color = text_color_;
  renderer->count_color = count_color_;
  renderer->hover_color = hover_color_;
  renderer->selected_color = selected_color_;
  UseRenderer(std::move(renderer));
  SetRowHeight(24);
}

void SFItemList::UseRenderer(std::shared_ptr<SFItemRenderer> renderer) {
  renderer_ = renderer;
  SetRenderer(std::move(renderer));
}

SFItemPreviewRenderer* SFItemList::PreviewRenderer() const {
  return dynamic_cast<SFItemPreviewRenderer*>(renderer_.get());
}

void SFItemList::RefreshItems() {
  entries_ = items_provider_ ? items_provider_() : std::vector<SFItemListEntry>{};
  list_model_->entries = entries_;
  if (current_provider) {
    int current = current_provider();
    if (current < 0 || current >= static_cast<int>(entries_.size())) current = -1;
    SetSelectedIndex(current);
  }
}

void SFItemList::SetModelSize(int width, int height) {
  model_width_ = std::max(width, 0);
  model_height_ = std::max(height, 0);
  if (SFItemPreviewRenderer* r = PreviewRenderer()) {
    r->model_width = model_width_;
    r->model_height = model_height_;
  }
}

void SFItemList::SetTextColor(uint32_t color) {
  text_color_ = color;
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->text_color = color;
}
void SFItemList::SetCountColor(uint32_t color) {
  count_color_ = color;
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->count_color = color;
}
void SFItemList::SetHoverColor(uint32_t color) {
  hover_color_ = color;
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->hover_color = color;
}
void SFItemList::SetSelectedColor(uint32_t color) {
  selected_color_ = color;
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->selected_color = color;
}
void SFItemList::SetNameFont(const client::UiFont* font) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->name_font = font;
}
void SFItemList::SetBadgeFont(const client::UiFont* font) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->badge_font = font;
}
void SFItemList::SetBadgeWidth(int width) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->badge_width = std::max(width, 0);
}
void SFItemList::SetIconGap(int gap) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->icon_gap = std::max(gap, 0);
}
void SFItemList::SetPadding(int padding) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->padding = std::max(padding, 0);
}
void SFItemList::SetNameOffsetY(int offset) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->name_offset_y = offset;
}
void SFItemList::SetBadgeOffsetY(int offset) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->badge_offset_y = offset;
}
void SFItemList::SetHoverRowTexture(int32_t texture, float u, float v, float uw, float vh) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->hover_row_image = {texture, {u, v, uw, vh}};
}
void SFItemList::SetSelectedRowTexture(int32_t texture, float u, float v, float uw, float vh) {
  if (SFItemPreviewRenderer* r = PreviewRenderer()) r->selected_row_image = {texture, {u, v, uw, vh}};
}

}  // namespace qx::framework
