#include "world/RuntimeSystems.h"

namespace qx::world {

std::shared_ptr<BuffStateSystem> g_BuffStateSystem;
std::shared_ptr<PetProcess> g_PetProcess;

bool BuffStateSystem::HandleWindowMessage(unsigned, uintptr_t, intptr_t) { return false; }

std::shared_ptr<BuffStateSystem> CreateBuffStateSystem() { return std::make_shared<BuffStateSystem>(); }
std::shared_ptr<PetProcess> CreatePetProcess() { return std::make_shared<PetProcess>(); }

void DeleteFollowerManager() {}

}  // namespace qx::world
