#include "main/BootObjects.h"

namespace qx::client {

BootObjects g_BootObjects;

}  // namespace qx::client
