"""Generates the hospital story's content: its placeholder art and clips, the tuning asset, the
sound table, its narration lines and the scene content/scenes/Hospital.json. The output is
committed; the game loads it as it stands. Run from anywhere: python3 tools/scenegen/story_scene.py

The scene is eleven steps, Story0 to Story10, one after another. Each step object holds its own
place, characters and caption boxes, so only the step that plays is seen. Every caption box carries
the Korean and the English text of its one line.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import story_art as art  # noqa: E402
from scenelib import cast, check, exit, output, sounds, ui  # noqa: E402
from scenelib.scene import Res, call, main_camera, obj, particle, ref, start_object  # noqa: E402

R = Res("story/")
CAST_CLIPS = cast.CLIPS
PAIR_CLIP = R.clip_path("pair")

# Sorting orders, back to front.
ORDER_BG, ORDER_CHR, ORDER_DIM, ORDER_BODY, ORDER_SPOT, ORDER_TOOL = -100, 10, 40, 50, 55, 60
ORDER_POPUP = 100

STORY_DATA = {"type": "StoryData", "walkToHospitalDuration": 1.0, "walkToHospitalSpeed": 2.6,
              "stethoscopeDuration": 1.5}

# ---------------------------------------------------------------- the lines, step by step

# Each step's caption lines in box order: (key, Korean, English).
LINES = {
    "Story0": [
        ("intro", "어느 날 아침, 웩소가 콜록콜록 기침을 했어요.", "One morning, Wexo woke up with a bad cough."),
        ("tumbel_worry", "웩소야, 괜찮아? 많이 아파 보여.", "Wexo, are you okay? You look really sick."),
        ("lets_go_tmb", "우리 같이 병원에 가 보자!", "Let's go to the hospital together!"),
        ("yelled", "싫어! 병원은 안 갈 거야! 웩소가 소리쳤어요.", "\"No way! I'm not going!\" Wexo shouted."),
        ("hate_hospital", "병원은 무섭단 말이야.", "Hospitals are scary."),
        ("not_scary", "걱정 마, 병원은 하나도 안 무서워. 내가 옆에 있을게.",
         "Don't worry, it's not scary at all. I'll stay with you."),
    ],
    "Story1": [
        ("went_to_hospital", "텀벨과 웩소는 병원으로 출발했어요.", "Tumbel and Wexo set off for the hospital."),
        ("lets_go_thgether", "화면을 톡톡 눌러서 병원까지 함께 걸어가요!",
         "Tap the screen to walk together to the hospital!"),
        ("lets_get_in", "병원에 도착했어요. 안으로 들어가 볼까요?", "We're at the hospital. Shall we go in?"),
    ],
    "Story2": [
        ("seems_scared", "어서 와요! 친구가 조금 무서워하는 것 같네요.", "Welcome! Your friend looks a little scared."),
        ("dont_scared", "무서워하지 마, 웩소. 간호사 비마가 도와줄 거야.", "Don't be scared, Wexo. Nurse Bima will help."),
        ("greeting", "안녕하세요! 접수하는 곳이에요.", "Hello! This is the front desk."),
        ("hello0_bma", "저는 간호사 비마예요. 만나서 반가워요.", "I'm Nurse Bima. Nice to meet you."),
        ("hello0_tmb", "안녕하세요, 저는 텀벨이에요.", "Hello, I'm Tumbel."),
        ("tmb_explain", "웩소가 기침을 하고 콧물이 나요.", "Wexo has a cough and a runny nose."),
        ("this_moring", "오늘 아침부터 그랬어요.", "It started this morning."),
        ("check_temp", "그럼 먼저 체온을 재 볼까요? 체온계를 웩소에게 대 주세요.",
         "Let's take your temperature first. Hold the thermometer on Wexo."),
        ("slight_fever", "열이 조금 있네요. 의사 선생님께 가 봐요.",
         "You have a slight fever. Let's see the doctor."),
        ("jumped", "의사 선생님이라고? 웩소가 깜짝 놀랐어요.", "\"The doctor?\" Wexo jumped in surprise."),
        ("doctor_scary", "의사 선생님은 무섭지 않을까?", "Won't the doctor be scary?"),
    ],
    "Story3": [
        ("calm_down", "괜찮아, 웩소. 천천히 숨을 쉬어 봐.", "It's okay, Wexo. Take a slow, deep breath."),
        ("doctor_not_scary", "의사 선생님은 아픈 곳을 낫게 해 주는 고마운 분이야.",
         "The doctor is kind and helps us get better."),
    ],
    "Story4": [
        ("arrived_office", "진료실에 도착했어요. 주나 선생님이 기다리고 있어요.",
         "Here is the doctor's office. Doctor Zuna is waiting."),
        ("explain_sick", "어디가 아파서 왔나요?", "What brings you here today?"),
        ("hello1_tmb", "안녕하세요, 선생님. 웩소가 아파요.", "Hello, doctor. Wexo is sick."),
        ("hello1_bma", "어서 와요. 이쪽으로 앉아요.", "Come in. Have a seat here."),
        ("fever_nose", "열이 나고 콧물이 나요.", "I have a fever and a runny nose."),
        ("examination", "청진기로 몸 속 소리를 들어 볼게요.", "Let me listen inside with my stethoscope."),
    ],
    "Story5": [
        ("zna_told", "진찰이 끝났어요. 주나 선생님이 말했어요.", "The check-up is over. Doctor Zuna says:"),
        ("have_a_cold", "감기에 걸렸네요.", "You have a cold."),
        ("take_medicine", "약을 먹고 푹 쉬면 금방 나을 거예요.", "Take your medicine, rest well, and you'll feel better soon."),
        ("worried", "정말요? 하나도 안 무서웠어요!", "Really? That wasn't scary at all!"),
    ],
    "Story6": [
        ("go_to_pharm", "이제 약국에 가요. 화면을 톡톡 눌러 걸어가요!", "Now to the pharmacy. Tap the screen to walk!"),
        ("lets_get_in_pharm", "약국에 도착했어요. 들어가 볼까요?", "We're at the pharmacy. Let's go in."),
    ],
    "Story7": [
        ("wx_still_scary", "약국도 무서우면 어떡하지?", "What if the pharmacy is scary too?"),
        ("dont_worry", "걱정 마. 약사 루보는 정말 친절해.", "Don't worry. Ruvo the pharmacist is really nice."),
        ("rvq_greeting", "어서 오세요! 약국이에요.", "Welcome to the pharmacy!"),
        ("tmb_hello", "안녕하세요, 루보 약사님!", "Hello, Ruvo!"),
        ("rvq_hello", "무엇을 도와줄까요?", "How can I help you?"),
        ("explain_to_rvq", "웩소가 감기에 걸렸어요. 의사 선생님이 처방전을 주셨어요.",
         "Wexo has a cold. The doctor gave us a prescription."),
        ("doctor_medicine", "어디 보자, 약이 세 가지 필요하네요.", "Let me see. You need three medicines."),
        ("prepare_medicine", "선반에서 약을 찾는 걸 도와줄래요?", "Can you help me find them on the shelf?"),
    ],
    "Story9": [
        ("three_times", "하루에 세 번, 밥을 먹고 나서 먹어요.", "Take them three times a day, after meals."),
        ("thanks_wx", "고맙습니다, 루보 약사님!", "Thank you, Ruvo!"),
    ],
    "Story10": [
        ("went_back_home", "텀벨과 웩소는 집으로 돌아왔어요.", "Tumbel and Wexo went back home."),
        ("how_was_that", "웩소야, 병원 어땠어?", "Wexo, how was the hospital?"),
        ("you_are_right", "네 말이 맞았어. 하나도 안 무서웠어!", "You were right. It wasn't scary at all!"),
        ("promised", "약을 잘 먹고 얼른 나을게. 약속해!", "I'll take my medicine and get well soon. I promise!"),
    ],
}

# Lines spoken without a caption box.
SPOKEN = [
    ("cough_wx", "콜록콜록!", "Cough, cough!"),
    ("wx_answer", "으응... 알았어.", "Okay... I'll try."),
    ("hello0_wx", "아, 안녕하세요.", "H-hello."),
    ("stethoscope", "청진기를 웩소의 몸에 대고 꾹 누르고 있어요.", "Hold the stethoscope on Wexo's body."),
    ("success_stethoscope", "잘했어요! 소리를 모두 들었어요.", "Well done! You listened to every spot."),
    ("touch_medicine", "반짝이는 약 세 개를 찾아서 눌러 주세요.", "Find the three sparkling medicines and tap them."),
    ("here_medicine", "여기 약이 있어요!", "Here are your medicines!"),
]

# key: (clip, loop, volume, overlap). The effects use the shared tones.
EFFECTS = {
    "appear_tumbel": ("pop", False, 1.0, 1), "touch_thermometer": ("tick", False, 1.0, 1),
    "gauge_thermometer": ("tick", True, 0.5, 1), "result_thermometer": ("success", False, 1.0, 1),
    "return_thermometer": ("pop", False, 0.8, 1), "gauge_stethoscope": ("knock2", True, 0.6, 1),
    "common_star_particle": ("sparkle", False, 1.0, 2), "scroll_drag": ("tick", False, 0.8, 1),
    "give_medicine": ("success", False, 1.0, 1),
}


def sound_sheet():
    s = sounds.Sheet("Hospital", narration_prefix="hospital_")
    s.bgm("bgm_hospital", "core_theme", volume=0.45)
    for lines in LINES.values():
        s.narrations(lines)
    s.narrations(SPOKEN)
    s.effects(EFFECTS)
    exit.exit_sounds(s)
    return s


# ---------------------------------------------------------------- pieces

def step_path(step):
    return f"Steps/{step}"


def captions(step):
    """The step's caption boxes on a canvas of its own, one box per line, at the top of the screen."""
    boxes = []
    for i, (key, ko, en) in enumerate(LINES[step]):
        path = f"{step_path(step)}/Captions/Box{i}"
        boxes.append(obj(f"Box{i}", [
            ui.rect((0, -18), (1040, 150), "top"),
            {"TextBox": {"msg": ref(path + "/Msg", "Text"), "bg": ref(path + "/Bg", "Image"),
                         "showDuration": 0.3, "hideDuration": 0.3}},
        ], [
            ui.image("Bg", R.sprite("caption_box"), size=(0, 0), anchor="stretch"),
            ui.text("Msg", f"{ko}\n{en}", size=(-70, -26), anchor="stretch", font_size=34, color="#2c3e5a",
                    best_fit=True),
        ], active=False))
    return ui.canvas("Captions", boxes, order=20, raycast=False)


