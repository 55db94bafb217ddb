/*
 * Draws the queued item models in one 3D pass, narrowing the scissor box to each icon's clip
 * rectangle in turn. The queue is left as it is, so the owner has to clear it before filling it
 * again.
 */
#include "ui/kit/ItemIconPass.h"

#include <cmath>

#include "app/ClientWindowContext.h"
#include "graphics/ScissorBox.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

void ItemIconPass::Render() const {
  if (icons_.empty()) return;
  // Pending 2D drawing goes out first, so the models land on top of it.
  KitDraw().Flush();
  const client::graphics::ScissorBox before = client::graphics::GetScissorBox();
  const float sx = KitScaleX(), sy = KitScaleY();
  const float windowHeight = static_cast<float>(client::WindowPixelHeight);
  BeginItem3DRender();
  for (const QueuedItemIcon& icon : icons_) {
    client::graphics::ScissorBox box;
    box.enabled = true;
    box.x = static_cast<int>(std::floor(icon.clipX * sx));
    box.width = static_cast<int>(std::ceil(icon.clipWidth * sx));
    box.height = static_cast<int>(std::ceil(icon.clipHeight * sy));
    // The scissor box counts y from the window's bottom: at scale 1 in a 600 pixel window, a clip
    // at 100 with height 40 starts at 460.
    box.y = static_cast<int>(windowHeight - std::ceil((icon.clipY + icon.clipHeight) * sy));
    client::graphics::SetScissorBox(box);
    RenderItem3DClipped(icon.x, icon.y, icon.size, icon.size, icon.itemType, icon.itemLevel * 8, icon.excellent, 0,
                        true);
  }
  EndItem3DRender();
  client::graphics::SetScissorBox(before);
}

}  // namespace qx::ui
