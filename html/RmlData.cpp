/*
 * Implements the copying, moving, kind changes and readings of the value tree. Writers go through
 * operator[] and Append, which first force the right kind through MakeObject or MakeArray and so
 * discard a value of another kind. Readers use Find, AsInt and AsBool, which leave the tree
 * unchanged.
 */
#include "html/RmlData.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace qxrml {

Data& Data::operator=(const Data& other) {
  if (this == &other) return *this;
  kind = other.kind;
  boolValue = other.boolValue;
  intValue = other.intValue;
  doubleValue = other.doubleValue;
  string = other.string;
  array = other.array;
  object = other.object;
  return *this;
}

Data::Data(Data&& other) noexcept
    : kind(other.kind),
      boolValue(other.boolValue),
      intValue(other.intValue),
      doubleValue(other.doubleValue),
      string(std::move(other.string)),
      array(std::move(other.array)),
      object(std::move(other.object)) {
  // A moved-from standard container is valid but its content is unspecified, so it is emptied
  // explicitly.
  other.string.clear();
  other.array.clear();
  other.object.clear();
}

Data& Data::operator=(Data&& other) noexcept {
  if (this == &other) return *this;
  kind = other.kind;
  boolValue = other.boolValue;
  intValue = other.intValue;
  doubleValue = other.doubleValue;
  string = std::move(other.string);
  // A child moved over its own parent must outlive the assignment.
  std::vector<Data> movedArray = std::move(other.array);
  std::map<std::string, Data> movedObject = std::move(other.object);
  // The last use of other: when it is a child of this value, the assignments to array and object
  // below may destroy it.
  other.string.clear();
  other.array.clear();
  other.object.clear();
  array = std::move(movedArray);
  object = std::move(movedObject);
  return *this;
}

void Data::Clear() {
  kind = kNull;
  boolValue = false;
  intValue = 0;
  doubleValue = 0.0;
  string.clear();
  array.clear();
  object.clear();
}

Data& Data::MakeArray() {
  if (kind == kArray) return *this;
  Clear();
  kind = kArray;
  return *this;
}

Data& Data::MakeObject() {
  if (kind == kObject) return *this;
  Clear();
  kind = kObject;
  return *this;
}

// Chained calls build the path as they go: on a null value, v["a"]["b"] = 5 makes v and v["a"]
// objects. If v["a"] held a number, that number is lost.
Data& Data::operator[](const std::string& key) {
  MakeObject();
  return object[key];
}

// The reference is valid until the array next grows, because the vector may then move its
// elements.
Data& Data::Append() {
  MakeArray();
  return array.emplace_back();
}

int Data::AsInt() const {
  switch (kind) {
    case kBool: return boolValue ? 1 : 0;
    case kInt: return intValue;
    case kDouble: {
      if (!std::isfinite(doubleValue)) return 0;
      const double t = std::trunc(doubleValue);
      // The limits are tested before the cast, since casting an out-of-range double to int is
      // undefined. 2.9 gives 2, -2.9 gives -2 and 1e12 gives INT_MAX.
      if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
      if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
      return static_cast<int>(t);
    }
    case kString: {
      // atoi's reading, saturated where atoi would overflow.
      size_t i = 0;
      while (i < string.size() && std::isspace(static_cast<unsigned char>(string[i]))) ++i;
      bool negative = false;
      if (i < string.size() && (string[i] == '+' || string[i] == '-')) negative = string[i++] == '-';
      long long value = 0;
      for (; i < string.size() && std::isdigit(static_cast<unsigned char>(string[i])); ++i) {
        value = value * 10 + (string[i] - '0');
        // Stops as soon as the result is sure to saturate, so value cannot overflow. The extra 1
        // lets "-2147483648" through exactly; "99999999999" stops at 9999999999 and becomes
        // INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
      }
      if (negative) value = -value;
      if (value > INT_MAX) return INT_MAX;
      if (value < INT_MIN) return INT_MIN;
      return static_cast<int>(value);
    }
    default: return 0;
  }
}

bool Data::AsBool() const {
  switch (kind) {
    case kBool: return boolValue;
    case kInt: return intValue != 0;
    case kDouble: return !(doubleValue == 0.0);
    // Tests the length, not the content, so the text "0" is true.
    case kString: return !string.empty();
    case kArray:
    case kObject: return true;
    default: return false;
  }
}

const Data* Data::Find(const std::string& key) const {
  if (kind != kObject) return nullptr;
  const auto found = object.find(key);
  return found != object.end() ? &found->second : nullptr;
}

}  // namespace qxrml
