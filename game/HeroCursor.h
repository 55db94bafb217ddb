// The mouse cursor of the main scene, drawn last: its picture tells what a
// click would do (attack, talk, pick up, sit, lean, walk, a blocked walk).
#pragma once

#include <cstdint>


namespace qx::game {

// The ID cursor picture; the others are BITMAP_CURSOR2, BITMAP_CURSOR and the
// pictures after it.
inline constexpr int kCursorId = 31238;

// What the cursor rule reads, gathered once per frame.
struct CursorInputs {
  bool controlHoldsInput = false;
  bool pointerOverInterface = false;
  int pointedItem = -1;
  int pointedNpc = -1;
  int pointedObject = -1;
  int pointedObjectModel = 0;
  int pointedCharacter = -1;
  bool heroInSafeZone = false;
  bool mayAttack = false;
  bool mouseOnInterface = false;
  int world = 0;
  int commandWindowMode = -1;  // -1 closed
  bool repairMode = false;
  bool leftHeld = false;
  bool clickedCellBlocked = false;
  double worldTimeMs = 0.0;
};

// The picture and how it is drawn; texture 0 draws no cursor.
struct CursorChoice {
  int texture = 0;
  float dx = -2.0f;  // offset from the mouse
  float dy = -2.0f;
  float angle = 0.0f;  // turned negatively by this many degrees
  float u = 0.0f, v = 0.0f, uw = 1.0f, vh = 1.0f;
};

// Over the interface (a window, the HUD, the open box, an HTML panel) the
// cursor is the interface's plain pointer, or the repair hammer in repair
// mode, whatever of the world lies behind.
CursorChoice ChooseCursor(const CursorInputs& in);
// The word the client logs for a cursor picture ("[CURSOR] <word>" when the
// drawn picture changes): plain, walk, attack, talk, pick, lean, sit,
// repair, blocked, siege, id, none.
const char* CursorWord(int texture);
// Gathers the inputs from the hero control and the windows.
CursorInputs GatherCursorInputs();
// The picture DrawCursor draws: the rule over the gathered inputs, where the
// question whether the pointer is over the interface (a walk over every
// window and panel) is asked only when its answer could change the picture.
CursorChoice ChooseDrawnCursor();
// Draws the chosen picture 24 x 24 at the mouse (inside a 2D pass).
void DrawCursor();

// The chosen picture as the plain quad DrawCursor would draw: window pixels
// (y down), the GL texture and its coordinates, and the reference of the
// alpha test it is drawn with (the current one, a "greater" test).
struct CursorQuad {
  uint32_t texture = 0;
  float x = 0, y = 0, width = 0, height = 0;
  float u = 0, v = 0, uWidth = 0, vHeight = 0;
  float alphaReference = 0;
};
// False when there is none to draw or it is no plain quad (a turned
// picture, an alpha test of another function): DrawCursor draws it then.
bool PlainCursorQuad(CursorQuad& quad);
// For a frame whose pointer another draw drew: what DrawCursor notes beside
// drawing (the log line of a new picture, the drawn bounds).
void NoteCursorDrawn();

}  // namespace qx::game
