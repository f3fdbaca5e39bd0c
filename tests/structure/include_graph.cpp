/*
 * Turns the quoted includes of a source tree into a graph of modules and finds the circles in it.
 * All files are listed before an include is resolved, because a path ending counts only if exactly
 * one file has it. The search for circles works on the finished graph alone and does not touch the
 * disk.
 */
#include "include_graph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string_view>

namespace structure {

namespace fs = std::filesystem;

namespace {

// Cuts at the last dot, so src/u/a.h and src/u/a.cpp both become src/u/a.
std::string ModuleOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(0, dot);
}

// Keeps the slash, so that a bare name can be appended: src/u/a.h gives src/u/.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name in a line `#include "name"` (spaces allowed around the '#'), or
// empty.
std::string QuotedInclude(std::string_view line) {
  auto skipSpace = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpace();
  if (!line.starts_with('#')) return {};
  line.remove_prefix(1);
  skipSpace();
  if (!line.starts_with("include")) return {};
  line.remove_prefix(7);
  skipSpace();
  if (!line.starts_with('"')) return {};
  line.remove_prefix(1);
  const std::size_t end = line.find('"');
  return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (std::string name = QuotedInclude(line); !name.empty()) out.push_back(name);
  }
  return out;
}

}  // namespace

IncludeGraph ReadIncludeGraph(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<std::string> files;  // paths below root, '/'-separated
  for (const std::string& folder : folders) {
    // With ec, a folder that cannot be opened gives no files instead of an exception.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const std::string ext = it->path().extension().string();
      if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
        files.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  // Every tail of a path at a '/' names the file, as an include may.
  std::map<std::string, std::vector<std::string>> byTail;
  for (const std::string& f : files) {
    byTail[f].push_back(f);
    // For example, platform/kit/kit.h is also entered under kit/kit.h and kit.h.
    for (std::size_t s = f.find('/'); s != std::string::npos; s = f.find('/', s + 1))
      byTail[f.substr(s + 1)].push_back(f);
  }
  const std::set<std::string> known(files.begin(), files.end());

  IncludeGraph graph;
  for (const std::string& f : files) {
    const std::string here = ModuleOf(f);
    // Makes an entry even for a module without edges.
    graph[here];
    for (const std::string& inc : QuotedIncludes(root / f)) {
      std::string target;
      if (inc.find('/') == std::string::npos) {
        if (known.count(FolderOf(f) + inc)) target = FolderOf(f) + inc;
      } else if (auto it = byTail.find(inc); it != byTail.end() && it->second.size() == 1) {
        // An ending shared by several files is ambiguous and gives no edge.
        target = it->second.front();
      }
      // A .cpp that includes its own header adds no edge.
      if (!target.empty() && ModuleOf(target) != here) graph[here].insert(ModuleOf(target));
    }
  }
  return graph;
}

std::vector<std::vector<std::string>> IncludeCircles(const IncludeGraph& graph) {
  // Strongly connected components (Tarjan).
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> found;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    // index is the order of the first visit, low the smallest index found reachable through the
    // stack. For a and b including each other, a gets 0 and b gets 1; b then sees a on the stack,
    // and low[b] drops to 0.
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = graph.find(v); it != graph.end()) {
      for (const std::string& w : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          // A module no longer on the stack belongs to a finished group and must not lower low[v].
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    // Equal values mean that v was the first visited of its group, whose members now lie from v to
    // the top of the stack.
    if (low[v] != index[v]) return;
    std::vector<std::string> group;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      group.push_back(w);
    } while (w != v);
    if (group.size() > 1) {
      std::sort(group.begin(), group.end());
      found.push_back(group);
    }
  };
  for (const auto& [v, edges] : graph) {
    if (!index.count(v)) visit(v);
  }
  return found;
}

}  // namespace structure
