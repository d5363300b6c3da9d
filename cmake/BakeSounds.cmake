# Sounds are synthesised by a program of their own. It takes a few files from the platform layer instead of linking it,
# so that only a change to a recipe or to the kit bakes them again.
file(GLOB kit CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/bake/*.cpp)
list(FILTER kit EXCLUDE REGEX "Main\\.cpp$")
add_library(soundkit STATIC ${kit})
target_link_libraries(soundkit PUBLIC fmt::fmt Threads::Threads)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/bake/sounds/*.cpp)
add_executable(velostrand-bake src/bake/Main.cpp ${recipes} src/platform/formats/Wav.cpp
    src/platform/system/Files.cpp src/platform/system/Folders.cpp src/platform/system/Log.cpp)
target_link_libraries(velostrand-bake PRIVATE soundkit)

set(baked ${ASSETS_FOLDER}/sounds/.baked)
add_custom_command(OUTPUT ${baked}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSETS_FOLDER}/sounds
    COMMAND velostrand-bake ${ASSETS_FOLDER}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${baked}
    DEPENDS velostrand-bake
    COMMENT "Baking the sounds" VERBATIM)
add_custom_target(sounds DEPENDS ${baked})
add_dependencies(assets sounds)
