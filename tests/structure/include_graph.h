// The include graph of the tree's modules, and the circles in it.
//
// A module is a header and its .cpp (x.h and x.cpp); an include of another
// module's header is an edge. An include names a header by its unit's
// prefix ("kit/screen/screen.h", "archive/zip/inflate.h"), or by bare name
// beside the including file; it is resolved to the one scanned file whose
// path ends with it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace structure {

// Module (its path below root, without extension) -> the modules it includes.
using IncludeGraph = std::map<std::string, std::set<std::string>>;

// The graph of every .h and .cpp below the given folders of root.
IncludeGraph ReadIncludeGraph(const std::filesystem::path& root,
                              const std::vector<std::string>& folders);

// Every group of two or more modules that reach each other, each sorted.
std::vector<std::vector<std::string>> IncludeCircles(const IncludeGraph& graph);

}  // namespace structure
