#include "updater/UpdateCheck.h"

#include <cstdio>
#include <cstdlib>

#include "app/ClientClock.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/ClientLog.h"
#include "platform/ExecutablePath.h"
#include "updater/UpdateFiles.h"
#include "updater/UpdateSignature.h"

namespace qx::updater {

namespace {

constexpr const char* kCheckingFiles = "Verificando arquivos do jogo...";
constexpr const char* kCheckingClient = "Verificando o cliente...";
constexpr const char* kBadListHeader = "Resposta de manifesto invalida.";
constexpr const char* kNoValidList = "Servidor sem lista oficial valida de arquivos.";
constexpr const char* kBadDataChunk = "Pacote de arquivo invalido.";
constexpr const char* kBadChunkSize = "Tamanho de arquivo invalido.";
constexpr const char* kBadListSequence = "Sequencia do manifesto invalida.";
constexpr const char* kFileRefused = "Arquivo recebido recusado (sequencia, hash ou gravacao).";
constexpr const char* kBadFileAnswer = "Resposta de arquivo invalida.";
constexpr const char* kBadConfirmation = "Confirmacao de arquivos invalida.";
constexpr const char* kBadClientAnswer = "Resposta de versao do cliente invalida.";
constexpr const char* kClientOutdated = "Qxclient desatualizado; atualizacao oficial indisponivel.";
constexpr const char* kCannotWriteClient = "Nao foi possivel gravar o Qxclient novo.";
constexpr const char* kBadExecutableChunk = "Pacote do Qxclient invalido.";
constexpr const char* kBadSignature = "Assinatura de atualizacao invalida.";
constexpr const char* kUnreadableClient = "Nao foi possivel conferir o Qxclient.exe.";
constexpr const char* kListRefused = "Lista de arquivos recusada: assinatura digital ou formato INVALIDO.";
constexpr const char* kCannotWriteFile = "Nao foi possivel gravar um arquivo de atualizacao.";
constexpr const char* kConfirming = "Confirmando os arquivos com o servidor...";
constexpr const char* kPublicationChanging = "A publicacao mudou repetidamente. Tente novamente mais tarde.";
constexpr const char* kTimedOut = "Tempo de atualizacao esgotado. Reconecte para tentar novamente.";

constexpr int kListHeaderSize = 286;
constexpr int kClientAnswerSize = 25;
constexpr uint32_t kListIndex = 0xFFFFFFFFu;
constexpr uint32_t kLargestChunk = 6000;
constexpr int kConfirmAnswerSize = 5;
constexpr uint32_t kMostRestarts = 3;

uint32_t ReadU32LE(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

void SendAsBuilt(const uint8_t* frame, size_t size) {
  if (size < 4) return;
  network::CStreamPacketEngine packet;
  packet.Init(frame[0], frame[2]);
  packet.AddData(frame + 3, static_cast<int>(size - 3), false);
  packet.Send(network::SendPath::kPlain);
}

}  // namespace

UpdateCheck::UpdateCheck()
    : UpdateCheck(Hooks{SendAsBuilt, [] { network::RequestServerListOrUpdate(); },
                        [] { return client::platform::ExecutablePath(); },
                        [] { return static_cast<uint64_t>(client::runtime::GetClockService().ElapsedMs()); },
                        [] { return UpdateVerifyKey(); }}) {}

UpdateCheck::UpdateCheck(Hooks hooks) : hooks_(std::move(hooks)) { Reset(); }

void UpdateCheck::Reset() {
  statusLine_.clear();
  state_ = UpdaterState::kIdle;
  listBytes_.clear();
  listSignature_.clear();
  entries_.clear();
  downloadList_.clear();
  restartCount_ = 0;
  listDigest_ = {};
  declaredFileCount_ = 0;
  listBytesReceived_ = 0;
  checkStart_ = lastActivity_ = hooks_.now();
}

void UpdateCheck::SetStatus(const std::string& line) {
  statusLine_ = line;
  ClientLogWrite("[QXCLIENTCHECK/DATACHECK] %s\r\n", line.c_str());
}

void UpdateCheck::Fail(const std::string& message) {
  state_ = UpdaterState::kFailed;
  SetStatus(message);
}

void UpdateCheck::SendListRequest() {
  const uint8_t request[5] = {0xC1, 5, kUpdaterHead, kListSubCode, 1};
  hooks_.sendRequest(request, sizeof(request));
}

void UpdateCheck::StartCheck() {
  if (state_ != UpdaterState::kIdle) return;
  state_ = UpdaterState::kWaitingListHeader;
  checkStart_ = hooks_.now();
  SetStatus(kCheckingFiles);
  SendListRequest();
  lastActivity_ = hooks_.now();
}

void UpdateCheck::StartClientCheck() {
  std::vector<uint8_t> executable;
  const std::string path = hooks_.executablePath();
  Md5Digest digest{};
  if (path.empty() || !ReadWholeFile(path, executable, kLargestExecutable) || executable.empty() ||
      !ComputeMd5(executable, digest)) {
    Fail(kUnreadableClient);
    return;
  }
  state_ = UpdaterState::kWaitingClientAnswer;
  SetStatus(kCheckingClient);
  uint8_t request[24] = {0xC1, 24, kUpdaterHead, kClientCheckSubCode};
  std::copy(digest.begin(), digest.end(), request + 4);
  const auto size = static_cast<uint32_t>(executable.size());
  for (int i = 0; i < 4; ++i) request[20 + i] = static_cast<uint8_t>(size >> (8 * i));
  hooks_.sendRequest(request, sizeof(request));
  lastActivity_ = hooks_.now();
}

void UpdateCheck::HandlePacket(const uint8_t* frame, int size) {
  if (frame == nullptr || size <= 3) return;
  const bool longFrame = frame[0] == 0xC2;
  if (longFrame && size <= 4) return;
  if (state_ == UpdaterState::kRestarting || state_ == UpdaterState::kFailed) return;
  lastActivity_ = hooks_.now();
  const uint8_t subCode = frame[longFrame ? 4 : 3];
  switch (subCode) {
    case kListSubCode:
      OnListHeader(frame, size, longFrame);
      break;
    case kDataChunkSubCode:
      OnDataChunk(frame, size, longFrame);
      break;
    case kFileSubCode:
      // No file is ever asked for yet, so no refusal can answer one.
      if (state_ == UpdaterState::kWaitingListHeader || state_ == UpdaterState::kReceivingList) break;
      Fail(kBadFileAnswer);
      break;
    case kConfirmSubCode:
      OnConfirmAnswer(frame, size);
      break;
    case kClientCheckSubCode:
      OnClientAnswer(frame, size);
      break;
    case kExecutableChunkSubCode:
      Fail(kBadExecutableChunk);
      break;
    case kExecutableSignatureSubCode:
      if (state_ == UpdaterState::kWaitingListHeader || state_ == UpdaterState::kReceivingList) break;
      Fail(kBadSignature);
      break;
    default:
      break;
  }
}

void UpdateCheck::OnListHeader(const uint8_t* frame, int size, bool longFrame) {
  if (state_ != UpdaterState::kWaitingListHeader || !longFrame || size != kListHeaderSize) {
    Fail(kBadListHeader);
    return;
  }
  const uint8_t status = frame[5];
  const uint32_t fileCount = ReadU32LE(frame + 6);
  const uint32_t listSize = ReadU32LE(frame + 10);
  if (status == 2) {
    StartClientCheck();
  } else if (status == 0 && fileCount >= 1 && fileCount <= 65535 && listSize >= 1 && listSize <= kLargestList) {
    listBytes_.assign(listSize, 0);
    listBytesReceived_ = 0;
    declaredFileCount_ = fileCount;
    std::copy(frame + 14, frame + 30, listDigest_.begin());
    listSignature_.assign(frame + 30, frame + kListHeaderSize);
    state_ = UpdaterState::kReceivingList;
  } else {
    Fail(kNoValidList);
  }
}

void UpdateCheck::OnDataChunk(const uint8_t* frame, int size, bool longFrame) {
  if (state_ == UpdaterState::kWaitingListHeader) return;
  if (size < 19 || !longFrame) {
    Fail(kBadDataChunk);
    return;
  }
  const uint32_t index = ReadU32LE(frame + 5);
  const uint32_t total = ReadU32LE(frame + 9);
  const uint32_t offset = ReadU32LE(frame + 13);
  const uint32_t count = static_cast<uint32_t>(frame[17]) | static_cast<uint32_t>(frame[18]) << 8;
  if (static_cast<uint32_t>(size) != 19 + count || count > kLargestChunk || offset > total || count > total - offset) {
    Fail(kBadChunkSize);
    return;
  }
  if (index != kListIndex) {
    // No file is fetched yet, so a file chunk is never one the check expects.
    Fail(kFileRefused);
    return;
  }
  if (state_ != UpdaterState::kReceivingList || total != listBytes_.size() || offset != listBytesReceived_ ||
      count == 0) {
    Fail(kBadListSequence);
    return;
  }
  std::copy(frame + 19, frame + 19 + count, listBytes_.begin() + offset);
  listBytesReceived_ += count;
  if (listBytesReceived_ < listBytes_.size()) return;
  RunDataCheck();
}

void UpdateCheck::RunDataCheck() {
  Md5Digest digest{};
  std::string error;
  const bool trusted = ComputeMd5(listBytes_, digest) && digest == listDigest_ &&
                       VerifyUpdateManifest(listBytes_, listSignature_, hooks_.verifyKey(), entries_, error) &&
                       entries_.size() == declaredFileCount_;
  if (!trusted) {
    entries_.clear();
    Fail(kListRefused);
    return;
  }
  const std::string base = DirectoryOfPath(hooks_.executablePath());
  downloadList_.clear();
  for (uint32_t index = 0; index < entries_.size(); ++index) {
    if (!IsFileInPlace(base, entries_[index], false)) downloadList_.push_back(index);
  }
  ClientLogWrite("[DATACHECK] %u arquivos conferidos, %u downloads, %llu ms\r\n",
                 static_cast<unsigned>(entries_.size()), static_cast<unsigned>(downloadList_.size()),
                 static_cast<unsigned long long>(hooks_.now() - checkStart_));
  if (!downloadList_.empty()) {
    // Fetching listed files is not built yet: no candidate file can be written.
    ClientLogWrite("[Updater] %u listed files differ; fetching them is not available.\r\n",
                   static_cast<unsigned>(downloadList_.size()));
    Fail(kCannotWriteFile);
    return;
  }
  state_ = UpdaterState::kWaitingConfirmation;
  uint8_t request[24] = {0xC1, 24, kUpdaterHead, kConfirmSubCode};
  std::copy(listDigest_.begin(), listDigest_.end(), request + 8);
  hooks_.sendRequest(request, sizeof(request));
  lastActivity_ = hooks_.now();
  SetStatus(kConfirming);
}

void UpdateCheck::RestartCheck() {
  ++restartCount_;
  if (restartCount_ > kMostRestarts) {
    Fail(kPublicationChanging);
    return;
  }
  listBytes_.clear();
  listBytesReceived_ = 0;
  entries_.clear();
  downloadList_.clear();
  state_ = UpdaterState::kWaitingListHeader;
  SendListRequest();
  lastActivity_ = hooks_.now();
}

void UpdateCheck::OnConfirmAnswer(const uint8_t* frame, int size) {
  if (state_ != UpdaterState::kWaitingConfirmation || size != kConfirmAnswerSize) {
    Fail(kBadConfirmation);
    return;
  }
  if (frame[4] == 0) {
    StartClientCheck();
  } else {
    RestartCheck();
  }
}

void UpdateCheck::OnClientAnswer(const uint8_t* frame, int size) {
  if (state_ != UpdaterState::kWaitingClientAnswer || size != kClientAnswerSize) {
    Fail(kBadClientAnswer);
    return;
  }
  const uint8_t status = frame[4];
  if (status == 0 || status == 2) {
    state_ = UpdaterState::kDone;
    statusLine_.clear();
    ::unsetenv("QX_VN_UPDATE_RELAUNCH");
    hooks_.requestServerList();
    return;
  }
  const uint32_t newSize = ReadU32LE(frame + 5);
  if (status == 1 && newSize >= 1 && newSize <= kLargestExecutable) {
    // The download of a new executable is not built yet: it cannot be opened.
    Fail(kCannotWriteClient);
    return;
  }
  Fail(kClientOutdated);
}

void UpdateCheck::Tick() {
  const bool waiting = state_ >= UpdaterState::kWaitingListHeader && state_ <= UpdaterState::kReceivingExecutable;
  if (waiting && hooks_.now() - lastActivity_ > kUpdaterTimeoutMs) Fail(kTimedOut);
}

std::string UpdateCheck::ProgressLine() const {
  if (statusLine_.empty()) return {};
  unsigned percent = 0;
  if (state_ == UpdaterState::kReceivingList && !listBytes_.empty()) {
    percent = static_cast<unsigned>(static_cast<uint64_t>(listBytesReceived_) * 100 / listBytes_.size());
  }
  char line[256];
  std::snprintf(line, sizeof(line), "%s %u%%", statusLine_.c_str(), percent);
  return line;
}

}  // namespace qx::updater
