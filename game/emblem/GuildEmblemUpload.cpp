#include "game/emblem/GuildEmblemUpload.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/ClientClock.h"
#include "game/emblem/GuildEmblemImage.h"
#include "graphics/StbImage.h"
#include "net/requests/GuildEmblemRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/FileChooser.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

constexpr uint8_t kGuildMasterStatus = 0x80;

EmblemUploadState g_upload;

bool HeroIsGuildMaster() {
  return world::Hero != nullptr && world::Hero->GuildStatus == kGuildMasterStatus && world::Hero->GuildMarkIndex >= 0;
}

bool UploadRunning() { return g_upload.nextPart >= 0 || g_upload.waiting; }

// The file's bytes, at most kEmblemSourceMaxBytes; false for anything but a
// regular file of 1 byte up to the limit.
bool ReadEmblemSource(const std::string& path, std::vector<uint8_t>& out) {
  std::error_code error;
  const std::filesystem::path file(path);
  if (!std::filesystem::is_regular_file(file, error)) {
    ClientLogWrite("[EMBLEM] not a regular file: %s\r\n", path.c_str());
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size == 0 || size > kEmblemSourceMaxBytes) {
    ClientLogWrite("[EMBLEM] the file's size is outside 1 byte to 64 MiB: %s\r\n", path.c_str());
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  out.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return !out.empty();
}

void SendEmblemPart(int index) {
  const size_t offset = static_cast<size_t>(index) * static_cast<size_t>(network::kEmblemUploadPartBytes);
  if (offset >= g_upload.buffer.size()) return;
  const size_t length = std::min(g_upload.buffer.size() - offset, static_cast<size_t>(network::kEmblemUploadPartBytes));
  network::SendEmblemUploadPart(static_cast<uint16_t>(index), g_upload.buffer.data() + offset,
                                static_cast<uint16_t>(length));
}

}  // namespace

const EmblemUploadState& GetEmblemUploadState() { return g_upload; }

void ResetEmblemUpload() { g_upload = EmblemUploadState{}; }

