"""Generates the cold clinic's content: its placeholder art and clips, its tuning asset, the sound
table, its narration lines and the scene content/scenes/Cold.json. The output is committed; the
game loads it as it stands. Run from anywhere: python3 tools/scenegen/cold_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cold_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import Res, flash_object, main_camera, obj, particle, ref, start_object  # noqa: E402

R = Res("cold/")

# Sorting orders, back to front.
ORDER_ROOM, ORDER_BED, ORDER_FIGURE, ORDER_PROP, ORDER_NIGHT = -100, -60, -30, 10, 25
ORDER_DIM, ORDER_TARGET, ORDER_CLOSEUP, ORDER_MARK, ORDER_TOOL, ORDER_HINT, ORDER_EFFECT = 30, 35, 35, 36, 40, 46, 47

THERMOMETER_AT = (-5.5, -1.9)  # on the bedside table
ICEPACK_AT = (-5.6, -1.9)
CUP_AT = (-5.6, -1.9)
MAGNIFIER_AT = (5.4, -2.6)
BIMA_AT, ZUNA_AT = (-1.6, -1.3), (-4.2, -1.3)

INTRO, TEMP, EXAMINE, BED, ICE, WATER = "ColdIntro", "ColdTempurature", "ColdExamine", "ColdBed", "ColdIce", "ColdWater"
DONE = "DoneRow"
DONE_NAMES = ["Thermometer", "Stethoscope", "Magnifier", "IcePack", "Water", "Sleep"]
QUESTION_MARKS = [(-1.05, -0.3), (0.0, 0.1), (1.05, -0.3)]  # on the tonsils and the throat


def room():
    bima = flash_object("Bima", "Room/Bima", {
        "idle": (cast.CLIPS + "bima", "idle", ORDER_FIGURE, True),
        "worry": (cast.CLIPS + "bima", "sad", ORDER_FIGURE, True),
        "ice": (cast.CLIPS + "bima", "happy", ORDER_FIGURE, True),
        "water": (cast.CLIPS + "bima", "talk", ORDER_FIGURE, True)}, default="idle", position=BIMA_AT)
    ruvo = flash_object("Ruvo", "Room/Ruvo", {
        "sick": (R.clip_path("ruvo_bed"), "sick", ORDER_FIGURE, True),
        "finish": (R.clip_path("ruvo_bed"), "finish", ORDER_FIGURE, False)}, default="sick", position=art.HEAD)
    for figure in (bima, ruvo):  # the figures breathe from the start
        for child in figure["children"]:
            for c in child["components"]:
                if "FrameClipController" in c and child["name"] in ("idle", "sick"):
                    c["FrameClipController"]["autoPlay"] = True
    return obj("Room", children=[
        obj("Background", [R.sprite_renderer("room", ORDER_ROOM)]),
        obj("Bed", [R.sprite_renderer("bed", ORDER_BED)], position=(1.7, -0.3)),
        ruvo, bima,
        obj("Zuna", R.clip(cast.CLIPS + "zuna", "happy", ORDER_FIGURE), position=ZUNA_AT, active=False),
        obj("NightDim", [R.sprite_renderer("room", ORDER_NIGHT, color="#0b153000")]),
        obj("Dim", [R.sprite_renderer("room", ORDER_DIM, color="#00000000")]),
    ])


def camera_canvas(name, children, order):
    c = ui.canvas(name, children, mode="ScreenSpaceCamera", order=order, layer="WorldUI", raycast=False)
    c["components"][0]["Canvas"]["worldCamera"] = ref("Main Camera", "Camera")
    return c


def done_row():
    xs = [-150 + 100 * i for i in range(len(DONE_NAMES))]  # right of the sign
    slots = [ui.image(n, R.sprite("done_slot"), (x, -60), (90, 90), "top") for n, x in zip(DONE_NAMES, xs)]
    icons = [ui.image(n, R.sprite("done_" + k), (x, -60), (90, 90), "top")
             for n, k, x in zip(DONE_NAMES, art.DONE_KINDS, xs)]
    for i in icons:  # each pops up from nothing when its examination or activity is done
        i["scale"] = [0, 0, 0]
    return camera_canvas(DONE, [obj("Slots", [ui.rect(size=(0, 0), anchor="stretch")], slots),
                                obj("Icons", [ui.rect(size=(0, 0), anchor="stretch")], icons)], 50)


def gauges():
    def gauge(name, colour):
        return ui.slider(name, f"Gauges/{name}", R.sprite("gauge_back"), R.sprite("gauge_fill"), (0, -60), (420, 40),
                         "top", active=False, fill_color=colour)
    return ui.canvas("Gauges", [gauge("EarGauge", "#ff8a5b"), gauge("ScopeGauge", "#5aa9e6")], order=60,
                     raycast=False)


def icon(name):
    return ref(f"{DONE}/Icons/{name}", "Transform")


def intro_step():
    return obj(INTRO, [{"ColdIntro": {"nextGame": ref(TEMP)}}])


def temperature_step():
    here = f"{TEMP}/Thermometer"
    thermometer = obj("Thermometer", [
        {"FlashObject": {"collisionCollider": ref(here, "BoxCollider"), "userInput": ref(here, "UserInput")}},
        {"BoxCollider": {"size": [0.36, 0.36]}},          # the tip, which goes in the ear
        {"CircleCollider": {"radius": 0.85, "offset": [0.6, -0.7]}},  # the grip, which the finger holds
        {"UserInput": {"useClick": True, "useDrag": True, "touchCollider": ref(here, "CircleCollider")}},
    ], [obj("Image", [R.sprite_renderer("thermometer", ORDER_TOOL)])], position=THERMOMETER_AT, active=False)
    fields = {
        "data": "Data/ColdData",
        "uiCanvas": ref(DONE),
        "tempurature": ref(here, "FlashObject"),
        "bima": ref("Room/Bima", "FlashObject"),
        "tempuratureResult": ref(f"{TEMP}/Result"),
        "ruvoEar": ref(f"{TEMP}/Ear", "CircleCollider"),
        "dim": ref("Room/Dim", "SpriteRenderer"),
        "dragGuide": ref(f"{TEMP}/DragGuide"),
        "gauge": ref("Gauges/EarGauge", "Slider"),
        "itemUI": icon("Thermometer"),
        "nextGame": ref(EXAMINE),
    }
    return obj(TEMP, [{"ColdTempurature": fields}], [
        obj("Ear", [R.sprite_renderer("ear_ring", ORDER_TARGET), {"CircleCollider": {"radius": 0.42}}],
            position=art.EAR, active=False),
        thermometer,
        obj("Result", [R.sprite_renderer("reading", ORDER_TOOL + 1)], position=(1.0, 2.55), active=False),
        obj("DragGuide", R.clip("hint_ear", order=ORDER_HINT, layer="CutScene"), position=(-4.9, -2.6),
            active=False),
    ], active=False)


def examine_step():
    body = flash_object("Body", f"{EXAMINE}/Body", {"sigh": (R.clip_path("chest"), None, ORDER_CLOSEUP, False)},
                        default="sigh", position=(0, -0.3), collider={"BoxCollider": {"size": [3.6, 3.4]}},
                        active=False)
    mag = f"{EXAMINE}/Magnifier"
    magnifier = obj("Magnifier", [
        {"FlashObject": {"collisionCollider": ref(mag, "CircleCollider"), "userInput": ref(mag, "UserInput")}},
        {"CircleCollider": {"radius": 0.7}},
        {"UserInput": {"useClick": True, "useDrag": True}},
    ], [obj("Image", [R.sprite_renderer("magnifier", ORDER_TOOL)])], position=MAGNIFIER_AT, active=False)
    marks = [obj(f"Q{i + 1}", [R.sprite_renderer("question_mark", ORDER_MARK)], position=p)
             for i, p in enumerate(QUESTION_MARKS)]
    fields = {
        "data": "Data/ColdData",
        "dim": ref("Room/Dim", "SpriteRenderer"),
        "uiCanvas": ref(DONE),
        "gauge": ref("Gauges/ScopeGauge", "Slider"),
        "ruvoBody": ref(f"{EXAMINE}/Body", "FlashObject"),
        "screenInput": ref(f"{EXAMINE}/ScreenInput", "UserInput"),
        "holdGuide": ref(f"{EXAMINE}/HoldGuide"),
        "scope": ref(f"{EXAMINE}/Scope"),
        "scopeUI": icon("Stethoscope"),
        "ruvoMouth": ref(f"{EXAMINE}/Mouth"),
        "questionMarkList": [ref(f"{EXAMINE}/Mouth/Q{i + 1}", "Transform") for i in range(len(QUESTION_MARKS))],
        "alert": ref(f"{EXAMINE}/Mouth/Alert"),
        "magnify": ref(mag, "FlashObject"),
        "magnifyUI": icon("Magnifier"),
        "nextGame": ref(BED),
    }
    return obj(EXAMINE, [{"ColdExamine": fields}], [
        body,
        obj("Mouth", [R.sprite_renderer("big_mouth", ORDER_CLOSEUP)], marks + [
            obj("Alert", [R.sprite_renderer("alert", ORDER_MARK + 1)], active=False)], position=(0, 0.2), active=False),
        magnifier,
        obj("Scope", [R.sprite_renderer("stethoscope", ORDER_TOOL)], active=False),
        obj("HoldGuide", R.clip("hint_hold", order=ORDER_HINT, layer="CutScene"), position=(0.4, -0.6), active=False),
        # The whole screen takes the stethoscope's touches; it never moves itself.
        obj("ScreenInput", [{"BoxCollider": {"size": [40, 20]}},
                            {"UserInput": {"useClick": True, "useDrag": False, "boundraryScreen": False,
                                           "allowXAxis": False, "allowYAxis": False, "interactable": False}}]),
    ], active=False)


def bed_step():
    fields = {
        "nextGames": [ref(ICE), ref(WATER)],
        "bima": ref("Room/Bima", "FlashObject"),
        "ruvo": ref("Room/Ruvo", "FlashObject"),
        "zuna": ref("Room/Zuna"),
        "dim": ref("Room/NightDim", "SpriteRenderer"),
        "bedItemUI": icon("Sleep"),
    }
    return obj(BED, [{"ColdBed": fields}], active=False)


def clear_effect(at):
    return obj("ClearEffect", [R.sprite_renderer("clear_burst", ORDER_EFFECT, layer="WorldUI")], [
        particle("Sparkles", "#bff6ff", "#ffd34d", order=ORDER_EFFECT + 1, active=True, rate=30)],
        position=at, active=False, scale=[0.7, 0.7, 0.7])


def ice_step():
    here = f"{ICE}/IcePack"
    fields = {
        "icepackGoal": ref(f"{ICE}/Goal", "Transform"),
        "icepack": ref(here, "UserInput"),
        "dragGuide": ref(f"{ICE}/DragGuide"),
        "clearEffect": ref(f"{ICE}/ClearEffect"),
        "uiCanvas": ref(DONE),
        "itemUI": icon("IcePack"),
        "nextGame": ref(BED),
    }
    return obj(ICE, [{"ColdIce": fields}], [
        obj("Goal", position=art.FOREHEAD),
        obj("IcePack", [R.sprite_renderer("icepack", ORDER_PROP), {"BoxCollider": {"size": [1.7, 1.1]}},
                        {"UserInput": {"useClick": True, "useDrag": True, "colliderType": "Box"}}], position=ICEPACK_AT),
        obj("DragGuide", R.clip("hint_forehead", order=ORDER_HINT, layer="CutScene"), position=ICEPACK_AT,
            active=False),
        clear_effect((art.FOREHEAD[0] - 1.6, art.FOREHEAD[1] + 1.0)),
    ], active=False)


def water_step():
    here = f"{WATER}/Cup"
    cup = flash_object("Cup", here, {"pour": (R.clip_path("cup"), None, ORDER_PROP, False)}, default="pour",
                       position=CUP_AT, collider={"BoxCollider": {"size": [1.2, 1.3]}},
                       user_input={"useClick": True, "useDrag": True, "colliderType": "Box"})
    fields = {
        "cupGoal": ref(f"{WATER}/Goal", "Transform"),
        "cup": ref(here, "FlashObject"),
        "dragGuide": ref(f"{WATER}/DragGuide"),
        "clearEffect": ref(f"{WATER}/ClearEffect"),
        "uiCanvas": ref(DONE),
        "ruvo": ref(f"{WATER}/Drinking", "FrameClipController"),
        "itemUI": icon("Water"),
        "nextGame": ref(BED),
    }
    return obj(WATER, [{"ColdWater": fields}], [
        obj("Goal", position=art.MOUTH),
        cup,
        obj("Drinking", R.clip("drinking", order=ORDER_PROP + 1, loop=False, auto=False),
            position=(art.MOUTH[0] - 0.6, art.MOUTH[1] + 0.2)),
        obj("DragGuide", R.clip("hint_mouth", order=ORDER_HINT, layer="CutScene"), position=CUP_AT, active=False),
        clear_effect((art.MOUTH[0] - 1.8, art.MOUTH[1] + 1.6)),
    ], active=False)


def scene():
    return {"objects": [main_camera("Cold"), start_object(), room(), done_row(), gauges(), intro_step(),
                        temperature_step(), examine_step(), bed_step(), ice_step(), water_step()]}


# ---------------------------------------------------------------- sounds

# Ruvo has caught a cold; the nurse Bima looks after him, and Zuna comes to see him. Each clip
# carries the scene's name; the steps play them by these keys.
NARRATION = [
    ("intro", "감기 클리닉이에요. 루보가 감기에 걸렸대요.", "This is the cold clinic. Ruvo has caught a cold."),
    ("sniff", "훌쩍훌쩍… 에취!", "Sniff, sniff... Achoo!"),
    ("welcome", "어서 와요, 루보. 나는 간호사 비마예요.", "Welcome, Ruvo. I'm Bima, the nurse."),
    ("fever", "얼굴이 빨개요. 열이 나는 것 같아요.", "Your face is red. I think you have a fever."),
    ("check", "체온을 재 볼게요.", "Let's take your temperature."),
    ("ear", "체온계를 루보의 귀에 대고 기다려요.", "Hold the thermometer in Ruvo's ear and wait."),
    ("high", "열이 많이 나네요!", "That's a high fever!"),
    ("explain", "이번에는 몸 속 소리를 들어 볼게요.", "Now let's listen inside."),
    ("examine", "청진기로 진찰해요.", "We'll check you with the stethoscope."),
    ("breath", "루보, 숨을 크게 쉬어 봐요.", "Ruvo, take a deep breath."),
    ("phew", "후우~", "Phew..."),
    ("stethoscope", "청진기를 루보의 가슴에 대고 꾹 누르고 있어요.", "Press and hold the stethoscope on Ruvo's chest."),
    ("throat", "이제 목을 볼게요.", "Now let's look at the throat."),
    ("ah", "아~ 해 봐요.", "Say aah!"),
    ("tonsil", "편도가 부었어요. 그래서 목이 아팠구나.", "The tonsils are swollen. That's why your throat hurts."),
    ("feel_better", "푹 쉬면 금방 나을 거예요.", "With a good rest you'll soon feel better."),
    ("laydown", "침대에 누워서 쉬어요.", "Lie down in bed and rest."),
    ("fever_care", "얼음주머니로 열을 내려요.", "An ice pack will bring the fever down."),
    ("icepack", "얼음주머니를 루보의 이마에 올려 주세요.", "Put the ice pack on Ruvo's forehead."),
    ("done_nurse", "잘했어요!", "Well done!"),
    ("fever_down", "시원해요~ 열이 내려가고 있어요.", "Ahh, cool. The fever is going down."),
    ("take_medicine", "약을 먹고 물을 마셔요.", "Time for the medicine and some water."),
    ("give_to_ruvo", "물컵을 루보의 입에 가져다 주세요.", "Bring the cup of water to Ruvo's mouth."),
    ("drinking", "꿀꺽꿀꺽.", "Gulp, gulp."),
    ("take_sleep", "이제 푹 자요.", "Now it's time for a good sleep."),
    ("went_sleep", "잘 자요, 루보.", "Good night, Ruvo."),
    ("zzz", "쿨쿨…", "Zzz..."),
    ("smile", "아침이에요! 루보가 웃어요.", "It's morning! Ruvo is smiling."),
    ("how_feel", "루보, 기분이 어때요?", "Ruvo, how do you feel?"),
    ("well", "훨씬 좋아졌어요!", "Much better!"),
    ("almost_well", "거의 다 나았어요.", "I'm almost well."),
    ("thankyou", "고마워요, 비마 간호사님!", "Thank you, Nurse Bima!"),
    ("ending", "감기 치료 성공! 손을 깨끗이 씻어요.", "The cold is cured! Remember to wash your hands."),
]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "touch_object": ("tick", False, 1.0, 2), "hold_thermometer": ("knock3", True, 0.5, 1),
    "result_thermometer": ("success", False, 1.0, 1), "return_object": ("knock1", False, 0.8, 2),
    "hold_stethoscope": ("knock2", True, 0.5, 1), "create_qmark": ("pop", False, 1.0, 1),
    "touch_mag": ("tick", False, 1.0, 2), "remove_qmark": ("pop", False, 1.0, 3),
    "common_star_particle": ("sparkle", False, 1.0, 2), "touch_icepack": ("tick", False, 1.0, 2),
    "success_icepack": ("success", False, 1.0, 1), "return_icepack": ("knock1", False, 0.8, 2),
    "touch_cup": ("tick", False, 1.0, 2), "return_cup": ("knock1", False, 0.8, 2),
}


def sound_sheet():
    s = sounds.Sheet.of("Cold", "cold_", ("bgm_cold", "core_theme_alt", 0.5), NARRATION, EFFECTS)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, art.all_clips(THERMOMETER_AT, ICEPACK_AT, CUP_AT),
                                ".clip.json")
    written += output.write("resources/Data/ColdData.json",
                            {"type": "ColdData", "earCheckDuration": 1.5, "scopeCheckDuration": 1.5})
    written += sound_sheet().write("Cold", "cold", "The cold clinic's narration: Ruvo has a cold, the nurse Bima\n"
                                   "looks after him and Zuna comes to see him.")
    written += output.write("scenes/Cold.json", check.document("Cold", exit.add_exit_button(scene())))
    print(f"cold content: {written} file(s) changed")


if __name__ == "__main__":
    main()
