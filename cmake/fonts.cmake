# Embeds the typefaces from their installed packages, so the trainer looks the same everywhere.
function(embed_fonts target)
    set(files)
    foreach(font B612-Regular.otf B612-Bold.otf B612Mono-Regular.otf B612Mono-Bold.otf
                 Inter-Regular.otf Inter-SemiBold.otf DejaVuSansMono.ttf)
        find_file(FONT_${font} ${font} REQUIRED
                  PATHS /usr/share/fonts /usr/local/share/fonts
                  PATH_SUFFIXES opentype/b612 opentype/inter truetype/dejavu)
        set_source_files_properties(${FONT_${font}} PROPERTIES QT_RESOURCE_ALIAS ${font})
        list(APPEND files ${FONT_${font}})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts OPTIONS --no-compress FILES ${files})
endfunction()
