// The NPC icons of the wide look's name plates: the cell of the icon sheet
// of an NPC type.
#pragma once

namespace qx::ui::overhead {

// The icon sheet and its cells: 8 columns of 52 texels, 50 x 50 drawn.
inline constexpr int kNpcIconTexture = 35490;
inline constexpr int kNpcIconColumns = 8;
inline constexpr int kNpcIconPitch = 52;
inline constexpr int kNpcIconTexels = 50;

// The icon index of the NPC type, -1 for a type without an icon.
int NpcIconIndex(int npcType);

}  // namespace qx::ui::overhead
