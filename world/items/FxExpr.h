// The wing-effect expression language: a text such as
// "Pulse160598B(-3)*0.8+rand@1A%5/100" parsed once into a flat node vector
// and evaluated every frame against the world time and the game's random
// generator. Also the pulse and random-range helpers other drawing shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::world {

// One node of an expression. op: 'n' number, 't' world time, 'r' random,
// '~' negation, '+' '-' '*' '/' '%' operators, 'f' function call.
struct FxExprNode {
  char op = 'n';
  float value = 0.0f;  // the number, or the function id of a call
  int32_t a = -1;      // operands and arguments: node indices, -1 when absent
  int32_t b = -1;
  int32_t c = -1;
  int32_t d = -1;
  uint32_t seed = 0;  // random nodes: 0 unseeded
};

// The nodes of one expression (a child always before its parent) and its root.
struct FxExpr {
  std::vector<FxExprNode> nodes;
  int32_t root = -1;
};

// The seeded random numbers of one evaluation context (one wing in one frame).
struct FxRandMemo {
  static constexpr int kCapacity = 16;
  std::array<uint32_t, kCapacity> seeds{};
  std::array<float, kCapacity> values{};
  int count = 0;
};

// Function ids of call nodes.
enum FxFunction : int {
  kFxCast = 1,
  kFxTrunc = 2,
  kFxPulse = 3,
  kFxSine = 4,
  kFxAbs = 5,
  kFxRange = 6,
};

// A recursive-descent parser over one text that appends to one expression.
// Blanks are not skipped: the language has none.
class FxExprParser {
 public:
  // Nesting of parentheses, calls and signs, and the depth of the node tree,
  // beyond which an expression is refused (evaluation recurses on it).
  static constexpr int kMaxDepth = 48;

  FxExprParser(std::string_view text, FxExpr& target);

  // The grammar's rules; each returns the node it built or -1 on failure.
  int ParseAdditive();
  int ParseMultiplicative();
  int ParseUnary();
  int ParsePrimary();
  // Appends a node and returns its index; -1 when the tree grows too deep.
  int AddNode(const FxExprNode& node);
  // Consumes c when it is the character at the position.
  bool Accept(char c);

  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  int ParseNumber();
  int ParseIdentifier();
  int ParseCall(int id);
  int DepthOf(int node) const;

  std::string text_;  // zero-terminated for the float conversion
  size_t pos_ = 0;
  FxExpr& expr_;
  std::vector<int> depths_;  // tree depth per node of expr_
  int nesting_ = 0;
};

// Parses the whole text into out; false (out's root -1) when the parse fails
// or stops before the end.
bool ParseFxExpr(std::string_view text, FxExpr& out);
// The value of node index of the expression; 0 for an index out of range.
float EvaluateFxExpr(const FxExpr& expr, int index, FxRandMemo& memo);
// The root's value; 0 for an expression that never parsed.
inline float EvaluateFxExpr(const FxExpr& expr, FxRandMemo& memo) { return EvaluateFxExpr(expr, expr.root, memo); }

// 0..1 wave at the world time: speed in radians per second (a negative speed
// gives the smooth 0 -> 1 -> 0 over the period), phase in degrees.
float PulseFromWorldTime(float speed, float phaseDegrees);
// A random value between low and high in steps of 1 / precision (whole
// numbers for precision 1), from the game's generator.
float RandomInRange(float low, float high, float precision);

}  // namespace qx::world
