"""The seven characters, drawn once into content/resources/cast/ for every scene that shows them.

Each animal friend is a friendly shape in its own colour with its name on a plate:
  art   cast/art/<id>_head, <id>_body, <id>_plate; the shared face parts eyes_* and mouth_*;
        the doctor Gando has gando_head, gando_body, gando_arm and gando_plate.
  clips cast/clips/<id>: a standing character with the sequences
        "idle" (sways and blinks), "happy" (bounces, all smiles), "sad" (droops, frowns),
        "talk" (mouth opens and shuts). The parts are named body, head, eyes, mouth, plate.
Heads are 72 pixels in radius at 100 pixels a unit; a standing character is about 2.4 units tall
with its feet near y = -1.2 and its plate below them.
"""

from . import output
from .shapes import INK, arc, circle, ellipse, line, plate, poly, rrect, sprite

ART = "cast/art/"
CLIPS = "cast/clips/"

# id, Korean and English names, main, dark and light colours, the kind of animal.
ANIMALS = [
    ("wexo", "웩소", "Wexo", "#5aa9e6", "#2c5d8a", "#d4ebfb", "bear"),
    ("ruvo", "루보", "Ruvo", "#f39c4a", "#a85a1c", "#fde3c8", "fox"),
    ("zuna", "주나", "Zuna", "#f08fb4", "#a8466e", "#fde0ea", "bunny"),
    ("bima", "비마", "Bima", "#7cc86a", "#3f7a33", "#e0f3d8", "frog"),
    ("tumbel", "텀벨", "Tumbel", "#a68be0", "#5b3f9a", "#ece4fb", "cat"),
    ("mibu", "미부", "Mibu", "#f5cf3a", "#9a7a10", "#fff4c2", "chick"),
]
GANDO = ("gando", "간도 선생님", "Dr. Gando", "#c98b55", "#7a4f2b", "#e4b48a", "doctor")
EVERYONE = ANIMALS + [GANDO]


def info(pid):
    for c in EVERYONE:
        if c[0] == pid:
            return c
    raise KeyError(pid)


def name_of(pid, language="en"):
    c = info(pid)
    return c[1] if language == "ko" else c[2]


def ears(kind, colour, dark, light, cx, cy, r):
    """Ears (the frog's eye bumps, the chick's tuft) behind a head of radius r centred at (cx, cy)."""
    k = r / 72
    if kind == "bear":
        return [s for sx in (-1, 1) for s in (
            circle((cx + sx * 54 * k, cy + 56 * k), 27 * k, colour, dark, 4 * k),
            circle((cx + sx * 54 * k, cy + 56 * k), 13 * k, light))]
    if kind in ("fox", "cat"):
        out = []
        for sx in (-1, 1):
            out.append(poly([(cx + sx * 66 * k, cy + 20 * k), (cx + sx * 52 * k, cy + 104 * k),
                             (cx + sx * 12 * k, cy + 58 * k)], colour, dark, 4 * k))
            out.append(poly([(cx + sx * 54 * k, cy + 36 * k), (cx + sx * 49 * k, cy + 84 * k),
                             (cx + sx * 26 * k, cy + 58 * k)], light))
        return out
    if kind == "bunny":
        return [s for sx in (-1, 1) for s in (
            ellipse((cx + sx * 30 * k, cy + 104 * k), (19 * k, 52 * k), colour, dark, 4 * k, rotation=-sx * 8),
            ellipse((cx + sx * 30 * k, cy + 104 * k), (9 * k, 38 * k), light, rotation=-sx * 8))]
    if kind == "chick":
        return [ellipse((cx + dx * k, cy + 74 * k), (10 * k, 22 * k), colour, dark, 3 * k, rotation=-dx / 2)
                for dx in (-14, 0, 14)]
    if kind == "doctor":
        return [circle((cx + sx * 58 * k, cy + 40 * k), 20 * k, colour, dark, 4 * k) for sx in (-1, 1)]
    return [circle((cx + sx * 40 * k, cy + 58 * k), 27 * k, colour, dark, 4 * k) for sx in (-1, 1)]


