/*
 * Connects named variables to elements in both directions. AddViews turns binding markup into View
 * records and event listeners, and UpdateViews later evaluates the records that are due and writes
 * the results into their elements. Expressions reach the model through a host object: views get
 * one that only reads, events get one that also writes and calls callbacks. A write marks the root
 * variable dirty, which makes its readers due in the next UpdateViews. That method leaves the
 * dirty set alone until FinishUpdate, and its true result tells the caller that new elements need
 * AddViews.
 */
#include "html/rml/RmlDataModel.h"

#include <algorithm>
#include <cctype>

#include "html/rml/RcssValue.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

// A list longer than this shows its first rows only: a document (or a
// model) must not make a context build millions of elements.
constexpr int kMaxRows = 10000;

// The cast matters: isalpha has undefined behaviour for a negative char, which a non-ASCII byte
// can be.
bool IsVariableName(const std::string& name) {
  return !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) != 0 || name[0] == '_');
}

// Reads for views: the model's variables, nothing written or called.
class ViewHost : public DataExpressionHost {
 public:
  // The model is held by reference, so a host must not outlive it; UpdateViews makes one on the
  // stack for each pass.
  explicit ViewHost(const DataModel& model) : model_(model) {}
  Variant Read(const DataAddress& address) override { return model_.Read(address); }
  // Refusing the write keeps a refresh from dirtying variables while the same pass is testing the
  // dirty flags.
  bool Write(const DataAddress&, const Variant&) override { return false; }
  void Call(const std::string&, const std::vector<Variant>&) override {}

 private:
  const DataModel& model_;
};

}  // namespace

// One binding of one element. The fields up to warned serve the kinds in general, the later groups
// a single kind each. Views are held by unique_ptr, so a reference to one stays valid when the
// list of views grows.
struct DataModel::View {
  enum class Kind : uint8_t { Text, If, Visible, Class, Attr, AttrIf, Style, Rml, Value, Checked, For };
  Kind kind = Kind::Text;
  // Becomes null once the element is gone; UpdateViews uses that to drop the view.
  ElementRef element;
  std::string name;  // class, attribute or property
  DataExpression expression;
  // Names whose dirty flag makes this view due. AddView copies them from the expression; a Text
  // view gathers them from its parts instead.
  std::vector<std::string> roots;
  bool fresh = true;
  // Set after the first warning, so a value that stays bad does not fill the log on later
  // refreshes.
  bool warned = false;
  // Text: literal parts and expressions, alternating (literal first).
  std::vector<std::string> literals;
  // There is one literal more than there are parts: "a{{x}}b" gives the literals "a" and "b" and
  // the part x. UpdateViews relies on this when it reads literals[p + 1].
  std::vector<DataExpression> parts;
  std::string last;
  // Tells "nothing shown yet" from "an empty text was shown", so a first value that is empty still
  // replaces the element's content.
  bool hasLast = false;
  // For: the row template, the list and the names it gives rows.
  std::unique_ptr<Element> rowTemplate;
  // Has aliases already resolved, so a list inside a row starts at a real variable of the model
  // and not at the outer row's name.
  DataAddress list;
  std::string iterator, index;
  // References only: the elements belong to the list element's parent, which may lose them by
  // other ways than this view.
  std::vector<ElementRef> rows;
};

DataModel::DataModel(std::string name) : name_(std::move(name)) {}
DataModel::~DataModel() = default;

// An existing variable is never replaced. A new one starts dirty, so views that already name it,
// and so far read an empty value, refresh in the next pass.
bool DataModel::BindVariable(const std::string& name, DataVariable variable) {
  if (!IsVariableName(name) || !variable || variables_.count(name) != 0) return false;
  variables_.emplace(name, std::move(variable));
  dirty_.insert(name);
  return true;
}

bool DataModel::BindEventCallback(const std::string& name, DataEventCallback callback) {
  if (name.empty() || callbacks_.count(name) != 0) return false;
  callbacks_.emplace(name, std::move(callback));
  return true;
}

