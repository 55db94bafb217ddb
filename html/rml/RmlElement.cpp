/*
 * Builds and edits the element tree of an RML document and keeps what is derived from it in step.
 * Attribute writes feed the id, the class list, the inline style and the checked state, and most
 * edits end by marking a subtree for restyling. A parent owns its children through unique
 * pointers, while parent_ and indexInParent_ are plain back links that each insert or removal must
 * renumber. Two counters shared by all trees tell readers cheaply that some tree changed shape or
 * has stale elements. Tree walks keep their own stack instead of recursing, so nesting depth does
 * not use up the call stack.
 */
#include "html/rml/RmlElement.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "html/rml/RmlCustomElement.h"
#include "html/rml/RmlDecorators.h"

namespace qx::rml {

namespace {
// Both counters span all trees and only grow. Adding or removing a child raises the tree count by
// one, however many elements hang below that child.
uint64_t treeGeneration = 0;
uint64_t staleGeneration = 0;
}  // namespace

// A new element starts with its stale flag set, so the count has to rise with it. An input without
// a type attribute counts as a text input, so it carries the class "text" from the start.
Element::Element(std::string tag) : tag_(std::move(tag)) {
  NoteStyleStale();
  if (tag_ == "input") classes_.emplace_back("text");
}

// Expects attributes_ to hold the new type already. Going from "radio" to "CheckBox" passes
// previous as "radio": that class is erased and "checkbox" is added in lower case. An empty
// previous erases nothing, which suits a class list that was just rebuilt.
void Element::ApplyInputTypeClass(std::string_view previous) {
  // Sheets select inputs by their type as a class ("input.checkbox").
  if (tag_ != "input") return;
  const std::string* type = Attribute("type");
  std::string now = type != nullptr && !type->empty() ? *type : std::string("text");
  for (char& c : now) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!previous.empty() && previous != now) std::erase(classes_, std::string(previous));
  if (!HasClass(now)) classes_.push_back(now);
}

uint64_t Element::TreeGeneration() { return treeGeneration; }
uint64_t Element::StaleGeneration() { return staleGeneration; }
void Element::NoteStyleStale() { ++staleGeneration; }

// Marks this one node only; neither its parent nor its siblings are flagged.
void Element::SetText(std::string text) {
  text_ = std::move(text);
  styleStale_ = true;
  NoteStyleStale();
}

bool Element::HasClass(std::string_view name) const {
  return std::find(classes_.begin(), classes_.end(), name) != classes_.end();
}

// Edits the list first, then writes it back into the "class" attribute so both agree: with "a" and
// "b" present, adding "c" stores "a b c". On an input the joined text includes the type class. A
// call that would change nothing returns before any restyling.
void Element::SetClass(std::string_view name, bool on) {
  if (name.empty() || HasClass(name) == on) return;
  // The list holds no name twice, since additions check HasClass first. Erasing one match is
  // therefore enough, and the early return has made sure that the match exists.
  if (on) classes_.emplace_back(name);
  else classes_.erase(std::find(classes_.begin(), classes_.end(), name));
  std::string joined;
  for (const std::string& c : classes_) {
    if (!joined.empty()) joined += ' ';
    joined += c;
  }
  for (auto& [key, value] : attributes_) {
    if (key == "class") {
      value = joined;
      MarkSubtreeStale();
      return;
    }
  }
  // Reached when the element had no "class" attribute yet; attribute selectors then see one.
  attributes_.emplace_back("class", joined);
  MarkSubtreeStale();
}

const std::string* Element::Attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes_) {
    if (key == name) return &value;
  }
  return nullptr;
}

// Finds or creates. The new element gets a parent link but stays out of children_, so child
// counts, searches and tree walks do not meet it, and the tree count does not rise.
Element& Element::Pseudo(std::string_view tag) {
  for (const auto& p : pseudos_) {
    if (p->Tag() == tag) return *p;
  }
  pseudos_.push_back(std::make_unique<Element>(std::string(tag)));
  pseudos_.back()->parent_ = this;
  return *pseudos_.back();
}

