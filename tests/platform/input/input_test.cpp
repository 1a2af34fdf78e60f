/*
 * Feeds fingers and keys in through InputInjector and checks what game code reads from Input in
 * the frames that follow. Injected events wait for the next frame, and a press and release fed in
 * together are spread over two frames so that neither is missed. The fixture's probe records the
 * touches during its Update, and Frame() runs one frame and hands back that record. State carries
 * over, so each Frame() call is a step of the sequence even where its result is dropped.
 */
#include "platform/input/input.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// What game code sees in Update: "<finger>:<phase>@x,y" per touch.
std::string Describe() {
  // Indexed by the phase's number, so the order must match TouchPhase.
  static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    // Only a moved touch shows its delta. The plus is a separator, not a sign: a delta of (30,
    // -20) reads "+30,-20".
    if (t.phase == TouchPhase::Moved)
      out += "+" + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
             std::to_string(static_cast<int>(t.deltaPosition.y));
  }
  return out;
}

// Adds one entry per Update, so the last one belongs to the latest frame, and an empty string
// means a frame without touches.
class UpdateProbe : public Behaviour {
 public:
  NG_CLONEABLE(UpdateProbe)
  std::vector<std::string> seen;
  void Update() override { seen.push_back(Describe()); }
};

class InputTest : public EngineTest {
 protected:
  // Made by an initializer, after the EngineTest base is built and before the test body, so the
  // probe is there from the first frame.
  UpdateProbe* probe = Make("probe")->AddComponent<UpdateProbe>();
  // One frame; returns what Update saw.
  std::string Frame() {
    Frames(1);
    // The frame just run has added an entry, so back() has something to return.
    return probe->seen.back();
  }
};

TEST_F(InputTest, OneFingerGoesThroughItsPhasesFrameByFrame) {
  EXPECT_EQ(Frame(), "");
  InputInjector::PressFinger(3, {100, 200});
  EXPECT_EQ(Input::touchCount(), 0);  // nothing until the next frame
  EXPECT_EQ(Frame(), "3:Began@100,200");
  EXPECT_EQ(Frame(), "3:Stationary@100,200");
  InputInjector::MoveFinger(3, {110, 190});
  InputInjector::MoveFinger(3, {130, 180});
  // The delta spans the whole frame, from (100, 200) to (130, 180); counted from the first move it
  // would be +20,-10.
  EXPECT_EQ(Frame(), "3:Moved@130,180+30,-20");  // both moves in one frame
  EXPECT_EQ(Frame(), "3:Stationary@130,180");
  InputInjector::ReleaseFinger(3);
  // A lifted finger is still reported for one frame, at its last position, and is gone in the
  // next.
  EXPECT_EQ(Frame(), "3:Ended@130,180");
  EXPECT_EQ(Frame(), "");

  // A tap between two frames is not lost: Began, then Ended.
  InputInjector::PressFinger(4, {5, 6});
  InputInjector::ReleaseFinger(4);
  EXPECT_EQ(Frame(), "4:Began@5,6");
  EXPECT_EQ(Frame(), "4:Ended@5,6");
  EXPECT_EQ(Frame(), "");

  // A cancel right after the press also waits a frame; then Canceled, no button up.
  InputInjector::PressFinger(0, {7, 8});
  InputInjector::CancelFinger(0);
  EXPECT_EQ(Frame(), "0:Began@7,8");
  EXPECT_EQ(Frame(), "0:Canceled@7,8");
  // Finger 0 also drives mouse button 0, so a cancel must let go of the button without reporting a
  // release.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, TwoFingersKeepTheirOwnPhasesInPressOrder) {
  InputInjector::PressFinger(7, {10, 10});
  Frame();
  InputInjector::PressFinger(2, {20, 20});
  InputInjector::MoveFinger(7, {15, 10});
  // Press order decides, not the finger's number: 7 went down first and stays ahead of 2.
  EXPECT_EQ(Frame(), "7:Moved@15,10+5,0 2:Began@20,20");
  InputInjector::ReleaseFinger(7);
  InputInjector::MoveFinger(2, {20, 30});
  EXPECT_EQ(Frame(), "7:Ended@15,10 2:Moved@20,30+0,10");
  // With 7 gone, finger 2 moves up to index 0, so an index does not name the same finger from
  // frame to frame.
  EXPECT_EQ(Frame(), "2:Stationary@20,30");

  LogCapture log;
  // One touch is left, so index 1 is out of range: the call logs the index and returns a touch
  // with finger 0. That is also a real finger's number, so callers must check touchCount() first.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_TRUE(log.Contains("touch 1"));
}

TEST_F(InputTest, TheMouseIsFingerZero) {
  InputInjector::MoveFinger(0, {40, 50});  // hovering: a position, no touch
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 50, 0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));

  InputInjector::PressFinger(0, {60, 70});
  EXPECT_EQ(Frame(), "0:Began@60,70");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  InputInjector::ReleaseFinger(0);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The pointer stays where it was last seen after the button is up.
  EXPECT_EQ(Input::mousePosition(), Vector3(60, 70, 0));
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  InputInjector::PressKey(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  InputInjector::ReleaseKey(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  // Pressed and released between frames: down in one frame, up in the next.
  InputInjector::PressKey(KeyCode::F12);
  InputInjector::ReleaseKey(KeyCode::F12);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));
  // The release waits for the next frame, as it does for a quick tap.
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::F12));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F12));
}

TEST_F(InputTest, ANewAppStartsWithNoInput) {
  InputInjector::PressFinger(1, {1, 1});
  InputInjector::PressKey(KeyCode::Space);
  Frame();
  {
    // The inner App is current while it lives and has its own input, so the finger and key held in
    // the fixture's App do not show.
    App other;
    other.Step(0.02f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  }
  // With the inner App gone the fixture's is current again, its finger and key still held.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

}  // namespace
}  // namespace ng::test
