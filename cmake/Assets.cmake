# The programs find their files in assets/ beside them. Pictures are baked into it; everything else is copied.
set(ASSETS_FOLDER ${CMAKE_BINARY_DIR}/assets)

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER shipped EXCLUDE REGEX "\\.svg$")
set(copies)
foreach(file IN LISTS shipped)
    add_custom_command(OUTPUT "${ASSETS_FOLDER}/${file}"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/assets/${file}" "${ASSETS_FOLDER}/${file}"
        DEPENDS "${PROJECT_SOURCE_DIR}/assets/${file}"
        COMMENT "Copying ${file}" VERBATIM)
    list(APPEND copies "${ASSETS_FOLDER}/${file}")
endforeach()

# The build's number is the count of its commits. Outside a repository the game shows question marks instead.
execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE build_number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
file(WRITE ${ASSETS_FOLDER}/BuildVersionAndroid.txt "${build_number}")

# Every program that reads assets depends on this target, and it depends on every baking step.
add_custom_target(assets ALL DEPENDS ${copies})
