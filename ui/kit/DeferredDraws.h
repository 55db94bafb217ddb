// Drawings that must lie above every window (tooltips, pop-up texts): queued
// while the windows draw and run by the main scene after all of them, under
// the origin of the window that queued them. Also the tooltip box built on
// the list and the digit-picture number forwarder.
#pragma once

#include <cstddef>
#include <functional>

namespace qx::ui {

inline constexpr size_t kMaxDeferredDraws = 32;

using DeferredDraw = std::function<void()>;

// Appends the draw; a full list drops it.
void QueueDeferredDraw(DeferredDraw draw);
// Runs and empties the list; draws queued meanwhile wait for the next frame.
void RunDeferredDraws();
size_t DeferredDrawCount();
// The same for drawings that lie above the HTML panels too (a tooltip a
// panel's document raised), run by the main scene after the HTML context.
void QueueDrawOverHtml(DeferredDraw draw);
void RunDrawsOverHtml();
// Drops every queued draw of both lists (scene changes and tests).
void ClearDeferredDraws();

// Where a tooltip box lies: above the windows, or above everything the
// frame draws after them too (the notice board, the HTML panels), as the
// HUD's gauge values do.
enum class TooltipLayer { kOverWindows, kOverAll };

// Queues a boxed text at (x, y) in the calling window's UI units, kept inside
// the screen; a null or empty text queues nothing.
void RenderTooltipBox(int x, int y, const char* text, TooltipLayer layer = TooltipLayer::kOverWindows);

// The digit picture "Interface\newui_number1.tga", loaded on first use.
inline constexpr int kNumberDigitsTexture = 31345;

// The built-in number drawer: the number renderer's digits from the digit
// picture, each (scale - 0.3) x 12 units wide, centred on x.
float DrawDigitPicture(float x, float y, int value, float scale);

// Draws the value's digits centred on x; nothing below scale 0.3. Returns
// the right edge (x when nothing is drawn).
using NumberRenderer = std::function<float(float x, float y, int value, float scale)>;
float RenderNumber(float x, float y, int value, float scale);
// Registers the digit-picture renderer; empty restores the built-in one.
void SetNumberRenderer(NumberRenderer renderer);

}  // namespace qx::ui
