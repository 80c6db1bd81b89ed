#pragma once
// A fresh world with the input and UI wired as the app wires them, a 1280 x 720 screen, builders
// for canvases and elements, and a journal that probe components write their pointer events to.
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "harness/log_recorder.h"
#include "engine/render/screen.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/tween_module.h"
#include "engine/ui.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui_test {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;  // not the CPU picture of engine/render

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Takes the journal as one line and empties it.
inline std::string TakeJournal() {
  std::string s;
  for (auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
  Journal().clear();
  return s;
}

// Writes "<object>:<event>" for the pointer events of a button.
class Probe : public Component,
              public PointerEnterHandler,
              public PointerExitHandler,
              public PointerDownHandler,
              public PointerUpHandler,
              public PointerClickHandler {
 public:
  bool recordHover = true;  // enter and exit

  void OnPointerEnter(const PointerEvent&) override {
    if (recordHover) Note("enter");
  }
  void OnPointerExit(const PointerEvent&) override {
    if (recordHover) Note("exit");
  }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }

 private:
  void Note(const char* what) { Journal().push_back(Name() + ":" + what); }
};

// The same for drags; a drag event is written only with recordEachDrag.
class DragProbe : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  bool recordEachDrag = false;

  void OnBeginDrag(const PointerEvent&) override { Journal().push_back(Name() + ":begin"); }
  void OnDrag(const PointerEvent&) override {
    if (recordEachDrag) Journal().push_back(Name() + ":drag");
  }
  void OnEndDrag(const PointerEvent&) override { Journal().push_back(Name() + ":end"); }
};

// Only hears down and up, as a button's sound component would.
class PressProbe : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Journal().push_back(Name() + "/press:down"); }
  void OnPointerUp(const PointerEvent&) override { Journal().push_back(Name() + "/press:up"); }
};

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetConsoleEnabled(false);
    World::Reset();
    TweenManager::Reset();
    RegisterUITypes();
    Screen::SetSize(1280, 720);
    Input::Reset();
    Input::SetMousePresent(true);
    Input::Install();
    InstallTweenPhase();
    InstallUI();
    PointerRouter::Reset();
    Journal().clear();
  }
  void TearDown() override {
    World::Reset();
    TweenManager::Reset();
    Input::Reset();
    PointerRouter::Reset();
    Screen::SetSize(1280, 720);
    Journal().clear();
    log::SetConsoleEnabled(true);
  }

  // An overlay canvas scaled from the 1280 x 720 reference, with hit-testing unless told not to.
  static Canvas* MakeCanvas(const char* name, int order = 0, bool hitTesting = true) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    if (hitTesting) go->AddComponent<UIRaycaster>();
    return canvas;
  }

  static UIRect* MakeRect(const char* name, Component* parent, Vec2 position, Vec2 size,
                          Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<UIRect>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // An image that hears its pointer events through a Probe.
  static Image* MakeTarget(const char* name, Component* parent, Vec2 position, Vec2 size = {200, 100}) {
    UIRect* rect = MakeRect(name, parent, position, size);
    rect->gameObject()->AddComponent<Probe>();
    return rect->gameObject()->AddComponent<Image>();
  }

  // Mouse steps, one frame each. Positions are screen pixels (bottom-left origin).
  static void Press(Vec2 at) {
    Input::PressMouse(at);
    World::Step();
  }
  static void MoveTo(Vec2 at) {
    Input::MoveMouse(at);
    World::Step();
  }
  static void Release(Vec2 at) {
    Input::ReleaseMouse(at);
    World::Step();
  }
  static void Click(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Press, move there in `steps` frames, release.
  static void DragMouse(Vec2 from, Vec2 to, int steps = 4) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, float(i) / float(steps)));
    Release(to);
  }

  harness::LogRecorder log{engine::LogLevel::Warning, false};
};

// The centre of the 1280 x 720 screen.
inline constexpr Vec2 kCenter{640, 360};

}  // namespace ui_test
