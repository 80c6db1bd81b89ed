// Messages from the plug-in reach the named object between frames, in order, and never inside
// the call that caused them.
#include "engine/game_object.h"
#include "engine/native/fake_plugin.h"
#include "engine/native/messages.h"
#include "native_fixture.h"
#include "receiver.h"

using namespace engine;
using namespace engine::native;
using nativetest::kAds;
using nativetest::MessageReceiver;

namespace {

// The receiver's journal and hook are static and outlive both a test and its world. Resetting the
// world does not touch them, so SetUp empties them itself.
class MessagesTest : public nativetest::NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    MessageReceiver::Register();
    MessageReceiver::Journal().clear();
    MessageReceiver::OnReceive() = nullptr;
  }
  void TearDown() override {
    // A hook may hold a Ref into the world, as one test below does, so it is let go before the
    // world is reset.
    MessageReceiver::OnReceive() = nullptr;
    NativeTest::TearDown();
  }
  // The object's name is the address that messages are sent to; the component supplies the methods
  // they name.
  static GameObject* Receiver(const char* name = "AndroidManager") {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<MessageReceiver>();
    return g;
  }
};

TEST_F(MessagesTest, AnswersArriveInTheMessagesPhaseNotInsideTheCall) {
  Receiver();
  auto fake = FakePlugin::InstallFor({kAds});
  // Scripts the plug-in: calling "init" queues the message OnInitAdmob(ok) for the object
  // AndroidManager.
  fake->On("init").Sends("AndroidManager", "OnInitAdmob", "ok");
  JavaObject ads = JavaClass(kAds).GetInstance();

  ads.Call("init", CurrentActivity(), false);
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
  EXPECT_EQ(NativeMessages::Pending(), 1u);

  // A call made during a frame's update is answered at the end of that same frame.
  World::AddPhaseHandler(Phase::Update, [ads, once = true]() mutable {
    // The handler stays registered and runs in later steps too. Without the flag the second Step
    // would ask again, and its journal would not be empty.
    if (once) ads.Call("init", CurrentActivity(), false);
    once = false;
  });
  World::Step();
  // The first entry answers the call made before the step, the second the call made during this
  // step's Update. Both come out together because the Messages phase runs after Update.
  EXPECT_EQ(MessageReceiver::TakeJournal(), "OnInitAdmob(ok)@Messages OnInitAdmob(ok)@Messages");
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
}

TEST_F(MessagesTest, DeliveredInTheOrderSentAndOnlyToTheNamedObject) {
  Receiver();
  // Both receivers write into the same journal, so a message that also reached this one would show
  // up as an extra entry.
  Receiver("SomethingElse");
  NativeMessages::Send("AndroidManager", "BannerHeight", "1");
  // Sent without an argument to a method that takes none; ClosedInterstitial below gets an
  // explicit empty string for its parameter.
  NativeMessages::Send("AndroidManager", "OnIntroVideoFinished");
  NativeMessages::Send("AndroidManager", "BannerHeight", "2");
  NativeMessages::Send("AndroidManager", "ClosedInterstitial", "");
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(),
            "BannerHeight(1)@Messages OnIntroVideoFinished()@Messages BannerHeight(2)@Messages "
            "ClosedInterstitial()@Messages");
}

TEST_F(MessagesTest, AnAnswerToACallMadeWhileReceivingWaitsForTheNextFrame) {
  Receiver();
  auto fake = FakePlugin::InstallFor({kAds});
  fake->On("addBanner").Sends("AndroidManager", "OnSuccessAddBanner", "50");
  // Calls the plug-in from inside a delivery, so its answer is queued while the queue is being
  // emptied.
  MessageReceiver::OnReceive() = [](const std::string& method) {
    if (method == "OnInitAdmob") JavaClass(kAds).GetInstance().Call("addBanner", "unit");
  };
  NativeMessages::Send("AndroidManager", "OnInitAdmob", "ok");
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "OnInitAdmob(ok)@Messages");
  // The phase delivers only what was waiting when it began. If it also took what arrives
  // meanwhile, a receiver that answers each message with a call could keep one frame going
  // forever.
  EXPECT_EQ(NativeMessages::Pending(), 1u);
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "OnSuccessAddBanner(50)@Messages");
}

TEST_F(MessagesTest, AMessageToAMissingOrInactiveObjectIsLoggedAndDropped) {
  GameObject* sleeping = Receiver("Sleeping");
  sleeping->SetActive(false);
  NativeMessages::Send("Nobody", "BannerHeight", "1");
  NativeMessages::Send("Sleeping", "BannerHeight", "2");
  World::Step();
  EXPECT_EQ(log.Count("no active object \"Nobody\""), 1) << log.All();
  EXPECT_EQ(log.Count("no active object \"Sleeping\""), 1) << log.All();
  EXPECT_EQ(NativeMessages::Pending(), 0u);

  // Dropped, not kept for later: the object appearing afterwards gets nothing.
  Receiver("Nobody");
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
}

TEST_F(MessagesTest, AReceiverDestroyedByAnEarlierMessageGetsNoMoreAndTheQueueGoesOn) {
  // The Ref tests false once its object is destroyed. The hook runs again for the message to Other
  // and then has nothing left to destroy.
  Ref<GameObject> first = Receiver();
  MessageReceiver::OnReceive() = [first](const std::string&) {
    if (first) Destroy(first.Get());
  };
  NativeMessages::Send("AndroidManager", "BannerHeight", "1");
  NativeMessages::Send("AndroidManager", "BannerHeight", "2");
  NativeMessages::Send("Other", "BannerHeight", "3");
  // Created after its message was sent: the name is looked up on delivery, not when sending.
  Receiver("Other");
  World::Step();
  // Message 2 is missing because the destroyed object can no longer be found by name, even within
  // the same phase. Message 3 still arrives.
  EXPECT_EQ(MessageReceiver::TakeJournal(), "BannerHeight(1)@Messages BannerHeight(3)@Messages");
  EXPECT_EQ(log.Count("no active object \"AndroidManager\""), 1) << log.All();
}

TEST_F(MessagesTest, AWorldResetDropsWhatTheOldWorldQueued) {
  NativeMessages::Send("AndroidManager", "BannerHeight", "old");
  World::Reset();
  Receiver();
  // A receiver with the right name exists by now, so an empty journal means that the message
  // itself was dropped. The second message then shows that the new world does deliver.
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
  NativeMessages::Send("AndroidManager", "BannerHeight", "new");
  World::Step();
  EXPECT_EQ(MessageReceiver::TakeJournal(), "BannerHeight(new)@Messages");
}

}  // namespace