// Unknown names are ignored, which keeps the dirty set limited to names that are bound.
void DataModel::DirtyVariable(const std::string& name) {
  if (variables_.count(name) != 0) dirty_.insert(name);
}

void DataModel::DirtyAllVariables() {
  for (const auto& [name, variable] : variables_) dirty_.insert(name);
}

// Walks from the root variable one step at a time and stops as soon as a step yields an empty
// variable. For rows[2].name it finds rows, then asks it for child 2, then asks that for name.
DataVariable DataModel::GetVariable(const DataAddress& address) const {
  if (address.empty()) return {};
  const auto it = variables_.find(address.front().name);
  if (it == variables_.end()) return {};
  DataVariable v = it->second;
  for (size_t i = 1; i < address.size() && v; ++i) {
    DataAddressEntry entry = address[i];
    // "size" is answered here for arrays of any definition, as a literal integer. On a variable of
    // another type it is an ordinary member name.
    if (entry.name == "size" && v.Type() == DataVariableType::Array) {
      v = MakeLiteralIntVariable(v.Size());
      continue;
    }
    v = v.Child(entry);
  }
  return v;
}

Variant DataModel::Read(const DataAddress& address) const {
  Variant out;
  const DataVariable v = GetVariable(address);
  if (v) v.Get(out);
  return out;
}

// The whole root is marked, not the part written: setting rows[2].name makes every view that reads
// rows due. A refused write marks nothing. The address is not empty at front(), because
// GetVariable returns an empty variable for an empty address.
bool DataModel::Write(const DataAddress& address, const Variant& value) {
  const DataVariable v = GetVariable(address);
  if (!v || !v.Set(value)) return false;
  dirty_.insert(address.front().name);
  return true;
}

// Walks outwards from the element, and emplace keeps an entry that exists. An inner row can
// therefore reuse the name of an outer one and hide it.
DataAliases DataModel::AliasesFor(const Element& element) const {
  DataAliases aliases;
  for (const Element* e = &element; e != nullptr; e = e->Parent()) {
    for (const Element::DataAlias& a : e->DataAliases()) aliases.emplace(a.name, a.address);  // nearest wins
  }
  return aliases;
}

// Warns without refusing, since a variable may be bound after the document was scanned. "ev" is
// let through because event expressions read the event under that name.
void DataModel::CheckRoots(const DataExpression& expression, const std::string& where) const {
  for (const std::string& root : expression.Roots()) {
    if (root != "ev" && variables_.count(root) == 0) {
      ClientLogWrite("[RML] data model %s has no variable %s (%s)\r\n", name_.c_str(), root.c_str(), where.c_str());
    }
  }
}

bool DataModel::Parse(DataExpression& out, std::string_view text, bool event, const Element& element,
                      const std::string& where) const {
  std::string error;
  if (!out.Parse(text, event, AliasesFor(element), error)) {
    ClientLogWrite("[RML] data binding %s of model %s refused: %s\r\n", where.c_str(), name_.c_str(), error.c_str());
    return false;
  }
  CheckRoots(out, where);
  return true;
}

// The roots are copied from the expression here, so the expression must be parsed before. Text
// views are built without this method, as they hold several expressions.
void DataModel::AddView(std::unique_ptr<View> view) {
  if (view->kind != View::Kind::Text) view->roots = view->expression.Roots();
  views_.push_back(std::move(view));
  anyFresh_ = true;
}

