// How far the folder levels of a path written to may be symbolic links.
// Calls that write take followUpTo, a count of the path's leading
// characters: the folders named there (a target the user chose) are
// followed wherever they lead; every folder level after them must be a
// real folder, or the call gives 5 and nothing is made.
#pragma once

#include <cstddef>
#include <string_view>

namespace dos {

// Every level may be followed.
inline constexpr std::size_t kFollowWholePath = std::string_view::npos;

}  // namespace dos
