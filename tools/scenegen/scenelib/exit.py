"""The in-game exit button every department scene carries: a small door in the top-left corner on
an overlay canvas of its own. A tap (or the back key) pauses the game and asks through the
"game_quit" popup whether to go back to the lobby.

    doc = exit.add_exit_button(scene())    # the scene document with the button's canvas added
    exit.exit_sounds(sheet)                # its "ui_click" key in the scene's sound table
"""

from . import ui
from .scene import call, obj

SPRITE = "PopupResources/Sprites/btn_exit"
CANVAS = "ExitCanvas"
BUTTON = CANVAS + "/ExitButton"


def exit_button():
    button = obj("ExitButton", [
        ui.rect((76, -64), (104, 104), "top_left"),
        {"Image": {"sprite": SPRITE}},
        {"Button": {}},
        {"ExitGameButton": {}},
        {"BackKey": {"action": [call(BUTTON, "ExitGameButton", "OnButtonClicked")]}},
    ])
    return ui.canvas(CANVAS, [button], order=50, layer="ScreenSpaceOverlay")


def add_exit_button(doc):
    doc["objects"].append(exit_button())
    return doc


def exit_sounds(sheet):
    if "ui_click" not in sheet.keys():
        sheet.effect("ui_click", "click", kind="UI", overlap=-1)
