/*
 * Checks RSA signatures through Crypto++ and holds one process-wide verification key.
 * LoadUpdateVerifyKey reads the deployment text, ParseUpdateVerifyKey turns it into a blob, and
 * SetUpdateVerifyKey puts that in the slot UpdateVerifyKey returns. VerifyRsaSignature does not
 * look at the slot: it takes its blob as an argument and runs it through KeyOfBlob again. The slot
 * has no lock, so it must be filled before other threads read it.
 */
#include "updater/UpdateSignature.h"

#include <cryptopp/integer.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "platform/ClientLogWrite.h"

namespace qx::updater {

namespace {

constexpr uint8_t kPublicKeyBlobType = 0x06;
constexpr uint8_t kBlobVersion = 0x02;
constexpr uint32_t kRsaSignAlgorithm = 0x00002400;
constexpr uint32_t kRsaExchangeAlgorithm = 0x0000A400;
constexpr uint32_t kRsaPublicMagic = 0x31415352;  // "RSA1"
constexpr uint32_t kKeyBits = 2048;
constexpr size_t kModulusOffset = 20;

// Least significant byte first, whatever the alignment: 00 08 00 00 gives 2048.
uint32_t BlobU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

// The public key of a well-formed blob.
bool KeyOfBlob(const std::vector<uint8_t>& blob, CryptoPP::RSA::PublicKey& key) {
  // The size test comes first, so the fixed offsets below stay inside the blob.
  if (blob.size() != kVerifyKeyBlobSize || blob[0] != kPublicKeyBlobType || blob[1] != kBlobVersion) return false;
  const uint32_t algorithm = BlobU32(blob.data() + 4);
  if (algorithm != kRsaSignAlgorithm && algorithm != kRsaExchangeAlgorithm) return false;
  if (BlobU32(blob.data() + 8) != kRsaPublicMagic || BlobU32(blob.data() + 12) != kKeyBits) return false;
  const uint32_t exponent = BlobU32(blob.data() + 16);
  // An even exponent cannot belong to an RSA key, and with 1 the signature would simply equal the
  // padded message.
  if (exponent < 3 || exponent % 2 == 0) return false;
  // The blob has the modulus least significant byte first, but Integer reads the most significant
  // first. The reverse range runs from byte 275 down to byte 20 and leaves out the headers.
  std::vector<uint8_t> modulus(blob.rbegin(), blob.rend() - kModulusOffset);
  const CryptoPP::Integer n(modulus.data(), modulus.size());
  // The top bit must be set; leading zero bits would make a shorter key than the header states.
  if (n.BitCount() != kKeyBits) return false;
  key.Initialize(n, CryptoPP::Integer(static_cast<CryptoPP::word>(exponent)));
  return true;
}

std::vector<uint8_t>& KeySlot() {
  static std::vector<uint8_t> key;
  return key;
}

}  // namespace

bool VerifyRsaSignature(const std::vector<uint8_t>& data, const std::vector<uint8_t>& signature,
                        const std::vector<uint8_t>& keyBlob) {
  if (signature.size() != kSignatureSize) return false;
  CryptoPP::RSA::PublicKey key;
  if (!KeyOfBlob(keyBlob, key)) return false;
  // Crypto++ reports some failures by exception; for the caller they count as a failed check.
  try {
    CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA256>::Verifier verifier(key);
    return verifier.VerifyMessage(data.data(), data.size(), signature.data(), signature.size());
  } catch (const CryptoPP::Exception&) {
    return false;
  }
}

bool ParseUpdateVerifyKey(const std::string& text, std::vector<uint8_t>& blob, std::string& error) {
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, "Updater", "VerifyKey", kVerifyKeyBlobSize, 0xFFull, values, error)) {
    return false;
  }
  std::vector<uint8_t> parsed(values.begin(), values.end());
  CryptoPP::RSA::PublicKey key;
  if (!KeyOfBlob(parsed, key)) {
    error = "[Updater] VerifyKey is not a 2048-bit RSA public-key blob";
    return false;
  }
  // Assigned only after the check, so a failure leaves the caller's blob as it was.
  blob = std::move(parsed);
  return true;
}

const std::vector<uint8_t>& UpdateVerifyKey() { return KeySlot(); }

// References handed out by UpdateVerifyKey see the new key, since the slot itself stays.
void SetUpdateVerifyKey(std::vector<uint8_t> blob) { KeySlot() = std::move(blob); }

bool LoadUpdateVerifyKey() {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    ClientLogWrite("[DEPLOY] %s: the file is missing\r\n", client::kDeploymentPath);
    return false;
  }
  std::vector<uint8_t> blob;
  std::string error;
  if (!ParseUpdateVerifyKey(text, blob, error)) {
    ClientLogWrite("[DEPLOY] %s: %s\r\n", client::kDeploymentPath, error.c_str());
    return false;
  }
  SetUpdateVerifyKey(std::move(blob));
  return true;
}

}  // namespace qx::updater
