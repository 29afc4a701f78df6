/*
 * Wraps dlopen in an owning pointer that closes the library.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/path.h"

void LibraryCloser::operator()(void* handle) const { dlclose(handle); }

SharedLibrary LibraryLoad(std::string_view path) {
    // dlopen searches the system's folders for a name without a slash; the "." gives a bare name
    // one.
    const auto file = std::filesystem::path(".") / PathResolve(path);
    return SharedLibrary(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* LibrarySymbol(const SharedLibrary& library, const char* name) {
    return dlsym(library.get(), name);
}
