# cmake --install gives find_package(perlan) with perlan::core and perlan::client, which need only the standard
# library, and perlan::standin_rules, the stand-in's settings reader and codecs, which a server may start from.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(PERLAN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/perlan)
set(PERLAN_INSTALLED perlan_base perlan_common perlan_core perlan_client)
if(TARGET perlan_standin_rules)
  list(APPEND PERLAN_INSTALLED perlan_standin_rules)
  set(PERLAN_WITH_STANDIN_RULES ON)
endif()

install(TARGETS ${PERLAN_INSTALLED} EXPORT perlan ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder base host common core client)
  install(DIRECTORY src/${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")
endforeach()
if(PERLAN_WITH_STANDIN_RULES)
  install(DIRECTORY src/standin/rules DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")
endif()

install(EXPORT perlan NAMESPACE perlan:: FILE perlanTargets.cmake DESTINATION ${PERLAN_CMAKE_DIR})
configure_package_config_file(cmake/perlanConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/perlanConfig.cmake
                              INSTALL_DESTINATION ${PERLAN_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/perlanConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/perlanConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/perlanConfigVersion.cmake
        DESTINATION ${PERLAN_CMAKE_DIR})
