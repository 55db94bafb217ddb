// The updater's signed file list as the connect server publishes it: a key
// pair made for the run, the list lines of files, the RSA signature, and the
// list header and chunk frames that carry a list to the client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrames.h"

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

}  // namespace qx::test
