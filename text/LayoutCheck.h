// The layout check of the 2D interface ([Debug] LayoutCheck=1 in
// Data\Custom\config.ini, off by default): every text drawing path reports
// what it draws, and one "[LAYOUT]" line goes to the client log, once per
// text and window, for a text wider or taller than the box it is drawn in, a
// line cut inside a word, a missing text number ("TEXT_NOT_FOUND_N"), a raw
// format conversion ("%d", "%s") and a glyph no face has (drawn as a
// replacement box), and two lines of one window drawn over each other; the
// window manager reports two panels that overlap, and the notice board a
// line of its own drawn over a shown window, a window's text drawn outside
// the window's frame, and what the world draws over itself (names, life
// bars, markers) drawn over a piece of the interface, or
// a name or speech over a character cut by the window's side; a
// button drawn without a picture, or without the tooltip its window gave it.
// With the check off every report returns at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/LayoutRect.h"

namespace qx::text {

// [Debug] LayoutCheck of the custom config file, read once.
bool LayoutCheckOn();
// Sets the switch as if read (tests); -1 reads the file again on next use.
void SetLayoutCheckForTest(int on);
// Forgets the lines already written, so each is written again (tests).
void ResetLayoutCheck();

// The window whose drawing is under way: its name goes into each line ("no
// window" outside any). The window manager, the message boxes and the HTML
// panels open a scope around their drawing; scopes nest. With the check off
// a scope does nothing.
class LayoutWindowScope {
 public:
  explicit LayoutWindowScope(std::string_view name);
  ~LayoutWindowScope();
  LayoutWindowScope(const LayoutWindowScope&) = delete;
  LayoutWindowScope& operator=(const LayoutWindowScope&) = delete;

  // The window's frame once it has drawn (window pixels, the box around what
  // it drew): each text line drawn in this scope that stands outside it is
  // reported. Lines drawn in a scope opened inside this one are not this
  // window's to frame: a drop-down list, a popup or a title tab that stands
  // beside its window on purpose opens its own scope.
  void CheckFrame(const LayoutRect& frame) const;

 private:
  bool active_ = false;
  std::string saved_;
};
const std::string& LayoutWindowName();

// A clip that is a scrolled view's window (a list, a page, a map): the lines
// it cuts at its edges have scrolled there, so its cut is not reported while
// the scope lives. Lines it hides wholly are still left out of the overlap
// comparison. Scopes nest; with the check off a scope does nothing.
class LayoutScrolledViewScope {
 public:
  LayoutScrolledViewScope();
  ~LayoutScrolledViewScope();
  LayoutScrolledViewScope(const LayoutScrolledViewScope&) = delete;
  LayoutScrolledViewScope& operator=(const LayoutScrolledViewScope&) = delete;

