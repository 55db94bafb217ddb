/*
 * Checked conversions from JSON to the layout's plain types; the rectangle and source readers
 * build on the number readers and write their result only when all four parts are good.
 */
#include "framework/LayoutJsonValues.h"

#include <cmath>
#include <limits>

namespace qx::framework {

bool LayoutInt(const Json::Value& value, int& out) {
  // Takes whole numbers that fit directly; the rest goes through double below, where 2.9 gives 2,
  // -2.9 gives -2 and 3000000000 is refused.
  if (value.isInt()) {
    out = value.asInt();
    return true;
  }
  if (!value.isDouble()) return false;  // ints, uints and reals; bools are not numbers here
  const double number = value.asDouble();
  if (!std::isfinite(number)) return false;
  const double truncated = std::trunc(number);
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined. Both int limits are exact as doubles.
  if (truncated < static_cast<double>(std::numeric_limits<int>::min()) ||
      truncated > static_cast<double>(std::numeric_limits<int>::max())) {
    return false;
  }
  out = static_cast<int>(truncated);
  return true;
}

bool LayoutFloat(const Json::Value& value, float& out) {
  if (!value.isDouble()) return false;
  const double number = value.asDouble();
  // Tested as a double, since a number beyond float's range must not reach the cast.
  if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

const Json::Value* LayoutMember(const Json::Value& object, const char* key) {
  // find may only be asked of an object, so other types end here as a missing member.
  if (!object.isObject()) return nullptr;
  return object.find(key, key + std::char_traits<char>::length(key));
}

std::string LayoutString(const Json::Value& object, const char* key, const std::string& fallback) {
  const Json::Value* value = LayoutMember(object, key);
  return value != nullptr && value->isString() ? value->asString() : fallback;
}

bool LayoutRectangle(const Json::Value& value, RUDELayoutRect& out) {
  int parts[4] = {0, 0, 0, 0};
  if (value.isArray()) {
    // Entries after the fourth are ignored: [1, 2, 3, 4, 5] reads as x 1, y 2, width 3, height 4.
    if (value.size() < 4) return false;
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
      if (!LayoutInt(value[i], parts[i])) return false;
    }
  } else if (value.isObject()) {
    static const char* const kKeys[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
      const Json::Value* part = LayoutMember(value, kKeys[i]);
      if (part == nullptr || !LayoutInt(*part, parts[i])) return false;
    }
  } else {
    return false;
  }
  // Written in one go at the end, so a bad third number does not leave out half changed.
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

bool LayoutSource(const Json::Value& value, float out[4]) {
  if (!value.isArray() || value.size() < 4) return false;
  float parts[4] = {0, 0, 0, 0};
  for (Json::ArrayIndex i = 0; i < 4; ++i) {
    if (!LayoutFloat(value[i], parts[i])) return false;
  }
  for (int i = 0; i < 4; ++i) out[i] = parts[i];
  return true;
}

}  // namespace qx::framework
