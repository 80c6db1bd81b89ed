#!/usr/bin/env python3
"""Runs every scene script (tools/scenegen/*_scene.py).

  generate.py            regenerates the committed content in place
  generate.py --check    generates into a scratch directory and fails, naming the files, when
                         anything differs from what is committed (a hand edit of generated
                         content would be lost by the next regeneration)
"""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.abspath(os.path.join(HERE, "..", "..", "content"))


def scripts():
    return sorted(os.path.join(HERE, f) for f in os.listdir(HERE) if f.endswith("_scene.py"))


def run(out=None):
    for script in scripts():
        args = [sys.executable, script] + (["--out", out] if out else [])
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0:
            sys.stderr.write(f"{os.path.basename(script)} failed:\n{done.stdout}{done.stderr}")
            return False
    return True


def differences(scratch):
    for folder, _, files in os.walk(scratch):
        for name in files:
            made = os.path.join(folder, name)
            rel = os.path.relpath(made, scratch)
            committed = os.path.join(CONTENT, rel)
            if not os.path.exists(committed):
                yield f"content/{rel}: generated but not committed"
            elif not filecmp.cmp(made, committed, shallow=False):
                yield f"content/{rel}: differs from what its script makes"


def main():
    if "--check" not in sys.argv[1:]:
        return 0 if run() else 1
    with tempfile.TemporaryDirectory() as scratch:
        if not run(scratch):
            return 1
        found = list(differences(scratch))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} generated file(s) differ: run python3 tools/scenegen/generate.py and commit")
        return 1
    print(f"generated content matches ({len(scripts())} scene scripts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
