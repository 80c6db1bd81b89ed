"""Placeholder art of the x-ray room: vector-shape sprites and frame clips under
content/resources/xray/. The characters are the shared cast (scenelib.cast); here are the room
with its machine and buttons, the x-ray film of each character with its bones, the bone stickers
and the tray, the flash and the card.

Each character's skeleton has a skull shaped like its head (the bear's round ears, the fox's
snout and pointed ears, the frog's wide head with big eye rings, the cat's ears, the doctor's
muzzle), a ribcage on its spine, a pelvis, a pair of arms and a pair of legs; the fox and the cat
also have a tail.
"""

from scenelib import cast
from scenelib.shapes import INK, WHITE, card, circle, ellipse, line, poly, rrect, sprite, star, text

CAST = cast.ART
U = 100  # film pixels a unit

# The characters in XrayShot.ECharacter order, with the scene's names for them.
CHARACTERS = ["gando", "bima", "wexo", "tumbel", "ruvo"]
KIND = {pid: cast.info(pid)[6] for pid in CHARACTERS}

FILM = "#16324f"
FILM_EDGE = "#0c1e31"
GLOW = "#8fd3ff"
SLOT = "#1e3a5c"
BONE = "#ffffff"
BONE_EDGE = "#bfe3ff"

# Where each bone of a skeleton sits, in world units from the film's middle.
PARTS = {
    "skull": (0, 2.15), "ribs": (0, 0.55), "pelvis": (0, -0.85),
    "arm_l": (-1.45, 0.55), "arm_r": (1.45, 0.55), "leg_l": (-0.55, -2.2), "leg_r": (0.55, -2.2),
    "tail": (1.75, -1.15),
}
# The stickers: a sticker's picture and the outline(s) it fills.
STICKERS = {"skull": ["skull"], "ribs": ["ribs"], "pelvis": ["pelvis"], "arms": ["arm_l", "arm_r"],
            "legs": ["leg_l", "leg_r"], "tail": ["tail"]}


def has_tail(pid):
    return KIND[pid] in ("fox", "cat")


def stickers_of(pid):
    return [s for s in STICKERS if s != "tail" or has_tail(pid)]


def outlines_of(pid):
    return [o for s in stickers_of(pid) for o in STICKERS[s]]


# ---------------------------------------------------------------- bones

