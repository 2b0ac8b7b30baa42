"""storygame through a screen reader's eyes and a switch user's hands: the start window's picture
buttons, the story window, and the whole story played by pointing with AT-SPI's own mouse and
pressing the glade by its action."""

import sys

import atspi
import pyatspi

# Where the cub is at each stage, in the window's client area (the same points a sighted
# child clicks in the lane's other story test).
STAGES = [(120, 120), (120, 560), (300, 350), (440, 170), (420, 560)]


def play():
    app = atspi.application(sys.argv[1])

    start = atspi.window(app, "Кавалинки 3")
    atspi.expect_controls(
        start, [("push button", "Бурундей"), ("push button", "волк с телефонной трубкой")]
    )
    atspi.press(atspi.named(start, "push button", "Бурундей"))

    story = atspi.window(app, "Бурундей")
    controls = atspi.children(story)
    atspi.expect_controls(story, WANT)
    glade = atspi.named(story, "image", "зимняя поляна")
    home = atspi.named(story, "image", "медвежонок дома у телевизора")
    memos = [child for child in controls if child.getRoleName() == "text"]
    shown = [atspi.showing(memo) for memo in memos]
    if shown != [True, False, False, False, False]:
        atspi.fail("at the start the story's parts show as %r" % shown)
    if atspi.showing(home):
        atspi.fail("the cub's home shows before it is found")
    asked = atspi.sweep_text(story)

    heard = atspi.Listener("object:state-changed:showing")
    x, y, _, _ = atspi.extents(story)
    for stage, (cx, cy) in enumerate(STAGES):
        pyatspi.Registry.generateMouseEvent(x + cx, y + cy, pyatspi.MOUSE_ABS)

        def revealed():
            if stage + 1 < len(memos):
                return atspi.showing(memos[stage + 1])
            return atspi.box_up(app)

        # A press while the last part still fades in is ignored, as a click is: press again.
        for _ in range(10):
            atspi.press(glade)
            try:
                atspi.poll("stage %d done" % (stage + 1), revealed, seconds=5)
                break
            except atspi.Failure:
                pass
        else:
            atspi.fail("stage %d is not passed" % (stage + 1))
        if stage == 0:
            # A painted picture shown is heard.
            heard.wait(
                "the cub's home heard shown",
                lambda e: e[1] == "image" and e[2] == "медвежонок дома у телевизора" and e[3] == 1,
            )
    heard.close()

    box = atspi.box(app, "storygame")
    atspi.expect_box(box, "Молодец! Ты помог Мишке добраться до дома.")
    atspi.press(atspi.find_all(box, "push button")[0])
    atspi.box_gone(app)
    print(
        "storygame: start window and the whole story read and played through AT-SPI, "
        "%d text queries" % asked
    )


WANT = [
    ("image", "зимняя поляна"),
    ("image", "серый волк в зимнем лесу"),
    ("image", "две белки у мешка с орехами"),
    ("image", "медвежонок дома у телевизора"),
    ("image", "медвежонок у железной дороги, подходит поезд"),
    ("label", "Щелкай в том месте, где находится Мишка."),
    ("text", "Жил-был Мишка в своем домишке. \nДомик его находился в левом \nверхнем углу поляны."),
    (
        "text",
        "И решил он погулять. Вышел он из \nдомика и пошел в левый нижний \nугол поляны. "
        "А там два зайца \nрезвились.",
    ),
    (
        "text",
        "- Ты почему не спишь?\n- Да я погулять вышел. \nИ пошел Мишка в середину \nполяны. "
        "А навстречу ему волк.",
    ),
    (
        "text",
        "- Ты чего это по лесу ходишь, когда \nвсе медведи спать должны?\n- Да погулять "
        "захотелось.\nИ пошел Мишка в верхний правый \nугол поляны, а там две белочки в \n"
        "дупле орехи грызут.",
    ),
    (
        "text",
        "- Ты чего это не спишь?\n- Да я погулять вышел и, кажется, \nзаблудился.\n- Иди в "
        "правый нижний угол \nполяны, там вокзал. Поезд тебя \nдовезет до места. А это тебе "
        "\nгостинцы в дорогу.\nТак Мишка и сделал. С тех пор \nон спит всю зиму как все "
        "\nмедведи.",
    ),
]

atspi.main(play)
