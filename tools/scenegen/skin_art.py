"""Placeholder art of the skin clinic: vector-shape sprites and frame clips under
content/resources/skin/. The characters are the shared cast (scenelib.cast); here are the rooms,
the patients' hands and faces seen close up (with their scars), the germs, the magnifier, the
ointment tube with its cap, the cotton swab and its cream.
"""

from scenelib import cast
from scenelib.shapes import INK, WHITE, arc, circle, ellipse, line, poly, rrect, scaled, sprite, star, text

ART = "skin/art/"
CLIPS = "skin/clips/"
CAST = cast.ART

PATIENTS = ["ruvo", "bima"]  # in SkinMedicalCheck.ECharacter order

# Where things sit, in world units from the part's own position.
HAND_GERMS = [(-0.9, 0.9), (0.7, 1.3), (-0.2, -0.3), (0.9, -0.9)]
FACE_GERMS = [(-1.5, 1.2), (1.4, 1.0), (-1.1, -1.1), (1.2, -1.3)]
HAND_SCARS = [(-0.45, -0.5), (0.5, 0.35)]  # on the palm of the hand hanging from the top
FACE_SCARS = [(-1.35, -0.45), (-0.75, 1.05)]  # the left half; the right half mirrors them
SCAR_RADIUS = 0.45

# The swab's working tip, in its own space: the stick leans up 15 degrees so that, turned to its
# ready angle, the tip sits up and to the left of the hand that holds it.
SWAB_TIP = (2.48, 0.665)
# The tube's nozzle, in its own space (the tube stands on its pivot, the cap on the neck).
NOZZLE = (0, 3.25)


def pivoted(shapes, size, origin):
    """A sprite whose shapes are drawn around its pivot, which sits `origin` pixels from the
    texture's centre."""
    return sprite([scaled(s, 1, origin) for s in shapes], size, origin=origin)


def room(sign_ko, sign_en, wall="#fdf1e6", floor="#e8cdb4"):
    u = 50
    shapes = [rrect((0, 60), (900, 400), 0, wall), rrect((0, -190), (900, 120), 0, floor),
              rrect((0, -128), (900, 10), 0, "#c9a886"),
              rrect((0, 3.9 * u), (400, 70), 20, WHITE, "#e08a5a", 6),
              text(f"{sign_ko} · {sign_en}", 34, (0.3 * u, 3.9 * u), fill="#a5532a")]
    # a magnifier on the sign
    shapes += [circle((-3.4 * u, 3.95 * u), 14, WHITE, "#a5532a", 4),
               line([(-3.1 * u, 3.65 * u), (-2.9 * u, 3.45 * u)], 5, "#a5532a")]
    shapes += [rrect((-7.6 * u, -2.3 * u), (60, 60), 10, "#7cc86a", "#3f7a33", 4),
               ellipse((-7.8 * u, -1.2 * u), (20, 44), "#f08fb4", "#a8466e", 3, rotation=20),
               ellipse((-7.4 * u, -1.1 * u), (20, 48), "#f08fb4", "#a8466e", 3, rotation=-15)]
    return sprite(shapes, (900, 500), ppu=u)


def care_room(colour, light):
    u = 50
    shapes = [rrect((0, 0), (900, 500), 0, light)]
    shapes += [circle((x, y), 26, colour) for x in range(-400, 401, 160) for y in (-180, 0, 180)]
    shapes += [rrect((6.9 * u, 3.8 * u), (170, 56), 18, WHITE, "#e08a5a", 5),
               text("피부과 · Skin", 24, (6.9 * u, 3.8 * u), fill="#a5532a")]
    return sprite(shapes, (900, 500), ppu=u)


# ---------------------------------------------------------------- hands and faces

