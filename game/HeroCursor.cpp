/*
 * Picks the mouse pointer's picture from a snapshot of the hero control's state, then draws it,
 * hands it out as a plain quad or reports its bounds. ChooseCursor works on the snapshot alone,
 * while the gathering functions read the live state and services. The drawing paths share
 * ChooseDrawnCursor, which asks about the windows only when the answer could change the picture.
 * Texture 0 stands for no picture, and each path stops on it.
 */
#include "game/HeroCursor.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "assets/BitmapIdsLoading.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "app/ClientWindowContext.h"
#include "graphics/AlphaShadeState.h"
#include "graphics/DrawBoundsReport.h"
#include "graphics/GLStateCache.h"
#include "graphics/TextureNames.h"
#include "platform/ClientLogWrite.h"
#include "graphics/QuadPrimitives.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

// In UI units. DrawCursor passes it on as it is, while the quad and the reported bounds multiply
// it by the UI scale.
constexpr float kCursorSize = 24.0f;

// A model number counts only together with its world: 133 leans in world 0, but in world 1 it gets
// the other object picture.
bool IsLeanObject(int world, int model) {
  return (world == 0 && model == 133) || (world == 1 && model == 60) || (world == 2 && model == 91) ||
         (world == 3 && model == 38);
}

// Only the texture is set. The other fields keep their defaults, which IsPlainPointer compares
// against.
CursorChoice Picture(int texture) {
  CursorChoice c;
  c.texture = texture;
  return c;
}

// The repair picture while the button is held, tilted and shifted. Its nonzero angle selects the
// rotated draw in DrawCursor and makes PlainCursorQuad refuse it.
CursorChoice TurnedRepair() {
  CursorChoice c = Picture(assets::BITMAP_CURSOR + 5);
  c.angle = 45.0f;
  c.dx = 5.0f;
  c.dy = 18.0f;
  return c;
}

}  // namespace

// The order of the tests is the priority, and the first match wins: with an item and an NPC both
// pointed at, the item's picture shows. Moving a test changes what the player sees wherever two
// conditions hold together.
CursorChoice ChooseCursor(const CursorInputs& in) {
  if (in.controlHoldsInput) return Picture(assets::BITMAP_CURSOR);
  if (in.pointerOverInterface) {
    if (in.repairMode) return in.leftHeld ? TurnedRepair() : Picture(assets::BITMAP_CURSOR + 5);
    return Picture(assets::BITMAP_CURSOR);
  }
  if (in.pointedItem != -1) return Picture(assets::BITMAP_CURSOR + 3);
  if (in.pointedNpc != -1) {
    if (in.world == 38) return Picture(assets::BITMAP_CURSOR2);
    CursorChoice c = Picture(assets::BITMAP_CURSOR + 4);
    // A new step every 100 ms, six steps to a cycle. At 1300 ms, 13 % 6 gives k = 1, so u = 0.5
    // and v = 0. Steps 0 to 3 go through the four quarters of the texture, and steps 4 and 5 go
    // back through the third and second, so the animation swings instead of jumping to its start.
    const int k = static_cast<int>(std::trunc(in.worldTimeMs * 0.01)) % 6;
    c.u = (k == 1 || k == 3 || k == 5) ? 0.5f : 0.0f;
    c.v = (k == 2 || k == 3 || k == 4) ? 0.5f : 0.0f;
    c.uw = 0.5f;
    c.vh = 0.5f;
    return c;
  }
  if (in.pointedObject != -1)
    return Picture(IsLeanObject(in.world, in.pointedObjectModel) ? assets::BITMAP_CURSOR + 6 : assets::BITMAP_CURSOR + 7);
  // In a safe zone a pointed character is passed over and the tests below decide. Outside it the
  // character settles the picture, so one that may not be attacked gives the plain pointer even
  // with the command window open.
  if (!in.heroInSafeZone && in.pointedCharacter != -1) {
    if (in.mayAttack && !in.mouseOnInterface) return Picture(in.world == 30 ? assets::BITMAP_CURSOR2 : assets::BITMAP_CURSOR + 2);
    return Picture(assets::BITMAP_CURSOR);
  }
  // Any open mode ends the choice here. Modes other than 9, 0 and 1 give texture 0, and no pointer
  // is drawn.
  if (in.commandWindowMode != -1) {
    if (in.commandWindowMode == 9) return Picture(kCursorId);
    if (in.commandWindowMode == 0) return Picture(assets::BITMAP_CURSOR);
    if (in.commandWindowMode == 1) return Picture(assets::BITMAP_CURSOR + 1);
    return Picture(0);
  }
  if (in.repairMode) return in.leftHeld ? TurnedRepair() : Picture(assets::BITMAP_CURSOR + 5);
  if (in.leftHeld) return Picture(in.clickedCellBlocked ? assets::BITMAP_CURSOR + 8 : assets::BITMAP_CURSOR + 1);
  return Picture(assets::BITMAP_CURSOR);
}

