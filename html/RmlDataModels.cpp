/*
 * Exposes a panel's value tree to the HTML engine as a data model. BindDataModel copies the tree
 * into a ModelState kept in one registry, creates a TopDef for each bindable top-level key and
 * registers the event callbacks. When the engine reads a variable, TopDef finds the key in the
 * current root and ChildOf walks down from there through the shared ValueDef objects. UpdateModel
 * therefore only replaces the root and marks the variables dirty. The engine holds raw pointers
 * into the ModelState, so a record must stay at its address as long as its model is used.
 */
#include "html/RmlDataModels.h"

#include <cmath>
#include <unordered_map>

#include "html/RmlContexts.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlInput.h"

namespace qxrml {

namespace {

using qx::rml::DataVariableType;
using qx::rml::Variant;

// The records are held by pointer so that a rehash of the map does not move them; definitions and
// event callbacks keep their addresses.
std::unordered_map<std::string, std::unique_ptr<detail::ModelState>>& Models() {
  static std::unordered_map<std::string, std::unique_ptr<detail::ModelState>> models;
  return models;
}

DataVariableType TypeOfKind(int kind) {
  if (kind == Data::kArray) return DataVariableType::Array;
  if (kind == Data::kObject) return DataVariableType::Struct;
  return DataVariableType::Scalar;
}

// The variable points straight into the tree and its definition is chosen by the kind at this
// moment. It must not be kept across a change of the tree.
qx::rml::DataVariable VariableOf(Data& value) {
  qx::rml::DataVariable variable;
  variable.definition = &detail::GetValueDef(value.kind);
  variable.pointer = &value;
  return variable;
}

qx::rml::DataVariable ChildOf(Data& value, const qx::rml::DataAddressEntry& entry) {
  // A negative index marks a step by name, otherwise the step is by position. "size" is built in
  // for arrays only; on an object it is an ordinary member name.
  if (entry.index < 0) {
    if (entry.name == "size" && value.kind == Data::kArray)
      return qx::rml::MakeLiteralIntVariable(static_cast<int>(value.array.size()));
    if (value.kind == Data::kObject) {
      const auto it = value.object.find(entry.name);
      if (it != value.object.end()) return VariableOf(it->second);
    }
    // A missing member still yields a valid variable, which reads as an empty text instead of
    // failing the expression.
    return VariableOf(detail::NullValue());
  }
  if (value.kind == Data::kArray && static_cast<size_t>(entry.index) < value.array.size())
    return VariableOf(value.array[static_cast<size_t>(entry.index)]);
  return VariableOf(detail::NullValue());
}

int SizeOf(const Data& value) { return value.kind == Data::kArray ? static_cast<int>(value.array.size()) : 0; }

}  // namespace

Variant DataToVariant(const Data& value) {
  switch (value.kind) {
    case Data::kBool: return Variant(value.boolValue);
    case Data::kInt: return Variant(static_cast<int>(value.intValue));
    case Data::kDouble: return Variant(value.doubleValue);
    case Data::kString: return Variant(value.string);
    case Data::kArray: return Variant(static_cast<int>(value.array.size()));
    default: return Variant(std::string());
  }
}

Data DataFromVariant(const Variant& value) {
  switch (value.GetType()) {
    case Variant::Type::Empty: return Data();
    case Variant::Type::Bool: return Data(value.AsBool());
    case Variant::Type::String: return Data(value.AsStringValue());
    default: break;
  }
  // An int passes through double as well, which holds every 32-bit value exactly. 3.0 becomes the
  // int 3, while 3.5, 3e9 and NaN stay doubles; the range test keeps the cast defined.
  const double d = value.GetType() == Variant::Type::Int ? static_cast<double>(value.AsIntValue()) : value.AsDoubleValue();
  if (std::isfinite(d) && d >= -2147483648.0 && d <= 2147483647.0) {
    const int i = static_cast<int>(d);
    if (static_cast<double>(i) == d) return Data(i);
  }
  return Data(d);
}

namespace detail {

Data& NullValue() {
  static Data null;
  // Clearing at each call drops whatever was written through an earlier failed lookup. References
  // handed out before see the same object.
  null.Clear();
  return null;
}

ValueDef& GetValueDef(int kind) {
  static ValueDef scalar(DataVariableType::Scalar), array(DataVariableType::Array), structure(DataVariableType::Struct);
  if (kind == Data::kArray) return array;
  if (kind == Data::kObject) return structure;
  return scalar;
}

// Looks the key up at every access rather than keeping a pointer, which is what allows the whole
// root to be replaced between two reads.
Data& TopDef::Value() const {
  if (state->root.kind == Data::kObject) {
    const auto it = state->root.object.find(key);
    if (it != state->root.object.end()) return it->second;
  }
  return NullValue();
}

bool TopDef::Get(void*, Variant& out) {
  out = DataToVariant(Value());
  return true;
}

bool TopDef::Set(void*, const Variant& in) {
  // A write creates the key if the current root lacks it, and turns a root of another kind into an
  // empty object first.
  state->root.MakeObject();
  state->root.object[key] = DataFromVariant(in);
  return true;
}

int TopDef::Size(void*) { return SizeOf(Value()); }

qx::rml::DataVariable TopDef::Child(void*, const qx::rml::DataAddressEntry& entry) { return ChildOf(Value(), entry); }

bool ValueDef::Get(void* pointer, Variant& out) {
  out = DataToVariant(*static_cast<Data*>(pointer));
  return true;
}

bool ValueDef::Set(void* pointer, const Variant& in) {
  *static_cast<Data*>(pointer) = DataFromVariant(in);
  return true;
}

int ValueDef::Size(void* pointer) { return SizeOf(*static_cast<Data*>(pointer)); }

qx::rml::DataVariable ValueDef::Child(void* pointer, const qx::rml::DataAddressEntry& entry) {
  return ChildOf(*static_cast<Data*>(pointer), entry);
}

}  // namespace detail

bool BindDataModel(qx::rml::Context& context, const std::string& model, const Data& data,
                   const std::vector<std::string>& events, DataEventHandler handler) {
  auto& models = Models();
  // For a known name the context and the events are ignored: the model keeps its context, its
  // callbacks and the set of variables bound at the first call. An empty handler leaves the old
  // one in place.
  if (const auto it = models.find(model); it != models.end()) {
    detail::ModelState& state = *it->second;
    state.root = data;
    if (handler) state.handler = std::move(handler);
    if (state.model != nullptr) state.model->DirtyAllVariables();
    return true;
  }
  auto state = std::make_unique<detail::ModelState>();
  state->root = data;
  if (state->root.kind != Data::kObject) {
    state->root.Clear();
    state->root.MakeObject();
  }
  state->handler = std::move(handler);
  qx::rml::DataModel* created = context.CreateDataModel(model);
  // On refusal the new record is simply destroyed, as it has not entered the registry yet.
  if (created == nullptr) return false;
  for (auto& [key, value] : state->root.object) {
    const unsigned char first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    // Keys that do not start with an ASCII letter stay in the tree but get no variable: "gold" is
    // bound, "_gold" and "1st" are not.
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) continue;
    // The variable type is fixed here from the kind of the first value; the value itself is looked
    // up later through the definition's own copy of the key.
    auto definition = std::make_unique<detail::TopDef>(TypeOfKind(value.kind), key, *state);
    qx::rml::DataVariable variable;
    variable.definition = definition.get();
    variable.pointer = state.get();
    created->BindVariable(key, variable);
    state->definitions.push_back(std::move(definition));
  }
  // This address stays good after the unique_ptr is moved into the registry, since only the
  // pointer moves. The lambdas rely on it.
  detail::ModelState* record = state.get();
  for (const std::string& name : events) {
    created->BindEventCallback(name, [record, name](qx::rml::Event&, const std::vector<Variant>& arguments) {
      // The handler is read from the record when the event arrives, so one given by a later
      // BindDataModel call takes effect without registering the events again.
      if (!record->handler || !IsDeliveringInput()) return;
      std::vector<Data> converted;
      converted.reserve(arguments.size());
      for (const Variant& argument : arguments) converted.push_back(DataFromVariant(argument));
      // Called through a copy, because the handler may bind the model again and so replace
      // record->handler while it runs.
      const DataEventHandler current = record->handler;
      current(name, converted);
    });
  }
  state->model = created;
  models.emplace(model, std::move(state));
  return true;
}

bool OpenDocumentWithModel(const char* document, const char* model, const Data* data,
                           const std::vector<std::string>* events, DataEventHandler handler) {
  if (!EnsureInitialized() || document == nullptr || model == nullptr || data == nullptr) return false;
  qx::rml::Context* context = GetContextForDocument(document);
  if (context == nullptr) return false;
  static const std::vector<std::string> kNoEvents;
  // The model is bound before the document opens, so that it already exists when the document's
  // bindings are resolved.
  if (!BindDataModel(*context, model, *data, events != nullptr ? *events : kNoEvents, std::move(handler))) return false;
  return OpenDocument(document, true) != nullptr;
}

void UpdateModel(const char* model, const Data& data) {
  if (!IsActive() || model == nullptr) return;
  const auto it = Models().find(model);
  if (it == Models().end()) return;
  it->second->root = data;
  if (it->second->model != nullptr) it->second->model->DirtyAllVariables();
}

const Data* ModelRoot(const std::string& model) {
  const auto it = Models().find(model);
  return it != Models().end() ? &it->second->root : nullptr;
}

// Frees the definitions and records that the engine's models and callbacks point to, so none of
// those may be used afterwards.
void ForgetDataModels() { Models().clear(); }

}  // namespace qxrml