def box_refs(step):
    return [ref(f"{step_path(step)}/Captions/Box{i}", "TextBox") for i in range(len(LINES[step]))]


def background(sprite, position=(0, 0), name="Bg", children=(), scale=None):
    extra = {"scale": [scale, scale, 1]} if scale else {}
    return obj(name, [R.sprite_renderer(sprite, ORDER_BG)], children, position=position, **extra)


def character(name, path, clip_path, anims, default, position, stills=None, order=ORDER_CHR, active=True,
              components=(), children=(), scale=None, default_still=None, **flash_fields):
    """A FlashObject character: anims maps animation name -> (sequence, loop) of one clip; stills
    maps still-image key -> sprite name. `default` (an animation) or `default_still` shows first."""
    fields = {"useAnimation": True, "animationNames": list(anims), **flash_fields}
    comps = [{"FlashObject": fields}, {"SwfSimpleAnimator": {}}]
    kids = [R.animation(n, clip_path, seq, order, loop, n == default) for n, (seq, loop) in anims.items()]
    if stills:
        fields.update({"useImage": True, "imgNames": list(stills),
                       "stillImageController": ref(path, "StillImageController")})
        comps.append({"StillImageController": {}})
        kids += [obj("Still_" + k, [R.sprite_renderer(s, order, enabled=k == default_still),
                                    {"StillImage": {"imgKey": k}}])
                 for k, s in stills.items()]
    extra = {"scale": [scale, scale, 1]} if scale else {}
    return obj(name, comps + list(components), kids + list(children), position=position, active=active, **extra)


