// How the process gives freed heap back to the system. The allocator's own
// defaults raise the size from which blocks are mapped on their own each time
// such a block is freed, so after a few world changes the large buffers of a
// world (terrain, textures, model vertices) come from the main heap, and the
// pages they leave when the world goes stay resident: memory climbs with
// the first warps though nothing is kept. Fixed thresholds keep large blocks
// mapped (returned when freed) and the heap's free top small.
#pragma once


namespace qx::client::platform {

// Large blocks (from 256 KiB) mapped on their own, and the heap's free top
// returned from 1 MiB; both fixed for the run. Called once, early in main.
void FixHeapReturnThresholds();

}  // namespace qx::client::platform
