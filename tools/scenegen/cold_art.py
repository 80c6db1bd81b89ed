"""Placeholder art of the cold clinic: vector-shape sprites and frame clips under
content/resources/cold/. The nurse Bima and the visitor Zuna are the shared cast (scenelib.cast);
here are the room with its bed, Ruvo in bed (sick, asleep, awake again), the close-ups of his
chest and open mouth, the thermometer, stethoscope, magnifier, ice pack and cup, the question
marks, the reading, the done-items row and the hand hints.
"""

from scenelib import cast
from scenelib.shapes import INK, WHITE, arc, circle, ellipse, line, poly, rrect, scaled, sprite, star, text

CAST = cast.ART
ART = "cold/art/"
RUVO = cast.info("ruvo")
ORANGE, DARK, LIGHT = RUVO[3], RUVO[4], RUVO[5]
FEVER = "#ff6b6b"

# Where things are in the room, world units.
HEAD = (3.2, 0.45)      # Ruvo in bed (the head's pivot, 0.4 below its middle)
EAR = (2.77, 1.45)      # the left ear, where the thermometer goes
FOREHEAD = (3.2, 1.22)  # where the ice pack goes
MOUTH = (3.2, 0.1)      # where the cup goes


def about(pivot, shapes, size):
    """A sprite whose pivot is `pivot` (pixels from its middle), the shapes drawn around the pivot."""
    return sprite([scaled(x, 1, pivot) for x in shapes], size, origin=pivot)


def room():
    u = 50
    shapes = [rrect((0, 40), (900, 420), 0, "#fff4e6"), rrect((0, -200), (900, 100), 0, "#e9cfae"),
              rrect((0, -150), (900, 8), 0, "#c9a27a")]
    # Window with the sky, a curtain, a sign.
    shapes += [rrect((-2.0 * u, 2.6 * u), (170, 120), 12, "#bfe6ff", "#a07a50", 8),
               line([(-2.0 * u, 1.45 * u), (-2.0 * u, 3.75 * u)], 6, "#a07a50"),
               ellipse((-2.4 * u, 2.9 * u), (34, 14), WHITE),
               rrect((-3.9 * u, 2.4 * u), (40, 160), 14, "#9fd3e8", "#5b9fcf", 4),
               rrect((-6.3 * u, 3.9 * u), (300, 70), 20, WHITE, "#e0701a", 6),
               text("감기 · Cold", 34, (-6.3 * u, 3.9 * u), fill="#a85a1c")]
    # The bedside table with its drawer.
    shapes += [rrect((-5.6 * u, -2.9 * u), (200, 110), 12, "#d9a066", "#8a5a2b", 6),
               rrect((-5.6 * u, -2.7 * u), (150, 30), 8, "#c98f55", "#8a5a2b", 3)]
    return sprite(shapes, (900, 500), ppu=u)


def bed():
    """The bed, its head at the right; the pillow under Ruvo's head."""
    return sprite([rrect((0, -60), (560, 70), 20, "#b07a4f", "#7a4f2b", 6),
                   rrect((250, 40), (50, 300), 18, "#b07a4f", "#7a4f2b", 6),
                   rrect((-250, -20), (40, 160), 14, "#b07a4f", "#7a4f2b", 6),
                   rrect((0, -10), (500, 70), 24, WHITE, "#c9bfb3", 4),
                   ellipse((150, 40), (110, 46), WHITE, "#c9bfb3", 4)], (620, 360))


def blanket():
    return sprite([rrect((0, 0), (400, 130), 50, "#7cc8e6", "#3a78a8", 6)]
                  + [circle((x, y), 14, "#ffffff99") for x in (-130, -40, 50, 140) for y in (-20, 30)], (420, 150))


def fever_cheeks():
    return sprite([ellipse((sx * 46, 0), (20, 12), FEVER) for sx in (-1, 1)]
                  + [line([(sx * 46 - 10, 18), (sx * 46 + 10, 24)], 3, FEVER) for sx in (-1, 1)], (160, 60))


def zzz():
    return sprite([text("Z", 44, (0, 0), fill="#5b7fa6"), text("z", 32, (34, 30), fill="#5b7fa6"),
                   text("z", 24, (58, 54), fill="#5b7fa6")], (140, 120))


