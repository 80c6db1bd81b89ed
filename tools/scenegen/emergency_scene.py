"""Generates the emergency room's content: its placeholder art and clips, its tuning asset, the
sound table, its narration lines and the scene content/scenes/Emergency.json. The output is
committed; the game loads it as it stands. Run from anywhere: python3 tools/scenegen/emergency_scene.py

The visit: the ambulance backs in and the child drags the bed out (EmergencyIntro), the patient
is wheeled in (EmergencyMove), the bed run gathers first aid (EmergencyRun), Doctor Tumbel comes
to the bed (EmergencyBed), the treatment (EmergencyCare: Wexo's head bandage, Ruvo's cream and
band-aid, Zuna's cast and ice pack) and the thanks (EmergencyEnding).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import emergency_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import CAST_CLIPS, Res, call, clip_components, main_camera, obj, ref, start_object  # noqa: E402

R = Res("emergency/")
sprite_renderer, clip = R.sprite_renderer, R.clip

PATIENTS = ["Wexo", "Ruvo", "Zuna"]  # in EmergencyIntro.ECharacter order
TREATMENTS = ["Bandage", "Cream", "Gips"]  # the treatment of each patient, in the same order

# Sorting orders, back to front.
ORDER_ROOM, ORDER_BACK, ORDER_BED, ORDER_PATIENT, ORDER_ITEM = -100, -50, 0, 10, 20
ORDER_TOOL, ORDER_GUIDE, ORDER_CARD = 30, 40, 60

INTRO, MOVE, RUN, BED, CARE, ENDING = ("EmergencyIntro", "EmergencyMove", "EmergencyRun", "EmergencyBed",
                                       "EmergencyCare", "EmergencyEnding")

# Where the ambulance stops, and where the bed's slot sits on it: with the slot there the bed's
# start (-0.55 local) is inside the ambulance's open back and its end (-8 local) lies on screen.
AMBULANCE_END = (-3.34, -1.96)
BED_SLOT = (6.39, 1.46)


def figure(name, sequence, position, scale=0.8, order=ORDER_PATIENT, active=False):
    """A cast member standing (or sitting) at `position`, playing one of its sequences."""
    return obj(name, clip_components(CAST_CLIPS + name.lower(), sequence, order), position=position,
               scale=[scale, scale, 1], active=active)


def patients_on_bed(sequence):
    """The three patients sitting on a bed, one shown at a time."""
    return [figure(n, sequence, (0, 1.2), 0.7) for n in PATIENTS]


def guide(name, clip_name, position, sequence=None):
    return obj(name, clip(clip_name, sequence, ORDER_GUIDE, layer="CutScene"), position=position, active=False)


def tap_guide(name, position):
    return obj(name, clip_components("guides/hand_tap", None, ORDER_GUIDE, layer="CutScene"), position=position,
               active=False)


# ---------------------------------------------------------------- intro

def intro():
    bed_path = f"{INTRO}/Ambulance/BedSlot/Bed"
    bed = obj("Bed", [
        sprite_renderer("bed", ORDER_BED + 5),
        {"BoxCollider": {"size": [3.4, 2.4], "offset": [0, 0.6]}},
        # Pulled out to the left along the floor.
        {"UserInput": {"useClick": False, "useDrag": True, "colliderType": "Box", "allowYAxis": False,
                       "interactable": False}},
    ], [figure(n, "sad", (0, 1.2), 0.7, ORDER_PATIENT + 5) for n in PATIENTS], position=(-0.55, -0.5))
    ambulance = obj("Ambulance", children=[
        obj("Body", [sprite_renderer("ambulance", ORDER_BED)], position=(8.6, 1.2)),
        obj("BedSlot", children=[bed], position=BED_SLOT),
    ], position=(13.9, AMBULANCE_END[1]))
    fields = {
        "ambulance": ref(f"{INTRO}/Ambulance", "Transform"),
        "dragGuide": ref(f"{INTRO}/DragGuide"),
        "characters": [ref(f"{bed_path}/{n}") for n in PATIENTS],
        "bed": ref(bed_path, "UserInput"),
        "nextGame": ref(MOVE),
    }
    return obj(INTRO, [{"EmergencyIntro": fields}], [
        obj("Street", [sprite_renderer("street", ORDER_ROOM)]),
        ambulance,
        guide("DragGuide", "hint_bed", (3.4, -1.2)),
    ])


# ---------------------------------------------------------------- wheeled in

def move():
    return obj(MOVE, [{"EmergencyMove": {"characters": [ref(f"{MOVE}/Bed/{n}") for n in PATIENTS],
                                         "nextGame": ref(RUN)}}], [
        obj("Corridor", [sprite_renderer("corridor", ORDER_ROOM)]),
        obj("SpeedLines", clip("speed_lines", order=ORDER_BACK), position=(0.4, -0.9)),
        obj("Bed", [sprite_renderer("bed", ORDER_BED)], patients_on_bed("sad"), position=(-1, -1.6),
            scale=[1.3, 1.3, 1]),
    ], active=False)


# ---------------------------------------------------------------- the bed run

ITEMS = ["first_aid_kit", "medicine_bottle", "bandage_item", "band_aid_item"]
ITEM_GOAL = ((0, -1.9), (2.0, 0.4))       # centre, size: across x -1..1 on the floor
BOMB_GOAL = ((-3.6, -1.9), (1.2, 0.4))    # x -4.2..-3: away from the bed at rest and when pushed
ITEM_SPAWN = ((0, 6.2), (2.0, 0.6))
BOMB_SPAWN = ((-3.6, 6.2), (1.2, 0.6))


def item_template(i, name):
    path = f"{RUN}/Templates/Item{i + 1}"
    return obj(f"Item{i + 1}", [
        {"FlashObject": {"collisionCollider": ref(path, "BoxCollider")}},
        {"BoxCollider": {"size": [0.9, 0.9]}},
    ], [obj("Image", [sprite_renderer(name, ORDER_ITEM)])])


def bomb_template():
    path = f"{RUN}/Templates/Bomb"
    return obj("Bomb", [
        {"FlashObject": {"collisionCollider": ref(path, "BoxCollider")}},
        {"BoxCollider": {"size": [0.8, 0.8], "offset": [0, -0.08]}},
    ], [obj("Skeleton", [{"MeshRenderer": {"sortingOrder": ORDER_ITEM}},
                         {"SkeletonAnimation": {"clip": R.clip_path("bomb"), "animation": "1", "loop": True}}])])


def generator(name, spawn, templates, gen_time, deviation):
    centre, size = spawn
    return obj(name, [{"BoxCollider": {"size": list(size)}},
                      {"FlashObjectGenerator": {"templateList": templates, "genTime": gen_time,
                                                "deviation": deviation, "lifeTime": 6}}],
               position=centre)


def gauge():
    path = f"{RUN}/GaugeCanvas/Gauge"
    return ui.canvas("GaugeCanvas", [
        ui.slider("Gauge", path, R.sprite("gauge_back"), R.sprite("gauge_fill"), position=(40, -56), size=(600, 44),
                  anchor="top", max_value=6, extra=[{"SmoothSlider": {}}]),
        ui.image("Icon", R.sprite("gauge_icon"), position=(-300, -56), size=(80, 80), anchor="top"),
    ], order=10, raycast=False)


def run():
    templates = [ref(f"{RUN}/Templates/Item{i + 1}", "FlashObject") for i in range(len(ITEMS))]
    fields = {
        "data": "Data/EmergencyData",
        "screenInput": ref(f"{RUN}/ScreenInput", "UserInput"),
        "runner": ref(f"{RUN}/Runner", "Transform"),
        "gauge": ref(f"{RUN}/GaugeCanvas/Gauge", "SmoothSlider"),
        "itemGenerator": ref(f"{RUN}/ItemGenerator", "FlashObjectGenerator"),
        "bombGenerator": ref(f"{RUN}/BombGenerator", "FlashObjectGenerator"),
        "itemGoalArea": ref(f"{RUN}/ItemGoalArea", "BoxCollider"),
        "bombGoalArea": ref(f"{RUN}/BombGoalArea", "BoxCollider"),
        "characters": [ref(f"{RUN}/Runner/{n}") for n in PATIENTS],
        "camTweener": ref("Main Camera", "TweenComponent"),
        "nextGame": ref(BED),
    }
    return obj(RUN, [{"EmergencyRun": fields}], [
        obj("Hall", [sprite_renderer("hall", ORDER_ROOM)]),
        # The bed's box is the catch area: the bed and the patient on it.
        obj("Runner", [sprite_renderer("bed", ORDER_BED), {"BoxCollider": {"size": [3.2, 2.2], "offset": [0, 0.5]}}],
            patients_on_bed("sad"), position=(-6, -0.5)),
        generator("ItemGenerator", ITEM_SPAWN, templates, 1, 0.2),
        generator("BombGenerator", BOMB_SPAWN, [ref(f"{RUN}/Templates/Bomb", "FlashObject")], 2.6, 0.6),
        obj("ItemGoalArea", [{"BoxCollider": {"size": list(ITEM_GOAL[1])}}], position=ITEM_GOAL[0]),
        obj("BombGoalArea", [{"BoxCollider": {"size": list(BOMB_GOAL[1])}}], position=BOMB_GOAL[0]),
        # What the spawners clone; never shown themselves.
        obj("Templates", children=[item_template(i, n) for i, n in enumerate(ITEMS)] + [bomb_template()],
            active=False),
        # The whole screen pushes the bed.
        obj("ScreenInput", [{"BoxCollider": {"size": [40, 20]}},
                            {"UserInput": {"useClick": True, "useDrag": False, "boundraryScreen": False,
                                           "interactable": False}}]),
        gauge(),
    ], active=False)


# ---------------------------------------------------------------- the doctor at the bed

def bed_step():
    return obj(BED, [{"EmergencyBed": {
        "characters": [ref(f"{BED}/Bed/{n}") for n in PATIENTS],
        "tumbel": ref(f"{BED}/Tumbel", "UserInput"),
        "touchGuide": ref(f"{BED}/TouchGuide"),
        "nextGame": ref(CARE),
    }}], [
        obj("Room", [sprite_renderer("care_room", ORDER_ROOM)]),
        obj("Bed", [sprite_renderer("bed", ORDER_BED)], patients_on_bed("sad"), position=(-2.6, -2.2),
            scale=[1.4, 1.4, 1]),
        obj("Tumbel", clip_components(CAST_CLIPS + "tumbel", "idle", ORDER_PATIENT) + [
            {"CircleCollider": {"radius": 1.3}},
            {"UserInput": {"useClick": True, "useDrag": False, "interactable": False}},
        ], position=(4.2, -0.9), scale=[1.2, 1.2, 1]),
        tap_guide("TouchGuide", (4.6, -0.6)),
    ], active=False)


# ---------------------------------------------------------------- treatments

def success_effect():
    return obj("SuccessEffect", [sprite_renderer("success_card", ORDER_CARD, layer="WorldUI")], position=(0, 0.3),
               scale=[0.9, 0.9, 1], active=False)


def draggable(name, sprite, position, order=ORDER_TOOL, radius=0.8, interactable=True, active=True, euler=None,
              offset=None):
    collider = {"radius": radius}
    if offset:
        collider["offset"] = list(offset)
    extra = {"euler": [0, 0, euler]} if euler else {}
    return obj(name, [sprite_renderer(sprite, order), {"CircleCollider": collider},
                      {"UserInput": {"useClick": True, "useDrag": True, "interactable": interactable}}],
               position=position, active=active, **extra)


def bandage():
    p = f"{CARE}/Bandage"
    fields = {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "bottle": ref(f"{p}/Bottle", "Transform"),
        "cotton": ref(f"{p}/Cotton", "UserInput"),
        "roll": ref(f"{p}/Roll", "UserInput"),
        "cream": ref(f"{p}/Disinfectant", "SpriteRenderer"),
        "headBandage": ref(f"{p}/HeadBandage", "FrameClipController"),
        "headArea": ref(f"{p}/HeadArea", "BoxCollider"),
    }
    head_bandage = obj("HeadBandage", [
        {"MeshRenderer": {"sortingOrder": ORDER_ITEM + 2, "enabled": False}},
        {"FrameClip": {"clip": R.clip_path("head_bandage")}},
        {"FrameClipController": {"autoPlay": False, "loopMode": "Once",
                                 "stopped": [call(p, "Bandage", "OnCompleteHeadBandageAnimation")]}},
    ], position=(0.4, 2.2))
    return obj("Bandage", [{"Bandage": fields}], [
        obj("Wexo", [{"SpriteRenderer": {"sprite": cast.ART + "wexo_head", "sortingOrder": ORDER_PATIENT}}],
            [obj("Eyes", [{"SpriteRenderer": {"sprite": cast.ART + "eyes_sad", "sortingOrder": ORDER_PATIENT + 1}}]),
             obj("Mouth", [{"SpriteRenderer": {"sprite": cast.ART + "mouth_frown",
                                               "sortingOrder": ORDER_PATIENT + 1}}], position=(0, 0.22)),
             obj("Plate", [{"SpriteRenderer": {"sprite": cast.ART + "wexo_plate", "sortingOrder": ORDER_PATIENT}}],
                 position=(0, -1.25))],
            position=(0.4, 1.3), scale=[2.4, 2.4, 1]),
        obj("Wound", [sprite_renderer("wound", ORDER_PATIENT + 2)], position=(0.6, 2.34)),
        obj("Disinfectant", [sprite_renderer("disinfectant", ORDER_PATIENT + 3, color=[1, 1, 1, 0])],
            position=(0.6, 2.34)),
        head_bandage,
        obj("HeadArea", [{"BoxCollider": {"size": [3.6, 3.2]}}], position=(0.4, 1.6)),
        obj("Bottle", [sprite_renderer("bottle", 0)], position=(-3.63, 0)),
        draggable("Cotton", "tweezers", (4.2, -2.2), radius=0.7, euler=30),
        draggable("Roll", "roll", (11, 0), radius=0.8, interactable=False),
        success_effect(),
    ], active=False)


def cream():
    p = f"{CARE}/Cream"
    fields = {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "medicine": ref(f"{p}/Medicine", "UserInput"),
        "bandage": ref(f"{p}/BandAid", "UserInput"),
        "cream": ref(f"{p}/Ointment", "Transform"),
    }
    return obj("Cream", [{"Cream": fields}], [
        figure("Ruvo", "sad", (-6.2, 2.3), 0.8, active=True),
        obj("Paw", [sprite_renderer("paw", ORDER_PATIENT)], position=(-0.8, -0.4)),
        obj("Cut", [sprite_renderer("cut", ORDER_PATIENT + 1)], position=(-0.6, -0.2)),
        obj("Ointment", [sprite_renderer("ointment", ORDER_PATIENT + 2)], position=(-0.6, -0.2), scale=[0, 0, 1]),
        draggable("Medicine", "ointment_tube", (11, 2.65), radius=0.7, offset=(1.3, 0), interactable=False),
        draggable("BandAid", "band_aid", (11, 2.65), radius=0.9, interactable=False),
        success_effect(),
    ], active=False)


def gips():
    p = f"{CARE}/Gips"
    fields = {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "gipsLeft": ref(f"{p}/GipsLeft", "UserInput"),
        "gipsRight": ref(f"{p}/GipsRight", "UserInput"),
        "icepack": ref(f"{p}/Icepack", "UserInput"),
        "leftDragGuide": ref(f"{p}/LeftDragGuide"),
        "rightDragGuide": ref(f"{p}/RightDragGuide"),
        "icepackDragGuide": ref(f"{p}/IcepackDragGuide"),
    }
    return obj("Gips", [{"Gips": fields}], [
        figure("Zuna", "sad", (-5.8, 1.8), 0.9, active=True),
        obj("Arm", [sprite_renderer("arm", ORDER_PATIENT)], position=(0, 0.2)),
        draggable("GipsLeft", "cast_left", (-4.5, -3), radius=1.0),
        draggable("GipsRight", "cast_right", (4.5, -3), radius=1.0),
        # Waits off screen and takes no touches until it flies in.
        draggable("Icepack", "icepack", (11, 3.56), order=ORDER_TOOL + 2, radius=0.9, interactable=False),
        guide("LeftDragGuide", "hint_left_cast", (-4.5, -3)),
        guide("RightDragGuide", "hint_right_cast", (4.5, -3)),
        guide("IcepackDragGuide", "hint_icepack", (4.18, 3.56)),
        success_effect(),
    ], active=False)


BG_COLOURS = [[0.84, 0.92, 0.98, 1], [0.99, 0.9, 0.8, 1], [0.99, 0.88, 0.92, 1]]  # by patient


def care():
    return obj(CARE, [{"EmergencyCare": {
        "bg": ref(f"{CARE}/Backdrop", "SpriteRenderer"),
        "bgColors": BG_COLOURS,
        "characterCares": [ref(f"{CARE}/{t}", t) for t in TREATMENTS],
        "nextGame": ref(ENDING),
    }}], [obj("Backdrop", [sprite_renderer("care_backdrop", ORDER_ROOM)]), bandage(), cream(), gips()],
        active=False)


# ---------------------------------------------------------------- thanks

def ending():
    return obj(ENDING, [{"EmergencyEnding": {"characters": [ref(f"{ENDING}/{n}") for n in PATIENTS],
                                             "nextGame": ref(INTRO)}}], [
        obj("Room", [sprite_renderer("ending_room", ORDER_ROOM)]),
        figure("Tumbel", "idle", (3.2, -0.8), 1.2, active=True),
        obj("Heart", [sprite_renderer("heart", ORDER_PATIENT)], position=(0, 2.6)),
    ] + [figure(n, "happy", (-1.8, -0.6), 1.3) for n in PATIENTS], active=False)


def scene():
    shake = {"TweenComponent": {"kind": "Shake", "id": "shake", "autoplay": False, "duration": 0.4,
                                "endValue": [0.3, 0.3, 0], "vibrato": 18, "randomness": 90}}
    return {"objects": [main_camera("Emergency", extra=[shake]), start_object(), intro(), move(), run(), bed_step(),
                        care(), ending()]}


# Few catches and short pushes: a small child fills the gauge in a few seconds.
DATA = {"type": "EmergencyData", "bedRunGaugeMax": 6, "moveFrontSpeed": 14, "moveBackSpeed": 3,
        "moveFrontDurtion": 0.6,
        "levels": [{"gaugeRatio": 0.3, "dropInterval": 0.8}, {"gaugeRatio": 0.7, "dropInterval": 0.6}]}


# ---------------------------------------------------------------- sounds

# Doctor Tumbel and the three patients: Wexo, Ruvo and Zuna. Each clip carries the scene's name;
# the steps play them by these keys.
NARRATION = [
    ("intro", "삐뽀삐뽀! 구급차가 응급실에 도착했어요.", "Nee-naw! The ambulance has arrived at the emergency room."),
    ("take_patient", "침대를 왼쪽으로 끌어서 환자를 내려 주세요.", "Drag the bed to the left to bring the patient out."),
    ("pain_wx", "아야, 머리가 아파요!", "Ouch, my head hurts!"),
    ("pain_rvq", "아야, 손가락을 다쳤어요!", "Ouch, I hurt my finger!"),
    ("pain_zna", "아야, 팔이 너무 아파요!", "Ouch, my arm hurts so much!"),
    ("mv_wx", "머리가 욱신욱신해요.", "My head is throbbing."),
    ("mv_rvq", "손가락이 따끔따끔해요.", "My finger stings."),
    ("mv_zna", "팔을 움직일 수가 없어요.", "I can't move my arm."),
    ("move_hurry", "서둘러요! 응급실로 들어가요.", "Hurry! Into the emergency room."),
    ("will_care", "조금만 기다려요. 금방 치료해 줄게요.", "Hold on. We'll take care of you soon."),
    ("gather_aid", "화면을 눌러 침대를 밀어요. 구급상자를 모으고 폭탄은 피해요!",
     "Tap the screen to push the bed. Catch the first aid and dodge the bombs!"),
    ("dont_worry", "걱정 마세요!", "Don't worry!"),
    ("bomb_collision_wx", "으악!", "Whoa!"),
    ("bomb_collision_rvq", "앗, 깜짝이야!", "Yikes!"),
    ("bomb_collision_zna", "꺄악!", "Eek!"),
    ("tmb_come", "텀벨 선생님이 오셨어요. 선생님을 눌러 주세요.", "Doctor Tumbel is here. Tap the doctor."),
    ("may_i_see", "어디가 아픈지 볼까요?", "Let me see where it hurts."),
    ("hurt_wx", "넘어져서 머리를 부딪혔어요.", "I fell and bumped my head."),
    ("hurt_rvq", "종이에 손가락을 베었어요.", "I cut my finger on some paper."),
    ("hurt_zna", "놀다가 팔이 부러졌어요.", "I broke my arm while playing."),
    ("disinfect", "먼저 상처를 소독해요. 솜을 소독약에 적신 다음 상처에 발라요.",
     "First let's clean the wound. Dip the cotton in the disinfectant, then dab the wound."),
    ("bandage", "이제 붕대를 머리 위에 대고 있으면 붕대가 감겨요.",
     "Now hold the bandage over the head and it wraps around."),
    ("ointment", "손가락에 연고를 발라요. 연고를 상처로 가져가요.",
     "Let's put ointment on the finger. Bring the tube to the cut."),
    ("band_aid", "이제 반창고를 붙여 줘요.", "Now stick on a band-aid."),
    ("cast", "팔에 깁스를 해요. 깁스 두 조각을 팔에 붙여요.", "Let's put a cast on the arm. Move both halves onto it."),
    ("icepack", "얼음주머니를 팔 위에 올려요.", "Put the ice pack on the arm."),
    ("not_bad", "이제 다 나았어요!", "All better now!"),
    ("good", "정말 잘했어요!", "Well done!"),
    ("thx_wx", "고마워요, 텀벨 선생님! 이제 머리가 하나도 안 아파요.",
     "Thank you, Doctor Tumbel! My head doesn't hurt at all now."),
    ("thx_rvq", "고마워요! 손가락이 다 나았어요.", "Thank you! My finger is all better."),
    ("thx_zna", "고마워요! 팔이 훨씬 편해요.", "Thank you! My arm feels much better."),
]

# key: (clip, loop, volume, overlap). Effects use the shared tones.
EFFECTS = {
    "stop_ambulance": ("emergency_brake", False, 1.0, 1), "draged": ("pop", False, 1.0, 1),
    "common_star_particle": ("sparkle", False, 1.0, 2), "mv_bed": ("emergency_roll", False, 1.0, 2),
    "appear_drop_item": ("pop", False, 0.6, 3), "appear_drop_bomb": ("tick", False, 0.8, 2),
    "item_collision_to_bed": ("success", False, 0.8, 2), "item_collision_to_floor": ("knock1~3", False, 0.8, 3),
    "bomb_collision_to_floor": ("emergency_boom", False, 0.8, 2),
    "success_care": ("success", False, 1.0, 1),
    "touch_tweezer": ("tick", False, 1.0, 1), "ready_tweezer": ("knock2", False, 1.0, 1),
    "apply_tweezer": ("sparkle", False, 1.0, 1), "return_tweezer": ("tick", False, 0.8, 1),
    # Winds for as long as the roll is held over the head.
    "apply_head_bandage": ("emergency_whirr", True, 0.7, 1), "return_bandage2": ("tick", False, 0.8, 1),
    "touch_medicine": ("tick", False, 1.0, 1), "apply_finger_medicine": ("pop", False, 1.0, 1),
    "return_medicine": ("tick", False, 0.8, 1), "touch_bandage": ("tick", False, 1.0, 1),
    "apply_finger_bandage": ("pop", False, 1.0, 1), "return_bandage": ("tick", False, 0.8, 1),
    "touch_gips": ("tick", False, 1.0, 1), "attach_gips": ("knock3", False, 1.0, 2),
    "return_gips": ("tick", False, 0.8, 1), "touch_icepack": ("tick", False, 1.0, 1),
    "correct_icepack": ("success", False, 1.0, 1), "wrong_icepack": ("fail", False, 1.0, 1),
}


def sound_sheet():
    s = sounds.Sheet.of("Emergency", "emergency_", ("bgm_emergency", "core_theme", 0.5), NARRATION, EFFECTS)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, art.all_clips(), ".clip.json")
    written += output.write("resources/Data/EmergencyData.json", DATA)
    written += sound_sheet().write("Emergency", "emergency",
                                   "The emergency room's narration: Doctor Tumbel and the three patients.")
    written += output.write("scenes/Emergency.json", check.document("Emergency", exit.add_exit_button(scene())))
    print(f"emergency content: {written} file(s) changed")


if __name__ == "__main__":
    main()
