// The AVX-512 decipher kernels (32 blocks a step), called by the kernel
// dispatch of BlockDecipherKernels.cpp only; the CPU checks stay there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "assets/BlockDecipherKernels.h"

namespace qx::assets {

// Blocks of one AVX-512 kernel step.
inline constexpr size_t kAvx512DecipherStepBlocks = 32;

// Deciphers the whole 32-block steps among blocks with the kernel of
// keys.cipher and returns the blocks done; the caller has checked that the CPU
// runs AVX-512 F, BW, VBMI and GFNI. Each step is read whole before it is
// written, so output may equal input or lie before it.
size_t DecipherWithAvx512Kernel(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks);

}  // namespace qx::assets
