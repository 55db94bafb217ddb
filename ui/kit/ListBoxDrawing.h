// Drawing shared by the concrete lists: the highlight bar of the selected
// line and the two scroll bar looks. The thumb-only bar's track and thumb are
// drawn by the guard window's helpers, reached through hooks that the owning
// windows set; until they do, plain rectangles stand in.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::ui {

struct ListScrollBarHooks {
  std::function<void(int x, int top, int height)> track;
  std::function<void(int x, int top, bool pressed)> thumb;
};
ListScrollBarHooks& GetListScrollBarHooks();
void ResetListScrollBarHooks();

// Texture numbers of the list pictures: the start-up texture table's, loaded
// before any list draws (a test may set others). A number nothing loaded
// would draw whatever picture holds the first texture name (a white quad on
// the screen).
struct ListBoxTextures {
  int32_t classicScrollBar = 31221;  // "Interface\win_scrollbar.jpg"
  int32_t packCheck = 31686;         // "Interface\InGameShop\ingame_pack_check.tga"
  int32_t guildMark = 31768;         // "Interface\guild.tga"
  int32_t letterCheck = 31222;       // "Interface\win_check.tga"
  int32_t letterMail = 31223;        // "Interface\win_mail.tga"
};
ListBoxTextures& GetListBoxTextures();

// The rectangle in the colour, then opaque white and 2D texturing back on.
void RenderListHighlightBar(float x, float y, float w, float h, float r, float g, float b, float a);

// The dark translucent box one unit larger than a list (x, y the list's
// bottom-left) on every side, with the alpha test on; the caller turns
// opaque white back on.
void RenderDarkListBox(int x, int y, int width, int height);

// Geometry of one box's scroll bar as the template computed it.
struct ListScrollBarView {
  int x = 0, y = 0, width = 0, height = 0;
  float trackTop = 0, trackBottom = 0, thumbTop = 0, thumbHeight = 0, thumbWidth = 13;
  int lineCount = 0, visibleLines = 0;
  bool dragging = false;
};
// Track and thumb of the thumb-only bar; the caller decides when it shows.
void RenderThumbOnlyScrollBar(const ListScrollBarView& bar);
// Arrows, track edges and thumb of the classic bar.
// alphaTestBeforeTrack switches the alpha test on again before the track edges.
void RenderClassicScrollBar(const ListScrollBarView& bar, bool alphaTestBeforeTrack = false);

}  // namespace qx::ui
