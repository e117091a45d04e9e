/*
 * Runs the send lock as a cycle: the input's submit event calls SendChatMessage, which clears
 * canSend and starts EnableSend, and that routine disables the button, waits and unlocks both
 * again. NextSendDelay changes the spam level and the last send time, so it must run exactly once
 * per accepted send.
 */
#include "orvane/network/ChatController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "orvane/network/NetworkChatManager.hpp"

namespace orvane::network {

ENGINE_COMPONENT(ChatController);
ENGINE_TYPE(ChatController);

namespace {
double RealNow() { return engine::World::Get().GetTime().realtimeSinceStartup; }
}  // namespace

// Three seconds back makes even an immediate first send count as following a pause, so the level
// stays 0 and the wait is 0.5 s.
void ChatController::OnCreate() { lastSendTime = RealNow() - 3.0; }

void ChatController::OnEnable() {
  if (IChatLineInput* input = stringBuilder.Result()) {
    submitListener_ = input->SubmitEvent().Add(this, &ChatController::SendChatMessage);
    // Remembered so that OnDisable removes the listener only while the reference still leads to
    // the component it was added to.
    subscribedTo_ = stringBuilder.Component();
  }
}

void ChatController::OnDisable() {
  // The keyboard may have gone first, at the end of a scene.
  if (subscribedTo_.Get() == stringBuilder.Component())
    if (IChatLineInput* input = stringBuilder.Result()) input->SubmitEvent().Remove(submitListener_);
  submitListener_ = 0;
  subscribedTo_.Reset();
}

void ChatController::SendChatMessage(const std::string& text) {
  if (common::SoundOnClick* click = sound.Get()) click->PlaySound();
  if (!canSend) return;
  canSend = false;
  StartRoutine(EnableSend(NextSendDelay()));
  if (!text.empty()) NetworkChatManager::Instance()->SendChatMessage(text);
}

int ChatController::CharacterLimit() const {
  const IChatLineInput* input = stringBuilder.Result();
  return input ? input->CharacterLimit() : IChatLineInput::kDefaultCharacterLimit;
}

engine::Routine ChatController::EnableSend(float delay) {
  if (IChatSendButton* button = chatCanvasController.Result()) button->DisableSendButton();
  co_await engine::WaitSeconds{delay};
  canSend = true;
  if (IChatSendButton* button = chatCanvasController.Result()) button->EnableSendButton();
}

// At level 4 the wait is 4 * 1.5 + 0.5 = 6.5 s. A send 7 s after the last falls within the extra
// second and raises the level to 8; one after 8 s lowers it to 2.
float ChatController::NextSendDelay() {
  const double now = RealNow();
  if (lastSendTime + lastDelay < now - 1.0)
    spamLevel /= 2;
  else
    spamLevel = spamLevel == 0 ? 1 : spamLevel * 2;
  lastSendTime = now;
  lastDelay = static_cast<float>(spamLevel) * 1.5f + 0.5f;
  return lastDelay;
}

}  // namespace orvane::network