// Runs the statements against a host that lives for this one call. "ev" shadows a model variable
// of that name, and cannot be written.
void DataModel::RunEvent(const DataExpression& expression, Event& event) {
  class EventHost : public DataExpressionHost {
   public:
    EventHost(DataModel& model, Event& event) : model_(model), event_(event) {}
    Variant Read(const DataAddress& address) override {
      if (address.front().name == "ev") {
        // Exactly one step after "ev" is understood: ev.value gives the parameter value, while ev
        // alone or ev.a.b gives an empty value.
        return address.size() == 2 ? event_.Parameter(address[1].name) : Variant();
      }
      return model_.Read(address);
    }
    bool Write(const DataAddress& address, const Variant& value) override {
      if (address.front().name == "ev") return false;
      if (!model_.Write(address, value)) {
        ClientLogWrite("[RML] data model %s: %s cannot be written\r\n", model_.name_.c_str(),
                       DataAddressText(address).c_str());
        return false;
      }
      return true;
    }
    void Call(const std::string& name, const std::vector<Variant>& arguments) override {
      const auto it = model_.callbacks_.find(name);
      if (it == model_.callbacks_.end()) {
        ClientLogWrite("[RML] data model %s has no event callback %s\r\n", model_.name_.c_str(), name.c_str());
        return;
      }
      // A copy: the callback may bind or rebind callbacks meanwhile.
      const DataEventCallback callback = it->second;
      if (callback) callback(event_, arguments);
    }

   private:
    DataModel& model_;
    Event& event_;
  };
  EventHost host(*this, event);
  expression.Run(host);
}

// Attaches a listener that outlives this call. For events it runs the expression; for data-value
// and data-checked it writes the control's state to an address. The expression is shared because
// it can only be moved, while the closure holding it may have to be copied.
void DataModel::AddController(Element& element, const std::string& type, const std::string& text, bool event) {
  auto expression = std::make_shared<DataExpression>();
  if (!Parse(*expression, text, event, element, "data-" + std::string(event ? "event-" : "") + type)) return;
  // An element may outlive the model. The listener holds this weak pointer and tests it before it
  // touches the model through this.
  const std::weak_ptr<char> alive = life_;
  if (event) {
    element.AddEventListener(type, [this, alive, expression](Event& e) {
      if (!alive.expired()) RunEvent(*expression, e);
    });
    return;
  }
  // data-value and data-checked write the control's new state back.
  const DataAddress* bound = expression->SingleAddress();
  // Only a plain address can be written back. With something like a + 1 the view still shows the
  // value, but the control becomes one-way.
  if (bound == nullptr) {
    ClientLogWrite("[RML] data-%s of model %s: \"%s\" is not an address; nothing is written back\r\n", type.c_str(),
                   name_.c_str(), text.c_str());
    return;
  }
  const bool checked = type == "checked";
  // The address is copied into the listener because bound points into the expression, which is
  // released when this method returns.
  element.AddEventListener("change", [this, alive, address = *bound, checked](Event& e) {
    // A change that bubbled up from a nested control is ignored; otherwise an outer bound element
    // would write the inner one's value to its own variable.
    if (alive.expired() || e.CurrentElement() != e.Target()) return;
    Element* target = e.Target();
    Variant value;
    if (checked) {
      value = Variant(target->Attribute("checked") != nullptr);
    } else {
      value = e.Parameter("value");
      // Without a value in the event, the element's attribute is used, and an empty text when that
      // is missing too.
      if (value.IsEmpty()) {
        const std::string* attribute = target->Attribute("value");
        value = Variant(attribute != nullptr ? *attribute : std::string());
      }
    }
    if (!Write(address, value)) {
      ClientLogWrite("[RML] data model %s: %s cannot be written\r\n", name_.c_str(), DataAddressText(address).c_str());
    }
  });
}

