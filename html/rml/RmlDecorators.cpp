/*
 * Turns decorator text into Decorator records and does the text and length work around them.
 * ParseDecoratorList splits the text at top-level commas, and ParseOne picks a parser by the name
 * before the bracket; the parser fills one Decorator and reports failure by returning false, which
 * empties the whole list. SplitTopLevel serves the comma lists and Words the space-separated ones
 * inside them. ResolveStopPlaces takes parsed stops once the gradient line's length in pixels is
 * known, while ResolveDecoratorSources works on the text itself and parses nothing into records.
 */
#include "html/rml/RmlDecorators.h"

#include <algorithm>

#include "html/rml/ComputedStyle.h"
#include "html/rml/RmlDocument.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxDecorators = 16;
constexpr size_t kMaxStops = 32;

// Splits on the separator outside brackets and quotes; an unclosed bracket or
// quote gives no parts.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  char quote = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // One step past the end reads as a separator, so the last part is pushed by the same branch as
    // the others. Empty text therefore gives one empty part, and an empty result means unbalanced
    // text.
    const char c = i < text.size() ? text[i] : separator;
    // Inside a quote nothing but the same quote character counts, so brackets and commas in a file
    // name neither nest nor split. There is no escape character.
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    else if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == separator && depth == 0) {
      parts.push_back(TrimSpace(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // A surplus closing bracket leaves depth at -1 and is refused here too.
  if (depth != 0 || quote != 0) parts.clear();
  return parts;
}

// The words of a value; more than twelve come back as thirteen, which every
// caller refuses.
std::vector<std::string> Words(std::string_view text) {
  std::string words[13];
  int count = 0;
  SplitValueWords(text, words, 13, count);
  // The min keeps the end pointer inside the array whatever count was reported.
  return {words, words + std::min(count, 13)};
}

// Takes off one pair of matching quotes; a lone quote character is left alone. The result is a
// view into the argument, so the argument's storage must outlive it.
std::string_view UnquoteWord(std::string_view text) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// Returns false so that a caller can store the message and leave in one statement; a null error
// drops the message.
bool Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

// "<colour> [<position>] [<position>]"; a second position repeats the stop.
bool ParseStop(std::string_view text, std::vector<ColourStop>& out) {
  const std::vector<std::string> words = Words(text);
  ColourStop stop;
  if (words.empty() || words.size() > 3 || !ParseColour(words[0], stop.colour)) return false;
  if (words.size() == 1) {
    out.push_back(stop);
    return true;
  }
  // "red 10% 30%" pushes red at 10% and again at 30%, which draws a flat band between them. If the
  // second position fails, the first stop is already in out, so the caller has to drop the
  // decorator.
  for (size_t i = 1; i < words.size(); ++i) {
    if (!ParseLength(words[i], stop.position, false)) return false;
    stop.positioned = true;
    out.push_back(stop);
  }
  return true;
}

bool ParseStops(const std::vector<std::string_view>& parts, size_t first, Decorator& d) {
  for (size_t i = first; i < parts.size(); ++i) {
    if (!ParseStop(parts[i], d.stops)) return false;
  }
  // The limits count stops, not parts: the single part "red 0% 100%" is enough, as it yields two.
  return d.stops.size() >= 2 && d.stops.size() <= kMaxStops;
}

// "to right", "to top left": the side or corner a linear gradient runs to.
bool ParseDirection(std::string_view text, Decorator& d) {
  const std::vector<std::string> words = Words(ToLowerAscii(text));
  if (words.size() < 2 || words.size() > 3 || words[0] != "to") return false;
  int x = 0, y = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    // The zero checks let each axis be named once, in either order: "to left top" passes, "to left
    // right" and "to top top" do not.
    if (words[i] == "left" && x == 0) x = -1;
    else if (words[i] == "right" && x == 0) x = 1;
    else if (words[i] == "top" && y == 0) y = -1;
    else if (words[i] == "bottom" && y == 0) y = 1;
    else return false;
  }
  // The angle towards a corner depends on the box; the painter works it out.
  d.cornerX = y != 0 ? x : 0;
  // The corner fields are non-zero only when both axes were named. "to right" has x 1 and y 0, so
  // both stay 0 and the angle alone decides; "to top right" gives cornerX 1 and cornerY -1.
  d.cornerY = x != 0 ? y : 0;
  d.angleDegrees = x > 0 ? 90.0f : x < 0 ? 270.0f : y < 0 ? 0.0f : 180.0f;
  return true;
}

// Writes degrees only on success, which ParseLinear relies on. Radians are scaled by 180/pi, so
// 2rad becomes about 114.6; a length in any unit but degrees or radians is refused unless it is
// zero pixels.
bool ParseAngle(std::string_view text, float& degrees) {
  Length l;
  if (!ParseLength(text, l, false)) return false;
  if (l.unit == Unit::Deg) degrees = l.value;
  else if (l.unit == Unit::Rad) degrees = l.value * 57.2957795f;
  else if (l.value == 0.0f && l.unit == Unit::Px) degrees = 0.0f;  // a bare 0
  else return false;
  return true;
}

bool ParseLinear(std::string_view args, Decorator& d) {
  d.kind = DecoratorKind::LinearGradient;
  const std::vector<std::string_view> parts = SplitTopLevel(args, ',');
  if (parts.empty()) return false;
  size_t first = 0;
  // Both tries leave d unchanged when they fail, so a first part such as "red" keeps the default
  // of 180 degrees and is read as the first stop.
  if (ParseDirection(parts[0], d) || ParseAngle(parts[0], d.angleDegrees)) first = 1;
  return ParseStops(parts, first, d);
}

// "left", "center", "30%", "12px": one coordinate of a position.
bool ParsePositionWord(const std::string& word, bool horizontal, Length& out) {
  // The keywords become percentages, so they resolve like written ones. A keyword of the other
  // axis matches nothing here and is left to ParseLength.
  if (word == "center") out = {50.0f, Unit::Percent};
  else if (word == (horizontal ? "left" : "top")) out = {0.0f, Unit::Percent};
  else if (word == (horizontal ? "right" : "bottom")) out = {100.0f, Unit::Percent};
  else return ParseLength(word, out, false);
  return true;
}

// "at x y": keywords may come in either order ("at top left").
bool ParseAtPosition(const std::vector<std::string>& words, Decorator& d) {
  if (words.empty() || words.size() > 2) return false;
  if (words.size() == 1) {
    // One word sets one axis, and the other keeps its default of 50%. Only top and bottom name the
    // vertical one, so a lone length is horizontal.
    if (words[0] == "top" || words[0] == "bottom") return ParsePositionWord(words[0], false, d.centreY);
    return ParsePositionWord(words[0], true, d.centreX);
  }
  // A vertical keyword in front or a horizontal one behind shows that the order is y x. "top 10px"
  // gives x 10px and y 0%, and "center left" gives x 0% and y 50%; two plain lengths are taken as
  // x y.
  const bool swapped = words[0] == "top" || words[0] == "bottom" || words[1] == "left" || words[1] == "right";
  return ParsePositionWord(words[swapped ? 1 : 0], true, d.centreX) &&
         ParsePositionWord(words[swapped ? 0 : 1], false, d.centreY);
}

bool ParseRadialShape(std::string_view text, Decorator& d) {
  const std::vector<std::string> words = Words(ToLowerAscii(text));
  std::vector<Length> sizes;
  size_t i = 0;
  // Shape, extent and sizes may come in any order before "at"; of two keywords that set the same
  // field, the later one wins.
  for (; i < words.size() && words[i] != "at"; ++i) {
    const std::string& w = words[i];
    if (w == "circle") d.circle = true;
    else if (w == "ellipse") d.circle = false;
    else if (w == "closest-side") d.extent = RadialExtent::ClosestSide;
    else if (w == "farthest-side") d.extent = RadialExtent::FarthestSide;
    else if (w == "closest-corner") d.extent = RadialExtent::ClosestCorner;
    else if (w == "farthest-corner") d.extent = RadialExtent::FarthestCorner;
    else {
      Length l;
      // Any word that is no keyword must be a length, and a third length is refused.
      if (!ParseLength(w, l, false) || sizes.size() == 2) return false;
      sizes.push_back(l);
    }
  }
  if (i < words.size() && !ParseAtPosition({words.begin() + static_cast<long>(i) + 1, words.end()}, d)) return false;
  if (sizes.empty()) return true;
  // One size is a circle's radius, even after "ellipse", and is copied to both axes. Two sizes
  // make an ellipse, so "circle 20px 10px" is refused.
  if (sizes.size() == 1) d.circle = true;
  if (d.circle && sizes.size() != 1) return false;
  // Written sizes replace an extent keyword given in the same shape.
  d.extent = RadialExtent::Explicit;
  d.radiusX = sizes[0];
  d.radiusY = sizes.size() == 2 ? sizes[1] : sizes[0];
  return true;
}

bool ParseRadial(std::string_view args, Decorator& d) {
  d.kind = DecoratorKind::RadialGradient;
  const std::vector<std::string_view> parts = SplitTopLevel(args, ',');
  if (parts.empty()) return false;
  size_t first = 0;
  const std::vector<std::string> firstWords = Words(parts[0]);
  Colour probe;
  // The first part is a shape unless its first word is a colour. An empty first part skips this
  // branch and fails in ParseStops, which needs a colour in each part.
  if (!firstWords.empty() && !ParseColour(firstWords[0], probe)) {
    if (!ParseRadialShape(parts[0], d)) return false;
    first = 1;
  }
  return ParseStops(parts, first, d);
}

// "vertical-gradient(#fff #000)" and "horizontal-gradient(a b)".
bool ParseTwoColourGradient(std::string_view args, bool vertical, Decorator& d) {
  d.kind = DecoratorKind::LinearGradient;
  d.angleDegrees = vertical ? 180.0f : 90.0f;
  const std::vector<std::string> words = Words(args);
  ColourStop a, b;
  if (words.size() != 2 || !ParseColour(words[0], a.colour) || !ParseColour(words[1], b.colour)) return false;
  // Neither stop has a position, so ResolveStopPlaces puts them at 0 and 1.
  d.stops = {a, b};
  return true;
}

bool ParseImage(std::string_view args, Decorator& d) {
  d.kind = DecoratorKind::Image;
  const std::vector<std::string> words = Words(args);
  // A source and at most four options.
  if (words.empty() || words.size() > 5) return false;
  d.source = UnquoteWord(words[0]);
  // A name holding quotes was not quoted whole.
  if (d.source.empty() || d.source.find_first_of("\"'") != std::string::npos) return false;
  // Counts the alignment words taken so far: the first is horizontal and the second vertical.
  // Unlike the "at" form of a radial gradient, the order is fixed, so "left top" is the form to
  // write.
  int aligned = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string w = ToLowerAscii(words[i]);
    // Flips add up, while a later fit keyword replaces an earlier one. Mirroring both axes is the
    // same as a half turn, hence rotate-180 sets both.
    if (w == "flip-horizontal") d.flipX = true;
    else if (w == "flip-vertical") d.flipY = true;
    else if (w == "rotate-180") d.flipX = d.flipY = true;
    else if (w == "fill") d.fit = ImageFit::Fill;
    else if (w == "contain") d.fit = ImageFit::Contain;
    else if (w == "cover") d.fit = ImageFit::Cover;
    else if (w == "scale-none") d.fit = ImageFit::ScaleNone;
    else if (w == "scale-down") d.fit = ImageFit::ScaleDown;
    else if (w == "repeat") d.fit = ImageFit::Repeat;
    else if (w == "repeat-x") d.fit = ImageFit::RepeatX;
    else if (w == "repeat-y") d.fit = ImageFit::RepeatY;
    else if (aligned == 0 && ParsePositionWord(w, true, d.alignX)) aligned = 1;
    else if (aligned == 1 && ParsePositionWord(w, false, d.alignY)) aligned = 2;
    else return false;
  }
  return true;
}

