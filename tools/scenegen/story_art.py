"""Placeholder art of the hospital story: vector-shape sprites and frame clips under
content/resources/story/. The characters are the shared cast (scenelib.cast); here are the places
(the street, the hospital's reception, corridor and office, the pharmacy, home in the evening),
Tumbel and Wexo walking together, the still pictures the dialogue switches to, the thermometer,
the stethoscope with its spots, the medicines on the shelf and the hints.

Backgrounds are drawn at 50 pixels a unit (coordinates below are units, scaled by U); the rest at
the usual 100.
"""

from scenelib import cast
from scenelib.shapes import INK, WHITE, arc, circle, ellipse, line, poly, rrect, scaled, sprite, star, text

CAST = cast.ART
CAST_CLIPS = cast.CLIPS
ART = "story/art/"
U = 50

SKY, SKY_LOW, GRASS, PATH = "#bfe6ff", "#e3f4ff", "#9ed67a", "#e8d8b8"
WALL, WALL_EDGE, FLOOR, FLOOR_EDGE = "#fdf3e1", "#e8d3b0", "#e8c9a0", "#c9a27a"
CROSS = "#e8505b"


def u(*p):
    return tuple(v * U for v in p)


def bg(width, height, shapes):
    return sprite(shapes, (int(width * U), int(height * U)), ppu=U)


# ---------------------------------------------------------------- places

def sky_and_ground(width, ground_y, ground=GRASS, height=10):
    """A sky over the whole picture and the ground below ground_y (units from the centre)."""
    h = height / 2
    top = rrect((0, 0), u(width, height), 0, SKY)
    low = rrect(u(0, (ground_y - h) / 2 + 1.2), u(width, ground_y + h), 0, SKY_LOW)
    soil = rrect(u(0, (ground_y - h) / 2), u(width, ground_y + h), 0, ground)
    return [top, low, soil]


def cloud(x, y, k=1.0):
    return [ellipse(u(x + dx * k, y + dy * k), u(r * k, r * 0.7 * k), WHITE) for dx, dy, r in
            ((-0.6, 0, 0.55), (0, 0.2, 0.7), (0.65, 0, 0.5))]


def tree(x, y):
    return [rrect(u(x, y + 0.6), u(0.35, 1.4), 6, "#a0703c", "#6e4a22", 3),
            circle(u(x, y + 1.8), 0.9 * U, "#7cc86a", "#3f7a33", 4),
            circle(u(x - 0.5, y + 1.4), 0.6 * U, "#8fd47c", "#3f7a33", 3)]


def sign(x, y, ko, en, colour="#4a90d9", width=3.6):
    return [rrect(u(x, y), u(width, 1.05), 14, WHITE, colour, 5),
            text(ko, 24, u(x, y + 0.2), fill=colour), text(en, 18, u(x, y - 0.25), fill=INK)]


def house(x, ground, colour="#f7c873", roof="#d9534f"):
    base = ground + 1.7
    return [rrect(u(x, base), u(4.2, 3.4), 8, colour, "#a8742c", 5),
            poly([u(x - 2.6, base + 1.6), u(x + 2.6, base + 1.6), u(x, base + 3.6)], roof, "#8a2e2a", 5),
            rrect(u(x - 0.9, ground + 1.0), u(1.2, 2.0), 10, "#a0703c", "#6e4a22", 4),
            circle(u(x - 0.55, ground + 1.0), 5, "#ffd34d"),
            rrect(u(x + 1.0, base + 0.4), u(1.2, 1.0), 6, "#bfe6ff", "#a8742c", 4),
            line([u(x + 1.0, base - 0.1), u(x + 1.0, base + 0.9)], 3, "#a8742c")]


def hospital(x, ground):
    base = ground + 2.6
    shapes = [rrect(u(x, base), u(5.6, 5.2), 10, WHITE, "#8aa4bf", 5),
              rrect(u(x, base + 2.9), u(6.0, 0.6), 8, "#8aa4bf")]
    for wx in (-1.8, 1.8):
        for wy in (1.0, -0.4):
            shapes.append(rrect(u(x + wx, base + wy), u(1.1, 0.9), 6, "#bfe6ff", "#8aa4bf", 3))
    shapes += [rrect(u(x, ground + 1.0), u(1.6, 2.0), 8, "#9fd3e8", "#5a7a9a", 4),
               line([u(x, ground), u(x, ground + 2.0)], 3, "#5a7a9a"),
               rrect(u(x, base + 1.0), u(0.9, 0.3), 4, CROSS), rrect(u(x, base + 1.0), u(0.3, 0.9), 4, CROSS)]
    shapes += sign(x, base + 1.9 + 0.3, "병원", "Hospital", CROSS, 3.0)
    return shapes


