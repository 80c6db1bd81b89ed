"""Generates the dentist's content: its placeholder art and clips, its object templates, the
sound table, its narration lines and the scene content/scenes/Dentist.json. The output is
committed; the game loads it as it stands. Run from anywhere: python3 tools/scenegen/dentist_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dentist_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds  # noqa: E402
from scenelib.scene import Res, main_camera, obj, particle, ref, start_object  # noqa: E402

R = Res("dentist/")
sprite_renderer, clip, animation, instance = R.sprite_renderer, R.clip, R.animation, R.instance
CLIPS = R.clips

PATIENT_NAMES = ["Wexo", "Ruvo", "Zuna", "Bima"]  # in ECharacter order
EXTRACT_PATIENTS = {"Ruvo", "Bima"}

# Sorting orders, back to front.
ORDER_ROOM, ORDER_FACE, ORDER_SOCKET, ORDER_HOLE, ORDER_CAVITY, ORDER_MOLAR = -100, -50, 1, 2, 3, 4
ORDER_GRAB, ORDER_DIRT, ORDER_GERM, ORDER_IMPLANT, ORDER_TOOL, ORDER_PANEL = 6, 7, 8, 9, 20, 30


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
        label = TOOL_SPRITES[i].replace("tool_", "label_")
        icons.append(obj(name, [sprite_renderer(ICON_SPRITES[i], ORDER_PANEL + 1)], [
            obj("Label", [sprite_renderer(label + "_ko", ORDER_PANEL + 2),
                          {"UpdateSpriteByLanguage": {"korSprite": R.sprite(label + "_ko"),
                                                      "engSprite": R.sprite(label + "_en")}}], position=(0, -0.46)),
            # Top right of the icon, clear of its label below.
            obj("Check", [sprite_renderer("check", ORDER_PANEL + 2)], position=(0.45, 0.45), active=False)],
            position=(0, slot), active=i < 4))
    return obj("SidePanel", children=[obj("Board", [sprite_renderer("panel_board", ORDER_PANEL)])] + icons,
               position=(PANEL_X, 0))


def dental_care():
    care = {
        "data": "Data/DentistData",
        "characterRoots": [ref(f"{CARE}/Mouths/{n}") for n in PATIENT_NAMES],
        "screenInput": ref(f"{CARE}/ScreenInput", "UserInput"),
        "germDatas": [{"clipAsset": CLIPS + c, "die": R.sprite(c + "_die"), "soundKey": k} for c, k in GERM_KINDS],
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
    return {"objects": [main_camera("Dentist"), start_object(), lobby(), dental_care()]}


# ---------------------------------------------------------------- sounds

# ---------------------------------------------------------------- sounds

# The waiting room, Doctor Gando and the four patients: Wexo, Ruvo, Zuna and Bima. Each clip
# carries the scene's name; the steps play them by these keys.
NARRATION = [
    ("intro", "치과에 온 걸 환영해요! 이가 아픈 친구들이 기다리고 있어요. 누구부터 치료해 줄까요? 친구를 눌러 주세요.",
     "Welcome to the dentist! Some friends with sore teeth are waiting. Who shall we help first? Tap a friend."),
    ("comein", "어서 들어오세요!",
     "Come on in!"),
    ("remove_germ", "이에 세균이 잔뜩 붙어 있어요. 소독기를 세균 위에 대고 기다려 주세요.",
     "Germs are all over the teeth. Hold the sterilizer on each germ."),
    ("remove_food", "이 사이에 음식물이 끼었어요. 물총을 대고 깨끗이 씻어 내요.",
     "Food is stuck between the teeth. Hold the water floss on it to wash it out."),
    ("remove_cavity", "까만 충치가 보여요. 드릴을 대고 충치를 갈아 내요.",
     "I can see dark cavities. Hold the drill on them to clear them away."),
    ("fill_hole", "충치를 갈아 낸 자리를 메워 줘요.",
     "Now let's fill the holes where the cavities were."),
    ("extract_cavity", "흔들리는 어금니가 있어요. 집게로 어금니를 꽉 잡아요.",
     "Some back teeth are loose. Hold the forceps on a wobbly tooth to grab it."),
    ("patient", "조금만 참아요. 정말 잘하고 있어요!",
     "Hang in there. You're doing really well!"),
    ("welldone", "세균을 모두 물리쳤어요!",
     "All the germs are gone!"),
    ("awesome", "와, 이 사이가 깨끗해졌어요!",
     "Wow, nice and clean between the teeth!"),
    ("good", "좋아요, 구멍을 모두 메웠어요!",
     "Good, every hole is filled!"),
    ("through", "흔들리던 이를 모두 뽑았어요!",
     "All the loose teeth are out!"),
    ("newteeth", "이제 새 이를 빈자리에 넣어 줘요.",
     "Now put the new teeth into the empty places."),
    ("donehere", "치료가 모두 끝났어요!",
     "All done here!"),
    ("dental_success", "치과 치료 성공! 매일매일 이를 잘 닦아요.",
     "The check-up is a success! Brush your teeth every day."),
    ("thx_wx", "고마워요, 간도 선생님! 이제 하나도 안 아파요.",
     "Thank you, Doctor Gando! It doesn't hurt at all now."),
    ("thx_rvq", "고마워요! 새 이가 정말 튼튼해요.",
     "Thank you! My new teeth feel so strong."),
    ("thx_zna", "고마워요! 이가 반짝반짝 빛나요.",
     "Thank you! My teeth are sparkling."),
    ("thx_bma", "고마워요, 선생님! 이제 마음껏 웃을 수 있어요.",
     "Thank you, doctor! Now I can smile all I want."),
    ("ouch_wx", "아야!",
     "Ouch!"),
    ("ouch_rvq", "앗, 따끔해!",
     "Oh, that stings!"),
    ("ouch_zna", "아야야!",
     "Ow, ow!"),
    ("ouch_bma", "으앗, 간지러워!",
     "Eek, that tickles!"),
]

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


def sound_sheet():
    s = sounds.Sheet.of("Dentist", "dentist_", ("bgm_dentist", "core_theme_alt", 0.5), NARRATION, EFFECTS)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, art.all_clips(), ".clip.json")
    made = {R.template(name): make() for name, make in TEMPLATES.items()}
    for path, doc in made.items():
        written += output.write(f"resources/{path}.json", check.document(path, doc, made))
    written += sound_sheet().write("Dentist", "dentist", "The dentist's narration: the waiting room, Doctor Gando and\nthe four patients.")
    written += output.write("scenes/Dentist.json", check.document("Dentist", exit.add_exit_button(scene()), made))
    print(f"dentist content: {written} file(s) changed")


if __name__ == "__main__":
    main()