bool ParseNinePatch(std::string_view args, Decorator& d) {
  d.kind = DecoratorKind::NinePatch;
  const std::vector<std::string_view> parts = SplitTopLevel(args, ',');
  if (parts.size() != 2 && parts.size() != 3) return false;
  d.outerSprite = UnquoteWord(parts[0]);
  d.innerSprite = UnquoteWord(parts[1]);
  if (d.outerSprite.empty() || d.innerSprite.empty()) return false;
  // Written as !(scale > 0) so that a NaN is refused as well. The range is above 0 up to 64, and
  // without a third part the scale stays 1.
  if (parts.size() == 3 && (!ParseNumber(parts[2], d.scale) || !(d.scale > 0.0f) || d.scale > 64.0f)) return false;
  return true;
}

bool ParseTiled(std::string_view args, DecoratorKind kind, Decorator& d) {
  d.kind = kind;
  const std::vector<std::string_view> parts = SplitTopLevel(args, ',');
  const size_t want = kind == DecoratorKind::TiledBox ? 9 : 3;
  // The count must match exactly, since a tile's place in the list is its place in the box.
  if (parts.size() != want) return false;
  for (std::string_view part : parts) {
    std::string sprite(UnquoteWord(part));
    if (sprite.empty()) return false;
    d.tiles.push_back(std::move(sprite));
  }
  return true;
}

