/*
 * Registers the scene enum and the flow components with the engine's type registry under fixed
 * string names. The components' own Reflect functions describe their fields and the methods bound
 * by name.
 */
#include "scene/flow/flow_types.h"

#include "engine/reflect.h"
#include "scene/flow/change_scene.h"
#include "scene/flow/e_scene.h"
#include "scene/flow/game_base.h"
#include "scene/flow/loading_sprite_changer.h"
#include "scene/flow/scene_load_manager.h"
#include "scene/flow/text_box.h"

void RegisterSceneFlowTypes() {
  using engine::Registry;
  // SceneName turns a value into its name, and SceneLoadManager loads by that string, so changing
  // an entry's text changes which scene is asked for. A value without an entry would be asked for
  // by its number.
  Registry::RegisterEnum<EScene>("EScene", {{"Video", EScene::Video},
                                            {"Lobby", EScene::Lobby},
                                            {"Dentist", EScene::Dentist},
                                            {"Eye", EScene::Eye},
                                            {"Skin", EScene::Skin},
                                            {"Pharm", EScene::Pharm},
                                            {"Xray", EScene::Xray},
                                            {"Cold", EScene::Cold},
                                            {"Ambulance", EScene::Ambulance},
                                            {"Emergency", EScene::Emergency},
                                            {"Hospital", EScene::Hospital},
                                            {"Policy", EScene::Policy}});
  Registry::Register<SceneLoadManager>("SceneLoadManager");
  Registry::Register<LoadingSpriteChanger>("LoadingSpriteChanger");
  Registry::Register<ChangeScene>("ChangeScene");
  Registry::Register<TextBox>("TextBox");
  Registry::Register<GameBase>("GameBase");
}
