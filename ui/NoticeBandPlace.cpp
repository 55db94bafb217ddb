/*
 * Holds one shared record of the last noted band and hero, which the functions here write,
 * invalidate and copy out.
 */
#include "ui/NoticeBandPlace.h"

namespace qx::ui {

namespace {

struct NoticeBandState {
  std::array<float, 4> band{};
  std::array<float, 4> hero{};
  bool noted = false;
};

NoticeBandState& BandState() {
  static NoticeBandState state;
  return state;
}

}  // namespace

void NoteNoticeBand(const std::array<float, 4>& band, const std::array<float, 4>& hero) {
  BandState().band = band;
  BandState().hero = hero;
  // A band without width or height counts as none, which also hides the hero noted with it.
  BandState().noted = band[0] < band[2] && band[1] < band[3];
}

void ForgetNoticeBand() { BandState().noted = false; }

bool NoticeBand(std::array<float, 4>& band) {
  if (!BandState().noted) return false;
  band = BandState().band;
  return true;
}

bool NoticeBandHero(std::array<float, 4>& hero) {
  const NoticeBandState& state = BandState();
  // The default hero is all zeros and fails this test.
  if (!state.noted || !(state.hero[0] < state.hero[2] && state.hero[1] < state.hero[3])) return false;
  hero = state.hero;
  return true;
}

}  // namespace qx::ui
