"""GY's 16x16 glyphs as text pictures, used by make_art.py.

Each glyph is 16 rows of 16 characters; '.' is transparent and every other character is
a colour of PALETTE.
"""
from pixelart import rgb

PALETTE = {
    'k': rgb('#000000'),   # outline
    'g': rgb('#808080'),   # shadow grey
    'l': rgb('#c0c0c0'),   # light grey
    'w': rgb('#ffffff'),   # paper
    'b': rgb('#1f3f8f'),   # ink blue
    'c': rgb('#3a78d8'),   # light blue
    'r': rgb('#c0392b'),   # red
    'G': rgb('#2e8b3a'),   # green
    'y': rgb('#f2c84b'),   # folder yellow
    'Y': rgb('#c89a1c'),   # folder shade
    's': rgb('#6aa0e0'),   # screen blue
}

REFRESH = [
    "................",
    ".....GGGGG......",
    "...GGG...GGG.G..",
    "..GG.......GGG..",
    "..G.......GGGG..",
    ".GG.......GGGG..",
    ".G..............",
    ".G..............",
    "..............G.",
    "..............G.",
    "..GGGG.......GG.",
    "..GGGG.......G..",
    "..GGG.......GG..",
    "..G.GGG...GGG...",
    "......GGGGG.....",
    "................",
]

PAGE = [
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
]

PREVIEW = [
    "kkkkkkkkk.......",
    "kwwwwwwwkk......",
    "kwgggggwkwk.....",
    "kwwwwwwwkkkk....",
    "kwggkkkkwwwk....",
    "kwwkllllkwwk....",
    "kwkllwwllkwk....",
    "kwklwwwwlkwk....",
    "kwklwwwwlkwk....",
    "kwkllwwllkwk....",
    "kwwkllllkkwk....",
    "kwwwkkkkkkkk....",
    "kkkkkkkkkkkkk...",
    "..........kkkk..",
    "...........kkkk.",
    "............kk..",
]

PRINTER = [
    "................",
    "....kkkkkkkk....",
    "....kwwwwwwk....",
    "....kwggggwk....",
    "....kwwwwwwk....",
    "..kkkkkkkkkkkk..",
    ".kllllllllllllk.",
    ".klllllllllGGlk.",
    ".kllllllllllllk.",
    ".kggggggggggggk.",
    ".kgkkkkkkkkkkgk.",
    ".kkkwwwwwwwwkkk.",
    "...kwggggggwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
    "................",
]

EDIT_MODE = [
    "..kkkkkkkkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwbbwwwwk...",
    "..kwwbwwbwwwk...",
    "..kwwbbbbwwwk...",
    "..kwwbwwbwwwk...",
    "..kwwbwwbwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwrr...",
    "..kwwwwwwwrrrr..",
    "..kwwwwwwrrrr...",
    "..kwwwwwyrrr....",
    "..kwwwwkyyr.....",
    "..kwwwwkkk......",
    "..kkkkkkkkk.....",
    "................",
]

COMPARE_MODE = [
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwk",
    "kwbbbwbbwbwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kllllllllllllllk",
    "kwwwwwwwwwwwwwwk",
    "kwbbbbwbbbwbbwwk",
    "kwbbbbwbbbwbbwwk",
    "kllllllllllllllk",
    "kwwwwwwwwwwwwwwk",
    "kwbbbbbwbbbbwbbk",
    "kwbbbbbwbbbbwbbk",
    "kwbbbbbwbbbbwbbk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
    "................",
]

ANSI_TABLE = [
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwwwkwwwkwwwkwwk",
    "kwbwkwbwkbbwkwwk",
    "kbwbkbbwkbwwkwbk",
    "kkkkkkkkkkkkkkkk",
    "kwwwkwwwkwwwkwwk",
    "kbbwkwbwkwbbkbwk",
    "kwbwkbwbkbbwkbbk",
    "kkkkkkkkkkkkkkkk",
    "kwwwkwwwkwwwkwwk",
    "kwbwkbbwkbwbkwwk",
    "kbbbkwbwkwbwkbwk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
]

PROPERTIES = [
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwwwccwwwwk..",
    "..kwwwwccwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwcccwwwwk..",
    "..kwwwwccwwwwk..",
    "..kwwwwccwwwwk..",
    "..kwwwwccwwwwk..",
    "..kwwwwccwwwwk..",
    "..kwwwccccwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
]

INSTALL = [
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwbbbwwkwk....",
    "..kwwbwwwkkkk...",
    "..kwwbwbbbwwk...",
    "..kwwbwwbwwwk...",
    "..kwwwwwbwwwk...",
    "..kwwwwwwwGGG...",
    "..kwwwwwwwGGG...",
    "..kwwwwGGGGGGGG.",
    "..kwwwwGGGGGGGG.",
    "..kwwwwGGGGGGGG.",
    "..kkkkkkkkGGG...",
    "..........GGG...",
    "................",
    "................",
]

DELETE = [
    "................",
    "..rr........rr..",
    ".rrrr......rrrr.",
    "..rrrr....rrrr..",
    "...rrrr..rrrr...",
    "....rrrrrrrr....",
    ".....rrrrrr.....",
    "......rrrr......",
    ".....rrrrrr.....",
    "....rrrrrrrr....",
    "...rrrr..rrrr...",
    "..rrrr....rrrr..",
    ".rrrr......rrrr.",
    "..rr........rr..",
    "................",
    "................",
]

