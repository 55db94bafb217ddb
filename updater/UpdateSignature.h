// The verification key of the updater and the RSA signature check of the
// file list and of a new executable. The key is the deployment's: the
// [Updater] section of Data\Custom\deployment.ini holds it as a 276-byte
// public-key blob (8-byte blob header, 12-byte RSA header, the 2048-bit
// modulus least significant byte first), and no updatable path reaches that file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::updater {

inline constexpr size_t kVerifyKeyBlobSize = 276;
inline constexpr size_t kSignatureSize = 256;

// RSASSA-PKCS1-v1_5 with SHA-256 over all of data; the signature is most
// significant byte first and must be 256 bytes; the key blob must hold a
// 2048-bit key. Any malformed input gives false.
bool VerifyRsaSignature(const std::vector<uint8_t>& data, const std::vector<uint8_t>& signature,
                        const std::vector<uint8_t>& keyBlob);

// Parses the [Updater] VerifyKey entry of the deployment file's text and checks
// that it is a well-formed 2048-bit public-key blob.
bool ParseUpdateVerifyKey(const std::string& text, std::vector<uint8_t>& blob, std::string& error);

// The key the running client checks with; empty until it is loaded.
const std::vector<uint8_t>& UpdateVerifyKey();
void SetUpdateVerifyKey(std::vector<uint8_t> blob);

// Reads the key from Data\Custom\deployment.ini at start-up. A missing or
// malformed key writes one log line and returns false; start-up must then stop.
bool LoadUpdateVerifyKey();

}  // namespace qx::updater
