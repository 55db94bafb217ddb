/*
 * Finds texts, buttons and panels that are drawn badly and writes each finding to the log once.
 * Drawing code opens a window scope, which names the window in the lines and starts a list of its
 * text cells. Rule functions judge texts and rectangles; Check functions apply them, and Report
 * functions word a finding the caller has already made. Everything ends in one writer that drops
 * repeats. The switch, window name, cell stack and written keys are shared state, so window scopes
 * must close in the reverse order of opening.
 */
#include "text/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "app/IniFile.h"
#include "app/ConfigCache.h"
#include "platform/ClientLogWrite.h"
#include "text/LanguageService.h"
#include "text/NumberAnimation.h"

namespace qx::text {

namespace {

// -1 until the setting is read, then 0 or 1.
int g_on = -1;
// Name of the innermost window scope; empty outside of one.
std::string g_window;
// Count of open scrolled views; while it is above 0, CheckLineCutByClip stays silent.
int g_scrolledViews = 0;

// Lines of one run are bounded: past this many the check says so once and
// writes no more (a text that changes every frame could fill the log).
constexpr size_t kLineLimit = 2000;
// The longest piece of a text a line quotes.
constexpr size_t kQuotedBytes = 160;

// The text cells each open window scope has drawn, innermost last.
struct ShownCell {
  LayoutRect cell;
  std::string text;
};
// One list for each active window scope, so texts of a nested window are not compared with those
// of the window around it.
std::vector<std::vector<ShownCell>>& CellStack() {
  static std::vector<std::vector<ShownCell>> stack;
  return stack;
}
// The cells a window keeps: a window draws its lines far below this.
constexpr size_t kMostCells = 800;

// Keys of the findings already written; its size also serves as the line counter.
std::unordered_set<std::string>& Written() {
  static std::unordered_set<std::string> written;
  return written;
}

const std::string& WindowOrNone() {
  static const std::string none = "no window";
  return g_window.empty() ? none : g_window;
}

// The text as a line can hold it: control characters as spaces, cut long.
std::string Quoted(std::string_view text) {
  std::string out;
  const size_t n = std::min(text.size(), kQuotedBytes);
  out.reserve(n + 3);
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out.push_back(c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c));
  }
  if (n < text.size()) out += "...";
  return out;
}

// Writes the line once per kind, window and subject.
void WriteOnce(const char* kind, std::string_view subject, const std::string& line) {
  std::string key = kind;
  key += '|';
  key += WindowOrNone();
  key += '|';
  key.append(subject.data(), subject.size());
  auto& written = Written();
  if (written.size() >= kLineLimit) return;
  if (!written.insert(std::move(key)).second) return;
  // The entry that fills the set writes the closing notice in place of its own line; later calls
  // return at the size test above.
  if (written.size() == kLineLimit) {
    ClientLogWrite("[LAYOUT] %zu lines written; the check writes no more this run\r\n", kLineLimit);
    return;
  }
  ClientLogWriteText(line);
}

std::string Head(std::string_view what) {
  std::string line = "[LAYOUT] ";
  line += what;
  line += " in ";
  line += WindowOrNone();
  line += ": ";
  return line;
}

// ---- Characters ------------------------------------------------------------------

bool DoubleBytePage() {
  const CLanguageService* language = CLanguageService::Global();
  if (language == nullptr) return false;
  const int page = language->GetCodePage();
  return page == 932 || page == 936 || page == 949 || page == 950;
}

// The code point that starts at `begin`: a UTF-8 sequence when the bytes
// form one, else the byte alone (a single-byte code page).
char32_t DecodeAt(std::string_view text, size_t begin, size_t& length) {
  // Needs begin inside the text. On a cut or malformed sequence it returns the first byte with a
  // length of 1.
  const auto b0 = static_cast<unsigned char>(text[begin]);
  length = 1;
  if (b0 < 0x80) return b0;
  const size_t extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
  if (extra == 0 || begin + extra >= text.size()) return b0;
  // The mask drops the length bits of the lead byte. For C3 A9, extra is 1, C3 & 1F is 3, and 3 <<
  // 6 with 29 added gives U+00E9.
  char32_t cp = b0 & (0x3F >> extra);
  for (size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[begin + i]);
    if ((b & 0xC0) != 0x80) return b0;
    cp = (cp << 6) | (b & 0x3F);
  }
  length = extra + 1;
  return cp;
}

