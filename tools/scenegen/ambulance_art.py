"""Placeholder art of the ambulance: friendly vector shapes with bilingual labels on the things a
child works with. Sprites are written to content/resources/ambulance/art/, clips to
content/resources/ambulance/clips/ (coordinates in pixels, 100 to a world unit, y up).
"""

from scenelib.shapes import WHITE, card, circle, ellipse, line, rrect, sprite, star, text

ART = "ambulance/art/"

RED = "#e84a4a"
RED_DARK = "#a82626"
STEEL = "#8a9aaa"
STEEL_DARK = "#4a5a6a"
ROAD = "#5d646e"
SKIN = "#f2c79c"
PLASTER = "#f2c79c"
PLASTER_DARK = "#b98552"


def red_cross(c, s, fill=RED):
    x, y = c
    return [rrect((x, y), (s, s / 3), 4, fill), rrect((x, y), (s / 3, s), 4, fill)]


# ---------------------------------------------------------------- places

def call_room():
    shapes = [rrect((0, 100), (1800, 800), 0, "#fdf3e4"), rrect((0, -400), (1800, 200), 0, "#e6cfae")]
    shapes += [rrect((560, 200), (300, 240), 16, "#bfe6ff", "#8aa7bd", 6), line([(560, 80), (560, 320)], 5, "#8aa7bd")]
    return sprite(shapes, (1800, 1000))


def garage():
    shapes = [rrect((0, 100), (1800, 800), 0, "#e4ecf3"), rrect((0, -400), (1800, 200), 0, "#b7c2cc"),
              rrect((0, 380), (700, 90), 20, RED, RED_DARK, 5), text("구급대  RESCUE TEAM", 44, (0, 380), fill=WHITE)]
    return sprite(shapes, (1800, 1000))


def road(sky, grass, label):
    """The road seen from the side: sky, verge and two lanes; the dashes scroll on top of it."""
    shapes = [rrect((0, 300), (1800, 400), 0, sky), rrect((0, 40), (1800, 120), 0, grass),
              rrect((0, -260), (1800, 500), 0, ROAD), rrect((0, -20), (1800, 14), 0, "#f4f4f4"),
              rrect((0, -500), (1800, 14), 0, "#f4f4f4"),
              rrect((700, 330), (340, 70), 20, WHITE, STEEL_DARK, 4), text(label, 30, (700, 330), fill=STEEL_DARK)]
    return sprite(shapes, (1800, 1000))


def roadside(kind):
    if kind == "tree":
        return sprite([rrect((0, -40), (24, 80), 6, "#8a5a2b"), circle((0, 30), 56, "#5fb457", "#3f7a33", 4)],
                      (130, 170))
    return sprite([rrect((0, 0), (120, 160), 10, "#f6d9b8", "#a8661c", 4), rrect((0, 10), (40, 40), 4, "#bfe6ff")],
                  (140, 180))


def dash():
    return sprite([rrect((0, 0), (140, 16), 6, "#fff7c2")], (150, 24))


def place(colour, floor, label):
    shapes = [rrect((0, 100), (1800, 800), 0, colour), rrect((0, -400), (1800, 200), 0, floor),
              rrect((-620, 400), (480, 80), 20, WHITE, STEEL_DARK, 4), text(label, 34, (-620, 400), fill=STEEL_DARK)]
    return sprite(shapes, (1800, 1000))


def dim():
    return sprite([rrect((0, 0), (1800, 1000), 0, "#1d2a36")], (1800, 1000))


def ride_back():
    return sprite([rrect((0, 100), (1800, 800), 0, "#bfe6ff"), rrect((0, -400), (1800, 200), 0, "#9aa3ad")],
                  (1800, 1000))


# ---------------------------------------------------------------- the drive

def ambulance_side():
    shapes = [rrect((-30, 20), (300, 130), 20, WHITE, STEEL_DARK, 5), rrect((130, 0), (110, 90), 16, WHITE, STEEL_DARK, 5),
              rrect((140, 20), (70, 44), 10, "#a9d6f5", STEEL_DARK, 4), rrect((-30, -20), (300, 18), 0, RED),
              rrect((-60, 96), (40, 20), 6, "#4a90d9"), rrect((-10, 96), (40, 20), 6, RED)]
    shapes += red_cross((-60, 30), 50)
    for x in (-110, 110):
        shapes += [circle((x, -52), 28, "#3a3f47"), circle((x, -52), 11, "#c7ced6")]
    return sprite(shapes, (360, 190))


