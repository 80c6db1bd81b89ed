#!/usr/bin/env python3
"""Writes the popups' content: the keyed message popup templates (OneButtonPopup, TwoButtonPopup,
InternetPopup, ScorePopup, ScoreAgainPopup), the popup table content/resources/Xml/popups.xml,
the parental gate "ParentGate", the popup module's canvas and its two kinds under
PopupResources/Prefabs/, and their placeholder art under PopupResources/Sprites/. The word keys
the table names are in Xml/words.xml. The output is committed; the game loads it as it stands.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenelib import check, output, shapes, ui  # noqa: E402
from scenelib.scene import call, obj, ref  # noqa: E402

ART = "PopupResources/Sprites/"
PREFABS = "PopupResources/Prefabs/"
OVERLAY = "ScreenSpaceOverlay"
INK = shapes.INK
W = shapes.WHITE
GATE_COLOURS = ["#FFD300", "#FF2841", "#6DAF1A"]  # in the order the gate's code names them

# ---- art ----


def button_art(fill, dark):
    return shapes.sprite([shapes.rrect((0, -4), (236, 84), 40, dark),
                          shapes.rrect((0, 2), (236, 84), 40, fill, dark, 5),
                          shapes.ellipse((-70, 22), (34, 9), "#ffffff70")], (250, 100))


def art():
    s = {
        "panel": shapes.sprite([shapes.rrect((0, -8), (680, 440), 56, "#e9b77a"),
                                shapes.rrect((0, 0), (680, 440), 56, "#fff8ec", "#f2a65a", 10),
                                shapes.rrect((0, 0), (640, 400), 44, None, "#ffe0b5", 5),
                                shapes.circle((-290, 170), 14, "#ffd34d"), shapes.circle((290, 170), 14, "#ff8fb1")],
                               (700, 460)),
        "btn_yes": button_art("#6cc96a", "#2f8a3a"),
        "btn_no": button_art("#ff9e5e", "#c25a1d"),
        "btn_exit": shapes.sprite([
            shapes.circle((0, -4), 46, "#c25a1d"), shapes.circle((0, 0), 46, "#ffcf6b", INK, 5),
            shapes.rrect((-6, 0), (34, 50), 6, "#8a5a3a", INK, 4), shapes.circle((4, 0), 3.5, "#ffd34d"),
            shapes.poly([(14, -9), (30, -9), (30, -16), (42, 0), (30, 16), (30, 9), (14, 9)], W, INK, 3)],
            (104, 104)),
        "btn_close": shapes.sprite([shapes.circle((0, 0), 34, "#ff6f91", INK, 5),
                                    shapes.line([(-13, -13), (13, 13)], 8, W), shapes.line([(-13, 13), (13, -13)], 8, W)],
                                   (76, 76)),
        "star_on": shapes.sprite([shapes.star((0, 0), 54, 24, "#ffd34d", "#c99a10", 5)], (120, 120)),
        "star_off": shapes.sprite([shapes.star((0, 0), 54, 24, "#efe3cf", "#d6c3a3", 5)], (120, 120)),
        "wifi": shapes.sprite([shapes.arc((0, -40), 90, 45, 135, 14, "#7aa7d9"),
                               shapes.arc((0, -40), 60, 45, 135, 14, "#7aa7d9"),
                               shapes.circle((0, -40), 14, "#7aa7d9"),
                               shapes.line([(-60, -60), (60, 60)], 12, "#ff5d5d")], (200, 160)),
        "gate_slot": shapes.sprite([shapes.rrect((0, 0), (480, 40), 20, "#efe3cf", "#d6c3a3", 4)], (490, 50)),
        "gate_fill": shapes.sprite([shapes.rrect((0, 0), (480, 40), 20, "#7ccf6a")], (490, 50)),
        "picture": shapes.sprite([shapes.rrect((0, 0), (480, 300), 30, "#bfe6ff", "#7aa7d9", 6),
                                  shapes.circle((-140, 70), 40, "#ffd34d"),
                                  shapes.poly([(-240, -150), (-60, 40), (60, -60), (140, 10), (240, -150)], "#7ccf6a")],
                                 (500, 320)),
    }
    for i, colour in enumerate(GATE_COLOURS):
        s[f"gate_{i}"] = shapes.sprite([shapes.circle((0, -6), 70, "#00000030"),
                                        shapes.circle((0, 0), 70, colour, INK, 6),
                                        shapes.ellipse((-24, 30), (22, 11), "#ffffff80", rotation=30)], (160, 160))
    return s


def dim(name, colour, active=True):
    """A plain colour over the whole screen that takes the touches meant for what is under it."""
    return obj(name, [ui.rect((0, 0), (0, 0), "stretch"), {"Image": {"color": colour, "raycastTarget": True}}],
               active=active)


# ---- message popups ----


def caption(value=""):
    return ui.text("Caption", value, (0, 3), (-16, -12), "stretch", 34, W)


def popup_button(root, index, sprite, x, y=-140):
    return obj(f"Button{index}", [ui.rect((x, y), (236, 84)), {"Image": {"sprite": ART + sprite}}, {"Button": {}}],
               [caption()])


def message_popup(name, buttons, body_y=50, body_size=(560, 200), extra_children=(), kind="Popup", extra_fields=None,
                  icon=None):
    """A popup on its own overlay canvas: a dim over the game (it takes the touches below), a
    panel that scales in, the main text in its "Body" and the buttons; the back key clicks the last."""
    panel = f"{name}/Panel"
    fields = {"mainText": ref(panel + "/Body/MainText", "Text"),
              "buttons": [ref(f"{panel}/Button{i}", "Button") for i in range(len(buttons))]}
    fields.update(extra_fields or {})
    kids = []
    if icon:
        kids.append(ui.image("Icon", ART + icon, (0, 120), (150, 120)))
    kids.append(obj("Body", [ui.rect((0, body_y), body_size)], [
        ui.text("MainText", "", (0, 0), (0, 0), "stretch", 38, "#3a4a6b", best_fit=True)]))
    kids += list(extra_children)
    kids += [popup_button(name, i, sprite, x) for i, (sprite, x) in enumerate(buttons)]
    root_components = [{kind: fields}, {"BackKey": {"action": [call(name, kind, "ClickLastButton")]}}]
    return {"objects": [ui.canvas(name, [
        dim("Dim", "#10182899"),
        ui.image("Panel", ART + "panel", (0, 0), (680, 440), components=[{"PopupScaleAnimation": {}}], children=kids),
    ], order=200, layer=OVERLAY, components=root_components)]}


def score_popup(name, buttons):
    panel = f"{name}/Panel"
    stars = [ui.image(f"Star{i}", ART + "star_on", (-130 + 130 * i, 150), (110, 110)) for i in range(3)]
    back = [ui.image(f"StarBack{i}", ART + "star_off", (-130 + 130 * i, 150), (110, 110)) for i in range(3)]
    score = ui.text("ScoreText", "000", (0, 30), (300, 90), font_size=64, color="#e0701a")
    return message_popup(name, buttons, body_y=-50, body_size=(560, 70), extra_children=back + stars + [score],
                         kind="Popup_Score",
                         extra_fields={"stars": [ref(f"{panel}/Star{i}") for i in range(3)],
                                       "scoreText": ref(panel + "/ScoreText", "Text")})


def templates():
    return {
        "OneButtonPopup": message_popup("OneButtonPopup", [("btn_yes", 0)]),
        "TwoButtonPopup": message_popup("TwoButtonPopup", [("btn_yes", -140), ("btn_no", 140)]),
        "InternetPopup": message_popup("InternetPopup", [("btn_no", 0)], body_y=-10, body_size=(560, 120),
                                       icon="wifi"),
        "ScorePopup": score_popup("ScorePopup", [("btn_yes", 0)]),
        "ScoreAgainPopup": score_popup("ScoreAgainPopup", [("btn_yes", -140), ("btn_no", 140)]),
    }


# The table: key, model, size "x/y", main word, its font size, the captions' words.
ROWS = [
    ("game_quit", "TwoButton", "560/200", "popup_game_quit", 40, "btn_yes", "btn_no"),
    ("force_update", "OneButton", "600/200", "popup_force_update", 36, "btn_update", None),
    ("internet_disconnected", "InternetDisconnect", "560/120", "popup_internet_disconnected", 34, "btn_quit", None),
]


def popups_xml():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Generated by tools/scenegen/popups_scene.py: edit the script, not this file. -->", "<data>"]
    for key, model, size, word, font, b1, b2 in ROWS:
        a = f'key="{key}" popupModel="{model}" popupSize="{size}" mainWordKey="{word}" mainFontSize="{font}"'
        a += f' btn1WordKey="{b1}"'
        if b2:
            a += f' btn2WordKey="{b2}"'
        lines.append(f"  <popup {a}/>")
    lines.append("</data>")
    return "\n".join(lines) + "\n"


# ---- the parental gate ----


def parent_gate():
    root = "ParentGate"
    panel = root + "/Panel"
    btns = []
    for i in range(3):
        path = f"{panel}/Buttons/Colour{i}"
        btns.append(obj(f"Colour{i}", [
            ui.rect((-190 + 190 * i, 0), (150, 150)), {"Image": {"sprite": ART + f"gate_{i}"}},
            # The gate itself shows the held button (1.2 times); the button's own shrink stays off.
            {"CustomUIButton": {"pressAllowElapsedMilliSec": 0, "scaleTarget": ref(path, "Image"), "activeSize": 1,
                                "onPress": [call(root, "ParentGate", "OnButtonPressed", i)],
                                "onRelease": [call(root, "ParentGate", "OnButtonReleased", i)]}}]))
    gate = {"text": ref(panel + "/Text", "Text"), "slider": ref(panel + "/Charge", "Slider"),
            "btns": [ref(f"{panel}/Buttons/Colour{i}", "CustomUIButton") for i in range(3)]}
    return {"objects": [ui.canvas(root, [
        dim("Dim", "#101828b0"),
        ui.image("Panel", ART + "panel", (0, 0), (700, 460), components=[{"PopupScaleAnimation": {}}], children=[
            ui.text("Text", "", (0, 130), (600, 120), font_size=34, color="#3a4a6b", best_fit=True),
            obj("Buttons", [ui.rect((0, -10), (600, 160))], btns),
            ui.slider("Charge", panel + "/Charge", ART + "gate_slot", ART + "gate_fill", (0, -150), (480, 40)),
            ui.button("CloseButton", ART + "btn_close", [call(root, "ParentGate", "Close")], (320, 200), (76, 76)),
        ]),
    ], order=300, layer=OVERLAY, components=[{"ParentGate": gate},
                                             {"BackKey": {"action": [call(root, "ParentGate", "Close")]}}])]}


# ---- the popup module ----


def popup_canvas():
    return {"objects": [ui.canvas("PopupCanvas", [
        dim("DarkBg", "#000000b3", active=False),
        obj("PopupRoot", [ui.rect((0, 0), (0, 0), "stretch")]),
        obj("NoticeRoot", [ui.rect((0, 0), (0, 0), "stretch")]),
    ], order=150, layer=OVERLAY)]}


def module_popup(kind, with_title):
    root = kind
    cls = "Vorlin::Module::Popup::" + kind
    picture = "advertisementImage" if kind == "Advertisement" else "affiliateImage"
    fields = {picture: ref(root + "/Picture", "Image"), "confirmText": ref(root + "/ConfirmButton/ConfirmText", "Text"),
              "confirmButton": ref(root + "/ConfirmButton", "CustomUIButton"),
              "exitButton": ref(root + "/ExitButton", "CustomUIButton")}
    kids = [ui.image("Frame", ART + "panel", (0, 0), (0, 0), "stretch")]
    if with_title:
        fields["titleText"] = ref(root + "/Title", "Text")
        kids.append(ui.text("Title", "", (0, 240), (560, 60), font_size=36, color="#3a4a6b", best_fit=True))
    kids += [
        ui.image("Picture", ART + "picture", (0, 20), (480, 300)),
        obj("ConfirmButton", [ui.rect((0, -200), (236, 84)), {"Image": {"sprite": ART + "btn_yes"}},
                              {"CustomUIButton": {"pressAllowElapsedMilliSec": 0,
                                                  "scaleTarget": ref(root + "/ConfirmButton", "Image")}}], [
            obj("ConfirmText", [ui.rect((0, 3), (120, 60)), {"Text": {"fontSize": 32, "font": "Bold",
                                                                      "alignment": "MiddleCenter", "color": "#ffffff",
                                                                      "horizontalOverflow": "Overflow",
                                                                      "raycastTarget": False}}])]),
        obj("ExitButton", [ui.rect((300, 250), (76, 76)), {"Image": {"sprite": ART + "btn_close"}},
                           {"CustomUIButton": {"pressAllowElapsedMilliSec": 0,
                                               "scaleTarget": ref(root + "/ExitButton", "Image")}}]),
    ]
    return {"objects": [obj(root, [ui.rect((0, 0), (700, 600)), {cls: fields}], kids)]}


def main():
    output.parse_args()
    written = 0
    written += output.write_all("resources/" + ART, art(), ".shape.json")
    made = {}
    docs = dict(templates())
    docs["ParentGate"] = parent_gate()
    docs[PREFABS + "PopupCanvas"] = popup_canvas()
    docs[PREFABS + "Advertisement"] = module_popup("Advertisement", True)
    docs[PREFABS + "Affiliate"] = module_popup("Affiliate", False)
    for path, doc in docs.items():
        made[path] = doc
        written += output.write(f"resources/{path}.json", check.document(path, doc, made))
    written += output.write_text("resources/Xml/popups.xml", popups_xml())
    print(f"popups: {written} file(s) changed")


if __name__ == "__main__":
    main()
