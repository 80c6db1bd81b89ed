"""Placeholder art of the eye clinic: vector-shape sprites and frame clips under
content/resources/eye/. The characters are the shared cast (scenelib.cast); here are the rooms,
the patients' faces seen close up (with the eyes the drops go into), the specks of dirt, the heart
marks, the four tools with the medicine bottle, the light beams and the gauge.
"""

from scenelib import cast
from scenelib.shapes import INK, WHITE, arc, circle, ellipse, line, poly, rrect, scaled, sprite, star, text

ART = "eye/art/"
CLIPS = "eye/clips/"
CAST = cast.ART

PATIENTS = ["wexo", "bima"]  # in EyeLobby.ECharacter order

# The close-up face, in world units from the patient's position: the eyes the drops go into and
# where the dirt and the heart marks sit around them.
FACE_Y = 0.3
EYES = [(-0.95, 0.6), (0.95, 0.6)]
EYE_RADIUS = 0.5
DIRT_GROUPS = [
    [(-1.55, 1.15), (-0.45, 0.05), (0.6, 1.2), (1.6, 0.05)],
    [(-1.5, 0.05), (-0.5, 1.2), (0.45, 0.05), (1.55, 1.15)],
]
HEARTS = [(-1.75, -0.75), (1.75, -0.75), (0, 2.15)]



def pivoted(shapes, size, origin):
    """A sprite whose shapes are drawn around its pivot: (0, 0) in `shapes` is the pivot, which
    sits `origin` pixels from the texture's centre. Tools pivot on their working ends: the lamp,
    the nozzle, the tweezers' tip, the dropper's tip, the bottle's base."""
    return sprite([scaled(s, 1, origin) for s in shapes], size, origin=origin)


def room(sign_ko, sign_en, chart=True):
    u = 50
    shapes = [rrect((0, 60), (900, 400), 0, "#eef3fb"), rrect((0, -190), (900, 120), 0, "#c9d6e8"),
              rrect((0, -128), (900, 10), 0, "#9fb0c8"),
              rrect((0, 3.9 * u), (380, 70), 20, WHITE, "#4a90d9", 6),
              text(f"{sign_ko} · {sign_en}", 34, (0.3 * u, 3.9 * u), fill="#2c5d8a"),
              ellipse((-3.25 * u, 3.9 * u), (26, 15), WHITE, "#2c5d8a", 4), circle((-3.25 * u, 3.9 * u), 8, "#2c5d8a")]
    if chart:
        # the letter chart on the wall
        shapes.append(rrect((6.6 * u, 1.4 * u), (130, 190), 8, WHITE, "#7b8a9a", 5))
        for i, (letters, size) in enumerate([("E", 46), ("F P", 30), ("T O Z", 20), ("L P E D", 14)]):
            shapes.append(text(letters, size, (6.6 * u, (2.6 - 0.62 * i) * u), fill=INK))
    shapes += [rrect((-7.6 * u, -2.3 * u), (60, 60), 10, "#e06b6b", "#8a3a3a", 4),
               ellipse((-7.8 * u, -1.2 * u), (20, 44), "#7cc86a", "#3f7a33", 3, rotation=20),
               ellipse((-7.4 * u, -1.1 * u), (20, 48), "#7cc86a", "#3f7a33", 3, rotation=-15)]
    return sprite(shapes, (900, 500), ppu=u)


def care_room():
    u = 50
    shapes = [rrect((0, 0), (900, 500), 0, "#e6eefc"), rrect((0, -200), (900, 100), 0, "#cdd9ef")]
    shapes += [line([(x, -250), (x, 250)], 2, "#d6e0f3") for x in range(-400, 401, 100)]
    shapes += [rrect((6.9 * u, 3.8 * u), (150, 56), 18, WHITE, "#4a90d9", 5),
               text("안과 · Eye", 26, (6.9 * u, 3.8 * u), fill="#2c5d8a")]
    return sprite(shapes, (900, 500), ppu=u)


# ---------------------------------------------------------------- the patients close up

def face(pid):
    """The patient's head, big: the cast's head drawn three and a half times as large."""
    c = cast.info(pid)
    head = cast.head(c)
    k = 3.5
    shapes = [scaled(s, k) for s in head["shapes"]]
    # Pivot at the middle of the head, where the clip places it.
    return sprite(shapes, (int(230 * k), int(340 * k)))


def big_eyes(kind):
    """Both eyes of the close-up, 95 pixels either side: red and teary, or happy and bright."""
    out = []
    for sx in (-1, 1):
        x = sx * 95
        if kind == "sore":
            out += [circle((x, 0), 44, WHITE, "#d65a5a", 6), line([(x - 30, 8), (x - 8, -2)], 3, "#e88080"),
                    line([(x + 30, -10), (x + 10, 4)], 3, "#e88080"), circle((x, -4), 20, INK),
                    circle((x + 7, 4), 7, WHITE), ellipse((x + sx * 34, -40), (7, 11), "#7fc8ff")]
        elif kind == "closed":
            out += [arc((x, 6), 30, 200, 340, 7, INK)]
        else:
            out += [arc((x, -6), 30, 20, 160, 8, INK)]
    return sprite(out, (300, 120))


