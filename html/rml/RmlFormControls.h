// What the form controls do by default: text inputs and textareas edit
// their value with a TextEditor (change events carry the new value), check
// boxes toggle, radios check one of their name, ranges step, selects open
// their list and pick an option (RmlSelectControl.h), labels pass their clicks on, and submit buttons or Enter in a
// text input send "submit" to their form with the named values.
#pragma once

#include <string>
#include <string_view>

#include "html/rml/RmlEvent.h"
#include "html/rml/RmlTextEditor.h"

namespace qx::rml {

class Element;

// The kind of a control: its tag, or "input" with its type ("text" when unset).
std::string ControlKind(const Element& element);
// Inputs that edit text (text, password, number, search, email) and textareas.
bool IsTextControl(const Element& element);
// The editor of a text control, made on first use from its value (a
// textarea's from its text) and kept in step with a value set from outside.
TextEditor& ControlEditor(Element& element);

// A key the focused control takes; true when it was the control's.
bool ControlKeyDown(Element& control, int key, int modifiers);
// Text typed into the focused control; true when it was a text control's.
bool ControlTextInput(Element& control, std::string_view text);
// What a click on the element does once no listener stopped it.
void ControlClickDefault(Element& clicked);
// Sends "submit" to the form with every named control's value; the
// submitter's own name and value join them.
void SubmitForm(Element& form, Element* submitter);

}  // namespace qx::rml