def shaft(p0, p1, w, fill, edge, width=4):
    """A long bone from p0 to p1: a bar with two knobs at each end."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = (dx * dx + dy * dy) ** 0.5 or 1
    nx, ny = -dy / n * w / 2, dx / n * w / 2
    ux, uy = dx / n, dy / n
    knobs = []
    for (x, y), s in ((p0, -1), (p1, 1)):
        for side in (-1, 1):
            knobs.append(circle((x + nx * side * 1.1 + ux * s * w * 0.2, y + ny * side * 1.1 + uy * s * w * 0.2),
                                w * 0.62, fill, edge, width))
    bar = poly([(p0[0] + nx, p0[1] + ny), (p1[0] + nx, p1[1] + ny), (p1[0] - nx, p1[1] - ny),
                (p0[0] - nx, p0[1] - ny)], fill, edge, width)
    return knobs + [bar]


def skull(kind, fill, edge, hole):
    w = 4
    shapes = []
    if kind == "bear":
        shapes += [circle((sx * 62, 58), 26, fill, edge, w) for sx in (-1, 1)]
    if kind in ("fox", "cat"):
        shapes += [poly([(sx * 70, 20), (sx * 58, 100), (sx * 18, 56)], fill, edge, w) for sx in (-1, 1)]
    if kind == "doctor":
        shapes += [circle((sx * 66, 40), 20, fill, edge, w) for sx in (-1, 1)]
    if kind == "frog":
        shapes += [circle((sx * 44, 56), 30, fill, edge, w) for sx in (-1, 1)]
        shapes.append(ellipse((0, 0), (92, 64), fill, edge, w))
    else:
        shapes.append(circle((0, 4), 74, fill, edge, w))
    if kind == "fox":
        shapes.append(poly([(-44, -30), (44, -30), (0, -96)], fill, edge, w))
    if kind == "doctor" or kind == "bear":
        shapes.append(ellipse((0, -46), (40, 28), fill, edge, w))
    # Eye sockets, nose, teeth.
    eye_y, eye_r = (56, 16) if kind == "frog" else (14, 20)
    shapes += [circle((sx * (44 if kind == "frog" else 30), eye_y), eye_r, hole) for sx in (-1, 1)]
    shapes.append(poly([(-8, -16), (8, -16), (0, -30)], hole))
    teeth_y = -70 if kind == "fox" else -52
    shapes += [rrect((x, teeth_y), (10, 14), 3, hole) for x in (-15, 0, 15)]
    return shapes


def ribs(fill, edge, hole):
    shapes = [ellipse((0, 0), (90, 80), fill, edge, 4)]
    shapes += [rrect((sx * 46, y), (58, 9), 4, hole) for y in (34, 8, -18, -42) for sx in (-1, 1)]
    shapes.append(rrect((0, 0), (22, 176), 8, fill, edge, 4))  # the spine
    shapes += [line([(-8, y), (8, y)], 3, hole) for y in range(-70, 80, 24)]
    return shapes


def pelvis(fill, edge, hole):
    return [ellipse((sx * 40, 8), (44, 36), fill, edge, 4, rotation=sx * 20) for sx in (-1, 1)] + [
        circle((sx * 34, -4), 12, hole) for sx in (-1, 1)] + [rrect((0, 20), (22, 54), 8, fill, edge, 4)]


def arm(side, fill, edge):
    sx = -1 if side == "l" else 1
    return shaft((-sx * 40, 50), (sx * 40, -60), 22, fill, edge)


def leg(fill, edge):
    return shaft((0, 78), (0, -78), 24, fill, edge)


def tail(fill, edge):
    pts = [(-60, 40), (-30, 30), (0, 14), (24, -6), (42, -30), (54, -56)]
    return [circle(p, 15 - i, fill, edge, 3) for i, p in enumerate(pts)]


def part_shapes(pid, part, fill, edge, hole):
    kind = KIND[pid]
    if part == "skull":
        return skull(kind, fill, edge, hole)
    if part == "ribs":
        return ribs(fill, edge, hole)
    if part == "pelvis":
        return pelvis(fill, edge, hole)
    if part in ("arm_l", "arm_r"):
        return arm(part[-1], fill, edge)
    if part in ("leg_l", "leg_r"):
        return leg(fill, edge)
    if part == "tail":
        return tail(fill, edge)
    raise KeyError(part)


def part_size(part):
    return {"skull": (260, 260), "ribs": (220, 200), "pelvis": (200, 120), "arm_l": (130, 160),
            "arm_r": (130, 160), "leg_l": (90, 210), "leg_r": (90, 210), "tail": (160, 140)}[part]


def outline(pid, part):
    """The empty place on the film: a dark slot with a glowing rim."""
    return sprite(part_shapes(pid, part, SLOT, GLOW, FILM), part_size(part))


def white(pid, part):
    return sprite(part_shapes(pid, part, BONE, BONE_EDGE, "#8aa9c4"), part_size(part))


def sticker(pid, name):
    """A sticker's picture: its bone, or the pair of bones side by side as they lie on the film."""
    parts = STICKERS[name]
    if len(parts) == 1:
        return white(pid, parts[0])
    shapes = []
    for p in parts:
        ox = (PARTS[p][0] - sum(PARTS[q][0] for q in parts) / len(parts)) * U * 0.42
        for s in part_shapes(pid, p, BONE, BONE_EDGE, "#8aa9c4"):
            s = dict(s)
            if "center" in s:
                s["center"] = [s["center"][0] + ox, s["center"][1]]
            if "points" in s and isinstance(s["points"], list):
                s["points"] = [[x + ox, y] for x, y in s["points"]]
            shapes.append(s)
    return sprite(shapes, (300, 220))


def film(pid):
    """The x-ray picture: dark film with the character's outline glowing faintly."""
    c = cast.info(pid)
    kind = c[6]
    w, h = 9.4 * U, 8.4 * U
    faint = "#2c5b86"
    shapes = [rrect((0, 0), (w, h), 30, FILM, FILM_EDGE, 10)]
    # The body's shape: head with ears, body, arms and legs, as soft light shapes.
    head_y = PARTS["skull"][1] * U
    shapes += [s for s in cast.ears(kind, faint, faint, faint, 0, head_y + 10, 96)]
    shapes.append(circle((0, head_y), 100, faint))
    shapes.append(ellipse((0, 0), (128, 150), faint))
    shapes += [ellipse((sx * 145, 55), (34, 95), faint, rotation=sx * 38) for sx in (-1, 1)]
    shapes += [ellipse((sx * 55, -215), (40, 100), faint) for sx in (-1, 1)]
    if has_tail(pid):
        shapes.append(ellipse((175, -115), (80, 36), faint, rotation=-40))
    # Corner marks like a real film.
    shapes += [line([(sx * (w / 2 - 30), sy * (h / 2 - 70)), (sx * (w / 2 - 30), sy * (h / 2 - 30)),
                     (sx * (w / 2 - 70), sy * (h / 2 - 30))], 5, GLOW) for sx in (-1, 1) for sy in (-1, 1)]
    return sprite(shapes, (int(w) + 20, int(h) + 20), ppu=U)


