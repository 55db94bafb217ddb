/*
 * Runs the kill log window: it asks the server for the records, keeps the last answer and shows it
 * as an HTML document with one tab by opponent and one by fight. Toggle opens the window and sends
 * the request, and Receive stores the answer. Clicks are only noted by OnKillLogClick and carried
 * out in the next UpdateKillLogPanel, which also ends a wait that took too long and presents the
 * model. The flags open_, waiting_ and received_ together decide what is shown.
 */
#include "html/KillLogPanel.h"

#include <cstdio>
#include <strings.h>

#include "app/Preferences.h"
#include "html/CharacterOverviewPanel.h"
#include "html/RmlUtf8.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;

constexpr int kKillLogClickSound = 25;
constexpr float kKillLogListStep = 0.125f;
constexpr const char* kKillLogListElement = "dr_list";
// UpdateKillLogPanel cuts the name out after 3 characters, the length of this prefix, so both have
// to change together.
constexpr const char* kKillLogOverviewAction = "ov:";

// Ignores case, so the hero is recognised however the record spells the name.
bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// Both numbers are packed in decimal, with the year, or the hour, above the last four digits: a
// time of 90507 reads 09:05:07. Only a date of 0 means no record; a time of 0 is midnight.
std::string FormatKillLogDate(uint32_t date, uint32_t time) {
  if (date == 0) return "-";
  char text[40];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", date / 10000, (date / 100) % 100, date % 100,
                time / 10000, (time / 100) % 100, time % 100);
  return text;
}

std::string FormatGuildOrDash(const std::string& guild) { return guild.empty() ? "-" : EnsureUtf8(guild.c_str()); }

// Both keys are set for each kind, so an unknown kind gives an empty label with the plain class.
void SetKillLogTag(Data& row, int kind) {
  switch (kind) {
    case 1:
      row["Tag"] = SelectLanguageText("Duelo", "Duel", "Duelo");
      row["TagCls"] = "tag duel";
      break;
    case 2:
      row["Tag"] = "Zeridi Zovidu";
      row["TagCls"] = "tag br";
      break;
    case 3:
      row["Tag"] = SelectLanguageText("Evento", "Event", "Evento");
      row["TagCls"] = "tag";
      break;
    default:
      row["Tag"] = "";
      row["TagCls"] = "tag";
      break;
  }
}

// Closing always works, while opening needs HTML to be active and the panel enabled. Opening drops
// the old rows and totals, so nothing from an earlier visit shows before the new answer.
void KillLogPanel::Toggle() {
  if (open_) {
    open_ = false;
    return;
  }
  if (!services_.htmlActive() || !calls_.IsPanelEnabled(kKillLogDocument)) return;
  open_ = true;
  historyTab_ = false;
  received_ = false;
  opponents_.clear();
  fights_.clear();
  totalKills_ = totalDeaths_ = 0;
  // Cleared before the request, or the resend limit could hold back the first request of a
  // reopened window.
  waiting_ = false;
  RequestKillLog();
}

void KillLogPanel::RequestKillLog() {
  const uint32_t now = services_.now();
  // The limit counts only while an answer is awaited; once one has arrived, a refresh is sent at
  // once.
  if (waiting_ && now - lastRequestTick_ < kKillLogResendMs) return;
  services_.sendKillLogRequest();
  lastRequestTick_ = now;
  waiting_ = true;
}

void KillLogPanel::Receive(const uint8_t* packet, size_t size) {
  // An answer that arrives after the window was closed is dropped.
  if (!open_) return;
  KillLogAnswer answer;
  // A packet that cannot be read changes nothing, so the wait goes on until the timeout.
  if (!ReadKillLogAnswer(packet, size, answer)) return;
  waiting_ = false;
  // An answer without success still ends the wait and replaces the rows and totals; StateText then
  // shows the no-answer text.
  received_ = answer.success;
  totalKills_ = answer.totalKills;
  totalDeaths_ = answer.totalDeaths;
  opponents_ = std::move(answer.opponents);
  fights_ = std::move(answer.fights);
  // Part of the signature, so a new answer shows even when the flags end up the same as before.
  ++answerCount_;
}

