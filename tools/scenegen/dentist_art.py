"""Placeholder art of the dentist: vector-shape sprites and frame clips under
content/resources/dentist/. The characters themselves are the shared cast (scenelib.cast); here
are the close-up mouths, tools, germs, food bits, cavities, holes, molars and implants, the rooms,
the panel and the card, all shapes a child can tell apart.
"""

import math

from scenelib import cast
from scenelib.shapes import (INK, arc, circle, ellipse, label_sprite, line, poly, rotate, rrect, scaled, sprite,
                             star, text)

CAST = cast.ART
# The four patients in DentistLobby.ECharacter order.
PATIENTS = [c for pid in ("wexo", "ruvo", "zuna", "bima") for c in cast.ANIMALS if c[0] == pid]

TOOTH = "#ffffff"
TOOTH_EDGE = "#c9bfb3"

# The mouth of the treatment view, in world units: teeth sit on two gentle arcs.
UPPER_Y, LOWER_Y, ARC = 1.2, -1.8, 0.04
TOOTH_XS = [-3.15, -2.25, -1.35, -0.45, 0.45, 1.35, 2.25, 3.15]


def upper(x):
    return (x, round(UPPER_Y - ARC * x * x, 3))


def lower(x):
    return (x, round(LOWER_Y + ARC * x * x, 3))


# The loose molars of the patients who get implants; the sockets sit where they were.
MOLAR_SLOTS = [lower(-3.15), upper(3.15)]



# ---------------------------------------------------------------- characters

def cold_pack():
    # The ice pack a patient with toothache holds to the cheek.
    return sprite([rrect((0, 0), (46, 58), 14, "#cfeeff", "#5b9fcf", 4, rotation=-14),
                   line([(-14, 8), (14, 14)], 4, "#5b9fcf"), line([(-14, -6), (14, 0)], 4, "#5b9fcf")],
                  (80, 80))


def big_face(p, molars_out):
    """The patient's face, close up with the mouth wide open (50 pixels a unit)."""
    pid, ko, en, colour, dark, light, kind = p
    u = 50
    cx, cy, r = 0, -30, 275
    shapes = cast.ears(kind, colour, dark, light, cx, cy + 10, r)
    shapes.append(circle((cx, cy), r, colour, dark, 8))
    shapes += [ellipse((sx * 3.7 * u, 1.5 * u), (38, 22), "#ff9a9a") for sx in (-1, 1)]
    # Mouth, gums, tongue.
    shapes.append(ellipse((0, -0.3 * u), (4.35 * u, 3.05 * u), "#7a1f2b", dark, 10))
    shapes.append(ellipse((0, 1.6 * u), (3.9 * u, 0.95 * u), "#f59fb0"))
    shapes.append(ellipse((0, -2.25 * u), (3.8 * u, 0.8 * u), "#f59fb0"))
    shapes.append(ellipse((0, -1.05 * u), (2.0 * u, 0.8 * u), "#e0607a"))
    missing = {tuple(m) for m in molars_out}
    for x in TOOTH_XS:
        for pos in (upper(x), lower(x)):
            if pos in missing:
                continue
            shapes.append(rrect((pos[0] * u, pos[1] * u), (38, 48), 12, TOOTH, TOOTH_EDGE, 3))
    return sprite(shapes, (900, 580), ppu=u)


def big_eyes(closed):
    if closed:
        shapes = [arc((sx * 120, 0), 30, 200, 340, 9, INK) for sx in (-1, 1)]
    else:
        shapes = [ellipse((sx * 120, 0), (24, 32), INK) for sx in (-1, 1)]
        shapes += [circle((sx * 120 + 8, 12), 9, "#ffffff") for sx in (-1, 1)]
    return sprite(shapes, (320, 90))


# ---------------------------------------------------------------- targets

GERMS = [
    ("germ_green", "#6cc04a", "#2f6b1e", "blob"),
    ("germ_purple", "#a070d0", "#5a3585", "spiky"),
    ("germ_orange", "#f5a03a", "#a35a10", "horned"),
]


