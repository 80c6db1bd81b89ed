"""Generates the skin clinic's content: its placeholder art and clips, the templates, the tuning
asset, the sound table, its narration lines and the scene content/scenes/Skin.json. The output is
committed; the game loads it as it stands. Run from anywhere: python3 tools/scenegen/skin_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import skin_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds  # noqa: E402
from scenelib.scene import (Res, clip_components, flash_object, main_camera, obj, particle, ref,  # noqa: E402
                            start_object)

R = Res("skin/")

PATIENT_NAMES = ["Ruvo", "Bima"]  # in SkinMedicalCheck.ECharacter order

# Sorting orders, back to front.
ORDER_ROOM, ORDER_PART, ORDER_SCAR, ORDER_DIM, ORDER_GERM = -100, -40, -30, 10, 12
ORDER_TOOL, ORDER_GUIDE = 20, 40

CHECK, HAND, FACE, CUT, MEDICINE = "SkinMedicalCheck", "SkinCareHand", "SkinCareFace", "SkinCutScene", \
    "SkinApplyMedicine"

# Tuning: germ sizes and turns, taps per wandering germ, rubbing per cap turn and turns to open.
SKIN_DATA = {"type": "SkinData",
             "handGermScale": {"min": 0.8, "max": 1.1}, "handGermRotateZ": {"min": -35, "max": 35},
             "faceGermScale": {"min": 0.7, "max": 1.0}, "faceGermRotateZ": {"min": -35, "max": 35},
             "moveGermTouchCount": 3, "capDragDistance": 3, "capSpinCount": 2}

MAGNIFY_START = (5.8, -2.2)


def hand_tap(name, position=(0, 0), active=False):
    return obj(name, clip_components("guides/hand_tap", "tap", order=ORDER_GUIDE, layer="CutScene"),
               position=position, active=active)


# ---------------------------------------------------------------- templates

def germ_template(look):
    """A germ out of sight (its tint clear) until the magnifier finds it."""
    name = "Germ"
    return {"objects": [obj(name, [
        {"FlashObject": {"collisionCollider": ref(name, "CircleCollider"), "userInput": ref(name, "UserInput")}},
        {"CircleCollider": {"radius": 0.5}},
        {"UserInput": {"useClick": True, "useDrag": False, "interactable": False}},
        {"MoveInBoundary": {"speed": 1.5}},
        {"MeshRenderer": {"sortingOrder": ORDER_GERM}},
        {"FrameClip": {"clip": R.clip_path(look), "tint": "#ffffff00"}},
        {"FrameClipController": {"autoPlay": True, "loopMode": "Loop"}},
    ])]}


def scar_template():
    """A scar to dab: it takes a tap once the swab has locked on; its cream grows on it."""
    return {"objects": [obj("Scar", [
        {"SpriteRenderer": {"sprite": R.sprite("scar"), "sortingOrder": ORDER_SCAR}},
        {"CircleCollider": {"radius": art.SCAR_RADIUS}},
        {"UserInput": {"useClick": True, "useDrag": False, "interactable": False}},
    ], [obj("Cream", [{"SpriteRenderer": {"sprite": R.sprite("cream_dab"), "sortingOrder": ORDER_SCAR + 1}}],
            scale=[0, 0, 1])])]}


TEMPLATES = {look: (lambda look=look: germ_template(look)) for look, _, _ in art.GERM_LOOKS}
TEMPLATES["Scar"] = scar_template


def germs(spots):
    looks = [g[0] for g in art.GERM_LOOKS]
    return [R.instance(looks[i % len(looks)], f"Germ{i + 1}", p) for i, p in enumerate(spots)]


# ---------------------------------------------------------------- the examination

def medical_check():
    patient = flash_object("Patient", f"{CHECK}/Patient",
                           {n.lower(): (cast.CLIPS + n.lower(), "sad", 8, True) for n in PATIENT_NAMES}, None,
                           position=(-2.2, -0.2), collider={"BoxCollider": {"size": [2.4, 3.2], "offset": [0, 0.1]}})
    patient["scale"] = [1.4, 1.4, 1]
    magnifier = obj("Magnifier", [
        {"MeshRenderer": {"sortingOrder": ORDER_TOOL}},
        {"FrameClip": {"clip": R.clip_path("magnifier")}},
        {"Animator": {"parameters": [{"name": "idle", "value": False}],
                      "states": [{"name": "still", "sequence": "still", "loop": True},
                                 {"name": "idle", "sequence": "idle", "loop": True}],
                      "transitions": [{"from": "still", "to": "idle", "parameter": "idle", "value": True},
                                      {"from": "idle", "to": "still", "parameter": "idle", "value": False}],
                      "defaultState": "still"}},
        {"CircleCollider": {"radius": 0.8}},
        {"UserInput": {"useClick": True, "useDrag": True, "interactable": False}},
    ], position=MAGNIFY_START)
    return obj(CHECK, [{"SkinMedicalCheck": {"patient": ref(f"{CHECK}/Patient", "FlashObject"),
                                             "magnifyGlass": ref(f"{CHECK}/Magnifier", "UserInput"),
                                             "nextGame": ref(HAND)}}], [
        obj("Room", [R.sprite_renderer("exam_room", ORDER_ROOM)]),
        obj("DoctorGando", clip_components(cast.CLIPS + "gando", "idle", order=6), position=(2.6, -0.5)),
        patient,
        magnifier,
    ])


# ---------------------------------------------------------------- germ care

def care_magnifier(step):
    path = f"{step}/Magnifier"
    return obj("Magnifier", [
        {"FlashObject": {"collisionCollider": ref(path, "CircleCollider"), "userInput": ref(path, "UserInput")}},
        {"CircleCollider": {"radius": 0.7}},
        {"UserInput": {"useClick": True, "useDrag": True}},
    ], [obj("Glass", [R.sprite_renderer("magnifier", ORDER_TOOL)])], position=MAGNIFY_START)


def care_step(step, kind, next_step):
    if kind == "hand":
        parts = [obj(n, children=[obj("Image", [R.sprite_renderer(n.lower() + "_hand", ORDER_PART)])]
                     + germs(art.HAND_GERMS), position=(0, -9), active=False) for n in PATIENT_NAMES]
        field = "hands"
    else:
        parts = [obj(n, children=[obj("Image", R.clip(n.lower() + "_face", order=ORDER_PART, auto=False,
                                                      loop=False))]
                     + germs(art.FACE_GERMS), position=(0, -0.3), active=False) for n in PATIENT_NAMES]
        field = "faces"
    fields = {"data": "Data/SkinData",
              field: [ref(f"{step}/Parts/{n}") for n in PATIENT_NAMES],
              "magnifyGlass": ref(f"{step}/Magnifier", "FlashObject"),
              "dim": ref(f"{step}/Dim", "SpriteRenderer"),
              "camController": ref("Main Camera", "CameraController"),
              "nextGame": ref(next_step)}
    return obj(step, [{"SkinCareHand" if kind == "hand" else "SkinCareFace": fields}], [
        obj("Room", [R.sprite_renderer("ruvo_care_room", ORDER_ROOM)]),
        obj("Parts", children=parts),
        obj("Dim", [R.sprite_renderer("dim", ORDER_DIM, color="#00000000")]),
        care_magnifier(step),
    ], active=False)


# ---------------------------------------------------------------- the cut scene

def cut_scene():
    return obj(CUT, [{"SkinCutScene": {"nextGame": ref(MEDICINE)}}], [
        obj("Room", [R.sprite_renderer("talk_room", ORDER_ROOM)]),
        obj("DoctorGando", clip_components(cast.CLIPS + "gando", "talk", order=6), position=(0, -0.5)),
    ], active=False)


# ---------------------------------------------------------------- the medicine

def scars(spots):
    return [R.instance("Scar", f"Scar{i + 1}", p) for i, p in enumerate(spots)]


def mirrored(spots):
    return [(-x, y) for x, y in spots]


def medicine_parts():
    hands = {"Left": [], "Right": []}
    faces = {"Left": [], "Right": []}
    for n in PATIENT_NAMES:
        pid = n.lower()
        for side, spots in (("Left", art.HAND_SCARS), ("Right", mirrored(art.HAND_SCARS))):
            hands[side].append(obj(f"{n}{side}Hand", children=[
                obj("Image", [R.sprite_renderer(pid + "_hand_down", ORDER_PART)], scale=[-1 if side == "Right" else 1,
                                                                                           1, 1])]
                + scars(spots), position=(0, 12)))
        for side, spots in (("Left", art.FACE_SCARS), ("Right", mirrored(art.FACE_SCARS))):
            faces[side].append(obj(f"{n}{side}Face", children=[
                obj("Image", R.clip(pid + "_face", order=ORDER_PART, auto=False, loop=False))] + scars(spots),
                position=(0, -12)))
    return hands, faces


def medicine_step():
    hands, faces = medicine_parts()
    tube_path = f"{MEDICINE}/Tube"
    tube = obj("Tube", [
        {"FlashObject": {"collisionCollider": ref(f"{tube_path}/Nozzle", "CircleCollider"),
                         "userInput": ref(tube_path, "UserInput")}},
        {"BoxCollider": {"size": [1.6, 4.0], "offset": [0, 0.9]}},
        {"UserInput": {"useClick": True, "useDrag": True, "interactable": False, "colliderType": "Box",
                       "touchCollider": ref(tube_path, "BoxCollider")}},
    ], [
        obj("Body", [R.sprite_renderer("tube", 0)]),
        obj("Nozzle", [{"CircleCollider": {"radius": 0.45}}], position=art.NOZZLE),
        # The rubbing zone stays on the cap's line while the finger rubs across it.
        obj("CapArea", [{"BoxCollider": {"size": [2.4, 1.6], "offset": [0, 0.45]}},
                        {"UserInput": {"useClick": True, "useDrag": True, "interactable": False, "colliderType": "Box",
                                       "allowXAxis": False, "allowYAxis": False, "boundraryScreen": False}}],
            position=(0, 2.47)),
        obj("DragCapGuide", [R.sprite_renderer("rub_guide", ORDER_GUIDE, layer="CutScene")], [
            hand_tap("Hand", (0.3, -0.2), active=True)], position=(0, 3.0), active=False),
    ], position=(0, -10))
    cap = obj("Cap", [
        {"MeshRenderer": {"sortingOrder": 1}},
        {"FrameClip": {"clip": R.clip_path("cap")}},
        {"Animator": {"states": [{"name": "turn", "sequence": "turn", "loop": True}], "defaultState": "turn",
                      "speed": 0}},
    ], position=(0, -7.53))
    swab_path = f"{MEDICINE}/Swab"
    swab = obj("Swab", [
        {"FlashObject": {"collisionCollider": ref(f"{swab_path}/Tip", "CircleCollider"),
                         "userInput": ref(swab_path, "UserInput")}},
        {"CircleCollider": {"radius": 1.0, "offset": [1.3, 0.35]}},
        {"UserInput": {"useClick": True, "useDrag": True, "interactable": False}},
    ], [
        obj("Stick", [R.sprite_renderer("swab", ORDER_TOOL)]),
        obj("Tip", [{"CircleCollider": {"radius": 0.4}}], [
            obj("Cream", [R.sprite_renderer("cream", ORDER_TOOL + 1)], scale=[0, 0, 1])], position=art.SWAB_TIP),
    ], position=(-15, -3.15))
    fields = {
        "data": "Data/SkinData",
        "bg": ref(f"{MEDICINE}/Bg", "SpriteRenderer"),
        "bgSprites": [R.sprite(n.lower() + "_care_room") for n in PATIENT_NAMES],
        "leftHands": [ref(f"{MEDICINE}/Parts/{n}LeftHand") for n in PATIENT_NAMES],
        "rightHands": [ref(f"{MEDICINE}/Parts/{n}RightHand") for n in PATIENT_NAMES],
        "leftFaces": [ref(f"{MEDICINE}/Parts/{n}LeftFace") for n in PATIENT_NAMES],
        "rightFaces": [ref(f"{MEDICINE}/Parts/{n}RightFace") for n in PATIENT_NAMES],
        "medicine": ref(tube_path, "FlashObject"),
        "cap": ref(f"{MEDICINE}/Cap", "Animator"),
        "capArea": ref(f"{tube_path}/CapArea", "UserInput"),
        "swab": ref(swab_path, "FlashObject"),
        "cream": ref(f"{swab_path}/Tip/Cream"),
        "dragCapGuide": ref(f"{tube_path}/DragCapGuide"),
        "touchSwabGuide": ref(f"{MEDICINE}/TouchSwabGuide"),
        "cleanEffect": ref(f"{MEDICINE}/CleanEffect"),
        "nextGame": ref(CHECK),
    }
    return obj(MEDICINE, [{"SkinApplyMedicine": fields}], [
        obj("Bg", [R.sprite_renderer("ruvo_care_room", ORDER_ROOM)]),
        obj("Parts", children=hands["Left"] + hands["Right"] + faces["Left"] + faces["Right"]),
        tube,
        cap,
        swab,
        hand_tap("TouchSwabGuide"),
        particle("CleanEffect", "#ffffff", "#ffe0c0", order=30, rate=30, lifetime={"min": 0.6, "max": 1.2},
                 speed={"min": 0.5, "max": 1.5}, startSize={"min": 0.15, "max": 0.35}),
    ], active=False)


def scene():
    return {"objects": [main_camera("Skin"), start_object(), medical_check(), care_step(HAND, "hand", FACE),
                        care_step(FACE, "face", CUT), cut_scene(), medicine_step()]}


# ---------------------------------------------------------------- sounds

# Doctor Gando and the two patients, Ruvo and Bima. Each clip carries the scene's name; the steps
# play them by these keys.
NARRATION = [
    ("intro_ruvo", "선생님, 손이랑 얼굴이 너무 간지러워요! 빨갛게 긁힌 자국도 있어요.",
     "Doctor, my paws and my face are so itchy! And I scratched them red."),
    ("intro_bma", "선생님, 피부에 뭔가 났어요. 가렵고 따끔따끔해요!",
     "Doctor, something is on my skin. It itches and it stings!"),
    ("check_skin", "돋보기로 피부를 살펴봐요. 돋보기를 친구에게 가져가요.",
     "Let's look at the skin with the magnifier. Bring it to our friend."),
    ("lets_look", "어디 자세히 볼까요?",
     "Let's take a closer look!"),
    ("look_hand", "손에 세균이 숨어 있어요. 돋보기로 찾아봐요.",
     "Germs are hiding on the paw. Find them with the magnifier."),
    ("look_face", "얼굴에도 세균이 숨어 있어요. 돋보기로 찾아봐요.",
     "Germs are hiding on the face too. Find them with the magnifier."),
    ("touch_germs", "세균이 도망가요! 세균을 톡톡 눌러서 없애요.",
     "The germs are running away! Tap them to get rid of them."),
    ("lets_treat", "세균을 다 없앴어요. 이제 상처에 연고를 발라 줘요.",
     "All the germs are gone. Now let's put ointment on the scratches."),
    ("do_open", "연고 뚜껑을 문질러서 돌려 열어요.",
     "Rub the cap of the ointment to twist it open."),
    ("take_swab", "연고를 면봉에 짜 주세요.",
     "Squeeze some ointment onto the cotton swab."),
    ("spread_arm", "면봉을 손의 상처에 대고 톡톡 발라요.",
     "Put the swab on each scratch on the paw, then tap to dab."),
    ("spread_face", "이번엔 얼굴의 상처에 발라요.",
     "Now dab the scratches on the face."),
    ("ending", "이제 하나도 안 간지러워요! 고마워요, 간도 선생님!",
     "It doesn't itch anymore! Thank you, Doctor Gando!"),
]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "show_magnify": ("pop", False, 1.0, 1), "select_maginify": ("tick", False, 1.0, 2),
    "common_star_particle": ("sparkle", False, 1.0, 2), "alive_germ_many": ("knock1~3", True, 0.35, 1),
    "alive_germ_few": ("knock2", True, 0.3, 1), "find_germ": ("success", False, 0.8, 2),
    "attack_germ": ("knock1", False, 1.0, 3), "die_germ": ("pop", False, 1.0, 2),
    "appear_medicine": ("pop", False, 1.0, 1), "select_obj": ("tick", False, 1.0, 2),
    "opening_cap": ("knock3", False, 0.8, 1), "get_medicine": ("sparkle", False, 0.8, 1),
    "lock_swab": ("knock1", False, 1.0, 1), "touch_swab": ("tick", False, 1.0, 2),
    "clean_effect": ("sparkle", False, 1.0, 1),
}


def sound_sheet():
    s = sounds.Sheet("Skin", narration_prefix="skin_")
    s.bgm("bgm_skin", "core_theme_alt", volume=0.5)
    for key, ko, en in NARRATION:
        s.narration(key, ko, en)
    for key, (c, loop, volume, overlap) in EFFECTS.items():
        s.effect(key, c, loop=loop, volume=volume, overlap=overlap)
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
    written += output.write("resources/Data/SkinData.json", SKIN_DATA)
    written += sound_sheet().write("Skin", "skin", "The skin clinic's narration: Doctor Gando and the two\n"
                                   "patients, Ruvo and Bima.")
    written += output.write("scenes/Skin.json", check.document("Skin", exit.add_exit_button(scene()), made))
    print(f"skin content: {written} file(s) changed")


if __name__ == "__main__":
    main()
