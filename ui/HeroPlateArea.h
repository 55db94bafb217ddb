// Where the hero's own life bar and name plate stand on the screen this
// frame: the world's overlay passes note them as they place them (before
// they give way to the interface), and the notice board, which draws later
// in the frame, keeps its column above them.
#pragma once

namespace qx::ui {

// Forgets the last frame's area; the world's overlays begin with it.
void ForgetHeroPlateArea();
// A part of the hero's plate at the rectangle (window pixels); the area
// grows to hold every part noted since it was forgotten.
void NoteHeroPlatePart(float x, float y, float width, float height);
// The area noted (window pixels); false when nothing was noted.
bool HeroPlateArea(float& left, float& top, float& right, float& bottom);

}  // namespace qx::ui