void ShowEmblemMessage(const std::string& text) {
  ClientLogWrite("[EMBLEM] %s\r\n", text.c_str());
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

bool ChooseAndUploadGuildEmblem() {
  if (!HeroIsGuildMaster()) {
    ShowEmblemMessage("Somente o guild master pode alterar o emblema.");
    return false;
  }
  // A finished send still waiting for its result counts as running.
  if (UploadRunning()) {
    ShowEmblemMessage("Já existe um envio de emblema em andamento.");
    return false;
  }
  client::platform::FileChoice choice;
  choice.title = "Emblema da guild (será redimensionado para 512x512)";
  choice.filterName = "Imagens (*.jpg;*.jpeg;*.png;*.bmp;*.tga)";
  choice.patterns = "*.jpg;*.jpeg;*.png;*.bmp;*.tga";
  // The chooser may answer at once (the result is then the upload's) or later.
  auto answered = std::make_shared<int>(-1);
  const bool opened = client::platform::GetFileChooser().ChooseFile(choice, [answered](bool chosen, const std::string& path) {
    *answered = chosen && PrepareEmblemUploadFromFile(path) ? 1 : 0;
  });
  if (!opened) {
    ShowEmblemMessage("Já existe um envio de emblema em andamento.");
    return false;
  }
  return *answered != 0;
}

bool PrepareEmblemUploadFromFile(const std::string& path) {
  if (UploadRunning()) {
    ShowEmblemMessage("Já existe um envio de emblema em andamento.");
    return false;
  }
  std::vector<uint8_t> source;
  if (!ReadEmblemSource(path, source)) {
    ShowEmblemMessage("Não foi possível ler o arquivo.");
    return false;
  }
  client::graphics::DecodedImage image;
  const client::graphics::ImageDecodeResult decoded = client::graphics::DecodeImage(
      source.data(), source.size(), 4, client::graphics::kMaxTextureDimension, image);
  if (decoded != client::graphics::ImageDecodeResult::kOk || image.width <= 0 || image.height <= 0) {
    if (decoded == client::graphics::ImageDecodeResult::kTooLarge)
      ClientLogWrite("[EMBLEM] the image is larger than %d pixels a side: refused\r\n",
                     client::graphics::kMaxTextureDimension);
    ShowEmblemMessage("Imagem inválida (use JPG, PNG, BMP ou TGA).");
    return false;
  }
  const ResizedEmblem resized = ResizeEmblemImage(image.pixels.data(), image.width, image.height);
  EncodedEmblem encoded = EncodeEmblemImage(resized);
  if (!encoded.ok) {
    ShowEmblemMessage("Não foi possível codificar a imagem.");
    return false;
  }
  if (encoded.transparencyDropped)
    ShowEmblemMessage("Aviso: PNG com transparência ficou grande demais; enviado sem transparência.");
  const size_t size = encoded.bytes.size();
  StartEmblemUploadOfBytes(std::move(encoded.bytes));
  char line[128];
  std::snprintf(line, sizeof(line), "Enviando emblema %s (%d KB)...", encoded.png ? "PNG com transparência" : "JPEG",
                static_cast<int>(size / 1024));
  ShowEmblemMessage(line);
  return true;
}

void StartEmblemUploadOfBytes(std::vector<uint8_t> bytes) {
  g_upload.buffer = std::move(bytes);
  g_upload.partCount = static_cast<int>((g_upload.buffer.size() + network::kEmblemUploadPartBytes - 1) /
                                        network::kEmblemUploadPartBytes);
  g_upload.nextPart = 0;
  g_upload.headerSent = false;
  g_upload.lastSendMs = 0;
  g_upload.waiting = false;
}

void PumpEmblemUpload() {
  const uint32_t now = client::GetClientTickCount();
  if (g_upload.waiting && g_upload.nextPart < 0 && g_upload.headerSent && now - g_upload.waitStartMs > kEmblemResultWaitMs) {
    g_upload.waiting = false;
    g_upload.headerSent = false;
    g_upload.buffer.clear();
    ShowEmblemMessage("O servidor não respondeu ao envio do emblema (GameServer sem suporte ao pacote?).");
    return;
  }
  if (g_upload.nextPart < 0) return;
  if (g_upload.lastSendMs != 0 && now - g_upload.lastSendMs < static_cast<uint32_t>(kEmblemUploadStepMs)) return;
  g_upload.lastSendMs = now == 0 ? 1 : now;
  if (!g_upload.headerSent) {
    network::SendEmblemUploadHeader(static_cast<int32_t>(g_upload.buffer.size()),
                                    static_cast<int16_t>(g_upload.partCount),
                                    HashEmblemData(g_upload.buffer.data(), g_upload.buffer.size()));
    g_upload.headerSent = true;
    return;
  }
  for (int i = 0; i < kEmblemUploadPartsPerStep && g_upload.nextPart < g_upload.partCount; ++i)
    SendEmblemPart(g_upload.nextPart++);
  if (g_upload.nextPart >= g_upload.partCount) {
    g_upload.nextPart = -1;
    g_upload.waiting = true;
    g_upload.waitStartMs = now;
    char line[96];
    std::snprintf(line, sizeof(line), "Emblema enviado (%d partes). Aguardando o servidor...", g_upload.partCount);
    ShowEmblemMessage(line);
  }
}

void ReceiveGuildEmblemUploadResult(const uint8_t* packet, int length) {
  if (packet == nullptr || length < 6) return;
  g_upload.nextPart = -1;
  g_upload.headerSent = false;
  g_upload.waiting = false;
  g_upload.buffer.clear();
  switch (packet[5]) {
    case 0: ShowEmblemMessage("Emblema da guild atualizado com sucesso."); break;
    case 1: ShowEmblemMessage("Somente o guild master pode alterar o emblema."); break;
    case 2: ShowEmblemMessage("Emblema recusado: tamanho inválido."); break;
    case 3: ShowEmblemMessage("Emblema recusado: formato inválido."); break;
    case 5: ClientLogWrite("[EMBLEM] upload result 5\r\n"); break;
    default: ShowEmblemMessage("Falha ao enviar o emblema. Tente novamente."); break;
  }
}

}  // namespace qx::game
