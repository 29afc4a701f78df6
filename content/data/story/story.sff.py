"""The actors and captions of the storyboards. Their scenery comes from the stages and the motif."""

from artkit.canvas import Canvas
from artkit.inks import Inks
from artkit.lettering import embossed, emboldened, read_glyphs
from artkit.painting import CONTENT, capitals, posed
from artkit.scenery import halo, lightning, specks

inks = Inks()
BLACK = inks.colour("#000000")
EDGE = inks.colour("#120c24")
WHITE = inks.ramp("#7f86b8 #dfe4f6 #ffffff", 10)
GOLD = inks.ramp("#581018 #c8401c #ffb030 #fffbe0", 16)
RED = inks.ramp("#480c20 #c01c30 #ff6040 #ffe8c8", 14)
LIGHT = inks.ramp("#020410 #1848a0 #50d8e8 #ffffff", 14)
GLOW = inks.ramp("#040000 #601008 #e05020", 14)
GLYPHS = {character: emboldened(shape) for character, shape in read_glyphs(CONTENT / "font/text.glyphs").items()}

CAPTIONS = (
    "Above the clouds, Sefa keeps the storm.",
    "Under the mountain, Brann keeps the fire.",
    "Then lightning struck the forge...",
    "...and something woke.",
    "Each blames the other.",
    "The embers cool, and Cinder sleeps.",
    "The mountain has its champion.",
    "Until the next storm.",
    "The mountain will wait.",
)

CREDITS = (
    ("STORM AND EMBER", "a game for the Zarvo engine"),
    ("SEFA", "who keeps the storm"),
    ("BRANN", "who keeps the fire"),
    ("CINDER", "who was only asleep"),
    ("ART AND MUSIC", "the Zarvo authors"),
    ("THE NEXT FIGHTER", "yours"),
)


def caption(text):
    shape = Canvas(len(text) * 8, GLYPHS["0"].height)
    x = 0
    for character in text:
        if character == " ":
            x += 4
            continue
        left, _, width, _ = GLYPHS[character].bounds()
        shape.paste(GLYPHS[character], x - left, 0)
        x += width + 1
    return embossed(shape.crop(0, 0, x, shape.height), WHITE, EDGE)


def letterbox():
    picture = Canvas(320, 240, BLACK)
    picture.rect(0, 28, 320, 176, 0)
    return picture


def credit_roll():
    picture = Canvas(220, len(CREDITS) * 60)
    for index, (heading, text) in enumerate(CREDITS):
        for line, y in ((embossed(capitals(heading, 11), GOLD, EDGE), 0), (caption(text), 17)):
            picture.paste(line, (picture.width - line.width) // 2, index * 60 + y)
    return picture


def sprites():
    yield inks.sprite(0, 0, letterbox())
    yield inks.sprite(0, 1, specks(190, 160, GOLD, 5, 14, (1.3, 2)))
    yield inks.sprite(0, 2, credit_roll(), (110, 0))
    yield inks.centred(0, 3, halo(170, 80, GLOW, 0.8))
    yield inks.centred(1, 0, embossed(capitals("GAME OVER", 30), RED, EDGE, 3))
    yield inks.centred(1, 1, embossed(capitals("THANKS FOR PLAYING", 15), GOLD, EDGE, 1))
    yield inks.sprite(2, 0, lightning(90, 190, LIGHT, 6), (45, 190))
    for image, text in enumerate(CAPTIONS):
        yield inks.centred(3, image, caption(text))
    running = ["run1", "run2", "run3", "run4"]
    yield from posed("sefa", 10, ["crane"] * 4 + ["bow", "gale", *running])
    yield from posed("brann", 20, ["overhead", "strike", "proud", "salute", "swing", "laugh", *running])
    yield from posed("cinder.zip", 30, ["dormant", "low", "roar"])
