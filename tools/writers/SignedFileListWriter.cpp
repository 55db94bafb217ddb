#include "tools/writers/SignedFileListWriter.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdio>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kHead = 0xF4;

void PutU32(Bytes& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

UpdateKeyPair KeyPairFrom(CryptoPP::RandomNumberGenerator& random) {
  CryptoPP::RSA::PrivateKey key;
  key.GenerateRandomWithKeySize(random, 2048);
  UpdateKeyPair pair;
  pair.publicBlob.assign(276, 0);
  pair.publicBlob[0] = 0x06;
  pair.publicBlob[1] = 0x02;
  PutU32(pair.publicBlob, 4, 0x00002400);
  PutU32(pair.publicBlob, 8, 0x31415352);
  PutU32(pair.publicBlob, 12, 2048);
  PutU32(pair.publicBlob, 16, static_cast<uint32_t>(key.GetPublicExponent().ConvertToLong()));
  Bytes modulus(256);
  key.GetModulus().Encode(modulus.data(), modulus.size());
  std::reverse_copy(modulus.begin(), modulus.end(), pair.publicBlob.begin() + 20);
  CryptoPP::ByteQueue queue;
  key.Save(queue);
  pair.privateKey.resize(static_cast<size_t>(queue.MaxRetrievable()));
  queue.Get(pair.privateKey.data(), pair.privateKey.size());
  return pair;
}

}  // namespace

UpdateKeyPair MakeUpdateKeyPair() {
  CryptoPP::AutoSeededRandomPool random;
  return KeyPairFrom(random);
}

const UpdateKeyPair& TestUpdateKeyPair() {
  static const UpdateKeyPair pair = MakeUpdateKeyPair();
  return pair;
}

const UpdateKeyPair& FixedUpdateKeyPair() {
  static const UpdateKeyPair pair = [] {
    // AES in OFB mode over a fixed key and vector: the same stream, and so
    // the same primes, in every process.
    const uint8_t key[CryptoPP::AES::DEFAULT_KEYLENGTH] = {'Q', 'X', ' ', 'f', 'i', 'x', 'e', 'd',
                                                           ' ', 'u', 'p', 'd', 'a', 't', 'e', 's'};
    const uint8_t iv[CryptoPP::AES::BLOCKSIZE] = {};
    CryptoPP::OFB_Mode<CryptoPP::AES>::Encryption random(key, sizeof key, iv);
    return KeyPairFrom(random);
  }();
  return pair;
}

std::string VerifyKeyEntry(const Bytes& publicBlob) {
  std::string entry;
  char hex[8];
  for (uint8_t value : publicBlob) {
    std::snprintf(hex, sizeof(hex), "0x%02X", value);
    entry += (entry.empty() ? "" : ",") + std::string(hex);
  }
  return entry;
}

Bytes SignWithUpdateKey(const Bytes& data, const Bytes& privateKey) {
  CryptoPP::ByteQueue queue;
  queue.Put(privateKey.data(), privateKey.size());
  CryptoPP::RSA::PrivateKey key;
  key.Load(queue);
  CryptoPP::AutoSeededRandomPool random;
  CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA256>::Signer signer(key);
  Bytes signature(signer.MaxSignatureLength());
  signature.resize(signer.SignMessage(random, data.data(), data.size(), signature.data()));
  return signature;
}

Bytes Md5Bytes(const Bytes& data) {
  Bytes digest(16);
  CryptoPP::Weak::MD5().CalculateDigest(digest.data(), data.data(), data.size());
  return digest;
}

std::string FileListLine(const Bytes& content, const std::string& path) {
  std::string line;
  char hex[4];
  for (uint8_t value : Md5Bytes(content)) {
    std::snprintf(hex, sizeof(hex), "%02x", value);
    line += hex;
  }
  return line + " " + std::to_string(content.size()) + " " + path + "\n";
}

