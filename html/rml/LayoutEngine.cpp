/*
 * Gives the elements of a tree their border boxes in document pixels and text nodes their runs.
 * Layout starts the walk, and LayoutBlock handles one element: edges, width, content through
 * LayoutChildren or LayoutFlex, height, then overflow. Inline content is gathered flat by an
 * InlineFormatter and placed line by line. Absolute and fixed elements are just noted in frames_
 * during the walk and laid out once the box they refer to has its size. Much is laid out at the
 * origin first and moved by ShiftSubtree when its place is known.
 */
#include "html/rml/LayoutEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlScrolling.h"

namespace qx::rml {
namespace {

using P = PropertyId;

// DisplayOf returns a reference, so its answer for text nodes needs a string that outlives the
// call.
const std::string kInline = "inline";

// LayoutChildren stacks these, and other kinds go to the inline formatter. Tables, rows and cells
// have no layout of their own in LayoutBlock and stack like blocks.
bool IsBlockLevel(const Element& e) {
  const std::string& d = DisplayOf(e);
  return d == "block" || d == "flex" || d == "table" || d == "table-row" || d == "table-cell";
}

// Boxes that sit in a line like one unbreakable word but are laid out inside as blocks.
bool IsAtomicInline(const Element& e) {
  const std::string& d = DisplayOf(e);
  return d == "inline-block" || d == "inline-flex";
}

bool IsFlexContainer(const Element& e) {
  const std::string& d = DisplayOf(e);
  return d == "flex" || d == "inline-flex";
}

// Matches single bytes, so a no-break space, two bytes in UTF-8, stays part of its word.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Works byte by byte, so the text keeps its length. The casts to unsigned char are needed because
// toupper and tolower are undefined for negative values.
std::string TransformText(std::string word, const ComputedStyle& style) {
  const Value& t = style.Get(P::TextTransform);
  if (t.IsKeyword("uppercase")) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (t.IsKeyword("lowercase")) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  } else if (t.IsKeyword("capitalize") && !word.empty()) {
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  }
  return word;
}

}  // namespace

const std::string& DisplayOf(const Element& e) {
  if (e.IsText()) return kInline;
  return e.Style().Get(P::Display).text;
}

bool IsOutOfFlow(const Element& e) {
  if (e.IsText()) return false;
  const ComputedStyle& s = e.Style();
  return s.Is(P::Position, "absolute") || s.Is(P::Position, "fixed");
}

float LayoutEngine::LineHeightOf(const ComputedStyle& style) const {
  // A face shaped larger than asked (the minimum size rule) takes its lines
  // along, so lines never run into each other: a share of the font is a
  // share of the face, and a length at least the face's height.
  const float asked = style.FontSizePx();
  const float shaped = TextSizePx(fonts_, style);
  const Value& v = style.Get(P::LineHeight);
  // A factor of 1.5 with 8 asked and 10 shaped gives 15, not 12.
  if (v.kind == ValueKind::Number) return v.number * std::max(asked, shaped);
  const float line = style.ResolvePx(v, asked, context_, std::max(asked, shaped) * 1.2f);
  if (shaped <= asked) return line;
  // A line height of 9 for a face with ascent 8 and descent 3 becomes 11.
  return std::max(line, fonts_.Ascent(shaped) + fonts_.Descent(shaped));
}

// What lies between the border box and the content box; margins are not part of it.
float LayoutEngine::HorizontalFrame(const LayoutBox& b) const {
  return b.border.left + b.border.right + b.padding.left + b.padding.right;
}

float LayoutEngine::VerticalFrame(const LayoutBox& b) const {
  return b.border.top + b.border.bottom + b.padding.top + b.padding.bottom;
}

// Percentages refer to the container's width cw, for the top and bottom edges too. Auto margins
// come out as 0 until ResolveWidthAndMargins shares out the free space. Margins may be negative,
// while padding and borders are held at zero or above.
void LayoutEngine::ComputeEdges(Element& e, float cw) {
  LayoutBox& b = e.MutableBox();
  const ComputedStyle& s = e.Style();
  b.margin = {s.ResolvePx(P::MarginTop, cw, context_), s.ResolvePx(P::MarginRight, cw, context_),
              s.ResolvePx(P::MarginBottom, cw, context_), s.ResolvePx(P::MarginLeft, cw, context_)};
  b.padding = {std::max(0.0f, s.ResolvePx(P::PaddingTop, cw, context_)),
               std::max(0.0f, s.ResolvePx(P::PaddingRight, cw, context_)),
               std::max(0.0f, s.ResolvePx(P::PaddingBottom, cw, context_)),
               std::max(0.0f, s.ResolvePx(P::PaddingLeft, cw, context_))};
  b.border = {std::max(0.0f, s.ResolvePx(P::BorderTopWidth, cw, context_)),
              std::max(0.0f, s.ResolvePx(P::BorderRightWidth, cw, context_)),
              std::max(0.0f, s.ResolvePx(P::BorderBottomWidth, cw, context_)),
              std::max(0.0f, s.ResolvePx(P::BorderLeftWidth, cw, context_))};
}

// Takes and returns a content width, so limits given for the border box lose the frame first. The
// edges of e must be computed before. The minimum is applied last and wins: 300 with maximum 100
// and minimum 150 gives 150.
float LayoutEngine::ClampWidth(const Element& e, float w, float cw) const {
  const ComputedStyle& s = e.Style();
  const float frame = s.Is(P::BoxSizing, "border-box") ? HorizontalFrame(e.Box()) : 0.0f;
  const Value& max = s.Get(P::MaxWidth);
  // A maximum that is a keyword sets no limit; without this test it would resolve to 0 and close
  // the box.
  if (max.kind == ValueKind::Length) w = std::min(w, s.ResolvePx(max, cw, context_) - frame);
  w = std::max(w, s.ResolvePx(P::MinWidth, cw, context_) - frame);
  return std::max(0.0f, w);
}

