# Shared build helpers.

set(DISHWOLD_WARNINGS -Wall -Wextra)

# A library per source folder: every .cpp below the folder belongs to it.
# Components register themselves from static initialisers, so everything
# that links these libraries takes them whole (see dishwold_link).
function(dishwold_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${DISHWOLD_WARNINGS})
  set_property(GLOBAL APPEND PROPERTY DISHWOLD_LIBRARIES ${name})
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
