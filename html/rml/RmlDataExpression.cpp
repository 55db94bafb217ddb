/*
 * Turns a short expression text into trees of nodes and evaluates them against a host that does
 * the reading, writing and calling. Parse runs a recursive-descent parser that works one token
 * ahead and fills statements_ with a tree per statement and roots_ with the first names of the
 * addresses it met. Evaluate walks the trees in order and returns the last value, so one Parse
 * serves many evaluations. Calls and assignments are recognised just when the text is parsed as an
 * event. A failed Parse leaves both lists empty.
 */
#include "html/rml/RmlDataExpression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace qx::rml {

constexpr size_t kMaxExpressionBytes = 4096;
// Counts levels of parse methods, not parentheses: a pair of parentheses costs four (Expression,
// Ternary, Binary, Unary), so a value inside 15 pairs reaches level 64 and a 16th pair fails.
constexpr int kMaxNesting = 64;
// Shared by all statements of one Parse. It also bounds Eval's recursion, since a chain such as a
// + b + c leans left and grows a level per operator without nesting the parser.
constexpr int kMaxNodes = 1024;
constexpr int kMaxFormatDecimals = 10;

enum class NodeKind : uint8_t { Literal, Address, Unary, Binary, Ternary, Transform, Call, Assign };

// Literal uses literal; Address and Assign use address; the kinds with a spelling or a name use
// op. Children stand in source order: condition, yes and no for Ternary, the piped value and then
// the arguments for Transform, the new value alone for Assign.
struct DataExpression::Node {
  NodeKind kind = NodeKind::Literal;
  std::string op;  // operator, transform or callback name
  Variant literal;
  DataAddress address;
  std::vector<std::unique_ptr<Node>> children;
};

namespace {

using Node = DataExpression::Node;

enum class TokenKind : uint8_t { End, Number, Text, Name, Symbol };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  double number = 0;
};

