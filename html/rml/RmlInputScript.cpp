/*
 * Turns a text of one command a line into a list of steps, and feeds that list to a context. Parse
 * starts afresh on each call and keeps what it could read even when it returns false, so the steps
 * may be played regardless. Play changes nothing in the script and can be repeated.
 */
#include "html/rml/RmlInputScript.h"

#include <cmath>
#include <cstdlib>

#include "html/rml/RcssValue.h"
#include "html/rml/RmlContext.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxSteps = 100000;
constexpr size_t kMaxProblems = 32;
constexpr size_t kMaxScriptBytes = 4u << 20;
constexpr int kMaxCoordinate = 1 << 20;

// Takes one word off the front of rest. On failure out keeps its value, so a step's defaults
// survive.
bool ReadInt(std::string_view& rest, int& out, int low, int high) {
  rest = TrimSpace(rest);
  const std::string word(rest.substr(0, rest.find_first_of(" \t")));
  if (word.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  // The whole word must be a number, so "12px" is refused. A number too large for long comes back
  // as its limit and fails the range check.
  if (end == word.c_str() || *end != '\0' || v < low || v > high) return false;
  out = static_cast<int>(v);
  rest.remove_prefix(word.size());
  return true;
}

}  // namespace

bool InputScript::Parse(std::string_view text) {
  steps_.clear();
  problems_.clear();
  // The one case in which no steps are kept.
  if (text.size() > kMaxScriptBytes) {
    problems_.push_back("input script larger than 4 MiB refused");
    return false;
  }
  int lineNumber = 0;
  size_t start = 0;
  bool ok = true;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // A line that starts with "text" keeps its '#', so "text a#b" enters a#b.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos && line.substr(0, 4) != "text") {
      line = line.substr(0, hash);
    }
    line = TrimSpace(line);
    if (line.empty()) continue;
    if (steps_.size() >= kMaxSteps) {
      problems_.push_back("more than 100000 steps; the rest ignored");
      return false;
    }
    const size_t space = line.find_first_of(" \t");
    const std::string verb = ToLowerAscii(line.substr(0, space));
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    InputStep step;
    bool good = true;
    if (verb == "move") {
      step.kind = InputStep::Kind::Move;
      good = ReadInt(rest, step.x, -kMaxCoordinate, kMaxCoordinate) &&
             ReadInt(rest, step.y, -kMaxCoordinate, kMaxCoordinate);
    } else if (verb == "down" || verb == "up" || verb == "click") {
      step.kind = verb == "down" ? InputStep::Kind::Down : verb == "up" ? InputStep::Kind::Up : InputStep::Kind::Click;
      // Without an argument the button stays 0.
      if (!TrimSpace(rest).empty()) good = ReadInt(rest, step.x, 0, 2);
    } else if (verb == "wheel") {
      step.kind = InputStep::Kind::Wheel;
      const std::string word(TrimSpace(rest));
      char* endp = nullptr;
      step.delta = std::strtof(word.c_str(), &endp);
      // The rest of the line must be a single finite number: "1 2" stops at the space and is
      // refused, as are "inf" and "nan".
      good = !word.empty() && endp != nullptr && *endp == '\0' && std::isfinite(step.delta) &&
             std::fabs(step.delta) <= 1000;
      rest = {};
    } else if (verb == "key") {
      step.kind = InputStep::Kind::Key;
      good = ReadInt(rest, step.x, 0, 255);
      // 63 is the sum of the six KeyModifier flags, so every combination fits; "key 72 4" is Enter
      // with Alt.
      if (good && !TrimSpace(rest).empty()) good = ReadInt(rest, step.y, 0, 63);
    } else if (verb == "text") {
      step.kind = InputStep::Kind::Text;
      // Only the one separator after the verb is dropped, so "text  a" with two spaces enters "
      // a". Spaces at the end went with the trim above.
      step.text.assign(rest);
      rest = {};
      good = !step.text.empty();
    } else if (verb == "update") {
      step.kind = InputStep::Kind::Update;
    } else {
      good = false;
    }
    // Leftover words make the line bad, as in "down 1 2" or "update now".
    if (good && !TrimSpace(rest).empty()) good = false;
    if (!good) {
      ok = false;
      // Past this limit bad lines go unlisted but still make the result false.
      if (problems_.size() < kMaxProblems) {
        problems_.push_back("line " + std::to_string(lineNumber) + ": cannot read \"" +
                            std::string(line.substr(0, 80)) + "\"");
      }
      continue;
    }
    steps_.push_back(std::move(step));
  }
  return ok;
}

void InputScript::Play(Context& context) const {
  for (const InputStep& step : steps_) {
    switch (step.kind) {
      case InputStep::Kind::Move:
        context.ProcessMouseMove(step.x, step.y, 0);
        context.Update();
        break;
      case InputStep::Kind::Down: context.ProcessMouseButtonDown(step.x, 0); break;
      case InputStep::Kind::Up: context.ProcessMouseButtonUp(step.x, 0); break;
      case InputStep::Kind::Click:
        context.ProcessMouseButtonDown(step.x, 0);
        context.ProcessMouseButtonUp(step.x, 0);
        context.Update();
        break;
      case InputStep::Kind::Wheel: context.ProcessMouseWheel(step.delta, 0); break;
      case InputStep::Kind::Key:
        context.ProcessKeyDown(step.x, step.y);
        context.ProcessKeyUp(step.x, step.y);
        break;
      case InputStep::Kind::Text: context.ProcessTextInput(step.text); break;
      case InputStep::Kind::Update: context.Update(); break;
    }
  }
  // Press, release, wheel, key and text steps do not update by themselves; this makes the last of
  // them take effect.
  context.Update();
}

}  // namespace qx::rml
