# Script mode: install, then build and run the consumer both ways.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}" "${WORK}")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

# find_package
run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/cmake"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${PREFIX})
run(${CMAKE_COMMAND} --build "${WORK}/cmake" -j4)
run("${WORK}/cmake/consumer" "${WORK}/cmake/out.png")

# pkg-config
file(MAKE_DIRECTORY "${WORK}/pc")
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/lib/pkgconfig:${PREFIX}/lib/x86_64-linux-gnu/pkgconfig")
execute_process(COMMAND pkg-config --cflags --libs orvaqiv
  RESULT_VARIABLE rc OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config could not find orvaqiv")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CXX} "${SOURCE}/main.cpp" -o "${WORK}/pc/consumer" ${flags})
run("${WORK}/pc/consumer" "${WORK}/pc/out.png")

# The guide's first program, as a reader builds it.
run(${CMAKE_COMMAND} -S "${FIRST_PROGRAM}" -B "${WORK}/first_program"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${PREFIX})
run(${CMAKE_COMMAND} --build "${WORK}/first_program" -j4)
run("${WORK}/first_program/first_program" --snapshot "${WORK}/first_program/first-program.png")
