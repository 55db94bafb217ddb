// Documents may write an attribute without a value, as HTML does
// ("<body lock-navigation>", "<input checked/>"); XML does not allow it.
// This gives each such attribute an empty value before the XML parser reads
// the text. Comments, CDATA sections, declarations and processing
// instructions are left as they are.
#pragma once

#include <string>

namespace qx::rml {

// Rewrites text in place; returns how many attributes got a value.
int AddMissingAttributeValues(std::string& text);

}  // namespace qx::rml