def cast_clip(pid):
    return CAST_CLIPS + pid


def screen_input(drag=False):
    """A touch area over the whole screen; it stays put while dragged."""
    fields = {"useClick": True, "useDrag": drag, "colliderType": "Box", "boundraryScreen": False,
              "interactable": False}
    if drag:
        fields.update({"allowXAxis": False, "allowYAxis": False})
    return obj("ScreenInput", [{"BoxCollider": {"size": [40, 20]}}, {"UserInput": fields}])


def tap_hint(position):
    return obj("TouchGuide", [{"MeshRenderer": {"sortingLayerName": "CutScene", "sortingOrder": 40}},
                              {"FrameClip": {"clip": "guides/hand_tap"}},
                              {"FrameClipController": {"autoPlay": True, "loopMode": "Loop"}}],
               position=position, active=False)


def gauge(name, path, position):
    return ui.slider(name, path, R.sprite("gauge_back"), R.sprite("gauge_fill"), position=position,
                     size=(460, 46), anchor="bottom", max_value=1, active=False)


def step(name, component, children, next_step, active=False):
    fields = dict(component)
    if next_step:
        fields["nextGame"] = ref(step_path(next_step))
    return obj(name, [{name: fields}], children, active=active)


PAIR_ANIMS = {"intro": ("idle", True), "walk": ("happy", True), "hello": ("talk", True),
              "finish1": ("happy", True), "finish2": ("sad", True), "stop": ("idle", True)}


