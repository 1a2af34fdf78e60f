// The autoplay bot: plays the battle scene as a player would. It touches the
// screen only through the input injector (one finger steering the craft) and
// presses the operations the game's buttons call: battle start and the gate
// arrows in the hangar, next after a win, replay after a loss (at most
// maxReplays times per gate). In battle it keeps under the enemy with the
// least time to spare, steps aside from enemy shots and crash enemies coming
// at the craft, and fetches falling coins when nothing presses. In Endless
// mode a run starts at the stored gate (the hangar hides the selector) and
// the plan asks for lastGate - firstGate + 1 drawn gates cleared.
// With `shop`, the bot goes back to the hangar after every result (the
// panel's upgrade button), shops there with the Shopper's fingers, and
// presses play; otherwise it goes straight on from the result panel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/pointer_script.h"
#include "app/autoplay/run_report.h"
#include "app/autoplay/shopper.h"
#include "platform/core/math.h"

namespace ng::app {

class AutoplayBot {
 public:
  struct Plan {
    GameType mode = GameType::Normal;
    int firstGate = 1;
    int lastGate = 1;
    int maxReplays = 3;
    double battleTimeLimit = 900;  // seconds of frame time before a battle counts as stuck
    bool shop = false;             // the greedy shopper spends between gates
  };

  explicit AutoplayBot(Plan plan) : plan_(plan) {}

  // Looks at the scene and acts; call once before every frame.
  void BeforeFrame();
  bool finished() const { return finished_; }
  // "completed" when every gate of the plan was won, "gave up at gate ..."
  // when one was lost once more than the replays allow, or what went wrong.
  const std::string& outcome() const { return outcome_; }
  // The session could not be played to its end (the hangar never opened, a
  // gate was not open, or a battle never ended).
  bool failed() const { return failed_; }
  const std::vector<GateRecord>& gates() const { return gates_; }
  // With shopping: the first gate after which an upgrade, and the second
  // skin, were within reach (0: before the first gate; -1: never).
  int firstUpgradeAffordableAfter() const { return firstUpgradeAfter_; }
  int secondSkinAffordableAfter() const { return secondSkinAfter_; }

 private:
  enum class Phase { WaitForHangar, Shopping, SelectGate, Pressing, BackToHangar, Entering, Fighting, WaitForResult, Done };

  void Stop(std::string outcome);
  void Fail(std::string why);
  bool HangarReady() const;
  void SelectGate();
  void CollectSegments();
  void OnResultShown();
  void StartShopping();
  void NoteWhatIsAffordable();
  // Taps a widget of the hangar canvas by path; false when it is not showing.
  bool TapHangarWidget(const char* path);
  void Steer();
  void Touch(Vector3 worldPoint);
  void Lift();

  Plan plan_;
  Phase phase_ = Phase::WaitForHangar;
  bool finished_ = false;
  bool failed_ = false;
  std::string outcome_;
  std::vector<GateRecord> gates_;
  int gate_ = 0;  // gate being played
  int attempt_ = 1;
  int gatesCleared_ = 0;  // Endless: gates cleared in this session
  bool gateChosen_ = false;  // the first gate is selected; later ones follow from the results
  double phaseStart_ = 0;
  bool fingerDown_ = false;
  float fingerX_ = 0;                    // world x under the finger
  std::optional<size_t> pendingRecord_;  // record waiting for the result panel's numbers
  int pendingCoinsBase_ = 0, pendingScoreBase_ = 0;
  PointerScript fingers_;  // taps on the result panel and the play button
  Shopper shopper_;
  std::optional<ShoppingVisit> pendingVisit_;  // goes with the next gate record
  int lastFinishedGate_ = 0;
  int firstUpgradeAfter_ = -1, secondSkinAfter_ = -1;
};

}  // namespace ng::app
