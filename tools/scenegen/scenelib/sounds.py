"""One list of a scene's sound keys. It makes the scene's sound table
(content/sound/tables/<Table>.json) and its narration lines (content/sound/narration/<name>.tsv,
spoken at build time), so a key is written once.

    S = Sheet("Dentist", narration_prefix="dentist_")
    S.bgm("bgm_dentist", "core_theme_alt", volume=0.5)
    S.narration("intro", "치과에 온 걸 환영해요!", "Welcome to the dentist!")
    S.effect("care_success", "success")        # a shared tone from content/sound/tones.tsv
    S.write("Dentist", "dentist", "The dentist's narration.")
"""

from . import output


def row(category1, category2, kind, key, file_name, localize=False, loop=False, volume=1.0, overlap=-1,
        delay=0.0, interval=0.0):
    return {"category1": category1, "category2": category2, "type": kind, "localize": localize,
            "file_name": file_name, "ext": "wav", "delay": delay, "loop": loop, "interval": interval,
            "volume": volume, "overlap": overlap, "key": key}


class Sheet:
    def __init__(self, category, narration_prefix):
        self.category = category
        self.prefix = narration_prefix
        self.rows = []
        self.lines = []  # (clip key, Korean, English)

    def _add(self, r):
        if any(x["key"] == r["key"] for x in self.rows):
            raise ValueError(f"sound key {r['key']!r} is listed twice")
        self.rows.append(r)

    def bgm(self, key, clip, volume=0.5, loop=True):
        self._add(row(self.category, "Music", "Bgm", key, clip, loop=loop, volume=volume))

    def narration(self, key, ko, en, overlap=1, clip=None, **settings):
        """A spoken line: its clip is <prefix><key> (or `clip`) in both languages."""
        name = clip or self.prefix + key
        self._add(row(self.category, "Narration", "Narration", key, name, localize=True, overlap=overlap,
                      **settings))
        if not any(line[0] == name for line in self.lines):
            self.lines.append((name, ko, en))

    def effect(self, key, clip, loop=False, volume=1.0, overlap=1, kind="Effect", **settings):
        self._add(row(self.category, "Effect" if kind == "Effect" else kind, kind, key, clip, loop=loop,
                      volume=volume, overlap=overlap, **settings))

    def narrations(self, lines):
        """(key, Korean, English) lines, each spoken with its own clip."""
        for key, ko, en in lines:
            self.narration(key, ko, en)

    def effects(self, table, kind_of=lambda clip: "Effect"):
        """A table of key: (clip, loop, volume, overlap); `kind_of` gives a clip's row type."""
        for key, (clip, loop, volume, overlap) in table.items():
            self.effect(key, clip, loop=loop, volume=volume, overlap=overlap, kind=kind_of(clip))

    @classmethod
    def of(cls, category, narration_prefix, bgm, narration, effects, **effect_options):
        """A scene's whole sheet: its music (key, clip, volume), spoken lines and effects table."""
        sheet = cls(category, narration_prefix)
        key, clip, volume = bgm
        sheet.bgm(key, clip, volume=volume)
        sheet.narrations(narration)
        sheet.effects(effects, **effect_options)
        return sheet

    def keys(self):
        return [r["key"] for r in self.rows]

    def table(self):
        return {"datas": list(self.rows)}

    def narration_tsv(self, comment):
        out = [f"# {c}" if c else "#" for c in comment.splitlines()]
        out.append("# Generated with the scene by its script in tools/scenegen: edit the script, not this file.")
        out.append("key\tko\ten")
        out += [f"{k}\t{ko}\t{en}" for k, ko, en in self.lines]
        return "\n".join(out) + "\n"

    def write(self, table_name, narration_name, comment):
        changed = output.write(f"sound/tables/{table_name}.json", self.table())
        if self.lines:
            changed += output.write_text(f"sound/narration/{narration_name}.tsv", self.narration_tsv(comment))
        return changed