def pair(path, position, anims, default, stills=None, **kw):
    return character("TumbelAndWexo", path, PAIR_CLIP, {a: PAIR_ANIMS[a] for a in anims}, default, position,
                     stills=stills, **kw)


# ---------------------------------------------------------------- the steps

def story0():
    p = step_path("Story0")
    return step("Story0", {
        "wexo": ref(p + "/Wexo", "FlashObject"), "tumbel": ref(p + "/Tumbel", "FlashObject"),
        "tumbelShowPosition": [3.65, -2, 0], "textBoxes": box_refs("Story0"),
    }, [
        background("street_home"),
        character("Wexo", p + "/Wexo", cast_clip("wexo"), {"cough": ("sad", True), "noway": ("talk", True)},
                  "cough", (-2.4, -2)),
        character("Tumbel", p + "/Tumbel", cast_clip("tumbel"), {"idle": ("idle", True)}, "idle", (11, -2)),
        captions("Story0"),
    ], "Story1", active=True)


def walk_step(name, bg_sprite, start, end, next_step):
    p = step_path(name)
    return step(name, {
        "data": "Data/StoryData", "screenInput": ref(p + "/ScreenInput", "UserInput"),
        "character": ref(p + "/TumbelAndWexo", "FlashObject"), "touchGuide": ref(p + "/TouchGuide"),
        "characterStartPosition": list(start), "characterEndPosition": list(end), "textBoxes": box_refs(name),
    }, [
        background(bg_sprite),
        pair(p + "/TumbelAndWexo", (-12, 0, 0) if name == "Story1" else start, ["walk", "stop"], "stop"),
        tap_hint((0, 2.2)),
        screen_input(),
        captions(name),
    ], next_step)


def temperature_popup(path):
    t = path + "/Thermometer"
    return obj("Temperature", [{"Temperature": {
        "thermometer": ref(t, "FlashObject"), "wexo": ref(path + "/WexoArea", "CircleCollider"),
        "gauge": ref(path + "/GaugeCanvas/Gauge", "Slider")}}], [
        obj("Dim", [R.sprite_renderer("dim", ORDER_POPUP, color="#ffffff99")], scale=[2, 2, 1]),
        obj("Board", [R.sprite_renderer("popup_board", ORDER_POPUP + 1)], position=(0, 0)),
        obj("Wexo", [R.sprite_renderer("wexo_body", ORDER_POPUP + 2)], position=(-2.4, -0.6), scale=[1.3, 1.3, 1]),
        obj("WexoArea", [{"CircleCollider": {"radius": 0.8}}], position=(-2.4, -1.2)),
        character("Thermometer", t, R.clip_path("thermometer_reading"), {"thermometer": (None, False)}, None,
                  (3.6, -0.6), stills={"idle": "thermometer"}, default_still="idle", order=ORDER_POPUP + 5,
                  collisionCollider=ref(t, "BoxCollider"), userInput=ref(t, "UserInput"),
                  components=[{"BoxCollider": {"size": [0.5, 1.9], "offset": [0, 0.2]}},
                              {"UserInput": {"useClick": True, "useDrag": True, "colliderType": "Box"}}]),
        ui.canvas("GaugeCanvas", [
            gauge("Gauge", path + "/GaugeCanvas/Gauge", (0, 140)),
            ui.text("Title", "체온계를 웩소에게 대고 기다려요\nHold the thermometer on Wexo", (0, -130), (900, 100), "top",
                    font_size=32, color="#2c5d8a", best_fit=True),
        ], order=15, raycast=False),
    ], active=False)


