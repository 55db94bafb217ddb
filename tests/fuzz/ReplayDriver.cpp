// Runs a fuzz target without libFuzzer: a fixed-seed stream of inputs built
// from structured fragments (brackets, separators, numbers, bytes), so every
// CI run exercises the same cases and a crash is reproducible; then every
// file of the target's kept corpus (tests/fuzz/corpus/<target>, or the name in
// lower case with underscores: FuzzReceivePath -> receive_path), if it has one.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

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

// "FuzzReceivePath" -> "receive_path".
std::string CorpusName(std::string target) {
  if (target.rfind("Fuzz", 0) == 0) target.erase(0, 4);
  std::string name;
  for (char c : target) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isupper(byte) != 0 && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(byte));
  }
  return name;
}

// The corpus folders beside this source file (the build names them, as
// __FILE__ may be relative), named as the target or in the older lower-case
// form; none when the build gave no absolute path.
std::filesystem::path CorpusFolder(const char* program) {
#ifdef QX_FUZZ_CORPUS_DIR
  const std::filesystem::path corpus(QX_FUZZ_CORPUS_DIR);
#else
  const std::filesystem::path corpus = std::filesystem::path(__FILE__).parent_path() / "corpus";
#endif
  if (!corpus.is_absolute() || program == nullptr) return {};
  const std::string target = std::filesystem::path(program).filename().string();
  std::error_code error;
  const std::filesystem::path named = corpus / target;
  if (std::filesystem::is_directory(named, error)) return named;
  return corpus / CorpusName(target);
}

int ReplayCorpus(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return 0;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++replayed;
  }
  return replayed;
}

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
  std::mt19937 rng(20261216u);
  LLVMFuzzerTestOneInput(nullptr, 0);
  for (long i = 0; i < runs; ++i) {
    const std::vector<uint8_t> input = MakeInput(rng);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  const std::filesystem::path corpus = CorpusFolder(argc > 0 ? argv[0] : nullptr);
  const int replayed = ReplayCorpus(corpus);
  if (replayed > 0) std::printf("replayed %d corpus inputs from %s\n", replayed, corpus.string().c_str());
  return 0;
}
