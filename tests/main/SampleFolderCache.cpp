#include "tests/main/SampleFolderCache.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "tools/writers/ChildProcess.h"

namespace qx::test {

namespace {

namespace fs = std::filesystem;

// The writer's build, as its size and modification time: a relink (also
// after a library it loads changed) gives another name.
std::string WriterBuildName(const std::string& writer, std::error_code& error) {
  const auto size = fs::file_size(writer, error);
  if (error) return {};
  const auto written = fs::last_write_time(writer, error);
  if (error) return {};
  return "writer-" + std::to_string(size) + "-" + std::to_string(written.time_since_epoch().count());
}

// Writes the folder for this build under root; empty on success.
std::string WriteCacheFolder(const std::string& writer, const fs::path& root, const std::string& build) {
  const fs::path part = root / (build + ".part-" + std::to_string(getpid()) + "-" +
                                std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())));
  std::error_code error;
  fs::remove_all(part, error);
  fs::create_directories(part, error);
  if (error) return "cannot make " + part.string() + ": " + error.message();
  ChildProcess child(writer, {part.string()}, part.string());
  if (!child.Started()) return "make_sample_folder did not start";
  if (!child.WaitFor(std::chrono::minutes(3))) return "make_sample_folder did not end";
  if (child.ExitCode() != 0) {
    fs::remove_all(part, error);
    return "make_sample_folder failed with code " + std::to_string(child.ExitCode());
  }
  // Another run may have put the same build's folder in place first: its
  // folder is as good, and this one goes.
  fs::rename(part, root / build, error);
  if (error) fs::remove_all(part, error);
  // Folders of earlier builds of the writer are no longer read.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(build, 0) != 0) fs::remove_all(entry.path(), error);
  }
  return {};
}

}  // namespace

std::string CopyCachedSampleFolder(const std::string& writer, const std::string& cacheRoot,
                                   const std::string& target) {
  std::error_code error;
  const std::string build = WriterBuildName(writer, error);
  if (error) return "cannot read " + writer + ": " + error.message();
  const fs::path root(cacheRoot);
  fs::create_directories(root, error);
  if (error) return "cannot make " + root.string() + ": " + error.message();
  const fs::path cached = root / build;
  if (!fs::is_directory(cached, error)) {
    const std::string failed = WriteCacheFolder(writer, root, build);
    if (!failed.empty()) return failed;
  }
  fs::copy(cached, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) return "cannot copy " + cached.string() + " to " + target + ": " + error.message();
  return {};
}

}  // namespace qx::test
