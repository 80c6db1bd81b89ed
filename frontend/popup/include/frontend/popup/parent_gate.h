#pragma once
// ParentGate: a grown-up's check before the game hands the child to anything outside it. The text
// names one of three colours; holding that colour's button for PRESS_TIME seconds passes the gate.
//
// Every action that leaves the game (a web page, a store page, a video channel, another app) goes
// through ParentGate::OpenLink: the link opens only after the gate is passed, and closing the
// gate opens nothing.
//
//   ParentGate::OpenLink([url] { NativeManager::NativeBridge()->OpenWebView(url); });
#include "core/input/custom_ui_button.h"
#include "engine/reflect.h"
#include "engine/resources.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class ParentGate : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "ParentGate";
  static constexpr float PRESS_TIME = 2.0f;
  static constexpr float CHARGE_SPEED() { return 1.0f / PRESS_TIME; }

  struct GateColour {
    const char* hex;
    const char* korean;
    const char* english;
  };
  static constexpr std::array<GateColour, 3> kColours{{
      {"FFD300", "노란색", "Yellow"}, {"FF2841", "빨간색", "Red"}, {"6DAF1A", "초록색", "Green"}}};

  std::function<void()> onSuccess;
  std::function<void()> onClosed;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Slider> slider;
  std::vector<engine::Ref<Vorlin::Module::Core::CustomUIButton>> btns;
  int targetIndex = 0;

  // Builds the gate from its template; success runs once it is passed, onClosed whenever it goes
  // (after success too). Null when the template is missing.
  static ParentGate* CreateParentGate(std::function<void()> success, std::function<void()> onClosed = {});
  // The one way out of the game: `leave` runs only when the gate is passed. Without a gate
  // (its template missing) nothing opens.
  static ParentGate* OpenLink(std::function<void()> leave, std::function<void()> onClosed = {});

  void OnButtonPressed(int btnIndex);
  void OnButtonReleased(int btnIndex);
  void Close();
  bool IsCharging() const { return charging_; }

  // The instruction for a target colour in a language.
  static std::string Instruction(int index, bool korean);

  static void Reflect(engine::TypeBuilder<ParentGate>& t);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void SetButtonScale(int btnIndex, float scale);
  bool _pressed = false;
  bool charging_ = false;
  bool closed_ = false;
  static inline std::shared_ptr<const engine::Template> parentGateTemplate;
};