def car(body, dark, label):
    shapes = [rrect((0, 10), (250, 80), 22, body, dark, 5), rrect((-10, 60), (140, 60), 20, body, dark, 5),
              rrect((-40, 62), (50, 36), 8, "#d4ebfb"), rrect((30, 62), (50, 36), 8, "#d4ebfb"),
              text(label, 26, (0, 8), fill=WHITE, outline=dark, width=3)]
    for x in (-80, 80):
        shapes += [circle((x, -34), 26, "#3a3f47"), circle((x, -34), 10, "#c7ced6")]
    return sprite(shapes, (280, 170))


def boost_car():
    shapes = [rrect((0, 10), (240, 80), 30, "#ffd34d", "#c99a10", 5),
              star((-70, 12), 30, 13, WHITE, "#c99a10", 3), text("부스터 BOOST", 26, (30, 10), fill="#a8661c")]
    for x in (-80, 80):
        shapes += [circle((x, -34), 26, "#3a3f47"), circle((x, -34), 10, "#c7ced6")]
    shapes += [line([(130, 30), (170, 30)], 6, "#ffb347"), line([(130, 0), (180, 0)], 6, "#ffb347")]
    return sprite(shapes, (360, 150))


def gauge_back():
    return sprite([rrect((0, 0), (600, 44), 22, "#fff8ee", "#a8661c", 5)], (610, 54))


def gauge_fill():
    return sprite([rrect((0, 0), (600, 44), 22, "#7cc86a", "#3f7a33", 4)], (610, 54))


def gauge_icon():
    return sprite([circle((0, 0), 38, WHITE, RED_DARK, 5)] + red_cross((0, 0), 44), (90, 90))


def bubble():
    return sprite([rrect((0, 20), (520, 200), 50, WHITE, RED_DARK, 6), text("도와주세요!", 56, (0, 50), fill=RED_DARK),
                   text("Help!", 44, (0, -20), fill="#4a90d9")], (540, 240))


# ---------------------------------------------------------------- the first aid

def wing():
    return sprite([ellipse((0, 0), (380, 200), "#f5cf3a", "#9a7a10", 6, rotation=-10),
                   ellipse((-120, -20), (120, 70), "#ffe27a", None, rotation=-10)], (800, 440))


def scratch():
    return sprite([line([(-30, 10), (30, -6)], 7, "#d9383f"), line([(-22, -8), (24, 14)], 5, "#e86068")], (80, 50))


def plaster():
    return sprite([rrect((0, 0), (150, 56), 24, PLASTER, PLASTER_DARK, 4, rotation=15),
                   rrect((0, 0), (50, 42), 8, "#fbe7d1", PLASTER_DARK, 3, rotation=15),
                   text("반창고 PLASTER", 18, (0, -50), fill=PLASTER_DARK)], (190, 140))


def plaster_on():
    return sprite([rrect((0, 0), (150, 56), 24, PLASTER, PLASTER_DARK, 4, rotation=15),
                   rrect((0, 0), (50, 42), 8, "#fbe7d1", PLASTER_DARK, 3, rotation=15)], (190, 120))


def finger():
    return sprite([rrect((0, 0), (520, 130), 64, "#7cc86a", "#3f7a33", 6), ellipse((220, 0), (40, 50), "#e0f3d8")],
                  (560, 170))


def cream_tube():
    return sprite([rrect((0, 0), (200, 70), 18, WHITE, "#4a90d9", 5), rrect((120, 0), (40, 36), 6, "#4a90d9"),
                   text("연고 CREAM", 22, (-10, 0), fill="#2c5d8a")], (260, 90))


def cream_on():
    return sprite([ellipse((0, 0), (60, 34), "#ffffff", "#9ec3e6", 4)], (140, 90))


def knee():
    return sprite([ellipse((0, 0), (300, 200), "#f08fb4", "#a8466e", 6), ellipse((0, 20), (120, 80), "#fde0ea")],
                  (640, 440))


