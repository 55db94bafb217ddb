// Panels' value trees as data models of their documents: each top-level key
// of the tree becomes a variable whose nested values are reached through
// three shared definitions; one registry of models for all contexts; the
// conversions between tree values and the engine's variants; and the events
// a document raises, passed to the panel's handler only while user input is
// being delivered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataVariable.h"

namespace qxrml {

using DataEventHandler = std::function<void(const std::string& event, const std::vector<Data>& arguments)>;

// bool, int, double and text as themselves; an array as its element count;
// null and object as an empty text.
qx::rml::Variant DataToVariant(const Data& value);
// Numbers become an int when they hold one exactly, else a double.
Data DataFromVariant(const qx::rml::Variant& value);

// Binds (or, for a known model name, updates) the model in the context and
// opens and shows the document; false when the host is off, a name is null,
// the context refuses the model or the document does not open.
bool OpenDocumentWithModel(const char* document, const char* model, const Data* data,
                           const std::vector<std::string>* events, DataEventHandler handler);
// Creates the model from the tree, or for a known name replaces its tree
// (and its handler when one is given) and marks every variable dirty.
bool BindDataModel(qx::rml::Context& context, const std::string& model, const Data& data,
                   const std::vector<std::string>& events, DataEventHandler handler);
// Replaces the tree of a bound model; nothing for an unknown name or while the host is off.
void UpdateModel(const char* model, const Data& data);
// The tree a model reads now, or null (tests, diagnostics).
const Data* ModelRoot(const std::string& model);
// Forgets every model (the host's shutdown).
void ForgetDataModels();

namespace detail {

struct TopDef;

struct ModelState {
  Data root;
  qx::rml::DataModel* model = nullptr;
  DataEventHandler handler;
  std::vector<std::unique_ptr<TopDef>> definitions;
};

// One top-level key of a model's tree; reads the record's current root.
struct TopDef final : qx::rml::VariableDefinition {
  TopDef(qx::rml::DataVariableType type, std::string name, ModelState& record)
      : VariableDefinition(type), key(std::move(name)), state(&record) {}
  bool Get(void* pointer, qx::rml::Variant& out) override;
  bool Set(void* pointer, const qx::rml::Variant& in) override;
  int Size(void* pointer) override;
  qx::rml::DataVariable Child(void* pointer, const qx::rml::DataAddressEntry& entry) override;
  Data& Value() const;

  std::string key;
  ModelState* state;
};

// Any nested value; the three shared instances are by variable type.
struct ValueDef final : qx::rml::VariableDefinition {
  explicit ValueDef(qx::rml::DataVariableType type) : VariableDefinition(type) {}
  bool Get(void* pointer, qx::rml::Variant& out) override;
  bool Set(void* pointer, const qx::rml::Variant& in) override;
  int Size(void* pointer) override;
  qx::rml::DataVariable Child(void* pointer, const qx::rml::DataAddressEntry& entry) override;
  std::vector<std::string> MemberNames(void*) override { return {}; }
};

ValueDef& GetValueDef(int kind);
// The one shared value every failed lookup answers, reset to null at each call.
Data& NullValue();

}  // namespace detail

}  // namespace qxrml
