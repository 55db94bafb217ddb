// The sample game folder of the end-to-end roads, written by the built
// make_sample_folder once per build of it and copied for every road after.
// Writing it costs seconds of processor time (the pictures, the world, the
// video and music through ffmpeg). A copy links the files of the folders of
// pictures, sounds, models and worlds to the cached folder's and copies the
// rest, so a road's fixtures and its client, which replace a file whole and
// never write into one, leave the cache as it was.
#pragma once

#include <string>

namespace qx::test {

// Fills target (an existing, empty folder) with the folder the writer program
// makes without options. The first call after the writer was built writes it
// under cacheRoot (in a folder of its own, renamed into place once whole, so
// runs in parallel never read half a folder) and drops the folders of older
// builds; every call copies it, the asset folders' files as links. Empty on
// success, else what failed.
std::string CopyCachedSampleFolder(const std::string& writer, const std::string& cacheRoot,
                                   const std::string& target);

}  // namespace qx::test
