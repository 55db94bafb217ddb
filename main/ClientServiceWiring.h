// The roof's wiring of the service registries: every registry a lower floor
// declares gets the object of the subsystem that fills it. The boot calls it
// once before the preferences are read; it opens no window and loads no file,
// so tests call it too and look at what each registry holds.
#pragma once

namespace qx::client {

void WireClientServices();

}  // namespace qx::client
