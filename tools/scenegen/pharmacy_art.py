"""Placeholder art of the pharmacy: vector-shape sprites under content/resources/pharmacy/art/.
The room with its sign, the prescription board, the shelf and its medicine tiles, and the pieces
of the five medicine games: the syrup bottle with its cap, label and refill cup; the pill case and
bottle; the capsule bottle, bowl, pestle and powder pack; the blister box and card; the vitamin
cases. Each medicine colour is its own sprite so the shelf and the board show the same thing.

Sprite coordinates are pixels from the texture's centre, y up, 100 pixels a unit unless a sprite
says otherwise; `origin` is the pivot.
"""

from scenelib.shapes import INK, WHITE, circle, ellipse, line, poly, rrect, sprite, star, text

# Colour names as the kinds list them, with a main and a dark shade.
COLOURS = {
    "pink": ("#f59ac0", "#b0507a"), "yellow": ("#f7d548", "#a08412"), "purple": ("#a77be0", "#5e3a9a"),
    "red": ("#e8514a", "#8e2520"), "orange": ("#f59a3c", "#9a5210"), "blue": ("#4a90d9", "#2c5d8a"),
    "green": ("#6cc46a", "#3a7a38"),
}
# By each kind's colour enum, in enum order.
SYRUP = ["pink", "yellow", "purple", "red", "orange"]
PILL = ["pink", "yellow", "purple", "red", "orange"]
POWDER = ["yellow", "red"]
DOZEN = ["red", "blue", "yellow"]
VITAMIN = ["green", "red", "purple"]

GLASS, GLASS_EDGE = "#eef8fc", "#8fb3c4"
PAPER, PAPER_EDGE = "#fffaf0", "#c9b48a"


def main(c):
    return COLOURS[c][0]


def dark(c):
    return COLOURS[c][1]


# ---------------------------------------------------------------- the syrup

def syrup_cup(c):
    # A tall bottle: body, shoulders and neck; the cap sits on the neck at y 456.
    return sprite([rrect((0, -80), (320, 560), 60, GLASS, dark(c), 8),
                   poly([(-150, 190), (150, 190), (70, 330), (-70, 330)], GLASS, dark(c), 8),
                   rrect((0, 380), (140, 110), 16, GLASS, dark(c), 8),
                   line([(-110, -300), (-110, 120)], 14, WHITE)], (360, 900))


def syrup_liquid(c):
    return sprite([rrect((0, -110), (286, 480), 50, main(c)), ellipse((0, 128), (140, 16), dark(c))], (360, 900))


def syrup_cap(c):
    return sprite([rrect((0, 0), (190, 104), 22, main(c), dark(c), 6)]
                  + [line([(x, -34), (x, 34)], 6, dark(c)) for x in (-56, -28, 0, 28, 56)], (210, 120))


def syrup_sticker(c):
    return sprite([rrect((0, 0), (250, 180), 26, WHITE, dark(c), 8),
                   circle((0, 26), 40, main(c), dark(c), 5),
                   rrect((0, 26), (48, 14), 4, WHITE), rrect((0, 26), (14, 48), 4, WHITE),
                   text("시럽 Syrup", 30, (0, -50), fill=dark(c))], (270, 200))


# ---------------------------------------------------------------- pills

def capsule(c, w=96, h=44):
    r = h / 2
    return sprite([rrect((-w / 4, 0), (w / 2 + r, h), r, main(c), dark(c), 4),
                   rrect((w / 4, 0), (w / 2 + r, h), r, WHITE, dark(c), 4),
                   ellipse((-w / 4, h / 6), (w / 6, h / 8), "#ffffff")], (w + 16, h + 16))


def pill_case():
    return sprite([rrect((0, -10), (230, 290), 30, "#dff1fb", "#4a8aa8", 8),
                   rrect((0, -60), (150, 120), 20, "#c8e6f5"),
                   text("약통 Case", 26, (0, 90), fill="#2c6a88")], (250, 320))


def pill_case_cap():
    return sprite([rrect((0, 0), (250, 64), 20, "#4aa8d8", "#2c6a88", 6)], (270, 80))


def pill_bottle():
    return sprite([rrect((0, -20), (260, 340), 40, "#c87a3a", "#7a4418", 8),
                   rrect((0, 175), (200, 50), 12, WHITE, "#7a4418", 6),
                   rrect((0, -30), (200, 180), 20, "#fff4dc", "#7a4418", 4),
                   text("알약 Pills", 28, (0, 80), fill=WHITE)], (280, 420))


# ---------------------------------------------------------------- powder

def powder_pack(c):
    return sprite([rrect((0, 0), (260, 320), 14, PAPER, PAPER_EDGE, 6),
                   rrect((0, 120), (260, 40), 8, main(c), dark(c), 4),
                   line([(-110, -130), (110, -130)], 4, PAPER_EDGE),
                   text("가루약 Powder", 26, (0, -105), fill=dark(c))], (280, 340))


def powder(c):
    return sprite([ellipse((0, -10), (96, 52), main(c)), ellipse((-20, 10), (50, 30), main(c)),
                   ellipse((26, 6), (40, 26), main(c)), ellipse((-26, 18), (14, 8), WHITE)], (220, 140))


