"""Generates the framework gallery: content/scenes/FrameworkGallery.json with its placeholder art,
clips and sound table. Each labelled cell shows scene-framework components at work, wired by scene
data alone: clip frame events and a forward-and-back clip, a motion-blur trail, a pop-up target
to tap, a wanderer in its box, look effects, a path figure, a scratch-off picture, a scrolling
background; below them a carousel of cards, an on/off switch, a number tag, the ready-go cue, a
score and texts and pictures that follow the language button.
Run from anywhere: python3 tools/scenegen/framework_gallery_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenelib import cast, check, output, shapes, sounds, ui  # noqa: E402
from scenelib.scene import Res, call, main_camera, obj, ref, start_object  # noqa: E402

R = Res("gallery/")
sprite_renderer, clip = R.sprite_renderer, R.clip

# Cell centres in world units (camera half height 5): two rows of four above the UI band.
COLUMNS = [-6.6, -2.2, 2.2, 6.6]
ROWS = [3.25, 0.0]
INK = "#3b4a6b"


def cell(col, row):
    return COLUMNS[col], ROWS[row]


# ---------------------------------------------------------------- art

def art():
    s = shapes
    docs = {
        "cell": s.sprite([s.rrect((0, 0), (420, 300), 28, "#ffffff", "#c9d6ea", 4)], (430, 310)),
        "dot": s.sprite([s.circle((0, 0), 18, "#ff8a5c", "#b4502a", 4)], (44, 44)),
        "dot_blue": s.sprite([s.circle((0, 0), 18, "#5aa9e6", "#2c5d8a", 4)], (44, 44)),
        "rail": s.sprite([s.rrect((0, 0), (240, 10), 5, "#dde6f3")], (250, 16)),
        "lamp_off": s.sprite([s.circle((0, 0), 30, "#d5d9e0", "#8a93a3", 4)], (70, 70)),
        "lamp_on": s.sprite([s.circle((0, 0), 30, "#ffe066", "#d0a010", 4), s.circle((0, 0), 14, "#fff7c9")], (70, 70)),
        "car": s.sprite([s.rrect((0, 10), (150, 56), 18, "#f06b6b", "#a33a3a", 4),
                         s.rrect((20, 40), (70, 36), 12, "#cfe8ff", "#a33a3a", 4),
                         s.circle((-45, -22), 18, "#3b3b4f"), s.circle((45, -22), 18, "#3b3b4f"),
                         s.text("119", 26, (-20, 8), fill="#ffffff")], (170, 120)),
        "road": s.sprite([s.rrect((0, 0), (400, 14), 7, "#9aa5b8")], (410, 20)),
        "mole": s.sprite([s.ellipse((0, 0), (46, 52), "#a0764f", "#5e4026", 4),
                          s.circle((-16, 14), 7, s.INK), s.circle((16, 14), 7, s.INK),
                          s.ellipse((0, -2), (14, 10), "#f29bab")], (110, 120)),
        "ground": s.sprite([s.rrect((0, 0), (220, 60), 20, "#8fcf6b", "#4f8a36", 4)], (230, 70)),
        "hole": s.sprite([s.ellipse((0, 0), (70, 18), "#4b3526")], (150, 44)),
        "area": s.sprite([s.rrect((0, 0), (360, 220), 20, "#f2fbef", "#7cc86a", 5)], (372, 232)),
        "germ": s.sprite([s.star((0, 0), 40, 30, "#7cc86a", "#3f7a33", 4, points=9),
                          s.circle((-10, 8), 6, s.INK), s.circle((10, 8), 6, s.INK),
                          s.arc((0, -6), 12, 200, 340, 4, s.INK)], (96, 96)),
        "heart": s.sprite([s.circle((-18, 10), 22, "#f0608a"), s.circle((18, 10), 22, "#f0608a"),
                           s.poly([(-38, 2), (38, 2), (0, -38)], "#f0608a")], (96, 96)),
        "bell": s.sprite([s.poly([(-30, -24), (30, -24), (22, 20), (0, 34), (-22, 20)], "#ffd34d", "#c99a10", 4),
                          s.circle((0, -30), 8, "#c99a10")], (80, 90)),
        "star": s.sprite([s.star((0, 0), 34, 15, "#ffd34d", "#c99a10", 3)], (80, 80)),
        "ghost": s.sprite([s.rrect((0, 0), (60, 70), 28, "#e9e4fb", "#8a7bc4", 4),
                           s.circle((-11, 8), 6, s.INK), s.circle((11, 8), 6, s.INK)], (80, 90)),
        "spark": s.sprite([s.star((0, 0), 16, 6, "#fff27a", "#e0b800", 2, points=4)], (40, 40)),
        "fish": s.sprite([s.ellipse((0, 0), (34, 20), "#5ec3e0", "#2a7f99", 4),
                          s.poly([(30, 0), (50, 16), (50, -16)], "#5ec3e0", "#2a7f99", 4),
                          s.circle((-16, 4), 4, s.INK)], (110, 56)),
        "flag": s.sprite([s.line([(0, -30), (0, 30)], 5, "#7a5a3a"), s.poly([(0, 30), (36, 20), (0, 10)], "#f06b6b")],
                         (80, 70)),
        "prize": s.sprite([s.star((0, 0), 80, 36, "#ffd34d", "#c99a10", 5), s.text("★", 40, fill="#ffffff")],
                          (300, 200)),
        "prize_dim": s.sprite([s.star((0, 0), 80, 36, "#e6e2d2", "#b5ae96", 5)], (300, 200)),
        # Pixel art for the scratch-off layer: its cover and a round brush (61 pixels across, opaque
        # inside, softer at the rim).
        "scratch_cover": s.sprite([s.rrect((0, 0), (296, 196), 24, "#b8c0cc", "#7d8796", 6),
                                   s.text("긁어 보세요!", 30, (0, 24), fill="#ffffff"),
                                   s.text("Scratch me!", 28, (0, -22), fill="#ffffff")], (300, 200)),
        "brush": s.sprite([s.circle((0, 0), 29, "#ffffff")], (61, 61)),
        "cleared": s.label_sprite("다 긁었어요! Cleared!", 24, fill="#2a7a34"),
        "hill": s.sprite([s.poly([(-60, -40), (-30, 8), (-8, 22), (20, 4), (60, -40)], "#8fcf6b", "#4f8a36", 3)],
                         (124, 84)),
        "clouds": s.sprite([s.rrect((0, 0), (400, 90), 0, "#cfe8ff"),
                            s.ellipse((-120, 5), (50, 22), "#ffffff"), s.ellipse((40, -10), (60, 24), "#ffffff"),
                            s.ellipse((150, 14), (36, 16), "#ffffff")], (400, 90)),
        "ready": s.sprite([s.rrect((0, 0), (300, 90), 40, "#ffffff", "#4a90d9", 6),
                           s.text("준비~ Ready?", 40, fill="#4a90d9")], (310, 100)),
        "level": s.label_sprite("Level", 40, fill="#e0701a"),
        "go": s.sprite([s.star((0, 0), 110, 70, "#ffd34d", "#e0701a", 6, points=12), s.text("GO!", 56, fill="#e0701a")],
                       (240, 240)),
        "card_frame": s.sprite([s.rrect((0, 0), (96, 126), 18, "#ffffff", "#4a90d9", 5)], (100, 130)),
        "switch_on": s.sprite([s.rrect((0, 0), (96, 48), 24, "#4cbf5a", "#2a7a34", 4), s.circle((24, 0), 18, "#ffffff"),
                               s.text("ON", 18, (-16, 0), fill="#ffffff")], (100, 52)),
        "switch_off": s.sprite([s.rrect((0, 0), (96, 48), 24, "#c7cbd3", "#7d8796", 4), s.circle((-24, 0), 18, "#ffffff"),
                                s.text("OFF", 16, (16, 0), fill="#ffffff")], (100, 52)),
        "button": s.sprite([s.rrect((0, 0), (186, 70), 30, "#4a90d9", "#2c5d8a", 4)], (190, 76)),
        "band": s.sprite([s.rrect((0, 0), (100, 100), 0, "#eef3fa")], (100, 100)),
        "marker": s.sprite([s.poly([(-14, 10), (14, 10), (0, -10)], "#e0701a")], (32, 24)),
        "lang_ko": s.sprite([s.rrect((0, 0), (120, 56), 14, "#fde0ea", "#a8466e", 4), s.text("한국어", 26, fill="#a8466e")],
                            (126, 62)),
        "lang_en": s.sprite([s.rrect((0, 0), (120, 56), 14, "#d4ebfb", "#2c5d8a", 4), s.text("English", 24, fill="#2c5d8a")],
                            (126, 62)),
    }
    for i in range(5):
        docs[f"number_{i}"] = s.sprite([s.circle((0, 0), 34, "#ffffff", "#e0701a", 5),
                                        s.text(str(i), 40, fill="#e0701a")], (76, 76))
    for name, title in CELL_TITLES.items():
        docs["title_" + name] = s.label_sprite(title, 22, fill=INK)
    for i, (ko, en, colour) in enumerate(CARDS):
        docs[f"card_{i}"] = s.sprite([s.rrect((0, 0), (96, 126), 18, "#ffffff", colour, 5),
                                      s.circle((0, 18), 26, colour), s.text(ko, 20, (0, -24), fill=INK),
                                      s.text(en, 14, (0, -46), fill="#6b7a99")], (100, 130))
    return docs


CELL_TITLES = {
    "clip": "클립 이벤트 · Clip events", "blur": "잔상 · Motion blur", "popup": "두더지 · Pop-up (tap it)",
    "wander": "세균 · Wanderer", "look": "효과 · Look effects", "path": "길 따라 · Path figure",
    "scratch": "긁기 · Scratch-off (drag)", "scroll": "배경 · Scrolling",
}

CARDS = [("치과", "Dentist", "#5aa9e6"), ("안과", "Eye", "#a68be0"), ("피부과", "Skin", "#7cc86a"),
         ("약국", "Pharmacy", "#f39c4a"), ("엑스레이", "X-ray", "#6b7a99"), ("감기", "Cold", "#5ec3e0"),
         ("구급차", "Ambulance", "#f06b6b"), ("응급실", "Emergency", "#f5cf3a")]


def clips():
    a = R.art
    return {
        "slider": {"frameCount": 30, "frameRate": 30, "parts": [
            {"name": "rail", "sprite": a + "rail"},
            {"name": "dot", "sprite": a + "dot", "offset": [-1.1, 0],
             "keys": [{"frame": 29, "offset": [1.1, 0]}]}]},
        "pingpong": {"frameCount": 20, "frameRate": 30, "parts": [
            {"name": "rail", "sprite": a + "rail"},
            {"name": "dot", "sprite": a + "dot_blue", "offset": [-1.1, 0],
             "keys": [{"frame": 19, "offset": [1.1, 0]}]}]},
        "car": {"frameCount": 8, "frameRate": 16, "parts": [
            {"name": "body", "sprite": a + "car",
             "keys": [{"frame": 4, "offset": [0, 0.06]}, {"frame": 7, "offset": [0, 0]}]}]},
        "mole": {"frameCount": 12, "frameRate": 12, "parts": [
            {"name": "body", "sprite": a + "mole",
             "keys": [{"frame": 6, "scale": [1.05, 0.95]}, {"frame": 11, "scale": 1}]}]},
    }


# ---------------------------------------------------------------- cells

def frame(name):
    """A cell's card and title; its content goes in `children` at cell-local positions."""
    return [obj("Card", [sprite_renderer("cell", -20)]),
            obj("Title", [sprite_renderer("title_" + name, -10)], position=(0, 1.25))]


