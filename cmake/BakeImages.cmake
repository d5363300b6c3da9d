# Bakes every SVG under assets/images/ into a PNG and a note for RegisterSprites. An SVG's width and height are in canvas
# units, and its root element may add:
#   data-scale="1"              pixels to a unit; 2 unless given
#   data-border="30 20 30 20"   the left, bottom, right and top margins that keep their shape when it is stretched.
#                               Keep the middle small: one that is squeezed is drawn blurred.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${SVG}" head LIMIT 1024)
    set(scale 2)
    set(border "0 0 0 0")
    if(head MATCHES "data-scale=\"([0-9.]+)\"")
        set(scale ${CMAKE_MATCH_1})
    endif()
    if(head MATCHES "data-border=\"([0-9. ]+)\"")
        set(border ${CMAKE_MATCH_1})
    endif()
    file(WRITE "${BAKED}.sprite" "${scale} ${border}\n")
    execute_process(COMMAND "${RSVG_CONVERT}" --zoom ${scale} --output "${BAKED}.png" "${SVG}" COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/images/*.svg)
set(pictures)
foreach(drawing IN LISTS drawings)
    set(svg "${PROJECT_SOURCE_DIR}/assets/${drawing}")
    string(REGEX REPLACE "\\.svg$" "" baked "${ASSETS_FOLDER}/${drawing}")
    add_custom_command(OUTPUT "${baked}.png" "${baked}.sprite"
        COMMAND ${CMAKE_COMMAND} "-DRSVG_CONVERT=${RSVG_CONVERT}" "-DSVG=${svg}" "-DBAKED=${baked}" -P ${CMAKE_CURRENT_LIST_FILE}
        DEPENDS "${svg}" ${CMAKE_CURRENT_LIST_FILE}
        COMMENT "Baking ${drawing}" VERBATIM)
    list(APPEND pictures "${baked}.png")
endforeach()

add_custom_target(images DEPENDS ${pictures})
add_dependencies(assets images)