def powder_bottle():
    # Pivot at the bottom, so the cap sits on top at 4.63 units.
    return sprite([rrect((0, -20), (240, 400), 40, GLASS, GLASS_EDGE, 8),
                   rrect((0, 196), (150, 40), 10, GLASS, GLASS_EDGE, 6),
                   text("캡슐", 26, (0, -120), fill="#4a6a7a"), text("Capsules", 24, (0, -160), fill="#4a6a7a")],
                  (260, 460), origin=(0, -230))


def powder_bottle_cap():
    return sprite([rrect((0, 0), (180, 60), 16, "#6cc4a8", "#2f7a62", 6)], (200, 80))


def bowl():
    return sprite([poly([(-110, 30), (110, 30), (80, -40), (-80, -40)], "#f3efe8", "#8a7a68", 6),
                   ellipse((0, 30), (110, 18), "#e2dbd0", "#8a7a68", 5),
                   rrect((0, -46), (100, 16), 6, "#b8a890")], (240, 120))


def pestle():
    # Pivot near the grinding end.
    return sprite([rrect((0, 110), (44, 220), 20, "#c8b8a0", "#7a6a50", 5),
                   ellipse((0, -10), (44, 40), "#b8a890", "#7a6a50", 5)], (80, 300), origin=(0, -60))


# ---------------------------------------------------------------- blister

def dozen_box(c):
    return sprite([rrect((0, 0), (380, 260), 18, main(c), dark(c), 8),
                   rrect((0, 0), (300, 120), 14, WHITE),
                   rrect((150, 0), (40, 220), 6, dark(c)),
                   text("알약 Pills", 34, (-10, 0), fill=dark(c))], (400, 280))


def dozen_card(c):
    bubbles = [circle((x, y), 26, main(c), dark(c), 4) for x in (-105, -35, 35, 105) for y in (-55, 10)]
    return sprite([rrect((0, -20), (320, 200), 16, "#e4e8ec", "#8a96a2", 6)] + bubbles
                  + [ellipse((x - 8, y + 8), (8, 5), WHITE) for x in (-105, -35, 35, 105) for y in (-55, 10)],
                  (340, 240))


# ---------------------------------------------------------------- vitamins

def vitamin_case(c):
    return sprite([rrect((0, 0), (250, 460), 40, GLASS, dark(c), 8),
                   rrect((0, -20), (190, 160), 20, WHITE, dark(c), 4),
                   circle((0, 0), 34, main(c), dark(c), 4),
                   text("비타민", 26, (0, -150), fill=dark(c)), text("Vitamins", 24, (0, 150), fill=dark(c))],
                  (270, 480))


def vitamin_cap(c):
    return sprite([rrect((0, 0), (270, 80), 22, main(c), dark(c), 6)], (290, 100))


def vitamin_case_left():
    return sprite([rrect((0, -10), (220, 260), 34, "#fff3f7", "#c06a8a", 8),
                   text("내 약통", 24, (0, 40), fill="#a04a6a"), text("My case", 22, (0, 0), fill="#a04a6a")],
                  (240, 290))


def vitamin_cap_left():
    return sprite([rrect((0, 0), (240, 70), 20, "#f08fb4", "#a8466e", 6)], (260, 90))


def vitamin(c):
    return sprite([circle((0, 0), 40, main(c), dark(c), 5), ellipse((-12, 14), (12, 8), WHITE),
                   star((8, -6), 14, 6, dark(c))], (100, 100))


# ---------------------------------------------------------------- shelf tiles (one per medicine)

def tile(shapes, colour):
    return sprite([rrect((0, 0), (136, 176), 22, WHITE, dark(colour), 6)] + shapes, (146, 186))


def tile_syrup(c):
    return tile([rrect((0, -20), (70, 100), 16, main(c), dark(c), 4), rrect((0, 44), (34, 24), 6, GLASS, dark(c), 4),
                 rrect((0, 62), (44, 16), 5, dark(c)), rrect((0, -24), (46, 34), 6, WHITE)], c)


def tile_pill(c):
    return tile([rrect((-14, 6), (64, 30), 15, main(c), dark(c), 3), rrect((14, 6), (64, 30), 15, WHITE, dark(c), 3),
                 rrect((-10, -40), (54, 26), 13, main(c), dark(c), 3),
                 rrect((14, -40), (40, 26), 13, WHITE, dark(c), 3)], c)


def tile_powder(c):
    return tile([rrect((0, 0), (90, 110), 8, PAPER, PAPER_EDGE, 4), rrect((0, 42), (90, 16), 4, main(c)),
                 ellipse((0, -12), (30, 16), main(c))], c)


def tile_dozen(c):
    return tile([rrect((0, 0), (104, 74), 10, "#e4e8ec", "#8a96a2", 4)]
                + [circle((x, y), 11, main(c), dark(c), 3) for x in (-33, -11, 11, 33) for y in (-14, 14)], c)


