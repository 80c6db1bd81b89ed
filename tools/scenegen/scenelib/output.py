"""Where generated files go. Scripts write through `write`, relative to the content root, which is
content/ unless the regeneration check points it at a scratch directory (--out DIR)."""

import os
import sys

from . import jsonfmt

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
_content = os.path.join(ROOT, "content")


def content_root():
    return _content


def set_content_root(path):
    global _content
    _content = os.path.abspath(path)


def parse_args(argv=None):
    """Takes `--out DIR` from the command line; the rest is left to the script."""
    argv = list(sys.argv[1:] if argv is None else argv)
    if "--out" in argv:
        i = argv.index("--out")
        set_content_root(argv[i + 1])
        del argv[i:i + 2]
    return argv


def write(relative, value):
    """Writes a JSON document under the content root; True when the file changed."""
    return jsonfmt.write(os.path.join(_content, relative), value)


def write_text(relative, text):
    return jsonfmt.write_if_changed(os.path.join(_content, relative), text)


def write_all(prefix, docs, suffix):
    """Writes {name: doc} as <prefix><name><suffix> files; returns how many changed."""
    return sum(write(prefix + name + suffix, doc) for name, doc in docs.items())
