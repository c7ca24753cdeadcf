# Shared build rules of the project.

set(TCEMT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(TCEMT_WERROR)
  list(APPEND TCEMT_WARNINGS -Werror)
endif()

# Applies the project's compile options to a target.
function(tcemt_target_options target)
  target_compile_options(${target} PRIVATE ${TCEMT_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    TCEMT_VERSION="${PROJECT_VERSION}")
endfunction()

# tcemt_library(<name> [WIDGETS] [DEPS lib...] [SUBDIRS dir...])
# Builds one library from the sources of the calling folder (and the listed subfolders).
# A logic library links Qt Core/Sql/Gui only; WIDGETS marks a library of windows.
function(tcemt_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS;SUBDIRS" ${ARGN})
  set(patterns "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND patterns "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    # A folder whose first sources have not landed yet: an interface library, so that
    # dependants link the same names before and after.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE Qt6::Core Qt6::Sql Qt6::Gui ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  tcemt_target_options(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql Qt6::Gui ${ARG_DEPS})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()