const Element* Element::PseudoIfAny(std::string_view tag) const {
  for (const auto& p : pseudos_) {
    if (p->Tag() == tag) return p.get();
  }
  return nullptr;
}

// The order matters: the old type is read first, then the attribute is stored, then the derived
// state is rebuilt from it, then stale marks are set, and the custom hook runs last so that it
// finds everything up to date.
void Element::SetAttribute(std::string_view name, std::string_view value) {
  std::string previousType;
  // Must happen before the loop below overwrites the value, because the class to drop is named
  // after the old type. A missing or empty type counts as "text".
  if (tag_ == "input" && (name == "type" || name == "class")) {
    const std::string* type = Attribute("type");
    previousType = type != nullptr && !type->empty() ? *type : std::string("text");
    for (char& c : previousType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  bool found = false;
  for (auto& [key, current] : attributes_) {
    if (key == name) {
      current = value;
      found = true;
      break;
    }
  }
  if (!found) attributes_.emplace_back(name, value);
  if (name == "id") id_ = value;
  if (name == "class") {
    classes_.clear();
    size_t start = 0;
    while (start < value.size()) {
      // When no blank follows, find_first_of gives npos and min turns it into the end of the text.
      // For "a  b" the words are cut at 0 to 1, then 2 to 2, which is empty and skipped, then 3 to
      // 4. Repeated names are kept once.
      const size_t end = std::min(value.find_first_of(" \t\r\n", start), value.size());
      if (end > start && !HasClass(value.substr(start, end - start))) classes_.emplace_back(value.substr(start, end - start));
      start = end + 1;
    }
  }
  if (name == "style") ParseInlineStyle(value);
  // Presence alone counts; the value is not looked at, so an empty one checks the element too.
  if (name == "checked") SetPseudoClass(kPseudoChecked, true);
  // Rebuilding the classes wiped the type class, so it is added again here. No previous type is
  // passed in that case, which keeps a type word the new class text lists itself.
  if (name == "type" || name == "class") ApplyInputTypeClass(name == "class" ? std::string_view() : previousType);
  // Attribute selectors and sibling combinators can reach beyond the element.
  if (parent_ != nullptr) parent_->MarkSubtreeStale();
  else MarkSubtreeStale();
  if (custom_ != nullptr) RunCustomAttributeChange(*this, std::string(name));
}

// Removing an attribute that is not there marks nothing stale and runs no hook.
void Element::RemoveAttribute(std::string_view name) {
  const auto it = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
  if (it == attributes_.end()) return;
  std::string previousType;
  if (tag_ == "input" && name == "type") {
    // Copied before the erase below, which invalidates the iterator.
    previousType = it->second.empty() ? std::string("text") : it->second;
    for (char& c : previousType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  attributes_.erase(it);
  if (name == "id") id_.clear();
  if (name == "class") classes_.clear();
  // After "class" is removed previousType is empty, and the call only puts the input's type class
  // back. After "type" is removed the old type's class gives way to "text".
  if (name == "class" || name == "type") ApplyInputTypeClass(previousType);
  if (name == "style") inlineStyle_.clear();
  if (name == "checked") SetPseudoClass(kPseudoChecked, false);
  if (parent_ != nullptr) parent_->MarkSubtreeStale();
  else MarkSubtreeStale();
  if (custom_ != nullptr) RunCustomAttributeChange(*this, std::string(name));
}

void Element::SetPseudoClass(PseudoClass flag, bool on) {
  // The flags are single bits: hover and checked together are 9, and switching hover off gives 9 &
  // ~1 = 8. An unchanged value returns below without restyling, so repeated calls are cheap.
  const uint8_t next = on ? static_cast<uint8_t>(pseudo_ | flag) : static_cast<uint8_t>(pseudo_ & ~flag);
  if (next == pseudo_) return;
  pseudo_ = next;
  // A pseudo-class reaches the element, what it holds and, through the
  // sibling combinators, the siblings after it; nothing before or above.
  MarkSubtreeStale();
  if (parent_ != nullptr) {
    for (int i = indexInParent_ + 1; i < parent_->ChildCount(); ++i) parent_->Child(i)->MarkSubtreeStale();
  }
}

// Replaces the whole inline list, including entries SetProperty made. Items without a colon are
// skipped, and the last item needs no semicolon, because a failed find is taken as the end of the
// text.
void Element::ParseInlineStyle(std::string_view text) {
  inlineStyle_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    const size_t colon = item.find(':');
    if (colon != std::string_view::npos) {
      std::string_view value = TrimSpace(item.substr(colon + 1));
      bool important = false;
      const size_t bang = value.rfind("!important");
      // Accepts the mark only at the very end of the value; it is 10 characters long. In "red
      // !important" it starts at 4, and 4 + 10 equals the length 14, so the value becomes "red".
      if (bang != std::string_view::npos && bang + 10 == value.size()) {
        important = true;
        value = TrimSpace(value.substr(0, bang));
      }
      ParseDeclaration(item.substr(0, colon), value, important, inlineStyle_);
    }
    start = end + 1;
  }
}

// Parses into a separate list first, so a failed parse leaves the inline style untouched. A
// shorthand may yield several longhands; each one drops all older entries with its id before it is
// appended, whether those were important or not. The "style" attribute text is not rewritten.
bool Element::SetProperty(std::string_view name, std::string_view value) {
  std::vector<Declaration> parsed;
  if (!ParseDeclaration(name, value, false, parsed)) return false;
  for (Declaration& d : parsed) {
    std::erase_if(inlineStyle_, [&](const Declaration& old) { return old.id == d.id; });
    inlineStyle_.push_back(std::move(d));
  }
  MarkSubtreeStale();
  return true;
}

void Element::RemoveProperty(std::string_view name) {
  std::vector<Declaration> parsed;
  // Any value the property takes names the same longhands.
  PropertyId id;
  // A known longhand is matched directly by its lower case name. A shorthand has to be parsed to
  // learn which longhands it covers, so "0" and then "none" serve as trial values, and only the
  // resulting ids are used.
  if (FindProperty(ToLowerAscii(name), id)) {
    parsed.push_back({id, {}, false});
  } else if (!ParseDeclaration(name, "0", false, parsed) && !ParseDeclaration(name, "none", false, parsed)) {
    return;
  }
  for (const Declaration& d : parsed) {
    std::erase_if(inlineStyle_, [&](const Declaration& old) { return old.id == d.id; });
  }
  MarkSubtreeStale();
}

// Takes ownership; the returned pointer stays valid while the child lives. The index is read from
// the size before the push, so the first child gets 0. The whole parent subtree is marked, as a
// new child can change which rules match its siblings.
Element* Element::AppendChild(std::unique_ptr<Element> child) {
  child->parent_ = this;
  child->indexInParent_ = static_cast<int>(children_.size());
  children_.push_back(std::move(child));
  ++treeGeneration;
  MarkSubtreeStale();
  return children_.back().get();
}

// Starts from indexInParent_, so it is right only while each insert and removal renumbers the
// children.
Element* Element::PreviousElementSibling() const {
  if (parent_ == nullptr) return nullptr;
  for (int i = indexInParent_ - 1; i >= 0; --i) {
    Element* sibling = parent_->Child(i);
    if (!sibling->IsText()) return sibling;
  }
  return nullptr;
}

Element* Element::NextElementSibling() const {
  if (parent_ == nullptr) return nullptr;
  for (int i = indexInParent_ + 1; i < parent_->ChildCount(); ++i) {
    Element* sibling = parent_->Child(i);
    if (!sibling->IsText()) return sibling;
  }
  return nullptr;
}

void Element::MarkSubtreeStale() {
  NoteStyleStale();
  // An explicit stack: documents may nest deeply.
  std::vector<Element*> pending{this};
  while (!pending.empty()) {
    Element* e = pending.back();
    pending.pop_back();
    e->styleStale_ = true;
    for (auto& child : e->children_) pending.push_back(child.get());
  }
}

// Tests this element as well as those below it. Children are pushed last to first so that the
// first is popped first; with a repeated id the earliest in document order wins.
Element* Element::FindById(std::string_view id) {
  std::vector<Element*> pending{this};
  while (!pending.empty()) {
    Element* e = pending.back();
    pending.pop_back();
    if (e->id_ == id) return e;
    for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it) pending.push_back(it->get());
  }
  return nullptr;
}

}  // namespace qx::rml

namespace qx::rml {

// Rewrites decorator texts in place and sets no stale mark. Setting the "style" attribute again
// rebuilds the list from the raw text, so the paths then need joining again.
void Element::ResolveInlineDecoratorSources(std::string_view documentPath) {
  for (Declaration& d : inlineStyle_) {
    if (d.id == PropertyId::Decorator) d.value.text = ResolveDecoratorSources(d.value.text, documentPath);
  }
}

}  // namespace qx::rml

#include "html/rml/RcssSelector.h"
#include "html/rml/RmlMarkup.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {

// Shares the element's life token weakly. The token goes away with the element, after which Get()
// gives null without touching the stored pointer. A null element leaves the token empty, which
// reads as gone from the start.
ElementRef::ElementRef(Element* element) : element_(element) {
  if (element != nullptr) life_ = element->life_;
}

namespace {

// Walks the elements below root in document order; stops when visit returns false.
template <typename Visit>
void WalkBelow(Element& root, Visit visit) {
  std::vector<Element*> pending;
  // Pushing in reverse puts the first child on top of the stack, so its whole subtree is visited
  // before the second child. The root itself is not visited.
  for (int i = root.ChildCount() - 1; i >= 0; --i) pending.push_back(root.Child(i));
  while (!pending.empty()) {
    Element* e = pending.back();
    pending.pop_back();
    if (e->IsText()) continue;
    if (!visit(*e)) return;
    for (int i = e->ChildCount() - 1; i >= 0; --i) pending.push_back(e->Child(i));
  }
}

// A comma separated list of selectors; false when any part is malformed.
bool ParseSelectorList(std::string_view text, std::vector<Selector>& out) {
  size_t start = 0;
  // The test is <= so that an empty last part still reaches the parser: for "a," the second round
  // starts at 2, equal to the length, and hands over an empty selector.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    Selector s;
    if (!Selector::Parse(TrimSpace(text.substr(start, end - start)), s)) return false;
    out.push_back(std::move(s));
    start = end + 1;
  }
  return !out.empty();
}

}  // namespace