def germ_body(colour, edge, shape):
    if shape == "blob":
        out = [circle(rotate((30, 0), a), 12, colour, edge, 3) for a in range(0, 360, 72)]
        return out + [circle((0, 0), 30, colour, edge, 3)]
    if shape == "spiky":
        return [star((0, 0), 40, 26, colour, edge, 3, points=8)]
    return [poly([(-26, 18), (-34, 42), (-10, 26)], colour, edge, 3),
            poly([(26, 18), (34, 42), (10, 26)], colour, edge, 3),
            ellipse((0, 0), (34, 30), colour, edge, 3)]


def germ_face(dead):
    if dead:
        eyes = [line([(sx * 12 - 6, 10), (sx * 12 + 6, 0)], 4, INK) for sx in (-1, 1)]
        eyes += [line([(sx * 12 - 6, 0), (sx * 12 + 6, 10)], 4, INK) for sx in (-1, 1)]
        return eyes + [arc((0, -18), 8, 30, 150, 4, INK)]
    return [circle((sx * 12, 6), 8, "#ffffff", INK, 2) for sx in (-1, 1)] + [
        circle((sx * 12 + 2, 5), 3.5, INK) for sx in (-1, 1)] + [
        line([(sx * 20, 18), (sx * 5, 13)], 4, INK) for sx in (-1, 1)] + [
        poly([(-12, -8), (12, -8), (0, -18)], INK), poly([(-6, -8), (-2, -8), (-4, -12)], "#ffffff"),
        poly([(2, -8), (6, -8), (4, -12)], "#ffffff")]


def germ_sprites():
    out = {}
    for name, colour, edge, shape in GERMS:
        out[name] = sprite(germ_body(colour, edge, shape), (100, 100))
        out[name + "_die"] = sprite(germ_body("#c4c4c4", "#7a7a7a", shape) + germ_face(True), (100, 100))
    out["germ_face"] = sprite(germ_face(False), (100, 100))
    return out


def target_sprites():
    """Food bits, cavities, holes, molars and implants. The tooth-sized ones are drawn at 60
    pixels a unit, so they match the teeth of the close-up mouth."""
    out = _target_sprites()
    for name in ("cavity", "hole", "filled", "molar", "molar_grab", "implant"):
        out[name]["pixelsPerUnit"] = 60
    return out


def _target_sprites():
    return {
        "food_crumb": sprite([poly([(-26, -8), (-14, 20), (12, 24), (28, 4), (18, -20), (-8, -22)],
                                   "#e8b04a", "#9a6a1c", 3),
                              circle((-6, 4), 4, "#9a6a1c"), circle((10, -6), 3, "#9a6a1c"),
                              ellipse((16, 16), (12, 6), "#7cc86a", "#3f7a33", 2, rotation=30)], (70, 60)),
        "cavity": sprite([poly([(-14, -6), (-8, 12), (8, 14), (16, 0), (10, -14), (-6, -14)], "#4a2c1a"),
                          circle((-2, 0), 6, "#23140b")], (44, 40)),
        "hole": sprite([ellipse((0, 0), (15, 13), "#9a9390", "#6f6560", 3), ellipse((0, -2), (9, 7), "#5a504a")],
                       (40, 36)),
        "filled": sprite([ellipse((0, 0), (16, 14), "#f4fbff", "#9fd3e8", 3), circle((5, 5), 4, "#ffffff")],
                         (40, 36)),
        "molar": sprite([poly([(-22, -10), (-16, -44), (-6, -20), (6, -20), (16, -44), (22, -10)], TOOTH,
                              TOOTH_EDGE, 3),
                         rrect((0, 6), (52, 44), 16, TOOTH, TOOTH_EDGE, 3),
                         arc((0, 20), 10, 200, 340, 3, TOOTH_EDGE)], (70, 110), origin=(0, -4)),
        "molar_grab": sprite([rrect((-30, 8), (12, 46), 6, "#b8c2cc", "#5a6470", 3, rotation=-12),
                              rrect((30, 8), (12, 46), 6, "#b8c2cc", "#5a6470", 3, rotation=12),
                              line([(-34, 30), (-18, 70)], 10, "#8a949e"), line([(34, 30), (18, 70)], 10, "#8a949e")],
                             (100, 150), origin=(0, -30)),
        # A gleaming new tooth, the same either way up: seated in an upper socket it must not
        # show a root pointing into the mouth.
        "implant": sprite([rrect((0, 0), (54, 48), 16, "#f8fdff", "#7fb8d8", 4),
                           rrect((0, 0), (34, 8), 4, "#d8eef8"),
                           star((12, 10), 9, 4, "#ffffff", "#9fd3e8", 2, points=4),
                           star((-13, -10), 6, 3, "#ffffff", "#9fd3e8", 2, points=4)], (80, 80)),
        "socket": sprite([arc((0, 0), 30, a, a + 26, 5, "#ffffff") for a in range(0, 360, 45)]
                         + [circle((0, 0), 8, "#ffffff80")], (80, 80)),
    }