// Handles one node and does not descend: the caller passes each child itself. A text node gets at
// most one view, an element with data-for exactly one list view or none, and other elements one
// view per binding that parses.
void DataModel::AddViews(Element& element) {
  if (element.IsText()) {
    const std::string& text = element.Text();
    if (text.find("{{") == std::string::npos) return;
    auto view = std::make_unique<View>();
    view->kind = View::Kind::Text;
    view->element = ElementRef(&element);
    size_t pos = 0;
    std::string literal;
    while (pos < text.size()) {
      const size_t open = text.find("{{", pos);
      // The pair is closed by the first "}}" after it. In "HP {{hp}}!" open is 3 and close is 7,
      // so the expression is the 2 characters from 5 and the scan goes on at 9. An unclosed "{{"
      // stays as plain text.
      const size_t close = open == std::string::npos ? std::string::npos : text.find("}}", open + 2);
      if (open == std::string::npos || close == std::string::npos) {
        literal += text.substr(pos);
        break;
      }
      literal += text.substr(pos, open - pos);
      view->literals.push_back(std::move(literal));
      literal.clear();
      DataExpression part;
      // The result is not tested: a refused part is stored all the same, which keeps parts and
      // literals in step, and UpdateViews shows nothing for it.
      Parse(part, std::string_view(text).substr(open + 2, close - open - 2), false, element, "{{ }}");
      for (const std::string& root : part.Roots()) {
        if (std::find(view->roots.begin(), view->roots.end(), root) == view->roots.end()) view->roots.push_back(root);
      }
      view->parts.push_back(std::move(part));
      pos = close + 2;
    }
    view->literals.push_back(std::move(literal));
    views_.push_back(std::move(view));
    anyFresh_ = true;
    return;
  }
  // Copied first: views may change the attributes.
  const std::vector<std::pair<std::string, std::string>> attributes = element.Attributes();
  // data-for is looked for before all other bindings, whatever the attribute order. The others
  // belong to the rows and are bound when a row's copy is scanned, so this branch always returns.
  for (const auto& [name, value] : attributes) {
    if (name != "data-for") continue;
    auto view = std::make_unique<View>();
    view->kind = View::Kind::For;
    view->element = ElementRef(&element);
    std::string source = value;
    std::string names = "it";
    const size_t colon = value.find(':');
    // "r, n : rows" names the row r and its number n; "r : rows" gives r and r_index; a bare
    // "rows" gives it and it_index.
    if (colon != std::string::npos) {
      names = std::string(TrimSpace(std::string_view(value).substr(0, colon)));
      source = value.substr(colon + 1);
    }
    const size_t comma = names.find(',');
    view->iterator = std::string(TrimSpace(std::string_view(names).substr(0, comma)));
    view->index = comma != std::string::npos ? std::string(TrimSpace(std::string_view(names).substr(comma + 1)))
                                             : view->iterator + "_index";
    // An expression without roots is refused as well: a literal is no list, and no dirty flag
    // would ever refresh it.
    if (!Parse(view->expression, TrimSpace(source), false, element, "data-for") || view->expression.Roots().empty() ||
        view->iterator.empty()) {
      if (view->iterator.empty()) ClientLogWrite("[RML] data-for of model %s names no iterator\r\n", name_.c_str());
      element.SetProperty("display", "none");
      return;
    }
    // The list's own address (aliases resolved) is what every row indexes.
    const DataAliases aliases = AliasesFor(element);
    std::string listText(TrimSpace(source));
    const size_t head = listText.find_first_of(".[");
    const auto alias = aliases.find(listText.substr(0, head));
    // In a row whose alias row stands for rows[2], the list row.items becomes rows[2].items. An
    // alias that starts with '#' is a literal number and cannot hold a list.
    if (alias != aliases.end() && !alias->second.empty() && alias->second[0] != '#') {
      listText = alias->second + (head == std::string::npos ? "" : listText.substr(head));
    }
    if (!ParseDataAddress(listText, view->list)) {
      ClientLogWrite("[RML] data-for of model %s: %s is not an address\r\n", name_.c_str(), listText.c_str());
      element.SetProperty("display", "none");
      return;
    }
    // The copy is taken before the element is hidden and emptied; taken later, each row would be
    // hidden and empty. Removing data-for from the copy stops a row from becoming a list itself.
    view->rowTemplate = element.Clone();
    view->rowTemplate->RemoveAttribute("data-for");
    // The element stays in the tree as a hidden marker for where rows go. Its children are removed
    // so that they are not bound outside a row, where the iterator has no meaning.
    element.RemoveAllChildren();
    element.SetProperty("display", "none");
    AddView(std::move(view));
    return;
  }
  for (const auto& [name, value] : attributes) {
    if (name.rfind("data-", 0) != 0 || name == "data-model") continue;
    const std::string key = name.substr(5);
    if (key.rfind("event-", 0) == 0) {
      AddController(element, key.substr(6), value, true);
      continue;
    }
    auto view = std::make_unique<View>();
    view->element = ElementRef(&element);
    if (key == "if") view->kind = View::Kind::If;
    else if (key == "visible") view->kind = View::Kind::Visible;
    else if (key == "rml") view->kind = View::Kind::Rml;
    else if (key == "value") view->kind = View::Kind::Value;
    else if (key == "checked") view->kind = View::Kind::Checked;
    else if (key.rfind("class-", 0) == 0) view->kind = View::Kind::Class, view->name = key.substr(6);
    else if (key.rfind("attrif-", 0) == 0) view->kind = View::Kind::AttrIf, view->name = key.substr(7);
    else if (key.rfind("attr-", 0) == 0) view->kind = View::Kind::Attr, view->name = key.substr(5);
    else if (key.rfind("style-", 0) == 0) view->kind = View::Kind::Style, view->name = key.substr(6);
    else continue;  // other data- attributes are the document's own
    if (!Parse(view->expression, value, false, element, name)) continue;
    // These two also listen for changes, which makes them two-way. The view brings the model's
    // value to the control, the listener brings the control's value back.
    if (view->kind == View::Kind::Value || view->kind == View::Kind::Checked) {
      AddController(element, key, value, false);
    }
    AddView(std::move(view));
  }
}