// Only the main button counts. A second click before the next update replaces the first.
void KillLogPanel::OnKillLogClick(const std::string&, const std::string& value, int button) {
  if (button == 0 && !value.empty()) pendingAction_ = value;
}

std::string KillLogPanel::StateText() const {
  // The loading text shows only until this object's first answer, because Toggle does not reset
  // the count. Later waits show no text.
  if (waiting_)
    return answerCount_ == 0 ? SelectLanguageText("Carregando...", "Loading...", "Cargando...") : "";
  if (!received_)
    return SelectLanguageText("Sem resposta do servidor. Aperte B para tentar de novo.",
                              "No answer from the server. Press B to try again.",
                              "Sin respuesta del servidor. Pulsa B para intentar de nuevo.");
  // Only the list of the current tab is tested, so one tab can show the text while the other has
  // rows.
  if (historyTab_ ? fights_.empty() : opponents_.empty())
    return SelectLanguageText("Nenhuma luta PvP registrada ainda.", "No PvP fight recorded yet.",
                              "Ninguna pelea PvP registrada todavía.");
  return "";
}

Data KillLogPanel::BuildModel() const {
  Data data;
  data.MakeObject();
  const std::string hero = services_.heroName();
  data["Title"] = SelectLanguageText("REGISTRO DE MORTES", "DEATH RECORDS", "REGISTRO DE MUERTES");
  data["Sub"] = EnsureUtf8(hero.c_str()) + "  •  " +
                SelectLanguageText("todas as lutas PvP deste personagem", "every PvP fight of this character",
                                   "todas las peleas PvP de este personaje");
  data["Kills"] = Number(totalKills_);
  data["Deaths"] = Number(totalDeaths_);
  // Widened before the subtraction so that extreme totals cannot overflow. 5 kills and 3 deaths
  // give +2 with the win class, 3 and 5 give -2 with the lose class.
  const int64_t balance = static_cast<int64_t>(totalKills_) - totalDeaths_;
  data["Balance"] = (balance > 0 ? "+" : "") + std::to_string(balance);
  data["BalanceCls"] = balance > 0 ? "kl-num win" : balance < 0 ? "kl-num lose" : "kl-num";
  data["Rivals"] = Number(static_cast<int>(opponents_.size()));
  data["KillsText"] = SelectLanguageText("Abates", "Kills", "Muertes causadas");
  data["DeathsText"] = SelectLanguageText("Mortes", "Deaths", "Muertes");
  data["BalanceText"] = SelectLanguageText("Saldo", "Balance", "Saldo");
  data["RivalsText"] = SelectLanguageText("Adversários", "Opponents", "Rivales");
  data["TabOpp"] = !historyTab_;
  data["TabHist"] = historyTab_;
  data["TabOppText"] = SelectLanguageText("Por jogador", "By player", "Por jugador");
  data["TabHistText"] = SelectLanguageText("Histórico", "History", "Historial");
  data["RefreshText"] = SelectLanguageText("Atualizar", "Refresh", "Actualizar");
  data["HName"] = SelectLanguageText("Nome", "Name", "Nombre");
  data["HGuild"] = "Guild";
  data["HLocal"] = SelectLanguageText("Local", "Location", "Lugar");
  data["HDeathKill"] = SelectLanguageText("Mortes / Abates", "Death / Kill", "Muertes / Bajas");
  data["HDate"] = SelectLanguageText("Data", "Date", "Fecha");
  data["HResult"] = SelectLanguageText("RESULTADO", "RESULT", "RESULTADO");
  data["HPlayer"] = SelectLanguageText("JOGADOR", "PLAYER", "JUGADOR");
  data["Foot"] = SelectLanguageText("Clique em um jogador para ver o equipamento  •  ESC fecha",
                                    "Click a player to see the equipment  •  ESC closes",
                                    "Haz clic en un jugador para ver el equipo  •  ESC cierra");
  Data& opp = data["Opp"];
  opp.MakeArray();
  int n = 0;
  for (const KillLogOpponent& o : opponents_) {
    Data& row = opp.Append();
    row["N"] = ++n;
    // Names are values of the model, never markup.
    row["Name"] = EnsureUtf8(o.name.c_str());
    row["Guild"] = FormatGuildOrDash(o.guild);
    row["Map"] = services_.worldName(o.world);
    row["D"] = o.deaths;
    row["K"] = o.kills;
    row["DK"] = Number(o.deaths) + " / " + Number(o.kills);
    row["Date"] = FormatKillLogDate(o.date, o.time);
    // Carries the name as received, not passed through EnsureUtf8 like the shown one, because the
    // click hands it to the overview.
    row["Act"] = std::string(kKillLogOverviewAction) + o.name;
    SetKillLogTag(row, o.kind);
  }
  Data& hist = data["Hist"];
  hist.MakeArray();
  n = 0;
  for (const KillLogFight& f : fights_) {
    // The row always names the other side: the victim when the hero killed, the killer otherwise.
    const bool heroKilled = SameName(f.killerName, hero);
    const std::string& other = heroKilled ? f.victimName : f.killerName;
    Data& row = hist.Append();
    row["N"] = ++n;
    row["Res"] = heroKilled ? SelectLanguageText("Abateu", "Killed", "Mató") : SelectLanguageText("Morreu", "Died", "Murió");
    row["ResCls"] = heroKilled ? "res-win" : "res-lose";
    row["Name"] = EnsureUtf8(other.c_str());
    row["Guild"] = FormatGuildOrDash(heroKilled ? f.victimGuild : f.killerGuild);
    char cell[32];
    // Two full-length ints with their separators fit the buffer.
    std::snprintf(cell, sizeof cell, "  %d, %d", f.x, f.y);
    row["Map"] = services_.worldName(f.world) + cell;
    row["Date"] = FormatKillLogDate(f.date, f.time);
    row["Act"] = std::string(kKillLogOverviewAction) + other;
    SetKillLogTag(row, f.kind);
  }
  data["StateText"] = StateText();
  return data;
}

