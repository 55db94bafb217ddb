#include "ui/MsgBoxTextLines.h"

#include <algorithm>

#include "text/LanguageService.h"
#include "text/LayoutCheck.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

int MeasureMsgBoxTextWidth(const std::string& text) {
  const KitTextExtent extent = KitText().GetTextExtentPoint(text.c_str());
  return static_cast<int>(static_cast<float>(extent.cx) / KitScaleX());
}

namespace {

size_t CharacterLength(const std::string& text, size_t at) {
  if (text::IsServiceLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size()) return 2;
  return 1;
}

// Whether a cut before `at` falls between two letters of a word (never
// between double-byte characters, which break anywhere).
bool InsideWord(const std::string& text, size_t at) {
  if (at == 0 || at >= text.size()) return false;
  const auto before = static_cast<unsigned char>(text[at - 1]), after = static_cast<unsigned char>(text[at]);
  if (before == ' ' || after == ' ') return false;
  for (size_t i = 0; i < at; i += CharacterLength(text, i))
    if (CharacterLength(text, i) == 2) return false;
  return CharacterLength(text, at) == 1;
}

}  // namespace

int AppendWrappedLines(std::vector<MsgBoxTextLine>& lines, const std::string& text, uint32_t color, uint8_t font,
                       int width) {
  // Measured in the font the lines are drawn in: a box raised before any
  // text was drawn would otherwise measure in no font and never wrap.
  SelectMsgBoxLineFont(font);
  if (MeasureMsgBoxTextWidth(text) <= width) {
    lines.push_back({text, color, font});
    return 1;
  }
  std::string rest = text;
  int count = 0;
  size_t at = 0;
  while (at < rest.size()) {
    const size_t step = CharacterLength(rest, at);
    if (MeasureMsgBoxTextWidth(rest.substr(0, at + step)) <= width) {
      at += step;
      continue;
    }
    // A character wider than the whole line still goes on a line of its own.
    size_t cut = at == 0 ? step : at;
    // A word the width cuts moves down whole when the line has a space
    // before it; only a word longer than the line is cut between characters.
    if (InsideWord(rest, cut)) {
      const size_t space = rest.rfind(' ', cut - 1);
      if (space != std::string::npos && space > 0) cut = space + 1;
    }
    lines.push_back({rest.substr(0, cut), color, font});
    if (text::LayoutCheckOn()) text::CheckLineCut(lines.back().text, std::string_view(rest).substr(cut));
    ++count;
    rest.erase(0, cut);
    at = 0;
    if (rest.empty()) return count;
    if (MeasureMsgBoxTextWidth(rest) <= width) break;
  }
  lines.push_back({rest, color, font});
  return count + 1;
}

int ExtraMsgBoxLines(int before, int added, int baseCount) {
  if (before + added <= baseCount) return 0;
  return before >= baseCount ? added : before + added - baseCount;
}

int MsgBoxLinesGrowth(const std::vector<MsgBoxTextLine>& lines, int extra) {
  int grow = 0;
  const int count = static_cast<int>(lines.size());
  for (int i = std::max(count - extra, 0); i < count; ++i) {
    SelectMsgBoxLineFont(lines[static_cast<size_t>(i)].font);
    const KitTextExtent extent = KitText().GetTextExtentPoint(lines[static_cast<size_t>(i)].text.c_str());
    const int h = static_cast<int>(static_cast<float>(extent.cy) / KitScaleY());
    grow += std::max(kMsgBoxLineRow, h + 4);
  }
  return grow;
}

void SelectMsgBoxLineFont(uint8_t font) {
  if (font == 0)
    KitText().SetFont(kKitFontNormal);
  else if (font == 1)
    KitText().SetFont(kKitFontBold);
}

void RenderMsgBoxLines(const std::vector<MsgBoxTextLine>& lines, int y, const std::function<int(int width)>& leftOf,
                       int alignment, int gap) {
  IKitTextRenderer& text = KitText();
  for (const MsgBoxTextLine& line : lines) {
    text.SetTextColor(line.color);
    text.SetBgColor(0);
    SelectMsgBoxLineFont(line.font);
    const KitTextExtent extent = text.GetTextExtentPoint(line.text.c_str());
    const int w = static_cast<int>(static_cast<float>(extent.cx) / KitScaleX());
    const int h = static_cast<int>(static_cast<float>(extent.cy) / KitScaleY());
    text.RenderText(leftOf(w), y, line.text.c_str(), 0, 0, alignment);
    y += h + gap;
  }
}

int MsgBoxLinesTextHeight(const std::vector<MsgBoxTextLine>& lines) {
  IKitTextRenderer& text = KitText();
  int total = 0;
  for (const MsgBoxTextLine& line : lines) {
    SelectMsgBoxLineFont(line.font);
    total += static_cast<int>(static_cast<float>(text.GetTextExtentPoint(line.text.c_str()).cy) / KitScaleY());
  }
  return total;
}

}  // namespace qx::ui