def swab():
    return sprite([line([(-90, -40), (60, 30)], 10, "#d9c7ad"), ellipse((70, 36), (30, 20), WHITE, "#c9b79a", 4),
                   text("소독 SWAB", 20, (-20, -60), fill="#a8466e")], (260, 170))


def medicine_on():
    return sprite([ellipse((0, 0), (70, 44), "#f6b24a", None)], (160, 110))


def bandage_pad():
    return sprite([rrect((0, 0), (200, 80), 20, WHITE, "#b9a98f", 5), rrect((0, 0), (80, 60), 8, "#efe6d6"),
                   text("붕대 BANDAGE", 20, (0, -60), fill="#8a7a5f")], (240, 160))


def bandage_on():
    return sprite([rrect((0, 0), (200, 80), 20, WHITE, "#b9a98f", 5), rrect((0, 0), (80, 60), 8, "#efe6d6")],
                  (220, 100))


def head_band():
    return sprite([rrect((0, 0), (180, 30), 12, WHITE, "#b9a98f", 4)], (200, 40))


def door(side):
    """A rear door of the ambulance, hinged on its outer edge."""
    x = -100 if side == "left" else 100
    shapes = [rrect((0, 0), (200, 420), 16, WHITE, STEEL_DARK, 6), rrect((0, 90), (140, 110), 12, "#a9d6f5", STEEL_DARK, 4),
              rrect((-x * 0.7, -20), (20, 60), 6, STEEL_DARK)]
    shapes += red_cross((0, -90), 70)
    return sprite(shapes, (220, 440))


def ambulance_back():
    return sprite([rrect((0, 0), (520, 520), 40, WHITE, STEEL_DARK, 8), rrect((0, -10), (420, 430), 10, "#3a4654"),
                   rrect((0, 275), (200, 30), 10, RED, RED_DARK, 3)]
                  + [circle((x, -290), 46, "#3a3f47") for x in (-170, 170)], (560, 640))


def success_card():
    return card("잘했어요!", "Well done!", art=red_cross((0, 40), 140))


def all_sprites():
    return {
        "call_room": call_room(), "garage": garage(),
        "road_city": road("#bfe6ff", "#c9d8cf", "시내  TOWN"), "road_country": road("#d4f0ff", "#8fd17c", "시골  COUNTRY"),
        "tree": roadside("tree"), "house": roadside("house"), "dash": dash(),
        "place_bima": place("#e0f3d8", "#a9d69a", "연못  POND"), "place_ruvo": place("#fde3c8", "#e6c29a", "집  HOME"),
        "place_zuna": place("#fde0ea", "#e8b7c9", "놀이터  PLAYGROUND"),
        "place_mibu": place("#fff4c2", "#e6d48a", "공원  PARK"),
        "dim": dim(), "ride_back": ride_back(),
        "ambulance_side": ambulance_side(), "car_red": car("#e86068", "#a82626", "쿵! STOP"),
        "car_blue": car("#4a90d9", "#2c5d8a", "쿵! STOP"), "boost_car": boost_car(),
        "gauge_back": gauge_back(), "gauge_fill": gauge_fill(), "gauge_icon": gauge_icon(), "bubble": bubble(),
        "wing": wing(), "scratch": scratch(), "plaster": plaster(), "plaster_on": plaster_on(),
        "finger": finger(), "cream_tube": cream_tube(), "cream_on": cream_on(),
        "knee": knee(), "swab": swab(), "medicine_on": medicine_on(), "bandage_pad": bandage_pad(),
        "bandage_on": bandage_on(), "head_band": head_band(),
        "door_left": door("left"), "door_right": door("right"), "ambulance_back": ambulance_back(),
        "success_card": success_card(),
    }


# ---------------------------------------------------------------- clips

def road_scroll_clip(side_sprite):
    """Lane dashes and roadside things streaming to the left: one loop moves each by one gap."""
    parts = []
    for i in range(7):
        x0 = -9 + 3 * i
        parts.append({"name": f"dash{i}", "sprite": ART + "dash", "offset": [x0, -2.0],
                      "keys": [{"frame": 11, "offset": [x0 - 2.75, -2.0]}]})
    for i in range(7):
        x0 = -9 + 3 * i
        parts.append({"name": f"side{i}", "sprite": ART + side_sprite, "offset": [x0, 0.9],
                      "keys": [{"frame": 11, "offset": [x0 - 2.75, 0.9]}]})
    return {"frameCount": 12, "frameRate": 24, "parts": parts}


