// A select shows its chosen option and opens a list of all of them below
// itself. The engine gives each select two parts of its own, which sheets
// style by tag:
//   <select><selectvalue>…the chosen option's content…</selectvalue>
//           <selectbox><option/>…</selectbox></select>
// Options written (or bound) straight under the select move into the
// selectbox. The selectbox is hidden until the select opens; open, it lies
// over what follows, at the select's bottom-left edge, at least as wide as
// the select, above everything.
#pragma once

#include <vector>

#include "html/rml/RmlElement.h"

namespace qx::rml {

// Makes the parts when missing, moves stray options in, and keeps the chosen
// option, the select's value attribute and the shown copy in step: a value
// set from outside chooses its option; without a chosen one the first
// option that is not disabled is chosen.
void SyncSelect(Element& select);
// The options of the select, in order (in its selectbox once it has one).
std::vector<Element*> SelectOptions(Element& select);
// Chooses the option: its "selected" attribute, the select's value and the
// shown copy; "change" with the value when it changed.
void ChooseOption(Element& select, Element& option);
bool IsSelectOpen(const Element& select);
void SetSelectOpen(Element& select, bool open);
// What a click on clicked (the select or inside it) does: on an option of
// the open list, chooses it and closes; elsewhere it opens or closes the list.
void SelectClick(Element& select, Element& clicked);
// The select that holds the element (itself included), or null.
Element* EnclosingSelect(Element* element);

}  // namespace qx::rml