def pharmacy(x, ground):
    base = ground + 2.1
    shapes = [rrect(u(x, base), u(5.0, 4.2), 10, "#e0f3d8", "#3f7a33", 5),
              poly([u(x - 2.8, base + 2.1), u(x + 2.8, base + 2.1), u(x + 2.4, base + 2.9), u(x - 2.4, base + 2.9)],
                   "#7cc86a", "#3f7a33", 4),
              rrect(u(x - 1.2, ground + 1.0), u(1.4, 2.0), 8, "#9fd3e8", "#3f7a33", 4),
              rrect(u(x + 1.2, base), u(1.6, 1.2), 6, "#bfe6ff", "#3f7a33", 3),
              ellipse(u(x + 1.2, base), u(0.35, 0.18), "#f39c4a", rotation=30)]
    shapes += sign(x, base + 1.2, "약국", "Pharmacy", "#3f7a33", 3.0)
    return shapes


def street_home():
    shapes = sky_and_ground(18, -3.1) + cloud(-4, 3.5) + cloud(4.5, 3.9, 0.8)
    shapes += [circle(u(7.2, 3.8), 0.7 * U, "#ffd34d", "#f0a020", 4)]
    shapes += house(-5.6, -3.1) + tree(-1.6, -3.1) + tree(7.3, -3.1)
    shapes += [rrect(u(0, -3.9), u(18, 0.5), 0, PATH)]
    return bg(18, 10, shapes)


def street_to(place):
    """The street from home to the hospital, or from the hospital to the pharmacy."""
    shapes = sky_and_ground(18, -1.3) + cloud(-3, 3.4) + cloud(3.5, 3.9, 0.8)
    shapes += [rrect(u(0, -1.7), u(18, 0.7), 0, PATH), rrect(u(0, -2.4), u(18, 0.25), 0, "#c9b48c")]
    if place == "hospital":
        shapes += house(-7.2, -1.3) + tree(-2.5, -1.3) + tree(1.2, -1.3) + hospital(5.9, -1.3)
    else:
        shapes += hospital(-7.0, -1.3) + tree(-1.6, -1.3) + tree(2.0, -1.3) + pharmacy(6.6, -1.3)
    for x in range(-8, 9, 2):
        shapes.append(ellipse(u(x + 0.5, -3.6), u(0.35, 0.14), "#7cc86a"))
    return bg(18, 10, shapes)


def indoor(width, floor_y, height=10):
    h = height / 2
    return [rrect((0, 0), u(width, height), 0, WALL),
            rrect(u(0, (floor_y - h) / 2), u(width, floor_y + h), 0, FLOOR),
            rrect(u(0, floor_y), u(width, 0.15), 0, FLOOR_EDGE),
            rrect(u(0, floor_y + 1.2), u(width, 0.12), 0, WALL_EDGE)]


def window(x, y, w=2.2, h=1.6):
    return [rrect(u(x, y), u(w, h), 10, SKY, "#a07a50", 6), line([u(x, y - h / 2), u(x, y + h / 2)], 4, "#a07a50"),
            ellipse(u(x - 0.3, y + 0.2), u(0.4, 0.18), WHITE)]


def reception():
    shapes = indoor(22, -3.2) + window(-7.5, 2.0) + window(7.5, 2.0)
    # The front desk, with a cross on it; Bima stands behind it.
    shapes += [rrect(u(-3.2, -2.1), u(4.6, 2.2), 12, "#ffffff", "#8aa4bf", 5),
               rrect(u(-3.2, -0.95), u(5.0, 0.3), 6, "#8aa4bf"),
               rrect(u(-3.2, -2.0), u(0.7, 0.22), 3, CROSS), rrect(u(-3.2, -2.0), u(0.22, 0.7), 3, CROSS)]
    shapes += sign(-3.2, 2.4, "접수", "Reception", "#4a90d9", 3.2)
    shapes += [rrect(u(4.5, -2.7), u(3.2, 0.5), 8, "#b07a4f", "#7a4f2b", 4),
               rrect(u(3.2, -3.0), u(0.2, 0.6), 2, "#7a4f2b"), rrect(u(5.8, -3.0), u(0.2, 0.6), 2, "#7a4f2b")]
    return bg(22, 10, shapes)


