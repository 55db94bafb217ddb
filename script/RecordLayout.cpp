/*
 * Turns named fields of a raw record into text. Both Add methods store their entry under a
 * normalised name, and HasField and FormatField normalise the reference the same way before the
 * lookup. ExpandForRecord passes FormatField to the template expander as its resolver, so a
 * template and a direct call give the same text for a field.
 */
#include "script/RecordLayout.h"

#include <cstdint>
#include <cstring>
#include <sstream>

#include "script/RowTextTemplates.h"

namespace qx::script {

namespace {

template <typename T>
T ReadRecordValue(const unsigned char* at) {
  T value;
  // Copied bytewise because a field offset need not be aligned for T.
  std::memcpy(&value, at, sizeof(T));
  return value;
}

std::string FloatFieldText(float value) {
  std::ostringstream out;  // the default stream form: six significant digits
  // The classic locale keeps the decimal point a "." and adds no digit grouping; 1234567 comes out
  // as "1.23457e+06".
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace

std::string RecordLayout::NormaliseFieldName(const std::string& name) {
  std::string trimmed = TrimTemplateSpace(name);
  // Trimming comes first, so " $HP " gives "hp". One "$" goes: "$$hp" is stored as "$hp".
  if (!trimmed.empty() && trimmed[0] == '$') trimmed.erase(0, 1);
  return TemplateLowerCopy(trimmed);
}

void RecordLayout::AddField(const std::string& name, size_t offset, int type) {
  fields_[NormaliseFieldName(name)] = Field{offset, type, {}};
}

void RecordLayout::AddComputedField(const std::string& name, ComputedField compute) {
  fields_[NormaliseFieldName(name)] = Field{0, kComputed, std::move(compute)};
}

bool RecordLayout::HasField(const std::string& reference) const {
  return fields_.count(NormaliseFieldName(reference)) != 0;
}

std::string RecordLayout::FormatField(const void* record, const std::string& reference) const {
  if (record == nullptr) return {};
  const auto found = fields_.find(NormaliseFieldName(reference));
  // The caller's spelling is returned, not the normalised name.
  if (found == fields_.end()) return reference;
  const Field& field = found->second;
  const auto* at = static_cast<const unsigned char*>(record) + field.offset;
  switch (field.type) {
    case kU8: return std::to_string(ReadRecordValue<uint8_t>(at));
    case kI16: return std::to_string(ReadRecordValue<int16_t>(at));
    case kU16: return std::to_string(ReadRecordValue<uint16_t>(at));
    case kI32: return std::to_string(ReadRecordValue<int32_t>(at));
    case kU32: return std::to_string(ReadRecordValue<uint32_t>(at));
    case kI64: return std::to_string(ReadRecordValue<int64_t>(at));
    case kU64: return std::to_string(ReadRecordValue<uint64_t>(at));
    case kFloat: return FloatFieldText(ReadRecordValue<float>(at));
    case kBool: return ReadRecordValue<uint8_t>(at) != 0 ? "1" : "0";
    case kChars: return std::string(reinterpret_cast<const char*>(at));
    case kText: return *reinterpret_cast<const std::string*>(at);
    case kComputed: return field.compute ? field.compute(record) : std::string();
    default: return {};
  }
}

std::string RecordLayout::ExpandForRecord(const void* record, const std::string& text) const {
  // Without a record the literal text still comes out: "Lv {$level}" gives "Lv ".
  return ExpandTextTemplate(text, [this, record](const std::string& reference) {
    return FormatField(record, reference);
  });
}

}  // namespace qx::script
