// The guild manager's classic canvas: 819 x 678 canvas units drawn at the
// window origin with the factor 560/819, its four pictures of
// Interface\GuildCV (loaded on the first classic draw, 30000 when missing,
// never looked for again), and the text, picture, rectangle, button, tab,
// hit-test, number and scroll-thumb routines the window's faces share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/BitmapIdsTextures.h"
#include "ui/kit/ItemIconPass.h"

namespace qx::ui::guild {

inline constexpr float kGuildCanvasScale = 560.0f / 819.0f;
inline constexpr float kGuildCanvasWidth = 819.0f, kGuildCanvasHeight = 678.0f;
inline constexpr int kGuildArtFrame = 0, kGuildArtManager = 1, kGuildArtWindow = 2, kGuildArtRanking = 3;
inline constexpr int kGuildAlignLeft = 1, kGuildAlignCentre = 3, kGuildAlignRight = 4;

struct GuildCanvas {
  // CanvasOrigin: the window origin in UI units, taken at the start of every
  // draw and mouse update.
  float originX = 0, originY = 0;
  // ArtTextures: frame, manager, window and ranking.
  std::array<int32_t, 4> art{assets::BITMAP_UNKNOWN, assets::BITMAP_UNKNOWN, assets::BITMAP_UNKNOWN, assets::BITMAP_UNKNOWN};
  bool artLoaded = false;
  // The item models the pages queue while they draw, drawn after the 2D face
  // (ItemModelQueue).
  ItemIconPass itemModels;
};
GuildCanvas& GetGuildCanvas();

// Loads the four pictures once for the run.
void LoadGuildArt();
bool GuildArtMissing();

// Draws a text in a canvas box; font is the kit's normal or bold font.
void RenderGuildText(float x, float y, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int font, float w,
                     int alignment, float h);
// The same with the box given in UI units (a canvas point, a UI-unit size).
void RenderGuildTextSu(float x, float y, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int font,
                       float wSu, int alignment, float hSu);
// The step in canvas units from a line of the font to the next: the
// canvas's own, or the font's line when the minimum font size makes it taller.
float GuildLineStep(float canvasStep, int font);
// A texel rectangle of a picture over a canvas rectangle.
void RenderGuildImage(int32_t texture, float x, float y, float w, float h, float su, float sv, float uw, float vh,
                      float alpha);
void RenderGuildFilledRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void RenderGuildOutline(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The mouse is over the canvas rectangle (each edge truncated to a UI unit).
bool GuildCanvasHit(float x, float y, float w, float h);
// The mouse is over the box of UI-unit size at the canvas point.
bool GuildCanvasHitSu(float x, float y, float wSu, float hSu);
// The row of the manager picture's wide button: pressed, hovered or plain.
float GuildManagerButtonRow(bool over);
// Queues an item model of the type (group x 512 + index) at the canvas point,
// size canvas units wide, kept inside the canvas box of its cell.
void QueueGuildItemModel(float x, float y, float size, int itemType, float cellX, float cellY, float cellW,
                         float cellH);
// Draws the queued item models in one 3D pass (nothing when none is queued).
void RenderGuildItemModels();
// True when enabled and under the mouse.
bool RenderGuildStdButton(float x, float y, float w, float h, const std::string& caption, bool enabled, uint8_t r,
                          uint8_t g, uint8_t b, bool lit);
// Up and down arrows and the thumb of a list's scroll bar.
void RenderGuildScrollBar(float x, float top, float height, int offset, int maximum);
// A section's title bar and the panel of its body below.
void RenderGuildSectionHeader(float y, float bodyHeight, const std::string& title);
// A page's wide button: lit or hovered while enabled, grey caption while not.
void RenderGuildActionButton(float x, float y, float w, float h, const std::string& caption, bool enabled, bool lit,
                             uint8_t r, uint8_t g, uint8_t b);
// A side tab of 190 x 37 canvas units (its hover square 129 x 25 UI units).
void RenderGuildSideTab(float x, float y, const std::string& caption, bool lit);
// 1234567 as "1,234,567", cut to size - 1 characters.
std::string FormatGuildNumber(uint64_t value, size_t size, char separator);
std::string FormatGuildNumberString(uint64_t value);
// The scroll thumb's top as a share of the canvas height, "%.3f%%".
std::string GuildScrollThumbPercent(float top, float height, int offset, int maximum);

// Draws a guild's custom emblem over a square in UI units; false, nothing
// drawn, while the guild has none. The emblem code sets it; unset, the
// guild card shows the guild's mark.
using GuildEmblemDrawer = bool (*)(int guildMarkIndex, float x, float y, float width, float height);
void SetGuildEmblemDrawer(GuildEmblemDrawer drawer);
GuildEmblemDrawer GetGuildEmblemDrawer();

}  // namespace qx::ui::guild
