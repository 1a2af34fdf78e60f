#include "platform/core/player_notices.h"

#include <algorithm>
#include <utility>

namespace ng {
namespace {
std::vector<std::string>& Queue() {
  static std::vector<std::string> queue;
  return queue;
}
}  // namespace

void PlayerNotices::Post(std::string text) {
  auto& queue = Queue();
  if (std::find(queue.begin(), queue.end(), text) == queue.end()) queue.push_back(std::move(text));
}

std::vector<std::string> PlayerNotices::TakeAll() { return std::exchange(Queue(), {}); }

bool PlayerNotices::Waiting() { return !Queue().empty(); }

void PlayerNotices::Reset() { Queue().clear(); }

}  // namespace ng