def story2():
    p = step_path("Story2")
    return step("Story2", {
        "bima": ref(p + "/Root/Bima", "FlashObject"), "tumbelAndWexo": ref(p + "/TumbelAndWexo", "FlashObject"),
        "root": ref(p + "/Root", "Transform"), "temperature": ref(p + "/Temperature", "Temperature"),
        "textBoxes": box_refs("Story2"),
    }, [
        background("reception", name="Root", children=[
            character("Bima", p + "/Root/Bima", cast_clip("bima"),
                      {"intro": ("idle", True), "hello": ("talk", True), "temperature": ("talk", True),
                       "finish": ("happy", True)}, "intro", (-4.6, -2.0)),
        ]),
        pair(p + "/TumbelAndWexo", (7, -2), ["intro", "walk", "hello", "finish1", "finish2"], "intro"),
        temperature_popup(p + "/Temperature"),
        captions("Story2"),
    ], "Story3")


def story3():
    p = step_path("Story3")
    return step("Story3", {"tumbelAndWexo": ref(p + "/TumbelAndWexo", "Transform"), "textBoxes": box_refs("Story3")}, [
        background("corridor"),
        pair(p + "/TumbelAndWexo", (3, -2), ["walk"], "walk"),
        captions("Story3"),
    ], "Story4")


SPOTS = [(-0.55, -0.15), (0.55, -0.15), (0, -1.0)]


def story4():
    p = step_path("Story4")
    body = p + "/WexoBody"
    return step("Story4", {
        "data": "Data/StoryData", "zuna": ref(p + "/Root/Zuna", "FlashObject"),
        "tumbelAndWexo": ref(p + "/TumbelAndWexo", "FlashObject"), "root": ref(p + "/Root", "Transform"),
        "dim": ref(p + "/Dim"), "screenInput": ref(p + "/ScreenInput", "UserInput"), "wexoBody": ref(body),
        "stethoscope": ref(p + "/Stethoscope", "Transform"),
        "stethoscopeGauge": ref(p + "/GaugeCanvas/Gauge", "Slider"), "successEffect": ref(p + "/SuccessEffect"),
        "holdSpotList": [ref(f"{body}/Spot{i + 1}", "CircleCollider") for i in range(len(SPOTS))],
        "textBoxes": box_refs("Story4"),
    }, [
        background("office", (-1.4, 0), name="Root", children=[
            character("Zuna", p + "/Root/Zuna", cast_clip("zuna"), {"hello": ("talk", True), "say": ("talk", True)},
                      None, (-6, -1.94), stills={"intro": "zuna_intro", "listen": "zuna_listen"}, default_still="intro",
                      order=ORDER_DIM + 5),
        ]),
        obj("Dim", [R.sprite_renderer("dim", ORDER_DIM, color="#ffffff80")], scale=[2, 2, 1], active=False),
        pair(p + "/TumbelAndWexo", (6.42, -1.94), ["intro", "walk", "hello"], "intro",
             stills={"say_wexo": "pair_say_wexo"}, order=ORDER_DIM + 5),
        obj("WexoBody", children=[
            obj("Picture", [R.sprite_renderer("wexo_body", ORDER_BODY)], position=(0, 0.75), scale=[2.2, 2.2, 1]),
        ] + [obj(f"Spot{i + 1}", [{"CircleCollider": {"radius": 0.5}}], [
            obj("Marker", R.clip("spot", order=ORDER_SPOT))], position=s) for i, s in enumerate(SPOTS)],
            position=(0, 0), active=False),
        obj("Stethoscope", [R.sprite_renderer("stethoscope", ORDER_TOOL)], active=False),
        particle("SuccessEffect", "#fff6a0", "#ffd34d", order=ORDER_TOOL + 1, layer="Default", rate=60,
                 lifetime={"min": 0.6, "max": 1.2}, speed={"min": 2, "max": 5}),
        ui.canvas("GaugeCanvas", [gauge("Gauge", p + "/GaugeCanvas/Gauge", (0, 40))], order=15, raycast=False),
        screen_input(drag=True),
        captions("Story4"),
    ], "Story5")


