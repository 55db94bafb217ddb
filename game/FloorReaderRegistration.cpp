#include "game/FloorReaderRegistration.h"

#include "game/CameraController.h"
#include "game/SpotMarkers.h"
#include "graphics/RendererCamera.h"
#include "net/GameConnection.h"
#include "world/WorldReadServiceRegistration.h"

namespace qx::game {

void RegisterFloorReaders() {
  world::RegisterWorldReadServices();
  client::graphics::SetCameraDistanceReader(ReadCameraDistances);
  // A link closed for good forgets the spot markers received over it.
  network::SetLinkCloseHook(ResetSpotMarkers);
}

}  // namespace qx::game
