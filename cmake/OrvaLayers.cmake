# Each layer of the library is a static library built from every source file of
# its folders; new files are picked up without editing the build.
set(ORVA_LAYERS "" CACHE INTERNAL "")
set(ORVA_KEPT_SYMBOLS "" CACHE INTERNAL "")

function(orva_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_options(${target} PUBLIC -ffp-contract=off)
  if(ORVA_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# orva_add_layer(NAME DIRS dir... [DEPS target...])
function(orva_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(_sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.c")
    list(APPEND _sources ${_found})
  endforeach()
  if(NOT _sources)
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${_stub}" "// ${name} has no sources yet\n")
    set(_sources "${_stub}")
  endif()
  add_library(${name} STATIC ${_sources})
  add_library(OrvaQiv::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/OrvaQiv>)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  orva_compile_options(${name})
  set(ORVA_LAYERS ${ORVA_LAYERS} ${name} CACHE INTERNAL "")
endfunction()

# orva_keep_registration(LAYER SYMBOL): the layer holds an object that no code
# calls into and that registers something at start-up (the window back ends,
# the designers). A static library's object is linked only when referenced,
# so every program that links the layer, directly or through OrvaQiv::OrvaQiv,
# is linked with --undefined=SYMBOL, which pulls the object in; the installed
# CMake package carries the option and the pkg-config file names the same
# symbols (ORVA_KEPT_SYMBOLS).
function(orva_keep_registration layer symbol)
  target_link_options(${layer} INTERFACE "LINKER:--undefined=${symbol}")
  set(ORVA_KEPT_SYMBOLS ${ORVA_KEPT_SYMBOLS} ${symbol} CACHE INTERNAL "")
endfunction()

# orva_add_test_suite(NAME DIR dir DEPS target...): one GoogleTest program per
# test folder, every case registered with CTest.
function(orva_add_test_suite name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT _found)
    return()
  endif()
  add_executable(${name} ${_found})
  target_link_libraries(${name} PRIVATE orva_test_support ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  orva_compile_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ORVA_BACKEND=headless;ORVA_FONTCONFIG_CACHE=${PROJECT_BINARY_DIR}/fontconfig-cache"
               LABELS ${name})
endfunction()
