# add_layer(<name> [USES <library>...]) makes a static library of the sources in and below the current folder.
#
# Its headers are included as "<name>/Header.h" through a link that only its users have on their include path, so an
# include against the direction of the layers does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    set(headers ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE warnings)
endfunction()
