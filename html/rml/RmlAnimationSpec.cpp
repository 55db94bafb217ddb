/*
 * Reads the text of transition and animation values and the bodies of keyframes rules into plain
 * structs. The two list parsers work alike: split on commas, split each entry into words, then try
 * each word against a fixed order of meanings, where the first match takes it. A word that fits
 * nowhere empties the list and returns false. Keyframes are more lenient, as a bad selector costs
 * just its own key and a warning.
 */
#include "html/rml/RmlAnimationSpec.h"

#include <algorithm>
#include <cmath>

#include "html/rml/RcssStyleSheet.h"

namespace qx::rml {
namespace {

constexpr int kMaxWords = 16;
constexpr int kMaxIterations = 1000000;

// Splits on top-level commas.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  // The parts are views into text, so the caller must keep that text alive while using them.
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // A comma is imagined past the end so that the last part is pushed by the same branch as the
    // others. Commas in brackets do not split: "a, f(b, c)" gives "a" and "f(b, c)".
    const char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (c == ',' && depth == 0) {
      parts.push_back(TrimSpace(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return parts;
}

// Negative times become 0, so a negative delay starts at once.
float ClampSeconds(float s) { return std::clamp(s, 0.0f, kMaxAnimationSeconds); }

}  // namespace

// Units are matched in lower case only; both list parsers lower the word first.
bool ParseTime(std::string_view text, float& seconds) {
  text = TrimSpace(text);
  float scale = 1.0f;
  // "ms" is tested before "s" because it ends in 's' too: "160ms" would otherwise leave "160m" and
  // be refused. Here it becomes 160 * 0.001 = 0.16.
  if (text.size() > 2 && text.substr(text.size() - 2) == "ms") {
    scale = 0.001f;
    text.remove_suffix(2);
  } else if (text.size() > 1 && text.back() == 's') {
    text.remove_suffix(1);
  } else {
    return false;
  }
  float v = 0;
  if (!ParseNumber(text, v) || !std::isfinite(v)) return false;
  seconds = ClampSeconds(v * scale);
  return true;
}

bool ParseTransitionList(std::string_view text, std::vector<TransitionSpec>& out) {
  out.clear();
  // Held in a named string because the parts and their views point into it throughout the loop.
  const std::string lower = ToLowerAscii(TrimSpace(text));
  if (lower.empty() || lower == "none") return true;
  for (std::string_view part : SplitCommas(lower)) {
    if (static_cast<int>(out.size()) >= kMaxAnimationEntries) break;
    std::string words[kMaxWords];
    int count = 0;
    SplitValueWords(part, words, kMaxWords, count);
    if (count == 0) continue;
    TransitionSpec spec;
    int times = 0;
    bool tweenSeen = false;
    for (int i = 0; i < count; ++i) {
      float seconds = 0;
      PropertyId id;
      Tween tween;
      if (ParseTime(words[i], seconds)) {
        // The first time is the duration and the second the delay, wherever they stand among the
        // other words. A third refuses the whole value.
        if (times >= 2) {
          out.clear();
          return false;
        }
        (times++ == 0 ? spec.duration : spec.delay) = seconds;
      } else if (!tweenSeen && ParseTween(words[i], tween)) {
        spec.tween = tween;
        tweenSeen = true;
      } else if (words[i] == "all") {
        spec.all = true;
      } else if (FindProperty(words[i], id)) {
        // A property listed twice in one entry is kept once.
        if (std::find(spec.properties.begin(), spec.properties.end(), id) == spec.properties.end()) {
          spec.properties.push_back(id);
        }
      } else {
        out.clear();
        return false;
      }
    }
    // An entry with times but no target, such as "0.3s linear", refuses the whole value.
    if (!spec.all && spec.properties.empty()) {
      out.clear();
      return false;
    }
    out.push_back(std::move(spec));
  }
  return true;
}

// The name is tried last, so words with another meaning are used up first. "5s spinner infinite"
// gives duration 5, name "spinner" and iterations -1. Empty entries between commas are skipped,
// and entries past the limit are dropped while the call still succeeds.
bool ParseAnimationList(std::string_view text, std::vector<AnimationSpec>& out) {
  out.clear();
  const std::string_view trimmed = TrimSpace(text);
  if (trimmed.empty() || ToLowerAscii(trimmed) == "none") return true;
  for (std::string_view part : SplitCommas(trimmed)) {
    if (static_cast<int>(out.size()) >= kMaxAnimationEntries) break;
    std::string words[kMaxWords];
    int count = 0;
    SplitValueWords(part, words, kMaxWords, count);
    if (count == 0) continue;
    AnimationSpec spec;
    int times = 0;
    bool tweenSeen = false, countSeen = false;
    for (int i = 0; i < count; ++i) {
      const std::string lower = ToLowerAscii(words[i]);
      float seconds = 0, number = 0;
      Tween tween;
      if (ParseTime(lower, seconds) && times < 2) {
        (times++ == 0 ? spec.duration : spec.delay) = seconds;
      } else if (!tweenSeen && ParseTween(lower, tween)) {
        spec.tween = tween;
        tweenSeen = true;
      } else if (!countSeen && lower == "infinite") {
        spec.iterations = -1;
        countSeen = true;
      } else if (!countSeen && ParseNumber(lower, number) && std::isfinite(number) && number >= 0) {
        // Fractions are cut, so 2.5 runs twice. The cap comes before the cast because converting a
        // float too large for int is undefined.
        spec.iterations = static_cast<int>(std::min<float>(std::floor(number), kMaxIterations));
        countSeen = true;
      } else if (lower == "alternate") {
        spec.alternate = true;
      } else if (lower == "paused") {
        spec.paused = true;
      } else if (spec.name.empty()) {
        // Takes the word as written, not the lower case copy, since StyleSheet::FindKeyframes
        // compares names with case.
        spec.name = words[i];
      } else {
        out.clear();
        return false;
      }
    }
    if (spec.name.empty()) {
      out.clear();
      return false;
    }
    out.push_back(std::move(spec));
  }
  return true;
}

void ParseKeyframesBody(std::string_view body, KeyframesRule& out, std::vector<std::string>* warnings) {
  auto warn = [&](std::string text) {
    if (warnings != nullptr) warnings->push_back(std::move(text));
  };
  size_t pos = 0;
  while (pos < body.size()) {
    const size_t open = body.find('{', pos);
    if (open == std::string_view::npos) break;
    const size_t close = body.find('}', open);
    if (close == std::string_view::npos) {
      warn("keyframes " + out.name + ": unclosed block");
      break;
    }
    const std::string_view selectors = body.substr(pos, open - pos);
    const std::string_view declarations = body.substr(open + 1, close - open - 1);
    pos = close + 1;
    std::vector<Declaration> parsed;
    // Parsed once per block, before its selectors are looked at; each accepted selector then gets
    // its own copy, so "0%, 50% { ... }" adds two keys.
    ParseDeclarationBlock(declarations, parsed, warnings);
    for (std::string_view s : SplitCommas(selectors)) {
      const std::string word = ToLowerAscii(s);
      // Stays negative unless the selector is understood: "50%" sets 0.5, while "120%" and
      // "middle" leave -1 and are refused below.
      float at = -1;
      if (word == "from") at = 0;
      else if (word == "to") at = 1;
      else if (word.size() > 1 && word.back() == '%') {
        float percent = 0;
        if (ParseNumber(std::string_view(word).substr(0, word.size() - 1), percent) && percent >= 0 &&
            percent <= 100) {
          at = percent / 100.0f;
        }
      }
      if (at < 0) {
        warn("keyframes " + out.name + ": selector refused: " + word.substr(0, 48));
        continue;
      }
      if (static_cast<int>(out.frames.size()) >= kMaxKeyframes) {
        warn("keyframes " + out.name + ": more than 128 keys; the rest are ignored");
        return;
      }
      out.frames.push_back({at, parsed});
    }
  }
  // Keys may be written in any order. The stable sort keeps keys at the same place in the order
  // they were written, so the later one still comes later.
  std::stable_sort(out.frames.begin(), out.frames.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.at < b.at; });
}

}  // namespace qx::rml
