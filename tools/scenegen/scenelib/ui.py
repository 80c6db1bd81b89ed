"""UI builders: canvases, rects, images, texts, buttons, toggles, sliders and scroll views.

Rects are in reference pixels of the 1280 x 720 canvas. `anchor` names where a rect hangs from
its parent: "center", "top", "bottom", "left", "right", "top_left", "top_right", "bottom_left",
"bottom_right", or "stretch" (fills the parent, `size` then being the inset).
"""

from .scene import obj

ANCHORS = {
    "center": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0), "left": (0, 0.5), "right": (1, 0.5),
    "top_left": (0, 1), "top_right": (1, 1), "bottom_left": (0, 0), "bottom_right": (1, 0),
}


def rect(position=(0, 0), size=(100, 100), anchor="center", pivot=None):
    if anchor == "stretch":
        return {"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": list(position),
                           "sizeDelta": list(size)}}
    a = list(ANCHORS[anchor])
    return {"UIRect": {"anchorMin": a, "anchorMax": a, "pivot": list(pivot or a), "anchoredPosition": list(position),
                       "sizeDelta": list(size)}}


def canvas(name, children=(), mode="ScreenSpaceOverlay", order=None, layer=None, raycast=True, active=True,
           components=()):
    """A canvas scaled from 1280 x 720. Without `raycast` nothing on it takes touches."""
    c = {"renderMode": mode}
    if order is not None:
        c["sortingOrder"] = order
    if layer:
        c["sortingLayerName"] = layer
    comps = [{"Canvas": c},
             {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                               "matchWidthOrHeight": 0.5}}]
    if raycast:
        comps.append({"UIRaycaster": {}})
    return obj(name, comps + list(components), children, active=active)


def image(name, sprite, position=(0, 0), size=(100, 100), anchor="center", color=None, raycast=False,
          children=(), active=True, components=()):
    f = {"sprite": sprite, "raycastTarget": raycast}
    if color:
        f["color"] = color
    return obj(name, [rect(position, size, anchor), {"Image": f}, *components], children, active=active)


def text(name, value="", position=(0, 0), size=(400, 80), anchor="center", font_size=32, color="#3a4a6b",
         bold=True, align="MiddleCenter", best_fit=False, active=True, components=(), children=()):
    f = {"text": value, "fontSize": font_size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        f["font"] = "Bold"
    if best_fit:
        f.update({"bestFit": True, "minSize": max(10, font_size // 2), "maxSize": font_size})
    if not value:
        del f["text"]
    return obj(name, [rect(position, size, anchor), {"Text": f}, *components], children, active=active)


def button(name, sprite, on_click=(), position=(0, 0), size=(190, 76), anchor="center", label=None,
           label_size=24, label_color="#ffffff", children=(), active=True, components=(), interactable=True):
    """An image button; `on_click` is a list of listeners (scene.call(...)); `label` a caption child."""
    b = {"onClick": list(on_click)}
    if not interactable:
        b["interactable"] = False
    kids = list(children)
    if label is not None:
        kids.insert(0, text("Caption", label, (0, 3), (-12, -10), "stretch", label_size, label_color))
    return obj(name, [rect(position, size, anchor), {"Image": {"sprite": sprite}}, {"Button": b}, *components],
               kids, active=active)


def toggle(name, background, checkmark, path, is_on=False, on_changed=(), position=(0, 0), size=(80, 80),
           anchor="center", children=(), active=True):
    """A toggle with a background image and a check mark child ("Checkmark"); `path` is its own path."""
    from .scene import ref
    t = {"isOn": is_on, "graphic": ref(path + "/Checkmark", "Image"), "onValueChanged": list(on_changed)}
    return obj(name, [rect(position, size, anchor), {"Image": {"sprite": background}}, {"Toggle": t}],
               [image("Checkmark", checkmark, size=(-8, -8), anchor="stretch")] + list(children), active=active)


def slider(name, path, background, fill, position=(0, 0), size=(400, 40), anchor="center", value=0, max_value=1,
           extra=(), active=True, fill_color=None):
    """A left-to-right slider without a handle: a background and a fill ("Fill Area/Fill")."""
    from .scene import ref
    s = {"minValue": 0, "maxValue": max_value, "value": value, "direction": "LeftToRight",
         "fillRect": ref(path + "/Fill Area/Fill", "UIRect"), "interactable": False}
    return obj(name, [rect(position, size, anchor), {"Slider": s}, *extra], [
        image("Background", background, size=(0, 0), anchor="stretch"),
        obj("Fill Area", [rect((0, 0), (-8, -8), "stretch")], [
            image("Fill", fill, size=(0, 0), anchor="stretch", color=fill_color)]),
    ], active=active)


def scroll_view(name, path, content_children, position=(0, 0), size=(1000, 400), content_size=(2000, 400),
                anchor="center", horizontal=True, vertical=False, background=None, on_changed=(),
                movement="Clamped", active=True, components=()):
    """A scroll view with a "Viewport" and its "Content" (anchored at the viewport's top left)."""
    from .scene import ref
    s = {"content": ref(path + "/Viewport/Content", "UIRect"), "viewport": ref(path + "/Viewport", "UIRect"),
         "horizontal": horizontal, "vertical": vertical, "movementType": movement, "inertia": True,
         "onValueChanged": list(on_changed)}
    comps = [rect(position, size, anchor)]
    if background:
        comps.append({"Image": {"sprite": background}})
    comps.append({"ScrollView": s})
    content = obj("Content", [rect((0, 0), content_size, "top_left")], content_children)
    return obj(name, comps + list(components), [obj("Viewport", [rect((0, 0), (0, 0), "stretch")], [content])],
               active=active)
