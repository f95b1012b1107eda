# Project-wide build settings, GoogleTest, and the helpers every folder uses.

if(WIN32)
    set(MORVEK_WINDOWS ON)
    add_compile_definitions(MORVEK_WINDOWS WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
    # Self-contained binaries: no libstdc++/libgcc/winpthread DLLs needed beside them under Wine.
    add_link_options(-static -static-libgcc -static-libstdc++)
    # The 64-bit programs (the tests and the tools) are linked by LLD where it is installed: GNU ld took about
    # ten seconds of processor time for each test program, a tenth of the windows build's, LLD under one. The
    # mingw-w64 g++ names its linker by full path (-fuse-ld cannot change it), so the link goes through a
    # collect2 of the build's own (found first by -B) that hands g++'s linker arguments to LLD. The DLLs, the
    # deliverables, are linked by GNU ld as before. MORVEK_LLD=OFF links everything with GNU ld.
    find_program(MORVEK_LLD_PROGRAM ld.lld)
    include(CMakeDependentOption)
    cmake_dependent_option(MORVEK_LLD "Link the windows programs with LLD" ON
        "MORVEK_LLD_PROGRAM;CMAKE_SIZEOF_VOID_P EQUAL 8" OFF)
    if(MORVEK_LLD)
        set(_linker_dir ${CMAKE_BINARY_DIR}/lld-link)
        file(CONFIGURE OUTPUT ${_linker_dir}/collect2
             CONTENT "#!/bin/sh\n# g++'s linker step, done by LLD (see MORVEK_LLD in cmake/Morvek.cmake).\nexec '${MORVEK_LLD_PROGRAM}' \"$@\"\n")
        file(CHMOD ${_linker_dir}/collect2 PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-B${_linker_dir}/>)
    endif()
else()
    set(MORVEK_WINDOWS OFF)
    # The native and fuzz programs are linked by LLD too where it is installed: with the sanitizers' runtimes a
    # test program's link took GNU ld about 2.6 s of processor time, LLD about 1.5 (and a third of the wait),
    # and the links are the end of the native build, where few other steps are left to overlap them.
    # MORVEK_LLD=OFF links with the compiler's default linker.
    find_program(MORVEK_LLD_PROGRAM ld.lld)
    include(CMakeDependentOption)
    cmake_dependent_option(MORVEK_LLD "Link the programs with LLD" ON "MORVEK_LLD_PROGRAM" OFF)
    if(MORVEK_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Ccache.cmake)

# -pipe: the compiler hands its assembly to the assembler through a pipe, not a temporary file.
add_compile_options(-Wall -Wextra -pipe)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The data tables are checked at compile time; clang's default evaluation budget is smaller than g++'s.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fconstexpr-steps=200000000>)
endif()

option(MORVEK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MORVEK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

option(MORVEK_TESTS "Build the tests" ON)
option(MORVEK_FUZZ "Build the libFuzzer targets (clang, native)" OFF)
option(MORVEK_BENCH "Build the benchmarks (native)" OFF)
# The settings window's time spans (platform/Spans.h), read by its benchmark; the winbench build only (the
# top-level CMakeLists.txt turns them on in the libraries that hold span sites).
option(MORVEK_SPANS "Count the settings window's time spans for its benchmark" OFF)

# The folder holding the project's data files, as the running test sees it (Wine maps / to drive Z:).
set(MORVEK_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
if(MORVEK_WINDOWS)
    string(REPLACE "/" "\\\\" _data_win "${MORVEK_DATA_DIR}")
    set(MORVEK_DATA_DIR_RUNTIME "Z:${_data_win}")
else()
    set(MORVEK_DATA_DIR_RUNTIME "${MORVEK_DATA_DIR}")
endif()

if(MORVEK_TESTS)
    enable_testing()
    if(NOT TARGET gtest)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    endif()
endif()

# The limit of one test program: only a guard against a program that hangs (TIMEOUT of every entry), so that
# a hung program (under Wine, a window waiting for a click that never comes) ends as a named red test. It is set
# from what the programs take where they take longest: every program of the windows suite at once beside a
# parallel build (scripts/loaded-runs.sh, which names the longest). On 8 cores the longest took 546 s
# (pages_invariant_tests_9), on 2 cores (taskset -c 0,1) 1,645 s (pages_invariant_tests_6; 1,610 s in an
# earlier run); the limit is half as much again over the slower, rounded up. A 2-core run with another workload
# busy on the machine's other six cores took 2,188 s, still within it. A run of the test command itself runs as
# many programs as cores, where the longest takes a few minutes.
set(MORVEK_TEST_TIMEOUT 2500)
# The exit code of a test program in which a test skipped itself and none failed (testsupport/src/TestMain.cpp),
# the skip code of every entry: CTest counts such an entry skipped, not passed.
set(MORVEK_TEST_SKIP_CODE 77)

# morvek_wine_test_slot(<test>): a windows test takes one slot of the resource "wineprefix" when CTest runs
# with the slots' resource file (scripts/wine-ctest.sh), which gives it a Wine prefix of its own.
function(morvek_wine_test_slot name)
    if(MORVEK_WINDOWS)
        set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "wineprefix:1")
    endif()
endfunction()

# morvek_test_entry(<test> [NO_WINE_SLOT]): what every CTest entry of the project carries: the limit of one
# program, the skip code, and its own name in MORVEK_TEST_ENTRY (a test program writes its progress under that
# name when the run asks for it: testsupport/src/TestMain.cpp); a windows entry takes a Wine slot unless it runs
# in a prefix of its own (NO_WINE_SLOT). Call it after any set_tests_properties(... ENVIRONMENT ...) of the entry,
# which would replace the name.
function(morvek_test_entry name)
    cmake_parse_arguments(E "NO_WINE_SLOT" "" "" ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${MORVEK_TEST_TIMEOUT} SKIP_RETURN_CODE ${MORVEK_TEST_SKIP_CODE})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "MORVEK_TEST_ENTRY=${name}")
    if(NOT E_NO_WINE_SLOT)
        morvek_wine_test_slot(${name})
    endif()
