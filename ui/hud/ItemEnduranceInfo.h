// The durability and pet status box (window 55): a column of small icons for
// the equipped items worn to half their durability or less, tinted yellow to
// red, with a tooltip for the icon under the mouse; the ammunition line and
// the mount's and crow's life bars; and the mouse step of the mini map's
// compact strip in the top right corner.
#pragma once

#include <array>
#include <cstdint>

#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kItemEnduranceWindowId = 55;
inline constexpr int kEnduranceSlots = 22;

// One shown cell of the durability column.
struct EnduranceCell {
  int slot = -1;
  float x = 0, y = 0;  // the cell's top left
  bool drawsIcon = true;
  // The tint rectangle and the hit box: the whole cell, or one half of a ring cell.
  float tintX = 0, tintW = 23;
  float r = 1, g = 1, b = 0;
};

class CNewUIItemEnduranceInfo : public CNewUIObj {
 public:
  CNewUIItemEnduranceInfo();
  ~CNewUIItemEnduranceInfo() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 2.5f; }

  void SetIconColumnRight(int right);
  bool IsStripCollapsed() const { return stripCollapsed_; }
  void SetStripExpanded(bool expanded) { stripCollapsed_ = !expanded; }

  // The cells the column shows for the hero's equipment, in drawing order.
  int WalkCells(std::array<EnduranceCell, kEnduranceSlots>& cells) const;

  int X() const { return x_; }
  int IconX() const { return iconX_; }
  int IconY() const { return iconY_; }
  int AmmoType() const { return ammoType_; }
  int HoveredSlot() const { return hoveredSlot_; }
  int32_t SlotIcon(int slot) const { return slot >= 0 && slot < kEnduranceSlots ? slotIcons[slot] : -1; }

 private:
  void RenderPetStatus();
  void RenderDurabilityColumn();
  void RenderTooltip(const assets::ITEM& item, int maximum);
  bool StripMouseStep();
  // The running offset after the ammunition line (0 or 11).
  int RenderAmmunitionLine();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int iconX_ = 0, iconY_ = 0;
  int ammoType_ = -1;
  std::array<int32_t, kEnduranceSlots> slotIcons{};
  int hoveredSlot_ = -1;
  bool stripCollapsed_ = false;
  LeftClickZoneArm stripArm_;  // the strip's zoom and collapse boxes
  bool imagesLoaded_ = false;
};

// The status bar of the mount and the crow: a back and a bar of value out of maximum.
void RenderPetStatusBar(float x, float y, const char* text, int value, int maximum);

}  // namespace qx::ui::hud
