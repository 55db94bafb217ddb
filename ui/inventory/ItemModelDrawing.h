// The item models the windows draw in their cells and slots: each model (the
// item's own, or the extra model its level shows) is posed at rest, turned so
// that its broadest face looks at the viewer, and fitted into its rectangle
// through a camera of its own; the world's camera and projection are put
// back afterwards. RegisterItemModelDrawing gives the
// 3D item passes of the window kit this drawing (the boot calls it).
#pragma once

namespace qx::client {
struct CustomItem;
}  // namespace qx::client

namespace qx::ui {

// The distance, field of view (degrees) and turn (degrees about x, y and z)
// that fit a model with these extents (x, y, z in model units) into a rectangle of
// the aspect width / height. Pure, for the tests.
struct ItemModelFit {
  float distance = 0, fieldOfView = 0, nearPlane = 0, farPlane = 0;
  float turnX = 0, turnY = 0, turnZ = 0;
};
ItemModelFit FitItemModel(const float extents[3], float aspect);

// The item type whose model shows for an item: the render substitute of its
// custom item record when that names one, else the item itself.
int DisplayedItemType(int itemType, const client::CustomItem* custom);

// What decides whether a model turns: only in the main game scene, with the
// mouse inside its rectangle, no item held on the cursor (unless the model
// is an overlay, such as that held item), and no window having taken the
// mouse this frame unless the in-game shop is shown.
struct ItemSpinQuery {
  int scene = 0;
  bool overlay = false;
  bool itemHeld = false;
  bool mouseInside = false;
  bool shopShown = false;
  bool mouseTaken = false;
};
bool ItemModelSpins(const ItemSpinQuery& query);
// The turn (degrees) every spinning model shares: each spinning draw moves it
// on by 14 x the frame's tick factor, and it is kept across frames.
float AdvanceItemHoverSpin(double tickFactor);
float ItemHoverSpinAngle();

// The model whose skeleton a model is posed on: the helm, armour, pants,
// glove and boot models and the extra armour models 738 to 760 share the
// player body's; every other model has its own.
int ItemModelSkeleton(int model);
// The height (a vertical offset of the posed root) that brings a piece posed
// on the body back to the point it is drawn at: helms -160 (-170 for the
// indexes 62 to 72), armours -100 (-113), pants -50, gloves -70, the extra
// armour models 738 to 740 -100; 0 for every other model.
float ItemModelBodyHeight(int model);
// Draws a model number inside the 3D view the caller set up: posed on its
// skeleton at rest (action 0, frame 0) with the angles (degrees), raised by
// its body height, its pivot (a point of the model in model units, null for
// its origin) standing at the world point. Spin turns it on by the shared
// hover spin. The preview position editor's placement applies while it
// previews, else the item's custom transform record. A lucky item draws the
// extended pass of its part drawing. A scale not above 0 draws at 1.
// Nothing is drawn when the model or its skeleton is not loaded.
void RenderItemModelAtPoint(int model, int levelWord, int excellent, int ancient, const float point[3],
                            const float pivot[3], const float angles[3], bool spin, bool overlay, float scale);

void RegisterItemModelDrawing();

}  // namespace qx::ui
