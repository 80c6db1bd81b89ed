# The scene-flow tests; included from this directory's CMakeLists.txt, or from scene/flow while
# tests/scene has no CMakeLists.txt of its own.
file(GLOB scene_flow_tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/scene/flow/*_test.cpp")
if(scene_flow_tests)
  hp_test(test_scene_flow ${scene_flow_tests}
    LIBS scene_flow scene_flow_demo scene_types scene_flash core_sound core_util core_native core_input engine_native_fake test_support)
endif()
# The demo's narration and sounds are made at build time.
if(TARGET test_scene_flow AND TARGET content_clips)
  add_dependencies(test_scene_flow content_clips)
endif()
