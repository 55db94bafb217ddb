#include "ui/NoticeBandPlace.h"

namespace qx::ui {

namespace {

struct NoticeBandState {
  std::array<float, 4> band{};
  bool noted = false;
};

NoticeBandState& BandState() {
  static NoticeBandState state;
  return state;
}

}  // namespace

void NoteNoticeBand(const std::array<float, 4>& band) {
  BandState().band = band;
  BandState().noted = band[0] < band[2] && band[1] < band[3];
}

void ForgetNoticeBand() { BandState().noted = false; }

bool NoticeBand(std::array<float, 4>& band) {
  if (!BandState().noted) return false;
  band = BandState().band;
  return true;
}

}  // namespace qx::ui
