// Which text field holds the keyboard, whatever its kind: a classic text box
// (its edit control), a framework field of the script windows or a text
// input of an HTML document. While one does, the keys are the field's: the
// window manager offers them to the field's own window alone and the hot
// keys wait.
#pragma once

namespace qx::ui {

class INewUIBase;

enum class TextFieldKind { kNone, kClassic, kScript, kHtml };

// The kind of field that holds the keyboard focus; kNone while the game has it.
TextFieldKind FocusedTextFieldKind();
bool TextFieldHasFocus();

// Whether a window the main window's keys reach may take them now: any
// window while no field holds the focus; with a framework field only the
// window its characters go through (the script windows' manager, when one
// is set); with a classic text box or an HTML input none (a classic box's
// own window follows its edit control as its owner handle, an HTML input
// takes its keys itself).
bool MainWindowKeysReach(const INewUIBase* window);

// A field of another kind took the keyboard: the classic text boxes let it
// go (a script window's field gives it up the other way round when a box
// takes it).
void ReleaseClassicTextFocus();

// A press on the main scene's world (no window and no classic control took
// it, the chat line closed): the keyboard returns to the game, from the
// classic boxes and from the focused classic control.
void ReturnKeyboardToGame();

// The HTML host's answer to whether one of its text inputs has the focus.
using HtmlTextFocusQuery = bool (*)();
void SetHtmlTextFocusQuery(HtmlTextFocusQuery query);

}  // namespace qx::ui
