// The sample folder's documents of the login-flow HTML panels:
// Data/UI/ServerSelect.rml (the room list and the login view, bound to
// "ServerSelectData") and Data/UI/CharSelect.rml (the roster, the card and
// the creation view, bound to "CharSelectData"). The rows a person clicks
// first stand at fixed shares of the window, so the end-to-end road finds them.
#pragma once

#include <string>

namespace qx::sample {

// Shares of the window's width and height.
struct PanelRows {
  double left, top, width, rowHeight;
  // The centre of row i.
  double CentreX() const { return left + width / 2; }
  double CentreY(int i) const { return top + rowHeight * (i + 0.5); }
};
inline constexpr PanelRows kServerSelectRoomRows{0.50, 0.34, 0.42, 0.08};
// The colour of a selected room or roster row (drawn nearly opaque; no
// colour of the login scene's video comes near it).
inline constexpr int kSelectedRowRgb[3] = {30, 72, 60};
// The login view's card (left, top, width, height) and its ground.
inline constexpr int kLoginCardRgb[3] = {14, 24, 40};
inline constexpr double kServerSelectLoginCard[4] = {0.32, 0.08, 0.36, 0.84};
inline constexpr PanelRows kCharSelectRosterRows{0.64, 0.22, 0.32, 0.10};
// The creation view's class list: eight whole rows in its place, the rest
// scrolled into it.
inline constexpr PanelRows kCharCreateClassRows{0.06, 0.22, 0.30, 0.075};
inline constexpr int kCharCreateClassRowsShown = 8;

std::string SampleServerSelectDocumentText();
std::string SampleCharSelectDocumentText();

}  // namespace qx::sample