// Runs the noted click first, then the timeout, then builds the model, so the effects of both show
// in the same call.
void KillLogPanel::UpdateKillLogPanel() {
  if (!open_ || !services_.htmlActive()) return;
  if (!pendingAction_.empty()) {
    const std::string action = std::move(pendingAction_);
    // Emptied before the action runs, so one click acts once; a moved-from string is not sure to
    // be empty.
    pendingAction_.clear();
    services_.playSound(kKillLogClickSound);
    if (action == "close") {
      open_ = false;
      return;
    }
    if (action == "up" || action == "down") {
      calls_.ScrollElement(kKillLogDocument, kKillLogListElement, action == "up" ? -kKillLogListStep : kKillLogListStep);
    } else if (action == "tab-opp" || action == "tab-hist") {
      historyTab_ = action == "tab-hist";
    } else if (action == "refresh") {
      RequestKillLog();
    } else if (action.rfind(kKillLogOverviewAction, 0) == 0 && action.size() > 3) {
      const std::string name = action.substr(3);
      const std::string hero = services_.heroName();
      // A click on the hero's own name only plays the sound. When the hero's name is unknown, the
      // comparison is skipped and any name opens.
      if ((hero.empty() || !SameName(name, hero)) && overview_ != nullptr) overview_->Open(name);
    }
  }
  // Ends the wait as a failure: StateText changes to the no-answer text, while the rows already
  // held stay.
  if (waiting_ && services_.now() - lastRequestTick_ > kKillLogTimeoutMs) waiting_ = received_ = false;
  const Data model = BuildModel();
  char flags[48];
  std::snprintf(flags, sizeof flags, "%d|%d|%d|%d|", answerCount_, historyTab_ ? 1 : 0, waiting_ ? 1 : 0,
                received_ ? 1 : 0);
  // The rows are not part of it: they change in Receive, which raises answerCount_, and in Toggle.
  // A shown value that can change in another way needs its own part here.
  const std::string signature = StateText() + flags;
  // The callback holds this panel's address, so the panel has to outlive its use. When Present
  // returns false, the window closes and has to be toggled open again.
  if (!document_.Present(calls_, model, signature, [this](const std::string& id, const std::string& value, int button) {
        OnKillLogClick(id, value, button);
      }))
    open_ = false;
}

void KillLogPanel::HideRule() {
  // The document is told whether the panel is open, and a true result closes the panel as well.
  if (document_.HideRule(calls_, open_)) open_ = false;
}

}  // namespace qxrml
