/*
 * Seals a password into a self-contained blob with AES-GCM and opens it again. ProtectPassword and
 * UnprotectPassword must agree on the layout and on the account, which is authenticated but not
 * stored. Plain text from a failed opening is wiped before the function returns.
 */
#include "scenes/login/PasswordProtection.h"

#include <crypto++/aes.h>
#include <crypto++/gcm.h>
#include <crypto++/osrng.h>

#include <cstring>

namespace qx::scenes {

namespace {
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
}  // namespace

// Writes go through a volatile pointer so the compiler can't drop them as dead stores; clear()
// comes last because the loop needs the old size.
void WipeString(std::string& text) {
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

std::vector<uint8_t> ProtectPassword(const client::platform::UserSecretKey& key, const std::string& account,
                                     const std::string& password) {
  try {
    // An 8-byte password gives 12 + 8 + 16 = 36 bytes.
    std::vector<uint8_t> blob(kNonceBytes + password.size() + kTagBytes);
    CryptoPP::AutoSeededRandomPool random;
    // GCM must not see the same nonce twice under one key, so each call draws a new one.
    random.GenerateBlock(blob.data(), kNonceBytes);
    CryptoPP::GCM<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), blob.data(), kNonceBytes);
    cipher.EncryptAndAuthenticate(blob.data() + kNonceBytes, blob.data() + kNonceBytes + password.size(), kTagBytes,
                                  blob.data(), static_cast<int>(kNonceBytes),
                                  reinterpret_cast<const uint8_t*>(account.data()), account.size(),
                                  reinterpret_cast<const uint8_t*>(password.data()), password.size());
    return blob;
  } catch (const CryptoPP::Exception&) {
    return {};
  }
}

bool UnprotectPassword(const client::platform::UserSecretKey& key, const std::string& account,
                       const std::vector<uint8_t>& blob, std::string& password) {
  password.clear();
  // Keeps the unsigned subtraction below from wrapping; it also turns away the empty blob of a
  // failed ProtectPassword.
  if (blob.size() < kNonceBytes + kTagBytes) return false;
  const size_t length = blob.size() - kNonceBytes - kTagBytes;
  std::string plain(length, '\0');
  try {
    CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), blob.data(), kNonceBytes);
    const bool ok = cipher.DecryptAndVerify(reinterpret_cast<uint8_t*>(plain.data()),
                                            blob.data() + kNonceBytes + length, kTagBytes, blob.data(),
                                            static_cast<int>(kNonceBytes),
                                            reinterpret_cast<const uint8_t*>(account.data()), account.size(),
                                            blob.data() + kNonceBytes, length);
    if (!ok) {
      // Decryption may have filled the buffer before the tag check failed.
      WipeString(plain);
      return false;
    }
  } catch (const CryptoPP::Exception&) {
    WipeString(plain);
    return false;
  }
  password = std::move(plain);
  return true;
}

}  // namespace qx::scenes