// Needs a non-empty text. Steps back over at most three continuation bytes to a possible lead
// byte.
char32_t LastCodepoint(std::string_view text) {
  size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4) --start;
  size_t length = 0;
  const char32_t cp = DecodeAt(text, start, length);
  // If the sequence found doesn't end exactly at the end of the text, the last byte counts as a
  // character of its own.
  return start + length == text.size() ? cp : static_cast<unsigned char>(text.back());
}

char32_t FirstCodepoint(std::string_view text) {
  size_t length = 0;
  return DecodeAt(text, 0, length);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x3000; }

// Scripts that break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsBreakAfter(char32_t c) { return IsSpace(c) || c == '-' || c == '/' || c == 0x2013 || c == 0x2014; }

}  // namespace

bool LayoutCheckOn() {
  // Read once and kept, so a changed setting takes effect only after a negative value is passed to
  // SetLayoutCheckForTest.
  if (g_on < 0) g_on = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "Debug", "LayoutCheck", 0) != 0;
  return g_on == 1;
}

// A negative value makes the next LayoutCheckOn read the setting again.
void SetLayoutCheckForTest(int on) { g_on = on < 0 ? -1 : (on != 0 ? 1 : 0); }

// Forgets the written keys, so known findings are written again and the line limit starts anew.
void ResetLayoutCheck() { Written().clear(); }

// The switch is copied into active_, so the destructor undoes exactly what was done here even if
// the switch changes in between.
LayoutWindowScope::LayoutWindowScope(std::string_view name) : active_(LayoutCheckOn()) {
  if (!active_) return;
  saved_ = std::move(g_window);
  g_window = name;
  CellStack().emplace_back();
}

// Compares the texts recorded so far in the innermost scope with the frame, so it has to run after
// the window's texts are drawn and before a nested scope opens or this one closes. An empty frame
// is ignored.
void LayoutWindowScope::CheckFrame(const LayoutRect& frame) const {
  if (!active_ || CellStack().empty() || frame.width <= 0 || frame.height <= 0) return;
  for (const ShownCell& shown : CellStack().back())
    if (TextCellOutsideFrame(shown.cell, frame)) ReportTextOutsideWindow(shown.text, shown.cell, frame);
}

LayoutWindowScope::~LayoutWindowScope() {
  if (!active_) return;
  g_window = std::move(saved_);
  if (!CellStack().empty()) CellStack().pop_back();
}

const std::string& LayoutWindowName() { return WindowOrNone(); }

LayoutScrolledViewScope::LayoutScrolledViewScope() : active_(LayoutCheckOn()) {
  if (active_) ++g_scrolledViews;
}

LayoutScrolledViewScope::~LayoutScrolledViewScope() {
  if (active_) --g_scrolledViews;
}

// ---- Rules -----------------------------------------------------------------------

std::string MissingTextNumber(std::string_view text) {
  static constexpr std::string_view kMissing = "TEXT_NOT_FOUND_";
  const size_t at = text.find(kMissing);
  if (at == std::string_view::npos) return {};
  size_t end = at + kMissing.size();
  if (end < text.size() && text[end] == '-') ++end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
  return std::string(text.substr(at, end - at));
}

// Returns the first printf conversion left in the text, or an empty string. "Damage %5.2f" gives
// "%5.2f": width 5, precision 2, conversion f. In "100% sure" a space follows the percent sign,
// which is no conversion, so nothing is found.
std::string RawFormatConversion(std::string_view text) {
  for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    size_t i = at + 1;
    if (i < text.size() && text[i] == '%') {
      ++at;  // "%%" is a percent sign the formatter left
      continue;
    }
    while (i < text.size() && (text[i] == '-' || text[i] == '+' || text[i] == '#' || text[i] == '0')) ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    }
    // The Windows 64-bit prefix, as in "%I64d".
    if (text.substr(i, 3) == "I64") {
      i += 3;
    } else {
      while (i < text.size() && (text[i] == 'l' || text[i] == 'h' || text[i] == 'z')) ++i;
    }
    if (i >= text.size()) continue;
    const char conversion = text[i];
    if (std::string_view("diusfxXc").find(conversion) == std::string_view::npos) continue;
    return std::string(text.substr(at, i + 1 - at));
  }
  return {};
}