// The parse methods start with token_ on their first token and leave it on the first token after
// them. A null result means failure, with the reason in error_. The text, aliases and roots are
// referred to and not copied, so they must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, bool event, const DataAliases& aliases, std::vector<std::string>& roots)
      : text_(text), event_(event), aliases_(aliases), roots_(roots) {}

  bool Run(std::vector<std::unique_ptr<Node>>& out, std::string& error) {
    if (!Next()) return Fail(error);
    while (true) {
      // Empty statements are skipped, so ";a;;" holds one statement, while a text of semicolons
      // alone fails below as empty.
      if (Is(";")) {
        if (!Next()) return Fail(error);
        continue;
      }
      if (token_.kind == TokenKind::End) break;
      std::unique_ptr<Node> statement = Statement();
      if (!statement) return Fail(error);
      out.push_back(std::move(statement));
      if (token_.kind == TokenKind::End) break;
      if (!Is(";")) {
        error_ = "unexpected '" + token_.text + "'";
        return Fail(error);
      }
    }
    if (out.empty()) {
      error_ = "empty expression";
      return Fail(error);
    }
    return true;
  }

 private:
  bool Fail(std::string& error) {
    error = error_.empty() ? "malformed expression" : error_;
    return false;
  }

  bool Is(std::string_view symbol) const { return token_.kind == TokenKind::Symbol && token_.text == symbol; }

  // Reads the next token into token_ and moves pos_ past it. The end of the text is a success with
  // an End token; false means a bad number, an unclosed quote or an unknown character.
  bool Next() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])) != 0) ++pos_;
    token_ = Token{};
    if (pos_ >= text_.size()) return true;
    const char c = text_[pos_];
    // A dot starts a number just when a digit follows: .5 is a number and the dot in a.b a symbol.
    // So a.5 reads as a name and a number, not as a member.
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
        (c == '.' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])) != 0)) {
      const size_t start = pos_;
      // Takes digits and dots greedily: 1.2.3 is read whole, and strtod stopping at the second dot
      // makes it an error. Signs and exponents are not part of a number.
      while (pos_ < text_.size() &&
             (std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0 || text_[pos_] == '.')) {
        ++pos_;
      }
      token_.kind = TokenKind::Number;
      token_.text.assign(text_.substr(start, pos_ - start));
      char* end = nullptr;
      token_.number = std::strtod(token_.text.c_str(), &end);
      if (end == nullptr || *end != '\0' || !std::isfinite(token_.number)) {
        error_ = "bad number " + token_.text;
        return false;
      }
      return true;
    }
    if (c == '\'' || c == '"') {
      // There are no escapes: a text ends at the next quote of its own kind and may hold the other
      // kind.
      const size_t close = text_.find(c, pos_ + 1);
      if (close == std::string_view::npos) {
        error_ = "unterminated text";
        return false;
      }
      token_.kind = TokenKind::Text;
      token_.text.assign(text_.substr(pos_ + 1, close - pos_ - 1));
      pos_ = close + 1;
      return true;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_') {
      const size_t start = pos_;
      // A hyphen continues a name, so a-b is one name and a subtraction needs a space before the
      // minus.
      while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) != 0 ||
                                     text_[pos_] == '_' || text_[pos_] == '-')) {
        ++pos_;
      }
      token_.kind = TokenKind::Name;
      token_.text.assign(text_.substr(start, pos_ - start));
      return true;
    }
    // The first match wins, so the two-character symbols must come before their one-character
    // beginnings; otherwise <= would be read as < and =.
    static const char* const kSymbols[] = {"&&", "||", "==", "!=", "<=", ">=", "!", "<", ">", "+", "-", "*", "/",
                                           "%",  "?",  ":",  "(",  ")",  "[",  "]", ",", ".", "|", "=", ";"};
    for (const char* s : kSymbols) {
      const std::string_view sym(s);
      if (text_.substr(pos_, sym.size()) == sym) {
        token_.kind = TokenKind::Symbol;
        token_.text.assign(sym);
        pos_ += sym.size();
        return true;
      }
    }
    error_ = std::string("unexpected character '") + c + "'";
    return false;
  }

  std::unique_ptr<Node> Make(NodeKind kind) {
    if (++nodes_ > kMaxNodes) {
      error_ = "expression too large";
      return nullptr;
    }
    auto n = std::make_unique<Node>();
    n->kind = kind;
    return n;
  }

  // Holds one nesting level while the parse method that owns it runs; the destructor gives the
  // level back on the early returns too.
  struct Nest {
    explicit Nest(Parser& p) : parser(p) { ++parser.depth_; }
    ~Nest() { --parser.depth_; }
    bool Ok() {
      if (parser.depth_ <= kMaxNesting) return true;
      parser.error_ = "expression nested too deep";
      return false;
    }
    Parser& parser;
  };

  std::unique_ptr<Node> Statement() {
    // Without event_ a name just begins an expression, and the "(" of a call or the "=" of an
    // assignment is then reported by Run as unexpected. Calls are looked for here alone, so they
    // cannot be operands.
    if (event_ && token_.kind == TokenKind::Name) {
      // Look ahead for a call or an assignment.
      const size_t save = pos_;
      const Token saved = token_;
      std::string name = token_.text;
      if (!Next()) return nullptr;
      if (Is("(")) {
        auto call = Make(NodeKind::Call);
        if (!call) return nullptr;
        call->op = name;
        if (!Next()) return nullptr;
        if (!Is(")")) {
          while (true) {
            auto arg = Expression();
            if (!arg) return nullptr;
            call->children.push_back(std::move(arg));
            if (Is(")")) break;
            if (!Is(",")) {
              error_ = "expected ',' or ')' in the call of " + name;
              return nullptr;
            }
            if (!Next()) return nullptr;
          }
        }
        if (!Next()) return nullptr;
        return call;
      }
      // Back to the name: token_ holds it and pos_ lies just behind it, so the two must be
      // restored together.
      pos_ = save;
      token_ = saved;
      const size_t before = pos_;
      const Token beforeToken = token_;
      auto target = Address();
      if (!target) return nullptr;
      if (Is("=")) {
        if (target->kind != NodeKind::Address) {
          error_ = "cannot assign to a literal";
          return nullptr;
        }
        if (!Next()) return nullptr;
        auto value = Expression();
        if (!value) return nullptr;
        auto assign = Make(NodeKind::Assign);
        if (!assign) return nullptr;
        // The target node was needed only for its address, which moves into the Assign node.
        assign->address = std::move(target->address);
        assign->children.push_back(std::move(value));
        return assign;
      }
      // No assignment, as in a + 1 or a == b, so the name is read again as part of an expression.
      // The nodes of the first reading stay counted in nodes_.
      pos_ = before;
      token_ = beforeToken;
    }
    return Expression();
  }

  // expression := ternary ('|' transform)*
  std::unique_ptr<Node> Expression() {
    // The pipe binds loosest: a + b | round rounds the sum, and a chain of transforms applies from
    // left to right because the value so far becomes the first child of the next one.
    Nest nest(*this);
    if (!nest.Ok()) return nullptr;
    auto value = Ternary();
    while (value && Is("|")) {
      if (!Next()) return nullptr;
      if (token_.kind != TokenKind::Name) {
        error_ = "expected a transform name after '|'";
        return nullptr;
      }
      static const std::string_view kTransforms[] = {"to_upper", "to_lower", "round", "format"};
      if (std::find(std::begin(kTransforms), std::end(kTransforms), token_.text) == std::end(kTransforms)) {
        error_ = "unknown transform " + token_.text;
        return nullptr;
      }
      auto t = Make(NodeKind::Transform);
      if (!t) return nullptr;
      t->op = token_.text;
      t->children.push_back(std::move(value));
      if (!Next()) return nullptr;
      if (Is("(")) {
        if (!Next()) return nullptr;
        while (!Is(")")) {
          // Arguments are read without pipes, so a transform inside one needs parentheses. Their
          // number is not checked: Eval looks at the first argument of format and ignores the
          // others.
          auto arg = Ternary();
          if (!arg) return nullptr;
          t->children.push_back(std::move(arg));
          if (Is(",")) {
            if (!Next()) return nullptr;
          } else if (!Is(")")) {
            error_ = "expected ')' after the transform's arguments";
            return nullptr;
          }
        }
        if (!Next()) return nullptr;
      }
      value = std::move(t);
    }
    return value;
  }

  // Both branches are read by Ternary again, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
  std::unique_ptr<Node> Ternary() {
    Nest nest(*this);
    if (!nest.Ok()) return nullptr;
    auto condition = Binary(0);
    if (!condition || !Is("?")) return condition;
    if (!Next()) return nullptr;
    auto yes = Ternary();
    if (!yes) return nullptr;
    if (!Is(":")) {
      error_ = "expected ':' in a conditional";
      return nullptr;
    }
    if (!Next()) return nullptr;
    auto no = Ternary();
    if (!no) return nullptr;
    auto n = Make(NodeKind::Ternary);
    if (!n) return nullptr;
    n->children.push_back(std::move(condition));
    n->children.push_back(std::move(yes));
    n->children.push_back(std::move(no));
    return n;
  }

  // A higher number binds tighter; 0 means the symbol is no binary operator and ends the operand.
  static int Precedence(const std::string& op) {
    if (op == "||") return 1;
    if (op == "&&") return 2;
    if (op == "==" || op == "!=") return 3;
    if (op == "<" || op == "<=" || op == ">" || op == ">=") return 4;
    if (op == "+" || op == "-") return 5;
    if (op == "*" || op == "/" || op == "%") return 6;
    return 0;
  }

  // Precedence climbing over the left-associative binary operators.
  std::unique_ptr<Node> Binary(int minimum) {
    Nest nest(*this);
    if (!nest.Ok()) return nullptr;
    auto left = Unary();
    while (left && token_.kind == TokenKind::Symbol) {
      const int p = Precedence(token_.text);
      // An equal precedence stops too, which groups to the left: in a - b - c the right side is
      // read with minimum 5, stops at the second minus, and (a - b) becomes the left operand. In a
      // + b * c the 6 of * exceeds 5, so b * c becomes the right operand.
      if (p == 0 || p <= minimum) break;
      auto n = Make(NodeKind::Binary);
      if (!n) return nullptr;
      n->op = token_.text;
      if (!Next()) return nullptr;
      auto right = Binary(p);
      if (!right) return nullptr;
      n->children.push_back(std::move(left));
      n->children.push_back(std::move(right));
      left = std::move(n);
    }
    return left;
  }

  // Binds tighter than the binary operators: !a == b compares !a with b. Repeated signs such as
  // !!a recurse, a nesting level each.
  std::unique_ptr<Node> Unary() {
    Nest nest(*this);
    if (!nest.Ok()) return nullptr;
    if (Is("!") || Is("-")) {
      auto n = Make(NodeKind::Unary);
      if (!n) return nullptr;
      n->op = token_.text;
      if (!Next()) return nullptr;
      auto operand = Unary();
      if (!operand) return nullptr;
      n->children.push_back(std::move(operand));
      return n;
    }
    return Primary();
  }

  std::unique_ptr<Node> Primary() {
    if (token_.kind == TokenKind::Number) {
      auto n = Make(NodeKind::Literal);
      if (!n) return nullptr;
      n->literal = Variant::FromNumber(token_.number);
      if (!Next()) return nullptr;
      return n;
    }
    if (token_.kind == TokenKind::Text) {
      auto n = Make(NodeKind::Literal);
      if (!n) return nullptr;
      n->literal = Variant(token_.text);
      if (!Next()) return nullptr;
      return n;
    }
    if (Is("(")) {
      if (!Next()) return nullptr;
      // Parentheses take a full expression, pipes included, and leave no node of their own.
      auto inner = Expression();
      if (!inner) return nullptr;
      if (!Is(")")) {
        error_ = "expected ')'";
        return nullptr;
      }
      if (!Next()) return nullptr;
      return inner;
    }
    if (token_.kind == TokenKind::Name) {
      if (token_.text == "true" || token_.text == "false") {
        auto n = Make(NodeKind::Literal);
        if (!n) return nullptr;
        n->literal = Variant(token_.text == "true");
        if (!Next()) return nullptr;
        return n;
      }
      return Address();
    }
    error_ = token_.kind == TokenKind::End ? "expression ends early" : "unexpected '" + token_.text + "'";
    return nullptr;
  }

  // name ('.' name | '[' integer ']')*, the first name through the aliases.
  std::unique_ptr<Node> Address() {
    if (token_.kind != TokenKind::Name) {
      error_ = "expected a name";
      return nullptr;
    }
    auto n = Make(NodeKind::Address);
    if (!n) return nullptr;
    const auto alias = aliases_.find(token_.text);
    if (alias != aliases_.end()) {
      // An alias such as "#3" stands for a row index and becomes the number 3. It has no members,
      // so a "." or "[" after it is not taken here.
      if (!alias->second.empty() && alias->second[0] == '#') {
        n->kind = NodeKind::Literal;
        n->literal = Variant(std::atoi(alias->second.c_str() + 1));
        if (!Next()) return nullptr;
        return n;
      }
      if (!ParseDataAddress(alias->second, n->address)) {
        error_ = "bad alias " + alias->second;
        return nullptr;
      }
    } else {
      // A part is either a name with index -1 or an empty name with an index of 0 or more.
      n->address.push_back({token_.text, -1});
    }
    if (!Next()) return nullptr;
    while (Is(".") || Is("[")) {
      if (Is(".")) {
        if (!Next()) return nullptr;
        if (token_.kind != TokenKind::Name) {
          error_ = "expected a member name after '.'";
          return nullptr;
        }
        n->address.push_back({token_.text, -1});
        if (!Next()) return nullptr;
        continue;
      }
      if (!Next()) return nullptr;
      int index = -1;
      // The upper bound keeps the cast within int, and the comparison with floor turns away 1.5.
      // Between brackets stands a single number or row-index alias, so rows[i + 1] is an error.
      if (token_.kind == TokenKind::Number && token_.number >= 0 && token_.number < 1e8 &&
          token_.number == std::floor(token_.number)) {
        index = static_cast<int>(token_.number);
      } else if (token_.kind == TokenKind::Name) {
        const auto literal = aliases_.find(token_.text);
        if (literal != aliases_.end() && !literal->second.empty() && literal->second[0] == '#') {
          index = std::max(0, std::atoi(literal->second.c_str() + 1));
        }
      }
      if (index < 0) {
        error_ = "an index must be a whole number or a row index";
        return nullptr;
      }
      n->address.push_back({"", index});
      if (!Next()) return nullptr;
      if (!Is("]")) {
        error_ = "expected ']'";
        return nullptr;
      }
      if (!Next()) return nullptr;
    }
    // Enters a root once, in the order first met. For an alias it is the first name of the address
    // behind it, not the alias as written.
    if (std::find(roots_.begin(), roots_.end(), n->address.front().name) == roots_.end()) {
      roots_.push_back(n->address.front().name);
    }
    return n;
  }

  std::string_view text_;
  bool event_;
  const DataAliases& aliases_;
  std::vector<std::string>& roots_;
  size_t pos_ = 0;
  Token token_;
  std::string error_;
  int depth_ = 0;
  int nodes_ = 0;
};

