// Writes the sample game folder the README's run command starts the client in.
// Usage: make_sample_folder <folder>
#include <cstdio>
#include <exception>

#include "tools/sample/SampleWorldContent.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    const qx::sample::SampleMediaWritten media = qx::sample::WriteSampleGameFolder(argv[1]);
    if (!media.music) std::fprintf(stderr, "make_sample_folder: no login music (ffmpeg)\n");
    if (!media.video)
      std::fprintf(stderr, "make_sample_folder: no login video (ffmpeg); the login scene shows its still art\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_folder: %s\n", e.what());
    return 1;
  }
  std::printf("sample game folder written to %s\n", argv[1]);
  return 0;
}
