find_package(GTest REQUIRED)
include(GoogleTest)

# emberwatch_test(<name> SOURCES <files> LIBRARIES <targets> [WITHOUT_GAME]) makes the program build/tests/<name>_test.
# ctest runs every test in a process of its own, and the program runs them all in one, in any order: before each test,
# its main puts back what the game keeps for the whole process (support/LaunchState.h), so that each one meets the game
# as a fresh launch does. A program that tests only what lies below the game says WITHOUT_GAME, and has gtest's main.
function(emberwatch_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WITHOUT_GAME" "" "SOURCES;LIBRARIES")
    add_executable(${name}_test ${ARG_SOURCES})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name}_test PRIVATE ${ARG_LIBRARIES} GTest::gmock)
    if(ARG_WITHOUT_GAME)
        target_link_libraries(${name}_test PRIVATE GTest::gtest_main)
    else()
        target_link_libraries(${name}_test PRIVATE fresh_launch)
        # What one test leaves behind shows only when others follow it: all of them, in a fixed shuffled order, so
        # that a failure repeats.
        add_test(NAME ${name}.whole COMMAND ${name}_test --gtest_shuffle --gtest_random_seed=1)
        set_tests_properties(${name}.whole PROPERTIES TIMEOUT 900)
    endif()
    target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests spend their time in the game, not in their own code, which compiles much faster unoptimised.
    target_compile_options(${name}_test PRIVATE -O0)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 900)
endfunction()
