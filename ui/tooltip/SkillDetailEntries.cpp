/*
 * Decodes a skill answer into entries and splits the header off their front, without drawing
 * anything. ReadSkillDetailAnswer fills the list; ReadSkillDetailHeader then reads entries 0 and 1
 * and reports in consumed where the rows start. Later rows can go through
 * SplitSkillDetailKeyValue. The word search and colour mixes are pure helpers used for the badges
 * and by the panel.
 */
#include "ui/tooltip/SkillDetailEntries.h"

namespace qx::ui {

namespace {

// Bytes outside A to Z pass unchanged, so an accented letter matches only in its own case.
unsigned char SkillDetailLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

struct SkillElementWords {
  const char* words[3];
  SkillDetailColor color;
};

// First match wins, in this order.
constexpr SkillElementWords kSkillElementWords[] = {
    {{"gelo", "ice", "hielo"}, kSkillDetailIce},         {{"veneno", "poison", nullptr}, kSkillDetailGreen},
    {{"raio", "lightning", "rayo"}, kSkillDetailLightning}, {{"fogo", "fire", "fuego"}, kSkillDetailRed},
    {{"terra", "earth", "tierra"}, kSkillDetailEarth},    {{"vento", "wind", "viento"}, kSkillDetailWind},
};

constexpr std::string_view kSkillDetailSubtitleMark = "  (";
constexpr std::string_view kSkillDetailBadgeSeparator = " | ";

}  // namespace

// Integer steps round down: red 220, 53, 69 becomes 235, 143, 152.
SkillDetailColor SkillDetailLight(SkillDetailColor c) {
  return {c.r + (255 - c.r) * 45 / 100, c.g + (255 - c.g) * 45 / 100, c.b + (255 - c.b) * 45 / 100};
}

SkillDetailColor SkillDetailDark(SkillDetailColor c) { return {c.r * 28 / 100 + 8, c.g * 28 / 100 + 10, c.b * 28 / 100 + 16}; }

bool SkillDetailContainsNoCase(std::string_view text, std::string_view word) {
  if (word.empty()) return true;
  if (word.size() > text.size()) return false;
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < word.size() && SkillDetailLower(static_cast<unsigned char>(text[at + i])) ==
                                  SkillDetailLower(static_cast<unsigned char>(word[i])))
      ++i;
    if (i == word.size()) return true;
  }
  return false;
}

// Words match inside longer ones too, and the table order decides, not the place in the text:
// "fire and ice" gives the ice colour.
SkillDetailColor SkillElementColor(std::string_view text) {
  for (const SkillElementWords& element : kSkillElementWords)
    for (const char* word : element.words)
      if (word != nullptr && SkillDetailContainsNoCase(text, word)) return element.color;
  return kSkillDetailBlue;
}

SkillDetailHeader ReadSkillDetailHeader(const std::vector<SkillDetailEntry>& entries) {
  SkillDetailHeader header;
  if (entries.empty() || entries[0].kind != kSkillDetailTitle) return header;
  header.hasTitle = true;
  header.consumed = 1;
  header.title = entries[0].text;
  const size_t mark = header.title.find(kSkillDetailSubtitleMark);
  // "Twister  (Wind)" has its mark at 7 and its subtitle from 10, 15 - 1 - 10 = 4 characters long;
  // the title is cut to "Twister". Without the closing bracket the title stays whole.
  if (mark != std::string::npos && header.title.size() >= mark + kSkillDetailSubtitleMark.size() + 1 &&
      header.title.back() == ')') {
    const size_t start = mark + kSkillDetailSubtitleMark.size();
    header.subtitle = header.title.substr(start, header.title.size() - 1 - start);
    header.title.resize(mark);
  }
  if (entries.size() >= 2 && entries[1].kind == kSkillDetailMuted) {
    header.consumed = 2;
    const std::string& line = entries[1].text;
    size_t from = 0;
    // The first part is the attack kind and keeps its whole text; later parts lose their label up
    // to ": " before the colour lookup. "Attack | Element: Fire" gives the badges "Attack" and
    // "Fire", both red. Empty parts give no badge.
    for (int part = 0;; ++part) {
      const size_t end = line.find(kSkillDetailBadgeSeparator, from);
      std::string text = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
      if (part > 0) {
        const size_t colon = text.find(": ");
        if (colon != std::string::npos) text = text.substr(colon + 2);
      }
      if (!text.empty()) {
        SkillDetailColor color;
        if (part == 0)
          color = SkillDetailContainsNoCase(text, "ataque") || SkillDetailContainsNoCase(text, "attack")
                      ? kSkillDetailRed
                      : kSkillDetailGreen;
        else
          color = SkillElementColor(text);
        header.badges.push_back({std::move(text), color});
      }
      if (end == std::string::npos) break;
      from = end + kSkillDetailBadgeSeparator.size();
    }
  }
  // Added last, so it follows the badge line's badges and also appears when there is no such line.
  if (!header.subtitle.empty()) header.badges.push_back({header.subtitle, kSkillDetailBlue});
  return header;
}

// On false key and value are left untouched. The first ": " splits, so the value may hold more of
// them or be empty.
bool SplitSkillDetailKeyValue(const std::string& text, std::string& key, std::string& value) {
  const size_t colon = text.find(": ");
  if (colon == std::string::npos || colon < 1 || colon > 40) return false;
  key = text.substr(0, colon);
  value = text.substr(colon + 2);
  return true;
}

bool ReadSkillDetailAnswer(const uint8_t* packet, size_t size, SkillDetailAnswer& out) {
  if (packet == nullptr || size < kSkillDetailMinSize || packet[0] != 0xC2) return false;
  out.skill = packet[5] | packet[6] << 8;
  out.entries.clear();
  const size_t count = packet[7];
  size_t at = 8;
  // Both the kind and length bytes must lie within size before they are read. An entry whose text
  // would run past the end stops the loop; those before it are kept and the result is still true.
  while (out.entries.size() < count && at + 2 <= size) {
    const size_t length = packet[at + 1];
    if (at + 2 + length > size) break;
    out.entries.push_back({packet[at], std::string(reinterpret_cast<const char*>(packet + at + 2), length)});
    at += 2 + length;
  }
  return true;
}

}  // namespace qx::ui
