/*
 * Splits a notice line into the parts drawn apart and works out a tag's colour and its pulse. The
 * functions share no state. Parsing tries the sender form, then the tag form; a line that fits
 * neither stays plain with its text whole.
 */
#include "game/NoticeLineForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace qx::game {

namespace {

// Bytes only: the accented words are UTF-8 and lower-case already.
std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct KeywordGroup {
  std::initializer_list<const char*> words;
  NoticeRgb colour;
};

}  // namespace

NoticeLineParts ParseNoticeLine(const std::string& text) {
  NoticeLineParts parts;
  if (!text.empty() && text[0] == '(') {
    const size_t p = text.find(") [");
    // The closing parenthesis must lie in the first 24 bytes. "(Ana) [GM]: hi" has p = 4 and q = 9
    // and gives "(Ana)", "[GM]" and ": hi": the message keeps its colon.
    if (p != std::string::npos && p < 24) {
      const size_t q = text.find("]:", p);
      if (q != std::string::npos) {
        parts.form = NoticeForm::kSender;
        parts.sender = text.substr(0, p + 1);
        parts.middle = text.substr(p + 2, q - (p + 2) + 1);
        parts.message = text.substr(q + 1);
        return parts;
      }
    }
  }
  if (!text.empty() && text[0] == '[') {
    const size_t close = text.find(']');
    // A tag holds at most 26 bytes; with a longer or unclosed one the line stays plain.
    if (close != std::string::npos && close <= 27) {
      parts.tag = text.substr(1, close - 1);
      const size_t body = text.find_first_not_of(' ', close + 1);
      parts.message = body == std::string::npos ? std::string() : text.substr(body);
      parts.form = Lower(parts.tag) == "dica" ? NoticeForm::kTip : NoticeForm::kTagged;
      return parts;
    }
  }
  parts.message = text;
  return parts;
}

NoticeRgb GetNoticeKeywordColour(const std::string& text) {
  static const std::array<KeywordGroup, 5> kGroups = {{
      {{"dica", "tip", "consejo"}, {12, 110, 150}},
      {{"reset", "level", "nivel", "n\xC3\xADvel"}, {22, 120, 72}},
      {{"evento", "event", "drop", "vip", "pr\xC3\xAAmio", "premio", "corrida", "race", "carrera"}, {176, 112, 0}},
      {{"boss", "invas", "pvp", "castle", "guerra", "war", "vorado"}, {176, 38, 52}},
      {{"ostrel", "norwen", "server", "servidor", "gm", "admin"}, {20, 88, 200}},
  }};
  const std::string lower = Lower(text);
  // Table order decides, not the place in the text: "event reset" gets the colour of "reset".
  // Words also match inside longer ones.
  for (const KeywordGroup& group : kGroups)
    for (const char* word : group.words)
      if (lower.find(word) != std::string::npos) return group.colour;
  return {60, 74, 110};
}

NoticeRgb PulseNoticeColour(NoticeRgb colour, double seconds) {
  constexpr double kTwoPi = 6.283185307179586;
  const double f = std::sin(kTwoPi * seconds / 1.1) * 0.5 + 0.5;
  const auto channel = [f](uint8_t c) {
    // 11475 is 45 * 255, so a channel of 20 has the tint 125; at 0 s, f is 0.5 and 72.5 is drawn
    // as 73.
    const int light = c + (11475 - 45 * c) / 100;
    const double drawn = light + (c - light) * f;
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(drawn)), 0, 255));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

}  // namespace qx::game
