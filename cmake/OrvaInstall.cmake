# Installation: headers, the layer libraries, a CMake package configuration
# (find_package(OrvaQiv) gives OrvaQiv::OrvaQiv) and a pkg-config file.
include(CMakePackageConfigHelpers)

foreach(dir platform foundation controls components design)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OrvaQiv/${dir}
          FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OrvaQiv OPTIONAL
        FILES_MATCHING PATTERN "*.h")

install(TARGETS ${ORVA_LAYERS} OrvaQiv EXPORT OrvaQivTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT OrvaQivTargets NAMESPACE OrvaQiv::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaQiv)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrvaQivConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvaQivConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaQiv)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvaQivConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvaQivConfig.cmake
              ${PROJECT_BINARY_DIR}/OrvaQivConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaQiv)

set(ORVA_PC_LIBS "")
foreach(layer IN LISTS ORVA_LAYERS)
  string(PREPEND ORVA_PC_LIBS "-l${layer} ")
endforeach()
# Before the libraries: the objects that register back ends and designers.
foreach(symbol IN LISTS ORVA_KEPT_SYMBOLS)
  string(PREPEND ORVA_PC_LIBS "-Wl,--undefined=${symbol} ")
endforeach()
if(ORVA_SANITIZE)
  set(ORVA_PC_EXTRA_FLAGS "-fsanitize=address,undefined")
else()
  set(ORVA_PC_EXTRA_FLAGS "")
endif()
# The prefix is written relative to the .pc file's own folder, so an installed
# tree can be moved (or staged under DESTDIR-like prefixes) and still resolve.
# An absolute libdir cannot be made relative: then the prefix is written as is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ORVA_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _orva_pc_up
       "/orva-prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/orva-prefix")
  string(REGEX REPLACE "/$" "" _orva_pc_up "${_orva_pc_up}")
  set(ORVA_PC_PREFIX "\${pcfiledir}/${_orva_pc_up}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/orvaqiv.pc.in ${PROJECT_BINARY_DIR}/orvaqiv.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvaqiv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
