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

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

std::string_view ReadName(std::string_view text, size_t& pos) {
  const size_t start = pos;
  while (pos < text.size() && IsNameChar(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

bool ParseCompound(std::string_view text, size_t& pos, CompoundSelector& out, int& specificity, int depth);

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
  if (name == "not" && depth == 0 && pos < text.size() && text[pos] == '(') {
    ++pos;
    CompoundSelector inner;
    int innerSpecificity = 0;
    if (!ParseCompound(text, pos, inner, innerSpecificity, depth + 1)) return false;
    if (pos >= text.size() || text[pos] != ')') return false;
    ++pos;
    specificity += innerSpecificity;
    out.negated.push_back(std::move(inner));
    return true;
  }
  return false;
}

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
      break;
    }
    any = true;
  }
  return any;
}

bool MatchesCompound(const CompoundSelector& part, const Element& e) {
  if (e.IsText()) return false;
  if (!part.tag.empty() && part.tag != e.Tag()) return false;
  if (!part.id.empty() && part.id != e.Id()) return false;
  for (const std::string& c : part.classes) {
    if (!e.HasClass(c)) return false;
  }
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
  for (const AttributeTest& test : part.attributes) {
    const std::string* value = e.Attribute(test.name);
    if (value == nullptr || (test.hasValue && *value != test.value)) return false;
  }
  for (const CompoundSelector& negated : part.negated) {
    if (MatchesCompound(negated, e)) return false;
  }
  return true;
}

bool MatchFrom(const std::vector<CompoundSelector>& parts, int index, const Element& e, int& steps) {
  if (++steps > kMatchStepBudget) return false;
  if (!MatchesCompound(parts[static_cast<size_t>(index)], e)) return false;
  if (index == 0) return true;
  const CompoundSelector& left = parts[static_cast<size_t>(index - 1)];
  switch (left.combinator) {
    case Combinator::Child:
      return e.Parent() != nullptr && MatchFrom(parts, index - 1, *e.Parent(), steps);
    case Combinator::Descendant:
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
    case Combinator::None: return false;
  }
  return false;
}

}  // namespace

bool Selector::Parse(std::string_view text, Selector& out) {
  out = Selector();
  text = TrimSpace(text);
  size_t pos = 0;
  int specificity = 0;
  while (true) {
    CompoundSelector part;
    if (!ParseCompound(text, pos, part, specificity, 0)) return false;
    out.parts_.push_back(std::move(part));
    if (out.parts_.size() > kMaxParts) return false;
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
      return false;
    }
    out.parts_.back().combinator = combinator;
  }
  out.specificity_ = specificity;
  return true;
}

bool Selector::Matches(const Element& element) const {
  if (parts_.empty()) return false;
  int steps = 0;
  return MatchFrom(parts_, static_cast<int>(parts_.size()) - 1, element, steps);
}

}  // namespace qx::rml
