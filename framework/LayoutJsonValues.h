// Typed reads of layout JSON values that never throw: a value of another
// type, or a number that does not fit, counts as missing.
#pragma once

#include <jsoncpp/json/json.h>

#include <string>

#include "framework/LayoutDocument.h"

namespace qx::framework {

// A number that fits an int, truncated toward zero.
bool LayoutInt(const Json::Value& value, int& out);
bool LayoutFloat(const Json::Value& value, float& out);
// The member of an object, or null (also when the value is no object).
const Json::Value* LayoutMember(const Json::Value& object, const char* key);
// The string member, or the fallback when it is missing or no string.
std::string LayoutString(const Json::Value& object, const char* key, const std::string& fallback);
// An array of at least four numbers, or an object with all of "x", "y",
// "width" and "height" as numbers.
bool LayoutRectangle(const Json::Value& value, RUDELayoutRect& out);
// An array of at least four numbers, as floats.
bool LayoutSource(const Json::Value& value, float out[4]);

}  // namespace qx::framework
