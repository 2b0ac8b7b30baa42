"""seriesgames through a screen reader's eyes: the menu, the second series' choice task played
by marking radio items, its box, and the charades typed through the editable text."""

import sys

import atspi


def click_where_reported(menu, button):
    """On a scaled screen: the menu and its buttons lie where the X server shows them, the
    point at a button's reported centre is that button, and a click there presses it."""
    _, client = atspi.x_window(menu.name)
    if not atspi.near(atspi.extents(menu), client):
        atspi.fail("the menu is reported at %r, shown at %r" % (atspi.extents(menu), client))
    layout = {
        "Игры для развития фонематического слуха": (10, 10, 202, 202),
        "ВЫХОД": (50, 230, 121, 41),
    }
    for name, (left, top, width, height) in layout.items():
        want = (
            client[0] + round(left * atspi.RATIO),
            client[1] + round(top * atspi.RATIO),
            round(width * atspi.RATIO),
            round(height * atspi.RATIO),
        )
        got = atspi.extents(atspi.named(menu, "push button", name))
        if not atspi.near(got, want):
            atspi.fail("button '%s' is reported at %r, shown at %r" % (name, got, want))
    x, y, w, h = atspi.extents(button)
    cx, cy = x + w // 2, y + h // 2
    hit = menu.queryComponent().getAccessibleAtPoint(cx, cy, atspi.pyatspi.DESKTOP_COORDS)
    if hit is None or hit.name != button.name:
        atspi.fail("at %d,%d lies %r, not '%s'" % (cx, cy, hit and hit.name, button.name))
    atspi.click_screen(cx, cy)


