#include "combat/player_moving.h"

#include "combat/player.h"
#include "flow/game_controller.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/time/clock.h"

namespace ng {

namespace {
constexpr float kChaseSpeed = 30.0f;     // world units per second at the base craft speed
constexpr float kBaseCraftSpeed = 2.0f;  // the craft's speed without a speed-up
constexpr float kRollDegrees = -40.0f;

// The speed-up raises the craft's speed; steering follows it. While a button
// is held the craft slides at that speed, and it chases the finger 15 times as fast.
float CraftSpeed() { return Player::instance ? Player::instance->speed : kBaseCraftSpeed; }

// Bounds may cross on a very narrow screen; the lower one wins then.
float ClampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void PlayerMoving::Awake() { instance.Claim(this); }

void PlayerMoving::Start() {
  mainCamera = Camera::main();
  ResizeBorders();
}

void PlayerMoving::ResizeBorders() {
  if (!mainCamera) return;
  Vector3 bottomLeft = mainCamera->ViewportToWorldPoint({0, 0, 0});
  borders.minX = bottomLeft.x + borders.minXOffset;
  borders.minY = bottomLeft.y + borders.minYOffset;
  borders.maxX = mainCamera->ViewportToWorldPoint({1, 0, 0}).x - borders.maxXOffset;
  borders.maxY = mainCamera->ViewportToWorldPoint({0, 1, 0}).y - borders.maxYOffset;
}

void PlayerMoving::ResetStartAr() {
  if (!mainCamera) mainCamera = Camera::main();
  ResizeBorders();
}

void PlayerMoving::Update() {
  if (!controlIsActive) return;
  Transform* t = transform();
  if (Input::touchCount() == 1) {
    ResetStartAr();
    Touch touch = Input::GetTouch(0);
    if (mainCamera) {
      Vector3 finger = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
      Steer(finger, touch.phase == TouchPhase::Began);
    }
  } else if (handlingType == HandlingType::buttonTouch) {
    t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::identity(), 3 * Time::deltaTime()));
  }
  Vector3 p = t->position();
  p.x = ClampTo(p.x, borders.minX, borders.maxX);
  p.z = 0;
  t->SetPosition(p);
}

void PlayerMoving::Steer(Vector3 finger, bool touchBegan) {
  Transform* t = transform();
  Vector3 p = t->position();
  float dt = Time::deltaTime();
  const float chase = kChaseSpeed * CraftSpeed() / kBaseCraftSpeed;
  switch (handlingType) {
    case HandlingType::pointerPosition: {
      p = Vector3::MoveTowards(p, {finger.x, finger.y, p.z}, chase * dt);
      // The finger may rest on the screen's edge; keep the craft wholly in view.
      p.y = ClampTo(p.y, borders.minY, borders.maxY);
      t->SetPosition(p);
      break;
    }
    case HandlingType::offset:
      if (touchBegan) distanseToPointer = {finger.x - p.x, finger.y - p.y, 0};
      p.x = finger.x - distanseToPointer.x;
      t->SetPosition(p);
      break;
    case HandlingType::buttonTouch: {
      int d = GameController::instance ? GameController::instance->leftOrRightTouch : 0;
      if (d == 0) break;
      t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::Euler(0, 0, kRollDegrees * d), 2 * dt));
      t->SetPosition(Vector3::MoveTowards(p, p + Vector3{CraftSpeed() * d * dt, 0, 0}, chase * dt));
      if (skyMaterial) skyMaterial->SetFloat("_Rotation", skyMaterial->GetFloat("_Rotation") + 2.0f * d);
      break;
    }
  }
}

}  // namespace ng
