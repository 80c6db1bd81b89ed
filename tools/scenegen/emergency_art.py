"""Placeholder art of the emergency room: friendly vector shapes with bilingual labels on the
things a child works with. Sprites are written to content/resources/emergency/art/, clips to
content/resources/emergency/clips/ (coordinates in pixels, 100 to a world unit, y up).
"""

from scenelib.shapes import (INK, WHITE, card, circle, ellipse, line, poly, rrect, sprite, star,
                             text)

ART = "emergency/art/"

RED = "#e84a4a"
RED_DARK = "#a82626"
STEEL = "#8a9aaa"
STEEL_DARK = "#4a5a6a"


def red_cross(c, s, fill=RED, outline=None):
    x, y = c
    return [rrect((x, y), (s, s / 3), 4, fill, outline, 3), rrect((x, y), (s / 3, s), 4, fill, outline, 3)]


# ---------------------------------------------------------------- rooms

def street():
    shapes = [rrect((0, 180), (1800, 680), 0, "#bfe6ff"),
              rrect((0, -330), (1800, 340), 0, "#9aa3ad"),
              rrect((0, -175), (1800, 22), 0, "#e9edf1")]
    # The hospital at the left, with the emergency entrance.
    shapes += [rrect((-560, 170), (760, 560), 20, "#fdf7ee", "#c9b79a", 6),
               rrect((-560, 40), (300, 380), 16, "#a9d6f5", "#5a87a8", 6),
               line([(-560, -150), (-560, 230)], 6, "#5a87a8"),
               rrect((-560, 350), (520, 90), 20, RED, RED_DARK, 5),
               text("응급실  EMERGENCY", 44, (-560, 350), fill=WHITE)]
    shapes += red_cross((-820, 170), 80)
    for x in (-140, 120, 380, 640):
        shapes.append(circle((x, 330), 46, "#ffffff", "#d8eefa", 4))
    return sprite(shapes, (1800, 1000))


def corridor():
    shapes = [rrect((0, 100), (1800, 800), 0, "#e6f2ea"), rrect((0, -400), (1800, 200), 0, "#c9d8cf"),
              rrect((0, -300), (1800, 14), 0, "#9bb3a5")]
    for x in (-620, 0, 620):
        shapes += [rrect((x, 20), (260, 420), 14, "#b8d4e8", "#6c8ea8", 5), circle((x + 90, 10), 10, "#6c8ea8")]
    shapes += [rrect((0, 360), (620, 90), 20, RED, RED_DARK, 5), text("응급실 EMERGENCY →", 40, (0, 360), fill=WHITE)]
    return sprite(shapes, (1800, 1000))


def hall():
    shapes = [rrect((0, 185), (1800, 630), 0, "#fff5e8"), rrect((0, -315), (1800, 370), 0, "#d9c7ad"),
              rrect((0, -130), (1800, 12), 0, "#b59c7a")]
    for x in range(-800, 900, 200):
        shapes.append(line([(x, -136), (x - 70, -500)], 4, "#c7b291"))
    return sprite(shapes, (1800, 1000))


def care_room():
    shapes = [rrect((0, 100), (1800, 800), 0, "#eef6fb"), rrect((0, -400), (1800, 200), 0, "#cfe0ea"),
              rrect((640, 250), (300, 220), 16, "#ffffff", STEEL, 5)]
    shapes += red_cross((640, 250), 120)
    shapes += [rrect((-660, 230), (280, 360), 16, "#dff0e6", "#7fa88f", 5),
               line([(-660, 60), (-660, 400)], 4, "#7fa88f")]
    return sprite(shapes, (1800, 1000))


def care_backdrop():
    # Tinted per patient by the treatment step, so it is drawn pale.
    shapes = [rrect((0, 0), (1800, 1000), 0, "#ffffff")]
    for x, y, r in [(-700, 320, 90), (-420, -300, 60), (560, 360, 70), (760, -260, 110), (120, -380, 50)]:
        shapes.append(circle((x, y), r, "#f1f1f1"))
    return sprite(shapes, (1800, 1000))


def ending_room():
    shapes = [rrect((0, 100), (1800, 800), 0, "#fff2f6"), rrect((0, -400), (1800, 200), 0, "#f3d6e0")]
    for x, y, c in [(-700, 380, "#ffd34d"), (-300, 300, "#7cc86a"), (260, 400, "#5aa9e6"), (700, 320, "#f08fb4"),
                    (-520, 120, "#a68be0"), (520, 140, "#f39c4a")]:
        shapes.append(star((x, y), 30, 13, c))
    return sprite(shapes, (1800, 1000))


