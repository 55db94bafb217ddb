// The variables a data model exposes: a definition (scalar, array or
// struct, with get, set, size and child) over a pointer the definition
// understands. The application supplies its own definitions; the engine
// brings a literal integer and the generic value tree of RmlDataTree.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "html/rml/RmlVariant.h"

namespace qx::rml {

enum class DataVariableType : uint8_t { Scalar, Array, Struct };

// One step of an address: a member name, or an index (name empty).
struct DataAddressEntry {
  std::string name;
  int index = -1;
};
using DataAddress = std::vector<DataAddressEntry>;

class VariableDefinition;

struct DataVariable {
  VariableDefinition* definition = nullptr;
  void* pointer = nullptr;
  // Keeps a definition made for this variable alone (a literal) alive.
  std::shared_ptr<VariableDefinition> owned;

  explicit operator bool() const { return definition != nullptr; }
  bool Get(Variant& out) const;
  bool Set(const Variant& in) const;
  int Size() const;
  DataVariable Child(const DataAddressEntry& entry) const;
  DataVariableType Type() const;
};

class VariableDefinition {
 public:
  explicit VariableDefinition(DataVariableType type) : type_(type) {}
  virtual ~VariableDefinition() = default;
  DataVariableType Type() const { return type_; }

  virtual bool Get(void* pointer, Variant& out);
  virtual bool Set(void* pointer, const Variant& in);
  virtual int Size(void* pointer);
  virtual DataVariable Child(void* pointer, const DataAddressEntry& entry);
  virtual std::vector<std::string> MemberNames(void* pointer);

 private:
  DataVariableType type_;
};

// A read-only integer (an array's size, a row's index).
DataVariable MakeLiteralIntVariable(int value);

// Reads "rows[3].name" into entries; false when it is malformed.
bool ParseDataAddress(std::string_view text, DataAddress& out);
std::string DataAddressText(const DataAddress& address);

}  // namespace qx::rml