// A negative ch means the container's height is open; percentage limits are then skipped, as they
// have nothing to refer to.
float LayoutEngine::ClampHeight(const Element& e, float h, float ch) const {
  const ComputedStyle& s = e.Style();
  const float frame = s.Is(P::BoxSizing, "border-box") ? VerticalFrame(e.Box()) : 0.0f;
  const float base = ch < 0 ? 0.0f : ch;
  const Value& max = s.Get(P::MaxHeight);
  if (max.kind == ValueKind::Length && (max.length.unit != Unit::Percent || ch >= 0)) {
    h = std::min(h, s.ResolvePx(max, base, context_) - frame);
  }
  const Value& min = s.Get(P::MinHeight);
  if (min.length.unit != Unit::Percent || ch >= 0) h = std::max(h, s.ResolvePx(min, base, context_) - frame);
  return std::max(0.0f, h);
}

// Resetting the box also drops its text runs and scroll position, so an element shown again later
// starts unscrolled.
void LayoutEngine::HideSubtree(Element& e) {
  std::vector<Element*> pending{&e};
  while (!pending.empty()) {
    Element* n = pending.back();
    pending.pop_back();
    n->MutableBox() = LayoutBox();
    for (int i = 0; i < n->ChildCount(); ++i) pending.push_back(n->Child(i));
  }
}

// Boxes and runs hold document coordinates, so moving an element means moving all it contains.
// This lets callers lay out at the origin and place the result afterwards without a second layout.
void LayoutEngine::ShiftSubtree(Element& e, float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  std::vector<Element*> pending{&e};
  while (!pending.empty()) {
    Element* n = pending.back();
    pending.pop_back();
    LayoutBox& b = n->MutableBox();
    b.x += dx;
    b.y += dy;
    for (TextRun& run : b.runs) {
      run.x += dx;
      run.y += dy;
      run.baseline += dy;
    }
    for (int i = 0; i < n->ChildCount(); ++i) pending.push_back(n->Child(i));
  }
}

// Left wins over right and top over bottom; a right offset of 10 moves the element by -10. It runs
// after the size is settled and leaves that size alone, so siblings keep their places.
void LayoutEngine::ApplyRelativeOffset(Element& e, float cw, float ch) {
  const ComputedStyle& s = e.Style();
  if (!s.Is(P::Position, "relative")) return;
  float dx = 0, dy = 0;
  if (!s.IsAuto(P::Left)) dx = s.ResolvePx(P::Left, cw, context_);
  else if (!s.IsAuto(P::Right)) dx = -s.ResolvePx(P::Right, cw, context_);
  if (!s.IsAuto(P::Top)) dy = s.ResolvePx(P::Top, std::max(ch, 0.0f), context_);
  else if (!s.IsAuto(P::Bottom)) dy = -s.ResolvePx(P::Bottom, std::max(ch, 0.0f), context_);
  ShiftSubtree(e, dx, dy);
}

// ---------------------------------------------------------------------------
// Inline formatting: items gathered flat, broken into lines, then placed.

class InlineFormatter {
 public:
  // Add takes the children in document order, after which either Place or IntrinsicWidth is
  // called. The block's box needs its width before Place, since percentages of inline edges refer
  // to it.
  InlineFormatter(LayoutEngine& engine, Element& block) : engine_(engine), block_(block) {}

  void Add(Element& e) {
    if (e.IsText()) {
      AddText(e);
      return;
    }
    if (DisplayOf(e) == "none") {
      engine_.HideSubtree(e);
      return;
    }
    if (IsOutOfFlow(e)) {
      // Kept in the item list, so that its static position is the point the line has reached
      // there.
      items_.push_back({Item::Absolute, &e});
      return;
    }
    if (e.Tag() == "br") {
      e.MutableBox() = LayoutBox();
      items_.push_back({Item::Break, &e});
      return;
    }
    if (IsAtomicInline(e)) {
      Item item{Item::Atomic, &e};
      item.wrap = true;
      items_.push_back(item);
      return;
    }
    // An inline element: its horizontal edges take room at its start and end.
    LayoutBox& b = e.MutableBox();
    // Cleared first, because placement grows the box from nothing by the rectangles on each line.
    b = LayoutBox();
    b.visible = true;
    engine_.ComputeEdges(e, block_.Box().ContentWidth());
    Item open{Item::Open, &e};
    // Margin 2, border 1 and padding 5 make the opening item 8 wide. The right edges go to the
    // closing item, so an element broken over lines has each edge on its own line.
    open.width = b.margin.left + b.border.left + b.padding.left;
    items_.push_back(open);
    // Nested inline elements are flattened: their items lie between the opening and closing item,
    // so one line breaker sees them all in a single list.
    for (int i = 0; i < e.ChildCount(); ++i) Add(*e.Child(i));
    Item close{Item::Close, &e};
    close.width = b.margin.right + b.border.right + b.padding.right;
    items_.push_back(close);
  }

