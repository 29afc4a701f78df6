set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Characters do arithmetic on any values they like, and a match must come out the same in every build.
add_compile_options(-fwrapv -ffp-contract=off)

add_compile_options(-Wall -Wextra -Wshadow -Wfloat-conversion -Wno-missing-field-initializers)
if(ZARVO_WERROR)
    add_compile_options(-Werror)
endif()

if(ZARVO_SANITIZERS)
    add_compile_options(-fsanitize=${ZARVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZARVO_SANITIZERS})
endif()

# Coverage alone guides the fuzzer: tracing every comparison as well would slow a match down.
if(ZARVO_FUZZ)
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

# Both only save time, and are used when they happen to be installed.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
