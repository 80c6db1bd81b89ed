#pragma once
// Messages from the native side: (object name, method name, one string argument), queued and
// delivered between frames, in the World's Messages phase, in the order they were sent. Each
// goes to the first active object of that name through GameObject::SendMessage. A message is
// never delivered inside the call that sent it; one sent while messages are being delivered
// waits for the next frame. A message to an object that does not exist is a log line and is
// dropped. Main thread only: a phone's layer hands its plug-in's answers over to it first.
#include <cstddef>
#include <functional>
#include <string>

namespace engine::native {

struct NativeMessage {
  std::string objectName;
  std::string method;
  std::string argument;
  bool operator==(const NativeMessage&) const = default;
};

class NativeMessages {
 public:
  static void Send(std::string objectName, std::string method, std::string argument = {});
  static size_t Pending();

  // Adds the Messages-phase handler to the current world; again after World::Reset, which also
  // drops what the old world had queued. Sending installs it as well. Idempotent.
  static void Install();
  // Delivers what was queued before this call (what the handler does each frame).
  static void Deliver();
  // Drops everything queued.
  static void Clear();

  // Sees every message as it is delivered, before the object is looked up (tests, traces).
  static void SetObserver(std::function<void(const NativeMessage&)> observer);
};

}  // namespace engine::native