  // Breaks and places the lines at (x, y) in width; returns their height.
  float Place(float x, float y, float width) {
    const ComputedStyle& blockStyle = block_.Style();
    float top = y;
    size_t start = 0;
    while (start < items_.size()) {
      size_t end = start;
      float used = 0;
      bool content = false;
      bool forced = false;
      for (; end < items_.size(); ++end) {
        Item& item = items_[end];
        if (item.kind == Item::Break) {
          forced = true;
          break;
        }
        // Drops spaces at the start of a line and after another space. The flag carries over
        // element borders, so a space on each side of a tag still shows as one.
        if (item.kind == Item::Space && item.collapsible && (!content || lastWasSpace_)) {
          item.skip = true;
          continue;
        }
        // Measured just when the line reaches it, since the break test below needs the width.
        if (item.kind == Item::Atomic) MeasureAtomic(item);
        const bool breakable = item.kind == Item::Word || item.kind == Item::Atomic;
        // The content test lets the first word or box stay on its line even when it is too wide.
        if (breakable && content && item.wrap && used + item.width > width + 0.01f) break;
        // A word longer than the whole line breaks between its characters
        // where its style lets it (overflow-wrap: break-word or anywhere).
        if (item.kind == Item::Word && !content && item.wrap && used + item.width > width + 0.01f &&
            !item.element->Style().Is(P::OverflowWrap, "normal") && SplitWord(end, width - used)) {
          // SplitWord inserts into items_, which can move the storage, so the item is fetched
          // again by index.
          Item& head = items_[end];
          head.skip = false;
          used += head.width;
          content = true;
          lastWasSpace_ = false;
          ++end;
          break;
        }
        item.skip = false;
        used += item.width;
        if (breakable) content = true;
        lastWasSpace_ = item.kind == Item::Space;
      }
      // Trailing collapsible spaces hang outside the line.
      for (size_t k = end; k > start; --k) {
        // Walks back over opening, closing and skipped items, so the space in "word " is found
        // even inside an element that closes at the line's end. The first other item stops the
        // walk.
        Item& item = items_[k - 1];
        if (item.kind == Item::Space && item.collapsible && !item.skip) {
          item.skip = true;
          used -= item.width;
          continue;
        }
        if (item.kind == Item::Open || item.kind == Item::Close || item.skip) continue;
        break;
      }
      // Whitespace between blocks must not open a line. Text, atomic boxes, a forced break or an
      // inline element with horizontal padding or border does; otherwise the absolute elements are
      // noted and no height is added.
      if (content || forced || HasInlineBoxes(start, end)) {
        top += PlaceLine(start, end, x, top, width, used, blockStyle);
      } else {
        PlaceAbsolutes(start, end, x, top);
      }
      lastWasSpace_ = false;
      // The first item always fits, so every line makes progress.
      start = forced ? end + 1 : std::max(end, start + 1);
    }
    return top - y;
  }

  // Widest line when nothing wraps (maxContent), or widest unbreakable item.
  float IntrinsicWidth(bool maxContent) {
    // Starting as if after a space leaves leading collapsible spaces out.
    float line = 0, widest = 0;
    bool lastSpace = true;
    for (Item& item : items_) {
      if (item.kind == Item::Atomic) item.width = engine_.IntrinsicWidth(*item.element, maxContent);
      if (item.kind == Item::Break) {
        widest = std::max(widest, line);
        line = 0;
        lastSpace = true;
        continue;
      }
      if (item.kind == Item::Space && item.collapsible && lastSpace) continue;
      if (maxContent) {
        line += item.width;
      } else if (item.kind == Item::Space && item.wrap) {
        // A space that may wrap ends an unbreakable piece, so "one three" gives the width of
        // "three" and not of the whole text.
        widest = std::max(widest, line);
        line = 0;
      } else {
        line += item.width;
      }
      lastSpace = item.kind == Item::Space;
      widest = std::max(widest, line);
    }
    return std::max(widest, line);
  }

 private:
  // One step along a line. Words and spaces know their width when added, opening and closing items
  // carry the edges of their element, and an atomic box gets its width when measured. Items marked
  // skip stay in the list but take no room.
  struct Item {
    enum Kind { Word, Space, Break, Atomic, Open, Close, Absolute };
    Item(Kind k, Element* e, std::string t = {}, float w = 0, bool wraps = true, bool collapses = true)
        : kind(k), element(e), text(std::move(t)), width(w), wrap(wraps), collapsible(collapses) {}
    Kind kind;
    Element* element;
    std::string text;
    float width = 0;
    bool wrap = true;
    bool collapsible = true;
    bool skip = false;
    bool measured = false;
  };

