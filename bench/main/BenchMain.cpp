// The benchmarks' main. The reports of the benchmark library go to the
// process's standard output and nothing else does: the client code's own
// lines (printf to stdout, the frame profiler's lines) are sent to standard
// error, so that --benchmark_format=json gives JSON a script can parse.
//
// Built with QX_BENCH_NEEDS_GL for the benchmarks that draw: before anything
// is timed it opens a hidden window with a GL context, retrying for a while
// (an X server under load can be slow to take a client), and exits with 2 and
// the reason when it cannot. The window stays open until the run ends, so the
// X server never sees its last client go between two benchmarks (a server
// started without -noreset resets then, and the next benchmark's window would
// find no display).
//
// std::cout writes through a buffer of main's frame; every way out of main
// puts the stream's own buffer back first, or the library's flush at exit
// would write through a buffer that is gone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>
#include <thread>

#if QX_BENCH_NEEDS_GL
#include "bench/HiddenGLWindow.h"
#endif

namespace {

// An output buffer over a C stream, for std::cout.
class FileOutBuf final : public std::streambuf {
 public:
  explicit FileOutBuf(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<size_t>(n), file_));
  }
  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
};

// Sends std::cout through a buffer while it lives and puts the old one back.
class CoutRedirect {
 public:
  explicit CoutRedirect(std::streambuf* buffer) : previous_(std::cout.rdbuf(buffer)) {}
  ~CoutRedirect() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
  }
  CoutRedirect(const CoutRedirect&) = delete;
  CoutRedirect& operator=(const CoutRedirect&) = delete;

 private:
  std::streambuf* previous_;
};

// The benchmark body; the report stream stays open until main returns.
int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) std::fprintf(stderr, "benchmark: unknown flag %s\n", argv[i]);
    benchmark::PrintDefaultHelp();
    return 1;
  }

#if QX_BENCH_NEEDS_GL
  std::unique_ptr<qx::bench::HiddenGLWindow> held;
  for (int attempt = 0; attempt < 20; ++attempt) {
    held = std::make_unique<qx::bench::HiddenGLWindow>(u"benchmark");
    if (held->Ready()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  if (!held->Ready()) {
    std::fprintf(stderr, "benchmark: no OpenGL context (%s); nothing was timed\n", held->Why().c_str());
    return 2;
  }
#endif

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::fflush(stdout);
  const int reportFd = dup(STDOUT_FILENO);
  std::FILE* report = reportFd >= 0 ? fdopen(reportFd, "w") : nullptr;
  if (report == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::fprintf(stderr, "benchmark: cannot separate the reports from the log lines\n");
    return 1;
  }
  int result = 0;
  {
    FileOutBuf reportBuf(report);
    CoutRedirect redirect(&reportBuf);
    result = RunBenchmarks(argc, argv);
  }
  std::fclose(report);
  return result;
}
