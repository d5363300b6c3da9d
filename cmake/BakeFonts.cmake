# The game's typefaces come from Debian's font packages, under the names that Font::Named takes.
function(bake_font name file)
    set(source /usr/share/fonts/truetype/${file})
    set(baked ${ASSETS_FOLDER}/fonts/${name}.ttf)
    add_custom_command(OUTPUT ${baked} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked} DEPENDS ${source}
        COMMENT "Copying the font ${name}" VERBATIM)
    target_sources(fonts PRIVATE ${baked})
endfunction()

add_custom_target(fonts)
add_dependencies(assets fonts)
bake_font(display roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf)
bake_font(body roboto/unhinted/RobotoCondensed-Bold.ttf)
