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
GREEN = "#3E9E58"
GREEN_LIGHT = "#69C27F"
GREEN_DARK = "#22643A"
CORAL = "#E4604B"
CORAL_LIGHT = "#F28C74"
CORAL_DARK = "#9E3426"
BLUE = "#3A76D0"
BLUE_LIGHT = "#6D9DE6"
BLUE_DARK = "#204A8E"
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
    "textDark": TEXT_DARK, "disabled": DISABLED, "disabledText": DISABLED_TEXT,
    "night": SKY_NIGHT,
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
                  for name in ("text", "textMuted", "textGold")}
    return json.dumps({
        "colors": NAMED,
        "pageAccents": PAGE_ACCENTS,
        "contrastOnPanel": text_pairs,
    }, indent=2) + "\n"
