/*
 * Queues messages from native code to game objects and hands them over in the world's Messages
 * phase. Send appends to pending; Deliver swaps pending into delivering and finds each receiver by
 * name. A message sent by a receiver therefore waits for the next delivery and cannot disturb the
 * loop. There is no lock, so sending and delivering belong on one thread.
 */
#include "engine/native/messages.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace engine::native {

namespace {

struct Queue {
  std::vector<NativeMessage> pending;
  std::vector<NativeMessage> delivering;  // swapped with pending, so both keep their storage
  std::function<void(const NativeMessage&)> observer;
  uint64_t generation = 0;
  bool installed = false;
};

// Allocated once and never destroyed, so the queue can still be used while other static objects
// are torn down.
Queue& State() {
  static auto* queue = new Queue();
  return *queue;
}

void DeliverOne(const NativeMessage& m) {
  GameObject* receiver = GameObject::Find(m.objectName);
  if (!receiver) {
    LogWarning("native message {}(\"{}\"): no active object \"{}\"; dropped", m.method, m.argument, m.objectName);
    return;
  }
  LogVerbose("native message {}.{}(\"{}\")", m.objectName, m.method, m.argument);
  receiver->SendMessage(m.method, m.argument);
}

}  // namespace

void NativeMessages::Install() {
  Queue& q = State();
  const uint64_t generation = World::Generation();
  if (q.installed && q.generation == generation) return;
  q.pending.clear();  // a new world: its objects never saw the old world's messages
  q.generation = generation;
  q.installed = true;
  World::AddPhaseHandler(Phase::Messages, [] { Deliver(); });
}

void NativeMessages::Send(std::string objectName, std::string method, std::string argument) {
  // Must come before the push: in a new world Install clears pending and would drop the new
  // message with the old ones.
  Install();
  State().pending.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

size_t NativeMessages::Pending() { return State().pending.size(); }

void NativeMessages::Deliver() {
  Queue& q = State();
  if (!q.delivering.empty()) return;  // re-entered from a receiver: the outer call goes on
  q.delivering.swap(q.pending);
  for (const NativeMessage& m : q.delivering) {
    // An exception costs just the message that caused it, and the rest of the batch still goes
    // out. It also lets the clear below be reached, without which later calls would take
    // themselves for re-entry.
    try {
      // Runs before the receiver is looked up, so the observer also sees messages that are then
      // dropped.
      if (q.observer) q.observer(m);
      DeliverOne(m);
    } catch (const std::exception& e) {
      LogError("native message {}.{}: {}", m.objectName, m.method, e.what());
    } catch (...) {
      LogError("native message {}.{}: unknown exception", m.objectName, m.method);
    }
  }
  q.delivering.clear();
}

// Leaves a batch that is already being delivered alone.
void NativeMessages::Clear() { State().pending.clear(); }

void NativeMessages::SetObserver(std::function<void(const NativeMessage&)> observer) {
  State().observer = std::move(observer);
}

}  // namespace engine::native