def story5():
    p = step_path("Story5")
    return step("Story5", {"zuna": ref(p + "/Zuna", "FlashObject"), "wexo": ref(p + "/Wexo", "FlashObject"),
                           "textBoxes": box_refs("Story5")}, [
        background("office", (2.5, 0)),
        character("Zuna", p + "/Zuna", cast_clip("zuna"), {"idle": ("idle", True), "comfort": ("talk", True),
                                                          "happy": ("happy", True)}, "idle", (-3, -1.9)),
        character("Wexo", p + "/Wexo", cast_clip("wexo"), {"idle": ("idle", True), "worry": ("sad", True)}, "idle",
                  (3, -1.9), stills={"happy": "wexo_happy"}),
        captions("Story5"),
    ], "Story6")


def story7():
    p = step_path("Story7")
    return step("Story7", {
        "ruvo": ref(p + "/Root/Ruvo", "FlashObject"), "tumbelAndWexo": ref(p + "/TumbelAndWexo", "FlashObject"),
        "root": ref(p + "/Root", "Transform"), "textBoxes": box_refs("Story7"),
    }, [
        background("pharmacy", (-1.4, 0), name="Root", children=[
            character("Ruvo", p + "/Root/Ruvo", cast_clip("ruvo"),
                      {"find": ("idle", True), "hello": ("talk", True), "listen": ("happy", True)}, "find",
                      (-5.4, -1.94)),
        ]),
        pair(p + "/TumbelAndWexo", (6.42, -1.94), ["intro", "walk", "hello"], "intro"),
        captions("Story7"),
    ], "Story8")


SHELF_W, SHELF_H, VIEW_H = 2640, 440, 440
ROWS_Y = [-120, -320]
PER_ROW = 7


def medicines():
    """Fourteen medicines on two shelves, each a different kind or colour."""
    out = []
    for r, y in enumerate(ROWS_Y):
        for c in range(PER_ROW):
            i = r * PER_ROW + c
            kind = art.MEDICINE_KINDS[(c + r) % len(art.MEDICINE_KINDS)]
            colour = (c * 3 + r * 2) % len(art.MEDICINE_COLOURS)
            x = 170 + c * (SHELF_W - 340) / (PER_ROW - 1)
            b = ui.button(f"Medicine{i + 1}", R.sprite(f"medicine_{kind}_{colour}"), position=(round(x) + 65, y - 70),
                          size=(130, 140), anchor="top_left")
            b["components"][0]["UIRect"]["pivot"] = [0.5, 0.5]  # the hint lands on the middle
            out.append(b)
    return out


