// Forwarders to the current GL compatibility layer. Until the batching layer
// exists the direct (primitive) layer is always the current one, and it
// queues nothing.
#pragma once

namespace qx::client::graphics {

// Draws what the current compatibility layer has queued; the direct layer
// queues nothing.
void CompatFlush();
// No shader program and no vertex or index buffer bound, so that
// fixed-function drawing with client arrays works again.
void ResetShaderBindings();

}  // namespace qx::client::graphics