def corridor():
    shapes = indoor(18, -3.2)
    for i, x in enumerate((-6, -1, 4)):
        shapes += [rrect(u(x, -1.6), u(2.0, 3.2), 10, "#d9a066", "#8a5a2b", 5), circle(u(x + 0.7, -1.7), 6, "#8a5a2b")]
    shapes += sign(-6, 1.2, "주사실", "Shots", "#a68be0", 2.6) + sign(-1, 1.2, "검사실", "Tests", "#f39c4a", 2.6)
    shapes += sign(4, 1.2, "진료실", "Doctor", CROSS, 2.6)
    shapes += [rrect(u(7.6, -2.6), u(0.8, 0.8), 8, "#e06b6b", "#8a3a3a", 4),
               ellipse(u(7.5, -1.8), u(0.3, 0.7), "#7cc86a", "#3f7a33", 3)]
    return bg(18, 10, shapes)


def office():
    """Wide and tall enough for the zoom toward Wexo (scaled 1.2 and moved)."""
    shapes = indoor(28, -3.2, height=12) + window(-7.5, 2.2)
    # Eye chart, the doctor's desk with a computer, the bed.
    shapes += [rrect(u(-2.0, 2.0), u(1.4, 2.0), 6, WHITE, "#8aa4bf", 4),
               text("E", 40, u(-2.0, 2.5)), text("F P", 24, u(-2.0, 1.9)), text("T O Z", 16, u(-2.0, 1.4))]
    shapes += [rrect(u(-6.0, -2.3), u(3.6, 1.6), 8, "#c98b55", "#7a4f2b", 5),
               rrect(u(-6.6, -0.9), u(1.4, 1.0), 6, "#4a5a6a", "#2a3a4a", 4),
               rrect(u(-6.6, -0.9), u(1.1, 0.7), 4, "#9fd3e8")]
    shapes += [rrect(u(7.8, -2.4), u(5.0, 1.0), 12, "#ffffff", "#8aa4bf", 5),
               rrect(u(5.6, -1.8), u(1.2, 0.5), 10, "#d4ebfb", "#8aa4bf", 3),
               rrect(u(5.6, -3.0), u(0.2, 0.6), 2, "#8aa4bf"), rrect(u(10.0, -3.0), u(0.2, 0.6), 2, "#8aa4bf")]
    shapes += [rrect(u(2.5, 1.5), u(0.5, 0.5), 3, CROSS), rrect(u(2.5, 1.5), u(0.17, 0.5), 3, WHITE)]
    return bg(28, 12, shapes)


def pharmacy_room():
    shapes = indoor(22, -3.2)
    # Shelves of medicines behind the counter.
    for y in (1.0, 2.5):
        shapes.append(rrect(u(-4.0, y - 0.55), u(7.5, 0.2), 4, "#a0703c"))
        for i, x in enumerate(range(-7, 0)):
            colour = ["#e8505b", "#4a90d9", "#7cc86a", "#f5cf3a", "#a68be0", "#f39c4a", "#f08fb4"][(i + int(y)) % 7]
            shapes.append(rrect(u(x + 0.5, y), u(0.55, 0.9), 8, colour, INK, 2))
    shapes += [rrect(u(-3.5, -2.1), u(6.0, 2.2), 12, "#e0f3d8", "#3f7a33", 5),
               rrect(u(-3.5, -0.95), u(6.4, 0.3), 6, "#3f7a33")]
    shapes += sign(5.0, 2.4, "약국", "Pharmacy", "#3f7a33", 3.2) + window(8.0, 0.4)
    return bg(22, 10, shapes)


def home_evening():
    shapes = [rrect((0, 0), u(18, 10), 0, "#f7b27a"), rrect(u(0, 2.5), u(18, 5), 0, "#e98f6b"),
              circle(u(6.5, 1.5), 1.1 * U, "#ffd34d", "#f0a020", 4)]
    shapes += [rrect(u(0, -4.0), u(18, 2.0), 0, "#7fb86a"), rrect(u(0, -3.9), u(18, 0.5), 0, PATH)]
    shapes += house(-3.5, -3.1, "#f7c873", "#b4463f") + tree(3.5, -3.1) + tree(-8.0, -3.1)
    shapes += [star(u(-6.5, 3.8), 10, 4, "#fff6a0"), star(u(1.5, 4.2), 8, 3, "#fff6a0")]
    return bg(18, 10, shapes)


# ---------------------------------------------------------------- still pictures of the cast

HEAD_Y, BODY_Y, PLATE_Y = 52, -55, -145


