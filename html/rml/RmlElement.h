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

namespace qx::rml {

enum PseudoClass : uint8_t {
  kPseudoHover = 1,
  kPseudoActive = 2,
  kPseudoFocus = 4,
  kPseudoChecked = 8,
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
  void SetStyleStale(bool stale) { styleStale_ = stale; }
  const LayoutBox& Box() const { return box_; }
  LayoutBox& MutableBox() { return box_; }

  // Marks this element and every element below it stale.
  void MarkSubtreeStale();

  // Depth-first search for the element with the id, or null.
  Element* FindById(std::string_view id);

 private:
  void ParseInlineStyle(std::string_view text);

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
  bool styleStale_ = true;
  ComputedStyle style_;
  LayoutBox box_;
};

}  // namespace qx::rml
