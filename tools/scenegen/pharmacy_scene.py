#!/usr/bin/env python3
"""Generates the pharmacy's content: its placeholder art, the sound table and narration lines and
the scene content/scenes/Pharm.json. The output is committed; the game loads it as it stands.
Run from anywhere: python3 tools/scenegen/pharmacy_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pharmacy_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import CAST_CLIPS, Res, call, flash_object, main_camera, obj, particle, ref, start_object  # noqa: E402

R = Res("pharmacy/")

# Patients in PharmLobby.ECharacter order, with their cast ids.
PATIENTS = [("Wexo", "wexo"), ("Bima", "bima"), ("Gando", "gando"), ("Tumbel", "tumbel"), ("Zuna", "zuna")]
STEPS = ["PharmLobby", "PharmPrescription", "PharmFind", "PharmEnding"]

# Sorting orders, back to front. The shelf canvas sits with the world at ORDER_SHELF; the dim
# covers it and the board; the games draw over the dim (the pieces' own orders place the pill,
# the capsule and the vitamin inside their cases).
ORDER_ROOM, ORDER_PATIENT, ORDER_BOARD, ORDER_SHELF, ORDER_DIM, ORDER_GUIDE = -100, 5, 6, 10, 50, 110

# The shelf, in canvas pixels: tiles in one row, every kind and colour once.
SHELF = ([("Syrup", i, c) for i, c in enumerate(art.SYRUP)] + [("Pill", i, c) for i, c in enumerate(art.PILL)]
         + [("PowderPack", i, c) for i, c in enumerate(art.POWDER)]
         + [("PillDozen", i, c) for i, c in enumerate(art.DOZEN)]
         + [("Vitamin", i, c) for i, c in enumerate(art.VITAMIN)])
TILE_TYPES = {"Syrup": "syrup", "Pill": "pill", "PowderPack": "powder", "PillDozen": "dozen", "Vitamin": "vitamin"}
TILE_STEP, TILE_MARGIN, SHELF_HEIGHT = 150, 90, 290
BANNER = 50  # the advertising banner along the bottom edge
CONTENT_WIDTH = TILE_MARGIN * 2 + TILE_STEP * (len(SHELF) - 1)

SHELF_PATH = "ShelfCanvas/Shelf"
CONTENT_PATH = SHELF_PATH + "/Viewport/Content"


def colours(names):
    return [art.main(c) for c in names]


def sprites(prefix, names):
    return [R.sprite(prefix + c) for c in names]


def box(size, offset=None):
    b = {"size": list(size)}
    if offset:
        b["offset"] = list(offset)
    return {"BoxCollider": b}


def screen_input():
    # Presses, drags and releases over the whole game; it never moves itself.
    return obj("ScreenInput", [box((40, 20)), {"UserInput": {"useClick": True, "useDrag": True, "allowXAxis": False,
                                                              "allowYAxis": False, "boundraryScreen": False,
                                                              "colliderType": "Box"}}])


def drag_guide(name, start, to):
    return obj(name, [{"Guide_HandDrag": {"start": ref(start, "Transform"), "to": ref(to, "Transform"),
                                          "awakeDelay": 0.3}}],
               [obj("pivot", [R.sprite_renderer("guides/hand", ORDER_GUIDE, layer="CutScene")])], active=False)


# ---------------------------------------------------------------- the patients and the board

def patients():
    kids = []
    for name, pid in PATIENTS:
        anims = {"idle": (CAST_CLIPS + pid, "idle", ORDER_PATIENT, True),
                 "finish": (CAST_CLIPS + pid, "happy", ORDER_PATIENT, True)}
        kids.append(flash_object(name, f"Patients/{name}", anims, "idle", position=(-6.3, 1.9), active=False))
    return obj("Patients", children=kids)


def board():
    item_y = -0.3
    root = "Board/Items/"
    items = [
        obj("Syrup", [{"Syrup": {"kind": "Syrup", "cup": ref(root + "Syrup/Cup", "SpriteRenderer"),
                                 "cap": ref(root + "Syrup/Cap", "SpriteRenderer"),
                                 "liquid": ref(root + "Syrup/Liquid", "SpriteRenderer"),
                                 "sticker": ref(root + "Syrup/Sticker", "SpriteRenderer"),
                                 "cupColors": sprites("syrup_cup_", art.SYRUP),
                                 "capColors": sprites("syrup_cap_", art.SYRUP),
                                 "liquidColors": sprites("syrup_liquid_", art.SYRUP),
                                 "stickerColors": sprites("syrup_sticker_", art.SYRUP)}}],
            [obj("Cup", [R.sprite_renderer("syrup_cup_pink", ORDER_BOARD + 1)]),
             obj("Liquid", [R.sprite_renderer("syrup_liquid_pink", ORDER_BOARD + 2)]),
             obj("Cap", [R.sprite_renderer("syrup_cap_pink", ORDER_BOARD + 3)], position=(0, 4.56)),
             obj("Sticker", [R.sprite_renderer("syrup_sticker_pink", ORDER_BOARD + 3)], position=(0.03, -0.38))],
            position=(0, item_y), scale=[0.24, 0.24, 1], active=False),
        obj("Pill", [{"Pill": {"kind": "Pill", "image": ref(root + "Pill", "SpriteRenderer"),
                               "colors": sprites("pill_", art.PILL)}},
                     R.sprite_renderer("pill_pink", ORDER_BOARD + 1)],
            position=(0, item_y), scale=[1.8, 1.8, 1], active=False),
        obj("PowderPack", [{"PowderPack": {"kind": "PowderPack", "pack": ref(root + "PowderPack", "SpriteRenderer"),
                                           "powder": ref(root + "PowderPack/Powder", "SpriteRenderer"),
                                           "packColors": sprites("powder_pack_", art.POWDER),
                                           "powderColors": sprites("powder_", art.POWDER)}},
                           R.sprite_renderer("powder_pack_yellow", ORDER_BOARD + 1)],
            [obj("Powder", [R.sprite_renderer("powder_yellow", ORDER_BOARD + 2)], position=(0, -0.1))],
            position=(0, item_y), scale=[0.6, 0.6, 1], active=False),
        obj("PillDozen", [{"PillDozen": {"kind": "PillDozen", "image": ref(root + "PillDozen", "SpriteRenderer"),
                                         "colors": sprites("dozen_card_", art.DOZEN)}},
                          R.sprite_renderer("dozen_card_red", ORDER_BOARD + 1)],
            position=(0, item_y), scale=[0.6, 0.6, 1], active=False),
        obj("Vitamin", [{"Vitamin": {"kind": "Vitamin", "image": ref(root + "Vitamin", "SpriteRenderer"),
                                     "colors": sprites("vitamin_case_", art.VITAMIN)}},
                        R.sprite_renderer("vitamin_case_green", ORDER_BOARD + 1)],
            position=(0, item_y), scale=[0.45, 0.45, 1], active=False),
    ]
    kinds = ["Syrup", "Pill", "PowderPack", "PillDozen", "Vitamin"]
    return obj("Board", [{"PharmBoard": {"itemList": [{"kind": k, "pharmItem": ref(root + k)} for k in kinds]}},
                         R.sprite_renderer("board", ORDER_BOARD)],
               [obj("Items", children=items)], position=(1.6, 2.3), scale=[0, 0, 1])


# ---------------------------------------------------------------- the shelf

def shelf_tile(i, kind, colour_index, colour):
    name = f"{kind}{colour_index}"
    path = f"{CONTENT_PATH}/{name}"
    x = TILE_MARGIN + i * TILE_STEP
    guide = obj("TouchGuide", [ui.rect((34, -40), (80, 80)), {"Guide_HandClick": {"awakeDelay": 0.2}}],
                [ui.image("pivot", "guides/hand", size=(80, 80))], active=False)
    return obj(name, [ui.rect((x, -SHELF_HEIGHT / 2 + 8), (136, 176), "top_left", pivot=(0.5, 0.5)),
                      {"Image": {"sprite": R.sprite(f"tile_{TILE_TYPES[kind]}_{colour}")}},
                      {"Button": {"interactable": False}},
                      {"FindTarget": {"kind": kind, "uniqueType": colour_index,
                                      "touchGuide": ref(path + "/TouchGuide")}}],
               [guide])


def shelf_canvas():
    tiles = [shelf_tile(i, k, ci, c) for i, (k, ci, c) in enumerate(SHELF)]
    scroll = ui.scroll_view("Shelf", SHELF_PATH, tiles, position=(0, 0), size=(0, SHELF_HEIGHT),
                            content_size=(CONTENT_WIDTH, SHELF_HEIGHT), anchor="bottom", background=R.sprite("shelf"),
                            movement="Elastic", on_changed=[call("PharmFind", "PharmFind", "ScrollEvent")])
    # Stretched across the bottom of the screen.
    scroll["components"][0] = {"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                          "anchoredPosition": [0, BANNER], "sizeDelta": [0, SHELF_HEIGHT]}}
    arrows = [ui.image("LeftArrow", R.sprite("arrow_left"), (70, BANNER + SHELF_HEIGHT / 2), (110, 96), "bottom_left",
                       active=False),
              ui.image("RightArrow", R.sprite("arrow_right"), (-70, BANNER + SHELF_HEIGHT / 2), (110, 96),
                       "bottom_right", active=False)]
    finder = {"ItemFinder": {"leftArrow": ref("ShelfCanvas/LeftArrow"), "rightArrow": ref("ShelfCanvas/RightArrow")}}
    c = ui.canvas("ShelfCanvas", [scroll] + arrows, mode="ScreenSpaceCamera", order=ORDER_SHELF,
                  components=[finder])
    c["components"][0]["Canvas"]["worldCamera"] = ref("Main Camera", "Camera")
    return c


# ---------------------------------------------------------------- the medicine games

def pill_game():
    g = "Games/Pill"
    pills = [obj(f"Pill{i + 1}", [R.sprite_renderer("pill_pink", 98)], position=p, scale=[0.7, 0.7, 1])
             for i, p in enumerate([(-0.5, -0.55), (0.1, -0.35), (0.55, -0.7), (-0.2, -0.9)])]
    fields = {"screenInput": ref(g + "/ScreenInput", "UserInput"), "pillCase": ref(g + "/Case", "Transform"),
              "cap": ref(g + "/Case/Cap", "Transform"), "bottle": ref(g + "/Bottle", "Transform"),
              "dragPill": ref(g + "/DragPill", "SpriteRenderer"),
              "pills": [ref(f"{g}/Bottle/Pill{i + 1}", "SpriteRenderer") for i in range(len(pills))],
              "pillColors": sprites("pill_", art.PILL), "dragPillToCaseGuide": ref(g + "/Guide")}
    return obj("Pill", [{"MakePill": fields}], [
        obj("Case", [R.sprite_renderer("pill_case", 98), box((2.3, 2.9), (0, -0.1))],
            [obj("Cap", [R.sprite_renderer("pill_case_cap", 101)], position=(0, 1.65))], position=(-2.55, -0.6)),
        obj("Bottle", [R.sprite_renderer("pill_bottle", 97), box((2.6, 3.4), (0, -0.2))], pills, position=(2.6, -0.4)),
        obj("DragPill", [R.sprite_renderer("pill_pink", 103)], active=False),
        drag_guide("Guide", g + "/Bottle", g + "/Case"),
        screen_input(),
    ], active=False)


def dozen_game():
    g = "Games/Dozen"
    fields = {"screenInput": ref(g + "/ScreenInput", "UserInput"), "box": ref(g + "/Box", "SpriteRenderer"),
              "pillDozen": ref(g + "/Card", "SpriteRenderer"), "boxColors": sprites("dozen_box_", art.DOZEN),
              "fillDozenColors": sprites("dozen_card_", art.DOZEN), "dragGuide": ref(g + "/Guide")}
    return obj("Dozen", [{"MakePillDozen": fields}], [
        obj("Box", [R.sprite_renderer("dozen_box_red", 70)], position=(-2.93, 0)),
        obj("Card", [R.sprite_renderer("dozen_card_red", 71), box((3.2, 2.2), (0, -0.2))], position=(-2.93, 0)),
        obj("PullTo", position=(2.3, 0)),
        drag_guide("Guide", g + "/Card", g + "/PullTo"),
        screen_input(),
    ], active=False)


def powder_game():
    g = "Games/Powder"
    capsule_spots = [(-0.5, 0.5), (0.4, 0.8), (-0.3, 1.4), (0.5, 1.9), (-0.4, 2.5)]
    capsules = [obj(f"Capsule{i + 1}", [R.sprite_renderer("capsule_yellow", 97)], position=p,
                    euler=[0, 0, 20 * (-1) ** i]) for i, p in enumerate(capsule_spots)]
    fields = {"screenInput": ref(g + "/ScreenInput", "UserInput"), "bowl": ref(g + "/Bowl", "Transform"),
              "stick": ref(g + "/Stick", "Transform"), "colors": colours(art.POWDER),
              "powderPack": ref(g + "/Pack", "SpriteRenderer"), "powder": ref(g + "/Pack/Powder", "SpriteRenderer"),
              "bottle": ref(g + "/Bottle", "Transform"), "cap": ref(g + "/Bottle/Cap", "Transform"),
              "capsules": [ref(f"{g}/Bottle/Capsule{i + 1}", "SpriteRenderer") for i in range(len(capsules))],
              "dragCapsuleTemplete": ref(g + "/CapsuleTemplate", "SpriteRenderer"),
              "capsuleColors": sprites("capsule_", art.POWDER), "packColors": sprites("powder_pack_", art.POWDER),
              "powderColors": sprites("powder_", art.POWDER),
              "dragCapsuleGuide": ref(g + "/CapsuleGuide"), "dragStickGuide": ref(g + "/StickGuide"),
              "dragBowlGuide": ref(g + "/BowlGuide"),
              "powderParticleTemplate": ref(g + "/Puff", "ParticleEmitter"),
              "transferParticle": ref(g + "/Bowl/Stream", "ParticleEmitter")}
    return obj("Powder", [{"MakePowderPack": fields}], [
        obj("Pack", [R.sprite_renderer("powder_pack_yellow", 95), box((2.6, 3.2))],
            [obj("Powder", [R.sprite_renderer("powder_yellow", 96)], position=(0, -0.1))], position=(-2, -8.1)),
        obj("Bottle", [R.sprite_renderer("powder_bottle", 96), box((2.4, 4.0), (0, 2.0))],
            capsules + [obj("Cap", [R.sprite_renderer("powder_bottle_cap", 98)], position=(0, 4.63))],
            position=(3.3, -3.6)),
        obj("Bowl", [R.sprite_renderer("bowl", 100), box((2.2, 1.2))],
            [particle("Stream", "#f7d548", "#ffffff", order=101, active=True, playOnAwake=False, rate=40,
                      direction=200, spread=30, speed={"min": 1.5, "max": 2.5}, gravity=-4,
                      startSize={"min": 0.08, "max": 0.16})],
            position=(-2.68, -1.69), scale=[1.34, 1.34, 1]),
        obj("Stick", [R.sprite_renderer("pestle", 101)], position=(-5, 2.2), euler=[0, 0, 60]),
        obj("CapsuleTemplate", [R.sprite_renderer("capsule_yellow", 103)], active=False),
        particle("Puff", "#ffffff", "#ffffff", order=104, looping=False, rate=0, burst=16, duration=0.2,
                 lifetime={"min": 0.4, "max": 0.8}, startSize={"min": 0.1, "max": 0.2}),
        obj("StickTop", position=(0, 2.2)), obj("StickBottom", position=(0, 0.6)),
        drag_guide("CapsuleGuide", g + "/Bottle", g + "/Bowl"),
        drag_guide("StickGuide", g + "/StickTop", g + "/StickBottom"),
        drag_guide("BowlGuide", g + "/Bowl", g + "/Pack"),
        screen_input(),
    ], active=False)


def syrup_game():
    g = "Games/Syrup"
    fields = {"screenInput": ref(g + "/ScreenInput", "UserInput"), "cup": ref(g + "/Cup", "SpriteRenderer"),
              "cap": ref(g + "/Cap", "SpriteRenderer"), "liquid": ref(g + "/Cup/Liquid", "SpriteRenderer"),
              "sticker": ref(g + "/Sticker", "SpriteRenderer"), "refillCup": ref(g + "/RefillCup", "SpriteRenderer"),
              "refillLiquid": ref(g + "/RefillCup/Liquid", "SpriteRenderer"), "colors": colours(art.SYRUP),
              "cupColors": sprites("syrup_cup_", art.SYRUP), "capColors": sprites("syrup_cap_", art.SYRUP),
              "liquidColors": sprites("syrup_liquid_", art.SYRUP),
              "stickerColors": sprites("syrup_sticker_", art.SYRUP),
              "dragRefillCupGuide": ref(g + "/RefillGuide"), "dragCapGuide": ref(g + "/CapGuide"),
              "dragStickerGuide": ref(g + "/StickerGuide"), "transferParticle": ref(g + "/Stream", "ParticleEmitter")}
    return obj("Syrup", [{"MakeSyrup": fields}], [
        # The refill cup and the bottle share a sorting order: whichever is the later sibling is on top.
        obj("Cup", [R.sprite_renderer("syrup_cup_pink", 80), box((3.2, 8.0), (0, 0.2))],
            [obj("Liquid", [R.sprite_renderer("syrup_liquid_pink", 80)])], position=(0, -11)),
        obj("RefillCup", [R.sprite_renderer("syrup_cup_pink", 80), box((3.2, 8.0))],
            [obj("Liquid", [R.sprite_renderer("syrup_liquid_pink", 80)])], position=(4.53, 1.16), scale=[0.4, 0.4, 1]),
        obj("Cap", [R.sprite_renderer("syrup_cap_pink", 82), box((1.9, 1.0))], position=(0, 6.26), active=False),
        obj("Sticker", [R.sprite_renderer("syrup_sticker_pink", 83), box((2.5, 1.8))], position=(7.96, -0.38),
            active=False),
        dict(particle("Stream", "#f59ac0", "#ffffff", order=84, active=True, playOnAwake=False, rate=40,
                      direction=270, spread=20, speed={"min": 1.5, "max": 2.5}, gravity=-4,
                      startSize={"min": 0.08, "max": 0.16}), position=[0.7, 4.1]),
        obj("CupMark", position=(0, 0)),
        drag_guide("RefillGuide", g + "/RefillCup", g + "/CupMark"),
        drag_guide("CapGuide", g + "/Cap", g + "/CupMark"),
        drag_guide("StickerGuide", g + "/Sticker", g + "/CupMark"),
        screen_input(),
    ], active=False)


def vitamin_game():
    g = "Games/Vitamin"
    fields = {"screenInput": ref(g + "/ScreenInput", "UserInput"),
              "capLeft": ref(g + "/CaseLeft/Cap", "SpriteRenderer"),
              "capRight": ref(g + "/CaseRight/Cap", "SpriteRenderer"),
              "caseLeft": ref(g + "/CaseLeft", "SpriteRenderer"), "caseRight": ref(g + "/CaseRight", "SpriteRenderer"),
              "vitamin": ref(g + "/Vitamin", "SpriteRenderer"), "dragVitaminGuide": ref(g + "/Guide"),
              "caseColors": sprites("vitamin_case_", art.VITAMIN), "capColors": sprites("vitamin_cap_", art.VITAMIN),
              "vitaminColors": sprites("vitamin_", art.VITAMIN)}
    return obj("Vitamin", [{"MakeVitamin": fields}], [
        obj("CaseLeft", [R.sprite_renderer("vitamin_case_left", 99), box((2.2, 2.6))],
            [obj("Cap", [R.sprite_renderer("vitamin_cap_left", 102)], position=(0, 1.64))], position=(-2.83, -1.2)),
        obj("CaseRight", [R.sprite_renderer("vitamin_case_green", 99), box((2.5, 4.4))],
            [obj("Cap", [R.sprite_renderer("vitamin_cap_green", 102)], position=(0, 2.62))], position=(2.8, -1.6)),
        drag_guide("Guide", g + "/CaseRight", g + "/CaseLeft"),
        screen_input(),
        obj("Vitamin", [R.sprite_renderer("vitamin_green", 103)], active=False),
    ], active=False)


# ---------------------------------------------------------------- steps

def steps():
    find = {
        "data": "Data/PharmData",
        "itemRoot": ref(CONTENT_PATH),
        "uiGraphicRaycaster": ref("ShelfCanvas", "UIRaycaster"),
        "dim": ref("Dim", "SpriteRenderer"),
        "scroll": ref(SHELF_PATH, "ScrollView"),
        "itemFinder": ref("ShelfCanvas", "ItemFinder"),
        "syrup": ref("Games/Syrup", "MakeSyrup"),
        "pill": ref("Games/Pill", "MakePill"),
        "pillDozen": ref("Games/Dozen", "MakePillDozen"),
        "powderPack": ref("Games/Powder", "MakePowderPack"),
        "vitamin": ref("Games/Vitamin", "MakeVitamin"),
        "nextGame": ref("PharmEnding"),
    }
    figures = [ref(f"Patients/{name}") for name, _ in PATIENTS]
    return [
        obj("Order", [{"PlayOrder": {"first": ref("PharmLobby"), "others": [ref(s) for s in STEPS[1:]]}}]),
        obj("PharmLobby", [{"PharmLobby": {"nextGame": ref("PharmPrescription")}}], active=False),
        obj("PharmPrescription", [{"PharmPrescription": {"characters": figures, "board": ref("Board", "PharmBoard"),
                                                         "findGame": ref("PharmFind", "PharmFind"),
                                                         "nextGame": ref("PharmFind")}}], active=False),
        obj("PharmFind", [{"PharmFind": find}], active=False),
        obj("PharmEnding", [{"PharmEnding": {
            "characterList": [ref(f"Patients/{name}", "FlashObject") for name, _ in PATIENTS],
            "nextGame": ref("PharmLobby")}}], active=False),
    ]


def scene():
    return {"objects": [
        main_camera("Pharm"), start_object(),
        obj("Room", [R.sprite_renderer("room", ORDER_ROOM)]),
        patients(), board(), shelf_canvas(),
        obj("Dim", [R.sprite_renderer("dim", ORDER_DIM, color="#00000000")]),
        obj("Games", children=[syrup_game(), pill_game(), powder_game(), dozen_game(), vitamin_game()]),
    ] + steps()}


# ---------------------------------------------------------------- sounds

# The patients, in ECharacter order: Wexo, Bima, Doctor Gando, Tumbel and Zuna.
NARRATION = [
    ("intro", "약국에 온 걸 환영해요! 아픈 친구들에게 필요한 약을 만들어 줘요.",
     "Welcome to the pharmacy! Let's make the medicine our sick friends need."),
    ("need_wx", "웩소예요. 처방전에 있는 약을 만들어 주세요.", "I'm Wexo. Please make the medicine on my prescription."),
    ("need_bma", "비마예요. 기침이 나요. 이 약들이 필요해요.", "It's Bima. I have a cough. I need these medicines."),
    ("need_gnd", "간도 선생님이에요. 처방전의 약을 부탁해요.",
     "Doctor Gando here. Could you make the medicine on this prescription?"),
    ("need_tmb", "텀벨이에요. 배가 아파요. 약을 만들어 줄래요?", "I'm Tumbel. My tummy hurts. Will you make my medicine?"),
    ("need_zna", "주나예요. 열이 나요. 처방전을 봐 주세요.", "I'm Zuna. I have a fever. Please look at my prescription."),
    ("take_medicine", "선반에 약이 가득해요. 선반을 옆으로 밀어 볼 수 있어요.",
     "The shelf is full of medicine. You can slide it sideways."),
    ("choose_medicine", "처방전에 있는 약을 찾아서 눌러 주세요.", "Find the medicines on the prescription and tap them."),
    ("give", "약이 모두 준비됐어요. 자, 여기 있어요!", "All the medicine is ready. Here you are!"),
    ("thx_wx", "고마워요! 금방 나을 것 같아요.", "Thank you! I'll feel better soon."),
    ("thx_bma", "고마워요! 이제 기침이 멈출 거예요.", "Thank you! My cough will stop now."),
    ("thx_gnd", "고마워요! 정말 훌륭한 약사예요.", "Thank you! You're a wonderful pharmacist."),
    ("thx_tmb", "고마워요! 배가 벌써 괜찮아진 것 같아요.", "Thank you! My tummy feels better already."),
    ("thx_zna", "고마워요! 열이 금방 내릴 거예요.", "Thank you! My fever will go down soon."),
]

# Each effect has a tone of its own (content/sound/tones/pharmacy.tsv), so what played can be told
# apart by ear and in the tests. key: (sox recipe, overlap).
BLIP = "synth 0.06 sine {0} fade 0 0.06 0.04 gain -8"
POP = "synth 0.12 sine {0} fade 0 0.12 0.06 gain -6"
FAIL = ("synth 0.12 sawtooth {0} lowpass 1500 gain -14 : "
        "synth 0.16 sawtooth 180-140 lowpass 1500 gain -14 fade 0 0.16 0.08")
CHIME = ("synth 0.08 triangle {0} gain -8 : synth 0.08 triangle E5 gain -8 : "
         "synth 0.2 triangle G5 gain -8 fade 0 0.2 0.1")
POUR = "synth 0.5 pinknoise lowpass {0} fade 0.05 0.5 0.2 gain -10"
EFFECTS = {
    "appear_board": (POP.format("400-900"), 1), "scroll_drag": (BLIP.format(900), 1),
    "common_star_particle": ("synth 0.08 sine C6 gain -10 : synth 0.08 sine E6 gain -10 : "
                             "synth 0.16 sine G6 gain -10 fade 0 0.16 0.1", 2),
    "complete_character": (CHIME.format("C5") + " : synth 0.3 triangle C6 gain -8 fade 0 0.3 0.15", 1),
    "open_case2": (POP.format("500-1000"), 1), "select_capsule2": (BLIP.format(1300), 1),
    "success_capsule2": (CHIME.format("D5"), 1), "return_capsule2": (FAIL.format("320-220"), 1),
    "touch_object": (BLIP.format(1200), 2), "open_dozen": (POP.format("350-800"), 1),
    "open_bottle": (POP.format("450-950"), 1), "select_capsule3": (BLIP.format(1400), 1),
    "return_object3": (FAIL.format("300-200"), 1), "in_to_bowl": (POP.format("700-300"), 2),
    "grind_capsule": ("synth 0.1 brownnoise lowpass 700 fade 0 0.1 0.05 gain -4", 2),
    "return_object": (FAIL.format("280-190"), 1), "transfer_powder": (POUR.format(2500), 1),
    "touch_potion": (BLIP.format(1100), 1), "return_potion": (FAIL.format("340-230"), 1),
    "transfer_potion": (POUR.format(900), 1), "close_potion_cap": (POP.format("600-1200"), 1),
    "open_case": (POP.format("520-1040"), 1), "select_capsule": (BLIP.format(1500), 1),
    "in_to_case": (CHIME.format("F5"), 1),
}


def clip_of(key):
    return "pharm_" + key


def tones_tsv():
    out = ["# The pharmacy's effects, one tone each: resource path<TAB>sox effects after",
           '# "sox -n -r 44100 -b 16 -c 1 <path>.wav". Generated by tools/scenegen/pharmacy_scene.py.',
           "path\tsox"]
    out += [f"Sound/Effect/{clip_of(key)}\t{recipe}" for key, (recipe, _) in EFFECTS.items()]
    return "\n".join(out) + "\n"


def sound_sheet():
    s = sounds.Sheet("Pharm", narration_prefix="pharm_")
    s.bgm("bgm_pharm", "core_theme", volume=0.5)
    s.narrations(NARRATION)
    for key, (_, overlap) in EFFECTS.items():
        s.effect(key, clip_of(key), overlap=overlap)
    exit.exit_sounds(s)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += sound_sheet().write("Pharm", "pharmacy", "The pharmacy's narration: the five patients Wexo, Bima,\n"
                                   "Doctor Gando, Tumbel and Zuna, and the shelf search.")
    written += output.write_text("sound/tones/pharmacy.tsv", tones_tsv())
    written += output.write("scenes/Pharm.json", check.document("Pharm", exit.add_exit_button(scene()), {}))
    print(f"pharmacy content: {written} file(s) changed")


if __name__ == "__main__":
    main()
