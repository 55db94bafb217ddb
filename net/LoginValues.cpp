/*
 * Holds the process-wide login values, built on first use.
 */
#include "net/LoginValues.h"

namespace qx::network {

LoginValues& GetLoginValues() {
  static LoginValues values;
  return values;
}

}  // namespace qx::network
