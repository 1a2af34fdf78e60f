/*
 * Shows one downloaded ranking in the rows of a board. Start records the scene's rows as templates
 * and hides them; UpdateBoard, run then and on each later enabling, picks one of Server's static
 * lists and hands it to Fill. Fill writes into the children that exist and asks CopyRow for the
 * places beyond them.
 */
#include "online/rank_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "online/server.h"
#include "platform/core/objects.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ng {
namespace {

void SetText(const SceneObject* row, const char* path, const std::string& text) {
  const SceneObject* o = row->Find(path);
  if (Text* t = o ? o->GetComponent<Text>() : nullptr) t->text = text;
}

RectTransform* RectOf(const SceneObject* o) { return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr; }

}  // namespace

void RankBoard::Start() {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    SceneObject* row = gameObject()->GetChild(i);
    // Only the rows found here enter `contents`. Copies are not added, so CopyRow goes on
    // measuring from the same last template.
    contents.emplace_back(row);
    row->SetActive(false);
  }
  hasStart = true;
  UpdateBoard();
}

void RankBoard::OnEnable() {
  if (hasStart) UpdateBoard();
}

void RankBoard::UpdateBoard() {
  const SceneObject* parent = gameObject()->parent();
  const SceneObject* grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) return;
  if (grandparent->name().find("Common") != std::string::npos)
    Fill(Server::_playerInfoSortedList, false);
  else if (grandparent->name().find("Endless") != std::string::npos)
    Fill(Server::_playerInfoSortedEndlessList, true);
}

void RankBoard::Fill(const std::vector<Info>& list, bool endless) {
  if (list.empty()) {
    if (warnText) warnText->gameObject()->SetActive(true);
    return;
  }
  if (warnText) warnText->gameObject()->SetActive(false);
  for (size_t i = 0; i < list.size(); ++i) {
    const int index = static_cast<int>(i);
    SceneObject* row = nullptr;
    // Children are counted rather than templates, so rows copied by an earlier fill are used again
    // instead of being copied twice.
    if (gameObject()->childCount() > index) {
      row = gameObject()->GetChild(index);
    } else {
      row = CopyRow(index);
      if (!row) return;
      // Only a copy gets its place number written; a row that already existed keeps the one it
      // has.
      SetText(row, "Medal/Text", std::to_string(index + 1));
    }
    SetText(row, "UserImage/ScoreText", std::to_string(endless ? list[i].scoreEndless : list[i].score));
    SetText(row, "UserImage/NameText", list[i].name);
    row->SetActive(true);
  }
}

SceneObject* RankBoard::CopyRow(int index) {
  // Without a template there is nothing to copy, and Fill ends the list at this place.
  if (contents.empty() || !contents.back()) return nullptr;
  const SceneObject* last = contents.back().get();
  SceneObject* row = Instantiate(last, gameObject());
  row->transform()->SetLocalScale(last->transform()->localScale());
  row->SetName(std::to_string(index + 1));
  // Rows hang from the top of the board, one spacing below the previous.
  RectTransform* lastRect = RectOf(last);
  RectTransform* rowRect = RectOf(row);
  RectTransform* boardRect = RectOf(gameObject());
  if (!lastRect || !rowRect) return row;
  const RectTransform* before = contents.size() > 1 ? RectOf(contents[contents.size() - 2].get()) : nullptr;
  // The spacing is the distance between the last two templates; a single template falls back on
  // its own height, negative because rows go downwards.
  const Vector2 step = before ? lastRect->anchoredPosition() - before->anchoredPosition()
                              : Vector2{0, -lastRect->sizeDelta().y};
  // With 3 templates, index 3 gives 1 and index 5 gives 3. If the last template lies at y -100 and
  // the step is -40, row 5 lands at -220.
  const float rowsBelowLast = static_cast<float>(index - static_cast<int>(contents.size()) + 1);
  rowRect->SetAnchoredPosition(lastRect->anchoredPosition() + step * rowsBelowLast);
  if (boardRect) {
    // Half the height is added to reach the row's lower edge from its middle: y -220 with height
    // 40 gives 240. The board grows to that when it is shorter and otherwise keeps its height.
    const float bottom = std::abs(rowRect->anchoredPosition().y) + rowRect->sizeDelta().y / 2;
    const Vector2 size = boardRect->sizeDelta();
    boardRect->SetSizeDelta({size.x, std::max(size.y, bottom)});
  }
  return row;
}

}  // namespace ng