# ---------------------------------------------------------------- tools
# Each tool points its tip up-left; the tip is the sprite's pivot (where it treats).

TIP = (-70, 70)


def along(t, width_offset=0):
    """A point t pixels from the tip down the handle's axis (towards the bottom right)."""
    d = (math.sqrt(0.5), -math.sqrt(0.5))
    n = (math.sqrt(0.5), math.sqrt(0.5))
    return (TIP[0] + d[0] * t + n[0] * width_offset, TIP[1] + d[1] * t + n[1] * width_offset)


def bar(t0, t1, width, fill, edge=None):
    mid = along((t0 + t1) / 2)
    return rrect(mid, (t1 - t0, width), min(width / 2, 14), fill, edge, 3, rotation=-45)


def tool_shapes(name):
    if name == "sterilizer":
        return [bar(20, 70, 16, "#9fb8c8", "#4a6070"), bar(60, 190, 42, "#4a90d9", "#2c5d8a"),
                circle(along(120), 8, "#ffd34d", "#a07a10", 2),
                circle(along(6), 16, "#8ff0ff", "#2aa5c7", 3), circle(along(6), 7, "#ffffff")]
    if name == "waterfloss":
        return [bar(8, 70, 10, "#9fb8c8", "#4a6070"), bar(60, 180, 46, "#3cc3d6", "#1f7f8f"),
                circle(along(150, -28), 18, "#bff2ff", "#1f7f8f", 3),
                circle(along(4), 7, "#7fd8ff", "#1f7f8f", 2)]
    if name == "drill":
        return [bar(14, 40, 12, "#ffd34d", "#a07a10"), bar(34, 80, 26, "#d8dee4", "#6f7a85"),
                bar(74, 200, 34, "#b8c2cc", "#5a6470"), circle(along(6), 9, "#ffd34d", "#a07a10", 2)]
    if name == "filler":
        return [bar(4, 40, 8, "#9fb8c8", "#4a6070"), bar(34, 150, 38, "#f4f4ff", "#6a5a9a"),
                bar(60, 140, 22, "#c9b3f0"), bar(150, 170, 14, "#6a5a9a", "#4a3a7a"),
                bar(166, 180, 44, "#9b6bd6", "#4a3a7a"), circle(along(4), 6, "#ffffff", "#6a5a9a", 2)]
    # forceps: two arms meeting at the tip
    a0, a1 = along(0, -4), along(0, 4)
    return [line([a0, along(60, -12), along(190, -36)], 12, "#a0a8b0"),
            line([a1, along(60, 12), along(190, 36)], 12, "#a0a8b0"),
            circle(along(70), 9, "#7a848e"),
            line([along(150, -30), along(200, -38)], 16, "#e06b6b"),
            line([along(150, 30), along(200, 38)], 16, "#e06b6b")]


TOOLS = ["sterilizer", "waterfloss", "drill", "filler", "forceps"]
TOOL_LABELS = {"sterilizer": ("소독", "Sterilizer"), "waterfloss": ("물총", "Water floss"), "drill": ("드릴", "Drill"),
               "filler": ("메우기", "Filler"), "forceps": ("집게", "Forceps")}