def big_mouth(kind):
    if kind == "sad":
        return sprite([arc((0, -40), 36, 40, 140, 9, INK)], (140, 80))
    return sprite([poly([(-50, 20), (50, 20), (34, -8), (0, -22), (-34, -8)], INK),
                   ellipse((0, -10), (20, 9), "#ff7b8a")], (140, 80))


def care_clip(pid):
    """"idle": sore eyes, blinking; "finish": eyes bright again, bouncing for joy."""
    eyes_y, mouth_y = EYES[0][1], -0.85
    return {
        "frameCount": 36, "frameRate": 12,
        "sequences": {"idle": [0, 23], "finish": [24, 35]},
        "parts": [
            {"name": "face", "sprite": ART + pid + "_face", "offset": [0, FACE_Y],
             "keys": [{"frame": 27, "offset": [0, FACE_Y + 0.15]}, {"frame": 30, "offset": [0, FACE_Y]},
                      {"frame": 33, "offset": [0, FACE_Y + 0.1]}, {"frame": 35, "offset": [0, FACE_Y]}]},
            {"name": "eyes", "sprite": ART + "eyes_sore", "offset": [0, eyes_y],
             "keys": [{"frame": 18, "sprite": ART + "eyes_closed"}, {"frame": 20, "sprite": ART + "eyes_sore"},
                      {"frame": 24, "sprite": ART + "eyes_happy"}, {"frame": 27, "offset": [0, eyes_y + 0.15]},
                      {"frame": 30, "offset": [0, eyes_y]}, {"frame": 33, "offset": [0, eyes_y + 0.1]},
                      {"frame": 35, "offset": [0, eyes_y]}]},
            {"name": "mouth", "sprite": ART + "mouth_sad", "offset": [0, mouth_y],
             "keys": [{"frame": 24, "sprite": ART + "mouth_happy"}, {"frame": 27, "offset": [0, mouth_y + 0.15]},
                      {"frame": 30, "offset": [0, mouth_y]}, {"frame": 33, "offset": [0, mouth_y + 0.1]},
                      {"frame": 35, "offset": [0, mouth_y]}]},
            {"name": "plate", "sprite": CAST + pid + "_plate", "offset": [0, -2.6]},
        ],
    }


def dirt():
    return sprite([ellipse((0, 0), (22, 17), "#9a7048", "#5a3a1a", 3, rotation=20),
                   circle((-14, 10), 8, "#9a7048", "#5a3a1a", 2), circle((12, -10), 6, "#7a5030")], (70, 60))


def heart():
    return sprite([circle((-13, 6), 16, "#ff8fb0", "#c2466e", 4), circle((13, 6), 16, "#ff8fb0", "#c2466e", 4),
                   poly([(-27, 0), (27, 0), (0, -30)], "#ff8fb0"), line([(-27, -1), (0, -30), (27, -1)], 4, "#c2466e"),
                   ellipse((-12, 10), (5, 4), WHITE)], (80, 80))


# ---------------------------------------------------------------- tools

def flashlight():
    # The lamp at the pivot; the handle runs down to the right.
    return pivoted([line([(10, -10), (80, -80)], 30, "#4a5a6a"), line([(10, -10), (80, -80)], 18, "#6f8fb0"),
                   circle((0, 0), 30, "#ffd34d", "#a07a10", 5), circle((0, 0), 14, "#fff6c0"),
                   circle((62, -62), 7, "#e06b6b")], (200, 200), (-40, 40))


def light_glow():
    return sprite([circle((0, 0), 74, "#fff6a0"), circle((0, 0), 50, "#fffbd8")], (160, 160))


def inhaler():
    # The nozzle at the pivot, the canister above it.
    return pivoted([rrect((0, -6), (46, 40), 10, "#5ab0e6", "#2c5d8a", 4), rrect((22, 40), (54, 110), 16, "#4a90d9",
                                                                             "#2c5d8a", 4),
                   rrect((22, 100), (40, 20), 6, "#d8e6f3", "#2c5d8a", 3), circle((0, -8), 7, "#d8f2ff")],
                  (160, 230), (-20, -60))


def tweezer():
    # The tip with its cotton ball at the pivot; the arms reach up to the right.
    return pivoted([line([(0, 10), (60, 180)], 10, "#a0a8b0"), line([(10, 8), (80, 170)], 10, "#8a929a"),
                   circle((70, 175), 8, "#7a848e"), circle((0, 0), 16, WHITE, "#b8c4d0", 3)],
                  (200, 260), (-60, -100))


