// The list of game items that script windows show (rewards, requirements,
// shop and event lists): each row a preview box with the item's 3D model,
// an image or a colour swatch, the item's name and optional header, footer,
// badge and stack count, or a free layout of drawing parts. Entries come
// from a provider polled every frame; a second provider can drive the
// selected row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "framework/ItemHostControl.h"
#include "framework/ListModel.h"

namespace qx::framework {

struct SFItemListImage {
  int32_t texture = 30000;
  float texture_rect[4] = {0, 0, 0, 0};
};

// A drawing element placed inside the row; a negative x or y counts from
// the right or bottom edge.
struct SFItemListPart {
  enum Kind { kText = 0, kImage = 1, kRect = 2 };
  int kind = kText;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;
  const client::UiFont* font = nullptr;  // null: the normal interface font
  uint32_t color = 0xFFFFFFFFu;
  int align = 1;
  SFItemListImage texture;
};

struct SFItemListEntry {
  int item_index = -1;  // below 0: no game item
  int level = 0;
  int option1 = 0;
  int ext_option = 0;
  int pickup = 0;
  int count = 1;
  std::string name;
  std::string header;
  std::string footer;
  std::string badge;
  SFItemListImage texture;
  uint32_t icon_color = 0;
  uint32_t text_color = 0xFFFFFFFFu;  // the renderer's text colour
  uint32_t badge_color = 0;           // alpha 0: the renderer's count colour
  std::vector<SFItemListPart> parts;
};

class SFItemPreviewRenderer : public SFItemRenderer {
 public:
  int PreferredHeight() const override { return model_height + 2 > 24 ? model_height + 2 : 24; }
  void Draw(const SFItemDrawContext& context) override;

  int model_width = 22;
  int model_height = 22;
  uint32_t text_color = 0xFFFFFFFFu;
  uint32_t count_color = 0xFFFFE4A0u;
  uint32_t hover_color = 0x402A2A36u;
  uint32_t selected_color = 0x704A2412u;
  SFItemListImage hover_row_image;
  SFItemListImage selected_row_image;
  const client::UiFont* name_font = nullptr;   // null: the bold interface font
  const client::UiFont* badge_font = nullptr;  // null: the normal interface font
  int badge_width = 72;
  int icon_gap = 8;
  int padding = 6;
  int name_offset_y = 0;
  int badge_offset_y = 0;

 private:
  void DrawEntryIcon(const SFItemListEntry& entry, float x, float y, float w, float h) const;
  void DrawEntryPart(const SFItemListPart& part, const SFItemDrawContext& context) const;
};

class SFItemList : public SFItemHostControl {
 public:
  class ItemListModel : public SFListModel {
   public:
    int Size() const override { return static_cast<int>(entries.size()); }
    SFListItemRecord Item(int index) const override;
    std::vector<SFItemListEntry> entries;
  };

  SFItemList();

  void SetItemsProvider(std::function<std::vector<SFItemListEntry>()> provider) {
    items_provider_ = std::move(provider);
  }
  void SetCurrentProvider(std::function<int()> provider) { current_provider = std::move(provider); }
  // 24 for a height of 0 or less.
  void SetRowHeight(int h) { SFItemHostControl::SetRowHeight(h > 0 ? h : 24); }
  // Sizes below 0 count as 0 (no preview box).
  void SetModelSize(int width, int height);
  void SetTextColor(uint32_t color);
  void SetCountColor(uint32_t color);
  void SetHoverColor(uint32_t color);
  void SetSelectedColor(uint32_t color);
  void SetNameFont(const client::UiFont* font);
  void SetBadgeFont(const client::UiFont* font);
  void SetBadgeWidth(int width);
  void SetIconGap(int gap);
  void SetPadding(int padding);
  void SetNameOffsetY(int offset);
  void SetBadgeOffsetY(int offset);
  void SetHoverRowTexture(int32_t texture, float u, float v, float uw, float vh);
  void SetSelectedRowTexture(int32_t texture, float u, float v, float uw, float vh);
  // The host's renderer when it is the preview renderer, else null.
  SFItemPreviewRenderer* PreviewRenderer() const;
  // Replaces the host's renderer (a list may be given another one).
  void UseRenderer(std::shared_ptr<SFItemRenderer> renderer);

  const std::vector<SFItemListEntry>& Entries() const { return entries_; }

 protected:
  void RefreshItems() override;

 private:
  std::function<std::vector<SFItemListEntry>()> items_provider_;
  std::function<int()> current_provider;
  std::vector<SFItemListEntry> entries_;
  int model_width_ = 22;
  int model_height_ = 22;
  uint32_t text_color_ = 0xFFFFFFFFu;
  uint32_t count_color_ = 0xFFFFE4A0u;
  uint32_t hover_color_ = 0x402A2A36u;
  uint32_t selected_color_ = 0x704A2412u;
  std::unique_ptr<ItemListModel> list_model_;
  std::shared_ptr<SFItemRenderer> renderer_;
};

}  // namespace qx::framework
