// How the process gives freed heap back to the system. The allocator's own
// defaults raise the size from which blocks are mapped on their own each time
// such a block is freed, so after a few world changes the large buffers of a
// world (terrain, textures, model vertices) come from the main heap, and the
// pages they leave when the world goes stay resident: memory climbs with
// the first warps though nothing is kept. Fixed thresholds keep large blocks
// mapped (returned when freed) and the heap's free top within a frame's worth.
//
// A frame takes and frees some 30 MB in blocks from 64 KiB. Most are the
// software rasterizer's command bins, all of one size just above 64 KiB:
// freed at the end of each scene and taken again by the next, they come back
// from the heap's free blocks of their size, and the heap's free top, which
// they leave at the end of a frame, stays until it passes a frame's worth
// (64 MiB). Mapped on their own, each was mapped, faulted in page by page
// and unmapped again every frame: a third of a world frame's processor time
// went to the kernel. Blocks from 96 KiB (vertex buffers, textures, a
// world's files) land between blocks that stay and the world loads' blocks
// settle over their holes: the resident size stepped up at world changes
// and crept on between them. Mapped on their own they come and go whole.
//
// The heap gives back only its free top on its own. A world load frees the
// last world's blocks and its own file buffers all over the heap, under
// blocks that stay, so those pages stay resident until they are handed back.
#pragma once


namespace qx::client::platform {

// Blocks from 96 KiB mapped on their own, and the heap's free top returned
// from 64 MiB; both fixed for the run. Called once, early in main.
void FixHeapReturnThresholds();

// Hands the whole free pages of every heap back to the system (their
// addresses stay the heap's; a page is zero-filled when used again). It walks
// every free block, a few milliseconds: for moments such as the end of a
// world load, not for every frame.
void ReturnFreedHeap();

}  // namespace qx::client::platform
