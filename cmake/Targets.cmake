# One library a folder: every .cpp below each of DIRS (relative to src/) is a source of NAME.
# Globbing keeps folder ownership simple; CONFIGURE_DEPENDS re-globs when files come and go.
set(GRIM_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

function(grim_library NAME)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    add_library(${NAME} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${NAME} PRIVATE ${GRIM_WARNINGS})
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# One test program a folder of tests; CTest runs every test case in its own process,
# because the game keeps process-wide singletons.
function(grim_tests NAME DIR)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${NAME} ${sources})
    target_compile_options(${NAME} PRIVATE ${GRIM_WARNINGS})
    target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${NAME} PRIVATE GRIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               GRIM_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(GRIM_TEST_WRAPPER)
        set_target_properties(${NAME} PROPERTIES CROSSCOMPILING_EMULATOR ${GRIM_TEST_WRAPPER})
    endif()
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS "${ARG_LABELS}")
endfunction()