// Tells whether a wrapped line was split within a word that could have moved down whole. "the
// quick br" and "own fox" give true, because the line has an earlier space. "internationa" and
// "lization" give false: with no earlier break, the word is simply longer than the line.
bool CutsInsideWord(std::string_view line, std::string_view rest) {
  if (line.empty() || rest.empty()) return false;
  const char32_t before = LastCodepoint(line);
  const char32_t after = FirstCodepoint(rest);
  if (IsBreakAfter(before) || IsSpace(after)) return false;
  const bool doubleByte = DoubleBytePage();
  if (doubleByte && (static_cast<unsigned char>(line.back()) >= 0x80 || static_cast<unsigned char>(rest[0]) >= 0x80))
    return false;
  // One character from such a script on either side is enough to allow the break.
  if (BreaksAnywhere(before) || BreaksAnywhere(after)) return false;
  // A place to break earlier in the line: the word could have moved down whole.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    // A hyphen at the very start is not a break, as moving the rest down would leave it alone on
    // the line.
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == ' ' || c == '\t' || (c == '-' && i > 0)) return true;
  }
  return false;
}

// True when the text is over a third taller than the box plus 2 pixels. For a box of 12 the limit
// is 14 * 4 / 3, so 18 passes (54 against 56) and 19 is reported (57). A box no more than half the
// text's height is not judged.
bool LineOverflowsBoxHeight(int textHeight, int boxHeight) {
  return boxHeight > 0 && boxHeight * 2 > textHeight && textHeight * 3 > (boxHeight + 2) * 4;
}

// True when the line's top is visible but more than a quarter of its height lies below the clip.
// With a clip bottom of 100, a cell 16 high at y 90 hides 6 pixels, and 6 * 4 is over 16; at y 88
// it hides 4, which is not.
bool LineCutByClipBottom(const LayoutRect& cell, const LayoutRect& clip) {
  const int clipBottom = clip.y + clip.height;
  const bool topShows = cell.y >= clip.y && cell.y < clipBottom && cell.x < clip.x + clip.width &&
                        cell.x + cell.width > clip.x;
  return topShows && cell.height > 0 && (cell.y + cell.height - clipBottom) * 4 > cell.height;
}

// Cuts the cell to the part inside the clip. A cell from x 90, 20 wide, in a clip ending at 100
// becomes 10 wide. Returns false and leaves the cell untouched when nothing is left.
bool ClipCell(LayoutRect& cell, const LayoutRect& clip) {
  const int left = std::max(cell.x, clip.x), top = std::max(cell.y, clip.y);
  const int right = std::min(cell.x + cell.width, clip.x + clip.width);
  const int bottom = std::min(cell.y + cell.height, clip.y + clip.height);
  if (right <= left || bottom <= top) return false;
  cell = {left, top, right - left, bottom - top};
  return true;
}

// ---- Reports ---------------------------------------------------------------------

void CheckShownText(std::string_view text) {
  if (!LayoutCheckOn() || text.empty()) return;
  // The placeholder is the subject, so one missing number is written once per window even inside
  // different texts.
  if (const std::string missing = MissingTextNumber(text); !missing.empty()) {
    WriteOnce("missing", missing, Head("missing text") + "\"" + Quoted(text) + "\"\r\n");
  }
  if (const std::string raw = RawFormatConversion(text); !raw.empty()) {
    WriteOnce("raw", text, Head("unformatted " + raw) + "\"" + Quoted(text) + "\"\r\n");
  }
}

// A box side of 0 or less is not checked. When both sides are exceeded, the line is filed as too
// wide, and the sizes in it show the height as well.
void CheckTextInBox(std::string_view text, int textWidth, int textHeight, int boxWidth, int boxHeight) {
  if (!LayoutCheckOn() || text.empty()) return;
  const bool wide = boxWidth > 0 && textWidth > boxWidth;
  const bool tall = boxHeight > 0 && textHeight > boxHeight;
  if (!wide && !tall) return;
  char sizes[96];
  std::snprintf(sizes, sizeof sizes, " is %dx%d px, its box %dx%d px\r\n", textWidth, textHeight, boxWidth, boxHeight);
  WriteOnce(wide ? "wide" : "tall", text,
            Head(wide ? "text wider than its box" : "text taller than its box") + "\"" + Quoted(text) + "\"" + sizes);
}

// Passes on a height of 0 unless the line clearly overflows, which turns off the strict height
// test in CheckTextInBox and keeps its width test.
void CheckLineInBoxHeight(std::string_view text, int textWidth, int textHeight, int boxWidth, int boxHeight) {
  CheckTextInBox(text, textWidth, textHeight, boxWidth, LineOverflowsBoxHeight(textHeight, boxHeight) ? boxHeight : 0);
}

