#!/usr/bin/env python3
"""Fails when a file of the library includes a header of a layer above its own.

The layers and what each depends on are read from the orva_add_layer(NAME
DIRS dir... DEPS target...) calls of the build (platform/CMakeLists.txt,
foundation/, controls/, design/), so the table is written once, in the build.
A file may include headers of its own layer and of the layers it depends on,
directly or through others; targets that are not layers (Cairo, X11, ...)
add nothing. Folders outside every layer (tests/, examples/, bench/) may
include anything, and no layer may include their headers.

    scripts/check-layers.py [--root DIR]

Prints one line per upward include (file:line, the two layers) and exits 1;
exits 0 when there is none.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".c", ".cc", ".cpp", ".h.in")
LAYER_CALL = re.compile(r"\borva_add_layer\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def skipped_dir(name):
    """Hidden folders and build trees."""
    return name.startswith(".") or name == "build"


def read_layers(root):
    """{layer: (dirs, deps)} from every orva_add_layer call under root."""
    layers = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not skipped_dir(d))
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for call in LAYER_CALL.finditer(text):
            words = call.group(1).split()
            name, section = words[0], None
            found = {"DIRS": [], "DEPS": []}
            for word in words[1:]:
                if word in found:
                    section = word
                elif section:
                    found[section].append(word)
            layers[name] = (found["DIRS"], found["DEPS"])
    return layers


def allowed_layers(layers):
    """{layer: set of layers it may include}: itself and its dependencies' closure."""
    allowed = {}

    def visit(name, trail):
        if name in allowed:
            return allowed[name]
        if name in trail:
            raise SystemExit("layer dependency cycle: " + " -> ".join(trail + [name]))
        result = {name}
        for dep in layers[name][1]:
            if dep in layers:
                result |= visit(dep, trail + [name])
        allowed[name] = result
        return result

    for name in layers:
        visit(name, [])
    return allowed


def layer_of(path, folders):
    """The layer whose folder holds path (root-relative, '/'-separated), else None."""
    best, best_len = None, -1
    for folder, name in folders.items():
        if (path == folder or path.startswith(folder + "/")) and len(folder) > best_len:
            best, best_len = name, len(folder)
    return best


def resolve(root, including_dir, quote, target):
    """The root-relative path of an included project file, else None."""
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(including_dir, target))
    candidates.append(os.path.join(root, target))
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(candidate):
            rel = os.path.relpath(candidate, root)
            if not rel.startswith(".."):
                return rel.replace(os.sep, "/")
    return None


def check(root):
    root = os.path.abspath(root)
    layers = read_layers(root)
    if not layers:
        raise SystemExit("no orva_add_layer calls found under " + root)
    allowed = allowed_layers(layers)
    folders = {d.strip("/"): name for name, (dirs, _) in layers.items() for d in dirs}
    problems = []
    for folder in sorted(set(folders)):
        top = os.path.join(root, folder)
        for current, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not skipped_dir(d))
            for file in sorted(files):
                if not file.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(current, file)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = layer_of(rel, folders)
                if own is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, current, m.group(1), m.group(2))
                        if target is None:
                            continue  # a system or generated header
                        theirs = layer_of(target, folders)
                        if theirs is None:
                            problems.append(f"{rel}:{number}: {own} includes {target}, "
                                            "which belongs to no layer of the library")
                        elif theirs not in allowed[own]:
                            problems.append(f"{rel}:{number}: {own} includes {target} of {theirs}, "
                                            f"a layer {own} does not depend on")
    return sorted(set(problems))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
