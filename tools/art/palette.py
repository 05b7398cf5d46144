"""The game's named colours; written out as palette.json for the code."""

FELT = "#0E6B4B"
FELT_DARK = "#063A28"
FELT_LIGHT = "#1A8A62"
WALNUT = "#5B3820"
WALNUT_DARK = "#33200F"
WALNUT_LIGHT = "#8A5A34"
MIDNIGHT = "#16254A"
MIDNIGHT_DARK = "#0C1630"
MIDNIGHT_LIGHT = "#22386A"
GOLD = "#E2B24A"
GOLD_LIGHT = "#F7DC8E"
GOLD_DARK = "#9C6E22"
GREEN = "#26763F"
GREEN_LIGHT = "#4FA865"
GREEN_DARK = "#1B5A30"
CORAL = "#B83D2A"
CORAL_LIGHT = "#EC7A60"
CORAL_DARK = "#8E2C1E"
BLUE = "#2F66BE"
BLUE_LIGHT = "#5F8FDC"
BLUE_DARK = "#1C4482"
IVORY = "#FBF6E8"
IVORY_SHADE = "#EDE3CB"
IVORY_EDGE = "#CDBF9F"
RED_SUIT = "#C8202F"
BLACK_SUIT = "#1C1E26"
TEXT = "#F6F1E4"
TEXT_MUTED = "#B7C2DA"
TEXT_GOLD = "#F2CF75"
TEXT_DARK = "#1E2434"
DISABLED = "#5E6679"
DISABLED_TEXT = "#A3AABB"
SKY_NIGHT = "#0B1229"

# One accent for each page of tables.
PAGE_ACCENTS = ["#3FA7A0", "#5C8FE0", "#9A6BD6", "#D8668F", "#E08A3C",
                "#C9A43A", "#6DB35A", "#48A9D8", "#C0504D", "#8C97A8"]

NAMED = {
    "felt": FELT, "feltDark": FELT_DARK, "feltLight": FELT_LIGHT,
    "walnut": WALNUT, "walnutDark": WALNUT_DARK, "walnutLight": WALNUT_LIGHT,
    "panel": MIDNIGHT, "panelDark": MIDNIGHT_DARK, "panelLight": MIDNIGHT_LIGHT,
    "gold": GOLD, "goldLight": GOLD_LIGHT, "goldDark": GOLD_DARK,
    "confirm": GREEN, "confirmLight": GREEN_LIGHT, "confirmDark": GREEN_DARK,
    "danger": CORAL, "dangerLight": CORAL_LIGHT, "dangerDark": CORAL_DARK,
    "neutral": BLUE, "neutralLight": BLUE_LIGHT, "neutralDark": BLUE_DARK,
    "ivory": IVORY, "ivoryShade": IVORY_SHADE, "ivoryEdge": IVORY_EDGE,
    "suitRed": RED_SUIT, "suitBlack": BLACK_SUIT,
    "text": TEXT, "textMuted": TEXT_MUTED, "textGold": TEXT_GOLD,
    "textDanger": CORAL_LIGHT, "textConfirm": GREEN_LIGHT,
    "textDark": TEXT_DARK, "disabled": DISABLED, "disabledText": DISABLED_TEXT,
    "night": SKY_NIGHT,
}


# Sizes in design units (1920 x 1080); nothing a player reads is under 28.
TEXT_STYLES = {
    "display": {"font": "Lato", "weight": 900, "size": 72, "color": "textGold"},
    "title": {"font": "Lato", "weight": 900, "size": 48, "color": "text"},
    "heading": {"font": "Lato", "weight": 700, "size": 36, "color": "text"},
    "body": {"font": "Lato", "weight": 400, "size": 30, "color": "text"},
    "caption": {"font": "Lato", "weight": 400, "size": 28, "color": "textMuted"},
    "button": {"font": "Lato", "weight": 900, "size": 34, "color": "text"},
    "buttonDark": {"font": "Lato", "weight": 900, "size": 34, "color": "textDark"},
    "number": {"font": "Lato", "weight": 900, "size": 40, "color": "textGold"},
}


def _lum(hex_):
    c = [int(hex_[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    c = [x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4 for x in c]
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def contrast(a, b):
    la, lb = sorted((_lum(a), _lum(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def as_json():
    import json
    text_pairs = {name: round(contrast(NAMED[name], MIDNIGHT), 2)
                  for name in ("text", "textMuted", "textGold", "textDanger", "textConfirm")}
    labels = {"gold": "textDark", "green": "text", "coral": "text", "blue": "text"}
    fills = {"gold": GOLD, "green": GREEN, "coral": CORAL, "blue": BLUE}
    label_contrast = {k: round(contrast(NAMED[v], fills[k]), 2) for k, v in labels.items()}
    return json.dumps({
        "colors": NAMED,
        "textStyles": TEXT_STYLES,
        "cornerRadius": 16,
        "grid": 8,
        "pageAccents": PAGE_ACCENTS,
        "buttonLabels": labels,
        "contrastOnPanel": text_pairs,
        "contrastOfButtonLabels": label_contrast,
    }, indent=2) + "\n"
