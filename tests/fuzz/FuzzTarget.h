// The entry point of a fuzz target: QX_FUZZ_TARGET(FuzzXxx)(data, size).
// Built for libFuzzer each target is a program of its own and this is
// libFuzzer's entry. Built for the replays (QX_FUZZ_REPLAYS) every target
// joins one program, compiled in batches, and the entry is registered under
// the target's name, which the replay driver is given first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qx::fuzz {

// A promise of the code under test that the input broke: prints the target
// (its source's name) and what broke, then stops the run, which keeps the
// input.
[[noreturn]] inline void Fail(const char* what, const char* file = __builtin_FILE()) {
  std::string_view target = file;
  target.remove_prefix(target.find_last_of('/') + 1);
  if (target.ends_with(".cpp")) target.remove_suffix(4);
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(target.size()), target.data(), what);
  std::abort();
}

// The input's byte at index, 0 past its end.
inline uint8_t ByteAt(const uint8_t* data, size_t size, size_t index) { return index < size ? data[index] : 0; }

}  // namespace qx::fuzz

#ifdef QX_FUZZ_REPLAYS

namespace qx::fuzz {

using FuzzEntry = int (*)(const uint8_t* data, size_t size);
// Registers an entry under its target's name at start-up; returns true.
bool RegisterFuzzTarget(const char* name, FuzzEntry entry);

}  // namespace qx::fuzz

#define QX_FUZZ_TARGET(name)                                       \
  static int name##Entry(const uint8_t* data, size_t size);        \
  [[maybe_unused]] static const bool name##Registered =            \
      ::qx::fuzz::RegisterFuzzTarget(#name, name##Entry);          \
  static int name##Entry

#else

#define QX_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput

#endif
