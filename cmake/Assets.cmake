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

# Every program that reads assets depends on this target, and it depends on every baking step.
add_custom_target(assets ALL DEPENDS ${copies})
