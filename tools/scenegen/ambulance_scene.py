"""Generates the ambulance's content: its placeholder art and clips, its tuning asset, the sound
table, its narration lines and the scene content/scenes/Ambulance.json. The output is committed;
the game loads it as it stands. Run from anywhere: python3 tools/scenegen/ambulance_scene.py

The visit: a patient calls for help (AmbulanceIntro), the crew sets off (AmbulanceReady), the
two-lane drive (AmbulanceDrive), the crew walks to the patient and gives first aid
(AmbulanceArrive: Bima's finger, Ruvo's head, Zuna's knee, Mibu's wing), and the child shuts
the doors for the ride (AmbulanceRide). Four visits, then the emergency room.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ambulance_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import (CAST_CLIPS, Res, call, clip_components, flash_object, main_camera, obj,  # noqa: E402
                            particle, ref, start_object)

R = Res("ambulance/")
sprite_renderer, clip = R.sprite_renderer, R.clip

PATIENTS = ["Bima", "Ruvo", "Zuna", "Mibu"]  # in AmbulanceIntro.ECharacter order
CARES = ["CareBima", "CareRuvo", "CareZuna", "CareMibu"]  # the first aid of each patient, same order
PLACES = ["place_bima", "place_ruvo", "place_zuna", "place_mibu"]

ORDER_ROOM, ORDER_SIDE, ORDER_PATIENT, ORDER_DIM, ORDER_CARE, ORDER_ITEM = -100, -80, 10, 50, 60, 70
ORDER_GUIDE, ORDER_CARD = 90, 100

INTRO, READY, DRIVE, ARRIVE, RIDE = "AmbulanceIntro", "AmbulanceReady", "AmbulanceDrive", "AmbulanceArrive", \
    "AmbulanceRide"

LINE_Y = -1.94  # between the lanes (-0.83 and -3.05)


def figure(name, sequence, position, scale=1.0, order=ORDER_PATIENT, active=False):
    return obj(name, clip_components(CAST_CLIPS + name.lower(), sequence, order), position=position,
               scale=[scale, scale, 1], active=active)


def guide(name, clip_name, position):
    return obj(name, clip(clip_name, None, ORDER_GUIDE, layer="CutScene"), position=position, active=False)


# ---------------------------------------------------------------- the call for help

def intro():
    return obj(INTRO, [{"AmbulanceIntro": {
        "characters": [ref(f"{INTRO}/{n}") for n in PATIENTS],
        "bubble": ref(f"{INTRO}/BubbleRoot/Bubble", "Transform"),
        "nextGame": ref(READY),
    }}], [obj("Room", [sprite_renderer("call_room", ORDER_ROOM)])]
        + [figure(n, "sad", (2.6, -1.4), 1.5) for n in PATIENTS]
        + [obj("BubbleRoot", children=[obj("Bubble", [sprite_renderer("bubble", ORDER_PATIENT + 5)],
                                           position=(-12, -2.5))], position=(0, 4.5))])


def ready():
    return obj(READY, [{"AmbulanceReady": {"nextGame": ref(DRIVE)}}], [
        obj("Garage", [sprite_renderer("garage", ORDER_ROOM)]),
        obj("Ambulance", [sprite_renderer("ambulance_side", ORDER_PATIENT - 2)], position=(2.4, -1.6),
            scale=[2.2, 2.2, 1]),
        figure("Tumbel", "happy", (-4.6, -1.6), 1.3, active=True),
        figure("Wexo", "happy", (-2.2, -1.6), 1.3, active=True),
    ], active=False)


# ---------------------------------------------------------------- the drive

def car_template(name, sprite, tag):
    path = f"{DRIVE}/Templates/{name}"
    return obj(name, [{"FlashObject": {"collisionCollider": ref(path, "BoxCollider")}},
                      {"BoxCollider": {"size": [2.3, 1.0], "offset": [0, 0.1]}}],
               [obj("Image", [sprite_renderer(sprite, 3)], position=(0, 0.25))], tag=tag)


def road(name, sprite, scroll):
    return obj(name, [sprite_renderer(sprite, ORDER_ROOM)],
               [obj("Scroll", clip(scroll, order=ORDER_SIDE))], active=False)


def gauge():
    path = f"{DRIVE}/GaugeCanvas/Gauge"
    slider = ui.slider("Gauge", path, R.sprite("gauge_back"), R.sprite("gauge_fill"), position=(40, -56),
                       size=(600, 44), anchor="top", max_value=8)
    # Under the gauge, so it fades with it.
    slider["children"].append(ui.image("Icon", R.sprite("gauge_icon"), position=(-330, 0), size=(80, 80)))
    return ui.canvas("GaugeCanvas", [slider], order=10, raycast=False)


def drive():
    amb = f"{DRIVE}/Ambulance"
    fields = {
        "data": "Data/AmbulanceData",
        "gauge": ref(f"{DRIVE}/GaugeCanvas/Gauge", "Slider"),
        "roadTypeList": [ref(f"{DRIVE}/RoadCity"), ref(f"{DRIVE}/RoadCountry")],
        "screenInput": ref(f"{DRIVE}/ScreenInput", "UserInput"),
        "lineDivide": ref(f"{DRIVE}/LineDivide", "Transform"),
        "ambulance": ref(amb, "FlashObject"),
        "carGenerator": ref(f"{DRIVE}/CarGenerator", "FlashObjectGenerator"),
        "cameraTweener": ref("Main Camera", "TweenComponent"),
        "motionClip": ref(amb, "MotionBlurSwfClip"),
        "nextGame": ref(ARRIVE),
    }
    templates = [ref(f"{DRIVE}/Templates/{n}", "FlashObject") for n in ("BoostCar", "RedCar", "BlueCar")]
    return obj(DRIVE, [{"AmbulanceDrive": fields}], [
        road("RoadCity", "road_city", "road_city"),
        road("RoadCountry", "road_country", "road_country"),
        obj("LineDivide", position=(0, LINE_Y)),
        # The trail copies the body's clip under the ambulance: the body is its only clip.
        obj("Ambulance", [{"FlashObject": {"collisionCollider": ref(amb, "BoxCollider")}},
                          {"BoxCollider": {"size": [3.0, 1.0], "offset": [0, 0.1]}},
                          {"MotionBlurSwfClip": {"target": ref(f"{amb}/Body", "FrameClip"), "interval": 0.15,
                                                 "duration": 0.6, "dir": -2.5}}],
            [obj("Body", clip("ambulance_body", order=4), position=(0, 0.3))], position=(-5.22, -3.05)),
        obj("CarGenerator", [{"FlashObjectGenerator": {"templateList": templates, "genTime": 1.5, "deviation": 0.4,
                                                       "lifeTime": 8, "cancelRatio": 0.1}}], position=(11, LINE_Y)),
        obj("Templates", children=[car_template("BoostCar", "boost_car", "Correct"),
                                   car_template("RedCar", "car_red", "Wrong"),
                                   car_template("BlueCar", "car_blue", "Wrong")], active=False),
        # The whole screen: above the line the top lane, below it the bottom lane.
        obj("ScreenInput", [{"BoxCollider": {"size": [40, 20]}},
                            {"UserInput": {"useClick": True, "useDrag": True, "boundraryScreen": False, "colliderType": "Box",
                                           "allowXAxis": False, "allowYAxis": False, "interactable": False}}]),
        gauge(),
    ], active=False)


# ---------------------------------------------------------------- the first aid

def success_effect():
    return obj("SuccessEffect", [sprite_renderer("success_card", ORDER_CARD, layer="WorldUI")], position=(0, 0.3),
               scale=[0.9, 0.9, 1], active=False)


def draggable(name, sprite, position, radius=0.8, active=True, order=ORDER_ITEM):
    return obj(name, [sprite_renderer(sprite, order), {"CircleCollider": {"radius": radius}},
                      {"UserInput": {"useClick": True, "useDrag": True}}], position=position, active=active)


def spot(name, sprite, position, order=ORDER_ITEM - 2):
    return obj(name, [sprite_renderer(sprite, order)], position=position, active=False)


def plate(pid, position):
    return obj("Plate", [sprite_renderer(cast.ART + pid + "_plate", ORDER_CARE + 1)], position=position)


MIBU_SPOTS = [(-2.6, 1.1), (-1.0, 0.5), (0.6, -0.1)]
MIBU_PLASTERS = [(4.8, 2.4), (4.8, 0.2), (4.8, -2.0)]


def care_mibu():
    p = f"{ARRIVE}/Cares/CareMibu"
    return obj("CareMibu", [{"CareMibu": {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "dragItemList": [ref(f"{p}/Plaster{i + 1}", "UserInput") for i in range(3)],
        "applyList": [ref(f"{p}/Spot{i + 1}") for i in range(3)],
    }}], [obj("Wing", [sprite_renderer("wing", ORDER_CARE)], position=(-1, 0.5)), plate("mibu", (-1, -2.4))]
        + [obj(f"Scratch{i + 1}", [sprite_renderer("scratch", ORDER_CARE + 1)], position=s)
           for i, s in enumerate(MIBU_SPOTS)]
        + [spot(f"Spot{i + 1}", "plaster_on", s) for i, s in enumerate(MIBU_SPOTS)]
        + [draggable(f"Plaster{i + 1}", "plaster", s) for i, s in enumerate(MIBU_PLASTERS)]
        + [success_effect()], active=False)


def care_bima():
    p = f"{ARRIVE}/Cares/CareBima"
    return obj("CareBima", [{"CareBima": {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "medicine": ref(f"{p}/Cream", "FlashObject"),
        "bandage": ref(f"{p}/Plaster", "UserInput"),
        "applyMedicine": ref(f"{p}/FingerCream", "CircleCollider"),
        "applyBandage": ref(f"{p}/PlasterOn"),
        "applyParticle": ref(f"{p}/Sparkles"),
    }}], [
        obj("Finger", [sprite_renderer("finger", ORDER_CARE)], position=(-1.2, 0)), plate("bima", (-1.2, -1.6)),
        obj("Scratch", [sprite_renderer("scratch", ORDER_CARE + 1)], position=(1.0, 0.1)),
        # The finger's area; the cream on it shows once it is put on.
        obj("FingerCream", [{"CircleCollider": {"radius": 0.5}}],
            [obj("Image", [sprite_renderer("cream_on", ORDER_CARE + 2)])], position=(1.0, 0.1)),
        spot("PlasterOn", "bandage_on", (1.0, 0.1)),
        particle("Sparkles", "#ffffff", "#9ec3e6", order=ORDER_ITEM + 5),
        obj("Cream", [{"FlashObject": {"collisionCollider": ref(f"{p}/Cream", "CircleCollider"),
                                       "userInput": ref(f"{p}/Cream", "UserInput")}},
                      {"CircleCollider": {"radius": 0.7}}, {"UserInput": {"useClick": True, "useDrag": True}}],
            [obj("Image", [sprite_renderer("cream_tube", ORDER_ITEM)])], position=(4.6, -2.6)),
        draggable("Plaster", "plaster", (4.6, -2.6), active=False),
        success_effect(),
    ], active=False)


def care_zuna():
    p = f"{ARRIVE}/Cares/CareZuna"
    return obj("CareZuna", [{"CareZuna": {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "swab": ref(f"{p}/Swab", "UserInput"),
        "bandage": ref(f"{p}/Bandage", "UserInput"),
        "applySwab": ref(f"{p}/MedicineOn"),
        "applyBandage": ref(f"{p}/BandageOn"),
    }}], [
        obj("Knee", [sprite_renderer("knee", ORDER_CARE)], position=(-0.6, 0.2)), plate("zuna", (-0.6, -2.2)),
        obj("Scratch", [sprite_renderer("scratch", ORDER_CARE + 1)], position=(-0.6, 0.4)),
        spot("MedicineOn", "medicine_on", (-0.6, 0.4)),
        spot("BandageOn", "bandage_on", (-0.6, 0.4), order=ORDER_ITEM - 1),
        draggable("Swab", "swab", (4.6, -2.4)),
        draggable("Bandage", "bandage_pad", (4.6, -2.4), radius=0.9, active=False),
        success_effect(),
    ], active=False)


def care_ruvo():
    p = f"{ARRIVE}/Cares/CareRuvo"
    head = f"{p}/Head"
    return obj("CareRuvo", [{"CareRuvo": {
        "successEffect": ref(f"{p}/SuccessEffect"),
        "characterInput": ref(head, "UserInput"),
        "character": ref(head, "FrameClipController"),
    }}], [
        # Ruvo's head with the bandage: it winds on while the child holds, stopping at each turn.
        obj("Head", [{"MeshRenderer": {"sortingOrder": ORDER_CARE}}, {"FrameClip": {"clip": R.clip_path("head_bandage")}},
                     {"FrameClipController": {"autoPlay": False, "loopMode": "Once"}},
                     {"SwfClipEventByFrameList": {"frames": [9, 19], "onFrameReached": [
                         call(head, "FrameClipController", "Stop", False), call(p, "CareRuvo", "OnArounded")]}},
                     {"SwfClipEndEvent": {"onFrameReached": [call(p, "CareRuvo", "OnEndedCharacterAnimation")]}},
                     {"CircleCollider": {"radius": 1.8}},
                     {"UserInput": {"useClick": True, "useDrag": False}}], position=(0, 0.6)),
        plate("ruvo", (0, -2.3)),
        success_effect(),
    ], active=False)


APPEAR = [  # scale, out, in: the crew walks in from the left to stand before the patient
    ([1, 1, 1], [-12, -1.4, 0], [-2.0, -1.4, 0]),
    ([1, 1, 1], [-12, -1.6, 0], [-2.4, -1.6, 0]),
    ([1.1, 1.1, 1], [-12, -1.2, 0], [-1.8, -1.2, 0]),
    ([0.95, 0.95, 1], [-12, -1.5, 0], [-2.2, -1.5, 0]),
]


def arrive():
    return obj(ARRIVE, [{"AmbulanceArrive": {
        "bg": ref(f"{ARRIVE}/Place", "SpriteRenderer"),
        "bgSprites": [R.sprite(s) for s in PLACES],
        "dim": ref(f"{ARRIVE}/Dim", "SpriteRenderer"),
        "characters": [ref(f"{ARRIVE}/{n}") for n in PATIENTS],
        "walkRoot": ref(f"{ARRIVE}/Crew", "Transform"),
        "tumbel": ref(f"{ARRIVE}/Crew/Tumbel", "FrameClipController"),
        "wexo": ref(f"{ARRIVE}/Crew/Wexo", "FrameClipController"),
        "appearInfos": [{"scale": s, "outPos": o, "inPos": i} for s, o, i in APPEAR],
        "cares": [ref(f"{ARRIVE}/Cares/{c}", c) for c in CARES],
        "nextGame": ref(RIDE),
    }}], [
        obj("Place", [sprite_renderer(PLACES[0], ORDER_ROOM)]),
        obj("Dim", [sprite_renderer("dim", ORDER_DIM, color=[1, 1, 1, 0.55])], active=False),
    ] + [figure(n, "sad", (3.4, -1.3), 1.4) for n in PATIENTS] + [
        obj("Crew", children=[
            obj("Tumbel", clip_components(R.clip_path("walk_tumbel"), None, ORDER_PATIENT + 2), position=(-1.2, 0)),
            obj("Wexo", clip_components(R.clip_path("walk_wexo"), None, ORDER_PATIENT + 2), position=(0.9, 0)),
        ], position=(-12, -1.4), active=False),
        obj("Cares", children=[care_bima(), care_ruvo(), care_zuna(), care_mibu()]),
    ], active=False)


# ---------------------------------------------------------------- the doors

def door(name, side, position):
    path = f"{RIDE}/{name}"
    # The touch area covers the open door at the side as well as where it shuts.
    collider = {"BoxCollider": {"size": [3.0, 4.4], "offset": [-0.55 if side == "left" else 0.55, 0]}}
    return flash_object(name, path, {"close": (R.clip_path(f"door_{side}"), "close", ORDER_PATIENT + 5, False)},
                        "close", position=position, collider=collider,
                        user_input={"useClick": True, "useDrag": True, "colliderType": "Box", "allowXAxis": False,
                                    "allowYAxis": False,
                                    "boundraryScreen": False, "interactable": False})


def ride():
    return obj(RIDE, [{"AmbulanceRide": {
        "characterList": [ref(f"{RIDE}/{n}") for n in PATIENTS],
        "doors": [ref(f"{RIDE}/LeftDoor", "FlashObject"), ref(f"{RIDE}/RightDoor", "FlashObject")],
        "leftDragGuide": ref(f"{RIDE}/LeftDragGuide"),
        "rightDragGuide": ref(f"{RIDE}/RightDragGuide"),
        "car": ref(f"{RIDE}/Car"),
        "nextGame": ref(INTRO),
    }}], [
        obj("Back", [sprite_renderer("ride_back", ORDER_ROOM)]),
        obj("Car", [sprite_renderer("ambulance_back", ORDER_PATIENT - 5)], position=(0, -0.2), scale=[1.5, 1.5, 1]),
    ] + [figure(n, "happy", (0, -0.8), 1.1) for n in PATIENTS] + [
        door("LeftDoor", "left", (-1.05, -0.3)),
        door("RightDoor", "right", (1.05, -0.3)),
        guide("LeftDragGuide", "hint_left_door", (-2.2, -1.2)),
        guide("RightDragGuide", "hint_right_door", (2.2, -1.2)),
    ], active=False)


def scene():
    shake = {"TweenComponent": {"kind": "Shake", "id": "shake", "autoplay": False, "duration": 0.4,
                                "endValue": [0.3, 0.3, 0], "vibrato": 18, "randomness": 90}}
    return {"objects": [main_camera("Ambulance", extra=[shake]), start_object(), intro(), ready(), drive(), arrive(),
                        ride()]}


# A short drive: a boost makes the game half as fast again, a crash slows it for a moment.
DATA = {"type": "AmbulanceData", "driveTime": 8, "extraCarSpeed": 7, "boostTimeScale": 1.5, "boostDuration": 2,
        "slowTimeScale": 0.6, "slowDuration": 1.5}


# ---------------------------------------------------------------- sounds

# The crew (Tumbel and Wexo) and the four patients: Bima, Ruvo, Zuna and Mibu.
NARRATION = [
    ("popup_hurt_bma", "도와주세요! 손가락을 다쳤어요!", "Help! I hurt my finger!"),
    ("popup_hurt_rvq", "도와주세요! 머리를 부딪혔어요!", "Help! I bumped my head!"),
    ("popup_hurt_zna", "도와주세요! 무릎이 까졌어요!", "Help! I scraped my knee!"),
    ("popup_hurt_mbz", "도와주세요! 날개를 다쳤어요!", "Help! I hurt my wing!"),
    ("intro", "누군가 다쳤대요. 구급차가 출동해요!", "Someone is hurt. The ambulance is on its way!"),
    ("lets_go", "구급대, 출동!", "Rescue team, let's go!"),
    ("lets_go_wx", "네, 어서 가요!", "Right, let's hurry!"),
    ("lets_drive", "위나 아래를 눌러 차선을 바꿔요. 노란 차를 따라가면 빨라져요!",
     "Tap above or below to change lanes. Follow the yellow cars to go faster!"),
    ("opps", "앗, 조심해요!", "Oops, careful!"),
    ("hurry", "거의 다 왔어요!", "We're nearly there!"),
    ("ruok", "괜찮아요? 우리가 왔어요!", "Are you all right? We're here!"),
    ("hurt_bma", "손가락이 따끔따끔해요.", "My finger stings."),
    ("hurt_rvq", "머리가 욱신욱신해요.", "My head is throbbing."),
    ("hurt_zna", "무릎이 쓰라려요.", "My knee smarts."),
    ("hurt_mbz", "날개가 아파서 날 수가 없어요.", "My wing hurts, I can't fly."),
    ("first_aid", "응급 처치를 해 줄게요.", "Let's give you first aid."),
    ("narr_bandage_wing", "반창고를 날개의 상처에 하나씩 붙여요.", "Put a plaster on each scratch on the wing."),
    ("narr_cure_finger", "연고를 손가락에 발라요.", "Put the cream on the finger."),
    ("narr_bandage_finger", "이제 반창고를 붙여요.", "Now put on a plaster."),
    ("narr_medicine_leg", "소독약을 무릎에 발라요.", "Dab the medicine on the knee."),
    ("narr_bandage_leg", "이제 붕대를 붙여요.", "Now put the bandage on."),
    ("narr_bandage_head", "루보를 꾹 누르고 있으면 붕대가 감겨요.", "Hold Ruvo and the bandage winds round."),
    ("success", "잘했어요!", "Well done!"),
    ("thx_bma", "고마워요! 손가락이 하나도 안 아파요.", "Thank you! My finger doesn't hurt at all."),
    ("thx_rvq", "고마워요! 머리가 훨씬 나아요.", "Thank you! My head feels much better."),
    ("thx_zna", "고마워요! 이제 걸을 수 있어요.", "Thank you! I can walk again."),
    ("thx_mbz", "고마워요! 날개가 다 나았어요.", "Thank you! My wing is all better."),
    ("ending", "문을 닫았어요. 병원으로 출발!", "The doors are shut. Off to the hospital!"),
]

# key: (clip, loop, volume, overlap). Effects use the shared tones.
EFFECTS = {
    "siren": ("ambulance_siren", True, 0.6, 1), "horn": ("ambulance_horn", False, 1.0, 2),
    "speedup": ("sparkle", False, 1.0, 2), "crash": ("emergency_boom", False, 0.8, 2),
    "success_game": ("success", False, 1.0, 1), "close_door": ("knock3", False, 1.0, 2),
    "eff_success": ("sparkle", False, 1.0, 1),
    "bandage_touch2": ("tick", False, 1.0, 1), "bandage_return2": ("knock1", False, 0.8, 1),
    "bandage_wing": ("pop", False, 1.0, 2),
    "medicine_touch": ("tick", False, 1.0, 1), "medicine_return": ("knock1", False, 0.8, 1),
    "medicine_finger": ("pop", False, 1.0, 1),
    "bandage_touch0": ("tick", False, 1.0, 1), "bandage_return1": ("knock1", False, 0.8, 1),
    "bandage_finger": ("pop", False, 1.0, 1),
    "swab_touch": ("tick", False, 1.0, 1), "swab_return": ("knock1", False, 0.8, 1),
    "medicine_knee": ("pop", False, 1.0, 1),
    "bandage_touch1": ("tick", False, 1.0, 1), "bandage_return": ("knock1", False, 0.8, 1),
    "bandage_knee": ("pop", False, 1.0, 1),
}


def sound_sheet():
    s = sounds.Sheet.of("Ambulance", "ambulance_", ("bgm_ambulance", "core_theme_alt", 0.5), NARRATION, EFFECTS)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, {**art.all_clips(), **art.crew_clips()}, ".clip.json")
    written += output.write("resources/Data/AmbulanceData.json", DATA)
    written += sound_sheet().write("Ambulance", "ambulance",
                                   "The ambulance's narration: the crew Tumbel and Wexo and the four patients.")
    written += output.write("scenes/Ambulance.json", check.document("Ambulance", exit.add_exit_button(scene())))
    print(f"ambulance content: {written} file(s) changed")


if __name__ == "__main__":
    main()
