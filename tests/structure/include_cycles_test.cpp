// No modules of the product or the test scaffold include each other in a
// circle, at the header or the .cpp level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "include_graph.h"

namespace {

namespace fs = std::filesystem;
using structure::IncludeCircles;
using structure::ReadIncludeGraph;

TEST(IncludeCircles, NoneInTheTree) {
  const auto graph = ReadIncludeGraph(
      testing_support::SourceDir(),
      {"platform", "archive", "support", "browser", "tests/scaffold", "tests/archive_writers"});
  // The scan sees the tree: the kit's start includes the screen.
  ASSERT_TRUE(graph.count("platform/kit/kit"));
  // at() throws for a module the graph does not hold, so the assertion above has to stop the test
  // first.
  EXPECT_TRUE(graph.at("platform/kit/kit").count("platform/kit/screen/screen"));
  // ADD_FAILURE lets the loop go on, so one run reports every circle; the names in a line are
  // sorted and do not show the order of the includes.
  for (const auto& group : IncludeCircles(graph)) {
    std::string line;
    for (const auto& m : group) line += (line.empty() ? "" : " <-> ") + m;
    ADD_FAILURE() << "include circle: " << line;
  }
}

TEST(IncludeCircles, FoundInASmallTree) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // path -> text
    std::vector<std::vector<std::string>> circles;
  } cases[] = {
      {"two headers",
       {{"src/u/a.h", "#include \"u/b.h\"\n"}, {"src/u/b.h", "#include \"u/a.h\"\n"}},
       {{"src/u/a", "src/u/b"}}},
      {"a .cpp closes it",
       {{"src/u/a.h", ""},
        {"src/u/a.cpp", "#include \"u/a.h\"\n  #  include \"u/b.h\"\n"},
        {"src/u/b.h", "#include \"u/a.h\"\n"}},
       {{"src/u/a", "src/u/b"}}},
      {"three folders",
       {{"src/p/a.h", "#include \"q/b.h\"\n"},
        {"src/q/b.h", ""},
        {"src/q/b.cpp", "#include \"r/c.h\"\n"},
        {"src/r/c.h", "#include \"p/a.h\"\n"}},
       {{"src/p/a", "src/q/b", "src/r/c"}}},
      {"a chain by bare names",
       {{"src/a.h", ""},
        {"src/a.cpp", "#include \"a.h\"\n#include \"b.h\"\n"},
        {"src/b.h", ""},
        {"src/b.cpp", "#include \"c.h\"\n#include <a.h>\n"},
        {"src/c.h", "// #include \"a.h\"\n"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir root;
    for (const auto& [path, text] : c.files) {
      fs::create_directories((root / path).parent_path());
      testing_support::WriteFileBytes(root / path, text);
    }
    // The scan starts at src, yet module names are relative to root and so keep the src/ prefix.
    EXPECT_EQ(IncludeCircles(ReadIncludeGraph(root.path(), {"src"})), c.circles);
  }
}

}  // namespace