def thermometer():
    """An ear thermometer; the pivot is its tip (that goes in the ear)."""
    return about((-60, 80), [rrect((60, -70), (70, 150), 30, WHITE, "#5b7fa6", 5, rotation=-35),
                             rrect((58, -64), (40, 46), 10, "#bff6ff", "#5b7fa6", 3, rotation=-35),
                             poly([(-10, 14), (14, -10), (40, 18), (18, 40)], "#eaf2f8", "#5b7fa6", 4),
                             circle((0, 0), 12, "#ff9a9a", "#b23a2c", 3)], (260, 320))


def ear_ring():
    return sprite([circle((0, 0), 46, None, "#ffd34d", 8), circle((0, 0), 30, None, "#fff6a0", 4)], (110, 110))


def reading():
    return sprite([rrect((0, 0), (250, 110), 26, WHITE, FEVER, 6), text("38.5°C", 50, (0, 8), fill="#d23a3a"),
                   text("열 · Fever", 22, (0, -34), fill=DARK)], (270, 130))


def chest():
    """Ruvo's chest close up, in pajamas, for the stethoscope (50 pixels a unit)."""
    return sprite([ellipse((0, 0), (200, 190), ORANGE, DARK, 8), ellipse((0, -20), (130, 130), LIGHT),
                   rrect((0, -150), (300, 120), 50, "#9fd3e8", "#5b9fcf", 6),
                   circle((-40, 40), 12, "#f7b68a"), circle((40, 40), 12, "#f7b68a"),
                   text("루보 Ruvo", 26, (0, -170), fill=DARK)], (440, 420))


def big_mouth():
    """Ruvo's face close up with the mouth wide open: the throat and the red, swollen tonsils."""
    shapes = cast.ears("fox", ORANGE, DARK, LIGHT, 0, 20, 240)
    shapes.append(circle((0, 0), 240, ORANGE, DARK, 8))
    shapes += [ellipse((sx * 110, 110), (26, 34), INK) for sx in (-1, 1)]
    shapes += [ellipse((sx * 165, 40), (34, 20), FEVER) for sx in (-1, 1)]
    shapes.append(ellipse((0, -60), (160, 120), "#7a1f2b", DARK, 8))
    shapes.append(ellipse((0, -20), (120, 60), "#b8404f"))
    shapes += [ellipse((sx * 92, -40), (30, 44), "#e05a5a", "#9a2a2a", 4) for sx in (-1, 1)]
    shapes.append(ellipse((0, -130), (80, 34), "#f59fb0"))
    shapes.append(ellipse((0, 10), (16, 24), "#b8404f"))
    return sprite(shapes, (560, 640))


def question_mark():
    """Drawn large: the marks grow to 0.15 of this size."""
    return sprite([circle((0, 0), 320, "#fff6c2", "#c99a10", 24), text("?", 460, (0, -20), fill="#e0701a")],
                  (700, 700))


def alert():
    return sprite([circle((sx * 92, -40), 58, None, "#ff3b3b", 8) for sx in (-1, 1)]
                  + [rrect((0, -230), (380, 70), 24, WHITE, "#ff3b3b", 5),
                     text("편도가 부었어요 · Swollen", 26, (0, -230), fill="#d23a3a")], (560, 560))


def stethoscope_head():
    return about((0, -40), [circle((0, 0), 44, "#c9d4e0", "#4a5a6a", 6),
                            circle((0, 0), 26, "#eaf2f8", "#4a5a6a", 4),
                            line([(0, 44), (10, 110), (40, 130)], 10, "#4a5a6a")], (140, 280))


def magnifier():
    """The pivot is the middle of the lens."""
    return about((-50, 50), [circle((0, 0), 70, "#bfe6ff88", "#4a5a6a", 12),
                             rrect((88, -88), (34, 110), 12, "#d9a066", "#8a5a2b", 5, rotation=45),
                             arc((0, 0), 48, 100, 160, 8, WHITE)], (300, 300))


def icepack():
    return sprite([rrect((0, 0), (170, 110), 40, "#cfeeff", "#5b9fcf", 6),
                   rrect((0, 62), (60, 24), 8, "#5b9fcf"),
                   rrect((-30, 0), (40, 34), 8, "#ffffff"), rrect((30, -10), (40, 34), 8, "#ffffff")], (200, 150))


def cup():
    return sprite([poly([(-50, 60), (50, 60), (38, -60), (-38, -60)], "#ffffff44", "#5b9fcf", 6),
                   rrect((62, 4), (30, 60), 14, None, "#5b9fcf", 8)], (180, 150))


def cup_water(level):
    top = -50 + 100 * level
    return sprite([poly([(-44, top), (44, top), (34, -54), (-34, -54)], "#7fc8ff")] if level > 0 else [],
                  (180, 150))


