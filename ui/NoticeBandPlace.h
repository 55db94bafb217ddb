// Where the notice board stands over the world this frame: the band above the
// hero's head that the board's column takes, and the hero under it (UI units). A window the client
// places by itself keeps clear of it where the screen leaves it a place, so
// the board keeps standing above the hero instead of dropping under that
// window to the HUD.
#pragma once

#include <array>

namespace qx::ui {

// The band (left, top, right, bottom) the board's column took this frame,
// and the hero under it (his figure, bar and plate): a window moved clear of
// the band keeps off him too where the screen leaves it such a place.
void NoteNoticeBand(const std::array<float, 4>& band, const std::array<float, 4>& hero = {});
// No board shows (no lines, no hero, another scene): nothing to keep clear of.
void ForgetNoticeBand();
// The band last noted; false when none is noted or it is empty.
bool NoticeBand(std::array<float, 4>& band);
// The hero noted with the band; false when none was or no band is noted.
bool NoticeBandHero(std::array<float, 4>& hero);

}  // namespace qx::ui