def muzzle(kind, light, dark, cx, cy, k):
    if kind == "fox":
        return [ellipse((cx, cy - 30 * k), (40 * k, 28 * k), light)]
    if kind == "bear":
        return [ellipse((cx, cy - 26 * k), (30 * k, 22 * k), light), ellipse((cx, cy - 16 * k), (9 * k, 7 * k), INK)]
    if kind == "bunny":
        return [ellipse((cx, cy - 12 * k), (7 * k, 5 * k), "#d65a86")]
    if kind == "cat":
        return [ellipse((cx, cy - 14 * k), (7 * k, 5 * k), "#d65a86")] + [
            line([(cx + sx * 24 * k, cy - (16 + dy) * k), (cx + sx * 62 * k, cy - (10 + 2 * dy) * k)], 3 * k, dark)
            for sx in (-1, 1) for dy in (0, 10)]
    if kind == "chick":
        return [poly([(cx - 16 * k, cy - 18 * k), (cx + 16 * k, cy - 18 * k), (cx, cy - 38 * k)], "#f08a24",
                     "#a0520a", 3 * k)]
    if kind == "doctor":
        return [ellipse((cx, cy - 26 * k), (30 * k, 20 * k), light), ellipse((cx, cy - 16 * k), (9 * k, 7 * k), INK)]
    return []


def head(c):
    pid, ko, en, colour, dark, light, kind = c
    shapes = ears(kind, colour, dark, light, 0, 0, 72)
    shapes.append(circle((0, 0), 72, colour, dark, 4))
    shapes += muzzle(kind, light, dark, 0, 0, 1)
    shapes += [ellipse((sx * 46, -18), (11, 7), "#ff9a9a") for sx in (-1, 1)]
    if kind == "doctor":  # the head mirror
        shapes += [rrect((0, 62), (110, 14), 6, "#8a9aaa"),
                   circle((0, 58), 22, "#e8eef5", "#8a9aaa", 4), circle((0, 58), 8, "#ffffff")]
    # Tall enough for the bunny's ears; the pivot stays 40 pixels below the centre.
    return sprite(shapes, (230, 340), origin=(0, -40))


def body(c):
    pid, ko, en, colour, dark, light, kind = c
    if kind == "doctor":
        coat, coat_edge = "#ffffff", "#7b8a9a"
        return sprite([rrect((0, 0), (150, 170), 50, coat, coat_edge, 4),
                       poly([(-28, 84), (28, 84), (0, 30)], "#9fd3e8"),
                       line([(-26, 76), (-10, 10), (10, 10), (26, 76)], 5, "#4a5a6a"),
                       circle((0, 8), 9, "#b8c4d0", "#4a5a6a", 3),
                       rrect((-40, -30), (34, 30), 6, "#eaf2f8", coat_edge, 3),
                       ellipse((-36, -92), (28, 14), "#4a5a6a"), ellipse((36, -92), (28, 14), "#4a5a6a")],
                      (180, 220))
    shapes = [ellipse((-50, -44), (22, 14), colour, dark, 4), ellipse((50, -44), (22, 14), colour, dark, 4),
              ellipse((0, 0), (58, 54), colour, dark, 4), ellipse((0, -6), (34, 32), light)]
    if kind == "chick":  # wings instead of arms
        shapes += [ellipse((sx * 58, 4), (16, 30), colour, dark, 4, rotation=-sx * 30) for sx in (-1, 1)]
    else:
        shapes += [ellipse((sx * 56, 8), (14, 26), colour, dark, 4, rotation=sx * 20) for sx in (-1, 1)]
    if kind == "cat":
        shapes.insert(0, line([(40, -30), (86, -4), (92, 34)], 10, dark))
    return sprite(shapes, (200, 150))


def doctor_arm():
    # Pivot at the shoulder so a clip can swing it.
    return sprite([rrect((0, -50), (34, 110), 17, "#ffffff", "#7b8a9a", 4),
                   circle((0, -104), 16, GANDO[3], GANDO[4], 4)], (60, 250))


FACE_PARTS = {
    "eyes_open": [ellipse((sx * 26, 14), (8, 11), INK) for sx in (-1, 1)]
    + [circle((sx * 26 + 3, 19), 3, "#ffffff") for sx in (-1, 1)],
    "eyes_closed": [arc((sx * 26, 18), 10, 200, 340, 4, INK) for sx in (-1, 1)],
    "eyes_happy": [arc((sx * 26, 8), 10, 20, 160, 5, INK) for sx in (-1, 1)],
    "eyes_sad": [ellipse((sx * 26, 12), (7, 9), INK) for sx in (-1, 1)]
    + [line([(sx * 16, 30), (sx * 36, 24)], 4, INK) for sx in (-1, 1)]
    + [ellipse((-34, -2), (4, 6), "#7fc8ff")],
    "mouth_frown": [arc((0, -44), 14, 30, 150, 5, INK)],
    "mouth_grin": [poly([(-20, -28), (20, -28), (14, -40), (0, -46), (-14, -40)], INK),
                   ellipse((0, -41), (8, 4), "#ff7b8a")],
    "mouth_open": [ellipse((0, -36), (12, 14), INK), ellipse((0, -43), (7, 5), "#ff7b8a")],
}