def ambulance_body_clip():
    """The ambulance driving: a little bounce, the lights taking turns."""
    return {"frameCount": 8, "frameRate": 12, "parts": [
        {"name": "body", "sprite": ART + "ambulance_side", "keys": [{"frame": 4, "offset": [0, 0.04]},
                                                                  {"frame": 7, "offset": [0, 0]}]},
    ]}


def door_clip(side):
    """A rear door swinging shut: frame 0 open (folded out), the last frame closed."""
    out = -1 if side == "left" else 1
    return {"frameCount": 8, "frameRate": 16, "sequences": {"close": [0, 7]}, "parts": [
        {"name": "door", "sprite": ART + f"door_{side}", "offset": [out * 1.1, 0], "scale": [0.25, 1],
         "keys": [{"frame": 7, "offset": [0, 0], "scale": [1, 1]}]},
    ]}


def head_bandage_clip():
    """Ruvo's head with the bandage winding round it: three turns of ten frames."""
    parts = [{"name": "head", "sprite": "cast/art/ruvo_head", "scale": 2.4},
             {"name": "eyes", "sprite": "cast/art/eyes_sad", "scale": 2.4},
             {"name": "mouth", "sprite": "cast/art/mouth_frown", "offset": [0, -0.5], "scale": 2.4}]
    for i in range(3):
        y = 0.9 - 0.45 * i
        start, end = 10 * i, 10 * i + 9
        parts.append({"name": f"turn{i}", "sprite": ART + "head_band", "offset": [0, y], "scale": [0.05, 1],
                      "visible": i == 0,
                      "keys": [{"frame": start, "visible": True, "scale": [0.05, 1]},
                               {"frame": end, "scale": [1.6, 1]}]})
    return {"frameCount": 30, "frameRate": 12, "parts": parts}


def hand_move_clip(dx, dy, frames=24):
    """A hand hint that presses, slides by (dx, dy) world units and comes back."""
    return {"frameCount": frames, "frameRate": 16, "parts": [
        {"name": "hand", "sprite": "guides/hand", "offset": [0.1, -0.2],
         "keys": [{"frame": 3, "offset": [0.1, -0.3], "scale": 0.92},
                  {"frame": frames - 6, "offset": [0.1 + dx, -0.3 + dy], "scale": 0.92},
                  {"frame": frames - 3, "offset": [0.1 + dx, -0.2 + dy], "scale": 1},
                  {"frame": frames - 1, "offset": [0.1, -0.2]}]},
    ]}


def all_clips():
    return {
        "road_city": road_scroll_clip("house"), "road_country": road_scroll_clip("tree"),
        "ambulance_body": ambulance_body_clip(), "door_left": door_clip("left"), "door_right": door_clip("right"),
        "head_bandage": head_bandage_clip(),
        "hint_left_door": hand_move_clip(1.6, 0), "hint_right_door": hand_move_clip(-1.6, 0),
    }


def walk_clip(pid):
    """A crew member walking: the body bobs and the head nods, 36 frames."""
    bob = [{"frame": f, "offset": [0, -0.55 + (0.08 if (f // 6) % 2 else 0)]} for f in range(0, 36, 6)]
    nod = [{"frame": f, "offset": [0, 0.52 + (0.08 if (f // 6) % 2 else 0)]} for f in range(0, 36, 6)]
    return {"frameCount": 36, "frameRate": 12, "parts": [
        {"name": "body", "sprite": f"cast/art/{pid}_body", "offset": [0, -0.55], "keys": bob},
        {"name": "head", "sprite": f"cast/art/{pid}_head", "offset": [0, 0.52], "keys": nod},
        {"name": "eyes", "sprite": "cast/art/eyes_open", "offset": [0, 0.52], "keys": nod},
        {"name": "mouth", "sprite": "cast/art/mouth_grin", "offset": [0, 0.52], "keys": nod},
        {"name": "plate", "sprite": f"cast/art/{pid}_plate", "offset": [0, -1.45]},
    ]}


def crew_clips():
    return {"walk_tumbel": walk_clip("tumbel"), "walk_wexo": walk_clip("wexo")}