  void AddText(Element& node) {
    const ComputedStyle& s = node.Style();
    const std::string& ws = s.Get(P::WhiteSpace).text;
    // The modes combine three switches: pre-line collapses spaces yet keeps breaks, pre-wrap keeps
    // both and still wraps, nowrap collapses both and does not wrap.
    const bool collapseSpaces = ws == "normal" || ws == "nowrap" || ws == "pre-line";
    const bool keepBreaks = ws == "pre" || ws == "pre-wrap" || ws == "pre-line";
    const bool wrap = ws != "nowrap" && ws != "pre";
    const float size = TextSizePx(engine_.fonts_, s);
    // Cleared here because PlaceLine appends the runs; those of an earlier layout would otherwise
    // stay.
    node.MutableBox() = LayoutBox();
    node.MutableBox().visible = true;
    const std::string& text = node.Text();
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n' && keepBreaks) {
        items_.push_back({Item::Break, &node});
        ++i;
        continue;
      }
      if (IsSpace(c)) {
        size_t j = i;
        while (j < text.size() && IsSpace(text[j]) && !(text[j] == '\n' && keepBreaks)) ++j;
        if (collapseSpaces) {
          // However long the stretch of whitespace, it becomes one space item.
          Item space{Item::Space, &node, " ", engine_.fonts_.Advance(U' ', size), wrap, true};
          items_.push_back(space);
        } else {
          for (size_t k = i; k < j; ++k) {
            Item space{Item::Space, &node, " ", engine_.fonts_.Advance(U' ', size), wrap, false};
            // A tab is four spaces wide wherever it stands; there are no tab stops.
            if (text[k] == '\t') {
              space.text = "    ";
              space.width *= 4;
            }
            items_.push_back(space);
          }
        }
        i = j;
        continue;
      }
      size_t j = i;
      while (j < text.size() && !IsSpace(text[j])) ++j;
      // Transformed before it is measured, so the width belongs to the letters that are shown.
      Item word{Item::Word, &node, TransformText(text.substr(i, j - i), s)};
      word.wrap = wrap;
      for (size_t pos = 0; pos < word.text.size();) word.width += engine_.fonts_.Advance(NextCodepoint(word.text, pos), size);
      items_.push_back(std::move(word));
      i = j;
    }
  }

  // Cuts the word at `index` after the characters that fit `room` (one at
  // least), the rest a word of its own after it; false when nothing is cut.
  bool SplitWord(size_t index, float room) {
    const Item& word = items_[index];
    const float size = TextSizePx(engine_.fonts_, word.element->Style());
    float used = 0;
    size_t cut = 0;
    for (size_t pos = 0; pos < word.text.size();) {
      const size_t at = pos;
      const float advance = engine_.fonts_.Advance(NextCodepoint(word.text, pos), size);
      // The first character is taken even without room, so the caller gains at least one per line.
      // With advances of 6 and room for 20, three characters fit at 18 and the fourth would reach
      // 24.
      if (at > 0 && used + advance > room + 0.01f) break;
      used += advance;
      // The position after a whole code point, so a cut does not split a UTF-8 sequence.
      cut = pos;
    }
    if (cut == 0 || cut >= word.text.size()) return false;
    // Copied before the text is cut, and before the insertion that makes the reference to the word
    // invalid. The rest keeps its wrap flag and can be split again on the next line.
    Item rest = word;
    rest.text = word.text.substr(cut);
    rest.width = word.width - used;
    items_[index].text.resize(cut);
    items_[index].width = used;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(rest));
    return true;
  }

  void MeasureAtomic(Item& item) {
    // A box that did not fit comes up again on the next line and must not be laid out twice.
    if (item.measured) return;
    item.measured = true;
    const float cw = block_.Box().ContentWidth();
    item.width = engine_.LayoutBlock(*item.element, 0, 0, cw, -1, true);
    const LayoutBox& b = item.element->Box();
    // LayoutBlock returns a height; the room the line needs is the margin box's width, read from
    // the element.
    item.width = b.width + b.margin.left + b.margin.right;
  }

  // An element without text still makes a line when its horizontal padding or border can be seen.
  // Margins alone do not count.
  bool HasInlineBoxes(size_t start, size_t end) const {
    for (size_t k = start; k < end; ++k) {
      const Item& item = items_[k];
      if (item.kind == Item::Open && HorizontalEdges(*item.element) > 0) return true;
    }
    return false;
  }

  static float HorizontalEdges(const Element& e) {
    const LayoutBox& b = e.Box();
    return b.padding.left + b.padding.right + b.border.left + b.border.right;
  }

  void Metrics(const ComputedStyle& s, float& above, float& below) {
    const float size = TextSizePx(engine_.fonts_, s);
    const float ascent = engine_.fonts_.Ascent(size);
    const float descent = engine_.fonts_.Descent(size);
    // Half of what the line height leaves over goes above and half below: ascent 9, descent 3 and
    // line height 16 give 11 above and 5 below. A line height smaller than the face makes the
    // share negative.
    const float leading = (engine_.LineHeightOf(s) - (ascent + descent)) / 2.0f;
    above = ascent + leading;
    below = descent + leading;
  }

  void PlaceAbsolutes(size_t start, size_t end, float x, float y) {
    for (size_t k = start; k < end; ++k) {
      if (items_[k].kind == Item::Absolute) engine_.RecordAbsolute(*items_[k].element, x, y);
    }
  }

  // Two passes over the items: the first finds the height above and below the baseline, the second
  // places things on it. The baseline depends on the tallest item, so nothing can be placed
  // earlier. Returns the line's height.
  float PlaceLine(size_t start, size_t end, float x, float top, float width, float used,
                  const ComputedStyle& blockStyle) {
    float above = 0, below = 0;
    // The block's own font sets the least height, so a line of small text is no lower than the
    // block's line height.
    Metrics(blockStyle, above, below);
    for (size_t k = start; k < end; ++k) {
      const Item& item = items_[k];
      if (item.skip) continue;
      float a = 0, b = 0;
      if (item.kind == Item::Word || item.kind == Item::Space) {
        Metrics(item.element->Style(), a, b);
      } else if (item.kind == Item::Atomic) {
        const LayoutBox& box = item.element->Box();
        // An atomic box stands on the baseline with its bottom margin edge, so its whole height
        // counts above.
        a = box.height + box.margin.top + box.margin.bottom;
      } else if (item.kind == Item::Open) {
        Metrics(item.element->Style(), a, b);
      } else {
        continue;
      }
      above = std::max(above, a);
      below = std::max(below, b);
    }
    const float baseline = top + above;
    float cursor = x;
    const std::string& align = blockStyle.Get(P::TextAlign).text;
    // A line wider than its block starts at the left edge for every alignment.
    const float free = std::max(0.0f, width - used);
    if (align == "center") cursor += free / 2.0f;
    else if (align == "right") cursor += free;
    for (size_t k = start; k < end; ++k) {
      Item& item = items_[k];
      if (item.skip && item.kind != Item::Open && item.kind != Item::Close) continue;
      switch (item.kind) {
        case Item::Word:
        case Item::Space: {
          LayoutBox& box = item.element->MutableBox();
          float a = 0, b = 0;
          Metrics(item.element->Style(), a, b);
          // Words and spaces of one node that follow each other without a gap join into one run.
          // The baselines can be compared exactly, because items of one line share the same value.
          if (!box.runs.empty() && box.runs.back().baseline == baseline &&
              std::fabs(box.runs.back().x + box.runs.back().width - cursor) < 0.01f) {
            box.runs.back().text += item.text;
            box.runs.back().width += item.width;
          } else {
            box.runs.push_back({cursor, baseline - a, item.width, baseline, item.text});
          }
          Extend(box, cursor, baseline - a, item.width, a + b);
          break;
        }
        case Item::Atomic: {
          const LayoutBox& box = item.element->Box();
          const float h = box.height + box.margin.top + box.margin.bottom;
          // MeasureAtomic laid the box out at the origin; the shift puts its margin box at the
          // cursor with its bottom on the baseline.
          engine_.ShiftSubtree(*item.element, cursor + box.margin.left - box.x,
                               baseline - h + box.margin.top - box.y);
          break;
        }
        case Item::Open:
        case Item::Close: {
          LayoutBox& box = item.element->MutableBox();
          float a = 0, b = 0;
          Metrics(item.element->Style(), a, b);
          const float size = TextSizePx(engine_.fonts_, item.element->Style());
          const float ascent = engine_.fonts_.Ascent(size), descent = engine_.fonts_.Descent(size);
          // The opening rectangle starts after the left margin and the closing one ends before the
          // right margin. Joined by Extend, they span what lies between them on a line.
          const float left = item.kind == Item::Open ? cursor + box.margin.left : cursor;
          const float right = item.kind == Item::Open ? cursor + item.width : cursor + item.width - box.margin.right;
          // Based on the face's height and not the line height, so vertical padding shows outside
          // the line without making it taller.
          Extend(box, left, baseline - ascent - box.padding.top - box.border.top, right - left,
                 ascent + descent + VerticalFrameOf(box));
          break;
        }
        case Item::Absolute: engine_.RecordAbsolute(*item.element, cursor, top); break;
        case Item::Break: break;
      }
      cursor += item.width;
    }
    return above + below;
  }

  static float VerticalFrameOf(const LayoutBox& b) {
    return b.padding.top + b.padding.bottom + b.border.top + b.border.bottom;
  }

  // Grows a box to hold a rectangle; the first rectangle sets it.
  static void Extend(LayoutBox& box, float x, float y, float w, float h) {
    // The flag tells a box that already holds an empty rectangle from a fresh one, whose position
    // 0, 0 must not be drawn into the union.
    if (box.width == 0 && box.height == 0 && !box.extended) {
      box.x = x;
      box.y = y;
      box.width = w;
      box.height = h;
      box.extended = true;
      return;
    }
    const float right = std::max(box.x + box.width, x + w), bottom = std::max(box.y + box.height, y + h);
    box.x = std::min(box.x, x);
    box.y = std::min(box.y, y);
    box.width = right - box.x;
    box.height = bottom - box.y;
  }

  LayoutEngine& engine_;
  Element& block_;
  std::vector<Item> items_;
  bool lastWasSpace_ = false;
};

