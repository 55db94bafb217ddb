/*
 * Parses one complex selector and tests elements against it. Selector::Parse reads the text from
 * left to right into compound parts, each holding the combinator that joins it to the part on its
 * right, and adds up the specificity on the way. Selector::Matches works the other way: it tests
 * the last part against the element, then follows the combinators leftwards through parents and
 * earlier siblings. A comma is refused, so a selector list has to be split before it gets here.
 */
#include "html/rml/RcssSelector.h"

#include <cctype>

#include "html/rml/RcssValue.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {
namespace {

// A selector with more parts than this is refused; real sheets use a handful.
constexpr size_t kMaxParts = 16;
// Descendant combinators backtrack; a match gives up after this many steps
// so a hostile sheet over a deep document cannot stall a frame.
constexpr int kMatchStepBudget = 20000;

// Bytes from 0x80 up count as name characters, which lets UTF-8 names through without decoding
// them. The casts matter because isalnum is undefined for negative char values.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Moves pos past the name. If there is no name at pos, the result is empty and pos stays put, so
// callers that need a name must check for that.
std::string_view ReadName(std::string_view text, size_t& pos) {
  const size_t start = pos;
  while (pos < text.size() && IsNameChar(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// Declared ahead because ParsePseudo calls it for the inside of :not(), while it calls ParsePseudo
// itself.
bool ParseCompound(std::string_view text, size_t& pos, CompoundSelector& out, int& specificity, int depth);

// "odd", "even", "3", "2n+1", "-n + 3", "n".
bool ParseNthFormula(std::string_view text, NthTest& out) {
  // Dropping the spaces and lowering the case first leaves fewer forms to handle: "-N + 3" becomes
  // "-n+3".
  std::string f;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (f == "odd") f = "2n+1";
  if (f == "even") f = "2n";
  auto number = [](std::string_view digits, int& value) {
    // Six digits at most keep the value at or below 999999, so the multiplication below cannot
    // overflow an int.
    if (digits.empty() || digits.size() > 6) return false;
    value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    return true;
  };
  auto signedNumber = [&](std::string_view t, int& value) {
    int sign = 1;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
      sign = t[0] == '-' ? -1 : 1;
      t.remove_prefix(1);
    }
    if (!number(t, value)) return false;
    value *= sign;
    return true;
  };
  const size_t n = f.find('n');
  if (n == std::string::npos) {
    out.a = 0;
    return signedNumber(f, out.b);
  }
  const std::string_view head = std::string_view(f).substr(0, n), tail = std::string_view(f).substr(n + 1);
  // A missing number before the n means 1. "-n+3" has the head "-" and the tail "+3", giving a =
  // -1 and b = 3.
  if (head.empty() || head == "+") out.a = 1;
  else if (head == "-") out.a = -1;
  else if (!signedNumber(head, out.a)) return false;
  out.b = 0;
  // The tail needs its own sign, so "2n1" is refused while "2n+1" gives b = 1.
  return tail.empty() || ((tail[0] == '+' || tail[0] == '-') && signedNumber(tail, out.b));
}

bool MatchesNth(const NthTest& test, const Element& e) {
  if (e.Parent() == nullptr) return false;
  // Positions count from 1. Each sibling before the element, or after it when counting from the
  // end, adds one, so the cost grows with the number of siblings.
  int index = 1;
  for (const Element* s = test.fromEnd ? e.NextElementSibling() : e.PreviousElementSibling(); s != nullptr;
       s = test.fromEnd ? s->NextElementSibling() : s->PreviousElementSibling()) {
    if (!test.ofType || s->Tag() == e.Tag()) ++index;
  }
  const int offset = index - test.b;
  if (test.a == 0) return offset == 0;
  // Both tests are needed. For 2n+3, position 1 has offset -2 and fails on the quotient -1, while
  // position 2 has offset -1, whose quotient truncates to 0 and is stopped only by the remainder.
  // For -n+3, position 2 gives -1 / -1 = 1 and matches. The case a == 0 is handled above, which
  // also avoids dividing by zero.
  return offset / test.a >= 0 && offset % test.a == 0;
}

// Expects pos just after the colon. An unknown name returns false, which refuses the whole
// selector instead of ignoring that condition.
bool ParsePseudo(std::string_view text, size_t& pos, CompoundSelector& out, int& specificity, int depth) {
  const std::string name = ToLowerAscii(ReadName(text, pos));
  struct Flag {
    const char* name;
    uint8_t flag;
  };
  static const Flag kFlags[] = {
      {"hover", kPseudoHover}, {"active", kPseudoActive}, {"focus", kPseudoFocus}, {"checked", kPseudoChecked}};
  for (const Flag& f : kFlags) {
    if (name == f.name) {
      out.pseudo |= f.flag;
      specificity += 100;
      return true;
    }
  }
  if (name == "first-child") {
    out.firstChild = true;
    specificity += 100;
    return true;
  }
  if (name == "last-child") {
    out.lastChild = true;
    specificity += 100;
    return true;
  }
  if (name == "first-of-type" || name == "last-of-type") {
    (name == "first-of-type" ? out.firstOfType : out.lastOfType) = true;
    specificity += 100;
    return true;
  }
  if ((name == "nth-child" || name == "nth-last-child" || name == "nth-of-type" || name == "nth-last-of-type") &&
      pos < text.size() && text[pos] == '(') {
    const size_t close = text.find(')', pos);
    if (close == std::string_view::npos) return false;
    NthTest test;
    // The four names are told apart by the words in them: "nth-last-of-type" contains both and
    // sets both flags.
    test.fromEnd = name.find("last") != std::string::npos;
    test.ofType = name.find("type") != std::string::npos;
    if (!ParseNthFormula(text.substr(pos + 1, close - pos - 1), test)) return false;
    pos = close + 1;
    out.nth.push_back(test);
    specificity += 100;
    return true;
  }
  // The depth test refuses a :not() inside another one, which bounds the recursion here and in
  // MatchesCompound.
  if (name == "not" && depth == 0 && pos < text.size() && text[pos] == '(') {
    ++pos;
    CompoundSelector inner;
    int innerSpecificity = 0;
    if (!ParseCompound(text, pos, inner, innerSpecificity, depth + 1)) return false;
    // The inner parse stops at the first character it does not know, so this refuses spaces,
    // commas and combinators inside the brackets.
    if (pos >= text.size() || text[pos] != ')') return false;
    ++pos;
    // The :not() adds nothing of its own, only what its argument weighs: ":not(.a)" counts 100.
    specificity += innerSpecificity;
    out.negated.push_back(std::move(inner));
    return true;
  }
  return false;
}

// Specificity is one number with steps of 1 for a tag, 100 for a class, attribute or pseudo-class,
// and 10000 for an id. "div.a:hover" comes to 201.
bool ParseCompound(std::string_view text, size_t& pos, CompoundSelector& out, int& specificity, int depth) {
  bool any = false;
  if (pos < text.size() && text[pos] == '*') {
    ++pos;
    any = true;
  } else if (pos < text.size() && IsNameChar(text[pos])) {
    out.tag = ToLowerAscii(ReadName(text, pos));
    specificity += 1;
    any = true;
  }
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '#') {
      ++pos;
      const std::string_view name = ReadName(text, pos);
      if (name.empty()) return false;
      out.id = name;
      specificity += 10000;
    } else if (c == '.') {
      ++pos;
      const std::string_view name = ReadName(text, pos);
      if (name.empty()) return false;
      out.classes.emplace_back(name);
      specificity += 100;
    } else if (c == ':') {
      ++pos;
      if (!ParsePseudo(text, pos, out, specificity, depth)) return false;
    } else if (c == '[') {
      ++pos;
      AttributeTest test;
      test.name = ToLowerAscii(ReadName(text, pos));
      if (test.name.empty()) return false;
      if (pos < text.size() && text[pos] == '=') {
        ++pos;
        test.hasValue = true;
        if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
          const char quote = text[pos++];
          const size_t end = text.find(quote, pos);
          if (end == std::string_view::npos) return false;
          test.value = text.substr(pos, end - pos);
          pos = end + 1;
        } else {
          test.value = ReadName(text, pos);
        }
      }
      if (pos >= text.size() || text[pos] != ']') return false;
      ++pos;
      out.attributes.push_back(std::move(test));
      specificity += 100;
    } else {
      // Leaves pos on the character that ended the part, so the caller can decide whether a space,
      // combinator or closing bracket is allowed there.
      break;
    }
    any = true;
  }
  // False when nothing was read, which is how a leading, doubled or trailing combinator gets
  // refused.
  return any;
}

