// An RCSS selector: compound parts (type, #id, .class, [attribute], pseudo-
// classes, :not) joined by descendant, child and sibling combinators; matched
// right to left against an element, with its specificity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::rml {

class Element;

enum class Combinator : uint8_t { None, Descendant, Child, Adjacent, Sibling };

struct AttributeTest {
  std::string name;
  std::string value;
  bool hasValue = false;
};

// :nth-child(an+b) and its kin: the element's place among its siblings (of
// its type, counted from the end) must be a * n + b for some n >= 0.
struct NthTest {
  int a = 0, b = 0;
  bool fromEnd = false;
  bool ofType = false;
};

struct CompoundSelector {
  std::string tag;  // empty matches any
  std::string id;
  std::vector<std::string> classes;
  std::vector<AttributeTest> attributes;
  uint8_t pseudo = 0;  // PseudoClass flags that must all be set
  bool firstChild = false;
  bool lastChild = false;
  bool firstOfType = false;
  bool lastOfType = false;
  std::vector<NthTest> nth;
  std::vector<CompoundSelector> negated;  // :not(...) parts, none may match
  // How this part relates to the part on its right.
  Combinator combinator = Combinator::None;
};

class Selector {
 public:
  // Parses one selector (no commas); false when it is malformed or uses a
  // pseudo-class the engine does not know.
  static bool Parse(std::string_view text, Selector& out);
  bool Matches(const Element& element) const;
  // (ids, classes + attributes + pseudo-classes, types) packed in one integer.
  int Specificity() const { return specificity_; }
  // The type of the rightmost part, empty when any.
  const std::string& KeyTag() const { return parts_.back().tag; }

 private:
  std::vector<CompoundSelector> parts_;  // left to right
  int specificity_ = 0;
};

}  // namespace qx::rml
