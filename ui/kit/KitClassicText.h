// The kit's text drawing over the classic text renderer, registered once the
// renderer exists (the title scene does it after loading the renderer).
#pragma once

namespace qx::ui {

// Makes the classic text renderer the kit's text renderer.
void RegisterClassicKitText();

}  // namespace qx::ui