bool MatchesCompound(const CompoundSelector& part, const Element& e) {
  // Text nodes match nothing, not even "*". That selector leaves the tag empty and so sets no
  // condition below.
  if (e.IsText()) return false;
  if (!part.tag.empty() && part.tag != e.Tag()) return false;
  if (!part.id.empty() && part.id != e.Id()) return false;
  for (const std::string& c : part.classes) {
    if (!e.HasClass(c)) return false;
  }
  // Every flag in the part must be set on the element, so ":hover:focus" needs both.
  if ((e.PseudoClasses() & part.pseudo) != part.pseudo) return false;
  if (part.firstChild && (e.Parent() == nullptr || e.PreviousElementSibling() != nullptr)) return false;
  if (part.lastChild && (e.Parent() == nullptr || e.NextElementSibling() != nullptr)) return false;
  if (part.firstOfType || part.lastOfType) {
    if (e.Parent() == nullptr) return false;
    for (const Element* s = part.firstOfType ? e.PreviousElementSibling() : nullptr; s != nullptr;
         s = s->PreviousElementSibling()) {
      if (s->Tag() == e.Tag()) return false;
    }
    for (const Element* s = part.lastOfType ? e.NextElementSibling() : nullptr; s != nullptr;
         s = s->NextElementSibling()) {
      if (s->Tag() == e.Tag()) return false;
    }
  }
  for (const NthTest& test : part.nth) {
    if (!MatchesNth(test, e)) return false;
  }
  for (const AttributeTest& test : part.attributes) {
    const std::string* value = e.Attribute(test.name);
    if (value == nullptr || (test.hasValue && *value != test.value)) return false;
  }
  for (const CompoundSelector& negated : part.negated) {
    if (MatchesCompound(negated, e)) return false;
  }
  return true;
}

