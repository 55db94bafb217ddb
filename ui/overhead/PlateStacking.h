// The name plates over the world drawn clear of each other and of the life
// bars drawn under them: two characters standing a cell apart project their
// plates onto one place, so the one nearer the bottom of the screen keeps
// its place and each later one that would cross a plate already placed, or
// another character's bar, climbs above it. A mark drawn with a plate (a
// guild's emblem and a faction's beside it, an NPC's icon over it) climbs
// with it and keeps a gap from every bar. A plate over a
// character standing near the window's side moves sideways inside the
// window, so its name and speech show whole.
#pragma once

#include <vector>

namespace qx::ui::overhead {

// A rectangle in window pixels; empty while its width or height is 0.
struct PixelArea {
  int left = 0, top = 0, width = 0, height = 0;
};

// One plate (or bar) as drawn, in window pixels, and the key of the
// character it stands over (-1 for none). A plate's `mark` is where the
// mark drawn with it stands while the plate is at `top`.
struct PlateBox {
  int left = 0, top = 0, width = 0, height = 0;
  int owner = -1;
  PixelArea mark;
};

// The tops the plates are drawn at, in the order given: the plate whose
// bottom is lowest on the screen first keeps its top; every other one that
// crosses a plate placed before it moves up until its bottom meets that
// plate's top, as often as it meets another. The `fixed` boxes (the life
// bars drawn before the plates) keep their places: a plate crossing one
// climbs above it the same way, but for one of its own character, which it
// stands on. A plate's mark counts as part of it: a plate also climbs until
// its mark is clear of the plates and marks placed before it, and until the
// mark ends `markGap` pixels above any bar it would come nearer to, its own
// character's too.
std::vector<int> StackPlates(const std::vector<PlateBox>& plates, const std::vector<PlateBox>& fixed = {},
                             int markGap = 0);

// The left edge a box `width` wide centred at `left` + width / 2 over a
// character is drawn at: moved inside 0..windowWidth while the box shows on
// the window in part and the character under it, which reaches `reach`
// pixels to either side of the box's centre, is at least partly on it. A box
// over a character wholly off the window stays where it is (it goes with the
// character), and one wider than the window keeps its centre.
int PlateLeftInWindow(int left, int width, int windowWidth, int reach);

}  // namespace qx::ui::overhead
