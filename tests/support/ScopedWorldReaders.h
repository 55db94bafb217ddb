// The world's readers of drawing (active world, ground, hero) registered for
// the guard's lifetime, as the boot registers them; the null readers after.
#pragma once

#include "graphics/WorldReadServices.h"
#include "world/WorldReadServiceRegistration.h"

namespace qx::test {

class ScopedWorldReaders {
 public:
  ScopedWorldReaders() { world::RegisterWorldReadServices(); }
  ~ScopedWorldReaders() { client::graphics::SetWorldReadServices(nullptr); }
  ScopedWorldReaders(const ScopedWorldReaders&) = delete;
  ScopedWorldReaders& operator=(const ScopedWorldReaders&) = delete;
};

}  // namespace qx::test
