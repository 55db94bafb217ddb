// Runs a fuzz target without libFuzzer: a fixed-seed stream of inputs built
// from structured fragments (brackets, separators, numbers, bytes), so every
// CI run exercises the same cases and a crash is reproducible; then every
// file of the corpus folder given as the third argument
// (tests/fuzz/corpus/<target>: the seeds tools/make_fuzz_corpus writes and
// the inputs kept from fuzzing runs). Every target is registered in the one
// program under its name (FuzzTarget.h).
//   fuzz_tests FuzzXxx <generated runs> [corpus folder]
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

namespace qx::fuzz {
namespace {

std::map<std::string, FuzzEntry>& Targets() {
  static std::map<std::string, FuzzEntry> targets;
  return targets;
}

}  // namespace

bool RegisterFuzzTarget(const char* name, FuzzEntry entry) {
  Targets()[name] = entry;
  return true;
}

}  // namespace qx::fuzz

namespace {

const char* const kFragments[] = {
    "[", "]", "=", "\r\n", "\n", "\r", ";", "#", "\"", "'", " ", "\t", "\xEF\xBB\xBF",
    "0", "-1", "2147483648", "-2147483649", "0x10", "abc", "Section", "Key", "|", "\\", "/",
    "..", "\x00", "\xFF", "\xC3\xA3", "\xED\xA0\x80", "%s", "%n", "{", "}", ":", ",",
};

std::vector<uint8_t> MakeInput(std::mt19937& rng) {
  std::vector<uint8_t> out;
  const int pieces = static_cast<int>(rng() % 64);
  for (int i = 0; i < pieces; ++i) {
    if (rng() % 4 == 0) {
      const int n = static_cast<int>(rng() % 8) + 1;
      for (int k = 0; k < n; ++k) out.push_back(static_cast<uint8_t>(rng()));
    } else {
      const std::string f = kFragments[rng() % (sizeof(kFragments) / sizeof(kFragments[0]))];
      // "\x00" collapses to an empty literal; push the byte explicitly.
      if (f.empty()) out.push_back(0);
      out.insert(out.end(), f.begin(), f.end());
    }
  }
  return out;
}

int ReplayCorpus(qx::fuzz::FuzzEntry target, const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return 0;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target(input.data(), input.size());
    ++replayed;
  }
  return replayed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <target> [generated runs] [corpus folder]\n", argv[0]);
    return 2;
  }
  const auto& targets = qx::fuzz::Targets();
  const auto found = targets.find(argv[1]);
  if (found == targets.end()) {
    std::fprintf(stderr, "%s: no fuzz target named %s\n", argv[0], argv[1]);
    return 2;
  }
  const qx::fuzz::FuzzEntry entry = found->second;
  const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000;
  std::mt19937 rng(20261216u);
  entry(nullptr, 0);
  for (long i = 0; i < runs; ++i) {
    const std::vector<uint8_t> input = MakeInput(rng);
    entry(input.data(), input.size());
  }
  if (argc > 3) {
    // A named corpus that is missing or empty is a broken set-up, not a pass.
    const std::filesystem::path corpus = argv[3];
    const int replayed = ReplayCorpus(entry, corpus);
    if (replayed == 0) {
      std::fprintf(stderr, "no corpus inputs in %s\n", corpus.string().c_str());
      return 1;
    }
    std::printf("replayed %d corpus inputs from %s\n", replayed, corpus.string().c_str());
  }
  return 0;
}