def tool_sprites():
    out = {"tool_" + n: sprite(tool_shapes(n), (240, 240), origin=TIP) for n in TOOLS}
    out["water_aim"] = sprite([arc((0, 0), 30, 0, 360, 5, "#2aa5ff"), line([(-44, 0), (-20, 0)], 5, "#2aa5ff"),
                               line([(44, 0), (20, 0)], 5, "#2aa5ff"), line([(0, 44), (0, 20)], 5, "#2aa5ff"),
                               line([(0, -44), (0, -20)], 5, "#2aa5ff")], (100, 100))
    return out


def panel_sprites():
    out = {"panel_board": sprite([rrect((0, 0), (160, 740), 40, "#eaf6ff", "#7fb8d8", 6)], (170, 750))}
    for n in TOOLS:
        shapes = [circle((0, 0), 66, "#ffffff", "#7fb8d8", 5)]
        for s in tool_shapes(n):
            shapes.append(scaled(s, 0.42, (-8, 14)))
        out["icon_" + n] = sprite(shapes, (140, 140))
        # The label under the icon, one picture per language; the panel shows the one of the
        # game's language.
        ko, en = TOOL_LABELS[n]
        out[f"label_{n}_ko"] = label_sprite(ko, 22, fill="#2c5d8a", width=150, height=36)
        out[f"label_{n}_en"] = label_sprite(en, 17, fill="#2c5d8a", width=150, height=36)
    out["check"] = sprite([circle((0, 0), 26, "#4cbf5a", "#2a7a34", 4),
                           line([(-12, 0), (-3, -10), (13, 10)], 7, "#ffffff")], (60, 60))
    return out


# ---------------------------------------------------------------- rooms, mark, card, hints

def lobby_room():
    u = 50
    shapes = [rrect((0, 60), (900, 400), 0, "#fdf3e1"), rrect((0, -190), (900, 120), 0, "#e8c9a0"),
              rrect((0, -128), (900, 10), 0, "#c9a27a"),
              # window with sky and a cloud
              rrect((5.6 * u, 2.1 * u), (150, 110), 10, "#bfe6ff", "#a07a50", 8),
              ellipse((5.3 * u, 2.2 * u), (30, 14), "#ffffff"), line([(5.6 * u, 1.0 * u), (5.6 * u, 3.2 * u)], 6, "#a07a50"),
              # door behind the doctor
              rrect((-6.7 * u, 0.4 * u), (120, 300), 12, "#d9a066", "#8a5a2b", 6), circle((-6.0 * u, 0.2 * u), 7, "#8a5a2b"),
              # sign
              rrect((0, 3.9 * u), (340, 70), 20, "#ffffff", "#4a90d9", 6),
              text("치과 · Dentist", 34, (0.5 * u, 3.9 * u), fill="#2c5d8a"),
              poly([(-150, 184), (-146, 172), (-141, 180), (-135, 180), (-130, 172), (-126, 184)], TOOTH, TOOTH_EDGE, 2),
              rrect((-138, 198), (30, 24), 9, TOOTH, TOOTH_EDGE, 2),
              # bench the patients sit on
              rrect((0.5 * u, -1.85 * u), (520, 34), 12, "#b07a4f", "#7a4f2b", 4),
              rrect((-4.3 * u, -2.8 * u), (16, 70), 4, "#7a4f2b"), rrect((5.3 * u, -2.8 * u), (16, 70), 4, "#7a4f2b"),
              # plant
              rrect((7.6 * u, -2.3 * u), (60, 60), 10, "#e06b6b", "#8a3a3a", 4),
              ellipse((7.4 * u, -1.2 * u), (20, 44), "#7cc86a", "#3f7a33", 3, rotation=20),
              ellipse((7.8 * u, -1.1 * u), (20, 48), "#7cc86a", "#3f7a33", 3, rotation=-15)]
    return sprite(shapes, (900, 500), ppu=u)


