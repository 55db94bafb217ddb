/*
 * Builds element subtrees from markup text and writes elements back out as markup. AppendRmlMarkup
 * mends the text, has pugixml parse it and hands the result to AppendXmlChildren, which creates
 * the elements under the given parent. Reading and writing both walk the tree with a stack of
 * their own, so deep nesting does not use up the call stack. Text nodes pass through one
 * translator shared by the whole process.
 */
#include "html/rml/RmlMarkup.h"

#include <pugixml.hpp>

#include <vector>

#include "html/rml/RcssValue.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlValuelessAttributes.h"

namespace qx::rml {
namespace {

constexpr int kMaxMarkupDepth = 128;
constexpr size_t kMaxMarkupNodes = 200000;
constexpr size_t kMaxMarkupBytes = 8u << 20;

void Escape(std::string_view text, bool attribute, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"':
        // Attribute values are written between double quotes, so only there would a bare quote end
        // the value early.
        if (attribute) out += "&quot;";
        else out += c;
        break;
      default: out += c;
    }
  }
}

MarkupTextTranslator& TextTranslator() {
  // Created on first use, so it can be set even while other globals are still being initialised.
  static MarkupTextTranslator translator;
  return translator;
}

}  // namespace

void SetMarkupTextTranslator(MarkupTextTranslator translator) { TextTranslator() = std::move(translator); }

void AppendXmlChildren(const pugi::xml_node& node, Element& parent, std::string_view path, int depth,
                       const MarkupWarning& warn) {
  // An explicit stack: a hostile document may nest far deeper than any panel.
  struct Pending {
    pugi::xml_node node;
    Element* parent;
    int depth;
  };
  std::vector<Pending> pending;
  for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
    pending.push_back({child, &parent, depth + 1});
  }
  size_t elements = 0;
  bool warnedDepth = false;
  bool warnedCount = false;
  // Children are pushed in reverse so they pop, and append, in order.
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    // Leaving a node out drops its whole subtree, since children are pushed only once their parent
    // has been added.
    if (next.depth > kMaxMarkupDepth) {
      if (!warnedDepth && warn) warn("elements nested deeper than 128 dropped");
      warnedDepth = true;
      continue;
    }
    // Counts text nodes as well as elements. Past the limit the stack just drains, with a single
    // warning.
    if (++elements > kMaxMarkupNodes) {
      if (!warnedCount && warn) warn("more than 200000 nodes; the rest dropped");
      warnedCount = true;
      continue;
    }
    const pugi::xml_node_type type = next.node.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata) {
      auto textNode = std::make_unique<Element>("#text");
      std::string text = next.node.value();
      // Without a translator the text stays as it is. Attribute values are not translated.
      if (const MarkupTextTranslator& translate = TextTranslator()) translate(text);
      textNode->SetText(std::move(text));
      next.parent->AppendChild(std::move(textNode));
      continue;
    }
    if (type != pugi::node_element) continue;
    auto element = std::make_unique<Element>(ToLowerAscii(next.node.name()));
    // Tag and attribute names are lower-cased, values are left alone.
    for (pugi::xml_attribute a : next.node.attributes()) element->SetAttribute(ToLowerAscii(a.name()), a.value());
    element->ResolveInlineDecoratorSources(path);
    // The pending children hold a plain pointer to this element, so it has to join the tree before
    // they are pushed.
    Element* added = next.parent->AppendChild(std::move(element));
    for (pugi::xml_node child = next.node.last_child(); child; child = child.previous_sibling()) {
      pending.push_back({child, added, next.depth + 1});
    }
  }
}

bool AppendRmlMarkup(std::string_view rml, Element& parent, std::string_view path, const MarkupWarning& warn) {
  if (rml.size() > kMaxMarkupBytes) {
    if (warn) warn("markup larger than 8 MiB refused");
    return false;
  }
  std::string text(rml);
  // Both repairs work on a copy and come before the parser, which reads the text as UTF-8 and
  // needs a value for each attribute.
  if (const int repaired = RepairUtf8(text); repaired > 0 && warn) {
    warn("broken UTF-8 replaced in " + std::to_string(repaired) + " places");
  }
  AddMissingAttributeValues(text);
  pugi::xml_document xml;
  // The flags keep text made only of white space, and allow several top-level nodes or bare text
  // without a root.
  const pugi::xml_parse_result parsed = xml.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment, pugi::encoding_utf8);
  // Does not return: whatever was parsed before the error is still appended, and the caller gets
  // false.
  if (!parsed && warn) warn(std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " + parsed.description());
  int depth = 0;
  for (const Element* a = &parent; a != nullptr; a = a->Parent()) ++depth;
  // The depth counts from the top of the tree, so markup added piece by piece meets the same
  // nesting limit. A parent without ancestors counts 1 in the loop and passes 0, which puts its
  // children at 1.
  AppendXmlChildren(xml, parent, path, depth - 1, warn);
  return static_cast<bool>(parsed);
}

// Adds to out without clearing it.
void WriteRml(const Element& element, std::string& out) {
  struct Step {
    const Element* element;
    bool close;
  };
  std::vector<Step> pending{{&element, false}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    const Element& e = *step.element;
    if (e.IsText()) {
      Escape(e.Text(), false, out);
      continue;
    }
    if (step.close) {
      out += "</" + e.Tag() + ">";
      continue;
    }
    out += '<';
    out += e.Tag();
    for (const auto& [name, value] : e.Attributes()) {
      out += ' ';
      out += name;
      out += "=\"";
      Escape(value, true, out);
      out += '"';
    }
    if (e.ChildCount() == 0) {
      out += "/>";
      continue;
    }
    out += '>';
    // Pushed before the children, so it is popped after them and closes the tag behind their
    // output.
    pending.push_back({&e, true});
    for (int i = e.ChildCount() - 1; i >= 0; --i) pending.push_back({e.Child(i), false});
  }
}

}  // namespace qx::rml
