// What the system menu, the option window and the server message window
// share: their frame pieces, the menu button of the two modal windows and
// their white text placed in window pixels.
#pragma once

#include <string>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/WinEx.h"

namespace qx::scenes {

// Background, top, bottom, left edge, right edge.
extern const SpriteInfo kSysMenuFramePieces[kWinExPieces];
extern const SpriteInfo kOptionFramePieces[kWinExPieces];
extern const SpriteInfo kServerMsgFramePieces[kWinExPieces];

inline constexpr int kMenuButtonWidth = 108;
inline constexpr int kMenuButtonHeight = 30;

// Text colours of the menu buttons: normal, pressed, hover, disabled.
extern const uint32_t kMenuButtonColours[4];

// A 108 x 30 menu button (four frames: normal, hover, pressed; no disabled frame) with its text.
void CreateMenuButton(CButton& button, const std::string& text);

// Text alignments of DrawSystemWindowText.
inline constexpr int kSystemTextLeft = 1;
inline constexpr int kSystemTextCentre = 3;
// White text in the fourth UI font on no background, placed in window pixels
// (width 0: as wide as the text).
void DrawSystemWindowText(int x, int y, int width, const std::string& text, int alignment);

}  // namespace qx::scenes
