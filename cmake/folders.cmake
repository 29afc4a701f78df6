# Makes the sources under a folder the library zarvo_<name>, linked to the remaining arguments.
function(zarvo_folder folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(zarvo_${name} STATIC ${sources})
    target_include_directories(zarvo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(zarvo_${name} PUBLIC ${ARGN})
endfunction()
