# Each folder of tests/ is a program, test_<folder>, whose tests carry the folder as their label.
# tests/support is what they share.
enable_testing()
include(GoogleTest)

merrymaze_precompile(${CMAKE_CURRENT_LIST_DIR}/test_pch.h MERRYMAZE_PCH)

# Tests find their files beside their program, as the game finds its assets.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/fixtures SYMBOLIC)

merrymaze_library(test_support tests/support)
target_link_libraries(test_support PUBLIC harness GTest::gtest)

merrymaze_subfolders(test_folders tests)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
  merrymaze_program(test_${folder} tests/${folder} LINK test_support GTest::gtest_main assets)
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${folder} TIMEOUT 900)
endforeach()

# The sound baker is in no library; its tests need all of it but the synthesiser.
merrymaze_sources(score_sources tools/bake_sounds)
list(FILTER score_sources EXCLUDE REGEX "(main|synthesizer)\\.cpp")
target_sources(test_bake_sounds PRIVATE ${score_sources})

# The HTTP client is tested against a real server on loopback.
target_link_libraries(test_platform PRIVATE PkgConfig::httplib)

# Some of these tests talk to the real server, one of them through a hostile one.
add_dependencies(test_core merrymaze-server)
add_dependencies(test_account merrymaze-server)
target_link_libraries(test_core PRIVATE PkgConfig::httplib)

# The includes keep to the layers of tools/layers/layers.txt, and the check finds those that do not.
add_test(NAME layers COMMAND ${PROJECT_SOURCE_DIR}/tools/layers/check)
add_test(NAME layer_check_cases COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/layers/check_test.py)
set_tests_properties(layers layer_check_cases PROPERTIES LABELS layers)