bool ParseOne(std::string_view text, Decorator& d) {
  const size_t open = text.find('(');
  // The first test also guarantees that text is not empty before back() is called.
  if (open == std::string_view::npos || text.back() != ')') return false;
  const std::string name = ToLowerAscii(TrimSpace(text.substr(0, open)));
  // Takes what lies between the first bracket and the last character: "image(a)" has open 5 and
  // size 8, so one character from index 6. With both brackets present the length cannot go below
  // zero.
  const std::string_view args = text.substr(open + 1, text.size() - open - 2);
  if (name == "linear-gradient") return ParseLinear(args, d);
  if (name == "radial-gradient") return ParseRadial(args, d);
  if (name == "vertical-gradient") return ParseTwoColourGradient(args, true, d);
  if (name == "horizontal-gradient") return ParseTwoColourGradient(args, false, d);
  if (name == "image") return ParseImage(args, d);
  if (name == "ninepatch") return ParseNinePatch(args, d);
  if (name == "tiled-horizontal") return ParseTiled(args, DecoratorKind::TiledHorizontal, d);
  if (name == "tiled-vertical") return ParseTiled(args, DecoratorKind::TiledVertical, d);
  if (name == "tiled-box") return ParseTiled(args, DecoratorKind::TiledBox, d);
  return false;
}