void CheckLineCutByClip(std::string_view text, const LayoutRect& cell, const LayoutRect& clip) {
  // Inside a scrolled view a line cut at the bottom is normal, and a text of blanks shows nothing
  // to cut.
  if (!LayoutCheckOn() || g_scrolledViews > 0 || text.find_first_not_of(" \n") == std::string_view::npos ||
      !LineCutByClipBottom(cell, clip))
    return;
  char places[160];
  std::snprintf(places, sizeof places, " (at %d,%d %dx%d, shown down to %d)\r\n", cell.x, cell.y, cell.width,
                cell.height, clip.y + clip.height);
  WriteOnce("clipped", text, Head("text cut by its box's bottom") + "\"" + Quoted(text) + "\"" + places);
}

void CheckLineCut(std::string_view line, std::string_view rest) {
  if (!LayoutCheckOn() || !CutsInsideWord(line, rest)) return;
  // The word the cut falls in, with a bar where it is cut.
  size_t from = line.size();
  while (from > 0 && !IsSpace(static_cast<unsigned char>(line[from - 1]))) --from;
  size_t to = 0;
  while (to < rest.size() && !IsSpace(static_cast<unsigned char>(rest[to]))) ++to;
  // For "a long wal" and "king day" this is "wal|king".
  const std::string word = std::string(line.substr(from)) + "|" + std::string(rest.substr(0, to));
  std::string whole(line);
  whole += '|';
  whole.append(rest.data(), rest.size());
  WriteOnce("cut", whole, Head("word cut inside") + "\"" + Quoted(word) + "\" in \"" + Quoted(whole) + "\"\r\n");
}

// The text is the subject, so one with several replaced characters gets a single line, naming the
// first reported.
void ReportReplacementGlyph(std::string_view text, char32_t codepoint) {
  if (!LayoutCheckOn()) return;
  char head[64];
  std::snprintf(head, sizeof head, "replacement glyph for U+%04X", static_cast<unsigned>(codepoint));
  WriteOnce("glyph", text, Head(head) + "\"" + Quoted(text) + "\"\r\n");
}

void ReportPanelOverlap(std::string_view first, const LayoutRect& a, std::string_view second, const LayoutRect& b) {
  if (!LayoutCheckOn()) return;
  char line[512];
  std::snprintf(line, sizeof line, "[LAYOUT] panels overlap: %.*s at %d,%d %dx%d and %.*s at %d,%d %dx%d\r\n",
                static_cast<int>(first.size()), first.data(), a.x, a.y, a.width, a.height,
                static_cast<int>(second.size()), second.data(), b.x, b.y, b.width, b.height);
  std::string subject(first);
  subject += '|';
  subject.append(second.data(), second.size());
  // The overlap concerns two panels, not the window being drawn. Clearing the name keeps it out of
  // the key, so a pair is written once whichever scope is open.
  const std::string savedWindow = g_window;
  g_window.clear();
  WriteOnce("overlap", subject, line);
  g_window = savedWindow;
}

// Cells with the same y are taken as parts of one line and never cross. Otherwise they must share
// more than 1 pixel across and more than a fifth of the lower height: for cells 15 high, 3 shared
// rows pass and 4 are reported.
bool TextCellsCross(const LayoutRect& a, const LayoutRect& b) {
  if (a.y == b.y) return false;
  const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const int upDown = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > 1 && upDown * 5 > std::max(5, std::min(a.height, b.height));
}

// Compares a text with those drawn earlier in the innermost window scope, then records it for
// later calls and for CheckFrame. Each pair is therefore tested once, when its second text
// arrives.
void CheckTextCell(std::string_view text, const LayoutRect& cell) {
  // A tooltip or boxed label is drawn over the window on purpose.
  if (!LayoutCheckOn() || CellStack().empty() || BoxedTextDrawDepth > 0 || cell.width <= 0 || cell.height <= 0) return;
  if (text.find_first_not_of(" \n") == std::string_view::npos) return;
  std::vector<ShownCell>& cells = CellStack().back();
  // Past the limit a text is neither compared nor recorded, which bounds the work per window.
  if (cells.size() >= kMostCells) return;
  for (const ShownCell& shown : cells) {
    // The same words a step apart are one text drawn twice (a shadow, an outline).
    if (shown.text == text || !TextCellsCross(shown.cell, cell)) continue;
    // The upper text goes first, so drawing the two in either order gives the same key.
    if (shown.cell.y < cell.y) ReportTextLinesOverlap(shown.text, shown.cell, text, cell);
    else ReportTextLinesOverlap(text, cell, shown.text, shown.cell);
  }
  cells.push_back({cell, std::string(text)});
}

