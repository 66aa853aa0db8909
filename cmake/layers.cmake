# add_layer(<name> SOURCES <files...> [USES <layers...>])
#
# A static library of the current folder, whose headers are included as "<name>/...". A layer sees only its own
# headers and those of the layers it uses, so an include that points the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)

    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