def cell_clip_events():
    path = "Gallery/ClipEvents"
    return obj("ClipEvents", [], frame("clip") + [
        obj("Lamp", [sprite_renderer("lamp_on", 2)], position=(1.45, 0.45), active=False),
        obj("LampBase", [sprite_renderer("lamp_off", 1)], position=(1.45, 0.45)),
        obj("Slider", clip("slider", order=3) + [
            {"SwfClipEvent": {"frame": 5, "onFrameReached": [call(path + "/Lamp", None, "SetActive", True)]}},
            {"SwfClipEvent": {"frame": 20, "onFrameReached": [call(path + "/Lamp", None, "SetActive", False)]}},
            {"SwfClipEndEvent": {"onFrameReached": [call(path + "/Tag", "NumberTag", "Show", 4),
                                                    call(path + "/Tag", "NumberTag", "Action")]}},
        ], position=(-0.3, 0.45)),
        obj("PingPong", clip("pingpong", order=3, loop=False) + [{"SwfYoyo": {}}], position=(-0.3, -0.35)),
        obj("Tag", [{"NumberTag": {"image": ref(path + "/Tag/Image", "SpriteRenderer"),
                                   "numbers": [R.sprite(f"number_{i}") for i in range(5)]}},
                    {"LifeTimeEvent": {"startEvent": [call(path + "/Tag", "NumberTag", "Show", 3)]}}],
            [obj("Image", [sprite_renderer("number_0", 4)])], position=(1.45, -0.75)),
    ], position=cell(0, 0))


