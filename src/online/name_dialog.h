// The start screen's name dialog as the leaderboard client reaches it: the
// one-line connection status, and the swap for the leaderboard panel once
// the rankings have arrived. Everything does nothing without a start screen.
#pragma once

namespace ng::online {

enum class LeaderboardStatus {
  Connecting,    // an upload is on its way
  Unreachable,   // the server is down, slow or answered with an error
  Unreadable,    // a ranking arrived that could not be read whole
  NoRankings,    // the server has no ranking yet
  None,          // nothing to say
};

// True when the start screen exists and its name dialog is showing.
bool NameDialogShowing();
// Shows the leaderboard panel and hides the name dialog.
void SwapNameDialogForRankings();
// Writes `status` in the stored language into the dialog's status line.
void ShowLeaderboardStatus(LeaderboardStatus status);
// The status line's text in the stored language ("en", else Chinese).
const char* LeaderboardStatusText(LeaderboardStatus status);

}  // namespace ng::online