bool DataModel::UpdateViews() {
  // No view new and no variable dirty: none is due (most frames).
  if (!anyFresh_ && dirty_.empty()) return false;
  bool changedTree = false;
  ViewHost host(*this);
  // Views of elements that are gone go first; rows made below append views.
  std::erase_if(views_, [](const std::unique_ptr<View>& v) { return !v->element; });
  // Fixed before the walk, so views appended meanwhile wait for the next call; the last line of
  // the pass notes that they are still new.
  const size_t count = views_.size();
  for (size_t i = 0; i < count; ++i) {
    View& v = *views_[i];
    Element* e = v.element.Get();
    // The element was there when the list was pruned, but an earlier view of this pass may have
    // removed it, for instance by dropping a row.
    if (e == nullptr) continue;
    bool due = v.fresh;
    for (size_t r = 0; !due && r < v.roots.size(); ++r) due = dirty_.count(v.roots[r]) != 0;
    if (!due) continue;
    v.fresh = false;
    ++refreshed_;
    switch (v.kind) {
      case View::Kind::Text: {
        std::string text = v.literals[0];
        for (size_t p = 0; p < v.parts.size(); ++p) {
          if (v.parts[p].Valid()) text += v.parts[p].Evaluate(host).ToString();
          text += v.literals[p + 1];
        }
        // Writing only what differs spares the element needless changes; the attribute kinds below
        // compare for the same reason.
        if (text != e->Text()) e->SetText(std::move(text));
        break;
      }
      case View::Kind::If: {
        const bool on = v.expression.Evaluate(host).ToBool();
        // Removing the property, not setting a value, lets the style sheet's own display apply
        // again.
        if (on) e->RemoveProperty("display");
        else e->SetProperty("display", "none");
        break;
      }
      case View::Kind::Visible:
        e->SetProperty("visibility", v.expression.Evaluate(host).ToBool() ? "visible" : "hidden");
        break;
      case View::Kind::Class: e->SetClass(v.name, v.expression.Evaluate(host).ToBool()); break;
      case View::Kind::Attr: {
        const std::string value = v.expression.Evaluate(host).ToString();
        const std::string* current = e->Attribute(v.name);
        if (current == nullptr || *current != value) e->SetAttribute(v.name, value);
        break;
      }
      case View::Kind::AttrIf: {
        const bool on = v.expression.Evaluate(host).ToBool();
        if (on && e->Attribute(v.name) == nullptr) e->SetAttribute(v.name, "");
        if (!on) e->RemoveAttribute(v.name);
        break;
      }
      case View::Kind::Style: {
        const std::string value = v.expression.Evaluate(host).ToString();
        // An empty result takes the property away, so an expression such as on ? 'red' : '' can
        // fall back to the style sheet.
        if (value.empty()) {
          e->RemoveProperty(v.name);
        } else if (!e->SetProperty(v.name, value) && !v.warned) {
          v.warned = true;
          ClientLogWrite("[RML] data-style-%s of model %s: value \"%s\" refused\r\n", v.name.c_str(), name_.c_str(),
                         value.c_str());
        }
        break;
      }
      case View::Kind::Rml: {
        std::string rml = v.expression.Evaluate(host).ToString();
        if (!v.hasLast || rml != v.last) {
          e->SetInnerRml(rml);
          // Markup that comes from the model is shown, never bound: a value
          // must not be able to raise events or read other variables.
          std::vector<Element*> made;
          // An explicit stack visits the whole new subtree, so its depth does not use up the call
          // stack.
          for (int c = 0; c < e->ChildCount(); ++c) made.push_back(e->Child(c));
          while (!made.empty()) {
            Element* m = made.back();
            made.pop_back();
            m->SetDataScanned(true);
            for (int c = 0; c < m->ChildCount(); ++c) made.push_back(m->Child(c));
          }
          v.last = std::move(rml);
          v.hasLast = true;
          changedTree = true;
        }
        break;
      }
      case View::Kind::Value: {
        const std::string value = v.expression.Evaluate(host).ToString();
        const std::string* current = e->Attribute("value");
        if (current == nullptr || *current != value) e->SetAttribute("value", value);
        break;
      }
      case View::Kind::Checked: {
        const bool on = v.expression.Evaluate(host).ToBool();
        if (on && e->Attribute("checked") == nullptr) e->SetAttribute("checked", "");
        if (!on) e->RemoveAttribute("checked");
        break;
      }
      case View::Kind::For: {
        Element* parent = e->Parent();
        if (parent == nullptr) break;
        std::erase_if(v.rows, [](const ElementRef& r) { return !r; });
        const DataVariable list = GetVariable(v.list);
        // A missing list counts as empty, so its rows are removed.
        int size = list ? list.Size() : 0;
        if (size > kMaxRows) {
          if (!v.warned) {
            ClientLogWrite("[RML] data-for of model %s: %d rows, only the first %d shown\r\n", name_.c_str(), size,
                           kMaxRows);
          }
          v.warned = true;
          size = kMaxRows;
        }
        const std::string listText = DataAddressText(v.list);
        // Rows go from the end. Each is bound to its index and not to a certain item, so the
        // remaining ones stay correct and only refresh their contents.
        while (static_cast<int>(v.rows.size()) > size) {
          parent->RemoveChild(v.rows.back().Get());
          v.rows.pop_back();
          changedTree = true;
        }
        while (static_cast<int>(v.rows.size()) < size) {
          const int row = static_cast<int>(v.rows.size());
          std::unique_ptr<Element> copy = v.rowTemplate->Clone();
          // Row 2 of rows maps the iterator to "rows[2]" and the index name to "#2". The aliases
          // are set before the row is inserted, so they are in place when its bindings are parsed.
          copy->AddDataAlias(v.iterator, listText + "[" + std::to_string(row) + "]");
          copy->AddDataAlias(v.index, "#" + std::to_string(row));
          // With the marker at index 3, row 0 goes to 4 and row 1 to 5. The position is asked for
          // anew each time because every insertion shifts what follows.
          const int at = (row == 0 ? e : v.rows.back().Get())->IndexInParent() + 1;
          v.rows.emplace_back(parent->InsertChild(at, std::move(copy)));
          changedTree = true;
        }
        break;
      }
    }
  }
  // Every view walked was refreshed if it was new; any added since are new.
  anyFresh_ = views_.size() > count;
  return changedTree;
}

}  // namespace qx::rml