def figure(pid, eyes, mouth, dx=0):
    """A standing character as one picture: body, head, face and name plate, dx pixels aside."""
    c = cast.info(pid)
    parts = cast.sprites()
    shapes = [scaled(s, 1, (dx, BODY_Y)) for s in parts[pid + "_body"]["shapes"]]
    shapes += [scaled(s, 1, (dx, HEAD_Y + 40)) for s in cast.head(c)["shapes"]]
    shapes += [scaled(s, 1, (dx, HEAD_Y)) for s in cast.FACE_PARTS[eyes] + cast.FACE_PARTS[mouth]]
    shapes += [scaled(s, 1, (dx, PLATE_Y)) for s in parts[pid + "_plate"]["shapes"]]
    return shapes


def still(pid, eyes, mouth):
    return sprite(figure(pid, eyes, mouth), (260, 420), origin=(0, 0))


def pair_still(tumbel_face, wexo_face):
    shapes = figure("tumbel", *tumbel_face, dx=-PAIR_DX * 100) + figure("wexo", *wexo_face, dx=PAIR_DX * 100)
    return sprite(shapes, (480, 420))


# ---------------------------------------------------------------- props

def thermometer():
    return [rrect((0, 20), (34, 150), 17, WHITE, "#7b8a9a", 4), circle((0, -62), 22, WHITE, "#7b8a9a", 4),
            circle((0, -62), 14, CROSS), rrect((0, -20), (10, 70), 5, CROSS)] + [
        line([(6, y), (14, y)], 2, "#7b8a9a") for y in range(0, 80, 14)]


def thermometer_sprites():
    return {"thermometer": sprite(thermometer(), (80, 200), origin=(0, -62)),
            "mercury": sprite([rrect((0, 0), (10, 100), 5, CROSS)], (14, 104), origin=(0, -50)),
            "reading": sprite([rrect((0, 0), (150, 56), 16, WHITE, CROSS, 4), text("37.5°C", 30, fill=CROSS)],
                              (160, 66))}


def stethoscope():
    # The chest piece is the working end: the pivot sits on it.
    return sprite([line([(0, 0), (-30, 60), (-40, 130), (-10, 180), (30, 180), (50, 130)], 8, "#4a5a6a"),
                   circle((-10, 180), 8, "#2a3a4a"), circle((30, 180), 8, "#2a3a4a"),
                   circle((0, 0), 34, "#dfe6ee", "#4a5a6a", 6), circle((0, 0), 18, "#b8c4d0", "#8a9aaa", 3)],
                  (180, 260), origin=(0, -90))


def spot_marker():
    return sprite([circle((0, 0), 44, None, "#ffd34d", 8), circle((0, 0), 30, "#fff6a080"),
                   circle((0, 0), 10, "#ffd34d")], (110, 110))


MEDICINE_COLOURS = [("#e8505b", "#8a2e2a"), ("#4a90d9", "#2c5d8a"), ("#7cc86a", "#3f7a33"),
                    ("#f5cf3a", "#9a7a10"), ("#a68be0", "#5b3f9a"), ("#f39c4a", "#a85a1c"), ("#f08fb4", "#a8466e")]
MEDICINE_KINDS = ["bottle", "box", "tube", "jar"]


def medicine(kind, colour, dark):
    if kind == "bottle":
        shapes = [rrect((0, -10), (70, 96), 16, colour, dark, 4), rrect((0, 48), (44, 22), 6, WHITE, dark, 4),
                  rrect((0, -12), (50, 36), 8, WHITE)]
    elif kind == "box":
        shapes = [rrect((0, 0), (96, 74), 10, colour, dark, 4), rrect((0, 0), (60, 30), 6, WHITE)]
    elif kind == "tube":
        shapes = [poly([(-40, 30), (40, 30), (30, -30), (-30, -30)], colour, dark, 4),
                  rrect((0, -40), (26, 20), 5, WHITE, dark, 3)]
    else:
        shapes = [rrect((0, -8), (80, 70), 20, colour, dark, 4), rrect((0, 34), (86, 20), 8, dark)]
    shapes += [rrect((0, -8 if kind != "tube" else 4), (26, 8), 3, CROSS), rrect((0, -8 if kind != "tube" else 4),
                                                                             (8, 26), 3, CROSS)]
    return sprite(shapes, (120, 130))


