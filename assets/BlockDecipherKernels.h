// Many-blocks-at-once decipher kernels (AVX-512 and AVX2) for the payload
// ciphers that run well side by side: TEA, 3-Way, CAST-128 and MARS (table
// gathers), RC5, RC6, IDEA and GOST. They are fed the round keys of the
// library's own key schedule and give its bits; the library deciphers
// whatever they leave (tails, other ciphers, CPUs without AVX2).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::assets {

// Round keys of one keyed payload cipher.
struct DecipherKernelKeys {
  // Payload cipher index 0..7; -1: no kernel.
  int cipher = -1;
  // Rounds of TEA, 3-Way, CAST-128, RC5 and RC6.
  int rounds = 0;
  // TEA: k0..k3 and the starting sum; 3-Way: the three decipher keys;
  // CAST-128: the 16 masking and then the 16 rotation keys; RC5 and RC6: the
  // expanded key table; MARS: the 40 key words; IDEA: the 52 decipher
  // subkeys; GOST: the eight key words.
  uint32_t words[52] = {};
  // CAST-128: the library's four 256-word S-boxes, one after the other;
  // MARS: its 512-word S-box.
  const uint32_t* tables = nullptr;
  // GOST: the S-box outputs of byte i of a word, [2i] for its low nibble,
  // [2i + 1] for its high nibble (already in the high nibble).
  uint8_t nibbles[8][16] = {};
};

// The 52 IDEA decipher subkeys of a 16-byte key, in the order the rounds use them.
void IdeaDecipherSubkeys(const uint8_t* key, uint32_t subkeys[52]);

// Blocks of the smallest kernel step of cipher index & 7 (0: no kernel for
// it); every kernel step is a whole number of these.
int DecipherKernelBatch(int cipher);

// The CPU runs the kernel of keys (AVX2 and a kernel for its cipher).
bool DecipherKernelAvailable(const DecipherKernelKeys& keys);

// Deciphers the whole batches among blocks from input to output and returns
// the blocks done (0 without a kernel): the widest kernel the CPU runs takes
// its whole steps, the next the rest. Output may equal input or lie before
// it: each batch is read whole before it is written.
size_t DecipherWithKernel(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks);

// The instruction sets the kernels are built for, widest first: AVX-512
// (F, BW, VBMI and GFNI) takes 32 blocks a step, AVX2 16.
enum class DecipherKernelWidth { kAvx512, kAvx2 };
inline constexpr DecipherKernelWidth kDecipherKernelWidths[] = {DecipherKernelWidth::kAvx512,
                                                                DecipherKernelWidth::kAvx2};

// The CPU runs kernels of width.
bool DecipherKernelWidthAvailable(DecipherKernelWidth width);
// Blocks of one step of width.
size_t DecipherKernelStepBlocks(DecipherKernelWidth width);
// DecipherWithKernel with kernels of width alone (whole steps of it; 0 where
// the CPU lacks it), so that every width can be checked on one machine.
size_t DecipherWithKernelWidth(DecipherKernelWidth width, const DecipherKernelKeys& keys, const uint8_t* input,
                               uint8_t* output, size_t blocks);

}  // namespace qx::assets