def play():
    app = atspi.application(sys.argv[1])

    menu = atspi.window(app, "Главное меню")
    atspi.expect_controls(
        menu,
        [
            ("push button", "Игры для развития фонематического слуха"),
            ("push button", "Игры для развития связной речи"),
            ("push button", "ВЫХОД"),
            ("push button", "О ПРОГРАММЕ"),
        ],
    )
    atspi.expect_places(
        menu,
        {
            ("push button", "Игры для развития фонематического слуха"): (10, 10, 202, 202),
            ("push button", "ВЫХОД"): (50, 230, 121, 41),
        },
    )
    second = atspi.named(menu, "push button", "Игры для развития связной речи")
    if atspi.RATIO == 1:
        atspi.press(second)
    else:
        click_where_reported(menu, second)

    task5 = atspi.window(app, "Задание 5")
    atspi.expect_controls(
        task5,
        [
            ("label", "Подбери каждому слову его пару"),
            ("label", "Слово заблудилось"),
            ("push button", "Готово !"),
            ("text", "1. ЛЫЖНИК\n2. УЧЕНИК\n3. ДЕВОЧКА"),
            ("text", "а) НЕПОСЛУШНЫЙ\nб) ОЗОРНАЯ\nв) ВЫНОСЛИВЫЙ"),
            # Each group is read by the word it pairs, each item by its option.
            ("panel", "1. ЛЫЖНИК"),
            ("panel", "2. УЧЕНИК"),
            ("panel", "3. ДЕВОЧКА"),
        ],
    )
    asked = atspi.sweep_text(task5)
    groups = [child for child in atspi.children(task5) if child.getRoleName() == "panel"]
    for group in groups:
        items = [(c.getRoleName(), c.name) for c in atspi.children(group)]
        if items != [
            ("radio button", "а) НЕПОСЛУШНЫЙ"),
            ("radio button", "б) ОЗОРНАЯ"),
            ("radio button", "в) ВЫНОСЛИВЫЙ"),
        ]:
            atspi.fail("group '%s' holds %r" % (group.name, items))
    memo = atspi.named(task5, "text", "1. ЛЫЖНИК\n2. УЧЕНИК\n3. ДЕВОЧКА")
    if memo.getState().contains(atspi.pyatspi.STATE_EDITABLE):
        atspi.fail("the read-only memo says it is editable")
    # ЛЫЖНИК ВЫНОСЛИВЫЙ, УЧЕНИК НЕПОСЛУШНЫЙ, ДЕВОЧКА ОЗОРНАЯ.
    for group, item in zip(groups, [2, 0, 1]):
        radio = atspi.children(group)[item]
        atspi.press_or_toggle(radio)
        atspi.poll(
            "item %d of group '%s' marked" % (item, group.name),
            lambda: radio.getState().contains(atspi.pyatspi.STATE_CHECKED),
        )
    done = atspi.named(task5, "push button", "Готово !")
    atspi.press(done)

    box = atspi.box(app, "Information")
    atspi.expect_box(box, "Без ошибок. Молодец!!! ", icon=True)
    # The box is modal to a client too: a press on the painted button behind it does nothing.
    atspi.expect_modal(box)
    atspi.expect_press_refused(app, done)
    # Nor does marking another item of a group behind it.
    atspi.press_or_toggle(atspi.children(groups[0])[0])
    atspi.pump(1)
    if not atspi.children(groups[0])[2].getState().contains(atspi.pyatspi.STATE_CHECKED):
        atspi.fail("an item marked behind the box took the mark")
    atspi.press(atspi.find_all(box, "push button")[0])
    atspi.box_gone(app)

    task6 = atspi.window(app, "Задание 6")
    atspi.expect_controls(
        task6,
        [
            ("label", "Из первых слогов данных слов составь слово"),
            ("label", "Шарады"),
            ("label", "ДЕСЯТЬ, РЕЗЕДА, ВОДА"),
            ("label", "БАНАН, РАБОТА, БАНКА"),
            ("push button", "Начать сначала"),
            ("push button", "Готово !"),
            # Each answer box is read by its charade.
            ("text", "ДЕСЯТЬ, РЕЗЕДА, ВОДА"),
            ("text", "БАНАН, РАБОТА, БАНКА"),
        ],
    )
    # A painted label and a real edit, placed alike whatever the screen's pixel ratio.
    edits = [child for child in atspi.children(task6) if child.getRoleName() == "text"]
    if atspi.place_in(task6, edits[0]) != (360, 110, 161, 40):
        atspi.fail("the first edit lies at %r" % (atspi.place_in(task6, edits[0]),))
    atspi.expect_places(task6, {("label", "ДЕСЯТЬ, РЕЗЕДА, ВОДА"): (20, 110)})
    if not all(edit.getState().contains(atspi.pyatspi.STATE_EDITABLE) for edit in edits):
        atspi.fail("an answer edit does not say it is editable")
    heard = atspi.Listener("object:state-changed:focused", "object:text-changed:insert")
    edits[1].queryComponent().grabFocus()
    heard.wait(
        "focus heard on the second edit",
        lambda e: e[0] == "object:state-changed:focused" and e[1] == "text" and e[3] == 1,
    )
    if not edits[1].getState().contains(atspi.pyatspi.STATE_FOCUSED):
        atspi.fail("the second edit does not say it is focused")
    atspi.set_text(edits[0], "дерево")
    atspi.set_text(edits[1], "БАРАБАН")
    heard.wait(
        "text change heard",
        lambda e: e[0] == "object:text-changed:insert" and e[1] == "text",
    )
    heard.close()
    if edits[0].name != "ДЕСЯТЬ, РЕЗЕДА, ВОДА":
        atspi.fail("the answer box is named '%s' once typed into" % edits[0].name)
    asked += atspi.sweep_text(task6)
    atspi.press(atspi.named(task6, "push button", "Готово !"))

    box = atspi.box(app, "Information")
    atspi.expect_box(box, "Без ошибок. Молодец!!! ", icon=True)
    atspi.press(atspi.find_all(box, "push button")[0])
    atspi.box_gone(app)
    atspi.window(app, "Задание 7")
    print("seriesgames: menu, Tasks 5 and 6 read and played through AT-SPI, %d text queries" % asked)


atspi.main(play)
