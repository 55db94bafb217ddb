/*
 * Parses expression text into a vector of nodes and computes values from it by recursion. The
 * parser descends from sums through products and signs to numbers, names and calls, adding each
 * node after its operands, and any failure travels up as -1. Evaluation starts at the root and
 * reads the world time and the random generator, so the same tree can give a new value on each
 * call. A memo passed by the caller keeps seeded random numbers equal within one context.
 */
#include "world/items/FxExpr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/FrameClock.h"
#include "platform/Random.h"

namespace qx::world {

namespace {

struct FxFunctionName {
  const char* name;
  int id;
};
// Both cast names share one id: values are floats throughout, so evaluation just passes the
// argument on.
constexpr FxFunctionName kFxFunctionNames[] = {
    {"f32", kFxCast},          {"f64", kFxCast},         {"trunc", kFxTrunc},       {"Pulse160598B", kFxPulse},
    {"Sin968C15", kFxSine},    {"Abs15F9412", kFxAbs},   {"Range160667E", kFxRange},
};

// Truncates toward zero into the 64-bit range: out-of-range values take the
// nearest bound and NaN gives 0, where a plain conversion is undefined.
int64_t FxTruncInt64(float v) {
  if (std::isnan(v)) return 0;
  constexpr float kTop = 9223372036854775808.0f;  // 2^63
  // The 64-bit maximum has no exact float, but 2^63 has, so the test is "at or above" that power.
  if (v >= kTop) return std::numeric_limits<int64_t>::max();
  if (v <= -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

int32_t FxTruncInt32(float v) {
  const int64_t t = FxTruncInt64(v);
  return static_cast<int32_t>(std::clamp<int64_t>(t, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The remainder with the sign of the dividend; 0 for a zero divisor and for
// -1 (whose remainder is always 0, and which traps on the lowest dividend).
int64_t FxRemainder(int64_t a, int64_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

bool IsFxIdentifierChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

bool IsFxDigit(char c) { return c >= '0' && c <= '9'; }

int FxHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Seed 0 draws a new number on each call. Another seed draws once and then repeats that number
// while the memo holds it. Once 16 seeds are stored, a further seed is not remembered and draws
// anew each time.
float FxRandomValue(uint32_t seed, FxRandMemo& memo) {
  if (seed == 0) return static_cast<float>(client::Rand());
  for (int i = 0; i < memo.count; ++i)
    if (memo.seeds[static_cast<size_t>(i)] == seed) return memo.values[static_cast<size_t>(i)];
  const float v = static_cast<float>(client::Rand());
  if (memo.count < FxRandMemo::kCapacity) {
    memo.seeds[static_cast<size_t>(memo.count)] = seed;
    memo.values[static_cast<size_t>(memo.count)] = v;
    ++memo.count;
  }
  return v;
}

}  // namespace

// ---- Parser -----------------------------------------------------------------

FxExprParser::FxExprParser(std::string_view text, FxExpr& target) : text_(text), expr_(target) {
  depths_.reserve(target.nodes.size() + 16);
  // depths_ must stay parallel to the node vector. Nodes already in the target count as depth 0.
  for (size_t i = 0; i < target.nodes.size(); ++i) depths_.push_back(0);
}

bool FxExprParser::Accept(char c) {
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

int FxExprParser::DepthOf(int node) const {
  return node >= 0 && static_cast<size_t>(node) < depths_.size() ? depths_[static_cast<size_t>(node)] : 0;
}

// A leaf has depth 1, as absent operands count 0. Chains lean left and grow by one per operator,
// so a plain sum of 48 numbers fits and one of 49 is refused.
int FxExprParser::AddNode(const FxExprNode& node) {
  const int depth = 1 + std::max({DepthOf(node.a), DepthOf(node.b), DepthOf(node.c), DepthOf(node.d)});
  if (depth > kMaxDepth) return -1;
  expr_.nodes.push_back(node);
  depths_.push_back(depth);
  return static_cast<int>(expr_.nodes.size()) - 1;
}

// Looping instead of recursing on the right makes operators group from the left: 8-3-2 is (8-3)-2
// = 3.
int FxExprParser::ParseAdditive() {
  int left = ParseMultiplicative();
  if (left < 0) return -1;
  for (;;) {
    char op = 0;
    if (Accept('+')) op = '+';
    else if (Accept('-')) op = '-';
    else return left;
    const int right = ParseMultiplicative();
    if (right < 0) return -1;
    FxExprNode n;
    n.op = op;
    n.a = left;
    n.b = right;
    left = AddNode(n);
    if (left < 0) return -1;
  }
}

int FxExprParser::ParseMultiplicative() {
  int left = ParseUnary();
  if (left < 0) return -1;
  for (;;) {
    char op = 0;
    if (Accept('*')) op = '*';
    else if (Accept('/')) op = '/';
    else if (Accept('%')) op = '%';
    else return left;
    const int right = ParseUnary();
    if (right < 0) return -1;
    FxExprNode n;
    n.op = op;
    n.a = left;
    n.b = right;
    left = AddNode(n);
    if (left < 0) return -1;
  }
}

int FxExprParser::ParseUnary() {
  // Every nested rule (sign, parentheses, call arguments) passes here.
  if (nesting_ >= kMaxDepth) return -1;
  ++nesting_;
  int result;
  if (Accept('-')) {
    const int inner = ParseUnary();
    // A failed operand still runs on to the decrement below, which keeps nesting_ balanced.
    result = -1;
    if (inner >= 0) {
      FxExprNode n;
      n.op = '~';
      n.a = inner;
      result = AddNode(n);
    }
  } else {
    result = ParsePrimary();
  }
  --nesting_;
  return result;
}

int FxExprParser::ParsePrimary() {
  if (Accept('(')) {
    const int inner = ParseAdditive();
    if (inner < 0 || !Accept(')')) return -1;
    return inner;
  }
  // A number must start with a digit or a point, so strtof does not get to accept a sign or words
  // such as "inf" here.
  if (!AtEnd() && (IsFxDigit(text_[pos_]) || text_[pos_] == '.')) return ParseNumber();
  return ParseIdentifier();
}

int FxExprParser::ParseNumber() {
  const char* start = text_.c_str() + pos_;
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(start, &end);
  if (end == start) return -1;
  // Only overflow is refused; a number too small for a normal float also sets ERANGE but is kept.
  if (errno == ERANGE && std::isinf(v)) return -1;
  pos_ += static_cast<size_t>(end - start);
  FxExprNode n;
  n.op = 'n';
  n.value = v;
  return AddNode(n);
}

int FxExprParser::ParseIdentifier() {
  const size_t start = pos_;
  while (pos_ < text_.size() && IsFxIdentifierChar(text_[pos_])) ++pos_;
  const std::string_view name(text_.data() + start, pos_ - start);
  if (name.empty()) return -1;
  if (name == "WorldTime") {
    FxExprNode n;
    n.op = 't';
    return AddNode(n);
  }
  if (name == "rand") {
    FxExprNode n;
    n.op = 'r';
    if (Accept('@')) {
      // Longer runs keep their low 32 bits.
      uint32_t seed = 0;
      // Reading stops at the first character that is not a hex digit: in "rand@1A%5" the seed is 1
      // * 16 + 10 = 26 and % remains an operator. With no digits the seed stays 0, which means
      // unseeded.
      while (pos_ < text_.size() && FxHexValue(text_[pos_]) >= 0)
        seed = seed * 16u + static_cast<uint32_t>(FxHexValue(text_[pos_++]));
      n.seed = seed;
    }
    return AddNode(n);
  }
  for (const FxFunctionName& f : kFxFunctionNames)
    if (name == f.name) return ParseCall(f.id);
  return -1;
}

// A call needs one to four arguments. Those not given stay -1, which evaluates to 0 or, for the
// pulse phase, is tested for.
int FxExprParser::ParseCall(int id) {
  if (!Accept('(')) return -1;
  int args[4] = {-1, -1, -1, -1};
  int count = 0;
  do {
    if (count == 4) return -1;
    const int arg = ParseAdditive();
    if (arg < 0) return -1;
    args[count++] = arg;
  } while (Accept(','));
  if (!Accept(')')) return -1;
  // The range call reads all four of its arguments.
  if (id == kFxRange && count < 4) return -1;
  FxExprNode n;
  n.op = 'f';
  n.value = static_cast<float>(id);
  n.a = args[0];
  n.b = args[1];
  n.c = args[2];
  n.d = args[3];
  return AddNode(n);
}

bool ParseFxExpr(std::string_view text, FxExpr& out) {
  out.nodes.clear();
  out.root = -1;
  FxExprParser parser(text, out);
  const int root = parser.ParseAdditive();
  // Text left over, as in "1)", fails the parse even though a valid node was built. Clearing the
  // nodes also removes those added before a failure.
  if (root < 0 || !parser.AtEnd()) {
    out.nodes.clear();
    return false;
  }
  out.root = root;
  return true;
}

// ---- Evaluation ---------------------------------------------------------------

float EvaluateFxExpr(const FxExpr& expr, int index, FxRandMemo& memo) {
  const auto at = [&expr](int i) -> const FxExprNode* {
    return i >= 0 && static_cast<size_t>(i) < expr.nodes.size() ? &expr.nodes[static_cast<size_t>(i)] : nullptr;
  };
  const FxExprNode* n = at(index);
  // A cast continues with its argument instead of recursing.
  while (n != nullptr && n->op == 'f' && static_cast<int>(n->value) == kFxCast) n = at(n->a);
  if (n == nullptr) return 0.0f;
  const auto eval = [&](int i) { return EvaluateFxExpr(expr, i, memo); };
  switch (n->op) {
    case 'n': return n->value;
    case 't': return static_cast<float>(client::WorldTimeMs);
    case 'r': return FxRandomValue(n->seed, memo);
    case '~': return -eval(n->a);
    // Operand order matters because random nodes advance the generator and fill the memo. Sums and
    // quotients evaluate the right side first; differences, products and remainders the left.
    case '+': {
      const float b = eval(n->b);
      return eval(n->a) + b;
    }
    case '-': {
      const float a = eval(n->a);
      return a - eval(n->b);
    }
    case '*': {
      const float a = eval(n->a);
      return a * eval(n->b);
    }
    case '/': {
      const float b = eval(n->b);
      const float a = eval(n->a);
      return b == 0.0f ? 0.0f : a / b;
    }
    case '%': {
      // Both sides lose their fraction first: 7.9 % 5 is 2, and -7 % 5 is -2.
      const int64_t a = FxTruncInt64(eval(n->a));
      const int64_t b = FxTruncInt64(eval(n->b));
      return static_cast<float>(FxRemainder(a, b));
    }
    case 'f': break;
    default: return 0.0f;
  }
  switch (static_cast<int>(n->value)) {
    case kFxTrunc: return static_cast<float>(FxTruncInt64(eval(n->a)));
    case kFxPulse: {
      const float phase = n->b >= 0 ? eval(n->b) : 0.0f;
      return PulseFromWorldTime(eval(n->a), phase);
    }
    case kFxSine: return static_cast<float>(std::sin(static_cast<double>(eval(n->a))));
    case kFxAbs: return std::fabs(eval(n->a));
    case kFxRange: {
      // All four arguments are evaluated before the range check, so their random draws happen even
      // when the result is 0. With 50, 100, 100 and 0.5 the result lies between 1.0 and 1.5.
      const float low = eval(n->a);
      const float high = eval(n->b);
      const float div = eval(n->c);
      const float add = eval(n->d);
      if (low > high || div == 0.0f) return 0.0f;
      return RandomInRange(low, high, 1.0f) / div + add;
    }
    default: return 0.0f;
  }
}

// ---- Shared helpers -------------------------------------------------------------

float PulseFromWorldTime(float speed, float phaseDegrees) {
  if (speed == 0.0f) return 0.0f;
  // The period is 2 pi radians in milliseconds: speed 2 gives 3141. A speed beyond about 6283
  // either way truncates to 0 and must leave before the remainder.
  const int64_t period = FxTruncInt64(6283.1855f / speed);
  if (period == 0) return 0.0f;
  const float world = static_cast<float>(client::WorldTimeMs);
  // The phase becomes a time shift in milliseconds: 90 degrees at speed 2 adds about 785.
  const int64_t t = FxTruncInt64(phaseDegrees * 0.017453292f * 1000.0f / speed + world);
  const float x = static_cast<float>(FxRemainder(t, period)) * 0.001f * speed;
  const double c = std::cos(static_cast<double>(x));
  // At a positive speed the wave climbs from 0 to 1 up to pi, drops to 0 and climbs again. At a
  // negative speed and positive time x is never above 0, so the first branch always applies and
  // the curve has no jump.
  return static_cast<float>(((x < 3.1415927f ? -c : c) + 1.0) * 0.5);
}

float RandomInRange(float low, float high, float precision) {
  if (precision == 0.0f) return low;
  // Bounds beyond the 32-bit range take the nearest bound; the span is
  // taken in 64 bits so it cannot overflow.
  const int64_t lo = FxTruncInt32(low * precision);
  const int64_t hi = FxTruncInt32(high * precision);
  const int64_t r = client::Rand();
  // Both ends can be drawn: 0.5 to 1 at precision 10 gives 5..10, a span of 6. A reversed range
  // can make the span zero or less, which would break the remainder.
  const int64_t span = hi - lo + 1;
  const int64_t pick = span > 0 ? lo + r % span : lo;
  const float v = static_cast<float>(pick) / precision;
  // Truncation can put the lowest step under low: 0.55 at precision 10 becomes 5, or 0.5, and is
  // raised back to 0.55.
  if (low > v) return low;
  return std::min(high, v);
}

}  // namespace qx::world