# ---------------------------------------------------------------- ambulance and bed

def ambulance():
    # Seen from the side, backed in: the open back at the left, the cab at the right.
    shapes = [rrect((0, 30), (900, 330), 40, WHITE, STEEL_DARK, 6),
              rrect((380, 120), (160, 130), 20, "#a9d6f5", STEEL_DARK, 5),
              rrect((0, -60), (900, 40), 0, RED),
              rrect((-400, 20), (90, 300), 14, "#dfe6ec", STEEL_DARK, 5),
              text("구급차 AMBULANCE", 36, (130, 150), fill=RED_DARK)]
    shapes += red_cross((130, 50), 80)
    shapes += [rrect((120, 230), (90, 30), 10, "#4a90d9", "#2c5d8a", 3), rrect((230, 230), (90, 30), 10, RED, RED_DARK, 3)]
    for x in (-240, 300):
        shapes += [circle((x, -150), 62, "#3a3f47"), circle((x, -150), 26, "#c7ced6")]
    return sprite(shapes, (940, 420))


def bed():
    shapes = [rrect((0, 10), (340, 44), 18, "#f4fbff", "#6c8ea8", 5),
              rrect((-128, 42), (80, 28), 12, WHITE, "#6c8ea8", 4),
              line([(-150, -16), (150, -16)], 8, STEEL_DARK),
              line([(-120, -16), (-120, -58)], 7, STEEL_DARK), line([(120, -16), (120, -58)], 7, STEEL_DARK)]
    shapes += [circle((x, -66), 13, "#3a3f47") for x in (-120, 120)]
    return sprite(shapes, (380, 170))


# ---------------------------------------------------------------- the bed run

def first_aid_kit():
    return sprite([rrect((0, -6), (92, 70), 12, WHITE, RED_DARK, 5), rrect((0, 34), (36, 16), 6, None, RED_DARK, 5)]
                  + red_cross((0, -6), 40), (110, 100))


def medicine_bottle():
    return sprite([rrect((0, -8), (58, 76), 14, "#f6b24a", "#a8661c", 5), rrect((0, 38), (40, 20), 6, WHITE, STEEL, 4),
                   rrect((0, -8), (44, 30), 6, WHITE)] + red_cross((0, -8), 22), (80, 110))


def bandage_roll():
    return sprite([circle((0, 0), 38, WHITE, "#b9a98f", 5), circle((0, 0), 14, "#efe6d6", "#b9a98f", 4),
                   rrect((40, -26), (44, 20), 6, WHITE, "#b9a98f", 4)], (130, 100))


def band_aid_item():
    return sprite([rrect((0, 0), (110, 40), 18, "#f2c79c", "#b98552", 4, rotation=20),
                   rrect((0, 0), (36, 30), 6, "#fbe7d1", "#b98552", 3, rotation=20)], (130, 100))


def bomb():
    return sprite([circle((0, -8), 40, "#33363d", "#15171b", 5), circle((-14, 6), 10, "#6d7380"),
                   rrect((22, 30), (22, 18), 4, "#6d7380", "#15171b", 3, rotation=-35),
                   line([(28, 38), (40, 54), (52, 56)], 5, "#b08a5a")], (120, 120))


def spark():
    return sprite([star((0, 0), 20, 8, "#ffd34d", "#f08a24", 3)], (50, 50))


def boom():
    return sprite([star((0, 0), 90, 50, "#ffb347", "#e0701a", 6, points=10), star((0, 0), 56, 28, "#ffe38a", None,
                                                                                   points=8),
                   text("펑! BOOM", 30, (0, 0), fill=RED_DARK)], (200, 200))


def gauge_back():
    return sprite([rrect((0, 0), (600, 44), 22, "#fff8ee", "#a8661c", 5)], (610, 54))


def gauge_fill():
    return sprite([rrect((0, 0), (600, 44), 22, "#7cc86a", "#3f7a33", 4)], (610, 54))


def gauge_icon():
    return sprite([circle((0, 0), 38, WHITE, RED_DARK, 5)] + red_cross((0, 0), 44), (90, 90))


# ---------------------------------------------------------------- the treatments

def wound():
    return sprite([line([(-30, 10), (30, -6)], 7, "#d9383f"), line([(-22, -8), (24, 14)], 5, "#e86068")], (80, 50))


def disinfectant():
    return sprite([ellipse((0, 0), (46, 30), "#f0a23a")], (100, 70))


