#!/usr/bin/env python3
"""Fails when modules include each other in a circle.

A module is a header and its .cpp (x.h and x.cpp); an include of another
module's header is an edge. Every circle is printed with its modules.
Usage: tools/check_include_cycles.py  (from anywhere in the tree)
"""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Include prefix -> folder, as the build maps them.
UNITS = {
    "base": "platform/base",
    "dos": "platform/dos",
    "kit": "platform/kit",
    "archive": "archive",
    "support": "support",
    "scaffold": "tests/scaffold",
    "pager": "browser/pager",
    "viewer": "browser/viewer",
    "archive_window": "browser/archive_window",
    "dirlist": "browser/dirlist",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def module_of(path):
    return re.sub(r"\.(h|cpp)$", "", path)


def edges():
    graph = collections.defaultdict(set)
    for prefix, folder in UNITS.items():
        base = os.path.join(ROOT, folder)
        for dirpath, _, names in os.walk(base):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(dirpath, name)
                rel = prefix + full[len(base):]
                here = module_of(rel)
                with open(full, encoding="latin-1") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    if "/" not in inc:
                        inc = os.path.dirname(rel) + "/" + inc
                    there = module_of(inc)
                    if there != here:
                        graph[here].add(there)
    return graph


def circles(graph):
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in list(graph):
        if v not in index:
            visit(v)
    return found


def main():
    found = circles(edges())
    for group in found:
        print("include circle: " + " <-> ".join(group))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
