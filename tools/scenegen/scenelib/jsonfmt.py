"""Writes JSON the way our hand-written content looks: short lists and objects on one line,
longer ones broken into one member a line, so a generated file still reads and diffs well."""

import json
import os

WIDTH = 108


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _format(value, indent):
    flat = _inline(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + _format(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for key, v in value.items():
        head = pad + json.dumps(key, ensure_ascii=False) + ": "
        items.append(head + _format(v, indent + 2))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def _rounded(value):
    if isinstance(value, float):
        r = round(value, 3)
        return int(r) if r == int(r) and abs(r) < 1e9 else r
    if isinstance(value, list):
        return [_rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: _rounded(v) for k, v in value.items()}
    return value


def write_if_changed(path, text):
    """Writes `text` to `path` unless the file already holds exactly that; True when it changed."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def write(path, value):
    """Writes `value` to `path` (floats to three places) unless the file already holds exactly that."""
    return write_if_changed(path, _format(_rounded(value), 0) + "\n")
