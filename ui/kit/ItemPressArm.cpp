/*
 * Turns a press and a later release on one item into a click, comparing cell and key rather than
 * pointers.
 */
#include "ui/kit/ItemPressArm.h"

#include "assets/InventoryItem.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui {

bool ItemPressArm::Update(const assets::ITEM* hovered, int originCell) {
  const int zone = hovered != nullptr && originCell >= 0 ? originCell : LeftClickZoneArm::kNoZone;
  // A press over no item stores 0, which cannot click.
  if (IsKeyPress(kKeyLeftButton)) key_ = zone != LeftClickZoneArm::kNoZone ? hovered->Key : 0u;
  const int clicked = zone_.Update(zone);
  return clicked != LeftClickZoneArm::kNoZone && key_ != 0u && hovered->Key == key_;
}

void ItemPressArm::Disarm() {
  zone_.Disarm();
  key_ = 0;
}

}  // namespace qx::ui