def cell_motion_blur():
    path = "Gallery/MotionBlur"
    return obj("MotionBlur", [], frame("blur") + [
        obj("Road", [sprite_renderer("road", 0)], position=(0, -0.1)),
        obj("Car", clip("car", order=10), position=(0.9, 0.35)),
        obj("Trail", [{"MotionBlurSwfClip": {"target": ref(path + "/Car", "FrameClip"), "isOn": True}}]),
        obj("SpotA", position=(-1.6, -0.75)), obj("SpotB", position=(1.6, -0.75)),
        obj("Runner", [sprite_renderer("dot", 3), {"LoopingObject": {
            "startSpot": ref(path + "/SpotA"), "endSpot": ref(path + "/SpotB"), "speed": 0.4,
            "startScale": [0.6, 0.6, 1], "endScale": [1.3, 1.3, 1],
            "moveCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}], position=(-1.6, -0.75)),
    ], position=cell(1, 0))


def cell_popup():
    path = "Gallery/PopUp"
    mole = path + "/Mole"
    x, y = cell(2, 0)
    return obj("PopUp", [], frame("popup") + [
        obj("Hole", [sprite_renderer("hole", 1)], position=(0, -0.2)),
        obj("Mole", [
            {"FlashObject": {"useAnimation": True, "animationNames": ["idle"],
                             "collisionCollider": ref(mole, "CircleCollider"), "userInput": ref(mole, "UserInput")}},
            {"SwfSimpleAnimator": {}},
            {"CircleCollider": {"radius": 0.5}},
            {"UserInput": {"useClick": True, "onClickStart": [call(mole, "ShowHideTarget", "Hit")]}},
            # Its hiding and shown places are fixed, so a show never starts from half way up.
            {"ShowHideTarget": {"moveDir": [x, y + 0.3, 0], "appearTime": 1.6, "hideScale": 0.7,
                                "saveStart": True, "startPosition": [x, y - 0.55, 0],
                                "appearSoundName": "gallery_pop"}},
        ], [R.animation("idle", "mole", None, 2, True, True)], position=(0, -0.55)),
        obj("Ground", [sprite_renderer("ground", 5)], position=(0, -0.75)),
        # Raises the mole every 3.3 s, after it has sunk again.
        obj("Metronome", [{"LoopingObject": {"speed": 0.3, "endSpotEvent": [call(mole, "ShowHideTarget", "Show")]}}]),
    ], position=cell(2, 0))


def cell_wanderer():
    path = "Gallery/Wanderer"
    return obj("Wanderer", [], frame("wander") + [
        obj("Area", [sprite_renderer("area", 0), {"BoxCollider": {"size": [3.4, 2.0]}}], position=(0, -0.15)),
        obj("Germ", [sprite_renderer("germ", 3), {"CircleCollider": {"radius": 0.45}}, {"MoveInBoundary": {"speed": 1.6}}],
            position=(0.3, 0)),
        obj("Start", [{"FrameworkGalleryControls": {"wanderer": ref(path + "/Germ")}},
                      {"LifeTimeEvent": {"startEvent": [call(path + "/Start", "FrameworkGalleryControls", "WanderInside",
                                                              ref(path + "/Area"))]}}]),
    ], position=cell(3, 0))


def cell_look():
    path = "Gallery/Look"
    return obj("Look", [], frame("look") + [
        obj("Heart", [sprite_renderer("heart", 2), {"ScaleAnimation": {"playOnAwake": True, "targetScale": 1.25,
                                                                        "animTime": 0.5}}], position=(-1.45, 0.45)),
        obj("Bell", [sprite_renderer("bell", 2), {"Shake": {"shakeAmount": 0.08}}], position=(-0.45, 0.45)),
        obj("BellRinger", [{"LoopingObject": {"speed": 0.5, "endSpotEvent": [call(path + "/Bell", "Shake", "ShakeObj",
                                                                                   0.8)]}}]),
        obj("Blinker", [{"Blink": {"target": ref(path + "/Blinker/Star"), "count": 500, "interval": 0.4}}],
            [obj("Star", [sprite_renderer("star", 2)])], position=(0.55, 0.45)),
        obj("Lights", [{"WolfLightningEffect": {"lightList": [ref(path + f"/Lights/Spark{i}", "SpriteRenderer")
                                                              for i in range(4)]}},
                       {"LoopingObject": {"speed": 0.7, "endSpotEvent": [call(path + "/Lights", "WolfLightningEffect",
                                                                                  "Play")]}}],
            [obj(f"Spark{i}", [sprite_renderer("spark", 3)], position=(i * 0.3 - 0.45, 0)) for i in range(4)],
            position=(1.45, 0.45)),
        obj("GhostLeft", position=(-1.5, -0.6)), obj("GhostRight", position=(1.5, -0.6)),
        obj("Ghost", [sprite_renderer("ghost", 2),
                      {"AlphaByPositionX": {"target": ref(path + "/Ghost", "SpriteRenderer"),
                                            "alphaMaxPositionX": COLUMNS[0], "maxDistance": 1.5}},
                      {"LoopingObject": {"startSpot": ref(path + "/GhostLeft"), "endSpot": ref(path + "/GhostRight"),
                                         "speed": 0.3}}], position=(-1.5, -0.6)),
    ], position=cell(0, 1))


def cell_path():
    path = "Gallery/Path"
    x, y = cell(1, 1)
    figure = path + "/Figure"
    fish = path + "/Fish"
    return obj("Path", [], frame("path") + [
        obj("Flag", [sprite_renderer("flag", 1)], position=(1.5, 0.55), active=False),
        obj("Figure", [sprite_renderer(cast.ART + "zuna_head", 2),
                       {"TweenComponent": {"kind": "Path", "duration": 2.0, "ease": "Linear",
                                           "waypoints": [[x - 1.2, y - 0.1, 0], [x + 0.2, y + 0.3, 0], [x + 1.0, y - 0.2, 0]],
                                           "onStart": [call(figure, "FakePerspectiveObject", "FakePerspectiveAction")],
                                           "onComplete": [call(figure, "FakePerspectiveObject", "Complete")]}},
                       {"FakePerspectiveObject": {"pathTween": ref(figure, "TweenComponent"),
                                                  "fadeRenderers": [ref(figure, "SpriteRenderer")],
                                                  "zOrderRenderers": [ref(figure)],
                                                  "startScale": 0.35, "endScale": 0.75}},
                       {"EventByPath": {"pathIndex": 2, "onEvent": [call(path + "/Flag", None, "SetActive", True)]}}],
            position=(-1.2, -0.1)),
        obj("Fish", [sprite_renderer("fish", 3),
                     {"TweenComponent": {"kind": "Path", "duration": 2.2, "ease": "InOutSine", "loops": -1,
                                         "loopType": "Yoyo", "waypoints": [[x + 1.4, y - 0.85, 0]]}},
                     {"ToggleFlip": {"flipY": True}},
                     {"ZOrderByFlip": {"flipPointIndexList": [0, 1]}}], position=(-1.4, -0.85)),
    ], position=cell(1, 1))


def cell_scratch():
    path = "Gallery/Scratch"
    return obj("Scratch", [], frame("scratch") + [
        obj("PrizeDim", [sprite_renderer("prize_dim", 1)], position=(0, -0.1)),
        obj("Prize", [sprite_renderer("prize", 2, color=[1, 1, 1, 0])], position=(0, -0.1)),
        obj("Cleared", [sprite_renderer("cleared", 30)], position=(0, -1.3), active=False),
        obj("Layer", [
            {"SketchBook": {"sketchTexture": R.sprite("scratch_cover"), "brushTexture": R.sprite("brush"),
                            "brushRadius": 30, "sketchOrder": 20, "sketchLocalPosition": [0, 0],
                            "paintSoundKey": "gallery_scratch",
                            "fadeSuccessImgList": [ref(path + "/Prize", "SpriteRenderer"),
                                                   ref(path + "/PrizeDim", "SpriteRenderer")],
                            "OnPaintComplete": [call(path + "/Cleared", None, "SetActive", True)]}},
            {"LifeTimeEvent": {"startEvent": [call(path + "/Layer", "SketchBook", "SketchInit"),
                                              call(path + "/Layer", "SketchBook", "SketchStart")]}},
        ], position=(0, -0.1)),
    ], position=cell(2, 1))


def cell_scroll():
    path = "Gallery/Scroll"
    return obj("Scroll", [], frame("scroll") + [
        obj("Sky", [sprite_renderer("clouds", 0), {"ScrollTex": {"scrollX": 0.08, "scrollY": 0}}], position=(0, 0.45)),
        # Pieces 1.2 units long, two alive: they stay inside the cell as they travel.
        obj("Hills", [], [obj("Hill", [sprite_renderer("hill", 2)], position=(-0.3, -0.45))]),
        obj("Mover", [{"BackGroundMover": {"duplicateTargetObject": ref(path + "/Hills/Hill"), "movementSpeed": 0.6,
                                           "duplicateInterval": 1.2, "maxActiveObjectCount": 2}}]),
    ], position=cell(3, 1))


def ready_go():
    path = "Cue"
    return obj("Cue", [{"ReadyGo": {"numSprites": [R.sprite(f"number_{i}") for i in range(5)],
                                    "number": ref(path + "/Number", "SpriteRenderer"), "level": ref(path + "/Level"),
                                    "ready": ref(path + "/Ready"), "go": ref(path + "/Go")}}], [
        obj("Level", [sprite_renderer("level", 60)], position=(-0.6, 0.9)),
        obj("Number", [sprite_renderer("number_0", 61)], position=(0.7, 0.9)),
        obj("Ready", [sprite_renderer("ready", 60)], position=(0, -0.1)),
        obj("Go", [sprite_renderer("go", 62)], active=False),
    ], position=(0, 1.6), active=False)


# ---------------------------------------------------------------- UI band

def carousel():
    path = "Canvas/Carousel"
    cards = [obj(f"Card{i}", [ui.rect((0, 0), (80, 104)), {"Image": {"sprite": R.sprite(f"card_{i}")}},
                              {"Button": {}}, {"LoopScrollItem": {}}]) for i in range(len(CARDS))]
    return obj("Carousel", [
        ui.rect((0, 100), (620, 130), "bottom", pivot=(0.5, 0.5)),
        {"Image": {"sprite": R.sprite("band"), "color": [1, 1, 1, 0.6]}},
        {"ScrollView": {"content": ref(path + "/Content", "UIRect"), "horizontal": True, "vertical": False,
                        "movementType": "Unrestricted", "inertia": True,
                        "onValueChanged": [call(path, "LoopScrollView", "OnScrolling")]}},
        {"LoopScrollView": {"scrollRect": ref(path, "ScrollView"),
                            "items": [ref(f"{path}/Content/Card{i}", "LoopScrollItem") for i in range(len(CARDS))],
                            "movementType": "Unrestricted", "itemDistance": 96, "rightLimitCount": 4}},
        {"LoopScrollSelect": {"selectIndex": 0}},
        {"LifeTimeEvent": {"startEvent": [call(path, "LoopScrollView", "InitScrollItem")]}},
    ], [obj("Content", [ui.rect((0, 0), (0, 0))], cards),
        ui.image("Marker", R.sprite("marker"), (0, 76), (32, 24))])


def band():
    controls = "Canvas/Controls"
    return [
        ui.image("Band", R.sprite("band"), (0, 115), (0, 230), "bottom", color=[0.93, 0.95, 0.98, 1]),
        carousel(),
        ui.button("ReadyButton", R.sprite("button"), [call("Cue", "ReadyGo", "Play", 2)], (95, 195), (170, 56),
                  "bottom_left", label="Ready Go", label_size=22),
        ui.button("SwitchButton", R.sprite("button"), [call("Canvas/Switch", "OnOffSwitch", "Toggle")], (95, 125),
                  (170, 56), "bottom_left", label="Switch", label_size=22),
        obj("Switch", [ui.rect((95, 60), (100, 52), "bottom_left", pivot=(0.5, 0.5)),
                       {"OnOffSwitch": {"onObj": ref("Canvas/Switch/On"), "offObj": ref("Canvas/Switch/Off")}}],
            [ui.image("On", R.sprite("switch_on"), size=(100, 52), active=False),
             ui.image("Off", R.sprite("switch_off"), size=(100, 52))]),
        ui.button("LanguageButton", R.sprite("button"),
                  [call(controls, "FrameworkGalleryControls", "ToggleLanguage")], (-95, 195), (170, 56), "bottom_right",
                  label="한 / EN", label_size=22),
        ui.text("Hello", "", (-95, 140), (190, 44), "bottom_right", 24,
                components=[{"TextByLanguage": {"key": "gallery_hello"}}]),
        ui.image("LanguagePicture", R.sprite("lang_ko"), (-160, 82), (120, 56), "bottom_right",
                 components=[{"UpdateSpriteByLanguage": {"korSprite": R.sprite("lang_ko"),
                                                         "engSprite": R.sprite("lang_en")}}]),
        ui.text("Score", "", (-40, 82), (100, 44), "bottom_right", 24,
                components=[{"ScoreTextUI": {"prefixFormat": "x ", "format": "000", "score": 7,
                                             "scoreText": ref("Canvas/Score", "Text")}}]),
        ui.button("ScoreButton", R.sprite("button"), [call("Canvas/Score", "ScoreTextUI", "SetScore", 42)],
                  (-95, 30), (170, 50), "bottom_right", label="Score 42", label_size=20),
        obj("Controls", [{"FrameworkGalleryControls": {}},
                         {"LifeTimeEvent": {"startEvent": [call("Cue", "ReadyGo", "Play", 1)]}}]),
    ]


def scene():
    gallery = obj("Gallery", [], [cell_clip_events(), cell_motion_blur(), cell_popup(), cell_wanderer(),
                                  cell_look(), cell_path(), cell_scratch(), cell_scroll()])
    return {"objects": [main_camera("FrameworkGallery", background="#dfe9f5"), start_object(), gallery, ready_go(),
                        ui.canvas("Canvas", band())]}


def sound_sheet():
    s = sounds.Sheet("FrameworkGallery", narration_prefix="gallery_")
    s.effect("eff_contents_rolling", "tick", overlap=2)
    s.effect("gallery_pop", "pop")
    s.effect("gallery_scratch", "scratch", loop=True)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art(), ".shape.json")
    written += output.write_all("resources/" + R.clips, clips(), ".clip.json")
    written += sound_sheet().write("FrameworkGallery", "framework_gallery", "")
    written += output.write("scenes/FrameworkGallery.json", check.document("FrameworkGallery", scene()))
    print(f"framework gallery content: {written} file(s) changed")


if __name__ == "__main__":
    main()
