"""Generates the front end's content: the intro scene Video, the consent scene Policy, the Lobby
with its two pages, the "Settings" template, their placeholder art, the lobby's sound table and
narration. The output is committed; the game loads it as it stands.
Run from anywhere: python3 tools/scenegen/frontend_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenelib import cast, check, output, sounds, ui  # noqa: E402
from scenelib.scene import Res, call, obj, ref, start_object  # noqa: E402
from scenelib.shapes import INK, WHITE, circle, line, poly, rrect, sprite, star, text  # noqa: E402

R = Res("frontend/")

SKY = "#bfe6ff"
CREAM = "#fff8ec"
ORANGE = "#ff9f43"
ORANGE_DARK = "#c96a14"
BLUE = "#4a90d9"
BLUE_DARK = "#2c5d8a"
GREEN = "#4cbf5a"
GREEN_DARK = "#2a7a34"
GREY = "#b9c2cc"
GREY_DARK = "#7a8794"

# The department page: every scene a child can start, with the friend on its card, its
# colours and its narration key.
DEPARTMENTS = [
    ("Hospital", "gando", "#c98b55", "#7a4f2b", "병원 이야기", "Hospital story"),
    ("Dentist", "wexo", "#5aa9e6", "#2c5d8a", "치과", "Dentist"),
    ("Eye", "ruvo", "#f39c4a", "#a85a1c", "안과", "Eye clinic"),
    ("Skin", "zuna", "#f08fb4", "#a8466e", "피부과", "Skin clinic"),
    ("Pharm", "bima", "#7cc86a", "#3f7a33", "약국", "Pharmacy"),
    ("Xray", "tumbel", "#a68be0", "#5b3f9a", "엑스레이실", "X-ray room"),
    ("Cold", "mibu", "#f5cf3a", "#9a7a10", "감기 진료실", "Cold clinic"),
    ("Ambulance", "ruvo", "#ff6b6b", "#a83232", "구급차", "Ambulance"),
    ("Emergency", "wexo", "#4ecdc4", "#1f7a74", "응급실", "Emergency room"),
]
CARD_W, CARD_H, CARD_STEP, ROW_PAD = 250, 380, 290, 40

# ---------------------------------------------------------------- art


def button_art(fill, dark, w=300, h=96):
    return sprite([rrect((0, -4), (w, h), h // 2 - 4, dark), rrect((0, 2), (w, h - 6), h // 2 - 6, fill, dark, 4),
                   rrect((0, h * 0.18), (w - 40, h * 0.22), h * 0.11, "#ffffff55")], (w + 8, h + 8))


def round_art(fill, dark, icon, r=46):
    return sprite([circle((0, -4), r, dark), circle((0, 0), r, fill, dark, 4)] + icon, (2 * r + 10, 2 * r + 10))


def gear(c=(0, 0), r=24):
    teeth = [rrect(c, (12, 2 * r + 12), 4, WHITE, rotation=a) for a in (0, 45, 90, 135)]
    return teeth + [circle(c, r, WHITE), circle(c, r * 0.42, BLUE)]


def cross_icon(colour=WHITE):
    return [line([(-16, -16), (16, 16)], 9, colour), line([(-16, 16), (16, -16)], 9, colour)]


def arrow_left():
    return [poly([(-22, 0), (4, 22), (4, 9), (22, 9), (22, -9), (4, -9), (4, -22)], WHITE)]


def play_icon():
    return [poly([(-12, -18), (-12, 18), (20, 0)], WHITE)]


def art():
    sprites = {
        "sky": sprite([rrect((0, 0), (1280, 720), 0, SKY), circle((-520, 260), 90, "#fff7c2"),
                       rrect((-300, 250), (220, 60), 30, WHITE), rrect((360, 200), (260, 70), 35, WHITE),
                       rrect((0, -300), (1280, 160), 0, "#9bd58a")], (1280, 720)),
        "hospital": sprite([rrect((0, -20), (520, 300), 24, CREAM, "#d9b99b", 8),
                            poly([(-290, 130), (0, 250), (290, 130)], "#ff8a80", "#c75b53", 8),
                            rrect((0, 170), (70, 70), 10, WHITE, "#c75b53", 5),
                            rrect((0, 170), (16, 48), 3, "#ff5a5a"), rrect((0, 170), (48, 16), 3, "#ff5a5a"),
                            rrect((0, -110), (100, 120), 12, "#8fd3ff", "#4a90d9", 6)]
                           + [rrect((x, 10), (80, 70), 10, "#8fd3ff", "#4a90d9", 5) for x in (-170, 170)],
                           (600, 520)),
        "title_plate": sprite([rrect((0, 0), (640, 130), 60, WHITE, ORANGE, 10),
                               star((-270, 0), 34, 15, "#ffd34d", "#c99a10", 3),
                               star((270, 0), 34, 15, "#ffd34d", "#c99a10", 3)], (660, 150)),
        "panel": sprite([rrect((0, -6), (760, 560), 48, "#e6d6bf"), rrect((0, 0), (760, 556), 48, CREAM, ORANGE, 10)],
                        (780, 580)),
        "dark": sprite([rrect((0, 0), (64, 64), 0, "#10182bb0")], (64, 64)),
        "btn_orange": button_art(ORANGE, ORANGE_DARK),
        "btn_blue": button_art(BLUE, BLUE_DARK),
        "btn_green": button_art(GREEN, GREEN_DARK),
        "btn_grey": button_art(GREY, GREY_DARK),
        "btn_white": button_art(WHITE, "#c9b79f"),
        "round_settings": round_art(BLUE, BLUE_DARK, gear()),
        "round_close": round_art("#ff6b6b", "#a83232", cross_icon()),
        "round_back": round_art(ORANGE, ORANGE_DARK, arrow_left()),
        "round_play": round_art(GREEN, GREEN_DARK, play_icon(), r=56),
        "round_apps": round_art("#a68be0", "#5b3f9a", [rrect((x, y), (18, 18), 5, WHITE)
                                                       for x in (-12, 12) for y in (-12, 12)]),
        "round_video": round_art("#ff5a5a", "#a83232", [rrect((0, 0), (46, 32), 9, WHITE),
                                                        poly([(-7, -9), (-7, 9), (9, 0)], "#ff5a5a")]),
        "toggle_box": sprite([rrect((0, 0), (70, 70), 16, WHITE, BLUE_DARK, 6)], (80, 80)),
        "toggle_check": sprite([line([(-20, 0), (-6, -16), (22, 18)], 10, GREEN)], (70, 70)),
        "switch_on": sprite([rrect((0, 0), (120, 60), 30, GREEN, GREEN_DARK, 4), circle((30, 0), 24, WHITE),
                             text("ON", 20, (-20, 0), WHITE)], (130, 70)),
        "switch_off": sprite([rrect((0, 0), (120, 60), 30, GREY, GREY_DARK, 4), circle((-30, 0), 24, WHITE),
                              text("OFF", 20, (18, 0), WHITE)], (130, 70)),
        "list_box": sprite([rrect((0, 0), (280, 200), 24, WHITE, BLUE_DARK, 6)], (290, 210)),
        "intro_logo": sprite([circle((0, 0), 150, WHITE, ORANGE, 12), rrect((0, 0), (60, 180), 12, "#ff5a5a"),
                              rrect((0, 0), (180, 60), 12, "#ff5a5a")], (320, 320)),
    }
    for scene, pid, colour, dark, _, _ in DEPARTMENTS:
        sprites["card_" + scene.lower()] = sprite([
            rrect((0, -6), (CARD_W, CARD_H), 36, dark),
            rrect((0, 0), (CARD_W, CARD_H - 6), 36, colour, dark, 6),
            rrect((0, 40), (CARD_W - 40, CARD_H - 150), 28, "#ffffffcc"),
            rrect((0, -CARD_H / 2 + 56), (CARD_W - 40, 64), 26, WHITE, dark, 4),
        ], (CARD_W + 10, CARD_H + 10))
    return sprites


# ---------------------------------------------------------------- shared pieces


def camera(sound_table=None):
    comps = [{"Camera": {"orthographicSize": 5, "backgroundColor": SKY}}, {"CameraController": {}},
             {"CameraAspectSetter": {"aspectRatio": "Aspect_16_9"}}]
    if sound_table:
        comps.append({"LoadSoundData": {"data": sound_table}})
    return obj("Main Camera", comps, position=(0, 0, -10), tag="MainCamera")


def word(name, key, position, size, anchor="center", font_size=36, colour=INK, best_fit=True):
    """A text that follows the game language through the word table."""
    return ui.text(name, "", position, size, anchor, font_size, colour, best_fit=best_fit,
                   components=[{"TextByLanguage": {"key": key}}])


def word_button(name, sprite_name, key, on_click=(), position=(0, 0), size=(300, 96), anchor="center",
                colour=WHITE, font_size=36, interactable=True):
    return ui.button(name, R.sprite(sprite_name), on_click, position, size, anchor, interactable=interactable,
                     children=[word("Caption", key, (0, 4), (-30, -20), "stretch", font_size, colour)])


# ---------------------------------------------------------------- Video


def video_scene():
    backdrop = ui.canvas("Canvas", [
        ui.image("Sky", R.sprite("sky"), size=(0, 0), anchor="stretch"),
        ui.image("Logo", R.sprite("intro_logo"), (0, 40), (300, 300)),
    ], order=-10, raycast=False)
    return {"objects": [camera(), start_object(), obj("Intro", [{"IntroVideo": {"fadeTime": 1}}]), backdrop]}


# ---------------------------------------------------------------- Policy

POLICY = "Policy"


def policy_row(name, key, y):
    base = f"{POLICY}/Canvas/Panel/{name}"
    return obj(name, [ui.rect((0, y), (660, 100))], [
        ui.toggle("Toggle", R.sprite("toggle_box"), R.sprite("toggle_check"), base + "/Toggle", False,
                  position=(-280, 0), size=(76, 76)),
        word("Label", key, (-20, 0), (380, 80), font_size=30, best_fit=True),
        word_button("Read", "btn_blue", "policy_read", position=(250, 0), size=(150, 70), font_size=28),
    ])


def policy_scene():
    panel = ui.image("Panel", R.sprite("panel"), (0, -10), (780, 600), children=[
        word("Title", "policy_title", (0, 230), (600, 80), font_size=48, colour=ORANGE_DARK),
        word("Body", "policy_body", (0, 140), (680, 100), font_size=30),
        policy_row("Service", "policy_service", 40),
        policy_row("Privacy", "policy_privacy", -70),
        word_button("OK", "btn_green", "btn_ok", position=(0, -200), size=(260, 90), interactable=False),
    ])
    ok = panel["children"][-1]
    next(c for c in ok["components"] if "Button" in c)["Button"]["disabledColor"] = "#ffffff66"
    canvas = ui.canvas("Canvas", [ui.image("Sky", R.sprite("sky"), size=(0, 0), anchor="stretch"), panel])
    p = f"{POLICY}/Canvas/Panel"
    fields = {"service": ref(p + "/Service/Toggle", "Toggle"), "policy": ref(p + "/Privacy/Toggle", "Toggle"),
              "serviceRead": ref(p + "/Service/Read", "Button"), "policyRead": ref(p + "/Privacy/Read", "Button"),
              "btnOk": ref(p + "/OK", "Button")}
    return {"objects": [camera(), start_object(), obj(POLICY, [{"PopupPolicy": fields}], [canvas])]}


# ---------------------------------------------------------------- Lobby

LOBBY = "Lobby"
CANVAS = f"{LOBBY}/Canvas"


def link_picture(button, image_type):
    """The promotion server's picture for a link button, shown on the button's own image."""
    return {"ImageUrlButton": {"image": ref(f"{CANVAS}/MainMenu/{button}", "Image"), "imageType": image_type}}


def main_menu():
    return obj("MainMenu", [ui.rect((0, 0), (0, 0), "stretch")], [
        ui.image("Hospital", R.sprite("hospital"), (0, -40), (560, 480)),
        ui.image("Title", R.sprite("title_plate"), (0, -90), (640, 130), "top",
                 children=[word("Text", "lobby_title", (0, 0), (480, 100), font_size=64, colour=ORANGE_DARK)]),
        ui.image("Wexo", cast.ART + "wexo_head", (-440, -60), (170, 170)),
        ui.image("Zuna", cast.ART + "zuna_head", (440, -60), (170, 170)),
        ui.button("PlayButton", R.sprite("round_play"), [call(LOBBY, "Lobby", "OpenSelectGame")], (0, 120),
                  (140, 140), "bottom", children=[word("Caption", "lobby_play", (0, -92), (260, 50), font_size=34)]),
        ui.button("SettingButton", R.sprite("round_settings"), [call(LOBBY, "Lobby", "OpenSettings")],
                  (80, -80), (104, 104), "top_left"),
        ui.button("CloseButton", R.sprite("round_close"), [call(LOBBY, "Lobby", "OpenExitAppPopup")],
                  (-80, -80), (104, 104), "top_right",
                  components=[{"BackKey": {"action": [call(LOBBY, "Lobby", "OpenExitAppPopup")]}}]),
        ui.button("MoreAppV2Button", R.sprite("round_apps"), [call(LOBBY, "Lobby", "GotoMoreAppV2")],
                  (-200, 90), (104, 104), "bottom_right",
                  components=[link_picture("MoreAppV2Button", "moreImageType")],
                  children=[word("Caption", "lobby_more_apps", (0, -72), (200, 44), font_size=26)]),
        ui.button("YoutubeButton", R.sprite("round_video"), [call(LOBBY, "Lobby", "GotoYoutube")],
                  (-80, 90), (104, 104), "bottom_right",
                  components=[link_picture("YoutubeButton", "youtubeImageType")],
                  children=[word("Caption", "lobby_channel", (0, -72), (200, 44), font_size=26)]),
        ui.button("MoreAppButton", R.sprite("round_apps"), [call(LOBBY, "Lobby", "GotoMoreApp")],
                  (80, 90), (90, 90), "bottom_left", active=False),
    ])


def department_card(i, dept):
    scene, pid, colour, dark, _, _ = dept
    head = cast.ART + ("gando_head" if pid == "gando" else pid + "_head")
    x = ROW_PAD + CARD_W / 2 + i * CARD_STEP
    return obj(scene, [
        ui.rect((x, -CARD_H / 2 - 20), (CARD_W, CARD_H), "top_left", pivot=(0.5, 0.5)),
        {"Image": {"sprite": R.sprite("card_" + scene.lower())}},
        {"Button": {"onClick": []}},
        {"ChangeScene": {"scene": scene}},
    ], [
        ui.image("Friend", head, (0, 40), (170, 170)),
        word("Name", "dept_" + scene.lower(), (0, -CARD_H / 2 + 60), (CARD_W - 60, 56), font_size=32, colour=dark),
    ])


def select_game():
    s = f"{CANVAS}/SelectGame"
    width = ROW_PAD * 2 + CARD_W + (len(DEPARTMENTS) - 1) * CARD_STEP
    cards = [department_card(i, d) for i, d in enumerate(DEPARTMENTS)]
    return obj("SelectGame", [ui.rect((0, 0), (0, 0), "stretch")], [
        word("Question", "lobby_choose", (0, -70), (800, 80), "top", 48, BLUE_DARK),
        ui.scroll_view("Scroll", s + "/Scroll", cards, (0, -30), (0, 430), (width, 430), "center",
                       components=[]),
        ui.button("BackButton", R.sprite("round_back"), [call(LOBBY, "Lobby", "OpenMainMenu")], (80, -80),
                  (104, 104), "top_left"),
    ], active=False)


def stretch_row(scroll):
    """The row's viewport spans the screen's width."""
    scroll["components"][0] = ui.rect((0, -30), (0, 430), "stretch")
    scroll["components"][0]["UIRect"].update({"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 430]})
    return scroll


def lobby_scene():
    sel = select_game()
    sel["children"][1] = stretch_row(sel["children"][1])
    # Drawn through the camera, so the promotion popups' canvas (a camera canvas on the top sorting
    # layer) shows over the lobby; an overlay canvas would cover it.
    canvas = ui.canvas("Canvas", [ui.image("Sky", R.sprite("sky"), size=(0, 0), anchor="stretch"), main_menu(), sel],
                       mode="ScreenSpaceCamera", camera=ref("Main Camera", "Camera"))
    m, s = f"{CANVAS}/MainMenu", f"{CANVAS}/SelectGame"
    fields = {
        "playButton": ref(m + "/PlayButton", "Button"), "moreAppButton": ref(m + "/MoreAppButton", "Button"),
        "settingButton": ref(m + "/SettingButton", "Button"), "closeButton": ref(m + "/CloseButton", "Button"),
        "moreAppV2Button": ref(m + "/MoreAppV2Button", "Button"), "youtubeButton": ref(m + "/YoutubeButton", "Button"),
        "mainMenu": ref(m), "selectGame": ref(s), "contentCanvasRaycaster": ref(CANVAS, "UIRaycaster"),
        "scroll": ref(s + "/Scroll", "ScrollView"),
        "sceneNarrationKeyList": [{"scene": d[0], "key": "dept_" + d[0].lower()} for d in DEPARTMENTS],
        "gameButtons": [ref(f"{s}/Scroll/Viewport/Content/{d[0]}", "Button") for d in DEPARTMENTS],
    }
    return {"objects": [camera("Lobby"), start_object(), obj(LOBBY, [{"Lobby": fields}], [canvas])]}


# ---------------------------------------------------------------- Settings template

SET = "Settings"


def switch_row(name, key, y, sprite_on, path):
    return obj(name, [ui.rect((0, y), (620, 90))], [
        word("Label", key, (-150, 0), (300, 70), font_size=34),
        ui.button("Button", R.sprite("btn_white"), [], (170, 0), (150, 80), children=[
            obj("Switch", [ui.rect((0, 0), (120, 60)),
                           {"OnOffSwitch": {"onObj": ref(path + "/Button/Switch/On"),
                                            "offObj": ref(path + "/Button/Switch/Off")}}], [
                ui.image("On", R.sprite(sprite_on), size=(120, 60)),
                ui.image("Off", R.sprite("switch_off"), size=(120, 60), active=False),
            ]),
        ]),
    ])


def settings_template():
    p = f"{SET}/Panel"
    lang = f"{p}/Language"
    panel = ui.image("Panel", R.sprite("panel"), (0, 0), (760, 580), raycast=True, children=[
        word("Title", "settings_title", (0, 225), (500, 80), font_size=52, colour=ORANGE_DARK),
        switch_row("Sound", "settings_sound", 120, "switch_on", p + "/Sound"),
        switch_row("Music", "settings_music", 20, "switch_on", p + "/Music"),
        # Before the language row, so its open list lies over them.
        word_button("Privacy", "btn_green", "settings_privacy", position=(0, -200), size=(380, 84), font_size=30),
        ui.button("CloseButton", R.sprite("round_close"), [call(SET, "SettingPanel", "Close")], (-20, -20),
                  (96, 96), "top_right"),
        obj("Language", [ui.rect((0, -80), (620, 90))], [
            word("Label", "settings_language", (-150, 0), (300, 70), font_size=34),
            ui.button("Button", R.sprite("btn_blue"), [], (170, 0), (220, 80), children=[
                ui.text("Current", "", (0, 4), (-20, -16), "stretch", 32, WHITE, best_fit=True)]),
            ui.image("List", R.sprite("list_box"), (170, -150), (260, 190), raycast=True, children=[
                ui.button("Korean", R.sprite("btn_white"), [], (0, 42), (220, 76), label="한국어",
                          label_size=32, label_color=INK),
                ui.button("English", R.sprite("btn_white"), [], (0, -42), (220, 76), label="English",
                          label_size=32, label_color=INK),
            ]),
        ]),
    ])
    fields = {
        "darkBtn": ref(SET + "/Dark", "Button"), "soundBtn": ref(p + "/Sound/Button", "Button"),
        "bgmBtn": ref(p + "/Music/Button", "Button"), "languageBtn": ref(lang + "/Button", "Button"),
        "privacyBtn": ref(p + "/Privacy", "Button"), "languageObj": ref(lang + "/List"),
        "languageText": ref(lang + "/Button/Current", "Text"),
        "soundSwitch": ref(p + "/Sound/Button/Switch", "OnOffSwitch"),
        "bgmSwitch": ref(p + "/Music/Button/Switch", "OnOffSwitch"),
    }
    root = ui.canvas(SET, [ui.button("Dark", R.sprite("dark"), [], size=(0, 0), anchor="stretch"), panel],
                     order=50, components=[{"SettingPanel": fields},
                                           {"BackKey": {"action": [call(SET, "SettingPanel", "Close")]}}])
    return {"objects": [root]}


# ---------------------------------------------------------------- sounds

NARRATION = [("title", "병원 놀이!", "Hospital Play!"),
             ("select_character_intro", "어느 곳에 가 볼까요? 카드를 골라 보세요.", "Where shall we go? Pick a card!")]
NARRATION += [("dept_" + d[0].lower(), d[4], d[5]) for d in DEPARTMENTS]


def sound_sheet():
    s = sounds.Sheet("Lobby", narration_prefix="lobby_")
    s.bgm("bgm_lobby", "core_theme", volume=0.5)
    for key, ko, en in NARRATION:
        s.narration(key, ko, en)
    s.effect("select_character", "click", kind="UI")
    s.effect("scroll_drag", "tick", volume=0.6)
    return s


def main():
    output.parse_args()
    written = cast.write()
    written += output.write_all("resources/" + R.art, art(), ".shape.json")
    written += sound_sheet().write("Lobby", "lobby", "The lobby's narration: its title, the question on the\n"
                                   "department page and the name of each department.")
    written += output.write("scenes/Video.json", check.document("Video", video_scene()))
    written += output.write("scenes/Policy.json", check.document("Policy", policy_scene()))
    written += output.write("scenes/Lobby.json", check.document("Lobby", lobby_scene()))
    written += output.write("resources/Settings.json", check.document("Settings", settings_template()))
    print(f"frontend content: {written} file(s) changed")


if __name__ == "__main__":
    main()
