#!/usr/bin/python3
"""Writes the sample Netscape 2/3 cache in samples/netscape-cache: three small web sites of
our own (pages that link each other, GIF and JPEG pictures drawn here), the cache files
named as Netscape named them, and the index "fat.db" written by the real Berkeley DB 1.85
library through the host tool fatdb_tool.

    samples/make_sample.py [PATH-OF-fatdb_tool]

The tool is built by the host preset (cmake --build --preset host --target fatdb_tool).
Pictures are converted from drawn pixels by ImageMagick's convert. The output is
committed, so a fresh clone has the sample without running this.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'scripts'))
import pixelart  # noqa: E402
from pixelart import Canvas, rgb  # noqa: E402

OUT = os.path.join(HERE, 'netscape-cache')
DEFAULT_TOOL = os.path.join(HERE, '..', 'build', 'host', 'ferret', 'readers', 'fat_db_library', 'fatdb_tool')

# Cached between April 1997 and June 1998.
BASE_MODIFIED = 860000000
BASE_ACCESSED = 897000000

FERRETS = 'http://www.ferretfolk.example/'
WEATHER = 'http://weather.hedgerow.example/'
BOATS = 'http://www.quayside-boats.example/'

# --- pictures -------------------------------------------------------------------------


def draw_logo(text_color, back, mark):
    c = Canvas(120, 40, rgb(back))
    c.frame(0, 0, 119, 39, rgb(text_color))
    c.disc(20, 20, 12, rgb(mark))
    for i, x in enumerate(range(40, 112, 9)):
        c.rect(x, 12 + (i % 2) * 3, x + 6, 28 - (i % 3) * 2, rgb(text_color))
    return c


def draw_button(color):
    c = Canvas(16, 16, rgb('#c0c0c0'))
    c.frame(0, 0, 15, 15, rgb('#404040'))
    c.disc(7.5, 7.5, 5, rgb(color))
    return c


def draw_ferret(fur):
    c = Canvas(160, 100, rgb('#9fd07a'))
    c.rect(0, 70, 159, 99, rgb('#6b8f3a'))
    c.disc(70, 60, 18, rgb(fur))
    c.disc(95, 58, 16, rgb(fur))
    c.disc(118, 50, 12, rgb(fur))
    c.disc(121, 47, 4, rgb('#3a2a1a'))
    c.line(40, 62, 55, 60, rgb('#3a2a1a'))
    for x in (62, 78, 92, 104):
        c.rect(x, 72, x + 3, 82, rgb('#3a2a1a'))
    return c


def draw_hutch():
    c = Canvas(160, 100, rgb('#dfe8d0'))
    c.rect(20, 20, 140, 85, rgb('#8a5a2a'))
    c.rect(28, 28, 90, 78, rgb('#2a1a0a'))
    for x in range(30, 90, 6):
        c.vline(x, 28, 78, rgb('#b0b0b0'))
    for y in range(30, 78, 6):
        c.hline(28, 90, y, rgb('#b0b0b0'))
    c.rect(98, 28, 132, 78, rgb('#a87a4a'))
    c.line(10, 20, 80, 5, rgb('#5a3a1a'))
    c.line(80, 5, 150, 20, rgb('#5a3a1a'))
    return c


def draw_chart(values, color):
    c = Canvas(200, 100, rgb('#ffffff'))
    c.frame(0, 0, 199, 99, rgb('#000000'))
    for y in range(10, 100, 20):
        c.hline(1, 198, y, rgb('#d0d0ff'))
    step = 196 // (len(values) - 1)
    points = [(2 + i * step, 95 - v) for i, v in enumerate(values)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, rgb(color))
    return c


def draw_boat(hull):
    c = Canvas(160, 100, rgb('#9cc8f0'))
    c.rect(0, 65, 159, 99, rgb('#2d5f8a'))
    c.disc(130, 20, 10, rgb('#ffe070'))
    for y in range(55, 68):
        inset = (y - 55) // 2
        c.hline(30 + inset, 120 - inset, y, rgb(hull))
    c.vline(75, 10, 54, rgb('#5a3a1a'))
    for y in range(12, 50):
        c.hline(76, 76 + (y - 12) // 2, y, rgb('#ffffff'))
    return c


def write_picture(canvas, path):
    """Writes the canvas as a PPM and converts it to the picture format of `path`."""
    with tempfile.NamedTemporaryFile(suffix='.ppm', delete=False) as ppm:
        ppm.write(b'P6 %d %d 255\n' % (canvas.width, canvas.height))
        for row in canvas.pixels:
            for r, g, b, _ in row:
                ppm.write(bytes((r, g, b)))
    try:
        args = ['convert', ppm.name, '-strip']
        if path.endswith('.JPG'):
            args += ['-quality', '80']
        subprocess.run(args + [path], check=True)
    finally:
        os.unlink(ppm.name)


# --- pages ----------------------------------------------------------------------------

STYLE = {FERRETS: ('#fffdf0', '#7a3b00'), WEATHER: ('#f0f8ff', '#003366'), BOATS: ('#f4fff4', '#004d26')}


def page(site, path, title, paragraphs, links=(), images=()):
    """One page: a title, paragraphs, pictures (URL, width, height, alt) and links (URL, text)."""
    back, ink = STYLE[site]
    parts = ['<HTML>', '<HEAD>', '<TITLE>%s</TITLE>' % title, '</HEAD>',
             '<BODY BGCOLOR="%s" TEXT="%s" LINK="%s">' % (back, ink, ink), '<H1>%s</H1>' % title]
    for url, width, height, alt in images:
        parts.append('<P><IMG SRC="%s" WIDTH=%d HEIGHT=%d ALT="%s"></P>' % (url, width, height, alt))
    parts += ['<P>%s</P>' % p for p in paragraphs]
    if links:
        parts.append('<UL>')
        parts += ['<LI><A HREF="%s">%s</A>' % (url, text) for url, text in links]
        parts.append('</UL>')
    parts += ['<HR>', '<ADDRESS>%s</ADDRESS>' % site, '</BODY>', '</HTML>', '']
    return site + path, '\r\n'.join(parts)


def ferret_pages():
    logo = (FERRETS + 'images/logo.gif', 120, 40, 'Ferret Folk')
    home = (FERRETS, 'Home page')
    care = [(FERRETS + 'care/feeding.html', 'Feeding'), (FERRETS + 'care/housing.html', 'Housing'),
            (FERRETS + 'care/health.html', 'Health')]
    return [
        page(FERRETS, '', 'Ferret Folk: the club for ferret keepers', [
            'Welcome to the pages of Ferret Folk, a club of people who keep ferrets and like to talk about them.',
            'Read our notes on caring for a ferret, see the pictures our members sent in, and come to a meeting.'],
            [(FERRETS + 'about.html', 'About the club')] + care +
            [(FERRETS + 'gallery.html', 'Picture gallery'), (FERRETS + 'events/1998.html', 'Meetings in 1998'),
             (FERRETS + 'news/index.html', 'Club news'), (FERRETS + 'links.html', 'Other sites')],
            [logo, (FERRETS + 'images/new.gif', 16, 16, 'New')]),
        page(FERRETS, 'about.html', 'About Ferret Folk', [
            'The club was started in 1991 by four neighbours who met at the vet. It now has ninety members.',
            'Membership costs five pounds a year and brings the quarterly newsletter.'],
            [home, (FERRETS + 'join.html', 'How to join')], [logo]),
        page(FERRETS, 'care/feeding.html', 'Feeding your ferret', [
            'Ferrets eat meat. A good dry food made for ferrets or kittens, with fresh water, suits most animals.',
            'Feed little and often: a ferret digests its food in three or four hours.'],
            [home] + care[1:], [logo]),
        page(FERRETS, 'care/housing.html', 'Housing', [
            'A hutch should have a sleeping box with plenty of bedding and a separate corner for a litter tray.',
            'Ferrets are escape artists; check every gap twice.'],
            [home, care[0], care[2]], [logo, (FERRETS + 'images/hutch.jpg', 160, 100, 'A hutch')]),
        page(FERRETS, 'care/health.html', 'Keeping a ferret healthy', [
            'Take your ferret to the vet once a year for a check and its vaccinations.',
            'Signs that something is wrong: a dull coat, no appetite, or sleeping even more than usual.'],
            [home, care[0], care[1]], [logo]),
        page(FERRETS, 'gallery.html', 'Picture gallery', [
            'Pictures sent in by members. Click on a name to read about the animal.'],
            [home, (FERRETS + 'gallery/biscuit.html', 'Biscuit'), (FERRETS + 'gallery/pepper.html', 'Pepper')],
            [logo, (FERRETS + 'images/biscuit.jpg', 160, 100, 'Biscuit'),
             (FERRETS + 'images/pepper.jpg', 160, 100, 'Pepper')]),
        page(FERRETS, 'gallery/biscuit.html', 'Biscuit', [
            'Biscuit is a sandy jill of three who likes tunnels, tennis balls and raisins (only a few).'],
            [(FERRETS + 'gallery.html', 'Back to the gallery')], [(FERRETS + 'images/biscuit.jpg', 160, 100, 'Biscuit')]),
        page(FERRETS, 'gallery/pepper.html', 'Pepper', [
            'Pepper is a polecat-coloured hob who once stole a whole sock drawer, one sock at a time.'],
            [(FERRETS + 'gallery.html', 'Back to the gallery')], [(FERRETS + 'images/pepper.jpg', 160, 100, 'Pepper')]),
        page(FERRETS, 'events/1997.html', 'Meetings in 1997', [
            'March: show and tell at the village hall. July: the summer fun day. November: the annual dinner.'],
            [home, (FERRETS + 'events/1998.html', 'Meetings in 1998')], [logo]),
        page(FERRETS, 'events/1998.html', 'Meetings in 1998', [
            'April: spring meeting with a talk on diet. August: fun day with the ferret racing pipes.',
            'All meetings start at half past seven. Members may bring a guest.'],
            [home, (FERRETS + 'events/1997.html', 'Meetings in 1997'), (WEATHER + 'week.html', 'Will it rain?')],
            [logo]),
        page(FERRETS, 'news/index.html', 'Club news', [
            'News from the committee, most recent first.'],
            [home, (FERRETS + 'news/summer.html', 'Summer 1998'), (FERRETS + 'news/spring.html', 'Spring 1998')],
            [logo, (FERRETS + 'images/new.gif', 16, 16, 'New')]),
        page(FERRETS, 'news/spring.html', 'News for spring 1998', [
            'The new newsletter editor is Margaret. Please send her your stories and pictures.'],
            [(FERRETS + 'news/index.html', 'All news')], [logo]),
        page(FERRETS, 'news/summer.html', 'News for summer 1998', [
            'Thirty-one ferrets raced at the fun day. Pepper came second and was given a raisin.'],
            [(FERRETS + 'news/index.html', 'All news'), (FERRETS + 'gallery/pepper.html', 'About Pepper')], [logo]),
        page(FERRETS, 'links.html', 'Other sites', [
            'Sites our members like. We are not responsible for what they say.'],
            [home, (WEATHER, 'Hedgerow Weather Station'), (BOATS, 'Quayside Boatyard'),
             ('http://www.ferret-racing.example/', 'Ferret racing results')], [logo]),
    ]


def weather_pages():
    logo = (WEATHER + 'logo.gif', 120, 40, 'Hedgerow Weather')
    home = (WEATHER, 'Station home')
    return [
        page(WEATHER, '', 'Hedgerow Weather Station', [
            'An amateur weather station in a back garden, reporting since 1995.',
            'The readings are taken at nine every morning and put on these pages by ten.'],
            [(WEATHER + 'today.html', 'Today'), (WEATHER + 'week.html', 'This week'),
             (WEATHER + 'archive/1997.html', '1997'), (WEATHER + 'archive/1998.html', '1998'),
             (WEATHER + 'instruments.html', 'Instruments'), (WEATHER + 'contact.html', 'Contact')],
            [logo, (WEATHER + 'sun.gif', 16, 16, 'Sunny')]),
        page(WEATHER, 'today.html', 'Weather today', [
            'Temperature 17 degrees, wind from the south west, light. Barometer steady at 1016.',
            'Expect some cloud in the afternoon and a dry evening.'],
            [home, (WEATHER + 'week.html', 'This week')], [logo, (WEATHER + 'sun.gif', 16, 16, 'Sunny')]),
        page(WEATHER, 'week.html', 'This week', [
            'Temperatures over the last seven days, in degrees Celsius at nine in the morning.'],
            [home, (WEATHER + 'today.html', 'Today'), (WEATHER + 'charts.html', 'More charts')],
            [logo, (WEATHER + 'charts/week.gif', 200, 100, 'Temperature chart')]),
        page(WEATHER, 'charts.html', 'Charts', [
            'Rainfall for the year so far and the temperature of the last week.'],
            [home, (WEATHER + 'week.html', 'This week')],
            [(WEATHER + 'charts/week.gif', 200, 100, 'Temperature chart'),
             (WEATHER + 'charts/rain.gif', 200, 100, 'Rainfall chart')]),
        page(WEATHER, 'archive/1997.html', 'The weather in 1997', [
            'A dry spring and a wet August. The lowest reading was minus six on the second of January.'],
            [home, (WEATHER + 'archive/1998.html', '1998')], [logo]),
        page(WEATHER, 'archive/1998.html', 'The weather in 1998', [
            'So far a mild winter and a very wet April: 112 millimetres of rain.'],
            [home, (WEATHER + 'archive/1997.html', '1997'), (WEATHER + 'charts.html', 'Charts')], [logo]),
        page(WEATHER, 'instruments.html', 'Instruments', [
            'A mercury thermometer in a white screen, a rain gauge, a barometer and a home-made wind vane.'],
            [home, (BOATS + 'visit.html', 'The boatyard uses our forecasts')], [logo]),
        page(WEATHER, 'contact.html', 'Contact', [
            'Write to the station at the address on the home page. We answer every letter.'],
            [home], [logo]),
    ]


def boat_pages():
    logo = (BOATS + 'img/quay.gif', 120, 40, 'Quayside Boatyard')
    home = (BOATS, 'Boatyard home')
    fleet = [(BOATS + 'fleet/skiff.html', 'The skiff'), (BOATS + 'fleet/dinghy.html', 'The dinghy'),
             (BOATS + 'fleet/launch.html', 'The launch')]
    return [
        page(BOATS, '', 'Quayside Boatyard', [
            'Boats for hire on the river from Easter to October, repairs all the year round.'],
            [(BOATS + 'fleet.html', 'Our boats'), (BOATS + 'repairs.html', 'Repairs'),
             (BOATS + 'prices.html', 'Prices'), (BOATS + 'visit.html', 'Finding us'),
             (BOATS + 'gallery.html', 'Pictures')],
            [logo]),
        page(BOATS, 'fleet.html', 'Our boats', [
            'Three kinds of boat for hire. All come with life jackets and a bailer.'],
            [home] + fleet, [logo]),
        page(BOATS, 'fleet/skiff.html', 'The skiff', [
            'A clinker-built rowing skiff for up to four people. Gentle, steady, and very pretty.'],
            [(BOATS + 'fleet.html', 'All boats')] + fleet[1:], [(BOATS + 'img/skiff.jpg', 160, 100, 'The skiff')]),
        page(BOATS, 'fleet/dinghy.html', 'The dinghy', [
            'A sailing dinghy for two. Sailing experience needed; ask about lessons.'],
            [(BOATS + 'fleet.html', 'All boats'), fleet[0], fleet[2]], [(BOATS + 'img/dinghy.jpg', 160, 100, 'The dinghy')]),
        page(BOATS, 'fleet/launch.html', 'The launch', [
            'An electric launch for six. Quiet enough to hear the birds.'],
            [(BOATS + 'fleet.html', 'All boats'), fleet[0], fleet[1]], [logo]),
        page(BOATS, 'repairs.html', 'Repairs', [
            'We repair wooden and fibreglass boats up to eight metres. Winter storage in the big shed.'],
            [home, (BOATS + 'prices.html', 'Prices')], [logo]),
        page(BOATS, 'prices.html', 'Prices', [
            'Skiff: six pounds an hour. Dinghy: eight pounds an hour. Launch: fifteen pounds an hour.'],
            [home, (BOATS + 'fleet.html', 'Our boats')], [logo]),
        page(BOATS, 'visit.html', 'Finding us', [
            'At the end of Quay Lane, past the old mill. Check the weather before you come.'],
            [home, (WEATHER + 'today.html', 'Weather today'), (BOATS + 'map.html', 'A map')], [logo]),
        page(BOATS, 'gallery.html', 'Pictures', [
            'The skiff and the dinghy on a summer evening.'],
            [home] + fleet[:2],
            [(BOATS + 'img/skiff.jpg', 160, 100, 'The skiff'), (BOATS + 'img/dinghy.jpg', 160, 100, 'The dinghy')]),
    ]


PICTURES = [
    (FERRETS + 'images/logo.gif', lambda: draw_logo('#7a3b00', '#fff2c0', '#c06000')),
    (FERRETS + 'images/new.gif', lambda: draw_button('#e00000')),
    (FERRETS + 'images/biscuit.jpg', lambda: draw_ferret('#e8d9b5')),
    (FERRETS + 'images/pepper.jpg', lambda: draw_ferret('#6a5040')),
    (FERRETS + 'images/hutch.jpg', draw_hutch),
    (WEATHER + 'logo.gif', lambda: draw_logo('#003366', '#d8ecff', '#ffd000')),
    (WEATHER + 'sun.gif', lambda: draw_button('#ffd000')),
    (WEATHER + 'charts/week.gif', lambda: draw_chart([40, 45, 38, 50, 62, 58, 66], '#c00000')),
    (WEATHER + 'charts/rain.gif', lambda: draw_chart([10, 30, 25, 70, 20, 15, 35], '#0000c0')),
    (BOATS + 'img/quay.gif', lambda: draw_logo('#004d26', '#e0ffe8', '#2d5f8a')),
    (BOATS + 'img/skiff.jpg', lambda: draw_boat('#8a5a2a')),
    (BOATS + 'img/dinghy.jpg', lambda: draw_boat('#c03030')),
]

ROBOTS = (WEATHER + 'robots.txt', 'User-agent: *\r\nDisallow: /archive/\r\n')


def main():
    tool = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TOOL
    if not os.access(tool, os.X_OK):
        sys.exit('make_sample: build the host tool first: cmake --build --preset host --target fatdb_tool')
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        os.unlink(os.path.join(OUT, name))

    records = []  # url, file, type
    number = 0x1A00

    def cache_name(extension):
        nonlocal number
        number += 7
        return 'M%07X.%s' % (number, extension)

    for url, text in ferret_pages() + weather_pages() + boat_pages():
        name = cache_name('HTM')
        with open(os.path.join(OUT, name), 'w', newline='') as f:
            f.write(text)
        records.append((url, name, 'text/html'))
    for url, draw in PICTURES:
        extension = 'GIF' if url.endswith('.gif') else 'JPG'
        name = cache_name(extension)
        write_picture(draw(), os.path.join(OUT, name))
        records.append((url, name, 'image/gif' if extension == 'GIF' else 'image/jpeg'))
    name = cache_name('TXT')
    with open(os.path.join(OUT, name), 'w', newline='') as f:
        f.write(ROBOTS[1])
    records.append((ROBOTS[0], name, 'text/plain'))

    with tempfile.NamedTemporaryFile('w', suffix='.tsv', delete=False) as manifest:
        for i, (url, name, content_type) in enumerate(records):
            size = os.path.getsize(os.path.join(OUT, name))
            modified = BASE_MODIFIED + i * 86400 * 11
            accessed = BASE_ACCESSED + i * 3607
            manifest.write('%s\t%s\t%s\t%d\t%d\t%d\n' % (url, name, content_type, modified, accessed, size))
    try:
        subprocess.run([tool, 'manifest', os.path.join(OUT, 'fat.db'), '4096', manifest.name], check=True)
    finally:
        os.unlink(manifest.name)


if __name__ == '__main__':
    main()
