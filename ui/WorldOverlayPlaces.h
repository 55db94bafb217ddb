// Where the world's overlays stood on the screen this frame, as their passes
// placed them: the hero himself, from his feet to the top of his head, with
// his own life bar, name plate and speech (the notice board, which draws
// later in the frame, keeps its column above them, name plate shown or not;
// the map's name banner keeps clear of his plate and speech)
// and every life bar drawn (the name plates, drawn after the bars, climb
// above another character's bar they would cross).
#pragma once

#include <cstdint>
#include <vector>

namespace qx::ui {

// Forgets the last frame's places; the world's overlays begin with it.
void ForgetWorldOverlayPlaces();

// A part of the hero at the rectangle (window pixels): his figure, or a part
// of his plate noted where it stands before it gives way to the interface;
// the area grows to hold every part noted since the places were forgotten.
void NoteHeroPart(float x, float y, float width, float height);
// His name plate or what he says in its box over it: a part of the hero that
// is also kept apart as his words (the map's name banner, drawn after them,
// keeps clear of them).
void NoteHeroWords(float x, float y, float width, float height);
// The areas noted (window pixels); false when nothing was noted.
bool HeroArea(float& left, float& top, float& right, float& bottom);
bool HeroWordsArea(float& left, float& top, float& right, float& bottom);

// A life bar drawn at the rectangle (window pixels: a monster's frame and the
// name over a pointed one's bar, a player's pictures), with the key of its
// character.
struct DrawnLifeBar {
  uint16_t key = 0;
  int left = 0, top = 0, width = 0, height = 0;
};
void NoteLifeBarDrawn(const DrawnLifeBar& bar);
// The bars noted since the places were forgotten, in the order drawn.
const std::vector<DrawnLifeBar>& LifeBarsDrawn();

}  // namespace qx::ui