// ---------------------------------------------------------------------------

void LayoutEngine::RecordAbsolute(Element& e, float x, float y) {
  // A pass that merely asks for widths records nothing, since the real layout comes by again and
  // would record the element twice.
  if (measureDepth_ > 0 || frames_.empty()) return;
  // The first frame belongs to the root and serves fixed elements; the last belongs to the nearest
  // positioned ancestor.
  PositionedFrame& frame = e.Style().Is(P::Position, "fixed") ? frames_.front() : frames_.back();
  frame.pending.push_back({&e, x, y});
}

float LayoutEngine::IntrinsicWidth(Element& e, bool maxContent) {
  // Border box plus margins of e when it sizes to its content.
  ++measureDepth_;
  // The container's width is unknown here, so percentage edges count as 0. They stay so in the box
  // until LayoutBlock computes them with the real width.
  ComputeEdges(e, 0);
  const ComputedStyle& s = e.Style();
  const LayoutBox& b = e.Box();
  float content = 0;
  const Value& width = s.Get(P::Width);
  // A width in fixed units settles the matter without a look at the content. A percentage has no
  // base yet and is treated like auto.
  if (width.kind == ValueKind::Length && !width.length.IsAuto() && width.length.unit != Unit::Percent) {
    content = s.ResolvePx(width, 0, context_);
    if (s.Is(P::BoxSizing, "border-box")) content -= HorizontalFrame(b);
  } else {
    content = ContentIntrinsicWidth(e, maxContent);
    ComputeEdges(e, 0);
  }
  content = ClampWidth(e, content, 0);
  const LayoutBox& edges = e.Box();
  --measureDepth_;
  return content + HorizontalFrame(edges) + std::max(0.0f, edges.margin.left) + std::max(0.0f, edges.margin.right);
}

float LayoutEngine::ContentIntrinsicWidth(Element& e, bool maxContent) {
  if (IsTextControl(e)) {
    // As wide as its size (a textarea's cols) in characters, 20 without one, whatever its value holds.
    long characters = 20;
    if (const std::string* text = e.Attribute(e.Tag() == "textarea" ? "cols" : "size")) {
      char* end = nullptr;
      const long n = std::strtol(text->c_str(), &end, 10);
      // Text that is no number, or not above 0, leaves the 20 in place. A size of 30 with a digit
      // 7 wide gives 210.
      if (end != text->c_str() && n > 0) characters = std::min(n, 1000L);
    }
    return static_cast<float>(characters) * fonts_.Advance(U'0', TextSizePx(fonts_, e.Style()));
  }
  const bool flexRow = IsFlexContainer(e) && (e.Style().Get(P::FlexDirection).text.rfind("row", 0) == 0);
  if (flexRow) {
    float sum = 0, widest = 0;
    int count = 0;
    for (int i = 0; i < e.ChildCount(); ++i) {
      Element& c = *e.Child(i);
      if (c.IsText() || DisplayOf(c) == "none" || IsOutOfFlow(c)) continue;
      const float w = IntrinsicWidth(c, maxContent);
      sum += w;
      widest = std::max(widest, w);
      ++count;
    }
    const float gap = e.Style().ResolvePx(P::ColumnGap, 0, context_);
    // Items of 50 and 80 with a gap of 10 need 140 side by side; the least width is that of the
    // widest item, 80.
    return maxContent ? sum + gap * static_cast<float>(std::max(0, count - 1)) : widest;
  }
  float widest = 0;
  InlineFormatter inlines(*this, e);
  bool anyInline = false;
  for (int i = 0; i < e.ChildCount(); ++i) {
    Element& c = *e.Child(i);
    if (!c.IsText() && (DisplayOf(c) == "none" || IsOutOfFlow(c))) continue;
    if (!c.IsText() && IsBlockLevel(c)) {
      widest = std::max(widest, IntrinsicWidth(c, maxContent));
    } else {
      inlines.Add(c);
      anyInline = true;
    }
  }
  if (anyInline) widest = std::max(widest, inlines.IntrinsicWidth(maxContent));
  return widest;
}

