// The fixed texture numbers the framework's controls draw and that other
// windows of the client load: the check box sprite and the numeric input's
// arrows (options window), the classic scroll arrows (castle and gateman
// windows), the classic edit box (guild-make and bowman windows), and the
// combo skin of HUD look 6. None of those windows loads them yet, so the
// framework loads them itself, once, before the first host draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

inline constexpr int32_t kCheckBoxSpriteTexture = 34103;
inline constexpr int32_t kNumericDownArrowTexture = 34104;
inline constexpr int32_t kNumericUpArrowTexture = 34105;
// The toggle button's body; its file belongs to a window not built yet, so
// it stays unloaded.
inline constexpr int32_t kToggleButtonTexture = 31928;

struct FrameworkPicture {
  int32_t texture;
  const char* name;  // under the data folder, as LoadBitmap takes it
};

// The pictures LoadFrameworkPictures loads, in order.
const std::vector<FrameworkPicture>& FrameworkPictures();
// "Interface\Controls\combobox_ui.tga".
const char* ComboSkinPictureName();

// Loads every picture of the list (linear filter, clamp to edge, a missing
// file reported) the first time it runs; later calls do nothing.
void LoadFrameworkPictures();
// Whether the combo skin can be drawn: only in HUD look 6 (feature byte 16),
// where the first question loads the picture; afterwards whether the table
// holds it.
bool ComboSkinAvailable();
// Forgets that the loads ran (tests start each case from an empty table).
void ResetFrameworkPictureLoads();

}  // namespace qx::framework
