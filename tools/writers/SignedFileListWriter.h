// The updater's signed file list as the connect server publishes it: a key
// pair made for the run, the list lines of files, the RSA signature, the
// list header and chunk frames that carry a list to the client, and the
// frames of the files and the new executable it fetches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct UpdateKeyPair {
  Bytes publicBlob;  // 276 bytes, the form the deployment file holds
  Bytes privateKey;  // PKCS#8 DER, kept by the publisher only
};

// A fresh 2048-bit key pair.
UpdateKeyPair MakeUpdateKeyPair();
// One pair made on first use and kept for the process, so every game folder a
// test or tool writes checks lists with the same key.
const UpdateKeyPair& TestUpdateKeyPair();
// A pair made from a fixed seed, the same in every process: for files that
// must come out byte for byte alike in every run (the fuzz seeds), never for
// a list a test signs and checks.
const UpdateKeyPair& FixedUpdateKeyPair();
// The deployment file's entry: the public blob as comma-separated hex bytes.
std::string VerifyKeyEntry(const Bytes& publicBlob);

// RSASSA-PKCS1-v1_5 with SHA-256, most significant byte first (256 bytes).
Bytes SignWithUpdateKey(const Bytes& data, const Bytes& privateKey);

// "md5hex size path" with an LF, for the file's bytes.
std::string FileListLine(const Bytes& content, const std::string& path);
Bytes Md5Bytes(const Bytes& data);

// 0xF4/0x10 (C2, 286 bytes) with status 0 for the list: its count, size, MD5 and signature.
Bytes MakeSignedListHeader(const Bytes& list, uint32_t fileCount, const Bytes& signature);
// 0xF4/0x11 (C2) chunks of the list (index 0xFFFFFFFF) of at most chunkSize bytes.
std::vector<Bytes> MakeListChunks(const Bytes& list, size_t chunkSize = 6000);
// 0xF4/0x11 (C2) chunk of a listed file (its entry index) and all of a file's
// chunks in order (one empty chunk for an empty file).
Bytes MakeFileChunk(uint32_t index, uint32_t total, uint32_t offset, const Bytes& bytes);
std::vector<Bytes> MakeFileChunks(uint32_t index, const Bytes& content, size_t chunkSize = 6000);
// 0xF4/0x12 (C1, 9 bytes): the file refusal (1 the publication changed).
Bytes MakeFileRefusal(uint8_t status);
// 0xF4/0x0B (C1, 25 bytes) with status 1: a new executable of that content.
Bytes MakeNewClientAnswer(const Bytes& executable);
// 0xF4/0x0C (C2) chunks of a new executable; 0xF4/0x0D (C2, 261 bytes) its signature.
std::vector<Bytes> MakeExecutableChunks(const Bytes& executable, size_t chunkSize = 6000);
Bytes MakeExecutableSignature(const Bytes& signature);

}  // namespace qx::test
