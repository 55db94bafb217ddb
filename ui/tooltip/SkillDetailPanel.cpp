/*
 * Lays out a skill's entries as a centred panel and draws the result. LayoutSkillDetailPanel turns
 * entries into rows, deals the rows into columns, sizes the panel from them and finally places
 * each row; it measures only through the function it is given. RenderSkillDetailPanel runs that
 * layout anew on every call with the real fonts, then draws all rectangles before all texts. Row
 * positions, column widths and the shown flag come from the layout, so a spacing changed in one of
 * the two functions usually has to change in the other.
 */
#include "ui/tooltip/SkillDetailPanel.h"

#include <algorithm>
#include <cmath>

#include "app/ClientWindowContext.h"
#include "text/TranslationTable.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// The code and alert widths leave room for the extra their rows add: 278 + 12 and 276 + 14 both
// come to the plain 290.
constexpr float kDetailWrapPlain = 290, kDetailWrapCode = 278, kDetailWrapAlert = 276;
constexpr float kDetailColumnMin = 150, kDetailColumnGap = 16;
constexpr SkillDetailColor kDetailRuleColor{34, 41, 60};
constexpr SkillDetailColor kDetailMutedText{160, 172, 196};
constexpr SkillDetailColor kDetailBodyText{226, 231, 240};
constexpr SkillDetailColor kDetailSuccessText{120, 222, 160};
constexpr SkillDetailColor kDetailWarningText{255, 214, 102};
constexpr SkillDetailColor kDetailWhite{255, 255, 255};

// Each wrapped line becomes a row of its own, so a long text can continue in the next column.
// extra is the room for the side bar and indent and counts towards the column's width.
void AddWrappedRows(SkillDetailPanelLayout& layout, const SkillDetailEntry& entry, SkillDetailRowType type,
                    float wrap, float height, float extra, const SkillDetailMeasure& measure) {
  for (std::string& line : WrapDetailText(entry.text, wrap, false, measure)) {
    SkillDetailPanelRow row;
    row.type = type;
    row.kind = entry.kind;
    row.height = height;
    // Measured before the line is moved into the row below, which leaves it without its text.
    row.width = measure(line, false) + extra;
    row.a = std::move(line);
    layout.rows.push_back(std::move(row));
  }
}

// A key-value row's value colour and a plain row's text colour by the entry's kind.
SkillDetailColor DetailValueColor(uint8_t kind) {
  // Muted values get the body colour, not the muted one, since the key beside them is already
  // drawn muted.
  switch (kind) {
    case kSkillDetailMuted: return kDetailBodyText;
    case kSkillDetailSuccess: return kDetailSuccessText;
    case kSkillDetailWarning: return kDetailWarningText;
    default: return kDetailWhite;
  }
}

SkillDetailColor DetailPlainColor(uint8_t kind) {
  switch (kind) {
    case kSkillDetailMuted: return kDetailMutedText;
    case kSkillDetailSuccess: return kDetailSuccessText;
    case kSkillDetailWarning: return kDetailWarningText;
    default: return kDetailBodyText;
  }
}

// The letter pairs match anywhere in the title and the first test that hits decides: "Dados de
// uso" holds both "da" and "us" and comes out blue.
SkillDetailColor DetailSectionAccent(const std::string& title) {
  if (SkillDetailContainsNoCase(title, "us")) return kSkillDetailBlue;
  if (SkillDetailContainsNoCase(title, "da")) return kSkillDetailRed;
  if (SkillDetailContainsNoCase(title, "ef")) return kSkillDetailGreen;
  return kSkillDetailBlue;
}

void DetailRect(float x, float y, float w, float h, SkillDetailColor c, float alpha) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
                 alpha);
  layer.ColorRect(x, y, w, h, 0.0f, 0, true);
}

void DetailText(float x, float y, const std::string& text, SkillDetailColor c, bool bold, int width = 0,
                int alignment = 1) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(bold ? kKitFontBold : kKitFontNormal);
  // Packed with red in the lowest byte and full alpha on top: the warning colour 255, 214, 102
  // becomes 0xFF66D6FF.
  renderer.SetTextColor(0xFF000000u | static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.g) << 8 |
                        static_cast<uint32_t>(c.r));
  renderer.SetBgColor(0);
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), width, 0, alignment);
}

// The text extent is divided by the horizontal UI scale to get units: 300 at a scale of 1.5 is
// 200. A scale of zero or less counts as 1. The chosen font stays set afterwards, which is
// harmless to DetailText because it sets its own.
float MeasureDetailText(const std::string& text, bool bold) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(bold ? kKitFontBold : kKitFontNormal);
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  return static_cast<float>(renderer.GetTextExtentPoint(text.c_str()).cx) / scale;
}

}  // namespace

