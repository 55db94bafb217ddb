/*
 * Builds the shared generator on first use, with seed 1.
 */
#include "platform/Random.h"

namespace qx::client {

RandomGenerator& GameRandom() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace qx::client
