/*
 * Measures texts with the kit renderer and cuts them to a width given in UI units. Shortening and
 * line splitting both build on MeasureTextWidth, which leaves the measured font selected on the
 * renderer. Cuts fall between whole characters, in UTF-8 or a single-byte code page.
 */
#include "ui/seasonpass/SeasonPassText.h"

#include <cstdio>
#include <cstring>

#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::seasonpass {

const char* const kSeasonMissionTabLabels[kSeasonMissionTabs] = {
    "Todas as categorias", "Eventos & PvP", "Esforçado", "Bosses & Monsters", "Pegar objetos", "Craft"};

namespace {

// A character at the end of the text: a whole UTF-8 sequence when the tail
// is one, else one byte (a single-byte code page).
size_t SeasonLastCharacterBytes(const std::string& text) {
  const size_t n = text.size();
  // Walks back over continuation bytes to a lead byte and checks that its length agrees: C3 A9 is
  // one character of 2 bytes, while a lone E9 announces 3 and so counts as 1.
  for (size_t back = 1; back <= 4 && back <= n; ++back) {
    const unsigned char c = static_cast<unsigned char>(text[n - back]);
    if ((c & 0xC0) == 0x80) continue;
    const size_t want = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return want == back ? back : 1;
  }
  return n == 0 ? 0 : 1;
}

size_t SeasonTextCharacters(const std::string& text) {
  size_t count = 0;
  for (size_t n = text.size(); n > 0; ++count) n -= SeasonLastCharacterBytes(text.substr(0, n));
  return count;
}

}  // namespace

int MeasureTextWidth(const std::string& text, int font) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  const KitTextExtent extent = renderer.GetTextExtentPoint(text.c_str());
  float scale = KitScaleX();
  if (scale <= 0.0f) scale = 1.0f;
  // The extent is scaled back to UI units: 150 at a scale of 1.5 gives 100.
  return static_cast<int>(static_cast<float>(extent.cx) / scale);
}

std::string FitTextWithEllipsis(const std::string& text, int maxWidth, int font) {
  if (MeasureTextWidth(text, font) <= maxWidth) return text;
  std::string head = text;
  // Each pass drops one character before trying the dots. The single character left at the end is
  // returned even if it is wider than the limit.
  while (SeasonTextCharacters(head) >= 2) {
    head.resize(head.size() - SeasonLastCharacterBytes(head));
    if (MeasureTextWidth(head + "...", font) <= maxWidth) return head + "...";
  }
  return head;
}

void SplitTextInTwoLines(const std::string& text, int maxWidth, int font, std::string& first, std::string& second) {
  second.clear();
  if (MeasureTextWidth(text, font) <= maxWidth) {
    first = text;
    return;
  }
  size_t split = std::string::npos;
  // Tries every space and keeps the last one that fits, so the first line is as full as possible.
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    if (MeasureTextWidth(text.substr(0, at), font) <= maxWidth) split = at;
  if (split == std::string::npos) {
    first = FitTextWithEllipsis(text, maxWidth, font);
    return;
  }
  first = text.substr(0, split);
  second = FitTextWithEllipsis(text.substr(split + 1), maxWidth, font);
}

std::string TrimRepeatedCountSuffix(const std::string& text) {
  const size_t at = text.rfind(" x");
  if (at == std::string::npos || at == 0) return text;
  const std::string suffix = text.substr(at);
  // The length test keeps the subtraction from wrapping. In "Name x10 x10" the last " x10" starts
  // at 8 and equals the 4 bytes before it, so the cut is at 8; "Name x10 x5" stays whole.
  if (at < suffix.size() || text.compare(at - suffix.size(), suffix.size(), suffix) != 0) return text;
  return text.substr(0, at);
}

void FormatSeasonNumber(long long value, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return;
  char digits[32];
  std::snprintf(digits, sizeof(digits), "%lld", value < 0 ? 0LL : value);
  const size_t count = std::strlen(digits);
  size_t out = 0;
  for (size_t i = 0; i < count && out + 1 < size; ++i) {
    // A dot goes in where the digits left are a multiple of three: 1234567 gets them before the 2
    // and the 5, as 1.234.567.
    if (i > 0 && (count - i) % 3 == 0) {
      buffer[out++] = '.';
      if (out + 1 >= size) break;
    }
    buffer[out++] = digits[i];
  }
  buffer[out] = '\0';
}

std::string FormatSeasonNumber(long long value) {
  // Large enough for any long long: 19 digits, 6 dots and the terminator.
  char buffer[40];
  FormatSeasonNumber(value, buffer, sizeof(buffer));
  return buffer;
}

int GetMissionTabX(int tab, int startX) {
  int x = startX;
  for (int i = 0; i < tab && i < kSeasonMissionTabs; ++i) x += MeasureTextWidth(kSeasonMissionTabLabels[i], kKitFontBold) + 30;
  return x;
}

}  // namespace qx::ui::seasonpass
