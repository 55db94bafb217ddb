// The guild window's look-6 art: the sheet "Interface\GuildManager\guild_ui.tga"
// in texture 35488, loaded once on first need, and its regions, drawn at
// 380 / 585 of their texel size. The window takes it only in HUD look 6 and
// only while the sheet is loaded; otherwise it keeps its classic pictures.
#pragma once

#include <cstdint>

namespace qx::ui::social {

inline constexpr int32_t kGuildSheetTexture = 35488;
inline constexpr const char* kGuildSheetPicture = "Interface\\GuildManager\\guild_ui.tga";
inline constexpr float kGuildSheetScale = 380.0f / 585.0f;
inline constexpr int kGuildSheetHudLook = 6;

struct GuildSheetRegion {
  float u, v, width, height;
};

namespace guild_sheet {
inline constexpr GuildSheetRegion kFrameTop{0, 0, 585, 66};
inline constexpr GuildSheetRegion kFrameMiddle{0, 66, 585, 184};
inline constexpr GuildSheetRegion kFrameBottom{0, 250, 585, 76};
inline constexpr GuildSheetRegion kEmblemFrame{0, 500, 239, 130};
inline constexpr GuildSheetRegion kListHeader{160, 370, 298, 30};
// The tab in state 0 (under the pointer), 1 (the current tab) or 2 (another).
inline constexpr GuildSheetRegion TabRegion(int state) { return {0, 330.0f + 40.0f * static_cast<float>(state), 154, 38}; }
// The close corner, lit under the pointer.
inline constexpr GuildSheetRegion CloseRegion(bool hovered) { return {hovered ? 190.0f : 160.0f, 330, 26, 26}; }
}  // namespace guild_sheet

// True in HUD look 6 once the sheet is loaded; the first call in look 6
// loads it, and a failure is logged once and never tried again.
bool UseGuildSheet();
bool GuildSheetLoaded();
// Forgets the load and its failure (tests, a new game folder).
void ResetGuildSheet();
// The region stretched over the UI rectangle.
void RenderGuildSheet(const GuildSheetRegion& region, float x, float y, float w, float h);

}  // namespace qx::ui::social