# ---------------------------------------------------------------- room, machine, buttons

def room():
    u = 50
    shapes = [rrect((0, 40), (900, 420), 0, "#e6eef7"), rrect((0, -200), (900, 100), 0, "#c7d3e0"),
              rrect((0, -150), (900, 8), 0, "#9fb0c2")]
    shapes += [line([(x, -150), (x, 250)], 2, "#d6e1ec") for x in range(-400, 401, 100)]
    # Sign with the x-ray symbol.
    shapes += [rrect((-5.6 * u, 3.9 * u), (300, 70), 20, WHITE, "#4a90d9", 6),
               text("엑스레이 · X-ray", 32, (-5.4 * u, 3.9 * u), fill="#2c5d8a")]
    # The floor plate the patient stands on, and the control desk.
    shapes += [ellipse((-0.24 * u, -3.35 * u), (120, 22), "#b8c6d6", "#8092a6", 4),
               rrect((5.8 * u, -2.6 * u), (170, 190), 20, "#d2dde9", "#7d8fa3", 6),
               rrect((5.8 * u, -0.9 * u), (150, 40), 12, "#7d8fa3")]
    return sprite(shapes, (900, 500), ppu=u)


def machine():
    """The machine head on its arm; the pivot is the middle of the lens at the bottom."""
    b = -540  # the pivot, from the sprite's middle
    shapes = [rrect((0, b + 560), (46, 900), 10, "#aab8c8", "#6a7a8c", 5),
              rrect((0, b + 90), (300, 120), 30, "#eef3f8", "#6a7a8c", 6),
              rrect((0, b + 20), (210, 40), 14, "#8fd3ff", "#3a78a8", 5),
              circle((-100, b + 100), 10, "#ff6b6b"), circle((-70, b + 100), 10, "#7cc86a"),
              star((90, b + 100), 22, 10, "#ffd34d", "#c99a10", 3)]
    return sprite(shapes, (320, 1100), origin=(0, b))


def button(kind):
    if kind == "down":
        face = [poly([(-34, 26), (34, 26), (0, -30)], WHITE, INK, 4)]
        colour, dark = "#ff7b6b", "#b23a2c"
    else:
        face = [rrect((0, -4), (84, 58), 12, WHITE, INK, 4), circle((0, -4), 20, "#4a90d9", INK, 4),
                rrect((-22, 30), (26, 14), 4, WHITE, INK, 3)]
        colour, dark = "#5aa9e6", "#2c5d8a"
    return sprite([circle((0, 0), 78, colour, dark, 8), circle((0, 8), 64, None, "#ffffff88", 6)] + face, (180, 180))


def button_label(ko, en):
    return sprite([rrect((0, 0), (250, 64), 20, WHITE, "#7d8fa3", 4), text(f"{ko} {en}", 26, fill="#2c5d8a")],
                  (260, 74))


def flash():
    return sprite([rrect((0, 0), (1800, 1000), 0, "#f4fbff")], (1800, 1000))


def lightbox():
    u = 50
    return sprite([rrect((0, 0), (900, 500), 0, "#2a3442"),
                   rrect((6.0 * u, 0), (150, 430), 24, "#e9eef4", "#8a99aa", 6),
                   text("뼈 스티커 · Bones", 24, (6.0 * u, 4.55 * u), fill="#ffffff")], (900, 500), ppu=u)


def slot():
    return sprite([rrect((0, 0), (150, 150), 24, FILM, "#5b7fa6", 4)], (160, 160))


def clear_card():
    art = [rrect((0, 44), (150, 40), 20, BONE, BONE_EDGE, 5)] + [
        circle((sx * 80, 44 + sy * 18), 24, BONE, BONE_EDGE, 5) for sx in (-1, 1) for sy in (-1, 1)]
    return card("뼈 사진 완성!", "The X-ray is done!", accent="#5aa9e6", art=art)


def all_sprites():
    out = {"room": room(), "machine": machine(), "button_down": button("down"), "button_shot": button("shot"),
           "label_down": button_label("꾹 누르기", "Hold"), "label_shot": button_label("찰칵", "Snap"),
           "flash": flash(), "lightbox": lightbox(), "slot": slot(), "clear_card": clear_card()}
    for pid in CHARACTERS:
        out[pid + "_film"] = film(pid)
        for part in outlines_of(pid):
            out[f"{pid}_{part}_line"] = outline(pid, part)
            out[f"{pid}_{part}_white"] = white(pid, part)
        for name in stickers_of(pid):
            out[f"{pid}_{name}_sticker"] = sticker(pid, name)
    return out


def all_clips():
    return {}