Element* Element::QuerySelector(std::string_view selector) {
  std::vector<Selector> parsed;
  // One malformed part voids the whole list, even if other parts would match.
  if (!ParseSelectorList(selector, parsed)) return nullptr;
  Element* found = nullptr;
  WalkBelow(*this, [&](Element& e) {
    for (const Selector& s : parsed) {
      if (s.Matches(e)) {
        found = &e;
        return false;
      }
    }
    return true;
  });
  return found;
}

std::vector<Element*> Element::QuerySelectorAll(std::string_view selector) {
  std::vector<Element*> found;
  std::vector<Selector> parsed;
  if (!ParseSelectorList(selector, parsed)) return found;
  WalkBelow(*this, [&](Element& e) {
    for (const Selector& s : parsed) {
      if (s.Matches(e)) {
        found.push_back(&e);
        // An element that several parts match is listed once; the results stay in document order.
        break;
      }
    }
    return true;
  });
  return found;
}

// An index equal to the child count also appends. Inserting at 1 among three children renumbers
// positions 1 to 3 and leaves 0 alone.
Element* Element::InsertChild(int index, std::unique_ptr<Element> child) {
  if (index < 0 || index >= ChildCount()) return AppendChild(std::move(child));
  child->parent_ = this;
  Element* added = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  for (int i = index; i < ChildCount(); ++i) children_[static_cast<size_t>(i)]->indexInParent_ = i;
  ++treeGeneration;
  MarkSubtreeStale();
  return added;
}