def story8():
    p = step_path("Story8")
    shelf = p + "/Shelf"
    scroll = shelf + "/ScrollView"
    content = scroll + "/Viewport/Content"
    boards = [ui.image(f"Board{i + 1}", R.sprite("shelf_board"), position=(0, y - 130), size=(SHELF_W, 36),
                       anchor="top_left") for i, y in enumerate(ROWS_Y)]
    backdrop = ui.image("Backdrop", R.sprite("shelf_back"), size=(0, 0), anchor="stretch", raycast=True)
    hints = [ui.image(f"Hint{i + 1}", "guides/hand", position=(0, -2000), size=(90, 110)) for i in range(3)]
    return step("Story8", {
        "itemList": [ref(f"{content}/Medicine{i + 1}", "Button") for i in range(len(ROWS_Y) * PER_ROW)],
        "touchGuideList": [ref(f"{shelf}/Hints/Hint{i + 1}") for i in range(3)],
        "dim": ref(p + "/Dim", "SpriteRenderer"), "scroll": ref(scroll, "ScrollView"), "ruvo": ref(p + "/Ruvo"),
        "contentCanvasRaycaster": ref(shelf, "UIRaycaster"), "itemFinder": ref(shelf + "/Finder", "ItemFinder"),
    }, [
        background("pharmacy"),
        ui.canvas("Shelf", [
            ui.scroll_view("ScrollView", scroll, [backdrop] + boards + medicines(), position=(0, -20),
                           size=(0, VIEW_H - 720), anchor="stretch", content_size=(SHELF_W, SHELF_H),
                           on_changed=[call(p, "Story8", "ScrollEvent")], movement="Clamped",
                           components=[]),
            ui.text("Title", "반짝이는 약을 찾아요\nFind the sparkling medicines", (0, -20), (900, 110), "top",
                    font_size=34, color="#2c5d8a", best_fit=True),
            obj("Hints", [ui.rect((0, 0), (0, 0), "stretch")], hints),
            ui.image("LeftArrow", R.sprite("arrow_left"), (70, 0), (110, 110), "left", active=False),
            ui.image("RightArrow", R.sprite("arrow_right"), (-70, 0), (110, 110), "right", active=False),
            obj("Finder", [{"ItemFinder": {"leftArrow": ref(shelf + "/LeftArrow"),
                                           "rightArrow": ref(shelf + "/RightArrow")}}]),
        ], mode="ScreenSpaceCamera", order=10, camera=ref("Main Camera", "Camera")),
        obj("Dim", [R.sprite_renderer("dim", ORDER_DIM, color="#ffffff99")], scale=[2, 2, 1], active=False),
        obj("Ruvo", children=[
            character("Ruvo", p + "/Ruvo/Ruvo", cast_clip("ruvo"), {"happy": ("happy", True)}, "happy", (-1.2, -1.2),
                      order=ORDER_DIM + 5),
            obj("Bag", [R.sprite_renderer("medicine_bag", ORDER_DIM + 6)], position=(1.4, -1.6)),
        ], active=False),
    ], "Story9")


def story9():
    p = step_path("Story9")
    return step("Story9", {"textBoxes": box_refs("Story9")}, [
        background("pharmacy", (-1.4, 0)),
        character("Ruvo", p + "/Ruvo", cast_clip("ruvo"), {"talk": ("talk", True)}, "talk", (-4.2, -1.94)),
        obj("Bag", [R.sprite_renderer("medicine_bag", ORDER_CHR + 2)], position=(-1.6, -2.4)),
        pair(p + "/TumbelAndWexo", (2.4, -1.94), ["finish1"], "finish1"),
        captions("Story9"),
    ], "Story10")


def story10():
    p = step_path("Story10")
    return step("Story10", {"textBoxes": box_refs("Story10")}, [
        background("home_evening"),
        pair(p + "/TumbelAndWexo", (2.6, -2.0), ["finish1"], "finish1"),
        captions("Story10"),
    ], None)


def scene():
    return {"objects": [
        main_camera("Hospital", background="#bfe6ff"),
        start_object(),
        obj("Steps", children=[
            story0(),
            walk_step("Story1", "street_hospital", (-6.56, 0, 0), (3.39, 0, 0), "Story2"),
            story2(), story3(), story4(), story5(),
            walk_step("Story6", "street_pharmacy", (-5.83, 0, 0), (3.66, 0, 0), "Story7"),
            story7(), story8(), story9(), story10(),
        ]),
    ]}


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art.all_sprites(), ".shape.json")
    written += output.write_all("resources/" + R.clips, art.all_clips(), ".clip.json")
    written += output.write("resources/Data/StoryData.json", STORY_DATA)
    written += sound_sheet().write("Hospital", "story", "The hospital story's narration: Tumbel takes the coughing\n"
                                   "Wexo to the hospital, Bima, Doctor Zuna and Ruvo the pharmacist.")
    written += output.write("scenes/Hospital.json", check.document("Hospital", exit.add_exit_button(scene())))
    print(f"story content: {written} file(s) changed")


if __name__ == "__main__":
    main()
