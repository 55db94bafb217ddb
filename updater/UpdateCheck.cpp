/*
 * Runs the update check as a state machine that StartCheck begins, frames from the connect server
 * drive through HandlePacket, and Tick ends when the server falls silent. The normal path is list
 * header, list chunks, comparison with the game folder, then downloads, the confirmation or the
 * hand-over to the helper. Once the data files are confirmed, the running executable is checked by
 * MD5 and size, which ends in the server list request or in a new executable. The handlers share
 * state_, the list bytes with their digest, and the open downloads, and an answer outside its
 * state is mostly a failure. A failed or finished check stays so until Reset.
 */
#include "updater/UpdateCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/ClientClock.h"
#include "app/ExitPaths.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ExecutablePath.h"
#include "updater/UpdateFiles.h"
#include "updater/UpdateSignature.h"
#include "updater/UpdateStaging.h"

namespace qx::updater {

namespace {

// Texts for the status line, which SetStatus also writes to the log. ProgressLine appends the
// percentage itself, so none of them carries one.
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
constexpr const char* kFileUnavailable = "Arquivo oficial indisponivel no servidor. Tente novamente mais tarde.";
constexpr const char* kExecutableRefused = "Qxclient recusado: assinatura, hash ou sequencia INVALIDA.";
constexpr const char* kUnexpectedSignature = "Assinatura inesperada do Qxclient.";
constexpr const char* kUpdatingFiles = "Atualizando arquivos do jogo...";
constexpr const char* kUpdatingClient = "Atualizando o Qxclient.exe...";
constexpr const char* kRepeatedUpdate =
    "Atualizacao repetida. Confira antivirus/permissoes ou reinstale pelo site oficial.";
constexpr const char* kNoClientSignature = "Assinatura do Qxclient indisponivel.";
constexpr const char* kCannotStageList = "Nao foi possivel preparar a lista assinada.";
constexpr const char* kNoStagingFolder = "Pasta de atualizacao indisponivel.";
constexpr const char* kCannotStageHelper = "Nao foi possivel preparar o auxiliar de atualizacao.";
constexpr const char* kRestarting = "Arquivos conferidos. Reiniciando o jogo...";
constexpr const char* kCannotStartHelper = "Falha ao iniciar a atualizacao.";

// 30 bytes of fixed fields, ending with the 16-byte MD5, and then a 256-byte signature: 30 + 256 =
// 286.
constexpr int kListHeaderSize = 286;
// Status at 4, size at 5 to 8 and MD5 at 9 to 24, so 25 bytes.
constexpr int kClientAnswerSize = 25;
// Marks a data chunk as part of the list itself instead of a listed file. No file index can reach
// it, since the header allows at most 65535 files.
constexpr uint32_t kListIndex = 0xFFFFFFFFu;
// The count field of a chunk has 16 bits and could say 65535; this is the tighter bound both chunk
// paths apply.
constexpr uint32_t kLargestChunk = 6000;
constexpr int kConfirmAnswerSize = 5;
constexpr int kFileRefusalSize = 9;
// Five bytes before the signature and 256 of signature.
constexpr int kExecutableSignatureFrameSize = 261;
// Three restarts send a new list request; the fourth ends the check.
constexpr uint32_t kMostRestarts = 3;

// Bytes 10 27 00 00 (hex) give 0x2710, or 10000. The casts come before the shifts because a byte
// of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t ReadU32LE(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

// Hands the engine the type byte and head code, then the bytes from index 3 on; the length byte
// frame[1] is not passed along. For the five-byte list request that leaves two bytes of data.
// Frames without a sub code (under four bytes) are dropped silently.
void SendAsBuilt(const uint8_t* frame, size_t size) {
  if (size < 4) return;
  network::CStreamPacketEngine packet;
  packet.Init(frame[0], frame[2]);
  packet.AddData(frame + 3, static_cast<int>(size - 3), false);
  packet.Send(network::SendPath::kPlain);
}

// The working directory with its trailing slash; empty when it cannot be read.
std::string WorkingFolder() {
  // The error_code overload reports a vanished or unreadable directory through the code instead of
  // throwing.
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  if (error || folder.empty()) return {};
  return folder.back() == '/' ? folder : folder + "/";
}

// The inverse of ReadU32LE: 10000 is stored as 10 27 00 00 (hex).
void PutU32LE(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

// The hooks are filled by position, so their order here must follow the declaration order in
// Hooks; several share a signature and would compile when swapped.
UpdateCheck::UpdateCheck()
    : UpdateCheck(Hooks{SendAsBuilt, [] { network::RequestServerListOrUpdate(); },
                        [] { return client::platform::ExecutablePath(); },
                        [] { return static_cast<uint64_t>(client::runtime::GetClockService().ElapsedMs()); },
                        [] { return UpdateVerifyKey(); }, LaunchProcess, client::EndForUpdateHelper, OwnCommandLineArguments,
                        WorkingFolder}) {}

// Reset reads the clock and the game folder, so the hooks have to be stored first. The now hook
// must be set: calling an empty std::function throws.
UpdateCheck::UpdateCheck(Hooks hooks) : hooks_(std::move(hooks)) { Reset(); }

// The one way back to kIdle, and thus the one way to run the check again, since StartCheck ignores
// every other state. It also clears the restart count, which RestartUpdateCheck keeps on purpose.
void UpdateCheck::Reset() {
  CloseAllDownloads();
  baseFolder_ = GameFolder();
  statusLine_.clear();
  state_ = UpdaterState::kIdle;
  listBytes_.clear();
  listSignature_.clear();
  entries_.clear();
  downloadList_.clear();
  executableSignatureReceived_ = false;
  executableSignature_.clear();
  executableEntry_ = {};
  nextDownload_ = completedDownloads_ = 0;
  restartCount_ = 0;
  listDigest_ = {};
  declaredFileCount_ = 0;
  listBytesReceived_ = 0;
  checkStart_ = lastActivity_ = hooks_.now();
}

std::string UpdateCheck::GameFolder() const { return hooks_.gameFolder ? hooks_.gameFolder() : WorkingFolder(); }

void UpdateCheck::SetStatus(const std::string& line) {
  statusLine_ = line;
  ClientLogWrite("[QXCLIENTCHECK/DATACHECK] %s\r\n", line.c_str());
}

// Destroys the download objects. A finished file has had Keep called and left the map before, so
// what goes here is unfinished.
void UpdateCheck::CloseAllDownloads() { downloads_.clear(); }

// In kFailed, HandlePacket drops further frames and Tick no longer counts, so the first failure of
// a frame's handling is not followed by others from later frames. FailureMessage returns this same
// text.
void UpdateCheck::FailUpdateCheck(const std::string& message) {
  CloseAllDownloads();
  state_ = UpdaterState::kFailed;
  SetStatus(message);
}

void UpdateCheck::SendListRequest() {
  const uint8_t request[5] = {0xC1, 5, kUpdaterHead, kListSubCode, 1};
  hooks_.sendRequest(request, sizeof(request));
}

// Does nothing unless the check is idle, so repeated calls send one request.
void UpdateCheck::StartCheck() {
  if (state_ != UpdaterState::kIdle) return;
  // A second try for the case that Reset could not read the folder.
  if (baseFolder_.empty()) baseFolder_ = GameFolder();
  // The state changes before the request goes out, so that an answer delivered during the send
  // already finds the right state.
  state_ = UpdaterState::kWaitingListHeader;
  checkStart_ = hooks_.now();
  SetStatus(kCheckingFiles);
  SendListRequest();
  lastActivity_ = hooks_.now();
}

// Reached when the list header says status 2, which skips the data files, or when the server
// confirms them. It hashes the file the game really runs from, which may lie outside the game
// folder. An empty path, an unreadable, oversized or empty file, or a failed hash ends the check.
void UpdateCheck::StartClientCheck() {
  std::vector<uint8_t> executable;
  const std::string path = hooks_.executablePath();
  Md5Digest digest{};
  if (path.empty() || !ReadWholeFile(path, executable, kLargestExecutable) || executable.empty() ||
      !ComputeMd5(executable, digest)) {
    FailUpdateCheck(kUnreadableClient);
    return;
  }
  state_ = UpdaterState::kWaitingClientAnswer;
  SetStatus(kCheckingClient);
  // The MD5 goes to bytes 4 to 19 and the size, low byte first, to 20 to 23.
  uint8_t request[24] = {0xC1, 24, kUpdaterHead, kClientCheckSubCode};
  std::copy(digest.begin(), digest.end(), request + 4);
  const auto size = static_cast<uint32_t>(executable.size());
  for (int i = 0; i < 4; ++i) request[20 + i] = static_cast<uint8_t>(size >> (8 * i));
  hooks_.sendRequest(request, sizeof(request));
  lastActivity_ = hooks_.now();
}

void UpdateCheck::HandlePacket(const uint8_t* frame, int size) {
  // The sub code sits at index 3, or at index 4 in a C2 frame, whose length takes two bytes. The
  // two size tests make sure that byte exists before it is read.
  if (frame == nullptr || size <= 3) return;
  const bool longFrame = frame[0] == 0xC2;
  if (longFrame && size <= 4) return;
  // Ignored before the activity time is touched, so late frames cannot disturb a hand-over or
  // replace a failure message.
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
      OnFileRefusal(frame, size);
      break;
    case kConfirmSubCode:
      OnConfirmAnswer(frame, size);
      break;
    case kClientCheckSubCode:
      OnClientAnswer(frame, size);
      break;
    case kExecutableChunkSubCode:
      OnExecutableChunk(frame, size, longFrame);
      break;
    case kExecutableSignatureSubCode:
      OnExecutableSignature(size, frame);
      break;
    default:
      break;
  }
}

// Accepts one header per request. Fields: status at 5, file count at 6, list size at 10, MD5 at 14
// and signature from 30. Status 0 brings a list, status 2 goes straight to the client check, and
// anything else fails.
void UpdateCheck::OnListHeader(const uint8_t* frame, int size, bool longFrame) {
  if (state_ != UpdaterState::kWaitingListHeader || !longFrame || size != kListHeaderSize) {
    FailUpdateCheck(kBadListHeader);
    return;
  }
  const uint8_t status = frame[5];
  const uint32_t fileCount = ReadU32LE(frame + 6);
  const uint32_t listSize = ReadU32LE(frame + 10);
  if (status == 2) {
    StartClientCheck();
  } else if (status == 0 && fileCount >= 1 && fileCount <= 65535 && listSize >= 1 && listSize <= kLargestList) {
    // The buffer gets its full size now, bounded by kLargestList, so OnDataChunk can copy by
    // offset without growing it.
    listBytes_.assign(listSize, 0);
    listBytesReceived_ = 0;
    declaredFileCount_ = fileCount;
    // Kept beyond the MD5 test of the list: the file and confirmation requests send this digest
    // back to name the list they refer to.
    std::copy(frame + 14, frame + 30, listDigest_.begin());
    listSignature_.assign(frame + 30, frame + kListHeaderSize);
    state_ = UpdaterState::kReceivingList;
  } else {
    FailUpdateCheck(kNoValidList);
  }
}

// Takes list chunks and file chunks alike, told apart by the index field.
void UpdateCheck::OnDataChunk(const uint8_t* frame, int size, bool longFrame) {
  // After a restart, chunks of the dropped downloads may still be under way. They are skipped here
  // instead of failing the new attempt.
  if (state_ == UpdaterState::kWaitingListHeader) return;
  if (size < 19 || !longFrame) {
    FailUpdateCheck(kBadDataChunk);
    return;
  }
  const uint32_t index = ReadU32LE(frame + 5);
  const uint32_t total = ReadU32LE(frame + 9);
  const uint32_t offset = ReadU32LE(frame + 13);
  const uint32_t count = static_cast<uint32_t>(frame[17]) | static_cast<uint32_t>(frame[18]) << 8;
  // The offset is compared first so that total - offset cannot wrap. With total 10000 and offset
  // 6000, a count of 4000 passes in a frame of 4019 bytes and a count of 4001 is refused.
  if (static_cast<uint32_t>(size) != 19 + count || count > kLargestChunk || offset > total || count > total - offset) {
    FailUpdateCheck(kBadChunkSize);
    return;
  }
  // The index is tested against entries_ here because EntryOfDownload uses it unchecked.
  if (index != kListIndex) {
    const bool accepted = state_ == UpdaterState::kReceivingFiles && index < entries_.size() &&
                          HandleDownloadChunk(static_cast<int32_t>(index), total, offset, count, frame + 19);
    if (!accepted) FailUpdateCheck(kFileRefused);
    return;
  }
  // List chunks must follow one another exactly; unlike a file chunk, a repeated one is refused.
  // An empty chunk would make no progress and is refused too.
  if (state_ != UpdaterState::kReceivingList || total != listBytes_.size() || offset != listBytesReceived_ ||
      count == 0) {
    FailUpdateCheck(kBadListSequence);
    return;
  }
  std::copy(frame + 19, frame + 19 + count, listBytes_.begin() + offset);
  listBytesReceived_ += count;
  if (listBytesReceived_ < listBytes_.size()) return;
  RunDataCheck();
}

// Runs when the last list byte has arrived. Missing or different files lead to downloads, complete
// candidates alone lead to the helper, and a folder that matches throughout leads to the
// confirmation.
void UpdateCheck::RunDataCheck() {
  const std::string refusal = ListRefusal();
  if (!refusal.empty()) {
    // The entries may have been filled before the refusal, for instance when only their number is
    // wrong, and must not stay usable.
    entries_.clear();
    // The status line is one for every cause; the log tells them apart.
    ClientLogWrite("[DATACHECK] lista recusada: %s\r\n", refusal.c_str());
    FailUpdateCheck(kListRefused);
    return;
  }
  downloadList_.clear();
  completedDownloads_ = nextDownload_ = 0;
  bool staged = false;
  for (uint32_t index = 0; index < entries_.size(); ++index) {
    const UpdateManifestEntry& entry = entries_[index];
    // First the file itself is looked at, then its staged candidate. An executable candidate also
    // needs a stored signature that fits it, otherwise it is downloaded again.
    if (IsFileInPlace(baseFolder_, entry, false)) continue;
    if (IsFileInPlace(baseFolder_, entry, true) &&
        (entry.pathClass != kPathExecutable || IsStagedExecutable(entry))) {
      staged = true;
      continue;
    }
    downloadList_.push_back(index);
  }
  ClientLogWrite("[DATACHECK] %u arquivos conferidos, %u downloads, %llu ms\r\n",
                 static_cast<unsigned>(entries_.size()), static_cast<unsigned>(downloadList_.size()),
                 static_cast<unsigned long long>(hooks_.now() - checkStart_));
  // Candidates already staged simply wait here; the hand-over after the last download covers them
  // as well.
  if (!downloadList_.empty()) {
    state_ = UpdaterState::kReceivingFiles;
    SetStatus(kUpdatingFiles);
    RequestNextDownloads();
    return;
  }
  if (staged) {
    LaunchUpdateHelper(false);
    return;
  }
  state_ = UpdaterState::kWaitingConfirmation;
  // Same layout as a file request, but bytes 4 to 7, which hold the file index there, stay zero.
  uint8_t request[24] = {0xC1, 24, kUpdaterHead, kConfirmSubCode};
  std::copy(listDigest_.begin(), listDigest_.end(), request + 8);
  hooks_.sendRequest(request, sizeof(request));
  lastActivity_ = hooks_.now();
  SetStatus(kConfirming);
}

// Tests the MD5, then the signature and the line format, then the number of entries, and returns
// the first reason found.
std::string UpdateCheck::ListRefusal() {
  Md5Digest digest{};
  if (!ComputeMd5(listBytes_, digest) || digest != listDigest_) return "MD5 differs from the list header";
  std::string error;
  if (!VerifyUpdateManifest(listBytes_, listSignature_, VerifyKey(), entries_, error)) {
    unsigned number = 0;
    if (std::sscanf(error.c_str(), "invalid line %u", &number) == 1) error += ": " + ShownListLine(number);
    return error;
  }
  if (entries_.size() != declaredFileCount_) {
    return std::to_string(entries_.size()) + " entries, the header declared " + std::to_string(declaredFileCount_);
  }
  return {};
}

std::string UpdateCheck::ShownListLine(unsigned number) const {
  constexpr size_t kLongestShown = 160;
  size_t start = 0;
  for (unsigned line = 1; line < number && start < listBytes_.size(); ++line) {
    while (start < listBytes_.size() && listBytes_[start] != '\n') ++start;
    ++start;
  }
  std::string shown = "\"";
  for (size_t at = start; at < listBytes_.size() && listBytes_[at] != '\n' && listBytes_[at] != '\r'; ++at) {
    // The opening quote counts in the size, so exactly 160 characters of the line appear before
    // the dots.
    if (shown.size() > kLongestShown) {
      shown += "...";
      break;
    }
    const uint8_t byte = listBytes_[at];
    shown += byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '?';
  }
  return shown + "\"";
}

// Starts over from the list request when the server reports that the list no longer holds. The
// digest, signature and file count stay until the next header overwrites them, and checkStart_
// stays too, so the logged time spans all attempts.
void UpdateCheck::RestartUpdateCheck() {
  ++restartCount_;
  CloseAllDownloads();
  if (restartCount_ > kMostRestarts) {
    FailUpdateCheck(kPublicationChanging);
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
    FailUpdateCheck(kBadConfirmation);
    return;
  }
  // Zero confirms the data files; any other value means fetching the list again.
  if (frame[4] == 0) {
    StartClientCheck();
  } else {
    RestartUpdateCheck();
  }
}

void UpdateCheck::OnClientAnswer(const uint8_t* frame, int size) {
  if (state_ != UpdaterState::kWaitingClientAnswer || size != kClientAnswerSize) {
    FailUpdateCheck(kBadClientAnswer);
    return;
  }
  const uint8_t status = frame[4];
  // Either status ends the check. The cleared status line makes ProgressLine empty, and the state
  // is already kDone when the server list is requested.
  if (status == 0 || status == 2) {
    state_ = UpdaterState::kDone;
    statusLine_.clear();
    ::unsetenv("QX_VN_UPDATE_RELAUNCH");
    hooks_.requestServerList();
    return;
  }
  const uint32_t newSize = ReadU32LE(frame + 5);
  if (status == 1 && newSize >= 1 && newSize <= kLargestExecutable) {
    // A new executable is not in the list, so its entry is built from this answer and kept apart
    // from entries_.
    executableEntry_ = {};
    executableEntry_.path = "Qxclient.exe";
    executableEntry_.size = newSize;
    std::copy(frame + 9, frame + 25, executableEntry_.md5.begin());
    executableEntry_.pathClass = kPathExecutable;
    // A signature received with the data files must not count for this executable; in this phase
    // one signature is accepted, and only while the flag is false.
    executableSignatureReceived_ = false;
    if (!OpenDownload(kExecutableDownload, executableEntry_)) {
      FailUpdateCheck(kCannotWriteClient);
      return;
    }
    // No request is sent: the chunks and the signature follow the answer by themselves.
    state_ = UpdaterState::kReceivingExecutable;
    SetStatus(kUpdatingClient);
    return;
  }
  FailUpdateCheck(kClientOutdated);
}

void UpdateCheck::Tick() {
  // Relies on the numeric order of UpdaterState: the waiting states are 1 to 6. A new state must
  // be placed with this range in mind.
  const bool waiting = state_ >= UpdaterState::kWaitingListHeader && state_ <= UpdaterState::kReceivingExecutable;
  // Measures silence since the last frame or request, not the whole duration; exactly 30000 ms
  // still passes.
  if (waiting && hooks_.now() - lastActivity_ > kUpdaterTimeoutMs) FailUpdateCheck(kTimedOut);
}

// Lists and a new executable are measured in bytes, data files in finished files: 3 of 8 show 37%.
// Other states show 0%. The products are 64 bits wide because 100 times a size passes 32 bits from
// about 43 million bytes.
std::string UpdateCheck::ProgressLine() const {
  if (statusLine_.empty()) return {};
  unsigned percent = 0;
  if (state_ == UpdaterState::kReceivingList && !listBytes_.empty()) {
    percent = static_cast<unsigned>(static_cast<uint64_t>(listBytesReceived_) * 100 / listBytes_.size());
  } else if (state_ == UpdaterState::kReceivingFiles && !downloadList_.empty()) {
    percent = static_cast<unsigned>(static_cast<uint64_t>(completedDownloads_) * 100 / downloadList_.size());
  } else if (state_ == UpdaterState::kReceivingExecutable && executableEntry_.size != 0) {
    const auto found = downloads_.find(kExecutableDownload);
    if (found != downloads_.end()) {
      percent = static_cast<unsigned>(static_cast<uint64_t>(found->second->Written()) * 100 / executableEntry_.size);
    }
  }
  char line[256];
  std::snprintf(line, sizeof(line), "%s %u%%", statusLine_.c_str(), percent);
  return line;
}

// ---- Files and the new executable ----

const UpdateManifestEntry& UpdateCheck::EntryOfDownload(int32_t index) const {
  // The negative kExecutableDownload can't collide with a list index. Any other index must already
  // be known to lie within entries_.
  return index == kExecutableDownload ? executableEntry_ : entries_[static_cast<size_t>(index)];
}

void UpdateCheck::OnFileRefusal(const uint8_t* frame, int size) {
  // Several requests can be open at once, so one changed list may bring several refusals. The
  // first restarts the check and the rest are dropped here.
  if (state_ == UpdaterState::kWaitingListHeader || state_ == UpdaterState::kReceivingList) return;
  if (state_ != UpdaterState::kReceivingFiles || size != kFileRefusalSize) {
    FailUpdateCheck(kBadFileAnswer);
    return;
  }
  // Value 1 asks for a fresh list; other values mean the file can't be had.
  if (frame[4] == 1) {
    RestartUpdateCheck();
  } else {
    FailUpdateCheck(kFileUnavailable);
  }
}

// These chunks carry no index, so the fields lie four bytes earlier than in a data chunk: total at
// 5, offset at 9, count at 13, data from 15. The range checks are left to HandleDownloadChunk.
void UpdateCheck::OnExecutableChunk(const uint8_t* frame, int size, bool longFrame) {
  if (state_ != UpdaterState::kReceivingExecutable || !longFrame || size < 15) {
    FailUpdateCheck(kBadExecutableChunk);
    return;
  }
  const uint32_t total = ReadU32LE(frame + 5);
  const uint32_t offset = ReadU32LE(frame + 9);
  const uint32_t count = static_cast<uint32_t>(frame[13]) | static_cast<uint32_t>(frame[14]) << 8;
  if (static_cast<uint32_t>(size) != 15 + count ||
      !HandleDownloadChunk(kExecutableDownload, total, offset, count, frame + 15)) {
    FailUpdateCheck(kExecutableRefused);
  }
}

// Must arrive before the executable's last chunk, because HandleDownloadChunk verifies the
// signature as soon as the file is complete.
void UpdateCheck::OnExecutableSignature(int size, const uint8_t* frame) {
  if (state_ == UpdaterState::kWaitingListHeader || state_ == UpdaterState::kReceivingList) return;
  bool accepted = false;
  if (state_ == UpdaterState::kReceivingFiles) {
    bool executableOpen = false;
    // While data files arrive, a signature makes sense only if one of the open downloads is an
    // executable.
    for (const auto& [index, download] : downloads_) {
      if (EntryOfDownload(index).pathClass == kPathExecutable) executableOpen = true;
    }
    accepted = size == kExecutableSignatureFrameSize && executableOpen;
    if (!accepted) {
      FailUpdateCheck(kUnexpectedSignature);
      return;
    }
  } else if (state_ == UpdaterState::kReceivingExecutable) {
    accepted = size == kExecutableSignatureFrameSize && !executableSignatureReceived_;
  }
  if (!accepted) {
    FailUpdateCheck(kBadSignature);
    return;
  }
  executableSignature_.assign(frame + 5, frame + kExecutableSignatureFrameSize);
  executableSignatureReceived_ = true;
}

// Called at the start and after each finished file to fill the free places. With 20 files the
// first call opens 8, and each later one opens the next until the list is used up.
void UpdateCheck::RequestNextDownloads() {
  while (downloads_.size() < kMostOpenDownloads && nextDownload_ < downloadList_.size()) {
    const uint32_t index = downloadList_[nextDownload_++];
    // The target is opened before the request is sent, so the first chunk finds its download.
    if (!OpenDownload(static_cast<int32_t>(index), entries_[index])) {
      CloseAllDownloads();
      state_ = UpdaterState::kFailed;
      SetStatus(kCannotWriteFile);
      return;
    }
    uint8_t request[24] = {0xC1, 24, kUpdaterHead, kFileSubCode};
    PutU32LE(request + 4, index);
    std::copy(listDigest_.begin(), listDigest_.end(), request + 8);
    hooks_.sendRequest(request, sizeof(request));
    lastActivity_ = hooks_.now();
  }
}

bool UpdateCheck::OpenDownload(int32_t index, const UpdateManifestEntry& entry) {
  auto download = std::make_unique<UpdateDownload>();
  // The download enters the map only after it opened, so a failed one leaves no entry behind.
  if (!download->Open(baseFolder_, entry.path, entry.size)) return false;
  downloads_[index] = std::move(download);
  return true;
}

std::vector<uint8_t> UpdateCheck::VerifyKey() const {
  if (!hooks_.verifyKey) return {};
  return hooks_.verifyKey();
}

bool UpdateCheck::HasSignedExecutable(const std::vector<uint8_t>& bytes) const {
  return executableSignatureReceived_ && VerifyRsaSignature(bytes, executableSignature_, VerifyKey());
}

// Works from the files on disk alone, so a candidate staged by an earlier run of the client still
// counts. The signature must have its exact length.
bool UpdateCheck::IsStagedExecutable(const UpdateManifestEntry& entry) const {
  std::vector<uint8_t> candidate;
  std::vector<uint8_t> signature;
  return ReadWholeSafeFile(baseFolder_, entry.path + ".new", candidate, kLargestExecutable) &&
         ReadWholeSafeFile(baseFolder_, std::string(kStagingFolder) + "\\qxclient.sig", signature, kSignatureSize) &&
         signature.size() == kSignatureSize && VerifyRsaSignature(candidate, signature, VerifyKey());
}

// Writes one chunk and, with the last one, checks and keeps the file. False means refusal, and the
// callers then end the check. With 6000 bytes written, offset 6000 is appended, offset 0 with
// count 6000 is a harmless repeat, and offset 5000 with count 2000 is refused.
bool UpdateCheck::HandleDownloadChunk(int32_t index, uint32_t total, uint32_t offset, uint32_t count,
                                      const uint8_t* data) {
  const auto found = downloads_.find(index);
  if (found == downloads_.end()) return false;
  UpdateDownload& download = *found->second;
  if (total != download.ExpectedSize() || offset > total || count > total - offset || count > kLargestChunk) {
    return false;
  }
  // A repeated chunk is accepted and left out; one that straddles the write position is refused.
  if (offset < download.Written()) return offset + count <= download.Written();
  // A gap: something before this chunk is missing.
  if (offset > download.Written()) return false;
  // An empty chunk is valid only for a file of size zero, where it is the chunk that completes the
  // download.
  if (count == 0 && total != 0) return false;
  if (!download.Append(data, count)) return false;
  if (download.Written() < download.ExpectedSize()) return true;

  const UpdateManifestEntry& entry = EntryOfDownload(index);
  const bool executable = entry.pathClass == kPathExecutable;
  Md5Digest digest{};
  std::vector<uint8_t> bytes;
  // The digest is compared with the signed entry, or with the server's client answer for the
  // executable download. The bytes are fetched back only for executables, whose signature covers
  // the whole content.
  if (!download.Finish(digest, executable ? &bytes : nullptr) || digest != entry.md5) return false;
  if (executable && !HasSignedExecutable(bytes)) return false;
  if (index == kExecutableDownload) {
    // Keep has to come before erase, which destroys the download object.
    download.Keep();
    downloads_.erase(found);
    LaunchUpdateHelper(true);
    return state_ != UpdaterState::kFailed;
  }
  // In data mode the hand-over does not write this signature, so it is stored here, where
  // IsStagedExecutable looks for it.
  if (executable && !WriteStagingFile(baseFolder_, "qxclient.sig", executableSignature_)) return false;
  download.Keep();
  downloads_.erase(found);
  ++completedDownloads_;
  // Counts finished files, not opened ones, so the helper starts only when no download is left.
  if (completedDownloads_ == downloadList_.size()) {
    LaunchUpdateHelper(false);
  } else {
    RequestNextDownloads();
  }
  return state_ != UpdaterState::kFailed;
}

// ---- The hand-over ----

void UpdateCheck::LaunchUpdateHelper(bool executableMode) {
  // Stops an endless loop of updates that don't take hold: counts 0 and 1 pass and are stored as 1
  // and 2, and a count of 2 is refused.
  if (ReadRelaunchCount() > 1) {
    FailUpdateCheck(kRepeatedUpdate);
    return;
  }
  if (executableMode) {
    // Each mode stages its own proof: the executable's signature here, the list with its signature
    // in data mode.
    if (!executableSignatureReceived_ || !WriteStagingFile(baseFolder_, "qxclient.sig", executableSignature_)) {
      FailUpdateCheck(kNoClientSignature);
      return;
    }
  } else if (!WriteStagingFile(baseFolder_, "manifest.txt", listBytes_) ||
             !WriteStagingFile(baseFolder_, "manifest.sig", listSignature_)) {
    FailUpdateCheck(kCannotStageList);
    return;
  }
  const std::string mode = executableMode ? "qxclient" : "data";
  const std::string helperRelative = std::string(kStagingFolder) + "\\" + kHelperFileName;
  if (!WriteStagingFile(baseFolder_, "mode", std::vector<uint8_t>(mode.begin(), mode.end())) ||
      !IsSafeTargetPath(baseFolder_, helperRelative, true)) {
    FailUpdateCheck(kNoStagingFolder);
    return;
  }
  // The executable this game runs from, for the helper to start again when
  // the game folder holds no Qxclient.exe (a client started from elsewhere).
  const std::string executable = hooks_.executablePath();
  if (!CopyExecutableToStaging(baseFolder_, kHelperFileName, executable) ||
      !WriteStagingFile(baseFolder_, kStagedGameFileName, std::vector<uint8_t>(executable.begin(), executable.end()))) {
    FailUpdateCheck(kCannotStageHelper);
    return;
  }
  // The process id follows the switch, then the client's own arguments, each quoted so that one
  // with blanks stays a single argument.
  std::string arguments = std::string(kHelperSwitch) + " " + std::to_string(::getpid());
  if (hooks_.ownArguments) {
    for (const std::string& argument : hooks_.ownArguments()) arguments += " " + QuoteCommandLineArgument(argument);
  }
  // Raised before the start, so an attempt whose helper does not start counts as well.
  StoreRelaunchCount(ReadRelaunchCount() + 1);
  state_ = UpdaterState::kRestarting;
  SetStatus(kRestarting);
  const std::string helper = baseFolder_ + kStagingFolder + "/" + kHelperFileName;
  // On failure the state goes from kRestarting to kFailed, and the client goes on running with the
  // message shown.
  if (!hooks_.startProcess || !hooks_.startProcess(helper, arguments, baseFolder_)) {
    FailUpdateCheck(kCannotStartHelper);
    return;
  }
  ClientLogWrite("[Updater] update helper started: %s %s\r\n", helper.c_str(), arguments.c_str());
  // Comes last, since nothing after it can be relied on to run. If the hook is unset or returns,
  // the check stays in kRestarting and ignores frames.
  if (hooks_.endProcess) hooks_.endProcess();
}

}  // namespace qx::updater