Bytes MakeSignedListHeader(const Bytes& list, uint32_t fileCount, const Bytes& signature) {
  Bytes data(282, 0);
  data[0] = 0x10;
  data[1] = 0;
  PutU32(data, 2, fileCount);
  PutU32(data, 6, static_cast<uint32_t>(list.size()));
  const Bytes digest = Md5Bytes(list);
  std::copy(digest.begin(), digest.end(), data.begin() + 10);
  std::copy_n(signature.begin(), std::min<size_t>(signature.size(), 256), data.begin() + 26);
  return MakeC2Frame(kHead, data);
}

std::vector<Bytes> MakeListChunks(const Bytes& list, size_t chunkSize) {
  std::vector<Bytes> chunks;
  for (size_t offset = 0; offset < list.size(); offset += chunkSize) {
    const size_t count = std::min(chunkSize, list.size() - offset);
    Bytes data(15 + count, 0);
    data[0] = 0x11;
    PutU32(data, 1, 0xFFFFFFFFu);
    PutU32(data, 5, static_cast<uint32_t>(list.size()));
    PutU32(data, 9, static_cast<uint32_t>(offset));
    data[13] = static_cast<uint8_t>(count);
    data[14] = static_cast<uint8_t>(count >> 8);
    std::copy_n(list.begin() + static_cast<std::ptrdiff_t>(offset), count, data.begin() + 15);
    chunks.push_back(MakeC2Frame(kHead, data));
  }
  return chunks;
}

Bytes MakeFileChunk(uint32_t index, uint32_t total, uint32_t offset, const Bytes& bytes) {
  Bytes data(15 + bytes.size(), 0);
  data[0] = 0x11;
  PutU32(data, 1, index);
  PutU32(data, 5, total);
  PutU32(data, 9, offset);
  data[13] = static_cast<uint8_t>(bytes.size());
  data[14] = static_cast<uint8_t>(bytes.size() >> 8);
  std::copy(bytes.begin(), bytes.end(), data.begin() + 15);
  return MakeC2Frame(kHead, data);
}

std::vector<Bytes> MakeFileChunks(uint32_t index, const Bytes& content, size_t chunkSize) {
  std::vector<Bytes> chunks;
  size_t offset = 0;
  do {
    const size_t count = std::min(chunkSize, content.size() - offset);
    const Bytes piece(content.begin() + static_cast<std::ptrdiff_t>(offset),
                      content.begin() + static_cast<std::ptrdiff_t>(offset + count));
    chunks.push_back(MakeFileChunk(index, static_cast<uint32_t>(content.size()), static_cast<uint32_t>(offset), piece));
    offset += count;
  } while (offset < content.size());
  return chunks;
}

Bytes MakeFileRefusal(uint8_t status) { return MakeC1Frame(kHead, {0x12, status, 0, 0, 0, 0}); }

Bytes MakeNewClientAnswer(const Bytes& executable) {
  Bytes data(22, 0);
  data[0] = 0x0B;
  data[1] = 1;
  PutU32(data, 2, static_cast<uint32_t>(executable.size()));
  const Bytes digest = Md5Bytes(executable);
  std::copy(digest.begin(), digest.end(), data.begin() + 6);
  return MakeC1Frame(kHead, data);
}

std::vector<Bytes> MakeExecutableChunks(const Bytes& executable, size_t chunkSize) {
  std::vector<Bytes> chunks;
  for (size_t offset = 0; offset < executable.size(); offset += chunkSize) {
    const size_t count = std::min(chunkSize, executable.size() - offset);
    Bytes data(11 + count, 0);
    data[0] = 0x0C;
    PutU32(data, 1, static_cast<uint32_t>(executable.size()));
    PutU32(data, 5, static_cast<uint32_t>(offset));
    data[9] = static_cast<uint8_t>(count);
    data[10] = static_cast<uint8_t>(count >> 8);
    std::copy_n(executable.begin() + static_cast<std::ptrdiff_t>(offset), count, data.begin() + 11);
    chunks.push_back(MakeC2Frame(kHead, data));
  }
  return chunks;
}

Bytes MakeExecutableSignature(const Bytes& signature) {
  Bytes data(257, 0);
  data[0] = 0x0D;
  std::copy_n(signature.begin(), std::min<size_t>(signature.size(), 256), data.begin() + 1);
  return MakeC2Frame(kHead, data);
}

}  // namespace qx::test