// A name with a dot or either slash is a file; anything else is a sprite name.
bool IsFileSource(std::string_view source) {
  return source.find('.') != std::string_view::npos || source.find('/') != std::string_view::npos ||
         source.find('\\') != std::string_view::npos;
}

}  // namespace

bool ParseDecoratorList(std::string_view text, std::vector<Decorator>& out, std::string* error) {
  out.clear();
  text = TrimSpace(text);
  // Checked before splitting, because empty text would split into one empty part and be refused.
  // For the same reason a trailing comma fails the list.
  if (text.empty() || ToLowerAscii(text) == "none") return true;
  const std::vector<std::string_view> parts = SplitTopLevel(text, ',');
  if (parts.empty()) return Fail(error, "unclosed bracket or quote");
  if (parts.size() > kMaxDecorators) return Fail(error, "more than 16 decorators");
  for (std::string_view part : parts) {
    // A fresh record for each part, so no option carries over to the next decorator.
    Decorator d;
    if (!ParseOne(part, d)) {
      out.clear();
      return Fail(error, "decorator not understood: " + std::string(part.substr(0, 64)));
    }
    out.push_back(std::move(d));
  }
  return true;
}

std::vector<float> ResolveStopPlaces(const std::vector<ColourStop>& stops, float lineLength, float fontSizePx) {
  const size_t n = stops.size();
  // A negative value marks a stop whose place is still to be found.
  std::vector<float> places(n, -1.0f);
  const LengthContext context;
  for (size_t i = 0; i < n; ++i) {
    if (!stops[i].positioned) continue;
    const float px = LengthToPx(stops[i].position, fontSizePx, lineLength, context);
    // On a line of 200 pixels a stop at 50px lies at 0.25. A line without length puts placed stops
    // at 0 rather than dividing by zero.
    places[i] = lineLength > 0.0f ? px / lineLength : 0.0f;
  }
  // front() and back() below need at least one stop.
  if (n == 0) return places;
  if (places.front() < 0.0f) places.front() = 0.0f;
  // With the last stop placed, the search for the next placed stop below is sure to end inside the
  // vector.
  if (places.back() < 0.0f) places.back() = 1.0f;
  for (size_t i = 1; i < n; ++i) {
    if (places[i] >= 0.0f) places[i] = std::max(places[i], places[i - 1]);
  }
  for (size_t i = 1; i < n;) {
    if (places[i] >= 0.0f) {
      ++i;
      continue;
    }
    size_t j = i;
    while (places[j] < 0.0f) ++j;
    const float from = places[i - 1], to = std::max(places[j], from);
    for (size_t k = i; k < j; ++k) {
      // Spreads a run of unplaced stops evenly: for 0, two unplaced, 0.9 the run has i 1 and j 3,
      // so the stops land at 0.3 and 0.6.
      places[k] = from + (to - from) * static_cast<float>(k - i + 1) / static_cast<float>(j - i + 1);
    }
    i = j;
  }
  return places;
}