def ui_sprites():
    return {
        "caption_box": sprite([rrect((0, 0), (600, 120), 40, "#ffffffee", "#4a90d9", 6)], (610, 130)),
        "gauge_back": sprite([rrect((0, 0), (400, 40), 20, "#ffffff", "#4a5a6a", 5)], (410, 50)),
        "gauge_fill": sprite([rrect((0, 0), (400, 40), 20, "#7cc86a", "#3f7a33", 3)], (410, 50)),
        "shelf_board": sprite([rrect((0, 0), (600, 40), 8, "#c98b55", "#7a4f2b", 5)], (610, 50)),
        "shelf_back": sprite([rrect((0, 0), (600, 300), 0, "#fff3d6")], (600, 300)),
        "arrow_left": sprite([circle((0, 0), 50, "#ffffff", "#4a90d9", 6),
                              poly([(18, 28), (18, -28), (-26, 0)], "#4a90d9")], (120, 120)),
        "arrow_right": sprite([circle((0, 0), 50, "#ffffff", "#4a90d9", 6),
                               poly([(-18, 28), (-18, -28), (26, 0)], "#4a90d9")], (120, 120)),
        "dim": sprite([rrect((0, 0), (200, 200), 0, "#1d2a36")], (200, 200), ppu=10),
        "popup_board": sprite([rrect((0, 0), (1000, 720), 50, "#ffffff", "#4a90d9", 10)], (1020, 740)),
        "medicine_bag": sprite([rrect((0, -10), (160, 150), 20, WHITE, "#3f7a33", 6),
                                rrect((0, 70), (90, 30), 12, None, "#3f7a33", 6),
                                rrect((0, -10), (40, 12), 4, CROSS), rrect((0, -10), (12, 40), 4, CROSS)],
                               (180, 200)),
    }


PAIR_DX = 1.1


def all_sprites():
    out = {
        "street_home": street_home(), "street_hospital": street_to("hospital"),
        "street_pharmacy": street_to("pharmacy"), "reception": reception(), "corridor": corridor(),
        "office": office(), "pharmacy": pharmacy_room(), "home_evening": home_evening(),
        "pair_say_wexo": pair_still(("eyes_open", "mouth_grin"), ("eyes_sad", "mouth_open")),
        "zuna_intro": still("zuna", "eyes_open", "mouth_grin"),
        "zuna_listen": still("zuna", "eyes_happy", "mouth_grin"),
        "wexo_happy": still("wexo", "eyes_happy", "mouth_open"),
        "wexo_body": still("wexo", "eyes_open", "mouth_grin"),
        "stethoscope": stethoscope(), "spot": spot_marker(),
    }
    out.update(thermometer_sprites())
    out.update(ui_sprites())
    for i, (colour, dark) in enumerate(MEDICINE_COLOURS):
        for kind in MEDICINE_KINDS:
            out[f"medicine_{kind}_{i}"] = medicine(kind, colour, dark)
    return out


# ---------------------------------------------------------------- clips

def shifted(clip, dx, prefix):
    """A clip's parts moved dx units aside and renamed, to stand beside another's."""
    parts = []
    for p in clip["parts"]:
        q = dict(p)
        q["name"] = prefix + p["name"]
        ox, oy = p.get("offset", [0, 0])
        q["offset"] = [round(ox + dx, 3), oy]
        keys = []
        for k in p.get("keys", []):
            k = dict(k)
            if "offset" in k:
                k["offset"] = [round(k["offset"][0] + dx, 3), k["offset"][1]]
            keys.append(k)
        if keys:
            q["keys"] = keys
        parts.append(q)
    return parts


def pair_clip():
    """Tumbel and Wexo side by side, with the cast's sequences."""
    t = cast.standing_clip("tumbel")
    w = cast.standing_clip("wexo")
    return {"frameCount": t["frameCount"], "frameRate": t["frameRate"], "sequences": dict(t["sequences"]),
            "parts": shifted(t, -PAIR_DX, "tumbel_") + shifted(w, PAIR_DX, "wexo_")}


def reading_clip():
    """The thermometer's reading: the red line climbs, then the number pops up."""
    return {"frameCount": 24, "frameRate": 12, "parts": [
        {"name": "body", "sprite": ART + "thermometer"},
        {"name": "mercury", "sprite": ART + "mercury", "offset": [0, -0.55], "scale": [1, 0.3],
         "keys": [{"frame": 12, "scale": [1, 1.1]}]},
        {"name": "reading", "sprite": ART + "reading", "offset": [0, 1.5], "visible": False, "scale": 0.5,
         "keys": [{"frame": 12, "visible": True, "scale": 0.5}, {"frame": 16, "scale": 1.1}, {"frame": 18, "scale": 1}]},
    ]}


def spot_clip():
    return {"frameCount": 24, "frameRate": 12, "parts": [
        {"name": "ring", "sprite": ART + "spot", "keys": [{"frame": 12, "scale": 1.18}, {"frame": 23, "scale": 1}]}]}


def all_clips():
    return {"pair": pair_clip(), "thermometer_reading": reading_clip(), "spot": spot_clip()}
