#include "scenes/login/ServerSelectModel.h"

#include <algorithm>
#include <cstdio>

#include "html/RmlUtf8.h"
#include "scenes/PanelDocuments.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"

namespace qx::scenes {

namespace {

// Portuguese, English, Spanish.
struct ServerTexts {
  const char* text[3];
};

struct ServerNamedText {
  const char* key;
  ServerTexts text;
};

constexpr ServerNamedText kListTexts[] = {
    {"SiteText", {{"Site oficial", "Official site", "Sitio oficial"}}},
    {"SupportText", {{"Suporte", "Support", "Soporte"}}},
    {"Eyebrow", {{"SUA LENDA CONTINUA AQUI", "YOUR LEGEND CONTINUES HERE", "TU LEYENDA CONTIN\xC3\x9A" "A AQU\xC3\x8D"}}},
    {"Title", {{"Escolha seu servidor", "Choose your server", "Elige tu servidor"}}},
    {"Intro",
     {{"O pr\xC3\xB3ximo cap\xC3\xADtulo da sua jornada come\xC3\xA7" "a agora.", "The next chapter of your journey starts now.",
       "El pr\xC3\xB3ximo cap\xC3\xADtulo de tu viaje empieza ahora."}}},
    {"RealmLabel", {{"UM MUNDO PARA CONQUISTAR", "A WORLD TO CONQUER", "UN MUNDO POR CONQUISTAR"}}},
    {"RealmTag", {{"Espere o extraordin\xC3\xA1rio.", "Expect the extraordinary.", "Espera lo extraordinario."}}},
    {"RealmText",
     {{"Re\xC3\xBAna sua guild, encontre novos aliados e escreva sua hist\xC3\xB3ria.",
       "Gather your guild, find new allies and write your story.",
       "Re\xC3\xBAne a tu guild, encuentra nuevos aliados y escribe tu historia."}}},
    {"StatExp", {{"EXPERI\xC3\x8ANCIA", "EXPERIENCE", "EXPERIENCIA"}}},
    {"StatClasses", {{"CLASSES", "CLASSES", "CLASES"}}},
    {"StatResets", {{"RESETS", "RESETS", "RESETS"}}},
    {"RealmRule",
     {{"Uma conta. Todos os seus personagens.", "One account. All your characters.",
       "Una cuenta. Todos tus personajes."}}},
    {"PickLabel", {{"ESCOLHA ONDE JOGAR", "CHOOSE WHERE TO PLAY", "ELIGE D\xC3\x93NDE JUGAR"}}},
    {"RoomsTitle", {{"Salas dispon\xC3\xADveis", "Available rooms", "Salas disponibles"}}},
    {"Region", {{"Brasil", "Brazil", "Brasil"}}},
    {"RecText", {{"Recomendado", "Recommended", "Recomendado"}}},
    {"EmptyText",
     {{"Aguardando a lista de salas...", "Waiting for the room list...", "Esperando la lista de salas..."}}},
};

constexpr ServerTexts kRememberText = {{"Lembrar minha escolha", "Remember my choice", "Recordar mi elecci\xC3\xB3n"}};
constexpr ServerNamedText kHintTexts[] = {
    {"HintSelect", {{"selecionar", "select", "seleccionar"}}},
    {"HintConnect", {{"conectar", "connect", "conectar"}}},
    {"Signoff1", {{"Um reino. Milhares de hist\xC3\xB3rias.", "One realm. Thousands of stories.", "Un reino. Miles de historias."}}},
    {"Signoff2", {{"A pr\xC3\xB3xima \xC3\xA9 sua.", "The next one is yours.", "La pr\xC3\xB3xima es tuya."}}},
    {"FooterText", {{"Sua jornada, sua lenda.", "Your journey, your legend.", "Tu viaje, tu leyenda."}}},
};
constexpr ServerTexts kRulesText = {{"Regras do servidor \xE2\x86\x97", "Server rules \xE2\x86\x97", "Reglas del servidor \xE2\x86\x97"}};
constexpr ServerTexts kNoteTexts[3] = {
    {{"Tudo pronto para jogar", "All set to play", "Todo listo para jugar"}},
    {{"Sala lotada no momento", "Room is full right now", "Sala llena en este momento"}},
    {{"Sala indispon\xC3\xADvel", "Room unavailable", "Sala no disponible"}},
};
constexpr ServerTexts kConnectingText = {{"Conectando...", "Connecting...", "Conectando..."}};
constexpr ServerTexts kEnterText = {{"Entrar no QX Varnel", "Enter QX Varnel", "Entrar en QX Varnel"}};
constexpr ServerTexts kNoPvpText = {{"Sem PvP", "No PvP", "Sin PvP"}};
constexpr ServerTexts kPvpText = {{"Combate entre jogadores", "Player versus player", "Combate entre jugadores"}};
constexpr ServerTexts kFullText = {{"Lotada", "Full", "Llena"}};
constexpr ServerTexts kMaintenanceText = {{"Em manuten\xC3\xA7\xC3\xA3o", "Maintenance", "En mantenimiento"}};
constexpr ServerTexts kClosedText = {{"Fechada", "Closed", "Cerrada"}};
constexpr ServerTexts kLoadFormat = {{"Lota\xC3\xA7\xC3\xA3o %d%%", "Load %d%%", "Ocupaci\xC3\xB3n %d%%"}};

constexpr ServerNamedText kLoginHeadTexts[] = {
    {"LoginEyebrow", {{"A SUA LENDA CONTINUA", "YOUR LEGEND CONTINUES", "TU LEYENDA CONTIN\xC3\x9A" "A"}}},
    {"LoginTitle", {{"Bem-vindo de volta.", "Welcome back.", "Bienvenido de nuevo."}}},
    {"LoginDesc",
     {{"Entre com sua conta e continue sua jornada no QX Varnel.",
       "Sign in to your account and continue your journey in QX Varnel.",
       "Entra con tu cuenta y contin\xC3\xBA" "a tu viaje en QX Varnel."}}},
};
constexpr ServerNamedText kLoginFieldTexts[] = {
    {"LoginServerCap", {{"Servidor selecionado", "Selected server", "Servidor seleccionado"}}},
    {"UserLabel", {{"Usu\xC3\xA1rio", "Username", "Usuario"}}},
    {"PassLabel", {{"Senha", "Password", "Contrase\xC3\xB1" "a"}}},
    {"ForgotText", {{"Esqueci minha senha \xE2\x86\x97", "Forgot my password \xE2\x86\x97", "Olvid\xC3\xA9 mi contrase\xC3\xB1" "a \xE2\x86\x97"}}},
    {"UserPlaceholder", {{"Seu usu\xC3\xA1rio", "Your username", "Tu usuario"}}},
    {"PassPlaceholder", {{"Sua senha", "Your password", "Tu contrase\xC3\xB1" "a"}}},
};
constexpr ServerTexts kCapsText = {{"Caps Lock est\xC3\xA1 ativado.", "Caps Lock is on.", "Bloq May\xC3\xBAs est\xC3\xA1 activado."}};
constexpr ServerTexts kRememberLabel = {{"Salvar esta conta", "Save this account", "Guardar esta cuenta"}};
constexpr ServerTexts kProfilesTitle = {{"CONTAS SALVAS", "SAVED ACCOUNTS", "CUENTAS GUARDADAS"}};
constexpr ServerNamedText kLoginFootTexts[] = {
    {"SubmitText", {{"Entrar na conta", "Sign in", "Entrar en la cuenta"}}},
    {"CreatePrompt", {{"Ainda n\xC3\xA3o faz parte do QX Varnel?", "Not part of QX Varnel yet?", "\xC2\xBF" "A\xC3\xBAn no eres parte do QX Varnel?"}}},
    {"CreateLink", {{"Criar conta gr\xC3\xA1tis \xE2\x86\x97", "Create a free account \xE2\x86\x97", "Crear cuenta gratis \xE2\x86\x97"}}},
};

template <size_t N>
void SetServerTexts(qxrml::Data& data, const ServerNamedText (&texts)[N], int l) {
  for (const ServerNamedText& t : texts) data[t.key] = t.text.text[l];
}

std::string FormatRoomLoad(const char* format, int load) {
  // The format holds one %d and one %%; nothing else reaches snprintf.
  char text[64];
  std::snprintf(text, sizeof text, format, load);
  return text;
}

std::string NarrowToUtf8(const std::string& narrow) { return qxrml::EnsureUtf8(narrow.c_str()); }

void BuildGroups(const ServerSelectInputs& in, qxrml::Data& data) {
  qxrml::Data& groups = data["Groups"];
  groups.MakeArray();
  for (size_t i = 0; i < in.groups.size(); ++i) {
    const CServerGroup& group = *in.groups[i];
    const bool selected = static_cast<int>(i) == in.groupIndex;
    qxrml::Data& entry = groups.Append();
    entry["Key"] = "grp:" + std::to_string(i);
    entry["Name"] = NarrowToUtf8(group.name);
    entry["Selected"] = selected;
  }
  data["HasGroups"] = !in.groups.empty();
}

void BuildRooms(const ServerSelectInputs& in, qxrml::Data& data) {
  const int l = in.language;
  qxrml::Data& rooms = data["Rooms"];
  rooms.MakeArray();
  for (size_t i = 0; i < in.rooms.size(); ++i) {
    const CServerInfo& room = *in.rooms[i].room;
    const int index = static_cast<int>(i);
    const int state = ServerRoomStateOf(room.load);
    const int clamped = std::clamp(room.load, 0, 100);
    const bool recommended = index == in.recommendedIndex && in.rooms.size() >= 2;
    const bool selected = index == in.selectedIndex;
    qxrml::Data& entry = rooms.Append();
    entry["Key"] = std::to_string(i);
    entry["Name"] = GetRoomDisplayNameUtf8(room);
    entry["Meta"] = room.type == 1   ? kNoPvpText.text[l]
                    : room.type == 2 ? "Gold PvP"
                    : room.type == 3 ? "Gold"
                                     : kPvpText.text[l];
    entry["Recommended"] = recommended;
    entry["StatusText"] = state == kRoomOpen ? "Online" : state == kRoomFull ? kFullText.text[l] : kMaintenanceText.text[l];
    entry["State"] = state;
    entry["Load"] = state == kRoomClosed ? std::string("0%") : std::to_string(clamped) + "%";
    entry["PopText"] = state == kRoomClosed ? std::string(kClosedText.text[l]) : FormatRoomLoad(kLoadFormat.text[l], clamped);
    entry["Selected"] = selected;
  }
}

std::string LoginAccountText(const ServerSelectInputs& in) {
  return in.loginOpen ? NarrowToUtf8(in.account) : std::string();
}

std::string LoginPasswordText(const ServerSelectInputs& in) {
  if (!in.loginOpen) return {};
  const std::string password = NarrowToUtf8(in.password);
  return in.showPassword ? password : PasswordBullets(password);
}

void BuildLoginView(const ServerSelectInputs& in, qxrml::Data& data) {
  const int l = in.language;
  const bool open = in.loginOpen;
  data["LoginOpen"] = open;
  SetServerTexts(data, kLoginHeadTexts, l);
  data["LoginServer"] = NarrowToUtf8(in.serverName);
  SetServerTexts(data, kLoginFieldTexts, l);
  const std::string account = LoginAccountText(in);
  const std::string passText = LoginPasswordText(in);
  data["UserText"] = account;
  data["PassText"] = passText;
  data["FocusUser"] = open && in.focusedBox == 0;
  data["FocusPass"] = open && in.focusedBox == 1;
  data["UserSelected"] = open && in.focusedBox == 0 && in.focusedSelected && !account.empty();
  data["PassSelected"] = open && in.focusedBox == 1 && in.focusedSelected && !passText.empty();
  data["CaretOn"] = in.caretOn;
  data["ShowPass"] = in.showPassword;
  data["Caps"] = open && in.capsLock;
  data["CapsText"] = kCapsText.text[l];
  data["RememberShown"] = open && in.savedLoginSwitch;
  data["LoginRememberOn"] = in.saveAccountOn;
  data["RememberLabel"] = kRememberLabel.text[l];
  qxrml::Data& profiles = data["Profiles"];
  profiles.MakeArray();
  if (open) {
    for (size_t i = 0; i < in.savedAccounts.size(); ++i) {
      qxrml::Data& entry = profiles.Append();
      entry["Key"] = std::to_string(i);
      entry["UseKey"] = "prof:" + std::to_string(i);
      entry["DelKey"] = "profdel:" + std::to_string(i);
      entry["Name"] = NarrowToUtf8(in.savedAccounts[i]);
    }
  }
  data["ProfilesTitle"] = kProfilesTitle.text[l];
  data["ProfilesOpen"] = open && in.profilesOpen;
  SetServerTexts(data, kLoginFootTexts, l);
}

std::string PingText(const ServerSelectInputs& in) { return in.pingMs < 0 ? std::string("...") : std::to_string(in.pingMs); }

}  // namespace

int ServerRoomStateOf(int load) {
  if (load < kRoomLoadFull) return kRoomOpen;
  return load < kRoomLoadClosed ? kRoomFull : kRoomClosed;
}

int PingStateOf(int pingMs) {
  if (pingMs < 80) return 0;
  return pingMs < 150 ? 1 : 2;
}

std::string ServerSelectSignature(const ServerSelectInputs& in) {
  std::string key = PingText(in) + "|";
  for (size_t i = 0; i < in.groups.size(); ++i)
    key += "G" + std::to_string(in.groups[i]->sortKey) + (static_cast<int>(i) == in.groupIndex ? "*" : "") + ",";
  for (size_t i = 0; i < in.rooms.size(); ++i) {
    const CServerInfo& room = *in.rooms[i].room;
    const int index = static_cast<int>(i);
    key += std::to_string(room.code) + ":" + std::to_string(room.load) + (index == in.selectedIndex ? "*" : "") +
           (index == in.recommendedIndex ? "r" : "") + ",";
  }
  key += std::string(in.visible ? "S" : "s") + (in.locked ? "L" : "l") + (in.remember ? "R" : "r") +
         (in.connecting ? "C" : "c");
  const bool open = in.loginOpen;
  key += "|L" + std::string(open ? "1" : "0") + LoginAccountText(in) + "|" +
         std::to_string(open ? in.password.size() : 0) + "|" + std::to_string(Fnv1a32(LoginPasswordText(in))) + "|" +
         std::to_string(open ? in.focusedBox : -1);
  key += open && in.focusedSelected ? "s" : "-";
  key += in.caretOn ? "c" : "-";
  key += open && in.capsLock ? "C" : "-";
  key += in.showPassword ? "P" : "-";
  key += in.saveAccountOn ? "R" : "-";
  key += in.profilesOpen ? "O" : "-";
  for (const std::string& name : in.savedAccounts) key += name + ",";
  return key;
}

bool ServerSelectCaretOn(const ServerSelectInputs& in, uint32_t nowMs, uint32_t phaseMs) {
  return in.loginOpen && in.focusedBox >= 0 && phaseMs > 0 && (nowMs / phaseMs) % 2 == 0;
}

ServerSelectModel BuildServerSelectData(const ServerSelectInputs& in) {
  const int l = std::clamp(in.language, 0, 2);
  ServerSelectModel out;
  qxrml::Data& data = out.data;
  out.signature = ServerSelectSignature(in);
  data["LoginView"] = !in.visible;
  data["Locked"] = in.locked;
  SetServerTexts(data, kListTexts, l);
  data["PingText"] = PingText(in);
  data["PingState"] = PingStateOf(in.pingMs);
  BuildGroups(in, data);
  BuildRooms(in, data);
  data["RememberOn"] = in.remember;
  data["RememberText"] = kRememberText.text[l];
  int note = kRoomClosed;
  if (in.selectedIndex >= 0 && in.selectedIndex < static_cast<int>(in.rooms.size()))
    note = ServerRoomStateOf(in.rooms[static_cast<size_t>(in.selectedIndex)].room->load);
  data["NoteState"] = note;
  data["NoteText"] = kNoteTexts[note].text[l];
  data["Connecting"] = in.connecting;
  data["ConnectText"] = in.connecting ? kConnectingText.text[l] : kEnterText.text[l];
  SetServerTexts(data, kHintTexts, l);
  data["MenuText"] = "Menu";
  data["VersionText"] = "Version: 363";
  data["RulesText"] = kRulesText.text[l];
  BuildLoginView(in, data);
  return out;
}

}  // namespace qx::scenes
