// The file callbacks the sound decoder reads through: every sound file is
// opened through the data-file system, never by the decoder itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DataFileSystem.h"

namespace qx::audio {

// Opens path through the data-file system; kAudioDoesNotExist when that
// yields nothing or a file that is not open.
int VfsOpen(const std::string& path, std::unique_ptr<client::data::IDataFile>& out);
// Reads into buffer; kAudioAtEnd when nothing came back for a non-zero request.
int VfsRead(client::data::IDataFile* file, void* buffer, int64_t count, int64_t& read);
// Origin 0 start, 1 current, 2 end. Offsets outside the signed 32-bit range
// are invalid arguments; a refused seek is a bad seek.
int VfsSeek(client::data::IDataFile* file, int64_t offset, int origin);
// The position; a negative one is a bad seek.
int VfsTell(client::data::IDataFile* file, int64_t& position);
int VfsSize(client::data::IDataFile* file, int64_t& size);

}  // namespace qx::audio
