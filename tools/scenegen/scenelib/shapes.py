"""Vector-shape sprite documents (content/resources/**/<name>.shape.json).

Sprite coordinates are pixels from the texture's centre, y up. `origin` says which pixel is the
sprite's pivot, so a tool's working tip (or a character's middle) sits on its object's position.
"""

import math

INK = "#3b2a20"
WHITE = "#ffffff"


def sprite(shapes, size, origin=(0, 0), ppu=None):
    doc = {"size": list(size)}
    if origin != (0, 0):
        doc["pivot"] = [round(0.5 + origin[0] / size[0], 4), round(0.5 + origin[1] / size[1], 4)]
    if ppu:
        doc["pixelsPerUnit"] = ppu
    doc["shapes"] = shapes
    return doc


def paint(s, fill, outline, width):
    if fill:
        s["fill"] = fill
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = width or 4
    return s


def circle(c, r, fill=None, outline=None, width=None):
    return paint({"type": "circle", "center": list(c), "radius": r}, fill, outline, width)


def ellipse(c, radii, fill=None, outline=None, width=None, rotation=None):
    s = {"type": "ellipse", "center": list(c), "radii": list(radii)}
    if rotation:
        s["rotation"] = rotation
    return paint(s, fill, outline, width)


def rrect(c, size, radius, fill=None, outline=None, width=None, rotation=None):
    s = {"type": "roundedRect", "center": list(c), "size": list(size), "radius": radius}
    if rotation:
        s["rotation"] = rotation
    return paint(s, fill, outline, width)


def poly(points, fill=None, outline=None, width=None):
    return paint({"type": "polygon", "points": [list(p) for p in points]}, fill, outline, width)


def line(points, width, colour):
    return {"type": "line", "points": [list(p) for p in points], "width": width, "fill": colour}


def arc(c, r, start, end, width, colour):
    return {"type": "arc", "center": list(c), "radius": r, "from": start, "to": end, "width": width, "fill": colour}


def star(c, outer, inner, fill, outline=None, width=None, points=5, rotation=None):
    s = {"type": "star", "center": list(c), "points": points, "outerRadius": outer, "innerRadius": inner}
    if rotation:
        s["rotation"] = rotation
    return paint(s, fill, outline, width)


def text(t, size, c=(0, 0), fill=INK, bold=True, outline=None, width=None):
    s = {"type": "text", "text": t, "size": size, "bold": bold, "center": list(c), "fill": fill}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = width or 2
    return s


def rotate(p, degrees):
    a = math.radians(degrees)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def scaled(shape, k, shift=(0, 0)):
    """The shape shrunk by k about the origin, then moved by shift (icons made from bigger art)."""
    s = dict(shape)
    if "center" in s:
        s["center"] = [shape["center"][0] * k + shift[0], shape["center"][1] * k + shift[1]]
    if isinstance(s.get("points"), list):
        s["points"] = [[x * k + shift[0], y * k + shift[1]] for x, y in shape["points"]]
    for key in ("radius", "outerRadius", "innerRadius", "outlineWidth", "width", "size"):
        if key in s and not isinstance(s[key], list):
            s[key] = round(shape[key] * k, 2)
    for key in ("size", "radii"):
        if key in s and isinstance(s[key], list):
            s[key] = [shape[key][0] * k, shape[key][1] * k]
    return s


def plate(label, colour, dark, width=210, size=26):
    """A white name plate with a coloured edge: "<Korean> <English>" under a character."""
    return sprite([rrect((0, 0), (width, 50), 18, WHITE, dark, 4), text(label, size, fill=dark)], (width + 10, 60))


def label_sprite(label, size, fill=INK, width=None, height=None):
    """Text on its own (signs, bilingual labels): one sprite per language."""
    w = width or max(60, int(len(label) * size * 0.75))
    h = height or int(size * 1.6)
    return sprite([text(label, size, fill=fill)], (w, h))


def check_mark(r=26):
    return sprite([circle((0, 0), r, "#4cbf5a", "#2a7a34", 4),
                   line([(-r * 0.46, 0), (-r * 0.12, -r * 0.38), (r * 0.5, r * 0.38)], 7, WHITE)],
                  (int(r * 2.3), int(r * 2.3)))


def card(title_ko, title_en, accent="#ffb347", size=(680, 500), art=()):
    """A success card: a rounded white card with stars, some art in the middle and a bilingual line."""
    w, h = size
    shapes = [rrect((0, 0), (w, h), 60, WHITE, accent, 12), rrect((0, 0), (w - 40, h - 40), 46, None, "#ffe0a8", 6)]
    shapes += [star((x, h * 0.3), 34, 15, "#ffd34d", "#c99a10", 3) for x in (-w * 0.3, w * 0.3)]
    shapes += list(art)
    shapes += [text(title_ko, 64, (0, -h * 0.26), fill="#e0701a"), text(title_en, 44, (0, -h * 0.384), fill="#4a90d9")]
    return sprite(shapes, (w + 20, h + 20))