def care_room():
    u = 50
    shapes = [rrect((0, 0), (900, 500), 0, "#e3f4f1"),
              rrect((0, -200), (900, 100), 0, "#cfe8e2")]
    shapes += [line([(x, -250), (x, 250)], 2, "#d2ebe6") for x in range(-400, 401, 100)]
    shapes += [ellipse((0, 4.6 * u), (120, 26), "#fff6c2", "#c9b25a", 4)]
    return sprite(shapes, (900, 500), ppu=u)


def symbol():
    shapes = [star((0, 0), 74, 56, "#fff6c2", points=10),
              poly([(-26, -6), (-20, -44), (-8, -22), (8, -22), (20, -44), (26, -6)], TOOTH, TOOTH_EDGE, 4),
              rrect((0, 10), (62, 50), 20, TOOTH, TOOTH_EDGE, 4),
              arc((0, 8), 12, 200, 340, 4, INK), circle((-12, 18), 4, INK), circle((12, 18), 4, INK),
              star((40, 36), 12, 5, "#ffd34d")]
    return sprite(shapes, (160, 160))


def result_card():
    shapes = [rrect((0, 0), (680, 500), 60, "#ffffff", "#ffb347", 12),
              rrect((0, 0), (640, 460), 46, None, "#ffe0a8", 6)]
    shapes += [star((x, 150), 34, 15, "#ffd34d", "#c99a10", 3) for x in (-200, 200)]
    shapes += [poly([(-50, 10), (-40, -70), (-16, -30), (16, -30), (40, -70), (50, 10)], TOOTH, TOOTH_EDGE, 5),
               rrect((0, 40), (124, 100), 40, TOOTH, TOOTH_EDGE, 5),
               arc((0, 36), 24, 200, 340, 6, INK), circle((-24, 56), 8, INK), circle((24, 56), 8, INK),
               text("참 잘했어요!", 64, (0, -130), fill="#e0701a"),
               text("Well done!", 44, (0, -192), fill="#4a90d9")]
    return sprite(shapes, (700, 520))


def hint_arrow(direction):
    # A fat arrow pointing up and in (towards the middle of the mouth).
    sx = 1 if direction == "right" else -1
    body = [(-14, -50), (14, -50), (14, 10), (34, 10), (0, 56), (-34, 10), (-14, 10)]
    pts = [rotate(p, -sx * 35) for p in body]
    return sprite([poly(pts, "#ffd34d", "#c97a10", 5)], (140, 140))


def all_sprites():
    out = {}
    for p in PATIENTS:
        pid = p[0]
        molars = MOLAR_SLOTS if pid in ("ruvo", "bima") else []
        out[pid + "_face"] = big_face(p, molars)
    out["cold_pack"] = cold_pack()
    out["eyes_big_open"] = big_eyes(False)
    out["eyes_big_closed"] = big_eyes(True)
    out.update(germ_sprites())
    out.update(target_sprites())
    out.update(tool_sprites())
    out.update(panel_sprites())
    out["lobby_room"] = lobby_room()
    out["care_room"] = care_room()
    out["symbol"] = symbol()
    out["result_card"] = result_card()
    out["hint_up_right"] = hint_arrow("right")
    out["hint_up_left"] = hint_arrow("left")
    return out


# ---------------------------------------------------------------- clips

ART = "dentist/art/"