// A cell may stick out by kFrameTolerance on each side before it counts as outside.
bool TextCellOutsideFrame(const LayoutRect& cell, const LayoutRect& frame) {
  return cell.x < frame.x - kFrameTolerance || cell.y < frame.y - kFrameTolerance ||
         cell.x + cell.width > frame.x + frame.width + kFrameTolerance ||
         cell.y + cell.height > frame.y + frame.height + kFrameTolerance;
}

void ReportTextOutsideWindow(std::string_view text, const LayoutRect& cell, const LayoutRect& frame) {
  if (!LayoutCheckOn()) return;
  char places[160];
  std::snprintf(places, sizeof places, " (at %d,%d %dx%d, the window %d,%d %dx%d)\r\n", cell.x, cell.y, cell.width,
                cell.height, frame.x, frame.y, frame.width, frame.height);
  WriteOnce("outside", text, Head("text outside its window") + "\"" + Quoted(text) + "\"" + places);
}

void ReportTextLinesOverlap(std::string_view upper, const LayoutRect& a, std::string_view lower, const LayoutRect& b) {
  if (!LayoutCheckOn()) return;
  char places[160];
  std::snprintf(places, sizeof places, " (at %d,%d %dx%d and %d,%d %dx%d)\r\n", a.x, a.y, a.width, a.height, b.x, b.y,
                b.width, b.height);
  std::string subject(upper);
  subject += '|';
  subject.append(lower.data(), lower.size());
  WriteOnce("lines", subject,
            Head("text lines overlap") + "\"" + Quoted(upper) + "\" over \"" + Quoted(lower) + "\"" + places);
}

void ReportTextOverWindow(std::string_view text, const LayoutRect& line, std::string_view window,
                          const LayoutRect& area) {
  if (!LayoutCheckOn()) return;
  char places[160];
  std::snprintf(places, sizeof places, " (at %d,%d %dx%d over %d,%d %dx%d)\r\n", line.x, line.y, line.width,
                line.height, area.x, area.y, area.width, area.height);
  // The line and its key should name the covered window rather than the one being drawn, so the
  // name is swapped for this one write and then put back.
  const std::string savedWindow = g_window;
  g_window.assign(window.data(), window.size());
  WriteOnce("over", text, Head("screen text over a window") + "\"" + Quoted(text) + "\"" + places);
  g_window = savedWindow;
}

void ReportWorldOverlay(std::string_view what, const LayoutRect& place, std::string_view panel,
                        const LayoutRect& area) {
  if (!LayoutCheckOn()) return;
  char places[160];
  std::snprintf(places, sizeof places, " (at %d,%d %dx%d over %d,%d %dx%d)\r\n", place.x, place.y, place.width,
                place.height, area.x, area.y, area.width, area.height);
  // The pair of overlay and panel is the subject, so an overlay is written separately for each
  // panel it covers.
  std::string subject(what);
  subject += '|';
  subject.append(panel.data(), panel.size());
  const std::string line = "[LAYOUT] world overlay over " + std::string(panel) + ": \"" + Quoted(what) + "\"" + places;
  WriteOnce("world", subject, line);
}

void ReportCutByWindowSide(std::string_view what, const LayoutRect& place, int windowWidth) {
  if (!LayoutCheckOn()) return;
  char places[96];
  std::snprintf(places, sizeof places, " (from x %d, %d wide, in a window %d wide)\r\n", place.x, place.width,
                windowWidth);
  WriteOnce("side", what, "[LAYOUT] cut by the window's side: \"" + Quoted(what) + "\"" + places);
}

// Writes up to two lines, for a missing picture and for a missing tooltip. A tooltip is expected
// only when tipGiven is set, and a missing-text placeholder counts as none.
void CheckButtonFace(std::string_view name, const LayoutRect& place, bool pictured, bool tipGiven,
                     std::string_view tip) {
  if (!LayoutCheckOn()) return;
  const bool tipMissing = tipGiven && (tip.empty() || !MissingTextNumber(tip).empty());
  if (pictured && !tipMissing) return;
  char where[96];
  std::snprintf(where, sizeof where, " at %d,%d %dx%d\r\n", place.x, place.y, place.width, place.height);
  const std::string shown = "\"" + Quoted(name.empty() ? std::string_view("button") : name) + "\"" + where;
  // The place is part of the subject, so buttons without a name are told apart by position.
  const std::string subject = std::string(name) + where;
  if (!pictured) WriteOnce("unpictured", subject, Head("button without a picture") + shown);
  if (tipMissing) WriteOnce("untipped", subject, Head("button without its tooltip") + shown);
}

}  // namespace qx::text
