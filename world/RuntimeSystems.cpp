#include "world/RuntimeSystems.h"

namespace qx::world {

std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> CreatePetProcess() { return std::make_shared<PetProcess>(); }

void DeleteFollowerManager() {}

}  // namespace qx::world
