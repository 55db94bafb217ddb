#include "net/StreamScramble.h"

#include <cstring>

namespace qx::network {

namespace {
uint8_t g_addKey = 0;
uint8_t g_xorKey = 0;
}  // namespace

void SetStreamScrambleKeys(uint8_t addKey, uint8_t xorKey) {
  g_addKey = addKey;
  g_xorKey = xorKey;
}

uint8_t StreamScrambleAddKey() { return g_addKey; }
uint8_t StreamScrambleXorKey() { return g_xorKey; }

namespace {

// 32 bytes at a time: one register where the processor has AVX2 (a clone of
// the function is made for it and picked at start), two otherwise.
typedef uint8_t Lane32 __attribute__((vector_size(32)));
constexpr size_t kLane = sizeof(Lane32);

#if defined(__x86_64__) && defined(__GNUC__)
#define QX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QX_VECTOR_CLONES
#endif

}  // namespace

QX_VECTOR_CLONES void ScrambleStream(uint8_t* out, const uint8_t* in, size_t count) {
  const uint8_t add = g_addKey;
  const uint8_t mask = g_xorKey;
  size_t i = 0;
  for (; i + kLane <= count; i += kLane) {
    Lane32 v;
    std::memcpy(&v, in + i, kLane);
    v = (v + add) ^ mask;
    std::memcpy(out + i, &v, kLane);
  }
  for (; i < count; ++i) out[i] = static_cast<uint8_t>(static_cast<uint8_t>(in[i] + add) ^ mask);
}

QX_VECTOR_CLONES void UnscrambleStream(uint8_t* data, size_t count) {
  const uint8_t add = g_addKey;
  const uint8_t mask = g_xorKey;
  size_t i = 0;
  for (; i + kLane <= count; i += kLane) {
    Lane32 v;
    std::memcpy(&v, data + i, kLane);
    v = (v ^ mask) - add;
    std::memcpy(data + i, &v, kLane);
  }
  for (; i < count; ++i) data[i] = static_cast<uint8_t>((data[i] ^ mask) - add);
}

}  // namespace qx::network