def bottle():
    # The pivot is the middle of the bottle; its mouth is 120 pixels above.
    return sprite([rrect((0, -10), (150, 200), 30, "#9a5a2a", "#5e3212", 6),
                   rrect((0, 100), (70, 40), 8, "#e6d2b8", "#5e3212", 5),
                   rrect((0, -20), (120, 90), 10, WHITE, "#5e3212", 3),
                   text("소독약", 26, (0, 0), fill=RED_DARK), text("Disinfectant", 18, (0, -36), fill=INK)],
                  (180, 300), origin=(0, 0))


def tweezers():
    # The cotton ball is the pivot (what touches the bottle and the wound); the handle runs up
    # and to the right.
    return sprite([line([(-140, -144), (0, 20)], 10, STEEL), line([(-132, -154), (20, 0)], 10, STEEL),
                   circle((-150, -150), 26, WHITE, "#c8d0d8", 4)], (380, 380), origin=(-150, -150))


def roll():
    return sprite([circle((0, 0), 56, WHITE, "#b9a98f", 6), circle((0, 0), 20, "#efe6d6", "#b9a98f", 4),
                   rrect((-70, -40), (70, 26), 8, WHITE, "#b9a98f", 4),
                   text("붕대 Bandage", 20, (0, -80), fill=INK)], (220, 220))


def head_band():
    return sprite([rrect((0, 0), (330, 60), 26, WHITE, "#b9a98f", 4),
                   line([(-130, 8), (130, 8)], 3, "#e2d8c6"), line([(-130, -10), (130, -10)], 3, "#e2d8c6")],
                  (340, 70))


def paw():
    # Ruvo's paw, reaching in from the left with one finger out to the right.
    return sprite([ellipse((-470, -40), (260, 100), "#f39c4a", "#a85a1c", 6),
                   rrect((20, 20), (260, 56), 28, "#f39c4a", "#a85a1c", 6),
                   ellipse((-160, -40), (130, 105), "#f39c4a", "#a85a1c", 6),
                   ellipse((-160, -60), (66, 48), "#fde3c8")], (1500, 320))


def cut():
    return sprite([line([(-22, -4), (22, 4)], 6, "#d9383f")], (60, 30))


def ointment_tube():
    # The nozzle is the pivot; the tube lies to the right of it.
    return sprite([rrect((-130, 0), (200, 70), 20, WHITE, STEEL_DARK, 5),
                   rrect((-240, 0), (44, 34), 6, "#4cbf5a", "#2a7a34", 4),
                   rrect((-20, 0), (20, 76), 4, STEEL, STEEL_DARK, 3),
                   text("연고", 22, (-130, 12), fill="#2a7a34"), text("Ointment", 16, (-130, -16), fill=INK)],
                  (520, 110), origin=(-260, 0))


def ointment():
    return sprite([ellipse((0, 0), (44, 22), "#e8fbe6", "#9ad39a", 3)], (100, 60))


def band_aid():
    return sprite([rrect((0, 0), (200, 70), 30, "#f2c79c", "#b98552", 5),
                   rrect((0, 0), (70, 54), 10, "#fbe7d1", "#b98552", 3),
                   text("반창고 Band-aid", 16, (0, -50), fill=INK)], (220, 130))


def arm():
    # Zuna's arm lies across the middle, hand at the right.
    return sprite([rrect((0, 0), (760, 150), 75, "#f08fb4", "#a8466e", 6), circle((400, 0), 90, "#f08fb4", "#a8466e", 6),
                   ellipse((-40, 10), (60, 30), "#e05a7a")], (1000, 260))


def cast_half(side):
    sx = -1 if side == "left" else 1
    return sprite([rrect((0, 0), (300, 180), 60, "#fbfbf8", "#b9b3a6", 6),
                   line([(-110, sx * 40), (110, sx * 40)], 4, "#e2ddd0"),
                   text("깁스 Cast", 22, (0, 0), fill=STEEL_DARK)], (320, 200))


def icepack():
    return sprite([rrect((0, 0), (230, 150), 50, "#8fd0f5", "#2c7aa8", 6),
                   rrect((-40, 10), (40, 40), 8, "#e6f6ff", "#7fbfe0", 3, rotation=12),
                   rrect((30, -10), (40, 40), 8, "#e6f6ff", "#7fbfe0", 3, rotation=-18),
                   text("얼음 ICE", 22, (0, -50), fill="#1d5a80")], (250, 170))


def success_card():
    return card("치료 완료!", "All better!", accent="#e84a4a",
                art=[circle((0, 40), 70, "#ffe0ea", "#e05a7a", 6)] + red_cross((0, 40), 70))


def heart():
    return sprite([circle((-26, 12), 30, "#ff6b8a"), circle((26, 12), 30, "#ff6b8a"),
                   poly([(-54, 2), (54, 2), (0, -52)], "#ff6b8a")], (130, 120))


