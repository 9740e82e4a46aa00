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
  dishwold_unity(${name})
endfunction()

# DISHWOLD_UNITY compiles the files of a library or test program a few at a
# time in one unit, which makes the instrumented sanitizer build (tools/test)
# much cheaper.
# Files whose file-local names meet those of another file cannot share a unit:
# should a unity build report a redefinition, add the file to this list.
option(DISHWOLD_UNITY "Compile libraries and tests as unity builds (tools/test's sanitizer build)" OFF)
set(DISHWOLD_UNITY_APART
    level/MachineDeseigner1.cpp level/MachineDeseigner2.cpp level/MachineDeseigner3.cpp
    level/MachineDeseigner4.cpp level/MachineDeseigner5.cpp level/MachineDeseigner6.cpp
    level/MachineDeseigner7.cpp level/MachineDeseigner8.cpp level/CustomerManager.cpp
    level_ui/SoCloseMenu.cpp kitchen/SelfRefillingPots.cpp
    map/GameManager.cpp map/GameManagerLevelFlow.cpp map/GameManagerPopups.cpp map/GameHud.cpp
    map/MapScreen.cpp map/SubLevelData.cpp data/StarPositionSystem.cpp telemetry/CustomAnalytics.cpp
    level_ui/UIManagerEndOfLevel.cpp map/GameManagerUpgrade.cpp map/LevelManager.cpp map/AreaCardManager.cpp
    progression/UpgradeListTile.cpp progression/UpgradeInfo.cpp progression/FoodUpgradeManager.cpp
    data/GameDataConfig.cpp help/HelpGenerator.cpp kitchen/FlavourAssemblers.cpp kitchen/BowlMachines.cpp
    level_ui/HudMenu.cpp map/StartScreen.cpp map/HintMenu.cpp map/EnergyScreen.cpp map/GlovesHelpPopUp.cpp
    progression/UpgradePictures.cpp progression/MachineListItemInfo.cpp progression/SuperStoveItemInfo.cpp
    progression/FoodListItemInfo.cpp telemetry/AnalyticsStartup.cpp
    tests/trays/ToppingTrayTest.cpp tests/trays/SinglePotTest.cpp tests/batch/FlavourAssemblerTest.cpp
    tests/bonus/TrayTest.cpp tests/engine/FrameTest.cpp
    tests/platform/PreferencesTest.cpp tests/platform/FilesTest.cpp tests/platform/RecordFileTest.cpp
    tests/platform/ProtectedStorageTest.cpp)
function(dishwold_unity target)
  if(NOT DISHWOLD_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(file ${DISHWOLD_UNITY_APART})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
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
