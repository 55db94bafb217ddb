#include "tools/writers/FrameworkPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& FrameworkPictureFiles() {
  static const std::vector<KitPictureFile> files = {
      // Set frame at v 0, clear frame at v 16, 14 x 14 each.
      {"Data/Engine/HUD/SFCheckBox.OZT", 16, 32, false, 2, 'v'},
      // Normal, over and pressed states 13 texels apart.
      {"Data/Engine/HUD/SFButtonMin.OZT", 13, 39, false, 3},
      {"Data/Engine/HUD/SFButtonMax.OZT", 13, 39, false, 3},
      {"Data/Interface/newui_Bt_scroll_up.OZJ", 16, 16, true},
      {"Data/Interface/newui_Bt_scroll_dn.OZJ", 16, 16, true},
      {"Data/Interface/newui_guildmakeeditbox.OZT", 108, 23, false},
      // The box looks at v 50 and 72 and the arrow at (143, 34).
      {"Data/Interface/Controls/combobox_ui.OZT", 160, 96, false},
  };
  return files;
}

void WriteFrameworkPictures(const std::filesystem::path& root) { WriteKitPictureList(root, FrameworkPictureFiles()); }

}  // namespace qx::test