namespace {

// Everything but the walk over the windows: over the interface only when the
// hero control already knows the mouse is there.
CursorInputs GatherCursorInputsBesideTheWindows() {
  const HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  CursorInputs in;
  in.controlHoldsInput = services.ControlHoldsInput();
  in.pointerOverInterface = s.MouseOnInterface;
  in.pointedItem = s.PointedItem;
  in.pointedNpc = s.PointedNpc;
  in.pointedObject = s.PointedObject;
  // The index is checked against the table and its slot for an object before use. If either fails,
  // the model keeps its default while pointedObject stays set, so ChooseCursor still takes the
  // object branch.
  if (s.PointedObject >= 0 && s.PointedObject < world::kInteractiveObjectCount &&
      world::InteractiveObjects[s.PointedObject].Object != nullptr)
    in.pointedObjectModel = world::InteractiveObjects[s.PointedObject].Object->Type;
  in.pointedCharacter = s.PointedCharacter;
  // With no hero yet, this reads as outside the safe zone.
  in.heroInSafeZone = world::Hero != nullptr && world::Hero->SafeZone != 0;
  // The -1 test comes first so that the attack rules are never asked about a character that is not
  // there.
  in.mayAttack = s.PointedCharacter != -1 && services.CanAttackCharacter(s.PointedCharacter);
  in.mouseOnInterface = s.MouseOnInterface;
  in.world = world::GetMapManager().WorldActive;
  in.commandWindowMode = services.CommandWindowMode();
  in.repairMode = services.RepairMode();
  in.leftHeld = client::LeftButtonDown != 0;
  in.clickedCellBlocked = s.ClickedCellBlocked;
  in.worldTimeMs = client::GetClockSource().NowMs();
  return in;
}

// Compares each field that affects the drawing, not just the texture. Exact float comparison works
// because untouched fields come from the same defaults.
bool IsPlainPointer(const CursorChoice& c) {
  const CursorChoice plain = Picture(assets::BITMAP_CURSOR);
  return c.texture == plain.texture && c.dx == plain.dx && c.dy == plain.dy && c.angle == plain.angle &&
         c.u == plain.u && c.v == plain.v && c.uw == plain.uw && c.vh == plain.vh;
}

}  // namespace

CursorInputs GatherCursorInputs() {
  CursorInputs in = GatherCursorInputsBesideTheWindows();
  // The walk over the windows is skipped when the hero control has already found the mouse on the
  // interface.
  in.pointerOverInterface = in.pointerOverInterface || HeroControlServices().IsPointerOverInterface();
  return in;
}

CursorChoice ChooseDrawnCursor() {
  CursorInputs in = GatherCursorInputsBesideTheWindows();
  const CursorChoice beside = ChooseCursor(in);
  // Over the interface the picture is the plain pointer, or the hammer in
  // repair mode: when the world's picture is the plain pointer and no repair
  // is on, the answer changes nothing (the idle pointer over the login
  // windows asks nothing).
  if (in.pointerOverInterface || in.controlHoldsInput || (!in.repairMode && IsPlainPointer(beside))) return beside;
  in.pointerOverInterface = HeroControlServices().IsPointerOverInterface();
  // The same snapshot is judged again with the interface answer filled in. An item's pick picture,
  // for example, turns into the plain pointer when a window lies over the item.
  return ChooseCursor(in);
}