def sprites():
    out = {}
    for c in EVERYONE:
        pid, ko, en, colour, dark, light, kind = c
        out[pid + "_head"] = head(c)
        out[pid + "_body"] = body(c)
        if kind == "doctor":
            out[pid + "_plate"] = plate(f"{ko} {en}", "#4a90d9", "#2c5d8a", width=290)
        else:
            out[pid + "_plate"] = plate(f"{ko} {en}", colour, dark)
    out["gando_arm"] = doctor_arm()
    for name, shapes in FACE_PARTS.items():
        out[name] = sprite(shapes, (160, 130))
    return out


# ---------------------------------------------------------------- the standing clip

SEQUENCES = {"idle": [0, 23], "happy": [24, 35], "sad": [36, 59], "talk": [60, 71]}


def _merge(*key_lists):
    """Keys of one part from several lists, one key a frame, in frame order."""
    merged = {}
    for keys in key_lists:
        for k in keys:
            merged.setdefault(k["frame"], {}).update(k)
    return [merged[f] for f in sorted(merged)]


def standing_clip(pid):
    doctor = pid == "gando"
    body_y, head_y = (-0.6, 0.75) if doctor else (-0.55, 0.52)
    up = head_y + 0.2
    # How the head (and the face on it) moves: sway in "idle", bounce in "happy", droop in
    # "sad", a small nod in "talk".
    motion = [{"frame": 6, "rotation": -4}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 4},
              {"frame": 23, "rotation": 0},
              {"frame": 24, "offset": [0, head_y]}, {"frame": 27, "offset": [0, up]},
              {"frame": 30, "offset": [0, head_y]}, {"frame": 33, "offset": [0, up]},
              {"frame": 35, "offset": [0, head_y]},
              {"frame": 36, "offset": [0, head_y - 0.06]}, {"frame": 48, "rotation": -6},
              {"frame": 59, "rotation": 0, "offset": [0, head_y - 0.06]},
              {"frame": 60, "offset": [0, head_y]}, {"frame": 66, "offset": [0, head_y + 0.04]},
              {"frame": 71, "offset": [0, head_y]}]

    def at(frame, name):
        return {"frame": frame, "sprite": ART + name}

    eyes = [at(0, "eyes_open"), at(19, "eyes_closed"), at(21, "eyes_open"), at(24, "eyes_happy"),
            at(36, "eyes_sad"), at(60, "eyes_open")]
    mouth = [at(0, "mouth_grin"), at(36, "mouth_frown"), at(60, "mouth_open"), at(63, "mouth_grin"),
             at(66, "mouth_open"), at(69, "mouth_grin")]
    parts = [
        {"name": "body", "sprite": ART + pid + "_body", "offset": [0, body_y],
         "keys": [{"frame": 27, "offset": [0, body_y + 0.15], "scale": [0.95, 1.06]},
                  {"frame": 30, "offset": [0, body_y], "scale": [1.06, 0.94]},
                  {"frame": 33, "offset": [0, body_y + 0.1], "scale": 1}, {"frame": 35, "offset": [0, body_y]},
                  {"frame": 36, "scale": [1.02, 0.97]}, {"frame": 59, "scale": 1}]},
        {"name": "head", "sprite": ART + pid + "_head", "offset": [0, head_y], "keys": _merge(motion)},
        {"name": "eyes", "sprite": ART + "eyes_open", "offset": [0, head_y], "keys": _merge(motion, eyes)},
        {"name": "mouth", "sprite": ART + "mouth_grin", "offset": [0, head_y], "keys": _merge(motion, mouth)},
        {"name": "plate", "sprite": ART + pid + "_plate", "offset": [0, -1.85 if doctor else -1.45]},
    ]
    if doctor:
        parts.insert(1, {"name": "arm", "sprite": ART + "gando_arm", "offset": [0.62, 0.05], "rotation": 8,
                         "keys": [{"frame": 27, "rotation": 135}, {"frame": 35, "rotation": 8}]})
    return {"frameCount": 72, "frameRate": 12, "sequences": dict(SEQUENCES), "parts": parts}


def clips():
    return {c[0]: standing_clip(c[0]) for c in EVERYONE}


def write():
    """Writes the cast's art and clips; returns how many files changed."""
    return (output.write_all("resources/" + ART, sprites(), ".shape.json")
            + output.write_all("resources/" + CLIPS, clips(), ".clip.json"))


if __name__ == "__main__":
    output.parse_args()
    print(f"cast: {write()} file(s) changed")
