/*
 * Keeps one table of the panel's pictures and hands it to WriteKitPictureList, so the written
 * files and the list callers can read come from the same entries.
 */
#include "tools/writers/ResetPanelPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& ResetPanelPictureFiles() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The two numbers after each path are width and height; the jewel cell is the only OZJ
  // entry and the only one with the flag set.
  static const std::vector<KitPictureFile> files = {
      {"Data/Interface/HUD/newui_btn_empty.OZT", 108, 29, false},
      {"Data/Interface/HUD/newui_btn_empty_big.OZT", 180, 29, false},
      {"Data/Interface/HUD/newui_btn_empty_small.OZT", 64, 29, false},
      {"Data/Interface/HUD/newui_btn_empty_very_small.OZT", 54, 23, false},
      {"Data/Interface/HUD/newui_item_jewel.OZJ", 38, 38, true},
      {"Data/Interface/HUD/timerserver-bar.OZT", 223, 32, false},
      {"Data/Interface/HUD/timerserver-bar4.OZT", 223, 32, false},
      {"Data/Interface/HUD/bg250.OZT", 250, 250, false},
      {"Data/Interface/HUD/button_close_navi.OZT", 15, 15, false, 1, 'x'},
      {"Data/Interface/HUD/EDIT/effect_back_mng.OZT", 128, 128, false},
      {"Data/Interface/HUD/EDIT/effect_btn_edit.OZT", 32, 32, false},
      {"Data/Interface/HUD/EDIT/effect_btn_save.OZT", 32, 32, false},
      {"Data/Interface/HUD/EDIT/effect_btn_clear.OZT", 32, 32, false},
      {"Data/Interface/HUD/EDIT/effect_btn_settings.OZT", 32, 32, false},
  };
  return files;
}

void WriteResetPanelPictures(const std::filesystem::path& root) { WriteKitPictureList(root, ResetPanelPictureFiles()); }

}  // namespace qx::test
