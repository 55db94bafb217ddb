/*
 * Loads the controls' shared textures at most once, guarded by two flags that live as long as the
 * program. The fixed list is loaded as a whole, while the combo skin waits until it is first asked
 * for in the HUD look that uses it.
 */
#include "framework/FrameworkPictures.h"

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "framework/ComboBox.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

constexpr int kHudLookWithComboSkin = 6;

bool& PicturesLoaded() {
  static bool loaded = false;
  return loaded;
}

bool& ComboSkinAsked() {
  static bool asked = false;
  return asked;
}

}  // namespace

const std::vector<FrameworkPicture>& FrameworkPictures() {
  static const std::vector<FrameworkPicture> pictures = {
      {kCheckBoxSpriteTexture, "Engine\\HUD\\SFCheckBox.tga"},
      {kNumericDownArrowTexture, "Engine\\HUD\\SFButtonMin.tga"},
      {kNumericUpArrowTexture, "Engine\\HUD\\SFButtonMax.tga"},
      {kComboArrowOpenTexture, "Interface\\newui_Bt_scroll_up.jpg"},
      {kComboArrowClosedTexture, "Interface\\newui_Bt_scroll_dn.jpg"},
      {kComboEditBoxTexture, "Interface\\newui_guildmakeeditbox.tga"},
  };
  return pictures;
}

const char* ComboSkinPictureName() { return "Interface\\Controls\\combobox_ui.tga"; }

void LoadFrameworkPictures() {
  if (PicturesLoaded()) return;
  // Set before loading, so a picture that fails is not tried again on later calls.
  PicturesLoaded() = true;
  for (const FrameworkPicture& picture : FrameworkPictures()) {
    assets::LoadBitmap(picture.name, picture.texture, ui::kKitFilterLinear, ui::kKitWrapClampToEdge);
  }
}

bool ComboSkinAvailable() {
  // Checked first, so other looks never load the skin.
  if (client::GetClientCustomData().Mode16() != kHudLookWithComboSkin) return false;
  if (!ComboSkinAsked()) {
    ComboSkinAsked() = true;
    assets::LoadBitmap(ComboSkinPictureName(), kComboSkinTexture, ui::kKitFilterLinear, ui::kKitWrapClampToEdge);
  }
  // Asks the table itself, so a failed load reports false.
  return assets::CGlobalBitmap::GetInstance().FindTexture(kComboSkinTexture) != nullptr;
}

void ResetFrameworkPictureLoads() {
  // Clears the flags only; nothing is unloaded here.
  PicturesLoaded() = false;
  ComboSkinAsked() = false;
}

}  // namespace qx::framework
