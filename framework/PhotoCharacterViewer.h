// The script previews' character view over the letters' photo viewer: the
// boot registers it as the character viewer maker.
#pragma once

namespace qx::framework {

// Makes every new character view a photo viewer.
void RegisterPhotoCharacterViewer();

}  // namespace qx::framework
