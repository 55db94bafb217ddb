// A data model: named variables (the application's definitions), named
// event callbacks and dirty flags, and the views and controllers that the
// elements under a data-model attribute make of it:
//   {{expression}} in texts, data-if, data-visible, data-for="it, i : list",
//   data-class-NAME, data-attr-NAME, data-attrif-NAME, data-style-NAME,
//   data-rml, data-value and data-checked (two-way), data-event-TYPE.
// A view refreshes when it is new or a variable it reads was marked dirty,
// so one changed value touches only the views that read it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "html/rml/RmlDataExpression.h"
#include "html/rml/RmlDataVariable.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

using DataEventCallback = std::function<void(Event& event, const std::vector<Variant>& arguments)>;

class DataModel {
 public:
  explicit DataModel(std::string name);
  ~DataModel();
  DataModel(const DataModel&) = delete;
  DataModel& operator=(const DataModel&) = delete;

  const std::string& Name() const { return name_; }
  // False when the name is taken or does not start with a letter or '_'.
  bool BindVariable(const std::string& name, DataVariable variable);
  bool BindEventCallback(const std::string& name, DataEventCallback callback);
  void DirtyVariable(const std::string& name);
  void DirtyAllVariables();
  bool IsVariableDirty(const std::string& name) const { return dirty_.count(name) != 0; }
  bool HasVariable(const std::string& name) const { return variables_.count(name) != 0; }

  // The variable at the address; an empty variable when a step is missing.
  DataVariable GetVariable(const DataAddress& address) const;
  Variant Read(const DataAddress& address) const;
  // Writes through the variable and marks its root dirty.
  bool Write(const DataAddress& address, const Variant& value);

  // The context's side: makes the views of an element (or text node) newly
  // in a tree under this model, refreshes views, clears the dirty flags.
  void AddViews(Element& element);
  // Refreshes new views and views of dirty variables; true when rows of a
  // data-for were added or removed (their elements then need views).
  bool UpdateViews();
  void StartUpdate() { refreshed_ = 0; }
  void FinishUpdate() { dirty_.clear(); }

  int ViewCount() const { return static_cast<int>(views_.size()); }
  // Views refreshed since the last StartUpdate (the context's last update).
  int RefreshedViews() const { return refreshed_; }

  struct View;

 private:
  void AddView(std::unique_ptr<View> view);
  void AddController(Element& element, const std::string& type, const std::string& text, bool event);
  void CheckRoots(const DataExpression& expression, const std::string& where) const;
  bool Parse(DataExpression& out, std::string_view text, bool event, const Element& element,
             const std::string& where) const;
  DataAliases AliasesFor(const Element& element) const;
  void RunEvent(const DataExpression& expression, Event& event);

  std::string name_;
  std::map<std::string, DataVariable> variables_;
  std::map<std::string, DataEventCallback> callbacks_;
  std::set<std::string> dirty_;
  bool allDirty_ = false;
  std::vector<std::unique_ptr<View>> views_;
  // Whether a view may still be new (not refreshed once).
  bool anyFresh_ = false;
  int refreshed_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace qx::rml
