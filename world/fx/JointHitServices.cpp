/*
 * Keeps the current hit services behind a pointer that falls back to a do-nothing object on null,
 * so JointHitServices can return a reference at any time.
 */
#include "world/fx/JointHitServices.h"

namespace qx::world::fx {

namespace {
IJointHitServices jointHitNullServices;
IJointHitServices* jointHitServices = &jointHitNullServices;
}  // namespace

IJointHitServices& JointHitServices() { return *jointHitServices; }
bool JointHitServicesRegistered() { return jointHitServices != &jointHitNullServices; }

void SetJointHitServices(IJointHitServices* services) {
  jointHitServices = services != nullptr ? services : &jointHitNullServices;
}

}  // namespace qx::world::fx
