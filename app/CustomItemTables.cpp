#include "app/CustomItemTables.h"

namespace qx::client {

CustomItemTransform& GetCustomItemTransform() {
  static CustomItemTransform table;
  return table;
}

CustomItemCrossbow& GetCustomItemCrossbow() {
  static CustomItemCrossbow table;
  return table;
}

}  // namespace qx::client
