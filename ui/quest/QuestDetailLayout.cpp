/*
 * Turns the selected quest's data in the shared quest state into a flat list of rows: plain text,
 * section headers, objectives, rewards and spacers. BuildQuestDetailLines replaces the whole list,
 * taking the texts first, then the objectives, then the rewards, and finally fits the scroll
 * position to the new length. Free text passes through WrapQuestText, which measures it with the
 * kit font, so one list entry is one row.
 */
#include "ui/quest/QuestDetailLayout.h"

#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "ui/kit/KitText.h"
#include "ui/quest/QuestSystemState.h"
#include "ui/quest/QuestTexts.h"

namespace qx::ui::quest {

namespace {

// Measures with whichever font is selected, so the caller must set it first. Dividing by the
// horizontal UI scale makes the result comparable with an unscaled width: 300 measured at scale
// 1.5 gives 200. A scale of zero or less counts as 1.
float QuestWrapUnits(const std::string& text) {
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  return static_cast<float>(KitText().GetTextExtentPoint(text.c_str()).cx) / scale;
}

QuestDetailLine QuestSpacer(int32_t index = 0) {
  QuestDetailLine line;
  line.kind = 4;
  line.index = index;
  return line;
}

void AppendWrapped(std::vector<QuestDetailLine>& out, const std::string& text, int font, QuestColour colour) {
  std::vector<std::string> wrapped;
  WrapQuestText(text, kQuestDetailWrapWidth, font, wrapped);
  for (std::string& piece : wrapped) {
    QuestDetailLine line;
    line.text = std::move(piece);
    line.red = colour.red, line.green = colour.green, line.blue = colour.blue;
    line.bold = font == kKitFontBold ? 1 : 0;
    out.push_back(std::move(line));
  }
}

QuestDetailLine QuestSectionHeader(const char* portuguese, const char* english, const char* spanish, int32_t index) {
  QuestDetailLine line;
  line.kind = 1;
  line.text = client::SelectLanguageText(portuguese, english, spanish);
  line.red = 255, line.green = 214, line.blue = 120;
  line.bold = 1;
  line.index = index;
  return line;
}

}  // namespace

// Greedy word wrap that replaces the contents of lines and leaves the given font selected. Each
// line feed starts a new paragraph, and an empty one still yields an empty row, so empty text
// gives one row. A single word wider than the width is not split.
void WrapQuestText(const std::string& text, int width, int font, std::vector<std::string>& lines) {
  lines.clear();
  KitText().SetFont(font);
  size_t start = 0;
  while (true) {
    const size_t feed = text.find('\n', start);
    const std::string paragraph = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
    std::string line;
    size_t at = 0;
    // The bound includes size() so that a trailing blank still ends in one last, empty word;
    // substr accepts that position.
    while (at <= paragraph.size()) {
      const size_t blank = paragraph.find(' ', at);
      const std::string word = paragraph.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
      if (line.empty()) {
        line = word;
      } else {
        std::string candidate = line + " " + word;
        if (QuestWrapUnits(candidate) > static_cast<float>(width)) {
          lines.push_back(std::move(line));
          line = word;
        } else {
          line = std::move(candidate);
        }
      }
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
    lines.push_back(std::move(line));
    if (feed == std::string::npos) break;
    start = feed + 1;
  }
}

void BuildQuestDetailLines() {
  QuestSystemState& state = GetQuestSystemState();
  state.detailDirty = 0;
  std::vector<QuestDetailLine>& out = state.detailLines;
  out.clear();
  const QuestDetail& detail = state.detail;
  // The length is bounded by the array, since the text may fill it without a terminator.
  const std::string requirement(detail.requirementText.data(),
                                strnlen(detail.requirementText.data(), detail.requirementText.size()));
  if (detail.state == kQuestNew && !requirement.empty()) {
    AppendWrapped(out, requirement, kKitFontNormal,
                  detail.canAccept != 0 ? QuestColour{170, 170, 170} : QuestColour{255, 90, 90});
    out.push_back(QuestSpacer());
  }
  if (!state.description.empty()) {
    AppendWrapped(out, state.description, kKitFontNormal, {205, 200, 190});
    out.push_back(QuestSpacer());
  }
  if (!state.note.empty()) AppendWrapped(out, state.note, kKitFontBold, {255, 255, 255});
  if (!state.alert.empty()) AppendWrapped(out, state.alert, kKitFontNormal, {255, 95, 85});
  if (!state.objectives.empty()) {
    out.push_back(QuestSpacer());
    out.push_back(QuestSectionHeader("Detalhes da Missão", "Mission Detail", "Detalles de la Misión", 0));
    for (size_t i = 0; i < state.objectives.size(); ++i) {
      QuestDetailLine line;
      line.kind = 2;
      // Objectives are cut to 40 bytes instead of wrapped, keeping one row for each; index leads
      // back to the entry in state.objectives.
      line.text = state.objectives[i].text.substr(0, 40);
      line.red = line.green = line.blue = 230;
      line.index = static_cast<int32_t>(i);
      out.push_back(std::move(line));
    }
  }
  if (!state.rewards.empty()) {
    out.push_back(QuestSpacer());
    out.push_back(QuestSectionHeader("Recompensa", "Standard Reward", "Recompensa", 1));
    for (size_t i = 0; i < state.rewards.size(); ++i) {
      QuestDetailLine line;
      line.kind = 3;
      line.text = FormatQuestReward(state.rewards[i]);
      line.red = 235, line.green = 225, line.blue = 190;
      line.index = static_cast<int32_t>(i);
      out.push_back(std::move(line));
      // Every reward takes two rows, so three rewards add six to the scrollable length.
      out.push_back(QuestSpacer(-1));
    }
  }
  // Keeps the scroll within the rebuilt list: with 3 rows more than fit, a scroll of 5 drops to 3,
  // and a list that fits resets it to 0.
  const int over = static_cast<int>(out.size()) - kQuestDetailVisibleLines;
  if (over < state.detailScroll) state.detailScroll = over < 0 ? 0 : over;
}

}  // namespace qx::ui::quest