std::vector<std::string> WrapDetailText(const std::string& text, float width, bool bold,
                                        const SkillDetailMeasure& measure) {
  // A text that fits, the empty one included, comes back as one line with its spaces untouched.
  if (measure(text, bold) <= width) return {text};
  std::vector<std::string> lines;
  std::string line;
  bool first = true;
  size_t from = 0;
  // Reaching text.size() is allowed: after a trailing space the last word is empty and the search
  // then ends the loop.
  while (from <= text.size()) {
    const size_t space = text.find(' ', from);
    const std::string word = text.substr(from, space == std::string::npos ? std::string::npos : space - from);
    if (first) {
      line = word;
      first = false;
    } else if (measure(line + " " + word, bold) <= width) {
      line += " " + word;
    } else {
      lines.push_back(std::move(line));
      line = "  " + word;
    }
    if (space == std::string::npos) break;
    from = space + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

// Works in four passes that depend on each other: rows with their heights, columns, panel size,
// then positions. Row tops are relative to the column until the last pass adds contentTop.
SkillDetailPanelLayout LayoutSkillDetailPanel(const std::vector<SkillDetailEntry>& entries, float w, float h,
                                              const std::string& hint, const SkillDetailMeasure& measure,
                                              float lineHeight) {
  SkillDetailPanelLayout layout;
  const auto line = [lineHeight](float own) { return std::max(own, lineHeight); };
  // Kept in the layout because the drawing sets section titles this far above the row's bottom;
  // the spare height then lies above the title.
  layout.sectionRise = line(13);
  layout.hint = hint;
  layout.header = ReadSkillDetailHeader(entries);
  // Starts after the entries the header took, so the title and badge line do not appear again as
  // rows.
  for (size_t i = layout.header.consumed; i < entries.size(); ++i) {
    const SkillDetailEntry& entry = entries[i];
    if (entry.kind == kSkillDetailSection) {
      SkillDetailPanelRow row;
      row.type = SkillDetailRowType::kSection;
      row.kind = entry.kind;
      row.a = entry.text;
      // At least 5 units more than a text line, which separates the section from the rows above
      // it.
      row.height = std::max(18.0f, lineHeight + 5);
      row.width = measure(entry.text, true) + 12;
      layout.rows.push_back(std::move(row));
    } else if (entry.kind == kSkillDetailCode) {
      AddWrappedRows(layout, entry, SkillDetailRowType::kCode, kDetailWrapCode, line(12), 12, measure);
    } else if (entry.kind == kSkillDetailAlert) {
      AddWrappedRows(layout, entry, SkillDetailRowType::kAlert, kDetailWrapAlert, line(13), 14, measure);
    } else {
      std::string key, value;
      if (SplitSkillDetailKeyValue(entry.text, key, value)) {
        // Key in normal font, a gap of 12, value in bold, as drawn later. A pair wider than 290 is
        // not split but falls through to the wrapped plain rows with its full text.
        const float width = measure(key, false) + 12 + measure(value, true);
        if (width <= kDetailWrapPlain) {
          SkillDetailPanelRow row;
          row.type = SkillDetailRowType::kKeyValue;
          row.kind = entry.kind;
          row.a = std::move(key);
          row.b = std::move(value);
          row.height = line(12);
          row.width = width;
          layout.rows.push_back(std::move(row));
          continue;
        }
      }
      AddWrappedRows(layout, entry, SkillDetailRowType::kPlain, kDetailWrapPlain, line(12), 0, measure);
    }
  }

  // Columns: as few as keep each within the screen's height, three at most.
  float total = 0;
  for (const SkillDetailPanelRow& row : layout.rows) total += row.height;
  // Rows of 900 units on a screen of 480 leave 370 a column: 900 and 450 are too much, so count
  // becomes 3 and the target 300.
  int count = 1;
  while (count < 3 && total / static_cast<float>(count) > h - 110) ++count;
  const float target = total / static_cast<float>(count);
  layout.columnHeight.assign(1, 0.0f);
  layout.columnWidth.assign(1, kDetailColumnMin);
  for (SkillDetailPanelRow& row : layout.rows) {
    int column = static_cast<int>(layout.columnHeight.size()) - 1;
    const float held = layout.columnHeight.back();
    // A column ends early at a section once it is 70% full, or before any row that would take it
    // past 130% of the target; for a target of 300 that is 210 and 390. The last column takes
    // whatever is left. The held test keeps a very tall first row from leaving an empty column
    // behind.
    if (column < count - 1 && held > 0.0f &&
        ((row.type == SkillDetailRowType::kSection && held >= 0.7f * target) || held + row.height > 1.3f * target)) {
      layout.columnHeight.push_back(0.0f);
      layout.columnWidth.push_back(kDetailColumnMin);
      ++column;
    }
    // A section that opens a column needs less space above it. Its title hangs from the row's
    // bottom, so only that gap shrinks.
    if (row.type == SkillDetailRowType::kSection && layout.columnHeight.back() == 0.0f) row.height -= 3;
    row.column = column;
    row.top = layout.columnHeight.back();
    layout.columnHeight.back() += row.height;
    layout.columnWidth.back() = std::max(layout.columnWidth.back(), row.width);
  }
  float columnsWidth = 0;
  for (size_t c = 0; c < layout.columnWidth.size(); ++c)
    columnsWidth += layout.columnWidth[c] + (c > 0 ? kDetailColumnGap : 0.0f);
  for (float height : layout.columnHeight) layout.tallest = std::max(layout.tallest, height);

  if (layout.header.hasTitle) {
    // 26 units with a title alone, 41 with badges. Without a title it stays 0 and there are no
    // badges either.
    layout.headerHeight = 21 + 5 + (layout.header.badges.empty() ? 0 : 15);
    float badges = 0;
    // Must equal the step between badges in the drawing, text width + 14, or the row could outgrow
    // the panel.
    for (const SkillDetailBadge& badge : layout.header.badges) badges += measure(badge.text, true) + 14;
    layout.headerWidth = std::max(measure(layout.header.title, true), badges);
  }
  // The 18 is a margin of 9 on both sides, the same 9 at which columns and title start.
  const float content =
      std::max(std::max(columnsWidth, layout.headerWidth) + 18, measure(layout.hint, false) + 18);
  layout.width = std::min(w - 16, content);
  // Header, 9 above and 9 below the columns, and 17 for the footer. On a screen of 480, a header
  // of 41 and columns of 300 give 376, so y is 52 and the rows start at 102.
  layout.height = std::min(h - 8, layout.headerHeight + 9 + layout.tallest + 9 + 17);
  layout.x = std::trunc((w - layout.width) / 2);
  layout.y = std::trunc((h - layout.height) / 2);

  // Rows placed; a column stops where the next row would cross the footer.
  layout.contentTop = layout.y + layout.headerHeight + 9;
  float columnX = layout.x + 9;
  for (size_t c = 0; c < layout.columnWidth.size(); ++c) {
    layout.columnX.push_back(columnX);
    columnX += layout.columnWidth[c] + kDetailColumnGap;
  }
  // Once a row does not fit, the rest of its column stays hidden as well, even a shorter row that
  // would fit, so the visible rows have no hole. The 19 keeps rows 2 units above the footer rule,
  // which lies 17 above the bottom.
  std::vector<bool> stopped(layout.columnWidth.size(), false);
  for (SkillDetailPanelRow& row : layout.rows) {
    const size_t c = static_cast<size_t>(row.column);
    row.x = layout.columnX[c];
    row.top += layout.contentTop;
    if (stopped[c] || row.top + row.height > layout.y + layout.height - 19) {
      stopped[c] = true;
      continue;
    }
    row.shown = true;
  }
  return layout;
}

// Draws in two passes over the same layout, rectangles and then texts, so no later rectangle
// covers a text.
void RenderSkillDetailPanel(const std::vector<SkillDetailEntry>& entries) {
  const std::string hint = text::TranslateText("Solte o Shift para voltar ao tooltip normal");
  const SkillDetailPanelLayout p =
      LayoutSkillDetailPanel(entries, client::GetScreenWidth(), client::GetScreenHeight(), hint, MeasureDetailText,
                             KitLineHeightUnits(kKitFontNormal));
  IKitDrawLayer& layer = KitDraw();
  const SkillDetailColor black{0, 0, 0};
  // Back to front: the offset shadow, the border one unit larger on each side, the body over it so
  // that only the rim shows, and the blue strip along the top.
  DetailRect(p.x + 2, p.y + 3, p.width + 1, p.height + 1, black, 0.35f);
  DetailRect(p.x - 1, p.y - 1, p.width + 2, p.height + 2, {52, 62, 90}, 1.0f);
  DetailRect(p.x, p.y, p.width, p.height, {8, 10, 16}, 0.94f);
  DetailRect(p.x + 1, p.y, p.width - 2, 2, kSkillDetailBlue, 0.9f);
  // Filled in the rectangle pass and reused for the texts, so both passes step by the same widths.
  std::vector<float> badgeWidths;
  if (p.header.hasTitle) {
    DetailRect(p.x + 9, p.y + p.headerHeight, p.width - 18, 1, kDetailRuleColor, 1.0f);
    float bx = p.x + 9;
    for (const SkillDetailBadge& badge : p.header.badges) {
      const float tw = MeasureDetailText(badge.text, true);
      badgeWidths.push_back(tw);
      // The light box shows as a one-unit frame around the dark one drawn over it.
      DetailRect(bx, p.y + 23, tw + 10, 12, SkillDetailLight(badge.color), 0.55f);
      DetailRect(bx + 1, p.y + 24, tw + 8, 10, SkillDetailDark(badge.color), 1.0f);
      bx += tw + 14;
    }
  }
  DetailRect(p.x + 9, p.y + p.height - 17, p.width - 18, 1, kDetailRuleColor, 1.0f);
  // A gap is 16 wide, so 8 left of a column's start is its middle. The first column has no rule.
  for (size_t c = 1; c < p.columnX.size(); ++c)
    DetailRect(p.columnX[c] - 8, p.contentTop, 1, p.tallest, kDetailRuleColor, 1.0f);
  for (const SkillDetailPanelRow& row : p.rows) {
    if (!row.shown) continue;
    if (row.type == SkillDetailRowType::kCode) DetailRect(row.x, row.top, 2, row.height, kSkillDetailBlue, 1.0f);
    // One unit shorter than the row, so stacked alert bars stay apart while code bars join into
    // one.
    if (row.type == SkillDetailRowType::kAlert) DetailRect(row.x, row.top, 2, row.height - 1, kSkillDetailRed, 1.0f);
    if (row.type == SkillDetailRowType::kSection) {
      // The rule fills what the title leaves free up to the column's right edge and is skipped
      // when too little remains.
      const float titleRight = row.x + MeasureDetailText(row.a, true);
      const float right = row.x + p.columnWidth[static_cast<size_t>(row.column)];
      const float titleTop = row.top + row.height - p.sectionRise;
      if (right - titleRight > 4)
        DetailRect(titleRight + 6, titleTop + 6, right - titleRight - 6, 1, SkillDetailLight(DetailSectionAccent(row.a)),
                   0.35f);
    }
  }
  // Texts over the rectangles.
  layer.SetColor(1, 1, 1, 1);
  layer.EnableAlphaTest(true);
  if (p.header.hasTitle) {
    DetailText(p.x + 9, p.y + 8, p.header.title, kDetailWhite, true);
    float bx = p.x + 9;
    for (size_t i = 0; i < p.header.badges.size(); ++i) {
      DetailText(bx + 5, p.y + 23.5f, p.header.badges[i].text, SkillDetailLight(p.header.badges[i].color), true);
      bx += badgeWidths[i] + 14;
    }
  }
  DetailText(p.x, p.y + p.height - 14, p.hint, kDetailMutedText, false, static_cast<int>(p.width), 3);
  for (const SkillDetailPanelRow& row : p.rows) {
    if (!row.shown) continue;
    switch (row.type) {
      case SkillDetailRowType::kKeyValue: {
        const float keyWidth = MeasureDetailText(row.a, false);
        const float valueWidth = MeasureDetailText(row.b, true);
        const float columnWidth = p.columnWidth[static_cast<size_t>(row.column)];
        DetailText(row.x, row.top, row.a, kDetailMutedText, false);
        // The value ends at the column's right edge, but starts at least 12 after the key. With x
        // 10, a key of 60, a value of 50 and a column of 200 it starts at max(82, 160) = 160.
        DetailText(std::max(row.x + keyWidth + 12, row.x + columnWidth - valueWidth), row.top, row.b,
                   DetailValueColor(row.kind), true);
        break;
      }
      case SkillDetailRowType::kCode: DetailText(row.x + 7, row.top + 0.5f, row.a, {140, 196, 255}, false); break;
      case SkillDetailRowType::kAlert: DetailText(row.x + 7, row.top + 0.5f, row.a, {255, 140, 150}, false); break;
      case SkillDetailRowType::kSection:
        DetailText(row.x, row.top + row.height - p.sectionRise + 0.5f, row.a, SkillDetailLight(DetailSectionAccent(row.a)), true);
        break;
      case SkillDetailRowType::kPlain:
        DetailText(row.x, row.top, row.a, DetailPlainColor(row.kind), false);
        break;
    }
  }
  // The text renderer is shared, so the last row's font and colour are not left behind for
  // whatever draws next.
  KitText().SetFont(kKitFontNormal);
  KitText().SetTextColor(0xFFFFFFFFu);
}

}  // namespace qx::ui