// Three cases in order: a forced width, an auto width, a width from the style. Needs the edges
// from ComputeEdges, returns the width of the content box and may rewrite the auto margins in the
// box.
void LayoutEngine::ResolveWidthAndMargins(Element& e, float cw, bool shrink, float forcedWidth, float fitWidth,
                                          float& contentWidth) {
  LayoutBox& b = e.MutableBox();
  const ComputedStyle& s = e.Style();
  const float frame = HorizontalFrame(b);
  const bool autoLeft = s.IsAuto(P::MarginLeft), autoRight = s.IsAuto(P::MarginRight);
  if (forcedWidth >= 0) {
    // A forced width is a border box and skips the minimum and maximum, as flex layout and
    // opposite offsets have already settled it.
    contentWidth = std::max(0.0f, forcedWidth - frame);
    return;
  }
  if (s.IsAuto(P::Width)) {
    const float room = shrink && fitWidth >= 0 ? fitWidth : cw;
    const float available = room - b.margin.left - b.margin.right - frame;
    if (shrink) {
      const float maxContent = ContentIntrinsicWidth(e, true);
      const float minContent = ContentIntrinsicWidth(e, false);
      ComputeEdges(e, cw);
      // The room is used as far as the content can fill it, but not below its widest unbreakable
      // piece. With 40 and 200 as limits, room for 120 gives 120, room for 20 gives 40 and room
      // for 300 gives 200.
      contentWidth = std::min(std::max(minContent, available), maxContent);
    } else {
      contentWidth = available;
    }
    contentWidth = ClampWidth(e, contentWidth, cw);
    return;
  }
  contentWidth = s.ResolvePx(P::Width, cw, context_);
  if (s.Is(P::BoxSizing, "border-box")) contentWidth -= frame;
  contentWidth = ClampWidth(e, contentWidth, cw);
  if (!shrink && (autoLeft || autoRight)) {
    // Auto margins count as 0 here, so this is all that is left. In 500, a content width of 300
    // with a frame of 20 leaves 180: two auto margins get 90 each, a single one all of it.
    const float free = cw - contentWidth - frame - b.margin.left - b.margin.right;
    if (autoLeft && autoRight) {
      b.margin.left = b.margin.right = std::max(0.0f, free / 2.0f);
    } else if (autoLeft) {
      b.margin.left = std::max(0.0f, free);
    } else {
      b.margin.right = std::max(0.0f, free);
    }
  }
}

// Lays out e with its margin box at (x, y) and returns the height of that margin box. cw and ch
// are the container's content size, with a negative ch for an open height. Forced sizes are border
// boxes, and negative ones are ignored. shrink fits an auto width to the content, within fitWidth
// if that is given.
float LayoutEngine::LayoutBlock(Element& e, float x, float y, float cw, float ch, bool shrink, float forcedWidth,
                                float forcedHeight, float fitWidth) {
  LayoutBox& b = e.MutableBox();
  // The position from before this layout: a measuring pass of a flex item
  // may have clamped the box's own against a size it does not keep.
  float scrollX = 0, scrollY = 0;
  if (const auto it = scrolls_.find(&e); it != scrolls_.end()) {
    scrollX = it->second.first;
    scrollY = it->second.second;
  }
  b = LayoutBox();
  b.scrollX = scrollX;
  b.scrollY = scrollY;
  b.visible = true;
  ComputeEdges(e, cw);
  float contentWidth = 0;
  // Has to run before the position is set, because it gives auto margins their final values.
  ResolveWidthAndMargins(e, cw, shrink, forcedWidth, fitWidth, contentWidth);
  b.x = x + b.margin.left;
  b.y = y + b.margin.top;
  b.width = contentWidth + HorizontalFrame(b);

  const ComputedStyle& s = e.Style();
  float specifiedHeight = -1;
  if (forcedHeight >= 0) {
    specifiedHeight = std::max(0.0f, forcedHeight - VerticalFrame(b));
  } else if (!s.IsAuto(P::Height) && (s.Get(P::Height).length.unit != Unit::Percent || ch >= 0)) {
    // A percentage height in a container of open height does not come here and stays auto.
    specifiedHeight = s.ResolvePx(P::Height, std::max(ch, 0.0f), context_);
    if (s.Is(P::BoxSizing, "border-box")) specifiedHeight -= VerticalFrame(b);
    specifiedHeight = ClampHeight(e, specifiedHeight, ch);
  }

  const bool positioned = !s.Is(P::Position, "static");
  // Scroll bars take their room from the content box, at its right and
  // bottom edges: a bar that scroll always shows at once; one that auto
  // shows only once the content overflows, which takes another pass.
  const float paddingRight = b.padding.right, paddingBottom = b.padding.bottom;
  const float verticalBar = LayoutScrollbarThickness(e, true), horizontalBar = LayoutScrollbarThickness(e, false);
  bool verticalOn = verticalBar > 0 && s.Is(P::OverflowY, "scroll");
  bool horizontalOn = horizontalBar > 0 && s.Is(P::OverflowX, "scroll");
  // Remembers how much each open frame held, so that a repeated pass can cut the lists back to
  // this point.
  std::vector<size_t> pendingBefore;
  for (const PositionedFrame& frame : frames_) pendingBefore.push_back(frame.pending.size());
  // Lays out the content, then repeats if an overflow calls for a bar. Bars are switched on and
  // not off again, and three passes are the limit, so two bars cannot drive each other round for
  // ever.
  for (int pass = 0;; ++pass) {
    LayoutBox& inner = e.MutableBox();
    // The bar's room moves from content to padding, so the border box keeps its width: 200 with a
    // bar of 10 becomes 190 of content and 10 more padding.
    inner.padding.right = paddingRight + (verticalOn ? verticalBar : 0);
    inner.padding.bottom = paddingBottom + (horizontalOn ? horizontalBar : 0);
    const float width = std::max(0.0f, contentWidth - (verticalOn ? verticalBar : 0));
    const float specified =
        specifiedHeight >= 0 ? std::max(0.0f, specifiedHeight - (horizontalOn ? horizontalBar : 0)) : -1.0f;
    // Opened per pass, so absolute descendants recorded by a pass that is thrown away vanish with
    // its frame.
    if (positioned) frames_.push_back({&e, {}});
    float contentHeight = 0;
    if (IsFlexContainer(e)) {
      contentHeight = LayoutFlex(e, width, specified);
    } else {
      contentHeight = LayoutChildren(e, inner.ContentX(), inner.ContentY(), width, specified);
    }
    if (IsTextControl(e)) {
      // A text control is as tall as its lines (a textarea's rows), whatever its value holds.
      long rows = 1;
      if (const std::string* text = e.Attribute("rows"); text != nullptr && e.Tag() == "textarea") {
        rows = std::clamp(std::strtol(text->c_str(), nullptr, 10), 1L, 1000L);
      }
      // Replaces the height the children gave, so typing more text does not make the control grow.
      contentHeight = LineHeightOf(s) * static_cast<float>(rows);
    }
    LayoutBox& box = e.MutableBox();
    const float height = specified >= 0 ? specified : ClampHeight(e, contentHeight, ch);
    box.height = height + VerticalFrame(box);
    // Compares the children with the content box, so the height has to be set before.
    MeasureOverflow(e);
    const bool wantVertical = !verticalOn && verticalBar > 0 && box.contentHeight > box.ContentHeight() + 0.5f;
    const bool wantHorizontal = !horizontalOn && horizontalBar > 0 && box.contentWidth > box.ContentWidth() + 0.5f;
    // Passes are bounded per element and, against deep nesting, per layout.
    if ((!wantVertical && !wantHorizontal) || pass >= 2 || barRelayouts_ >= kMaxBarRelayouts || measureDepth_ > 0) {
      break;
    }
    // Counted over the whole layout, since repeats inside repeats would multiply with the nesting.
    ++barRelayouts_;
    verticalOn |= wantVertical;
    horizontalOn |= wantHorizontal;
    // What this pass recorded for the positioned frames is recorded again.
    if (positioned) frames_.pop_back();
    for (size_t i = 0; i < pendingBefore.size() && i < frames_.size(); ++i) {
      frames_[i].pending.resize(std::min(frames_[i].pending.size(), pendingBefore[i]));
    }
  }
  LayoutBox& box = e.MutableBox();
  // The size is final now, which right and bottom offsets need. It comes before the relative
  // offset, so that the absolute descendants move along with their container.
  if (positioned) FinishPositionedFrame();
  ApplyRelativeOffset(e, cw, ch);
  return box.height + box.margin.top + box.margin.bottom;
}