def patient_lobby_clip(pid):
    """"waiting": sad, holding an ice pack, swaying; "finish": all smiles, bouncing."""
    head_keys = [{"frame": 6, "rotation": -5}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 5},
                 {"frame": 23, "rotation": 0},
                 {"frame": 27, "offset": [0, 0.72]}, {"frame": 30, "offset": [0, 0.52]},
                 {"frame": 33, "offset": [0, 0.66]}, {"frame": 35, "offset": [0, 0.52]}]
    face = lambda base, happy, extra=(): {
        "name": base.split("_")[0], "sprite": CAST + base, "offset": [0, 0.52],
        "keys": [{"frame": 6, "rotation": -5}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 5},
                 {"frame": 23, "rotation": 0}, *extra,
                 {"frame": 24, "sprite": CAST + happy}, {"frame": 27, "offset": [0, 0.72]},
                 {"frame": 30, "offset": [0, 0.52]}, {"frame": 33, "offset": [0, 0.66]},
                 {"frame": 35, "offset": [0, 0.52]}]}
    return {
        "frameCount": 36, "frameRate": 12,
        "sequences": {"waiting": [0, 23], "finish": [24, 35]},
        "parts": [
            {"name": "body", "sprite": CAST + pid + "_body", "offset": [0, -0.55],
             "keys": [{"frame": 27, "offset": [0, -0.4], "scale": [0.95, 1.06]},
                      {"frame": 30, "offset": [0, -0.55], "scale": [1.06, 0.94]},
                      {"frame": 33, "offset": [0, -0.45], "scale": 1}, {"frame": 35, "offset": [0, -0.55]}]},
            {"name": "head", "sprite": CAST + pid + "_head", "offset": [0, 0.52], "keys": head_keys},
            face("eyes_sad", "eyes_happy", [{"frame": 20, "sprite": CAST + "eyes_closed"},
                                            {"frame": 22, "sprite": CAST + "eyes_sad"}]),
            face("mouth_frown", "mouth_grin"),
            {"name": "pack", "sprite": ART + "cold_pack", "offset": [0.62, 0.3],
             "keys": [{"frame": 6, "offset": [0.6, 0.34]}, {"frame": 18, "offset": [0.64, 0.26]},
                      {"frame": 23, "offset": [0.62, 0.3]}, {"frame": 24, "visible": False}]},
            {"name": "plate", "sprite": CAST + pid + "_plate", "offset": [0, -1.45]},
        ],
    }


def doctor_clip():
    arm_up = {"frame": 30, "rotation": 135}
    return {
        "frameCount": 48, "frameRate": 12,
        "sequences": {"idle": [0, 23], "go": [24, 35], "go_loop": [36, 47]},
        "parts": [
            {"name": "body", "sprite": CAST + "gando_body", "offset": [0, -0.6],
             "keys": [{"frame": 12, "scale": [1.0, 1.03]}, {"frame": 23, "scale": 1},
                      {"frame": 39, "offset": [0, -0.5]}, {"frame": 42, "offset": [0, -0.6]},
                      {"frame": 45, "offset": [0, -0.5]}, {"frame": 47, "offset": [0, -0.6]}]},
            {"name": "arm", "sprite": CAST + "gando_arm", "offset": [0.62, 0.05], "rotation": 8,
             "keys": [arm_up, {"frame": 35, "rotation": 135},
                      {"frame": 36, "rotation": 120}, {"frame": 42, "rotation": 150}, {"frame": 47, "rotation": 120}]},
            {"name": "head", "sprite": CAST + "gando_head", "offset": [0, 0.75],
             "keys": [{"frame": 12, "offset": [0, 0.78]}, {"frame": 23, "offset": [0, 0.75]},
                      {"frame": 39, "offset": [0, 0.85]}, {"frame": 42, "offset": [0, 0.75]},
                      {"frame": 45, "offset": [0, 0.85]}, {"frame": 47, "offset": [0, 0.75]}]},
            {"name": "eyes", "sprite": CAST + "eyes_open", "offset": [0, 0.75],
             "keys": [{"frame": 12, "offset": [0, 0.78]}, {"frame": 18, "sprite": CAST + "eyes_closed"},
                      {"frame": 20, "sprite": CAST + "eyes_open"}, {"frame": 23, "offset": [0, 0.75]},
                      {"frame": 24, "sprite": CAST + "eyes_happy"},
                      {"frame": 36, "sprite": CAST + "eyes_happy"}, {"frame": 39, "offset": [0, 0.85]},
                      {"frame": 42, "offset": [0, 0.75]}, {"frame": 45, "offset": [0, 0.85]},
                      {"frame": 47, "offset": [0, 0.75]}]},
            {"name": "mouth", "sprite": CAST + "mouth_grin", "offset": [0, 0.8],
             "keys": [{"frame": 12, "offset": [0, 0.83]}, {"frame": 23, "offset": [0, 0.8]},
                      {"frame": 24, "sprite": CAST + "mouth_open"}, {"frame": 30, "sprite": CAST + "mouth_grin"},
                      {"frame": 39, "offset": [0, 0.9]}, {"frame": 42, "offset": [0, 0.8]},
                      {"frame": 45, "offset": [0, 0.9]}, {"frame": 47, "offset": [0, 0.8]}]},
            {"name": "plate", "sprite": CAST + "gando_plate", "offset": [0, -1.85]},
        ],
    }


