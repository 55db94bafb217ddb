#include "html/rml/RmlDataVariable.h"

#include <cctype>

#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

class LiteralIntDefinition : public VariableDefinition {
 public:
  explicit LiteralIntDefinition(int value) : VariableDefinition(DataVariableType::Scalar), value_(value) {}
  bool Get(void*, Variant& out) override {
    out = Variant(value_);
    return true;
  }

 private:
  int value_;
};

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-'; }

}  // namespace

bool DataVariable::Get(Variant& out) const {
  out = Variant();
  return definition != nullptr && definition->Get(pointer, out);
}

bool DataVariable::Set(const Variant& in) const { return definition != nullptr && definition->Set(pointer, in); }

int DataVariable::Size() const { return definition != nullptr ? definition->Size(pointer) : 0; }

DataVariable DataVariable::Child(const DataAddressEntry& entry) const {
  return definition != nullptr ? definition->Child(pointer, entry) : DataVariable{};
}

DataVariableType DataVariable::Type() const {
  return definition != nullptr ? definition->Type() : DataVariableType::Scalar;
}

bool VariableDefinition::Get(void*, Variant&) {
  ClientLogWrite("[RML] this data variable cannot be read\r\n");
  return false;
}

bool VariableDefinition::Set(void*, const Variant&) {
  ClientLogWrite("[RML] this data variable cannot be written\r\n");
  return false;
}

int VariableDefinition::Size(void*) { return 0; }

DataVariable VariableDefinition::Child(void*, const DataAddressEntry&) { return {}; }

std::vector<std::string> VariableDefinition::MemberNames(void*) {
  ClientLogWrite("[RML] Tried to get the member names of a non-struct type.\r\n");
  return {};
}

DataVariable MakeLiteralIntVariable(int value) {
  auto definition = std::make_shared<LiteralIntDefinition>(value);
  DataVariable out;
  out.definition = definition.get();
  out.owned = std::move(definition);
  return out;
}

bool ParseDataAddress(std::string_view text, DataAddress& out) {
  out.clear();
  size_t i = 0;
  auto name = [&](std::string& into) {
    if (i >= text.size() || !IsNameStart(text[i])) return false;
    const size_t start = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    into.assign(text.substr(start, i - start));
    return true;
  };
  DataAddressEntry first;
  if (!name(first.name)) return false;
  out.push_back(std::move(first));
  while (i < text.size()) {
    if (text[i] == '.') {
      ++i;
      DataAddressEntry e;
      if (!name(e.name)) return false;
      out.push_back(std::move(e));
    } else if (text[i] == '[') {
      ++i;
      const size_t start = i;
      long value = 0;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0 && value < 100000000) {
        value = value * 10 + (text[i] - '0');
        ++i;
      }
      if (i == start || i >= text.size() || text[i] != ']') return false;
      ++i;
      DataAddressEntry e;
      e.index = static_cast<int>(value);
      out.push_back(std::move(e));
    } else {
      return false;
    }
  }
  return true;
}

std::string DataAddressText(const DataAddress& address) {
  std::string out;
  for (const DataAddressEntry& e : address) {
    if (e.index >= 0 && e.name.empty()) {
      out += '[' + std::to_string(e.index) + ']';
    } else {
      if (!out.empty()) out += '.';
      out += e.name;
    }
  }
  return out;
}

}  // namespace qx::rml