def hand(pid, down=False):
    """The patient's paw, big, in the patient's colour, with the name on the cuff. The germ-care
    hand stands up from the bottom; the treated hand (`down`) hangs from the top, its pivot at the
    wrist so that the paw sits below it."""
    c = cast.info(pid)
    colour, dark, light = c[3], c[4], c[5]
    shapes = [rrect((0, -230), (190, 200), 40, colour, dark, 6),                     # the arm
              ellipse((0, 0), (150, 165), colour, dark, 6),                          # the palm
              ellipse((0, -10), (90, 95), light)]
    for i, x in enumerate((-105, -52, 8, 68)):
        y = 150 if i in (1, 2) else 128
        shapes.append(ellipse((x, y), (34, 46), colour, dark, 5))
    shapes.append(ellipse((-150, -20), (34, 56), colour, dark, 5, rotation=35))       # the thumb
    shapes.append(rrect((0, -300), (220, 56), 14, WHITE, dark, 4))
    shapes.append(text(f"{cast.name_of(pid, 'ko')} {cast.name_of(pid)}", 28, (0, -300), fill=dark))
    if down:
        # the paw below the pivot, the arm reaching up out of view; the cuff's name stays upright
        shapes = [s if s["type"] == "text" else _flip_y(s) for s in shapes]
        shapes[-1] = dict(shapes[-1], center=[0, 300])
        return pivoted(shapes, (420, 760), (0, 0))
    return pivoted(shapes, (420, 760), (0, 80))


def _flip_y(shape):
    out = dict(shape)
    if "center" in out:
        out["center"] = [out["center"][0], -out["center"][1]]
    if isinstance(out.get("points"), list):
        out["points"] = [[p[0], -p[1]] for p in out["points"]]
    if "rotation" in out:
        out["rotation"] = -out["rotation"]
    return out


def face(pid):
    """The patient's head, big: the cast's head drawn four times as large."""
    c = cast.info(pid)
    head = cast.head(c)
    k = 4.0
    return sprite([scaled(s, k) for s in head["shapes"]], (int(230 * k), int(340 * k)))


def big_eyes(kind):
    out = []
    for sx in (-1, 1):
        x = sx * 105
        if kind == "happy":
            out += [arc((x, -6), 32, 20, 160, 9, INK)]
        else:
            out += [circle((x, 0), 40, WHITE, INK, 5), circle((x, -6), 20, INK), circle((x + 7, 2), 7, WHITE),
                    line([(x - 34, 52), (x + 30, 40)], 7, INK)]
    return sprite(out, (320, 140))


def big_mouth(kind):
    if kind == "sad":
        return sprite([arc((0, -40), 40, 40, 140, 9, INK)], (160, 90))
    return sprite([poly([(-56, 22), (56, 22), (38, -8), (0, -24), (-38, -8)], INK),
                   ellipse((0, -10), (22, 10), "#ff7b8a")], (160, 90))


def face_clip(pid):
    """"sad" (the clip's first frame), then a smile once the cream is on: the clip plays once."""
    c = cast.info(pid)
    return {
        "frameCount": 12, "frameRate": 12,
        "parts": [
            {"name": "face", "sprite": ART + pid + "_face", "offset": [0, 0.4],
             "keys": [{"frame": 6, "offset": [0, 0.6]}, {"frame": 11, "offset": [0, 0.4]}]},
            {"name": "eyes", "sprite": ART + "eyes_sad", "offset": [0, 0.55],
             "keys": [{"frame": 4, "sprite": ART + "eyes_happy"}, {"frame": 6, "offset": [0, 0.75]},
                      {"frame": 11, "offset": [0, 0.55]}]},
            {"name": "mouth", "sprite": ART + "mouth_sad", "offset": [0, -0.75],
             "keys": [{"frame": 4, "sprite": ART + "mouth_happy"}, {"frame": 6, "offset": [0, -0.55]},
                      {"frame": 11, "offset": [0, -0.75]}]},
            {"name": "plate", "sprite": CAST + c[0] + "_plate", "offset": [0, -3.0]},
        ],
    }


