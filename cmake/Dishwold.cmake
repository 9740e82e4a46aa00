# Shared build helpers.

set(DISHWOLD_WARNINGS -Wall -Wextra)

# The game library: every .cpp below the given folders belongs to it, so a
# new file needs no line here. Components register themselves from static
# initialisers, so everything that links it takes it whole (see dishwold_link).
function(dishwold_game_library name)
  set(srcs)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${DISHWOLD_WARNINGS})
  target_link_libraries(${name} PUBLIC dishwold_engine)
endfunction()


# The engine knows nothing of the game: the build fails when a file under
# engine/ includes a game folder's header. Re-run whenever an engine file changes.
function(dishwold_engine_boundary_check)
  file(GLOB_RECURSE engine_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.hpp)
  string(REPLACE ";" "|" folders "${ARGN}")
  set(stamp ${CMAKE_BINARY_DIR}/engine_boundary.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DFOLDERS=${folders} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/EngineBoundary.cmake
    DEPENDS ${engine_files} ${CMAKE_SOURCE_DIR}/cmake/EngineBoundary.cmake
    COMMENT "Checking that engine/ includes no game header" VERBATIM)
  add_custom_target(engine_boundary ALL DEPENDS ${stamp})
  add_dependencies(dishwold_engine engine_boundary)
  set(DISHWOLD_GAME_FOLDER_PATTERN "${folders}" PARENT_SCOPE)
endfunction()

# Link a program against libraries, keeping every object file so that
# self-registering component classes are not dropped by the linker.
# The libraries also link each other (and tests/support links the engine)
# plainly; those later plain mentions add nothing once every object is in,
# and they carry the include folders and system libraries.
function(dishwold_link target)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${ARGN})
  add_dependencies(${target} ${ARGN})
endfunction()
