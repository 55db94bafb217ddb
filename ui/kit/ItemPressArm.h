// Remembers which item of a grid the left press that is down began over, by
// what identifies it (its top-left cell and its record's key) instead of its
// record: the record may go away between the press and the release (sold,
// moved or replaced by a server packet, the grid refilled, a new record at
// the old one's address), and then the release clicks nothing.
#pragma once

#include <cstdint>

#include "ui/kit/LeftClickZoneArm.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

class ItemPressArm {
 public:
  // Reads this frame's left-button state with the item under the pointer
  // (null for none) and the cell its top-left corner lies on: a press arms
  // that cell and key, a release clicks when the item under the pointer is
  // still the one the press began on, on the same cell. Call once per frame
  // in which the grid answers the mouse; true on the click.
  bool Update(const assets::ITEM* hovered, int originCell);
  // Forgets the press (a hidden or refilled grid).
  void Disarm();

 private:
  LeftClickZoneArm zone_;
  uint32_t key_ = 0;  // the pressed item's key, 0 for none
};

}  // namespace qx::ui