def scar():
    return sprite([ellipse((0, 0), (36, 14), "#e05a5a", "#9a2a2a", 4, rotation=-20),
                   line([(-22, -14), (-14, 10)], 4, "#9a2a2a"), line([(-2, -14), (6, 12)], 4, "#9a2a2a"),
                   line([(16, -12), (22, 10)], 4, "#9a2a2a")], (90, 60))


def cream_dab():
    return sprite([ellipse((0, 0), (40, 26), "#ffffff", "#bcd6e8", 4), ellipse((-10, 6), (12, 6), "#eaf6ff")],
                  (100, 70))


# ---------------------------------------------------------------- germs and the magnifier

GERM_LOOKS = [("germ_green", "#8fd16a", "#3f7a33"), ("germ_purple", "#b48be0", "#5b3f9a"),
              ("germ_orange", "#f5a65a", "#a85a1c")]


def germ_body(colour, edge, k):
    if k == 0:
        body = [circle((0, 0), 30, colour, edge, 4)] + [circle((36 * x, 36 * y), 9, colour, edge, 3)
                                                        for x, y in ((1, 0), (0, 1), (-1, 0), (0, -1))]
    elif k == 1:
        body = [star((0, 0), 42, 28, colour, edge, 4, points=9)]
    else:
        body = [ellipse((0, 0), (38, 30), colour, edge, 4), poly([(-20, 24), (-30, 46), (-6, 28)], colour, edge, 3),
                poly([(20, 24), (30, 46), (6, 28)], colour, edge, 3)]
    face = [circle((sx * 12, 6), 8, WHITE, INK, 2) for sx in (-1, 1)] + [circle((sx * 12 + 2, 5), 3.5, INK)
                                                                         for sx in (-1, 1)]
    face += [line([(sx * 20, 18), (sx * 5, 13)], 4, INK) for sx in (-1, 1)]
    face += [poly([(-12, -8), (12, -8), (0, -18)], INK)]
    return body + face


def germ_clip(name):
    """A germ wriggling: it squashes and turns a little, over and over."""
    return {"frameCount": 12, "frameRate": 10,
            "parts": [{"name": "body", "sprite": ART + name,
                       "keys": [{"frame": 3, "scale": [1.1, 0.9], "rotation": 8}, {"frame": 6, "scale": 1},
                                {"frame": 9, "scale": [0.9, 1.1], "rotation": -8}, {"frame": 11, "scale": 1}]}]}


def magnifier():
    # The lens at the pivot, the handle down to the right.
    return pivoted([line([(50, -50), (120, -120)], 34, "#7a4f2b"), line([(50, -50), (120, -120)], 22, "#c98b55"),
                   circle((0, 0), 66, "#d8f2ff", "#4a6a8a", 12), ellipse((-22, 24), (18, 10), WHITE, rotation=35)],
                   (300, 300), (-50, 50))


def magnifier_clip():
    """"still" (one frame) and "idle": the magnifier bobbing and tilting to invite a touch."""
    return {"frameCount": 13, "frameRate": 12, "sequences": {"still": [0, 0], "idle": [1, 12]},
            "parts": [{"name": "glass", "sprite": ART + "magnifier",
                       "keys": [{"frame": 4, "offset": [0, 0.2], "rotation": 8}, {"frame": 8, "offset": [0, 0],
                                                                                  "rotation": 0},
                                {"frame": 10, "rotation": -6}, {"frame": 12, "rotation": 0}]}]}


# ---------------------------------------------------------------- the ointment and the swab