TEXT_SAMPLES = [
    "................",
    ".bbbbbbbb.......",
    ".bb.bb.bb.......",
    "....bb..........",
    "....bb..kkkkkkk.",
    "....bb..........",
    "...bbbb.kkkkk...",
    "................",
    ".kkkkkkkkkkkkkk.",
    "................",
    ".kkkkkkkkkkk....",
    "................",
    ".kkkkkkkkkkkkk..",
    "................",
    ".kkkkkkkk.......",
    "................",
]

BOLD = [
    "................",
    "................",
    "...kkkkkkkk.....",
    "....kkk..kkk....",
    "....kkk..kkk....",
    "....kkk..kkk....",
    "....kkkkkkk.....",
    "....kkk..kkk....",
    "....kkk...kkk...",
    "....kkk...kkk...",
    "....kkk..kkk....",
    "...kkkkkkkk.....",
    "................",
    "................",
    "................",
    "................",
]

ITALIC = [
    "................",
    "................",
    "......kkkkk.....",
    ".......kk.......",
    ".......kk.......",
    "......kk........",
    "......kk........",
    "......kk........",
    ".....kk.........",
    ".....kk.........",
    ".....kk.........",
    "...kkkkk........",
    "................",
    "................",
    "................",
    "................",
]

UNDERLINE = [
    "................",
    "................",
    "...kkkk..kkkk...",
    "....kk....kk....",
    "....kk....kk....",
    "....kk....kk....",
    "....kk....kk....",
    "....kk....kk....",
    "....kk....kk....",
    ".....kk..kk.....",
    "......kkkk......",
    "................",
    "...kkkkkkkkkk...",
    "................",
    "................",
    "................",
]

SCREEN_VIEW = [
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kllllllllllllk.",
    ".klkkkkkkkkkklk.",
    ".klkssssssssklk.",
    ".klkswwsssssklk.",
    ".klksswwssssklk.",
    ".klkssssssssklk.",
    ".klkssssssssklk.",
    ".klkkkkkkkkkklk.",
    ".kllllllllllGlk.",
    ".kkkkkkkkkkkkkk.",
    "......kllk......",
    "....kkkkkkkk....",
    "....kggggggk....",
    "....kkkkkkkk....",
]

FOLDER = [
    "................",
    "................",
    ".kkkkk..........",
    "kyyyyyk.........",
    "kyyyyyykkkkkkk..",
    "kyyyyyyyyyyyyk..",
    "kyykkkkkkkkkkkkk",
    "kyykyyyyyyyyyyyk",
    "kykyyyyyyyyyyyk.",
    "kykyyyyyyyyyyyk.",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkkkkkkkkkkkk...",
    "................",
    "................",
    "................",
]

FONTS_FOLDER = [
    "................",
    "..........bbb...",
    ".kkkkk....bb.b..",
    "kyyyyyk..bbbbb..",
    "kyyyyyykkbkkkbkk",
    "kyyyyyyyybyyybk.",
    "kyykkkkkkkkkkkkk",
    "kyykyyyyyyyyyyyk",
    "kykyyyyyyyyyyyk.",
    "kykyyyyyyyyyyyk.",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkkkkkkkkkkkk...",
    "................",
    "................",
    "................",
]

FAVOURITE_FOLDER = [
    "................",
    "...........y....",
    ".kkkkk.....y....",
    "kyyyyyk..yyyyy..",
    "kyyyyyykkkyyykkk",
    "kyyyyyyyyyykyyk.",
    "kyykkkkkkkkkkkkk",
    "kyykyyyyyyyyyyyk",
    "kykyyyyyyyyyyyk.",
    "kykyyyyyyyyyyyk.",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkkkkkkkkkkkk...",
    "................",
    "................",
    "................",
]

TRUETYPE = [
    "................",
    "................",
    "kkkkkkk.........",
    "k.kkk.k.........",
    "..kkk...........",
    "..kkk.ggggggg...",
    "..kkk.g.ggg.g...",
    "..kkk...ggg.....",
    "..kkk...ggg.....",
    ".kkkkk..ggg.....",
    "........ggg.....",
    "........ggg.....",
    ".......ggggg....",
    "................",
    "................",
    "................",
]

RASTER = [
    "................",
    "................",
    "......rrrr......",
    ".....rr..rr.....",
    ".....rr..rr.....",
    "....rr....rr....",
    "....rr....rr....",
    "....rrrrrrrr....",
    "...rr......rr...",
    "...rr......rr...",
    "...rr......rr...",
    "..rrrr....rrrr..",
    "................",
    "................",
    "................",
    "................",
]

VECTOR = [
    "................",
    "................",
    ".......G........",
    "......G.G.......",
    "......G.G.......",
    ".....G...G......",
    ".....G...G......",
    "....GGGGGGG.....",
    "....G.....G.....",
    "...G.......G....",
    "...G.......G....",
    "..GGG.....GGG...",
    "................",
    "................",
    "................",
    "................",
]

REFUSED_MARK = [
    "rr...rr",
    ".rr.rr.",
    "..rrr..",
    ".rr.rr.",
    "rr...rr",
]

INSTALLED_MARK = [
    "......G",
    ".....GG",
    "G...GG.",
    "GG.GG..",
    ".GGG...",
    "..G....",
]
