/*
 * Builds the data model of the loading document and keeps that document open and drawn while
 * loading runs. UpdateLoadingDocument works out the tip time, lets BuildLoadingData fill in the
 * texts of the current language, then opens the document or updates its model, and renders the
 * context. A false result tells the caller to draw its own screen. Closing restarts the tip clock
 * but keeps the failure flag, which ResetLoadingDocument clears.
 */
#include "scenes/LoadingDocument.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "scenes/LoadingScreen.h"
#include "text/LanguageService.h"

namespace qx::scenes {

namespace {

// English, Spanish, Portuguese.
struct Texts {
  // Indexed by LanguageIndex, so each table below has to keep this order.
  const char* text[3];
};

constexpr Texts kRealmTag = {{"ONE REALM. YOUR LEGEND.", "UN REINO. TU LEYENDA.", "UM REINO. A SUA LENDA."}};
constexpr Texts kCompletePhase = {{"All set. Opening the server selection\xE2\x80\xA6",
                                   "Todo listo. Entrando en la selecci\xC3\xB3n de servidor\xE2\x80\xA6",
                                   "Tudo pronto. Entrando na sele\xC3\xA7\xC3\xA3o de servidor\xE2\x80\xA6"}};
// Indexed by the phase from BuildLoadingData. After an escaped byte, a letter that is also a hex
// digit is escaped too (\x61 for a), because a hex escape takes in every hex digit that follows
// it.
constexpr Texts kPhases[4] = {
    {{"Preparing your journey", "Preparando tu viaje", "Preparando sua jornada"}},
    {{"Loading the lands of QX Varnel", "Cargando los escenarios de QX Varnel", "Carregando os cen\xC3\xA1rios de QX Varnel"}},
    {{"Preparing the characters", "Preparando los personajes", "Preparando os personagens"}},
    {{"Finishing. Your adventure is about to begin", "Finalizando. Tu aventura est\xC3\xA1 por comenzar",
      "Finalizando. Sua aventura j\xC3\xA1 vai come\xC3\xA7\x61r"}},
};
constexpr Texts kSteps[4] = {
    {{"Preparation", "Preparaci\xC3\xB3n", "Prepara\xC3\xA7\xC3\xA3o"}},
    {{"Lands", "Escenarios", "Cen\xC3\xA1rios"}},
    {{"Characters", "Personajes", "Personagens"}},
    {{"Finishing", "Finalizaci\xC3\xB3n", "Finaliza\xC3\xA7\xC3\xA3o"}},
};
constexpr Texts kTipLabel = {{"QX VARNEL TIP", "CONSEJO DE QX VARNEL", "DICA DO QX VARNEL"}};
// Title and text of a tip share one index, so this table and kTipTexts must stay in step.
constexpr Texts kTipTitles[4] = {
    {{"Your guild, your strength.", "Tu guild, tu fuerza.", "Sua guild, sua for\xC3\xA7\x61."}},
    {{"Play your way.", "Juega a tu manera.", "Jogue do seu jeito."}},
    {{"Gear up for your next conquest.", "Equ\xC3\xADpate para tu pr\xC3\xB3xima conquista.",
      "Equipe sua pr\xC3\xB3xima conquista."}},
    {{"Your account deserves care.", "Tu cuenta merece cuidado.", "Sua conta merece cuidado."}},
};
constexpr Texts kTipTexts[4] = {
    {{"Gather allies, combine the skills of each class and face the challenges of QX Varnel as a group.",
      "Re\xC3\xBAne aliados, combina las habilidades de cada clase y enfrenta los desaf\xC3\xADos de QX Varnel en grupo.",
      "Re\xC3\xBAna aliados, combine as habilidades de cada classe e enfrente os desafios de QX Varnel em grupo."}},
    {{"Tune the QX Helper to your character: skills, potions and looting are part of your strategy.",
      "Ajusta el QX Helper a tu personaje: habilidades, pociones y recolecci\xC3\xB3n son parte de tu estrategia.",
      "Ajuste o QX Helper ao seu personagem: habilidades, po\xC3\xA7\xC3\xB5\x65s e coleta fazem parte da sua "
      "estrat\xC3\xA9gia."}},
    {{"Explore the player market to find the gear your journey is missing.",
      "Explora el mercado entre jugadores para encontrar el equipo que le falta a tu viaje.",
      "Explore o mercado entre jogadores para encontrar o equipamento que falta na sua jornada."}},
    {{"Never share your password. The QX Varnel team does not need it to help you.",
      "Nunca compartas tu contrase\xC3\xB1\x61. El equipo de QX Varnel no la necesita para ayudarte.",
      "Nunca compartilhe sua senha. A equipe do QX Varnel n\xC3\xA3o precisa dela para ajudar voc\xC3\xAA."}},
};

bool g_documentOpen = false;
bool DocumentFailed = false;
// 0 means the tip clock has not started; the next update sets it.
double g_tipStartMs = 0.0;

// Matches exactly three letters in any case: "ENG" gives 0, while "English" fails the length test
// and falls through to 2.
int LanguageIndex(const std::string& code) {
  auto is = [&code](const char* other) {
    if (code.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
      if (std::tolower(static_cast<unsigned char>(code[i])) != std::tolower(static_cast<unsigned char>(other[i])))
        return false;
    }
    return true;
  };
  if (is("Eng")) return 0;
  if (is("Spn")) return 1;
  return 2;
}

std::string CurrentLanguageCode() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  return language != nullptr ? language->LanguageCode() : std::string("Por");
}

}  // namespace

