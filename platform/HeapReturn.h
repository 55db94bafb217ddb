// How the process gives freed heap back to the system. The allocator's own
// defaults raise the size from which blocks are mapped on their own each time
// such a block is freed, so after a few world changes the large buffers of a
// world (terrain, textures, model vertices) come from the main heap, and the
// pages they leave when the world goes stay resident: memory climbs with
// the first warps though nothing is kept. Fixed thresholds keep large blocks
// mapped (returned when freed) and the heap's free top small.
//
// A frame takes and frees some 30 MB in blocks from 64 KiB (the software
// rasterizer's command bins and vertex buffers among them). Left in the main
// heap they land between blocks that stay, the heap grows to the busiest
// frame it has seen and the world loads' blocks settle over the holes: the
// resident size stepped up at world changes and crept on between them.
// Mapped on their own they come and go whole.
//
// The heap gives back only its free top on its own. A world load frees the
// last world's blocks and its own file buffers all over the heap, under
// blocks that stay, so those pages stay resident until they are handed back.
#pragma once


namespace qx::client::platform {

// Blocks from 64 KiB mapped on their own, and the heap's free top returned
// from 1 MiB; both fixed for the run. Called once, early in main.
void FixHeapReturnThresholds();

// Hands the whole free pages of every heap back to the system (their
// addresses stay the heap's; a page is zero-filled when used again). It walks
// every free block, a few milliseconds: for moments such as the end of a
// world load, not for every frame.
void ReturnFreedHeap();

}  // namespace qx::client::platform
