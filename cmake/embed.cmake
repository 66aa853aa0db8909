# embed_texts(<target> <files...>)
#
# Lets the target's sources write `#include "<file>.inc"` where they want a file's bytes as a std::string_view.
# Every byte is escaped, because a raw string literal would lose the CR of a CR LF.
function(embed_texts target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    foreach(text ${ARGN})
        add_custom_command(
            OUTPUT ${folder}/${text}.inc
            COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${text} -DOUTPUT=${folder}/${text}.inc
                    -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            DEPENDS ${text} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            VERBATIM)
        target_sources(${target} PRIVATE ${folder}/${text}.inc)
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
    target_compile_options(${target} PRIVATE -Wno-overlength-strings)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    file(SIZE ${INPUT} size)
    file(READ ${INPUT} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    file(WRITE ${OUTPUT} "std::string_view(\"${escaped}\", ${size})\n")
endif()
