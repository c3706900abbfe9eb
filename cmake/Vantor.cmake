# Shared compile settings and the helpers that keep folder CMake files short.

add_library(vantor_options INTERFACE)
target_compile_options(vantor_options INTERFACE
  -Wall -Wextra -ffp-contract=off -fno-fast-math)
# Fifty sanitized programs that each hold the whole game fill a disk: without PIE they carry no
# dynamic relocations, and their debug sections are compressed.
target_link_options(vantor_options INTERFACE -no-pie -Wl,--compress-debug-sections=zlib)
if(VANTOR_WERROR)
  target_compile_options(vantor_options INTERFACE -Werror)
endif()
if(VANTOR_SANITIZE)
  target_compile_options(vantor_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(vantor_options INTERFACE -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot emit the function-type check for coroutine frames (the assembler refuses it).
    target_compile_options(vantor_options INTERFACE -fno-sanitize=function)
  endif()
endif()

# Sources of a folder tree, picked up again when files are added.
function(vantor_glob_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test binary for each folder under tests/ that holds .cpp files (files directly in tests/
# belong to no binary). The engine's binaries start with GoogleTest's own main; the game's with
# game_main, which installs the program's hooks first.
function(vantor_add_test_folders root game_main)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${root}/*.cpp)
  set(dirs "")
  foreach(f ${all})
    get_filename_component(d ${f} DIRECTORY)
    if(NOT d STREQUAL root)
      list(APPEND dirs ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    file(RELATIVE_PATH rel ${root} ${d})
    string(REPLACE "/" "_" name "test_${rel}")
    add_executable(${name} ${srcs})
    if(rel MATCHES "^engine(/|$)")
      set(main GTest::gtest_main)
    else()
      set(main ${game_main})
    endif()
    target_link_libraries(${name} PRIVATE vantor_game vantor_engine_testing GTest::gmock ${main} vantor_options)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # g++ 12 reports false overlaps and bounds inside libstdc++'s string and vector code once
    # optimised (literal + temporary string, insert of a range); the tests are full of both.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overread>)
    endif()
    add_test(NAME ${rel} COMMAND ${name})
    set_tests_properties(${rel} PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
  endforeach()
endfunction()
