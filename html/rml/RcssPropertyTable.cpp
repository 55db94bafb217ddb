/*
 * Turns the text of one declaration into typed values, driven by a table with one row per
 * property. ParseDeclaration is the way in: it looks the lower-cased name up among the single
 * properties first, then among the shorthands, which split their text and pass the words through
 * the same value parsing or build the values directly. ParsePropertyValue reads a value by the
 * grammar in its property's row, and the initial values are run through it too, once, on first
 * use. Each shorthand finishes reading its words before it appends, so a refused declaration
 * leaves the caller's list as it was.
 */
#include <array>
#include <cstring>
#include <string>

#include "html/rml/RcssProperties.h"

namespace qx::rml {
namespace {

using G = ValueGrammar;
using P = PropertyId;

// Used by the align-self row. It differs from the list written out for align-items by also taking
// auto, so the two rows cannot share it.
constexpr const char* kAlign = "auto flex-start flex-end center baseline stretch";

// Ordered as PropertyId; the table test checks the order.
const PropertyInfo kProperties[] = {
    {P::Display, "display", false, G::Keyword, "inline block inline-block flex inline-flex none table table-row table-cell table-column table-column-group table-row-group table-header-group table-footer-group", "inline"},
    {P::Position, "position", false, G::Keyword, "static relative absolute fixed", "static"},
    {P::Top, "top", false, G::LengthAuto, "", "auto"},
    {P::Right, "right", false, G::LengthAuto, "", "auto"},
    {P::Bottom, "bottom", false, G::LengthAuto, "", "auto"},
    {P::Left, "left", false, G::LengthAuto, "", "auto"},
    {P::Width, "width", false, G::LengthAuto, "", "auto"},
    {P::Height, "height", false, G::LengthAuto, "", "auto"},
    {P::MinWidth, "min-width", false, G::Length, "", "0"},
    {P::MinHeight, "min-height", false, G::Length, "", "0"},
    {P::MaxWidth, "max-width", false, G::LengthNone, "", "none"},
    {P::MaxHeight, "max-height", false, G::LengthNone, "", "none"},
    {P::MarginTop, "margin-top", false, G::LengthAuto, "", "0"},
    {P::MarginRight, "margin-right", false, G::LengthAuto, "", "0"},
    {P::MarginBottom, "margin-bottom", false, G::LengthAuto, "", "0"},
    {P::MarginLeft, "margin-left", false, G::LengthAuto, "", "0"},
    {P::PaddingTop, "padding-top", false, G::Length, "", "0"},
    {P::PaddingRight, "padding-right", false, G::Length, "", "0"},
    {P::PaddingBottom, "padding-bottom", false, G::Length, "", "0"},
    {P::PaddingLeft, "padding-left", false, G::Length, "", "0"},
    {P::BorderTopWidth, "border-top-width", false, G::Length, "", "0"},
    {P::BorderRightWidth, "border-right-width", false, G::Length, "", "0"},
    {P::BorderBottomWidth, "border-bottom-width", false, G::Length, "", "0"},
    {P::BorderLeftWidth, "border-left-width", false, G::Length, "", "0"},
    {P::BorderTopColor, "border-top-color", false, G::Colour, "", "black"},
    {P::BorderRightColor, "border-right-color", false, G::Colour, "", "black"},
    {P::BorderBottomColor, "border-bottom-color", false, G::Colour, "", "black"},
    {P::BorderLeftColor, "border-left-color", false, G::Colour, "", "black"},
    {P::BorderTopLeftRadius, "border-top-left-radius", false, G::Length, "", "0"},
    {P::BorderTopRightRadius, "border-top-right-radius", false, G::Length, "", "0"},
    {P::BorderBottomRightRadius, "border-bottom-right-radius", false, G::Length, "", "0"},
    {P::BorderBottomLeftRadius, "border-bottom-left-radius", false, G::Length, "", "0"},
    {P::BoxSizing, "box-sizing", false, G::Keyword, "content-box border-box", "content-box"},
    {P::OverflowX, "overflow-x", false, G::Keyword, "visible hidden auto scroll", "visible"},
    {P::OverflowY, "overflow-y", false, G::Keyword, "visible hidden auto scroll", "visible"},
    {P::ZIndex, "z-index", false, G::NumberAuto, "", "auto"},
    {P::Visibility, "visibility", true, G::Keyword, "visible hidden", "visible"},
    {P::Float, "float", false, G::Keyword, "none left right", "none"},
    {P::Clear, "clear", false, G::Keyword, "none left right both", "none"},
    {P::Color, "color", true, G::Colour, "", "white"},
    {P::BackgroundColor, "background-color", false, G::Colour, "", "transparent"},
    {P::Opacity, "opacity", false, G::Number, "", "1"},
    {P::ImageColor, "image-color", false, G::Colour, "", "white"},
    {P::FontFamily, "font-family", true, G::String, "", ""},
    {P::FontSize, "font-size", true, G::Length, "", "12px"},
    {P::FontWeight, "font-weight", true, G::NumberKeyword, "normal bold", "normal"},
    {P::FontStyle, "font-style", true, G::Keyword, "normal italic", "normal"},
    {P::LineHeight, "line-height", true, G::NumberOrLength, "", "1.2"},
    {P::TextAlign, "text-align", true, G::Keyword, "left right center justify", "left"},
    {P::WhiteSpace, "white-space", true, G::Keyword, "normal pre nowrap pre-wrap pre-line", "normal"},
    {P::OverflowWrap, "overflow-wrap", true, G::Keyword, "normal break-word anywhere", "normal"},
    {P::TextDecoration, "text-decoration", false, G::Keyword, "none underline overline line-through", "none"},
    {P::TextTransform, "text-transform", true, G::Keyword, "none capitalize uppercase lowercase", "none"},
    {P::VerticalAlign, "vertical-align", false, G::LengthKeyword,
     "baseline middle sub super text-top text-bottom top center bottom", "baseline"},
    {P::LetterSpacing, "letter-spacing", true, G::LengthKeyword, "normal", "normal"},
    {P::FlexDirection, "flex-direction", false, G::Keyword, "row row-reverse column column-reverse", "row"},
    {P::FlexWrap, "flex-wrap", false, G::Keyword, "nowrap wrap wrap-reverse", "nowrap"},
    {P::JustifyContent, "justify-content", false, G::Keyword,
     "flex-start flex-end center space-between space-around space-evenly", "flex-start"},
    {P::AlignItems, "align-items", false, G::Keyword, "flex-start flex-end center baseline stretch", "stretch"},
    {P::AlignContent, "align-content", false, G::Keyword,
     "flex-start flex-end center space-between space-around space-evenly stretch", "stretch"},
    {P::AlignSelf, "align-self", false, G::Keyword, kAlign, "auto"},
    {P::FlexGrow, "flex-grow", false, G::Number, "", "0"},
    {P::FlexShrink, "flex-shrink", false, G::Number, "", "1"},
    {P::FlexBasis, "flex-basis", false, G::LengthAuto, "", "auto"},
    {P::RowGap, "row-gap", false, G::Length, "", "0"},
    {P::ColumnGap, "column-gap", false, G::Length, "", "0"},
    {P::Decorator, "decorator", false, G::Raw, "", "none"},
    {P::BoxShadow, "box-shadow", false, G::Raw, "", "none"},
    {P::FontEffect, "font-effect", true, G::Raw, "", "none"},
    {P::Transform, "transform", false, G::Raw, "", "none"},
    {P::TransformOriginX, "transform-origin-x", false, G::LengthKeyword, "left center right", "50%"},
    {P::TransformOriginY, "transform-origin-y", false, G::LengthKeyword, "top center bottom", "50%"},
    {P::Clip, "clip", true, G::Raw, "", "auto"},
    {P::PointerEvents, "pointer-events", true, G::Keyword, "auto none", "auto"},
    {P::Transition, "transition", false, G::Raw, "", "none"},
    {P::Animation, "animation", false, G::Raw, "", "none"},
    {P::TabIndex, "tab-index", false, G::Keyword, "none auto", "none"},
    {P::NavUp, "nav-up", false, G::Raw, "", "none"},
    {P::NavRight, "nav-right", false, G::Raw, "", "none"},
    {P::NavDown, "nav-down", false, G::Raw, "", "none"},
    {P::NavLeft, "nav-left", false, G::Raw, "", "none"},
    {P::Drag, "drag", false, G::Keyword, "none drag drag-drop block clone", "none"},
    {P::Cursor, "cursor", true, G::String, "", ""},
    {P::ScrollSnapType, "scroll-snap-type", false, G::Keyword, "none x y both", "none"},
};

// This catches a row too many or too few, but not two rows in the wrong order. GetPropertyInfo
// uses the enum value as an index, so a new property must go at the same place in the enum and in
// the table.
static_assert(std::size(kProperties) == kPropertyCount, "one row per property");

// Compares word with each space-separated piece of list as a whole, so "flex" is not found inside
// "inline-flex". The comparison is case sensitive, and callers pass text that is already lower
// case.
bool IsListedWord(const char* list, std::string_view word) {
  const std::string_view all(list);
  size_t start = 0;
  while (start < all.size()) {
    // With "inline block" the first piece runs from 0 to 6 and the next starts at 7. The last
    // piece has no space after it, so its end is the end of the list.
    size_t end = all.find(' ', start);
    if (end == std::string_view::npos) end = all.size();
    if (all.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

// Strips the outer quotes only when the same quote mark stands at both ends. The result is a view
// into the caller's text, so it lives no longer than that text does.
std::string_view Unquote(std::string_view text) {
  text = TrimSpace(text);
  // The length test keeps a lone quote mark from being taken as both its own opening and closing
  // mark, which would make the length below wrap around.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// Holds the parsed initial values, indexed by PropertyId. The result of each parse is not checked,
// so an initial text that its own grammar refuses would leave a default-constructed Value in that
// slot.
struct InitialValues {
  std::array<Value, kPropertyCount> values;
  InitialValues() {
    for (const PropertyInfo& info : kProperties) {
      // This runs while the static in InitialValue is still being built. ParsePropertyValue must
      // therefore not call InitialValue, or it would enter that initialisation a second time.
      ParsePropertyValue(info.id, info.initial, values[static_cast<int>(info.id)]);
    }
  }
};

// Properties a four-sided shorthand expands into, top right bottom left.
struct BoxShorthand {
  const char* name;
  // The order matters, since ParseBoxShorthand hands out words by position in this array.
  PropertyId sides[4];
};

// For border-radius the four slots are corners, clockwise from the top left. With two values the
// first goes to the top left and bottom right corners and the second to the other two.
const BoxShorthand kBoxShorthands[] = {
    {"margin", {P::MarginTop, P::MarginRight, P::MarginBottom, P::MarginLeft}},
    {"padding", {P::PaddingTop, P::PaddingRight, P::PaddingBottom, P::PaddingLeft}},
    {"border-width", {P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth, P::BorderLeftWidth}},
    {"border-color", {P::BorderTopColor, P::BorderRightColor, P::BorderBottomColor, P::BorderLeftColor}},
    {"border-radius",
     {P::BorderTopLeftRadius, P::BorderTopRightRadius, P::BorderBottomRightRadius, P::BorderBottomLeftRadius}},
};

// Properties set by "border" and its per-side forms: width and colour pairs.
struct BorderShorthand {
  const char* name;
  // Index of the first side in kBorderWidths and kBorderColours. The sides set are first up to
  // first + count - 1, so the sum must not go past 4: "border-left" is 3 and 1, "border" is 0 and
  // 4.
  int first;
  int count;
};

// Runs parallel to kBorderColours: the same index must mean the same side in both, because one
// loop counter picks the width and the colour.
const PropertyId kBorderWidths[] = {P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth,
                                    P::BorderLeftWidth};
const PropertyId kBorderColours[] = {P::BorderTopColor, P::BorderRightColor, P::BorderBottomColor,
                                     P::BorderLeftColor};
const BorderShorthand kBorderShorthands[] = {
    {"border", 0, 4}, {"border-top", 0, 1}, {"border-right", 1, 1}, {"border-bottom", 2, 1}, {"border-left", 3, 1}};

// Expands one to four words into four declarations. The property of each side parses its own word,
// so auto is taken for a margin and refused for a padding.
bool ParseBoxShorthand(const BoxShorthand& shorthand, std::string_view text, bool important,
                       std::vector<Declaration>& out) {
  std::string words[4];
  int count = 0;
  SplitValueWords(text, words, 4, count);
  if (count < 1 || count > 4) return false;
  // The row is the word count less one, the column is the side, and the entry is the word to use.
  // "1px 2px" takes row {0, 1, 0, 1}: top and bottom get 1px, right and left get 2px. With three
  // words the left side repeats the right one.
  static const int kPick[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
  // Results are gathered here first, so that a bad fourth word cannot leave three sides already
  // appended.
  Declaration parsed[4];
  for (int side = 0; side < 4; ++side) {
    parsed[side].id = shorthand.sides[side];
    parsed[side].important = important;
    if (!ParsePropertyValue(shorthand.sides[side], words[kPick[count - 1][side]], parsed[side].value)) return false;
  }
  out.insert(out.end(), parsed, parsed + 4);
  return true;
}

// "border: 2px solid red"; the style word is accepted and dropped, since
// every drawn border is solid.
bool ParseBorderShorthand(const BorderShorthand& shorthand, std::string_view text, bool important,
                          std::vector<Declaration>& out) {
  std::string words[4];
  int count = 0;
  SplitValueWords(text, words, 4, count);
  if (count < 1 || count > 3) return false;
  // Parts that are not written fall back to these values and are still declared below. "border:
  // red" thus yields a width of 0 along with the colour, and replaces a width declared earlier
  // rather than keeping it.
  Value width = Value::OfLength(0, Unit::Px);
  Value colour = InitialValue(P::BorderTopColor);
  bool sawWidth = false;
  bool sawColour = false;
  for (int i = 0; i < count; ++i) {
    const std::string lower = ToLowerAscii(words[i]);
    // These words stand for a width of zero, even after a width was given: "2px none" ends with
    // 0px. They also count as the width, so a length that follows is not read as one.
    if (lower == "none" || lower == "hidden") {
      width = Value::OfLength(0, Unit::Px);
      sawWidth = true;
      continue;
    }
    if (lower == "solid" || lower == "dashed" || lower == "dotted" || lower == "double") continue;
    Value v;
    // The words may come in any order. In "2px solid red", 2px is taken as the width, solid is
    // skipped above, and red goes straight to the colour test because the width is already filled.
    // A word that fits no open slot refuses the whole declaration.
    if (!sawWidth && ParsePropertyValue(P::BorderTopWidth, lower, v)) {
      width = v;
      sawWidth = true;
    } else if (!sawColour && ParsePropertyValue(P::BorderTopColor, words[i], v)) {
      colour = v;
      sawColour = true;
    } else {
      return false;
    }
  }
  // The same width and colour are copied to each side in the range, so "border" appends eight
  // entries and a one-side form two. Nothing is appended before this point.
  for (int side = shorthand.first; side < shorthand.first + shorthand.count; ++side) {
    out.push_back({kBorderWidths[side], width, important});
    out.push_back({kBorderColours[side], colour, important});
  }
  return true;
}

// "flex: none | auto | <grow> [<shrink>] [<basis>]".
bool ParseFlexShorthand(std::string_view text, bool important, std::vector<Declaration>& out) {
  std::string words[3];
  int count = 0;
  SplitValueWords(text, words, 3, count);
  if (count < 1 || count > 3) return false;
  // These are the values for a part that is not written: grow 0, shrink 1, basis auto. The
  // branches below change only what differs, so "none" becomes 0 0 auto and "auto" becomes 1 1
  // auto.
  Value grow = Value::OfNumber(0), shrink = Value::OfNumber(1), basis = Value::OfLength(0, Unit::Auto);
  const std::string first = ToLowerAscii(words[0]);
  // Both words have this meaning only when they stand alone. In "1 auto" the second word is read
  // as the basis further down, giving 1 1 auto.
  if (count == 1 && first == "none") {
    shrink = Value::OfNumber(0);
  } else if (count == 1 && first == "auto") {
    grow = Value::OfNumber(1);
  } else {
    float number = 0;
    int next = 0;
    if (ParseNumber(words[next], number)) {
      grow = Value::OfNumber(number);
      // A written grow factor moves the default basis from auto to 0%, so "2" becomes 2 1 0%. A
      // basis that follows replaces it: "2 3 40px" becomes 2 3 40px.
      basis = Value::OfLength(0, Unit::Percent);
      ++next;
      if (next < count && ParseNumber(words[next], number)) {
        shrink = Value::OfNumber(number);
        ++next;
      }
    }
    // Whatever is left after the numbers has to be the basis. If parsing fails the function
    // returns before anything is appended.
    if (next < count) {
      if (!ParsePropertyValue(P::FlexBasis, words[next], basis)) return false;
      ++next;
    }
    // Refuses words left over once the basis is read, as in "40px 2", where the basis takes the
    // first word and next is 1 while count is 2.
    if (next != count) return false;
  }
  out.push_back({P::FlexGrow, grow, important});
  out.push_back({P::FlexShrink, shrink, important});
  out.push_back({P::FlexBasis, basis, important});
  return true;
}

// Two-value shorthands: "gap: row column", "overflow: x y" (one value sets both).
bool ParsePairShorthand(PropertyId first, PropertyId second, std::string_view text, bool important,
                        std::vector<Declaration>& out) {
  // Both values are parsed before either is appended. They go through different properties, so the
  // two may accept different words.
  std::string words[2];
  int count = 0;
  SplitValueWords(text, words, 2, count);
  if (count < 1 || count > 2) return false;
  Value a, b;
  if (!ParsePropertyValue(first, words[0], a)) return false;
  // With one word count - 1 is 0, so the second property reads the same word as the first. "4px
  // 8px" for gap gives a row gap of 4px and a column gap of 8px.
  if (!ParsePropertyValue(second, words[count - 1], b)) return false;
  out.push_back({first, a, important});
  out.push_back({second, b, important});
  return true;
}

}  // namespace

// The id is used as an index without a range check, so PropertyId::Count must not be passed.
const PropertyInfo& GetPropertyInfo(PropertyId id) { return kProperties[static_cast<int>(id)]; }

// Compares exactly, row by row, and leaves out untouched when nothing matches. The caller has to
// lower the case of the name first.
bool FindProperty(std::string_view name, PropertyId& out) {
  for (const PropertyInfo& info : kProperties) {
    if (name == info.name) {
      out = info.id;
      return true;
    }
  }
  return false;
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const Value& InitialValue(PropertyId id) {
  static const InitialValues initial;
  return initial.values[static_cast<int>(id)];
}

// Writes to out only when it returns true, so a caller may keep a default in out and try to
// replace it, as the flex basis does.
bool ParsePropertyValue(PropertyId id, std::string_view text, Value& out) {
  const PropertyInfo& info = GetPropertyInfo(id);
  text = TrimSpace(text);
  // A String property is the one kind that accepts empty text. For the others an empty value is
  // refused here, before the grammar is looked at.
  if (text.empty() && info.grammar != G::String) return false;
  // Keywords, numbers and lengths are read from this copy, which makes them case insensitive.
  // Strings and raw values are taken from text, since font names and painter arguments must keep
  // their case.
  const std::string lower = ToLowerAscii(text);
  Length length;
  float number = 0;
  Colour colour;
  switch (info.grammar) {
    case G::Keyword:
      if (!IsListedWord(info.keywords, lower)) return false;
      out = Value::OfKeyword(lower);
      return true;
    case G::Length:
    case G::LengthAuto:
      if (!ParseLength(lower, length, info.grammar == G::LengthAuto)) return false;
      out = Value::OfLength(length.value, length.unit);
      return true;
    case G::LengthNone:
      // The result is a keyword and not a length, so code that reads max-width has to check for it
      // before it asks for a length.
      if (lower == "none") {
        out = Value::OfKeyword("none");
        return true;
      }
      if (!ParseLength(lower, length, false)) return false;
      out = Value::OfLength(length.value, length.unit);
      return true;
    case G::LengthKeyword:
      if (IsListedWord(info.keywords, lower)) {
        out = Value::OfKeyword(lower);
        return true;
      }
      if (!ParseLength(lower, length, false)) return false;
      out = Value::OfLength(length.value, length.unit);
      return true;
    case G::NumberOrLength:
      // The number is tried first so that "1.2" stays a bare factor of the font size. Only text
      // that is not a plain number is read as a length.
      if (ParseNumber(lower, number)) {
        out = Value::OfNumber(number);
        return true;
      }
      if (!ParseLength(lower, length, false)) return false;
      out = Value::OfLength(length.value, length.unit);
      return true;
    case G::Number:
      if (!ParseNumber(lower, number)) return false;
      out = Value::OfNumber(number);
      return true;
    case G::NumberAuto:
      if (lower == "auto") {
        out = Value::OfKeyword("auto");
        return true;
      }
      // Casting to int drops the fraction, so 2.5 becomes 2, differs from the original and is
      // refused, while 2.0 passes as 2.
      if (!ParseNumber(lower, number) || number != static_cast<float>(static_cast<int>(number))) return false;
      out = Value::OfNumber(number);
      return true;
    case G::NumberKeyword:
      if (IsListedWord(info.keywords, lower)) {
        out = Value::OfKeyword(lower);
        return true;
      }
      // Numeric weights from 1 to 1000 are accepted, both ends included, and need not be multiples
      // of 100.
      if (!ParseNumber(lower, number) || number < 1 || number > 1000) return false;
      out = Value::OfNumber(number);
      return true;
    case G::Colour:
      if (!ParseColour(text, colour)) return false;
      out = Value::OfColour(colour);
      return true;
    case G::String:
      out = Value::OfString(Unquote(text));
      return true;
    case G::Raw:
      out = Value::OfString(text);
      return true;
  }
  return false;
}

bool ParseDeclaration(std::string_view name, std::string_view value, bool important, std::vector<Declaration>& out) {
  // The table and shorthand names are lower case and compared exactly, so the name is trimmed and
  // lowered once here for all the lookups below.
  const std::string lowerName = ToLowerAscii(TrimSpace(name));
  PropertyId id;
  // Single properties come before shorthands. A shorthand that had the same name as a table row
  // would never be reached.
  if (FindProperty(lowerName, id)) {
    Value parsed;
    if (!ParsePropertyValue(id, value, parsed)) return false;
    out.push_back({id, std::move(parsed), important});
    return true;
  }
  for (const BoxShorthand& shorthand : kBoxShorthands) {
    if (lowerName == shorthand.name) return ParseBoxShorthand(shorthand, value, important, out);
  }
  for (const BorderShorthand& shorthand : kBorderShorthands) {
    if (lowerName == shorthand.name) return ParseBorderShorthand(shorthand, value, important, out);
  }
  if (lowerName == "flex") return ParseFlexShorthand(value, important, out);
  if (lowerName == "nav") {
    // One target for all four directions, or up, right, down and left.
    std::string words[5];
    int count = 0;
    SplitValueWords(value, words, 5, count);
    // Unlike margin, two or three words are refused here rather than spread over the remaining
    // directions.
    if (count != 1 && count != 4) return false;
    const P sides[4] = {P::NavUp, P::NavRight, P::NavDown, P::NavLeft};
    std::vector<Declaration> parsed;
    for (int i = 0; i < 4; ++i) {
      Value v;
      if (!ParsePropertyValue(sides[i], words[count == 1 ? 0 : i], v)) return false;
      parsed.push_back({sides[i], v, important});
    }
    out.insert(out.end(), parsed.begin(), parsed.end());
    return true;
  }
  if (lowerName == "gap") return ParsePairShorthand(P::RowGap, P::ColumnGap, value, important, out);
  if (lowerName == "overflow") return ParsePairShorthand(P::OverflowX, P::OverflowY, value, important, out);
  if (lowerName == "flex-flow") {
    std::string words[2];
    int count = 0;
    SplitValueWords(value, words, 2, count);
    if (count < 1 || count > 2) return false;
    // Each word is tried as a direction and then as a wrap mode. The keyword lists do not overlap,
    // so "wrap column" works as well as "column wrap". The local list keeps a good first word from
    // being appended when the second is refused.
    std::vector<Declaration> parsed;
    for (int i = 0; i < count; ++i) {
      if (!ParseDeclaration("flex-direction", words[i], important, parsed) &&
          !ParseDeclaration("flex-wrap", words[i], important, parsed)) {
        return false;
      }
    }
    out.insert(out.end(), parsed.begin(), parsed.end());
    return true;
  }
  // Only a colour is understood here. Any other kind of background value is refused by the colour
  // grammar.
  if (lowerName == "background") return ParseDeclaration("background-color", value, important, out);
  if (lowerName == "transform-origin") {
    return ParsePairShorthand(P::TransformOriginX, P::TransformOriginY, value, important, out);
  }
  return false;
}

}  // namespace qx::rml
