// Flex containers: items sized from their basis, grown or shrunk into each
// line, lines wrapped, then placed along both axes.
#include <algorithm>
#include <vector>

#include "html/rml/LayoutEngine.h"

namespace qx::rml {
namespace {

using P = PropertyId;

// One in-flow child during a flex layout. The sizes leave margins out, so sums along a line add
// mainMargins and line heights or widths add crossMargins.
struct FlexItem {
  Element* element;
  float base = 0;        // hypothetical main size, border box
  float mainMargins = 0;
  float main = 0;        // resolved main size, border box
  float cross = 0;       // border box
  float crossMargins = 0;
  float grow = 0, shrink = 1;
};

// A half-open range of items; cross includes the margins of its items.
struct FlexLine {
  size_t begin, end;
  float cross = 0;
};

}  // namespace

// Works in a fixed order: base sizes, lines, grown or shrunk main sizes, cross sizes, placement.
// The position and edges of e must be set before, as LayoutBlock does, because the content corner
// is read from them. A negative specifiedHeight means the height is open. Returns the content
// height.
float LayoutEngine::LayoutFlex(Element& e, float contentWidth, float specifiedHeight) {
  const ComputedStyle& s = e.Style();
  const std::string& direction = s.Get(P::FlexDirection).text;
  const bool row = direction.rfind("row", 0) == 0;
  const bool reverse = direction.find("reverse") != std::string::npos;
  const bool wrap = !s.Is(P::FlexWrap, "nowrap");
  const LayoutBox& box = e.Box();
  const float originX = box.ContentX(), originY = box.ContentY();
  // Column gaps are percentages of the content width, row gaps of a definite height.
  const float heightBase = specifiedHeight >= 0 ? specifiedHeight : 0;
  const float mainGap = s.ResolvePx(row ? P::ColumnGap : P::RowGap, row ? contentWidth : heightBase, context_);
  const float crossGap = s.ResolvePx(row ? P::RowGap : P::ColumnGap, row ? heightBase : contentWidth, context_);
  // A column of open height gets a main size so large that its items do not wrap in practice;
  // definiteMain keeps that number out of percentages and of the free space.
  const float mainSize = row ? contentWidth : (specifiedHeight >= 0 ? specifiedHeight : 1.0e7f);
  const bool definiteMain = row || specifiedHeight >= 0;

  std::vector<FlexItem> items;
  for (int i = 0; i < e.ChildCount(); ++i) {
    Element& c = *e.Child(i);
    if (c.IsText()) {
      // Text directly inside a flex container gets an empty, invisible box and takes no room.
      c.MutableBox() = LayoutBox();
      continue;
    }
    if (DisplayOf(c) == "none") {
      HideSubtree(c);
      continue;
    }
    if (IsOutOfFlow(c)) {
      // Takes no part in the line; its position without offsets is the container's content corner.
      RecordAbsolute(c, originX, originY);
      continue;
    }
    FlexItem item{&c};
    const ComputedStyle& cs = c.Style();
    item.grow = std::max(0.0f, cs.NumberOf(P::FlexGrow));
    item.shrink = std::max(0.0f, cs.NumberOf(P::FlexShrink));
    // The edges must be known before the frame and margins are read below.
    ComputeEdges(c, contentWidth);
    const LayoutBox& cb = c.Box();
    const float frame = row ? HorizontalFrame(cb) : VerticalFrame(cb);
    item.mainMargins = row ? cb.margin.left + cb.margin.right : cb.margin.top + cb.margin.bottom;
    item.crossMargins = row ? cb.margin.top + cb.margin.bottom : cb.margin.left + cb.margin.right;
    const Value& basis = cs.Get(P::FlexBasis);
    const PropertyId sizeId = row ? P::Width : P::Height;
    const bool borderBox = cs.Is(P::BoxSizing, "border-box");
    // The basis comes first, then width or height, then the content. A percentage of an open main
    // size has nothing to refer to and falls through to the next choice.
    if (!basis.length.IsAuto() && (basis.length.unit != Unit::Percent || definiteMain)) {
      // Kept as a border box: a basis of 100 with 10 of padding on both sides gives 120, or 100
      // with border-box sizing.
      item.base = cs.ResolvePx(basis, definiteMain ? mainSize : 0, context_) + (borderBox ? 0 : frame);
    } else if (!cs.IsAuto(sizeId) && (cs.Get(sizeId).length.unit != Unit::Percent || definiteMain)) {
      item.base = cs.ResolvePx(sizeId, definiteMain ? mainSize : 0, context_) + (borderBox ? 0 : frame);
    } else if (row) {
      // IntrinsicWidth includes margins, which the item keeps apart.
      item.base = IntrinsicWidth(c, true) - item.mainMargins;
    } else {
      // A column item's content height at the container's width.
      LayoutBlock(c, 0, 0, contentWidth, -1, false);
      item.base = c.Box().height;
    }
    items.push_back(item);
  }

  // Lines.
  std::vector<FlexLine> lines;
  size_t begin = 0;
  while (begin < items.size()) {
    size_t end = begin;
    float used = 0;
    while (end < items.size()) {
      // The gap counts from the second item of a line on. With size 100, gap 10 and three items of
      // 40, the sums are 40, 90 and 140, so the third starts a new line.
      const float outer = items[end].base + items[end].mainMargins + (end > begin ? mainGap : 0);
      // Testing end > begin lets the first item in whatever its size. Each line thus holds an
      // item, the outer loop moves on, and the unsigned count minus one below cannot wrap round.
      if (wrap && end > begin && used + outer > mainSize + 0.01f) break;
      used += outer;
      ++end;
    }
    lines.push_back({begin, end});
    begin = end;
  }

  // Main sizes, then each item laid out at its main size to learn its cross size.
  float longestLine = 0;
  for (FlexLine& line : lines) {
    float used = mainGap * static_cast<float>(line.end - line.begin - 1);
    float grow = 0, shrinkWeight = 0;
    for (size_t k = line.begin; k < line.end; ++k) {
      used += items[k].base + items[k].mainMargins;
      grow += items[k].grow;
      shrinkWeight += items[k].shrink * items[k].base;
    }
    // An open main size has no free space, so nothing grows or shrinks.
    const float free = definiteMain ? mainSize - used : 0;
    for (size_t k = line.begin; k < line.end; ++k) {
      FlexItem& item = items[k];
      item.main = item.base;
      // Free space 60 with factors 1 and 2 adds 20 and 40. Factors that sum to less than 1 hand
      // out just that share: a single 0.5 adds 30.
      if (free > 0 && grow > 0) item.main += free * std::min(1.0f, grow) * item.grow / grow;
      // Shrinking is weighted by base size: 30 too much with bases 100 and 200 and equal factors
      // takes off 10 and 20.
      if (free < 0 && shrinkWeight > 0) item.main += free * item.shrink * item.base / shrinkWeight;
      item.main = std::max(0.0f, item.main);
      if (row) {
        // The main size is forced as the border-box width and the height left to the content,
        // which gives the natural cross size.
        LayoutBlock(*item.element, 0, 0, contentWidth, specifiedHeight, false, item.main, -1);
        item.cross = item.element->Box().height;
      } else {
        const bool stretch = item.element->Style().IsAuto(P::Width) && !item.element->Style().Is(P::AlignSelf, "flex-start") &&
                             !item.element->Style().Is(P::AlignSelf, "center") &&
                             !item.element->Style().Is(P::AlignSelf, "flex-end") &&
                             (item.element->Style().Is(P::AlignSelf, "stretch") ||
                              (item.element->Style().Is(P::AlignSelf, "auto") && s.Is(P::AlignItems, "stretch")));
        // Wrapped lines take the cross size of their widest item, so items
        // stretch only once the lines are known.
        const bool stretchNow = stretch && !wrap;
        // A stretched item gets the container's width less its margins; otherwise it shrinks to
        // its content. The main size is forced as height either way.
        LayoutBlock(*item.element, 0, 0, contentWidth, -1, !stretchNow,
                    stretchNow ? contentWidth - item.crossMargins : -1, item.main);
        item.cross = item.element->Box().width;
      }
      line.cross = std::max(line.cross, item.cross + item.crossMargins);
    }
    float lineMain = mainGap * static_cast<float>(line.end - line.begin - 1);
    for (size_t k = line.begin; k < line.end; ++k) lineMain += items[k].main + items[k].mainMargins;
    longestLine = std::max(longestLine, lineMain);
  }
  const float containerCross = row ? specifiedHeight : contentWidth;
  // A single line that cannot wrap takes the container's whole cross size, so alignment below
  // works against the container and not against the largest item.
  if (!wrap && lines.size() == 1 && containerCross >= 0) lines[0].cross = containerCross;
  // A wrapping container with a definite cross size shares what its lines
  // leave free by align-content; an overflowing one keeps its lines at the
  // start unless they are centred or put at the end.
  float crossStart = 0, crossBetween = crossGap;
  if (wrap && containerCross >= 0 && !lines.empty()) {
    const float count = static_cast<float>(lines.size());
    float used = crossGap * (count - 1);
    for (const FlexLine& line : lines) used += line.cross;
    const float free = containerCross - used;
    const std::string& content = s.Get(P::AlignContent).text;
    // Free space may be negative here: lines that need 120 in a box of 100 start at -20 for
    // flex-end and at -10 for center.
    if (content == "flex-end") crossStart = free;
    else if (content == "center") crossStart = free / 2;
    else if (free > 0 && content == "stretch") {
      for (FlexLine& line : lines) line.cross += free / count;
    } else if (free > 0 && content == "space-between" && lines.size() > 1) {
      // With 90 free and three lines, space-between adds 45 between them, space-around 30 between
      // and 15 before, space-evenly 22.5 in each place.
      crossBetween += free / (count - 1);
    } else if (free > 0 && content == "space-around") {
      crossBetween += free / count;
      crossStart = free / count / 2;
    } else if (free > 0 && content == "space-evenly") {
      crossBetween += free / (count + 1);
      crossStart = free / (count + 1);
    }
  }

  // Placement.
  const float usedMain = definiteMain ? mainSize : longestLine;
  std::string justify = s.Get(P::JustifyContent).text;
  // A reversed axis starts at the far end.
  if (reverse && justify == "flex-start") justify = "flex-end";
  else if (reverse && justify == "flex-end") justify = "flex-start";
  float crossCursor = crossStart;
  for (const FlexLine& line : lines) {
    const size_t count = line.end - line.begin;
    float lineMain = mainGap * static_cast<float>(count - 1);
    for (size_t k = line.begin; k < line.end; ++k) lineMain += items[k].main + items[k].mainMargins;
    // Held at zero, so an overflowing line starts at the container's start whatever justify says.
    const float free = std::max(0.0f, usedMain - lineMain);
    float cursor = 0, between = mainGap;
    if (justify == "flex-end") cursor = free;
    else if (justify == "center") cursor = free / 2;
    else if (justify == "space-between" && count > 1) between += free / static_cast<float>(count - 1);
    else if (justify == "space-around") {
      between += free / static_cast<float>(count);
      cursor = free / static_cast<float>(count) / 2;
    } else if (justify == "space-evenly") {
      between += free / static_cast<float>(count + 1);
      cursor = free / static_cast<float>(count + 1);
    }
    for (size_t n = 0; n < count; ++n) {
      // Reversing changes the order in which items are taken, while the cursor still runs forward.
      FlexItem& item = items[reverse ? line.end - 1 - n : line.begin + n];
      Element& c = *item.element;
      const ComputedStyle& cs = c.Style();
      std::string align = cs.Get(P::AlignSelf).text;
      if (align == "auto") align = s.Get(P::AlignItems).text;
      const PropertyId crossSize = row ? P::Height : P::Width;
      // Stretching needs a second layout, because the item's content may depend on the new cross
      // size. The main size is forced again so it stays as resolved, and a difference within 0.01
      // is not worth the pass.
      if (align == "stretch" && cs.IsAuto(crossSize)) {
        const float stretched = std::max(0.0f, line.cross - item.crossMargins);
        if (std::abs(stretched - item.cross) > 0.01f) {
          if (row) LayoutBlock(c, 0, 0, contentWidth, specifiedHeight, false, item.main, stretched);
          else LayoutBlock(c, 0, 0, contentWidth, -1, false, stretched, item.main);
          item.cross = stretched;
        }
      }
      float crossOffset = 0;
      // Negative when the item is larger than its line; center then lets it stick out on both
      // sides.
      const float crossFree = line.cross - item.cross - item.crossMargins;
      if (align == "flex-end") crossOffset = crossFree;
      else if (align == "center") crossOffset = crossFree / 2;
      const LayoutBox& cb = c.Box();
      const float mainPos = cursor + (row ? cb.margin.left : cb.margin.top);
      const float crossPos = crossCursor + crossOffset + (row ? cb.margin.top : cb.margin.left);
      const float targetX = originX + (row ? mainPos : crossPos);
      const float targetY = originY + (row ? crossPos : mainPos);
      // LayoutBlock put the margin box at the origin; relative offsets stay.
      ShiftSubtree(c, targetX - (row ? cb.margin.left : cb.margin.left),
                   targetY - (row ? cb.margin.top : cb.margin.top));
      cursor += item.main + item.mainMargins + between;
    }
    crossCursor += line.cross + crossBetween;
  }
  // Space shared out by align-content is left out of the sum. It exists in a row just when the
  // height is definite, and LayoutBlock then uses that height instead.
  float crossUsed = lines.empty() ? 0 : crossGap * static_cast<float>(lines.size() - 1);
  for (const FlexLine& line : lines) crossUsed += line.cross;
  return row ? crossUsed : usedMain;
}

}  // namespace qx::rml