def all_sprites():
    return {
        "street": street(), "corridor": corridor(), "hall": hall(), "care_room": care_room(),
        "care_backdrop": care_backdrop(), "ending_room": ending_room(),
        "ambulance": ambulance(), "bed": bed(),
        "first_aid_kit": first_aid_kit(), "medicine_bottle": medicine_bottle(), "bandage_item": bandage_roll(),
        "band_aid_item": band_aid_item(), "bomb": bomb(), "spark": spark(), "boom": boom(),
        "gauge_back": gauge_back(), "gauge_fill": gauge_fill(), "gauge_icon": gauge_icon(),
        "wound": wound(), "disinfectant": disinfectant(), "bottle": bottle(), "tweezers": tweezers(),
        "roll": roll(), "head_band": head_band(), "paw": paw(), "cut": cut(), "ointment_tube": ointment_tube(),
        "ointment": ointment(), "band_aid": band_aid(), "arm": arm(), "cast_left": cast_half("left"),
        "cast_right": cast_half("right"), "icepack": icepack(), "success_card": success_card(), "heart": heart(),
        "speed_line": speed_line(),
    }


# ---------------------------------------------------------------- clips

def bomb_clip():
    """The bomb's two animations: "1" its fuse fizzing, "2" the explosion (it stops there)."""
    return {"frameCount": 18, "frameRate": 16, "sequences": {"1": [0, 5], "2": [6, 17]}, "parts": [
        {"name": "bomb", "sprite": ART + "bomb", "keys": [{"frame": 6, "visible": False}]},
        {"name": "spark", "sprite": ART + "spark", "offset": [0.52, 0.56],
         "keys": [{"frame": 3, "scale": 1.4}, {"frame": 5, "scale": 0.8}, {"frame": 6, "visible": False}]},
        {"name": "boom", "sprite": ART + "boom", "visible": False, "scale": 0.3,
         "keys": [{"frame": 6, "visible": True, "scale": 0.3}, {"frame": 11, "scale": 1.2},
                  {"frame": 13, "tint": [1, 1, 1, 1]}, {"frame": 17, "scale": 1.4, "tint": [1, 1, 1, 0]}]},
    ]}


def head_bandage_clip():
    """The bandage winding round the head: two turns, 30 frames."""
    return {"frameCount": 30, "frameRate": 12, "parts": [
        {"name": "turn1", "sprite": ART + "head_band", "scale": [0.05, 1],
         "keys": [{"frame": 14, "scale": [1, 1]}]},
        {"name": "turn2", "sprite": ART + "head_band", "offset": [0, -0.35], "scale": [0.05, 1], "visible": False,
         "keys": [{"frame": 15, "visible": True, "scale": [0.05, 1]}, {"frame": 29, "scale": [1, 1]}]},
    ]}


def hand_move_clip(dx, dy, frames=24):
    """A hand hint that presses, slides by (dx, dy) world units and comes back."""
    return {"frameCount": frames, "frameRate": 16, "parts": [
        {"name": "hand", "sprite": "guides/hand", "offset": [0.1, -0.2],
         "keys": [{"frame": 3, "offset": [0.1, -0.3], "scale": 0.92},
                  {"frame": frames - 6, "offset": [0.1 + dx, -0.3 + dy], "scale": 0.92},
                  {"frame": frames - 3, "offset": [0.1 + dx, -0.2 + dy], "scale": 1},
                  {"frame": frames - 1, "offset": [0.1, -0.2]}]},
    ]}


def speed_lines_clip():
    """Lines streaming past behind the bed while it is wheeled in."""
    parts = []
    for i, y in enumerate((0.2, -0.3, 0.6)):
        parts.append({"name": f"line{i}", "sprite": ART + "speed_line", "offset": [1.2 + 0.4 * i, y],
                      "keys": [{"frame": 11, "offset": [3.2 + 0.4 * i, y], "tint": [1, 1, 1, 0]}]})
    return {"frameCount": 12, "frameRate": 12, "parts": parts}


def speed_line():
    return sprite([line([(-60, 0), (60, 0)], 8, "#9bb3a5")], (140, 20))


def all_clips():
    return {
        "bomb": bomb_clip(), "head_bandage": head_bandage_clip(),
        "hint_bed": hand_move_clip(-3.5, 0), "hint_left_cast": hand_move_clip(2.9, 3.3),
        "hint_right_cast": hand_move_clip(-3.0, 3.0), "hint_icepack": hand_move_clip(-4.7, -2.6),
        "speed_lines": speed_lines_clip(),
    }

