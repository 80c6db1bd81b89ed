"""Checks that every reference a scene script writes resolves, before the file is written.

A reference {"ref": "A/B/C", "component": "X"} names an object by its path from the file's top
level (through template instances, whose children come from their template) and, optionally, a
component on it. A script calls `check.document(label, doc)` on each scene and template it
makes; a reference that does not resolve stops the script with the file and the path.
"""

import json
import os

from . import output

ALWAYS = {"Transform", "GameObject"}


class Node:
    def __init__(self, name, components, children):
        self.name = name
        self.components = components
        self.children = children


def _load_template(path, made):
    if path in made:
        return made[path]
    for root in (output.content_root(), os.path.join(output.ROOT, "content")):
        file = os.path.join(root, "resources", path + ".json")
        if os.path.exists(file):
            with open(file, encoding="utf-8") as f:
                return json.load(f)
    raise ValueError(f"template {path!r} does not exist")


def _node(o, made, depth=0):
    if depth > 40:
        raise ValueError("templates nest too deep (one contains itself?)")
    comps, children = set(), []
    if "template" in o:
        doc = _load_template(o["template"], made)
        root = _node(doc["objects"][0], made, depth + 1)
        comps, children = set(root.components), list(root.children)
        name = o.get("name", root.name)
    else:
        name = o["name"]
    for c in o.get("components", []):
        comps.update(c.keys())
    children += [_node(c, made, depth + 1) for c in o.get("children", [])]
    return Node(name, comps, children)


def _refs(value, where):
    if isinstance(value, dict):
        if "ref" in value and set(value) <= {"ref", "component"}:
            yield where, value
            return
        for k, v in value.items():
            yield from _refs(v, f"{where}.{k}")
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from _refs(v, f"{where}[{i}]")


def _resolve(roots, path):
    nodes = roots
    found = None
    for part in path.split("/"):
        found = next((n for n in nodes if n.name == part), None)
        if found is None:
            return None
        nodes = found.children
    return found


def _walk(o, path):
    here = f"{path}/{o.get('name', '?')}" if path else o.get("name", "?")
    yield here, o
    for c in o.get("children", []):
        yield from _walk(c, here)


def document(label, doc, made=None):
    """Raises ValueError naming the first reference in `doc` that does not resolve. `made` maps
    template paths this script made (and has not written yet) to their documents."""
    made = made or {}
    roots = [_node(o, made) for o in doc.get("objects", [])]
    for top in doc.get("objects", []):
        for obj_path, o in _walk(top, ""):
            for where, r in _refs(o.get("components", []), obj_path):
                target = _resolve(roots, r["ref"])
                if target is None:
                    raise ValueError(f"{label}: {where}: no object at {r['ref']!r}")
                comp = r.get("component")
                if comp and comp not in ALWAYS and comp not in target.components:
                    raise ValueError(f"{label}: {where}: {r['ref']!r} has no {comp}")
            if "overrides" in o:
                for where, r in _refs(o["overrides"], obj_path + ".overrides"):
                    if _resolve(roots, r["ref"]) is None:
                        raise ValueError(f"{label}: {where}: no object at {r['ref']!r}")
    return doc
