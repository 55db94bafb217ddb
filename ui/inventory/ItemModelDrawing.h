// The item models the windows draw in their cells and slots: each model is
// posed at rest, turned so that its broadest face looks at the viewer, and
// fitted into its rectangle through a camera of its own; the world's camera
// and projection are put back afterwards. RegisterItemModelDrawing gives the
// 3D item passes of the window kit this drawing (the boot calls it).
#pragma once

namespace qx::ui {

// The distance, field of view (degrees) and turn (degrees about x and z) that
// fit a model with these extents (x, y, z in model units) into a rectangle of
// the aspect width / height. Pure, for the tests.
struct ItemModelFit {
  float distance = 0, fieldOfView = 0, nearPlane = 0, farPlane = 0;
  float turnX = 0, turnZ = 0;
};
ItemModelFit FitItemModel(const float extents[3], float aspect);

void RegisterItemModelDrawing();

}  // namespace qx::ui
