// The value tree every HTML panel builds its data model from: null, bool,
// int, double, text, array or object, owning its children. Every field
// exists in every value; the kind says which one is meaningful, and a value
// turned into another kind is cleared first.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qxrml {

class Data {
 public:
  enum Kind : int32_t { kNull = 0, kBool = 1, kInt = 2, kDouble = 3, kString = 4, kArray = 5, kObject = 6 };

  Data() = default;
  Data(bool value) : kind(kBool), boolValue(value) {}          // NOLINT: panels write values directly
  Data(int value) : kind(kInt), intValue(value) {}             // NOLINT
  Data(double value) : kind(kDouble), doubleValue(value) {}    // NOLINT
  Data(const char* text) : kind(kString), string(text != nullptr ? text : "") {}  // NOLINT
  Data(const std::string& text) : kind(kString), string(text) {}                  // NOLINT
  Data(const Data& other) = default;
  Data& operator=(const Data& other);
  // Moves the string, array and object; the source keeps its kind and
  // scalars but holds empty containers.
  Data(Data&& other) noexcept;
  Data& operator=(Data&& other) noexcept;
  ~Data() = default;

  // Back to null with every field emptied.
  void Clear();
  // An array (or object) keeps its elements (members); any other kind is cleared first.
  Data& MakeArray();
  Data& MakeObject();
  // The member (a null one inserted when missing); a non-object is made an empty object first.
  Data& operator[](const std::string& key);
  // Appends a null element and returns it; a non-array is made an empty array first.
  Data& Append();
  // bool 0/1, int, double truncated, text read as atoi does; 0 for the rest.
  int AsInt() const;
  // bool itself, int and double non-zero (a NaN counts), text non-empty;
  // arrays and objects are true even when empty, null is false.
  bool AsBool() const;
  // The member, or null when missing or when the value is not an object;
  // never inserts nor changes the kind.
  const Data* Find(const std::string& key) const;

  int32_t kind = kNull;
  bool boolValue = false;
  int32_t intValue = 0;
  double doubleValue = 0.0;
  std::string string;
  std::vector<Data> array;
  std::map<std::string, Data> object;
};

}  // namespace qxrml
