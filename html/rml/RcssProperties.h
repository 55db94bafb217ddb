// The RCSS properties the engine knows: their names, whether they inherit,
// which values they take and their initial values, plus the shorthands that
// expand into them. The table itself lives in RcssPropertyTable.cpp.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "html/rml/RcssValue.h"

namespace qx::rml {

enum class PropertyId : uint8_t {
  Display, Position, Top, Right, Bottom, Left, Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight,
  MarginTop, MarginRight, MarginBottom, MarginLeft, PaddingTop, PaddingRight, PaddingBottom, PaddingLeft,
  BorderTopWidth, BorderRightWidth, BorderBottomWidth, BorderLeftWidth,
  BorderTopColor, BorderRightColor, BorderBottomColor, BorderLeftColor,
  BorderTopLeftRadius, BorderTopRightRadius, BorderBottomRightRadius, BorderBottomLeftRadius,
  BoxSizing, OverflowX, OverflowY, ZIndex, Visibility, Float, Clear,
  Color, BackgroundColor, Opacity, ImageColor,
  FontFamily, FontSize, FontWeight, FontStyle, LineHeight, TextAlign, WhiteSpace, OverflowWrap, TextDecoration,
  TextTransform,
  VerticalAlign, LetterSpacing,
  FlexDirection, FlexWrap, JustifyContent, AlignItems, AlignContent, AlignSelf, FlexGrow, FlexShrink, FlexBasis,
  RowGap, ColumnGap,
  Decorator, BoxShadow, FontEffect, Transform, TransformOriginX, TransformOriginY, Clip, PointerEvents,
  Transition, Animation, TabIndex, NavUp, NavRight, NavDown, NavLeft, Drag, Cursor, ScrollSnapType,
  Count
};

constexpr int kPropertyCount = static_cast<int>(PropertyId::Count);

// How a property's value is read from its text.
enum class ValueGrammar : uint8_t {
  Keyword,         // one of the listed words
  Length,          // a length, never auto
  LengthAuto,      // a length or auto
  LengthNone,      // a length or none (max-width)
  LengthKeyword,   // a length or one of the listed words (vertical-align)
  NumberOrLength,  // line-height: a bare number scales the font size
  Number,          // a plain number (opacity, flex-grow)
  NumberAuto,      // an integer or auto (z-index)
  NumberKeyword,   // a number or one of the listed words (font-weight)
  Colour,
  String,          // the whole text, quotes removed (font-family)
  Raw,             // kept as written for the painter to read (decorator, box-shadow)
};

struct PropertyInfo {
  PropertyId id;
  const char* name;
  bool inherited;
  ValueGrammar grammar;
  // Words a Keyword grammar accepts, space separated.
  const char* keywords;
  const char* initial;
};

// The table row of a property.
const PropertyInfo& GetPropertyInfo(PropertyId id);
// The property named so (lower case), or false.
bool FindProperty(std::string_view name, PropertyId& out);
// The initial value of every property, parsed once.
const Value& InitialValue(PropertyId id);
// Reads one property's value text; false when the property refuses it.
bool ParsePropertyValue(PropertyId id, std::string_view text, Value& out);

// A declaration list entry.
struct Declaration {
  PropertyId id;
  Value value;
  bool important = false;
};

// Parses "name: value" for a property or a shorthand into out (appended).
// Returns false, appending nothing, when the name is unknown or a value is refused.
bool ParseDeclaration(std::string_view name, std::string_view value, bool important, std::vector<Declaration>& out);

}  // namespace qx::rml