// Ownership passes to the caller, so ignoring the result destroys the subtree. The parent link and
// index are reset, which makes the detached element the root of its own tree.
std::unique_ptr<Element> Element::RemoveChild(Element* child) {
  if (child == nullptr || child->parent_ != this) return nullptr;
  const int index = child->indexInParent_;
  // The move leaves a null slot in the list, which the erase closes before the later children are
  // renumbered.
  std::unique_ptr<Element> out = std::move(children_[static_cast<size_t>(index)]);
  children_.erase(children_.begin() + index);
  for (int i = index; i < ChildCount(); ++i) children_[static_cast<size_t>(i)]->indexInParent_ = i;
  out->parent_ = nullptr;
  out->indexInParent_ = 0;
  ++treeGeneration;
  MarkSubtreeStale();
  return out;
}

void Element::RemoveAllChildren() {
  // Taken out first, so a destructor that looks at the tree sees it whole.
  std::vector<std::unique_ptr<Element>> old = std::move(children_);
  // A moved-from vector has no promised content, so it is emptied explicitly. The old children are
  // destroyed when the function ends, after the counters and marks are updated.
  children_.clear();
  ++treeGeneration;
  MarkSubtreeStale();
}

void Element::SetInnerRml(std::string_view rml) {
  RemoveAllChildren();
  AppendRmlMarkup(rml, *this, {}, [this](std::string text) {
    ClientLogWrite("[RML] inner RML of <%s>: %s\r\n", tag_.c_str(), text.c_str());
  });
}

