// The party list's three small icons, decoded on first use from the game
// folder's PNG files into free texture numbers: the X (kind 0), the call
// icon (kind 1) and the buff toggle's sheet of four cells (kind 2). A kind
// that fails to load is not tried again in the run; the classic pictures
// stand in for it.
#pragma once

#include <cstdint>

namespace qx::ui::social {

inline constexpr int kPartyIconX = 0, kPartyIconFollow = 1, kPartyIconArrows = 2;
inline constexpr int32_t kPartyIconFirstTexture = 1900330;
// The texture number that stands for no texture.
inline constexpr int32_t kPartyIconNone = 30000;

// The texture of the kind, loading it first when needed; 30000 for a kind
// above 2 or one whose load failed before.
int32_t GetPartyIcon(int kind);
// Whether the kind's texture can be drawn (GetPartyIcon is not 30000).
bool PartyIconReady(int kind);
// The picture's name a kind loads ("Interface\PartyIcon\x.png" …); null above 2.
const char* PartyIconName(int kind);
// Forgets the failures and drops the textures (tests, a new game folder).
void ResetPartyIcons();

}  // namespace qx::ui::social