float LayoutEngine::LayoutScrollbarThickness(const Element& e, bool vertical) const {
  const PropertyId overflow = vertical ? P::OverflowY : P::OverflowX;
  // Other overflow values reserve no room for a bar.
  if (!e.Style().Is(overflow, "auto") && !e.Style().Is(overflow, "scroll")) return 0;
  return ScrollbarThickness(e, vertical);
}

void LayoutEngine::MeasureOverflow(Element& e) {
  LayoutBox& b = e.MutableBox();
  // Starts from the visible content box, so content that is smaller gives a scroll range of zero
  // rather than a negative one.
  float right = b.ContentX() + b.ContentWidth(), bottom = b.ContentY() + b.ContentHeight();
  for (int i = 0; i < e.ChildCount(); ++i) {
    const LayoutBox& c = e.Child(i)->Box();
    if (!c.visible) continue;
    right = std::max(right, c.x + c.width + c.margin.right);
    bottom = std::max(bottom, c.y + c.height + c.margin.bottom);
  }
  b.contentWidth = right - b.ContentX();
  b.contentHeight = bottom - b.ContentY();
  // A list that snaps to its rows scrolls on to the row its end reaches, so
  // scrolled to the end it shows whole rows from its top, as at every stop.
  const float endX = b.contentWidth - b.ContentWidth(), endY = b.contentHeight - b.ContentHeight();
  if (const float snapped = SnappedScrollEnd(e, false, endX); snapped > endX) b.contentWidth = b.ContentWidth() + snapped;
  if (const float snapped = SnappedScrollEnd(e, true, endY); snapped > endY) b.contentHeight = b.ContentHeight() + snapped;
  // Content of 500 in a view of 200 allows positions from 0 to 300. The clamp comes before the
  // snapping below, which thus starts from a position within the content.
  b.scrollX = std::clamp(b.scrollX, 0.0f, std::max(0.0f, b.contentWidth - b.ContentWidth()));
  b.scrollY = std::clamp(b.scrollY, 0.0f, std::max(0.0f, b.contentHeight - b.ContentHeight()));
  // A position kept from before (rows that changed, the window opened again at
  // another size) rests on a row's start again, not across one.
  b.scrollX = SnappedRestingPosition(e, false, b.scrollX);
  b.scrollY = SnappedRestingPosition(e, true, b.scrollY);
}

