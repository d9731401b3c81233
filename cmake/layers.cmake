# odentra_sources(<variable> <folder>): every source file in and below the folder.
function(odentra_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# odentra_layer(<name> [ON <layer>...] [CALLS <library>...])
#
# The static library odentra_<name>, made of src/<name>/ without a program's main.cpp. ON names the
# layers that it stands on; CALLS the outside libraries, which its users do not see.
function(odentra_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ON;CALLS")
    odentra_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM layer_ON PREPEND odentra_)
    add_library(odentra_${name} STATIC ${sources})
    target_include_directories(odentra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(odentra_${name} PUBLIC ${layer_ON} PRIVATE ${layer_CALLS})
endfunction()
