// Turns RML markup into elements under a parent (documents' bodies and
// inner RML set at run time), and elements back into markup. Nesting and
// node counts are bounded; what breaks the limits is dropped with a warning.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace qx::rml {

class Element;

using MarkupWarning = std::function<void(std::string)>;

// Rewrites the text of every text node read from markup (the application's
// string table); empty: texts stay as written.
using MarkupTextTranslator = std::function<void(std::string& text)>;
void SetMarkupTextTranslator(MarkupTextTranslator translator);

// Appends the children of the XML node below parent; depth is the parent's
// nesting depth. Decorator image sources resolve against path.
void AppendXmlChildren(const pugi::xml_node& node, Element& parent, std::string_view path, int depth,
                       const MarkupWarning& warn);

// Parses a fragment (any number of elements and texts) and appends it.
// Returns false when the markup was malformed (what could be read is kept).
bool AppendRmlMarkup(std::string_view rml, Element& parent, std::string_view path, const MarkupWarning& warn);

// The element (or text) written as RML, with its descendants.
void WriteRml(const Element& element, std::string& out);

}  // namespace qx::rml