// Tests part index on e, then looks for an element that fits the parts to its left. The counter is
// passed by reference, so the budget covers all the branches of one match together.
bool MatchFrom(const std::vector<CompoundSelector>& parts, int index, const Element& e, int& steps) {
  if (++steps > kMatchStepBudget) return false;
  if (!MatchesCompound(parts[static_cast<size_t>(index)], e)) return false;
  if (index == 0) return true;
  const CompoundSelector& left = parts[static_cast<size_t>(index - 1)];
  switch (left.combinator) {
    case Combinator::Child:
      return e.Parent() != nullptr && MatchFrom(parts, index - 1, *e.Parent(), steps);
    case Combinator::Descendant:
      // The nearest ancestor that fits may still fail further left, so the walk goes on upwards.
      // For ".a > .b .c" an outer .b with the right parent can match where the inner one did not.
      for (const Element* a = e.Parent(); a != nullptr && steps <= kMatchStepBudget; a = a->Parent()) {
        if (MatchFrom(parts, index - 1, *a, steps)) return true;
      }
      return false;
    case Combinator::Adjacent: {
      const Element* previous = e.PreviousElementSibling();
      return previous != nullptr && MatchFrom(parts, index - 1, *previous, steps);
    }
    case Combinator::Sibling:
      for (const Element* s = e.PreviousElementSibling(); s != nullptr && steps <= kMatchStepBudget;
           s = s->PreviousElementSibling()) {
        if (MatchFrom(parts, index - 1, *s, steps)) return true;
      }
      return false;
    // Parse gives a real combinator to every part that has another after it, so a part reached
    // here is not expected to hold None.
    case Combinator::None: return false;
  }
  return false;
}

}  // namespace

bool Selector::Parse(std::string_view text, Selector& out) {
  // Starts from an empty selector. A failed parse can leave some parts in out with no specificity
  // set, so out is only of use when the result is true.
  out = Selector();
  text = TrimSpace(text);
  size_t pos = 0;
  int specificity = 0;
  while (true) {
    CompoundSelector part;
    if (!ParseCompound(text, pos, part, specificity, 0)) return false;
    out.parts_.push_back(std::move(part));
    if (out.parts_.size() > kMaxParts) return false;
    // A space may be a descendant combinator or just padding around another one, which is known
    // only after looking at the next character.
    bool space = false;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      space = true;
    }
    if (pos >= text.size()) break;
    Combinator combinator = Combinator::Descendant;
    if (text[pos] == '>' || text[pos] == '+' || text[pos] == '~') {
      combinator = text[pos] == '>' ? Combinator::Child : text[pos] == '+' ? Combinator::Adjacent : Combinator::Sibling;
      ++pos;
      while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    } else if (!space) {
      // Two parts that touch without a space or combinator are refused, as in "*div".
      return false;
    }
    out.parts_.back().combinator = combinator;
  }
  out.specificity_ = specificity;
  return true;
}

bool Selector::Matches(const Element& element) const {
  // An unparsed selector matches nothing. The check also keeps the start index below from being
  // -1.
  if (parts_.empty()) return false;
  int steps = 0;
  return MatchFrom(parts_, static_cast<int>(parts_.size()) - 1, element, steps);
}

}  // namespace qx::rml
