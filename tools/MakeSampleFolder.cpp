// Writes the sample game folder the README's run command starts the client in.
// Usage: make_sample_folder [--html-items] <folder>
// --html-items switches the HTML inventory, item grids and item tooltip on.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/writers/ItemDocumentWriter.h"
#include "tools/sample/SampleWorldContent.h"

int main(int argc, char** argv) {
  const bool htmlItems = argc == 3 && std::strcmp(argv[1], "--html-items") == 0;
  if (argc != 2 && !htmlItems) {
    std::fprintf(stderr, "usage: %s [--html-items] <folder>\n", argv[0]);
    return 2;
  }
  const char* folder = argv[argc - 1];
  try {
    const qx::sample::SampleMediaWritten media = qx::sample::WriteSampleGameFolder(folder);
    if (htmlItems) qx::test::EnableItemPanels(folder);
    if (!media.music) std::fprintf(stderr, "make_sample_folder: no login music (ffmpeg)\n");
    if (!media.video)
      std::fprintf(stderr, "make_sample_folder: no login video (ffmpeg); the login scene shows its still art\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_folder: %s\n", e.what());
    return 1;
  }
  std::printf("sample game folder written to %s\n", folder);
  return 0;
}
