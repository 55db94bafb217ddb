// A scripted sequence of input steps for a context, one a line:
//   move X Y | down [BUTTON] | up [BUTTON] | click [BUTTON] | wheel DY
//   key KEY_IDENTIFIER [MODIFIERS] | text UTF-8… | update
// with '#' starting a comment. The render tool plays it before its capture
// and the tests sweep documents with it. Bad lines are reported and skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::rml {

class Context;

struct InputStep {
  enum class Kind : uint8_t { Move, Down, Up, Click, Wheel, Key, Text, Update };
  Kind kind = Kind::Move;
  int x = 0, y = 0;  // move; button in x for down, up and click; key in x, modifiers in y
  float delta = 0;
  std::string text;
};

class InputScript {
 public:
  // Reads the lines; returns false when any line was refused (the rest kept).
  bool Parse(std::string_view text);
  const std::vector<InputStep>& Steps() const { return steps_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  // Plays every step into the context (updates after each move and click).
  void Play(Context& context) const;

 private:
  std::vector<InputStep> steps_;
  std::vector<std::string> problems_;
};

}  // namespace qx::rml
