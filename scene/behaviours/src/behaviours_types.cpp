/*
 * Gives the behaviour classes and enums of this module the string names by which the engine's
 * registry knows them. One function makes all the calls; it computes nothing and keeps no state of
 * its own. A component class gets only its name here, while its fields and operations are listed
 * in the class's own Reflect method, so a change to a behaviour often touches both places. Enums
 * are also given a label for each listed value, so their C++ enumerators and the labels must be
 * kept in step by hand.
 */
#include "scene/behaviours/behaviours_types.h"

#include "engine/reflect.h"
#include "scene/behaviours/character_movement.h"
#include "scene/behaviours/drag_item.h"
#include "scene/behaviours/find_target.h"
#include "scene/behaviours/follow_behaviours.h"
#include "scene/behaviours/item_finder.h"
#include "scene/behaviours/look_effects.h"
#include "scene/behaviours/move_behaviours.h"
#include "scene/behaviours/move_in_boundary.h"
#include "scene/behaviours/ordering_and_lifetime.h"
#include "scene/behaviours/pharm_kind.h"
#include "scene/behaviours/scrolling_and_paths.h"
#include "scene/behaviours/sketch_book.h"
#include "scene/behaviours/transform_data.h"
#include "scene/behaviours/wave_item.h"

// The strings are independent of the C++ identifiers: renaming a class leaves its registered name
// alone, and editing a string changes the name that data must use even though the code still
// compiles. A new behaviour needs its header included above and a line here, besides its Reflect
// method. The compiler does not notice a forgotten line.
void RegisterSceneBehavioursTypes() {
  using engine::Registry;
  // Each enum that belongs to a component is registered ahead of that component, as here with
  // DragItem. Keep that order when adding one.
  Registry::RegisterEnum<DragItem::EDragState>("DragItem.EDragState",
                                               {{"Normal", DragItem::EDragState::Normal},
                                                {"Drag", DragItem::EDragState::Drag},
                                                {"DragComplete", DragItem::EDragState::DragComplete},
                                                {"DragFail", DragItem::EDragState::DragFail}});
  Registry::Register<TransformData>("TransformData");
  Registry::Register<DragItem>("DragItem");
  Registry::Register<WaveItem>("WaveItem");

  // PharmKind is a free enum in C++, yet its registered name has the dotted form of a nested one.
  // Search for the string "PharmBoard.EKind", not for the C++ name, when tracing data that uses
  // it. The colour enums below follow the same pattern.
  Registry::RegisterEnum<PharmKind>("PharmBoard.EKind", {{"Syrup", PharmKind::Syrup},
                                                         {"Pill", PharmKind::Pill},
                                                         {"PowderPack", PharmKind::PowderPack},
                                                         {"PillDozen", PharmKind::PillDozen},
                                                         {"Vitamin", PharmKind::Vitamin}});
  // Max is registered along with the colours, so it is a legal label for data too, and code that
  // receives a SyrupColor can meet it.
  Registry::RegisterEnum<SyrupColor>("Syrup.EColor", {{"Pink", SyrupColor::Pink},
                                                      {"Yellow", SyrupColor::Yellow},
                                                      {"Purple", SyrupColor::Purple},
                                                      {"Red", SyrupColor::Red},
                                                      {"Orange", SyrupColor::Orange},
                                                      {"Max", SyrupColor::Max}});
  // The labels equal those of SyrupColor, but this is a separate C++ type with its own registered
  // name. A colour added to one does not appear in the other.
  Registry::RegisterEnum<PillColor>("Pill.EColor", {{"Pink", PillColor::Pink},
                                                    {"Yellow", PillColor::Yellow},
                                                    {"Purple", PillColor::Purple},
                                                    {"Red", PillColor::Red},
                                                    {"Orange", PillColor::Orange},
                                                    {"Max", PillColor::Max}});
  // Only two colours exist for this kind, so a label such as "Pink", known to the syrup and pill
  // enums, has no match here.
  Registry::RegisterEnum<PowderPackColor>(
      "PowderPack.EColor",
      {{"Yellow", PowderPackColor::Yellow}, {"Red", PowderPackColor::Red}, {"Max", PowderPackColor::Max}});
  Registry::RegisterEnum<PillDozenColor>("PillDozen.EColor", {{"Red", PillDozenColor::Red},
                                                              {"Blue", PillDozenColor::Blue},
                                                              {"Yellow", PillDozenColor::Yellow},
                                                              {"Max", PillDozenColor::Max}});
  Registry::RegisterEnum<VitaminColor>("Vitamin.EColor", {{"Green", VitaminColor::Green},
                                                          {"Red", VitaminColor::Red},
                                                          {"Purple", VitaminColor::Purple},
                                                          {"Max", VitaminColor::Max}});
  Registry::Register<FindTarget>("FindTarget");

  // None is a registered value beside the two directions, so data can state the absence of an
  // arrow explicitly.
  Registry::RegisterEnum<ItemFinder::ArrowType>("ItemFinder.ArrowType", {{"None", ItemFinder::ArrowType::None},
                                                                         {"Left", ItemFinder::ArrowType::Left},
                                                                         {"Right", ItemFinder::ArrowType::Right}});
  Registry::Register<ItemFinder>("ItemFinder");
  Registry::Register<ItemFinderTarget>("ItemFinderTarget");

  Registry::Register<MoveInBoundary>("MoveInBoundary");
  Registry::Register<MovePosition>("MovePosition");
  Registry::Register<MoveRandomPosition>("MoveRandomPosition");
  Registry::Register<MoveToMagnet>("MoveToMagnet");
  Registry::Register<PositionFollow>("PositionFollow");
  Registry::Register<PositionFollowX>("PositionFollowX");
  Registry::Register<SmoothFollow>("SmoothFollow");

  Registry::Register<AlphaByPositionX>("AlphaByPositionX");
  Registry::Register<Blink>("Blink");
  Registry::Register<ScaleAnimation>("ScaleAnimation");
  Registry::Register<ScaleByTimer>("ScaleByTimer");
  Registry::Register<RandomScale>("RandomScale");
  Registry::Register<RotateZRandom>("RotateZRandom");
  Registry::Register<RandomObjectSelector>("RandomObjectSelector");
  Registry::Register<RandomSpriteSelector>("RandomSpriteSelector");
  Registry::Register<ToggleFlip>("ToggleFlip");
  Registry::Register<ScrollTex>("ScrollTex");
  Registry::Register<PieDropEffect>("PieDropEffect");
  Registry::Register<WolfLightningEffect>("WolfLightningEffect");
  Registry::Register<FollowSpriteColor>("FollowSpriteColor");
  Registry::Register<FollowRendererEnable>("FollowRendererEnable");
  Registry::Register<Shake>("Shake");

  Registry::Register<ZOrderByPositionY>("ZOrderByPositionY");
  Registry::Register<ZOrderFlipByPositionX>("ZOrderFlipByPositionX");
  Registry::Register<UpdateFollowZOrder>("UpdateFollowZOrder");
  Registry::Register<EventByPath>("EventByPath");
  // ZOrderInfo is the element type of ZOrderByPath's changeZOrderInfoList, with two fields of its
  // own, and is registered just before the class that holds the list.
  Registry::Register<ZOrderInfo>("ZOrderInfo");
  Registry::Register<ZOrderByPath>("ZOrderByPath");
  Registry::Register<ZOrderByFlip>("ZOrderByFlip");
  Registry::Register<LifeTime>("LifeTime");
  Registry::Register<LifeTimeEvent>("LifeTimeEvent");
  Registry::Register<KillObjectAtDestroyed>("KillObjectAtDestroyed");
  Registry::Register<MakeEmptyParent>("MakeEmptyParent");
  Registry::Register<SetupScale>("SetupScale");
  Registry::Register<Dark>("Dark");
  Registry::Register<CustomColliderOrder>("CustomColliderOrder");
  Registry::Register<AlphaZeroByForMovie>("AlphaZeroByForMovie");
  Registry::Register<FindChildBone>("FindChildBone");
  Registry::Register<FixedAlpha>("FixedAlpha");

  // CharacterMovement compares its constraints field with single values in a switch. It reacts to
  // the position entries and to FreezeAll; None and the rotation entries leave its movement
  // unrestricted.
  Registry::RegisterEnum<ETransformConstraints>(
      "ETransformConstraints", {{"None", ETransformConstraints::None},
                                {"FreezePositionX", ETransformConstraints::FreezePositionX},
                                {"FreezePositionY", ETransformConstraints::FreezePositionY},
                                {"FreezePositionZ", ETransformConstraints::FreezePositionZ},
                                {"FreezeRotationX", ETransformConstraints::FreezeRotationX},
                                {"FreezeRotationY", ETransformConstraints::FreezeRotationY},
                                {"FreezeRotationZ", ETransformConstraints::FreezeRotationZ},
                                {"FreezePosition", ETransformConstraints::FreezePosition},
                                {"FreezeRotation", ETransformConstraints::FreezeRotation},
                                {"FreezeAll", ETransformConstraints::FreezeAll}});
  // These are the two states that CharacterMovement reports through onCharacterStateChanged, Move
  // when it sets off and Idle when it has arrived.
  Registry::RegisterEnum<CharacterMovement::ECharacterMovementState>(
      "CharacterMovement.ECharacterMovementState", {{"Idle", CharacterMovement::ECharacterMovementState::Idle},
                                                    {"Move", CharacterMovement::ECharacterMovementState::Move}});
  Registry::Register<CharacterMovement>("CharacterMovement");
  Registry::Register<SketchBook>("SketchBook");
  Registry::Register<BackGroundMover>("BackGroundMover");
  Registry::Register<LoopingObject>("LoopingObject");
  Registry::Register<FakePerspectiveObject>("FakePerspectiveObject");
}