 private:
  bool active_ = false;
};

// ---- What the drawing paths report -------------------------------------------

// A text drawn: its missing text numbers and raw format conversions.
void CheckShownText(std::string_view text);
// A text drawn in a box, both in pixels; a box side of 0 is no bound (the
// draw call knows no box that way).
void CheckTextInBox(std::string_view text, int textWidth, int textHeight, int boxWidth, int boxHeight);
// A line drawn in a box of boxHeight px at the box's middle: reported when
// it reaches past the box (the rule below). A band far thinner than the line
// (a gauge's bar) is one to centre on, not a bound.
void CheckLineInBoxHeight(std::string_view text, int textWidth, int textHeight, int boxWidth, int boxHeight);
// A text line drawn at `cell` under a clip that shows `clip` only (both in
// window pixels, top-left origin): reported when the clip's bottom edge cuts
// the line it shows the top of.
void CheckLineCutByClip(std::string_view text, const LayoutRect& cell, const LayoutRect& clip);
// The part of a cell a clip lets through; false when nothing of it shows (a
// row scrolled out of its list is not drawn, so it overlaps nothing).
bool ClipCell(LayoutRect& cell, const LayoutRect& clip);
// A text cut into lines: `line` ends where the cut is made, `rest` follows it.
void CheckLineCut(std::string_view line, std::string_view rest);
// A glyph of the text that no face of the drawing path has.
void ReportReplacementGlyph(std::string_view text, char32_t codepoint);
// Two panels drawn over each other; each given as its name and rectangle.
void ReportPanelOverlap(std::string_view first, const LayoutRect& a, std::string_view second, const LayoutRect& b);
// A text line drawn at its place in window pixels (the rectangle its glyphs
// fill), inside the window whose drawing is under way: a line that crosses
// one drawn before it in the same window by more than a fifth of the
// smaller height, at another height, is reported as lines over each other.
// Outside any window scope nothing is kept.
void CheckTextCell(std::string_view text, const LayoutRect& cell);
// Whether two cells cross so: more than a pixel across, their tops apart,
// and more than a fifth of the smaller height up and down.
bool TextCellsCross(const LayoutRect& a, const LayoutRect& b);
// Whether a line's cell stands outside the window's frame by more than the
// frame's tolerance (a glyph's overhang, a rounded edge) at any side.
constexpr int kFrameTolerance = 2;
bool TextCellOutsideFrame(const LayoutRect& cell, const LayoutRect& frame);
// A text line of the window drawn outside its frame: the text, its cell
// and the frame, in window pixels.
void ReportTextOutsideWindow(std::string_view text, const LayoutRect& cell, const LayoutRect& frame);
// Two lines of text of the window drawn over each other: the upper line's
// text and cell (the face's height at its place), then the lower line's.
void ReportTextLinesOverlap(std::string_view upper, const LayoutRect& a, std::string_view lower, const LayoutRect& b);

// A text of the screen's own (a notice line) drawn over a shown window: the
// text and its place, the window's name and area, in UI units; one line per
// text and window.
void ReportTextOverWindow(std::string_view text, const LayoutRect& line, std::string_view window,
                          const LayoutRect& area);

// A text or picture the world draws over itself (a name, a life bar, a
// marker) drawn over a piece of the interface: what it is and its place, the
// piece's name and area, in UI units; one line per overlay and piece.
void ReportWorldOverlay(std::string_view what, const LayoutRect& place, std::string_view panel,
                        const LayoutRect& area);

// A name or speech over a character cut by the window's side: what it is, its
// horizontal place and the window's width, in UI units; one line per text.
void ReportCutByWindowSide(std::string_view what, const LayoutRect& place, int windowWidth);

// A button drawn at `place` (UI units), named in the line by its caption or
// tooltip. `pictured` is false when the button shows no picture (none given
// and no caption, or its texture never loaded: it draws as a plain box);
// `tipGiven` is set when its window gave it a tooltip, whose text `tip` must
// then be there (not empty, no missing text number). One line per button
// place and fault.
void CheckButtonFace(std::string_view name, const LayoutRect& place, bool pictured, bool tipGiven,
                     std::string_view tip);

// ---- The rules, for the reports and their tests ------------------------------

// The first "TEXT_NOT_FOUND_" with its number in the text; empty when none.
std::string MissingTextNumber(std::string_view text);
// The first printf conversion left in the text ("%d", "%5.2f", "%s",
// "%I64d", ...); empty when none. A lone percent sign, "%%" and "% de" are
// text.
std::string RawFormatConversion(std::string_view text);
// Whether a line textHeight px tall overflows a box boxHeight px tall that it
// is centred in: its letters (three quarters of the line, the rest is the
// face's leading) reach more than a pixel past the box at each edge, in a
// box more than half the line's height.
bool LineOverflowsBoxHeight(int textHeight, int boxHeight);
// Whether the clip's bottom edge cuts the cell: its top shows, and more than
// a quarter of its height (a descender's room) lies below the clip.
bool LineCutByClipBottom(const LayoutRect& cell, const LayoutRect& clip);
// Whether a cut between line and rest falls inside a word while the line
// held a place to break before it (a space, or a hyphen ending a syllable):
// the characters on both sides of the cut are neither spaces nor
// ideographs, which break anywhere. A word longer than the whole line has no
// such place and may be cut.
bool CutsInsideWord(std::string_view line, std::string_view rest);

}  // namespace qx::text
