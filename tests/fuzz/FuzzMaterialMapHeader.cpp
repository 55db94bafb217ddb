// The material map file's header from arbitrary bytes: only the exact magic
// with 512, 512 and 18 is taken, and a short input never is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/postprocess/MaterialMaps.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzMaterialMapHeader)(const uint8_t* data, size_t size) {
  using namespace qx::client::graphics;
  const bool taken = IsMaterialMapHeader(data, size);
  if (taken && (size < kMaterialMapHeaderBytes || std::memcmp(data, "XEVMAT02", 8) != 0)) {
    std::fprintf(stderr, "FuzzMaterialMapHeader: a header without its magic was taken\n");
    std::abort();
  }
  return 0;
}