def tile_vitamin(c):
    return tile([rrect((0, -10), (78, 110), 16, GLASS, dark(c), 4), rrect((0, 52), (86, 24), 8, main(c), dark(c), 4),
                 circle((-14, -24), 12, main(c)), circle((12, -8), 12, main(c)), circle((-4, 14), 12, main(c))], c)


# ---------------------------------------------------------------- room, board, shelf, dim

def room():
    u = 50
    shapes = [rrect((0, 40), (900, 420), 0, "#eef7f0"), rrect((0, -215), (900, 70), 0, "#cfe3d4"),
              # the back shelves with jars
              rrect((-0.5 * u, 3.0 * u), (560, 12), 4, "#b58b5e"), rrect((-0.5 * u, 1.6 * u), (560, 12), 4, "#b58b5e")]
    jar_colours = ["#f59ac0", "#f7d548", "#a77be0", "#6cc46a", "#4a90d9", "#f59a3c", "#e8514a"]
    for i, x in enumerate(range(-300, 260, 80)):
        col = jar_colours[i % len(jar_colours)]
        shapes += [rrect((x, 3.0 * u + 24), (44, 38), 10, col, INK, 2),
                   rrect((x + 36, 1.6 * u + 22), (36, 34), 8, jar_colours[(i + 3) % len(jar_colours)], INK, 2)]
    shapes += [
        # sign with the green cross
        # the sign, above the patient and clear of the board
        rrect((-6.1 * u, 4.5 * u), (210, 42), 14, WHITE, "#3a9a5a", 4),
        text("약국 · Pharmacy", 19, (-5.75 * u, 4.5 * u), fill="#2a6a40"),
        rrect((-7.8 * u, 4.5 * u), (24, 8), 2, "#3a9a5a"), rrect((-7.8 * u, 4.5 * u), (8, 24), 2, "#3a9a5a"),
        # the window
        rrect((7.2 * u, 2.2 * u), (120, 110), 10, "#bfe6ff", "#8a6a48", 8),
        ellipse((7.0 * u, 2.3 * u), (26, 12), WHITE),
    ]
    return sprite(shapes, (900, 500), ppu=u)


def board():
    return sprite([rrect((0, 0), (840, 290), 30, PAPER, "#8a6a48", 10),
                   rrect((0, 150), (160, 40), 12, "#b0b8c0", "#6a7480", 5),
                   text("처방전 Prescription", 26, (-260, 120), fill="#8a6a48")], (880, 340))


def shelf():
    # The shelf the medicine tiles stand on; the scroll view stretches it.
    return sprite([rrect((0, 0), (400, 200), 0, "#d9b48a"), rrect((0, -70), (400, 24), 0, "#b58b5e"),
                   rrect((0, 88), (400, 24), 0, "#b58b5e")], (400, 200))


def dim():
    return sprite([rrect((0, 0), (100, 100), 0, WHITE)], (100, 100), ppu=5)


def check():
    return sprite([circle((0, 0), 30, "#4cbf5a", "#2a7a34", 4),
                   line([(-13, 0), (-3, -11), (15, 11)], 7, WHITE)], (70, 70))


def all_sprites():
    out = {"room": room(), "board": board(), "shelf": shelf(), "dim": dim(),
           "pill_case": pill_case(), "pill_case_cap": pill_case_cap(), "pill_bottle": pill_bottle(),
           "powder_bottle": powder_bottle(), "powder_bottle_cap": powder_bottle_cap(), "bowl": bowl(),
           "pestle": pestle(), "vitamin_case_left": vitamin_case_left(), "vitamin_cap_left": vitamin_cap_left()}
    for c in SYRUP:
        out["syrup_cup_" + c] = syrup_cup(c)
        out["syrup_liquid_" + c] = syrup_liquid(c)
        out["syrup_cap_" + c] = syrup_cap(c)
        out["syrup_sticker_" + c] = syrup_sticker(c)
        out["tile_syrup_" + c] = tile_syrup(c)
    for c in PILL:
        out["pill_" + c] = capsule(c)
        out["tile_pill_" + c] = tile_pill(c)
    for c in POWDER:
        out["powder_pack_" + c] = powder_pack(c)
        out["powder_" + c] = powder(c)
        out["capsule_" + c] = capsule(c, 110, 48)
        out["tile_powder_" + c] = tile_powder(c)
    for c in DOZEN:
        out["dozen_box_" + c] = dozen_box(c)
        out["dozen_card_" + c] = dozen_card(c)
        out["tile_dozen_" + c] = tile_dozen(c)
    for c in VITAMIN:
        out["vitamin_case_" + c] = vitamin_case(c)
        out["vitamin_cap_" + c] = vitamin_cap(c)
        out["vitamin_" + c] = vitamin(c)
        out["tile_vitamin_" + c] = tile_vitamin(c)
    out.update(ARROWS)
    return out


def arrow(direction):
    sx = 1 if direction == "right" else -1
    return sprite([poly([(sx * 60, 0), (sx * 6, 50), (sx * 6, 20), (-sx * 58, 20), (-sx * 58, -20), (sx * 6, -20),
                         (sx * 6, -50)], "#ff8a3d", WHITE, 7)], (150, 130))


ARROWS = {"arrow_left": arrow("left"), "arrow_right": arrow("right"), "check": check()}