bool IsText(const Variant& v) { return v.GetType() == Variant::Type::String; }

// The order of the tests decides: two texts compare as texts; an empty side equals another empty
// one or a value that prints the same; a Bool on either side compares truth values; the rest
// compare as numbers.
bool Equal(const Variant& a, const Variant& b) {
  if (IsText(a) && IsText(b)) return a.AsStringValue() == b.AsStringValue();
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty() || a.ToString() == b.ToString();
  if (a.GetType() == Variant::Type::Bool || b.GetType() == Variant::Type::Bool) return a.ToBool() == b.ToBool();
  return a.ToDouble() == b.ToDouble();
}

// Two texts compare by their characters, so '10' comes before '9'; other pairs compare as numbers.
// A NaN gives 0, which makes both <= and >= hold.
int Compare(const Variant& a, const Variant& b) {
  if (IsText(a) && IsText(b)) return a.AsStringValue().compare(b.AsStringValue());
  const double x = a.ToDouble(), y = b.ToDouble();
  return x < y ? -1 : (x > y ? 1 : 0);
}

std::string ToUpper(std::string s) {
  // Works byte by byte; the cast is needed because toupper does not accept negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ToLower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Relies on the parser for the number of children of a kind and does not check it. Host calls
// happen in the order of evaluation.
Variant Eval(const Node& n, DataExpressionHost& host) {
  switch (n.kind) {
    case NodeKind::Literal: return n.literal;
    case NodeKind::Address: return host.Read(n.address);
    case NodeKind::Unary: {
      const Variant v = Eval(*n.children[0], host);
      if (n.op == "!") return Variant(!v.ToBool());
      return Variant::FromNumber(-v.ToDouble());
    }
    case NodeKind::Ternary:
      // Only the chosen branch is evaluated, so the other one makes no reads.
      return Eval(*n.children[Eval(*n.children[0], host).ToBool() ? 1 : 2], host);
    case NodeKind::Binary: {
      const std::string& op = n.op;
      const Variant a = Eval(*n.children[0], host);
      // The right side is skipped when the left one decides. The result is a Bool and not an
      // operand: a || 'x' gives true, not 'x'.
      if (op == "&&") return Variant(a.ToBool() && Eval(*n.children[1], host).ToBool());
      if (op == "||") return Variant(a.ToBool() || Eval(*n.children[1], host).ToBool());
      const Variant b = Eval(*n.children[1], host);
      if (op == "==") return Variant(Equal(a, b));
      if (op == "!=") return Variant(!Equal(a, b));
      if (op == "<") return Variant(Compare(a, b) < 0);
      if (op == "<=") return Variant(Compare(a, b) <= 0);
      if (op == ">") return Variant(Compare(a, b) > 0);
      if (op == ">=") return Variant(Compare(a, b) >= 0);
      // One text is enough to join: 1 + 2 + 'px' adds first and then joins, while 'n' + 1 + 2
      // joins twice.
      if (op == "+" && (IsText(a) || IsText(b))) return Variant(a.ToString() + b.ToString());
      const double x = a.ToDouble(), y = b.ToDouble();
      if (op == "+") return Variant::FromNumber(x + y);
      if (op == "-") return Variant::FromNumber(x - y);
      if (op == "*") return Variant::FromNumber(x * y);
      // Division by zero gives 0: a document's mistake shows as a number, not inf.
      if (op == "/") return Variant::FromNumber(y == 0 ? 0 : x / y);
      // The result takes the sign of the left side and keeps fractions: -5 % 3 is -2 and 5.5 % 2
      // is 1.5.
      if (op == "%") return Variant::FromNumber(y == 0 ? 0 : std::fmod(x, y));
      return {};
    }
    case NodeKind::Transform: {
      const Variant v = Eval(*n.children[0], host);
      if (n.op == "to_upper") return Variant(ToUpper(v.ToString()));
      if (n.op == "to_lower") return Variant(ToLower(v.ToString()));
      // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
      if (n.op == "round") return Variant::FromNumber(std::round(v.ToDouble()));
      // What remains is format, since the parser admits four names. Without an argument it shows
      // no decimals; 12 is cut to 10 and -1 raised to 0.
      int decimals = n.children.size() > 1 ? Eval(*n.children[1], host).ToInt() : 0;
      decimals = std::clamp(decimals, 0, kMaxFormatDecimals);
      char buffer[64];
      const double d = v.ToDouble();
      // Keeps the output within the buffer: below 1e18 a sign, 18 digits, the point, 10 decimals
      // and the terminator take 31 of the 64 bytes.
      if (std::fabs(d) >= 1e18) return Variant(v.ToString());
      std::snprintf(buffer, sizeof buffer, "%.*f", decimals, d);
      return Variant(std::string(buffer));
    }
    case NodeKind::Call: {
      std::vector<Variant> arguments;
      arguments.reserve(n.children.size());
      for (const auto& c : n.children) arguments.push_back(Eval(*c, host));
      host.Call(n.op, arguments);
      return {};
    }
    case NodeKind::Assign: {
      // Evaluated before the write, so n = n + 1 reads the old n.
      const Variant v = Eval(*n.children[0], host);
      host.Write(n.address, v);
      return v;
    }
  }
  return {};
}

}  // namespace

