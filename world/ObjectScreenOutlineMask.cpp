#include "world/ObjectScreenOutlineMask.h"

#include <cstdint>

#include "graphics/postprocess/OutlinePass.h"
#include "world/ObjectAnimation.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartObject.h"

namespace qx::world {

bool DrawObjectScreenOutlineMask(OBJECT& object, assets::BMD& model, const float colour[3]) {
  if (!client::graphics::BeginObjectOutlineMask(colour[0], colour[1], colour[2])) return false;
  // The mask's red channel marks the silhouette: the model is drawn in its
  // body light (1, 0, 0), unlit, at its own size and at the object's place.
  const uint8_t perVertexLight = model.PerVertexLight;
  model.PerVertexLight = 0;
  SetEdgeScale(1.0f);
  partdraw::BatchColor(1.0f, 0.0f, 0.0f, 1.0f);
  RenderObjectOutline(object.Type, model, object, 1, true, 1.0f);
  client::graphics::EndOutlineMask();
  model.PerVertexLight = perVertexLight;
  partdraw::BatchColor(1.0f, 1.0f, 1.0f, 1.0f);
  SetEdgeScale(1.0f);
  return true;
}

}  // namespace qx::world