def mouth_clip(pid):
    """The patient seen close up with the mouth open, blinking now and then."""
    return {
        "frameCount": 36, "frameRate": 12,
        "sequences": {"open_mouth": [0, 35]},
        "parts": [
            {"name": "face", "sprite": ART + pid + "_face"},
            {"name": "eyes", "sprite": ART + "eyes_big_open", "offset": [0, 3.5],
             "keys": [{"frame": 30, "sprite": ART + "eyes_big_closed"},
                      {"frame": 32, "sprite": ART + "eyes_big_open"}]},
            {"name": "plate", "sprite": CAST + pid + "_plate", "offset": [-6.9, 4.3]},
        ],
    }


def germ_clip(name):
    """Two wiggles and a short rest: a germ grumbles once each time round."""
    return {
        "frameCount": 30, "frameRate": 12,
        "parts": [
            {"name": "body", "sprite": ART + name,
             "keys": [{"frame": 3, "rotation": 10, "scale": [1.1, 0.9]}, {"frame": 6, "rotation": 0, "scale": 1},
                      {"frame": 9, "rotation": -10, "scale": [0.9, 1.1]}, {"frame": 12, "rotation": 0, "scale": 1},
                      {"frame": 15, "rotation": 10, "scale": [1.1, 0.9]}, {"frame": 18, "rotation": 0, "scale": 1},
                      {"frame": 21, "rotation": -10, "scale": [0.9, 1.1]}, {"frame": 24, "rotation": 0, "scale": 1}]},
            {"name": "face", "sprite": ART + "germ_face",
             "keys": [{"frame": 3, "offset": [0.03, -0.03]}, {"frame": 6, "offset": [0, 0]},
                      {"frame": 9, "offset": [-0.03, 0.03]}, {"frame": 12, "offset": [0, 0]},
                      {"frame": 15, "offset": [0.03, -0.03]}, {"frame": 18, "offset": [0, 0]},
                      {"frame": 21, "offset": [-0.03, 0.03]}, {"frame": 24, "offset": [0, 0]}]},
        ],
    }


def hint_clip(sprite_name, towards):
    dx, dy = towards
    return {
        "frameCount": 16, "frameRate": 16,
        "parts": [{"name": "hint", "sprite": ART + sprite_name,
                   "keys": [{"frame": 8, "offset": [dx, dy]}, {"frame": 15, "offset": [0, 0]}]}],
    }


def implant_hint_clip():
    return {
        "frameCount": 24, "frameRate": 16,
        "parts": [{"name": "hand", "sprite": "guides/hand", "offset": [0.1, -0.2],
                   "keys": [{"frame": 16, "offset": [-1.9, -1.0]}, {"frame": 20, "offset": [-1.9, -1.0]},
                            {"frame": 23, "offset": [0.1, -0.2]}]}],
    }


def all_clips():
    out = {}
    for p in PATIENTS:
        out[p[0] + "_lobby"] = patient_lobby_clip(p[0])
        out[p[0] + "_mouth"] = mouth_clip(p[0])
    out["gando"] = doctor_clip()
    for name, *_ in GERMS:
        out[name] = germ_clip(name)
    out["hint_left_molar"] = hint_clip("hint_up_right", (0.35, 0.5))
    out["hint_right_molar"] = hint_clip("hint_up_left", (-0.35, 0.5))
    out["hint_implant"] = implant_hint_clip()
    return out