const char* CursorWord(int texture) {
  switch (texture) {
    case 0: return "none";
    case assets::BITMAP_CURSOR: return "plain";
    case assets::BITMAP_CURSOR + 1: return "walk";
    case assets::BITMAP_CURSOR + 2: return "attack";
    case assets::BITMAP_CURSOR + 3: return "pick";
    case assets::BITMAP_CURSOR + 4: return "talk";
    case assets::BITMAP_CURSOR + 5: return "repair";
    case assets::BITMAP_CURSOR + 6: return "lean";
    case assets::BITMAP_CURSOR + 7: return "sit";
    case assets::BITMAP_CURSOR + 8: return "blocked";
    case assets::BITMAP_CURSOR2: return "siege";
    case kCursorId: return "id";
    default: return "other";
  }
}

namespace {

// The log line of a new picture.
void LogCursorPicture(const CursorChoice& c) {
  // Shared by all callers, so a picture is logged once however it reaches the screen. Only the
  // texture is compared: the talk animation's steps and the tilt of the repair picture add no
  // lines.
  static int logged = -1;
  if (c.texture != logged) {
    logged = c.texture;
    ClientLogWrite("[CURSOR] %s\r\n", CursorWord(c.texture));
  }
}

}  // namespace

void DrawCursor() {
  const CursorChoice c = ChooseDrawnCursor();
  // The picture a person sees, named in the log when it changes.
  LogCursorPicture(c);
  if (c.texture == 0) return;
  namespace gfx = client::graphics;
  gfx::EnableAlphaTestWhite();
  const float x = client::PointerX + c.dx;
  const float y = client::PointerY + c.dy;
  if (c.angle != 0.0f) {
    // The rotated draw is given the middle of the picture, hence the added half size. With the
    // pointer at (100, 100) the tilted repair picture has its corner at (105, 118) and its middle
    // at (117, 130).
    gfx::RenderBitmapRotateNegative(c.texture, x + kCursorSize * 0.5f, y + kCursorSize * 0.5f, kCursorSize,
                                    kCursorSize, c.angle, c.u, c.v, c.uw, c.vh);
  } else {
    gfx::RenderBitmap(c.texture, x, y, kCursorSize, kCursorSize, c.u, c.v, c.uw, c.vh);
  }
}

// Gives the pointer as an upright textured quad in window pixels, without drawing or logging it.
// On false the quad is not filled in and must not be used.
bool PlainCursorQuad(CursorQuad& quad) {
  const CursorChoice c = ChooseDrawnCursor();
  if (c.texture == 0 || c.angle != 0.0f) return false;
  const client::graphics::AlphaShadeState alpha = client::graphics::GetAlphaShadeState();
  // The quad carries an alpha reference but no comparison function, so it can only stand for a
  // greater-than test. The state is read as it is here, whereas DrawCursor sets its own.
  if (alpha.alphaFunction != client::graphics::kAlphaGreater) return false;
  const uint32_t name = client::graphics::GLTextureNameOf(c.texture);
  if (name == 0) return false;
  // As RenderBitmap places it: the UI units scaled to the window's pixels.
  quad.texture = name;
  // With the pointer at x = 100, no offset and a scale of 1.5, the quad starts at pixel 150 and is
  // 36 pixels wide.
  quad.x = (client::PointerX + c.dx) * client::UiScaleX;
  quad.y = (client::PointerY + c.dy) * client::UiScaleY;
  quad.width = kCursorSize * client::UiScaleX;
  quad.height = kCursorSize * client::UiScaleY;
  quad.u = c.u;
  quad.v = c.v;
  quad.uWidth = c.uw;
  quad.vHeight = c.vh;
  quad.alphaReference = alpha.alphaReference;
  return true;
}

// Does the logging and the bounds report for a pointer without drawing it. The picture is chosen
// afresh from the current state, so a change since the quad was taken shows up here.
void NoteCursorDrawn() {
  const CursorChoice c = ChooseDrawnCursor();
  LogCursorPicture(c);
  if (c.texture == 0) return;
  client::graphics::ReportDrawBounds((client::PointerX + c.dx) * client::UiScaleX,
                                     (client::PointerY + c.dy) * client::UiScaleY, kCursorSize * client::UiScaleX,
                                     kCursorSize * client::UiScaleY);
}

}  // namespace qx::game
