"""Generates the eye clinic's content: its placeholder art and clips, the tuning asset, the sound
table, its narration lines and the scene content/scenes/Eye.json. The output is committed; the game
loads it as it stands. Run from anywhere: python3 tools/scenegen/eye_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import eye_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import (Res, clip_components, flash_object, main_camera, obj, particle, ref,  # noqa: E402
                            sprite_renderer, start_object)

R = Res("eye/")

PATIENT_NAMES = ["Wexo", "Bima"]  # in EyeLobby.ECharacter order

# Sorting orders, back to front.
ORDER_ROOM, ORDER_FACE, ORDER_DIRT, ORDER_DIM, ORDER_HEART = -100, -40, 5, 15, 16
ORDER_TOOL, ORDER_LIGHT, ORDER_BOTTLE, ORDER_GUIDE = 20, 19, 23, 40

LOBBY, CHECK, CARE, ENDING = "EyeLobby", "EyeMedicalCheck", "EyeCare", "EyeEnding"

# Tuning: seconds of holding and the dabs a heart takes.
EYE_DATA = {"type": "EyeData", "eyeLightHoldTimeSec": 1.5, "dirtyRemoveTimeSec": 0.8, "heartTouchCount": 3,
            "eyeDropJudgeTimeSec": 1.2}


def hand_tap(name, position, active=False):
    return obj(name, clip_components("guides/hand_tap", "tap", order=ORDER_GUIDE, layer="CutScene"),
               position=position, active=active)


def hand_drag(name, start, to, active=True):
    """A hand sliding from the object at `start` to the one at `to`, over and over."""
    return obj(name, [{"Guide_HandDrag": {"start": ref(start), "to": ref(to), "awakeDelay": 0.5}}], [
        # Hidden until a pass shows it at the start.
        obj("pivot", [sprite_renderer("guides/hand", ORDER_GUIDE, layer="CutScene")], active=False)], active=active)


# ---------------------------------------------------------------- the waiting room

LOBBY_X = [-2.6, 2.6]


def lobby():
    patients = []
    for i, name in enumerate(PATIENT_NAMES):
        pid = name.lower()
        path = f"{LOBBY}/Patients/{name}"
        clip = cast.CLIPS + pid
        patients.append(flash_object(
            name, path, {"select": (clip, "talk", 10, True), "idle": (clip, "sad", 10, True)}, "idle",
            position=(LOBBY_X[i], -0.7), collider={"CircleCollider": {"radius": 1.2, "offset": [0, 0.2]}},
            user_input={"useClick": True, "useDrag": False}))
    return obj(LOBBY, [{"EyeLobby": {"characters": [ref(f"{LOBBY}/Patients/{n}", "FlashObject")
                                                    for n in PATIENT_NAMES],
                                     "nextGame": ref(CHECK)}}], [
        obj("Room", [R.sprite_renderer("lobby_room", ORDER_ROOM)]),
        obj("DoctorGando", clip_components(cast.CLIPS + "gando", "idle", order=8), position=(-5.3, -0.5)),
        obj("Patients", children=patients),
    ])


# ---------------------------------------------------------------- the examination

DOCTOR_AT, PATIENT_AT = (-3.2, -0.9), (3.4, -0.7)


def medical_check():
    doctor_path = f"{CHECK}/Doctor"
    doctor = obj("Doctor", [
        {"FlashObject": {"useAnimation": True, "animationNames": ["check"], "useImage": True, "imgNames": ["idle"],
                         "collisionCollider": ref(doctor_path, "BoxCollider"),
                         "userInput": ref(doctor_path, "UserInput"),
                         "stillImageController": ref(doctor_path, "StillImageController")}},
        {"SwfSimpleAnimator": {}},
        {"StillImageController": {}},
        {"BoxCollider": {"size": [2.6, 3.8], "offset": [0, 0.1]}},
        {"UserInput": {"useClick": True, "useDrag": False, "interactable": False}},
    ], [
        obj("idle", [R.sprite_renderer("gando_still", 8), {"StillImage": {"imgKey": "idle"}}]),
        R.animation("check", cast.CLIPS + "gando", "happy", 8, True, False),
    ], position=DOCTOR_AT)
    patient = flash_object("Patient", f"{CHECK}/Patient",
                           {"wexo": (cast.CLIPS + "wexo", "sad", 8, True), "bima": (cast.CLIPS + "bima", "sad", 8, True)},
                           None, position=PATIENT_AT)
    flashlight = obj("Flashlight", [
        R.sprite_renderer("flashlight", ORDER_TOOL),
        {"CircleCollider": {"radius": 0.65, "offset": [0.25, -0.25]}},
        {"UserInput": {"useClick": True, "useDrag": True}},
    ], position=(0.96, 1.76))
    gauge = ui.canvas("GaugeCanvas", [
        ui.slider("HoldGauge", f"{CHECK}/GaugeCanvas/HoldGauge", R.sprite("gauge_back"), R.sprite("gauge_fill"),
                  position=(0, -165), size=(420, 46), anchor="top", active=False)], raycast=False)
    fields = {
        "data": "Data/EyeData",
        "doctor": ref(doctor_path, "FlashObject"),
        "patient": ref(f"{CHECK}/Patient", "FlashObject"),
        "flashlight": ref(f"{CHECK}/Flashlight", "UserInput"),
        "dragGuide": ref(f"{CHECK}/DragGuide"),
        "holdGuide": ref(f"{CHECK}/HoldGuide"),
        "holdGauge": ref(f"{CHECK}/GaugeCanvas/HoldGauge", "Slider"),
        "lightToEye": ref(f"{CHECK}/LightToEye"),
        "nextGame": ref(CARE),
    }
    return obj(CHECK, [{"EyeMedicalCheck": fields}], [
        obj("Room", [R.sprite_renderer("exam_room", ORDER_ROOM)]),
        doctor,
        patient,
        flashlight,
        obj("LightToEye", [R.sprite_renderer("light_beam", 12, color="#ffffffc0")], position=(0.1, 0.2), active=False),
        hand_drag("DragGuide", f"{CHECK}/Flashlight", doctor_path),
        hand_tap("HoldGuide", (DOCTOR_AT[0] + 0.3, DOCTOR_AT[1] - 0.2)),
        gauge,
    ], active=False)


# ---------------------------------------------------------------- the treatment

def care_patient(name):
    pid = name.lower()
    path = f"{CARE}/Patients/{name}"
    groups = []
    for g, spots in enumerate(art.DIRT_GROUPS):
        groups.append(obj(f"Group {g}", children=[
            # Hidden until the flashlight comes near.
            obj(f"Dirt{i + 1}", [R.sprite_renderer("dirt", ORDER_DIRT, color="#ffffff00"), {"Timer": {}}], position=p)
            for i, p in enumerate(spots)], active=False))
    children = [
        obj("Dirty", children=groups),
        obj("Heart", children=[obj(f"Heart{i + 1}", [R.sprite_renderer("heart", ORDER_HEART)], position=p)
                               for i, p in enumerate(art.HEARTS)]),
        obj("Eyes", children=[obj(f"Eye{i + 1}", [{"CircleCollider": {"radius": art.EYE_RADIUS}}, {"Timer": {}}],
                                  position=p) for i, p in enumerate(art.EYES)]),
    ]
    clip = R.clip_path(pid + "_care")
    return flash_object(name, path, {"finish": (clip, "finish", ORDER_FACE, True), "idle": (clip, "idle", ORDER_FACE, True)},
                        "idle", position=(0, -0.3), children=children, active=False)


def tool(name, sprite, position, collider, with_input=True, children=(), **flash_fields):
    path = f"{CARE}/Tools/{name}"
    fields = {"collisionCollider": ref(path, next(iter(collider)))}
    comps = [{"FlashObject": fields}, collider]
    if with_input:
        fields["userInput"] = ref(path, "UserInput")
        comps.append({"UserInput": {"useClick": True, "useDrag": True}})
    fields.update(flash_fields)
    order = ORDER_BOTTLE if name == "Bottle" else ORDER_TOOL
    return obj(name, comps, [obj("Body", [R.sprite_renderer(sprite, order)])] + list(children), position=position,
               active=False)


def tools():
    flashlight = tool("Flashlight", "flashlight", (0, -10), {"CircleCollider": {"radius": 0.7, "offset": [0.2, -0.2]}},
                      children=[obj("Light", [R.sprite_renderer("light_glow", ORDER_LIGHT, enabled=False,
                                                                color="#ffffffa0"), {"StillImage": {"imgKey": "light"}}])],
                      useImage=True, imgNames=["light"],
                      stillImageController=ref(f"{CARE}/Tools/Flashlight", "StillImageController"))
    flashlight["components"].append({"StillImageController": {}})
    inhaler = tool("Inhaler", "inhaler", (0, -10), {"CircleCollider": {"radius": 0.75, "offset": [0.2, 0.4]}})
    tweezer = tool("Tweezer", "tweezer", (-10, -1.64), {"CircleCollider": {"radius": 0.7, "offset": [0.3, 0.7]}},
                   children=[hand_tap("TouchGuide", (0.35, 0.2))])
    bottle = tool("Bottle", "bottle", (10, -1.68), {"BoxCollider": {"size": [1.7, 3.4], "offset": [0, 1.6]}},
                  with_input=False)
    drop = tool("EyeDrop", "eye_drop", (0, 10), {"CircleCollider": {"radius": 0.6, "offset": [0, 0.9]}},
                children=[R.animation("drop", "drop", "drop", ORDER_TOOL + 1, True, False)],
                useAnimation=True, animationNames=["drop"])
    drop["components"].append({"SwfSimpleAnimator": {}})
    return obj("Tools", children=[flashlight, inhaler, tweezer, bottle, drop])


def eye_care():
    fields = {
        "data": "Data/EyeData",
        "ending": ref(ENDING),
        "wexo": ref(f"{CARE}/Patients/Wexo", "FlashObject"),
        "bima": ref(f"{CARE}/Patients/Bima", "FlashObject"),
        "flashlight": ref(f"{CARE}/Tools/Flashlight", "FlashObject"),
        "inhaler": ref(f"{CARE}/Tools/Inhaler", "FlashObject"),
        "tweezer": ref(f"{CARE}/Tools/Tweezer", "FlashObject"),
        "bottle": ref(f"{CARE}/Tools/Bottle", "FlashObject"),
        "eyeDrop": ref(f"{CARE}/Tools/EyeDrop", "FlashObject"),
        "dim": ref(f"{CARE}/Dim", "SpriteRenderer"),
        "cleanEffect": ref(f"{CARE}/CleanEffect"),
        "tweezerDragGuide": ref(f"{CARE}/TweezerDragGuide"),
        "tweezerTouchGuide": ref(f"{CARE}/Tools/Tweezer/TouchGuide"),
        "eyeDropGuide": ref(f"{CARE}/EyeDropGuide"),
        "nextGame": ref(LOBBY),
    }
    return obj(CARE, [{"EyeCare": fields}], [
        obj("Room", [R.sprite_renderer("care_room", ORDER_ROOM)]),
        obj("Patients", children=[care_patient(n) for n in PATIENT_NAMES]),
        obj("Dim", [R.sprite_renderer("dim", ORDER_DIM, color="#ffffff70")], active=False),
        tools(),
        particle("CleanEffect", "#ffffff", "#bfe6ff", order=30, rate=30, lifetime={"min": 0.6, "max": 1.2},
                 speed={"min": 0.5, "max": 1.5}, startSize={"min": 0.15, "max": 0.35}),
        hand_drag("TweezerDragGuide", f"{CARE}/Tools/Tweezer", f"{CARE}/Tools/Bottle", active=False),
        obj("EyeDropGuide", children=[obj(f"Ring{i + 1}", [R.sprite_renderer("eye_ring", ORDER_GUIDE, layer="CutScene")],
                                          position=(x, y - 0.3)) for i, (x, y) in enumerate(art.EYES)],
            active=False),
    ], active=False)


def scene():
    return {"objects": [main_camera("Eye"), start_object(), lobby(), medical_check(), eye_care(),
                        obj(ENDING, [{"EyeEnding": {}}], active=False)]}


# ---------------------------------------------------------------- sounds

# Doctor Gando and the two patients, Wexo and Bima. Each clip carries the scene's name; the steps
# play them by these keys.
NARRATION = [
    ("intro", "안과에 온 걸 환영해요! 눈이 아픈 친구들이 기다리고 있어요. 누구부터 봐 줄까요? 친구를 눌러 주세요.",
     "Welcome to the eye clinic! Two friends with sore eyes are waiting. Who shall we see first? Tap a friend."),
    ("pain_wx", "눈이 너무 따가워요!",
     "My eyes sting so much!"),
    ("pain_bma", "눈이 간지럽고 빨개졌어요!",
     "My eyes are itchy and red!"),
    ("mag_glass", "손전등을 간도 선생님께 가져다 드려요.",
     "Bring the flashlight to Doctor Gando."),
    ("lets_look", "자, 눈을 살펴볼까요? 선생님을 꾹 누르고 있어요.",
     "Let's take a look! Press and hold Doctor Gando."),
    ("lookfor_dirty", "손전등으로 눈 주위를 비춰서 먼지를 찾아요.",
     "Shine the flashlight around the eyes to find the dust."),
    ("remove_dirty", "찾은 먼지에 바람을 대고 날려 보내요.",
     "Hold the puffer on the dust to blow it away."),
    ("put_medicine", "이제 하트에 약을 발라 줘요.",
     "Now let's put medicine on the hearts."),
    ("cotton_medicine", "핀셋을 약병에 넣어 약을 묻혀요. 그리고 하트를 톡톡 두드려요.",
     "Dip the tweezers into the medicine bottle, then tap them on each heart."),
    ("drops", "안약을 눈 위에 대고 잠깐 기다려요.",
     "Hold the eye drops over each eye for a moment."),
    ("all_done", "치료가 모두 끝났어요!",
     "All done!"),
    ("refresh_wx", "와, 눈이 시원해요! 고마워요, 간도 선생님!",
     "Wow, my eyes feel so fresh! Thank you, Doctor Gando!"),
    ("refresh_bma", "이제 잘 보여요! 고마워요, 선생님!",
     "I can see clearly now! Thank you, doctor!"),
]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "select_character": ("sparkle", False, 1.0, 1), "common_star_particle": ("sparkle", False, 1.0, 2),
    "touch_tool": ("tick", False, 1.0, 2), "return_obj": ("tick", False, 0.8, 1),
    "light_eye": ("sparkle", True, 0.5, 1), "appear_tool": ("pop", False, 1.0, 2),
    "disappear_tool": ("pop", False, 0.8, 1), "drag_light": ("tick", False, 0.3, 1),
    "find_dirty": ("success", False, 0.8, 2), "cleaner": ("knock1~3", True, 0.5, 1),
    "clean_eyes": ("sparkle", False, 1.0, 1), "ready_tweezer": ("pop", False, 1.0, 1),
    "lock_tweezer": ("knock1", False, 1.0, 1), "touch_tweezer": ("tick", False, 1.0, 2),
    "drop_eyewash": ("knock2", True, 0.5, 1),
}


def sound_sheet():
    s = sounds.Sheet.of("Eye", "eye_", ("bgm_eye", "core_theme", 0.5), NARRATION, EFFECTS)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, art.all_clips(), ".clip.json")
    written += output.write("resources/Data/EyeData.json", EYE_DATA)
    written += sound_sheet().write("Eye", "eye", "The eye clinic's narration: Doctor Gando and the two patients,\n"
                                   "Wexo and Bima.")
    written += output.write("scenes/Eye.json", check.document("Eye", exit.add_exit_button(scene()), {}))
    print(f"eye content: {written} file(s) changed")


if __name__ == "__main__":
    main()