endfunction()

# morvek_rc_objects(<var> <rc files or objects...>): each resource script compiled once for the whole build, as
# an object library of its own, however many programs link it (the test programs over every page link some fifty
# scripts each; compiled per program, the scripts were half of the build's steps). <var> gets the objects
# ($<TARGET_OBJECTS:...>); an entry that is not a .rc path (an object already) is passed through. The scripts
# include the id headers of the folders below, and their pictures by paths relative to themselves.
set(MORVEK_RC_INCLUDE_DIRS ${CMAKE_SOURCE_DIR}/platform/include ${CMAKE_SOURCE_DIR}/platform/ui/include
    ${CMAKE_SOURCE_DIR}/platform/ui/testsupport/include ${CMAKE_SOURCE_DIR}/controls/include
    ${CMAKE_SOURCE_DIR}/pages/include ${CMAKE_SOURCE_DIR}/settingsui/include
    ${CMAKE_BINARY_DIR}/resources/include)
function(morvek_rc_objects var)
    set(objects)
    foreach(entry IN LISTS ARGN)
        if(NOT entry MATCHES "\\.rc$")
            list(APPEND objects ${entry})
            continue()
        endif()
        get_filename_component(path ${entry} ABSOLUTE)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
        string(MAKE_C_IDENTIFIER "rc_${relative}" library)
        if(NOT TARGET ${library})
            add_library(${library} OBJECT ${path})
            target_include_directories(${library} PRIVATE ${MORVEK_RC_INCLUDE_DIRS})
        endif()
        list(APPEND objects $<TARGET_OBJECTS:${library}>)
    endforeach()
    set(${var} ${objects} PARENT_SCOPE)
endfunction()

# morvek_target_resources(<target> <rc files or objects...>): the compiled scripts (morvek_rc_objects) linked
# into <target>, each once.
function(morvek_target_resources target)
    set(scripts ${ARGN})
    list(REMOVE_DUPLICATES scripts)
    morvek_rc_objects(objects ${scripts})
    target_sources(${target} PRIVATE ${objects})
endfunction()

