// The back-key stack: one release runs the top-most live entry once, whatever number of screens
// carry a back-key component; dead entries are dropped, inactive ones skipped.
#include "popup_fixture.h"

#include <vector>

namespace popup_test {
namespace {

class BackKeyTest : public PopupWorld {
 protected:
  // An object with a BackKey whose action records `name`.
  engine::GameObject* Layer(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* key = o->AddComponent<BackKey>();
    key->action.AddListener([this, name] { ran.push_back(name); });
    return o;
  }
  std::vector<std::string> ran;
};

TEST_F(BackKeyTest, OneReleaseRunsOnlyTheTopEntryOnce) {
  Layer("Lobby");
  Layer("Settings");
  Layer("Popup");
  engine::Input::PressKey(engine::Key::Back);
  World().RunFrames(3);  // held: nothing yet
  EXPECT_TRUE(ran.empty());
  engine::Input::ReleaseKey(engine::Key::Back);
  World().RunFrames(3);
  EXPECT_EQ(ran, std::vector<std::string>{"Popup"});
}

TEST_F(BackKeyTest, DestroyedEntriesAreDroppedAndInactiveOnesSkipped) {
  Layer("Lobby");
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  Layer("Hidden", holder->transform());
  holder->SetActive(false);  // its entry goes with the disable
  engine::GameObject* inactive = engine::GameObject::Create("Inactive");
  BackKey::AddBackKey(inactive, [this] { ran.push_back("Inactive"); });
  inactive->SetActive(false);  // no component: the entry stays, and is skipped
  // An entry whose object is destroyed without being disabled first.
  engine::GameObject* gone = engine::GameObject::Create("Gone");
  BackKey::AddBackKey(gone, [this] { ran.push_back("Gone"); });
  engine::Destroy(gone);
  World().RunFrames(1);
  PressBack();
  EXPECT_EQ(ran, std::vector<std::string>{"Lobby"});
  ASSERT_EQ(BackKey::backKeys.size(), 2u);  // Lobby and the inactive one; the dead one dropped
  for (const auto& e : BackKey::backKeys) EXPECT_TRUE(static_cast<bool>(e.origin));
  inactive->SetActive(true);
  PressBack();
  EXPECT_EQ(ran, (std::vector<std::string>{"Lobby", "Inactive"}));
}

TEST_F(BackKeyTest, RemovingAnObjectsEntryTakesOnlyItsUpperOne) {
  engine::GameObject* lobby = engine::GameObject::Create("Lobby");
  BackKey::AddBackKey(lobby, [this] { ran.push_back("first"); });
  BackKey::AddBackKey(lobby, [this] { ran.push_back("second"); });
  BackKey::RemoveBackKey(lobby);
  PressBack();
  BackKey::RemoveBackKey(lobby);
  PressBack();  // nothing left
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(BackKeyTest, DeadWhileTheForcedUpdateHoldsIt) {
  Layer("Lobby");
  GameManager::SetApplicationQuit(true);
  PressBack();
  EXPECT_TRUE(ran.empty());
}

TEST_F(BackKeyTest, AnActionThatOpensALayerDoesNotRunItInTheSameRelease) {
  engine::GameObject* lobby = engine::GameObject::Create("Lobby");
  BackKey::AddBackKey(lobby, [this, lobby] {
    ran.push_back("lobby");
    BackKey::AddBackKey(lobby, [this] { ran.push_back("popup"); });
  });
  PressBack();
  EXPECT_EQ(ran, std::vector<std::string>{"lobby"});
  PressBack();
  EXPECT_EQ(ran, (std::vector<std::string>{"lobby", "popup"}));
}

}  // namespace
}  // namespace popup_test
