/*
 * Builds the model of the daily reward window from the shared reward record and carries the
 * document through opening, refreshing and hiding. Events from the document only raise flags; the
 * next Update carries them out before it builds the model, so closing and claiming happen inside
 * the window's own frame. BuildData also returns a change key, and an open document gets a new
 * model only when that key differs from the last one. Update stores the pass count of the frame it
 * showed, and CloseIfHidden, run at the end of the HTML pass, hides the document when that count
 * is no longer current. The free functions at the end all work on one static document.
 */
#include "html/DailyStreakDocument.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/Preferences.h"
#include "audio/AudioService.h"
#include "html/RmlHost.h"
#include "net/requests/DailyRewardRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/DailyRewardTexts.h"
#include "ui/daily/NewUIDailyReward.h"

namespace qxrml {

namespace {

namespace daily = qx::ui::daily;

// OnEvent compares against these same three strings, so a renamed or added event has to be changed
// in both places.
const std::vector<std::string> kDailyStreakEvents = {"OnClose", "OnClaim", "OnDay"};

// The argument order is Portuguese, English, Spanish. Where the result is used as a format, all
// three texts must take the same conversions, since any of them may reach snprintf.
const char* Lang(const char* portuguese, const char* english, const char* spanish) {
  return qx::client::SelectLanguageText(portuguese, english, spanish);
}

// One number into a format of ours (never a text from outside).
std::string WithNumber(const char* format, int value) {
  // The format must hold exactly one int conversion. A text longer than 159 bytes is cut, still
  // with its terminator.
  char text[160];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

std::string WithTwoNumbers(const char* format, int first, int second) {
  char text[160];
  std::snprintf(text, sizeof(text), format, first, second);
  return text;
}

// 0 open to claim, 1 claimed today, 3 anything else (loading, off, not eligible).
int DailyStreakState(const daily::DailyRewardState& s) {
  // These checks come before claimedToday, so a record that is not loaded, enabled and eligible
  // gives 3 even when its claimed flag is set.
  if (s.loaded == 0 || s.enabled == 0 || s.eligible == 0) return 3;
  return s.claimedToday != 0 ? 1 : 0;
}

std::string StateText(const daily::DailyRewardState& s, int state) {
  if (state == 0) return Lang("DISPONÍVEL", "AVAILABLE", "DISPONIBLE");
  if (state == 1) return Lang("RESGATADO", "CLAIMED", "RECLAMADO");
  if (s.loaded == 0) return Lang("CARREGANDO", "LOADING", "CARGANDO");
  // Reached only for state 3 with a loaded record. If the feature is enabled, the remaining cause
  // of state 3 is a player who is not eligible.
  if (s.enabled != 0) return Lang("SOMENTE VIP", "VIP ONLY", "SOLO VIP");
  return Lang("DESLIGADO", "OFF", "DESACTIVADO");
}

// Checks in the order loaded, enabled, eligible, claimed, and returns an empty note when the
// reward can be claimed. BuildData puts the note in the change key, where it tells apart the
// causes that state 3 merges.
std::string NoteText(const daily::DailyRewardState& s) {
  if (s.loaded == 0) return Lang("Carregando...", "Loading...", "Cargando...");
  if (s.enabled == 0)
    return Lang("O Prêmio Diário está desligado no momento.", "The Daily Reward is off at the moment.",
                "El Premio Diario está desactivado por ahora.");
  if (s.eligible == 0) return Lang("Somente para membros VIP.", "For VIP members only.", "Solo para miembros VIP.");
  if (s.claimedToday != 0)
    return Lang("Resgatado. Volte amanhã!", "Claimed. Come back tomorrow!", "¡Reclamado. Vuelve mañana!");
  return {};
}

// One progress row: value is the text shown and width a percentage string. With 4 of 21 days these
// are "4 / 21" and "19%".
Data Condition(const std::string& text, const std::string& value, const std::string& width, bool done) {
  Data c;
  c.MakeObject();
  c["Text"] = text;
  c["Value"] = value;
  c["Width"] = width;
  c["Done"] = done;
  return c;
}

}  // namespace

Data DailyStreakDocument::BuildData(std::string& changeKey) {
  const daily::DailyRewardState& s = daily::GetDailyRewardState();
  const int today = daily::GetDailyRewardTodayIndex();
  const int next = daily::GetDailyRewardNextIndex();
  const bool claimable = daily::IsDailyRewardClaimable();
  const int state = DailyStreakState(s);
  const int days = s.dayCount;
  const std::string note = NoteText(s);

  Data data;
  data.MakeObject();
  data["Title"] = Lang("Prêmio Diário", "Daily Reward", "Premio Diario");
  data["State"] = state;
  data["StateText"] = StateText(s, state);
  data["TodayLabel"] =
      WithNumber(Lang("Prêmio de hoje (dia %d)", "Today's reward (day %d)", "Premio de hoy (día %d)"), today);
  data["TodayReward"] = s.loaded != 0 ? daily::GetDailyRewardTextUtf8(today) : std::string("-");
  int level = 0;
  // The call fills level through its reference, so it has to run before TodayLevel is stored.
  data["TodayItem"] = daily::GetDailyRewardItem(today, level);
  data["TodayLevel"] = level;
  data["Note"] = note;
  data["NextLabel"] = WithNumber(Lang("Amanhã (dia %d)", "Tomorrow (day %d)", "Mañana (día %d)"), next);
  // Eligibility is left out here, so a player who is not eligible still sees tomorrow's reward.
  const bool shown = s.loaded != 0 && s.enabled != 0;
  data["NextReward"] = shown ? daily::GetDailyRewardTextUtf8(next) : std::string();
  // The variable is shared with today's item; the reset keeps today's level from being carried
  // into tomorrow's.
  level = 0;
  data["NextItem"] = shown ? daily::GetDailyRewardItem(next, level) : -1;
  data["NextLevel"] = shown ? level : 0;
  data["CycleLabel"] = Lang("Ciclo de 21 dias", "21-day cycle", "Ciclo de 21 días");

  Data& conditions = data["Conditions"];
  conditions.MakeArray();
  // The integer division rounds down: 10 of 21 days gives 47%, and 100% appears only once the
  // cycle is complete.
  conditions.Append() =
      Condition(Lang("Dias resgatados no ciclo", "Days claimed in the cycle", "Días reclamados en el ciclo"),
                WithTwoNumbers("%d / %d", days, daily::kDailyRewardDays),
                WithNumber("%d%%", days * 100 / daily::kDailyRewardDays), days >= daily::kDailyRewardDays);
  const bool claimed = s.claimedToday != 0;
  conditions.Append() = Condition(Lang("Prêmio de hoje", "Today's reward", "Premio de hoy"),
                                  claimed ? "1 / 1" : "0 / 1", claimed ? "100%" : "0%", claimed);

  data["CanClaim"] = claimable;
  data["ClaimText"] = Lang("Resgatar", "Claim", "Reclamar");
  data["StreakLabel"] = Lang("Resgatados", "Claimed", "Reclamados");
  data["StreakText"] = days == 1 ? WithNumber(Lang("%d dia", "%d day", "%d día"), days)
                                 : WithNumber(Lang("%d dias", "%d days", "%d días"), days);
  // With a 21-day cycle, 20 claimed days leave 1 and take the singular text, while 21 leave 0 and
  // the line stays empty.
  const int left = daily::kDailyRewardDays - days;
  std::string daysLeft;
  if (s.loaded != 0 && left == 1)
    daysLeft = WithNumber(
        Lang("Falta %d dia para o fim do ciclo", "%d day left in the cycle", "Falta %d día para el fin del ciclo"),
        left);
  else if (s.loaded != 0 && left > 1)
    daysLeft = WithNumber(
        Lang("Faltam %d dias para o fim do ciclo", "%d days left in the cycle", "Faltan %d días para el fin del ciclo"),
        left);
  data["DaysLeftText"] = daysLeft;

  // The separators keep neighbouring numbers apart, so 1 and 12 do not read like 11 and 2. The
  // loop below adds the 21 reward texts. A value that is shown but not reflected in the key does
  // not cause a push by itself.
  changeKey = std::to_string(state) + "|" + std::to_string(days) + "|" + std::to_string(today) + "|" +
              (claimable ? "1" : "0") + "|" + (s.loaded != 0 ? "1" : "0") + "|" + note;
  Data& list = data["Days"];
  list.MakeArray();
  for (int j = 1; j <= daily::kDailyRewardDays; ++j) {
    const std::string reward = daily::GetDailyRewardTextUtf8(j);
    Data& day = list.Append();
    day.MakeObject();
    const std::string label = WithNumber(Lang("Dia %d", "Day %d", "Día %d"), j);
    int dayState = 0;
    // Claimed days are tested first, so today turns to 1 once it is claimed. With 4 days claimed
    // and today 5, days 1 to 4 get 1, day 5 gets 2 and the rest stay 0.
    if (j <= days)
      dayState = 1;
    else if (j == today && s.loaded != 0 && s.eligible != 0)
      dayState = 2;
    day["Number"] = j;
    day["Label"] = label;
    day["State"] = dayState;
    day["Lit"] = dayState != 0;
    day["Tip"] = reward.empty() ? label : label + ": " + reward;
    int dayLevel = 0;
    day["Item"] = daily::GetDailyRewardItem(j, dayLevel);
    day["Level"] = dayLevel;
    changeKey += reward + "|";
  }
  data["FooterNote"] = Lang("1 prêmio por dia. Faltar um dia não zera: continua de onde parou.",
                            "1 reward per day. Missing a day does not reset: it goes on from where it stopped.",
                            "1 premio por día. Faltar un día no reinicia: sigue desde donde quedó.");
  return data;
}

bool DailyStreakDocument::Update() {
  IRmlPanelCalls& calls = Calls();
  if (!calls.IsPanelEnabled(kDailyStreakDocument)) return false;
  // A close wins over a claim from the same frame and drops it. The return leaves frameShown_ as
  // it was, so CloseIfHidden hides the document once the pass count has moved on.
  if (closeRequested_) {
    closeRequested_ = false;
    claimRequested_ = false;
    if (qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance()) system->Hide(daily::kDailyRewardWindowId);
    qx::audio::PlaySoundEffect(daily::kDailyClickSound);
    return true;
  }
  if (claimRequested_) {
    // Cleared before the checks, so a claim refused by the pace or the record is dropped and not
    // retried on later frames.
    claimRequested_ = false;
    // The difference is unsigned and stays right when the tick count wraps: from 0xFFFFFFF0 to
    // 0x10 it is 32.
    const uint32_t now = qx::client::GetClientTickCount();
    // The first claim of the session goes out whatever the clock reads.
    if (daily::IsDailyRewardClaimable() && (!claimedOnce_ || now - lastClaimTick_ > daily::kDailyClaimPaceMs)) {
      lastClaimTick_ = now;
      claimedOnce_ = true;
      qx::network::SendRequestDailyReward(qx::network::kDailyRewardClaim);
      qx::audio::PlaySoundEffect(daily::kDailyClickSound);
    }
  }
  std::string key;
  const Data data = BuildData(key);
  // Only a document that this object already marked open may skip the push. One that is visible
  // but not marked gets the model regardless of the key, since its contents may be older.
  if (calls.IsDocumentVisible(kDailyStreakDocument) && documentOpen_) {
    if (key != lastKey_) calls.UpdateModel(kDailyStreakModel, data);
  } else {
    if (calls.IsDocumentVisible(kDailyStreakDocument)) {
      calls.UpdateModel(kDailyStreakModel, data);
    } else if (!calls.OpenDocumentWithEvents(kDailyStreakDocument, kDailyStreakModel, data, kDailyStreakEvents,
                                             [this](const std::string& event, const std::vector<Data>& arguments) {
                                               // The handler keeps this object's address, so the
                                               // object must outlive the open document; the
                                               // client's one is a function static.
                                               OnEvent(event, arguments);
                                             })) {
      // documentOpen_ and lastKey_ are left untouched, so the next frame tries to open the
      // document again.
      ClientLogWrite("[DAILY] the DailyStreak document did not open: the classic window draws\r\n");
      return false;
    }
    calls.ShowDocument(kDailyStreakDocument, true);
  }
  lastKey_ = key;
  calls.SetElementClass(kDailyStreakDocument, "body", "open", true);
  documentOpen_ = true;
  // CloseIfHidden takes an equal count as proof that the window rendered in this pass.
  frameShown_ = calls.GetUiReloadCount();
  return true;
}

void DailyStreakDocument::OnEvent(const std::string& event, const std::vector<Data>& arguments) {
  if (event == "OnClose") {
    closeRequested_ = true;
  } else if (event == "OnClaim") {
    claimRequested_ = true;
  } else if (event == "OnDay") {
    // Clicking today's cell acts like the claim button; another day or a missing argument is
    // ignored. Whether a claim is allowed is decided later, in Update.
    if (!arguments.empty() && arguments.front().AsInt() == daily::GetDailyRewardTodayIndex()) claimRequested_ = true;
  }
}

void DailyStreakDocument::CloseIfHidden() {
  IRmlPanelCalls& calls = Calls();
  if (!documentOpen_ || calls.GetUiReloadCount() == frameShown_) return;
  calls.SetElementClass(kDailyStreakDocument, "body", "open", false);
  calls.ShowDocument(kDailyStreakDocument, false);
  documentOpen_ = false;
  // Pending clicks are dropped with the document, so they cannot act when the window is next
  // opened.
  closeRequested_ = false;
  claimRequested_ = false;
}

DailyStreakDocument& ClientDailyStreakDocument() {
  static DailyStreakDocument document;
  return document;
}

bool UpdateDailyStreakDocument() { return ClientDailyStreakDocument().Update(); }

void OnDailyStreakEvent(const std::string& event, const std::vector<Data>& arguments) {
  ClientDailyStreakDocument().OnEvent(event, arguments);
}

void CloseDailyStreakIfHidden() { ClientDailyStreakDocument().CloseIfHidden(); }

void RegisterDailyStreakDocument() {
  daily::SetDailyStreakDocument(UpdateDailyStreakDocument);
}

}  // namespace qxrml