def gauge_back():
    return sprite([rrect((0, 0), (400, 36), 18, "#ffffff", "#5b7fa6", 4)], (410, 46))


def gauge_fill():
    return sprite([rrect((0, 0), (400, 36), 18, "#ffffff")], (410, 46))


def done_slot():
    return sprite([circle((0, 0), 44, "#ffffffcc", "#c9b25a", 5)], (100, 100))


def done_icon(kind):
    shapes = [circle((0, 0), 40, "#fff6c2", "#c99a10", 4)]
    if kind == "thermometer":
        shapes += [rrect((0, 0), (18, 54), 9, WHITE, FEVER, 4, rotation=-30), circle((-12, -20), 10, FEVER)]
    elif kind == "stethoscope":
        shapes += [arc((0, 10), 18, 180, 360, 5, "#4a5a6a"), circle((12, -14), 9, "#c9d4e0", "#4a5a6a", 3)]
    elif kind == "magnifier":
        shapes += [circle((-4, 4), 16, "#bfe6ff", "#4a5a6a", 5), line([(8, -8), (22, -22)], 7, "#8a5a2b")]
    elif kind == "icepack":
        shapes += [rrect((0, 0), (46, 32), 12, "#cfeeff", "#5b9fcf", 4)]
    elif kind == "water":
        shapes += [poly([(-16, 20), (16, 20), (12, -20), (-12, -20)], "#7fc8ff", "#5b9fcf", 3)]
    elif kind == "sleep":
        shapes += [arc((-4, 0), 20, 60, 300, 8, "#5b7fa6"), star((14, 14), 8, 4, "#ffd34d")]
    shapes.append(circle((26, -26), 12, "#4cbf5a", "#2a7a34", 3))
    return sprite(shapes, (100, 100))


def hint_hand():
    return sprite([circle((0, 0), 40, "#fff6a088", "#ffd34d", 5)], (100, 100))


def clear_burst():
    return sprite([star((0, 0), 120, 60, "#fff6a0", "#ffd34d", 6, points=8),
                   text("좋아요! · Good!", 30, (0, -150), fill="#e0701a")], (320, 360))


DONE_KINDS = ["thermometer", "stethoscope", "magnifier", "icepack", "water", "sleep"]


def all_sprites():
    out = {"room": room(), "bed": bed(), "blanket": blanket(), "fever_cheeks": fever_cheeks(), "zzz": zzz(),
           "thermometer": thermometer(), "ear_ring": ear_ring(), "reading": reading(), "chest": chest(),
           "big_mouth": big_mouth(), "question_mark": question_mark(), "alert": alert(),
           "stethoscope": stethoscope_head(), "magnifier": magnifier(), "icepack": icepack(), "cup": cup(),
           "done_slot": done_slot(), "gauge_back": gauge_back(), "gauge_fill": gauge_fill(), "hint_ring": hint_hand(), "clear_burst": clear_burst()}
    for i, level in enumerate((1.0, 0.66, 0.33, 0.0)):
        out[f"cup_water{i}"] = cup_water(level)
    for kind in DONE_KINDS:
        out["done_" + kind] = done_icon(kind)
    return out


# ---------------------------------------------------------------- clips

