// The small framed gauge the macro cooldown and the event windows draw: a
// shadow, a frame and background, and the filled part, green or red, added
// to the picture; optionally kept inside the screen above the bottom bar.
#pragma once

namespace qx::ui {

// (x, y) after keeping a w x h bar inside the screen: x in 0..W - (w + 5),
// y in 0..H - 47 - (h + 5).
void KeepGaugeOnScreen(float& x, float& y, float w, float h);
void DrawGaugeBar(float x, float y, float w, float h, float fill, bool red, bool keepOnScreen);

}  // namespace qx::ui