std::string ResolveDecoratorSources(std::string_view text, std::string_view fromFile) {
  std::string out;
  // Unbalanced text gives no parts, so the result is then empty.
  const std::vector<std::string_view> parts = SplitTopLevel(text, ',');
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    const std::string_view part = parts[i];
    const size_t open = part.find('(');
    // Entries other than image(...) are copied as written. The missing-bracket test comes first,
    // so back() is not reached on an empty part.
    if (open == std::string_view::npos || ToLowerAscii(TrimSpace(part.substr(0, open))) != "image" ||
        part.back() != ')') {
      out += part;
      continue;
    }
    const std::string_view args = TrimSpace(part.substr(open + 1, part.size() - open - 2));
    std::string words[6];
    int count = 0;
    SplitValueWords(args, words, 6, count);
    // No words, more words than the array holds, or a sprite name: the entry stays as it was.
    if (count == 0 || count > 6 || !IsFileSource(UnquoteWord(words[0]))) {
      out += part;
      continue;
    }
    const std::string resolved = ResolveRelativePath(fromFile, UnquoteWord(words[0]));
    if (resolved.empty()) {  // "/" names no file; left as written, drawn as nothing
      out += part;
      continue;
    }
    // In "ui/menu.rml", image(a.png cover) becomes image("ui/a.png" cover). The quotes keep a path
    // with spaces one word. A second pass over the result would join the folder again, so a text
    // should go through once.
    out += "image(\"" + resolved + "\"";
    for (int w = 1; w < count; ++w) out += " " + words[w];
    out += ")";
  }
  return out;
}

}  // namespace qx::rml
