// A start-up's worth of registry reads from a 1 MB settings file: the store
// reads and parses the file once, then answers each value from memory. The
// baseline reads the same file's bytes into memory and does nothing else, so
// "ratio" (plain read time / store time) says what the parse and the lookups
// cost on top of the read itself, under the same load of the machine.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"

namespace {

using qx::client::platform::RegistryStore;

constexpr size_t kFileBytes = 1 << 20;
constexpr int kReadsPerStart = 200;

// Sections of string and DWORD values until the file holds about 1 MB.
struct RegistryFile {
  RegistryFile() {
    path = (std::filesystem::temp_directory_path() / ("qx-registry-bench-" + std::to_string(getpid()) + ".ini"))
               .string();
    std::string text;
    int section = 0;
    while (text.size() < kFileBytes) {
      text += "[Section" + std::to_string(section) + "]\n";
      for (int value = 0; value < 100; ++value) {
        const std::string name = "Value" + std::to_string(value);
        text += name + (value % 2 == 0 ? "=dword:" + std::to_string(value * 7919)
                                       : "=sz:some text of a saved setting " + std::to_string(value)) +
                "\n";
        names.emplace_back("Section" + std::to_string(section), name);
      }
      ++section;
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out != nullptr) {
      std::fwrite(text.data(), 1, text.size(), out);
      std::fclose(out);
    }
    size = text.size();
  }
  ~RegistryFile() { std::remove(path.c_str()); }

  std::string path;
  size_t size = 0;
  std::vector<std::pair<std::string, std::string>> names;
};

const RegistryFile& File() {
  static const RegistryFile file;
  return file;
}

std::string PlainRead(const std::string& path) {
  std::string text;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return text;
  char buffer[65536];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof(buffer), in)) > 0) text.append(buffer, count);
  std::fclose(in);
  return text;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One start: a fresh store, then values spread over the whole file.
void BM_RegistryStartReads(benchmark::State& state) {
  const RegistryFile& file = File();
  const size_t stride = file.names.size() / kReadsPerStart;
  double storeSeconds = 0.0;
  double plainSeconds = 0.0;
  size_t found = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      RegistryStore store(file.path);
      for (int i = 0; i < kReadsPerStart; ++i) {
        const auto& [section, name] = file.names[static_cast<size_t>(i) * stride];
        uint32_t dword = 0;
        std::string text;
        if (store.ReadDword(section, name, dword) || store.ReadString(section, name, text)) ++found;
      }
    }
    const double seconds = SecondsSince(start);
    storeSeconds += seconds;
    state.SetIterationTime(seconds);

    start = std::chrono::steady_clock::now();
    const std::string bytes = PlainRead(file.path);
    benchmark::DoNotOptimize(bytes.data());
    plainSeconds += SecondsSince(start);
  }
  if (found != static_cast<size_t>(state.iterations()) * kReadsPerStart) state.SkipWithError("a value was not found");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
  state.counters["file_kb"] = static_cast<double>(file.size) / 1024.0;
  state.counters["reads"] = kReadsPerStart;
  if (storeSeconds > 0.0) state.counters["ratio"] = plainSeconds / storeSeconds;
}
BENCHMARK(BM_RegistryStartReads)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