// Writes the children only; the tag and attributes of this element are not part of the result.
std::string Element::InnerRml() const {
  std::string out;
  for (const auto& child : children_) WriteRml(*child, out);
  return out;
}

// Copies through SetAttribute, so ids, classes and the checked state are derived anew. Hover,
// active and focus states, computed style, editor and custom hooks are not carried over. The copy
// has no parent.
std::unique_ptr<Element> Element::Clone() const {
  struct Step {
    const Element* from;
    Element* to;
  };
  auto root = std::make_unique<Element>(tag_);
  std::vector<Step> pending{{this, root.get()}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    step.to->text_ = step.from->text_;
    for (const auto& [name, value] : step.from->attributes_) step.to->SetAttribute(name, value);
    // Must follow the attributes: setting "style" reparses its text, while this list may also hold
    // SetProperty changes and joined decorator paths that the text lacks.
    step.to->inlineStyle_ = step.from->inlineStyle_;
    step.to->dataAliases_ = step.from->dataAliases_;
    for (const auto& child : step.from->children_) {
      Element* copy = step.to->AppendChild(std::make_unique<Element>(child->tag_));
      pending.push_back({child.get(), copy});
    }
  }
  return root;
}

int Element::AddEventListener(std::string type, EventCallback callback, bool capture) {
  static int nextId = 0;
  // Ids are shared by all elements and start at 1, so 0 is not handed out. At the largest int the
  // count restarts at 1, as adding one more would overflow.
  nextId = nextId == std::numeric_limits<int>::max() ? 1 : nextId + 1;
  auto entry = std::make_shared<EventListenerEntry>();
  entry->type = std::move(type);
  entry->capture = capture;
  entry->callback = std::move(callback);
  entry->id = nextId;
  listeners_.push_back(entry);
  return entry->id;
}

// An id this element does not hold is ignored.
void Element::RemoveEventListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->id != id) continue;
    (*it)->removed = true;  // a dispatch holding a copy of the list skips it
    listeners_.erase(it);
    return;
  }
}

// An element counts as inside itself.
bool Element::IsInside(const Element& root) const {
  for (const Element* a = this; a != nullptr; a = a->parent_) {
    if (a == &root) return true;
  }
  return false;
}

}  // namespace qx::rml