def bottle():
    # Stands on its base at the pivot; the open neck is about 2.9 units up.
    return pivoted([rrect((0, 100), (130, 200), 30, "#c9f0d8", "#3f7a33", 6), rrect((0, 230), (60, 70), 10, "#c9f0d8",
                                                                              "#3f7a33", 6),
                   rrect((0, 100), (90, 70), 12, WHITE, "#3f7a33", 3), text("약", 30, (0, 112), fill="#3f7a33"),
                   text("MEDICINE", 12, (0, 82), fill="#3f7a33"), ellipse((0, 268), (30, 8), "#7fc8a0", "#3f7a33", 3)],
                  (160, 300), (0, -150))


def eye_drop():
    # The dropper's tip at the pivot, the squeezy bottle above.
    return pivoted([poly([(-8, 0), (8, 0), (14, 40), (-14, 40)], WHITE, "#7b8a9a", 3),
                   rrect((0, 90), (70, 100), 24, "#7fd8ff", "#2a7ab0", 4), rrect((0, 90), (44, 40), 8, WHITE),
                   text("+", 30, (0, 92), fill="#e06b6b")],
                  (120, 300), (0, -130))


def drop():
    return sprite([circle((0, -6), 10, "#7fd8ff", "#2a7ab0", 3), poly([(-8, -2), (8, -2), (0, 16)], "#7fd8ff")],
                  (40, 50))


def drop_clip():
    """A drop swelling at the tip and falling."""
    return {"frameCount": 12, "frameRate": 12, "sequences": {"drop": [0, 11]},
            "parts": [{"name": "drop", "sprite": ART + "drop", "offset": [0, -0.1], "scale": 0.4,
                       "keys": [{"frame": 4, "scale": 1}, {"frame": 11, "offset": [0, -1.1]}]}]}


# ---------------------------------------------------------------- the examination

def doctor_still():
    """Doctor Gando standing with his arms down: the cast's parts drawn as one picture."""
    c = cast.GANDO
    body, head = cast.body(c), cast.head(c)
    shapes = [scaled(s, 1, (0, -60)) for s in body["shapes"]]
    shapes += [scaled(s, 1, (0, 75)) for s in head["shapes"]]
    shapes += [scaled(s, 1, (0, 75)) for s in cast.FACE_PARTS["eyes_open"] + cast.FACE_PARTS["mouth_grin"]]
    return sprite(shapes, (260, 420), origin=(0, 0))


def light_beam():
    # From the doctor's head mirror across to the patient's eye, about 5.6 units.
    return sprite([poly([(-280, 10), (-280, -10), (280, -50), (280, 50)], "#fff6a0"),
                   circle((280, 0), 50, "#fffbd8")], (680, 140))


def gauge_back():
    return sprite([rrect((0, 0), (400, 40), 20, "#ffffff", "#4a90d9", 5)], (410, 50))


def gauge_fill():
    return sprite([rrect((0, 0), (400, 40), 20, "#ffd34d")], (410, 50))


def sparkle():
    return sprite([star((0, 0), 40, 14, "#ffffff", "#9fd3e8", 3, points=4), star((50, 40), 20, 7, "#fff6a0", points=4),
                   star((-46, -34), 16, 6, "#fff6a0", points=4)], (140, 120))


def dim():
    return sprite([rrect((0, 0), (900, 500), 0, "#000000")], (900, 500), ppu=50)


def eye_ring():
    return sprite([arc((0, 0), 46, 0, 360, 6, "#ffd34d"), arc((0, 0), 30, 0, 360, 3, "#fff6a0")], (110, 110))


def all_sprites():
    out = {"lobby_room": room("안과", "Eye Clinic"), "exam_room": room("진찰실", "Check-up"), "care_room": care_room()}
    for pid in PATIENTS:
        out[pid + "_face"] = face(pid)
    out.update({"eyes_sore": big_eyes("sore"), "eyes_closed": big_eyes("closed"), "eyes_happy": big_eyes("happy"),
                "mouth_sad": big_mouth("sad"), "mouth_happy": big_mouth("happy"),
                "dirt": dirt(), "heart": heart(), "flashlight": flashlight(), "light_glow": light_glow(),
                "inhaler": inhaler(), "tweezer": tweezer(), "bottle": bottle(), "eye_drop": eye_drop(),
                "drop": drop(), "gando_still": doctor_still(), "light_beam": light_beam(),
                "gauge_back": gauge_back(), "gauge_fill": gauge_fill(), "sparkle": sparkle(), "dim": dim(),
                "eye_ring": eye_ring()})
    return out


def all_clips():
    out = {pid + "_care": care_clip(pid) for pid in PATIENTS}
    out["drop"] = drop_clip()
    return out
