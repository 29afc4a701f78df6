// Path look-up as content authors know it from Windows: any case, either kind of slash.
#pragma once

#include <string>
#include <string_view>

// The path as it is spelled on disk. Each component takes its exact match if there is one, else the
// alphabetically first match without regard to case. Components that match nothing are kept as
// given, so the result also serves to create a file.
std::string PathResolve(std::string_view path);

// Whether anything at all is there: a file, a folder, or a link, even one that leads nowhere.
bool PathExists(std::string_view path);

// Whether the path, with all links followed, lies inside the folder. The file need not exist.
bool PathIsInside(std::string_view path, std::string_view folder);

// Whether the two paths name one file as an author sees it: the same names in any case, once links,
// "." and ".." are followed. Neither file need exist.
bool PathIsSameFile(std::string_view path, std::string_view other);