# morvek_add_test(<name> SOURCES <files...> [LIBS <targets...>] [RESOURCES <rc files...>] [SHARDS n] [COST s]
#                 [ARGS <arguments...>])
# One executable and one CTest entry (each Wine start costs time, so one entry per executable). SHARDS n > 1
# makes n entries <name>_1 ... <name>_n, each running one GoogleTest shard, so a long program spreads over the
# cores. COST is the program's run time in seconds on an idle machine (a guide, not a limit): a fresh build has
# no CTest timings yet, and CTest starts the costliest entries first, so the long ones do not start last. ARGS go
# to the program after --gtest_brief=1 (e.g. a --gtest_filter that leaves out the tests another entry runs).
# The program's main is the project's (testsupport_main): a test that skips itself makes the entry skipped.
function(morvek_add_test name)
    if(NOT MORVEK_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "SHARDS;COST" "SOURCES;LIBS;RESOURCES;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(MORVEK_WINDOWS AND T_RESOURCES)
        list(REMOVE_DUPLICATES T_RESOURCES)
        morvek_rc_objects(resource_objects ${T_RESOURCES})
        target_sources(${name} PRIVATE ${resource_objects})
    endif()
    target_link_libraries(${name} PRIVATE ${T_LIBS} testsupport testsupport_main)
    if(NOT T_SHARDS OR T_SHARDS LESS 2)
        set(T_SHARDS 1)
    endif()
    set(entries)
    if(T_SHARDS EQUAL 1)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${T_ARGS})
        list(APPEND entries ${name})
    else()
        math(EXPR last "${T_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            add_test(NAME ${name}_${number} COMMAND ${name} --gtest_brief=1 ${T_ARGS})
            set_tests_properties(${name}_${number} PROPERTIES ENVIRONMENT
                                 "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
            list(APPEND entries ${name}_${number})
        endforeach()
    endif()
    foreach(entry IN LISTS entries)
        if(T_COST)
            math(EXPR cost "${T_COST} / ${T_SHARDS}")
            set_tests_properties(${entry} PROPERTIES COST ${cost})
        endif()
        morvek_test_entry(${entry})
    endforeach()
endfunction()

# morvek_add_bench(<name> SOURCES <files...> [LIBS <targets...>]): Google Benchmark program, native only.
function(morvek_add_bench name)
    if(NOT MORVEK_BENCH OR MORVEK_WINDOWS)
        return()
    endif()
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# morvek_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>]): libFuzzer target, clang native only.
function(morvek_add_fuzzer name)
    if(NOT MORVEK_FUZZ OR MORVEK_WINDOWS OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    # `fuzzers`: every fuzzer program and only what they link (the test run builds this, not the libraries
    # that no fuzzer takes).
    if(NOT TARGET fuzzers)
        add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${name})
endfunction()

# The fuzz build instruments every library for coverage; the fuzzer programs add the libFuzzer driver. Undefined
# behaviour stops the fuzzer as a crash would (as in the native tests), so a short run cannot pass over it.
if(MORVEK_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# morvek_use_english_module(<test>): the test program loads the English resource module (testsupport/
# EnglishModule.h) by MORVEK_ENGLISH_MODULE_PATH: on Windows the build's MorvekUIENU.dll as Wine sees the build
# tree (drive Z:), natively the English string table linked into the program under that module name.
function(morvek_use_english_module target)
    if(NOT TARGET ${target})
        return()
    endif()
    if(MORVEK_WINDOWS)
        add_dependencies(${target} MorvekUIENU)
        target_compile_definitions(${target} PRIVATE
            MORVEK_ENGLISH_MODULE_PATH="Z:$<SHELL_PATH:$<TARGET_FILE:MorvekUIENU>>")
    else()
        target_link_libraries(${target} PRIVATE strings_en)
        target_compile_definitions(${target} PRIVATE MORVEK_ENGLISH_MODULE_PATH="MorvekUIENU.dll")
    endif()
endfunction()

# morvek_english_module_beside(<viewer>): a copy of the English module MorvekUIENU.dll beside a viewer program
# of the windows build (made in the calling folder's build folder), which takes it, as the settings library
# does, under an interface language other than Japanese (platform::ui::test::ScopedLibraryResources). Copied
# again whenever the module is linked anew.
function(morvek_english_module_beside target)
    if(NOT TARGET ${target} OR NOT TARGET MorvekUIENU)
        return()
    endif()
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/MorvekUIENU.dll
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:MorvekUIENU> ${CMAKE_CURRENT_BINARY_DIR}
        DEPENDS MorvekUIENU $<TARGET_FILE:MorvekUIENU> VERBATIM)
    add_custom_target(${target}_english_module DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/MorvekUIENU.dll)
    add_dependencies(${target} ${target}_english_module)
endfunction()

# morvek_add_english_scripts(<target> <script>...): adds the scripts to an English resource module. A dialog script
# (one with a DIALOGEX template) is replaced by its English form, written by scripts/gen_dialogs.py into the
# build folder from the script and the English captions beside it (<Name>_en.captions); a missing or stray
# caption stops the build. Scripts without templates (pictures, icons) are taken as they are.
function(morvek_add_english_scripts target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(_gen ${CMAKE_SOURCE_DIR}/scripts/gen_dialogs.py)
    set(_scripts)
    foreach(_rc IN LISTS ARGN)
        file(STRINGS ${_rc} _templates REGEX "^[ \t]*[A-Za-z_0-9]+[ \t]+DIALOGEX?[ \t]")
        if(NOT _templates)
            list(APPEND _scripts ${_rc})
            continue()
        endif()
        get_filename_component(_dir ${_rc} DIRECTORY)
        get_filename_component(_name ${_rc} NAME_WE)
        file(RELATIVE_PATH _relative ${CMAKE_SOURCE_DIR} ${_rc})
        set(_out ${CMAKE_BINARY_DIR}/english/${_relative})
        set(_captions ${_dir}/${_name}_en.captions)
        # A captions file that appears later configures the build again.
        file(GLOB _present CONFIGURE_DEPENDS ${_dir}/*_en.captions)
        set(_depends ${_rc} ${_gen})
        if(EXISTS ${_captions})
            list(APPEND _depends ${_captions})
        endif()
        add_custom_command(OUTPUT ${_out}
            COMMAND Python3::Interpreter ${_gen} --rc ${_rc} --captions ${_captions} --out ${_out}
            DEPENDS ${_depends} VERBATIM)
        list(APPEND _scripts ${_out})
    endforeach()
    target_sources(${target} PRIVATE ${_scripts})
    # The scripts are written by commands of this folder; the module may be a target of another one.
    add_custom_target(${target}_english_scripts DEPENDS ${_scripts})
    add_dependencies(${target} ${target}_english_scripts)
endfunction()
