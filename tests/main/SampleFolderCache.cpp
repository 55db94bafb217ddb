/*
 * Names the cached folder after the writer program's build, has a child process fill it when the
 * cache asks for it, then copies it into the target. A step that fails ends the call with its own
 * text.
 */
#include "tests/main/SampleFolderCache.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "tools/writers/BuildFolderCache.h"
#include "tools/writers/ChildProcess.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace fs = std::filesystem;

std::string CopyCachedSampleFolder(const std::string& writer, const std::string& cacheRoot,
                                   const std::string& target) {
  std::error_code error;
  const std::string build = BuildNameOf(writer, error);
  if (error) return "cannot read " + writer + ": " + error.message();
  const auto writeFolder = [&writer](const fs::path& part) -> std::string {
    ChildProcess child(writer, {part.string()}, part.string());
    if (!child.Started()) return "make_sample_folder did not start";
    // A writer that hangs becomes a failure text after three minutes instead of holding up the
    // tests.
    if (!child.WaitFor(std::chrono::minutes(3))) return "make_sample_folder did not end";
    if (child.ExitCode() != 0) return "make_sample_folder failed with code " + std::to_string(child.ExitCode());
    return {};
  };
  fs::path cached;
  // The build's name is part of the folder's, so another build gets another folder.
  const std::string failed = EnsureBuildFolder(cacheRoot, "writer-" + build, writeFolder, cached);
  if (!failed.empty()) return failed;
  CopyFolderLinkingAssets(cached, target, MinimalFolderAssets::kAll, error);
  if (error) return "cannot copy " + cached.string() + " to " + target + ": " + error.message();
  return {};
}

}  // namespace qx::test
