// The mix expansion's answers over any bytes: a recipe list, recipe details
// and box contents whose counts claim more than the frame holds. Whatever the
// bytes, no read leaves the frame, the box never holds more than its slots
// and counts, no recipe id is wider than its request, and every record the
// box made goes back to the item manager when it is cleared.
//
// Input: byte 0 picks which frames the rest is fed as (bit 0 the list, bit 1
// the details, bit 2 the box, bit 3 the selected recipe), the rest is one
// whole 4F frame, fed once for each chosen kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/InventoryItem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/mix/MixExpansionState.h"
#include "world/items/NewUIItemMng.h"

QX_FUZZ_TARGET(FuzzMixExpansionFrames)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t pick = data[0];
  const std::vector<uint8_t> frame(data + 1, data + size);
  const int frameSize = static_cast<int>(frame.size());
  qx::world::CNewUIItemMng items;
  {
    qx::ui::MixExpansionState mix(&items);
    const uint8_t* bytes = frame.empty() ? nullptr : frame.data();
    if ((pick & 1) != 0) mix.ReceiveRecipeList(bytes, frameSize);
    if ((pick & 8) != 0) mix.selectedRecipe = 0;
    if ((pick & 2) != 0) mix.ReceiveRecipeDetails(bytes, frameSize);
    if ((pick & 4) != 0) mix.ReceiveBoxContents(bytes, frameSize);
    if (frameSize >= 18) mix.AddToBox(frame[0] % 130, frame.data() + 6);
    for (const qx::ui::MixRecipe& recipe : mix.recipes)
      if (recipe.id > 255 || recipe.name.size() > 30) std::abort();
    if (mix.boxCount < 0 || mix.boxCount > qx::ui::kMixBoxSlots) std::abort();
    if (mix.materials.size() > 255 || mix.ShownRate() > 100) std::abort();
    int held = 0;
    for (const qx::ui::MixBoxSlot& slot : mix.boxItems) held += slot.item != nullptr ? 1 : 0;
    if (held != mix.boxCount) std::abort();
    mix.ClearBox();
    if (mix.boxCount != 0) std::abort();
  }
  if (items.Count() != 0) std::abort();
  return 0;
}
