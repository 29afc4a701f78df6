# The starter game, packed into the engine's file formats under content/ of the build folder.
find_program(PYTHON python3 REQUIRED)
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/* tools/*.py)

add_custom_command(
    OUTPUT content.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf content
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_content.py content
    COMMAND ${CMAKE_COMMAND} -E touch content.stamp
    DEPENDS ${content_sources}
    COMMENT "Building the starter game")
add_custom_target(zarvo_content ALL DEPENDS content.stamp)
