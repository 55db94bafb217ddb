// The panels' documents by short name: opened from "Data/UI/<name>.rml" or
// from RML registered in memory, shown, hidden and closed; their elements
// found by a small selector syntax, changed without redundant work and read;
// and the clicks that reach a panel's handler. While the host is off or the
// document is not open every call does nothing and answers false, null or "".
#pragma once

#include <functional>
#include <string>

#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"

namespace qxrml {

// (element id, attribute value, mouse button: 0 left, 1 right)
using ClickHandler = std::function<void(const std::string& id, const std::string& value, int button)>;

// ---- Documents ----------------------------------------------------------------------------
// A document that cannot be read from its file is logged once and not read
// again during the run (panels ask every frame); one registered in memory
// is built again at every open until it loads.
qx::rml::Document* OpenDocument(const char* name, bool show);
// RML a later open of the name is built from instead of its file.
void RegisterInlineDocument(const char* name, const std::string& rml);
void UnloadDocument(const char* name);
void CloseDocument(const char* name);
void ShowDocument(const char* name, bool show);
bool IsDocumentVisible(const char* name);
bool IsDocumentOpen(const char* name);
qx::rml::Document* FindDocument(const char* name);
// Switches the readability layout of the "CharInfo" document.
void SetCharInfoReadable(bool on);

// ---- Elements -----------------------------------------------------------------------------
// "body": the body; a selector starting with '#' or '.' or holding a blank:
// the first match; anything else: an element id.
qx::rml::Element* FindElement(const char* document, const char* selector);
bool SetElementAttribute(const char* document, const char* selector, const char* attribute, const std::string& value);
bool SetElementClass(const char* document, const char* selector, const char* cls, bool on);
// False when the value does not parse (nothing is cached then).
bool SetElementProperty(const char* document, const char* selector, const char* property, const std::string& value);
bool SetElementInnerRml(const char* document, const char* selector, const std::string& rml);
void SetFormValue(const char* document, const char* selector, const std::string& value);
std::string GetFormValue(const char* document, const char* selector);
bool GetElementPosition(const char* document, const char* selector, float& x, float& y);
bool GetElementSize(const char* document, const char* selector, float& width, float& height);
// The characters of the element's text that show inside the boxes that clip
// it, as the last layout placed them (html/rml/RmlShownText); empty when the
// element is missing or not displayed.
std::string GetShownText(const char* document, const char* selector);
bool FocusElement(const char* document, const char* selector, bool selectAll);
void ScrollElement(const char* document, const char* selector, float fraction);
void ScrollElementIntoView(const char* document, const char* selector);
void ScrollElementToBottom(const char* document, const char* selector);
bool IsElementScrolledToBottom(const char* document, const char* selector);
std::string GetHoverAttribute(const char* document, const char* attribute);
bool IsElementHovered(const char* document, const char* id);
// The hovered element of the document's context lies in the shown document.
bool IsDocumentHovered(const char* document);

// ---- Clicks -------------------------------------------------------------------------------
// Every mouse-up in the document reaches the handler with the first id and
// the first non-empty value of the attribute on the way up from the target.
void SetClickHandler(const char* document, const char* attribute, ClickHandler handler);
// Every mouse press in the document, the same way, as the press is handled
// (before its release and before the messages queued behind it).
void SetPressHandler(const char* document, const char* attribute, ClickHandler handler);
// Both handlers of the document.
void RemoveClickHandler(const char* document);
void RemoveAllClickHandlers();
void GetLastClickPosition(float& x, float& y);

}  // namespace qxrml
