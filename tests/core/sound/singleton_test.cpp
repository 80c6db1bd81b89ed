// The sound module's singleton pair, and the manager's object tree and persistence.
#include "core/sound/singleton.h"

#include <gtest/gtest.h>

#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "sound_fixture.h"

using namespace soundtest;
using engine::GameObject;
using engine::World;

namespace {

// Adds nothing to the template, so the test sees the bare registration rules without the object
// tree that SoundManager builds.
class Registered : public Vorlin::Module::Sound::Singleton<Registered> {};

class SingletonTest : public SoundTest {};

// Follows the slot through a first instance, a duplicate and a replacement. No frame is stepped,
// so registering, rejecting and freeing the slot must all take effect within the calls themselves.
TEST_F(SingletonTest, TheFirstInstanceRegistersAndALaterOneRemovesOnlyItself) {
  EXPECT_FALSE(Registered::Exist());
  EXPECT_EQ(Registered::Instance(), nullptr) << "the plain singleton never creates one";

  GameObject* a = GameObject::Create("A");
  auto* first = a->AddComponent<Registered>();
  EXPECT_EQ(Registered::Instance(), first);

  GameObject* b = GameObject::Create("B");
  // A bystander component on the duplicate's object: it shows that rejecting the duplicate takes
  // neither the object nor its other components.
  auto* keep = b->AddComponent<engine::AudioSource>();
  auto* second = b->AddComponent<Registered>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_FALSE(b->IsDestroyed()) << "the duplicate's object stays";
  EXPECT_FALSE(keep->IsDestroyed());
  EXPECT_EQ(Registered::Instance(), first);

  // Destroys the component alone. Exist must turn false at once, because the next AddComponent on
  // B is judged against the slot.
  engine::Destroy(first);
  EXPECT_FALSE(Registered::Exist());
  auto* third = b->AddComponent<Registered>();
  EXPECT_EQ(Registered::Instance(), third) << "the slot is free once the registered one is gone";
}

// Instance builds the manager on first use, unlike the plain singleton, and returns the same one
// afterwards.
TEST_F(SingletonTest, TheManagerIsMadeOnceWithItsExtensionAndFourChannelRoots) {
  SoundManager* manager = SoundManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_EQ(manager->gameObject()->Name(), "SoundManager");
  EXPECT_TRUE(manager->gameObject()->IsPersistent());

  engine::Transform* t = manager->transform();
  ASSERT_EQ(t->ChildCount(), 5);
  // Child order matters: the extension comes first, then one root per channel. The number in
  // brackets is the channel's count of plays, 0 on a new manager.
  const char* names[] = {"Extension", "===[Bgm](0)===", "===[Narration](0)===", "===[Effect](0)===",
                         "===[UI](0)==="};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t->GetChild(i)->gameObject()->Name(), names[i]);
  EXPECT_EQ(manager->Extension()->gameObject(), t->GetChild(0)->gameObject());
  EXPECT_EQ(GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
}

// The duplicate has to be turned away before it builds its children, or a second set of channel
// roots would hang under the other object.
TEST_F(SingletonTest, ASecondManagerComponentIsRemovedAndBuildsNothing) {
  SoundManager* first = SoundManager::Instance();
  GameObject* other = GameObject::Create("Other");
  auto* second = other->AddComponent<SoundManager>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(other->transform()->ChildCount(), 0) << "no channel roots under the duplicate";
  EXPECT_TRUE(other->IsPersistent()) << "its object is still kept across loads";
}

// The manager, its table and its interval loops outlive scene loads; plays stop only when the
// loader says so (StopAll), which leaves interval loops running.
TEST_F(SingletonTest, TheManagerItsTableAndItsIntervalLoopsSurviveASceneLoad) {
  // Creates the scratch directory that WriteFile writes into, so it must come first. TearDown puts
  // the normal content roots back.
  UseScratchContent();
  WriteFile("scenes/Empty.json", R"({"objects": [{"name": "Floor"}]})");
  // A 2-frame clip and a 1 s interval make a round of 32 frames, so the 40 frames stepped at the
  // end hold at least one new start.
  SoundSource tick = Row("tick", ESoundType::Effect, {Variant(Clip("tick_clip", 2))});
  tick.loop = true;
  tick.interval = 1;
  auto table = Install({tick, Row("theme", ESoundType::Bgm, {Variant(Clip("theme_clip", 5))})});
  Ext().Play("tick");
  Ext().Play("theme");
  SoundManager* manager = SoundManager::Instance();

  engine::SceneManager::LoadScene("Empty");
  // The frame lets the requested load take place before the active scene is checked.
  Steps(1);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Empty");
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_EQ(Manager().InstalledSoundSourceData(), table);
  EXPECT_TRUE(Ext().IsPlaying("theme")) << "nothing but StopAll ends a play";

  Manager().StopAll();
  // Counted after StopAll, so a later rise can come only from the interval loop, not from a play
  // that was already sounding.
  const int before = Started("tick_clip");
  Steps(40);
  EXPECT_GT(Started("tick_clip"), before);
  EXPECT_FALSE(Ext().IsPlaying("theme"));
}

}  // namespace