def ruvo_bed_clip():
    """Ruvo in bed: "sick" (flushed, sniffling, blinking) and "finish" (asleep, then awake and
    smiling, staying so)."""
    hx, hy = 0, 0
    return {
        "frameCount": 60, "frameRate": 12,
        "sequences": {"sick": [0, 23], "finish": [24, 59]},
        "parts": [
            {"name": "head", "sprite": CAST + "ruvo_head", "offset": [hx, hy],
             "keys": [{"frame": 6, "rotation": -4}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 4},
                      {"frame": 23, "rotation": 0}, {"frame": 24, "rotation": 8}, {"frame": 54, "rotation": 0}]},
            {"name": "eyes", "sprite": CAST + "eyes_sad", "offset": [hx, hy],
             "keys": [{"frame": 6, "rotation": -4}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 4},
                      {"frame": 19, "sprite": CAST + "eyes_closed"}, {"frame": 21, "sprite": CAST + "eyes_sad"},
                      {"frame": 23, "rotation": 0}, {"frame": 24, "sprite": CAST + "eyes_closed", "rotation": 8},
                      {"frame": 54, "sprite": CAST + "eyes_happy", "rotation": 0}]},
            {"name": "mouth", "sprite": CAST + "mouth_frown", "offset": [hx, hy],
             "keys": [{"frame": 6, "rotation": -4}, {"frame": 12, "rotation": 0}, {"frame": 18, "rotation": 4},
                      {"frame": 23, "rotation": 0}, {"frame": 24, "sprite": CAST + "mouth_open", "rotation": 8},
                      {"frame": 54, "sprite": CAST + "mouth_grin", "rotation": 0}]},
            {"name": "cheeks", "sprite": ART + "fever_cheeks", "offset": [0, 0.22],
             "keys": [{"frame": 24, "visible": False}]},
            {"name": "zzz", "sprite": ART + "zzz", "offset": [0.9, 0.9], "visible": False,
             "keys": [{"frame": 24, "visible": True}, {"frame": 36, "offset": [1.0, 1.1]},
                      {"frame": 48, "offset": [0.9, 0.9]}, {"frame": 54, "visible": False}]},
            {"name": "blanket", "sprite": ART + "blanket", "offset": [-2.0, -1.0],
             "keys": [{"frame": 12, "scale": [1.0, 1.03]}, {"frame": 23, "scale": 1},
                      {"frame": 36, "scale": [1.0, 1.04]}, {"frame": 48, "scale": 1}]},
            {"name": "plate", "sprite": CAST + "ruvo_plate", "offset": [-2.0, -1.9]},
        ],
    }


def chest_clip():
    """The chest rises and falls with a deep sigh."""
    return {"frameCount": 24, "frameRate": 12, "parts": [
        {"name": "chest", "sprite": ART + "chest",
         "keys": [{"frame": 8, "scale": [1.06, 1.08]}, {"frame": 16, "scale": [1.06, 1.08]}, {"frame": 23, "scale": 1}]}]}


def cup_clip():
    """"pour": the cup tips towards the mouth and the water goes down."""
    return {"frameCount": 24, "frameRate": 12, "parts": [
        {"name": "water", "sprite": ART + "cup_water0",
         "keys": [{"frame": 6, "sprite": ART + "cup_water1", "rotation": 30}, {"frame": 12, "sprite": ART + "cup_water2"},
                  {"frame": 18, "sprite": ART + "cup_water3"}]},
        {"name": "cup", "sprite": ART + "cup", "keys": [{"frame": 6, "rotation": 30}]},
    ]}


def drinking_clip():
    """Gulps by the mouth while Ruvo drinks; nothing shows before or after."""
    return {"frameCount": 36, "frameRate": 12, "parts": [
        {"name": "gulp", "sprite": ART + "hint_ring", "visible": False,
         "keys": [{"frame": 2, "visible": True, "scale": 0.4}, {"frame": 10, "scale": 0.9},
                  {"frame": 12, "scale": 0.4}, {"frame": 20, "scale": 0.9}, {"frame": 22, "scale": 0.4},
                  {"frame": 30, "scale": 0.9}, {"frame": 35, "visible": False}]}]}


def drag_hint_clip(start, goal):
    dx, dy = goal[0] - start[0], goal[1] - start[1]
    return {"frameCount": 30, "frameRate": 15, "parts": [
        {"name": "hand", "sprite": "guides/hand", "offset": [0.1, -0.2],
         "keys": [{"frame": 20, "offset": [dx + 0.1, dy - 0.2]}, {"frame": 26, "offset": [dx + 0.1, dy - 0.2]},
                  {"frame": 29, "offset": [0.1, -0.2]}]}]}


def hold_hint_clip():
    return {"frameCount": 24, "frameRate": 12, "parts": [
        {"name": "ring", "sprite": ART + "hint_ring", "keys": [{"frame": 12, "scale": 1.4}, {"frame": 23, "scale": 1}]},
        {"name": "hand", "sprite": "guides/hand", "offset": [0.1, -0.2],
         "keys": [{"frame": 12, "offset": [0.1, -0.3], "scale": 0.92}, {"frame": 23, "offset": [0.1, -0.2], "scale": 1}]}]}


def all_clips(thermometer_at, icepack_at, cup_at):
    return {"ruvo_bed": ruvo_bed_clip(), "chest": chest_clip(), "cup": cup_clip(), "drinking": drinking_clip(),
            "hint_ear": drag_hint_clip(thermometer_at, EAR), "hint_forehead": drag_hint_clip(icepack_at, FOREHEAD),
            "hint_mouth": drag_hint_clip(cup_at, MOUTH), "hint_hold": hold_hint_clip()}
