// The fields of a game record by name, so that table cells can show them:
// each field is a byte offset with a type code, or a computed field.
// Names are matched trimmed, without one leading "$" and in any case.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

namespace qx::script {

class RecordLayout {
 public:
  // 0 u8, 1 i16, 2 u16, 3 i32, 4 u32, 5 i64, 6 u64, 7 float, 8 boolean byte,
  // 9 zero-terminated characters inside the record, 10 std::string, 11 computed.
  enum FieldType : int {
    kU8 = 0, kI16, kU16, kI32, kU32, kI64, kU64, kFloat, kBool, kChars, kText, kComputed,
  };
  using ComputedField = std::function<std::string(const void* record)>;

  // Adds or replaces the field.
  void AddField(const std::string& name, size_t offset, int type);
  void AddComputedField(const std::string& name, ComputedField compute);
  bool HasField(const std::string& reference) const;
  // Empty without a record; the reference itself when it names no field.
  std::string FormatField(const void* record, const std::string& reference) const;
  // The template with every placeholder formatted as a field of the record.
  std::string ExpandForRecord(const void* record, const std::string& text) const;

  static std::string NormaliseFieldName(const std::string& name);

 private:
  struct Field {
    size_t offset = 0;
    int type = kText;
    ComputedField compute;
  };
  std::unordered_map<std::string, Field> fields_;
};

}  // namespace qx::script
