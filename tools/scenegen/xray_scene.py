"""Generates the x-ray room's content: its placeholder art, its tuning asset, the sound table, its
narration lines and the scene content/scenes/Xray.json. The output is committed; the game loads
it as it stands. Run from anywhere: python3 tools/scenegen/xray_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xray_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds  # noqa: E402
from scenelib.scene import Res, flash_object, main_camera, obj, particle, ref, sprite_renderer, start_object  # noqa: E402

R = Res("xray/")

NAMES = ["Gando", "Bima", "Wexo", "Tumbel", "Ruvo"]  # in XrayShot.ECharacter order
PIDS = art.CHARACTERS

# Sorting orders, back to front.
ORDER_ROOM, ORDER_FILM, ORDER_OUTLINE, ORDER_SLOT, ORDER_STICKER = -100, -60, -40, -20, 0
ORDER_CHARACTER, ORDER_MACHINE, ORDER_BUTTON, ORDER_CARD, ORDER_FLASH = 0, 10, 20, 50, 60

MACHINE_BEGIN = (-0.24, 3.6)  # straight above the goal, so the head does not jump when it arrives
CHARACTER_AT = (-0.24, -2.0)
BUTTON_AT = (5.8, -1.3)
FILM_AT = (-2.8, 0.0)
SPOTS = [(6.0, 2.75), (6.0, 0.95), (6.0, -0.85), (6.0, -2.65)]
WAIT_SPOT = (6.0, -5.4)  # below the tray's window: the waiting stickers slide up into the freed slots
TRAY_WINDOW = ((6.0, 0.05), (2.9, 7.4))  # centre and size of the mask the stickers are clipped to
STICKER_SCALE, STICKER_PRESS_SCALE = 0.8, 1.0

SHOT, STICKER, ENDING = "XrayShot", "XraySticker", "XrayEnding"


def world_button(name, sprite_name, label, active):
    return obj(name, [R.sprite_renderer(sprite_name, ORDER_BUTTON), {"CircleCollider": {"radius": 0.8}},
                      {"UserInput": {"useClick": True, "useDrag": False}}],
               [obj("Label", [R.sprite_renderer(label, ORDER_BUTTON)], position=(0, -1.2))],
               position=BUTTON_AT, active=active)


def shot_step():
    fields = {
        "data": "Data/XrayData",
        "xray": ref(f"{SHOT}/Xray", "Transform"),
        "characters": [ref(f"{SHOT}/Characters/{n}") for n in NAMES],
        "buttonDown": ref(f"{SHOT}/ButtonDown", "UserInput"),
        "buttonShot": ref(f"{SHOT}/ButtonShot", "UserInput"),
        "lightShot": ref(f"{SHOT}/LightShot", "SpriteRenderer"),
        "nextGame": ref(STICKER),
    }
    characters = [obj(n, R.clip(cast.CLIPS + pid, "idle", ORDER_CHARACTER), position=CHARACTER_AT, active=False)
                  for n, pid in zip(NAMES, PIDS)]
    return obj(SHOT, [{"XrayShot": fields}], [
        obj("Room", [R.sprite_renderer("room", ORDER_ROOM)]),
        obj("Characters", children=characters),
        obj("Xray", [R.sprite_renderer("machine", ORDER_MACHINE)], position=MACHINE_BEGIN),
        world_button("ButtonDown", "button_down", "label_down", True),
        world_button("ButtonShot", "button_shot", "label_shot", False),
        obj("LightShot", [R.sprite_renderer("flash", ORDER_FLASH, layer="WorldUI", color="#ffffff00")]),
    ])


def board(name, pid):
    base = f"{STICKER}/Boards/{name}/Board"
    stickers = art.stickers_of(pid)
    corrects = []
    for part in art.outlines_of(pid):
        px, py = art.PARTS[part]
        here = f"{base}/Corrects/{part}"
        corrects.append(obj(part, [{"CorrectBone": {"lineBone": ref(here + "/Line", "SpriteRenderer"),
                                                   "whiteBone": ref(here + "/White", "SpriteRenderer")}}], [
            obj("Line", [R.sprite_renderer(f"{pid}_{part}_line", ORDER_OUTLINE)]),
            obj("White", [R.sprite_renderer(f"{pid}_{part}_white", ORDER_OUTLINE + 1, color="#ffffff00")]),
        ], position=(FILM_AT[0] + px, FILM_AT[1] + py)))
    tray_items = []
    for i, s in enumerate(stickers):
        here = f"{base}/Tray/{s}"
        tray_items.append(obj(s, [
            {"FlashObject": {"collisionCollider": ref(here, "CircleCollider"), "userInput": ref(here, "UserInput"),
                             "relativeList": [ref(f"{base}/Corrects/{o}") for o in art.STICKERS[s]]}},
            {"CircleCollider": {"radius": 0.85}},
            {"UserInput": {"useClick": True, "useDrag": True}},
            {"BoneSticker": {"normalScale": STICKER_SCALE, "pressScale": STICKER_PRESS_SCALE}},
        ], [obj("Image", [R.sprite_renderer(f"{pid}_{s}_sticker", ORDER_STICKER,
                                            maskInteraction="VisibleInsideMask")])],
            position=SPOTS[min(i, len(SPOTS) - 1)], scale=[STICKER_SCALE, STICKER_SCALE, STICKER_SCALE]))
    tray = obj("Tray", [{"OrderStickerUI": {
        "spots": [ref(f"{base}/Spots/Spot{i + 1}", "Transform") for i in range(len(SPOTS))],
        "waitSpot": ref(f"{base}/Spots/WaitSpot", "Transform"),
        "itemList": [ref(f"{base}/Tray/{s}", "Transform") for s in stickers]}}], tray_items)
    return obj("Board", children=[
        obj("Film", [R.sprite_renderer(pid + "_film", ORDER_FILM)], position=FILM_AT),
        obj("Plate", [sprite_renderer(cast.ART + pid + "_plate", ORDER_FILM + 1)], position=(-6.3, 3.55)),
        obj("TrayWindow", [{"SpriteMask": {"size": list(TRAY_WINDOW[1])}}], position=TRAY_WINDOW[0]),
        obj("Spots", children=[obj(f"Spot{i + 1}", [R.sprite_renderer("slot", ORDER_SLOT)], position=p)
                               for i, p in enumerate(SPOTS)] + [obj("WaitSpot", position=WAIT_SPOT)]),
        obj("Corrects", children=corrects),
        tray,
    ], active=False)


def sticker_step():
    fields = {
        "characterBoardList": [{"boneBoardList": [ref(f"{STICKER}/Boards/{n}/Board")]} for n in NAMES],
        "clearEffect": ref(f"{STICKER}/ClearEffect"),
        "nextGame": ref(ENDING),
    }
    return obj(STICKER, [{"XraySticker": fields}], [
        obj("Lightbox", [R.sprite_renderer("lightbox", ORDER_ROOM)]),
        obj("Boards", children=[obj(n, children=[board(n, pid)]) for n, pid in zip(NAMES, PIDS)]),
        obj("ClearEffect", [R.sprite_renderer("clear_card", ORDER_CARD, layer="WorldUI")], [
            particle("Sparkles", "#fff6a0", "#8fd3ff", order=ORDER_CARD + 1, active=True, rate=40)],
            position=(0, 0.2), active=False, scale=[0.8, 0.8, 0.8]),
    ], active=False)


def ending_step():
    figures = []
    for n, pid in zip(NAMES, PIDS):
        path = f"{ENDING}/Figures/{n}"
        figures.append(flash_object(n, path, {"finish": (cast.CLIPS + pid, "happy", ORDER_CHARACTER, True)},
                                    default=None, position=CHARACTER_AT))
    fields = {"characterList": [ref(f"{ENDING}/Figures/{n}", "FlashObject") for n in NAMES], "nextGame": ref(SHOT)}
    return obj(ENDING, [{"XrayEnding": fields}], [
        obj("Room", [R.sprite_renderer("room", ORDER_ROOM)]),
        obj("Figures", children=figures),
    ], active=False)


def scene():
    return {"objects": [main_camera("Xray"), start_object(), shot_step(), sticker_step(), ending_step()]}


# ---------------------------------------------------------------- sounds

# The machine, the bone board and the thanks of the five characters: Doctor Gando, Bima, Wexo,
# Tumbel and Ruvo. Each clip carries the scene's name; the steps play them by these keys.
NARRATION = [
    ("intro_0", "엑스레이를 찍어 볼까요? 아래 버튼을 꾹 누르고 있으면 기계가 내려와요.",
     "Let's take an X-ray! Press and hold the down button to bring the machine down."),
    ("intro_1", "좋아요! 이제 사진 버튼을 눌러 찰칵 찍어요.",
     "Good! Now press the camera button to take the picture."),
    ("bone_piece", "엑스레이 사진이 나왔어요! 뼈 스티커를 알맞은 자리에 붙여 주세요.",
     "Here is the X-ray! Stick each bone onto its place in the picture."),
    ("finish_gnd", "고마워요! 의사 선생님도 가끔은 검사를 받아야 해요.",
     "Thank you! Even a doctor needs a check-up now and then."),
    ("finish_bma", "고마워요! 내 뼈가 이렇게 생겼구나!",
     "Thank you! So that's what my bones look like!"),
    ("finish_wx", "고마워요! 내 뼈는 정말 튼튼해요.",
     "Thank you! My bones are really strong."),
    ("finish_tmb", "고마워요! 꼬리뼈까지 다 보이네요.",
     "Thank you! You can even see my tail bones."),
    ("finish_rvq", "고마워요! 이제 어디도 아프지 않아요.",
     "Thank you! Nothing hurts anywhere now."),
]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "move_xray": ("tick", True, 0.6, 1), "click_move_btn": ("click", False, 1.0, 1),
    "click_shot_btn": ("knock2", False, 1.0, 1), "select_bone": ("pop", False, 1.0, 2),
    "correct_bone": ("sparkle", False, 1.0, 2), "wrong_bone": ("fail", False, 0.8, 1),
    "return_bone": ("knock1", False, 0.8, 2), "clear_effect": ("success", False, 1.0, 1),
    "complete_character": ("success", False, 0.8, 1),
}


def sound_sheet():
    s = sounds.Sheet.of("Xray", "xray_", ("bgm_xray", "core_theme", 0.5), NARRATION, EFFECTS,
                        kind_of=lambda clip: "UI" if clip == "click" else "Effect")
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write("resources/Data/XrayData.json", {"type": "XrayData", "xrayDownSpeed": 2.5})
    written += sound_sheet().write("Xray", "xray", "The x-ray room's narration: the machine, the bone board and\n"
                                   "the thanks of Doctor Gando, Bima, Wexo, Tumbel and Ruvo.")
    written += output.write("scenes/Xray.json", check.document("Xray", exit.add_exit_button(scene())))
    print(f"xray content: {written} file(s) changed")


if __name__ == "__main__":
    main()