def tube():
    # Stands on its pivot; the neck rises to the cap's place 2.47 up, the nozzle just above it.
    u = 100
    return pivoted([rrect((0, 0.45 * u), (140, 380), 30, WHITE, "#e08a5a", 7),
                   rrect((0, -1.45 * u), (150, 30), 6, "#e08a5a"),
                   rrect((0, 0.6 * u), (110, 120), 14, "#ffe3cf", "#e08a5a", 4),
                   text("연고", 30, (0, 0.72 * u), fill="#a5532a"), text("CREAM", 18, (0, 0.4 * u), fill="#a5532a"),
                   poly([(-40, 2.3 * u), (40, 2.3 * u), (22, 2.65 * u), (-22, 2.65 * u)], "#f2f2f2", "#e08a5a", 5),
                   rrect((0, 3.05 * u), (36, 70), 8, "#f2f2f2", "#9a9a9a", 4)],
                   (240, 560), (0, -60))


def cap_frames():
    """The cap seen from the side while it turns: its grooves slide round, four pictures a turn."""
    out = {}
    for f in range(4):
        grooves = [line([(x, -34), (x, 34)], 6, "#2c6fb0") for x in range(-30 + f * 5, 34, 20)]
        out[f"cap{f}"] = pivoted([rrect((0, 40), (90, 80), 14, "#4a90d9", "#2c5d8a", 5)]
                                 + [scaled(g, 1, (0, 40)) for g in grooves]
                                 + [rrect((0, 84), (96, 14), 6, "#2c5d8a")], (110, 200), (0, -45))
    return out


def cap_clip():
    return {"frameCount": 4, "frameRate": 12, "sequences": {"turn": [0, 3]},
            "parts": [{"name": "cap", "sprite": ART + "cap0",
                       "keys": [{"frame": f, "sprite": ART + f"cap{f}"} for f in range(1, 4)]}]}


def swab():
    # The handle at the pivot; the stick leans up to the cotton tip at SWAB_TIP.
    tip = (SWAB_TIP[0] * 100, SWAB_TIP[1] * 100)
    return pivoted([line([(0, 0), tip], 14, "#f5e6c8"), line([(0, 0), tip], 8, "#ffffff"),
                   ellipse(tip, (30, 22), WHITE, "#b8c4d0", 4, rotation=15),
                   ellipse((0, 0), (26, 20), WHITE, "#b8c4d0", 4, rotation=15)], (620, 220), (-250, -60))


def cream_blob():
    return sprite([ellipse((0, 0), (30, 20), "#fff6e8", "#e0b08a", 4), ellipse((-8, 6), (10, 5), WHITE)], (80, 60))


def dim():
    return sprite([rrect((0, 0), (900, 500), 0, "#ffffff")], (900, 500), ppu=40)


def rub_guide():
    return sprite([line([(-60, 0), (60, 0)], 8, "#ffd34d"), poly([(-80, 0), (-56, 16), (-56, -16)], "#ffd34d"),
                   poly([(80, 0), (56, 16), (56, -16)], "#ffd34d")], (180, 60))


def all_sprites():
    out = {"exam_room": room("피부과", "Skin Clinic"), "talk_room": room("진료실", "Treatment")}
    for pid in PATIENTS:
        c = cast.info(pid)
        out[pid + "_hand"] = hand(pid)
        out[pid + "_hand_down"] = hand(pid, down=True)
        out[pid + "_face"] = face(pid)
        out[pid + "_care_room"] = care_room(c[5], "#fffaf4")
    out.update({"eyes_sad": big_eyes("sad"), "eyes_happy": big_eyes("happy"), "mouth_sad": big_mouth("sad"),
                "mouth_happy": big_mouth("happy"), "scar": scar(), "cream_dab": cream_dab(),
                "magnifier": magnifier(), "tube": tube(), "swab": swab(), "cream": cream_blob(), "dim": dim(),
                "rub_guide": rub_guide()})
    for i, (name, colour, edge) in enumerate(GERM_LOOKS):
        out[name] = sprite(germ_body(colour, edge, i), (110, 110))
    out.update(cap_frames())
    return out


def all_clips():
    out = {pid + "_face": face_clip(pid) for pid in PATIENTS}
    out.update({name: germ_clip(name) for name, _, _ in GERM_LOOKS})
    out["magnifier"] = magnifier_clip()
    out["cap"] = cap_clip()
    return out