// These are defaulted here because destroying the nodes needs the complete Node type, which this
// source file defines.
DataExpression::DataExpression() = default;
DataExpression::~DataExpression() = default;
DataExpression::DataExpression(DataExpression&&) noexcept = default;
DataExpression& DataExpression::operator=(DataExpression&&) noexcept = default;

// Replaces what an earlier Parse left. The error text is written on failure alone, so a success
// leaves the caller's string as it was.
bool DataExpression::Parse(std::string_view text, bool event, const DataAliases& aliases, std::string& error) {
  statements_.clear();
  roots_.clear();
  if (text.size() > kMaxExpressionBytes) {
    error = "expression longer than 4096 bytes";
    return false;
  }
  Parser parser(text, event, aliases, roots_);
  if (!parser.Run(statements_, error)) {
    // The parser fills both lists as it goes, so a failure in a later statement would otherwise
    // leave the earlier ones behind.
    statements_.clear();
    roots_.clear();
    return false;
  }
  return true;
}

// Gives an empty value when nothing was parsed, and also when the last statement is a call.
Variant DataExpression::Evaluate(DataExpressionHost& host) const {
  Variant last;
  for (const auto& s : statements_) last = Eval(*s, host);
  return last;
}

void DataExpression::Run(DataExpressionHost& host) const { Evaluate(host); }

// Gives the address when the whole expression is one plain address, also in parentheses, and null
// otherwise. The pointer leads into the tree and dies with it, at the latest on the next Parse.
const DataAddress* DataExpression::SingleAddress() const {
  if (statements_.size() != 1 || statements_[0]->kind != NodeKind::Address) return nullptr;
  return &statements_[0]->address;
}

}  // namespace qx::rml
