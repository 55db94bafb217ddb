/*
 * Makes numbers in drawn text count towards a new value over 2.5 seconds instead of jumping to it.
 * ApplyNumberAnimation is the way in: it needs a current draw window set beforehand, and lets a
 * text through only if it mentions zen or holds a number registered within the last two seconds.
 * AnimateNumbersInText then rewrites the numbers one by one, keeping the progress of each in a
 * registry keyed by window, place, width and order in the text. All state is global and unlocked,
 * so drawing and registering belong on one thread.
 */
#include "text/NumberAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ClientClock.h"

namespace qx::text {

// While either counter is above zero, ApplyNumberAnimation hands its text back unchanged.
int InputBoxDrawDepth = 0;
int BoxedTextDrawDepth = 0;

namespace {

constexpr uint32_t kRecentWindowMs = 2000;
// A number not drawn for longer than this counts from zero again at its next draw.
constexpr uint32_t kContinuousGapMs = 400;
constexpr double kAnimationMs = 2500.0;
constexpr uint32_t kPruneEveryMs = 9999;
constexpr uint32_t kForgetAfterMs = 60000;
constexpr size_t kLongestToken = 18;
constexpr size_t kMaxRecentNumbers = 64;
constexpr size_t kShortestRecentNumber = 4;

struct RecentNumber {
  std::string text;
  uint32_t tick = 0;
};

// Only compared with null and printed into keys, never dereferenced.
const void* g_currentWindow = nullptr;
std::vector<RecentNumber> g_recent;
uint32_t g_lastPrune = 0;

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNumberChar(char c) { return c == ',' || c == '.' || IsAsciiDigit(c); }

// Fast at first, slow at the end: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
double EaseOut(double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double rest = 1.0 - t;
  return 1.0 - rest * rest * rest;
}

bool MentionsZen(const std::string& text) {
  // Adding to i, rather than subtracting from size(), keeps texts shorter than three characters
  // from wrapping the unsigned bound.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if ((text[i] == 'z' || text[i] == 'Z') && (text[i + 1] == 'e' || text[i + 1] == 'E') &&
        (text[i + 2] == 'n' || text[i + 2] == 'N')) {
      return true;
    }
  }
  return false;
}

}  // namespace

void SetCurrentDrawWindow(const void* window) { g_currentWindow = window; }
const void* GetCurrentDrawWindow() { return g_currentWindow; }

std::unordered_map<std::string, NumberAnimationState>& GetNumberAnimationRegistry() {
  static std::unordered_map<std::string, NumberAnimationState> registry;
  return registry;
}

void RegisterRecentNumber(const char* numberText) {
  if (numberText == nullptr) return;
  const std::string text = numberText;
  if (text.size() < kShortestRecentNumber) return;
  const uint32_t now = client::GetClientTickCount();
  // Refreshing a known text keeps entries unique, so a repeated number cannot push others out of
  // the list.
  for (RecentNumber& entry : g_recent) {
    if (entry.text == text) {
      entry.tick = now;
      return;
    }
  }
  if (g_recent.size() < kMaxRecentNumbers) {
    g_recent.push_back({text, now});
    return;
  }
  auto oldest = std::min_element(g_recent.begin(), g_recent.end(),
                                 [](const RecentNumber& a, const RecentNumber& b) { return a.tick < b.tick; });
  *oldest = {text, now};
}

void ResetNumberAnimation() {
  g_recent.clear();
  GetNumberAnimationRegistry().clear();
  g_lastPrune = 0;
  g_currentWindow = nullptr;
  InputBoxDrawDepth = 0;
  BoxedTextDrawDepth = 0;
}

std::string FormatWithGroupSeparator(int64_t value, char separator) {
  // Negating as unsigned also works for the smallest int64_t, whose positive value does not fit
  // the signed type.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
    // index 1 and index 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
    out.push_back(digits[i]);
  }
  return value < 0 ? "-" + out : out;
}

bool HasAnimatableNumber(const char* text) {
  if (text == nullptr) return false;
  const std::string haystack = text;
  if (MentionsZen(haystack)) return true;
  const uint32_t now = client::GetClientTickCount();
  for (const RecentNumber& entry : g_recent) {
    // Unsigned subtraction keeps the age right when the tick counter wraps.
    if (now - entry.tick > kRecentWindowMs) continue;
    for (size_t at = haystack.find(entry.text); at != std::string::npos; at = haystack.find(entry.text, at + 1)) {
      const size_t end = at + entry.text.size();
      // The match must be a whole number: a registered 1500 is not found in 21500 or in 1500,75.
      const bool wholeBefore = at == 0 || !IsNumberChar(haystack[at - 1]);
      const bool wholeAfter = end >= haystack.size() || !IsNumberChar(haystack[end]);
      if (wholeBefore && wholeAfter) return true;
    }
  }
  return false;
}

