// One node of an RML document: an element with its tag, id, classes,
// attributes, pseudo-class state, inline style and computed style, or a text
// node. Changes that can alter the cascade mark the element's style stale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "html/rml/ComputedStyle.h"
#include "html/rml/LayoutBox.h"
#include "html/rml/RcssProperties.h"
#include "html/rml/RmlEvent.h"
#include "html/rml/RmlRunningAnimation.h"

namespace qx::rml {

enum PseudoClass : uint8_t {
  kPseudoHover = 1,
  kPseudoActive = 2,
  kPseudoFocus = 4,
  kPseudoChecked = 8,
};

class Element;
class TextEditor;
class CustomElement;

// An observer of an element: Get() gives null once the element is gone.
class ElementRef {
 public:
  ElementRef() = default;
  explicit ElementRef(Element* element);
  Element* Get() const { return life_.expired() ? nullptr : element_; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Element* element_ = nullptr;
  std::weak_ptr<char> life_;
};

class Element {
 public:
  // An element with the tag (lower case); "#text" makes a text node.
  explicit Element(std::string tag);
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& Tag() const { return tag_; }
  bool IsText() const { return tag_ == "#text"; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  const std::string& Id() const { return id_; }
  bool HasClass(std::string_view name) const;
  // Adds or removes one class.
  void SetClass(std::string_view name, bool on);
  const std::vector<std::string>& Classes() const { return classes_; }

  // The attribute's value, or null.
  const std::string* Attribute(std::string_view name) const;
  // Sets an attribute; "id", "class" and "style" also change what they name.
  void SetAttribute(std::string_view name, std::string_view value);
  void RemoveAttribute(std::string_view name);

  bool HasPseudoClass(PseudoClass flag) const { return (pseudo_ & flag) != 0; }
  uint8_t PseudoClasses() const { return pseudo_; }
  void SetPseudoClass(PseudoClass flag, bool on);

  // Sets one inline property or shorthand; false (nothing changed) when the
  // name is unknown or the value does not parse.
  bool SetProperty(std::string_view name, std::string_view value);
  void RemoveProperty(std::string_view name);
  const std::vector<Declaration>& InlineStyle() const { return inlineStyle_; }
  // Joins the image files the inline decorators name to the folder of the
  // document that holds the element.
  void ResolveInlineDecoratorSources(std::string_view documentPath);

  Element* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Element* Child(int index) const { return children_[static_cast<size_t>(index)].get(); }
  // Appends the child and returns it.
  Element* AppendChild(std::unique_ptr<Element> child);
  // The element child before this one (text nodes skipped), or null.
  Element* PreviousElementSibling() const;
  Element* NextElementSibling() const;

  const ComputedStyle& Style() const { return style_; }
  ComputedStyle& MutableStyle() { return style_; }
  bool StyleStale() const { return styleStale_; }
  void SetStyleStale(bool stale) {
    styleStale_ = stale;
    if (stale) NoteStyleStale();
  }
  const LayoutBox& Box() const { return box_; }
  LayoutBox& MutableBox() { return box_; }

  // Marks this element and every element below it stale.
  void MarkSubtreeStale();

  // Depth-first search for the element with the id, or null.
  Element* FindById(std::string_view id);
  // The first element below this one (in document order) the selector
  // matches, or null; a malformed selector matches nothing.
  Element* QuerySelector(std::string_view selector);
  std::vector<Element*> QuerySelectorAll(std::string_view selector);

  // Inserts the child before the child at index (the end when out of range).
  Element* InsertChild(int index, std::unique_ptr<Element> child);
  // Takes the child out of the tree and hands it back (null when it is not a child).
  std::unique_ptr<Element> RemoveChild(Element* child);
  void RemoveAllChildren();
  int IndexInParent() const { return indexInParent_; }
  // Replaces the children with the elements the RML text makes; bad markup
  // keeps what could be read and logs a line.
  void SetInnerRml(std::string_view rml);
  // The children written back as RML.
  std::string InnerRml() const;
  // A deep copy of the element, its attributes and what it holds (no listeners).
  std::unique_ptr<Element> Clone() const;
  const std::vector<std::pair<std::string, std::string>>& Attributes() const { return attributes_; }

  // Listeners of the element; an id removes one. Removing during dispatch is safe.
  int AddEventListener(std::string type, EventCallback callback, bool capture = false);
  void RemoveEventListener(int id);
  const std::vector<std::shared_ptr<EventListenerEntry>>& Listeners() const { return listeners_; }

  // Names a data binding under this element can use in place of an address
  // (a data-for row's iterator and index).
  struct DataAlias {
    std::string name;
    std::string address;
  };
  const std::vector<DataAlias>& DataAliases() const { return dataAliases_; }
  void AddDataAlias(std::string name, std::string address) { dataAliases_.push_back({std::move(name), std::move(address)}); }
  bool DataScanned() const { return dataScanned_; }
  void SetDataScanned(bool scanned) { dataScanned_ = scanned; }

  // Counts every change of any tree's shape (children added or removed), so
  // a context sees cheaply whether new elements may need data bindings.
  static uint64_t TreeGeneration();
  // Counts every element marked for restyling in any tree (made, its text or
  // style changed), so a document whose count stands since its last restyle
  // has nothing stale and skips the walk.
  static uint64_t StaleGeneration();

  // Transitions and keyframe animations running on the element.
  std::vector<RunningAnimation>& Animations() { return animations_; }
  const std::vector<RunningAnimation>& Animations() const { return animations_; }
  // Whether the cascade has styled the element before (a first style starts no transition).
  bool HasBeenStyled() const { return styled_; }
  void SetHasBeenStyled() { styled_ = true; }

  // The editing state of a text control, made by the form controls on first use.
  std::shared_ptr<TextEditor>& EditorSlot() { return editor_; }
  const std::shared_ptr<TextEditor>& EditorSlot() const { return editor_; }
  // The "selection" pseudo-element of a text control: styled by the
  // cascade as a child of this element (so "input.x selection" rules reach
  // it), never one of its children. Made on first use.
  Element& SelectionPseudo() { return Pseudo("selection"); }
  const Element* SelectionPseudoIfAny() const { return PseudoIfAny("selection"); }
  // The same for the parts of a scroll container's bars ("scrollbarvertical"
  // and "scrollbarhorizontal", whose own pseudos "slidertrack" and
  // "sliderbar" are the bar's track and slider).
  Element& Pseudo(std::string_view tag);
  const Element* PseudoIfAny(std::string_view tag) const;

  // The hooks of a custom element (see RmlCustomElement.h); null for others.
  std::shared_ptr<CustomElement>& CustomHooks() const { return custom_; }
  bool CustomChecked() const { return customChecked_; }
  void SetCustomChecked() { customChecked_ = true; }

  // Whether the element is still in a tree whose root is root.
  bool IsInside(const Element& root) const;

 private:
  void ParseInlineStyle(std::string_view text);
  // Keeps an input's type among its classes; previous is the type it replaces.
  void ApplyInputTypeClass(std::string_view previous);

  std::string tag_;
  std::string text_;
  std::string id_;
  std::vector<std::string> classes_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<Declaration> inlineStyle_;
  std::vector<std::unique_ptr<Element>> children_;
  Element* parent_ = nullptr;
  int indexInParent_ = 0;
  uint8_t pseudo_ = 0;
  static void NoteStyleStale();
  bool styleStale_ = true;
  ComputedStyle style_;
  LayoutBox box_;
  std::vector<std::shared_ptr<EventListenerEntry>> listeners_;
  std::vector<DataAlias> dataAliases_;
  bool dataScanned_ = false;
  bool styled_ = false;
  std::vector<RunningAnimation> animations_;
  std::shared_ptr<TextEditor> editor_;
  // Mutable: a failing render hook is dropped while its element draws.
  mutable std::shared_ptr<CustomElement> custom_;
  bool customChecked_ = false;
  std::vector<std::unique_ptr<Element>> pseudos_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  friend class ElementRef;
};

}  // namespace qx::rml