// Stacks block children and gathers neighbouring inline ones into a formatter that is flushed when
// a block follows or the children end. Returns the height used, with the last child's bottom
// margin included.
float LayoutEngine::LayoutChildren(Element& e, float x, float y, float width, float height) {
  float cursor = y;
  // Adjacent vertical margins of block siblings collapse to the larger one.
  float previousBottomMargin = 0;
  // Exists while a stretch of inline children is open.
  std::unique_ptr<InlineFormatter> inlines;
  auto flush = [&] {
    if (inlines) {
      const float lines = inlines->Place(x, cursor, width);
      // Whitespace that made no line leaves the margin in place, so blocks written on separate
      // source lines still collapse theirs.
      if (lines > 0) previousBottomMargin = 0;
      cursor += lines;
    }
    inlines.reset();
  };
  for (int i = 0; i < e.ChildCount(); ++i) {
    Element& c = *e.Child(i);
    if (!c.IsText() && DisplayOf(c) == "none") {
      HideSubtree(c);
      continue;
    }
    // An out-of-flow child in the middle of inline content goes to the formatter instead, which
    // knows the point its line has reached.
    if (!c.IsText() && (IsBlockLevel(c) || (IsOutOfFlow(c) && !inlines))) {
      flush();
      if (IsOutOfFlow(c)) {
        RecordAbsolute(c, x, cursor);
        continue;
      }
      const float topMargin = c.Style().ResolvePx(P::MarginTop, width, context_);
      // A bottom margin of 20 followed by a top margin of 12 takes back 12, which leaves a
      // distance of 20. Negative margins are added as they are.
      const float overlap = previousBottomMargin > 0 && topMargin > 0 ? std::min(previousBottomMargin, topMargin) : 0;
      cursor -= overlap;
      cursor += LayoutBlock(c, x, cursor, width, height, false);
      previousBottomMargin = c.Box().margin.bottom;
      continue;
    }
    if (!inlines) inlines = std::make_unique<InlineFormatter>(*this, e);
    inlines->Add(c);
  }
  flush();
  return cursor - y;
}

void LayoutEngine::FinishPositionedFrame() {
  // Moved out before the loop, because laying out its elements pushes and pops frames_ again and
  // would change the vector under it.
  PositionedFrame frame = std::move(frames_.back());
  frames_.pop_back();
  for (const PendingAbsolute& pending : frame.pending) LayoutAbsolute(*pending.element, pending, *frame.container);
}

// Lays the element out at the origin and then moves it, since right and bottom offsets need its
// finished size. The containing block is the container's padding box, or the viewport for fixed
// elements.
void LayoutEngine::LayoutAbsolute(Element& e, const PendingAbsolute& pending, const Element& container) {
  float cx = 0, cy = 0, cw = viewportWidth_, ch = viewportHeight_;
  // Without a positioned ancestor the document's body is the containing block.
  if (!e.Style().Is(P::Position, "fixed")) {
    const LayoutBox& c = container.Box();
    cx = c.x + c.border.left;
    cy = c.y + c.border.top;
    cw = c.width - c.border.left - c.border.right;
    ch = c.height - c.border.top - c.border.bottom;
  }
  const ComputedStyle& s = e.Style();
  const bool hasLeft = !s.IsAuto(P::Left), hasRight = !s.IsAuto(P::Right);
  const bool hasTop = !s.IsAuto(P::Top), hasBottom = !s.IsAuto(P::Bottom);
  const float left = s.ResolvePx(P::Left, cw, context_), right = s.ResolvePx(P::Right, cw, context_);
  const float top = s.ResolvePx(P::Top, ch, context_), bottom = s.ResolvePx(P::Bottom, ch, context_);
  ComputeEdges(e, cw);
  const LayoutBox& edges = e.Box();
  const float marginsX = edges.margin.left + edges.margin.right, marginsY = edges.margin.top + edges.margin.bottom;
  float forcedWidth = -1, forcedHeight = -1;
  // Opposite offsets give an auto size: 400 wide with left 10, right 30 and no margins forces 360.
  if (s.IsAuto(P::Width) && hasLeft && hasRight) forcedWidth = std::max(0.0f, cw - left - right - marginsX);
  if (s.IsAuto(P::Height) && hasTop && hasBottom) forcedHeight = std::max(0.0f, ch - top - bottom - marginsY);
  // Percentages resolve against the containing block; only an auto width
  // shrinks into the room right of the left offset.
  const float room = hasLeft ? cw - left : cw;
  LayoutBlock(e, 0, 0, cw, ch, true, forcedWidth, forcedHeight, room);
  const LayoutBox& b = e.Box();
  // On an axis without offsets the element stays where the normal flow had reached.
  float x = pending.staticX, y = pending.staticY;
  // With both offsets set, left decides the place, and below top does so over bottom.
  if (hasLeft) x = cx + left;
  else if (hasRight) x = cx + cw - right - b.width - marginsX;
  if (hasTop) y = cy + top;
  else if (hasBottom) y = cy + ch - bottom - b.height - marginsY;
  // The offsets place the margin box, so the margin is added to reach the border box.
  ShiftSubtree(e, x + b.margin.left - b.x, y + b.margin.top - b.y);
}

// Can be run again on the same tree; scroll positions are the part of the old boxes that carries
// over.
void LayoutEngine::Layout(Element& root, float viewportWidth, float viewportHeight) {
  viewportWidth_ = viewportWidth;
  viewportHeight_ = viewportHeight;
  frames_.clear();
  measureDepth_ = 0;
  barRelayouts_ = 0;
  scrolls_.clear();
  std::vector<const Element*> pending{&root};
  while (!pending.empty()) {
    const Element* n = pending.back();
    pending.pop_back();
    const LayoutBox& b = n->Box();
    // Collected before the walk, because LayoutBlock clears each box and may lay an element out
    // several times. Positions of zero need no entry, as that is what a missing one gives.
    if (b.scrollX != 0 || b.scrollY != 0) scrolls_[n] = {b.scrollX, b.scrollY};
    for (int i = 0; i < n->ChildCount(); ++i) pending.push_back(n->Child(i));
  }
  // The root's frame lies at the bottom of the stack and takes fixed elements and absolute ones
  // without a positioned ancestor. It is finished after the root has its size.
  frames_.push_back({&root, {}});
  if (DisplayOf(root) == "none") {
    HideSubtree(root);
  } else {
    LayoutBlock(root, 0, 0, viewportWidth, viewportHeight, false);
  }
  while (!frames_.empty()) FinishPositionedFrame();
}

}  // namespace qx::rml