qxrml::Data BuildLoadingData(float progress, bool complete, double tipElapsedMs, const std::string& languageCode,
                             const char* file) {
  const int l = LanguageIndex(languageCode);
  // The small addition keeps a product just under a whole number from losing a percent: 28.99999
  // becomes 29, not 28.
  const int percent = static_cast<int>(progress * 100.0f + 0.0001f);
  // Progress 0.45 gives 45 percent and phase 2; the phases begin at 0, 13, 40 and 90 percent.
  const int phase = percent <= 12 ? 0 : percent <= 39 ? 1 : percent <= 89 ? 2 : 3;
  // A negative time would make the tip index below negative, so it counts as 0.
  const double elapsed = std::max(0.0, tipElapsedMs);
  // Each tip lasts 4400 ms and the four repeat: 10000 ms gives tip 2, and 17600 ms is back at tip
  // 0.
  const int tip = static_cast<int>(static_cast<long long>(elapsed / kLoadingTipMs) % 4);
  char text[32];
  qxrml::Data data;
  data["Complete"] = complete;
  data["RealmTag"] = kRealmTag.text[l];
  data["Phase"] = complete ? kCompletePhase.text[l] : kPhases[phase].text[l];
  // Progress is still climbing during the finish animation, so the complete flag forces 100 here
  // and in the fill.
  std::snprintf(text, sizeof text, "%d", complete ? 100 : percent);
  data["Percent"] = text;
  std::snprintf(text, sizeof text, "%.2f%%", complete ? 100.0 : static_cast<double>(progress) * 100.0);
  data["Fill"] = text;
  data["Step"] = phase;
  qxrml::Data& steps = data["Steps"];
  steps.MakeArray();
  for (const Texts& step : kSteps) steps.Append() = step.text[l];
  data["TipLabel"] = kTipLabel.text[l];
  data["TipTitle"] = kTipTitles[tip].text[l];
  data["TipText"] = kTipTexts[tip].text[l];
  data["TipIndex"] = tip;
  qxrml::Data& dots = data["TipDots"];
  dots.MakeArray();
  for (int i = 0; i < 4; ++i) dots.Append() = i;
  // True for the last 180 ms of each tip: 8700 ms is 4300 into its tip and fades, 9000 ms is 200
  // into the next and does not.
  data["TipFade"] = std::fmod(elapsed, kLoadingTipMs) > kLoadingTipFadeMs;
  data["File"] = complete ? std::string() : qxrml::EnsureUtf8(file);
  return data;
}

bool UpdateLoadingDocument(float progress, bool complete) {
  // A disabled panel does not set the failure flag, so the document can still open if the panel is
  // enabled later.
  if (DocumentFailed || !qxrml::IsPanelEnabled(kLoadingDocument)) return false;
  const double now = LoadingClockMs();
  if (g_tipStartMs == 0.0) g_tipStartMs = now;
  const qxrml::Data data = BuildLoadingData(progress, complete, now - g_tipStartMs, CurrentLanguageCode(),
                                             GetLoadingProgress().currentFile);
  // Both tests are needed: if the document was closed elsewhere, the flag alone would keep
  // updating a model nobody shows, whereas this falls through and opens it again.
  if (g_documentOpen && qxrml::IsDocumentOpen(kLoadingDocument)) {
    qxrml::UpdateModel(kLoadingModel, data);
    qxrml::RenderMainContext();
    return true;
  }
  if (!qxrml::OpenDocumentWithModel(kLoadingDocument, kLoadingModel, &data, nullptr, {})) {
    // Without this flag the open would be tried again on every loading frame.
    DocumentFailed = true;
    return false;
  }
  g_documentOpen = true;
  qxrml::RenderMainContext();
  return true;
}

void CloseLoadingDocument() {
  if (qxrml::IsDocumentOpen(kLoadingDocument)) qxrml::CloseDocument(kLoadingDocument);
  g_documentOpen = false;
  g_tipStartMs = 0.0;
}

void ResetLoadingDocument() {
  g_documentOpen = false;
  DocumentFailed = false;
  g_tipStartMs = 0.0;
}

}  // namespace qx::scenes
