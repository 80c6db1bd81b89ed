#!/usr/bin/env python3
"""Generates the dentist's content: its placeholder art and clips, its object templates, the
sound table and the scene content/scenes/Dentist.json. The output is committed; the game loads
it as it stands. Run from anywhere: python3 tools/scenegen/dentist_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dentist_art as art  # noqa: E402
import jsonfmt  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
RES = "dentist/"
ART = art.ART
CLIPS = RES + "clips/"

PATIENT_NAMES = ["Wexo", "Ruvo", "Zuna", "Bima"]  # in ECharacter order
EXTRACT_PATIENTS = {"Ruvo", "Bima"}

# Sorting orders, back to front.
ORDER_ROOM, ORDER_FACE, ORDER_SOCKET, ORDER_HOLE, ORDER_CAVITY, ORDER_MOLAR = -100, -50, 1, 2, 3, 4
ORDER_GRAB, ORDER_DIRT, ORDER_GERM, ORDER_IMPLANT, ORDER_TOOL, ORDER_PANEL = 6, 7, 8, 9, 20, 30


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def obj(name, components=(), children=(), position=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite_renderer(sprite, order, layer=None, enabled=True, **fields):
    f = {"sprite": ART + sprite, "sortingOrder": order}
    if layer:
        f["sortingLayerName"] = layer
    if not enabled:
        f["enabled"] = False
    f.update(fields)
    return {"SpriteRenderer": f}


def clip(clip_name, sequence=None, order=0, loop=True, auto=True, shown=True, layer=None):
    """A frame clip with its controller and the renderer it draws through."""
    clip_fields = {"clip": CLIPS + clip_name}
    if sequence:
        clip_fields["sequence"] = sequence
    mesh = {"sortingOrder": order}
    if layer:
        mesh["sortingLayerName"] = layer
    if not shown:
        mesh["enabled"] = False
    return [{"MeshRenderer": mesh}, {"FrameClip": clip_fields},
            {"FrameClipController": {"autoPlay": auto, "loopMode": "Loop" if loop else "Once"}}]


def animation(name, clip_name, sequence, order, loop, shown):
    """One named animation of a FlashObject: a child with its own clip."""
    return obj(name, [{"SwfSimpleAnimation": {"animName": name}}]
               + clip(clip_name, sequence, order, loop=loop, auto=False, shown=shown))


# ---------------------------------------------------------------- templates

def germ_template():
    return {"objects": [obj("Germ", [
        {"FlashObject": {"useAnimation": True, "animationNames": ["attack"], "useImage": True, "imgNames": ["die"],
                         "collisionCollider": ref("Germ", "CircleCollider"),
                         "stillImageController": ref("Germ", "StillImageController")}},
        {"SwfSimpleAnimator": {}},
        {"StillImageController": {}},
        {"CircleCollider": {"radius": 0.42}},
        {"Timer": {}},
    ], [
        obj("Attack", [{"SwfSimpleAnimation": {"animName": "attack"}},
                       {"SoundEffect": {"soundKey": "germ_a"}},
                       {"MeshRenderer": {"sortingOrder": ORDER_GERM}},
                       {"FrameClip": {"clip": CLIPS + "germ_green"}},
                       # Each time the germ's wiggle comes round it grumbles.
                       {"FrameClipController": {"autoPlay": True, "loopMode": "Loop",
                                                "rewound": [{"target": ref("Germ/Attack", "SoundEffect"),
                                                             "method": "Play"}]}}]),
        obj("Die", [sprite_renderer("germ_green_die", ORDER_GERM, enabled=False), {"StillImage": {"imgKey": "die"}}]),
    ])]}


def dirt_template():
    return {"objects": [obj("FoodDirt", [
        {"FlashObject": {"collisionCollider": ref("FoodDirt", "CircleCollider")}},
        {"CircleCollider": {"radius": 0.4}},
        {"Timer": {}},
    ], [obj("Image", [sprite_renderer("food_crumb", ORDER_DIRT)])])]}


def cavity_template():
    return {"objects": [obj("Cavity", [
        sprite_renderer("cavity", ORDER_CAVITY),
        {"FlashObject": {"collisionCollider": ref("Cavity", "CircleCollider")}},
        {"CircleCollider": {"radius": 0.42}},
        {"Timer": {}},
    ])]}


def hole_template():
    # A drilled hole; once its hold ends it shows the filling.
    return {"objects": [obj("Hole", [
        {"FlashObject": {"useImage": True, "imgNames": ["hole", "filled"],
                         "collisionCollider": ref("Hole", "CircleCollider"),
                         "stillImageController": ref("Hole", "StillImageController")}},
        {"StillImageController": {}},
        {"CircleCollider": {"radius": 0.42}},
        {"Timer": {"OnTimerEnd": [{"target": ref("Hole", "FlashObject"), "method": "ShowImage", "arg": "filled"}]}},
    ], [
        obj("Hole", [sprite_renderer("hole", ORDER_HOLE), {"StillImage": {"imgKey": "hole"}}]),
        obj("Filled", [sprite_renderer("filled", ORDER_HOLE, enabled=False), {"StillImage": {"imgKey": "filled"}}]),
    ])]}


def molar_template():
    # Pressed and pulled in place: the input reports drags but never moves the tooth.
    return {"objects": [obj("Molar", [
        {"FlashObject": {"useImage": True, "imgNames": ["grab"],
                         "collisionCollider": ref("Molar", "CircleCollider"),
                         "userInput": ref("Molar", "UserInput"),
                         "stillImageController": ref("Molar", "StillImageController")}},
        {"StillImageController": {}},
        {"CircleCollider": {"radius": 0.5}},
        {"UserInput": {"useClick": True, "useDrag": True, "allowXAxis": False, "allowYAxis": False,
                       "boundraryScreen": False, "interactable": False}},
        {"Timer": {}},
    ], [
        obj("Image", [sprite_renderer("molar", ORDER_MOLAR)]),
        obj("Grab", [sprite_renderer("molar_grab", ORDER_GRAB, enabled=False), {"StillImage": {"imgKey": "grab"}}]),
    ])]}


def implant_template():
    return {"objects": [obj("Implant", [
        sprite_renderer("implant", ORDER_IMPLANT),
        {"CircleCollider": {"radius": 0.6}},
        {"UserInput": {"useClick": True, "useDrag": True, "interactable": False}},
    ], active=False)]}


TEMPLATES = {
    "Germ": germ_template, "FoodDirt": dirt_template, "Cavity": cavity_template, "Hole": hole_template,
    "Molar": molar_template, "Implant": implant_template,
}


def instance(template, name, position, **extra):
    o = {"template": RES + template, "name": name, "position": [round(v, 3) for v in position]}
    o.update(extra)
    return o


# ---------------------------------------------------------------- placements

def on_tooth(pos, towards_crown=0.12):
    """A spot on a tooth, nudged towards its biting edge."""
    x, y = pos
    return (x, y - towards_crown) if y > 0 else (x, y + towards_crown)


CAVITIES = {
    "Wexo": [art.upper(-1.35), art.upper(2.25), art.lower(0.45)],
    "Ruvo": [art.upper(-2.25), art.lower(1.35), art.lower(-0.45)],
    "Zuna": [art.upper(0.45), art.lower(-2.25), art.lower(2.25)],
    "Bima": [art.upper(-0.45), art.upper(1.35), art.lower(-1.35)],
}
GERMS = [(-2.7, 1.0), (-0.9, 1.25), (1.8, 1.05), (-1.8, -1.6), (0.9, -1.75), (2.7, -1.45)]
DIRT = [(-1.8, 1.02), (0.0, 1.12), (-0.45, -1.72), (1.8, -1.62)]
GERM_KINDS = [("germ_green", "germ_a"), ("germ_purple", "germ_b"), ("germ_orange", "germ_c")]

TOOL_NAMES = ["Sterilizer", "WaterFloss", "Drill", "Filler", "Extract"]
TOOL_SPRITES = ["tool_sterilizer", "tool_waterfloss", "tool_drill", "tool_filler", "tool_forceps"]
ICON_SPRITES = ["icon_sterilizer", "icon_waterfloss", "icon_drill", "icon_filler", "icon_forceps"]
PANEL_X, PANEL_SLOTS = 7.9, [2.6, 0.85, -0.9, -2.65]

CARE = "DentalCare"


def upper_tooth(pos):
    """An upper molar's picture turned over, roots up; the molar itself stays upright, so its
    wobble and pull turn it about its own rest angle."""
    if pos[1] < 0:
        return {}
    return {"overrides": {"Image": {"euler": [0, 0, 180]}, "Grab": {"euler": [0, 0, 180]}}}


def mouth(name):
    pid = name.lower()
    children = [obj("Face", clip(pid + "_mouth", "open_mouth", ORDER_FACE))]
    cavities = [instance("Cavity", f"Cavity{i + 1}", on_tooth(p)) for i, p in enumerate(CAVITIES[name])]
    children.append(obj("Cavities", children=cavities))
    if name in EXTRACT_PATIENTS:
        children.append(obj("Molars", children=[
            instance("Molar", f"Molar{i + 1}", p, **upper_tooth(p)) for i, p in enumerate(art.MOLAR_SLOTS)]))
        children.append(obj("Implants", children=[
            instance("Implant", f"Implant{i + 1}", (0, 0)) for i in range(len(art.MOLAR_SLOTS))]))
    else:
        children.append(obj("Holes", children=[
            instance("Hole", f"Hole{i + 1}", on_tooth(p)) for i, p in enumerate(CAVITIES[name])]))
    return obj(name, children=children, active=False)


def particle(name, colour, colour2, **settings):
    fields = {"looping": True, "rate": 24, "lifetime": {"min": 0.4, "max": 0.7}, "speed": {"min": 1, "max": 2.2},
              "direction": 90, "spread": 360, "startSize": {"min": 0.1, "max": 0.22},
              "startColor": colour, "startColor2": colour2, "space": "World", "maxParticles": 120}
    fields.update(settings)
    return obj(name, [{"MeshRenderer": {"sortingLayerName": "WorldUI", "sortingOrder": 5}},
                      {"ParticleEmitter": fields}], active=False)


def tool(i):
    root_children = []
    if TOOL_NAMES[i] == "WaterFloss":
        root_children = [
            obj("WaterAim", [sprite_renderer("water_aim", ORDER_TOOL + 1)], active=False),
            particle("Spray", "#9fe3ff", "#2aa5ff", rate=40, direction=225, spread=40, gravity=-4,
                     speed={"min": 2, "max": 3.5}),
        ]
    return obj(TOOL_NAMES[i], children=[
        obj("Root", [sprite_renderer(TOOL_SPRITES[i], ORDER_TOOL)], root_children)], position=(0, 10), active=False)


def side_panel():
    icons = []
    for i, name in enumerate(TOOL_NAMES):
        slot = PANEL_SLOTS[min(i, 3)]
        icons.append(obj(name, [sprite_renderer(ICON_SPRITES[i], ORDER_PANEL + 1)], [
            obj("Check", [sprite_renderer("check", ORDER_PANEL + 2)], position=(0.42, -0.42), active=False)],
            position=(0, slot), active=i < 4))
    return obj("SidePanel", children=[obj("Board", [sprite_renderer("panel_board", ORDER_PANEL)])] + icons,
               position=(PANEL_X, 0))


def dental_care():
    care = {
        "data": "Data/DentistData",
        "characterRoots": [ref(f"{CARE}/Mouths/{n}") for n in PATIENT_NAMES],
        "screenInput": ref(f"{CARE}/ScreenInput", "UserInput"),
        "germDatas": [{"clipAsset": CLIPS + c, "die": ART + c + "_die", "soundKey": k} for c, k in GERM_KINDS],
        "germTemplates": [ref(f"{CARE}/Templates/Germ{i + 1}", "FlashObject") for i in range(len(GERMS))],
        "dirtyTemplates": [ref(f"{CARE}/Templates/FoodDirt{i + 1}", "FlashObject") for i in range(len(DIRT))],
        "cavityGroups": [{"chr": n, "cavities": [ref(f"{CARE}/Mouths/{n}/Cavities/Cavity{i + 1}", "FlashObject")
                                                  for i in range(len(CAVITIES[n]))]} for n in PATIENT_NAMES],
        "fillerGroups": [{"chr": n, "fillers": [ref(f"{CARE}/Mouths/{n}/Holes/Hole{i + 1}", "FlashObject")
                                                for i in range(len(CAVITIES[n]))]}
                         for n in PATIENT_NAMES if n not in EXTRACT_PATIENTS],
        "molarGroups": [{"chr": n, "molars": [ref(f"{CARE}/Mouths/{n}/Molars/Molar{i + 1}", "FlashObject")
                                              for i in range(len(art.MOLAR_SLOTS))]}
                        for n in PATIENT_NAMES if n in EXTRACT_PATIENTS],
        "implantGroups": [{"chr": n, "implants": [ref(f"{CARE}/Mouths/{n}/Implants/Implant{i + 1}", "UserInput")
                                                  for i in range(len(art.MOLAR_SLOTS))]}
                          for n in PATIENT_NAMES if n in EXTRACT_PATIENTS],
        "toolInitState": [{"localPosition": [0, 0, 0], "localRotate": [0, 0, 0], "localScale": [1, 1, 1]}
                          for _ in TOOL_NAMES],
        "leftMolarDragGuide": ref(f"{CARE}/Guides/LeftMolarDragGuide"),
        "rightMolarDragGuide": ref(f"{CARE}/Guides/RightMolarDragGuide"),
        "implantGuide": ref(f"{CARE}/Guides/ImplantGuide"),
        "tools": [ref(f"{CARE}/Tools/{n}", "Transform") for n in TOOL_NAMES],
        "particles": [ref(f"{CARE}/Particles/Sterilizer"), ref(f"{CARE}/Tools/WaterFloss/Root/Spray"),
                      ref(f"{CARE}/Particles/Drill"), ref(f"{CARE}/Particles/Filler"),
                      ref(f"{CARE}/Particles/Extract")],
        "molarPlaceLines": [ref(f"{CARE}/Sockets/Socket{i + 1}") for i in range(len(art.MOLAR_SLOTS))],
        "waterAim": ref(f"{CARE}/Tools/WaterFloss/Root/WaterAim"),
        "sidePanel": ref(f"{CARE}/SidePanel", "Transform"),
        "toolUI": [ref(f"{CARE}/SidePanel/{n}") for n in TOOL_NAMES],
        "checkUI": [ref(f"{CARE}/SidePanel/{n}/Check") for n in TOOL_NAMES],
        "fillerUI": ref(f"{CARE}/SidePanel/Filler"),
        "extractUI": ref(f"{CARE}/SidePanel/Extract"),
        "resultUI": ref(f"{CARE}/Result", "DentistResult"),
        "nextGame": ref("DentistLobby"),
    }
    children = [
        obj("Room", [sprite_renderer("care_room", ORDER_ROOM)]),
        obj("Mouths", children=[mouth(n) for n in PATIENT_NAMES]),
        # Placements the visit clones under the patient's mouth; never shown themselves.
        obj("Templates", children=[instance("Germ", f"Germ{i + 1}", p) for i, p in enumerate(GERMS)]
            + [instance("FoodDirt", f"FoodDirt{i + 1}", p) for i, p in enumerate(DIRT)], active=False),
        obj("Sockets", children=[obj(f"Socket{i + 1}", [sprite_renderer("socket", ORDER_SOCKET)], position=p,
                                     active=False) for i, p in enumerate(art.MOLAR_SLOTS)]),
        obj("Tools", children=[tool(i) for i in range(len(TOOL_NAMES))]),
        obj("Particles", children=[
            particle("Sterilizer", "#bff6ff", "#5ad0ff"),
            particle("Drill", "#ffffff", "#d8cfc4", speed={"min": 1.5, "max": 3}, gravity=-3),
            particle("Filler", "#ffffff", "#d9c8ff", rate=60, lifetime={"min": 0.6, "max": 1.2},
                     speed={"min": 2, "max": 5}),
            particle("Extract", "#fff6a0", "#ffd34d", rate=60, lifetime={"min": 0.6, "max": 1.2},
                     speed={"min": 2, "max": 5}),
        ]),
        obj("Guides", children=[
            obj("LeftMolarDragGuide", clip("hint_left_molar", order=40, layer="CutScene"), position=(-2.0, -0.4),
                active=False),
            obj("RightMolarDragGuide", clip("hint_right_molar", order=40, layer="CutScene"), position=(2.0, 1.8),
                active=False),
            obj("ImplantGuide", clip("hint_implant", order=40, layer="CutScene"), position=(0.3, -0.3),
                active=False),
        ]),
        side_panel(),
        obj("Result", [{"DentistResult": {}}], [
            obj("Root", [sprite_renderer("result_card", 10, layer="WorldUI")])], position=(0, 0.3), active=False),
        # The whole screen drives the tool in hand.
        obj("ScreenInput", [{"BoxCollider": {"size": [40, 20]}},
                            {"UserInput": {"useClick": True, "useDrag": False, "boundraryScreen": False,
                                           "interactable": False}}]),
    ]
    return obj(CARE, [{"DentalCare": care}], children, active=False)


LOBBY_X = [-3.4, -0.8, 1.8, 4.4]


def lobby():
    patients = []
    for i, name in enumerate(PATIENT_NAMES):
        pid = name.lower()
        patients.append(obj(name, [
            {"FlashObject": {"useAnimation": True, "animationNames": ["waiting", "finish"],
                             "collisionCollider": ref(f"DentistLobby/Patients/{name}", "CircleCollider"),
                             "userInput": ref(f"DentistLobby/Patients/{name}", "UserInput")}},
            {"SwfSimpleAnimator": {}},
            {"CircleCollider": {"radius": 1.15, "offset": [0, 0.1]}},
            {"UserInput": {"useClick": True, "useDrag": False}},
        ], [animation("finish", pid + "_lobby", "finish", 10, True, False),
            animation("waiting", pid + "_lobby", "waiting", 10, True, True)],
            position=(LOBBY_X[i], -0.75)))
    doctor = obj("DoctorGando", [
        {"FlashObject": {"useAnimation": True, "animationNames": ["idle", "go", "go_loop"]}},
        {"SwfSimpleAnimator": {}},
    ], [animation("go", "gando", "go", 10, False, False),
        animation("go_loop", "gando", "go_loop", 10, True, False),
        animation("idle", "gando", "idle", 10, True, True)], position=(-6.6, -0.5))
    fields = {
        "doctorGando": ref("DentistLobby/DoctorGando", "FlashObject"),
        "characters": [ref(f"DentistLobby/Patients/{n}", "FlashObject") for n in PATIENT_NAMES],
        "symbol": ref("DentistLobby/Symbol", "SpriteRenderer"),
        "nextGame": ref(CARE),
    }
    return obj("DentistLobby", [{"DentistLobby": fields}], [
        obj("Room", [sprite_renderer("lobby_room", ORDER_ROOM)]),
        doctor,
        obj("Patients", children=patients),
        obj("Symbol", [sprite_renderer("symbol", 50, layer="WorldUI")], active=False),
    ])


def scene():
    return {"objects": [
        obj("Main Camera", [
            {"Camera": {"orthographicSize": 5, "backgroundColor": "#1d2a36"}},
            {"CameraController": {}},
            {"CameraAspectSetter": {"aspectRatio": "Aspect_16_9"}},
            {"LoadSoundData": {"data": "Dentist"}},
        ], position=(0, 0, -10), tag="MainCamera"),
        # Start-up settings when the dentist is the first scene of the process (it runs once).
        obj("Start", [{"DataInitializer": {}}]),
        lobby(),
        dental_care(),
    ]}


# ---------------------------------------------------------------- sounds

NARRATION = ["intro", "comein", "remove_germ", "remove_food", "remove_cavity", "fill_hole", "extract_cavity",
             "patient", "welldone", "awesome", "good", "through", "newteeth", "donehere", "dental_success",
             "thx_wx", "thx_rvq", "thx_zna", "thx_bma", "ouch_wx", "ouch_rvq", "ouch_zna", "ouch_bma"]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "select_character": ("sparkle", False, 1.0, 1), "common_star_particle": ("sparkle", False, 1.0, 2),
    "care_success": ("success", False, 1.0, 1), "appear_tool": ("pop", False, 1.0, 1),
    "disappear_tool": ("pop", False, 0.8, 1), "touch_tool": ("tick", False, 1.0, 2),
    "check_tool_ui": ("success", False, 0.8, 1),
    "sterilizer": ("tick", True, 0.6, 1), "waterfloss": ("knock1~3", True, 0.6, 1), "drill": ("fail", True, 0.5, 1),
    "filler": ("sparkle", True, 0.5, 1),
    "die_germ": ("pop", False, 1.0, 3), "clean_dregs": ("pop", False, 1.0, 3), "clean_effect": ("sparkle", False, 1.0, 1),
    "grab_teeth": ("knock1", False, 1.0, 1), "pull_try_teeth": ("knock2", False, 1.0, 1),
    "pull_done_teeth": ("pop", False, 1.0, 1), "touch_teeth": ("tick", False, 1.0, 1),
    "return_teeth": ("tick", False, 0.8, 1),
    "germ_a": ("knock1", False, 0.35, 2), "germ_b": ("knock2", False, 0.35, 2), "germ_c": ("knock3", False, 0.35, 2),
}


def row(category2, kind, key, file_name, localize=False, loop=False, volume=1.0, overlap=-1):
    return {"category1": "Dentist", "category2": category2, "type": kind, "localize": localize,
            "file_name": file_name, "ext": "wav", "delay": 0.0, "loop": loop, "interval": 0.0,
            "volume": volume, "overlap": overlap, "key": key}


def sound_table():
    rows = [row("Music", "Bgm", "bgm_dentist", "core_theme_alt", loop=True, volume=0.5)]
    rows += [row("Narration", "Narration", k, "dentist_" + k, localize=True, overlap=1) for k in NARRATION]
    rows += [row("Effect", "Effect", k, c, loop=loop, volume=v, overlap=o) for k, (c, loop, v, o) in EFFECTS.items()]
    return {"datas": rows}


def main():
    written = 0
    for name, doc in art.all_sprites().items():
        written += jsonfmt.write(os.path.join(CONTENT, "resources", ART + name + ".shape.json"), doc)
    for name, doc in art.all_clips().items():
        written += jsonfmt.write(os.path.join(CONTENT, "resources", CLIPS + name + ".clip.json"), doc)
    for name, make in TEMPLATES.items():
        written += jsonfmt.write(os.path.join(CONTENT, "resources", RES + name + ".json"), make())
    written += jsonfmt.write(os.path.join(CONTENT, "sound", "tables", "Dentist.json"), sound_table())
    written += jsonfmt.write(os.path.join(CONTENT, "scenes", "Dentist.json"), scene())
    print(f"dentist content: {written} file(s) changed")


if __name__ == "__main__":
    main()