std::string AnimateNumbersInText(const std::string& keyPrefix, const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  auto& registry = GetNumberAnimationRegistry();
  const size_t n = text.size();
  int animatedIndex = 0;
  size_t i = 0;
  while (i < n) {
    if (!IsAsciiDigit(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    const size_t start = i;
    size_t end = i;
    // A point or comma joins the token only when a digit follows, so in "1,500." the final point
    // is copied as plain text.
    while (end < n) {
      if (IsAsciiDigit(text[end])) {
        ++end;
      } else if ((text[end] == '.' || text[end] == ',') && end + 1 < n && IsAsciiDigit(text[end + 1])) {
        ++end;
      } else {
        break;
      }
    }
    const std::string token = text.substr(start, end - start);
    i = end;
    const char prev = start > 0 ? text[start - 1] : ' ';
    const char next = end < n ? text[end] : ' ';
    const char afterNext = end + 1 < n ? text[end + 1] : ' ';
    // Clock times and durations such as 12:30 or 5m are kept as written.
    const bool timeLike = prev == ':' || next == ':' ||
                          ((next == 'd' || next == 'h' || next == 'm' || next == 's') && !IsLetter(afterNext));
    // Digits that belong to a word, as in Lv5 or 5min, stay still, while a single letter suffix as
    // in 5k still animates.
    const bool glued = IsLetter(prev) || (IsLetter(next) && !timeLike && IsLetter(afterNext));

    std::vector<std::string> groups(1);
    std::string separators;
    for (char c : token) {
      if (IsAsciiDigit(c)) {
        groups.back().push_back(c);
      } else {
        separators.push_back(c);
        groups.emplace_back();
      }
    }
    // Thousands need a first group of one to three digits, then groups of exactly three with the
    // same separator. So 1.234 is read as 1234, 12.50 as a decimal, and 1.2.3 as neither.
    bool thousands = groups.size() >= 2 && !groups[0].empty() && groups[0].size() <= 3;
    for (size_t g = 1; thousands && g < groups.size(); ++g) thousands = groups[g].size() == 3;
    for (size_t s = 1; thousands && s < separators.size(); ++s) thousands = separators[s] == separators[0];
    const bool decimal = !thousands && groups.size() == 2;
    const bool leadingZero = groups[0].size() >= 2 && groups[0][0] == '0';
    // The length limit also keeps strtoll in range, as 18 digits fit an int64_t.
    if ((!thousands && !decimal && groups.size() > 1) || leadingZero || token.size() > kLongestToken || timeLike ||
        glued) {
      out += token;
      continue;
    }
    double value = 0.0;
    if (decimal) {
      value = std::strtod((groups[0] + "." + groups[1]).c_str(), nullptr);
    } else {
      std::string digits;
      for (const std::string& group : groups) digits += group;
      value = static_cast<double>(std::strtoll(digits.c_str(), nullptr, 10));
    }
    // The index advances only for numbers that animate, so skipped tokens do not shift the keys of
    // those after them.
    const std::string key = keyPrefix + "#" + std::to_string(animatedIndex++);
    NumberAnimationState& state = registry[key];
    const uint32_t now = client::GetClientTickCount();
    double current = 0.0;
    bool restart = true;
    // A number drawn without a break goes on from the value now showing. If 0 to 1000 has reached
    // 875 when the target becomes 2000, the new count starts at 875.
    if (state.initialised && now - state.lastSeenTick <= kContinuousGapMs) {
      const double t = static_cast<double>(now - state.startTick) / kAnimationMs;
      current = t >= 1.0 ? state.target : state.from + (state.target - state.from) * EaseOut(t);
      restart = value != state.target;
    }
    if (restart) {
      state.initialised = true;
      state.target = value;
      // A change of at most one is shown at once; the start is set back by the full duration so
      // that the count is already over.
      if (std::fabs(value - current) <= 1.0) {
        state.from = value;
        state.startTick = now - static_cast<uint32_t>(kAnimationMs);
      } else {
        state.from = current;
        state.startTick = now;
      }
    }
    state.lastSeenTick = now;
    const uint32_t elapsed = now - state.startTick;
    // A finished count writes the original token, so the final text carries no rounding or
    // reformatting.
    if (elapsed >= static_cast<uint32_t>(kAnimationMs) || state.from == state.target) {
      out += token;
      continue;
    }
    const double shown =
        state.from + (state.target - state.from) * EaseOut(static_cast<double>(elapsed) / kAnimationMs);
    if (decimal) {
      char buffer[64];
      // Keeps as many decimals as the token has, so the text does not change its precision while
      // counting.
      std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(groups[1].size()), shown);
      std::string written = buffer;
      if (separators[0] == ',') std::replace(written.begin(), written.end(), '.', ',');
      out += written;
    } else if (thousands) {
      out += FormatWithGroupSeparator(static_cast<int64_t>(std::floor(shown + 0.5)), separators[0]);
    } else {
      out += std::to_string(static_cast<int64_t>(std::floor(shown + 0.5)));
    }
  }
  return out;
}

std::string ApplyNumberAnimation(const char* text, int x, int y, int width) {
  if (text == nullptr) return std::string();
  const std::string original = text;
  if (g_currentWindow == nullptr || InputBoxDrawDepth > 0 || BoxedTextDrawDepth > 0 || original.empty()) {
    return original;
  }
  if (std::none_of(original.begin(), original.end(), IsAsciiDigit) || !HasAnimatableNumber(text)) return original;
  char prefix[96];
  // Place and width are part of the key, so a text that moves starts a new count.
  std::snprintf(prefix, sizeof prefix, "w%p:%d:%d:%d", g_currentWindow, x, y, width);
  std::string result = AnimateNumbersInText(prefix, original);
  const uint32_t now = client::GetClientTickCount();
  // Entries are swept during drawing, at most about every ten seconds, or keys of closed windows
  // and moved texts would pile up.
  if (now - g_lastPrune > kPruneEveryMs) {
    g_lastPrune = now;
    auto& registry = GetNumberAnimationRegistry();
    for (auto it = registry.begin(); it != registry.end();) {
      it = now - it->second.lastSeenTick > kForgetAfterMs ? registry.erase(it) : std::next(it);
    }
  }
  return result;
}

}  // namespace qx::text
