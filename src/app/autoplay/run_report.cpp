/*
 * Turns the finished run's record into JSON and writes it to a file. ToJson lays out the run's
 * settings, the gates through GateJson, then balances, weapon tallies and failed saves; the shop
 * and timing parts are added on condition. WriteReport uses ToJson with its default, so the
 * written file includes the timings.
 */
#include "app/autoplay/run_report.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace ng::app {
namespace {

// Milliseconds and seconds with three decimals: stable text, no float noise.
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

Json GateJson(const GateRecord& g) {
  Json j;
  j["gate"] = g.gate;
  j["attempt"] = g.attempt;
  j["result"] = g.result;
  j["gameSeconds"] = Rounded(g.gameSeconds);
  j["enemiesSent"] = g.enemiesSent;
  j["kills"] = g.kills;
  j["escapes"] = g.escapes;
  j["coinsEarned"] = g.coinsEarned;
  j["score"] = g.score;
  // The key is present just when a hangar visit came before this attempt, so a reader must test
  // for it. A visit that changed nothing still appears, with an empty action list.
  if (g.shopping) {
    Json actions = Json::array();
    for (const ShopAction& a : g.shopping->actions)
      actions.push_back({{"action", a.action}, {"item", a.item}, {"level", a.level}, {"price", a.price}});
    j["shopping"] = {{"coinsBefore", g.shopping->coinsBefore},
                     {"coinsAfter", g.shopping->coinsAfter},
                     {"actions", std::move(actions)}};
  }
  return j;
}

}  // namespace

Json ToJson(const RunReport& report, bool withTimings) {
  Json j;
  j["mode"] = report.mode == GameType::Endless ? "endless" : "normal";
  // Text, not a number: gates 1 to 5 read "1-5", and a single gate 3 reads "3-3".
  j["gates"] = std::to_string(report.firstGate) + "-" + std::to_string(report.lastGate);
  j["seed"] = report.seed;
  j["loadout"] = report.loadout.empty() ? "saved" : report.loadout;
  j["outcome"] = report.outcome;
  // Created as an array up front, so a run that played no gate still reports an empty list.
  Json played = Json::array();
  for (const GateRecord& g : report.gates) played.push_back(GateJson(g));
  j["played"] = std::move(played);
  // The stored values under the names of their keys.
  j["coins"] = {{"document", report.documentCoins}, {std::string(StoredKeys::kCollectedStars), report.collectedStars}};
  j["bestScores"] = {{std::string(StoredKeys::kBestScore), report.bestScore},
                     {std::string(StoredKeys::kBestScoreEndless), report.bestScoreEndless}};
  Json weapons = Json::object();
  // Tallies are keyed by name, so two with the same name would leave one entry.
  for (const ShooterTally& t : report.weapons) weapons[t.name] = {{"shots", t.shots}, {"damage", t.damage}};
  j["weapons"] = std::move(weapons);
  if (report.shop) {
    j["shop"] = "greedy";
    Json loadout = Json::array();
    for (const LoadoutEntry& e : report.loadoutAtEnd) loadout.push_back({{"kind", e.kind}, {"level", e.level}});
    j["loadoutAtEnd"] = std::move(loadout);
    j["skin"] = report.skin;
    // Both values stay -1 when the purchase was not within reach during the run.
    j["firstAffordableAfterGate"] = {{"upgrade", report.firstUpgradeAffordableAfter},
                                     {"secondSkin", report.secondSkinAffordableAfter}};
  }
  j["failedSaves"] = report.failedSaves;
  // CPU times differ from run to run even with the same seed, so comparisons of two reports leave
  // them out.
  if (withTimings) {
    j["frames"] = {{"count", report.frames.count()},
                   {"cpuMillisecondsMean", Rounded(report.frames.Mean())},
                   {"cpuMillisecondsP99", Rounded(report.frames.Percentile99())},
                   {"cpuMillisecondsMax", Rounded(report.frames.Max())}};
  }
  return j;
}

bool WriteReport(const RunReport& report, const std::string& path) {
  // Replaced whole, so a reader never sees half a report; not synced to the
  // disk, since a run lost to a power cut is simply run again.
  if (!WriteFileAtomic(path, ToJson(report).dump(2) + "\n", /*durable=*/false)) {
    Log::Error("autoplay: could not write the report to " + path);
    return false;
  }
  return true;
}

}  // namespace ng::app
