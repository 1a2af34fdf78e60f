// One ranking list of the leaderboard panel, on the object whose children are
// the rows. Its grandparent's name picks the list: "Common" the Normal one,
// "Endless" the Endless one. Rows beyond the scene's templates are copied
// from the last template and hung below it at the templates' spacing.
#pragma once

#include <vector>

#include "online/info.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ng {

class SceneObject;
class Text;

class RankBoard : public Behaviour {
 public:
  NG_CLONEABLE(RankBoard)

  std::vector<Ref<SceneObject>> contents;  // the template rows, in order
  bool hasStart = false;
  Ref<Text> warnText;  // shown when there is nothing to list

  // Fills the rows from the list the grandparent's name selects.
  void UpdateBoard();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Fill(const std::vector<Info>& list, bool endless);
  // A copy of the last template, named and placed as row `index` (from 0).
  SceneObject* CopyRow(int index);
};

}  // namespace ng
