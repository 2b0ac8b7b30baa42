"""spellquiz through a screen reader's eyes: the start button, the pictures of Task 1, Task 2's
missing letters set through the editable text, each one moving the focus on, and Task 3's
painted hint line heard as it changes."""

import sys

import atspi

LETTERS = "ОЕЕЕОИИУАИФВДБД"


def play():
    app = atspi.application(sys.argv[1])

    start = atspi.window(app, "Ладушень")
    atspi.expect_controls(start, [("push button", "ЛАДУШЕНЬ")])
    atspi.press(atspi.named(start, "push button", "ЛАДУШЕНЬ"))

    task1 = atspi.window(app, "1")
    atspi.expect_controls(
        task1,
        [
            ("image", "полоса из семи клеток с номерами от 1 до 7"),
            ("image", "щётка"),
            ("image", "барабан"),
            ("image", "жук"),
            ("image", "ежи"),
            ("image", "ножи"),
            ("image", "кот"),
            ("image", "самолёт"),
            ("label", "Задание 1 "),
            ("text", "Расположи картинки по алфавиту ( по наличию \nпервого звука в слове)"),
            ("push button", "OK"),
            ("push button", "Заново"),
        ],
    )
    # The pictures are dragged, never clicked: no action is offered for them.
    drum = atspi.named(task1, "image", "барабан")
    if atspi.action_names(drum):
        atspi.fail("a dragged picture offers an action")
    heard = atspi.Listener("window:activate")
    ok = atspi.named(task1, "push button", "OK")
    atspi.press(ok)
    box = atspi.box(app, "Kavalinki")
    # The box coming up is heard, so a screen reader reads it out.
    heard.wait("the box heard", lambda e: e[1] == "alert" and e[2] == "Kavalinki")
    heard.close()
    atspi.expect_box(box, "Неправильно \nПравильные ответы: барабан, жук, ежи", whole=False)
    # The box is modal to a client too: it says so, and a press behind it does nothing.
    atspi.expect_modal(box)
    atspi.expect_press_refused(app, ok)
    atspi.press(atspi.find_all(box, "push button")[0])
    atspi.box_gone(app)

    task2 = atspi.window(app, "2")
    rows = [
        ("рогатое животное с бородой", "К  ЗА"),
        ("фигура с пятью лучами, что светит ночью на небе", "ЗВ  ЗДА"),
        ("длинное животное без ног, свернувшееся в изгиб", "ЗМ  Я"),
        ("букет ромашек и колокольчиков", "ЦВ  ТЫ"),
        ("белая ночная птица с большими глазами", "С  ВА"),
        ("два маленьких серых зверька с длинными хвостами", "МЫШ"),
        ("пятнистое животное с очень длинной шеей", "Ж  РАФ"),
        ("длинная хищная рыба с открытой пастью", "Щ  КА"),
        ("белый сосуд с носиком, ручкой и крышкой, в нём заваривают", "Ч  ЙНИК"),
        ("оранжевый грузовик с крытым кузовом", "МАШ  НА"),
        ("жёлтая мебель с двумя дверцами и полкой книг наверху", "ШКА"),
        ("чёрное кудрявое животное, что даёт шерсть", "О  ЦА"),
        ("деревянное судёнышко с вёслами", "ЛО  КА"),
        ("сизая городская птица", "ГОЛУ  Ь"),
        ("большое здание с высокими трубами", "ЗАВО"),
    ]
    want = [
        ("image", "фон"),
        ("label", "Задание 2 "),
        ("label", "Вставь пропущенные буквы"),
        ("push button", "ОК"),
        ("push button", "Заново"),
    ]
    # Each box is named by the word it completes, as the child reads it beside the box.
    for picture, word in rows:
        want += [("image", picture), ("label", word), ("text", " ".join(word.split()))]
    atspi.expect_controls(task2, want)

    edits = [child for child in atspi.children(task2) if child.getRoleName() == "text"]
    heard = atspi.Listener("object:state-changed:focused", "object:text-changed:insert")
    for edit, letter in zip(edits, LETTERS):
        atspi.set_text(edit, letter)
    # A letter set moves the focus to the next box, as a typed one does.
    heard.wait(
        "the focus heard moving on to the last box",
        lambda e: e[0] == "object:state-changed:focused" and e[1] == "text" and e[3] == 1,
    )
    atspi.poll(
        "the last box focused",
        lambda: edits[-1].getState().contains(atspi.pyatspi.STATE_FOCUSED),
    )
    heard.wait("a text change heard", lambda e: e[0] == "object:text-changed:insert")
    heard.close()
    asked = atspi.sweep_text(task2)
    atspi.press(atspi.named(task2, "push button", "ОК"))
    box = atspi.box(app, "Kavalinki")
    atspi.expect_box(box, "Все правильно, молодец")
    atspi.press(atspi.find_all(box, "push button")[0])
    atspi.box_gone(app)

    task3 = atspi.window(app, "3")
    atspi.expect_controls(
        task3,
        [
            ("image", "фон"),
            ("label", " а) Допиши слова"),
            ("label", "Задание 3"),
            ("label", "МЫЛ"),
            ("image", "брусок, которым моют руки"),
            ("label", "ЦЫПЛЕНО"),
            ("image", "жёлтый пушистый птенец курицы"),
            ("label", "ЛАНДЫ"),
            ("image", "лесной цветок с белыми колокольчиками на стебле"),
            ("label", "БЕЛК"),
            ("image", "рыжий зверёк с пушистым хвостом"),
            ("label", "ДЯТЕ"),
            ("image", "лесная птица в красной шапочке, что стучит клювом по дереву"),
            ("label", "б) Составь из добавленных букв слово: "),
            ("label", " , , , , "),
            # Each letter box is read by the word it ends, the last by its task.
            ("text", "МЫЛ"),
            ("text", "ЦЫПЛЕНО"),
            ("text", "ЛАНДЫ"),
            ("text", "БЕЛК"),
            ("text", "ДЯТЕ"),
            ("text", "б) Составь из добавленных букв слово:"),
            ("push button", "ОК"),
            ("push button", "Заново"),
        ],
    )
    # A letter added shows in the painted hint line, and a screen reader hears it change.
    hint = atspi.named(task3, "label", " , , , , ")
    edits = [c for c in atspi.children(task3) if c.getRoleName() == "text"]
    heard = atspi.Listener("object:text-changed:insert")
    atspi.set_text(edits[0], "о")
    heard.wait("the hint line heard", lambda e: e[1] == "label" and e[2] == "о, , , , ")
    heard.close()
    if atspi.text_of(hint) != "о, , , , ":
        atspi.fail("the hint line reads '%s'" % atspi.text_of(hint))
    for edit in edits[1:]:
        atspi.set_text(edit, "а")
    atspi.press(atspi.named(task3, "push button", "ОК"))
    atspi.box(app, "Kavalinki")
    atspi.press(atspi.find_all(atspi.box(app, "Kavalinki"), "push button")[0])
    atspi.box_gone(app)

    # Each sentence of Task 4 is read whole, the wrong letter in it like any other.
    task4 = atspi.window(app, "Form4")
    sentences = [
        "Саша спесила в школу.",
        "Железная лопата жаржавела.",
        "Рыборов ловит рыбу.",
        "Щеткой чичу я щенка.",
        "Щистильщик чистит сапоги.",
    ]
    labels = [name for role, name in atspi.controls(task4) if role == "label"]
    if labels != ["Задание 4"] + sentences:
        atspi.fail("Task 4 reads its labels as %r" % labels)
    first = atspi.named(task4, "label", sentences[0])
    if atspi.text_of(first) != sentences[0]:
        atspi.fail("the first sentence's text reads '%s'" % atspi.text_of(first))
    # Its letters are reached one by one through the caret; a press on a right letter does
    # nothing, on the wrong one opens the box that corrects it, named by its sentence.
    def box4():
        return [
            c
            for c in atspi.find_all(task4, "text")
            if atspi.showing(c) and not atspi.states(c).contains(atspi.pyatspi.STATE_MULTI_LINE)
        ]

    first.queryText().setCaretOffset(2)
    atspi.press(first)
    atspi.pump(1)
    if box4():
        atspi.fail("a press on a right letter opened a box")
    first.queryText().setCaretOffset(len("Саша спе"))
    atspi.press(first)
    shown = atspi.poll("the box over the wrong letter", box4)
    if shown[0].name != "Саша спес ила в школу.":
        atspi.fail("the box of the first sentence is named '%s'" % shown[0].name)
    print(
        "spellquiz: start, Tasks 1 to 4 read and Tasks 1 to 4 played through AT-SPI, "
        "%d text queries" % asked
    )


atspi.main(play)
