// The chat windows over the window system with the kit's recording fakes: the
// system made and its main-scene windows loaded, a fake of the game link that
// keeps what the chat sends, and the player's keys and typed text as SDL
// events reach the main window.
#pragma once

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "app/SceneId.h"
#include "net/MemorySocketBackend.h"
#include "net/PosixSocketBackend.h"
#include "net/RequestFilterTable.h"
#include "net/SocketClient.h"
#include "net/requests/ChatRequests.h"
#include "platform/DataFileSystem.h"
#include "platform/SdlEventTranslator.h"
#include "platform/ServiceShortcuts.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/MouseButtonEvents.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputEditControl.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::ui::kittest {

using ChatBytes = std::vector<uint8_t>;

// One request as the server reads it: head code, then the data without the
// request filter.
struct ChatRequest {
  uint8_t head = 0;
  ChatBytes data;
  bool enciphered = false;
};

class ChatFixture : public KitFixture {
 protected:
  // The block list file the chat input reads and writes lives here.
  test::TempGameFolder gameFolder_;

  ChatFixture() {
    // The block list is consulted in the main game scene only.
    keptScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    // The test deployment's request filter, as the server removes it.
    keptFilter_ = network::GetRequestFilterTable();
    network::SetRequestFilterTable(qx::test::TestRequestFilter());
    auto backend = std::make_unique<network::MemorySocketBackend>();
    socket_ = backend.get();
    network::g_pNetworkClient->CreateSocketConnection(std::move(backend));
    network::ResetChatRequestState();
    ResetChatNeighbourHooks();
    GetWindowSystemHooks() = WindowSystemHooks{};
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    std::strncpy(world::Hero->Name, "Ana", sizeof(world::Hero->Name) - 1);
    SetLayout(0);
    GetChatLogWindow()->Clear();
    // Enter handed back by a box reaches the main window as its character.
    keptEditHooks_ = ui::GetTextInputEditHooks();
    ui::TextInputEditHooks hooks = keptEditHooks_;
    hooks.parentProcedure = &MainWindowGets;
    ui::SetTextInputEditHooks(hooks);
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~ChatFixture() override {
    CNewUISystem::Destroy();
    ui::SetTextInputEditHooks(keptEditHooks_);
    network::SetRequestFilterTable(keptFilter_);
    GetChatLogWindow()->Release();
    ResetChatNeighbourHooks();
    GetWindowSystemHooks() = WindowSystemHooks{};
    network::g_pNetworkClient->CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
    network::ResetChatRequestState();
    world::Hero->Initialize();
    world::Hero = keptHero_;
    text::ClearGlobalTexts();
    SetLayout(0);
    client::CurrentSceneId = keptScene_;
  }

  // The interface layout byte of the client custom data.
  static void SetLayout(int layout) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(layout);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  static CNewUIChatInputBox& Input() { return *System().GetChatInputBox(); }
  static CNewUIChatLogWindow& Log() { return *GetChatLogWindow(); }

  void Load() { ASSERT_TRUE(System().LoadMainSceneInterface()); }

  // One frame of the window system with the key table advanced.
  static void Frame() {
    UpdateKeyStates();
    System().Update();
  }

  // The main window's part: a carriage return marks Enter for the key table.
  static intptr_t MainWindowGets(client::platform::NativeWindow* window, unsigned message, uintptr_t wParam,
                                 intptr_t lParam) {
    if (message == client::platform::WM_CHAR && wParam == 13) client::EnterCharArrived = true;
    client::FeedInputMessage(window, message, wParam, lParam);
    return 0;
  }
  // The messages of SDL events as the main window gets them: a focused
  // text box takes its own, the rest reach the game's input state.
  static void Deliver(const std::vector<SDL_Event>& events) {
    client::platform::SdlEventContext context;
    context.window = client::platform::GetMainWindowHandle();
    client::platform::ImeComposition composition;
    context.composition = &composition;
    for (const SDL_Event& e : events) {
      std::vector<client::platform::WindowMessage> messages;
      client::platform::TranslateSdlEvent(e, context, messages);
      for (const client::platform::WindowMessage& m : messages) {
        intptr_t result = 0;
        if (!ui::RouteMessageToTextInput(m.window, m.message, m.wParam, m.lParam, result))
          MainWindowGets(m.window, m.message, m.wParam, m.lParam);
      }
    }
  }
  // A key pressed and released, a frame with it down and one after, once
  // the open box was drawn (a box answers the keys the player pressed on it).
  static void Press(SDL_Keycode key, SDL_Scancode scancode) {
    CNewUIMessageBoxMng::GetInstance().Render();
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = key;
    down.key.keysym.scancode = scancode;
    Deliver({down});
    Frame();
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    Deliver({up});
    Frame();
  }
  static void Enter() { Press(SDLK_RETURN, SDL_SCANCODE_RETURN); }
  // A whole left click: a frame up, one down, one released, one after.
  static void ClickAt(float x, float y) {
    MoveMouse(x, y);
    for (bool down : {false, true, false, false}) {
      qx::test::HoldMouseKey(1, down);
      Frame();
    }
  }
  // Text as SDL sends it (UTF-8, at most 31 bytes an event).
  static void Type(const std::string& utf8) {
    for (size_t at = 0; at < utf8.size();) {
      size_t n = std::min<size_t>(utf8.size() - at, 28);
      while (at + n < utf8.size() && (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80) --n;
      SDL_Event text{};
      text.type = SDL_TEXTINPUT;
      std::memcpy(text.text.text, utf8.data() + at, n);
      Deliver({text});
      at += n;
    }
    Frame();
  }

  // The requests sent since the last call.
  std::vector<ChatRequest> Sent() {
    const ChatBytes& sent = socket_->Sent();
    ChatBytes stream(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
    taken_ = sent.size();
    std::vector<qx::test::PeerFrame> frames;
    EXPECT_TRUE(qx::test::CutPeerFrames(qx::test::TestPeerCipherKeys(), stream, frames));
    std::vector<ChatRequest> out;
    const std::array<uint8_t, 32>& table = qx::test::TestRequestFilter();
    for (const qx::test::PeerFrame& frame : frames) {
      const ChatBytes& body = frame.body;
      ChatRequest request;
      request.head = body.empty() ? 0 : body[0];
      request.enciphered = frame.enciphered;
      for (size_t k = 1; k < body.size(); ++k)
        request.data.push_back(static_cast<uint8_t>(body[k] ^ table[(2 + k) % 32] ^ body[k - 1]));
      out.push_back(request);
    }
    return out;
  }
  // The text of a chat or whisper request (after the 10 name bytes, to its terminator).
  static std::string TextOf(const ChatRequest& request) {
    if (request.data.size() < 10) return std::string();
    std::string text(request.data.begin() + 10, request.data.end());
    const size_t end = text.find('\0');
    return end == std::string::npos ? text : text.substr(0, end);
  }
  static std::string NameOf(const ChatRequest& request) {
    std::string name(request.data.begin(), request.data.begin() + std::min<size_t>(10, request.data.size()));
    const size_t end = name.find('\0');
    return end == std::string::npos ? name : name.substr(0, end);
  }

  ui::TextInputEditHooks keptEditHooks_;
  network::RequestFilterTable keptFilter_{};
  network::MemorySocketBackend* socket_ = nullptr;
  size_t taken_ = 0;
  world::CHARACTER* keptHero_ = nullptr;
  int keptScene_ = 0;
};

}  // namespace qx::ui::kittest
